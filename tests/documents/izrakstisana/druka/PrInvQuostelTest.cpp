/*
 * Checks two English invoices: TPrInvQuostel, which has three variants, and
 * TPrInvAngliskiGalvetra. SetUp builds one waybill with a payment kind, an agent, a due date and a
 * comment, and also a second client that can act as the sender. quostel and galvetra each prepare
 * a document from the current rows, and pavadzime changes the waybill between runs. The two differ
 * in where they get the currency rate: the first uses the one stored on the waybill, the second
 * the currency table.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrInvAngliskiGalvetraForm.h"
#include "documents/izrakstisana/druka/PrInvQuostelForm.h"

namespace {

class InvQuostelTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        // The firm's second bank account. TPrInvQuostel prints this one, while
        // TPrInvAngliskiGalvetra is expected to show Swedbanka, so a mix-up of the two accounts
        // would be noticed.
        exec("UPDATE N_ISI2 SET ISIBANKNOS2='Luminor', ISINORREKINS2='LV55RIKO'");
        // Just the water gets the third article number and the KN code, so the other rows are
        // expected to print these columns empty.
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET ARTIKULS3='4750001', KN_KODS='22011011', GNOS2='Water' WHERE ISN=%1")
                 .arg(udens));
        exec(QStringLiteral("UPDATE N_KLPREC SET GNOS2='Bread' WHERE ISN=%1").arg(maize));
        const qint64 veids = ins("INSERT INTO O_APMKONTI (NOSAUKUMS) VALUES ('Pārskaitījums') RETURNING ISN");
        const qint64 agents = ins("INSERT INTO N_AGENTS (GNOS) VALUES ('Ilze Liepa') RETURNING ISN");
        // The sender borrows the bank of the client whose account is LV33PARX. It holds its own
        // key to that bank, so a test may later clear the buyer's bank without touching the
        // sender's.
        sutitajs = ins(
            "INSERT INTO N_KLIENT (GNOS, ADRESE, ADRESE2, PVNKODS, KONTS, ISBANKA) VALUES ('UAB Siuntėjas', "
            "'Vilnius, Gedimino 2', 'Kaunas, Sandėlis 1', 'LT100', 'LT77', (SELECT ISBANKA FROM N_KLIENT "
            "WHERE KONTS='LV33PARX')) "
            "RETURNING ISN");
        // The payment kind and the agent had to be inserted first, since their new keys go into
        // this row.
        pz = parasta(QStringLiteral(", PASUT_NR, APM_LIDZ, ISAPMAKSVEIDS, ISAGENTS, KOMENTARS, SOFERIS"),
                     QStringLiteral(", 'PO-55', '20.03.2024', %1, %2, 'Deliver to gate 3', 'Jānis'")
                         .arg(veids)
                         .arg(agents));
    }
    rep::Document quostel(int veids) {
        TPrInvQuostel* f = izrForma<TPrInvQuostel>();
        // Must be set before prepare; the value selects which of the three layouts is filled.
        f->UzstaditParametru(QStringLiteral("Variants"), veids);
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    rep::Document galvetra() {
        TPrInvAngliskiGalvetra* f = izrForma<TPrInvAngliskiGalvetra>();
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    void pavadzime(const QString& kopa) {
        exec(QStringLiteral("UPDATE O_PAVOUT SET %1 WHERE ISN=%2").arg(kopa).arg(pz));
    }
    qint64 pz = 0, sutitajs = 0;
};

TEST_F(InvQuostelTests, ThreeVariantsInEuroAndInACurrency) {
    // the firm's logo heads every page
    attels("ISILOGO", 8, 4, Qt::red);
    const rep::Document v1 = quostel(1);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(v1), "tests/documents/izrakstisana/druka/quostel_1.dump"));
    // The first document is already prepared and keeps its euro values; the two prepared after
    // this line see the dollar and its rate.
    pavadzime(QStringLiteral("PAVADZ_VAL='USD', VAL_KURSS=0.5"));
    const rep::Document v2 = quostel(2);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(v2), "tests/documents/izrakstisana/druka/quostel_2.dump"));
    const rep::Document v3 = quostel(3);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(v3), "tests/documents/izrakstisana/druka/quostel_3.dump"));
    // Amounts in the currency are the euro amounts divided by the rate of 0.5: a price of 0.5
    // becomes 1.000 and the total of 14.62 becomes 29.24. The sum without VAT is taken before the
    // discount, 20 x 0.5 + 2 x 1.3 + 10 x 0.1 = 13.600, and the discount of 10 % on the water,
    // 1.000, is shown on its own.
    const struct {
        const rep::Document& d;
        const char* element;
        const char* text;
    } cases[] = {
        {v1, "PIEG_NOS", "SIA Zovade"},
        {v1, "PIEG_PVNKODS", "LV40001234567"},
        {v1, "PIEG_ADRESE2", "Rīga, Ostas 5"},
        {v1, "PIEG_BANK", "Luminor"},
        {v1, "PIEG_BANK_ACCOUNT", "LV55RIKO"},
        {v1, "DTBanka", "Citadele"},
        {v1, "SanTirdzAdrese1", "Jelgava, Noliktava 4"},
        {v1, "shSoferis", "SIA Vedējs Reģ.Nr.4000 Auto AB-123 Jānis Bērziņš"},
        {v1, "DTNosaukums", "Pārskaitījums"},
        {v1, "NR_PAVADZ", "AB-123"},
        {v1, "ARTIKULS3", "4750001||"},
        {v1, "DAUDZUMS", "20  |2  |10  "},
        {v1, "QRExprDaudzums", "32"},
        {v1, "DTValuta", "EUR"},
        {v1, "QRLabel32", "LB in accordance with the course 1"},
        {v1, "SUM_WITHOUT_WAT_LVL", "13.600"},
        {v1, "shAtlaideSum_lvl", "1.000"},
        {v1, "VAT_CAPT", "VAT 21%"},
        {v1, "KOPSUMMA", "<nav>"},
        {v1, "shVal0", "<nav>"},
        {v1, "lbKomentars", ""},
        {v1, "QRLabel39", "Name, surname: ___________________________"},
        {v2, "ARTIKULS3", "A-1|M-1|T-1"},
        {v2, "CENA", "1.000|2.600|0.200"},
        {v2, "SUMMA", "18.000|5.200|2.000"},
        {v2, "QRLabel32", "LB in accordance with the course 0.5"},
        {v2, "SUM_WITHOUT_WAT", "27.200"},
        {v2, "shAtlaideSum", "2.000"},
        {v2, "KOPSUMMA", "29.24"},
        {v2, "KOPSUMMA_LVL", "14.62"},
        {v2, "shVal4", "USD"},
        {v2, "lbKomentars", "Deliver to gate 3"},
        {v3, "DAUDZUMS", "20.000  |2.000  |10.000  "},
        {v3, "QRExprDaudzums", "32.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(c.d, c.element), QString::fromUtf8(c.text)) << c.element;
    // The leading space and the double spaces are part of the expected text.
    EXPECT_EQ(teksts(v2, "QRLabel54"), QStringLiteral(" Twenty nine USD twenty  four  cents"));
}

// A waybill without VAT: the 0 % caption and the notes, where each variant puts them.
TEST_F(InvQuostelTests, ZeroVatNotesByVariant) {
    const QString lv =
        QStringLiteral("PVN 0% likme piemērota saskaņā ar likuma par PVN 28. panta 1. punkta 1. un 2. daļu.");
    const QString en = QStringLiteral(
        "0% VAT rate is applied in accordance with the law on value added tax, paragraph 28(1)1,2.");
    // Variants 1 and 2 print the English note in the comment line, in place of the waybill's
    // comment. Variant 3 keeps the comment there and appends the English note to the Latvian one;
    // when the comment is empty, the line is free and the English note moves back into it.
    const struct {
        int veids;
        QString komentars, pvn, rinda;
    } cases[] = {
        {1, QStringLiteral("Gate 3"), lv, en},
        {2, QStringLiteral("Gate 3"), lv, en},
        {3, QStringLiteral("Gate 3"), lv + en, QStringLiteral("Gate 3")},
        {3, QString(), lv, en},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.veids);
        // The waybill's stored VAT sum alone is set to 0; the lines keep their rates, so the
        // captions and notes follow the stored sum.
        pavadzime(QStringLiteral("PVNSUMMA=0, KOMENTARS='%1'").arg(c.komentars));
        const rep::Document d = quostel(c.veids);
        EXPECT_EQ(teksts(d, "VAT_CAPT"), QStringLiteral("VAT 0%"));
        EXPECT_EQ(teksts(d, "lbVATComent"), c.pvn);
        EXPECT_EQ(teksts(d, "lbKomentars"), c.rinda);
    }
}

// A rate of 0 or none divides by 1; a buyer without a bank row and a waybill without a payment kind
// still print, with those values empty; a sender client fills the seller block.
TEST_F(InvQuostelTests, RatesMissingRowsAndSenderClient) {
    pavadzime(QStringLiteral("PAVADZ_VAL='USD', VAL_KURSS=0"));
    rep::Document d = quostel(1);
    EXPECT_EQ(teksts(d, "CENA"), QStringLiteral("0.500|1.300|0.100"));
    EXPECT_EQ(teksts(d, "QRLabel32"), QStringLiteral("LB in accordance with the course 1"));
    // The currency remains USD from the first step, so this covers a foreign currency with no rate
    // at all, together with a payment kind key that has no row.
    pavadzime(QStringLiteral("VAL_KURSS=NULL, ISAPMAKSVEIDS=999999"));
    exec(QStringLiteral("UPDATE N_KLIENT SET ISBANKA=NULL WHERE ISN=%1").arg(klients));
    d = quostel(1);
    EXPECT_EQ(teksts(d, "CENA"), QStringLiteral("0.500|1.300|0.100"));
    EXPECT_EQ(teksts(d, "DTBanka"), QString());
    EXPECT_EQ(teksts(d, "DTNosaukums"), QString());

    // The buyer's bank is still cleared at this point, so the Citadele expected below can come
    // from the sender alone. The free address takes the place of the client's delivery address.
    pavadzime(QStringLiteral("ISKLIENTREKVIZ=%1, ADRESEFREE='Tukums, Pils 1'").arg(sutitajs));
    d = quostel(1);
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"PIEG_NOS", "UAB Siuntėjas"},
        {"PIEG_ADRESE", "Vilnius, Gedimino 2"},
        {"PIEG_ADRESE2", "Kaunas, Sandėlis 1"},
        {"PIEG_PVNKODS", "LT100"},
        {"PIEG_BANK", "Citadele"},
        {"PIEG_BANK_ACCOUNT", "LT77"},
        {"SanTirdzAdrese1", "Tukums, Pils 1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(teksts(galvetra(), "PIEG_BANK"), QStringLiteral("Citadele"));
}

TEST_F(InvQuostelTests, PdfShowsEnglishAndLatvianWords) {
    // The check reads text back out of the PDF with an external program; where that is not
    // installed the test is skipped, not failed.
    if (!irPdftotext()) GTEST_SKIP() << "pdftotext nav";
    const QString pdf = dir.path() + QStringLiteral("/quostel.pdf");
    // No variant is set here, so the form prints with its default one, which has to show the total
    // of 14.62 in words in both languages.
    TPrInvQuostel* f = izrForma<TPrInvQuostel>();
    f->PavadzISN = int(pz);
    f->QuickRep1.exportFile(pdf);
    const QString t = pdfTeksts(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Fourteen"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Četrpadsmit"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Sum in words:")));
}

TEST_F(InvQuostelTests, GalvetraAtTheTableRateWithoutLogRow) {
    // The table rate has to matter for the dollar document and leave the euro one alone, so the
    // row is there before both are prepared.
    exec("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '01.03.2024', 0.5)");
    const rep::Document eur = galvetra();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(eur), "tests/documents/izrakstisana/druka/galvetra_eur.dump"));
    // the waybill's own rate is not used
    pavadzime(QStringLiteral("PAVADZ_VAL='USD', VAL_KURSS=4, APMAKS_SUM=100"));
    const rep::Document usd = galvetra();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(usd), "tests/documents/izrakstisana/druka/galvetra_usd.dump"));
    // The price here includes VAT but not the discount: 0.5 x 1.21 = 0.605, and at the table rate
    // 0.605 / 0.5 = 1.210. The waybill's rate of 4 would have given 0.151. The paid amount of 100
    // covers the total, which turns the due date text into the paid one.
    const struct {
        const rep::Document& d;
        const char* element;
        const char* text;
    } cases[] = {
        {eur, "PIEG_BANK", "Swedbanka"},
        {eur, "PIEG_BANK_ACCOUNT", "LV11HABA0001"},
        {eur, "PRECE", "Water|Bread|"},
        {eur, "KN_KODS", "22011011||"},
        {eur, "CENA", "0.605|1.365|0.100"},
        {eur, "QRLabel13", "Prompt : 20.03.2024 in bank"},
        {eur, "shAgents", "Ilze Liepa"},
        {eur, "VAT_CAPT", "VAT 21%"},
        {eur, "shEurSumma", ""},
        {eur, "QRExprMaksai", "14.62"},
        {usd, "CENA", "1.210|2.730|0.200"},
        {usd, "QRExprArPvn", "29.24"},
        {usd, "QRLabel13", "Already payd"},
        {usd, "shEurSumma", "Sum: Currency=EUR 14.62"},
        {usd, "shVal0", "USD"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(c.d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrInvAngliskiGalvetra INVOICE (ANGLISKI)")), 0);
    // Run just for the row it logs. A count of 1 here shows that the 0 above comes from the other
    // form not logging, not from a count that finds nothing.
    quostel(1);
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrInvQuostel INVOICE")), 1);
}

TEST_F(InvQuostelTests, GalvetraPromptAndZeroVat) {
    // The arguments are the amount paid, the total and the due date. Paying exactly the total
    // already counts as paid; with less, the date is printed, unless it is 01.01.1900 or invalid,
    // which both stand for no date and give an empty text.
    EXPECT_EQ(GalvetraTermins(10, 10, QDate(2024, 3, 1)), QStringLiteral("Already payd"));
    EXPECT_EQ(GalvetraTermins(5, 10, QDate(2024, 3, 1)), QStringLiteral("Prompt : 01.03.2024 in bank"));
    EXPECT_EQ(GalvetraTermins(5, 10, QDate(1900, 1, 1)), QString());
    EXPECT_EQ(GalvetraTermins(5, 10, QDate()), QString());
    // no bank row: still printed, the bank empty
    exec(QStringLiteral("UPDATE N_KLIENT SET ISBANKA=NULL WHERE ISN=%1").arg(klients));
    pavadzime(QStringLiteral("PVNSUMMA=0"));
    const rep::Document d = galvetra();
    EXPECT_EQ(teksts(d, "DTBanka"), QString());
    EXPECT_EQ(teksts(d, "VAT_CAPT"),
              QStringLiteral("Article 138(1) of the EU VAT Directive(2006/112/EC) VAT 0%"));
}

} // namespace
