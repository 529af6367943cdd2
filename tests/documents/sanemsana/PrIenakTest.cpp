/*
 * Prepares the printed forms of a receiving waybill from one set of test lines and checks the
 * texts of their named elements, the whole page against stored dumps, and for some forms the text
 * of an exported PDF. The fixture creates the goods and settings, pavadzime() writes the waybill,
 * sagatavot() lays a form out and teksts() reads it. Preparing, exporting and printing each add a
 * row to the report log, so the order and number of runs in a test matter to its counts. The last
 * test covers the comparison of received and checked quantities.
 */
#include "tests/testlib/DrukasFixture.h"

#include "documents/sanemsana/PrIenakForma.h"
#include "documents/sanemsana/PrIenakPilnas.h"
#include "documents/sanemsana/PrSanSalidzinajums.h"

#include "tests/testlib/FormasSesija.h"
#include <QFile>
#include <QProcess>
#include <memory>
#include <vector>

namespace {

// A fixed print time; with the real clock the dumps would differ at each run.
QDateTime prienPulkstenis() {
    return QDateTime(QDate(2024, 3, 6), QTime(9, 15, 0));
}

// The text under which the main form's runs are logged: the class name followed by the document
// title. atskaitesRindas counts the rows with it.
const QString prienPiezime = QStringLiteral("PrIenak_1Rep IENĀKOŠĀ PAVADZĪME");

class PrIenakTests : public DrukasTests {
protected:
    void SetUp() override {
        DrukasTests::SetUp();
        const qint64 grupa = ins("INSERT INTO N_PRGRUP (GNOS) VALUES ('Dzērieni') RETURNING ISN");
        // The digit before the last argument, 8 or 9, is the kind of the goods, which decides
        // whether a line is summed under R8 or R9.
        r8 = prece("Metāllūžņi", "R-8", "", "kg", 8, "F");
        r9 = prece("Elektronika", "R-9", "", "gab", 9, "F");
        exec(QStringLiteral("UPDATE N_KLPREC SET ISPRGRUPA=%1").arg(grupa));
        exec("UPDATE N_KLIENT SET TELEFONS='63012345', IDKODS='PIEG1'");
        // The rate of 1 March also serves the later days of the waybill: 9 EUR is printed as 9 /
        // 0.9 = 10 dollars.
        exec("INSERT INTO N_VALUTA (INOS, GNOS, DATUMS, KURSS) VALUES ('USD', 'ASV dolārs', '01.03.2024', "
             "0.9)");
        exec("UPDATE N_ISI2 SET DEF_PVN = 21"); // the forms read the default rate from the settings
        forma = jauna<TPrIenak_1Rep>();
        forma->QuickRep1.clock = prienPulkstenis;
    }
    // A form on the test's connection, kept until the test ends.
    template <class T> T* jauna() {
        // The fixture keeps ownership, so a caller must not delete the returned pointer; it stays
        // valid when more forms are added because the vector moves the owners, not the forms.
        auto f = std::make_unique<T>(z.conn());
        T* p = f.get();
        m_formas.push_back(std::move(f));
        return p;
    }

