// One result file of the warehouse system taken in by two workstations at once: while the first writes
// its transfer, the second is refused and writes nothing; the first killed there leaves no part of it,
// and the file taken in again makes the transfer once.
#include "app/PrecuSaites.h"
#include "exchange/warehouse/EquinoxRezultati.h"
#include "platform/db/Sql.h"
#include "tests/testlib/OtraDarbaVieta.h"
#include "tests/testlib/VisasTiesibas.h"
#include <gtest/gtest.h>

namespace {

// Carries the database path from the two-workstation test to its second process.
const char* const kEquinoxBernaDb = "ZV_EQUINOX_BERNS_DB";

// Both processes take the result in through this function, so the file name, the document number
// and the content are the same for each. The keys come from the environment because the second
// process cannot see the first one's variables.
EquinoxFailaIznakums ielasitEquinox(db::Connection& c, const QString& lietotajs) {
    // Called here and not in the test body, as the second process starts with nothing registered.
    RegistretPrecuSaites();
    // The %3 stands in two lines and arg() fills both, so one goods item comes with quantities 3
    // and 2. They stay two transfer lines, which is why the last check expects 2.
    const QByteArray fails =
        QStringLiteral(
            "<inventory_adjustment_result><from_erp_wh_code>ERP_%1</from_erp_wh_code><to_erp_wh_code>"
            "ERP_%2</to_erp_wh_code><document_no>ADJ-7</document_no><posting_date>2025-04-02T10:00:00"
            "</posting_date><erp_reason_type>MOVE</erp_reason_type><line><article_id>%3</article_id>"
            "<quantity>3</quantity></line><line><article_id>%3</article_id><quantity>2</quantity></line>"
            "</inventory_adjustment_result>")
            .arg(qEnvironmentVariable("ZV_EQUINOX_NO"), qEnvironmentVariable("ZV_EQUINOX_UZ"),
                 qEnvironmentVariable("ZV_EQUINOX_PRECE"))
            .toUtf8();
    const Lietotajs l{.LietotajaVards = lietotajs, .LietotajaTiesibas = testlib::visasRakstitajuTiesibas()};
    FirmasIestatijumi f;
    f.DEF_PVN = 21;
    EquinoxRezultatuVide v;
    v.sodien = QDate(2025, 4, 2);
    return IelasitEquinoxRezultatu(c, l, f, QStringLiteral("07_adjust.XML"), fails, v, [](const QString&) {});
}

// The first workstation, run by the test below as its second process.
TEST(EquinoxBerns, TakesTheResultIn) {
    // Empty unless the variable is set, so an ordinary run of all tests skips this one.
    const auto c = testlib::PirmasDarbaVietasDb(kEquinoxBernaDb);
    if (!c) GTEST_SKIP() << "run by the two-workstation test as its second process";
    ielasitEquinox(*c, QStringLiteral("BERNS"));
}

TEST(EquinoxDarbaVietas, TwoWorkstationsTakingOneResultInMakeTheTransferOnce) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    const auto ievietot = [&](const QString& sql) {
        return int(db::insertReturning(c, sql + QStringLiteral(" RETURNING ISN"), {}));
    };
    const int no = ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava')"));
    const int uz = ievietot(QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals')"));
    const int prece = ievietot(QStringLiteral(
        "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Maize', 'B-2', 1, 12)"));
    // The second process has a connection of its own and sees only committed rows.
    c.shared().commit();
    // Set before the second process starts, which inherits them; this process reads the same
    // variables in ielasitEquinox.
    qputenv("ZV_EQUINOX_NO", QByteArray::number(no));
    qputenv("ZV_EQUINOX_UZ", QByteArray::number(uz));
    qputenv("ZV_EQUINOX_PRECE", QByteArray::number(prece));
    const auto skaits = [&](const char* sql) { return db::scalar<int>(c, QString::fromLatin1(sql)); };

    // The last argument is this workstation's attempt while the other is at work. Its text is
    // returned only when the import was not refused, and then the prefix check below fails.
    const testlib::OtrasDarbaVietasIznakums otra =
        testlib::OtraDarbaVieta(db, QStringLiteral("O_PARPRC"), "INSERT", 1, QStringLiteral("EquinoxBerns.*"),
                                {{QString::fromLatin1(kEquinoxBernaDb), db.path()}}, [&] {
                                    ielasitEquinox(c, QStringLiteral("ADMIN"));
                                    return QStringLiteral("(taken in, not refused)");
                                });
    ASSERT_TRUE(otra.turets) << otra.izvade;
    // The 6 is the length of "BERNS,": the fixed words and the other user's name are compared, and
    // whatever follows is left out.
    EXPECT_EQ(otra.teksts.left(testlib::kCitaDarbaVieta.size() + 6), testlib::kCitaDarbaVieta + "BERNS,");
    // Neither the refused attempt nor the killed process may leave a transfer header or a record
    // of the file; otherwise the next import could not start afresh.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARPAV"), 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_NOLIKTAVAS_FAILI"), 0);

    EXPECT_EQ(ielasitEquinox(c, QStringLiteral("ADMIN")), EquinoxFailaIznakums::Apstradats);
    EXPECT_EQ(ielasitEquinox(c, QStringLiteral("ADMIN")), EquinoxFailaIznakums::JauIelasits);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARPAV"), 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARPRC"), 2);
}

} // namespace
