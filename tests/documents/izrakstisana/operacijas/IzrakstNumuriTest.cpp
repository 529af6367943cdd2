#include "documents/izrakstisana/operacijas/IzrakstNumuri.h"
#include "common/data/Accessors.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/core/Error.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TempDir.h"

#include <QAction>
#include <QLineEdit>

namespace {

// Departments with counters of every shape: 101 first counter " 41 " with series AB, second
// empty; 102 first counter 41 without series, second 7 with series X; 103 no counters; 104 a
// counter that is not a number.
class IzrakstNumuriTests : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        izpildit("INSERT INTO N_DEPART (ISN, GNOS, OUTPZNR_1, OUTPZSERIJA_1, OUTPZNR_2) VALUES "
                 "(101, 'Nod 101', ' 41 ', 'AB', '')");
        izpildit("INSERT INTO N_DEPART (ISN, GNOS, OUTPZNR_1, OUTPZSERIJA_1, OUTPZNR_2, OUTPZSERIJA_2, "
                 "PVN_REVERSS) VALUES (102, 'Nod 102', '41', '', '7', 'X', 'T')");
        izpildit("INSERT INTO N_DEPART (ISN, GNOS) VALUES (103, 'Nod 103')");
        izpildit("INSERT INTO N_DEPART (ISN, GNOS, OUTPZNR_1) VALUES (104, 'Nod 104', '12A')");
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS, KODS, BONUSA_PROC) VALUES (201, 'Ag 201', '7', 2.5)");
        izpildit("INSERT INTO N_AGENTS (ISN, GNOS, KODS, BLOKETS) VALUES (202, 'Ag 202', '8', 'T')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (401, 'Alfa', 'K123')");
        commit();
    }
    QString skaititajs(int nodala, int n = 1) {
        return db::scalar<QString>(
            c(), QStringLiteral("SELECT OUTPZNR_%1 FROM N_DEPART WHERE ISN=%2").arg(n).arg(nodala));
    }
    testlib::TempDir dir;
};

TEST_F(IzrakstNumuriTests, EverySourceAndCounterShape) {
    struct Gadijums {
        int avots, nodala;
        const char *numurs, *serija;
        int tekPec;                // the plain counter after it (starts at 5)
        const char* skaititajsPec; // the department counter used, after it
        int kurs;
    };
    const Gadijums tabula[] = {
        {1, 101, "000005", "S", 6, " 41 ", 1}, // plain with a series: padded
        {2, 101, "000041", "AB", 5, "42", 1},  // first counter, blanks trimmed, padded
        {4, 101, "000042", "AB", 5, "43", 1},  // the department chosen: the first counter again
        {3, 101, "000005", "S", 6, "", 2},     // empty second counter falls back to the plain one
        {2, 102, "41", "", 5, "42", 1},        // no series: no padding
        {3, 102, "000007", "X", 5, "8", 2},    {2, 103, "000005", "S", 6, "", 1}, // no counters at all
        {2, 999, "000005", "S", 6, "", 1},                                        // no department row
    };
    for (const Gadijums& g : tabula) {
        SCOPED_TRACE(testing::Message() << g.avots << " " << g.nodala);
        int tek = 5;
        const PZNumurs n =
            PieskirtPZNumuru(c(), d.LietotajaDati(), g.avots, g.nodala, tek, QStringLiteral("S"));
        EXPECT_EQ(n.Numurs, QLatin1String(g.numurs));
        EXPECT_EQ(n.Serija, QLatin1String(g.serija));
        EXPECT_EQ(tek, g.tekPec);
        if (g.nodala != 999) {
            EXPECT_EQ(skaititajs(g.nodala, g.kurs), QLatin1String(g.skaititajsPec));
        }
    }
    // plain numbering without a series: no padding, a long number with a series stays whole
    int tek = 12;
    EXPECT_EQ(PieskirtPZNumuru(c(), d.LietotajaDati(), 1, 101, tek, {}).Numurs, QStringLiteral("12"));
    EXPECT_EQ(PZNumursArSeriju(QStringLiteral("1234567"), QStringLiteral("A")), QStringLiteral("1234567"));
    EXPECT_EQ(PZNumursArSeriju(QStringLiteral("123456"), QStringLiteral("A")), QStringLiteral("123456"));
}