    void rinda(qint64 h, qint64 prece, double daudz, double cena, double atlaide, double pvn, double pard,
               const char* valuta, double kurss, const QString& papildus = {}) {
        // The tenth marker stands for the last four columns together, so papildus must hold
        // exactly four values separated by commas: the two additional prices, the distributed cost
        // and the certificate.
        exec(QStringLiteral(
                 "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, PARD_CENA, "
                 "VALUTA, VAL_KURSS, CENA_PAP2, CENA_PAP3, CITASIZM_TAJA_SK, ISSERTIF) VALUES "
                 "(%1, %2, %3, %4, %5, %6, %7, '%8', %9, %10)")
                 .arg(h)
                 .arg(prece)
                 .arg(daudz)
                 .arg(cena)
                 .arg(atlaide)
                 .arg(pvn)
                 .arg(pard)
                 .arg(QString::fromLatin1(valuta))
                 .arg(kurss)
                 .arg(papildus.isEmpty() ? QStringLiteral("NULL, NULL, 0, NULL") : papildus));
    }
    // Water with a certificate, additional prices and distributed costs; bread in dollars; goods of
    // the reverse-charge kinds 8 and 9; costs with currencies.
    qint64 pavadzime() {
        // The number is stored with spaces around it, so the tests can tell elements that trim it
        // from those that print it raw. The costs mix euro, dollars and zero to reach the
        // different currency texts.
        const qint64 h = ins(
            QStringLiteral("INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, ISKLIENT, ISNODALA, "
                           "NELEGALIZ, TRANSP_IZM, TRANSP_18, TARA_IZM, CITAS_IZM, TRANS2_IZM, "
                           "TRANS2_VAL, BANK_IZM, MUITAS_IZM, DABAS_RES, CITAS2_IZM, CITAS2_VAL, "
                           "CITAS3_IZM, CITAS4_IZM, CITAS4_VAL, CITAS4_DATUMS, CITAS4_NUMURS, AKCIZ_NOD) "
                           "VALUES (' 105 ', '05.03.2024', '04.03.2024', %1, %2, 'F', 10, 2.1, 1, 0.5, 9, "
                           "'USD', 1.5, 4, 0.25, 5, 'EUR', 0, 3, 'USD', '02.03.2024', 'K-7', 7) "
                           "RETURNING ISN")
                .arg(klients)
                .arg(nodala));
        // The insertion order, water, bread, metal, electronics, is the order of the values in the
        // expected texts. The net sums are 4.90, 2.50, 30 and 50, together 87.40.
        rinda(h, udens, 10, 0.5, -2, 21, 0.9, "EUR", 1, QStringLiteral("0.7, 0.8, 0.5, %1").arg(sertifikats));
        rinda(h, maize, 2, 1.25, 0, 12, 2, "USD", 0.9);
        rinda(h, r8, 100, 0.3, 0, 0, 0.5, "EUR", 1);
        rinda(h, r9, 1, 50, 0, 0, 0, "", 0);
        return h;
    }
    // Sets all four parameters at each call, so options from an earlier run on the same form do
    // not carry over, then lays the pages out without printing.
    rep::Document sagatavot(qint64 h, const QString& kartiba = {}, bool grupa = false, bool sert = false) {
        forma->PavadzIsn = int(h);
        forma->RindKartiba = kartiba;
        forma->RaditGrupu = grupa;
        forma->RaditSertifikatu = sert;
        return testlib::arSesiju(*forma).prepare();
    }
    QString teksts(const rep::Document& d, const char* el) {
        // An element that is not printed gives "<nav>", while one printed without text gives an
        // empty string, so the tests can tell the two apart. Repeated elements are joined in print
        // order.
        const QStringList t = textsOf(d, QString::fromLatin1(el));
        return t.isEmpty() ? QStringLiteral("<nav>") : t.join(QLatin1Char('|'));
    }
    QString bloks(qint64 h) {
        // A waybill that was never locked holds NULL, which is read as an empty string here so
        // that it compares with "".
        return db::scalar<QString>(z.conn(),
                                   QStringLiteral("SELECT COALESCE(PZ_BLOK, '') FROM O_PAVADZ WHERE ISN=:I"),
                                   {{QStringLiteral("I"), h}});
    }

    rep::Document sagatavot(TPrIenakSaime* f, qint64 h) {
        // Takes any form of the short and full family. Each has a report of its own, so the clock
        // has to be fixed here again.
        f->PavadzIsn = int(h);
        f->QuickRep1.clock = prienPulkstenis;
        return testlib::arSesiju(*f).prepare();
    }
    QString pdfTeksts(rep::Printable& r, const char* vards) {
        const QString pdf = dir.file(QString::fromLatin1(vards));
        r.exportFile(pdf);
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        p.waitForFinished(20000);
        // Line breaks and column gaps are folded to single spaces, so a phrase is found even if
        // the layout wraps it. If the program does not run, the text is empty and the callers'
        // searches fail.
        return QString::fromUtf8(p.readAllStandardOutput()).simplified();
    }

