/*
 * Checks two acts printed from the same waybill: the receiver's act of TPrPienNodAktsYfrel and the
 * credit act of TPrKredit. SetUp makes a standard waybill and gives one line a comment;
 * sagatavot() then runs whichever form it is handed. The tests compare element texts, golden dumps
 * and, for the first act, the text read back from a PDF.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrKreditForm.h"
#include "documents/izrakstisana/druka/PrPienNodAktsYfrelForm.h"

namespace {

class PienNodAktsTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        pz = parasta();
        // only the bread has a comment
        exec(QStringLiteral("UPDATE O_PRCOUT SET PRECKOMENT='Svaiga' WHERE ISPAVOUT=%1 AND ISPRECE=%2")
                 .arg(pz)
                 .arg(maize));
    }
    // A template, as the two forms are used through members of the same name: PavadzISN and
    // QuickRep1. A new form can be passed in if it has both.
    template <class F> rep::Document sagatavot(F* f) {
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    qint64 pz = 0;
};

// Prices with VAT without the markup or discount; the stored totals; a comment line only under the line
// that has one; the default VAT rate in the caption.
TEST_F(PienNodAktsTests, ReceiverActWithCommentBandPerLine) {
    const rep::Document d = sagatavot(izrForma<TPrPienNodAktsYfrel>());
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/pien_nod_akts.dump"));
    // Prices include VAT: 0.50 x 1.21 = 0.605, 1.30 x 1.05 = 1.365, and 0.10 without VAT. The line
    // amounts add up to 15.83, yet DTKopsumma is 14.62, because the totals are the waybill's
    // stored ones and not a sum of the printed lines.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"DTSerija", "AB"},
        {"DTNrPavadz", "123"},
        {"lbDatumsVardiem", "2024.gada 05.martā"},
        {"DTKlients", "SIA Piegādātājs"},
        {"DTRegNr", "40009"},
        {"CENA", "0.605|1.365|0.100"},
        {"SUMMA", "12.100|2.730|1.000"},
        {"DTPrecKoment", "Svaiga"},
        {"DTBezPvn", "12.60"},
        {"QRLabel1", "PVN 21 %"},
        {"DTPvn", "2.02"},
        {"DTKopsumma", "14.62"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    // Three lines print but the comment band is placed once, under the bread.
    EXPECT_EQ(joslas(d).count(QStringLiteral("bndKomentars")), 1);
    EXPECT_EQ(
        atskaitesRindas(z.conn(), QString::fromUtf8("PrPienNodAktsYfrel PREČU PIEŅEMŠANAS-NODOŠANAS AKTS")),
        1);

    // a rate with a fraction prints with the program's separator
    iestatit("DEF_PVN", "21.5");
    core::setDecimalSeparator(QLatin1Char(','));
    EXPECT_EQ(teksts(sagatavot(izrForma<TPrPienNodAktsYfrel>()), "QRLabel1"), QStringLiteral("PVN 21,5 %"));
    // The separator is program-wide and this fixture does not reset it. A failed EXPECT above does
    // not end the test, so this line is still reached.
    core::setDecimalSeparator(QLatin1Char('.'));
}

TEST_F(PienNodAktsTests, CreditActHasContractTextsAndNoComments) {
    // The waybill still has the bread's comment from SetUp, so its absence here comes from the
    // form and not from the data.
    const rep::Document d = sagatavot(izrForma<TPrKredit>());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/kredit_akts.dump"));
    EXPECT_EQ(teksts(d, "DTSerija"), QStringLiteral("<nav>"));
    EXPECT_EQ(teksts(d, "DTPrecKoment"), QStringLiteral("<nav>"));
    EXPECT_EQ(teksts(d, "lbLigums"), QString::fromUtf8("Līguma Nr.___________"));
    EXPECT_EQ(teksts(d, "lbLoma1"), QString::fromUtf8("Kreditētājs"));
    EXPECT_EQ(teksts(d, "SUMMA"), QStringLiteral("12.100|2.730|1.000"));
}

// The act saved as PDF reads back with its heading, lines and totals.
TEST_F(PienNodAktsTests, PdfShowsHeadingLinesAndTotals) {
    // The PDF is read with an outside program, so the test is skipped where that is not installed.
    if (!irPdftotext()) GTEST_SKIP() << "pdftotext is not installed";
    TPrPienNodAktsYfrel* f = izrForma<TPrPienNodAktsYfrel>();
    f->PavadzISN = int(pz);
    const QString pdf = dir.path() + QStringLiteral("/akts.pdf");
    f->QuickRep1.exportFile(pdf);
    const QString t = pdfTeksts(pdf);
    // Looks for pieces of text and not for their order or place, as the layout of the extracted
    // text is not under test. On failure the whole text is printed.
    for (const char* gaidits : {"PREČU PIEŅEMŠANAS NODOŠANAS AKTS", "Ūdens 0,5 l", "12.100", "Maize",
                                "Svaiga", "Depozīta pudele", "SUMMA APMAKSAI", "14.62", "PVN 21 %", "2.02"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(gaidits))) << gaidits << "\n" << t.toStdString();
}

// Without lines, or without the client row, nothing prints.
TEST_F(PienNodAktsTests, NothingPrintsWithoutLines) {
    // Replaces the standard waybill with a header that has totals but no lines; both acts must
    // come out without pages.
    pz = galva(1, 0.21);
    EXPECT_TRUE(sagatavot(izrForma<TPrPienNodAktsYfrel>()).pages.empty());
    EXPECT_TRUE(sagatavot(izrForma<TPrKredit>()).pages.empty());
}

} // namespace
