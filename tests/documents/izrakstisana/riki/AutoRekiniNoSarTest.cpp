/*
 * Checks how invoice templates are turned into invoices: the period text a template yields, which
 * templates are picked for a date and a set of months, and how the picked ones are grouped,
 * numbered and commented. The period tests need no database; the others fill O_AUTOREKINI through
 * sagatave(), select with AtlasitSagataves and pass that list to VeidotRekinusNoSagatavem. The
 * numbering mode has to be the same in both calls, because it sets the order of the list and the
 * grouping of invoices.
 */
#include "documents/izrakstisana/riki/AutoRekiniNoSar.h"
#include "platform/db/Sql.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstKrajums.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

// The month number itself is the index, so December is element 12; months not named stay false.
AutoMenesi arnsMenesi(std::initializer_list<int> m) {
    AutoMenesi r{};
    for (int x : m)
        r[std::size_t(x)] = true;
    return r;
}

// Period texts of every PERIODS_FLAG under contract numbering, the month-flag path, and days 29 to 31.
TEST(AutoRekiniPeriods, EveryFlagAndShortMonths) {
    const QDate rekins(2024, 4, 2);
    // One row per case: start day, period flag, numbering mode, reference month, ticked months,
    // then the expected text and whether it replaces earlier texts. Flag periods are written
    // without blanks around the dash and replace; month periods have blanks and do not. Flags 2, 5
    // and 7 start a month before the reference month: flag 5 with day 15 and April runs from 15.03
    // to 14.06.
    const struct {
        int dienaNo, flags, numeracija, atsauce;
        std::initializer_list<int> menesi;
        const char* teksts;
        bool aizstat;
    } gadijumi[] = {
        {15, 0, 1, 4, {1, 4, 7, 10}, "15.04.2024 - 14.07.2024", false}, // the Part's example
        {15, 1, 1, 4, {}, "15.04.2024-14.05.2024", true},
        {15, 2, 1, 4, {}, "15.03.2024-14.04.2024", true},
        {15, 3, 1, 4, {}, "15.04.2024-14.06.2024", true},
        {15, 4, 1, 4, {}, "15.04.2024-14.07.2024", true},
        {15, 5, 1, 4, {}, "15.03.2024-14.06.2024", true},
        {15, 6, 1, 4, {}, "15.04.2024-14.10.2024", true},
        {15, 7, 1, 4, {}, "15.03.2024-14.09.2024", true},
        {15, 8, 1, 4, {}, "15.04.2024-14.04.2025", true},
        {15, 8, 0, 4, {4}, "15.04.2024 - 14.04.2025", false}, // the flags count only under contract numbering
        {1, 0, 0, 12, {12, 1}, "01.12.2024 - 31.12.2024", false}, // round from December to January
        {1, 0, 0, 4, {}, "01.04.2024 - 30.04.2024", false},       // no month flag: one month
        {31, 1, 1, 4, {}, "30.04.2024-30.05.2024", true},         // April has no 31st
        {31, 2, 1, 4, {}, "31.03.2024-29.04.2024", true},
        {30, 1, 1, 1, {}, "30.01.2024-28.02.2024", true}, // February 2024 has 29 days
        {29, 0, 0, 1, {1, 2}, "29.01.2024 - 28.02.2024", false},
        {31, 0, 0, 1, {1, 3}, "31.01.2024 - 30.03.2024", false},
    };
    for (const auto& g : gadijumi) {
        // Only the day of the start date shows in the results, and January accepts every day up to
        // 31. The end is counted from that original day, not from a shortened start: day 31 with
        // flag 1 in April starts on 30.04, but ends the day before 31.05, so on 30.05.
        AutoSagatave s;
        s.datNo = QDate(2023, 1, g.dienaNo);
        s.periodsFlag = g.flags;
        for (int m : g.menesi)
            s.menesi[std::size_t(m)] = true;
        const AutoPeriods p = SagatavesPeriods(s, g.atsauce, rekins, g.numeracija);
        EXPECT_EQ(p.teksts, QString::fromLatin1(g.teksts)) << g.dienaNo << "/" << g.flags;
        EXPECT_EQ(p.aizstat, g.aizstat) << g.teksts;
    }
    // A template without a start date takes its day from the last argument: the 9th gives 09.04 to
    // 08.05. With no month ticked the period is one month.
    AutoSagatave bezDatuma;
    EXPECT_EQ(SagatavesPeriods(bezDatuma, 4, rekins, 1, QDate(2024, 6, 9)).teksts,
              QStringLiteral("09.04.2024 - 08.05.2024"));
    // The reference month falls back to January when nothing is ticked; of March and June it is
    // June.
    EXPECT_EQ(AtsaucesMenesis(arnsMenesi({})), 1);
    EXPECT_EQ(AtsaucesMenesis(arnsMenesi({3, 6})), 6);
}

