/*
 * Runs the error handling, operation log, stopwatch, rights and locked-day functions against a
 * test database and checks the rows they leave and the boxes they show. Each test opens its own
 * ZovadeDb, whose z.dati is the session passed to the functions and whose z.conn() is the
 * connection used for setup and most checks. Where a test must prove that a row was committed, it
 * reads through a second connection or rolls the shared transaction back first. Boxes are
 * collected in a ScriptedMessages object, so their number, order and wording can be compared.
 */
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Operacijas.h"
#include "sesija/Tiesibas.h"
#include "tests/testlib/ZovadeDb.h"
#include <gtest/gtest.h>

using testlib::ZovadeDb;

TEST(Kludas, BoxTextAndRowWhileAHalfDoneWriteIsRolledBack) {
    ZovadeDb z;
    db::Connection& c = z.conn();
    ui::ScriptedMessages box;
    // The shared transaction is open before the first insert, so the rows of the loop and the
    // later rollback belong to one unit of work.
    c.shared().ensureStarted();
    try {
        // the third flag does not fit its column
        for (const char* flag : {"T", "F", "TT"}) {
            db::Query q(c, "INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, :F)");
            q.setParam(u"D", QDate(2024, 5, 10)).setParam(u"F", flag);
            q.exec();
        }
        // Reached only if all three inserts went through, which would leave the rest of the test
        // without an error to look at.
        FAIL();
    } catch (const core::Error& e) {
        // The error is logged before the rollback, while the shared transaction still holds the
        // rows flagged T and F. The log row must therefore be committed apart from that
        // transaction, or the next line would take it away too.
        MyErrorHandle(z.dati, "TTests::Saglabat", e.message());
        c.shared().rollbackRetaining();
    }
    EXPECT_EQ(db::scalar<int>(c, "SELECT COUNT(*) FROM O_DIENAS"), 0);
    // A second connection sees committed rows only, so finding the error row here proves it was
    // not just pending on the first one.
    auto other = z.tdb.connect();
    EXPECT_EQ(db::scalar<int>(*other,
                              "SELECT COUNT(*) FROM O_ERRORINFO WHERE LOGA_NOS = 'TTests::Saglabat' AND "
                              "GNOS = 'ERROR' AND E_MAIL = 'NAV' AND PIETEICEJS = 'ADMIN'"),
              1);
    ASSERT_EQ(box.shown.size(), 1);
    // Only the start is compared, because the engine's own wording follows it.
    EXPECT_TRUE(box.shown[0].startsWith("KĻŪDA FUNKCIJĀ :TTests::Saglabat PAZIŅOJUMS : "))
        << box.shown[0].toStdString();

    box.clear();
    MyErrorHandle(z.dati, "TStartForm::FormActivate", "x");
    EXPECT_EQ(box.shown, QStringList{"KĻŪDA FUNKCIJĀ :TStartForm::FormActivate PAZIŅOJUMS : x"});
}

TEST(Kludas, LockConflictRecoveryIsForTheAdministratorOnly) {
    ZovadeDb z("JANIS");
    ui::ScriptedMessages box;
    try {
        // The refusal comes as an exception, not as a box, and the text holds a usable number, so
        // the user's name is the only reason for it.
        NoveerstLockConflict(
            z.dati, "lock conflict on no wait transaction\n-concurrent transaction number is 1234\r\n");
        ADD_FAILURE() << "only the administrator may";
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains("administrators"));
    }
    EXPECT_TRUE(box.shown.isEmpty());
    // The same session goes on under the administrator's name; nothing else about it changes.
    z.dati.LietotajaVards = "ADMIN";
    box.clear();
    // Here the number ends the text, while the call above had a line break after it; 1234 must be
    // read out and stored as ISN_BAZE of the LOCK row.
    NoveerstLockConflict(z.dati,
                         "lock conflict on no wait transaction\n-concurrent transaction number is 1234");
    EXPECT_TRUE(box.shown.isEmpty());
    EXPECT_EQ(db::scalar<int>(z.conn(),
                              "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'LOCK' AND ISN_BAZE = 1234 "
                              "AND IEVKODS = 'ADMIN'"),
              1);
    // Passes as long as nothing is thrown.
    NoveerstLockConflict(z.dati, "lock conflict on no wait transaction"); // no number: nothing to do
}

