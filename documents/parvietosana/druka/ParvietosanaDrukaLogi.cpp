#include "documents/parvietosana/druka/ParvietosanaDrukaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "documents/parvietosana/druka/PrBistamaKravaParvForm.h"
#include "documents/parvietosana/druka/PrCenuParbaudeForm.h"
#include "documents/parvietosana/druka/PrNorakstAktsForm.h"
#include "documents/parvietosana/druka/PrPackListParvForm.h"
#include "documents/parvietosana/druka/PrParvAkcizesForm.h"
#include "documents/parvietosana/druka/PrParvSalidzinajumsForm.h"
#include "documents/parvietosana/druka/PrParvVIDForm.h"
#include "documents/parvietosana/druka/PrParvietPZForm.h"
#include "documents/parvietosana/druka/PrPienNodParvKivmarForm.h"
#include "documents/parvietosana/druka/PrQRDrelmarkForm.h"

void RegistretParvietosanasDrukasLogus(LoguRegistrs& r) {
    // opened by name from lower libraries
    r.logs("PrParvietPZ", [](QWidget* o) -> QWidget* { return GetPrParvietPZ(o); });
    r.logs("PrCenuParbaude", [](QWidget* o) -> QWidget* { return GetPrCenuParbaude(o); });
    r.logs("PrParvSalidzinajums", [](QWidget* o) -> QWidget* { return GetPrParvSalidzinajums(o); });
    r.logs("PrNorakstAkts", [](QWidget* o) -> QWidget* { return GetPrNorakstAkts(o); });
    r.logs("PrPienNodParvKivmar", [](QWidget* o) -> QWidget* { return GetPrPienNodParvKivmar(o); });
    r.logs("PrPackListParv", [](QWidget* o) -> QWidget* { return GetPrPackListParv(o); });
    r.logs("PrBistamaKravaParv", [](QWidget* o) -> QWidget* { return GetPrBistamaKravaParv(o); });
    r.logs("PrQRDrelmark", [](QWidget* o) -> QWidget* { return GetPrQRDrelmark(o); });
    r.logs("PrParvAlkoholaPZ", [](QWidget* o) -> QWidget* { return GetPrParvAlkoholaPZ(o); });
    r.logs("PrParvTabaka", [](QWidget* o) -> QWidget* { return GetPrParvTabaka(o); });
    r.logs("PrParvVID", [](QWidget* o) -> QWidget* { return GetPrParvVID(o); });
    r.logs("PrParvVostrel", [](QWidget* o) -> QWidget* { return GetPrParvVostrel(o); });
}
