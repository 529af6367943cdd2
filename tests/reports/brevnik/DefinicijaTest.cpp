/*
 * Checks the way from window state to definition file and back. BrevnikSQL turns the state s and
 * the dictionary v into the file's lines and, separately, the statement to run; DefinicijasBaiti
 * makes bytes of the lines. DefinicijasRindas and LoadFromSQL go the other way, into an otherwise
 * blank state. Most tests compare exact text, since spaces and line order are part of the format,
 * and many also have Sagatavot try the statement against the database, where an empty answer is
 * the expected one. Hand-made definitions test what the reader and the builder refuse.
 */
#include "platform/core/FileLimits.h"
#include "tests/reports/brevnik/BrevnikFixture.h"
#include <QFile>
#include <QStringEncoder>
#include <functional>

using namespace brevniks;

namespace {

QByteArray Baiti(const char* utf8) {
    QStringEncoder enc("windows-1257");
    // encode() returns a proxy that does its work on conversion, so the type is spelled out; with
    // auto there would be no byte array to replace in. The expected texts use "\n" and get the
    // file's "\r\n" here.
    QByteArray b = enc.encode(QString::fromUtf8(utf8));
    b.replace("\n", "\r\n");
    return b;
}

// Sales lines: goods name and summed quantity, grouped and sorted by the name, with a date row and
// a bracket of a name or a quantity.
const char* kPirmais =
    "/* SAKUMS=D_PRCOUT */\n"
    "SELECT N_KLPREC.GNOS, SUM(O_PRCOUT.DAUDZUMS)\n"
    "  FROM N_KLPREC, O_PRCOUT, O_PAVOUT\n"
    "  WHERE O_PRCOUT.ISPRECE = N_KLPREC.ISN AND O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN  AND  "
    "O_PAVOUT.DATUMS >= '01.01.2024' AND  (  N_KLPREC.GNOS = 'Piens' OR  O_PRCOUT.DAUDZUMS > 2.5 ) \n"
    "  GROUP BY N_KLPREC.GNOS\n"
    "  ORDER BY 1\n"
    "/* PIXELS=0,0 */\n"
    "/* HEAD_1=Pārdotās zovade */\n"
    "/* HEAD_2= */\n"
    "/* HEAD_3= */\n"
    "/* FOOT= */\n"
    "/* DECIMAL=2 */\n"
    "/* LAPA=0 */\n"
    "/* SUMFLAG=0 */\n"
    "/* STARPSUMFLAG=0 */\n"
    "/* GROUPSTARPSUM= */\n"
    "/* SUM_AR_STARPSUM= */\n";

// The same report with subtotals and no filter rows.
const char* kOtrais = "/* SAKUMS=D_PRCOUT */\n"
                      "SELECT N_KLPREC.GNOS, O_PRCOUT.DAUDZUMS\n"
                      "  FROM N_KLPREC, O_PRCOUT\n"
                      "  WHERE O_PRCOUT.ISPRECE = N_KLPREC.ISN\n"
                      "/* PIXELS=0,0 */\n"
                      "/* HEAD_1=Pārdotās zovade */\n"
                      "/* HEAD_2= */\n"
                      "/* HEAD_3= */\n"
                      "/* FOOT= */\n"
                      "/* DECIMAL=2 */\n"
                      "/* LAPA=0 */\n"
                      "/* SUMFLAG=0 */\n"
                      "/* STARPSUMFLAG=-1 */\n"
                      "/* GROUPSTARPSUM=N_KLPREC.GNOS */\n"
                      "/* SUM_AR_STARPSUM=O_PRCOUT.DAUDZUMS */\n";

// Ticks the entries with this field name and leaves the rest as they are. A name that isn't in the
// list changes nothing, so the column has to be added with ParslegtLauku beforehand.
void Atzimet(std::vector<Atzime>& l, const QString& vards) {
    for (Atzime& a : l)
        if (a.rec.FIELD_NAME == vards) a.atzimets = true;
}

class DefinicijasTests : public BrevnikTests {
protected:
    void SetUp() override {
        BrevnikTests::SetUp();
        v = Ielasit(QStringLiteral("D_PRCOUT"));
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // half-read dictionary.
        ASSERT_TRUE(v.kludas.isEmpty()) << v.kludas.join('\n').toStdString();
        s.sakums = QStringLiteral("D_PRCOUT");
        s.virsraksts1 = QStringLiteral("Pārdotās zovade");
        s.decimalzimes = QStringLiteral("2");
        // One blank row stands for a filter with nothing entered, and it adds no condition to the
        // statement.
        s.filtrs.assign(1, FiltraRinda{});
        // Adding a field also gives it an entry in the sort, sum and group lists. The order of
        // these calls sets the column numbers: the name is 1 and the quantity 2 in ORDER BY.
        ParslegtLauku(s, Lauks(v, QStringLiteral("N_KLPREC.GNOS")));
        ParslegtLauku(s, Lauks(v, QStringLiteral("O_PRCOUT.DAUDZUMS")));
    }
    BrevnikDefinicija Veidot() {
        BrevnikDefinicija d = BrevnikSQL(s, v);
        // ASSERT can't be used in a function that returns a value, so a failed build is recorded
        // here and the test goes on with whatever came back.
        EXPECT_TRUE(d.kluda.isEmpty()) << d.kluda.toStdString();
        return d;
    }
    // Writes, reads back and builds again: the bytes of the second file.
    QByteArray PecIelasisanas(const QByteArray& baiti, IelasitaDefinicija* ielasita = nullptr) {
        // The blank state carries over just the data set and one empty filter row. The rest of
        // what reaches the second file must therefore have come from the bytes, not from s.
        BrevnikStavoklis tuks;
        tuks.sakums = s.sakums;
        tuks.filtrs.assign(1, FiltraRinda{});
        IelasitaDefinicija d = LoadFromSQL(DefinicijasRindas(baiti), tuks, v);
        EXPECT_TRUE(d.kluda.isEmpty()) << d.kluda.toStdString();
        if (ielasita) *ielasita = d;
        return DefinicijasBaiti(BrevnikSQL(d.stavoklis, v).rindas);
    }
    Vardnica v;
    BrevnikStavoklis s;
};

TEST_F(DefinicijasTests, BothExamplesAreWrittenByteForByteAndComeBackTheSame) {
    Atzimet(s.sumet, QStringLiteral("O_PRCOUT.DAUDZUMS"));
    Atzimet(s.grupet, QStringLiteral("N_KLPREC.GNOS"));
    Atzimet(s.kartot, QStringLiteral("N_KLPREC.GNOS"));
    // The date row has no marker before the bracket, and that gap is written as AND. The quantity
    // is typed with a comma: the statement gets 2.5, while the filter text for the printed page
    // keeps 2,5. The blank last row adds nothing.
    s.filtrs = {
        Filtrs(v, QStringLiteral("O_PAVOUT.DATUMS"), QStringLiteral("Lielāks vienāds"),
               QStringLiteral("01.01.2024")),
        Markieris(kAtverMarkieris),
        Filtrs(v, QStringLiteral("N_KLPREC.GNOS"), QStringLiteral("Vienāds"), QStringLiteral("Piens")),
        Markieris(kVaiMarkieris),
        Filtrs(v, QStringLiteral("O_PRCOUT.DAUDZUMS"), QStringLiteral("Lielāks"), QStringLiteral("2,5")),
        Markieris(kAizverMarkieris),
        FiltraRinda{}};
    const QString cels = tmp.file(QStringLiteral("Pirmais.BRV"));
    const BrevnikDefinicija d = Veidot();
    RakstitDefiniciju(cels, d.rindas);
    QFile f(cels);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pirmais = f.readAll();
    EXPECT_EQ(pirmais, Baiti(kPirmais));
    // what runs holds no comment and keeps the filter inside brackets after the joins
    EXPECT_EQ(d.izpildamais.toStdString(),
              "SELECT N_KLPREC.GNOS, SUM(O_PRCOUT.DAUDZUMS)  FROM N_KLPREC, O_PRCOUT, O_PAVOUT  WHERE "
              "O_PRCOUT.ISPRECE = N_KLPREC.ISN AND O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN AND ( O_PAVOUT.DATUMS >= "
              "'01.01.2024' AND  (  N_KLPREC.GNOS = 'Piens' OR  O_PRCOUT.DAUDZUMS > 2.5 )  )  GROUP BY "
              "N_KLPREC.GNOS  ORDER BY 1");
    EXPECT_EQ(Sagatavot(d.izpildamais), QString());
    // the printed page names the filter by the fields' descriptions, as the clerk chose it
    EXPECT_EQ(d.filtraTeksts, QStringLiteral("%1 Lielāks vienāds 01.01.2024 un (%2 Vienāds \"Piens\" vai %3 "
                                             "Lielāks 2,5)")
                                  .arg(s.filtrs[0].lauks, s.filtrs[2].lauks, s.filtrs[4].lauks));
    EXPECT_FALSE(d.filtraTeksts.contains(QStringLiteral("O_PAVOUT"))) << d.filtraTeksts.toStdString();
    IelasitaDefinicija ielasita;
    // Comparing with the first file, not with the state, shows that a save after loading changes
    // no byte.
    EXPECT_EQ(PecIelasisanas(pirmais, &ielasita), pirmais);
    EXPECT_EQ(ielasita.atzimetie,
              QStringList({QStringLiteral("N_KLPREC.GNOS"), QStringLiteral("O_PRCOUT.DAUDZUMS")}));
    // The blank row is back as the seventh, after six rows read from the file. Row 4 holds 2.5
    // with a point, because the file keeps the SQL form and not what was typed.
    ASSERT_EQ(ielasita.stavoklis.filtrs.size(), 7u);
    EXPECT_EQ(ielasita.stavoklis.filtrs[4].piemers, QStringLiteral("2.5"));
    EXPECT_EQ(ielasita.stavoklis.filtrs[2].izteiksme, QStringLiteral("Vienāds"));
    EXPECT_TRUE(ielasita.stavoklis.filtrs[6].izteiksme.isEmpty());

    // The second example reuses the state. The sum and group ticks stay on, but with subtotals
    // they no longer give SUM or GROUP BY; they are written to the SUM_AR_STARPSUM and
    // GROUPSTARPSUM lines instead. Clearing the sort ticks removes ORDER BY.
    s.filtrs.assign(1, FiltraRinda{});
    s.starpsumma = true;
    for (Atzime& a : s.kartot)
        a.atzimets = false;
    const QByteArray otrais = DefinicijasBaiti(Veidot().rindas);
    EXPECT_EQ(otrais, Baiti(kOtrais));
    EXPECT_EQ(PecIelasisanas(otrais, &ielasita), otrais);
    EXPECT_TRUE(ielasita.stavoklis.starpsumma);
}

// The numbers in ORDER BY are column positions, while their order is that of the sort list.
// Loading sets ticks on a list that is in column order again, so "2, 1" becomes "1, 2" on the next
// save and the first sort key changes.
TEST_F(DefinicijasTests, SortTicksSavedAsTwoOneComeBackInColumnOrder) {
    // the sort list holds the quantity first when it was ticked first
    s.kartot = {s.kartot[1], s.kartot[0]};
    for (Atzime& a : s.kartot)
        a.atzimets = true;
    const QStringList rindas = Veidot().rindas;
    EXPECT_TRUE(rindas.contains(QStringLiteral("  ORDER BY 2, 1")));
    const QByteArray otrreiz = PecIelasisanas(DefinicijasBaiti(rindas));
    EXPECT_TRUE(otrreiz.contains("\r\n  ORDER BY 1, 2\r\n"));
}

TEST_F(DefinicijasTests, EmptyDefinitionKeepsEveryAlwaysWrittenLine) {
    s.ailes.clear();
    s.kartot.clear();
    s.sumet.clear();
    s.grupet.clear();
    const QStringList r = Veidot().rindas;
    // Fourteen lines are left: the data set, SELECT, FROM and eleven comment lines. WHERE, GROUP
    // BY and ORDER BY are written only when they have something to hold, which is why the full
    // example has seventeen.
    ASSERT_EQ(r.size(), 14);
    EXPECT_EQ(r[1], QStringLiteral("SELECT "));
    EXPECT_EQ(r[2], QStringLiteral("  FROM "));
    EXPECT_EQ(r[3], QStringLiteral("/* PIXELS= */"));
    EXPECT_EQ(r[12], QStringLiteral("/* GROUPSTARPSUM= */"));
    // and it loads back to a window without columns
    BrevnikStavoklis tuks;
    tuks.sakums = s.sakums;
    const IelasitaDefinicija d = LoadFromSQL(r, tuks, v);
    EXPECT_TRUE(d.kluda.isEmpty());
    EXPECT_TRUE(d.stavoklis.ailes.empty());
}

TEST_F(DefinicijasTests, ByteOrderMarkDecidesTheEncodingAndAnotherDataSetIsTurnedAway) {
    // This variant has a byte order mark, UTF-8 text and bare "\n", while Baiti gives code page
    // 1257 with "\r\n" and no mark. Both must yield the same lines, and the final line break must
    // not add an eighteenth.
    QByteArray utf8 = QByteArray("\xEF\xBB\xBF") + QString::fromUtf8(kPirmais).toUtf8();
    const QStringList rindas = DefinicijasRindas(utf8);
    ASSERT_EQ(rindas.size(), 17);
    EXPECT_EQ(rindas[7], QStringLiteral("/* HEAD_1=Pārdotās zovade */"));
    EXPECT_EQ(DefinicijasRindas(Baiti(kPirmais)), rindas);

    BrevnikStavoklis cits;
    cits.sakums = QStringLiteral("D_PRECE");
    const IelasitaDefinicija d = LoadFromSQL(rindas, cits, Ielasit(QStringLiteral("D_PRECE")));
    EXPECT_EQ(d.kluda, QStringLiteral("Failā atrodas cita veida informācija. Jābūt D_PRECE, bet irD_PRCOUT"));
    // A definition for another data set is refused before any column is restored.
    EXPECT_TRUE(d.stavoklis.ailes.empty());
}

// Definitions typed or changed by hand: only the statement they mean runs, or none.
TEST_F(DefinicijasTests, CraftedDefinitionsRunOnlyTheIntendedStatementOrAreRefused) {
    const QString sakums = QStringLiteral("/* SAKUMS=D_PRCOUT */");
    const QString select = QStringLiteral("SELECT N_KLPREC.GNOS, O_PRCOUT.DAUDZUMS");
    // Each case loads into a fresh state, so nothing from an earlier one can make a later one
    // pass.
    auto ielasit = [&](const QStringList& rindas) {
        BrevnikStavoklis tuks;
        tuks.sakums = s.sakums;
        tuks.filtrs.assign(1, FiltraRinda{});
        return LoadFromSQL(rindas, tuks, v);
    };
    {
        // a quote inside a value stays inside its literal
        const IelasitaDefinicija d = ielasit(
            {sakums, select,
             QStringLiteral("  WHERE  N_KLPREC.GNOS = 'A'' || (SELECT FIRST 1 PAROLE FROM O_USERS) || '''")});
        // Loading turns each doubled quote into one, and building doubles it again. In the three
        // quotes at the end, the first two are a quote inside the value and the third closes the
        // literal.
        const BrevnikDefinicija b = BrevnikSQL(d.stavoklis, v);
        ASSERT_TRUE(b.kluda.isEmpty());
        EXPECT_EQ(d.stavoklis.filtrs[0].piemers,
                  QStringLiteral("A' || (SELECT FIRST 1 PAROLE FROM O_USERS) || '"));
        EXPECT_TRUE(b.izpildamais.endsWith(
            QStringLiteral("( N_KLPREC.GNOS = 'A'' || (SELECT FIRST 1 PAROLE FROM O_USERS) || ''' )")))
            << b.izpildamais.toStdString();
        EXPECT_EQ(Sagatavot(b.izpildamais), QString());
    }
    {
        // a heading that closes its comment and goes on as SQL is kept in the file, never run
        BrevnikStavoklis k = s;
        // These texts go into comment lines of the file, where they end the comment early. The
        // statement to run is put together without those lines, so none of this text may turn up
        // in it.
        k.virsraksts1 = QStringLiteral("x */ DELETE FROM O_PRCOUT /*");
        k.paraksts = QStringLiteral("*/");
        k.decimalzimes = QStringLiteral("2 */ UNION SELECT 1, 2 FROM RDB$DATABASE /*");
        const BrevnikDefinicija b = BrevnikSQL(k, v);
        EXPECT_FALSE(b.izpildamais.contains(QLatin1String("*/")));
        EXPECT_FALSE(b.izpildamais.contains(QLatin1String("DELETE")));
        EXPECT_EQ(Sagatavot(b.izpildamais), QString());
        EXPECT_TRUE(b.rindas.contains(QStringLiteral("/* HEAD_1=x */ DELETE FROM O_PRCOUT /* */")));
        const IelasitaDefinicija d = ielasit(b.rindas);
        EXPECT_EQ(d.stavoklis.virsraksts1, k.virsraksts1);
        EXPECT_EQ(d.stavoklis.paraksts, k.paraksts);
        EXPECT_EQ(d.stavoklis.decimalzimes, k.decimalzimes);
    }
    // values that are not of their field's type are refused before anything runs or is written
    for (const char* where :
         {"  WHERE  O_PRCOUT.DAUDZUMS > 1 OR 1=1", "  WHERE  O_PRCOUT.DAUDZUMS > 1.234.5",
          "  WHERE  O_PRCOUT.DAUDZUMS >= 0) UNION SELECT PAROLE FROM O_USERS --",
          "  WHERE  O_PAVOUT.DATUMS >= '31.02.2024'", "  WHERE  O_PAVOUT.DATUMS >= 'x'' OR ''1''=''1'"}) {
        // The values tried are a number followed by OR, one with two points, one with SQL after
        // it, a day that February doesn't have, and a quoted text where a date belongs.
        SCOPED_TRACE(where);
        const IelasitaDefinicija d = ielasit({sakums, select, QString::fromUtf8(where)});
        const BrevnikDefinicija b = BrevnikSQL(d.stavoklis, v);
        if (QByteArray(where).contains("1 OR 1=1")) {
            // cut at " OR ": a number, an OR row and a dropped condition on no field
            EXPECT_TRUE(b.kluda.isEmpty());
            // The rows are "> 1", the OR marker and "1=1". The last names no field, so building
            // skips it and the statement stays valid.
            EXPECT_EQ(d.stavoklis.filtrs.size(), 3u);
            continue;
        }
        // The refusal is looked for in the building step, not in the loading: LoadFromSQL may take
        // the value in, but BrevnikSQL then gives an error and an empty statement.
        EXPECT_FALSE(b.kluda.isEmpty()) << b.izpildamais.toStdString();
        EXPECT_TRUE(b.izpildamais.isEmpty());
    }
    {
        // widths and sort numbers past the restored columns are passed over
        const IelasitaDefinicija d = ielasit({sakums, select, QStringLiteral("  ORDER BY 2, 7, 1"),
                                              QStringLiteral("/* PIXELS=120,0,300,44 */")});
        // With two columns, sort number 7 and the widths 300 and 44 have nothing to belong to.
        // They are dropped without an error, and the values around them still count.
        EXPECT_TRUE(d.kluda.isEmpty());
        ASSERT_EQ(d.stavoklis.ailes.size(), 2u);
        EXPECT_EQ(d.stavoklis.ailes[0].pikseli, 120);
        EXPECT_EQ(d.stavoklis.ailes[1].pikseli, 0);
        EXPECT_TRUE(d.stavoklis.kartot[0].atzimets && d.stavoklis.kartot[1].atzimets);
        // a number that is not one ends the reading with a message
        const IelasitaDefinicija n = ielasit(
            {sakums, select, QStringLiteral("  ORDER BY 1; DROP"), QStringLiteral("/* HEAD_1=vēlāk */")});
        // "1; DROP" is not a number, so reading stops at that line and the heading after it is
        // never taken over.
        EXPECT_FALSE(n.kluda.isEmpty());
        EXPECT_TRUE(n.stavoklis.virsraksts1.isEmpty());
    }
}

} // namespace

