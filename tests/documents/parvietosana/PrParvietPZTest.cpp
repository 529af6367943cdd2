/*
 * Prints a transfer waybill from a small seeded database and checks the report document, the log
 * and lock it leaves behind, the spreadsheet copy, the line order, the postings and the merging of
 * repeated articles. The fixture seeds settings, two departments, two goods and a waybill with two
 * lines, with the listed column and head switches off. Most tests change rows through SQL and then
 * call sagatavot(), which commits, hands the form the waybill and the session data and prepares
 * the report. Printed cells are compared as text joined by '|'. Changes to the rows, the session
 * data or the form stay in force for the rest of a test, so the order of steps inside a test
 * matters.
 */
#include "tests/documents/parvietosana/ParvVide.h"

#include "common/helpers/Datumi.h"
#include "common/helpers/Kodesana.h"
#include "common/output/Excelexport.h"
#include "common/output/Sumlat.h"
#include "documents/parvietosana/druka/PrParvietPZForm.h"
#include "platform/registry/RegKey.h"
#include "platform/report/Render.h"
#include "tests/documents/izrakstisana/druka/IzrDrukasTesti.h"

#include <QDir>
#include <QFile>

namespace {

// Every column and head switch of the transfer waybill, in the settings row that holds it.
const char* const ppSlezi[] = {
    "ISIPARVNRPK",     "ISIPARVART",     "ISIPARV2ARTIKULS", "ISIPARVGNOS",    "ISIPARVINOS",
    "ISIPARVMERV",     "ISIPARVKASTES",  "ISIPARVIEPCBZ",    "ISIPARVIEPCAR",  "ISIPARVIEPSBZ",
    "ISIPARVIEPSAR",   "ISIPARVREALCAR", "ISIPARVREALCBZ",   "ISIPARVREALSAR", "ISIPARVREALSBZ",
    "ISIPARVREALPVN",  "ISIPARVLITRAZA", "ISIPARVUZCENPROC", "ISIPARVDERTERM", "ISIPARVTEMPERATURA",
    "ISIPARVPRECGRUP", "ISIPARVSERTIF",  "ISIPARVSOFERIS"};
// These sit in N_ISI2, those above in N_ISI. izslegt() and ieslegtVisu() build one UPDATE per name
// against the matching table, so a new switch belongs in the array of the table that holds its
// column.
const char* const ppSlezi2[] = {"ISIPARV6ARTIKULS", "ISIPARVPVNLIKME", "ISIPARVPARDVARDI", "PARVIEPVARDI",
                                "PARVIEKS_NR",      "PARVDRUKASLAIKS", "PARVPASUTNR"};

// The seeded figures are chosen so that totals can be worked out by hand: 10 of P at 10 and 2 of Q
// at 1.5 make 103 at sale prices, and at 8 and 1.2 they make 82.40 at purchase prices.
class PrParvietPZTest : public ParvVide {
protected:
    // The base set-up runs first, because the statements below need its database and the ids A, B
    // and P.
    void SetUp() override {
        ParvVide::SetUp();
        // Expected amounts are plain texts such as 12.10, so the separator is fixed here whatever
        // the machine's locale says.
        core::setDecimalSeparator(QLatin1Char('.'));
        // Register keys that a test writes, such as XLSKomanda, land in this temporary file and
        // not in the settings of whoever runs the tests.
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        d.DEF_PVN = 21;
        d.ISIORGNOS = QStringLiteral("SIA Zovade");
        izpildit(QStringLiteral(
            "UPDATE N_ISI SET ISIORGNOS='SIA Zovade', ISIORGADR='Rīga, Brīvības 1', ISIORGTIRADR='Rīga, "
            "Ostas 5', "
            "ISIREGNR='40001234567', ISINOD_NR='LV40001234567', ISIBANKNOS='Swedbanka', "
            "ISIBANKKODS='HABALV22', "
            "ISINORREKINS='LV11HABA0001', ISIRUSFONT='F', ISIPARVHEAD=NULL, ISIPARVHEADFORM=0, "
            "ISIPARVTEXTSBEIGAS='Preces pārbaudītas', ISIPZFOOT1='Kājene 1', ISIPZFOOT2=NULL, "
            "ISIIZRARTIKGARUMS=0, ISIPARVGNOSGARUMS=0"));
        // Turned off before the report is first prepared, so a test sees just the columns it
        // switches on itself.
        izslegt();
        // The two addresses differ on purpose: a check can tell whether ADRESE (Depo 1, used by
        // the full head) or TIRDZNADR (Depo 2, used by the short head) was printed. The receiving
        // department below is set up the same way.
        izpildit(
            QStringLiteral("UPDATE N_DEPART SET GNOS='Noliktava', ADRESE='Rīga, Depo 1', TIRDZNADR='Rīga, "
                           "Depo 2', REGNR='50001', NODOKLA_NR='LV50001', BANKNOS='Citadele', "
                           "BANKKODS='PARXLV22', BANKKONTS='LV22DEP', LICENCE='L-77' WHERE ISN=:N"),
            {{"N", A}});
        izpildit(QStringLiteral("UPDATE N_DEPART SET GNOS='Veikals', ADRESE='Jelgava, Lielā 3', TIRDZNADR="
                                "'Jelgava, Tirgus 4', REGNR='50002', LICENCE='L-88' WHERE ISN=:N"),
                 {{"N", B}});
        const int grupa =
            ievietot(QStringLiteral("INSERT INTO N_PRGRUP (GNOS, KODS) VALUES ('Dzērieni', '7')"));
        // With the 10 pieces of the waybill line these give 10 / 4 = 2.5 boxes, 10 x 0.5 = 5 of
        // volume, 10 x 0.1 = 1.00 of excise and a best-before date 30 days after the waybill's.
        izpildit(QStringLiteral("UPDATE N_KLPREC SET GNOS='Ūdens 0,5 l', INOS='Ūdens', ARTIKULS2='U-2', "
                                "MERVIENIBA='gab', SKKASTE=4, DERDIENAS=30, GLABTEMP='+4', LITRAZA=0.5, "
                                "ISPRGRUPA=:G, AKCIZNOD=0.1 WHERE ISN=:P"),
                 {{"G", grupa}, {"P", P}});
        // goods without a group: printed and counted all the same
        Q = prece(QStringLiteral("ART2"));
        // DERDIENAS=-1 stands for no countable shelf life: the cell then holds the words "Sk.uz
        // iep." in place of a date.
        izpildit(
            QStringLiteral("UPDATE N_KLPREC SET GNOS='Maize', ISPRGRUPA=NULL, DERDIENAS=-1 WHERE ISN=:P"),
            {{"P", Q}});
        // Ten of Q come into the sending department in January, so the two that the December
        // waybill moves are covered.
        sanemt(Q, A, 10, QDate(2026, 1, 5));
        parrekinat();
        masina = ievietot(QStringLiteral("INSERT INTO N_MASINA (GNOS, REGNR, VALSTS_NR, VADITAJS) VALUES "
                                         "('SIA Vedējs', '4000', 'AB-123', 'Jānis Bērziņš')"));
        pz = galva(QStringLiteral("123"), QDate(2026, 12, 1));
        izpildit(
            QStringLiteral("UPDATE O_PARPAV SET PZ_SERIJA='AB', ISMASINA=:M, DARIJUMAVEIDS='Papildināšana', "
                           "PASUT_NR='P-9', KOMENTARS='Trausls', REKVIZITIFROM=1 WHERE ISN=:H"),
            {{"M", masina}, {"H", pz}});
        // The last three numbers are the quantity, the sale price and the purchase price, both
        // without VAT.
        rinda(pz, P, 10, 10, 8);
        rinda(pz, Q, 2, 1.5, 1.2);
        commit();
        forma = parvForma<TPrParvietPZ>();
        // A fixed clock keeps the print time, and with it the golden dumps, the same on every run.
        // It is a day later than the waybill, so the date of printing can't be mistaken for the
        // date of the document.
        forma->QuickRep1.clock = [] { return QDateTime(QDate(2026, 12, 2), QTime(9, 30, 0)); };
    }
    void TearDown() override {
        // The form goes before the base class takes down the environment it was made in.
        forma.reset();
        // The report folder is a static member: left set, it would point later tests of the same
        // process at a temporary folder that is gone.
        DokumentuIzvade::AtskaisuKatalogs.clear();
        ParvVide::TearDown();
    }
    // A column name can't be bound as a parameter, so it is put into the statement text; the names
    // come from the fixed arrays above. There is no WHERE, so every row of the settings table is
    // changed.
    void izslegt() {
        for (const char* s : ppSlezi)
            izpildit(QStringLiteral("UPDATE N_ISI SET %1='F'").arg(QLatin1String(s)));
        for (const char* s : ppSlezi2)
            izpildit(QStringLiteral("UPDATE N_ISI2 SET %1='F'").arg(QLatin1String(s)));
        // Kept out of the arrays, as ieslegtVisu() must not touch them; PARVPARDARPVNZIMES holds a
        // number, so 'T' would not suit it.
        izpildit(
            QStringLiteral("UPDATE N_ISI2 SET PARVPARDARPVNZIMES=0, PARVKOMENTPIENOS='F', PARVPRECLIC='F'"));
        izpildit(QStringLiteral("UPDATE N_ISI SET ISIPARVSANNR='F'"));
    }
    // Covers the two arrays and nothing else: the settings that izslegt() names one by one stay
    // off until a test sets them, as EverySwitchOn does with PARVPARDARPVNZIMES.
    void ieslegtVisu() {
        for (const char* s : ppSlezi)
            izpildit(QStringLiteral("UPDATE N_ISI SET %1='T'").arg(QLatin1String(s)));
        for (const char* s : ppSlezi2)
            izpildit(QStringLiteral("UPDATE N_ISI2 SET %1='T'").arg(QLatin1String(s)));
    }
    // The commit makes the test's changes visible to the report whichever transaction reads them.
    // The session data is handed over again on each call, so a change to d takes effect at the
    // next one. Preparing is not free of side effects: it adds a log row and, with VeidotXLS set,
    // writes the spreadsheet.
    rep::Document sagatavot() {
        commit();
        forma->PavadzISN = pz;
        UzstaditSesiju(*forma, d.LietotajaDati(), d.FirmasDati());
        return forma->QuickRep1.prepare();
    }
    // Two lines with the quantities 10 and 2 give "10.000|2.000". An empty result can mean that
    // nothing was printed under that name or that a single element was printed empty, so the two
    // can't be told apart here.
    QString teksts(const rep::Document& doc, const char* el) {
        return textsOf(doc, QString::fromLatin1(el)).join(QLatin1Char('|'));
    }
    // A lock column that was not filled yet is NULL and is read as 'F', so both forms of "not
    // locked" compare alike.
    QString bloks() {
        return db::scalar<QString>(c(),
                                   QStringLiteral("SELECT COALESCE(PZ_BLOK,'F') FROM O_PARPAV WHERE ISN=:H"),
                                   {{"H", pz}}, QString());
    }

