/*
 * Exercises making supplier orders and editing their lines against a real test database, and reads
 * the results back with SQL. Orders start from one valid template that each case then changes, so
 * a failure points at the changed field. Numbering is also tried with real concurrency: the test
 * binary starts itself twice, and a test registered under its own name does the child's work and
 * reports through standard output. Line changes are read over a second connection, which shows
 * whether they were committed.
 */
#include "documents/pasutijumi/piegadatajiem/PiegadatajuPasutijumi.h"
#include "platform/db/Query.h"
#include "tests/documents/pasutijumi/piegadatajiem/PiegadatajuVide.h"
#include <QCoreApplication>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>

namespace {

// Name of the environment variable that carries the database path from the parent test to the
// child processes. The parent's insert and the child's registration both use this constant, so
// they cannot drift apart.
const char* const ppDb = "ZV_PIEG_NUMURI_DB";
// Orders made by each child process. The parent derives its expected total from it: two children
// times 20 gives 40 numbers.
constexpr int ppReizes = 20;

// A workstation that makes orders to suppliers again and again, by both ways of writing, starting
// from the same stale running number each time, and prints each number.
class PiegNumuruBerns : public BernaDarbstacija {
public:
    PiegNumuruBerns() : BernaDarbstacija(ppDb) {}

protected:
    void darbs(TMainFormDati& d) override {
        for (int i = 0; i < ppReizes; ++i) {
            // Declared inside the loop on purpose: every order starts again from 1 and has to find
            // its way past the numbers already taken. Kept outside, it would carry the advanced
            // value on and the two processes would collide far less.
            int tek = 1;
            PiegJaunsPasutijums j;
            j.klients = 2;
            j.nodala = 1;
            j.agents = 1;
            // Even rounds use the writer and odd rounds the other way, so each process makes ten
            // orders by each.
            j.arRakstitaju = i % 2 == 0;
            const PiegJaunsRezultats r = PiegIzveidotPasutijumu(*d.ZOVADE_DB, d.LietotajaDati(), j, tek);
            // A failed assertion returns from this method at once, so the remaining numbers are
            // not printed and the parent's count falls short too.
            ASSERT_FALSE(r.kluda);
            // The parent's regular expression expects exactly this form, alone on its line. The
            // prefix tells the numbers apart from the test framework's own output on the same
            // stream.
            std::printf("NR:%s\n", qPrintable(r.numurs));
        }
        std::fflush(stdout);
    }
};

// Initialising this constant performs the registration at program start, before the tests run. The
// name given here must match the filter the parent passes on the command line.
const bool ppBerns = RegistretBernu<PiegNumuruBerns>(ppDb, "PiegNumuruBerns", "Numbers");

} // namespace

class PiegadatajuPasutijumi : public PiegadatajuVide {
protected:
    // A complete order that passes the field checks as it stands. Its date matters to the test of
    // the checks, which blocks that very day.
    PiegJaunsPasutijums jauns() {
        PiegJaunsPasutijums j;
        j.klients = k2;
        j.nodala = nodA;
        j.agents = agents;
        j.datums = QDate(2026, 12, 17);
        return j;
    }
};

// The checks in their order; a refused order writes nothing and takes no number.
TEST_F(PiegadatajuPasutijumi, ChecksInOrderWriteNothing) {
    // Blocks the template's day for all the cases. Cases 1 to 4 therefore also break the date
    // rule, and getting their own number back proves that those checks come before the date check.
    ievietot("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('17.12.2026', 'T')");
    commit();
    struct Gadijums {
        int nr;
        std::function<void(PiegJaunsPasutijums&)> f;
        const char* teksts;
    };
    const Gadijums gadijumi[] = {
        {1, [](auto& j) { j.klients = 0; }, "Nav izvēlēts klients !!!"},
        {2, [](auto& j) { j.nodala = 0; }, "Nav ievadīta nodaļa/noliktava !!!"},
        {3, [](auto& j) { j.agents = 0; }, "Nav ievadīts aģents !!!"},
        {4,
         [&](auto& j) {
             // The same customer appears in case 5 without the flag below and gets past this
             // check, so the refusal depends on both the customer and the flag.
             j.klients = k3;
             j.parbauditPirceju = true;
         },
         "Pircējs nevar izdarīt pasūtījumu PIEGĀDĀTĀJAM !!!"},
        {5, [&](auto& j) { j.klients = k3; }, "Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"},
        {6,
         [&](auto& j) {
             // Moves off the blocked day; otherwise the date check would answer first with 5 and
             // the department check would not be reached.
             j.datums = QDate(2026, 12, 18);
             // The allowed departments are a text list with a comma after each key. It holds only
             // nodB while the order is for nodA, hence the refusal.
             j.lietotajaNodalas = QString::number(nodB) + ",";
         },
         "Jums ir aizliegts strādāt ar šo nodaļu !!!"},
    };
    const int pirms = pasutijumuSkaits();
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.teksts);
        PiegJaunsPasutijums j = jauns();
        g.f(j);
        // Passed by reference and advanced on success, so an unchanged 40 shows that the refused
        // order used up no number.
        int tek = 40;
        const PiegJaunsRezultats r = PiegIzveidotPasutijumu(c(), d.LietotajaDati(), j, tek);
        EXPECT_EQ(r.kluda.nr, g.nr);
        EXPECT_EQ(r.kluda.teksts, g.teksts);
        EXPECT_EQ(r.isn, 0);
        EXPECT_EQ(tek, 40);
    }
    EXPECT_EQ(pasutijumuSkaits(), pirms);
}

