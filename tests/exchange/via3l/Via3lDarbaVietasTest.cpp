// A shipped waybill's file taken in by two workstations at once: while the first changes the waybill's
// line, the second is refused and changes nothing; the first killed there leaves the waybill as it
// was, and the file taken in again changes the line once.
#include "app/PrecuSaites.h"
#include "exchange/via3l/Via3lImports.h"
#include "platform/core/CodePage.h"
#include "platform/db/Sql.h"
#include "tests/testlib/OtraDarbaVieta.h"
#include "tests/testlib/VisasTiesibas.h"
#include <gtest/gtest.h>

namespace {

// Runs one waybill import from two processes against the same test database. The fixture test
// commits a waybill with one line of quantity 1, then starts this binary again with a filter that
// picks the Via3lBerns test, which finds the database through the variable named here. Both sides
// call the same import helper and differ in the user name they pass. The counts at the end read
// the waybill's line and the operations log, first after the refused attempt and then after two
// ordinary imports.
const char* const kVia3lBernaDb = "ZV_VIA3L_BERNS_DB";

// The waybill AB-12 0034 of the buyer C-1 shipped short: its bread line half a piece.
Via3lImportaRezultats importet(db::Connection& c, const QString& lietotajs) {
    // Each process has to register for itself: the second one starts without anything the parent
    // set up in memory.
    RegistretPrecuSaites();
    // The id splits at its last dash into series AB-12 and number 0034. Price 4 and discount 0
    // equal the stored line, so the quantity, 0.5 against 1, is the one difference that can count
    // as a change.
    const QStringList fails{"<?xml version=\"1.0\" encoding=\"windows-1257\" ?>",
                            "<TPLSalesInvoiceData>",
                            "<TPLSalesInvoiceSpec>",
                            "<OriginalInvoiceId>AB-12-0034</OriginalInvoiceId>",
                            "<CustAccount>C-1</CustAccount>",
                            "</TPLSalesInvoiceSpec>",
                            "<TPLSalesInvoiceLine>",
                            "<ItemId>B-2</ItemId>",
                            "<Qty>0.5</Qty>",
                            "<SalesPrice>4</SalesPrice>",
                            "<LinePercent>0</LinePercent>",
                            "<ExciseFrom></ExciseFrom>",
                            "</TPLSalesInvoiceLine>",
                            "</TPLSalesInvoiceData>"};
    const Lietotajs l{.LietotajaVards = lietotajs, .LietotajaTiesibas = testlib::visasRakstitajuTiesibas()};
    return Via3lImportetPavadzimi(
        c, c, l, Via3lLasitFailu(core::toCp1257(fails.join(QStringLiteral("\r\n"))), QStringLiteral("v.XML")),
        QDate(2026, 12, 2));
}

// The first workstation, run by the test below as its second process.
TEST(Via3lBerns, TakesTheFileIn) {
    // In an ordinary run of the whole suite there is no database to open here, so the test skips
    // itself instead of failing.
    const auto c = testlib::PirmasDarbaVietasDb(kVia3lBernaDb);
    if (!c) GTEST_SKIP() << "run by the two-workstation test as its second process";
    importet(*c, QStringLiteral("BERNS"));
}

// The order matters: the refused attempt must leave both counts at 0 before the plain imports run,
// or a later count of 1 would not show which import made the change.
TEST(Via3lDarbaVietas, TwoWorkstationsTakingOneFileInChangeTheWaybillOnce) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    // Returns the new row's ISN, which the later inserts use as their foreign key.
    const auto ievietot = [&](const QString& sql) {
        return int(db::insertReturning(c, sql + QStringLiteral(" RETURNING ISN"), {}));
    };
    const int nodala = ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava')"));
    const int k = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('Pircējs', 'C-1')"));
    const int maize = ievietot(QStringLiteral(
        "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Maize', 'B-2', 1, 12)"));
    const int h =
        ievietot(QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, PZ_SERIJA, NR_PAVADZ, "
                                "NELEGALIZ) VALUES (%1, %2, '01.12.2026', 'AB-12', '0034', 'F')")
                     .arg(k)
                     .arg(nodala));
    ievietot(
        QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS) VALUES "
                       "(%1, %2, 1, 4, 0, 12)")
            .arg(h)
            .arg(maize));
    // The second process has its own connection and sees committed rows only; without this it
    // would find no waybill to change.
    c.shared().commit();
    const auto skaits = [&](const QString& sql) { return db::scalar<int>(c, sql); };
    // The stored line starts at 1, so this counts 0 until an import has gone through. 0.5 is exact
    // in binary, which makes the equality dependable.
    const QString rinda =
        QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = %1 AND DAUDZUMS = 0.5").arg(h);
    const QString zurnals =
        QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES STARTING WITH 'VIA3L "
                       "korekcija no FTP, iIspavout=%1'")
            .arg(h);

    const testlib::OtrasDarbaVietasIznakums otra = testlib::OtraDarbaVieta(
        db, QStringLiteral("O_PRCOUT"), "UPDATE", 1, QStringLiteral("Via3lBerns.*"),
        {{QString::fromLatin1(kVia3lBernaDb), db.path()}}, [&] {
            // Reached when the import is not refused; the text returned then cannot match the
            // refusal expected below, so the test fails and shows how many lines were changed.
            const Via3lImportaRezultats r = importet(c, QStringLiteral("ADMIN"));
            return QStringLiteral("(taken in, not refused: %1 changed)").arg(r.mainitas);
        });
    ASSERT_TRUE(otra.turets) << otra.izvade;
    // The 6 is the length of "BERNS,": the refusal must name the user of the first process, and
    // whatever follows the comma is not compared.
    EXPECT_EQ(otra.teksts.left(testlib::kCitaDarbaVieta.size() + 6), testlib::kCitaDarbaVieta + "BERNS,");
    EXPECT_EQ(skaits(rinda), 0);
    EXPECT_EQ(skaits(zurnals), 0);

    EXPECT_EQ(importet(c, QStringLiteral("ADMIN")).mainitas, 1);
    // The line already holds 0.5, so the same file finds no difference and adds no second log row.
    EXPECT_EQ(importet(c, QStringLiteral("ADMIN")).mainitas, 0);
    EXPECT_EQ(skaits(rinda), 1);
    EXPECT_EQ(skaits(zurnals), 1);
}

} // namespace