    // Declared before the form, so it is destroyed after it and the files inside outlive the form.
    testlib::TempDir dir;
    std::unique_ptr<TPrParvietPZ> forma;
    int Q = 0, pz = 0, masina = 0;
};

// No switch on: only the quantity column, at the left edge, with its total; the full head.
TEST_F(PrParvietPZTest, NoSwitchOnPrintsTheQuantityAlone) {
    // The golden dump guards the whole layout; the checks after it name the single facts that
    // matter, so a failure says which one broke.
    const rep::Document doc = sagatavot();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(doc), "tests/documents/parvietosana/parviet_pz_tukss.dump"));
    // Two spaces follow the word; the series AB and the number 123 are joined by a hyphen.
    EXPECT_EQ(teksts(doc, "TitleTXT"), QStringLiteral("Pavadzīme  AB-123"));
    EXPECT_EQ(teksts(doc, "TextDatums"), DatumsVardiem(QDate(2026, 12, 1)));
    EXPECT_EQ(teksts(doc, "DTDaudzums"), QStringLiteral("10.000|2.000"));
    EXPECT_EQ(teksts(doc, "SumDaudzums"), QStringLiteral("12.000"));
    EXPECT_DOUBLE_EQ(forma->Tabula.value(QStringLiteral("DTDaudzums"))->left, 0);
    // A column that is switched off is disabled as an element and takes no room, which is why the
    // quantity can start at 0.
    EXPECT_FALSE(forma->Tabula.value(QStringLiteral("DTArtikuls"))->enabled);
    EXPECT_EQ(teksts(doc, "NosutNos"), QStringLiteral("SIA Zovade"));
    EXPECT_EQ(teksts(doc, "NodalaUz"), QStringLiteral("Veikals"));
    EXPECT_EQ(teksts(doc, "lbApraksts"), QStringLiteral("Apraksts : Papildināšana"));
    EXPECT_EQ(teksts(doc, "shSoferis"), QString()); // the driver line is off
    EXPECT_EQ(teksts(doc, "lbVardiem"), QString());
    EXPECT_EQ(teksts(doc, "lbAkcize"), QStringLiteral("Tajā skaitā akcīzes nodoklis : 1.00 EUR"));
    EXPECT_EQ(teksts(doc, "lbKomentars"), QStringLiteral("Trausls"));
    // One prepared report leaves exactly one log row.
    EXPECT_EQ(atskaitesRindas(c(), QStringLiteral("PrParvietPZ PĀRVIETOŠANAS PAVADZĪME")), 1);
}

