/*
 * Runs DzestPavadzimes and the register's delete button against a test database of six waybills
 * and checks what is left, what is logged and how the stock moves. SetUp writes the reference
 * rows, then pavadzimes() writes the waybills, keeps their keys and rebuilds the stock, so keys[0]
 * to keys[5] stand for P1, A1, D1, B1, E1 and P2. The outcome is read back through stavoklis(),
 * krajums() and zurnals(). The measure for the stock is a full rebuild: what a deletion leaves
 * must equal what the rebuild then computes.
 */
#include "documents/izrakstisana/operacijas/IzrakstDzesana.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Vaicajumi.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"

#include <QAction>

namespace {

// Waybills of department 101, each with one line of 3 pieces: plain, paid, on a locked day,
// locked, exported, and a second plain one. Department 900 is the deletion department.
class IzrakstDzesanaTests : public BibliotekasVide {
protected:
    // The keys are fixed because the insert in pavadzimes() names them: client 401, department
    // 101, agent 201, vehicle 301 and payment kind 1. The goods must exist before pavadzimes()
    // runs, as each waybill line refers to prece_.
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        for (int n : {101, 900})
            izpildit(QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (%1, 'Nod %1')").arg(n));
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS) VALUES (201, 'Ag')");
        izpildit("INSERT INTO N_MASINA (ISN, GNOS) VALUES (301, 'Auto')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (401, 'Alfa')");
        izpildit("INSERT INTO O_APMKONTI (ISN, NOSAUKUMS, BANKAKASECITS) VALUES (1, 'Kase', 1)");
        // Only D1 is dated 03.05.2024, so this locked day touches no other waybill.
        izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('03.05.2024', 'T')");
        // The tests change the settings with an UPDATE that has no WHERE, which does nothing on an
        // empty table, so a row is added when there is none.
        if (skaitlis("SELECT COUNT(*) FROM N_ISI2") == 0)
            izpildit("INSERT INTO N_ISI2 (ISDELNODALA) VALUES (0)");
        prece_ = prece();
        pavadzimes();
    }
    // May be called again once the tables are emptied: it drops the old keys first, and its
    // closing rebuild brings the stock back in line with the new rows.
    void pavadzimes() {
        keys.clear();
        // kol and vert are SQL fragments pasted at the end of the column list and of the value
        // list. Each brings its own leading comma, so an empty pair still gives a valid statement;
        // A1 becomes "KOMENTARS, APMAKS_SUM" with "'k', 5".
        struct {
            const char *nr, *dat, *kol, *vert;
        } const g[] = {{"P1", "02.05.2024", "", ""},
                       {"A1", "02.05.2024", ", APMAKS_SUM", ", 5"},
                       {"D1", "03.05.2024", "", ""},
                       {"B1", "02.05.2024", ", PZ_BLOK", ", 'T'"},
                       {"E1", "02.05.2024", ", D365_SENT", ", '02.05.2024'"},
                       {"P2", "02.05.2024", "", ""}};
        for (const auto& x : g) {
            const int k = ievietot(
                QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, "
                               "ISAPMAKSVEIDS, DATUMS, NR_PAVADZ, NELEGALIZ, KOPSUMMA, ATGPRECSUM, "
                               "KOMENTARS%1) VALUES (401, 101, 201, 301, 1, :D, :NR, 'F', 30, 0, 'k'%2)")
                    .arg(QLatin1String(x.kol), QLatin1String(x.vert)),
                {{"D", QDate::fromString(QLatin1String(x.dat), "dd.MM.yyyy")}, {"NR", x.nr}});
            // 3 pieces at 10 make the 30 written as KOPSUMMA in the header.
            izpildit("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS) VALUES (:P, :K, 10, 3)",
                     {{"P", k}, {"K", prece_}});
            keys.push_back(k);
        }
        // The rebuild is handed another transaction, d.TRAN_APREKINS(), and one transaction sees
        // the rows of another only after a commit.
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    }
    // One word for each remaining header in key order: number, department, count of lines.
    // "P1:900:1" is P1 moved to department 900 with its line kept.
    QString stavoklis() {
        QStringList r;
        db::Query q(c(),
                    QStringLiteral("SELECT H.NR_PAVADZ, H.ISNODALA, (SELECT COUNT(*) FROM O_PRCOUT L WHERE "
                                   "L.ISPAVOUT=H.ISN) FROM O_PAVOUT H ORDER BY H.ISN"));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1:%2:%3")
                     .arg(q.field(0).asString())
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asInt());
        return r.join(u' ');
    }
    // Departments whose total is practically zero are left out, so one without stock rows compares
    // equal to one whose rows cancel out. The small tolerance absorbs rounding in the sum.
    QStringList krajums() {
        QStringList r;
        db::Query q(c(), QStringLiteral("SELECT ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1 HAVING "
                                        "ABS(SUM(ATLIKUMS)) > 0.00001 ORDER BY 1"));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1=%2").arg(q.field(0).asInt()).arg(q.field(1).asDouble());
        return r;
    }
    // BAZE holds the table name, which lets the deletions of lines and of headers be counted
    // apart.
    int zurnals(const char* baze) {
        return int(
            skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='D' AND BAZE='%1'")
                         .arg(QLatin1String(baze))));
    }
    testlib::TempDir dir;
    int prece_ = 0;
    std::vector<qint64> keys;
};

