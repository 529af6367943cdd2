/*
 * Enters the transfer print forms in the program's register of print forms, each under a text name
 * with a factory. Code in lower libraries can then ask for a form by that name without including
 * its header or linking to its class. The macro at the end hands the registering function over by
 * address, and the function fills the register when it is called.
 */
#include "documents/parvietosana/druka/ParvietosanaDrukaLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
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

// The forms go into the register that ProgrammasDrukasFormas returns, so the window register
// passed in is left unnamed.
void RegistretParvietosanasDrukasLogus(LoguRegistrs&) {
    // made by name from lower libraries
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    // The name is the whole link between a caller and the class: the compiler does not check it,
    // so a changed spelling here shows up only when the form is asked for. The lambda captures
    // nothing and makes a new form on the given connection, owned by whoever receives the pointer.
    d.registret(QStringLiteral("PrParvietPZ"),
                [](db::Connection& c) { return std::make_unique<TPrParvietPZ>(c); });
    d.registret(QStringLiteral("PrCenuParbaude"),
                [](db::Connection& c) { return std::make_unique<TPrCenuParbaude>(c); });
    d.registret(QStringLiteral("PrParvSalidzinajums"),
                [](db::Connection& c) { return std::make_unique<TPrParvSalidzinajums>(c); });
    d.registret(QStringLiteral("PrNorakstAkts"),
                [](db::Connection& c) { return std::make_unique<TPrNorakstAkts>(c); });
    d.registret(QStringLiteral("PrPienNodParvKivmar"),
                [](db::Connection& c) { return std::make_unique<TPrPienNodParvKivmar>(c); });
    d.registret(QStringLiteral("PrPackListParv"),
                [](db::Connection& c) { return std::make_unique<TPrPackListParv>(c); });
    d.registret(QStringLiteral("PrBistamaKravaParv"),
                [](db::Connection& c) { return std::make_unique<TPrBistamaKravaParv>(c); });
    d.registret(QStringLiteral("PrQRDrelmark"),
                [](db::Connection& c) { return std::make_unique<TPrQRDrelmark>(c); });
    d.registret(QStringLiteral("PrParvAlkoholaPZ"),
                [](db::Connection& c) { return std::make_unique<TPrParvAlkoholaPZ>(c); });
    d.registret(QStringLiteral("PrParvTabaka"),
                [](db::Connection& c) { return std::make_unique<TPrParvTabaka>(c); });
    d.registret(QStringLiteral("PrParvVID"),
                [](db::Connection& c) { return std::make_unique<TPrParvVID>(c); });
    d.registret(QStringLiteral("PrParvVostrel"),
                [](db::Connection& c) { return std::make_unique<TPrParvVostrel>(c); });
}

ZOVADE_LOGI(documents_parvietosana_druka, &RegistretParvietosanasDrukasLogus);