// Every switch on: the columns one after another with no gaps, the line cells computed per line, the
// words of both totals and the purchase figures in the box.
TEST_F(PrParvietPZTest, EverySwitchOn) {
    ieslegtVisu();
    // Set after ieslegtVisu(), which leaves this number alone. Prices with VAT are expected with
    // two decimals below: 1.5 x 1.21 = 1.815 is printed as 1.82.
    izpildit(QStringLiteral("UPDATE N_ISI2 SET PARVPARDARPVNZIMES=2"));
    const int sert = ievietot(QStringLiteral("INSERT INTO N_SERTIF (GNOS) VALUES ('Sert-5')"));
    izpildit(QStringLiteral("UPDATE O_PARPRC SET ISSERTIF=:S WHERE ISPARVPAV=:H AND ISPRECE=:P"),
             {{"S", sert}, {"H", pz}, {"P", P}});
    const rep::Document doc = sagatavot();
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(doc), "tests/documents/parvietosana/parviet_pz_visas.dump"));
    // How the figures come about: the mark-up is a share of the sale price, (10 - 8) / 10 and (1.5
    // - 1.2) / 1.5, both 20%; 1 December plus 30 days is 31.12.2026; SumPardBez is 10 x 10 + 2 x
    // 1.5 = 103 and lbSumBez is 10 x 8 + 2 x 1.2 = 82.40. An empty part after the '|' is a cell
    // printed without text.
    const struct {
        const char* el;
        const char* teksts;
    } cases[] = {
        {"DTNrPk", "1|2"},
        {"DTNosaukums", "Ūdens 0,5 l \\ Sert-5|Maize"},
        {"DTKastes", " 2.50x 4.00|"},
        {"SumKastes", "2.500"},
        {"DTPiecenojums", "20.000|20.000"},
        {"DTDerigs", "31.12.2026|Sk.uz iep."},
        {"DTPardCenaAr", "12.10|1.82"},
        {"DTGrupa", "Dzērieni|"},
        {"DTLitraza", "5.000|"}, // bread has no volume
        {"SumPardBez", "103.000"},
        {"shSoferis", "SIA Vedējs Reģ.Nr.4000 Auto AB-123 Jānis Bērziņš"},
        {"lbPasutNr", "P-9"},
        {"lbDrukasLaiks", "Drukāts :02.12.2026 09:30:00"},
        {"lbSumBez", "82.40"}, // the purchase figures when both words switches are on
        {"lbPvnCap", "PVN 21%"},
        {"lbKonti1", "Bez PVN D- K-"},
    };
    for (const auto& x : cases)
        EXPECT_EQ(teksts(doc, x.el), QString::fromUtf8(x.teksts)) << x.el;
    // The internal number is the row id, known only at run time, so it can't stand in the table
    // above.
    EXPECT_EQ(teksts(doc, "lbIeksNr"), QStringLiteral("Ieksējais Nr %1").arg(pz));
    // With 21% VAT, 103 becomes 124.63 and 82.40 becomes 99.704, rounded to 99.70. The words
    // themselves come from SumLat here too, so this checks the amounts and the captions, not the
    // spelling.
    EXPECT_EQ(teksts(doc, "lbVardiem"), QStringLiteral("Pārd.summa vārdiem : ") + SumLat(124.63, {}, {}) +
                                            QStringLiteral(" Iep.summa vārdiem : ") + SumLat(99.70, {}, {}));
    // no gaps but the clear space: each shown column starts a millimetre after the one before it
    // ends, or, where the page's width is used up, at the start of the next row of captions and values;
    // none goes past the page's margin
    const rep::Table& t = forma->Tabula;
    // The gap is laid out in pixels and compared in millimetres; 1e-9 in the checks below absorbs
    // the rounding of that conversion.
    const double atstarpe = rep::pxToMm(4), platums = forma->QuickRep1.page.bodyWidthMm();
    for (size_t i = 0; i < t.columns.size(); ++i) {
        const rep::Element& k = *t.columns[i].caption;
        EXPECT_LE(k.left + k.width, platums + 1e-9) << i;
        if (i == 0) continue;
        const rep::Element& ieprieks = *t.columns[i - 1].caption;
        // Captions with the same top share a row, so the column must follow its neighbour
        // directly. Otherwise it must open a new row.
        if (k.top == ieprieks.top)
            EXPECT_NEAR(k.left, ieprieks.left + ieprieks.width + atstarpe, 1e-9) << i;
        else {
            EXPECT_EQ(k.left, 0) << i;
            EXPECT_GT(k.top, ieprieks.top) << i;
            // A new row is right only when the column did not fit. The gap after it counts as
            // well: a column that would fit exactly but leave no room for that gap also moves
            // down.
            EXPECT_GT(ieprieks.left + ieprieks.width + atstarpe + k.width + atstarpe, platums) << i;
        }
    }
}

