/*
 * Runs two VAT annex reports, one of EU purchases and one of sales, on a test database and checks
 * their rows, their printed form and the file they export. SetUp fixes the firm's settings, a test
 * then commits its own waybills, and forma builds the report form with a fixed clock and March
 * 2024 as the period. Preparing the form fills Rindas and produces the file, so both are read only
 * after prepare. The file is checked as a whole against a golden copy, then parsed so that
 * elementi can verify the order of elements and vertiba single values.
 */
#include "tests/reports/declarations/DeklaracijuFixture.h"

#include "platform/core/Rounding.h"
#include "platform/office/XmlTree.h"
#include "platform/report/Document.h"
#include "reports/declarations/PrPVN_2_1000Form.h"
#include "reports/declarations/PrPVN_3_1000Form.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

#include "tests/testlib/FormasSesija.h"
#include <QFile>
#include <QStringDecoder>
#include <memory>

namespace {

class PVNPielikumiTests : public DeklaracijuTests {
protected:
    void SetUp() override {
        DeklaracijuTests::SetUp();
        db::SaveScope save(z.conn());
        // The 21 set here is the default rate behind the VAT figures expected in EuPurchases,
        // where the waybills themselves hold no VAT.
        exec("UPDATE N_ISI2 SET DEF_PVN = 21, GRAMATV_AMATS = 'Galvenā grāmatvede'");
        // the mail server's user name is no address: the file names the firm's own
        exec("UPDATE N_ISI SET ISIUSER_MAIL = 'birojs', ISIFROM_ADRESS = 'gramatvediba@zovade.lv'");
        // With every existing sale at zero, only the sales that SalesPartThree adds with amounts
        // of their own can reach its expected rows.
        exec("UPDATE O_PAVOUT SET BEZPVNSUMMA = 0, PVNSUMMA = 0");
        save.commit();
    }
    // F has to offer a constructor from the connection, a QuickRep1 with a clock, and
    // UzstaditPeriodu. The clock is pinned to 2 April 2024, 09:30, since a printed run time would
    // otherwise differ from the golden dump on every run.
    template <class F> std::unique_ptr<F> forma() {
        auto f = std::make_unique<F>(z.conn());
        f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        f->UzstaditPeriodu(marts1, marts31);
        return f;
    }
    // A file that cannot be opened comes back as empty bytes, so a report that wrote nothing shows
    // up as a golden mismatch. The bytes are read without text translation, which keeps line ends
    // and the code page as written.
    QByteArray fails(const char* vards) const {
        QFile f(dir.file(QString::fromLatin1(vards)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Lists elements depth first, a parent before its children, as "depth name"; text and other
    // nodes are skipped. Called on the tree's root it gives the document element depth 0, so one
    // list comparison pins names, nesting and order together.
    static QStringList elementi(const office::XmlNode* n, int dzilums = 0) {
        QStringList s;
        for (int i = 0; i < n->childCount(); ++i) {
            const office::XmlNode* b = n->child(i);
            if (b->kind() != office::XmlNode::Element) continue;
            s << QStringLiteral("%1 %2").arg(dzilums).arg(b->name());
            s << elementi(b, dzilums + 1);
        }
        return s;
    }
    // Looks only among the direct children of n and takes the value of the first node inside the
    // first match. A missing element and an empty one both give an empty string; telling them
    // apart is left to the elementi comparison.
    static QString vertiba(const office::XmlNode* n, const char* vards) {
        const office::XmlNode* b = n->firstChild(QString::fromLatin1(vards));
        return b && b->childCount() ? b->child(0)->value() : QString();
    }
    static QStringList galva() {
        QStringList s = {"0 DokPVNv4",  "1 ParskGads",           "1 NmrKods",    "1 Epasts", "1 Talrunis",
                         "1 SummaParm", "1 ParmaksUzKontuSumma", "1 IbanNumurs", "1 PVN"};
        // Position 6 lies right after "1 SummaParm" and before "1 ParmaksUzKontuSumma".
        s.insert(6, QStringLiteral("1 ParmaksUzKontu"));
        // These are at depth 2 because they are children of PVN, which therefore has to stay the
        // last entry of the list above.
        for (const char* r :
             {"R41", "R411", "R42", "R43", "R46", "R47", "R48", "R481", "R482", "R49", "R50", "R51", "R52",
              "R53", "R54",  "R55", "R56", "R57", "R61", "R62", "R63",  "R64",  "R65", "R66", "R67"})
            s << QStringLiteral("2 ") + QString::fromLatin1(r);
        return s;
    }
};

// EU purchases: waybills of kinds 5 to 7 only, VAT at the default rate whatever the waybill holds, the
// amount in the currency of the lowest-key line (none without lines or at rate 0), rows numbered from 1
// at every run with the totals of that run; the file byte for byte with its elements in order.
TEST_F(PVNPielikumiTests, EuPurchases) {
    {
        db::SaveScope save(z.conn());
        // The waybill's own VAT is stored as 0 on purpose: a figure such as 210 for 1000 can then
        // only come from the default rate. The returned key lets lines be attached afterwards.
        const auto pz = [&](qint64 kl, const char* datums, double bezPvn, int darijums) {
            const qint64 p = sanemts(datums, kl, "11", "3", "DAP", "EUR", 1);
            exec(QStringLiteral(
                     "UPDATE O_PAVADZ SET BEZPVNSUMMA = %1, PVNSUMMA = 0, PVN_DARVEIDS = %2 WHERE ISN = %3")
                     .arg(bezPvn)
                     .arg(darijums)
                     .arg(p));
            return p;
        };
        const auto rinda = [&](qint64 p, const char* valuta, double kurss, double cena) {
            exec(QStringLiteral(
                     "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, VALUTA, VAL_KURSS) "
                     "VALUES (%1, %2, 1, %3, 21, '%4', %5)")
                     .arg(p)
                     .arg(udens)
                     .arg(cena)
                     .arg(QString::fromLatin1(valuta))
                     .arg(kurss));
        };
        const qint64 bez = pz(vacija, "02.03.2024", 1000, 5);
        const qint64 usd = pz(vacija, "03.03.2024", 110, 6);
        // The USD line goes in before the EUR one so that it is the line that decides the
        // currency: 110 / 1.1 = 100 USD. Swapping the two calls would change the expected result.
        rinda(usd, "USD", 1.1, 100);
        rinda(usd, "EUR", 1, 10);
        // At rate 0 there is nothing to divide by, so this row must come out with neither an
        // amount in currency nor a currency code.
        const qint64 nulle = pz(lietuva, "04.03.2024", 50, 7);
        rinda(nulle, "PLN", 0, 50);
        // the lines' triggers total the waybills anew: the amounts as the supplier invoiced them
        for (const auto& [p, summa] : {std::pair{bez, 1000.0}, std::pair{usd, 110.0}, std::pair{nulle, 50.0}})
            exec(QStringLiteral("UPDATE O_PAVADZ SET BEZPVNSUMMA = %1, PVNSUMMA = 0 WHERE ISN = %2")
                     .arg(summa)
                     .arg(p));
        exec(QStringLiteral("UPDATE N_KLIENT SET PVNKODS = 'LT123456789' WHERE ISN = %1").arg(lietuva));
        exec(QStringLiteral("UPDATE N_KLIENT SET PVNKODS = 'DE12345678' WHERE ISN = %1").arg(vacija));
        pz(vacija, "05.03.2024", 70, 4); // a domestic kind: not here
        save.commit();
    }
    auto f = forma<TPrPVN_2_1000>();
    // The same form object is prepared twice, so rows left over from the first run would make the
    // count 6 instead of 3. The printed form is compared on the first pass only; the rows and the
    // file examined below are those of the second.
    for (int k = 0; k < 2; ++k) {
        const rep::Document d = testlib::arSesiju(*f).prepare();
        ASSERT_EQ(f->Rindas().size(), 3u);
        if (k == 0)
            EXPECT_TRUE(
                testlib::matchesGolden(rep::dump(d), "tests/reports/declarations/golden/pvn_2_1000.dump"));
    }
    const PVN2Rinda& lt = f->Rindas()[2];
    EXPECT_EQ(lt.DarijumaVeids(), QStringLiteral("C"));
    EXPECT_FALSE(lt.summaValuta.has_value());
    const PVN2Rinda& de = f->Rindas()[0];
    EXPECT_NEAR(de.pvn, 210, 1e-9);
    EXPECT_FALSE(de.summaValuta.has_value());
    EXPECT_EQ(f->Rindas()[1].valuta, QStringLiteral("USD"));
    EXPECT_NEAR(*f->Rindas()[1].summaValuta, 100, 1e-9);

    const QByteArray xml = fails("EDS_PVN_2_1000.DUF");
    // The file is encoded in windows-1257, so it is decoded for the comparison with the golden
    // text, while the XML parser further down gets the raw bytes.
    QStringDecoder cp1257("windows-1257");
    EXPECT_TRUE(
        testlib::matchesGolden(cp1257.decode(xml), "tests/reports/declarations/golden/EDS_PVN_2_1000.DUF"));
    office::XmlTree t;
    ASSERT_TRUE(t.parse(xml));
    QStringList gaidits = {"0 DokPVNPESv1", "1 NmrKods", "1 NmNosaukums", "1 Amats",
                           "1 Talrunis",    "1 SastDat", "1 ParskGads",   "1 ParskMen",
                           "1 AtbPers",     "1 Tab",     "2 Rs"};
    for (int i = 0; i < 3; ++i)
        gaidits << QStringList{"3 R",           "4 Npk",       "4 DpValsts",      "4 DpNumurs",
                               "4 DpNosaukums", "4 DarVeids",  "4 VertibaBezPvn", "4 PvnVertiba",
                               "4 DokNumurs",   "4 DokDatums", "4 ValVeriba",     "4 ValKods"};
    // The totals are siblings of Rs, not part of it, and follow after all three rows.
    gaidits << QStringList{"2 VertibaBezPvnSum", "2 PvnVertibaSum"};
    EXPECT_EQ(elementi(t.root()), gaidits);
    const office::XmlNode* tab = t.documentElement()->firstChild(QStringLiteral("Tab"));
    const QVector<office::XmlNode*> r = tab->firstChild(QStringLiteral("Rs"))->children(QStringLiteral("R"));
    EXPECT_EQ(vertiba(r[0], "Npk"), QStringLiteral("1"));
    EXPECT_EQ(vertiba(r[2], "Npk"), QStringLiteral("3"));
    // 11 characters are split, 10 are not
    EXPECT_EQ(vertiba(r[2], "DpValsts"), QStringLiteral("LT"));
    EXPECT_EQ(vertiba(r[2], "DpNumurs"), QStringLiteral("123456789"));
    // The code begins with DE, yet the country stays empty: it is the length that decides, not the
    // letters.
    EXPECT_EQ(vertiba(r[0], "DpValsts"), QString());
    EXPECT_EQ(vertiba(r[0], "DpNumurs"), QStringLiteral("DE12345678"));
    // A row without an amount in currency still writes both elements, as 0.00 and an empty code.
    EXPECT_EQ(vertiba(r[2], "ValVeriba"), QStringLiteral("0.00"));
    EXPECT_EQ(vertiba(r[2], "ValKods"), QString());
    EXPECT_EQ(vertiba(r[1], "ValVeriba"), QStringLiteral("100.00"));
    EXPECT_EQ(vertiba(r[1], "ValKods"), QStringLiteral("USD"));
    EXPECT_EQ(vertiba(r[0], "DokDatums"), QStringLiteral("2024-03-02T00:00:00"));
    // This is the last day of the period, not the clock's 2 April.
    EXPECT_EQ(vertiba(t.documentElement(), "SastDat"), QStringLiteral("2024-03-31T00:00:00"));
    EXPECT_EQ(vertiba(t.documentElement(), "ParskMen"), QStringLiteral("03"));
    // the second run's totals are its own rows', not added to the first's
    EXPECT_EQ(vertiba(tab, "VertibaBezPvnSum"), QStringLiteral("1160.00"));
    // 21% of 1000, 110 and 50 is 210.00 + 23.10 + 10.50 = 243.60.
    EXPECT_EQ(vertiba(tab, "PvnVertibaSum"), QStringLiteral("243.60"));
}

// Sales: a client's 200 on its own with its kind and line, its 100 and 60 summed as "V" on line 41 dated
// with the period, a namesake card apart, the rest as "T"; sales without VAT and to clients marked without
// VAT are in; a sale without a recorded kind is kind 1.
TEST_F(PVNPielikumiTests, SalesPartThree) {
    qint64 bralis = 0;
    {
        db::SaveScope save(z.conn());
        // The card has the same name as the existing buyer but its own key and VAT number, so
        // grouping by name would wrongly merge the two clients' sales.
        bralis = ins("INSERT INTO N_KLIENT (GNOS, PVNKODS, NAVAPGRNOD) VALUES ('UAB Pirkėjas', 'LT200', 'T') "
                     "RETURNING ISN");
        // dokVeids and rinda go into the SQL text as they are: "NULL" becomes a real null, and a
        // text value has to bring its own quotes, as "'42'" does. likme sets the VAT, so 200 gets
        // 42.00 by default and a rate of 0 gives a sale without VAT.
        const auto pz = [&](qint64 kl, const char* datums, double bezPvn, const char* dokVeids,
                            const char* rinda, double likme = 21) {
            const qint64 p = pavadzime(datums, nodala, kl, "F");
            exec(QStringLiteral("UPDATE O_PAVOUT SET BEZPVNSUMMA = %1, PVNSUMMA = %2, PVN_DOKVEIDS = %3, "
                                "PVN_RINDASNR = %4, PZ_SERIJA = 'S' WHERE ISN = %5")
                     .arg(bezPvn)
                     .arg(core::roundMoney(bezPvn * likme / 100))
                     .arg(QString::fromLatin1(dokVeids), QString::fromLatin1(rinda))
                     .arg(p));
        };
        pz(pircejsLT, "05.03.2024", 200, "2", "'42'");
        // This sale and the next are each below the 150 named in the rest row, but together they
        // make 160, so they form a summed row of their own. The namesake's single 100 has no such
        // partner and drops into the rest.
        pz(pircejsLT, "06.03.2024", 100, "0", "'41'");
        pz(pircejsLT, "07.03.2024", 60, "0", "'41'");
        pz(bralis, "08.03.2024", 100, "NULL", "NULL", 0);
        pz(bralis, "09.03.2024", 300, "NULL", "NULL", 0);
        save.commit();
    }
    auto f = forma<TPrPVN_3_1000>();
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/declarations/golden/pvn_3_1000.dump"));
    // Flattening the rows to text lets one comparison check their order as well: single sales
    // first, then the client's sum, then the rest. The stored kind 2 is reported as 3 and a null
    // kind as 1; an unset amount would show as empty text.
    QStringList rindas;
    for (const PVN1Rinda& r : f->Rindas())
        rindas << QStringLiteral("%1|%2|%3|%4|%5")
                      .arg(r.klients, r.DokumentaVeids(), r.deklaracijasRinda,
                           r.bezPvn ? QString::number(*r.bezPvn, 'f', 2) : QString(),
                           r.datums.toString(QStringLiteral("dd.MM")));
    // the namesake card (its own key) with 100 and 300: its 300 alone, its 100 into the rest
    EXPECT_EQ(rindas,
              (QStringList{"UAB Pirkėjas|3|42|200.00|05.03", "UAB Pirkėjas|1||300.00|09.03",
                           "UAB Pirkėjas|V|41|160.00|01.03", "Darījumi zem 150 EUR|T|41|100.00|01.03"}));
    const QByteArray xml = fails("EDS_PVN_3_1000.XML");
    QStringDecoder cp1257("windows-1257");
    EXPECT_TRUE(
        testlib::matchesGolden(cp1257.decode(xml), "tests/reports/declarations/golden/EDS_PVN_3_1000.XML"));
    office::XmlTree t;
    ASSERT_TRUE(t.parse(xml));
    QStringList gaidits = galva();
    // The first two parts are expected without any children; all the rows belong to PVN1III.
    gaidits << QStringList{"1 PVN1I", "1 PVN1II", "1 PVN1III"};
    for (size_t i = 0; i < f->Rindas().size(); ++i)
        gaidits << QStringList{"2 R",         "3 DpValsts",      "3 DpNumurs",   "3 DpNosaukums",
                               "3 DarVeids",  "3 VertibaBezPvn", "3 PvnVertiba", "3 DokVeids",
                               "3 DokNumurs", "3 DokDatums"};
    EXPECT_EQ(elementi(t.root()), gaidits);
    const QVector<office::XmlNode*> r =
        t.documentElement()->firstChild(QStringLiteral("PVN1III"))->children(QStringLiteral("R"));
    ASSERT_EQ(r.size(), 4);
    // The document number in the file is the series set by the test, a dash and the waybill's
    // number.
    EXPECT_EQ(vertiba(r[0], "DokNumurs"), QStringLiteral("S-") + f->Rindas()[0].numurs);
    EXPECT_EQ(vertiba(r[2], "DarVeids"), QStringLiteral("V"));
    // A summed row has no single document date, so it carries the first day of the period, here
    // without the time part that the purchases file writes.
    EXPECT_EQ(vertiba(r[2], "DokDatums"), QStringLiteral("2024-03-01"));
}

} // namespace