    // Members of this class are destroyed before those of the base fixture, so the forms go first.
    std::vector<std::unique_ptr<TDrukasForma>> m_formas;
    // Points into m_formas; it is not an owner.
    TPrIenak_1Rep* forma = nullptr;
    qint64 r8 = 0, r9 = 0;
};

TEST_F(PrIenakTests, MainFormPrintsLinesCostsAndVatLinesPerKind) {
    // The first footer has text and the second is NULL, which must print as an empty element.
    exec("UPDATE N_ISI SET ISIPZFOOT1='Preces pieņemtas bez pretenzijām.', ISIPZFOOT2=NULL");
    // The first cost label comes from the settings; the second is empty there, so the form falls
    // back to "Citas izmaksas :".
    exec("UPDATE N_ISI2 SET ISISANEMCITIZMTXT='Ekspedīcija :', SANEMCITIZMTXT2=''");
    const rep::Document d = sagatavot(pavadzime(), QStringLiteral("O_PRECE.ISN ASCENDING"));
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/sanemsana/prienak_1rep.dump"));
    // The dump already covers the page; this table names the figures worth tracing. Water: 0.5
    // less 2 % is 0.490, and 0.9 / 1.21 = 0.7438 is 51.796 % above it. The ordinary VAT line joins
    // both rates: 4.90 + 2.50 = 7.40, with 1.029 + 0.30 giving 1.33. The total without costs is
    // 87.40 less the distributed 0.5, so 86.900.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"QRLabelTitle", "SAŅEMŠANAS PAVADZĪME Nr. 105-05.03.2024"},
        {"lbNosaukums", "Zovade nosaukums"},
        {"DTNosaukums", "Ūdens 0,5 l|Maize|Metāllūžņi|Elektronika"},
        {"DTCenaBezPVN", "0.490|1.250|0.300|50.000"},
        // only the line in a foreign currency with a rate
        {"DTCenaValuta", "|1.389||"},
        {"DTPiecenojums", "51.796|42.857|66.667|-100.000"},
        {"QRExprValuta", "2.778"},
        {"QRExprBezPiesk", "86.900"},
        {"lbSumma21", "Ar PVN zovade summa 7.40 PVN 1.33"},
        {"lbSummaR8", "Ar R8 zovade summa 30.00 PVN 0.00"},
        {"lbSummaR9", "Ar R9 zovade summa 50.00 PVN 0.00"},
        {"shValTRANS2_IZM", "USD=10"},
        {"shValCITAS2_IZM", ""},
        {"shValCITAS4_IZM", "USD=3.33333333333333"},
        {"QRExprPap2", "7.00"},
        {"QRExprQuivo", "18.00"},
        {"QRLabelFoot1", "Preces pieņemtas bez pretenzijām."},
        {"QRLabelFoot2", ""},
        {"lbCitas2", "Ekspedīcija :"},
        {"lbCitas3", "Citas izmaksas :"},
        {"QRDBTextF2", " 105 "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
    // The single preparation above has logged one row.
    EXPECT_EQ(atskaitesRindas(z.conn(), prienPiezime), 1);
}

// Group and certificate options; a kind without lines prints no VAT line.
TEST_F(PrIenakTests, GroupAndCertificateOptionsAndMissingKinds) {
    const qint64 h = pavadzime();
    // Leaves only the kind 8 line, so the sums for the other kinds have nothing to add up.
    exec(QStringLiteral("DELETE FROM O_PRECE WHERE ISPAVADZ=%1 AND ISPRECE<>%2").arg(h).arg(r8));
    rep::Document d = sagatavot(h, {}, true, true);
    EXPECT_EQ(teksts(d, "lbNosaukums"), "Zovade nosaukums / Zovade grupa / Sertifikāts");
    // The certificate is missing, but its separator is still printed, hence the trailing " / ".
    EXPECT_EQ(teksts(d, "DTNosaukums"), "Metāllūžņi / Dzērieni / ");
    // A sum without lines is left out altogether; it does not appear as a row of zeros.
    EXPECT_EQ(teksts(d, "lbSumma21"), "<nav>");
    EXPECT_EQ(teksts(d, "lbSummaR9"), "<nav>");
    EXPECT_EQ(teksts(d, "lbSummaR8"), "Ar R8 zovade summa 30.00 PVN 0.00");
    const qint64 h2 = pavadzime();
    d = sagatavot(h2, {}, false, true);
    // Of the four names only the first is compared, since water is the one line with a
    // certificate. The group is switched off again and is gone from the text.
    EXPECT_EQ(teksts(d, "DTNosaukums").section(QLatin1Char('|'), 0, 0), "Ūdens 0,5 l / Sert-5");
}

// A known order text sorts the lines; an empty or foreign one prints in the database's order.
TEST_F(PrIenakTests, OrderTextReachesTheStatementOnlyWhenKnown) {
    const qint64 h = pavadzime();
    // The order text becomes part of the SQL statement, so only a known column with a direction
    // may pass. The other texts fall back to the plain order, without an error.
    const struct {
        const char* kartiba;
        const char* rindas;
    } cases[] = {
        {"N_KLPREC.GNOS DESCENDING", "Ūdens 0,5 l|Metāllūžņi|Maize|Elektronika"},
        {"", "Ūdens 0,5 l|Maize|Metāllūžņi|Elektronika"},
        {"NAV_TADAS DESCENDING", "Ūdens 0,5 l|Maize|Metāllūžņi|Elektronika"},
        {"1; DELETE FROM O_PRECE", "Ūdens 0,5 l|Maize|Metāllūžņi|Elektronika"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(sagatavot(h, QString::fromUtf8(c.kartiba)), "DTNosaukums"),
                  QString::fromUtf8(c.rindas))
            << c.kartiba;
    // The four lines are still there, so the DELETE in the last order text was not run.
    EXPECT_EQ(db::scalar<int>(z.conn(), QStringLiteral("SELECT COUNT(*) FROM O_PRECE")), 4);
}

// A preview or an export leaves the lock; a print to a printer file sets it. Each run logs a row.
TEST_F(PrIenakTests, OnlyAPrintLocksTheWaybill) {
    const qint64 h = pavadzime();
    // The first of three logged runs: a preparation, an export and a print. Only the print may
    // change PZ_BLOK.
    sagatavot(h);
    const QString pdf = dir.file(QStringLiteral("sanem.pdf"));
    testlib::arSesiju(*forma).exportFile(pdf);
    EXPECT_EQ(bloks(h), "");
    // With an output file set, the print goes to that file and needs no device, yet it still
    // counts as a print and locks the waybill.
    forma->QuickRep1.printer.outputFile = dir.file(QStringLiteral("druka.pdf"));
    forma->QuickRep1.print();
    EXPECT_EQ(bloks(h), "T");
    EXPECT_TRUE(QFile::exists(forma->QuickRep1.printer.outputFile));
    EXPECT_EQ(atskaitesRindas(z.conn(), prienPiezime), 3);

    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString txt = QString::fromUtf8(p.readAllStandardOutput());
    // These texts come from the PDF exported before the lock was set; they cover the title, fixed
    // labels and a computed sum.
    for (const char* s : {"SAŅEMŠANAS PAVADZĪME Nr. 105-05.03.2024",
                          "Piegādātājs :", "Ar R8 zovade summa 30.00", "Pavadzīmes Nr :"})
        EXPECT_TRUE(txt.contains(QString::fromUtf8(s))) << s;
}

// The short forms: sale prices with the repricing mark, purchase prices, and the current stock.
TEST_F(PrIenakTests, ShortFormsPrintTheirColumnsAndRepricingMark) {
    const qint64 h = pavadzime();
    const qint64 akts =
        ins(QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, DATUMS) VALUES (%1, '05.03.2024') RETURNING ISN")
                .arg(nodala));
    // This act has the waybill's department and its receiving day, 05.03.2024, so bread gets the
    // repricing mark.
    exec(QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE) VALUES (%1, %2)").arg(akts).arg(maize));
    // another department's act and another day's act mark nothing
    const qint64 cits =
        ins(QStringLiteral("INSERT INTO O_PARCPV (ISNODALA, DATUMS) VALUES (%1, '04.03.2024') RETURNING ISN")
                .arg(nodala));
    // Water is repriced in the same department, but a day earlier, so it must stay unmarked.
    exec(QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE) VALUES (%1, %2)").arg(cits).arg(udens));
    exec(QStringLiteral(
             "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'F', 12)")
             .arg(udens)
             .arg(nodala));
    // The two stock rows differ only in NELEGALIZ; the form adds them up, 12 + 3 = 15.000.
    exec(QStringLiteral(
             "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'T', 3)")
             .arg(udens)
             .arg(nodala));
    // These two forms are kept in variables because they are prepared again after the loop.
    TPrIenakShort* isa = jauna<TPrIenakShort>();
    TPrIenakShortIepCenaTekAtlik* arAtlikumiem = jauna<TPrIenakShortIepCenaTekAtlik>();
    const struct {
        TPrIenakSaime* forma;
        const char* dump;
        const char* piezime;
    } formas[] = {
        {isa, "prienak_short.dump", "PrIenakShort IENĀKOŠĀ PAVADZĪME"},
        {jauna<TPrIenakShortIepCena>(), "prienak_short_iepcena.dump",
         "PrIenakShortIepCena IENĀKOŠĀ PAVADZĪME"},
        {arAtlikumiem, "prienak_short_atlikumi.dump", "PrIenakShortIepCenaTekAtlik IENĀKOŠĀ PAVADZĪME"},
    };
    for (const auto& f : formas) {
        const rep::Document d = sagatavot(f.forma, h);
        EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), QStringLiteral("tests/documents/sanemsana/") +
                                                             QString::fromLatin1(f.dump)))
            << f.dump;
        EXPECT_EQ(teksts(d, "QRLabelTitle"), "SAŅEMŠANAS PAVADZĪME Nr. 105-05.03.2024") << f.dump;
        EXPECT_EQ(teksts(d, "lbFirma"), "SIA Zovade") << f.dump;
        // This count holds inside the loop because each form has been prepared once by then; the
        // later runs would raise it.
        EXPECT_EQ(atskaitesRindas(z.conn(), QString::fromUtf8(f.piezime)), 1) << f.dump;
    }
    const rep::Document d = sagatavot(isa, h);
    EXPECT_EQ(teksts(d, "DTIrParcen"), "|X||");
    // The name is followed by the article code, and the separator remains when the code is empty.
    EXPECT_EQ(teksts(d, "DTNosaukums"), "Ūdens 0,5 l / X-1|Maize / |Metāllūžņi / |Elektronika / ");
    EXPECT_EQ(teksts(sagatavot(arAtlikumiem, h), "DTAtlikums"), "15.000|||");
}