// REKVIZITIFROM chooses whose details the head shows: 0 and 1 the organisation's, 2 the
// departments', 3 both names joined by a hyphen with the department's address. A value outside
// these, 7 here, prints like 2. The second half switches to the short head.
TEST_F(PrParvietPZTest, HeadByDetailsChoiceAndShortHead) {
    const struct {
        int rekv;
        const char* nosut;
        const char* san;
        const char* adrese;
    } cases[] = {
        {0, "SIA Zovade", "SIA Zovade", "Rīga, Brīvības 1"},
        {1, "SIA Zovade", "SIA Zovade", "Rīga, Brīvības 1"},
        {2, "Noliktava", "Veikals", "Rīga, Depo 1"},
        {3, "SIA Zovade-Noliktava", "SIA Zovade-Veikals", "Rīga, Depo 1"},
        {7, "Noliktava", "Veikals", "Rīga, Depo 1"},
    };
    // The same form prints every case, so a text left over from the case before would show up as a
    // mismatch.
    for (const auto& x : cases) {
        SCOPED_TRACE(x.rekv);
        izpildit(QStringLiteral("UPDATE O_PARPAV SET REKVIZITIFROM=:R WHERE ISN=:H"),
                 {{"R", x.rekv}, {"H", pz}});
        const rep::Document doc = sagatavot();
        EXPECT_EQ(teksts(doc, "NosutNos"), QString::fromUtf8(x.nosut));
        EXPECT_EQ(teksts(doc, "SanNos"), QString::fromUtf8(x.san));
        EXPECT_EQ(teksts(doc, "NosutAdrese"), QString::fromUtf8(x.adrese));
        EXPECT_EQ(teksts(doc, "LicenceNo"), QStringLiteral("L-77")); // always the department's
    }
    // The driver switch is turned on deliberately: the short head must leave the driver line out
    // even then. The waybill still has REKVIZITIFROM 7 from the last case.
    izpildit(
        QStringLiteral("UPDATE N_ISI SET ISIPARVHEADFORM=1, ISIPARVSOFERIS='T', ISIPARVHEAD='Pārvietošana'"));
    // Without a series nothing is put between the head's own text and the number, hence
    // "Pārvietošana123" below.
    izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_SERIJA=NULL WHERE ISN=:H"), {{"H", pz}});
    const rep::Document isa = sagatavot();
    EXPECT_TRUE(
        testlib::matchesGolden(rep::dump(isa), "tests/documents/parvietosana/parviet_pz_isa_galva.dump"));
    EXPECT_EQ(teksts(isa, "TitleTXT"), QStringLiteral("Pārvietošana123"));
    // One caption serves sender and receiver, so the receiver's name is expected to be empty.
    EXPECT_EQ(teksts(isa, "lbNosutCap"), QStringLiteral("Nosūtītājs/Saņēmējs :"));
    EXPECT_EQ(teksts(isa, "SanNos"), QString());
    EXPECT_EQ(teksts(isa, "shSoferis"), QString());
    EXPECT_EQ(teksts(isa, "lbApraksts"), QString());
    // The short head carries the trade addresses, Depo 2 and Tirgus 4, inside the department
    // lines.
    EXPECT_EQ(teksts(isa, "NodalaNo"), QStringLiteral("Noliktava (Izsniegšanas adrese: Rīga, Depo 2)"));
    EXPECT_EQ(teksts(isa, "NodalaUz"), QStringLiteral("Veikals (Saņemšanas adrese: Jelgava, Tirgus 4)"));
}

