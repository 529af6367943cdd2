#include "Klasifikatori/preces/druka/PrecesDrukaLogi.h"
#include "Klasifikatori/preces/druka/PrKlasifAtskaites.h"
#include "Klasifikatori/preces/druka/PrPrecKartinaKlasifForm.h"
#include "common/data/LoguRegistrs.h"

void RegistretPrecuDrukasLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("PrPrecKartinaKlasif", [](QWidget* o) -> QWidget* { return CreatePrPrecKartinaKlasif(o); });
    r.logs("PrKlasifZovadeBezKN", [](QWidget* o) -> QWidget* { return CreatePrKlasifZovadeBezKN(o); });
    r.logs("PrKlasifPrecuSaraksts", [](QWidget* o) -> QWidget* { return CreatePrKlasifPrecuSaraksts(o); });
    r.logs("PrKlasifTara", [](QWidget* o) -> QWidget* { return CreatePrKlasifTara(o); });
    r.logs("PrN_KLPRECIzmainas", [](QWidget* o) -> QWidget* { return CreatePrN_KLPRECIzmainas(o); });
    r.logs("PrPrecuGruapsZovade", [](QWidget* o) -> QWidget* { return CreatePrPrecuGruapsZovade(o); });
}
