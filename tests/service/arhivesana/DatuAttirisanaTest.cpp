#include "common/aprekini/KlientaBilance.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Lietotajs.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Clock.h"
#include "platform/db/Condition.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "service/apvienosana/ApvienosanaDati.h"
#include "service/arhivesana/ArhivesanaDati.h"
#include "service/arhivesana/DatuAttirisanaDati.h"
#include "service/arhivesana/DatuAttirisanaForm.h"
#include "tests/app/klerks/KlerkaFixture.h"
#include "tests/service/arhivesana/ApturetaAttirisana.h"
#include "tests/testlib/AtlikumuParbuve.h"
#include "tests/testlib/NogalinamsBerns.h"
#include "tests/testlib/Valoda.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <map>
#include <sys/stat.h>

namespace {

const QDate kD(2026, 1, 1);
const char* const kGalvas[][2] = {
    {"O_PAVADZ", "DAT_SANEM"}, {"O_PARPAV", "DATUMS"}, {"O_ATGPAV", "DATUMS"},     {"O_PAVOUT", "DATUMS"},
    {"O_PRATL_PAV", "DATUMS"}, {"O_PARCPV", "DATUMS"}, {"O_APMAKS", "APMAKS_DAT"}, {"O_PASPAV", "DATUMS"}};

class DatuAttirisana_ : public KlerkaDiena {
protected:
    int skaits(const QString& sql) { return db::scalar<int>(c(), sql); }
    // Stock per goods and department as the documents give it: the rebuild of every department.
    std::map<std::pair<int, int>, double> Parbuvets() {
        {
            db::SaveScope s(c());
            db::Query n(c(), QStringLiteral("SELECT ISN FROM N_DEPART"));
            std::vector<int> nodalas;
            for (n.open(); !n.eof(); n.next())
                nodalas.push_back(n.field(0).asInt());
            for (int k : nodalas)
                db::Query(c(), QStringLiteral("EXECUTE PROCEDURE TEKATLPROCOPTIMIZ(%1)").arg(k)).exec();
            s.commit();
        }
        return Tekosais();
    }
    std::map<std::pair<int, int>, double> Tekosais() { return attirisana::Tekosais(c()); }
    QString Nospiedums() { return attirisana::Nospiedums(c()); }
    AttirisanasParametri Parametri() {
        AttirisanasParametri p;
        p.datums = kD;
        return p;
    }
};

} // namespace

// The reduction at 1 January: no document before it is left, each department's 'AUTO' waybill of that
// day holds the stock of the day before at the last price it came in at (a shop's by its transfers),
// each client's opening balance is its balance at the close of the day before, dated so, and every
// client's balance at the cut and later reads as before; the current stock still equals the documents'
// rebuild, the sum triggers stand as they stood and the remaining documents' totals are unchanged; the log is
// written in UTF-8.
TEST_F(DatuAttirisana_, CarriesTheBalancesAndDeletesTheOlderDocuments) {
    std::map<std::pair<int, int>, double> gaidits;
    {
        db::Query q(c(), QStringLiteral(
                             "SELECT N.ISN, A.ISPRECE, SUM(A.DAUDZUMS) FROM N_DEPART N, ATLSARNODALA(N.ISN, "
                             "'31.12.2025') A GROUP BY 1, 2 HAVING ABS(SUM(A.DAUDZUMS)) > 0.00001"));
        for (q.open(); !q.eof(); q.next())
            gaidits[{q.field(1).asInt(), q.field(0).asInt()}] = q.field(2).asDouble();
    }
    ASSERT_FALSE(gaidits.empty());
    std::map<int, double> bilances;
    const auto lasitBilances = [&](const QDate& d) {
        std::map<int, double> r;
        db::Query q(c(), QStringLiteral("SELECT ISN FROM N_KLIENT"));
        for (q.open(); !q.eof(); q.next())
            r[q.field(0).asInt()] = KlientaBilance(c(), q.field(0).asInt(), false, false, db::Condition(),
                                                   QDateTime(d, QTime(0, 0)));
        return r;
    };
    bilances = lasitBilances(kD.addDays(-1));
    const std::map<int, double> cirtuma = lasitBilances(kD), velak = lasitBilances(kD.addMonths(1));
    const auto stock = Parbuvets();
    const QString pec =
        QStringLiteral("SELECT COUNT(*), SUM(KOPSUMMA) FROM O_PAVOUT WHERE DATUMS >= '01.01.2026'");
    const int palikusas = skaits(pec);
    ASSERT_GT(palikusas, 0);
    const double summa = db::scalar<double>(
        c(), QStringLiteral("SELECT SUM(KOPSUMMA) FROM O_PAVOUT WHERE DATUMS >= '01.01.2026'"));

    ui::RecordingProgress p;
    const QString log = tmp.file(QStringLiteral("ATTIRISANA.LOG"));
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), log, p);

    for (const auto& g : kGalvas)
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 < '01.01.2026'")
                             .arg(QString::fromLatin1(g[0]), QString::fromLatin1(g[1]))),
                  0)
            << g[0];
    EXPECT_EQ(skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT NOT IN (SELECT ISN FROM O_PAVOUT)")),
              0);
    EXPECT_EQ(skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM O_PRECE WHERE ISPAVADZ NOT IN (SELECT ISN FROM O_PAVADZ)")),
              0);
    std::map<std::pair<int, int>, double> auto_;
    {
        db::Query q(
            c(),
            QStringLiteral("SELECT L.ISPRECE, H.ISNODALA, SUM(L.DAUDZUMS) FROM O_PRECE L JOIN O_PAVADZ H ON "
                           "H.ISN = L.ISPAVADZ WHERE H.NR_PAVADZ = 'AUTO' AND H.DAT_SANEM = '01.01.2026' AND "
                           "H.ISKLIENT = 1 GROUP BY 1, 2"));
        for (q.open(); !q.eof(); q.next())
            auto_[{q.field(0).asInt(), q.field(1).asInt()}] = q.field(2).asDouble();
    }
    EXPECT_EQ(auto_.size(), gaidits.size());
    for (const auto& [k, v] : gaidits)
        EXPECT_NEAR(auto_[k], v, 1e-6) << k.first << "/" << k.second;
    for (const auto& [k, b] : bilances)
        EXPECT_NEAR(
            db::scalar<double>(c(), QStringLiteral("SELECT SAKATLSUM FROM N_KLIENT WHERE ISN = %1").arg(k)),
            b, 0.005)
            << k;
    EXPECT_EQ(skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM N_KLIENT WHERE SAKATLDAT <> '31.12.2025' OR SAKATLDAT IS NULL")),
              0);
    // a period report from the cut day opens with the opening balances dated before it, as every
    // client report reads them: each client's balance at the close of the day before
    for (const auto& [k, b] : bilances)
        EXPECT_NEAR(db::scalar<double>(c(), QStringLiteral("SELECT CASE WHEN SAKATLDAT < '01.01.2026' THEN "
                                                           "COALESCE(SAKATLSUM, 0) ELSE 0 END FROM N_KLIENT "
                                                           "WHERE ISN = %1")
                                                .arg(k)),
                    b, 0.005)
            << k;
    for (const auto& [d, bija] : {std::pair{kD, cirtuma}, std::pair{kD.addMonths(1), velak}})
        for (const auto& [k, b] : lasitBilances(d))
            EXPECT_NEAR(b, bija.at(k), 0.005) << k << " " << d.toString().toStdString();
    // a shop receives by transfer: its opening lines cost what its last transfer in did, never 0
    EXPECT_EQ(skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE H.NR_PAVADZ = "
                  "'AUTO' AND L.DAUDZUMS > 0 AND COALESCE(L.CENA, 0) = 0")),
              0);
    EXPECT_EQ(
        skaits(QStringLiteral("SELECT COUNT(DISTINCT ISNODALA) FROM O_PAVADZ WHERE NR_PAVADZ = 'AUTO' "
                              "AND KOPSUMMA > 0")),
        skaits(QStringLiteral("SELECT COUNT(DISTINCT ISNODALA) FROM O_PAVADZ WHERE NR_PAVADZ = 'AUTO'")));
    EXPECT_EQ(Tekosais(), stock);
    EXPECT_EQ(Parbuvets(), stock);
    EXPECT_EQ(skaits(QStringLiteral(
                  "SELECT COUNT(*) FROM RDB$TRIGGERS WHERE RDB$TRIGGER_NAME STARTING 'UPD_O_' AND "
                  "RDB$TRIGGER_INACTIVE = 1")),
              0);
    EXPECT_EQ(skaits(pec), palikusas);
    EXPECT_NEAR(db::scalar<double>(
                    c(), QStringLiteral("SELECT SUM(KOPSUMMA) FROM O_PAVOUT WHERE DATUMS >= '01.01.2026'")),
                summa, 0.001);
    // the opening waybills' totals are those of their lines
    EXPECT_GT(db::scalar<double>(
                  c(), QStringLiteral("SELECT SUM(KOPSUMMA) FROM O_PAVADZ WHERE NR_PAVADZ = 'AUTO'")),
              0);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString teksts = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(teksts.contains(QStringLiteral("Dzēšu saņemtās pavadzīmes")));
    EXPECT_TRUE(teksts.contains(QStringLiteral("PROCESS BEIDZIES")));

    // again with the same day: every department already holds its waybill, nothing changes
    const QString bija = Nospiedums();
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), log, p);
    EXPECT_EQ(Nospiedums(), bija);
}