// The postings: the waybill's own accounts only when debit and credit are both filled; else the
// sending department's own row before the all-departments row.
TEST_F(PrParvietPZTest, Postings) {
    ievietot(QStringLiteral("INSERT INTO O_PARVKONTI (IEP_D, IEP_K, IEP_PVN_D, IEP_PVN_K, VISAS_NODALAS) "
                            "VALUES ('2110', '2120', '5710', '5720', 'T')"));
    // The waybill has no accounts of its own yet and its department no row, so the row for all
    // departments is the one found.
    EXPECT_EQ(ParvKontejumi(c(), pz), QStringList({"Bez PVN D-2110 K-2120", "PVN D-5710 K-5720"}));
    ievietot(QStringLiteral("INSERT INTO O_PARVKONTI (IEP_D, IEP_K, IEP_PVN_D, IEP_PVN_K, ISNODALA, "
                            "VISAS_NODALAS) VALUES ('2111', '2121', '5711', '5721', :N, 'F')"),
             {{"N", A}});
    // The purchase pair has a debit but no credit, so it does not count as filled. The VAT pair 8
    // and 7 is complete, yet it is passed over together with it: both postings come from the
    // department's row.
    izpildit(
        QStringLiteral("UPDATE O_PARPAV SET IEP_D='9', IEP_K=NULL, IEPPVN_D='8', IEPPVN_K='7' WHERE ISN=:H"),
        {{"H", pz}});
    EXPECT_EQ(ParvKontejumi(c(), pz), QStringList({"Bez PVN D-2111 K-2121", "PVN D-5711 K-5721"}));
    // Filling the missing credit is enough to switch both postings to the waybill's accounts.
    izpildit(QStringLiteral("UPDATE O_PARPAV SET IEP_K='6' WHERE ISN=:H"), {{"H", pz}});
    EXPECT_EQ(ParvKontejumi(c(), pz), QStringList({"Bez PVN D-9 K-6", "PVN D-8 K-7"}));
}

