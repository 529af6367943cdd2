// The OpenCart runs write the shop exchange's data (the stock, the clients' balances, the catalogue)
// under its own right, and the orders' reading under the orders' new right: each refused before the
// shop is touched, for a viewer and for a user lacking exactly that letter.
#include "exchange/eshop/opencart/OcAtlikumi.h"
#include "exchange/eshop/opencart/OcKlientuAtlikumi.h"
#include "exchange/eshop/opencart/OcPasutijumi.h"
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "exchange/eshop/opencart/OpencartKatalogs.h"
#include "tests/exchange/eshop/opencart/OcVeikals.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/TestDatabase.h"
#include <gtest/gtest.h>

using namespace octest;

TEST(OcTiesibas, EachRunIsRefusedBeforeTheShopIsTouched) {
    testlib::TestDatabase db;
    jaunsVeikals(QStringLiteral("oc_"), 3);
    auto s = OcSavienojums::Pieslegties(iestatijumi(QStringLiteral("oc_")));
    Klusa k;
    using V = RakstitajaVeids;
    struct Gadijums {
        const char* kas;
        V veids;
        Darbiba darbiba;
        std::function<void(const Lietotajs&)> raksta;
    };
    const Gadijums gadijumi[] = {
        {"the stock", V::WWWVeikals, Darbiba::Labot,
         [&](const Lietotajs& l) { SutitAtlikumusOc(db.conn(), l, *s, OcAtlikumuIestatijumi{}, {}, k); }},
        {"the clients' balances", V::WWWVeikals, Darbiba::Labot,
         [&](const Lietotajs& l) {
             SutitKlientuAtlikumusOc(db.conn(), l, *s, QDate(2026, 3, 2), {}, {}, k);
         }},
        {"the catalogue", V::WWWVeikals, Darbiba::Labot,
         [&](const Lietotajs& l) { SutitOcKatalogu(db.conn(), l, *s, OcKatalogaIestatijumi{}, {}, k); }},
        {"the attributes", V::WWWVeikals, Darbiba::Labot,
         [&](const Lietotajs& l) {
             SutitOcFiltrusUnAtributus(db.conn(), l, *s, OcKatalogaIestatijumi{}, {}, k);
         }},
        {"the orders read", V::Pasutijumi, Darbiba::Jauns, [&](const Lietotajs& l) {
             SanemtPasutijumusOc(db.conn(), l, *s, OcPasutijumuIestatijumi{}, {}, k);
         }}};
    const QStringList veikalaTabulas{QStringLiteral("oc_setting"), QStringLiteral("oc_product"),
                                     QStringLiteral("oc_order")};
    const QString veikalsBija = serveris().dump(veikalaTabulas);
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        for (const QString& burti : {QStringLiteral("TFFF"), testlib::burtiBez(g.veids, g.darbiba)}) {
            const Lietotajs l{.LietotajaVards = QStringLiteral("LIETOTAJS"),
                              .LietotajaTiesibas = testlib::visasRakstitajuTiesibas(burti)};
            const testlib::TabuluNospiedums bija = testlib::nospiedums(db.conn());
            try {
                g.raksta(l);
                ADD_FAILURE() << "let through for " << burti.toStdString();
            } catch (const TiesibuAtteikums& e) {
                EXPECT_EQ(e.message(), AtteikumaZina(g.veids, g.darbiba));
            }
            EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(db.conn())), QStringList());
            EXPECT_EQ(serveris().dump(veikalaTabulas), veikalsBija);
        }
    }
}