// All six keys are passed each time. The four refused waybills must give their messages in key
// order and stay untouched, while P1 and P2 are processed according to the settings.
TEST_F(IzrakstDzesanaTests, SkippedWaybillsAndBothDeletionSettings) {
    const QStringList zinas = {"Pavadzīme NrA1 ir apmaksāta. Ar apmaksu dzēst nedrīkst !!!",
                               "Pavadzīmei D1 datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!",
                               "Pavadzīme ir bloķēta, dzēšanu izdarīt nedrīkst !!!",
                               "Pavadzīme NrE1 ir eksportēta, dzēst nedrīkst !!!"};
    // Moving to the deletion department needs both DELNODMAINA='T' and a department in
    // ISDELNODALA. The first two cases lack one of them and delete outright, logging 2 lines and 2
    // headers. The third keeps P1 and P2 in department 900 with their lines, so no line is logged,
    // yet both headers are.
    struct {
        const char* iestatijumi;
        const char* paliek;
        int rindasZurnala, galvasZurnala;
    } const gadijumi[] = {
        {"DELNODMAINA='F', ISDELNODALA=900", "A1:101:1 D1:101:1 B1:101:1 E1:101:1", 2, 2},
        {"DELNODMAINA='T', ISDELNODALA=0", "A1:101:1 D1:101:1 B1:101:1 E1:101:1", 2, 2},
        {"DELNODMAINA='T', ISDELNODALA=900", "P1:900:1 A1:101:1 D1:101:1 B1:101:1 E1:101:1 P2:900:1", 0, 2},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.iestatijumi);
        izpildit(QStringLiteral("UPDATE N_ISI2 SET %1").arg(QLatin1String(g.iestatijumi)));
        commit();
        QStringList radits;
        // The result counts the waybills processed, whether removed or moved, so it is 2 in all
        // three cases.
        EXPECT_EQ(DzestPavadzimes(c(), d, keys, [&](const QString& z) { radits << z; }), 2);
        EXPECT_EQ(radits, zinas);
        EXPECT_EQ(stavoklis(), QLatin1String(g.paliek));
        EXPECT_EQ(zurnals("O_PRCOUT"), g.rindasZurnala);
        EXPECT_EQ(zurnals("O_PAVOUT"), g.galvasZurnala);
        // the stock moved as a rebuild from the documents gives it
        const QStringList pec = krajums();
        // The stock was read into pec first, because the rebuild may overwrite what the deletion
        // left.
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        EXPECT_EQ(pec, krajums());
        // P1 survives only in the case with the department change. Its comment must then begin
        // with the reason and today's date; what follows the blank is not compared.
        if (QLatin1String(g.paliek).startsWith(QLatin1String("P1"))) {
            EXPECT_TRUE(db::scalar<QString>(
                            c(), QStringLiteral("SELECT KOMENTARS FROM O_PAVOUT WHERE NR_PAVADZ='P1'"))
                            .startsWith(QStringLiteral("Dzēšana ar nodaļas maiņu ") +
                                        QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) +
                                        QLatin1Char(' ')));
        }
        // back to the start for the next setting
        for (const char* t : {"O_PRCOUT", "O_PAVOUT", "O_OPERACIJAS"})
            izpildit(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // The new rows are read through the refilled keys, and the emptied log makes the counts of
        // the next case start from zero.
        pavadzimes();
    }
}