// A user who may not see purchase prices (as the opener hands it over) gets "---" in the two
// purchase-price short forms only.
TEST_F(PrIenakTests, HiddenPurchasePricesPrintARule) {
    const qint64 h = pavadzime();
    TPrIenakShortIepCena* iep = jauna<TPrIenakShortIepCena>();
    // The flag is given by name, the way an opener passes parameters; the second form below gets
    // it through its member instead, and both ways must hide the prices.
    iep->UzstaditParametru(QStringLiteral("NERADITIEPCENU"), true);
    rep::Document d = sagatavot(iep, h);
    EXPECT_EQ(teksts(d, "DTCena"), "---|---|---|---");
    EXPECT_EQ(teksts(d, "DTSumma"), "---|---|---|---");
    EXPECT_EQ(teksts(d, "QRExprSumma"), "---");
    // Quantities are not hidden: 10 + 2 + 100 + 1 = 113.
    EXPECT_EQ(teksts(d, "QRExprDaudz"), "113.000");
    TPrIenakShortIepCenaTekAtlik* atl = jauna<TPrIenakShortIepCenaTekAtlik>();
    atl->NERADITIEPCENU = true;
    d = sagatavot(atl, h);
    // In this form the stock column is covered by the rule as well, not only the sum.
    EXPECT_EQ(teksts(d, "DTAtlikums"), "---|---|---|---");
    EXPECT_EQ(teksts(d, "QRExprSumma"), "---");
    // The main form has no such flag set and goes on printing its prices for the same waybill.
    EXPECT_EQ(teksts(sagatavot(h), "DTCenaBezPVN"), "0.490|1.250|0.300|50.000");
}

