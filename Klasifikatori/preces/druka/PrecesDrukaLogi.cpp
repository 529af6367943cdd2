/*
 * Makes the classifier's printed reports available by name, so that a caller can have one built
 * without including its class. Each registered function builds a new form on the connection handed
 * to it when it is called, so registering costs no form and no query.
 */
#include "Klasifikatori/preces/druka/PrecesDrukaLogi.h"
#include "Klasifikatori/preces/druka/PrKlasifAtskaites.h"
#include "Klasifikatori/preces/druka/PrPrecKartinaKlasifForm.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"

void RegistretPrecuDrukasLogus(LoguRegistrs&) {
    // the classifier reports, made by name from lower libraries
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    // The key is the class name without its leading T: TPrKlasifTara goes in as PrKlasifTara.
    // Callers pass this text, so renaming a class must leave it as it is.
    d.registret(QStringLiteral("PrKlasifZovadeBezKN"),
                [](db::Connection& c) { return std::make_unique<TPrKlasifZovadeBezKN>(c); });
    d.registret(QStringLiteral("PrKlasifPrecuSaraksts"),
                [](db::Connection& c) { return std::make_unique<TPrKlasifPrecuSaraksts>(c); });
    d.registret(QStringLiteral("PrKlasifTara"),
                [](db::Connection& c) { return std::make_unique<TPrKlasifTara>(c); });
    d.registret(QStringLiteral("PrN_KLPRECIzmainas"),
                [](db::Connection& c) { return std::make_unique<TPrN_KLPRECIzmainas>(c); });
    d.registret(QStringLiteral("PrPrecuGruapsZovade"),
                [](db::Connection& c) { return std::make_unique<TPrPrecuGruapsZovade>(c); });
    d.registret(QStringLiteral("PrPrecKartinaKlasif"),
                [](db::Connection& c) { return std::make_unique<TPrPrecKartinaKlasif>(c); });
}

ZOVADE_LOGI(klasifikatori_preces_druka, &RegistretPrecuDrukasLogus);
