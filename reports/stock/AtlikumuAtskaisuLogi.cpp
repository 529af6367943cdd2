/*
 * Fills the shared print form registry with the stock report forms, so that code in lower
 * libraries can ask for a form by name without including its header. A single function pairs each
 * name with a factory that builds the form on a database connection, and the macro line at the end
 * hands that function over under reports_stock. Registering builds no form; that happens when a
 * factory is called.
 */
#include "reports/stock/AtlikumuAtskaisuLogi.h"
#include "common/data/LoguRegistrs.h"
#include "common/output/DrukasFormas.h"
#include "reports/stock/PrAtlikUnRezervetsForm.h"
#include "reports/stock/PrAtlikumiPaNodalamForm.h"
#include "reports/stock/PrAtlikumiPrGrupasTekForm.h"
#include "reports/stock/PrAtlikumiUnRealizPaNodalamForm.h"
#include "reports/stock/PrInvAkts3DForm.h"
#include "reports/stock/PrInvAktsForm.h"
#include "reports/stock/PrInvAktsIepPardForm.h"
#include "reports/stock/PrInvAktsSadalIepCenForm.h"
#include "reports/stock/PrInvAktsSkKasteForm.h"
#include "reports/stock/PrInvKopsavAktsForm.h"
#include "reports/stock/PrInvNeievaditsForm.h"
#include "reports/stock/PrInvSalidz3DForm.h"
#include "reports/stock/PrInvSalidzAktsForm.h"
#include "reports/stock/PrMinAtlForm.h"
#include "reports/stock/PrMinAtlOmberlinForm.h"
#include "reports/stock/PrMinAtlPaNodalamForm.h"
#include "reports/stock/PrNelikvidiCrastelForm.h"
#include "reports/stock/PrPasivPrecForm.h"
#include "reports/stock/PrPrecuGrLimitiNodalasForm.h"
#include "reports/stock/PrPrecuGrupuLimitiForm.h"

// The LoguRegistrs argument stays unnamed because nothing is entered in it: all entries go to the
// registry returned by ProgrammasDrukasFormas, held by reference so that they land in the shared
// object and not in a copy.
void RegistretAtlikumuAtskaisuLogus(LoguRegistrs&) {
    // print forms made by name from lower libraries
    DrukasFormuRegistrs& d = ProgrammasDrukasFormas();
    // The text is the key a caller has to match. It is the class name without its leading T, so
    // "PrInvAkts" makes a TPrInvAkts. The compiler does not check this pairing, so renaming a
    // class means looking for its key in the callers too.
    d.registret(QStringLiteral("PrInvAkts"),
                [](db::Connection& c) { return std::make_unique<TPrInvAkts>(c); });
    // The factory captures nothing and gets the connection when it is called, so no connection is
    // needed at registration. Each call makes a new form and passes its ownership on through the
    // unique_ptr.
    d.registret(QStringLiteral("PrInvAktsIepPard"),
                [](db::Connection& c) { return std::make_unique<TPrInvAktsIepPard>(c); });
    d.registret(QStringLiteral("PrInvAktsSkKaste"),
                [](db::Connection& c) { return std::make_unique<TPrInvAktsSkKaste>(c); });
    d.registret(QStringLiteral("PrInvAkts3D"),
                [](db::Connection& c) { return std::make_unique<TPrInvAkts3D>(c); });
    d.registret(QStringLiteral("PrAtlikumiPaNodalam"),
                [](db::Connection& c) { return std::make_unique<TPrAtlikumiPaNodalam>(c); });
    d.registret(QStringLiteral("PrInvSalidzAkts"),
                [](db::Connection& c) { return std::make_unique<TPrInvSalidzAkts>(c); });
    d.registret(QStringLiteral("PrInvSalidz3D"),
                [](db::Connection& c) { return std::make_unique<TPrInvSalidz3D>(c); });
    d.registret(QStringLiteral("PrInvNeievadits"),
                [](db::Connection& c) { return std::make_unique<TPrInvNeievadits>(c); });
    d.registret(QStringLiteral("PrInvAktsSadalIepCen"),
                [](db::Connection& c) { return std::make_unique<TPrInvAktsSadalIepCen>(c); });
    d.registret(QStringLiteral("PrInvKopsavAkts"),
                [](db::Connection& c) { return std::make_unique<TPrInvKopsavAkts>(c); });
    d.registret(QStringLiteral("PrAtlikumiPrGrupasTek"),
                [](db::Connection& c) { return std::make_unique<TPrAtlikumiPrGrupasTek>(c); });
    d.registret(QStringLiteral("PrPasivPrec"),
                [](db::Connection& c) { return std::make_unique<TPrPasivPrec>(c); });
    d.registret(QStringLiteral("PrMinAtlOmberlin"),
                [](db::Connection& c) { return std::make_unique<TPrMinAtlOmberlin>(c); });
    d.registret(QStringLiteral("PrAtlikUnRezervets"),
                [](db::Connection& c) { return std::make_unique<TPrAtlikUnRezervets>(c); });
    d.registret(QStringLiteral("PrMinAtlPaNodalam"),
                [](db::Connection& c) { return std::make_unique<TPrMinAtlPaNodalam>(c); });
    // make_unique needs the complete class, which is why a new entry here also needs its form's
    // header among the includes.
    d.registret(QStringLiteral("PrMinAtl"), [](db::Connection& c) { return std::make_unique<TPrMinAtl>(c); });
    d.registret(QStringLiteral("PrAtlikumiUnRealizPaNodalam"),
                [](db::Connection& c) { return std::make_unique<TPrAtlikumiUnRealizPaNodalam>(c); });
    d.registret(QStringLiteral("PrNelikvidiCrastel"),
                [](db::Connection& c) { return std::make_unique<TPrNelikvidiCrastel>(c); });
    d.registret(QStringLiteral("PrPrecuGrupuLimiti"),
                [](db::Connection& c) { return std::make_unique<TPrPrecuGrupuLimiti>(c); });
    d.registret(QStringLiteral("PrPrecuGrLimitiNodalas"),
                [](db::Connection& c) { return std::make_unique<TPrPrecuGrLimitiNodalas>(c); });
}

// Passes the function's address, not a call; the LoguRegistrs argument comes from whoever calls
// it.
ZOVADE_LOGI(reports_stock, &RegistretAtlikumuAtskaisuLogus);
