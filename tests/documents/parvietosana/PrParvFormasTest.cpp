#include "tests/documents/parvietosana/ParvVide.h"

#include "documents/parvietosana/druka/PrBistamaKravaParvForm.h"
#include "documents/parvietosana/druka/PrNorakstAktsForm.h"
#include "documents/parvietosana/druka/PrPackListParvForm.h"
#include "documents/parvietosana/druka/PrParvAkcizesForm.h"
#include "documents/parvietosana/druka/PrParvSalidzinajumsForm.h"
#include "documents/parvietosana/druka/PrParvVIDForm.h"
#include "documents/parvietosana/druka/PrPienNodParvKivmarForm.h"
#include "documents/parvietosana/druka/PrQRDrelmarkForm.h"
#include "platform/report/Render.h"
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/ReportTexts.h"

namespace {

// Two transfers with counted quantities and terminal codes, for the further transfer forms.
class PrParvFormasTest : public ParvVide {
protected:
    void SetUp() override {
        ParvVide::SetUp();
        core::setDecimalSeparator(QLatin1Char('.'));
        izpildit(QStringLiteral("UPDATE N_ISI SET ISIORGNOS='SIA Zovade', ISIRUSFONT='F'"));
        d.ISIORGNOS = QStringLiteral("SIA Zovade");
        izpildit(QStringLiteral("UPDATE N_DEPART SET GNOS='Noliktava' WHERE ISN=:N"), {{"N", A}});
        izpildit(QStringLiteral("UPDATE N_DEPART SET GNOS='Veikals' WHERE ISN=:N"), {{"N", B}});
        izpildit(QStringLiteral("UPDATE N_KLPREC SET GNOS='Ūdens 0,5 l', MERVIENIBA='gab' WHERE ISN=:P"),
                 {{"P", P}});
        Q = prece(QStringLiteral("ART2"));
        izpildit(QStringLiteral("UPDATE N_KLPREC SET GNOS='Maize', MERVIENIBA='kg' WHERE ISN=:P"),
                 {{"P", Q}});
        sanemt(Q, A, 10, QDate(2026, 1, 5));
        parrekinat();
        pz1 = galva(QStringLiteral("123"), QDate(2026, 12, 1));
        rinda(pz1, P, 4, 10, 8);
        rinda(pz1, Q, 2, 1.5, 1.2);
        pz2 = galva(QStringLiteral("124"), QDate(2026, 12, 3));
        rinda(pz2, Q, 3, 1.5, 1.2);
        izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_SERIJA='AB', TERM_NEATRASTIE=:T WHERE ISN=:H"),
                 {{"T", QStringLiteral("A1\n\nB2")}, {"H", pz1}});
        izpildit(QStringLiteral("UPDATE O_PARPAV SET TERM_NEATRASTIE='C3' WHERE ISN=:H"), {{"H", pz2}});
        izpildit(QStringLiteral("UPDATE O_PARPRC SET DAUDZUMS_PARB = DAUDZUMS - 1 WHERE ISPRECE=:P"),
                 {{"P", Q}});
        commit();
    }
    template <class F> rep::Document sagatavot(const std::unique_ptr<F>& forma) {
        commit();
        UzstaditSesiju(*forma, d.LietotajaDati(), d.FirmasDati());
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2026, 12, 4), QTime(9, 30, 0)); };
        return forma->QuickRep1.prepare();
    }
    int Q = 0, pz1 = 0, pz2 = 0;
    testlib::TempDir dir;
};

