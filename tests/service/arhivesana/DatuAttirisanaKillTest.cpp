#include "common/data/DarbaSledzene.h"
#include "platform/core/Error.h"
#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "service/apvienosana/ApvienosanaDati.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "service/arhivesana/DatuAttirisanaForm.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/testlib/AtlikumuParbuve.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/Validacija.h"
#include "tests/testlib/VienlaicigiBerni.h"

#include <QCoreApplication>

// The whole-firm jobs of this folder and the merges, run by a second workstation killed outright
// (SIGKILL, as a power cut or the task manager ends it) inside a unit at a tenth, half and nine tenths
// of its writes, then started again: right after the kill the current stock is as the ledger stands
// and the reduction is named unfinished; they end as one uninterrupted run, with the current stock equal
// to its rebuild, the reduction no longer named, and the engine's validation finding nothing a kill of
// any other writer leaves. Two workstations starting one at the same moment give one run's result,
// the second told who runs it.

namespace {

const QDate kDiena(2026, 1, 1);

// The goods merged and the target: chosen once by the test and handed to its workstations, so a rerun
// merges what the first run meant to.
constexpr int kUz = 2;
std::vector<int> Preces(db::Connection& c) {
    if (!qEnvironmentVariableIsSet("ZOVADE_APVIENOT")) {
        QStringList r;
        // the goods with the most lines first: the single merge is one unit with many ledger rows
        db::Query q(c,
                    QStringLiteral("SELECT FIRST 8 ISPRECE FROM O_PRCOUT WHERE ISPRECE > 2 GROUP BY ISPRECE "
                                   "ORDER BY COUNT(*) DESC, 1"));
        for (q.open(); !q.eof(); q.next())
            r << QString::number(q.field(0).asInt());
        qputenv("ZOVADE_APVIENOT", r.join(QLatin1Char(',')).toLatin1());
    }
    std::vector<int> r;
    for (const QString& k : qEnvironmentVariable("ZOVADE_APVIENOT").split(QLatin1Char(',')))
        r.push_back(k.toInt());
    return r;
}

// The job the child runs, by name, on its own connection in the name of BERNS.
void Darbs(db::Connection& c, const QString& darbs) {
    ui::RecordingProgress p;
    if (darbs == QLatin1String("attirit")) {
        AttirisanasParametri a;
        a.datums = kDiena;
        Attirit(c, QStringLiteral("BERNS"), a, {}, p);
        return;
    }
    // the goods still there: a merged item is gone with its references
    std::vector<int> preces;
    for (int k : Preces(c))
        if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN = :K"), {{"K", k}}))
            preces.push_back(k);
    if (darbs == QLatin1String("apvienot"))
        ApvienotPreces(c, c, QStringLiteral("BERNS"), preces, kUz, {true, false}, p);
    else if (!preces.empty() && preces.front() == Preces(c).front())
        Apvienot(c, c, QStringLiteral("BERNS"), ApvienosanasVeids::Prece, preces.front(), kUz, {true, false});
}

db::ConnectParams BernaParametri() {
    db::ConnectParams p;
    p.database = qEnvironmentVariable("ZOVADE_NOGALINAT_DB");
    p.charset = QStringLiteral("UTF8");
    return p;
}

class Nogalinats : public KlerkaDiena {
protected:
    QString Nospiedums() {
        QStringList r;
        for (const char* s : {"SELECT COUNT(*), SUM(DAUDZUMS), SUM(CENA) FROM O_PRECE",
                              "SELECT COUNT(*), SUM(KOPSUMMA), 0 FROM O_PAVADZ",
                              "SELECT COUNT(*), SUM(DAUDZUMS), SUM(CENA) FROM O_PRCOUT",
                              "SELECT COUNT(*), SUM(KOPSUMMA), 0 FROM O_PAVOUT",
                              "SELECT COUNT(*), SUM(DAUDZUMS), 0 FROM O_PARPRC",
                              "SELECT COUNT(*), SUM(DAUDZUMS), 0 FROM O_PRATL_PRC",
                              "SELECT COUNT(*), SUM(APMAKS_SUM), 0 FROM O_APMAKS",
                              "SELECT COUNT(*), SUM(DAUDZUMS), 0 FROM O_PASPRC",
                              "SELECT COUNT(*), SUM(SAKATLSUM), 0 FROM N_KLIENT",
                              "SELECT COUNT(*), SUM(ISN), 0 FROM N_KLPREC",
                              "SELECT COUNT(*), SUM(ISPRECE), 0 FROM O_MINIMUMI"}) {
            db::Query q(c(), QString::fromLatin1(s));
            q.open();
            r << QStringLiteral("%1/%2/%3")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asDouble(), 0, 'f', 3)
                     .arg(q.field(2).asDouble(), 0, 'f', 3);
        }
        return r.join(QLatin1Char(';')) + QLatin1Char('\n') +
               testlib::tekAtlikumi(c()).join(QLatin1Char('\n'));
    }
    void AtlikumiKaParbuve() {
        c().shared().commitRetaining();
        testlib::atlikumiKaParbuve(c());
    }
    // The engine's validation with every connection closed.
    void Validacija() {
        z->dati.Atvienot();
        EXPECT_EQ(testlib::PecNogalinasanasTikaiAtlautais(z->tdb.path()), "");
        z->dati.PieslegtZOVADE_DB(z->tdb.path(), {});
    }
    void Svaiga() {
        z.reset();
        z = std::make_unique<testlib::ZovadeDb>();
        schema::fillDemo(c());
        c().shared().commitRetaining();
    }
    // The writes the kill points are taken among: the reduction's ledger rows (the opening lines' rows
    // written, then the deleted days' rows removed a department at a time), a merge's moved ledger rows
    // (its sums move by set, in a few statements).
    static std::pair<QString, const char*> Rakstijums(const QString& darbs) {
        if (darbs == QLatin1String("attirit")) return {QStringLiteral("O_KUSTIBAS"), "INSERT OR DELETE"};
        return {QStringLiteral("O_KUSTIBAS"), "UPDATE"};
    }
    // The writes of an uninterrupted run of `darbs`.
    int Rakstijumi(const QString& darbs) {
        const auto [tabula, notikums] = Rakstijums(darbs);
        testlib::apturetRakstot(c(), tabula, notikums, -1);
        Darbs(c(), darbs);
        c().shared().commitRetaining();
        return testlib::apturetasRindas(c());
    }
    // `darbs` in a second workstation, killed while it makes its `n`-th write.
    void Nogalinat(const QString& darbs, int n) {
        const auto [tabula, notikums] = Rakstijums(darbs);
        testlib::apturetRakstot(c(), tabula, notikums, n);
        auto cits = z->tdb.connect();
        testlib::NogalinamsBerns berns(QStringLiteral("NogalinataisBerns.*"),
                                       {{QStringLiteral("ZOVADE_NOGALINAT_DB"), z->tdb.path()},
                                        {QStringLiteral("ZOVADE_NOGALINAT_DARBS"), darbs}});
        ASSERT_TRUE(berns.nogalinatKad([&] { return testlib::apturetasRindas(*cits) >= n; }, 240000))
            << berns.izvade();
        cits.reset();
        c().executeImmediate(QStringLiteral("DROP TRIGGER ZV_APTURET"));
        c().shared().commitRetaining();
    }
    // Everything a second run would change, the log and the job lock's own rows aside.
    QStringList Izmainas(const testlib::TabuluNospiedums& bija) {
        QStringList r;
        for (const QString& a : testlib::atskiribas(bija, testlib::nospiedums(c())))
            if (!a.startsWith(QLatin1String("O_OPERACIJAS")) && !a.startsWith(QLatin1String("O_DARBU_")))
                r << a;
        return r;
    }
    // An uninterrupted run of `darbs`, then per kill point a fresh firm, the job killed there, the
    // validation, and the job run again: it ends as the uninterrupted run, its stock as the rebuild;
    // a further run changes nothing.
    void NogalinatUnAtkartot(const QString& darbs) {
        const int visi = Rakstijumi(darbs);
        // enough writes for three kill points apart from each other
        ASSERT_GT(visi, 10);
        const QString pilns = Nospiedums();
        AtlikumiKaParbuve();
        for (int procenti : {10, 50, 90}) {
            SCOPED_TRACE(procenti);
            Svaiga();
            Nogalinat(darbs, visi * procenti / 100);
            // what the clerks sell from until the job is run again
            testlib::atlikumiKaKustibas(c());
            Validacija();
            if (darbs == QLatin1String("attirit")) Nepabeigta();
            Darbs(c(), darbs);
            c().shared().commitRetaining();
            EXPECT_EQ(Nospiedums(), pilns);
            const testlib::TabuluNospiedums pec = testlib::nospiedums(c());
            Darbs(c(), darbs);
            c().shared().commitRetaining();
            EXPECT_EQ(Izmainas(pec), QStringList());
            AtlikumiKaParbuve();
            EXPECT_EQ(NepabeigtieDarbi(c()), QStringList());
            if (darbs == QLatin1String("attirit")) EXPECT_EQ(LoguNepabeigts(), QString());
        }
    }
    // The line the reduction's window shows of an unfinished run, empty when it shows none.
    QString LoguNepabeigts() {
        // a window of its own each time: the firm is made afresh per kill point, and its session with it
        TDatuAttirisana w(nullptr, testlib::SesijaNo(z->dati));
        testlib::showAndSettle(&w);
        return w.lbNepabeigts->isHidden() ? QString() : w.lbNepabeigts->text();
    }
    // After the kill: every workstation is told that the reduction never ended, at login and in its
    // window, the holder's lock being free.
    void Nepabeigta() {
        c().shared().commitRetaining();
        EXPECT_EQ(NepabeigtieDarbi(c()), QStringList{QStringLiteral("Datu attīrīšana uz 01.01.2026")});
        EXPECT_EQ(LoguNepabeigts(),
                  QStringLiteral("Datu attīrīšana uz 01.01.2026 netika pabeigta: palaidiet to vēlreiz"));
    }
    // Two workstations start `darbs` at once: one runs it, the other is told who does and runs
    // nothing; the firm ends as after one run.
    void Vienlaicigi(const QString& darbs) {
        Darbs(c(), darbs);
        c().shared().commitRetaining();
        const QString viens = Nospiedums();
        Svaiga();
        testlib::VienlaicigiBerni::aizturetPirmo(c(), QStringLiteral("O_KUSTIBU_MENESI"));
        testlib::VienlaicigiBerni berni(QStringLiteral("VienlaicigsBerns.*"),
                                        {{QStringLiteral("ZOVADE_NOGALINAT_DB"), z->tdb.path()},
                                         {QStringLiteral("ZOVADE_NOGALINAT_DARBS"), darbs}});
        const QStringList izvades = berni.palaist();
        ASSERT_EQ(izvades.size(), 2);
        EXPECT_EQ(izvades.filter(QStringLiteral("PADARITS")).size(), 1) << izvades.join('\n').toStdString();
        const QStringList atteikti =
            izvades.filter(QStringLiteral("ATTEIKTS Šo darbu pašlaik veic cita darba "
                                          "vieta (BERNS, kopš "));
        EXPECT_EQ(atteikti.size(), 1) << izvades.join('\n').toStdString();
        c().shared().commitRetaining();
        EXPECT_EQ(Nospiedums(), viens);
        AtlikumiKaParbuve();
    }
};

} // namespace