// Cut at the first of a year, inside a month of the next year and inside a month of its own year: the
// ledger keeps no row before the day, its month and year sums and the current stock read as their rebuild
// from the documents left, and on the job's connection the next line saved writes its ledger row and its
// sums again and the sums' fold is no longer held back.
TEST_F(DatuAttirisana_, LeavesTheLedgerAndItsSumsAsTheirRebuildAndTheTriggersAsTheyWere) {
    for (const QDate& d : {QDate(2026, 1, 1), QDate(2026, 1, 14), QDate(2025, 12, 16)}) {
        SCOPED_TRACE(d.toString(Qt::ISODate).toStdString());
        z.reset();
        z = std::make_unique<testlib::ZovadeDb>();
        schema::fillDemo(c());
        c().shared().commitRetaining();
        const db::Params pirms{{"D", QDateTime(d, QTime(0, 0))}};
        const QString vecas = QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE DATUMS < :D");
        ASSERT_GT(db::scalar<int>(c(), vecas, pirms), 0);
        ASSERT_GT(db::scalar<int>(c(),
                                  QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE DATUMS >= :D AND "
                                                 "DATUMS < DATEADD(1 MONTH TO CAST(:D AS TIMESTAMP))"),
                                  pirms),
                  0);
        AttirisanasParametri a = Parametri();
        a.datums = d;
        Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, a, {}, ui::noProgress());
        c().shared().commitRetaining();
        EXPECT_EQ(db::scalar<int>(c(), vecas, pirms), 0);
        testlib::atlikumiKaParbuve(c());

        const int rinda = db::scalar<int>(
            c(),
            QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IEP_CENA) SELECT FIRST "
                           "1 ISPAVOUT, ISPRECE, 2, CENA, IEP_CENA FROM O_PRCOUT ORDER BY ISN DESC "
                           "RETURNING ISN"));
        EXPECT_EQ(db::scalar<int>(c(),
                                  QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE ISRINDA = :R AND "
                                                 "VEIDS = 2"),
                                  {{"R", rinda}}),
                  1);
        const QString summas =
            QStringLiteral("SELECT SUM(S) FROM (SELECT SUM(DAUDZUMS) S FROM O_KUSTIBU_MENESI "
                           "UNION ALL SELECT SUM(DAUDZUMS) FROM O_KUSTIBU_GADI)");
        const double bija = db::scalar<double>(c(), summas);
        c().shared().rollbackRetaining();
        EXPECT_NEAR(db::scalar<double>(c(), summas) - bija, 4, 1e-6) << "the line's sums were not written";
        EXPECT_EQ(db::scalar<QString>(c(), QStringLiteral("SELECT COALESCE(RDB$GET_CONTEXT('USER_SESSION', "
                                                          "'ZOVADE_SALOKT_VELAK'), '') FROM RDB$DATABASE")),
                  QString());
    }
}

// Stopped after each unit (at the first Stop check after each step's writes, the client balances
// among them) and started again with the same day, the run ends with the tables of an uninterrupted one;
// meanwhile the current stock is what the firm has and as its ledger stands, every workstation and the
// window are told of the run with its day, and a run to another day is refused.
TEST_F(DatuAttirisana_, ARunStoppedAfterEachUnitIsNamedWithItsDayAndEndsAsAnUninterruptedOne) {
    core::setTodayForTests(QDate(2027, 3, 15));
    const auto sakums = Tekosais();
    attirisana::Skaitit(c());
    attirisana::Aptur p;
    p.pec = 1 << 30;
    p.c = &c();
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, p);
    testlib::atlaistApturet(c());
    const QString pilns = Nospiedums();
    const std::vector<int> punkti = attirisana::Punkti(p);
    ASSERT_GT(punkti.size(), 8u);
    for (int punkts : punkti) {
        SCOPED_TRACE(QStringLiteral("stopped at check %1, after \"%2\"")
                         .arg(punkts)
                         .arg(p.pie[size_t(punkts)].second)
                         .toStdString());
        z.reset();
        z = std::make_unique<testlib::ZovadeDb>();
        schema::fillDemo(c());
        c().shared().commitRetaining();
        attirisana::ApturetUnPabeigt(c(), testlib::SesijaNo(z->dati), Parametri(), punkts, sakums, pilns);
    }
}