// Two transfers compared: a heading on its own page each, the difference per line (an uncounted line
// counts 0), and after the last the terminal's codes of both, empty piece kept; a list that is no
// key list is refused.
TEST_F(PrParvFormasTest, ComparisonOfTwoTransfers) {
    const auto f = parvForma<TPrParvSalidzinajums>();
    f->PavadzSaraksts = QStringLiteral("(%1,%2) ").arg(pz2).arg(pz1);
    const rep::Document doc = sagatavot(f);
    EXPECT_EQ(doc.pages.size(), 2u);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(doc), "tests/documents/parvietosana/parv_salidzinajums.dump"));
    EXPECT_EQ(textsOf(doc, QStringLiteral("memNeatrastie")), QStringList{QStringLiteral("A1\n\nB2\nC3")});
    f->PavadzSaraksts = QStringLiteral("(1) OR 1=1");
    EXPECT_ANY_THROW(f->QuickRep1.prepare());
}

// The write-off act in both price kinds: purchase prices with the blank commission block and the
// standard lines; sale prices with VAT with the transfer's commission and the settings' lines.
TEST_F(PrParvFormasTest, WriteOffActInBothPriceKinds) {
    const auto f = parvForma<TPrNorakstAkts>();
    f->PavadzISN = pz1;
    f->CenuVeids = 1;
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(sagatavot(f)),
                                       "tests/documents/parvietosana/parv_noraksts_iep.dump"));
    izpildit(QStringLiteral(
                 "UPDATE O_PARPAV SET NORAKST_KOMIS='Bērziņš, Kalniņa', KOMENTARS='Bojāts' WHERE ISN=:H"),
             {{"H", pz1}});
    izpildit(QStringLiteral(
        "UPDATE N_ISI SET ISINORAKTHEAD='Valdes loceklis', ISINORAKTKOMISIJA='Komisija parakstās'"));
    f->CenuVeids = 2;
    const rep::Document doc = sagatavot(f);
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(doc), "tests/documents/parvietosana/parv_noraksts_pard.dump"));
    if (irPdftotext()) {
        const QString pdf = dir.file(QStringLiteral("akts.pdf"));
        f->QuickRep1.exportFile(pdf);
        const QString t = pdfTeksts(pdf);
        for (const char* x : {"AKTS PAR PREČU NORAKSTĪŠANU Nr. 123-01.12.2026", "Bērziņš, Kalniņa",
                              "Pārd.cena ar", "12.100", "48.400", "Komisija parakstās"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x << "\n" << t.toStdString();
    }
}

// The handing-over act over the month of a transfer dated the month's last day.
TEST_F(PrParvFormasTest, HandoverActPeriod) {
    izpildit(QStringLiteral("UPDATE O_PARPAV SET DATUMS='31.01.2026' WHERE ISN=:H"), {{"H", pz1}});
    const auto f = parvForma<TPrPienNodParvKivmar>();
    f->PavadzISN = pz1;
    const rep::Document doc = sagatavot(f);
    EXPECT_EQ(textsOf(doc, QStringLiteral("lbPeriods")),
              QStringList{QStringLiteral("01.01.2026-01.02.2026")});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(doc), "tests/documents/parvietosana/parv_pien_nod.dump"));
}

TEST_F(PrParvFormasTest, PackingList) {
    izpildit(QStringLiteral("UPDATE N_KLPREC SET LITRAZA=0.5 WHERE ISN=:P"), {{"P", P}});
    izpildit(QStringLiteral("UPDATE N_ISI SET ISIORGTEL='67000000'"));
    izpildit(QStringLiteral("UPDATE O_PARPRC SET PRECKOMENT='Trausls' WHERE ISPRECE=:P"), {{"P", P}});
    const auto f = parvForma<TPrPackListParv>();
    f->PavadzISN = pz1;
    const rep::Document doc = sagatavot(f);
    EXPECT_EQ(textsOf(doc, QStringLiteral("QRExprSvars")), QStringList{QStringLiteral("2.000")});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(doc), "tests/documents/parvietosana/parv_pack_list.dump"));
}

