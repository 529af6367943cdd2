/*
 * Prints waybills through TPrIzrakstGarPlat and compares the text of its named elements with
 * expected values. SetUp fills the issuer's data, sagatavot() points the form at a waybill and
 * runs the report, and teksts() reads an element back: its printed cells joined with "|", or
 * "<nav>" when it did not print. One form serves every run of a test, so a field set for one run
 * stays set for the next. CommentForms calls the comment's parsing functions directly, without a
 * report.
 */
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include "common/helpers/Datumi.h"
#include "documents/izrakstisana/druka/PrIzrakstGarPlatForm.h"

namespace {

// Fixture with one form per test. Its rows and settings come on top of those of IzrPavTests, so
// the base SetUp has to run first.
class GarPlatTests : public IzrPavTests {
protected:
    void SetUp() override {
        IzrPavTests::SetUp();
        forma = izrForma<TPrIzrakstGarPlat>();
        forma->IzsniedzejaVards = QStringLiteral("Anna Ozola");
        z.dati.ISIORGADR = QStringLiteral("Rīga, Brīvības 1");
        z.dati.ISIORGTIRADR = QStringLiteral("Rīga, Ostas 5");
        z.dati.ISIREGNR = QStringLiteral("40001234567");
        z.dati.ISINOD_NR = QStringLiteral("LV40001234567");
        z.dati.ISIBANKNOS = QStringLiteral("Swedbanka");
        // Just article A-1 gets a GNOS2, so in a waybill of two goods the "Izejviela" column shows
        // one filled and one empty cell: "Ozols / balts|".
        z.dati.ISINORREKINS = QStringLiteral("LV11HABA0001");
        exec("UPDATE N_KLPREC SET GNOS2='Ozols / balts' WHERE ARTIKULS='A-1'");
    }
    // The decimal separator is shared by the whole program and CommentForms changes it, so it goes
    // back to "." for the tests that follow.
    void TearDown() override { core::setDecimalSeparator(QLatin1Char('.')); }
    rep::Document sagatavot(qint64 pz) {
        forma->PavadzISN = int(pz);
        return forma->QuickRep1.prepare();
    }
    // Writes the comment to the waybill's line with the highest ISN, that is the last one added.
    // Call it straight after the rinda() it belongs to; after a further rinda() the text would
    // land on the wrong line. The text is bound as a parameter, so it needs no SQL quoting.
    void komentars(qint64 pz, const QString& k) {
        db::Query q(z.conn(),
                    QStringLiteral("UPDATE O_PRCOUT SET PRECKOMENT=:K WHERE ISN=(SELECT MAX(ISN) FROM "
                                   "O_PRCOUT WHERE ISPAVOUT=:P)"));
        q.setParam(u"K", k);
        q.setParam(u"P", pz);
        q.exec();
    }
    TPrIzrakstGarPlat* forma = nullptr;
};

// The line comment's forms: keys in any order, a value needs its "|", numbers only with the program's
// decimal separator.
TEST_F(GarPlatTests, CommentForms) {
    // "-" stands for no value. In "PLAT=1200|GAR=2400" the length is lost because no "|" closes
    // it, and "SADARDZ=|" counts as no value, not as an empty text.
    const struct {
        char separators;
        const char* komentars;
        const char* plat;
        const char* gar;
        const char* sarezg;
    } cases[] = {
        {'.', "PLAT=1200|GAR=2400|SADARDZ=R1|", "1200", "2400", "R1"},
        {'.', "Krāsot! SADARDZ=R2|GAR=1000|PLAT=500|", "500", "1000", "R2"},
        {'.', "PLAT=1200|GAR=2400", "1200", "-", "-"},
        {'.', "GAR=2400|", "-", "2400", "-"},
        {'.', "PLAT=|GAR=abc|SADARDZ=|", "-", "-", "-"},
        {'.', "PLAT=12.5|GAR=12,5|", "12.5", "-", "-"},
        {',', "PLAT=12.5|GAR=12,5|", "-", "12.5", "-"},
        {'.', "", "-", "-", "-"},
    };
    // Formats with "." whatever separator the case sets, so "12,5" read under "," is expected as
    // "12.5".
    auto teksts = [](const std::optional<double>& v) {
        return v ? core::shortestText(*v, QLatin1Char('.')) : QStringLiteral("-");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.komentars);
        // Must come before the parsing calls: the same comment gives a width under "." and a
        // length under ",".
        core::setDecimalSeparator(QLatin1Char(c.separators));
        const QString k = QString::fromUtf8(c.komentars);
        EXPECT_EQ(teksts(KomentaraSkaitlis(k, QStringLiteral("PLAT="))), QLatin1String(c.plat));
        EXPECT_EQ(teksts(KomentaraSkaitlis(k, QStringLiteral("GAR="))), QLatin1String(c.gar));
        EXPECT_EQ(KomentaraVertiba(k, QStringLiteral("SADARDZ=")).value_or(QStringLiteral("-")),
                  QLatin1String(c.sarezg));
    }
}