// The strict-accounting form: a supplier without a bank still prints its lines; the VAT label by the
// mix of rates; the sum and dates in words.
TEST_F(PrIenakTests, StrictFormVatLabelByRateMixes) {
    // With no bank the join must still return the supplier; otherwise the whole waybill would
    // print without lines.
    exec("UPDATE N_KLIENT SET ISBANKA=NULL");
    exec("UPDATE N_ISI SET ISIBANKKODS='HABALV22'");
    const qint64 h = pavadzime();
    TPrIenakStingraPZ* f = jauna<TPrIenakStingraPZ>();
    rep::Document d = sagatavot(f, h);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/sanemsana/prienak_stingra.dump"));
    EXPECT_EQ(teksts(d, "DTNosaukums"), "Ūdens 0,5 l|Maize|Metāllūžņi|Elektronika");
    // The missing name and code leave their places empty, which explains the leading space and the
    // two spaces before the account.
    EXPECT_EQ(teksts(d, "shBanka"), " kods  konts LV33PARX");
    EXPECT_EQ(teksts(d, "shSanBanka"), "Swedbanka kods HABALV22 konts LV11HABA0001");
    // Only bread has 12 %: 2.50 × 0.12 = 0.30. The 5 % row is printed with zero because a reduced
    // rate is present.
    EXPECT_EQ(teksts(d, "shPVN12Value"), "0.30");
    EXPECT_EQ(teksts(d, "shPVN5Value"), "0.00");
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrIenakStingraPZ IENĀKOŠĀ PAVADZĪME")), 1);
    const QString pdf = pdfTeksts(f->QuickRep1, "stingra.pdf");
    // The total in words is 88.73: the net 87.40 plus 1.33 VAT.
    for (const char* s : {"PAVADZĪME Nr.", "Iep.summa bez PVN", "Summa apmaksai :",
                          "Astoņdesmit astoņi EUR septiņdesmit trīs centi", "Izsniedza :"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(s))) << s << " in " << pdf.toStdString();

    // Rate mixes: the lines' rates and the header's VAT total.
    const struct {
        // A pvnKopa of -1 means that the header's VAT total is left unset; 0 stores a real zero,
        // which must not change the label. Both lines have a net sum of 2.50, so the mix of 12 and
        // 21 shows 0.525 as "0.52" for the higher rate.
        double likme1, likme2, pvnKopa;
        const char* uzraksts;
        bool reducetas;
    } cases[] = {
        {12, 12, -1, "PVN 12 % Kopā", true},
        {12, 5, -1, " Kopā PVN", true},
        {12, 21, -1, "PVN 21 %0.52 Kopā PVN", true},
        {21, 21, -1, "PVN 21%", false},
        {21, 21, 0, "PVN 21%", false},
        {0, 0, -1, "PVN 0%", false},
    };
    // A new waybill is made for each mix, but the form object stays the same, so texts of the case
    // before must not linger.
    for (const auto& c : cases) {
        const qint64 p =
            ins(QStringLiteral("INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_SANEM, ISKLIENT, ISNODALA, NELEGALIZ) "
                               "VALUES ('7', '05.03.2024', %1, %2, 'F') RETURNING ISN")
                    .arg(klients)
                    .arg(nodala));
        rinda(p, udens, 2, 1.25, 0, c.likme1, 2, "EUR", 1);
        rinda(p, maize, 1, 2.5, 0, c.likme2, 3, "EUR", 1);
        if (c.pvnKopa >= 0)
            exec(QStringLiteral("UPDATE O_PAVADZ SET PVNSUMMA=%1 WHERE ISN=%2").arg(c.pvnKopa).arg(p));
        d = sagatavot(f, p);
        EXPECT_EQ(teksts(d, "lbQRDBTextPVN"), QString::fromUtf8(c.uzraksts)) << c.uzraksts;
        // The reduced-rate rows appear if at least one line has a rate of 12 or 5, and are left
        // out for 21 or 0 alone.
        EXPECT_EQ(teksts(d, "shPVN12Label") != "<nav>", c.reducetas) << c.uzraksts;
    }
}

