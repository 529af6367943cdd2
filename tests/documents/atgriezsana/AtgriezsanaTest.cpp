/*
 * Prints returns through the waybill form, its 9th-price variant, the credit invoice and the
 * alcohol and tobacco waybills, and checks the laid-out result. A test writes a header with
 * galva() and lines with rinda(), gives the form the header's key, and calls prepare() for a
 * rep::Document. teksts() and joslas() pick texts and band names out of that document, and whole
 * pages are compared with golden dumps. Key and parameters have to be set before prepare(), since
 * the form reads the return during the run. The fixtures build on one another: a derived SetUp
 * runs the base one first and then adds its own settings.
 */
#include "tests/testlib/DrukasFixture.h"

#include "common/output/Sumlat.h"
#include "documents/atgriezsana/PrAtgriezsanaForm.h"
#include "documents/atgriezsana/druka/PrAtgr9CenaForm.h"
#include "documents/atgriezsana/druka/PrAtgrAlkoholaPZForm.h"
#include "documents/atgriezsana/druka/PrKreditRekSandvorForm.h"
#include "platform/registry/RegKey.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Modal.h"
#include <QTemporaryDir>
#include <memory>
#include <type_traits>
#include <vector>

#include "tests/testlib/FormasSesija.h"
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScrollArea>

namespace {

// The text of a form's PDF as pdftotext lays it out; empty when the tool fails.
QString pdfTeksts(rep::Report& r, const QString& pdf) {
    // The export runs the report itself, so it adds a log row of its own beside that of an earlier
    // prepare().
    r.exportFile(pdf);
    QProcess p;
    // The -layout option keeps columns side by side as on the page, and the final dash sends the
    // text to standard output, where it is read as UTF-8.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // False when the program cannot be started or takes longer than 30 seconds. The empty text
    // then makes the callers' searches fail instead of stopping the run.
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A fixed moment in place of the real clock, on the same day as the returns from galva(). It is
// printed where the settings ask for the time, so the dumps stay the same from run to run.
QDateTime atgrPulkstenis() {
    return QDateTime(QDate(2024, 3, 5), QTime(14, 20, 11));
}

class AtgriezsanaTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        exec("UPDATE N_ISI2 SET DEF_PVN = 21"); // the forms read the default rate from the settings
        forma = jauna<TPrAtgriezsana>();
        forma->QuickRep1.clock = atgrPulkstenis;
    }
    // A form on the test's connection, as the register makes it: signed by the user's full name.
    template <class T> T* jauna() {
        // The name is set just for forms derived from TPrAtgriezsana. With if constexpr the
        // assignment is not compiled for other types, which therefore need no such member.
        auto f = std::make_unique<T>(z.conn());
        if constexpr (std::is_base_of_v<TPrAtgriezsana, T>)
            f->LietotajaPilnaisVards = z.dati.LietotajaPilnaisVards;
        // Taken before the move empties f. The pointer stays good while the vector grows, because
        // growing moves the unique_ptrs and not the forms they own.
        T* p = f.get();
        m_formas.push_back(std::move(f));
        return p;
    }
    // Owns the forms made by jauna(); the raw pointers in the fixtures and tests are borrowed from
    // here and must not be deleted. As members of the derived class, the forms are destroyed
    // before the members of the base fixture.
    std::vector<std::unique_ptr<TDrukasForma>> m_formas;

    // Inserts a return header and gives back its key. The sums are stored as passed and not worked
    // out from lines, so the caller keeps them in step with its rinda() calls. papildus is raw
    // SQL: it must begin with a comma and give five values in the order of the extra columns, the
    // date and then the four accounts. When it is empty, both the column names and the values are
    // left out.
    qint64 galva(int noKurienes, const char* reverss, int bankNr, double bezPvn, double pvn,
                 const char* papildus = "") {
        // Chained arg() calls fill the lowest marker still open, so their order has to follow the
        // markers: the extra column names are %1 and the extra values, last in the chain, are %11.
        return ins(
            QStringLiteral("INSERT INTO O_ATGPAV (DATUMS, NR_PAVADZ, PZ_SERIJA, ISKLIENT, ISNODALA, "
                           "ISMASINA, FROM_WHAT, PVN_REVERSS, BANK_NR, BEZPVNSUMMA, PVNSUMMA, KOPSUMMA, "
                           "INTRA_DARV%1) VALUES ('05.03.2024', '12', 'AB', %2, %3, %4, %5, '%6', %7, "
                           "%8, %9, %10, 'Brāķis'%11) RETURNING ISN")
                .arg(*papildus ? QStringLiteral(", DAT_ATKR, PREC_DEB, PREC_KRED, PRPVN_DEB, PRPVN_KRED")
                               : QString())
                .arg(klients)
                .arg(nodala)
                .arg(masina)
                .arg(noKurienes)
                .arg(QString::fromLatin1(reverss))
                .arg(bankNr)
                .arg(bezPvn)
                .arg(pvn)
                .arg(bezPvn + pvn)
                .arg(QString::fromUtf8(papildus)));
    }
    // atlaide goes into PIECENOJ with its sign: -2 is a discount of 2 %, 5 a surcharge of 5 %.
    // Without a certificate the key is stored as 0, not as NULL.
    void rinda(qint64 atg, qint64 prece, double daudz, double cena, double nodoklis, double atlaide = 0,
               qint64 sert = 0) {
        exec(QStringLiteral(
                 "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ, ISSERTIF) "
                 "VALUES (%1, %2, %3, %4, %5, %6, %7)")
                 .arg(atg)
                 .arg(prece)
                 .arg(daudz)
                 .arg(cena)
                 .arg(nodoklis)
                 .arg(atlaide)
                 .arg(sert));
    }
    // A return to the supplier: water with a certificate and a 2 % discount, deposit bottles at
    // rate 0 and bread at 12 %; two supplier waybills; accounts from the returns' accounts.
    qint64 piegadatajam() {
        // The header agrees with the lines below. Water is 10 x 0.50 less 2 %, 4.90; bottles are
        // 1.00; bread is 2.50; together 8.40. VAT is 1.03 on the water and 0.30 on the bread,
        // 1.33.
        const qint64 atg = galva(1, "F", 1, 8.4, 1.33);
        rinda(atg, udens, 10, 0.5, 21, -2, sertifikats);
        rinda(atg, tara, 10, 0.1, 0);
        rinda(atg, maize, 2, 1.25, 12);
        exec(QStringLiteral(
                 "INSERT INTO O_ATGSADAL (ISATGPAV, NR_PAVADZ, DATUMS) VALUES (%1, '1201', '02.03.2024')")
                 .arg(atg));
        exec(QStringLiteral(
                 "INSERT INTO O_ATGSADAL (ISATGPAV, NR_PAVADZ, DATUMS) VALUES (%1, '1305', '04.03.2024')")
                 .arg(atg));
        // A row for all departments with accounts 1 to 4, beside the department's own row that
        // follows. A form that picked the wrong one would print D-1 K-2, which cannot be mistaken
        // for the expected accounts.
        exec("INSERT INTO O_ATGRKONTI (VISAS_NODALAS, PIEG_18_D, PIEG_18_K, PIEG_18_PVN_D, PIEG_18_PVN_K) "
             "VALUES ('T', '1', '2', '3', '4')");
        exec(QStringLiteral(
                 "INSERT INTO O_ATGRKONTI (ISNODALA, PIEG_18_D, PIEG_18_K, PIEG_18_PVN_D, PIEG_18_PVN_K) "
                 "VALUES (%1, '5310', '7110', '5721', '2310')")
                 .arg(nodala));
        return atg;
    }
    // A buyer's return under reverse charge: timber (code 2) and water; own accounts; bank choice 3.
    qint64 pircejsReverss() {
        // Timber 100 x 1.50 gives 150.00 without VAT; water 2 x 0.50 gives 1.00 with 0.21, so the
        // header holds 151 and 0.21. The extra values are the date of 6 March, then debit and
        // credit for the goods and debit and credit for the VAT.
        const qint64 atg = galva(2, "T", 3, 151, 0.21, ", '06.03.2024', '6110', '5310', '2310', '5721'");
        rinda(atg, koks, 100, 1.5, 0);
        rinda(atg, udens, 2, 0.5, 21);
        return atg;
    }

