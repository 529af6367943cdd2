/*
 * Runs the alcohol and the tobacco waybill over the same database rows and checks where they agree
 * and where they differ. The tobacco form is used through a pointer to the alcohol form, so one
 * helper prepares both. Tests write a waybill head and lines, prepare a form by the waybill's key
 * and compare element texts. The last test goes through the preview instead and counts what
 * reaches a recorder of client hand-overs. That recorder and the preview runner are set outside
 * the fixture and have to be put back after each test.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "common/output/KlientaApmaina.h"
#include "documents/izrakstisana/druka/PrAlkoholaPZForm.h"
#include "documents/izrakstisana/druka/PrTabakaForm.h"
#include "platform/report/Preview.h"

namespace {

class AkcizesTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        // The recorder is a member of the fixture, so the registered address is good just until
        // TearDown takes it back.
        IestatitKlientaApmainu(&apmaina);
        alk = izrForma<TPrAlkoholaPZ>();
        tab = izrForma<TPrTabaka>();
        // The cast gives the braced list a single element type; with two different pointer types
        // the loop would not compile.
        for (TPrAlkoholaPZ* f : {alk, static_cast<TPrAlkoholaPZ*>(tab)})
            f->IzsniedzejaVards = QStringLiteral("Anna Ozola");
        vins = prece("Vīns", "V-1", "", "pud", 0, "F");
        exec(QStringLiteral("UPDATE N_KLPREC SET LITRAZA=0.75, ALKOHOLS=12.5, SKKASTE=6, PARDCENA3=9.99, "
                            "PARDCENA9=7.5 WHERE ISN=%1")
                 .arg(vins));
        exec(QStringLiteral("UPDATE N_SERTIF SET GNOS2='līdz 2025' WHERE ISN=%1").arg(sertifikats));
    }
    void TearDown() override {
        // The hand-over test installs a runner that captures its locals by reference; replacing it
        // here keeps a later preview from calling into a finished test.
        rep::setPreviewRunner([](rep::PreviewDialog&) {});
        IestatitKlientaApmainu(nullptr);
    }
    rep::Document sagatavot(TPrAlkoholaPZ* f, qint64 pz) {
        f->PavadzISN = int(pz);
        return f->QuickRep1.prepare();
    }
    // Wine with a certificate and a 2 % early-payment discount, water without one.
    qint64 akcizes() {
        // The head's sums are 0, so the amounts the tests expect have to come from the lines.
        const qint64 pz =
            galva(0, 0, QStringLiteral(", ADRESEFREE, PREC_DEB, PREC_KRED, PRPVN_DEB, PRPVN_KRED"),
                  QStringLiteral(", 'Valmiera, Noliktava 9', '2310', '6110', '2310', '5721'"));
        rinda(pz, vins, 12, 5, 21);
        // The discount goes on the wine line alone: the alcohol note prints 5 * 0.98 = 4.900 and
        // 12 * 4.9 = 58.80, the tobacco note the undiscounted 5.000 and 60.00.
        exec(QStringLiteral("UPDATE O_PRCOUT SET ISSERTIF=%1, SKONTO_ATL=-2 WHERE ISPAVOUT=%2 AND ISPRECE=%3")
                 .arg(sertifikats)
                 .arg(pz)
                 .arg(vins));
        rinda(pz, udens, 10, 0.5, 21);
        return pz;
    }

    IerakstitApmainu apmaina;
    TPrAlkoholaPZ* alk = nullptr;
    TPrTabaka* tab = nullptr;
    qint64 vins = 0;
};

// The alcohol note: the whole page, then the texts that matter.
TEST_F(AkcizesTests, AlcoholWaybill) {
    const rep::Document d = sagatavot(alk, akcizes());
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/alkohols.dump"));
    // In these tables "<nav>" means that the element was not printed at all, while an empty part,
    // as in "6|", is an element printed blank for that line.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"TitleTXT", "Pavadzīme"},
        {"TextNumurs", " AB-123"},
        {"TextDatums", "2024.gada 05.martā"},
        {"NosutGNOS1", "SIA Zovade"},
        {"NosutLicence", "L-77"},
        {"SanGNOS1", "SIA Piegādātājs"},
        {"SanBanka1", "Citadele"},
        {"SanKods1", "PARXLV22"},
        {"SanLicence", "Alkohola licence 12"},
        {"shSoferis", "SIA Vedējs Reģ.Nr.4000 Auto AB-123 Jānis Bērziņš"},
        {"shIzkrausana", "Valmiera, Noliktava 9"},
        {"PreceunSertif", "Vīns|Ūdens 0,5 l"},
        {"QRDBSertifikats", "Sertif :Sert-5 līdz 2025"},
        {"CENA", "4.900|0.500"},
        {"SUMMA", "58.80|5.00"},
        {"SKKASTE", "6|"},
        {"LITRAZA", "0.75|"},
        {"ALKOHOLS", "12.5|"},
        {"QRLabel3", "PVN 21%"},
        {"shPVN5Label", "<nav>"},
        {"shKonti1", "D-2310 K-6110"},
        {"shKonti2", "D-2310 K-5721"},
        {"QRLabel5", "Vārds, Uzvārds : Anna Ozola"},
        {"DatVardIzsniedza", "2024.gada 05.martā/izsniegšanas datums/"},
        {"lbPiegDatums", "2024.gada 06.martā/piegādes datums/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
}

// A posting line is left blank when both its accounts are empty, not printed as bare "D- K-".
TEST_F(AkcizesTests, AlcoholPostingsOnlyWhenGiven) {
    // One account is enough for a line to print: a debit alone gives "D-2310 K-" with the credit
    // left open.
    const struct {
        const char* kas;
        const char* kolonnas;
        const char* vertibas;
        const char* konti1;
        const char* konti2;
    } cases[] = {
        {"none", "", "", "", ""},
        {"VAT only", ", PRPVN_DEB, PRPVN_KRED", ", '2310', '5721'", "", "D-2310 K-5721"},
        {"debit alone", ", PREC_DEB", ", '2310'", "D-2310 K-", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kas);
        // Both fragments are pasted into the INSERT as they are, so each starts with a comma and
        // they must name equally many columns and values.
        const qint64 pz = galva(0, 0, QString::fromLatin1(c.kolonnas), QString::fromLatin1(c.vertibas));
        rinda(pz, udens, 10, 0.5, 21);
        const rep::Document d = sagatavot(alk, pz);
        // The lists are joined directly because teksts would turn a missing element into "<nav>";
        // here missing and blank both count as an empty line.
        const QStringList k1 = textsOf(d, QStringLiteral("shKonti1"));
        const QStringList k2 = textsOf(d, QStringLiteral("shKonti2"));
        EXPECT_EQ(k1.join(QLatin1Char('|')), QString::fromLatin1(c.konti1));
        EXPECT_EQ(k2.join(QLatin1Char('|')), QString::fromLatin1(c.konti2));
    }
}

// The VAT caption by the rates of the lines; the reduced-rate labels only with such lines.
TEST_F(AkcizesTests, AlcoholVatCaptionLadder) {
    // Each line is worth 10 * 0.5 = 5.00 before VAT, which makes 1.05 at 21 % and 0.60 at 12 %, or
    // 1.20 for two lines at 12 %. The default rate is the 21 that the base fixture writes into the
    // settings. When that rate is mixed with 12 %, its share of 1.05 moves into the caption
    // itself.
    const struct {
        const char* kas;
        std::vector<double> likmes;
        const char* paraksts;
        const char* pvn12;
    } cases[] = {
        {"no VAT", {0, 0}, "PVN 0%", "<nav>"},
        {"default rate only", {21, 21}, "PVN 21%", "<nav>"},
        {"all at 12 %", {12, 12}, "PVN 12 % Kopā", "1.20"},
        {"5 % and 12 % only", {5, 12}, " Kopā PVN", "0.60"},
        {"default and 12 %", {21, 12}, "PVN 21 %1.05 Kopā PVN", "0.60"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kas);
        const qint64 pz = galva(0, 0);
        for (double l : c.likmes)
            rinda(pz, udens, 10, 0.5, l);
        const rep::Document d = sagatavot(alk, pz);
        EXPECT_EQ(teksts(d, "QRLabel3"), QString::fromUtf8(c.paraksts));
        EXPECT_EQ(teksts(d, "shPVN12Value"), QString::fromUtf8(c.pvn12));
    }
}

// What the tobacco note does differently.
TEST_F(AkcizesTests, TobaccoDifferences) {
    exec(QStringLiteral("UPDATE N_KLIENT SET FREELICENC='Tabakas atļauja 4' WHERE ISN=%1").arg(klients));
    exec(QStringLiteral("UPDATE N_DEPART SET IZRKOMENTARS='Akcīzes noliktava 9' WHERE ISN=%1").arg(nodala));
    // The row for all departments goes in first and with accounts unlike the others, so that
    // picking it by mistake would show as "D-1 K-2".
    exec("INSERT INTO O_IZRKONTI (VISAS_NODALAS, PARD_18_D, PARD_18_K, PARD_18_PVN) VALUES ('T', '1', '2', "
         "'3')");
    exec(QStringLiteral(
             "INSERT INTO O_IZRKONTI (ISNODALA, PARD_18_D, PARD_18_K, PARD_18_PVN) VALUES (%1, '2311', "
             "'6111', '5722')")
             .arg(nodala));
    qint64 pz = akcizes();
    rep::Document d = sagatavot(tab, pz);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/tabaka.dump"));
    // The certificate joins the article's name after "//", and a line without one keeps the bare
    // "//"; the separate certificate element is gone. Both licence texts come from the free-text
    // columns filled above.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"PreceunSertif", "Vīns//Sert-5|Ūdens 0,5 l//"},
        {"QRDBSertifikats", "<nav>"},
        {"CENA", "5.000|0.500"},
        {"SUMMA", "60.00|5.00"},
        {"CENA9", "7.50|"},
        {"DAUDZUMS", "12|10"},
        {"NODOKLIS", "<nav>"},
        {"SanLicence", "Tabakas atļauja 4"},
        {"NosutLicence", "Akcīzes noliktava 9"},
        {"QRLabel3", "PVN 21% :"},
        {"shPVN12Label", "<nav>"},
        {"shKonti1", "D-2310 K-6110"},
        {"DatVardPienema", "<nav>"},
        {"QRLabel11", "Saņēma____________________ Datums_____________"},
        {"shSoferis", "SIA Vedējs Reģ.Nr.4000 Auto AB-123 Jānis Bērziņš"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;

    // a waybill without its own accounts: the department's row before the row for all departments
    exec(QStringLiteral("UPDATE O_PAVOUT SET PREC_DEB=NULL, ISMASINA=1, SOFERIS='Kārlis' WHERE ISN=%1")
             .arg(pz));
    // Clearing the goods debit alone is enough to switch both posting lines to the department's
    // accounts, although the waybill still has its other three.
    d = sagatavot(tab, pz);
    EXPECT_EQ(teksts(d, "shKonti1"), "D-2311 K-6111");
    // The VAT line shares the debit 2311 with the goods line and takes its credit from the VAT
    // column.
    EXPECT_EQ(teksts(d, "shKonti2"), "D-2311 K-5722");
    // the vehicle stands for the driver: the waybill's own driver text is not the tobacco note's
    EXPECT_EQ(teksts(d, "shSoferis"), "Nav noteikts"); // the vehicle row keyed 1
    // The same waybill in the alcohol note prints the driver's text, so the difference lies in the
    // forms and not in the data.
    EXPECT_EQ(teksts(sagatavot(alk, pz), "shSoferis"), "Kārlis");
}

// A vehicle key 0 and a client without a bank still print every line.
TEST_F(AkcizesTests, LinesPrintWithoutVehicleOrBank) {
    exec(QStringLiteral("UPDATE N_KLIENT SET ISBANKA=NULL WHERE ISN=%1").arg(klients));
    const qint64 pz = akcizes();
    // Key 0 points to no vehicle; a lookup that demanded a match for the vehicle or the bank would
    // drop the lines along with it.
    exec(QStringLiteral("UPDATE O_PAVOUT SET ISMASINA=0, SOFERIS='Kārlis' WHERE ISN=%1").arg(pz));
    for (TPrAlkoholaPZ* f : {alk, static_cast<TPrAlkoholaPZ*>(tab)}) {
        const rep::Document d = sagatavot(f, pz);
        EXPECT_EQ(teksts(d, "ARTIKULS"), "V-1|A-1");
        EXPECT_EQ(teksts(d, "SanBanka1"), "");
        // (58.80 + 5.00) * 1.21 = 77.198, printed as 77.20. The tobacco note is held to the same
        // total although its wine line shows 60.00.
        EXPECT_EQ(teksts(d, "shKopsumma"), "77.20");
    }
}

// The recommended price names a price column only as 1 to 16; anything else gives 0.00.
TEST_F(AkcizesTests, RecommendedPriceColumn) {
    // Blanks around the number are accepted, but further text makes the whole value invalid
    // instead of being read as its leading 2. The result is a column name or an empty string.
    const struct {
        const char* numurs;
        const char* kolonna;
    } cases[] = {{"3", "N_KLPREC.PARDCENA3"},
                 {"16", "N_KLPREC.PARDCENA16"},
                 {" 1 ", "N_KLPREC.PARDCENA1"},
                 {"0", ""},
                 {"17", ""},
                 {"-1", ""},
                 {"2; DELETE FROM O_PAVOUT", ""},
                 {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(IeteicamasCenasKolonna(QString::fromLatin1(c.numurs)), QLatin1String(c.kolonna))
            << c.numurs;
    const qint64 pz = akcizes();
    for (const char* n : {"3", "17"}) {
        exec(QStringLiteral("UPDATE N_KLIENT SET IETEICCENNR='%1' WHERE ISN=%2")
                 .arg(QLatin1String(n))
                 .arg(klients));
        // The document is not needed; preparing it fills ReportSQL, which is read next.
        sagatavot(alk, pz);
        // Row 0 is the wine line, whose PARDCENA3 was set to 9.99 in SetUp; with 17 the column
        // stays in the result and holds 0.
        EXPECT_DOUBLE_EQ(alk->ReportSQL.value(0, u"CENA4").toDouble(), QLatin1String(n) == "3" ? 9.99 : 0.0)
            << n;
    }
}

// Neither note locks; both hand over as the standard waybill: after a print, or on closing a
// preview that printed nothing.
TEST_F(AkcizesTests, HandOverWithoutLock) {
    exec(QStringLiteral("UPDATE N_KLIENT SET FTP_TIPS=3, FTP_TODIR='C:\\edi' WHERE ISN=%1").arg(klients));
    for (TPrAlkoholaPZ* f : {alk, static_cast<TPrAlkoholaPZ*>(tab)}) {
        SCOPED_TRACE(f->FormasVards().toStdString());
        for (bool drukat : {false, true}) {
            // Emptied before each pass, so that the count below belongs to one preview.
            apmaina.nodosanas.clear();
            const qint64 pz = akcizes();
            saglabat();
            f->PavadzISN = int(pz);
            // Sends the print to a file in the test's directory, so no printer is needed.
            f->QuickRep1.printer.outputFile = dir.file(QStringLiteral("druka.pdf"));
            // Stands in for the user at the preview: one pass prints, the other closes it without
            // printing.
            rep::setPreviewRunner([&](rep::PreviewDialog& dlg) {
                if (drukat) {
                    EXPECT_TRUE(dlg.printReport());
                }
            });
            f->QuickRep1.preview();
            // Exactly one in both passes: closing the preview after a print must not hand the
            // waybill over a second time.
            EXPECT_EQ(apmaina.nodosanas.size(), 1);
            // A lock column that was never written is NULL and counts as unlocked here.
            EXPECT_EQ(db::scalar<QString>(
                          z.conn(),
                          QStringLiteral("SELECT COALESCE(PZ_BLOK,'F') FROM O_PAVOUT WHERE ISN=%1").arg(pz)),
                      "F");
        }
    }
}

} // namespace
