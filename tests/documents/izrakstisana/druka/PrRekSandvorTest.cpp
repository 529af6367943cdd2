/*
 * Checks an invoice form in euro and in a currency, with the VAT shown or hidden, and with either
 * a signature line or an electronic statement. The fixture adds the bank code, telephone and
 * postal index the page prints, and rekins writes a waybill with two lines at different VAT rates.
 * Tests vary that waybill through extra columns, prepare the form and compare element texts, where
 * "<nav>" stands for an element that is not on the page. RekinaKontejumi, which builds the
 * postings text, is also tested on its own.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "common/output/KlientaApmaina.h"
#include "common/output/Sumlat.h"
#include "documents/izrakstisana/druka/PrRekSandvorForm.h"

namespace {

class RekSandvorTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        forma = izrForma<TPrRekSandvor>();
        forma->IzsniedzejaVards = QStringLiteral("Anna Ozola");
        exec("UPDATE N_ISI SET ISIBANKKODS='HABALV22', ISIORGTEL='67000000'");
        exec(QStringLiteral("UPDATE N_KLIENT SET PASTINDEKS='LV-3001', TELEFONS='63000000' WHERE ISN=%1")
                 .arg(klients));
    }
    // Both members are set on each call because the form outlives a run; otherwise a postal
    // address switched on by one run would carry over to the next.
    rep::Document sagatavot(qint64 pz, bool pasts) {
        forma->PavadzISN = int(pz);
        forma->ArPastaAdresi = pasts;
        return forma->QuickRep1.prepare();
    }
    // Services at 21 % with a line comment and a discount, one at 9 %.
    qint64 rekins(const QString& papildus = {}, const QString& vertibas = {}) {
        // papildus holds further column names and vertibas their values; both start with a comma
        // and must match in number and order, as they are appended to the lists galva receives.
        const qint64 pz = galva(0, 0, QStringLiteral(", APMNOTEIKUMI, KOMENTARS") + papildus,
                                QStringLiteral(", '14 dienas', 'Paldies!'") + vertibas);
        rinda(pz, udens, 10, 10, 21, -10);
        // This updates all lines of the waybill, so it has to run before the bread is added: only
        // the water line then carries the comment.
        exec(QStringLiteral("UPDATE O_PRCOUT SET PRECKOMENT='Uzstādīšana' WHERE ISPAVOUT=%1").arg(pz));
        rinda(pz, maize, 2, 5, 9);
        return pz;
    }
    TPrRekSandvor* forma = nullptr;
};

// A euro invoice with the signature lines, and the same with the postal address and the statement.
TEST_F(RekSandvorTests, EuroInvoiceWithAndWithoutPostalAddress) {
    const qint64 pz = rekins();
    for (bool pasts : {false, true}) {
        SCOPED_TRACE(pasts);
        const rep::Document d = sagatavot(pz, pasts);
        EXPECT_TRUE(testlib::matchesGolden(rep::dump(d),
                                           pasts ? "tests/documents/izrakstisana/druka/reksandvor_pasts.dump"
                                                 : "tests/documents/izrakstisana/druka/reksandvor.dump"));
        // Water is 10 x 10 less 10 % = 90.00 with 18.90 VAT, bread 2 x 5 = 10.00 with 0.90 VAT,
        // together 119.80. The 9 % VAT has its own element and is not part of lbPVN_Summa. The
        // signature line and the electronic statement exclude each other, and the postal address
        // comes with the statement.
        const struct {
            const char* element;
            const char* text;
        } cases[] = {
            {"TitleTXT", "Rēķins Nr.AB 123"},
            {"QRDBText4", "2024.gada 05.martā"},
            {"DTKlients", "SIA Piegādātājs"},
            {"QRLabel49", "Citadele"},
            {"QRLabel28", "SIA Zovade"},
            {"QRLabel36", "HABALV22"},
            {"DTAgents", ""},
            {"QRDBText10", "9.000|5.000"},
            {"QRDBText14", "90.000|10.000"},
            {"QRDBPiezimes", "Uzstādīšana"},
            {"QRDBText11", "100.000"},
            {"lbPVN", "PVN 0%,21% :"},
            {"lbPVN_Summa", "18.900"},
            {"shPVN9Value", "      0.90"},
            {"QRDBText13", "119.80"},
            {"lbAr0PVNValue", "<nav>"},
            {"DTKomentars", "Paldies!"},
            {"lbIzpilditajs", pasts ? "<nav>" : "Izpildītājs ____________________________"},
            {"lbElektroniski",
             pasts
                 ? "Rēķins sagatavots elektroniski un ir derīgs bez paraksta saskaņā ar grāmatvedības likuma "
                   "11.panta 7.punkta 1.apakšpunktu."
                 : "<nav>"},
            {"DTPastaAdrese", pasts ? "Jelgava, Noliktava 4" : "<nav>"},
        };
        for (const auto& c : cases)
            EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
        EXPECT_EQ(teksts(d, "SumLatVal"), SumLat(119.8, QString(), QString()));
    }
}

// A currency with a table rate: prices and sums halved, the total the lines' converted, the words in
// the currency; without a table rate everything stays in EUR.
TEST_F(RekSandvorTests, CurrencyInvoice) {
    // The waybill's own rate of 4 must not be used: it would print the water price as 2.250, not
    // 4.500.
    const qint64 pz = rekins(QStringLiteral(", PAVADZ_VAL, VAL_KURSS"), QStringLiteral(", 'USD', 4"));
    rep::Document d = sagatavot(pz, false);
    EXPECT_EQ(teksts(d, "QRDBText10"), "9.000|5.000");
    EXPECT_EQ(teksts(d, "QRDBText13"), "119.80");
    // The rate is dated before the waybill's 05.03.2024. At 2 the sums become 45.00 + 5.00 =
    // 50.00, the 21 % VAT 9.45 and the total 119.80 / 2 = 59.90.
    exec("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '01.03.2024', 2)");
    d = sagatavot(pz, false);
    EXPECT_EQ(teksts(d, "QRDBText10"), "4.500|2.500");
    EXPECT_EQ(teksts(d, "QRDBText14"), "45.000|5.000");
    EXPECT_EQ(teksts(d, "QRDBText11"), "50.000");
    EXPECT_EQ(teksts(d, "lbPVN_Summa"), "9.450");
    EXPECT_EQ(teksts(d, "QRDBText13"), "59.90");
    EXPECT_EQ(teksts(d, "DTValuta"), "USD");
    EXPECT_EQ(teksts(d, "SumLatVal"), SumLat(59.9, QStringLiteral("USD"), QString()));
}

// The VAT hidden by the waybill's flag also leaves the VAT accounts out of the postings.
TEST_F(RekSandvorTests, PostingsAndHiddenVat) {
    // The VAT part needs both of its accounts and the flag. Without a goods debit account the
    // whole text is empty, even when the VAT accounts are filled in.
    const struct {
        const char* deb;
        const char* kred;
        const char* pvnDeb;
        const char* pvnKred;
        bool radit;
        const char* teksts;
    } cases[] = {
        {"2310", "6110", "2310", "5721", true, "D 2310 K 6110 / PVN D 2310 K 5721"},
        {"2310", "6110", "2310", "5721", false, "D 2310 K 6110"},
        {"2310", "6110", "", "5721", true, "D 2310 K 6110"},
        {"", "6110", "2310", "5721", true, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RekinaKontejumi(QString::fromLatin1(c.deb), QString::fromLatin1(c.kred),
                                  QString::fromLatin1(c.pvnDeb), QString::fromLatin1(c.pvnKred), c.radit),
                  QLatin1String(c.teksts));
    // All four accounts are given, so the VAT posting can be absent only because of NERADITPVN.
    const qint64 pz = rekins(QStringLiteral(", NERADITPVN, PREC_DEB, PREC_KRED, PRPVN_DEB, PRPVN_KRED"),
                             QStringLiteral(", 'T', '2310', '6110', '2310', '5721'"));
    const rep::Document d = sagatavot(pz, false);
    EXPECT_EQ(teksts(d, "lbPVN"), "<nav>");
    EXPECT_EQ(teksts(d, "lbPVN_Summa"), "<nav>");
    EXPECT_EQ(teksts(d, "QRDBText12"), "D 2310 K 6110");
    // without lines there is no page
    EXPECT_TRUE(sagatavot(galva(0, 0), false).pages.empty());
}

// The senders' PDF: the statement and the postal address, no signature line.
TEST_F(RekSandvorTests, SenderPdf) {
    if (!irPdftotext()) GTEST_SKIP() << "pdftotext is not installed";
    // The members are set directly because exportFile prepares the document itself, so sagatavot
    // is not called.
    forma->PavadzISN = int(rekins());
    forma->ArPastaAdresi = true;
    const QString pdf = dir.file(QStringLiteral("rekins.pdf"));
    forma->QuickRep1.exportFile(pdf);
    const QString t = pdfTeksts(pdf);
    EXPECT_TRUE(t.contains(QStringLiteral("Rēķins sagatavots elektroniski"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("Pasta adrese"))) << t.toStdString();
    // The postal index is written only in SetUp, so finding it shows that the client's data
    // reached the file.
    EXPECT_TRUE(t.contains(QStringLiteral("LV-3001"))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("Izpildītājs"))) << t.toStdString();
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrRekSandvor RĒĶINS")), 1);
}

} // namespace
