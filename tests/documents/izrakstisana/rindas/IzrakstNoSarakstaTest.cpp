/*
 * Checks how a list of goods with quantities and prices is written to an open waybill. The fixture
 * adds an empty waybill with a 5 discount and gives all goods 21% VAT. `IerakstitIzrNoSaraksta`
 * then takes or passes over entries by stock and refuses locked documents, and
 * `IzrSarakstaCenasNr` picks the price number for such a list.
 */
#include "documents/izrakstisana/rindas/IzrakstNoSaraksta.h"
#include "platform/core/Error.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include <gtest/gtest.h>

namespace {

class IzrakstNoSarakstaTests : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        jauna = pavadzime("J1");
        izpildit("UPDATE O_PAVOUT SET PIECENOJ = 5 WHERE ISN = " + QString::number(jauna));
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21");
        commit();
    }
    int jauna = 0;
    testlib::PrecuAizstajejs preces;
};

TEST_F(IzrakstNoSarakstaTests, StockDecidesEachEntryAndPricesLoseTheirVat) {
    // stock after the first waybill: GAB 15, KG 13, GAB1 4, a service none
    const int n = IerakstitIzrNoSaraksta(c(), d, jauna,
                                         {{gab, 0, 15, 12.1},  // exactly the stock: taken
                                          {gab, 0, 1, 12.1},   // none left after it: passed over
                                          {kg, 0, 13.001, 3},  // short of stock: passed over
                                          {pak, 0, 100, 24.2}, // a service always
                                          {maz, 0, 0, 1},      // no quantity
                                          {gab1, 0, 2, 0}});   // a price of 0 stays 0
    commit();
    EXPECT_EQ(n, 3);
    EXPECT_EQ(rindas(jauna), (QStringList{"GABx15", "PAKx100", "GAB1x2"}));
    db::Query q(c(), QStringLiteral("SELECT CENA, PIECENOJ FROM O_PRCOUT WHERE ISPAVOUT = :P ORDER BY ISN"));
    q.setParam(u"P", jauna);
    q.open();
    // The list price includes VAT and the line stores it without: 12.1 / 1.21 = 10.
    EXPECT_NEAR(q.field(0).asDouble(), 10, 1e-9);
    EXPECT_EQ(q.field(1).asDouble(), 5); // the waybill's discount
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = 'IZR NO SARAKSTA'"), 3);
    vienotiba();
}

TEST_F(IzrakstNoSarakstaTests, LockedWaybillOrDayWritesNothing) {
    const QStringList pirms = stavoklis();
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = 'T' WHERE ISN = " + QString::number(jauna));
    commit();
    try {
        IerakstitIzrNoSaraksta(c(), d, jauna, {{gab, 0, 1, 1}});
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Pavadzīme ir bloķēta, datus pievienot nedrīkst !!!"));
    }
    // The waybill lock is lifted first, so the second refusal can come only from the locked day.
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = NULL WHERE ISN = " + QString::number(jauna));
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2024-05-02', 'T')");
    commit();
    try {
        IerakstitIzrNoSaraksta(c(), d, jauna, {{gab, 0, 1, 1}});
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Datums ir bloķēts, izrakstīt nedrīkst !!!"));
    }
    EXPECT_EQ(rindas(jauna), QStringList());
}

TEST_F(IzrakstNoSarakstaTests, PriceNumberFromClientElseDepartment) {
    izpildit("UPDATE N_DEPART SET CENKODS = 4 WHERE ISN = 101");
    izpildit("UPDATE N_KLIENT SET CENUGRUPA = 0 WHERE ISN = 401");
    // A client price group of 0 means none is set, so the department's 4 is used. Below, the
    // department still has 4, yet the client's 7 wins.
    EXPECT_EQ(IzrSarakstaCenasNr(c(), jauna), 4);
    izpildit("UPDATE N_KLIENT SET CENUGRUPA = 7 WHERE ISN = 401");
    EXPECT_EQ(IzrSarakstaCenasNr(c(), jauna), 7);
}

} // namespace