TEST(NogalinataisBerns, RunsUntilKilled) {
    if (qEnvironmentVariable("ZOVADE_NOGALINAT_DB").isEmpty())
        GTEST_SKIP() << "run by the kill tests as their second process";
    auto c = db::Connection::attach(BernaParametri());
    Darbs(*c, qEnvironmentVariable("ZOVADE_NOGALINAT_DARBS"));
    ADD_FAILURE() << "the job ended before it was killed";
}

TEST(VienlaicigsBerns, RunsAtTheGate) {
    if (qEnvironmentVariable("ZOVADE_NOGALINAT_DB").isEmpty())
        GTEST_SKIP() << "run by the two-workstation tests as one of their workstations";
    auto c = db::Connection::attach(BernaParametri());
    testlib::VienlaicigiBerni::gaidit();
    try {
        Darbs(*c, qEnvironmentVariable("ZOVADE_NOGALINAT_DARBS"));
        c->shared().commitRetaining();
        printf("PADARITS\n");
    } catch (const core::Error& e) {
        printf("ATTEIKTS %s\n", e.message().toUtf8().constData());
    }
    fflush(stdout);
}

TEST_F(Nogalinats, AReductionKilledInsideItsUnitsAndRerunEndsAsAnUninterruptedOne) {
    NogalinatUnAtkartot(QStringLiteral("attirit"));
}

TEST_F(Nogalinats, AMergeOfTwoGoodsKilledAndRerunEndsAsAnUninterruptedOne) {
    NogalinatUnAtkartot(QStringLiteral("apvienot2"));
}

TEST_F(Nogalinats, ABulkMergeKilledAndRerunEndsAsAnUninterruptedOne) {
    ASSERT_EQ(Preces(c()).size(), 8u);
    NogalinatUnAtkartot(QStringLiteral("apvienot"));
}

TEST_F(Nogalinats, TwoWorkstationsReducingAtOnceGiveOneReduction) {
    Vienlaicigi(QStringLiteral("attirit"));
}

TEST_F(Nogalinats, TwoWorkstationsMergingAtOnceGiveOneMerge) {
    Vienlaicigi(QStringLiteral("apvienot"));
}