// Stopped among the deletion steps and started again without deleting: the documents the stopped run
// left keep every ledger row; a run that deletes again then ends with the ledger and its sums as their
// rebuild.
TEST_F(DatuAttirisana_, ARunStoppedWhileDeletingAndRunAgainWithoutDeletingKeepsTheLedgerOfWhatIsLeft) {
    attirisana::ApturPieRindas a(QStringLiteral("Dzēšu izrakstītās zovade"));
    EXPECT_THROW(Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, a),
                 core::Cancelled);
    c().shared().commitRetaining();
    const QString bezRindas = QStringLiteral(
        "SELECT COUNT(*) FROM ZV_KUSTIBU_AVOTS A WHERE A.DATUMS < '01.01.2026' AND NOT EXISTS (SELECT 1 FROM "
        "O_KUSTIBAS K WHERE K.ISRINDA = A.ISRINDA AND K.VEIDS = A.VEIDS)");
    ASSERT_GT(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS < '01.01.2026'")), 0);
    AttirisanasParametri p = Parametri();
    p.dzest = false;
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, {}, ui::noProgress());
    c().shared().commitRetaining();
    EXPECT_EQ(skaits(bezRindas), 0);
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, ui::noProgress());
    c().shared().commitRetaining();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE DATUMS < '01.01.2026'")), 0);
    testlib::atlikumiKaParbuve(c());
}

// The old row versions collected before the deleted days' sums and before the fold go a run of goods keys a
// commit, each run shown: a stop after a run of either leaves the run unfinished with its day and nothing
// after it begun, and the run started again ends with the ledger and its sums as their rebuild.
TEST_F(DatuAttirisana_, ARunStoppedWhileCollectingOldRowVersionsEndsWhenRunAgain) {
    struct ApturVaksana : ui::RecordingProgress {
        QString solis;
        bool sakts = false, stop = false;
        int pec = 0; // lines shown once Stop was asked for
        void line(const QString& teksts, bool aizstat) override {
            RecordingProgress::line(teksts, aizstat);
            if (stop) ++pec;
            if (teksts == solis) sakts = true;
            if (sakts &&
                teksts.startsWith(QStringLiteral("Savācu dzēsto rindu vecās versijas: līdz precei ")))
                stop = true;
        }
        bool cancelled() const override { return stop; }
    };
    for (const char* solis :
         {"Pārrēķinu noliktavas kustību summas", "Salieku noliktavas kustību summas ..."}) {
        SCOPED_TRACE(solis);
        z.reset();
        z = std::make_unique<testlib::ZovadeDb>();
        schema::fillDemo(c());
        c().shared().commitRetaining();
        // an item with old rows far past the others' keys: more than the first run of keys to collect
        const int talu = skaits(QStringLiteral("SELECT MAX(ISN) FROM N_KLPREC")) + 5000;
        db::Query(c(), QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS) VALUES (%1, 'TĀLĀ PRECE')").arg(talu))
            .exec();
        c().shared().commitRetaining();
        Apvienot(c(), c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, ApvienosanasVeids::Prece,
                 skaits(QStringLiteral("SELECT MAX(ISPRECE) FROM O_KUSTIBAS WHERE DATUMS < '01.01.2026'")),
                 talu, {});
        c().shared().commitRetaining();
        ApturVaksana a;
        a.solis = QString::fromUtf8(solis);
        EXPECT_THROW(Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, a),
                     core::Cancelled);
        c().shared().commitRetaining();
        ASSERT_TRUE(a.stop);
        // stopped at the first check after the run shown: nothing further collected or begun
        EXPECT_EQ(a.pec, 0) << a.lines.last().toStdString();
        EXPECT_EQ(NepabeigtieDarbi(c()), QStringList{NepabeigtasAttirisanasVards(kD)});
        EXPECT_EQ(NepabeigtasAttirisanasDiena(c()), kD);
        Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, ui::noProgress());
        c().shared().commitRetaining();
        EXPECT_EQ(NepabeigtieDarbi(c()), QStringList());
        EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE DATUMS < '01.01.2026'")), 0);
        testlib::atlikumiKaParbuve(c());
    }
}

// The sums of the deleted days go a run of goods keys at a time, each run a unit of its own shown to the
// clerk: with goods keys farther apart than the first run takes, a run stopped after that run has left the
// far item's older sums, and started again it ends with the ledger's sums as their rebuild. The older year
// sums tell it (the opening lines take their department's older month sums, one a key, before that step).
TEST_F(DatuAttirisana_, TheSumsOfTheDeletedDaysGoARunOfGoodsKeysAtATime) {
    const int talu = skaits(QStringLiteral("SELECT MAX(ISN) FROM N_KLPREC")) + 5000;
    db::Query(c(), QStringLiteral("INSERT INTO N_KLPREC (ISN, GNOS) VALUES (%1, 'TĀLĀ PRECE')").arg(talu))
        .exec();
    c().shared().commitRetaining();
    const int prece =
        skaits(QStringLiteral("SELECT MAX(ISPRECE) FROM O_KUSTIBAS WHERE DATUMS < '01.01.2026'"));
    Apvienot(c(), c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, ApvienosanasVeids::Prece, prece,
             talu, {});
    c().shared().commitRetaining();
    const QString vecas =
        QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_GADI WHERE ISPRECE %1 AND GADS < 2026");
    ASSERT_GT(skaits(vecas.arg(QStringLiteral("= %1").arg(talu))), 0);
    attirisana::ApturPieRindas a(QStringLiteral("Pārrēķinu noliktavas kustību summas: līdz precei "));
    EXPECT_THROW(Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, a),
                 core::Cancelled);
    c().shared().commitRetaining();
    EXPECT_EQ(skaits(vecas.arg(QStringLiteral("< %1").arg(talu))), 0);
    EXPECT_GT(skaits(vecas.arg(QStringLiteral("= %1").arg(talu))), 0)
        << "the far item's sums went in the first run";
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, ui::noProgress());
    c().shared().commitRetaining();
    EXPECT_EQ(skaits(vecas.arg(QStringLiteral("IS NOT NULL"))), 0);
    testlib::atlikumiKaParbuve(c());
}

