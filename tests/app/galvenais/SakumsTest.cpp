/*
 * Checks what the program's start does to the database and the main window: default rows, user
 * groups, the caption, the locking of old days and the promotion jobs. Rows and settings that the
 * start reads are written before Forma() makes the window. The promotion jobs are registered after
 * it, because they belong to that window's AutoProcesi, and run only when the activation or the
 * check is called.
 */
#include "GalvenaisFixture.h"
#include "app/AutomatiskieProcesi.h"
#include "platform/db/Sql.h"

namespace {

// Runs one statement and does not commit; a test that needs the data committed does so itself.
void izpildit(db::Connection& c, const QString& sql, const db::Params& p = {}) {
    db::Query q(c, sql);
    q.setParams(p);
    q.exec();
}

} // namespace

TEST_F(GalvenaisLogsTest, StartAddsMissingDefaultRowsAndGroupsUsers) {
    // Two default rows are taken away so that the start has something to put back.
    izpildit(c(), "DELETE FROM N_TIKLS WHERE ISN=1");
    izpildit(c(), "DELETE FROM N_PAPILDGRUP2 WHERE ISN=1");
    // A user without a group can hold NULL or 0, and both must end in group 1. User C, already in
    // group 3, shows that an existing group is kept.
    izpildit(c(), "INSERT INTO O_USERS (GNOS, ISUSERGROUP) VALUES ('A', NULL)");
    izpildit(c(), "INSERT INTO O_USERS (GNOS, ISUSERGROUP) VALUES ('B', 0)");
    izpildit(c(), "INSERT INTO O_USERS (GNOS, ISUSERGROUP) VALUES ('C', 3)");
    c().shared().commitRetaining();
    TMainForm& f = Forma();
    EXPECT_TRUE(f.IrInicializets);
    // one missing row makes every classifier table whole
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_TIKLS WHERE ISN=1"), "Nav noteikts");
    // The count must be exactly 1, so a row added twice would fail too.
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_PAPILDGRUP2 WHERE ISN=1"), 1);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_USERS WHERE ISUSERGROUP=1 AND GNOS IN ('A','B')"),
              2);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT ISUSERGROUP FROM O_USERS WHERE GNOS='C'"), 3);
    // the fixed payment kinds exist and everything is committed
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_APMKONTI WHERE ISN IN (-1, 8)"), 2);
    // A second connection sees only committed data, so finding both users in group 1 here proves
    // that the start committed its changes.
    auto otrs = db::Connection::attach(c().params());
    EXPECT_EQ(
        db::scalar<int>(*otrs, "SELECT COUNT(*) FROM O_USERS WHERE GNOS IN ('A','B') AND ISUSERGROUP=1"), 2);
}

TEST_F(GalvenaisLogsTest, CaptionNamesTheUserAndTheDatabase) {
    TMainForm& f = Forma();
    // Only the beginning is compared, since the text after it depends on the test's database.
    EXPECT_TRUE(f.windowTitle().startsWith("Kalnavo ver. " ZOVADE_TEST_VERSION
                                           "     Lietotājs : ADMIN     Datu bāze: "))
        << f.windowTitle().toStdString();
    EXPECT_FALSE(z->dati.ProgrammasKatalogs.isEmpty());
}

struct BlokesanasGadijums {
    const char* isiblokdienas; // SQL literal
    QStringList sledzamas;     // days that end up locked, of 01.05, 02.05, 30.05, 31.05
};

class BlokesanasTabula : public GalvenaisLogsTest,
                         public ::testing::WithParamInterface<BlokesanasGadijums> {};

TEST_P(BlokesanasTabula, OldDaysAreLockedOnlyRowsThatExist) {
    izpildit(c(), QString("UPDATE N_ISI SET ISIBLOKDIENAS=%1").arg(GetParam().isiblokdienas));
    for (const char* d : {"01.05.2026", "02.05.2026", "30.05.2026", "31.05.2026"})
        izpildit(c(), "INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'F')",
                 db::Params({{"D", QDate::fromString(d, "dd.MM.yyyy")}}));
    // Compared again at the end: locking may change the flags of existing days but must not insert
    // days that have no row.
    const int pirms = db::scalar<int>(c(), "SELECT COUNT(*) FROM O_DIENAS");
    // The current day is passed in, so the expected dates do not depend on when the test runs.
    BloketVecasDienas(c(), QDate(2026, 5, 31));
    QStringList sledzamas;
    db::Query q(c(), "SELECT DATUMS FROM O_DIENAS WHERE FLAG='T' ORDER BY DATUMS");
    for (q.open(); !q.eof(); q.next())
        sledzamas << q.field(u"DATUMS").asDate().toString("dd.MM");
    EXPECT_EQ(sledzamas, GetParam().sledzamas);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_DIENAS"), pirms);
}