// The English invoice in additional price 2 with the total in English words.
TEST_F(PrIenakTests, EnglishInvoiceInAdditionalPrice) {
    // The invoice takes the English name of the goods from GNOS2, so water gets one here.
    exec("UPDATE N_KLPREC SET GNOS2='Still water 0.5 l' WHERE ARTIKULS='A-1'");
    const qint64 h = pavadzime();
    exec(QStringLiteral(
             "UPDATE O_PAVADZ SET PZ_SERIJA='RX', NETOSVARS=5.5, BRUTOSVARS=6, IEPAK_STIKLS=0.25 WHERE "
             "ISN=%1")
             .arg(h));
    // Bread has no second price from pavadzime(). With 12.345 set, the total is 10 × 0.7 + 2 ×
    // 12.345 = 31.69.
    exec(QStringLiteral("UPDATE O_PRECE SET CENA_PAP2=12.345 WHERE ISPAVADZ=%1 AND ISPRECE=%2")
             .arg(h)
             .arg(maize));
    TPrIenakRubex* f = jauna<TPrIenakRubex>();
    const rep::Document d = sagatavot(f, h);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/sanemsana/prienak_rubex.dump"));
    // The number is trimmed and put after the series, unlike the raw " 105 " in the table.
    EXPECT_EQ(teksts(d, "QRExprInvoice"), "Invoice Nr : RX 105");
    EXPECT_EQ(teksts(d, "QRExprTotal"), "31.69");
    EXPECT_EQ(teksts(d, "QRLabelTitle"), "<nav>");
    const QString pdf = pdfTeksts(f->QuickRep1, "invoice.pdf");
    for (const char* s : {"Invoice Nr : RX 105", "Name of goods", "Summ EUR", "Still water 0.5 l", "thirty",
                          "Conditions DAP Riga"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(s), Qt::CaseInsensitive))
            << s << " in " << pdf.toStdString();
}