    // Both fields are set on every call, so a form used again does not keep the article choice of
    // the return before.
    rep::Document sagatavot(qint64 atg, bool otraisArtikuls = false) {
        forma->IsnAtgPav = int(atg);
        forma->OtraisArtikuls = otraisArtikuls;
        return testlib::arSesiju(*forma).prepare();
    }
    // An element printed once per line yields its texts joined by a bar, in page order. <nav>
    // means that the element was not printed at all, which the tests tell apart from one printed
    // with an empty text.
    QString teksts(const rep::Document& d, const char* el) {
        const QStringList t = textsOf(d, QString::fromLatin1(el));
        return t.isEmpty() ? QStringLiteral("<nav>") : t.join(QLatin1Char('|'));
    }

    // The form under test, borrowed from m_formas. Atgr9CenaTests points it at another form after
    // the base SetUp.
    TPrAtgriezsana* forma = nullptr;
};

// The whole page of a return to the supplier.
TEST_F(AtgriezsanaTests, SupplierReturnPrintsItsWholePage) {
    const rep::Document d = sagatavot(piegadatajam());
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/atgriezsana/atgriezsana_piegadatajam.dump"));

    // QRBand2 appears once for each of the three lines; the bands around it appear once on the
    // page.
    EXPECT_EQ(joslas(d),
              "QRTitleBand ChildBand2 QRTitle QRBand3 QRBand2 QRBand2 QRBand2 ChildBand1 ChildBand4");
    // How the sums arise: the quantities 10, 10 and 2 make 22. Goods without the bottles are 5.00
    // + 2.50 = 7.50, the discount is 2 % of 5.00 = 0.10, and 7.50 - 0.10 + 1.00 for the bottles
    // gives 8.40. The 21 % part in the VAT label is what remains of the total, 1.33 - 0.30 = 1.03.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"TitleTXT", "ATGRIEŠANAS PAVADZĪME  "},
        {"TextNumurs", " AB-12"},
        {"TextDatums", "2024.gada 05.martā"},
        {"QRSysData2", "Lappuse : 1"},
        {"lbIeksNr", "Ieksējais Nr 11"},
        {"NosutGNOS", "Nosūtītājs :"},
        {"NosutGNOS1", "SIA Zovade"},
        {"NosutTirdzAdrese", "Izsniegšanas vietas adrese :"},
        {"NosutKonts1", "LV11HABA0001"},
        {"SanGNOS", "Saņēmējs :"},
        {"SanTirdzAdrese", "Saņemšanas vietas adrese :"},
        {"SanBanka1", "Citadele"},
        {"QRDBText4", "L-77"},
        {"QRDBText6", "Alkohola licence 12"},
        {"shSoferis", "SIA Vedējs Reģ.Nr.4000 Auto AB-123 Jānis Bērziņš"},
        {"QRLabel18", "Apraksts : Brāķis"},
        {"shAtgrNoPZ", "1201-02.03.2024,1305-04.03.2024"},
        {"DTArtikuls", "A-1|T-1|M-1"},
        {"DTNosaukums", "Ūdens 0,5 l/Sert-5|Depozīta pudele|Maize"},
        {"DTDaudzums", "10.00|10.00|2.00"},
        {"DTPardCenaBezPVN", "0.500|0.100|1.250"},
        {"DTSumBezPVN", "5.000|1.000|2.500"},
        {"QRDBText7", "21|-|12"},
        {"QRExpr1", "22.000"},
        {"lbSummaBezPVN", "Preču summa bez PVN"},
        {"QRExpr2", "7.50"}, // without the deposit bottles
        {"lbPapildSummaBezPVN", "<nav>"},
        {"shAtlaideSum", "0.100"},
        {"shDepozitaTara", "Depozīta tara"},
        {"shCitasIzmSuma", "1.00"},
        {"QRDBText3", "8.40"},
        {"shSummaKonti", "D-5310 K-7110"}, // the department's row before the one for all
        {"shPVNKonti", "D-5721 K-2310"},
        {"shPVN12Value", "0.30"},
        {"shPVN5Value", "0.00"},
        {"QRLabel3", "PVN 21 %1.03 Kopā PVN"},
        {"QRDBText2", "1.33"},
        {"QRDBText1", "9.73"},
        {"QRLabel5", "Vārds, Uzvārds : Anna Ozola"},
        {"QRLabel10", "Vārds, uzvārds ____________________________"},
        {"DatVardIzsniedza", "2024.gada 05.martā/izsniegšanas datums/"},
        {"DatVardPienema", "20__.gada___________________________________"},
        {"QRLabel16", "/piegādes datums/"},
        {"lbSysDate", "<nav>"},
    };
    // The tables hold plain char literals with Latvian letters, so they are decoded as UTF-8
    // before comparing. The element name is added to a failure, since one loop serves the whole
    // table.
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    // The expected words come from SumLat itself, so this checks that the form passes the right
    // total and not how the words are built.
    EXPECT_EQ(teksts(d, "QRDBText5"), SumLat(9.73, {}, {}));
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrAtgriezsana PrAtgriezsana")), 1);
}