// Dangerous goods: two packing groups of one UN number, class and substance in one group, the other
// lines in the rest row; without dangerous goods only the headings, the rest and the summary.
TEST_F(PrParvFormasTest, DangerousGoodsDeclaration) {
    const auto f = parvForma<TPrBistamaKravaParv>();
    f->PavadzISN = pz1;
    izpildit(QStringLiteral("UPDATE N_KLPREC SET NETTO=1, BRUTOSVARS=1.5"));
    rep::Document doc = sagatavot(f);
    EXPECT_EQ(textsOf(doc, QStringLiteral("lbAtlDaudzums")), QStringList{QStringLiteral("6.00")});
    EXPECT_EQ(textsOf(doc, QStringLiteral("BIST_UN")), QStringList());

    const int R = prece(QStringLiteral("ART3"));
    sanemt(R, A, 10, QDate(2026, 1, 5));
    izpildit(
        QStringLiteral(
            "UPDATE N_KLPREC SET BIST_UN='1203', BIST_KLASE='3', BIST_PAK_GR='II', BIST_VEIDS='Benzīns', "
            "NETTO=2, BRUTOSVARS=3 WHERE ISN IN (:P, :R)"),
        {{"P", P}, {"R", R}});
    izpildit(QStringLiteral("UPDATE N_KLPREC SET BIST_PAK_GR='III' WHERE ISN=:R"), {{"R", R}});
    izpildit(
        QStringLiteral("UPDATE N_DEPART SET REGNR='40001', ADRESE='Rīga', TIRDZNADR='Depo' WHERE ISN=:N"),
        {{"N", A}});
    parrekinat();
    rinda(pz1, R, 1, 5, 4);
    doc = sagatavot(f);
    EXPECT_EQ(textsOf(doc, QStringLiteral("GrupaNETTO")), QStringList{QStringLiteral("10.00")});
    EXPECT_EQ(textsOf(doc, QStringLiteral("lbAtlDaudzums")), QStringList{QStringLiteral("2.00")});
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(doc), "tests/documents/parvietosana/parv_bistama_krava.dump"));
}

// The QR text with and without its optional lines, transliterated; a text code page 1257 cannot hold
// gives no code.
TEST(ParvQRTekstsTest, LinesAndEncoding) {
    ParvQRDati d;
    d.Parvietosana = 42;
    d.Produkts = QStringLiteral("Logs ");
    d.Preces = {QStringLiteral("Rāmis,R-1 "), QStringLiteral("Stikls,")};
    d.Projekts = QStringLiteral("Māja Šķēdē");
    d.ProjektaNumurs = QStringLiteral("P-7");
    d.Galamerkis = QStringLiteral("Rīga");
    d.Izsutisana = QStringLiteral("Depo");
    EXPECT_EQ(ParvQRTeksts(d),
              QStringLiteral("ID:B42\nProduktu nosaukumi : Logs Ramis,R-1 Stikls,\nProjekts : Maja "
                             "Skede\nProjekta Numurs : P-7\nGalamerka adrese : Riga\n"
                             "Izsutisanas adrese : Depo\n"));
    d.Maja = QStringLiteral("3");
    d.Komentars = QStringLiteral("Ātri");
    EXPECT_TRUE(ParvQRTeksts(d).contains(QStringLiteral("P-7\nMaja : 3\nGalamerka")));
    EXPECT_TRUE(ParvQRTeksts(d).endsWith(QStringLiteral("Paredzets : Atri\n")));
    d.Komentars = QStringLiteral("中");
    EXPECT_EQ(ParvQRTeksts(d), QString());
}