// The full forms with boxes or without sale prices: the header's totals, no VAT lines, no lock.
TEST_F(PrIenakTests, BoxAndNoSalePriceFormsPrintHeaderTotals) {
    // With 4 pieces to a box, 10 of water make 2.5 boxes. Goods without a box size print their
    // plain quantity, so the total is 2.5 + 2 + 100 + 1 = 105.5.
    exec("UPDATE N_KLPREC SET SKKASTE=4 WHERE ARTIKULS='A-1'");
    exec("UPDATE N_ISI2 SET ISISANEMCITIZMTXT='Ekspedīcija :'");
    const qint64 h = pavadzime();
    TPrIenak_2* otra = jauna<TPrIenak_2>();
    rep::Document d = sagatavot(otra, h);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/sanemsana/prienak_2.dump"));
    EXPECT_EQ(teksts(d, "QRLabelTitle"), "SAŅEMŠANAS PAVADZĪME Nr. 105-05.03.2024");
    EXPECT_EQ(teksts(d, "DTDaudzums2"), "2.500|2.000|100.000|1.000");
    EXPECT_EQ(teksts(d, "QRExprDaudz2"), "105.500");
    EXPECT_EQ(teksts(d, "lbCitas2"), "Ekspedīcija :");
    EXPECT_EQ(teksts(d, "lbSumma21"), "<nav>");
    // The dated cost details of the main form are not part of this one, so the element is absent
    // rather than empty.
    EXPECT_EQ(teksts(d, "QRDBTextC4Dat"), "<nav>");

    TPrIenakBezPardCenas* bez = jauna<TPrIenakBezPardCenas>();
    d = sagatavot(bez, h);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/sanemsana/prienak_bezpard.dump"));
    EXPECT_EQ(teksts(d, "QRLabelTitle"), "IENĀKOŠĀ PAVADZĪME BEZ PĀRDOŠANAS CENĀM Nr. 105-05.03.2024");
    EXPECT_EQ(teksts(d, "DTPardCena"), "<nav>");
    // The label set in the settings above appears in the other form only; this one prints the
    // fixed text.
    EXPECT_EQ(teksts(d, "lbCitas2"), "Citas izmaksas :");
    EXPECT_EQ(teksts(d, "lbCitas3"), "<nav>");
    EXPECT_EQ(teksts(d, "shValTRANS2_IZM"), "<nav>");
    EXPECT_EQ(teksts(d, "QRExprValuta"), "2.778");

    bez->QuickRep1.printer.outputFile = dir.file(QStringLiteral("bez.pdf"));
    bez->QuickRep1.print();
    otra->QuickRep1.printer.outputFile = dir.file(QStringLiteral("otra.pdf"));
    otra->QuickRep1.print();
    // Both forms were really printed, and the waybill is still not locked: locking belongs to the
    // main form's print.
    EXPECT_EQ(bloks(h), "");
    // Two rows for each form: one from preparing it above and one from printing it.
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrIenak_2 IENĀKOŠĀ PAVADZĪME")), 2);
    EXPECT_EQ(atskaitesRindas(z.conn(),
                              QStringLiteral("PrIenakBezPardCenas IENĀKOŠĀ PAVADZĪME BEZ PĀRDOŠANAS CENĀM")),
              2);
}

// The receipt order: numbered by the internal number when there is one; prices after discount with VAT.
TEST_F(PrIenakTests, ReceiptOrderNumberAndPricesWithVat) {
    exec("UPDATE N_ISI SET ISIORGTEL='67000000'");
    const qint64 h = pavadzime();
    TPrMatVertibibuOrderis* f = jauna<TPrMatVertibibuOrderis>();
    rep::Document d = sagatavot(f, h);
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/sanemsana/prienak_matorderis.dump"));
    // Without an internal number the title takes the supplier's number as it is stored, spaces
    // included.
    EXPECT_EQ(teksts(d, "QRLabelTitle"), "Materiālo vērtību ieņēmumu orderis Nr.  105 ");
    // Water is 0.49 × 1.21 = 0.5929, printed 0.593, and bread 1.25 × 1.12 = 1.400. The kinds 8 and
    // 9 carry no VAT, so their prices stay.
    EXPECT_EQ(teksts(d, "DTCena"), "0.593|1.400|0.300|50.000");
    EXPECT_EQ(teksts(d, "DTPienemts"), teksts(d, "DTDaudzums"));
    EXPECT_EQ(teksts(d, "QRExprSumma"), "88.73");
    EXPECT_EQ(teksts(d, "shOrgTel"), "67000000");
    // An internal number takes over the title and the document number, while the supplier's number
    // keeps its own place in shPavNr.
    exec(QStringLiteral("UPDATE O_PAVADZ SET INTERPAVNR='77' WHERE ISN=%1").arg(h));
    d = sagatavot(f, h);
    EXPECT_EQ(teksts(d, "QRLabelTitle"), "Materiālo vērtību ieņēmumu orderis Nr. 77");
    EXPECT_EQ(teksts(d, "shDokNr"), "77");
    EXPECT_EQ(teksts(d, "shPavNr"), " 105 ");
    EXPECT_EQ(
        atskaitesRindas(z.conn(), QStringLiteral("PrMatVertibibuOrderis Materiālo vērtību ieņēmumu orderis")),
        2);
}

