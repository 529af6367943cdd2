/*
 * Checks the monthly act of TPrPienNodIzrKivmar: its period, amounts, saving from the preview and
 * behaviour when its query fails. SetUp moves a standard waybill to February of a leap year, and
 * sagatavot() prints it. The preview test puts its own runner in place of the dialog, and TearDown
 * removes it again. KludainsAkts swaps the lines query for a failing one while the rest of the
 * form stays as it is.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrPienNodIzrKivmarForm.h"
#include "platform/report/Preview.h"

#include <QFile>

namespace {

// The act whose lines query the database refuses.
class KludainsAkts : public TPrPienNodIzrKivmar {
public:
    using TPrPienNodIzrKivmar::TPrPienNodIzrKivmar;

protected:
    // Keeps the :ISN parameter of a lines query, so what fails is the unknown column and not the
    // binding.
    QString RindasSql() const override {
        return QStringLiteral("SELECT NAV_TADAS FROM O_PAVOUT WHERE ISN=:ISN");
    }
};

class MenesaAktsTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        // a leap-year February
        pz = parasta();
        // The blanks in the number are there to show the trimming in the title: "AKTS Nr.
        // 45-15.02.2024".
        exec(QStringLiteral("UPDATE O_PAVOUT SET DATUMS='15.02.2024', NR_PAVADZ='  45 ' WHERE ISN=%1")
                 .arg(pz));
    }
    void TearDown() override {
        // The preview runner is global and the one set in PreviewSavesAsText refers to that test's
        // local variables. It must not outlive the test, so one that does nothing replaces it.
        rep::setPreviewRunner([](rep::PreviewDialog&) {});
    }
    rep::Document sagatavot() {
        TPrPienNodIzrKivmar* f = izrForma<TPrPienNodIzrKivmar>();
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    qint64 pz = 0;
};

TEST_F(MenesaAktsTests, PeriodIsTheWholeMonth) {
    // A day inside the month, its first day and its last day, with February in a leap and a common
    // year, and a December that must not run into the next year.
    const struct {
        QDate datums;
        const char* periods;
    } cases[] = {
        {QDate(2024, 2, 15), "01.02.2024-29.02.2024"},
        {QDate(2023, 2, 1), "01.02.2023-28.02.2023"},
        {QDate(2024, 12, 31), "01.12.2024-31.12.2024"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MenesaPeriods(c.datums), QString::fromLatin1(c.periods));
}

// Prices without VAT as stored; the line amount with all its decimals, its total with two.
TEST_F(MenesaAktsTests, ActOfLeapYearFebruary) {
    // Four decimals tell the rounded price from the exact one: the price prints as 0.123, but the
    // amount is 10 x 0.1234 = 1.234. The total 10 + 2.6 + 1.234 = 13.834 prints as 13.83.
    exec(
        QStringLiteral("UPDATE O_PRCOUT SET CENA=0.1234 WHERE ISPAVOUT=%1 AND ISPRECE=%2").arg(pz).arg(tara));
    const rep::Document d = sagatavot();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/pien_nod_menesis.dump"));
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"shISIORGNOS", "SIA Zovade"},          {"TitleTXT", "AKTS Nr. 45-15.02.2024"},
        {"QRDBText4", "01.02.2024-29.02.2024"}, {"DTKlients", "SIA Piegādātājs"},
        {"CENA", "0.500|1.300|0.123"},          {"SUMMABEZPVN", "10|2.6|1.234"},
        {"QRExprDaudzums", "32.000"},           {"QRExprSumma", "13.83"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
}

// The preview saves the act as a text file.
TEST_F(MenesaAktsTests, PreviewSavesAsText) {
    const QString fails = dir.path() + QStringLiteral("/akts.txt");
    // Has to be set before preview(), which hands the dialog to this runner; the file is saved
    // from there without a user.
    rep::setPreviewRunner([&](rep::PreviewDialog& dlg) { EXPECT_TRUE(dlg.saveTo(fails)); });
    TPrPienNodIzrKivmar* f = izrForma<TPrPienNodIzrKivmar>();
    f->PavadzISN = int(pz);
    f->QuickRep1.preview();
    QFile t(fails);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    const QString teksts = QString::fromUtf8(t.readAll());
    for (const char* gaidits : {"AKTS Nr. 45-15.02.2024", "01.02.2024-29.02.2024", "Maize", "Izsniedza"})
        EXPECT_TRUE(teksts.contains(QString::fromUtf8(gaidits))) << gaidits;
    // the preview's run and the save's
    EXPECT_EQ(atskaitesRindas(z.conn(), QString::fromUtf8("PrPienNodIzrKivmar PIEŅEMŠANAS-NODOŠANAS AKTS")),
              2);
}

// A failing lines query goes to the error handler; the act prints nothing and the title keeps "AKTS".
TEST_F(MenesaAktsTests, FailedLinesQueryIsReportedAndRunGoesOn) {
    // Built directly on the connection, as the test needs the derived class with the failing
    // query.
    KludainsAkts f(z.conn());
    f.PavadzISN = int(pz);
    const rep::Document d = f.QuickRep1.prepare();
    EXPECT_TRUE(d.pages.empty());
    // An assertion, because front() must not be called on an empty list.
    ASSERT_EQ(zinas.shown.size(), 1);
    // The tag names the base form, although the object is a KludainsAkts.
    EXPECT_TRUE(zinas.shown.front().contains(QStringLiteral("TPrPienNodIzrKivmar::QuickRep1BeforePrint")));
    EXPECT_TRUE(zinas.shown.front().contains(QString::fromUtf8("Kļūda:\n")));
    EXPECT_EQ(f.QuickRep1.element(QStringLiteral("TitleTXT"))->caption, QStringLiteral("AKTS"));
}

} // namespace