// What each kind of run does: the log row every time; the lock only after a run to a printer, by a
// user who may change transfers and is not exempt.
TEST_F(PrParvietPZTest, RunModes) {
    d.LietotajaVards = QStringLiteral("JANIS");
    // User names are stored encoded, so the rows must be written through KodetTekstu for the
    // lookup to find them. 'F' means not exempt from the lock; ILZE below gets 'T'. ADMIN has no
    // row at all.
    for (const char* v : {"JANIS", "PETERIS"})
        izpildit(QStringLiteral("INSERT INTO O_USERS (GNOS, NEBLOKPECIZDR) VALUES (:G, 'F')"),
                 {{"G", KodetTekstu(QString::fromLatin1(v))}});
    izpildit(QStringLiteral("INSERT INTO O_USERS (GNOS, NEBLOKPECIZDR) VALUES (:G, 'T')"),
             {{"G", KodetTekstu(QStringLiteral("ILZE"))}});
    // Compared with the viewer's "13_TFFF", the second letter is what allows transfers to be
    // changed.
    const char* labot = "13_TTFF";
    // The order counts: nothing resets the lock between cases, so the one case that sets it comes
    // last. Placed earlier, it would make the later "F" checks fail.
    const struct {
        const char* kas;
        const char* lietotajs;
        const char* tiesibas;
        int veids; // 0 prepare, 1 printer, 2 PDF save
        const char* bloks;
    } cases[] = {
        {"preview", "JANIS", labot, 0, "F"},      {"PDF", "JANIS", labot, 2, "F"},
        {"exempt", "ILZE", labot, 1, "F"},        {"ADMIN", "ADMIN", "", 1, "F"},
        {"viewer", "PETERIS", "13_TFFF", 1, "F"}, {"printer", "JANIS", labot, 1, "T"},
    };
    int rindas = 0;
    for (const auto& x : cases) {
        SCOPED_TRACE(x.kas);
        d.LietotajaVards = QString::fromLatin1(x.lietotajs);
        d.LietotajaTiesibas = QString::fromLatin1(x.tiesibas);
        // The form works with the session data it was given, so a new user has to be handed over
        // before the run.
        UzstaditSesiju(*forma, d.LietotajaDati(), d.FirmasDati());
        forma->PavadzISN = pz;
        commit();
        if (x.veids == 0) forma->QuickRep1.prepare();
        if (x.veids == 1) {
            // The output goes into a file instead of a device, but it is still a printer run and
            // must lock the waybill.
            forma->QuickRep1.printer.outputFile = dir.file(QStringLiteral("druka.pdf"));
            forma->QuickRep1.print();
        }
        if (x.veids == 2) forma->QuickRep1.exportFile(dir.file(QStringLiteral("pz.pdf")));
        // The count grows by one per case, from 1 to 6, whatever the kind of run and whether or
        // not it locks.
        EXPECT_EQ(atskaitesRindas(c(), QStringLiteral("PrParvietPZ PĀRVIETOŠANAS PAVADZĪME")), ++rindas);
        EXPECT_EQ(bloks(), QLatin1String(x.bloks));
    }
    // Without the tool only the look into the PDF is left out; the log and the lock have been
    // checked by now.
    if (!irPdftotext()) return;
    const QString t = pdfTeksts(dir.file(QStringLiteral("pz.pdf")));
    // The title is looked for with one space, though the report element holds two.
    for (const char* s : {"Pavadzīme AB-123", "Noliktava", "12.000"})
        EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << "\n" << t.toStdString();
}

