/*
 * Prints the act for bought timber from rows and totals held in memory and checks the texts that
 * come out. The fixture builds a three-row price list and hands it to the form; each test then
 * sets the totals and prepares or exports the report. Values reach the form in two ways, as
 * members and as run values, and the edge-case test shows that the run values prevail.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "documents/izrakstisana/druka/PrAktsFimkorForm.h"

namespace {

class AktsFimkorTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        forma = izrForma<TPrAktsFimkor>();
        // the timber window's price list as it stands
        rindas.setFields({QStringLiteral("ARTIKULS"), QStringLiteral("PrecKoment2"),
                          QStringLiteral("Daudzums"), QStringLiteral("IepirkumaCena"),
                          QStringLiteral("IepSumma")});
        rindas.append({QStringLiteral("Priede zāģbaļķi"), QStringLiteral("4.0"), 25.5, 42.5, 1083.75});
        // Quantity 0 makes this the row that must be missing from both the page and the PDF;
        // without it those checks would prove nothing.
        rindas.append({QStringLiteral("Egle zāģbaļķi"), QStringLiteral("Ø 18"), 0.0, 40.0, 0.0});
        rindas.append({QStringLiteral("Bērzs finieris"), QStringLiteral("3.1"), 14.5, 60.0, 870.0});
        // Rindas is a plain pointer to the fixture's own list, so the list has to outlive the last
        // prepare() of the test.
        forma->Rindas = &rindas;
        forma->PiegadatajsISN = int(klients);
        forma->PZNumurs = QStringLiteral("KP-17");
        forma->PZDatums = QStringLiteral("05.03.2024");
    }
    // The sum with VAT is derived here, for example 1953.70 + 410.28 = 2363.98; transport is
    // handed over apart and enters no other total.
    void kopsummas(double summa, double daudzums, double pvn, double transports) {
        forma->SummaKopa = summa;
        forma->DaudzumsKopa = daudzums;
        forma->PVNKopa = pvn;
        forma->SummaArPVN = summa + pvn;
        forma->TranspIzmaksas = transports;
    }
    rep::MemRows rindas;
    TPrAktsFimkor* forma = nullptr;
};

// The rows of quantity 0 left out, the totals as the window gave them (not the printed rows' sums).
TEST_F(AktsFimkorTests, RowsAndTotalsAsGiven) {
    // The two printed rows add up to 1083.75 + 870 = 1953.75, so the 0.05 less given here shows
    // whether the form prints the handed total or sums the rows itself. Transport per m3 is 120 /
    // 40 = 3.000.
    kopsummas(1953.70, 40, 410.28, 120);
    const rep::Document d = forma->QuickRep1.prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/akts_fimkor.dump"));
    // The amount to pay is expected without VAT, 1953.70 and not 2363.98.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"ARTIKULS", "Priede zāģbaļķi|Bērzs finieris"},
        {"PrecKoment2", "4.0|3.1"},
        {"IepSumma", "1083.75|870"},
        {"lbPircejs", "SIA Zovade"},
        {"lbPircPvn", "LV40001234567"},
        {"lbKlients", "SIA Piegādātājs"},
        {"lbBanka", "Citadele"},
        {"lbKonts", "LV33PARX"},
        {"lbPZNumurs", "PZ numurs:KP-17"},
        {"lbPZDatums", "PZ datums:05.03.2024"},
        {"lbDaudzumsKopa", "40.000"},
        {"lbSummaKopa", "1953.70"},
        {"lbPvnKopa", "410.28"},
        {"lbSummaArPvn", "2363.98"},
        {"lbSummaApmaksai", "1953.70"},
        {"lbSagatavotajs", "(Anna Ozola)"},
        {"lbTransports", "120.00(3.000 par m3)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrAktsFimkor Akts")), 1);
}

// Without VAT, without a total quantity (no share per m3), a supplier without a bank row, a user
// without a full name; the values handed over as properties.
TEST_F(AktsFimkorTests, EdgeValues) {
    // The share per m3 hangs on the quantity, not on the cost: at quantity 0 there is nothing to
    // divide by and it is left out, while a cost of 0 over 12 m3 still prints 0.000.
    const struct {
        double izmaksas;
        double daudzums;
        const char* teksts;
    } transports[] = {{120, 40, "120.00(3.000 par m3)"}, {120, 0, "120.00"}, {0, 12, "0.00(0.000 par m3)"}};
    for (const auto& c : transports)
        EXPECT_EQ(TransportaTeksts(c.izmaksas, c.daudzums), QLatin1String(c.teksts));

    exec(QStringLiteral("UPDATE N_KLIENT SET ISBANKA=999 WHERE ISN=%1").arg(klients));
    // Replaces the name that izrForma had set; with an empty one the form prints a line to be
    // filled in by hand.
    forma->UzstaditParametru(QStringLiteral("LietotajaPilnaisVards"), QString());
    kopsummas(100, 0, 0, 50);
    const rep::Document d = forma->QuickRep1.prepare();
    EXPECT_EQ(teksts(d, "lbKlients"), "SIA Piegādātājs");
    EXPECT_EQ(teksts(d, "lbBanka"), "");
    EXPECT_EQ(teksts(d, "lbPvnKopa"), "0.00");
    EXPECT_EQ(teksts(d, "lbSummaArPvn"), "100.00");
    EXPECT_EQ(teksts(d, "lbTransports"), "50.00");
    EXPECT_EQ(teksts(d, "lbSagatavotajs"), "Vārds, uzvārds: ___________________________");

    // a caller below this library hands everything over as run values
    forma->UzstaditParametru(QStringLiteral("Rindas"), QVariant::fromValue(static_cast<void*>(&rindas)));
    // The members still hold quantity 0 and transport 50 from kopsummas, so the 3.000 per m3
    // expected below can come from these run values alone.
    forma->UzstaditParametru(QStringLiteral("DaudzumsKopa"), 40.0);
    forma->UzstaditParametru(QStringLiteral("TranspIzmaksas"), 120.0);
    forma->UzstaditParametru(QStringLiteral("SummaKopa"), 7.5);
    // A key without a client row empties the supplier's name but must not stop the rows from
    // printing.
    forma->UzstaditParametru(QStringLiteral("PiegadatajsISN"), 999);
    forma->UzstaditParametru(QStringLiteral("PZNumurs"), QStringLiteral("KP-18"));
    const rep::Document p = forma->QuickRep1.prepare();
    EXPECT_EQ(teksts(p, "lbTransports"), "120.00(3.000 par m3)");
    EXPECT_EQ(teksts(p, "lbSummaKopa"), "7.50");
    EXPECT_EQ(teksts(p, "lbKlients"), "");
    EXPECT_EQ(teksts(p, "lbPZNumurs"), "PZ numurs:KP-18");
    EXPECT_EQ(teksts(p, "ARTIKULS"), "Priede zāģbaļķi|Bērzs finieris");

    // no rows handed over: nothing prints
    forma->UzstaditParametru(QStringLiteral("Rindas"), QVariant::fromValue(static_cast<void*>(nullptr)));
    // The null list takes the place of the pointer given in SetUp; the form does not fall back to
    // that one.
    EXPECT_TRUE(forma->QuickRep1.prepare().pages.empty());
}

// The act saved as PDF, as from its preview.
TEST_F(AktsFimkorTests, Pdf) {
    // Without the tool pdfTeksts returns an empty text and the searches below would fail for a
    // reason that has nothing to do with the form.
    if (!irPdftotext()) GTEST_SKIP() << "pdftotext is not installed";
    kopsummas(1953.70, 40, 410.28, 120);
    const QString pdf = dir.file(QStringLiteral("akts.pdf"));
    forma->QuickRep1.exportFile(pdf);
    const QString t = pdfTeksts(pdf);
    for (const char* s : {"Akts par iepirktajiem kokmateriāliem", "Gar/Ø", "Priede zāģbaļķi", "1953.70",
                          "120.00(3.000 par m3)"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Egle"))) << t.toStdString();
}

} // namespace