// Client 401 with contracts L-15 (itself) and S-2 (its unit), client 402 without one.
class AutoRekiniNoSarTests : public BibliotekasVide {
protected:
    // The templates of client 401 differ in months, order number and unit, so that sorting and
    // grouping can be told apart. Of the five templates of client 402 only the one priced 10 can
    // be billed on 03.06.2024; the others start later, are deleted, have no quantity or ended on
    // 31.05.
    void SetUp() override {
        BibliotekasVide::SetUp();
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, LIGNR) VALUES (401, 'Alfa', 'L-15')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS) VALUES (402, 'Beta')");
        izpildit("INSERT INTO N_KL_STRV (ISN, ISKLIENT, GNOS, LIGNR) VALUES (501, 401, 'Ogre', 'S-2')");
        // The base method needs its class name here, since the int member prece hides it.
        prece = BibliotekasVide::prece(QStringLiteral("NOMA"));
        izpildit("UPDATE N_KLPREC SET NODOKLIS = 21, PAKALPOJ = 'T' WHERE ISN = :K", {{"K", prece}});
        sagatave(401, 0, 100, "01.01.2024", {3, 6}, 1);
        sagatave(401, 501, 50, "01.01.2024", {6}, 0, 2);
        sagatave(401, 0, 20, "01.01.2024", {3}, 0, 3);
        sagatave(402, 0, 10, "01.01.2024", {}, 0);
        sagatave(402, 0, 99, "15.06.2024", {6}, 0);                   // starts mid-June
        sagatave(402, 0, 5, "01.01.2024", {6}, 0, 0, "DEL_FLAG = 1"); // deleted
        sagatave(402, 0, 5, "01.01.2024", {6}, 0, 0, "DAUDZUMS = 0"); // nothing to bill
        sagatave(402, 0, 5, "01.01.2024", {6}, 0, 0, "DAT_LIDZ = '31.05.2024'");
        commit();
        preces.emplace();
    }
    void TearDown() override {
        // Released before the base environment is taken down, the reverse of the order in SetUp.
        preces.reset();
        BibliotekasVide::TearDown();
    }
    // Adds one template with quantity 1. A unit of 0 is stored as NULL, each listed month sets its
    // MENESIS_ column to 1, and cits is put as it stands into the SET part of an extra UPDATE.
    void sagatave(int klients, int vieta, double cena, const char* no, std::initializer_list<int> menesi,
                  int flags, int seciba = 0, const char* cits = nullptr) {
        const int k = ievietot(
            QStringLiteral("INSERT INTO O_AUTOREKINI (ISKLIENT, ISKLSTRV, ISPRECE, DAUDZUMS, CENA, "
                           "DAT_NO, PERIODS_FLAG, SECIBA) VALUES (:K, :S, :P, 1, :C, :D, :F, :N)"),
            {{"K", klients},
             {"S", vieta == 0 ? db::Value() : db::Value(vieta)},
             {"P", prece},
             {"C", cena},
             {"D", *no ? db::Value(QDate::fromString(QLatin1String(no), "dd.MM.yyyy")) : db::Value()},
             {"F", flags},
             {"N", seciba}});
        for (int m : menesi)
            izpildit(QStringLiteral("UPDATE O_AUTOREKINI SET MENESIS_%1 = 1 WHERE ISN = %2").arg(m).arg(k));
        if (cits)
            izpildit(
                QStringLiteral("UPDATE O_AUTOREKINI SET %1 WHERE ISN = %2").arg(QLatin1String(cits)).arg(k));
    }
    // Gives client, contract number and price of each template picked for 03.06.2024; the contract
    // number is empty for client 402.
    QStringList saraksts(const AutoMenesi& m, int numeracija) {
        QStringList r;
        for (const AutoSagatave& s : AtlasitSagataves(c(), QDate(2024, 6, 3), m, numeracija))
            r << QStringLiteral("%1:%2:%3").arg(s.klients).arg(s.ligumaNr).arg(s.cena);
        return r;
    }
    // "number:client:unit:comment|line prices" per invoice.
    QStringList rekini() {
        QStringList r;
        db::Query q(c(), QStringLiteral(
                             "SELECT H.ISN, H.NR_PAVADZ, H.ISKLIENT, COALESCE(H.ISKLSTRV, 0), H.KOMENTARS, "
                             "H.INTRA_DARV FROM O_PAVOUT H ORDER BY H.ISN"));
        for (q.open(); !q.eof(); q.next()) {
            QStringList cenas;
            db::Query l(c(), QStringLiteral("SELECT CENA FROM O_PRCOUT WHERE ISPAVOUT = :P ORDER BY ISN"));
            l.setParam(u"P", q.field(0).asInt());
            for (l.open(); !l.eof(); l.next())
                cenas << QString::number(l.field(0).asDouble());
            // Checked for each invoice read, so every test that calls rekini() also covers the
            // INTRA_DARV text.
            EXPECT_EQ(q.field(5).asString(), QStringLiteral("Preču piegāde"));
            r << QStringLiteral("%1:%2:%3:%4|%5")
                     .arg(q.field(1).asString())
                     .arg(q.field(2).asInt())
                     .arg(q.field(3).asInt())
                     .arg(q.field(4).asString(), cenas.join(QLatin1Char(',')));
        }
        return r;
    }
    AutoNoSarIestatijumi iestatijumi(int numeracija, const AutoMenesi& m) {
        AutoNoSarIestatijumi i;
        i.datums = QDate(2024, 6, 3);
        i.nemainigaDala = QStringLiteral("N-");
        i.komentars = QStringLiteral("Īre ");
        i.numeracija = numeracija;
        // The month the periods start from comes out of the ticked months: with June ticked it is
        // 6, and a template starting on the 1st gets 01.06.2024.
        i.atsaucesMenesis = AtsaucesMenesis(m);
        i.nodala = 1;
        return i;
    }
    int prece = 0;
    std::optional<testlib::PrecuAizstajejs> preces;
};

