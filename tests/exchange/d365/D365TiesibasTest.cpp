// The D365 runs write under the exchange's own right: a transfer's certificates too, before its
// waybill's writer asks the transfers' right.
#include "exchange/d365/D365Apmaina.h"
#include "exchange/d365/D365Dokumenti.h"
#include "exchange/d365/D365Klasifikatori.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"

TEST(D365Tiesibas, TheGetRunsAskTheExchangesRightBeforeTheServiceIsAsked) {
    testlib::TestDatabase db;
    const auto darbs = [&](int (*f)(D365Vide&)) {
        return [&db, f](const Lietotajs& l) {
            D365Vide v;
            v.c = &db.conn();
            // nothing listens there: a run let through fails at the service, writing nothing
            v.restAdrese = QStringLiteral("http://127.0.0.1:1/api");
            v.lietotajs = l;
            f(v);
        };
    };
    testlib::atteiktasRakstisanas(
        db.conn(), testlib::administrators(),
        {{"transfers", RakstitajaVeids::D365, Darbiba::Labot, darbs(GetTransfers)},
         {"products", RakstitajaVeids::D365, Darbiba::Labot, darbs(GetVirselProducts)}});
}
