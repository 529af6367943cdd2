// The partner's order file read by two workstations at once: while the first writes the order's first
// line, the second is refused and writes nothing; the first killed there leaves no part of the order,
// and the file read again makes it once.
#include "app/PrecuSaites.h"
#include "exchange/brenvo/BrenvoImports.h"
#include "platform/db/Sql.h"
#include "tests/testlib/OtraDarbaVieta.h"
#include "tests/testlib/TempDir.h"
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Names the environment variable that carries the database path to the second process. In an
// ordinary run it is not set, and BrenvoBerns skips itself.
const char* const kBrenvoBernaDb = "ZV_BRENVO_BERNS_DB";

// Both processes import through this function, so they differ in connection and user alone. The
// file and department come from the environment, which must be set before the call; the fixed day
// keeps the result independent of the calendar.
BrenvoImportaRezultats importet(db::Connection& c, const QString& lietotajs) {
    RegistretPrecuSaites();
    BrenvoImportaDarbs d;
    d.fails = qEnvironmentVariable("ZV_BRENVO_BERNS_FAILS");
    d.nodala = qEnvironmentVariableIntValue("ZV_BRENVO_BERNS_NODALA");
    d.partneris = QStringLiteral("Brenvo");
    d.sodien = QDate(2024, 1, 20);
    FirmasIestatijumi f;
    f.DEF_PVN = 21;
    const Lietotajs l{.LietotajaVards = lietotajs,
                      .LietotajaTiesibas = QStringLiteral("00_TTTT01_TTTT17_TTTT")};
    return BrenvoImportet(
        c, l, f, d, [](const QString&) {}, [](const QString&) {});
}

// The first workstation, run by the test below as its second process.
TEST(BrenvoBerns, ReadsTheOrderFile) {
    const auto c = testlib::PirmasDarbaVietasDb(kBrenvoBernaDb);
    if (!c) GTEST_SKIP() << "run by the two-workstation test as its second process";
    importet(*c, QStringLiteral("BERNS"));
}

TEST(BrenvoDarbaVietas, TwoWorkstationsReadingOneFileMakeTheOrderOnce) {
    testlib::TestDatabase db;
    testlib::TempDir mape;
    const auto skaits = [&](const char* sql) { return db::scalar<int>(db.conn(), QString::fromLatin1(sql)); };
    const int nodala = int(db::insertReturning(
        db.conn(), QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava') RETURNING ISN"), {}));
    db::Query(db.conn(), QStringLiteral("INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES "
                                        "('Prece A', 'A-1', 1, 21)"))
        .exec();
    // The second process has its own connection and sees the department and goods only once they
    // are committed.
    db.conn().shared().commit();
    const QString cels = mape.file(QStringLiteral("20240115_pasutijumi.txt"));
    {
        QFile f(cels);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One order, P1, with the same article on two lines, quantities 2 and 1. They stay
        // separate, which is why two rows of O_PASPRC are expected at the end.
        f.write(" P1:Anna:Liepa:Iela:5:22222222::123::VIT:40001\r\n -::::::12,1\r\n -:A-1:Prece A:gab:2:\r\n "
                "-:A-1:Prece A:gab:1:\r\n");
    }
    // Set before the second process starts, so that it inherits them; importet() in this process
    // reads the same values.
    qputenv("ZV_BRENVO_BERNS_FAILS", cels.toUtf8());
    qputenv("ZV_BRENVO_BERNS_NODALA", QByteArray::number(nodala));
    // The other process is held at its first insert into O_PASPRC while the lambda imports the
    // same file here. The lambda's text comes back only if that import was not refused.
    const testlib::OtrasDarbaVietasIznakums otra =
        testlib::OtraDarbaVieta(db, QStringLiteral("O_PASPRC"), "INSERT", 1, QStringLiteral("BrenvoBerns.*"),
                                {{QString::fromLatin1(kBrenvoBernaDb), db.path()}}, [&] {
                                    importet(db.conn(), QStringLiteral("ADMIN"));
                                    return QStringLiteral("(taken in, not refused)");
                                });
    // Without the hold the two imports did not overlap and the checks below would prove nothing,
    // so the test stops and prints the other process's output.
    ASSERT_TRUE(otra.turets) << otra.izvade;
    // The 6 is the length of "BERNS,": the message must begin with the common text and name the
    // user who holds the order.
    EXPECT_EQ(otra.teksts.left(testlib::kCitaDarbaVieta.size() + 6), testlib::kCitaDarbaVieta + "BERNS,");
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PASPAV"), 0);

    // The first reading after the other process has ended makes the order, the second finds it
    // present and makes none, so the counts stay at one order and two lines.
    EXPECT_EQ(importet(db.conn(), QStringLiteral("ADMIN")).pasutijumi, 1);
    EXPECT_EQ(importet(db.conn(), QStringLiteral("ADMIN")).pasutijumi, 0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PASPAV"), 1);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PASPRC"), 2);
}

} // namespace
