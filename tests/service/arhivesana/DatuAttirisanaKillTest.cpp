#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/proc/Proc.h"
#include "platform/ui/Busy.h"
#include "service/apvienosana/ApvienosanaDati.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "tests/app/klerks/KlerkaFixture.h"

#include <QCoreApplication>
#include <csignal>

// A run killed outright (SIGKILL, as a power cut or the task manager ends it) at three points and
// started again ends with the tables of an uninterrupted run: the killed run is a second process of
// this test program on the same database file, ended by the kernel at a chosen progress check.

namespace {

const QDate kDiena(2026, 1, 1);

// In the killed process: every progress check counts, the chosen one ends the process at once.
struct Nogalinat : ui::IProgress {
    int pec = 0;
    mutable int jautats = 0;
    void setRange(int) override {}
    void step(int) override {}
    void line(const QString&, bool) override {}
    bool cancelled() const override {
        if (++jautats == pec) std::raise(SIGKILL);
        return false;
    }
};

// What the killed process runs, named by its environment.
bool BernaDarbs() {
    const QString db = qEnvironmentVariable("ZOVADE_NOGALINAT_DB");
    if (db.isEmpty()) return false;
    db::ConnectParams p;
    p.database = db;
    p.charset = QStringLiteral("UTF8");
    auto c = db::Connection::attach(p);
    Nogalinat n;
    n.pec = qEnvironmentVariableIntValue("ZOVADE_NOGALINAT_PEC");
    if (qEnvironmentVariable("ZOVADE_NOGALINAT_DARBS") == QLatin1String("apvienot")) {
        std::vector<int> preces;
        for (const QString& k : qEnvironmentVariable("ZOVADE_NOGALINAT_PRECES").split(QLatin1Char(',')))
            preces.push_back(k.toInt());
        ApvienotPreces(*c, *c, QStringLiteral("ADMIN"), preces,
                       qEnvironmentVariableIntValue("ZOVADE_NOGALINAT_UZ"), {true, false}, n);
    } else {
        AttirisanasParametri a;
        a.datums = kDiena;
        Attirit(*c, QStringLiteral("ADMIN"), a, {}, n);
    }
    return true;
}

class Nogalinats : public KlerkaDiena {
protected:
    int skaits(const QString& sql) { return db::scalar<int>(c(), sql); }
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
                              "SELECT COUNT(*), SUM(ATLIKUMS), 0 FROM O_TEKATLIK",
                              "SELECT COUNT(*), SUM(ISN), 0 FROM N_KLPREC",
                              "SELECT COUNT(*), SUM(ISPRECE), 0 FROM O_MINIMUMI"}) {
            db::Query q(c(), QString::fromLatin1(s));
            q.open();
            r << QStringLiteral("%1/%2/%3")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asDouble(), 0, 'f', 3)
                     .arg(q.field(2).asDouble(), 0, 'f', 3);
        }
        return r.join(QLatin1Char(';'));
    }
    // The second process, killed at the check `pec`; false when it ended by itself.
    bool Nogalinat(const char* darbs, int pec, const QStringList& cits = {}) {
        c().shared().commitRetaining();
        QStringList env{QStringLiteral("ZOVADE_NOGALINAT_DB=") + z->tdb.path(),
                        QStringLiteral("ZOVADE_NOGALINAT_PEC=%1").arg(pec),
                        QStringLiteral("ZOVADE_NOGALINAT_DARBS=") + QString::fromLatin1(darbs)};
        env += cits;
        proc::RunOptions o;
        for (const QString& e : env)
            o.env.append({e.section(QLatin1Char('='), 0, 0), e.section(QLatin1Char('='), 1)});
        o.timeoutMs = 240000;
        const proc::RunResult r = proc::run(QCoreApplication::applicationFilePath(),
                                            {QStringLiteral("--gtest_filter=NogalinataisBerns.*")}, o);
        EXPECT_TRUE(r.started);
        return r.finished && r.exitCode == -1; // a kill is no normal exit
    }
    void Svaiga() {
        z.reset();
        z = std::make_unique<testlib::ZovadeDb>();
        schema::fillDemo(c());
        c().shared().commitRetaining();
    }
};

} // namespace

TEST(NogalinataisBerns, RunsUntilKilled) {
    if (!BernaDarbs()) GTEST_SKIP() << "run by the kill tests as their second process";
}

TEST_F(Nogalinats, AReductionKilledAtThreePointsAndRerunEndsAsAnUninterruptedOne) {
    ui::RecordingProgress p;
    AttirisanasParametri a;
    a.datums = kDiena;
    Attirit(c(), QStringLiteral("ADMIN"), a, {}, p);
    const QString pilns = Nospiedums();
    const int nodalas = skaits(QStringLiteral("SELECT COUNT(*) FROM N_DEPART"));
    // among the departments, at the client balances, among the deletion steps
    for (int punkts : {3, nodalas + 1, nodalas + 5}) {
        SCOPED_TRACE(punkts);
        Svaiga();
        EXPECT_TRUE(Nogalinat("attirit", punkts));
        c().shared().commitRetaining();
        ui::RecordingProgress b;
        Attirit(c(), QStringLiteral("ADMIN"), a, {}, b);
        EXPECT_EQ(Nospiedums(), pilns);
    }
}

TEST_F(Nogalinats, ABulkMergeKilledAndRerunEndsAsAnUninterruptedOne) {
    std::vector<int> preces;
    QStringList teksts;
    {
        db::Query q(
            c(), QStringLiteral(
                     "SELECT FIRST 8 ISPRECE FROM O_PRCOUT WHERE ISPRECE > 2 GROUP BY ISPRECE ORDER BY 1"));
        for (q.open(); !q.eof(); q.next()) {
            preces.push_back(q.field(0).asInt());
            teksts << QString::number(preces.back());
        }
    }
    ASSERT_EQ(preces.size(), 8u);
    const int uz = 2;
    ui::RecordingProgress p;
    ApvienotPreces(c(), c(), QStringLiteral("ADMIN"), preces, uz, {true, false}, p);
    const QString pilns = Nospiedums();
    Svaiga();
    EXPECT_TRUE(Nogalinat("apvienot", 4,
                          {QStringLiteral("ZOVADE_NOGALINAT_PRECES=") + teksts.join(QLatin1Char(',')),
                           QStringLiteral("ZOVADE_NOGALINAT_UZ=%1").arg(uz)}));
    c().shared().commitRetaining();
    // some merged and gone, the rest still there: the rerun takes the list as it now stands
    std::vector<int> atlikusas;
    for (int k : preces)
        if (skaits(QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN = %1").arg(k)))
            atlikusas.push_back(k);
    EXPECT_GT(atlikusas.size(), 0u);
    EXPECT_LT(atlikusas.size(), preces.size());
    ui::RecordingProgress b;
    ApvienotPreces(c(), c(), QStringLiteral("ADMIN"), atlikusas, uz, {true, false}, b);
    EXPECT_EQ(Nospiedums(), pilns);
}