// The lock of a print to a printer is committed on its own: work pending in the shared transaction
// stays pending, and the next workstation sees the lock at once.
TEST_F(PrParvietPZTest, LockLeavesPendingChangesPending) {
    d.LietotajaVards = QStringLiteral("JANIS");
    d.LietotajaTiesibas = QStringLiteral("13_TTFF");
    UzstaditSesiju(*forma, d.LietotajaDati(), d.FirmasDati());
    forma->PavadzISN = pz;
    // Ends whatever is pending, so the row inserted next is the only open work when the print
    // starts.
    commit();
    izpildit(QStringLiteral("INSERT INTO N_KLGRUP (GNOS) VALUES ('Nepabeigta')"));
    forma->QuickRep1.printer.outputFile = dir.file(QStringLiteral("druka.pdf"));
    forma->QuickRep1.print();
    // A second connection sees committed rows only, which makes it the witness for what the print
    // committed.
    auto otra = tdb.connect();
    EXPECT_EQ(
        db::scalar<QString>(*otra, QStringLiteral("SELECT PZ_BLOK FROM O_PARPAV WHERE ISN=:H"), {{"H", pz}}),
        QStringLiteral("T"));
    // If the print had committed the shared transaction, this row would be visible and the count
    // would be 1.
    EXPECT_EQ(db::scalar<int>(*otra, QStringLiteral("SELECT COUNT(*) FROM N_KLGRUP WHERE GNOS='Nepabeigta'")),
              0);
}

// The spreadsheet copy is named from the number made safe, lands in the report folder and is handed
// to the configured command as one argument; without a command nothing runs.
TEST_F(PrParvietPZTest, SpreadsheetCopyAndItsCommand) {
    DokumentuIzvade::AtskaisuKatalogs = dir.path();
    // Slashes, dots, the space and the semicolon each become one underscore: "12/../3 x;rm" turns
    // into "12____3_x_rm", a single file name that can't lead out of the folder.
    izpildit(QStringLiteral("UPDATE O_PARPAV SET NR_PAVADZ='12/../3 x;rm' WHERE ISN=:H"), {{"H", pz}});
    forma->VeidotXLS = true;
    // No command is configured at this point, so this run must leave the file and nothing more.
    sagatavot();
    const QString fails = dir.file(QStringLiteral("12____3_x_rm.xlsx"));
    EXPECT_TRUE(QFile::exists(fails));
    const QString skripts = dir.file(QStringLiteral("komanda.sh"));
    {
        // The inner block closes the file before it is run: its text is then written out, and
        // Linux refuses to execute a file that is still open for writing.
        QFile f(skripts);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Writes every argument followed by '|' into a file beside the script. A name split at a
        // space would show as extra '|' marks.
        f.write("#!/bin/sh\nprintf '%s|' \"$@\" > \"$(dirname \"$0\")/argumenti.txt\"\n");
    }
    QFile::setPermissions(skripts, QFile::permissions(skripts) | QFileDevice::ExeOwner);
    reg::RegKey k;
    k.openKey(reg::root() + QStringLiteral("\\ParvOrder"), true);
    k.writeString(QStringLiteral("XLSKomanda"), skripts);
    sagatavot();
    QFile a(dir.file(QStringLiteral("argumenti.txt")));
    // Read straight after the report, so the test counts on the command having finished by the
    // time prepare() returns.
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(a.readAll()), fails + QLatin1Char('|'));
    forma->VeidotXLS = false;
}

