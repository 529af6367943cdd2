/*
 * Checks the order invoice with contract text printed by TPrPasutRekLigumsForm: the signature
 * band, the extra bank bands and the VAT lines. A test sets the banks with bankas(), makes a
 * waybill, and runs the shared form through sagatavot() with or without signatures. Since the form
 * is reused, each run must also undo what the run before it showed or hid.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "common/output/Sumlat.h"
#include "documents/izrakstisana/druka/PrPasutRekLigumsForm.h"

namespace {

class PasutRekLigumsTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        forma = izrForma<TPrPasutRekLigumsForm>();
        forma->IzsniedzejaVards = QStringLiteral("Ilze Liepa");
        exec("UPDATE N_ISI SET ISIORGTEL='67000000', ISIORGFAKSS='67000001'");
    }
    // Sets the signature choice for each run, because the form would otherwise keep the one from
    // the run before.
    rep::Document sagatavot(qint64 pz, bool paraksts) {
        forma->PavadzISN = int(pz);
        forma->ArParakstu = paraksts;
        return forma->QuickRep1.prepare();
    }
    // The arguments go into the statement as they are, so a text needs its own single quotes, as
    // in "'SEB'", and "NULL" clears the column.
    void bankas(const char* b2, const char* k2, const char* b3, const char* k3) {
        exec(QStringLiteral(
                 "UPDATE N_ISI2 SET ISIBANKNOS2=%1, ISINORREKINS2=%2, ISIBANKNOS3=%3, ISINORREKINS3=%4")
                 .arg(QLatin1String(b2), QLatin1String(k2), QLatin1String(b3), QLatin1String(k3)));
    }
    // Work at 21 % with a discount, a book at 9 %; the free text and the comment.
    qint64 ligums() {
        // The header starts with zero totals; the amounts expected in the tests follow from the
        // lines added below.
        const qint64 pz = galva(0, 0, QStringLiteral(", KOMENTARS, KOMENTARSFREE, SOFERIS"),
                                QStringLiteral(", 'Paldies!', 'Garantija 24 mēneši.', 'Ints'"));
        rinda(pz, udens, 10, 10, 21, -10);
        rinda(pz, maize, 2, 5, 9);
        return pz;
    }
    TPrPasutRekLigumsForm* forma = nullptr;
};

// Both entries: with the signature band, and without it, where the free text still prints.
TEST_F(PasutRekLigumsTests, BothEntries) {
    // The third bank has an account but no name, and its band is expected to stay hidden: the
    // account alone does not bring it out.
    bankas("'Luminor'", "'LV22RIKO'", "NULL", "'LV33X'");
    const qint64 pz = ligums();
    // The signed run comes first, so the second one also shows that the same form can hide the
    // signature band again.
    for (bool paraksts : {true, false}) {
        SCOPED_TRACE(paraksts);
        const rep::Document d = sagatavot(pz, paraksts);
        if (paraksts) {
            EXPECT_TRUE(testlib::matchesGolden(rep::dump(d),
                                               "tests/documents/izrakstisana/druka/pasut_rek_ligums.dump"));
        }
        // Work: 10 x 10 = 100 less 10 % = 90, VAT 18.90. Book: 2 x 5 = 10, VAT at 9 % 0.90.
        // Together 100.00 + 18.90 + 0.90 = 119.80. With both VAT lines printed, their amounts are
        // padded to ten characters.
        const struct {
            const char* element;
            const char* text;
        } cases[] = {
            {"TitleTXT", "Rēķins Nr.123"},
            {"QRLabel60", "Swedbanka"},
            {"QRLabel62", "LV11HABA0001"},
            {"QRLabel58", "67000001"},
            {"NosutBanka2", "Luminor"},
            {"NosutKonts2", "LV22RIKO"},
            {"NosutBanka3", "<nav>"},
            {"QRLabel32", "Ilze Liepa"},
            {"DTDatAtkr", "06.03.2024"},
            {"DTSoferis", "Ints"},
            {"CENA", "10.00|5.00"},
            {"SUMMA", "100.000|10.000"},
            {"ATL_SUMMA", "-10.00|0.00"},
            {"AR_ATL_SUMMA", "90.00|10.00"},
            {"DTBezPvn", "100.00"},
            {"QRLabel1", "PVN 21 %"},
            {"QRDBText12", "     18.90"},
            {"shPVN9Value", "      0.90"},
            {"DTKopa", "119.80"},
            {"lbAr0PVNValue", "<nav>"},
            {"QRLabel53", paraksts ? "Izpildītājs : Anna Ozola" : "<nav>"},
            {"lbPasutitajs", paraksts ? "Pasūtītājs ____________________________" : "<nav>"},
            {"BrivTekstsBeigas", "Garantija 24 mēneši."},
        };
        for (const auto& c : cases)
            EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
        // The amount in words is compared with what SumLat() returns for the same total, so its
        // wording is not fixed here.
        EXPECT_EQ(teksts(d, "SumLatVal"), SumLat(119.8, QString(), QString()));
    }
    // the register's entries hand the choice over as the run value "Paraksts"
    forma->UzstaditParametru(QStringLiteral("Paraksts"), 0);
    // PavadzISN is not set again, so these runs repeat the last waybill.
    forma->QuickRep1.prepare();
    EXPECT_FALSE(forma->ArParakstu);
    forma->UzstaditParametru(QStringLiteral("Paraksts"), 1);
    forma->QuickRep1.prepare();
    EXPECT_TRUE(forma->ArParakstu);
}

// The extra bank bands each by their own bank name; without 9 % lines the VAT line shows the stored
// VAT and the reduced-rate line hides; a waybill without VAT says "PVN 0%".
TEST_F(PasutRekLigumsTests, BankBandsAndVatLines) {
    // joslas lists the bank bands expected on the page, in the order they are placed.
    const struct {
        const char* b2;
        const char* b3;
        const char* joslas;
    } cases[] = {
        {"NULL", "NULL", ""},
        {"'Luminor'", "NULL", "bndBanka2"},
        {"NULL", "'SEB'", "bndBanka3"},
        {"'Luminor'", "'SEB'", "bndBanka2 bndBanka3"},
    };
    const qint64 pz = galva(0, 0);
    rinda(pz, udens, 10, 10, 21);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.joslas);
        // Both accounts are filled in every case, so the bank names alone decide which bands
        // print.
        bankas(c.b2, "'K2'", c.b3, "'K3'");
        const rep::Document d = sagatavot(pz, true);
        QStringList bankuJoslas;
        // Collects the names of the bands placed on the first page; a hidden band is not among
        // them.
        for (const rep::PlacedBand& b : d.pages.at(0).bands)
            if (b.name.startsWith(QLatin1String("bndBanka"))) bankuJoslas << b.name;
        EXPECT_EQ(bankuJoslas.join(QLatin1Char(' ')), QLatin1String(c.joslas));
        // 10 x 10 at 21 % gives 21.00, here without the padding used when the 9 % line prints too.
        EXPECT_EQ(teksts(d, "QRDBText12"), "21.00");
        EXPECT_EQ(teksts(d, "shPVN9Value"), "<nav>");
    }
    // A second waybill whose one line has a zero rate, for the caption without VAT.
    const qint64 bez = galva(0, 0);
    rinda(bez, tara, 10, 1, 0);
    EXPECT_EQ(teksts(sagatavot(bez, true), "QRLabel1"), "PVN 0%");
}

} // namespace