TEST(Operacijas, ChangeListsAreExactAndSecretsMasked) {
    ZovadeDb z;
    db::Connection& c = z.conn();
    qint64 key = db::insertReturning(c, "INSERT INTO N_ISI2 (ISN, DEF_PVN, DEK_PREFIX, DRAVEX_USERPASW) "
                                        "VALUES (11, 21, 'LV', 'slepena')");
    // Ends the setup's unit of work, so the row can also be seen from outside the shared
    // transaction.
    c.shared().commitRetaining();
    // Stands in for an edit window: it gives the new value of a column by name. An empty Value
    // means the column was cleared to NULL, while nullopt means the window does not hold the
    // column, which keeps it out of the list.
    auto edited = [](const QString& col) -> std::optional<db::Value> {
        if (col == "DEF_PVN") return db::Value(12.5);
        if (col == "DEK_PREFIX") return db::Value();
        if (col == "DRAVEX_USERPASW") return db::Value("jauna");
        if (col == "ISN") return db::Value(11);
        return std::nullopt;
    };
    InsertOperacija(z.dati, "L", "A-15", "N_ISI2", QDate(2024, 3, 1), int(key), "labots", edited);
    const QString list = db::scalar<QString>(c, "SELECT PIEZIMES2 FROM O_OPERACIJAS WHERE TAUSTINS = 'L'");
    // Each change reads column:old->new and ends with a bar. The cleared prefix gives "LV-> NULL
    // ", the password shows stars on both sides, and ISN is absent because 11 equals 11. The order
    // of the columns is part of the expected text.
    EXPECT_EQ(list, "DRAVEX_USERPASW:***->*** | DEK_PREFIX:LV-> NULL  | DEF_PVN:21->12.5 | ");
    // an unchanged row writes no list; other keys never compare
    InsertOperacija(z.dati, "L", "", "N_ISI2", QDate(2024, 3, 1), int(key), "",
                    [](const QString& col) -> std::optional<db::Value> {
                        // The stored value again, so old and new are equal and PIEZIMES2 stays
                        // NULL.
                        if (col == "DEF_PVN") return db::Value(21);
                        return std::nullopt;
                    });
    // The key is J, so the values from edited are ignored. The overlong texts check the cutting:
    // 40 letters become 15 in NUMURS and 150 become 100 in PIEZIMES, instead of the insert
    // failing.
    InsertOperacija(z.dati, "J", QString(40, 'N'), "N_ISI2_GARS_NOSAUKUMS_X", QDate(2024, 3, 1), int(key),
                    QString(150, 'p'), edited);
    // The two rows are the unchanged L row and the J row.
    EXPECT_EQ(db::scalar<int>(c, "SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES2 IS NULL"), 2);
    EXPECT_EQ(db::scalar<QString>(c, "SELECT NUMURS FROM O_OPERACIJAS WHERE TAUSTINS = 'J'"),
              QString(15, 'N'));
    EXPECT_EQ(db::scalar<int>(c, "SELECT CHAR_LENGTH(PIEZIMES) FROM O_OPERACIJAS WHERE TAUSTINS = 'J'"), 100);
}