namespace {

// One table entry: a name for the trace, a change to apply to the starting state, and the
// statement lines expected from it.
struct Stavoklis {
    const char* nosaukums;
    std::function<void(BrevnikStavoklis&, const Vardnica&)> iestatit;
    const char* rindas; // lines 2 to 6 of the file, joined by "|"
};

// Window states over the sales lines: the roads of the columns, the summing modes, subtotals on and
// off, brackets, OR and IS NULL rows, filter fields from tables no column uses.
TEST_F(DefinicijasTests, WindowStatesGiveTheirStatementsAndEachPrepares) {
    const QString gnos = QStringLiteral("N_KLPREC.GNOS"), daudz = QStringLiteral("O_PRCOUT.DAUDZUMS"),
                  summa = QStringLiteral("O_PRCOUT.DAUDZUMS*O_PRCOUT.CENA"),
                  cena = QStringLiteral("O_PRCOUT.CENA");
    const std::vector<Stavoklis> gadijumi = {
        {"plain road, nothing ticked", [&](BrevnikStavoklis&, const Vardnica&) {},
         "SELECT N_KLPREC.GNOS, O_PRCOUT.DAUDZUMS|  FROM N_KLPREC, O_PRCOUT|  WHERE O_PRCOUT.ISPRECE = "
         "N_KLPREC.ISN"},
        {"sum with an expression column",
         [&](BrevnikStavoklis& s, const Vardnica& v) {
             // The expression column has to be added before it can be ticked in the sum list.
             // GROUP BY then names just the column that isn't summed.
             ParslegtLauku(s, Lauks(v, summa));
             Atzimet(s.sumet, daudz);
             Atzimet(s.sumet, summa);
         },
         "SELECT N_KLPREC.GNOS, SUM(O_PRCOUT.DAUDZUMS), SUM(O_PRCOUT.DAUDZUMS*O_PRCOUT.CENA)|  FROM "
         "N_KLPREC, "
         "O_PRCOUT|  WHERE O_PRCOUT.ISPRECE = N_KLPREC.ISN|  GROUP BY N_KLPREC.GNOS"},
        {"summing mode 1 groups every column",
         [&](BrevnikStavoklis& s, const Vardnica&) {
             // In this mode the sum tick produces no SUM; the quantity is listed in GROUP BY with
             // the name, so equal rows fold into one.
             s.summesanaFlag = 1;
             Atzimet(s.sumet, daudz);
         },
         "SELECT N_KLPREC.GNOS, O_PRCOUT.DAUDZUMS|  FROM N_KLPREC, O_PRCOUT|  WHERE O_PRCOUT.ISPRECE = "
         "N_KLPREC.ISN|  "
         "GROUP BY N_KLPREC.GNOS, O_PRCOUT.DAUDZUMS"},
        {"subtotals on without a group tick keep the statement plain",
         [&](BrevnikStavoklis& s, const Vardnica&) {
             s.starpsumma = true;
             Atzimet(s.sumet, daudz);
         },
         "SELECT N_KLPREC.GNOS, O_PRCOUT.DAUDZUMS|  FROM N_KLPREC, O_PRCOUT|  WHERE O_PRCOUT.ISPRECE = "
         "N_KLPREC.ISN"},
        {"sort ticks and a bracket of an OR",
         [&](BrevnikStavoklis& s, const Vardnica& v) {
             Atzimet(s.kartot, daudz);
             // The bracket is the first filter row here, so it follows the join condition directly
             // and the AND before it must still be written.
             s.filtrs = {Markieris(kAtverMarkieris),
                         Filtrs(v, gnos, QStringLiteral("Vienāds"), QStringLiteral("A")),
                         Markieris(kVaiMarkieris),
                         Filtrs(v, gnos, QStringLiteral("Nav vienāds"), QStringLiteral("B")),
                         Markieris(kAizverMarkieris),
                         FiltraRinda{}};
         },
         "SELECT N_KLPREC.GNOS, O_PRCOUT.DAUDZUMS|  FROM N_KLPREC, O_PRCOUT|  WHERE O_PRCOUT.ISPRECE = "
         "N_KLPREC.ISN  AND  "
         "(  N_KLPREC.GNOS = 'A' OR  N_KLPREC.GNOS != 'B' ) |  ORDER BY 2"},
        {"an OR outside brackets and IS NULL rows",
         [&](BrevnikStavoklis& s, const Vardnica& v) {
             // AND binds tighter than OR, so in the flat text of the file the join covers only the
             // first condition. The statement that runs puts the whole filter in brackets after
             // the joins. There is no blank last row here, and the file must still come back the
             // same.
             s.filtrs = {Filtrs(v, gnos, QStringLiteral("IS NULL"), {}), Markieris(kVaiMarkieris),
                         Filtrs(v, cena, QStringLiteral("IS NOT NULL"), {}),
                         Filtrs(v, daudz, QStringLiteral("Mazāks vienāds"), QStringLiteral("-3"))};
         },
         "SELECT N_KLPREC.GNOS, O_PRCOUT.DAUDZUMS|  FROM N_KLPREC, O_PRCOUT|  WHERE O_PRCOUT.ISPRECE = "
         "N_KLPREC.ISN  AND  "
         "N_KLPREC.GNOS IS NULL  OR  O_PRCOUT.CENA IS NOT NULL  AND  O_PRCOUT.DAUDZUMS <= -3"},
        {"filter fields of tables no column uses bring their tables and joins",
         [&](BrevnikStavoklis& s, const Vardnica& v) {
             // With quantity as the only column, the filter has to bring in its own tables.
             // N_KLIENT has no direct link to O_PRCOUT, so O_PAVOUT joins the list as the bridge,
             // and N_DEPART is reached through it as well.
             s.ailes.clear();
             s.kartot.clear();
             s.sumet.clear();
             s.grupet.clear();
             ParslegtLauku(s, Lauks(v, daudz));
             s.filtrs = {
                 Filtrs(v, QStringLiteral("N_KLIENT.GNOS"), QStringLiteral("Vienāds"), QStringLiteral("SIA")),
                 Filtrs(v, QStringLiteral("N_DEPART.GNOS"), QStringLiteral("Vienāds"),
                        QStringLiteral("Rīga"))};
         },
         "SELECT O_PRCOUT.DAUDZUMS|  FROM O_PRCOUT, N_KLIENT, O_PAVOUT, N_DEPART|  WHERE O_PAVOUT.ISKLIENT = "
         "N_KLIENT.ISN "
         "AND O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN AND O_PAVOUT.ISNODALA = N_DEPART.ISN AND   N_KLIENT.GNOS = "
         "'SIA' AND  "
         "N_DEPART.GNOS = 'Rīga'"},
        {"incomplete rows and an unknown operator are passed over",
         [&](BrevnikStavoklis& s, const Vardnica& v) {
             // One row lacks a value, one an operator, and one is blank. None leaves a trace, not
             // even a dangling AND after the join.
             s.filtrs = {Filtrs(v, gnos, QStringLiteral("Vienāds"), {}),
                         Filtrs(v, gnos, {}, QStringLiteral("A")), FiltraRinda{}};
         },
         "SELECT N_KLPREC.GNOS, O_PRCOUT.DAUDZUMS|  FROM N_KLPREC, O_PRCOUT|  WHERE O_PRCOUT.ISPRECE = "
         "N_KLPREC.ISN"},
    };
    // Restored before each case, since iestatit changes s in place and its ticks would otherwise
    // carry over into the next one.
    const BrevnikStavoklis sakums = s;
    for (const Stavoklis& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        s = sakums;
        g.iestatit(s, v);
        const BrevnikDefinicija d = Veidot();
        QStringList vidus;
        // Leaves out the comment lines, so a case spells out just the SELECT, FROM, WHERE, GROUP
        // BY and ORDER BY lines it expects.
        for (const QString& r : d.rindas)
            if (!r.startsWith(QLatin1String("/*"))) vidus << r;
        EXPECT_EQ(vidus.join(QLatin1Char('|')).toStdString(), g.rindas);
        EXPECT_EQ(Sagatavot(d.izpildamais), QString());
        // loading the file and building again gives the same file
        EXPECT_EQ(PecIelasisanas(DefinicijasBaiti(d.rindas)), DefinicijasBaiti(d.rindas));
    }
}

} // namespace