// A day is locked when it lies at least the set number of days back. Counted from 31.05, a setting
// of 30 reaches 01.05 and leaves 02.05 open, 29 takes 02.05 as well, and 1 locks everything up to
// 30.05. Zero, NULL and a negative number lock nothing.
INSTANTIATE_TEST_SUITE_P(Gadijumi, BlokesanasTabula,
                         ::testing::Values(BlokesanasGadijums{"30", {"01.05"}},
                                           BlokesanasGadijums{"29", {"01.05", "02.05"}},
                                           BlokesanasGadijums{"1", {"01.05", "02.05", "30.05"}},
                                           BlokesanasGadijums{"0", {}}, BlokesanasGadijums{"NULL", {}},
                                           BlokesanasGadijums{"-5", {}}));

TEST_F(GalvenaisLogsTest, StartRelocksADayUnlockedByHand) {
    izpildit(c(), "UPDATE N_ISI SET ISIBLOKDIENAS=10");
    // The start is given no day, so the dates are counted from today: 40 days back is well past
    // the limit of 10, while today's row must stay open.
    const QDate vecs = QDate::currentDate().addDays(-40);
    izpildit(c(), "INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'F')", db::Params({{"D", vecs}}));
    izpildit(c(), "INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, 'F')",
             db::Params({{"D", QDate::currentDate()}}));
    Forma();
    EXPECT_EQ(
        db::scalar<QString>(c(), "SELECT FLAG FROM O_DIENAS WHERE DATUMS=:D", db::Params({{"D", vecs}})),
        "T");
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT FLAG FROM O_DIENAS WHERE DATUMS=:D",
                                  db::Params({{"D", QDate::currentDate()}})),
              "F");
}

TEST_F(GalvenaisLogsTest, FirstActivationRunsPromotionsOnceAndInOrder) {
    TMainForm& f = Forma();
    QStringList darbi;
    // The jobs are replaced by ones that only note their names, so the list shows both which ran
    // and in what order.
    f.AutoProcesi->RegistretDarbu("RunParbAkcPardCenas", [&] { darbi << "akcijas"; });
    f.AutoProcesi->RegistretDarbu("RunParbSpecCenas", [&] { darbi << "speccenas"; });
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + "\\AkcijuAutoParcen", true));
    // Each job has its own switch, and both must be set before the activation that reads them.
    r.writeInteger("AutoPieskir", 1);
    r.writeInteger("AutoPieskirSpecCenas", 1);
    f.FormActivate();
    EXPECT_TRUE(f.IrAktivizets);
    EXPECT_EQ(darbi, QStringList({"akcijas", "speccenas"}));
    f.FormActivate(); // a return to the main window repeats nothing
    EXPECT_EQ(darbi.size(), 2);
}

TEST_F(GalvenaisLogsTest, PromotionValuesOtherThanOneDoNothing) {
    TMainForm& f = Forma();
    QStringList darbi;
    f.AutoProcesi->RegistretDarbu("RunParbAkcPardCenas", [&] { darbi << "akcijas"; });
    f.AutoProcesi->RegistretDarbu("RunParbSpecCenas", [&] { darbi << "speccenas"; });
    reg::RegKey r;
    ASSERT_TRUE(r.openKey(reg::root() + "\\AkcijuAutoParcen", true));
    // Neither 2 nor 0 counts as switched on; only the value 1 does. The check is called directly,
    // without an activation.
    r.writeInteger("AutoPieskir", 2);
    r.writeInteger("AutoPieskirSpecCenas", 0);
    f.PalaistAkcijuParbaudes();
    EXPECT_TRUE(darbi.isEmpty());
}