// The units of the deleted days' sums and their fold find no old row versions of the ledger or its sums
// left to collect: the engine can give a page it frees while collecting to a row the same transaction
// inserts and write that page before the pointer page that still names it as the old table's, so a kill
// there left a file the engine could not read. Every transaction that inserts sums writes, as it commits,
// how many versions it collected.
TEST_F(DatuAttirisana_, TheSumsUnitsCollectNoOldRowVersions) {
    for (const char* s :
         {"CREATE TABLE T_SAVAKTS (TR INTEGER, IEVIETOTI INTEGER, SAVAKTI INTEGER)",
          "CREATE TRIGGER T_SAVAKTS_MENESI FOR O_KUSTIBU_MENESI AFTER INSERT POSITION 32000 AS BEGIN "
          "RDB$SET_CONTEXT('USER_TRANSACTION', 'T_SUMMAS', 1); END",
          "CREATE TRIGGER T_SAVAKTS_GADI FOR O_KUSTIBU_GADI AFTER INSERT POSITION 32000 AS BEGIN "
          "RDB$SET_CONTEXT('USER_TRANSACTION', 'T_SUMMAS', 1); END",
          "CREATE TRIGGER T_SAVAKTS_LIDZ FOR O_KUSTIBU_LIDZ AFTER INSERT POSITION 32000 AS BEGIN "
          "RDB$SET_CONTEXT('USER_TRANSACTION', 'T_SUMMAS', 1); END",
          "CREATE TRIGGER T_SAVAKTS ON TRANSACTION COMMIT AS BEGIN "
          "IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'T_SUMMAS') IS NOT NULL) THEN "
          "INSERT INTO T_SAVAKTS SELECT CURRENT_TRANSACTION, R.MON$RECORD_INSERTS, "
          "R.MON$RECORD_EXPUNGES + R.MON$RECORD_PURGES + R.MON$RECORD_BACKOUTS FROM MON$TRANSACTIONS T "
          "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = T.MON$STAT_ID "
          "WHERE T.MON$TRANSACTION_ID = CURRENT_TRANSACTION; END",
          // old versions of every sum, as a firm's get from documents saved and corrected over time
          "UPDATE O_KUSTIBU_MENESI SET DAUDZUMS = DAUDZUMS", "UPDATE O_KUSTIBU_GADI SET SKAITS = SKAITS"}) {
        c().executeImmediate(QString::fromLatin1(s));
        c().shared().commitRetaining();
    }
    // the last transaction that inserted sums before the step: the units after it are the step's and
    // the fold's
    struct Solis : ui::RecordingProgress {
        std::unique_ptr<db::Connection> cita;
        int pirms = -1;
        void line(const QString& t, bool replaceLast) override {
            if (t == QStringLiteral("Pārrēķinu noliktavas kustību summas")) {
                cita->shared().commitRetaining();
                pirms = db::scalar<int>(*cita, QStringLiteral("SELECT COALESCE(MAX(TR), 0) FROM T_SAVAKTS"));
            }
            ui::RecordingProgress::line(t, replaceLast);
        }
    } solis;
    solis.cita = z->tdb.connect();
    // a cut inside a month of a later month than January: the step inserts month and year sums
    AttirisanasParametri p = Parametri();
    p.datums = QDate(2025, 12, 15);
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, {}, solis);
    c().shared().commitRetaining();
    ASSERT_GE(solis.pirms, 0);
    QStringList savaca;
    int skaitits = 0;
    db::Query q(c(),
                QStringLiteral("SELECT TR, IEVIETOTI, SAVAKTI FROM T_SAVAKTS WHERE TR > :T ORDER BY TR"));
    q.setParams({{"T", solis.pirms}});
    for (q.open(); !q.eof(); q.next())
        if (q.field(2).asInt() > 0)
            savaca << QStringLiteral("%1: %2 inserted, %3 collected")
                          .arg(q.field(0).asInt())
                          .arg(q.field(1).asInt())
                          .arg(q.field(2).asInt());
        else
            ++skaitits;
    EXPECT_GE(skaitits, 2) << "the step's unit and the fold's";
    EXPECT_EQ(savaca, QStringList());
}

// The ledger rows of the deleted days go a span of days of a department at a time, each span shown: a
// stop there undoes the department's unit, leaving every one of its rows before the day, and a run started
// again ends with the ledger as its rebuild.
TEST_F(DatuAttirisana_, TheLedgerOfTheDeletedDaysGoesASpanOfDaysAtATime) {
    struct ApturPieDienam : ui::RecordingProgress {
        QString rinda;
        void line(const QString& teksts, bool aizstat) override {
            RecordingProgress::line(teksts, aizstat);
            if (rinda.isEmpty() && teksts.startsWith(QStringLiteral("Nodaļa ")) &&
                teksts.contains(QStringLiteral(" kustības līdz ")))
                rinda = teksts;
        }
        bool cancelled() const override { return !rinda.isEmpty(); }
    };
    {
        // the first department's days reach back most of a year
        const int nodala = skaits(QStringLiteral("SELECT MIN(ISNODALA) FROM O_KUSTIBAS"));
        const int prece =
            skaits(QStringLiteral("SELECT MIN(ISPRECE) FROM O_KUSTIBAS WHERE ISNODALA = %1").arg(nodala));
        db::SaveScope save(c());
        const QDateTime d(QDate(2025, 2, 3), QTime(0, 0));
        const db::Value h = db::insertReturning(
            c(),
            QStringLiteral("INSERT INTO O_PAVADZ (DAT_SANEM, DAT_PAVADZ, NR_PAVADZ, ISKLIENT, ISNODALA, "
                           "NELEGALIZ) VALUES (:D, :D, 'V', 1, :N, 'F') RETURNING ISN"),
            {{"D", d}, {"N", nodala}}, QStringLiteral("ISN"));
        db::Query(c(), QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, VAL_KURSS, CENA, DAUDZUMS, "
                                      "NODOKLIS, ATLAIDE, PARD_CENA) VALUES (:H, :P, 1, 2.5, 4, 21, 0, 3)"))
            .setParams({{"H", h}, {"P", prece}})
            .exec();
        save.commit();
    }
    const QString vecas =
        QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE ISNODALA = %1 AND DATUMS < '01.01.2026'");
    std::map<int, int> pirms;
    {
        db::Query q(c(), QStringLiteral("SELECT ISNODALA, COUNT(*) FROM O_KUSTIBAS WHERE DATUMS < "
                                        "'01.01.2026' GROUP BY 1"));
        for (q.open(); !q.eof(); q.next())
            pirms[q.field(0).asInt()] = q.field(1).asInt();
    }
    ApturPieDienam a;
    EXPECT_THROW(Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, a),
                 core::Cancelled);
    c().shared().commitRetaining();
    // "Nodaļa N: K kustības līdz dd.MM.yyyy"
    ASSERT_FALSE(a.rinda.isEmpty());
    const int nodala = a.rinda.section(QLatin1Char(' '), 1, 1).chopped(1).toInt();
    const QDate lidz = QDate::fromString(a.rinda.section(QLatin1Char(' '), -1), QStringLiteral("dd.MM.yyyy"));
    ASSERT_TRUE(pirms.count(nodala)) << a.rinda.toStdString();
    EXPECT_LT(lidz, kD) << "the department's days went in one span: " << a.rinda.toStdString();
    EXPECT_EQ(skaits(vecas.arg(nodala)), pirms[nodala]);
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, ui::noProgress());
    c().shared().commitRetaining();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE DATUMS < '01.01.2026'")), 0);
    testlib::atlikumiKaParbuve(c());
}