TEST_F(AutoRekiniNoSarTests, ListedByMonthsAndDates) {
    // No ticked month means no limit by month. Mode 0 keeps the order numbers within a client,
    // giving 100, 50, 20; mode 1 puts lines of the same contract together, giving 100, 20, 50.
    EXPECT_EQ(saraksts({}, 0), (QStringList{"401:L-15:100", "401:S-2:50", "401:L-15:20", "402::10"}));
    EXPECT_EQ(saraksts({}, 1), (QStringList{"401:L-15:100", "401:L-15:20", "401:S-2:50", "402::10"}));
    // One month in common is enough for a template to be picked. Client 402's template has no
    // month ticked, so it drops out as soon as months are asked for.
    EXPECT_EQ(saraksts(arnsMenesi({3}), 0), (QStringList{"401:L-15:100", "401:L-15:20"}));
    EXPECT_EQ(saraksts(arnsMenesi({3, 6}), 0), (QStringList{"401:L-15:100", "401:S-2:50", "401:L-15:20"}));
}

TEST_F(AutoRekiniNoSarTests, GroupsAndBothNumberings) {
    const AutoMenesi jun = arnsMenesi({6});
    const auto visas = AtlasitSagataves(c(), QDate(2024, 6, 3), {}, 0);
    // the fixed part and a counter: one invoice per client, the first client's three lines together
    AutoNoSarRezultats r = VeidotRekinusNoSagatavem(c(), d, d, iestatijumi(0, jun), visas);
    EXPECT_EQ(r.kluda, QString());
    // each template's next billed month ends its period; a period already named is not named twice
    EXPECT_EQ(rekini(),
              (QStringList{"N-1:401:0:Īre 01.06.2024 - 28.02.2025, 01.06.2024 - 31.05.2025|100,50,20",
                           "N-2:402:0:Īre 01.06.2024 - 30.06.2024|10"}));
    IzrSaskanoti(c(), d);
    // Lines are deleted before their headers, so that none is left pointing to a missing invoice.
    // The next run is expected to begin at N-1 again.
    izpildit("DELETE FROM O_PRCOUT");
    izpildit("DELETE FROM O_PAVOUT");
    // stopped after the first client's invoice: it stays whole, the next is not begun
    ui::RecordingProgress stop;
    stop.cancelAfter = 1;
    r = VeidotRekinusNoSagatavem(c(), d, d, iestatijumi(0, jun), visas, stop);
    EXPECT_TRUE(r.partraukts);
    EXPECT_EQ(rekini(),
              QStringList{"N-1:401:0:Īre 01.06.2024 - 28.02.2025, 01.06.2024 - 31.05.2025|100,50,20"});
    izpildit("DELETE FROM O_PRCOUT");
    izpildit("DELETE FROM O_PAVOUT");
    // contract numbers: one invoice per contract, numbered from it; a client without one by the counter
    const auto pecLiguma = AtlasitSagataves(c(), QDate(2024, 6, 3), {}, 1);
    r = VeidotRekinusNoSagatavem(c(), d, d, iestatijumi(1, jun), pecLiguma);
    // a contract period replaces the texts before it, a month-flag period joins them
    EXPECT_EQ(rekini(),
              (QStringList{"L-152406:401:0:Īre 01.06.2024-30.06.2024, 01.06.2024 - 28.02.2025|100,20",
                           "S-22406:401:501:Īre 01.06.2024 - 31.05.2025|50",
                           "N-1:402:0:Īre 01.06.2024 - 30.06.2024|10"}));

    // Counted before the refused calls: no templates, a blocked day and a missing department must
    // each leave the number of invoices as it is.
    const int bija = db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT");
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('04.06.2024', 'T')");
    AutoNoSarIestatijumi bloketa = iestatijumi(0, jun);
    bloketa.datums = QDate(2024, 6, 4);
    AutoNoSarIestatijumi bezNodalas = iestatijumi(0, jun);
    bezNodalas.nodala = 0;
    EXPECT_EQ(VeidotRekinusNoSagatavem(c(), d, d, iestatijumi(0, jun), {}).kluda,
              QStringLiteral("Nav iezīmēti ieraksti, kam veidot rēķinus !!!"));
    EXPECT_EQ(VeidotRekinusNoSagatavem(c(), d, d, bloketa, visas).kluda,
              QStringLiteral("Datums ir bloķēts !!!"));
    EXPECT_EQ(VeidotRekinusNoSagatavem(c(), d, d, bezNodalas, visas).fokuss, QStringLiteral("cmbNodala"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_PAVOUT"), bija);
}

} // namespace