// Numbers an order already carries are passed over; both ways of writing give a supplier order
// of the register's department and agent with its "J" row.
TEST_F(PiegadatajuPasutijumi, NewOrderSkipsUsedNumbers) {
    pasutijums("100", QDate(2026, 12, 1));
    pasutijums("101", QDate(2026, 12, 1));
    for (bool rakstitajs : {true, false}) {
        SCOPED_TRACE(rakstitajs);
        PiegJaunsPasutijums j = jauns();
        j.datums = QDate(2026, 12, 18);
        j.arRakstitaju = rakstitajs;
        j.piezimes = "Pasūtījums piegādātājam ar statistiku";
        // Both rounds start from 100. The first passes over 100 and 101, takes 102 and leaves 103
        // here; the second must also pass over the 102 just written, takes 103 and leaves 104.
        int tek = 100;
        const PiegJaunsRezultats r = PiegIzveidotPasutijumu(c(), d.LietotajaDati(), j, tek);
        ASSERT_FALSE(r.kluda) << r.kluda.teksts.toStdString();
        EXPECT_EQ(r.numurs, rakstitajs ? "102" : "103");
        EXPECT_EQ(tek, r.numurs.toInt() + 1);
        db::Query q(c(),
                    "SELECT PIEGADPIRCEJS, ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, DATUMS FROM O_PASPAV "
                    "WHERE ISN=:I");
        q.setParam(u"I", r.isn);
        q.open();
        ASSERT_FALSE(q.eof());
        EXPECT_EQ(q.field(0).asInt(), 1);
        EXPECT_EQ(q.field(1).asInt(), k2);
        EXPECT_EQ(q.field(2).asInt(), nodA);
        EXPECT_EQ(q.field(3).asInt(), agents);
        EXPECT_EQ(q.field(4).asString(), r.numurs);
        EXPECT_EQ(q.field(5).asDate(), QDate(2026, 12, 18));
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='J' AND BAZE='O_PASPAV' AND "
                           "ISN_BAZE=:I",
                           {{"I", r.isn}}),
                  1);
    }
}

TEST_F(PiegadatajuPasutijumi, TwoWorkstationsGetDifferentNumbers) {
    QProcess a, b;
    // Both processes are started before either is waited for, so that their work can overlap.
    // Waiting inside this loop would run them one after the other.
    for (QProcess* p : {&a, &b}) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(ppDb), tdb.path());
        p->setProcessEnvironment(env);
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_filter=PiegNumuruBerns.*")});
    }
    QStringList numuri;
    // The multiline option lets the anchors match at every line of the captured output instead of
    // only at its two ends.
    static const QRegularExpression re(QStringLiteral("^NR:(\\d+)$"), QRegularExpression::MultilineOption);
    for (QProcess* p : {&a, &b}) {
        ASSERT_TRUE(p->waitForFinished(300000));
        const QString izvade = QString::fromUtf8(p->readAllStandardOutput());
        EXPECT_EQ(p->exitCode(), 0) << izvade.toStdString() << p->readAllStandardError().toStdString();
        for (auto it = re.globalMatch(izvade); it.hasNext();)
            numuri << it.next().captured(1);
    }
    // The full count is checked before duplicates are removed, so that a missing number and a
    // repeated one fail at different lines.
    ASSERT_EQ(numuri.size(), 2 * ppReizes);
    numuri.removeDuplicates();
    EXPECT_EQ(numuri.size(), 2 * ppReizes);
}

TEST_F(PiegadatajuPasutijumi, OrderBoxItemsAndKeys) {
    const int vecs = pasutijums("7", QDate(2024, 5, 3), "ISKLIENT=:K", {{"K", k2}});
    const int jauns = pasutijums("118", QDate(2024, 6, 1), "ISKLIENT=:K", {{"K", k2}});
    // Made without the customer key, so it must stay out of the list: three orders exist and two
    // are expected, the later one first.
    pasutijums("9", QDate(2024, 7, 1));
    const std::vector<PasutNrVienums> v = PiegPasutNrSaraksts(c(), k2);
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].isn, jauns);
    EXPECT_EQ(v[0].teksts, QString::number(jauns) + "| 01.06.2024 Nr: 118");
    EXPECT_EQ(v[1].isn, vecs);
    EXPECT_TRUE(PiegPasutNrSaraksts(c(), k3).empty());

    // The key is the number before the bar, with spaces around it ignored. Text without a bar,
    // with nothing or no number before it, or with a negative one gives 0, so "118" alone is not
    // taken as a key.
    const std::pair<const char*, int> atslegas[] = {{"15230| 03.05.2024 Nr: 118", 15230},
                                                    {" 12 |x", 12},
                                                    {"118", 0},
                                                    {"|5", 0},
                                                    {"abc| 5", 0},
                                                    {"", 0},
                                                    {"-4| x", 0}};
    for (const auto& [teksts, k] : atslegas)
        EXPECT_EQ(PiegPasutNrAtslega(teksts), k) << teksts;
}