// A run that only deletes, the stock carried by a run before it, leaves the balance rows of the years
// before the newest one as a run that carries and deletes at once leaves them, not for the next fold;
// so does one stopped at its closing fold, the sums of the deleted days made, and started again.
TEST_F(DatuAttirisana_, ARunThatOnlyDeletesMakesTheBalanceRowsAsOneThatAlsoCarries) {
    const auto lidz = [&] {
        QStringList r;
        db::Query q(c(),
                    QStringLiteral("SELECT ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS, IEP_SUMMA, "
                                   "PARD_SUMMA FROM O_KUSTIBU_LIDZ ORDER BY 1, 2, 3, 4"));
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                     .arg(q.field(0).asInt())
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asInt())
                     .arg(q.field(3).asString())
                     .arg(q.field(4).asInt())
                     .arg(q.field(5).asDouble(), 0, 'f', 3)
                     .arg(q.field(6).asDouble(), 0, 'f', 2)
                     .arg(q.field(7).asDouble(), 0, 'f', 2);
        return r;
    };
    // mid-December: the year sums keep two years, so the older one has balance rows
    AttirisanasParametri p = Parametri();
    p.datums = QDate(2025, 12, 16);
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, p, {}, ui::noProgress());
    c().shared().commitRetaining();
    const QStringList vienaReize = lidz();
    ASSERT_FALSE(vienaReize.isEmpty());

    const auto neieklauti = [&] {
        return skaits(
            QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_GADI WHERE GADS = 2025 AND IEKLAUTS IS NULL"));
    };
    // 0: uninterrupted; 1: the run that only deletes stopped at its fold; 2: the run that only carries
    for (int apturets : {0, 1, 2}) {
        SCOPED_TRACE(apturets == 0   ? "uninterrupted"
                     : apturets == 1 ? "deleting stopped at its fold"
                                     : "carrying stopped at its fold");
        z.reset();
        z = std::make_unique<testlib::ZovadeDb>();
        schema::fillDemo(c());
        c().shared().commitRetaining();
        AttirisanasParametri nest = p;
        nest.dzest = false;
        if (apturets == 2) {
            attirisana::ApturPieRindas a(QStringLiteral("Salieku noliktavas kustību summas ..."));
            EXPECT_THROW(Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, nest, {}, a),
                         core::Cancelled);
            c().shared().commitRetaining();
        }
        Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, nest, {}, ui::noProgress());
        c().shared().commitRetaining();
        EXPECT_EQ(neieklauti(), 0) << "the carried stock's year sums left out of the balance rows";
        AttirisanasParametri dzest = p;
        dzest.preces = dzest.klienti = false;
        if (apturets == 1) {
            attirisana::ApturPieRindas a(QStringLiteral("Salieku noliktavas kustību summas ..."));
            EXPECT_THROW(Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, dzest, {}, a),
                         core::Cancelled);
            c().shared().commitRetaining();
            ASSERT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE DATUMS < '16.12.2025'")),
                      0);
            ASSERT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBU_LIDZ")), 0);
        }
        Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, dzest, {}, ui::noProgress());
        c().shared().commitRetaining();
        EXPECT_EQ(lidz(), vienaReize);
        EXPECT_EQ(neieklauti(), 0) << "year sums left out of the balance rows";
        testlib::atlikumiKaParbuve(c());
    }
}

// The ledger deletion refused by the database fails the run and leaves no trigger standing aside in the
// transaction that goes on; started again, the run ends with the ledger and its sums as their rebuild.
TEST_F(DatuAttirisana_, ARefusedLedgerDeletionLeavesNoTriggerStandingAside) {
    const auto stav = [&](const char* mainigais) {
        return db::scalar<QString>(c(), QStringLiteral("SELECT COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', "
                                                       "'%1'), '') FROM RDB$DATABASE")
                                            .arg(QLatin1String(mainigais)));
    };
    c().executeImmediate(QStringLiteral("CREATE EXCEPTION ZV_TESTA_KLUDA 'refused'"));
    c().executeImmediate(
        QStringLiteral("CREATE TRIGGER ZV_TESTA_ATTEIKT FOR O_KUSTIBAS BEFORE DELETE AS BEGIN IF "
                       "(RDB$GET_CONTEXT('USER_TRANSACTION', 'ZOVADE_KUSTIBAS_PARBUVE') IS NOT NULL) THEN "
                       "EXCEPTION ZV_TESTA_KLUDA; END"));
    c().shared().commitRetaining();
    EXPECT_THROW(
        Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, ui::noProgress()),
        db::Error);
    EXPECT_EQ(stav("ZOVADE_KUSTIBAS_PARBUVE"), QString());
    EXPECT_EQ(stav("ZOVADE_KUSTIBAS_KOPA"), QString());
    c().shared().commitRetaining();
    c().executeImmediate(QStringLiteral("DROP TRIGGER ZV_TESTA_ATTEIKT"));
    c().shared().commitRetaining();
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, ui::noProgress());
    c().shared().commitRetaining();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE DATUMS < '01.01.2026'")), 0);
    testlib::atlikumiKaParbuve(c());
}

