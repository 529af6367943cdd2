// The OpenCart runs write the shop exchange's data (the stock, the clients' balances, the catalogue)
// under its own right, and the orders' reading under the orders' new right: each refused before the
// shop is touched, for a viewer and for a user lacking exactly that letter; one given that kind's right alone
// is let through.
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
    const QStringList veikalaTabulas{QStringLiteral("oc_setting"), QStringLiteral("oc_product"),
                                     QStringLiteral("oc_order")};
    // a refused run leaves the shop as it was, as well as the database
    const auto neskarot = [&](std::function<void(const Lietotajs&)> raksta) {
        return [&, raksta](const Lietotajs& l) {
            const QString veikalsBija = serveris().dump(veikalaTabulas);
            try {
                raksta(l);
            } catch (const TiesibuAtteikums&) {
                EXPECT_EQ(serveris().dump(veikalaTabulas), veikalsBija);
                throw;
            }
        };
    };
    testlib::atteiktasRakstisanas(
        db.conn(), testlib::administrators(),
        {{"the stock", V::WWWVeikals, Darbiba::Labot, neskarot([&](const Lietotajs& l) {
              SutitAtlikumusOc(db.conn(), l, *s, OcAtlikumuIestatijumi{}, {}, k);
          })},
         {"the clients' balances", V::WWWVeikals, Darbiba::Labot, neskarot([&](const Lietotajs& l) {
              SutitKlientuAtlikumusOc(db.conn(), l, *s, QDate(2026, 3, 2), {}, {}, k);
          })},
         {"the catalogue", V::WWWVeikals, Darbiba::Labot, neskarot([&](const Lietotajs& l) {
              SutitOcKatalogu(db.conn(), l, *s, OcKatalogaIestatijumi{}, {}, k);
          })},
         {"the attributes", V::WWWVeikals, Darbiba::Labot, neskarot([&](const Lietotajs& l) {
              SutitOcFiltrusUnAtributus(db.conn(), l, *s, OcKatalogaIestatijumi{}, {}, k);
          })},
         {"the orders read", V::Pasutijumi, Darbiba::Jauns, neskarot([&](const Lietotajs& l) {
              SanemtPasutijumusOc(db.conn(), l, *s, OcPasutijumuIestatijumi{}, {}, k);
          }),
          // the waiting orders' buyers are taken in first, under the shop exchange's right
          "97_TTTT"}});
}