// P1 comes first in the list and fails, P2 second and succeeds, which shows that one failure does
// not end the run.
TEST_F(IzrakstDzesanaTests, AFailedWaybillIsRolledBackWholeAndTheNextGoesOn) {
    // The exception is committed before the trigger that names it is created.
    izpildit("CREATE EXCEPTION IZR_DZ_TESTS 'aizliegts'");
    commit();
    // The trigger fires on the header, so anything already done to the line of P1 by then has to
    // be undone as well.
    izpildit("CREATE TRIGGER IZR_DZ_TESTS_BD FOR O_PAVOUT BEFORE DELETE AS BEGIN "
             "IF (OLD.NR_PAVADZ = 'P1') THEN EXCEPTION IZR_DZ_TESTS; END");
    commit();
    const QStringList pirms = krajums();
    QStringList radits;
    // Only P2 counts as processed, and the one message must carry the database's own text, here
    // "aizliegts".
    EXPECT_EQ(DzestPavadzimes(c(), d, {keys[0], keys[5]}, [&](const QString& z) { radits << z; }), 1);
    ASSERT_EQ(radits.size(), 1);
    EXPECT_TRUE(radits[0].startsWith(QStringLiteral("Dzēst nevar\n\n "))) << radits[0].toStdString();
    EXPECT_TRUE(radits[0].contains(QStringLiteral("aizliegts")));
    // Makes permanent whatever is still pending, so half-done work on P1 that was not rolled back
    // would show in the checks below.
    c().shared().commitRetaining();
    EXPECT_EQ(stavoklis(), QStringLiteral("P1:101:1 A1:101:1 D1:101:1 B1:101:1 E1:101:1"));
    // Just the header of P2 is logged; a log row left over from P1 would make this 2.
    EXPECT_EQ(zurnals("O_PAVOUT"), 1);
    const QStringList pec = krajums();
    // Without this the comparison after the rebuild would also pass if no stock had moved at all.
    EXPECT_NE(pec, pirms);
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    EXPECT_EQ(pec, krajums());
}

// Drives the form through scripted answers; each answer is queued before the click that asks for
// it.
TEST_F(IzrakstDzesanaTests, RegisterDeletesOnlyTheMarkedRowsAfterYes) {
    ui::ScriptedMessages zinas;
    ui::setMessages(&zinas);
    TIzrakstisana f(nullptr, d);
    f.show();
    // nothing marked: the current waybill is the one asked about, and No keeps it
    zinas.answers.push_back(ui::No);
    f.BtDeleteClick();
    EXPECT_EQ(zinas.shown, QStringList{QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")});
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), 6);
    zinas.clear();
    // markRow takes a row number, not a key, so P2 is looked up in the data set first. A grid
    // without a model gives -1 and stops the test at the assertion below.
    const int p2 = f.grdO_PAVOUT->model() ? [&] {
        db::DataSet& ds = f.Dati->O_PAVADZ;
        EXPECT_TRUE(ds.locate(u"ISN", db::Value(keys[5])));
        return ds.row();
    }()
                                          : -1;
    ASSERT_GE(p2, 0);
    f.grdO_PAVOUT->markRow(p2);
    zinas.answers.push_back(ui::No);
    f.BtDeleteClick();
    EXPECT_EQ(zinas.shown, QStringList{QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")});
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), 6);
    zinas.answers.push_back(ui::Yes);
    f.BtDeleteClick();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), 5);
    // The count of 5 alone would not tell which waybill went.
    EXPECT_EQ(skaitlis(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE ISN=%1").arg(keys[5])), 0);
    // The message handler is global and zinas is local, so it must be detached before the test
    // returns.
    ui::setMessages(nullptr);
}

} // namespace