// The comparison groups by supplier; the memo of codes not found holds all marked waybills' codes.
TEST_F(PrIenakTests, ComparisonGroupsBySupplierWithCodesNotFound) {
    // This supplier is created later but sorts first by name, so the order of the groups cannot
    // come from the keys.
    const qint64 otrs = ins("INSERT INTO N_KLIENT (GNOS) VALUES ('AS Agrākais') RETURNING ISN");
    // Writes a header and returns its key. An empty list of codes is stored as NULL, and the
    // series AB goes only to a number that begins with 2, so that headers with and without a
    // series are both present.
    auto galva = [&](qint64 kl, const char* nr, const char* dat, const char* neatrastie) {
        db::Query q(z.conn(),
                    QStringLiteral("INSERT INTO O_PAVADZ (NR_PAVADZ, PZ_SERIJA, DAT_SANEM, DAT_PAVADZ, "
                                   "ISKLIENT, ISNODALA, NELEGALIZ, DUNO_NEATRASTIE) VALUES (:NR, :S, :D, "
                                   ":D, :K, :N, 'F', :T) RETURNING ISN"));
        q.setParam(u"NR", QString::fromLatin1(nr));
        q.setParam(u"S", *nr == '2' ? db::Value(QStringLiteral("AB")) : db::Value());
        q.setParam(u"D", QDate::fromString(QString::fromLatin1(dat), QStringLiteral("dd.MM.yyyy")));
        q.setParam(u"K", kl);
        q.setParam(u"N", nodala);
        q.setParam(u"T", *neatrastie ? db::Value(QString::fromLatin1(neatrastie)) : db::Value());
        // The INSERT is opened as a query and not just executed, because RETURNING gives the new
        // key back as a row.
        q.open();
        return q.field(u"ISN").asInt64();
    };
    // The codes are separated by a carriage return and a line feed. The list is split at the line
    // feed, so the first code keeps the return and is expected as "111\r" below.
    const qint64 a = galva(klients, "1", "02.03.2024", "111\r\n222");
    const qint64 b = galva(klients, "2", "03.03.2024", "");
    const qint64 c = galva(otrs, "3", "04.03.2024", "333");
    // This waybill gets no lines. It must not show up in the report, and its code 444 is not in
    // the expected list.
    const qint64 tuksa = galva(otrs, "4", "05.03.2024", "444");
    rinda(a, udens, 10, 0.5, 0, 21, 1, "EUR", 1);
    rinda(b, maize, 2, 1, 0, 12, 2, "EUR", 1);
    rinda(c, koks, 5, 1, 0, 21, 2, "EUR", 1);
    // Water was received as 10 and checked as 8, a difference of -2. Bread is not checked at all
    // and counts as 0 against 2, also -2; wood matches with 5 and 5.
    exec(QStringLiteral("UPDATE O_PRECE SET DAUDZUMS_PARB=8 WHERE ISPAVADZ=%1").arg(a));
    exec(QStringLiteral("UPDATE O_PRECE SET DAUDZUMS_PARB=5 WHERE ISPAVADZ=%1").arg(c));
    TPrSanSalidzinajums* f = jauna<TPrSanSalidzinajums>();
    // The list begins with the other supplier's waybills, but the report sorts by supplier name,
    // so waybill 3 is printed first.
    f->PavadzIsnSaraksts = {a, b, c, tuksa};
    f->QuickRep1.clock = prienPulkstenis;
    const rep::Document d = testlib::arSesiju(*f).prepare();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/documents/sanemsana/prsansalidzinajums.dump"));
    EXPECT_EQ(teksts(d, "QRDBTextKlients"), "AS Agrākais|SIA Piegādātājs");
    EXPECT_EQ(teksts(d, "shNumurs"), "3|1");
    EXPECT_EQ(teksts(d, "DTPrece"), "Kokmateriāli|Ūdens 0,5 l|Maize");
    EXPECT_EQ(teksts(d, "DTStarpiba"), "0.000|-2.000|-2.000");
    // The codes follow the order of the printed groups: 333 of the first supplier, then those of
    // waybill 1. Waybill 2 has none and adds no empty entry.
    EXPECT_EQ(f->Neatrastie, QStringList({"333", "111\r", "222"}));
    EXPECT_EQ(atskaitesRindas(z.conn(), QStringLiteral("PrSanSalidzinajums PrSanSalidzinajums")), 1);
}

} // namespace