// The QR page of a transfer whose series names a product row; a series that is no key gives no row
// and no code.
TEST_F(PrParvFormasTest, QrPage) {
    const int klients = ievietot(QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('SIA Būve')"));
    const int pas =
        ievietot(QStringLiteral("INSERT INTO O_DRELMARK_PASUT_HD (NUMURS, GNOS, ISKLIENT) VALUES ('P-7', "
                                "'Māja', :K)"),
                 {{"K", klients}});
    const int prod =
        ievietot(QStringLiteral("INSERT INTO O_DRELMARK_PRODUKTS (ISDRELMARKPASUTHD, ISPRODUKTS, "
                                "GNOS_MAJA, ADRESE) VALUES (:H, :P, '', 'Rīga, Jauna 1')"),
                 {{"H", pas}, {"P", Q}});
    izpildit(QStringLiteral("UPDATE N_DEPART SET ADRESE='Depo 1' WHERE ISN=:N"), {{"N", A}});
    izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_SERIJA=:S WHERE ISN=:H"),
             {{"S", QString::number(prod)}, {"H", pz2}});
    const auto f = parvForma<TPrQRDrelmark>();
    f->PavadzISN = pz2;
    rep::Document doc = sagatavot(f);
    EXPECT_EQ(textsOf(doc, QStringLiteral("QRKods")),
              QStringList{QStringLiteral(
                              "ID:B%1\nProduktu nosaukumi : MaizeMaize,ART2 \nProjekts : Maja\nProjekta "
                              "Numurs : P-7\nGalamerka adrese : Riga, Jauna 1\nIzsutisanas adrese : Depo 1\n")
                              .arg(pz2)});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(doc), "tests/documents/parvietosana/parv_qr.dump"));
    izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_SERIJA='1 OR 1=1' WHERE ISN=:H"), {{"H", pz2}});
    doc = sagatavot(f);
    EXPECT_EQ(textsOf(doc, QStringLiteral("QRKods")), QStringList());
}

// The alcohol layout: the certificate line only under the line that has one, sale prices at the goods'
// current VAT, quantities as whole numbers, the order by certificate then line, or by the group's second
// name and the goods name; the tobacco layout at the line's VAT with "//" after a name without
// certificate; the delivery date line without a date.
TEST_F(PrParvFormasTest, AlcoholAndTobaccoWaybills) {
    const int sert =
        ievietot(QStringLiteral("INSERT INTO N_SERTIF (GNOS, GNOS2) VALUES ('S-77', 'Partija 5')"));
    izpildit(
        QStringLiteral("UPDATE O_PARPRC SET ISSERTIF=:S, DAUDZUMS=2.5 WHERE ISPARVPAV=:H AND ISPRECE=:P"),
        {{"S", sert}, {"H", pz1}, {"P", P}});
    izpildit(QStringLiteral("UPDATE N_KLPREC SET ALKOHOLS=40, LITRAZA=0.7, SKKASTE=6 WHERE ISN=:P"),
             {{"P", P}});
    // the goods' rate changed since the transfer: 10 % now against the line's 21 %
    izpildit(QStringLiteral("UPDATE N_KLPREC SET NODOKLIS=10 WHERE ISN=:P"), {{"P", P}});
    izpildit(QStringLiteral("UPDATE O_PARPAV SET DAT_PIEGADE=NULL WHERE ISN=:H"), {{"H", pz1}});
    d.DEF_PVN = 21;
    const auto a = parvForma<TPrParvAlkoholaPZ>();
    a->PavadzISN = pz1;
    const rep::Document doc = sagatavot(a);
    EXPECT_EQ(textsOf(doc, QStringLiteral("DTSertifikats")),
              QStringList{QStringLiteral("Sertif :S-77 Partija 5")});
    EXPECT_EQ(textsOf(doc, QStringLiteral("ARTIKULS")), (QStringList{"ART2", "ART1"}));
    // the bread's goods row has no rate: its sale price stays without VAT here
    EXPECT_EQ(textsOf(doc, QStringLiteral("PARD_CENA")), (QStringList{"1.50", "11.00"}));
    EXPECT_EQ(textsOf(doc, QStringLiteral("DAUDZUMS")), (QStringList{"2", "3"}));
    EXPECT_EQ(textsOf(doc, QStringLiteral("lbPiegDatums")), QStringList{QStringLiteral("/piegādes datums/")});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(doc), "tests/documents/parvietosana/parv_alkohola_pz.dump"));
    izpildit(QStringLiteral("UPDATE N_PRGRUP SET GNOS2='A' WHERE ISN=1"));
    a->KartotPecGrupas2Nos = true;
    EXPECT_EQ(textsOf(sagatavot(a), QStringLiteral("ARTIKULS")), (QStringList{"ART2", "ART1"}));
    if (irPdftotext()) {
        const QString pdf = dir.file(QStringLiteral("alkohols.pdf"));
        a->QuickRep1.exportFile(pdf);
        const QString t = pdfTeksts(pdf);
        for (const char* x : {"Pavadzīme", "Nosūtītājs", "Noliktava", "Saņēmējs", "Veikals",
                              "Sertif :S-77 Partija 5", "Apmaksai: EUR", "/piegādes datums/"})
            EXPECT_TRUE(t.contains(QString::fromUtf8(x))) << x << "\n" << t.toStdString();
    }
    const auto t = parvForma<TPrParvTabaka>();
    t->PavadzISN = pz1;
    const rep::Document tab = sagatavot(t);
    EXPECT_EQ(textsOf(tab, QStringLiteral("PreceUnSertifikats")),
              (QStringList{"Ūdens 0,5 l//S-77", "Maize//"}));
    EXPECT_EQ(textsOf(tab, QStringLiteral("PARD_CENA")), (QStringList{"12.10", "1.82"}));
}