TEST(Operacijas, TwoStopwatchesOnTwoConnectionsUpdateTheirOwnRows) {
    ZovadeDb z;
    TMainFormDati otra;
    TMylaiks a, b;
    // One hand-set clock drives both stopwatches. They hold it by reference, so assigning t moves
    // the time for both.
    QTime t(10, 0);
    a.pulkstenis = b.pulkstenis = [&t] { return t; };
    a.Sakt(z.conn(), QStringLiteral("ADMIN"), "TPrA");
    {
        // the second workstation starts its report between the first one's start and end
        otra.PieslegtZOVADE_DB(z.tdb.path(), {});
        b.Sakt(*otra.ZOVADE_DB, QStringLiteral("OTRA"), "TPrB");
        t = QTime(10, 1, 30);
        // From 10:00:00 to 10:01:30 is 90 seconds, and 90 / 3600 gives the 0.02500 hours expected
        // below.
        b.Beigt();
        otra.ZOVADE_DB_TRAN().commitRetaining();
    }
    // The clock is set back so that the first stopwatch measures 9 seconds, 9 / 3600 = 0.00250
    // hours. Since it ends last, a row number shared between the two would put this result in the
    // wrong row.
    t = QTime(10, 0, 9);
    a.Beigt();
    z.conn().shared().commitRetaining();
    EXPECT_NE(a.OperacijasIsn, b.OperacijasIsn);
    EXPECT_EQ(db::scalar<QString>(z.conn(), "SELECT NUMURS FROM O_OPERACIJAS WHERE ISN = :I",
                                  {{"I", a.OperacijasIsn}}),
              "h=0.00250");
    EXPECT_EQ(db::scalar<QString>(z.conn(), "SELECT NUMURS FROM O_OPERACIJAS WHERE ISN = :I",
                                  {{"I", b.OperacijasIsn}}),
              "h=0.02500");
    EXPECT_EQ(db::scalar<QString>(z.conn(), "SELECT PIEZIMES FROM O_OPERACIJAS WHERE ISN = :I",
                                  {{"I", b.OperacijasIsn}}),
              "TPrB");
    TMylaiks w;
    t = QTime(1, 0);
    w.pulkstenis = [&t] { return t; };
    // Marks the start without a connection, for a caller that only wants the elapsed time as text.
    w.AtzimetSakumu();
    t = QTime(4, 50);
    EXPECT_EQ(w.KopejaisLaiks(), "Kopējais laiks 3 stundas 50 minūtes 0 sekundes ");
    // The start is still 1:00 after the first reading, so 1:40:10 gives 40 minutes and 10 seconds:
    // asking for the total does not restart the count.
    t = QTime(1, 40, 10);
    EXPECT_EQ(w.KopejaisLaiks(), "Kopējais laiks 0 stundas 40 minūtes 10 sekundes ");
}