// Lines: the writer's line with the price and quantity given; the minimums window's own line with
// the price without VAT and today's rate; the same goods twice gives two lines; an edit copies the
// approved quantity into the ordered one and a second workstation sees it at once.
TEST_F(PiegadatajuPasutijumi, LinesWrittenEditedAndDeletedAtOnce) {
    const int h = pasutijums("5", QDate(2026, 12, 1), "ISKLIENT=:K", {{"K", k2}});
    izpildit("UPDATE N_KLPREC SET NODOKLIS=21, ARTIKULS3='X-third' WHERE ISN=:P", {{"P", px}});
    // The rate is dated years earlier, yet the line added below is expected to carry 2: a rate
    // stays in force on later days.
    ievietot("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '01.01.2020', 2)");
    commit();
    PiegPievienotArRakstitaju(c(), d.LietotajaDati(), h, px, 4.5, 3);
    PiegPievienotArRakstitaju(c(), d.LietotajaDati(), h, px, 4.5, 0);
    // The price given includes VAT: 12.1 at 21 percent is 12.1 / 1.21 = 10, the value expected in
    // CENA below.
    const int own = PiegPievienotRindu(c(), d.LietotajaDati(), {h, py, 3, 12.1, 6, 21, "USD"});

    db::ConnectParams p;
    p.database = tdb.path();
    // A separate connection stands for the second workstation. The test itself commits nothing
    // after adding the lines, so finding three here means the adding functions committed them.
    auto otra = db::Connection::attach(p);
    db::Query q(*otra, PiegRinduSql());
    q.setParam(u"ISPASPAV", h);
    q.open();
    q.fetchAll();
    ASSERT_EQ(q.recordCount(), 3);
    q.first();
    EXPECT_EQ(q.field(u"ISPRECE").asInt(), px);
    EXPECT_DOUBLE_EQ(q.field(u"CENA").asDouble(), 4.5);
    EXPECT_DOUBLE_EQ(q.field(u"DAUDZUMS").asDouble(), 3);
    EXPECT_DOUBLE_EQ(q.field(u"APSTIPRIN_DAUDZ").asDouble(), 3);
    q.close();
    db::Query o(*otra, "SELECT CENA, VAL_KURSS, ARTIKULA_NR, DAUDZUMS, APSTIPRIN_DAUDZ, ISSERTIF, ATLAIDE, "
                       "ATKR_DAUDZ, VALUTA FROM O_PASPRC WHERE ISN=:I");
    o.setParam(u"I", own);
    o.open();
    EXPECT_NEAR(o.field(0).asDouble(), 10, 1e-9);
    EXPECT_DOUBLE_EQ(o.field(1).asDouble(), 2);
    EXPECT_EQ(o.field(2).asInt(), 3);
    EXPECT_DOUBLE_EQ(o.field(3).asDouble(), 6);
    EXPECT_DOUBLE_EQ(o.field(4).asDouble(), 6);
    EXPECT_EQ(o.field(5).asInt(), 1);
    EXPECT_EQ(o.field(8).asString(), "USD");
    o.close();
    EXPECT_EQ(PiegRindasArtikuls(c(), py, 3), "");
    EXPECT_EQ(PiegRindasArtikuls(c(), px, 3), "X-third");
    EXPECT_EQ(PiegRindasArtikuls(c(), px, 1), "X-1");
    // A slot number that does not exist, such as 9, falls back to the first article number.
    EXPECT_EQ(PiegRindasArtikuls(c(), px, 9), "X-1");

    // Sets approved quantity 8, price 2.5 and article slot 2. Both quantity columns are then
    // expected to be 8, where they held 6 before.
    PiegSaglabatRindu(c(), d.LietotajaDati(), own, 8, 2.5, 2);
    otra->shared().commitRetaining();
    o.open();
    EXPECT_DOUBLE_EQ(o.field(0).asDouble(), 2.5);
    EXPECT_EQ(o.field(2).asInt(), 2);
    EXPECT_DOUBLE_EQ(o.field(3).asDouble(), 8);
    EXPECT_DOUBLE_EQ(o.field(4).asDouble(), 8);
    o.close();
    PiegDzestRindu(c(), d.LietotajaDati(), own);
    otra->shared().commitRetaining();
    o.open();
    EXPECT_TRUE(o.eof());
    o.close();
    izpildit("UPDATE O_PASPAV SET KOPSUMMA=1234.565 WHERE ISN=:H", {{"H", h}});
    // The total is text padded on the left to ten characters with two decimals; 1234.565 comes out
    // as 1234.56, not 1234.57.
    EXPECT_EQ(PiegPasutijumaSumma(c(), h), "   1234.56");
}