// The plain counter against the stored waybills: behind them it moves past the highest number of its
// series (returns count too), ahead of them it stays, and a workstation that never numbered one
// continues the series of the newest waybill.
TEST_F(IzrakstNumuriTests, PlainCounterNeverProposesANumberInUse) {
    izpildit("INSERT INTO O_PAVOUT (ISN, NR_PAVADZ, PZ_SERIJA, ISKLIENT, ISNODALA) VALUES (1, '000007', "
             "'ZV', 401, 103)");
    izpildit("INSERT INTO O_PAVOUT (ISN, NR_PAVADZ, PZ_SERIJA, ISKLIENT, ISNODALA) VALUES (2, '000002', "
             "'ZV', 401, 103)");
    izpildit("INSERT INTO O_PAVOUT (ISN, NR_PAVADZ, PZ_SERIJA, ISKLIENT, ISNODALA) VALUES (3, '30', 'Q', "
             "401, 103)");
    izpildit("INSERT INTO O_ATGPAV (ISN, NR_PAVADZ, PZ_SERIJA, FROM_WHAT) VALUES (1, '000009', 'ZV', 1)");
    commit();
    struct Gadijums {
        int tek;
        const char *serija, *numurs, *serijaPec;
        int tekPec;
    } const tabula[] = {
        {3, "ZV", "000010", "ZV", 11},  // behind: past the return's 9
        {40, "ZV", "000040", "ZV", 41}, // ahead: kept
        {0, "", "31", "Q", 32},         // never numbered: the newest waybill's series, written as it is
        {5, "NEW", "000005", "NEW", 6}, // a series without waybills
    };
    for (const Gadijums& g : tabula) {
        SCOPED_TRACE(g.tek);
        int tek = g.tek;
        const PZNumurs n = PieskirtPZNumuru(c(), d.LietotajaDati(), 1, 103, tek, QLatin1String(g.serija));
        EXPECT_EQ(n.Numurs, QLatin1String(g.numurs));
        EXPECT_EQ(n.Serija, QLatin1String(g.serijaPec));
        EXPECT_EQ(tek, g.tekPec);
    }
    // a workstation that has not stored a waybill of its own yet keeps continuing that series, not only
    // at its first proposal (a proposal given up, the program started again with its counter kept)
    int tek = 0;
    for (const char* numurs : {"31", "32"}) {
        const PZNumurs n = PieskirtPZNumuru(c(), d.LietotajaDati(), 1, 103, tek, {}, false);
        EXPECT_EQ(n.Numurs, QLatin1String(numurs));
        EXPECT_EQ(n.Serija, QStringLiteral("Q"));
    }
}

// A series whose numbers are written without zeros in front goes on the same way; one written padded,
// or a new one, is padded.
TEST_F(IzrakstNumuriTests, ANumberIsWrittenAsItsSeriesWritesThem) {
    for (const char* nr : {"1", "2", "3"})
        izpildit(
            QStringLiteral("INSERT INTO O_PAVOUT (NR_PAVADZ, PZ_SERIJA, ISKLIENT, ISNODALA) VALUES ('%1', "
                           "'ZV', 401, 103)")
                .arg(QLatin1String(nr)));
    izpildit(
        "INSERT INTO O_PAVOUT (NR_PAVADZ, PZ_SERIJA, ISKLIENT, ISNODALA) VALUES ('000099', 'AB', 401, 103)");
    commit();
    EXPECT_EQ(PZNumursKaSerija(c(), QStringLiteral("4"), QStringLiteral("ZV")), QStringLiteral("4"));
    EXPECT_EQ(PZNumursKaSerija(c(), QStringLiteral("100"), QStringLiteral("AB")), QStringLiteral("000100"));
    EXPECT_EQ(PZNumursKaSerija(c(), QStringLiteral("1"), QStringLiteral("JAUNA")), QStringLiteral("000001"));
    EXPECT_EQ(PZNumursKaSerija(c(), QStringLiteral("7"), QString()), QStringLiteral("7"));
    int tek = 0;
    const PZNumurs n = PieskirtPZNumuru(c(), d.LietotajaDati(), 1, 103, tek, {}, false);
    EXPECT_EQ(n.Serija, QStringLiteral("AB")); // the newest waybill's
    EXPECT_EQ(n.Numurs, QStringLiteral("000100"));
}