TEST(Operacijas, StopwatchCommitsNothingOfTheSharedTransaction) {
    ZovadeDb z;
    // another window's unfinished work in the shared transaction
    z.conn().executeImmediate("INSERT INTO N_BANKA (ISN, GNOS) VALUES (77, 'Nepabeigta')");
    TMylaiks w;
    // No clock is set here, so the elapsed time is not fixed and only the "h=" prefix can be
    // checked.
    w.Sakt(z.conn(), QStringLiteral("ADMIN"), "TPrC");
    w.Beigt();
    auto citur = z.tdb.connect();
    EXPECT_EQ(db::scalar<int>(*citur, "SELECT COUNT(*) FROM N_BANKA WHERE ISN = 77"), 0);
    EXPECT_TRUE(db::scalar<QString>(*citur, "SELECT NUMURS FROM O_OPERACIJAS WHERE ISN = :I",
                                    {{"I", w.OperacijasIsn}})
                    .startsWith("h="));
    // Rolling back drops the bank row, while the log row survives. Its count of 1 also shows that
    // ending the stopwatch updates the row made at the start and adds no second one.
    z.conn().shared().rollback();
    EXPECT_EQ(db::scalar<int>(z.conn(), "SELECT COUNT(*) FROM N_BANKA WHERE ISN = 77"), 0);
    EXPECT_EQ(db::scalar<int>(z.conn(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = 'TPrC'"), 1);
}

// Data code without a session: the log and error rows go on the connection handed, in the name
// handed, each committed by itself, while that connection's unfinished work stays unfinished.
TEST(Operacijas, ValueFormsWriteOnTheGivenConnectionWithNoSession) {
    ZovadeDb z;
    auto cits = z.tdb.connect();
    cits->executeImmediate("INSERT INTO N_BANKA (ISN, GNOS) VALUES (78, 'Nepabeigta')");
    ui::ScriptedMessages box;
    InsertOperacija(*cits, "OTRA", "J", "7", "N_BANKA", QDate(2024, 3, 1), 78, "bez sesijas");
    // Writes the error row only; a box from it would make the count at the end four.
    InsertErrorDB(*cits, "OTRA", "TTests::Rinda", "teksts");
    // The last argument holds the engine's words: they are appended to the stored row after a line
    // break, but the box shows just "x".
    MyErrorHandle(*cits, "OTRA", "TTests::Logs", "x", "dzinēja vārdi");
    // The failed lookup returns an empty text to its caller and reports itself, with one error row
    // under its own name and one box.
    EXPECT_EQ(GetNotUseString(*cits, "N_KLPREC", 1, "NAV_TADA", "OTRA"), QString());
    // the session's forms do nothing for a session not signed in; a failure there is told once, with
    // no box about the error log in front of it
    TMainFormDati bez;
    InsertOperacija(bez, "J", "8", "N_BANKA", QDate(2024, 3, 1), 79, "bez sesijas");
    MyErrorHandle(bez, "TTests::BezSesijas", "y");
    // Leaves only what the calls committed themselves, so the counts below cannot be met by
    // pending rows.
    cits->shared().rollback();

    db::Connection& c = z.conn();
    EXPECT_EQ(db::scalar<int>(c, "SELECT COUNT(*) FROM N_BANKA WHERE ISN = 78"), 0);
    EXPECT_EQ(db::scalar<int>(c, "SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = 'bez sesijas' AND "
                                 "IEVKODS = 'OTRA' AND ISN_BAZE = 78"),
              1);
    EXPECT_EQ(db::scalar<int>(c, "SELECT COUNT(*) FROM O_OPERACIJAS WHERE ISN_BAZE = 79"), 0);
    EXPECT_EQ(db::scalar<int>(c, "SELECT COUNT(*) FROM O_ERRORINFO WHERE PIETEICEJS = 'OTRA' AND LOGA_NOS IN "
                                 "('TTests::Rinda', 'TTests::Logs', 'GetNotUseString')"),
              3);
    EXPECT_EQ(db::scalar<QString>(c, "SELECT PIEZIMES FROM O_ERRORINFO WHERE LOGA_NOS = 'TTests::Logs'"),
              "x\ndzinēja vārdi");
    ASSERT_EQ(box.shown.size(), 3) << box.shown.join('\n').toStdString();
    EXPECT_EQ(box.shown[0], "KĻŪDA FUNKCIJĀ :TTests::Logs PAZIŅOJUMS : x");
    EXPECT_TRUE(box.shown[1].startsWith("KĻŪDA FUNKCIJĀ :GetNotUseString")) << box.shown[1].toStdString();
    EXPECT_EQ(box.shown[2], "KĻŪDA FUNKCIJĀ :TTests::BezSesijas PAZIŅOJUMS : y");
}

TEST(Tiesibas, RightsTextKindsAndAdministrator) {
    ZovadeDb z("JANIS");
    TMainFormDati& d = z.dati;
    // An entry is a two-character code, an underscore and four letters, and kinds 0 to 3 pick the
    // letter. For code 12 with TFTF, kinds 0 and 2 are granted and kinds 1 and 3 refused.
    d.LietotajaTiesibas = "12_TFTF!1_TTTT";
    d.NELABOIEPCENU = true;
    struct Case {
        const char* user;
        const char* code;
        int kind;
        bool expected;
    } cases[] = {
        {"JANIS", "12", 0, true},  {"JANIS", "12", 1, false}, {"JANIS", "12", 2, true},
        {"JANIS", "12", 3, false}, {"JANIS", "13", 0, false}, {"JANIS", "!1", 3, true},
        {"JANIS", "99", 7, true},  {"JANIS", "12", 4, false}, {"admin", "55", 0, false},
        {"ADMIN", "78", 0, false}, {"ADMIN", "78", 5, false}, {"ADMIN", "12", 3, true},
        {"ADMIN", "55", 0, true},  {"ADMIN", "98", 1, false}, {"ADMIN", "!Z", 2, false},
        {"JANIS", "", 0, false}, // no code is no right, not the text's first one
    };
    for (const Case& c : cases) {
        // The rights text stays the same for every case and only the name changes. ADMIN gets 12
        // kind 3 although its letter is F, and 55 without an entry, yet is refused 78, 98 and !Z;
        // lower-case "admin" does not count as the administrator.
        d.LietotajaVards = c.user;
        EXPECT_EQ(IrTiesibas(d, c.code, c.kind), c.expected) << c.user << " " << c.code << " " << c.kind;
    }
    d.LietotajaTiesibas.clear();
    d.LietotajaVards = "JANIS";
    EXPECT_FALSE(IrTiesibas(d, "12", 0));

    // the text is read entry by entry, seven characters each: where it leaves that shape nothing after
    // counts, so a right behind a separator is no right; a one-character code is the tail of the first
    // code ending in it
    const struct {
        const char* teksts;
        const char* ieraksti;
    } teksti[] = {
        {"", ""},
        {"01_TFFF17_TTFF", "01:TFFF 17:TTFF"},
        {"01_TFFF|17_TTFF", "01:TFFF"},
        {"01_TFFF,17_TTFF,", "01:TFFF"},
        {"01_TFFF17_T", "01:TFFF 17:T"}, // a cut-off last entry keeps its letters
        {"7_TTFT", ""},
        {"01_TF_17_TTFF", "01:TF_1"},
    };
    // In "01_TF_17_TTFF" the first entry takes the four characters TF_1; the next would start at
    // "7_T", whose third character is no underscore, so reading stops there.
    for (const auto& t : teksti) {
        QStringList r;
        for (const TiesibuIeraksts& e : TiesibuIeraksti(QString::fromLatin1(t.teksts)))
            r << e.kods + QLatin1Char(':') + e.burti;
        EXPECT_EQ(r.join(QLatin1Char(' ')), QString::fromLatin1(t.ieraksti)) << t.teksts;
    }
    d.LietotajaTiesibas = "01_TFFF|17_TTFF";
    EXPECT_FALSE(IrTiesibas(d, "17", 0));
    d.LietotajaTiesibas = "00_FFFF17_TFTF37_TTTT";
    // "7" matches 17 before 37. Kind 1 tells them apart: it is F in TFTF but would be T in TTTT.
    EXPECT_TRUE(IrTiesibas(d, "7", 2));
    EXPECT_FALSE(IrTiesibas(d, "7", 1));
    EXPECT_EQ(TiesibuBurti(d.LietotajaTiesibas, "37"), "TTTT");
    // The place is a character position counted from 0: the second entry starts after the first
    // one's seven characters.
    EXPECT_EQ(TiesibuVieta(d.LietotajaTiesibas, "17"), 7);

    // An empty text or the lone number 7 does not shut out 5. With commas the numbers are compared
    // whole, so 2 is not found inside 12, nor 1 inside 11.
    EXPECT_TRUE(IrSaraksta("", 5));
    EXPECT_TRUE(IrSaraksta("7", 5));
    EXPECT_TRUE(IrSaraksta("1,5,12", 12));
    EXPECT_FALSE(IrSaraksta("1,5,12", 2));
    EXPECT_FALSE(IrSaraksta("11,12", 1));
}

TEST(Tiesibas, LockedDaysRefuseAndOpenDaysAllow) {
    ZovadeDb z;
    db::Connection& c = z.conn();
    db::Query q(c, "INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES (:D, :F)");
    q.setParam(u"D", QDate(2024, 5, 1)).setParam(u"F", "T").exec();
    q.setParam(u"D", QDate(2024, 5, 2)).setParam(u"F", "F").exec();
    EXPECT_FALSE(DienaNavBloketa(z.dati, QDate(2024, 5, 1)));
    EXPECT_TRUE(DienaNavBloketa(z.dati, QDate(2024, 5, 2)));
    // A day without a row counts as open, just like one flagged F.
    EXPECT_TRUE(DienaNavBloketa(z.dati, QDate(2024, 5, 3)));
    // Both ends of the period belong to it: the locked 1 May is found as the last day here and as
    // the first day in the next check.
    EXPECT_TRUE(IrPeriodaBloketaDiena(z.dati, QDate(2024, 4, 1), QDate(2024, 5, 1)));
    EXPECT_TRUE(IrPeriodaBloketaDiena(z.dati, QDate(2024, 5, 1), QDate(2024, 5, 31)));
    EXPECT_FALSE(IrPeriodaBloketaDiena(z.dati, QDate(2024, 5, 2), QDate(2024, 5, 31)));
    // A period given backwards contains no days, so the locked 1 May between the two dates is not
    // reported.
    EXPECT_FALSE(IrPeriodaBloketaDiena(z.dati, QDate(2024, 5, 31), QDate(2024, 4, 1)));
}
