/*
 * Starts this same test program again as separate workstation processes that make waybills from
 * orders in one shared database, then checks what they left behind. The parent seeds and commits
 * the orders, passes the connection through environment variables and picks the child's test with
 * a filter. The children either race for the same orders, through a database file or a server, or
 * a single child is killed in mid-run. Both paths end in the same consistency checks, which the
 * parent makes on its own connection after the children have ended.
 */
#include "common/data/LoguRegistrs.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/pasutijumi/PavadzimesNoPasutijuma.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Vaicajumi.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <csignal>

namespace {

// These variables carry the settings from pzdBerns to the child. The third is a switch: a value
// that is not empty selects the long run.
const char* const pzdDb = "ZV_PZ_NO_PAS_DB";
const char* const pzdParole = "ZV_PZ_NO_PAS_PAROLE";
const char* const pzdDaudzi = "ZV_PZ_NO_PAS_DAUDZI";
// Sets the number of orders in the long run, the stock seeded for it and the waybill count that a
// killed run must stay below.
constexpr int pzdPasutijumi = 150;

// Finds orders by the start of their number, so "SAC-" gives both SAC-1 and SAC-2, with the lowest
// key first.
std::vector<qint64> pzdAtslegas(db::Connection& c, const QString& nr) {
    std::vector<qint64> r;
    db::Query q(c, QStringLiteral("SELECT ISN FROM O_PASPAV WHERE NR_PAVADZ STARTING WITH :NR ORDER BY ISN"));
    q.setParam(u"NR", nr);
    for (q.open(); !q.eof(); q.next())
        r.push_back(q.field(0).asInt());
    return r;
}

// A workstation making sales waybills from the race's orders quietly, as the shop exchange does:
// first two orders of one goods item with less stock than both ask, then one order of a service.
class PZNoPasutijumaBerns : public BernaDarbstacija {
public:
    PZNoPasutijumaBerns() : BernaDarbstacija(pzdDb, pzdParole) {}

protected:
    void darbs(TMainFormDati& d) override {
        testlib::PrecuAizstajejs preces;
        db::Connection& c = *d.ZOVADE_DB;
        const bool daudzi = !qEnvironmentVariableIsEmpty(pzdDaudzi);
        // The prefixes must match the orders pzdSagatavot wrote for the same mode. Both racing
        // processes go through them in the same order, so they compete for the same orders.
        for (const char* nr : daudzi ? std::initializer_list<const char*>{"DAUDZ-"}
                                     : std::initializer_list<const char*>{"SAC-", "PAK-"}) {
            IzrakstPZParametri p;
            p.kluss = true;
            p.pasutijumi = pzdAtslegas(c, QString::fromLatin1(nr));
            // front() needs at least one order found, so each prefix used here must have been
            // seeded.
            p.pasutijums = int(p.pasutijumi.front());
            MakeIzrakstPZ(c, d.LietotajaDati(), p, IzrakstPZSaskarne{});
        }
    }
};

// Registration happens while globals are initialised, before the tests run. pzdBerns filters on
// this suite name, so the two must change together.
const bool pzdBernsIr = RegistretBernu<PZNoPasutijumaBerns>(pzdDb, "PZNoPasutijumaBerns", "Sales");

// Seeds either the race or the long run within one SaveScope. The keys 101 and 401 are fixed
// because the orders below refer to them, so the database must not hold them yet.
void pzdSagatavot(db::Connection& c, bool daudzi) {
    db::SaveScope save(c);
    const auto sql = [&c](const QString& s, const db::Params& p = {}) {
        db::Query q(c, s);
        q.setParams(p);
        q.exec();
    };
    sql("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')");
    sql("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (401, 'Alfa')");
    // triggers give the rows their keys
    const int g = int(db::insertReturning(
        c, QStringLiteral(
               "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('G', 'G-1', 1) RETURNING ISN")));
    // The service gets no receipt line below, so its orders have to ship without any stock.
    const int s = int(db::insertReturning(
        c, QStringLiteral(
               "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, PAKALPOJ) VALUES ('S', 'S-1', 1, 'T') "
               "RETURNING ISN")));
    // Works whether or not row 10 is already there.
    sql("UPDATE OR INSERT INTO N_ISI2 (ISN, LAUTPASUTBLOKDAT) VALUES (10, 'F') MATCHING (ISN)");
    const int pz = int(db::insertReturning(
        c, QStringLiteral(
               "INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (101, '01.12.2026', 'F') "
               "RETURNING ISN")));
    // In the race 5 pieces face two orders of 4, so 8 are asked for and both cannot be filled. In
    // the long run 300 pieces face 75 goods orders of 2, or 150, so stock never runs short.
    sql("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS) VALUES (:H, :P, :Q, 1, "
        "0, 21)",
        {{"H", pz}, {"P", g}, {"Q", daudzi ? pzdPasutijumi * 2 : 5}});
    const auto pasutijums = [&](const QString& nr, int prece, double daudz) {
        const int h = int(db::insertReturning(
            c,
            QStringLiteral(
                "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, PIEGADPIRCEJS, "
                "NELEGALIZ) VALUES (:NR, '10.12.2026', 401, 101, 1, 2, 'F') RETURNING ISN"),
            {{"NR", nr}}));
        // The one value :Q is both the ordered and the confirmed quantity, and shipped starts at
        // 0, so the whole line is open for shipping.
        sql("INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, ATLAIDE, "
            "NODOKLIS) VALUES (:H, :P, :Q, :Q, 0, 2, 0, 21)",
            {{"H", h}, {"P", prece}, {"Q", daudz}});
    };
    if (daudzi) {
        // Even numbers order the goods and odd ones the service, from DAUDZ-0000 to DAUDZ-0149.
        for (int i = 0; i < pzdPasutijumi; ++i)
            pasutijums(QStringLiteral("DAUDZ-%1").arg(i, 4, 10, QLatin1Char('0')), i % 2 ? s : g, 2);
    } else {
        pasutijums(QStringLiteral("SAC-1"), g, 4);
        pasutijums(QStringLiteral("SAC-2"), g, 4);
        pasutijums(QStringLiteral("PAK-1"), s, 10);
    }
    // The children use connections of their own and can see these rows only once they are
    // committed.
    save.commit();
}

// Returns without waiting for the child to finish, so several can run at once; the caller owns the
// process object.
QProcess* pzdBerns(const QString& cels, const QString& parole, bool daudzi) {
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(pzdDb), cels);
    env.insert(QString::fromLatin1(pzdParole), parole);
    // The variable is left out for a short run rather than set to "0", since the child only tests
    // whether it is empty.
    if (daudzi) env.insert(QString::fromLatin1(pzdDaudzi), QStringLiteral("1"));
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(),
             {QStringLiteral("--gtest_filter=PZNoPasutijumaBerns.*")});
    return p;
}