TEST_F(IzrakstNumuriTests, CounterIsCommittedAtOnceAndANonNumberIsRefused) {
    int tek = 1;
    // the shared transaction is rolled back (a cancelled waybill): the number stays used
    PieskirtPZNumuru(c(), d.LietotajaDati(), 2, 101, tek, {});
    c().shared().rollbackRetaining();
    EXPECT_EQ(skaititajs(101), QStringLiteral("42"));
    EXPECT_EQ(PieskirtPZNumuru(c(), d.LietotajaDati(), 2, 101, tek, {}).Numurs, QStringLiteral("000042"));

    try {
        PieskirtPZNumuru(c(), d.LietotajaDati(), 2, 104, tek, {});
        ADD_FAILURE() << "a counter 12A numbered";
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("12A"))) << e.message().toStdString();
    }
    EXPECT_EQ(skaititajs(104), QStringLiteral("12A"));
    EXPECT_EQ(tek, 1);
}

TEST_F(IzrakstNumuriTests, CounterHeldByAnotherWorkstationIsNeverGivenTwice) {
    // another workstation's uncommitted change holds the counter: no number is given meanwhile
    db::Transaction cits(c());
    db::Query u(c(), QStringLiteral("UPDATE N_DEPART SET OUTPZNR_1='50' WHERE ISN=101"), &cits);
    u.exec();
    int tek = 1;
    EXPECT_THROW(PieskirtPZNumuru(c(), d.LietotajaDati(), 2, 101, tek, {}), core::Error);
    EXPECT_EQ(tek, 1);
    // after its commit the number follows what it stored
    cits.commit();
    EXPECT_EQ(PieskirtPZNumuru(c(), d.LietotajaDati(), 2, 101, tek, {}).Numurs, QStringLiteral("000050"));
    EXPECT_EQ(skaititajs(101), QStringLiteral("51"));
}

TEST_F(IzrakstNumuriTests, NumberFieldRuleAndClientAgentCode) {
    struct {
        const char* teksts;
        std::optional<int> tek;
    } const numuri[] = {{"001250", 1251},      {"AB-41", 42},      {"12A", std::nullopt},
                        {"ABC", std::nullopt}, {"", std::nullopt}, {"7", 8}};
    for (const auto& n : numuri)
        EXPECT_EQ(TekPZNrNoNumura(QString::fromLatin1(n.teksts)), n.tek) << n.teksts;

    struct {
        const char* teksts;
        const char* kods;
        int klients, agents;
        bool blokets;
    } const kodi[] = {
        {"K123-7", "K123", 401, 201, false},
        {"7", "", 0, 201, false},
        {"", "", 0, 1, false},
        {"K123-99", "K123", 401, 1, false},
        {"K999-7", "K999", 0, 201, false},
        {"K123-8", "K123", 401, 1, true}, // a blocked agent: nothing is started
        {"K123- 7 ", "K123", 401, 201, false},
    };
    for (const auto& k : kodi) {
        SCOPED_TRACE(k.teksts);
        const KlientsUnAgents r = AtrastKlientuAgentu(c(), QString::fromLatin1(k.teksts));
        EXPECT_EQ(r.KlientaKods, QLatin1String(k.kods));
        EXPECT_EQ(r.Klients, k.klients);
        EXPECT_EQ(r.Agents, k.agents);
        EXPECT_EQ(r.Blokets, k.blokets);
    }

    const QDate sod(2024, 5, 6), ped(2024, 5, 1);
    EXPECT_EQ(JaunasPavadzimesDatums(false, ped, sod), ped);
    EXPECT_EQ(JaunasPavadzimesDatums(true, ped, sod), sod);
    EXPECT_EQ(JaunasPavadzimesDatums(false, QDate(), sod), sod);
}

