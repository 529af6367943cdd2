/*
 * Checks two printed invoice forms by preparing them for orders written straight into the database
 * and comparing the element texts of the resulting document. A test inserts an order with its
 * lines, calls saglabat, then runs sagatavot, which gives the form its session and order key and
 * returns the prepared pages. The amounts are small enough to work out the totals by hand. The
 * payment schedule is a text column of the order that the forms turn into sentences.
 */
#include "tests/documents/pasutijumi/druka/PasutDrukasTesti.h"

#include "common/output/Sumlat.h"
#include "documents/pasutijumi/druka/PrRekinsBezAtlaidesForm.h"
#include "documents/pasutijumi/druka/PrRekinsDerigTerm2Form.h"
#include "platform/core/DayNumber.h"

namespace {

class RekinaRamisTests : public PasutDrukasTests {
protected:
    void TearDown() override {}
    // The session is handed over at every run, so a change made to z.dati between two runs, such
    // as the cleared user name below, can reach the form.
    template <class F> rep::Document sagatavot(F* f, qint64 p) {
        sesija(*f);
        f->PasutijumaIsn = int(p);
        return f->QuickRep1.prepare();
    }
};

TEST(DerigumaTerminsTest, WholeThirds) {
    // A third of the days is cut to a whole number first and then doubled: 10 gives 3 and so 6,
    // 3.9 gives 1 and so 2. The case of 2 days tells this apart from cutting at the end, which
    // would give 1 instead of 0.
    const QDate s(2024, 3, 5);
    const std::pair<double, int> cases[] = {{10, 6}, {2, 0}, {0, 0}, {9, 6}, {3.9, 2}};
    for (const auto& [dienas, klat] : cases)
        EXPECT_EQ(DerigumaTermins(s, dienas), s.addDays(klat)) << dienas;
}

// The invoice without discount columns: the discounted price and sum, the 5 % split, the schedule
// with its cut and final line, the title by direction, the department's requisites under the firm's
// name and the manager line.
TEST_F(RekinaRamisTests, WithoutDiscountColumns) {
    exec("UPDATE N_ISI SET ISIBANKKODS='HABALV22'");
    // A schedule record is date|amount|percent|caption, one to a line. Without a caption the
    // payment is named by its number; without a date the sentence ends after its last word.
    const qint64 p = pasutijums(2, QStringLiteral(", APMNOTTERMINI"),
                                QStringLiteral(", '10.03.2024|30|30|Avanss\r\n|50||\r\n'"));
    // 3 x 10 less 10 % is 27, and with 73 the total is 100, so payments of 30 and 50 leave 20 for
    // the final line.
    rinda(p, udens, 3, 10, 0, -10);
    rinda(p, maize, 1, 73, 0);
    saglabat();
    TPrRekinsBezAtlaides* f = pasutForma<TPrRekinsBezAtlaides>();
    rep::Document d = sagatavot(f, p);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/pasutijumi/druka/bez_atlaides.dump"));
    const std::pair<const char*, const char*> gaidits[] = {
        {"TitleTXT", "RĒĶINS-FAKTŪRA 17-05.03.2024"},
        {"NosutGNOS", "Nosūtītājs :"},
        {"SanGNOS", "Saņēmējs :"},
        {"NosutJuridAdrese1", "Rīga, Brīvības 1"},
        {"NosutKods1", "HABALV22"},
        {"SanKods1", "PARXLV22"},
        {"CENABEZPVN", "9.000|73.000"},
        {"SUMMABEZPVN", "27.000|73.000"},
        {"lbApmRinda", "Avanss-EUR 30.00(30%) līdz 10.03.2024\n2. Maksājums EUR 50.00 līdz \nGalīgais "
                       "maksājums EUR 20.00 līdz 20.03.2024"},
        {"shPVNKopaLabel", "PVN 21 %"},
        {"shPVN5Label", "<nav>"},
        {"shKopsumma", "100.00"},
        {"shVaditajs", "Izpildītājs :________________________________(Anna Ozola)"},
    };
    for (const auto& [el, txt] : gaidits)
        EXPECT_EQ(teksts(d, el), QString::fromUtf8(txt)) << el;
    EXPECT_EQ(teksts(d, "QRDBText5"), SumLat(100, QString(), QString()));

    // the department's requisites with the firm's name; the manager from the settings
    exec(QStringLiteral(
             "UPDATE O_PASPAV SET REKVIZITIFROM=2, PIEGADPIRCEJS=1, APMNOTTERMINI=NULL WHERE ISN=%1")
             .arg(p));
    exec("UPDATE N_ISI2 SET VADITAJS='Juris Kalns'");
    // With the user's full name empty, the signature line changes its caption and takes VADITAJS.
    z.dati.LietotajaPilnaisVards.clear();
    d = sagatavot(f, p);
    EXPECT_EQ(teksts(d, "TitleTXT"), "PASŪTĪJUMS 17-05.03.2024");
    EXPECT_EQ(teksts(d, "NosutGNOS"), "Pasūtītājs :");
    EXPECT_EQ(teksts(d, "NosutGNOS1"), "SIA Zovade");
    EXPECT_EQ(teksts(d, "NosutJuridAdrese1"), "Rīga, Depo 1");
    EXPECT_EQ(teksts(d, "NosutKonts1"), "LV22DEP");
    // The firm's bank code is still in N_ISI, yet the element stays empty once the department's
    // requisites are chosen.
    EXPECT_EQ(teksts(d, "NosutKods1"), "");
    EXPECT_EQ(teksts(d, "shVaditajs"), "Vadītājs :________________________________(Juris Kalns)");
    EXPECT_EQ(teksts(d, "lbApmRinda"), "<nav>");
}

// Schedules over the total, with an amount that is no number, and the shelf-life variant's words and
// dates; 5 % lines split the VAT.
TEST_F(RekinaRamisTests, ScheduleEdgesShelfLifeAndVat5) {
    exec(QStringLiteral("UPDATE N_KLPREC SET DERDIENAS=10 WHERE ISN=%1").arg(maize));
    const qint64 p =
        pasutijums(2, QStringLiteral(", APMNOTTERMINI"),
                   QStringLiteral(", '01.03.2024|abc||\n02.03.2024|80||\n03.03.2024|40||\n04.03.2024|5||'"));
    // The total is 105.00 + 6.05 = 111.05. After the payment of 80 only 31.05 is left, so the 40
    // is cut to that and the record of 5 has nothing to take.
    rinda(p, maize, 10, 10, 5);
    rinda(p, udens, 10, 0.5, 21);
    saglabat();
    // Each # stands for a line break. The record with the amount abc leaves an empty line and uses
    // up no payment number; the last record leaves an empty line too.
    const QString grafiks =
        QStringLiteral("#1. Maksājums EUR 80.00 līdz 02.03.2024#2. Maksājums EUR 31.05 līdz 03.03.2024#");
    rep::Document d = sagatavot(pasutForma<TPrRekinsBezAtlaides>(), p);
    EXPECT_EQ(teksts(d, "lbApmRinda"), QString(grafiks).replace(u'#', u'\n'));
    EXPECT_EQ(teksts(d, "shPVN5Label"), "PVN 5 %");
    EXPECT_EQ(teksts(d, "shPVN5Value"), "5.00");
    EXPECT_EQ(teksts(d, "shPVN18Label"), "PVN 21 %");
    EXPECT_EQ(teksts(d, "shPVN18Value"), "1.05");
    EXPECT_EQ(teksts(d, "shPVNKopaLabel"), "PVN KOPĀ");

    d = sagatavot(pasutForma<TPrRekinsDerigTerm2>(), p);
    EXPECT_EQ(teksts(d, "lbApmRinda"), QString(grafiks).replace(u'#', u'\n'));
    // The terms count from the day of the run, so the expected dates are built from it. The
    // bread's 10 days give 6, and the other goods, with no days set here, give today.
    EXPECT_EQ(teksts(d, "ShDerTermins"),
              core::dateText(QDate::currentDate().addDays(6)) + u'|' + core::dateText(QDate::currentDate()));
    EXPECT_EQ(teksts(d, "ShDerTerminsCaption"), "Derīguma termiņš");

    // a short schedule leaves a final payment, in the order's currency too
    exec(QStringLiteral("UPDATE O_PASPAV SET APMNOTTERMINI='01.03.2024|10||' WHERE ISN=%1").arg(p));
    // 111.05 - 10 leaves 101.05, due on a date that does not come from the schedule.
    EXPECT_EQ(teksts(sagatavot(pasutForma<TPrRekinsDerigTerm2>(), p), "lbApmRinda"),
              "1. Maksājums EUR 10.00 līdz 01.03.2024\nGalīgais maksājums EUR 101.05 līdz 20.03.2024");
}

} // namespace