// Whole waybills only: every waybill line comes from an order line marked with it, every order line
// shipped exactly what its waybill lines hold and never beyond its confirmed quantity, sums agree,
// and the current stock equals a rebuild.
void pzdVeselas(TMainFormDati& d, db::Connection& c) {
    c.shared().commitRetaining();
    // IS DISTINCT FROM also reports a shipped quantity that is NULL, which a plain <> would let
    // through. An order line linked to no waybill line must have shipped 0.
    EXPECT_EQ(db::scalar<int>(
                  c, QStringLiteral("SELECT COUNT(*) FROM O_PASPRC R WHERE R.ATKR_DAUDZ IS DISTINCT FROM "
                                    "(SELECT COALESCE(SUM(L.DAUDZUMS), 0) FROM O_PRCOUT L WHERE L.ISN = "
                                    "R.ISPASPRC_SAIST)")),
              0);
    EXPECT_EQ(
        db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT L WHERE NOT EXISTS (SELECT 1 FROM "
                                          "O_PASPRC R WHERE R.ISPASPRC_SAIST = L.ISN)")),
        0);
    EXPECT_EQ(db::scalar<int>(
                  c, QStringLiteral("SELECT COUNT(*) FROM O_PASPRC WHERE ATKR_DAUDZ > APSTIPRIN_DAUDZ")),
              0);
    // A header without lines would be a waybill cut off while it was being written.
    EXPECT_EQ(
        db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT H WHERE NOT EXISTS (SELECT 1 FROM "
                                          "O_PRCOUT L WHERE L.ISPAVOUT = H.ISN)")),
        0);
    EXPECT_EQ(IzrNesaskanotasSummas(c), QStringList());
    // The stock is read before the rebuild replaces it; read afterwards, the comparison would
    // prove nothing.
    const QStringList tagad = IzrKrajums(c);
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    c.shared().commitRetaining();
    EXPECT_EQ(tagad, IzrKrajums(c));
}