TEST_F(IzrakstNumuriTests, RegisterStartsANewWaybillWithItsDefaults) {
    ui::ScriptedMessages zinas;
    ui::setMessages(&zinas);
    {
        IzrakstIestatijumi i;
        i.LastIsNodala = 102;
        i.LastIsAgents = 201;
        i.TekPZNr = 9;
        i.Serija = QStringLiteral("S");
        i.SerijaSava = true; // a workstation that stored a waybill of series S
        i.DarijumaVeids = QStringLiteral("11");
        SaglabatIzrakstIestatijumus(i);
    }
    TIzrakstisana f(nullptr, d);
    f.show();
    ASSERT_TRUE(f.Dati->O_PAVADZ.active());
    f.Darbiba(IzvelnesVards(QStringLiteral("Jauna pavadzīmes ar Nr no nodaļas ietādītā 2. numura")))
        ->trigger();
    db::DataSet& ds = f.Dati->O_PAVADZ;
    ASSERT_EQ(ds.state(), db::DataSet::State::Insert);
    EXPECT_EQ(ds.field(u"NR_PAVADZ").asString(), QStringLiteral("000007"));
    EXPECT_EQ(ds.field(u"PZ_SERIJA").asString(), QStringLiteral("X"));
    EXPECT_EQ(ds.field(u"ISNODALA").asInt(), 102);
    EXPECT_EQ(ds.field(u"ISAGENTS").asInt(), 201);
    EXPECT_DOUBLE_EQ(ds.field(u"AGENTS_BONUSS").asDouble(), 2.5);
    EXPECT_EQ(ds.field(u"PVN_REVERSS").asString(), QStringLiteral("T"));
    EXPECT_EQ(ds.field(u"NELEGALIZ").asString(), QStringLiteral("F"));
    EXPECT_EQ(ds.field(u"QUIVO_EXPORT").asString(), QStringLiteral("F"));
    EXPECT_EQ(ds.field(u"INTRA_DARV").asString(), QStringLiteral("11"));
    EXPECT_EQ(ds.field(u"DATUMS").asDate(), QDate::currentDate());
    EXPECT_EQ(ds.field(u"DAT_ATKR").asDate(), QDate::currentDate());
    EXPECT_EQ(f.NR_PAVADZ->text(), QStringLiteral("000007"));
    EXPECT_EQ(f.shNodala->text(), QStringLiteral("Nod 102"));
    EXPECT_EQ(skaititajs(102, 2), QStringLiteral("8"));
    // while it is pending, neither "&Jauns" nor the numbering entries start another
    for (const QString& n : JaunasPavadzimesIzvelnes())
        EXPECT_FALSE(f.Darbiba(n)->isEnabled()) << n.toStdString();
    EXPECT_FALSE(f.Darbiba(QStringLiteral("BtNew"))->isEnabled());
    ds.cancelPending();
    f.IestatitPavadzimesPogas();

    // a counter that is not a number: a message and no header
    izpildit("UPDATE N_DEPART SET OUTPZNR_1='x1' WHERE ISN=102");
    commit();
    f.Iestatijumi.LastIsNodala = 102;
    f.Darbiba(IzvelnesVards(QStringLiteral("Jauna pavadzīmes ar Nr no nodaļas ietādītā 1. numura")))
        ->trigger();
    EXPECT_NE(ds.state(), db::DataSet::State::Insert);
    ASSERT_EQ(zinas.shown.size(), 1);
    EXPECT_TRUE(zinas.shown[0].contains(QStringLiteral("x1")));

    // the plain "&Jauns", then leaving the number field after typing AB-41
    f.Darbiba(QStringLiteral("BtNew"))->trigger();
    EXPECT_EQ(ds.field(u"NR_PAVADZ").asString(), QStringLiteral("000009"));
    EXPECT_EQ(f.Iestatijumi.TekPZNr, 10);
    f.NR_PAVADZ->setText(QStringLiteral("AB-41"));
    f.NR_PAVADZExit();
    EXPECT_EQ(f.Iestatijumi.TekPZNr, 42);
    ds.cancelPending();
    ui::setMessages(nullptr);
}

} // namespace