// The line sort reaches the query only through the register's check; anything else prints in entry
// order. A goods item without a group prints under both group sorts.
TEST_F(PrParvietPZTest, LineOrder) {
    // Entry order is water, then bread, so each case that expects bread first proves that a sort
    // took effect. The text with a second statement is no valid sort and must fall back to entry
    // order.
    const struct {
        const char* kartiba;
        bool grupas, grupas2;
        const char* preces;
    } cases[] = {
        {"", false, false, "Ūdens 0,5 l|Maize"},
        {"PRECE ASCENDING", false, false, "Maize|Ūdens 0,5 l"},
        {"PRECE; DROP TABLE O_PARPAV", false, false, "Ūdens 0,5 l|Maize"},
        {"", true, false, "Maize|Ūdens 0,5 l"}, // no group sorts first
        {"", false, true, "Maize|Ūdens 0,5 l"},
    };
    // The order is read from the name column, which SetUp() leaves switched off.
    izpildit(QStringLiteral("UPDATE N_ISI SET ISIPARVGNOS='T'"));
    for (const auto& x : cases) {
        SCOPED_TRACE(x.kartiba);
        // All three sort settings are written for every case, since the form keeps them between
        // runs.
        forma->RindasKartiba = QString::fromUtf8(x.kartiba);
        forma->KartotPecGrupas = x.grupas;
        forma->KartotPecGrupas2Nos = x.grupas2;
        EXPECT_EQ(teksts(sagatavot(), "DTNosaukums"), QString::fromUtf8(x.preces));
    }
}

// Repeated articles merge into the first line only where prices and VAT agree, only on a transfer
// that may be changed, as one unit; stock stays as the rebuild has it.
TEST_F(PrParvietPZTest, MergingRepeatedArticles) {
    // A second waybill with repeated lines of P; the one from SetUp() stays untouched and still
    // counts in the stock.
    const int t = galva(QStringLiteral("200"), QDate(2026, 12, 1));
    const int pirma = rinda(t, P, 2, 10, 8);
    rinda(t, P, 3, 10, 8);
    rinda(t, P, 5, 10, 8);
    rinda(t, P, 1, 11, 8); // another price: stays its own line
    commit();
    // Gives "id mark:quantity" for each line in entry order. Ids differ between runs, so the first
    // line is marked "pirma", which shows that the merge kept that row and did not write a new
    // one.
    const auto rindas = [&] {
        QStringList r;
        db::Query q(c(),
                    QStringLiteral("SELECT ISN, DAUDZUMS FROM O_PARPRC WHERE ISPARVPAV=:H ORDER BY ISN"));
        q.setParam(u"H", t);
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1:%2")
                     .arg(q.field(0).asInt() == pirma ? "pirma" : "cita")
                     .arg(q.field(1).asDouble());
        return r;
    };
    // a locked transfer prints unmerged
    izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_BLOK='T' WHERE ISN=:H"), {{"H", t}});
    // The result is the number of lines merged away, so 0 means that nothing was changed.
    EXPECT_EQ(ApvienotAtkartotosArtikulus(d, t), 0);
    izpildit(QStringLiteral("UPDATE O_PARPAV SET PZ_BLOK='F' WHERE ISN=:H"), {{"H", t}});
    // without the edit right too
    d.LietotajaVards = QStringLiteral("JANIS");
    d.LietotajaTiesibas = QStringLiteral("13_TFFF");
    EXPECT_EQ(ApvienotAtkartotosArtikulus(d, t), 0);
    d.LietotajaTiesibas = QStringLiteral("13_TTFF");
    // The lines with 3 and 5 go into the first: 2 + 3 + 5 = 10. The line priced 11 stays.
    EXPECT_EQ(ApvienotAtkartotosArtikulus(d, t), 2);
    EXPECT_EQ(rindas(), QStringList({"pirma:10", "cita:1"}));
    EXPECT_EQ(ApvienotAtkartotosArtikulus(d, t), 0); // nothing repeats any more
    // 10 from the waybill of SetUp() and 2 + 3 + 5 + 1 = 11 from this one; merging moves
    // quantities between lines but leaves the total alone.
    EXPECT_DOUBLE_EQ(atlikums(P, B), 21);
    saskanoti();
}

} // namespace