// Both children are started before either is waited for, so that their work can overlap. Each wait
// lasts up to five minutes. A failed ASSERT leaves only this function, so the calling test still
// runs its closing steps.
void pzdDivas(TMainFormDati& d, db::Connection& c, const QString& cels, const QString& parole) {
    std::unique_ptr<QProcess> a(pzdBerns(cels, parole, false)), b(pzdBerns(cels, parole, false));
    for (QProcess* p : {a.get(), b.get()}) {
        ASSERT_TRUE(p->waitForFinished(300000));
        ASSERT_EQ(p->exitCode(), 0) << p->readAllStandardOutput().toStdString()
                                    << p->readAllStandardError().toStdString();
    }
    pzdVeselas(d, c);
    // the goods' 5 in stock went once, the service's 10 once
    EXPECT_EQ(db::scalar<double>(c, QStringLiteral("SELECT SUM(L.DAUDZUMS) FROM O_PRCOUT L JOIN N_KLPREC P "
                                                   "ON P.ISN = L.ISPRECE WHERE P.ARTIKULS = 'G-1'")),
              5);
    // Both processes try the same PAK-1; shipping it twice would give 20.
    EXPECT_EQ(db::scalar<double>(c, QStringLiteral("SELECT SUM(L.DAUDZUMS) FROM O_PRCOUT L JOIN N_KLPREC P "
                                                   "ON P.ISN = L.ISPRECE WHERE P.ARTIKULS = 'S-1'")),
              10);
}

} // namespace

class PZNoPasutijumaDarbstacijas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        // Current stock starts out empty, so what the test compares comes from its own rows.
        izpildit("DELETE FROM O_TEKATLIK");
    }
};

TEST_F(PZNoPasutijumaDarbstacijas, TwoWorkstationsShipOneStockOnce) {
    pzdSagatavot(c(), false);
    // The rebuild brings current stock into step with the seeded receipt, and the commit shows it
    // to the children; both must come before they start.
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    pzdDivas(d, c(), tdb.path(), {});
}

// A workstation killed in the middle of a run leaves the waybills it finished and nothing of the one
// it was writing. Through the database server, as a firm's workstations work: an embedded engine
// killed while it shares the file's lock table with this process can leave this one's engine waiting
// for good, which would say nothing about the waybills.
TEST(PZNoPasutijumaDarbstacijasServeris, KilledMidRunLeavesWholeWaybills) {
    testlib::ServerDatabase serveris(QStringLiteral("pznopasutijuma-kill"));
    ASSERT_TRUE(serveris.available()) << serveris.why();
    const db::ConnectParams& cp = serveris.params();
    TMainFormDati d;
    // The registry now hands out the address of a local object, which is why the closing line of
    // the test clears it again.
    ProgrammasLogi().UzstaditDatus([&d] { return &d; });
    d.KlasifikatoruRindas = &KlasifikatoruTabulas;
    d.PieslegtZOVADE_DB(cp.database, cp.password);
    d.PieslegtFdc(cp.database, cp.password);
    d.LietotajaVards = QStringLiteral("ADMIN");
    db::Connection& c = *d.ZOVADE_DB;
    pzdSagatavot(c, true);
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    c.shared().commitRetaining();
    std::unique_ptr<QProcess> p(pzdBerns(cp.database, cp.password, true));
    QElapsedTimer t;
    t.start();
    int pavadzimes = 0;
    // Polls every 5 ms until 10 waybills can be seen, which leaves most of the 150 orders still to
    // do when the kill comes. The loop also ends after two minutes or when the child stops by
    // itself.
    while (t.elapsed() < 120000 && p->state() != QProcess::NotRunning) {
        c.shared().commitRetaining();
        pavadzimes = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT"));
        if (pavadzimes >= 10) break;
        QThread::msleep(5);
    }
    ASSERT_GE(pavadzimes, 10) << "the run ended before it could be stopped";
    ::kill(pid_t(p->processId()), SIGKILL);
    // The process has to be gone before the tables are checked, or it could still be writing.
    p->waitForFinished(30000);
    c.shared().commitRetaining();
    pzdVeselas(d, c);
    // Fewer waybills than orders shows that the kill cut the run short.
    EXPECT_LT(db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")), pzdPasutijumi);
    d.Atvienot();
    ProgrammasLogi().UzstaditDatus({});
}

// The same race through the database server, as the workstations of a firm work.
TEST(PZNoPasutijumaDarbstacijasServeris, TwoWorkstationsShipOneStockOnce) {
    testlib::ServerDatabase serveris(QStringLiteral("pznopasutijuma"));
    ASSERT_TRUE(serveris.available()) << serveris.why();
    const db::ConnectParams& p = serveris.params();
    TMainFormDati d;
    ProgrammasLogi().UzstaditDatus([&d] { return &d; });
    d.KlasifikatoruRindas = &KlasifikatoruTabulas;
    d.PieslegtZOVADE_DB(p.database, p.password);
    d.PieslegtFdc(p.database, p.password);
    d.LietotajaVards = QStringLiteral("ADMIN");
    pzdSagatavot(*d.ZOVADE_DB, false);
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    d.ZOVADE_DB->shared().commitRetaining();
    // The children get the server's own database string and password, so they connect through the
    // same server as the parent.
    pzdDivas(d, *d.ZOVADE_DB, p.database, p.password);
    d.Atvienot();
    ProgrammasLogi().UzstaditDatus({});
}