TEST_F(AtgriezsanaTests, BuyerReturnUnderReverseCharge) {
    // The first setting replaces the title of a buyer's return; the second switches on the line
    // with the time of printing.
    exec("UPDATE N_ISI2 SET ISIATGRPIRCHEAD='PIRCĒJA ATGRIEŠANA', IZRDRUKASLAIKS='T'");
    const rep::Document d = sagatavot(pircejsReverss(), true);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/atgriezsana/atgriezsana_pircejs_reverss.dump"));
    EXPECT_EQ(joslas(d),
              "QRTitleBand ChildBand2 QRTitle QRBand3 QRBand2 QRBand2 ChildBand1 bndReverss ChildBand4");
    // The parties change roles while the elements keep their names: the firm is still in the Nosut
    // elements, but under the recipient's captions. The net sum is split in two, 150.00 for the
    // timber under reverse charge and 1.00 for the water. The timber's VAT column shows its code,
    // R2, in place of a rate.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"TitleTXT", "PIRCĒJA ATGRIEŠANA "},
        {"lbSysDate", "Drukāts :05.03.2024 14:20:11"},
        {"NosutGNOS", "Saņēmējs :"},
        {"NosutTirdzAdrese", "Saņemšanas vietas adrese :"},
        {"SanGNOS", "Nosūtītājs :"},
        {"SanTirdzAdrese", "Izsniegšanas vietas adrese :"},
        // bank choice 3: the firm's name with the department's requisites
        {"NosutGNOS1", "SIA Zovade"},
        {"NosutJuridAdrese1", "Rīga, Depo 1"},
        {"NosutTirdzAdrese1", "Rīga, Depo 2"},
        {"NosutRegNr1", "50001"},
        {"NosutNodMaksKods1", "LV50001"},
        {"NosutBanka1", "Nodaļas banka"},
        {"NosutKonts1", "LV22DEP"},
        {"DTArtikuls", "|X-1"}, // second article; the timber has none
        {"QRDBText7", "R2|21"},
        {"lbSummaBezPVN", "PVN apgrieztais *"},
        {"QRExpr2", "150.00"},
        {"lbPapildSummaBezPVN", "Bez PVN 1.00"},
        {"BrivTekstsBeigas", "* Saskaņā ar PVN likuma 143.pantu - PVN Nodokļa apgrieztā maksāšana."},
        {"lbR_Atsifrejums", "R2: 150.00 EUR"},
        {"shPVN12Label", "<nav>"},
        {"QRLabel3", "PVN 21%"},
        {"shSummaKonti", "D-6110 K-5310"},
        {"shPVNKonti", "D-2310 K-5721"},
        {"QRLabel5", "Vārds, uzvārds ____________________________"},
        {"QRLabel10", "Vārds, Uzvārds : Anna Ozola"},
        {"DatVardPienema", "2024.gada 06.martā"},
        {"QRLabel16", "2024.gada 06.martā/piegādes datums/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;

    // The same form prints the next return without anything of this one.
    const rep::Document d2 = sagatavot(piegadatajam());
    // The element is still printed but its text is emptied; a law text left from the first run
    // would show here.
    EXPECT_EQ(teksts(d2, "BrivTekstsBeigas"), "");
    EXPECT_EQ(teksts(d2, "shCitasIzmSuma"), "1.00");
    // The title from the settings is still in the database, yet a return to the supplier prints
    // the default one.
    EXPECT_EQ(teksts(d2, "TitleTXT"), "ATGRIEŠANAS PAVADZĪME  ");
    EXPECT_FALSE(joslas(d2).contains("bndReverss"));
}

// The label in front of the VAT total, by the VAT of the lines.
TEST_F(AtgriezsanaTests, VatLabelByReducedRates) {
    // Every line is 2 x 10.00 = 20.00, so its VAT is 2.40 at 12 %, 1.00 at 5 % and 4.20 at 21 %.
    // The label shows what the stored total leaves after the reduced rates: 6.60 - 2.40 = 4.20 in
    // the mixed case. A total of 1.00 against 3.40 from the lines leaves -2.40, and the minus is
    // printed. With nothing left over no 21 % part appears, and a total of 0.004 counts as no VAT,
    // so the line's own rate is named.
    const struct {
        const char* name;
        std::vector<std::pair<qint64*, double>> lines; // goods and rate; quantity 2 at 10.00
        double pvn;
        const char* label;
    } cases[] = {
        {"all at 12 %", {{&maize, 12}}, 2.40, "PVN 12 % Kopā"},
        {"12 % and 5 %", {{&maize, 12}, {&udens, 5}}, 3.40, " Kopā PVN"},
        {"total equal to the 5 % sum only", {{&maize, 12}, {&udens, 5}}, 1.00, "PVN 21 %-2.40 Kopā PVN"},
        {"below half a cent is none", {{&maize, 12}}, 0.004, "PVN 12%"},
        {"all at 5 %", {{&maize, 5}}, 1.00, " Kopā PVN"},
        {"standard rate only", {{&maize, 21}}, 4.20, "PVN 21%"},
        {"mixed", {{&maize, 21}, {&udens, 12}}, 6.60, "PVN 21 %4.20 Kopā PVN"},
        {"no VAT", {{&maize, 0}}, 0, "PVN 0%"},
    };
    for (const auto& c : cases) {
        // The net sum follows the number of lines, 20.00 for each.
        const qint64 atg = galva(1, "F", 1, 20.0 * double(c.lines.size()), c.pvn);
        for (const auto& [prece, likme] : c.lines)
            rinda(atg, *prece, 2, 10, likme);
        // the header's stored VAT as the case has it, whatever the lines' totals came to
        exec(QStringLiteral("UPDATE O_ATGPAV SET PVNSUMMA = %1, KOPSUMMA = BEZPVNSUMMA + %1 WHERE ISN = %2")
                 .arg(c.pvn)
                 .arg(atg));
        EXPECT_EQ(teksts(sagatavot(atg), "QRLabel3"), QString::fromUtf8(c.label)) << c.name;
    }
}

// A return whose VAT is all at 12 % names that rate before its VAT total.
TEST_F(AtgriezsanaTests, AllAtTwelvePercentPrintsItsRate) {
    // 2 x 10.00 and 1 x 5.00 make 25.00, and 12 % of that is 3.00, so the whole total belongs to
    // the reduced rate although there is more than one line.
    const qint64 atg = galva(1, "F", 1, 25.0, 3.0);
    rinda(atg, maize, 2, 10, 12);
    rinda(atg, maize, 1, 5, 12);
    const rep::Document d = sagatavot(atg);
    EXPECT_EQ(teksts(d, "QRLabel3"), "PVN 12 % Kopā");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/atgriezsana/atgriezsana_pvn12.dump"));
}

// The page header takes its height from the settings (screen pixels); unset keeps the design.
TEST_F(AtgriezsanaTests, PageHeaderHeightFromSettings) {
    const qint64 atg = piegadatajam();
    // The heights are pixels at 96 to the inch: 150 / 96 x 25.4 is 39.7 mm. The design height of
    // 19.8 mm corresponds to 75 pixels.
    const struct {
        const char* vertiba;
        double mm; // 0: not printed
    } cases[] = {{"NULL", 19.8}, {"150", 39.7}, {"0", 0}};
    for (const auto& c : cases) {
        // The value goes into the statement without quotes, so the text NULL becomes an SQL null
        // and the others become numbers.
        exec(QStringLiteral("UPDATE N_ISI2 SET IZRPZHEADGAR=%1").arg(QLatin1String(c.vertiba)));
        const rep::Document d = sagatavot(atg);
        const rep::PlacedBand& pirma = d.pages.at(0).bands.at(0);
        // At height 0 the band is left out of the page altogether, and the first band is already
        // the next one, so there is no height to measure.
        if (c.mm == 0) {
            EXPECT_EQ(pirma.name, "ChildBand2") << c.vertiba; // its child still prints
        } else {
            EXPECT_EQ(pirma.name, "QRTitleBand");
            EXPECT_NEAR(pirma.height, c.mm, 0.05) << c.vertiba;
        }
    }
}

// The firm's logo comes from the settings row.
TEST_F(AtgriezsanaTests, LogoFromSettings) {
    QImage logo(60, 20, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    logo.save(&buf, "PNG");
    // The picture is binary and is bound as a parameter; it could not be written into the
    // statement text as the other settings are.
    db::Query q(z.conn(), QStringLiteral("UPDATE N_ISI SET ISILOGO=:L"));
    q.setParam(u"L", png);
    q.exec();
    const rep::Document d = sagatavot(piegadatajam());
    // Points into the bands of d, so it is usable only while d exists. It stays null if the
    // element was not printed, and the ASSERT below stops the test before it is followed.
    const rep::Item* atrasts = nullptr;
    for (const rep::Item& it : d.pages.at(0).bands.at(0).items)
        if (it.element == "QRDBImage2") atrasts = &it;
    ASSERT_NE(atrasts, nullptr);
    EXPECT_EQ(atrasts->kind, rep::Item::Kind::Image);
    // The picture arrives in its own pixel size, 60 x 20, whatever room the form gives it.
    EXPECT_EQ(atrasts->image.size(), logo.size());
}

// The law text follows the first reverse-charge line; the band lists every code.
TEST_F(AtgriezsanaTests, ReverseChargeLawTextByCode) {
    // Code 2 is covered by the buyer's return test. Codes 3 and 9 share one article of the law,
    // while 1 and 6 print an empty text. The list of codes and the VAT column do not depend on the
    // law text, so those two codes still appear there as R1 and R6.
    const struct {
        int kods;
        const char* teksts;
    } cases[] = {
        {1, ""},
        {3, "* Saskaņā ar PVN likuma 142.pantu - PVN Nodokļa apgrieztā maksāšana."},
        {4, "* Saskaņā ar PVN likuma 143.1.pantu - PVN Nodokļa apgrieztā maksāšana."},
        {5, "* Saskaņā ar PVN likuma 143.2.pantu - PVN Nodokļa apgrieztā maksāšana."},
        {6, ""},
        {7, "* Saskaņā ar PVN likuma 143.4.pantu - PVN Nodokļa apgrieztā maksāšana."},
        {8, "* Saskaņā ar PVN likuma 143.5.pantu - PVN Nodokļa apgrieztā maksāšana."},
        {9, "* Saskaņā ar PVN likuma 142.pantu - PVN Nodokļa apgrieztā maksāšana."},
    };
    for (const auto& c : cases) {
        // The code belongs to the goods and not to the return line, so changing the timber's row
        // is enough for the return made right after it.
        exec(QStringLiteral("UPDATE N_KLPREC SET PVN_REVERSS=%1 WHERE ISN=%2").arg(c.kods).arg(koks));
        const rep::Document d = sagatavot(pircejsReverss());
        EXPECT_EQ(teksts(d, "BrivTekstsBeigas"), QString::fromUtf8(c.teksts)) << c.kods;
        EXPECT_EQ(teksts(d, "lbR_Atsifrejums"), QStringLiteral("R%1: 150.00 EUR").arg(c.kods));
        EXPECT_EQ(teksts(d, "QRDBText7"), QStringLiteral("R%1|21").arg(c.kods));
    }
    // Two codes: the first line's decides, both are listed.
    const qint64 atg = pircejsReverss();
    // Other goods with code 4, added after the timber, which is then given code 9. The line order
    // 9, 4 thus differs from the order of the codes.
    const qint64 koks2 = prece("Dēļi", "K-2", "", "m3", 4, "F");
    rinda(atg, koks2, 10, 2, 0);
    exec(QStringLiteral("UPDATE N_KLPREC SET PVN_REVERSS=9 WHERE ISN=%1").arg(koks));
    const rep::Document d = sagatavot(atg);
    EXPECT_EQ(teksts(d, "BrivTekstsBeigas"),
              "* Saskaņā ar PVN likuma 142.pantu - PVN Nodokļa apgrieztā maksāšana.");
    // Sorted by code, not by line: R4 with 10 x 2.00 comes before R9 with 150.00. The sum under
    // reverse charge takes in both, 170.00, and leaves the water out.
    EXPECT_EQ(teksts(d, "lbR_Atsifrejums"), "R4: 20.00 EUR\nR9: 150.00 EUR");
    EXPECT_EQ(teksts(d, "QRExpr2"), "170.00");
}

TEST_F(AtgriezsanaTests, ReturnWithoutLinesPrintsHeaderAndZeroTotals) {
    const qint64 atg = galva(1, "T", 1, 0, 0);
    const rep::Document d = sagatavot(atg);
    // There is no QRBand2, but the header and totals bands print all the same.
    EXPECT_EQ(joslas(d), "QRTitleBand ChildBand2 QRTitle QRBand3 ChildBand1 ChildBand4");
    EXPECT_EQ(teksts(d, "TextNumurs"), "");
    EXPECT_EQ(teksts(d, "QRExpr2"), "0.00");
    EXPECT_EQ(teksts(d, "lbSummaBezPVN"), "Preču summa bez PVN"); // no line: the flag is not read
    EXPECT_EQ(teksts(d, "shSummaKonti"), "D- K-");
    EXPECT_EQ(teksts(d, "QRLabel16"), "/piegādes datums/");

    // A reverse-charge return without reverse-charge goods.
    const qint64 atg2 = galva(1, "T", 1, 20, 4.2);
    // The return is flagged for reverse charge but the bread has no code. The caption follows the
    // flag while the sums follow the goods: 0.00 under reverse charge, all 20.00 beside it, and no
    // band listing codes.
    rinda(atg2, maize, 2, 10, 21);
    const rep::Document d2 = sagatavot(atg2);
    EXPECT_EQ(teksts(d2, "lbSummaBezPVN"), "PVN apgrieztais *");
    EXPECT_EQ(teksts(d2, "QRExpr2"), "0.00");
    EXPECT_EQ(teksts(d2, "lbPapildSummaBezPVN"), "Bez PVN 20.00");
    EXPECT_FALSE(joslas(d2).contains("bndReverss"));
    EXPECT_EQ(teksts(d2, "shAtlaideSum"), ""); // no discount

    // A surcharge prints with its sign.
    const qint64 atg3 = galva(1, "F", 1, 21, 4.41);
    // 5 % on 20.00 is 1.00. The field shows discounts as positive sums, so a surcharge comes out
    // as -1.000.
    rinda(atg3, maize, 2, 10, 21, 5);
    EXPECT_EQ(teksts(sagatavot(atg3), "shAtlaideSum"), "-1.000");
}

TEST_F(AtgriezsanaTests, PdfCarriesTitlePageAndAmountInWords) {
    // The document itself is not needed here; the call gives the form its key, which the export
    // then uses.
    sagatavot(piegadatajam());
    const QString text = pdfTeksts(forma->QuickRep1, dir.file(QStringLiteral("atgr.pdf")));
    EXPECT_TRUE(text.contains(QStringLiteral("ATGRIEŠANAS PAVADZĪME"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Lappuse : 1")));
    // simplified() trims the words and reduces runs of blanks to one, so padding in the amount's
    // text does not spoil the search.
    EXPECT_TRUE(text.contains(SumLat(9.73, {}, {}).simplified())) << SumLat(9.73, {}, {}).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ūdens 0,5 l/Sert-5")));
    // whole captions, "fi" as two letters
    EXPECT_TRUE(text.contains(QStringLiteral("Summa bez PVN")));
    EXPECT_TRUE(text.contains(QStringLiteral("Zovade nosaukums / Sertifikāts")));
    // prepare and the export: two runs, two log rows
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrAtgriezsana PrAtgriezsana")), 2);
}

// The preview is a window of the platform: shown through ui::modal(), saving through ui::files(),
// errors through ui::msg(). Each save from it is a new run.
TEST_F(AtgriezsanaTests, PreviewOpensOnTheReturnAndSavesThroughTheDialogs) {
    const qint64 atg = piegadatajam();
    forma->IsnAtgPav = int(atg);
    ui::ScriptedModal modal;
    ui::ScriptedFiles files;
    const QString pdf = dir.file(QStringLiteral("no_preview.pdf"));
    // The answers are used up in order: the first save gets a path that can be written, the second
    // one in a folder that is not there.
    files.answers = {pdf, dir.file(QStringLiteral("nav/mapes/x.pdf"))};
    int pages = 0;
    bool printed = false;
    const QString druka = dir.file(QStringLiteral("druka.pdf"));
    // Printing goes into a file, so the test needs no printer and can look for the result.
    forma->QuickRep1.printer.outputFile = druka;
    // Runs while preview() is waiting on its dialog. The locals captured by reference are
    // therefore filled by the time preview() returns and the checks below read them.
    modal.answers.push_back([&](QDialog& dlg) {
        // The cast is to a reference, so a dialog of any other type throws std::bad_cast instead
        // of going on with a null pointer.
        auto& pv = dynamic_cast<rep::PreviewDialog&>(dlg);
        pages = pv.pageCount();
        pv.resize(1000, 800);
        pv.setZoom(rep::PreviewZoom::WholePage);
        // Saves a picture of the preview when the variable names a file. It is meant for looking
        // at by eye; no check depends on it.
        const QString png = qEnvironmentVariable("ZOVADE_PREVIEW_PNG");
        if (!png.isEmpty()) {
            pv.show();
            QApplication::processEvents();
            pv.grab().save(png);
        }
        pv.saveAs();
        pv.saveAs(); // into a folder that does not exist
        printed = pv.printReport();
        return int(QDialog::Accepted);
    });
    // Emptied just before the preview, so the one message counted below comes from it: the save
    // into the missing folder.
    zinas.clear();
    forma->QuickRep1.preview(nullptr);
    EXPECT_EQ(modal.ran, QStringList{"ReportPreview"});
    EXPECT_EQ(pages, 1);
    // An ASSERT, because the next check reads the first entry.
    ASSERT_EQ(files.asked.size(), 2u);
    EXPECT_EQ(files.asked[0].fileName, "PrAtgriezsana.pdf");
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(zinas.shown.size(), 1) << zinas.shown.join('\n').toStdString();
    EXPECT_TRUE(printed);
    EXPECT_TRUE(QFile::exists(druka));
    // the preview, two saves and the print: each a run of its own
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrAtgriezsana PrAtgriezsana")), 4);
}

// The waybill with the 9th price: the same return through the same page frame.
class Atgr9CenaTests : public AtgriezsanaTests {
protected:
    // The registry is moved into a file in the test's own folder before the form is made, so the
    // firm setting starts out absent and nothing from the machine's registry gets in. forma then
    // points at the new form; the one made by the base stays in m_formas until the end. The 9th
    // price is set for all goods, which is why the deposit bottles print 0.75 as well.
    void SetUp() override {
        AtgriezsanaTests::SetUp();
        reg::setFile(regDir.filePath(QStringLiteral("reg.ini")));
        forma = jauna<TPrAtgr9Cena>();
        forma->QuickRep1.clock = atgrPulkstenis;
        exec("UPDATE N_KLPREC SET PARDCENA9 = 0.75");
    }
    // This form takes its key as a named parameter, not through the IsnAtgPav field that
    // sagatavot() uses.
    rep::Document sagatavot9(qint64 atg) {
        forma->UzstaditParametru("AtgrISN", int(atg));
        return testlib::arSesiju(*forma).prepare();
    }
    QTemporaryDir regDir;
};

TEST_F(Atgr9CenaTests, SupplierReturnWithTheRecommendedPrices) {
    const rep::Document d = sagatavot9(piegadatajam());
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/atgriezsana/atgr9cena_piegadatajam.dump"));
    // The recommended sums are 0.75 times 10, 10 and 2: 7.50, 7.50 and 1.50, together 16.50. The
    // goods sum is taken before the discount, 5.00 + 1.00 + 2.50 = 8.50. The VAT beside the 21 %
    // caption is what the 0.30 at 12 % leaves of 1.33.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"TitleTXT", "ATGRIEŠANAS PAVADZĪME  "},
        {"NosutGNOS", "Nosūtītājs :"},
        {"NosutGNOS1", "SIA Zovade"},
        {"QRLabel20", "3. Artikuls"},
        {"QRLabel26", "Ieteic. cena"},
        {"QRLabel27", "Ieteic. summa"},
        {"DTNosaukums", "Ūdens 0,5 l/Sert-5|Depozīta pudele|Maize"},
        {"DTDaudzums", "10|10|2"},
        {"DTPardCenaBezPVN", "0.5|0.1|1.25"},
        {"DTCena9", "0.75|0.75|0.75"},
        {"DTSumma9", "7.500|7.500|1.500"},
        {"QRExpr3", "16.500"},
        {"QRExpr2", "8.500"}, // lines without discount, the deposit included
        {"shAtlaideSum", "0.100"},
        {"shDepozitaTara", ""},
        {"shPVN5Label", "PVN 5 %"},
        {"shPVN5Value", "0.30"}, // the 12 % VAT: the one reduced-rate pair
        {"shPVN12Value", "<nav>"},
        {"QRLabel3", "PVN 21% :"},
        {"QRDBText2", "1.03"},
        {"QRLabel13", "Summa vārdiem :"},
        {"lbIeksNr", "<nav>"},
        {"shSummaKonti", "D-5310 K-7110"},
        {"QRLabel5", "Vārds, Uzvārds : Anna Ozola"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrAtgr9Cena Atgriešanas pavadzīme")), 1);
}

// Bank choice 3 on a buyer's return: the firm's name with the department's requisites, unless the firm
// is the one of the setting, which prints its own.
TEST_F(Atgr9CenaTests, BuyerReturnAndTheFirmOfTheSetting) {
    exec("UPDATE N_ISI2 SET ISIATGRPIRCHEAD='PIRCĒJA ATGRIEŠANA'");
    const qint64 atg = pircejsReverss();
    rep::Document d = sagatavot9(atg);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/atgriezsana/atgr9cena_pircejs.dump"));
    EXPECT_EQ(teksts(d, "TitleTXT"), "PIRCĒJA ATGRIEŠANA ");
    EXPECT_EQ(teksts(d, "NosutGNOS"), "Saņēmējs :");
    EXPECT_EQ(teksts(d, "QRLabel10"), "Vārds, Uzvārds : Anna Ozola");
    EXPECT_EQ(teksts(d, "shPVN5Label"), "<nav>");
    EXPECT_EQ(teksts(d, "bndReverss"), "<nav>");
    // Kept from the run without the setting. The last check compares it with the firm's account,
    // so the test cannot pass if that account was printed from the start.
    const QString nodalasKonts = teksts(d, "NosutKonts1");
    reg::RegKey k;
    ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\PrAtgr9Cena"), true));
    k.writeString(QStringLiteral("PasuRekvizituFirma"), QStringLiteral("SIA Zovade"));
    // Form and return are the same as before and only the registry value has changed, so the
    // setting must be read anew on every run.
    d = sagatavot9(atg);
    EXPECT_EQ(teksts(d, "NosutKonts1"), "LV11HABA0001");
    EXPECT_NE(nodalasKonts, "LV11HABA0001");
}

TEST_F(Atgr9CenaTests, PdfCarriesTitleNumberTotalsAndWords) {
    sagatavot9(piegadatajam());
    const QString text = pdfTeksts(forma->QuickRep1, dir.file(QStringLiteral("atgr9.pdf")));
    // The total 9.73 includes VAT; 16.500 is the sum at the recommended price.
    for (const QString& t :
         {QStringLiteral("ATGRIEŠANAS PAVADZĪME"), QStringLiteral("AB-12"), QStringLiteral("9.73"),
          QStringLiteral("16.500"), SumLat(9.73, {}, {}).simplified()})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
}

// The credit invoice: a return in its lines' currency, the parties as they stand or exchanged.
class KreditRekinsTests : public AtgriezsanaTests {
protected:
    // kr stands beside forma, which the base has already made and which these tests leave unused.
    // The telephone, bank code and fax are added to the firm's row; the bank code is checked by
    // name below and the rest of the page through the golden files.
    void SetUp() override {
        AtgriezsanaTests::SetUp();
        kr = jauna<TPrKreditRekSandvor>();
        exec("UPDATE N_ISI SET ISIORGTEL='67000000', ISIBANKKODS='HABALV22', ISIORGFAKSS='67000001'");
    }
    // Both parameters are given on every call, so the same form can be run with the parties as
    // they stand and then exchanged.
    rep::Document sagatavotKr(qint64 atg, bool mainiti) {
        kr->UzstaditParametru("AtgrISN", int(atg));
        kr->UzstaditParametru("MainitiRekviziti", mainiti);
        return testlib::arSesiju(*kr).prepare();
    }
    TPrKreditRekSandvor* kr = nullptr;
};

TEST_F(KreditRekinsTests, EuroReturnWithItsParties) {
    const qint64 atg = piegadatajam();
    const rep::Document d = sagatavotKr(atg, false);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/atgriezsana/kreditrekins_eur.dump"));
    // Here the line sums are net of the discount: 5.00 less 2 % is 4.900, and the three lines add
    // up to 8.400. VAT is split into 0.30 at 12 % and 1.030 at 21 %, with the 1.000 at rate 0
    // shown apart. The supplier's waybill numbers come without dates and keep a comma after the
    // last. shSummaLatos is empty because the lines are in euros.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"TitleTXT", "KREDĪTRĒĶINS Nr.12"},
        {"QRDBText4", "2024.gada 05.martā"},
        {"MaksNosaukums", "SIA Piegādātājs"},
        {"MaksBanka", "Citadele"},
        {"IzpNosaukums", "SIA Zovade"},
        {"IzpBankasKods", "HABALV22"},
        {"IzpKontaktsVirsraksts", "Kontaktpersona"},
        {"IzpKontakts", ""}, // no agent on the return
        {"shAtgrieztsNo", "1201,1305,"},
        {"QRDBText8", "0.500|0.100|1.250"},
        {"QRDBText9", "4.900|1.000|2.500"},
        {"QRDBText10", "8.400"},
        {"shPVN9Value", "0.30"},
        {"lbAr0PVNValue", "1.000"},
        {"QRDBText11", "1.030"},
        {"QRDBText12", "9.73"},
        {"shSummaLatos", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    EXPECT_EQ(teksts(d, "SumLatVal"), SumLat(9.73, {}, {}));
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrKreditRekSandvor KREDĪTRĒĶINS")), 1);
    // exchanged: the firm pays, the client executes, nobody is the contact
    const rep::Document m = sagatavotKr(atg, true);
    // The same document data with MainitiRekviziti on; the contact caption is emptied too, not
    // just the name.
    EXPECT_EQ(teksts(m, "MaksNosaukums"), "SIA Zovade");
    EXPECT_EQ(teksts(m, "IzpNosaukums"), "SIA Piegādātājs");
    EXPECT_EQ(teksts(m, "IzpKontaktsVirsraksts"), "");
}

TEST_F(KreditRekinsTests, ForeignCurrencyAtItsRateAndNoLines) {
    // The rate is dated 1 March and the return 5 March, so the form has to fall back on the latest
    // earlier rate.
    exec("INSERT INTO N_VALUTA (INOS, DATUMS, KURSS) VALUES ('USD', '01.03.2024', 0.5)");
    const qint64 atg = galva(1, "F", 1, 100, 21);
    rinda(atg, udens, 10, 10, 21);
    // The currency is held on the line, and rinda() does not set it. Stored sums stay in euros and
    // are divided by the rate for printing: 10 / 0.5 = 20, 100 / 0.5 = 200 and 121 / 0.5 = 242.
    // The euro total and the rate are printed beside them.
    exec(QStringLiteral("UPDATE O_ATGPRC SET VALUTA = 'USD' WHERE ISATGPAV = %1").arg(atg));
    const rep::Document d = sagatavotKr(atg, false);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/atgriezsana/kreditrekins_usd.dump"));
    EXPECT_EQ(teksts(d, "QRDBText8"), "20.000");
    EXPECT_EQ(teksts(d, "QRDBText10"), "200.000");
    EXPECT_EQ(teksts(d, "QRDBText12"), "242.00");
    EXPECT_EQ(teksts(d, "QRDBText13"), "USD");
    EXPECT_EQ(teksts(d, "QRLabel1"), "PVN summa:");
    EXPECT_EQ(teksts(d, "shPVN9Value"), "<nav>");
    EXPECT_TRUE(teksts(d, "shSummaLatos").startsWith("Summa EUR 121.00 Val.kurss 0.5000 "))
        << teksts(d, "shSummaLatos").toStdString();
    // a return without lines prints no page
    EXPECT_EQ(sagatavotKr(galva(1, "F", 1, 0, 0), false).pages.size(), 0u);
}

// The excise waybills: the firm's side always the sender.
class AkcizesTests : public AtgriezsanaTests {
protected:
    // The excise values go to all goods, so the bread and the bottles print with them too. The
    // second certificate name and the department's second bank are set to texts not used
    // elsewhere, which makes them easy to recognise on the page.
    void SetUp() override {
        AtgriezsanaTests::SetUp();
        exec("UPDATE N_KLPREC SET ALKOHOLS = 40, LITRAZA = 0.5, SKKASTE = 12");
        exec(QStringLiteral("UPDATE N_SERTIF SET GNOS2 = 'partija B' WHERE ISN = %1").arg(sertifikats));
        exec(QStringLiteral(
                 "UPDATE N_DEPART SET BANKNOS2 = 'Luminor', BANKKONTS2 = 'LV22NDEA', IZRKOMENTARS = "
                 "'Akcīzes noliktava' WHERE ISN = %1")
                 .arg(nodala));
    }
    // Takes the tobacco form as well, since it derives from the alcohol one. An empty izsniedzejs
    // leaves a ruled line for the signature in place of a name.
    rep::Document sagatavotA(TPrAtgrAlkoholaPZ* f, qint64 atg, const QString& izsniedzejs) {
        f->UzstaditParametru("AtgrISN", int(atg));
        f->UzstaditParametru("Izsniedzejs", izsniedzejs);
        return testlib::arSesiju(*f).prepare();
    }
};

TEST_F(AkcizesTests, AlcoholAndTobaccoWaybills) {
    const qint64 atg = piegadatajam();
    // a line with certificate key 1 prints no certificate band
    rinda(atg, maize, 1, 1, 21, 0, 1);
    const rep::Document a = sagatavotA(jauna<TPrAtgrAlkoholaPZ>(), atg, "Anna Ozola");
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(a), "tests/documents/atgriezsana/alkohola_pz.dump"));
    // Four lines but one certificate text: just the water has a real certificate, and its second
    // name is added after the first.
    EXPECT_EQ(teksts(a, "QRDBText17"), "Sertif :Sert-5 partija B");
    EXPECT_EQ(teksts(a, "QRDBText5"), "10|10|2|1");
    EXPECT_EQ(teksts(a, "Nos0"), "SIA Zovade");
    EXPECT_EQ(teksts(a, "NosR4"), "LV22NDEA");
    EXPECT_EQ(teksts(a, "QRLabel35"), "Vārds, Uzvārds : Anna Ozola");
    EXPECT_EQ(teksts(a, "PVNKOPSUMMAL"), "PVN 21% :");
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrAtgrAlkoholaPZ Pavadzīme")), 1);

    const rep::Document t = sagatavotA(jauna<TPrAtgrTabaka>(), atg, {});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(t), "tests/documents/atgriezsana/tabakas_pz.dump"));
    // This form has no certificate band and puts the certificate behind the name, after a double
    // slash. Lines without one end in the slashes, while key 1, which the alcohol form passes
    // over, is spelled out.
    EXPECT_EQ(teksts(t, "QRDBText2"), "Ūdens 0,5 l//Sert-5|Depozīta pudele//|Maize//|Maize//Nav noteikts");
    EXPECT_EQ(teksts(t, "QRDBText17"), "<nav>");
    EXPECT_EQ(teksts(t, "QRLabel35"), "Vārds, Uzvārds_________________________________");
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrAtgrTabaka Pavadzīme")), 1);
}

TEST_F(AkcizesTests, SenderByTheReturnsChoiceAndAClientWithoutBank) {
    const qint64 atg = piegadatajam();
    // The client's bank is optional. If the form's query demanded one, the return would lose its
    // lines, so the loop checks that all three are printed and that the bank's field is empty.
    exec(QStringLiteral("UPDATE N_KLIENT SET ISBANKA = NULL WHERE ISN = %1").arg(klients));
    const struct {
        // <nodala> is only a marker; the loop puts in the department's name read from the
        // database.
        int bankNr;
        const char* nosaukums;
    } gadijumi[] = {{1, "SIA Zovade"}, {2, "<nodala>"}, {3, "SIA Zovade"}};
    const QString nodalasNosaukums =
        db::scalarValue(z.conn(), QStringLiteral("SELECT GNOS FROM N_DEPART WHERE ISN = :N"), {{"N", nodala}})
            .toString();
    // The return is left with choice 3, for which the alcohol form names the firm. The tobacco
    // check after the loop uses that same state and still expects the department.
    for (const auto& g : gadijumi) {
        exec(QStringLiteral("UPDATE O_ATGPAV SET BANK_NR = %1 WHERE ISN = %2").arg(g.bankNr).arg(atg));
        const rep::Document d = sagatavotA(jauna<TPrAtgrAlkoholaPZ>(), atg, {});
        const QString sagaidits = g.bankNr == 2 ? nodalasNosaukums : QString::fromUtf8(g.nosaukums);
        EXPECT_EQ(teksts(d, "Nos0"), sagaidits) << g.bankNr;
        // the lines print without the client's bank
        EXPECT_EQ(teksts(d, "QRDBText1"), "A-1|T-1|M-1") << g.bankNr;
        EXPECT_EQ(teksts(d, "SanR0"), "") << g.bankNr;
    }
    // the tobacco form always names the department
    EXPECT_EQ(teksts(sagatavotA(jauna<TPrAtgrTabaka>(), atg, {}), "Nos0"), nodalasNosaukums);
}

// Every sender choice and the firm-name setting, with discounted and marked-up lines, on each of the
// four forms: one golden file per form, one dump per case.
class AtgrVariantuTests : public AkcizesTests {
protected:
    void SetUp() override {
        AkcizesTests::SetUp();
        reg::setFile(regDir.filePath(QStringLiteral("reg.ini")));
        exec("UPDATE N_KLPREC SET PARDCENA9 = 0.75");
    }
    // water 10 % off, bread 8 % up, the deposit bottles plain
    qint64 atlaideUnUzcenojums(int noKurienes, int bankNr) {
        // Water 5.00 less 10 % is 4.50, bottles are 1.00 and bread 10.00 plus 8 % is 10.80,
        // together 16.30. VAT at 21 % on 15.30 is 3.21, which makes the total 19.51 that the PDF
        // test looks for.
        const qint64 atg = galva(noKurienes, "F", bankNr, 16.3, 3.21);
        rinda(atg, udens, 10, 0.5, 21, -10, sertifikats);
        rinda(atg, tara, 10, 0.1, 0);
        rinda(atg, maize, 8, 1.25, 21, 8);
        return atg;
    }
    // The key is created when absent. The value lasts until it is written again, so a caller going
    // through several cases has to set it for each.
    static void firmasIestatijums(const QString& firma) {
        reg::RegKey k;
        ASSERT_TRUE(k.openKey(QStringLiteral("Software\\Tolvern\\Kalnavo\\PrAtgr9Cena"), true));
        k.writeString(QStringLiteral("PasuRekvizituFirma"), firma);
    }
    QTemporaryDir regDir;
};

TEST_F(AtgrVariantuTests, SenderChoicesDiscountsAndMarkupsOnEachForm) {
    // Choices 1 to 3 for both directions, and choice 3 once more with the firm named in the
    // setting, where the 9th-price form prints the firm's own requisites.
    const struct {
        const char* nosaukums;
        int noKurienes, bankNr;
        const char* firma; // the firm that prints its own requisites
    } gadijumi[] = {
        {"piegādātājam, banka 1", 1, 1, nullptr}, {"piegādātājam, banka 2", 1, 2, nullptr},
        {"piegādātājam, banka 3", 1, 3, nullptr}, {"piegādātājam, banka 3, pašu firma", 1, 3, "SIA Zovade"},
        {"pircējs, banka 1", 2, 1, nullptr},      {"pircējs, banka 2", 2, 2, nullptr},
        {"pircējs, banka 3", 2, 3, nullptr},
    };
    // One growing text per form. Every dump is headed by its case name, so a difference from the
    // golden file can be traced to the case.
    QString devitais, alkohols, tabaka, kredits;
    const auto virsraksts = [](const char* n) {
        return QStringLiteral("### %1\n").arg(QString::fromUtf8(n));
    };
    for (const auto& g : gadijumi) {
        // Cases without a firm write the default back explicitly; otherwise the name from the
        // fourth case would still apply to the buyer's returns after it.
        firmasIestatijums(g.firma ? QString::fromUtf8(g.firma) : TPrAtgr9Cena::NoklusetaFirma);
        // A new return per case, handed to all four forms, so their dumps can be compared with one
        // another.
        const qint64 atg = atlaideUnUzcenojums(g.noKurienes, g.bankNr);
        TPrAtgr9Cena* f9 = jauna<TPrAtgr9Cena>();
        // Forms from jauna() do not get the fixed clock; the fixture sets it on its own form
        // alone.
        f9->QuickRep1.clock = atgrPulkstenis;
        f9->UzstaditParametru("AtgrISN", int(atg));
        devitais += virsraksts(g.nosaukums) + rep::dump(testlib::arSesiju(*f9).prepare());
        alkohols += virsraksts(g.nosaukums) +
                    rep::dump(sagatavotA(jauna<TPrAtgrAlkoholaPZ>(), atg, QStringLiteral("Anna Ozola")));
        tabaka += virsraksts(g.nosaukums) + rep::dump(sagatavotA(jauna<TPrAtgrTabaka>(), atg, {}));
        // the credit invoice names no sender: its parties as they stand and exchanged
        TPrKreditRekSandvor* kr = jauna<TPrKreditRekSandvor>();
        kr->UzstaditParametru("AtgrISN", int(atg));
        // One form printed twice, so the second dump also shows that nothing of the first run is
        // left over.
        for (const bool mainiti : {false, true}) {
            kr->UzstaditParametru("MainitiRekviziti", mainiti);
            kredits += virsraksts(g.nosaukums) + (mainiti ? QStringLiteral("mainīti\n") : QString()) +
                       rep::dump(testlib::arSesiju(*kr).prepare());
        }
    }
    // Compared after the loop, because each golden file holds the cases of its form in table
    // order.
    EXPECT_TRUE(testlib::matchesGolden(devitais, "tests/documents/atgriezsana/varianti_atgr9cena.dump"));
    EXPECT_TRUE(testlib::matchesGolden(alkohols, "tests/documents/atgriezsana/varianti_alkohola_pz.dump"));
    EXPECT_TRUE(testlib::matchesGolden(tabaka, "tests/documents/atgriezsana/varianti_tabakas_pz.dump"));
    EXPECT_TRUE(testlib::matchesGolden(kredits, "tests/documents/atgriezsana/varianti_kreditrekins.dump"));
}

// The other three forms as a reader of the PDF sees them: title, number, totals and the amount in words.
TEST_F(AtgrVariantuTests, PdfOfTheCreditInvoiceAndExciseWaybills) {
    const qint64 atg = atlaideUnUzcenojums(1, 1);
    // The three forms get their parameters here and are not prepared; the export in the loop is
    // their first run.
    TPrKreditRekSandvor* kr = jauna<TPrKreditRekSandvor>();
    kr->UzstaditParametru("AtgrISN", int(atg));
    kr->UzstaditParametru("MainitiRekviziti", false);
    TPrAtgrAlkoholaPZ* alk = jauna<TPrAtgrAlkoholaPZ>();
    alk->UzstaditParametru("AtgrISN", int(atg));
    alk->UzstaditParametru("Izsniedzejs", QStringLiteral("Anna Ozola"));
    TPrAtgrAlkoholaPZ* tab = jauna<TPrAtgrTabaka>();
    tab->UzstaditParametru("AtgrISN", int(atg));
    const QString vardiem = SumLat(19.51, {}, {}).simplified();
    const struct {
        // A pointer to the common base, so one loop can export forms of different types.
        TDrukasForma* forma;
        QStringList teksti;
    } gadijumi[] = {
        {kr,
         {QStringLiteral("KREDĪTRĒĶINS Nr.12"), QStringLiteral("16.300"), QStringLiteral("19.51"), vardiem}},
        {alk,
         {QStringLiteral("AB"), QStringLiteral("12"), QStringLiteral("16.30"), QStringLiteral("19.51"),
          vardiem}},
        {tab,
         {QStringLiteral("AB"), QStringLiteral("12"), QStringLiteral("16.30"), QStringLiteral("19.51"),
          vardiem}},
    };
    for (const auto& g : gadijumi) {
        // The form's own name makes the file name, so the exports do not overwrite each other. The
        // whole text is simplified because the layout pads columns and may break the amount in
        // words over two lines; vardiem is treated the same way so that the two can match.
        const QString text =
            pdfTeksts(g.forma->QuickRep1, dir.file(g.forma->FormasVards() + QStringLiteral(".pdf")))
                .simplified();
        for (const QString& t : g.teksti)
            EXPECT_TRUE(text.contains(t))
                << g.forma->FormasVards().toStdString() << ": " << t.toStdString() << "\n"
                << text.toStdString();
    }
}

} // namespace