// The tax-office layout in sale prices without VAT; the layout with certificates with the line's VAT,
// a certificate's name only after keys above 10, the boxes as "quantity/box x box" and the driver.
TEST_F(PrParvFormasTest, TaxOfficeAndCertificateWaybills) {
    d.DEF_PVN = 21;
    const int sert = ievietot(QStringLiteral("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (11, 'S-11')"));
    izpildit(QStringLiteral("UPDATE O_PARPRC SET ISSERTIF=:S WHERE ISPARVPAV=:H AND ISPRECE=:P"),
             {{"S", sert}, {"H", pz1}, {"P", P}});
    izpildit(QStringLiteral("UPDATE N_KLPREC SET SKKASTE=4 WHERE ISN=:P"), {{"P", P}});
    const auto v = parvForma<TPrParvVID>();
    v->PavadzISN = pz1;
    const rep::Document vid = sagatavot(v);
    EXPECT_EQ(textsOf(vid, QStringLiteral("PARD_CENA")), (QStringList{"10.00", "1.50"}));
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(vid), "tests/documents/parvietosana/parv_vid.dump"));
    const int m =
        ievietot(QStringLiteral("INSERT INTO N_MASINA (GNOS, REGNR, VALSTS_NR, VADITAJS) VALUES ('Vedējs', "
                                "'4000', 'AB-1', 'Jānis')"));
    izpildit(QStringLiteral("UPDATE O_PARPAV SET ISMASINA=:M WHERE ISN=:H"), {{"M", m}, {"H", pz1}});
    const auto s = parvForma<TPrParvVostrel>();
    s->PavadzISN = pz1;
    const rep::Document ar = sagatavot(s);
    EXPECT_EQ(textsOf(ar, QStringLiteral("ShZovadEertifikats")),
              (QStringList{"Ūdens 0,5 l / S-11", "Maize"}));
    EXPECT_EQ(textsOf(ar, QStringLiteral("PARD_CENA")), (QStringList{"12.10", "1.82"}));
    EXPECT_EQ(textsOf(ar, QStringLiteral("IepakSkaitsSTR")), (QStringList{" 1.00x 4.00", ""}));
    EXPECT_EQ(textsOf(ar, QStringLiteral("shSoferis")),
              QStringList{QStringLiteral("Vedējs Reģ.Nr.4000 Auto AB-1 Jānis")});
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(ar), "tests/documents/parvietosana/parv_vostrel.dump"));
}

} // namespace