// A full waybill: sizes from the comment, the price per running metre, prices after the discount,
// the series and number, the carrier and the later delivery date as the receiving date.
TEST_F(GarPlatTests, Waybill) {
    // The header totals match the lines added below: 2 x 10 + 1 x 10 less 10 % = 29, VAT at 21 % =
    // 6.09, together the 35.09 expected in DTKopa.
    const qint64 pz =
        galva(29, 6.09, QStringLiteral(", PASUT_NR, PREC_DEB, PREC_KRED, PRPVN_DEB, PRPVN_KRED"),
              QStringLiteral(", 'P-7', '2310', '6110', '2310', '5721'"));
    rinda(pz, udens, 2, 10, 21);
    komentars(pz, QStringLiteral("PLAT=1200|GAR=2400|SADARDZ=Rādiuss un iegriezumi|"));
    rinda(pz, maize, 1, 10, 21, -10);
    // No closing "|", so this length is not read and the second cells of Garums and CenaTM stay
    // empty.
    komentars(pz, QStringLiteral("GAR=2400"));
    const rep::Document d = sagatavot(pz);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(d), "tests/documents/izrakstisana/druka/izrakst_gar_plat.dump"));
    // CenaTM is the price divided by the length in metres: 10 / 2.4 = 4.167. Sarezgit is cut to 20
    // characters, which drops the last letter of the 21-character comment value. ShCena and
    // ShSumma show the second line after its discount: 10 less 10 % = 9.
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"TitleTXT", "Pavadzīme"},
        {"TextNumurs", " AB-123"},
        {"Izejviela", "Ozols / balts|"},
        {"Platums", "1200|"},
        {"Garums", "2400|"},
        {"CenaTM", "4.167|"},
        {"ShCena", "10.000|9.000"},
        {"ShSumma", "20.000|9.000"},
        {"Sarezgit", "Rādiuss un iegriezum|"},
        {"DAUDZUMS", "2|1"},
        {"shDaudzumsKopa", "3"},
        {"dtAtpProc", "<nav>"},
        {"shSoferis", "AB-123 SIA Vedējs"},
        {"shSummaKonti", "D-2310 K-6110"},
        {"shPVNKonti", "D-2310 K-5721"},
        {"shPVNKopaLabel", "PVN 21 %"},
        {"DTKopa", "35.09"},
        {"DTApmLidz", ""},
        {"DTDatAtkr", "06.03.2024"},
        {"DTPasutNr", "P-7"},
        {"QRLabel6", "Vārds, Uzvārds : Anna Ozola"},
        {"QRLabel18", "Vārds, Uzvārds : Pēteris Kalns"},
        {"DatVardIzsniedza", "2024.gada 05.martā/izsniegšanas datums/"},
        {"QRLabel21", "2024.gada 06.martā/piegādes datums/"},
        {"DatVardPienema", "2024.gada 06.martā"},
        {"QRLabel22", "Apraksts : Pasūtījums 7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;
}

// The discount column by the client's flag on every run; no series, no vehicle, no delivery date; the
// settings' title, carrier caption and blank receiving date; a waybill without lines keeps its header.
TEST_F(GarPlatTests, SwitchesAndEmptyValues) {
    const qint64 pz = galva(9, 1.89);
    rinda(pz, maize, 1, 10, 21, -10);
    // The client's flag is not set yet, so the discount cell is missing although the line has a
    // discount.
    EXPECT_EQ(teksts(sagatavot(pz), "dtAtpProc"), "<nav>");
    // The flag changes between two runs of the same form, which shows that it is read again for
    // each run and not kept from the first.
    exec(QStringLiteral("UPDATE N_KLIENT SET ISIIZRATLPROC='T' WHERE ISN=%1").arg(klients));
    rep::Document d = sagatavot(pz);
    EXPECT_EQ(teksts(d, "dtAtpProc"), "-10");
    EXPECT_EQ(teksts(d, "hdAtlProc"), "Atlaide %");

    // Takes away the series, vehicle, delivery date and receiver in one go. The number then prints
    // as "12", without the leading blank and dash that come with a series, and the driver's name
    // stands alone in shSoferis.
    exec(QStringLiteral("UPDATE O_PAVOUT SET PZ_SERIJA=NULL, NR_PAVADZ='12', ISMASINA=0, SOFERIS='Ints', "
                        "DAT_ATKR=NULL, PZSANEMPERS=NULL WHERE ISN=%1")
             .arg(pz));
    // iestatit() takes the value as SQL text, so strings carry their own single quotes.
    iestatit("ISIIZRPAVHEAD", "'Rekins-pavadzime'");
    iestatit("ISIIZRSOFERNOS", "'Vaditajs:'");
    iestatit("ISIIZRSANEMDATUMS", "'T'");
    // The form is still the one from SetUp, so the issuer's name has to be cleared by hand to get
    // the underscored line in QRLabel6.
    forma->IzsniedzejaVards.clear();
    d = sagatavot(pz);
    const struct {
        const char* element;
        const char* text;
    } cases[] = {
        {"TitleTXT", "Rekins-pavadzime"},
        {"TextNumurs", "12"},
        {"shSoferisNos", "Vaditajs:"},
        {"shSoferis", "Ints"},
        {"QRLabel21", "/piegādes datums/"},
        {"DatVardPienema", "20___.'___'_________________________"},
        {"QRLabel6", "Vārds, uzvārds ____________________________"},
        {"QRLabel18", "Vārds, uzvārds ____________________________"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(teksts(d, c.element), QString::fromUtf8(c.text)) << c.element;

    // a vehicle with only its plate prints the plate and a blank
    const qint64 auto2 = ins("INSERT INTO N_MASINA (VALSTS_NR) VALUES ('XY-9') RETURNING ISN");
    // SOFERIS is still 'Ints' here, so the result also shows that a vehicle takes the place of the
    // driver's name.
    exec(QStringLiteral("UPDATE O_PAVOUT SET ISMASINA=%1 WHERE ISN=%2").arg(auto2).arg(pz));
    EXPECT_EQ(teksts(sagatavot(pz), "shSoferis"), "XY-9 ");

    // The page count is asserted first, because the texts below mean nothing if no page came out.
    const rep::Document tuks = sagatavot(galva(0, 0));
    ASSERT_EQ(tuks.pages.size(), 1u);
    EXPECT_EQ(teksts(tuks, "SanGNOS1"), "SIA Piegādātājs");
    EXPECT_EQ(teksts(tuks, "DTKopa"), "0.00");
}

} // namespace