// The clerk's run from the menu: the checks, the question, a fresh archive copy by the backup tool that
// holds every document the working database had, then the run, stopped with Atcelt and run again to the
// day the window names; unticking the goods balances unticks and greys the deletion.
TEST_F(DatuAttirisana_, TheClerksRunMakesTheArchiveFirst) {
    if (StandartaGbak().isEmpty()) GTEST_SKIP() << "the server's backup tool is not installed";
    DokumentuIzvade::AtskaisuKatalogs = tmp.path() + QLatin1Char('/');
    const int dokumenti = skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT"));
    auto* w =
        Atvert<TDatuAttirisana>({QStringLiteral("Serviss"), QStringLiteral("Datu kopēšana ar attīrīšanu")});
    ASSERT_TRUE(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());
    testlib::Window k = klerks.on(w);
    k.tick(QStringLiteral("chkZovade"), false);
    EXPECT_FALSE(w->chkDzestDatus->isChecked());
    EXPECT_FALSE(w->chkDzestDatus->isEnabled());
    k.tick(QStringLiteral("chkZovade"), true);
    EXPECT_TRUE(w->chkDzestDatus->isEnabled());
    k.tick(QStringLiteral("chkDzestDatus"), true);
    k.press(QStringLiteral("btProcess"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Nav izvēlēts datu kopijas fails !!!"));
    const QString arhivs = tmp.file(QStringLiteral("ARH2026.FDB"));
    klerks.chooseFile(arhivs);
    k.press(QStringLiteral("btGetKopijasFails"));
    w->dtDatums->setDate(kD);
    klerks.answer(ui::No);
    k.press(QStringLiteral("btProcess"));
    EXPECT_FALSE(QFileInfo::exists(arhivs));
    {
        // another workstation runs a whole-firm job: the clerk is told who, and nothing is copied
        auto cita = z->tdb.connect();
        DarbaSledzene tur(*cita, QStringLiteral("CITS"), DarbaVeidi::Sinhronizacija,
                          QStringLiteral("Datu sinhronizācija"), true);
        klerks.answer(ui::Yes);
        k.press(QStringLiteral("btProcess"));
        EXPECT_TRUE(klerks.shown().last().startsWith(
            QStringLiteral("Šo darbu pašlaik veic cita darba vieta (CITS, kopš ")))
            << klerks.shown().last().toStdString();
        EXPECT_FALSE(QFileInfo::exists(arhivs));
    }
    // a payment of the old year attached to a project: the clerk hears it goes with the deletion first,
    // and No leaves everything as it was
    {
        db::SaveScope s(c());
        const qint64 projekts = db::insertReturning(
            c(),
            QStringLiteral(
                "INSERT INTO N_PROJEKTS (GNOS, ISPARENT, ISAGENTS) VALUES ('Remonts', 0, 1) RETURNING ISN"),
            {}, QStringLiteral("ISN"));
        db::Query(c(), QStringLiteral(
                           "INSERT INTO O_PROJ_IZM (ISPROJEKTS, TABULA, ISTABULA, SUMMAS_DALA) SELECT %1, "
                           "'O_APMAKS', MIN(ISN), 100 FROM O_APMAKS WHERE APMAKS_DAT < '01.01.2026'")
                           .arg(projekts))
            .exec();
        s.commit();
    }
    ASSERT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PROJ_IZM WHERE ISTABULA IS NOT NULL")), 1);
    const QString jautajums =
        QStringLiteral("Projektiem piesaistīti 1 dokumenti, kas vecāki par %1: tie tiks dzēsti, "
                       "un projekti tos vairs nerādīs.\n\nVai turpināt procesu ?")
            .arg(kD.toString(QStringLiteral("dd.MM.yyyy")));
    klerks.answer(ui::Yes);
    klerks.answer(ui::No);
    k.press(QStringLiteral("btProcess"));
    EXPECT_EQ(klerks.shown().last(), jautajums);
    EXPECT_FALSE(QFileInfo::exists(arhivs));
    // Atcelt once the first lot of old documents is gone: the stock is what the firm has, the window names
    // the run with its day, proposes it and refuses another
    const auto krajums = Tekosais();
    klerks.answer(ui::Yes);
    klerks.answer(ui::Yes);
    klerks.cancelJobAfter(1);
    const mode_t umaska = ::umask(022);
    k.press(QStringLiteral("btProcess"));
    ASSERT_TRUE(QFileInfo::exists(arhivs));
    EXPECT_TRUE(w->lbNepabeigts->text().startsWith(
        QStringLiteral("Datu attīrīšana uz 01.01.2026 netika pabeigta: palaidiet to vēlreiz\n")))
        << w->lbNepabeigts->text().toStdString();
    EXPECT_EQ(Tekosais(), krajums);
    w->dtDatums->setDate(kD.addMonths(1));
    k.press(QStringLiteral("btProcess"));
    EXPECT_EQ(klerks.shown().last(), CitaAttirisanasDiena(kD));
    EXPECT_EQ(w->dtDatums->date().toString(Qt::ISODate), kD.addMonths(1).toString(Qt::ISODate));
    w->dtDatums->setDate(kD);
    // run again to its day: the archive made before the stopped run is kept
    klerks.answer(ui::Yes);
    klerks.answer(ui::Yes);
    klerks.answer(ui::Yes);
    k.press(QStringLiteral("btProcess"));
    ::umask(umaska);
    EXPECT_EQ(w->lbNepabeigts->text(), QString());
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Process pabeigts"))
        << klerks.shown().join(QLatin1Char('|')).toStdString();
    ASSERT_TRUE(QFileInfo::exists(arhivs));
    {
        db::ConnectParams a = c().params();
        a.database = arhivs;
        auto arh = db::Connection::attach(a);
        EXPECT_EQ(db::scalar<int>(*arh, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")), dokumenti);
    }
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS < '01.01.2026'")), 0);
    EXPECT_TRUE(QFileInfo::exists(tmp.file(QStringLiteral("ATTIRISANA.LOG"))));
    EXPECT_EQ(QDir(tmp.path())
                  .entryList({QStringLiteral("*.CPY"), QStringLiteral("*.~*")},
                             QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_EQ(QFile::permissions(arhivs) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

// The clerk types a new copy file over the one proposed: the field holds what was typed, and a copy the
// backup tool could not make is told once, with its reason.
TEST_F(DatuAttirisana_, ATypedCopyFileReplacesTheProposedOneAndAFailedCopyIsToldOnce) {
    const QStringList izvelne{QStringLiteral("Serviss"), QStringLiteral("Datu kopēšana ar attīrīšanu")};
    auto* w = Atvert<TDatuAttirisana>(izvelne);
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    klerks.chooseFile(QDir::toNativeSeparators(tmp.file(QStringLiteral("VECAIS.FDB"))));
    k.press(QStringLiteral("btGetKopijasFails"));
    w->close();
    w = Atvert<TDatuAttirisana>(izvelne);
    ASSERT_TRUE(w);
    k = klerks.on(w);
    const QString jauns = QDir::toNativeSeparators(tmp.file(QStringLiteral("JAUNAIS.FDB")));
    k.type(QStringLiteral("shFails"), jauns);
    EXPECT_EQ(w->shFails->text(), jauns);
    // a backup tool that fails: the clerk hears the copy failed and why, once
    const QString riks = tmp.file(QStringLiteral("gbak"));
    {
        QFile f(riks);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\necho 'gbak: ERROR: cannot open' >&2\nexit 1\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    k.type(QStringLiteral("shArhPrepare"), riks + QStringLiteral(" -b"));
    k.type(QStringLiteral("shArhRestore"), riks + QStringLiteral(" -c"));
    w->dtDatums->setDate(kD);
    klerks.answer(ui::Yes);
    klerks.clearShown();
    k.press(QStringLiteral("btProcess"));
    ASSERT_FALSE(klerks.shown().isEmpty());
    const QString zina = klerks.shown().last();
    EXPECT_EQ(zina.count(QStringLiteral("neizdevās")), 1) << zina.toStdString();
    EXPECT_TRUE(zina.startsWith(QStringLiteral("Datu kopiju neizdevās veikt, darbs tiek pārtraukts !!!\n")))
        << zina.toStdString();
    EXPECT_TRUE(zina.contains(QStringLiteral("gbak: ERROR: cannot open"))) << zina.toStdString();
    EXPECT_FALSE(QFileInfo::exists(jauns));
}

// The archive file the clerk chose is proposed again to the same firm only: another firm opened in the
// same window would write its copy over that archive.
TEST_F(DatuAttirisana_, TheArchiveFieldProposesTheLastRunsFileOnlyToItsOwnFirm) {
    const QStringList izvelne{QStringLiteral("Serviss"), QStringLiteral("Datu kopēšana ar attīrīšanu")};
    const QString arhivs = QDir::toNativeSeparators(tmp.file(QStringLiteral("ARH_SAVS.FDB")));
    auto* w = Atvert<TDatuAttirisana>(izvelne);
    ASSERT_TRUE(w);
    klerks.chooseFile(arhivs);
    klerks.on(w).press(QStringLiteral("btGetKopijasFails"));
    w->close();
    w = Atvert<TDatuAttirisana>(izvelne);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->shFails->text(), arhivs);
    // the shell hands the window another firm's session
    testlib::TestDatabase cita;
    SesijasVide s = testlib::SesijaNo(z->dati);
    s.c = s.zurnals = &cita.conn();
    EXPECT_EQ(GetDatuAttirisana(nullptr, s), w);
    EXPECT_EQ(w->shFails->text(), QString());
    // a window made anew on that firm proposes nothing either
    {
        TDatuAttirisana jauns(nullptr, s);
        testlib::showAndSettle(&jauns);
        EXPECT_EQ(jauns.shFails->text(), QString());
    }
}

// A run stopped on one workstation, then the window opened on another (its own settings, its own user and
// connection), as the clerk there finishes it: the window proposes the run's day and the copy the run
// made before its first write, which the login names too, and the run ends from there on that copy.
TEST_F(DatuAttirisana_, AnotherWorkstationsWindowProposesTheUnfinishedRunsCopy) {
    if (StandartaGbak().isEmpty()) GTEST_SKIP() << "the server's backup tool is not installed";
    DokumentuIzvade::AtskaisuKatalogs = tmp.path() + QLatin1Char('/');
    const QString arhivs = tmp.file(QStringLiteral("ARH_PIRMA.FDB"));
    {
        auto* w = Atvert<TDatuAttirisana>(
            {QStringLiteral("Serviss"), QStringLiteral("Datu kopēšana ar attīrīšanu")});
        ASSERT_TRUE(w);
        testlib::Window k = klerks.on(w);
        k.tick(QStringLiteral("chkDzestDatus"), true);
        klerks.chooseFile(arhivs);
        k.press(QStringLiteral("btGetKopijasFails"));
        w->dtDatums->setDate(kD);
        klerks.answer(ui::Yes);
        klerks.cancelJobAfter(1);
        k.press(QStringLiteral("btProcess"));
        ASSERT_TRUE(QFileInfo::exists(arhivs));
        ASSERT_TRUE(w->lbNepabeigts->isVisible());
        w->close();
    }
    // the other workstation: settings that never named the file, another clerk on a connection of its own
    reg::setFile(tmp.file(QStringLiteral("cita.ini")));
    auto cita = z->tdb.connect();
    SesijasVide s = testlib::SesijaNo(z->dati);
    s.c = s.zurnals = cita.get();
    s.lietotajs.LietotajaVards = QStringLiteral("CITA");
    s.lietotajs.LietotajaTiesibas = QStringLiteral("69_TTTT");
    TDatuAttirisana w(nullptr, s);
    testlib::showAndSettle(&w);
    const QString kopija = QDir::toNativeSeparators(QFileInfo(arhivs).absoluteFilePath());
    EXPECT_EQ(w.shFails->text(), kopija);
    EXPECT_EQ(testlib::clippedTexts(&w), QStringList());
    EXPECT_EQ(w.dtDatums->date().toString(Qt::ISODate), kD.toString(Qt::ISODate));
    EXPECT_TRUE(w.lbNepabeigts->text().contains(kopija)) << w.lbNepabeigts->text().toStdString();
    EXPECT_TRUE(NepabeigtoDarbuZinas(*cita).join(QLatin1Char('\n')).contains(kopija));
    testlib::Window k = klerks.on(&w);
    k.tick(QStringLiteral("chkDzestDatus"), true);
    klerks.answer(ui::Yes);
    klerks.answer(ui::Yes); // the copy is there: no new one is made
    k.press(QStringLiteral("btProcess"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Process pabeigts"))
        << klerks.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w.lbNepabeigts->text(), QString());
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS < '01.01.2026'")), 0);
}

// Atcelt while the backup tool makes the archive copy: the clerk is told that neither the copy nor the
// run was made, no archive is left, and the firm keeps its old documents.
TEST_F(DatuAttirisana_, AStopDuringTheArchiveCopyIsTold) {
    if (StandartaGbak().isEmpty()) GTEST_SKIP() << "the server's backup tool is not installed";
    DokumentuIzvade::AtskaisuKatalogs = tmp.path() + QLatin1Char('/');
    const QString vecie = QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT WHERE DATUMS < '01.01.2026'");
    const int pirms = skaits(vecie);
    ASSERT_GT(pirms, 0);
    auto* w =
        Atvert<TDatuAttirisana>({QStringLiteral("Serviss"), QStringLiteral("Datu kopēšana ar attīrīšanu")});
    ASSERT_TRUE(w);
    testlib::Window k = klerks.on(w);
    k.tick(QStringLiteral("chkDzestDatus"), true);
    const QString arhivs = tmp.file(QStringLiteral("ARH2026.FDB"));
    klerks.chooseFile(arhivs);
    k.press(QStringLiteral("btGetKopijasFails"));
    w->dtDatums->setDate(kD);
    klerks.answer(ui::Yes);
    klerks.cancelJobAfter(0);
    k.press(QStringLiteral("btProcess"));
    EXPECT_EQ(klerks.shown().last(), QStringLiteral("Datu kopijas veidošana pārtraukta: kopija netika "
                                                    "izveidota, datu attīrīšana netika veikta."))
        << klerks.shown().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(arhivs));
    EXPECT_EQ(skaits(vecie), pirms);
}

// A tool that writes part of its output and fails: the copy goes, and no half database is left in
// the archive's place or beside it.
TEST(DatuAttirisanasKopija, AFailedRestoreLeavesNoHalfDatabaseAndNoCopy) {
    testlib::TempDir tmp;
    const auto riks = [&](const QString& vards, int beigas) {
        const QString cels = tmp.file(vards);
        QFile f(cels);
        f.open(QIODevice::WriteOnly);
        f.write(QStringLiteral("#!/bin/sh\nfor a; do k=$a; done\nprintf 'dati' > \"$k\"\nexit %1\n")
                    .arg(beigas)
                    .toLocal8Bit());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return GbakKomanda{cels, {}};
    };
    const QString arhivs = tmp.file(QStringLiteral("ARH.FDB"));
    const AttirisanasKopija k{
        QStringLiteral("darba.fdb"),      QStringLiteral("SYSDBA"),           QStringLiteral("x"), arhivs,
        riks(QStringLiteral("kopet"), 0), riks(QStringLiteral("atjaunot"), 1)};
    EXPECT_EQ(VeidotAttirisanasKopiju(k, ui::noProgress()),
              QStringLiteral("Rīks gbak neatjaunoja kopiju arhīva failā."));
    EXPECT_FALSE(QFileInfo::exists(arhivs));
    EXPECT_EQ(QDir(tmp.path()).entryList({QStringLiteral("ARH*")}, QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList());
}

// A run left unfinished is named above the log with its way back; at the window's default size the
// note, the log and the buttons each keep their own room, none under another.
TEST_F(DatuAttirisana_, TheUnfinishedRunsNoteLeavesTheLogAboveTheButtons) {
    {
        db::SaveScope s(c());
        db::Query(c(), QStringLiteral("UPDATE OR INSERT INTO O_DARBU_TURETAJI (VEIDS, DARBS, NEPABEIGTS, "
                                      "KOPIJA) VALUES (:V, :D, 1, :K) MATCHING (VEIDS)"))
            .setParam(u"V", DarbaVeidi::DatuAttirisana)
            .setParam(u"D", QStringLiteral("Datu attīrīšana uz 01.01.2026"))
            .setParam(u"K", tmp.file(QStringLiteral("FIRMA.FDB.2026-01-01.CPY")))
            .exec();
        s.commit();
    }
    auto* w =
        Atvert<TDatuAttirisana>({QStringLiteral("Serviss"), QStringLiteral("Datu kopēšana ar attīrīšanu")});
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->lbNepabeigts->isVisible());
    EXPECT_TRUE(w->lbNepabeigts->text().contains(QStringLiteral("FIRMA.FDB.2026-01-01.CPY")))
        << w->lbNepabeigts->text().toStdString();
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    const auto vieta = [w](QWidget* x) { return QRect(x->mapTo(w, QPoint()), x->size()); };
    const QRect piezime = vieta(w->lbNepabeigts), zurnals = vieta(w->StatusList), pogas = vieta(w->btProcess);
    EXPECT_GE(piezime.height(), w->lbNepabeigts->heightForWidth(piezime.width()));
    EXPECT_LT(piezime.bottom(), zurnals.top());
    EXPECT_GE(zurnals.height(), w->StatusList->minimumHeight());
    EXPECT_LT(zurnals.bottom(), pogas.top());
    EXPECT_LE(pogas.bottom(), w->height()) << "the buttons stand inside the window";
    EXPECT_LE(w->frameGeometry().height(), 800);
}

// The ledger's deletion writes each department's opening rows in rows that were there, never as new ones:
// the ledger rows over the department's older rows, the month and year sums over older sums. A unit that
// inserted them put them on new pages, and a kill there left rows the sweep never undid and every index of
// their table then reached as committed rows. Run up to the sums step, none of the three tables holds a
// record the firm did not hold before the run; run again to its end, the stock and sums are as rebuilt.
TEST_F(DatuAttirisana_, TheLedgerStepWritesTheOpeningRowsInRowsThatWereThere) {
    // a record's place: its table's record number, as the engine's key of the row holds it
    const auto vietas = [&](const char* tabula) {
        QStringList baiti;
        for (int i = 1; i <= 8; ++i)
            baiti << QStringLiteral("ASCII_VAL(SUBSTRING(RDB$DB_KEY FROM %1 FOR 1))").arg(i);
        QSet<QString> r;
        db::Query q(c(), QStringLiteral("SELECT %1 FROM %2")
                             .arg(baiti.join(QStringLiteral(" || '.' || ")), QLatin1String(tabula)));
        for (q.open(); !q.eof(); q.next())
            r.insert(q.field(0).asString());
        return r;
    };
    const char* const tabulas[] = {"O_KUSTIBAS", "O_KUSTIBU_MENESI", "O_KUSTIBU_GADI"};
    std::map<QString, QSet<QString>> bija;
    for (const char* t : tabulas)
        bija[QLatin1String(t)] = vietas(t);
    ASSERT_GT(skaits(QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE DATUMS < '01.01.2026'")), 0);
    attirisana::ApturPieRindas a(QStringLiteral("Pārrēķinu noliktavas kustību summas"));
    EXPECT_THROW(Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, a),
                 core::Cancelled);
    c().shared().commitRetaining();
    ASSERT_GT(
        skaits(QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS K JOIN O_PAVADZ H ON H.ISN = K.ISDOK AND "
                              "K.VEIDS = 1 WHERE H.NR_PAVADZ = 'AUTO' AND K.DATUMS = '01.01.2026'")),
        0);
    for (const char* t : tabulas) {
        const QSet<QString> jaunas = vietas(t) - bija[QLatin1String(t)];
        EXPECT_TRUE(jaunas.isEmpty()) << t << ": " << jaunas.size() << " records made anew";
    }
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), {}, ui::noProgress());
    c().shared().commitRetaining();
    EXPECT_EQ(skaits(QStringLiteral("SELECT COUNT(*) FROM O_KUSTIBAS WHERE DATUMS < '01.01.2026'")), 0);
    testlib::atlikumiKaParbuve(c());
}

// A run in a Russian session: every line of its log, as the window's list shows it and as its file keeps
// it, is Russian, the clients' names (as the firm wrote them) apart.
TEST_F(DatuAttirisana_, InARussianSessionTheRunsLogIsRussian) {
    QSet<QString> klienti;
    {
        db::Query q(c(), QStringLiteral("SELECT TRIM(GNOS) FROM N_KLIENT"));
        for (q.open(); !q.eof(); q.next())
            klienti.insert(q.field(0).asString());
    }
    testlib::IzveletiesValodu(z->dati, QStringLiteral("RU"));
    const auto lv = qScopeGuard([this] { testlib::IzveletiesValodu(z->dati, QStringLiteral("LV")); });
    struct VisasRindas : ui::RecordingProgress {
        QStringList visas;
        void line(const QString& t, bool aizstat) override {
            visas << t;
            RecordingProgress::line(t, aizstat);
        }
    } p;
    const QString log = tmp.file(QStringLiteral("ATTIRISANA.LOG"));
    Attirit(c(), Lietotajs{.LietotajaVards = QStringLiteral("ADMIN")}, Parametri(), log, p);
    QFile f(log);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList faila;
    for (const QString& r : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        faila << r.mid(QStringLiteral("dd.MM.yyyy HH:mm:ss ").size());
    static const QRegularExpression latviski(QStringLiteral(
        "[āčēģīķļņšūžĀČĒĢĪĶĻŅŠŪŽ]|\\b(?:Nodaļa|Prece|Dzēšu|Pārrēķinu|PROCESS|SĀKU|kustības|līdz)\\b"));
    for (const QStringList* rindas : {&p.visas, &faila}) {
        ASSERT_FALSE(rindas->isEmpty());
        for (const QString& r : *rindas)
            if (!klienti.contains(r.trimmed())) EXPECT_FALSE(latviski.match(r).hasMatch()) << r.toStdString();
        // the start, a goods item carried, the deletion of the receiving waybills and the end, in Russian
        for (const char* gaidits :
             {"************** НАЧИНАЮ ПРОЦЕСС ****************", "Удаляю приходные накладные",
              "*********** ПРОЦЕСС ЗАВЕРШЁН ***************"})
            EXPECT_TRUE(rindas->contains(QString::fromUtf8(gaidits))) << gaidits;
        EXPECT_FALSE(
            rindas->filter(QRegularExpression(QStringLiteral("^Отдел \\d+/\\d+ Товар 1/\\d+$"))).isEmpty());
    }
    EXPECT_FALSE(p.visas.filter(QRegularExpression(QStringLiteral("^Отдел \\d+: \\d+ движений"))).isEmpty());
}
