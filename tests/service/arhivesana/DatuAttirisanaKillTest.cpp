#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "platform/core/Clock.h"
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
#include <QRegularExpression>

// The whole-firm jobs of this folder and the merges, run by a second workstation killed outright
// (SIGKILL, as a power cut or the task manager ends it): the reduction at each step of its log, a merge
// inside a unit at a tenth, half and nine tenths of its writes; then started again: right after the kill
// the current stock is as the ledger stands (for the reduction, what the firm has) and the reduction is
// named unfinished; they end as one uninterrupted run, with the current stock equal to its rebuild, the
// reduction no longer named, and the engine's validation finding nothing a kill of any other writer
// leaves. Two workstations starting one at the same moment give one run's result,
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
        Attirit(c,
                Lietotajs{.LietotajaVards = QStringLiteral("BERNS"),
                          .LietotajaTiesibas = QStringLiteral("52_TTTT69_TTTT")},
                a, {}, p);
        return;
    }
    // the goods still there: a merged item is gone with its references
    std::vector<int> preces;
    for (int k : Preces(c))
        if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISN = :K"), {{"K", k}}))
            preces.push_back(k);
    if (darbs == QLatin1String("apvienot"))
        ApvienotPreces(c, c,
                       Lietotajs{.LietotajaVards = QStringLiteral("BERNS"),
                                 .LietotajaTiesibas = QStringLiteral("52_TTTT69_TTTT")},
                       preces, kUz, {true, false}, p);
    else if (!preces.empty() && preces.front() == Preces(c).front())
        Apvienot(c, c,
                 Lietotajs{.LietotajaVards = QStringLiteral("BERNS"),
                           .LietotajaTiesibas = QStringLiteral("52_TTTT69_TTTT")},
                 ApvienosanasVeids::Prece, preces.front(), kUz, {true, false});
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
        z = testlib::demoPecPieslegsanas();
    }
    // The writes the kill points of a merge are taken among: its moved ledger rows (its sums move by set,
    // in a few statements).
    static std::pair<QString, const char*> Rakstijums(const QString&) {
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
        for (const QString& a : testlib::atskiribasBezSledzenem(bija, testlib::nospiedums(c())))
            if (!a.startsWith(QLatin1String("O_OPERACIJAS"))) r << a;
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
            Darbs(c(), darbs);
            c().shared().commitRetaining();
            EXPECT_EQ(Nospiedums(), pilns);
            const testlib::TabuluNospiedums pec = testlib::nospiedums(c());
            Darbs(c(), darbs);
            c().shared().commitRetaining();
            EXPECT_EQ(Izmainas(pec), QStringList());
            AtlikumiKaParbuve();
            EXPECT_EQ(NepabeigtieDarbi(c()), QStringList());
        }
    }
    // The columns a killed run's rerun fills otherwise than one run: the keys the opening waybills took from
    // their generators, and when a mark was set.
    static QSet<QString> Atslegas() {
        return {QStringLiteral("O_PAVADZ.ISN"),       QStringLiteral("O_PRECE.ISN"),
                QStringLiteral("O_PRECE.ISPAVADZ"),   QStringLiteral("O_KUSTIBAS.ISDOK"),
                QStringLiteral("O_KUSTIBAS.ISRINDA"), QStringLiteral("O_KUSTIBAS.ISN"),
                QStringLiteral("O_TEKATLIK.ISN"),     QStringLiteral("O_ATTIRISANAS_SOLI.KOPS")};
    }
    // The tables that differ from `bija`, the log and the job lock's own rows aside.
    QStringList Atskiribas(const testlib::TabuluNospiedums& bija) {
        QStringList r;
        for (const QString& a : testlib::atskiribasBezSledzenem(bija, testlib::nospiedums(c(), Atslegas())))
            if (!a.startsWith(QLatin1String("O_OPERACIJAS"))) r << a;
        return r;
    }
    // Stock per goods item and department, whatever approval its rows have: what the firm has, which a
    // reduction never changes (its opening lines carry the approved and unapproved stock as one).
    QStringList Krajums() {
        QStringList r;
        db::Query q(c(),
                    QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(ATLIKUMS) FROM O_TEKATLIK GROUP BY 1, 2 "
                                   "HAVING ABS(SUM(ATLIKUMS)) > 0.00001 ORDER BY 1, 2"));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1|%2|%3")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asDouble(), 0, 'f', 3);
        return r;
    }
    // The reduction's window on the firm as it is: the line of an unfinished run, the day it proposes, and
    // what it says when the clerk runs it to `cita` instead.
    struct Logs {
        QString nepabeigts;
        QDate diena;
        QString citai;
    };
    Logs ReducesanasLogs(const QDate& cita) {
        // a window of its own each time: the firm is made afresh per kill point, and its session with it
        TDatuAttirisana w(nullptr, testlib::SesijaNo(z->dati));
        testlib::showAndSettle(&w);
        Logs l{w.lbNepabeigts->isHidden() ? QString() : w.lbNepabeigts->text(), w.dtDatums->date(), {}};
        w.shFails->setText(tmp.file(QStringLiteral("ARH.FDB")));
        w.dtDatums->setDate(cita);
        klerks.clearShown();
        klerks.on(&w).press(QStringLiteral("btProcess"));
        if (!klerks.shown().isEmpty()) l.citai = klerks.shown().first();
        // the question asked for the day when no run is unfinished: answered No, nothing runs
        return l;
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

// The reduction killed once at each step of its log, at the first write after the line (every unit
// among them: each department's opening waybill, the client balances, each kind's deleted lots, the
// ledger's deleted days and their sums, the stock's recounts; the done marks are not counted, so a kill
// lands after a mark saved ahead of its unit's writes). After each kill the current stock is what the
// firm has and as its ledger stands; the login and the window name the run with its day, the window
// proposes that day and refuses another; the run finished from there equals an uninterrupted one, table
// by table, with the stock as its rebuild and the run no longer named.
TEST_F(Nogalinats, AReductionKilledAtEachStepOfItsLogIsFinishedAtItsDayAsAnUninterruptedOne) {
    core::setTodayForTests(QDate(2027, 3, 15));
    const std::vector<std::pair<QString, const char*>> raksta = {
        {QStringLiteral("O_PAVADZ"), "INSERT OR DELETE"},
        {QStringLiteral("O_PRECE"), "INSERT OR DELETE"},
        {QStringLiteral("N_KLIENT"), "UPDATE"},
        {QStringLiteral("O_PARPAV"), "DELETE"},
        {QStringLiteral("O_ATGPAV"), "DELETE"},
        {QStringLiteral("O_PAVOUT"), "DELETE"},
        {QStringLiteral("O_PRATL_PAV"), "DELETE"},
        {QStringLiteral("O_PARCPV"), "DELETE"},
        {QStringLiteral("O_APMAKS"), "DELETE"},
        {QStringLiteral("O_PASPAV"), "DELETE"},
        {QStringLiteral("O_KUSTIBAS"), "INSERT OR DELETE"},
        {QStringLiteral("O_KUSTIBU_MENESI"), "INSERT OR DELETE"},
        {QStringLiteral("O_TEKATLIK"), "INSERT OR UPDATE OR DELETE"}};
    const QStringList sakums = Krajums();
    // the uninterrupted run, the writes made by each line of its log
    struct Rindas : ui::RecordingProgress {
        db::Connection* c = nullptr;
        std::vector<std::pair<int, QString>> pie;
        void line(const QString& t, bool aizstat) override {
            RecordingProgress::line(t, aizstat);
            pie.emplace_back(testlib::apturetasRindas(*c), t);
        }
    } rindas;
    rindas.c = &c();
    testlib::apturetRakstot(c(), raksta, -1);
    AttirisanasParametri a;
    a.datums = kDiena;
    Attirit(c(),
            Lietotajs{.LietotajaVards = QStringLiteral("BERNS"),
                      .LietotajaTiesibas = QStringLiteral("52_TTTT69_TTTT")},
            a, {}, rindas);
    c().shared().commitRetaining();
    const int visi = testlib::apturetasRindas(c());
    testlib::atlaistApturet(c());
    const QString pilns = Nospiedums();
    const testlib::TabuluNospiedums tabulas = testlib::nospiedums(c(), Atslegas());
    // a kill point per step: the first write after the first line of each kind (its numbers aside), once
    std::vector<std::pair<int, QString>> punkti;
    QSet<QString> soli;
    for (const auto& [n, t] : rindas.pie) {
        const QString solis = QString(t).remove(QRegularExpression(QStringLiteral("[0-9./]")));
        if (n + 1 > visi || soli.contains(solis) || (!punkti.empty() && punkti.back().first == n + 1))
            continue;
        soli.insert(solis);
        punkti.emplace_back(n + 1, t);
    }
    ASSERT_GT(punkti.size(), 10u);
    const QString vards = QStringLiteral("Datu attīrīšana uz 01.01.2026");
    const QString zina = vards + QStringLiteral(" netika pabeigta: palaidiet to vēlreiz");
    for (const auto& punkt : punkti) {
        const int n = punkt.first;
        const QString& t = punkt.second;
        SCOPED_TRACE(QStringLiteral("%1 of %2 writes, after \"%3\"").arg(n).arg(visi).arg(t).toStdString());
        Svaiga();
        testlib::apturetRakstot(c(), raksta, n);
        {
            auto cits = z->tdb.connect();
            testlib::NogalinamsBerns berns(
                QStringLiteral("NogalinataisBerns.*"),
                {{QStringLiteral("ZOVADE_NOGALINAT_DB"), z->tdb.path()},
                 {QStringLiteral("ZOVADE_NOGALINAT_DARBS"), QStringLiteral("attirit")}});
            ASSERT_TRUE(berns.nogalinatKad([&] { return testlib::apturetasRindas(*cits) >= n; }, 240000))
                << berns.izvade();
        }
        testlib::atlaistApturet(c());
        EXPECT_EQ(Krajums(), sakums) << "the current stock is not what the firm has";
        testlib::atlikumiKaKustibas(c());
        Validacija();
        EXPECT_EQ(NepabeigtoDarbuZinas(c()), QStringList{zina});
        const Logs l = ReducesanasLogs(kDiena.addMonths(1));
        EXPECT_EQ(l.nepabeigts, zina);
        EXPECT_EQ(l.diena.toString(Qt::ISODate), kDiena.toString(Qt::ISODate))
            << "the window does not propose the unfinished run's day";
        EXPECT_EQ(l.citai, CitaAttirisanasDiena(kDiena));
        Darbs(c(), QStringLiteral("attirit"));
        c().shared().commitRetaining();
        EXPECT_EQ(Nospiedums(), pilns);
        EXPECT_EQ(Atskiribas(tabulas), QStringList());
        AtlikumiKaParbuve();
        EXPECT_EQ(NepabeigtieDarbi(c()), QStringList());
        EXPECT_EQ(ReducesanasLogs(kDiena).nepabeigts, QString());
    }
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
