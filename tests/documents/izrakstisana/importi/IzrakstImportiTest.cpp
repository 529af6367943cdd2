#include "documents/izrakstisana/importi/IzrakstImporti.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include "platform/core/Error.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "sesija/Vaicajumi.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include "tests/documents/izrakstisana/IzrakstOperacijuVide.h"
#include "tests/testlib/AizturetsAtlikums.h"
#include "tests/testlib/Golden.h"
#include <QFile>
#include <gtest/gtest.h>
#include <optional>

namespace {

class IzrakstImporti : public IzrakstOperacijuVide {
protected:
    void SetUp() override {
        IzrakstOperacijuVide::SetUp();
        izpildit("UPDATE N_KLPREC SET PARDCENA1 = 12.1, NODOKLIS = 21, ARTIKULI_N = 'X1 X2' WHERE ISN = " +
                 QString::number(gab));
        jauna = pavadzime("J1");
        commit();
    }
    // The file goes into the test's own folder, where the list of lines not imported is later
    // expected beside it.
    QString fails(const char* vards, const QByteArray& saturs) {
        const QString p = dir.file(QString::fromLatin1(vards));
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(saturs);
        return p;
    }
    QByteArray lasit(const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Counts the operations log rows of one table; a written waybill line is expected to add one.
    int zurnals(const char* tabula = "O_PRCOUT") {
        return int(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = :B",
                            {{"B", QString::fromLatin1(tabula)}}));
    }
    int jauna = 0;
};

// Reads a BAR file and imports it, with an unknown article, a repeated line and an unreadable
// quantity among its lines.
TEST_F(IzrakstImporti, BarFileLinesFieldsAndUnknownArticles) {
    // a seventh character "A" or "B" marks a line with one more leading field
    const QByteArray bar = "12,GAB,3\r\n"
                           "12345,A,KG,2.5,99,x\r\n"
                           "12,NAV,1\r\n"
                           "12,GAB,3\r\n"
                           "12, X2 ,abc\r\n"
                           "12,NAV2,4";
    const auto faila = LasitIzrMirdexBar(bar);
    ASSERT_EQ(faila.size(), 6u);
    // The seventh character of "12345,A,KG,2.5,99,x" is the "A", so the article is the third field
    // and the quantity the fourth. In "12,GAB,3" the seventh is a comma and the article is the
    // second.
    EXPECT_EQ(faila[1].artikuls, QStringLiteral("KG"));
    EXPECT_EQ(*faila[1].daudzums, 2.5);
    EXPECT_EQ(faila[4].artikuls, QStringLiteral("X2"));
    // "abc" leaves the quantity unset instead of failing the file; the line is still imported, as
    // the GABx0 below.
    EXPECT_FALSE(faila[4].daudzums.has_value());
    EXPECT_EQ(*faila[5].daudzums, 4); // no final line end

    const QString cels = fails("MIRDEX.BAR", bar);
    const IzrMirdexRezultats r =
        ImportetIzrMirdex(c(), d, d.LietotajaDati(), d.FirmasDati(), jauna, faila, false);
    PierakstitNeiegajusas(cels, r.nezinami);
    PierakstitNeiegajusas(cels, r.nezinami);
    commit();
    // the repeated line is read like any other; the goods found inside ARTIKULI_N too
    EXPECT_EQ(rindas(jauna), (QStringList{"GABx3", "KGx2.5", "GABx3", "GABx0"}));
    // The second call adds to the file instead of replacing it. Lines are parted by CR LF with
    // none after the last, so the second batch begins right behind the 4 of "NAV2,4".
    EXPECT_EQ(lasit(dir.file(QStringLiteral("NEIEGAJA.BAR"))),
              QByteArray("12,NAV,1\r\n12,NAV2,412,NAV,1\r\n12,NAV2,4"));
    // The file carries no price, so the line takes the goods' own: 12.1 / 1.21 = 10.
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CENA FROM O_PRCOUT WHERE ISPAVOUT = :P ROWS 1", {{"P", jauna}}), 10);
    // Four lines were written out of six; the two unknown articles leave no log row.
    EXPECT_EQ(zurnals(), 4);
    vienotiba();
}

// Another workstation holds the second line's stock row: each sales file import is undone whole and
// written again after a pause, every line once; held through every attempt, it writes nothing and names
// the goods.
TEST_F(IzrakstImporti, AHeldStockRowWritesTheWholeFileAgain) {
    // the writer takes the goods through the program's goods object
    testlib::PrecuAizstajejs preces;
    // The stock row to hold is found by goods and department, so the waybill's own department is
    // needed.
    const int nodala = int(skaitlis("SELECT ISNODALA FROM O_PAVOUT WHERE ISN = :P", {{"P", jauna}}));
    // Both importers write GAB first and KG second. The held row is KG's, so the conflict comes
    // when the GAB line has already been written and has to be undone.
    const struct {
        const char* kas;
        std::function<void()> importet;
    } importi[] = {
        {"Mirdex",
         [&] {
             ImportetIzrMirdex(c(), d, d.LietotajaDati(), d.FirmasDati(), jauna,
                               LasitIzrMirdexBar("12,GAB,3\r\n12,KG,1\r\n"), false);
         }},
        {"XLS",
         [&] {
             ImportetIzrXlsVienaPavadzime(
                 c(), d.LietotajaDati(), d.FirmasDati(), jauna,
                 {IzrXlsRinda{.rinda = 2, .artikuls = "GAB", .daudzums = "2", .cena = "3"},
                  IzrXlsRinda{.rinda = 3, .artikuls = "KG", .daudzums = "1", .cena = "4"}},
                 false);
         }},
    };
    for (const auto& i : importi) {
        SCOPED_TRACE(i.kas);
        const QStringList bija = rindas(jauna);
        {
            // The inner block ends this hold before the next one takes the same stock row. With
            // the final 0 the row stays held through every attempt.
            testlib::AizturetsAtlikums turets(tdb.connect(), kg, nodala, 0);
            const QStringList pirms = stavoklis();
            testlib::AtteicasAizturetam([&] { i.importet(); }, kg);
            // The pauses lie between attempts, so there is one fewer than the attempts; after the
            // last failure nothing waits any more.
            EXPECT_EQ(turets.pauzes(), rakstitaji::KonfliktaMeginajumi - 1);
            EXPECT_EQ(stavoklis(), pirms);
        }
        // Here the hold ends with the first pause: one attempt fails, the second goes through.
        testlib::AizturetsAtlikums turets(tdb.connect(), kg, nodala);
        i.importet();
        commit();
        EXPECT_EQ(turets.pauzes(), 1);
        // Two more lines, not three: the GAB line of the failed attempt was rolled back before the
        // file was written again.
        EXPECT_EQ(rindas(jauna).size() - bija.size(), 2);
        vienotiba();
    }
}

TEST_F(IzrakstImporti, BarImportRefusesLockedWaybillsAndWritesNothing) {
    const auto faila = LasitIzrMirdexBar("12,GAB,3\n");
    // Taken before the locks are set; three refusals later the state must still equal it.
    const QStringList pirms = stavoklis();
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = 'T' WHERE ISN = " + QString::number(jauna));
    commit();
    EXPECT_THROW(ImportetIzrMirdex(c(), d, d.LietotajaDati(), d.FirmasDati(), jauna, faila, false),
                 core::Error);
    // The waybill's own block is lifted first, so the next refusal can come only from the locked
    // day.
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = NULL WHERE ISN = " + QString::number(jauna));
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2024-05-02', 'T')");
    commit();
    EXPECT_THROW(ImportetIzrMirdex(c(), d, d.LietotajaDati(), d.FirmasDati(), jauna, faila, false),
                 core::Error);
    // Key 0 stands for no waybill at all, which is refused by an exception as well.
    EXPECT_THROW(ImportetIzrMirdex(c(), d, d.LietotajaDati(), d.FirmasDati(), 0, faila, false), core::Error);
    EXPECT_EQ(stavoklis(), pirms);
    EXPECT_TRUE(rindas(jauna).isEmpty());
}

// GAB is the good first line and KG the failing second one, so an import that kept what it had
// written before the error would show up here.
TEST_F(IzrakstImporti, BarImportFailingPartWayLeavesNothing) {
    // the second line's goods is a set whose composition cannot be read: the whole file stays out
    izpildit("UPDATE N_KLPREC SET KOMPLEKTI = '|x|' WHERE ISN = " + QString::number(kg));
    commit();
    const QStringList pirms = stavoklis();
    // The log is counted apart from the state, to prove that the undone GAB line leaves no entry
    // either.
    const int zurnaliPirms = zurnals();
    EXPECT_THROW(ImportetIzrMirdex(c(), d, d.LietotajaDati(), d.FirmasDati(), jauna,
                                   LasitIzrMirdexBar("12,GAB,3\n12,KG,1\n"), false),
                 core::Error);
    EXPECT_EQ(stavoklis(), pirms);
    EXPECT_EQ(zurnals(), zurnaliPirms);
}

// In a CSV file the third field serves twice, as the article of the goods and as the name of the
// certificate, and there is no quantity field.
TEST_F(IzrakstImporti, CsvCodeNamesGoodsAndCertificate) {
    const int sert = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('GAB')");
    // Four pieces are received under the certificate named GAB; this is where the imported
    // quantity comes from.
    sanemt(gab, 101, 4, QDate(2024, 5, 1), "F", 1, 0, sert);
    commit();
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    commit();
    const auto faila = LasitIzrMirdexCsv("a,b,GAB,c\r\na,b,KG,c\r\na,b,NAV,c\r\n");
    ASSERT_EQ(faila.size(), 3u);
    // The last argument is true for rows read from CSV and false for rows from BAR.
    const IzrMirdexRezultats r =
        ImportetIzrMirdex(c(), d, d.LietotajaDati(), d.FirmasDati(), jauna, faila, true);
    commit();
    EXPECT_EQ(r.rindas, 2);
    EXPECT_EQ(r.nezinami.size(), 1);
    // GAB gets the 4 received under its certificate; KG has no receipt under one of its own and is
    // written with 0.
    EXPECT_EQ(rindas(jauna), (QStringList{"GABx4", "KGx0"}));
    // the unknown code became a certificate without a validity date
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_SERTIF WHERE GNOS = 'KG'"), 1);
    EXPECT_EQ(skaitlis("SELECT ISSERTIF FROM O_PRCOUT WHERE ISPAVOUT = :P AND ISPRECE = :G",
                       {{"P", jauna}, {"G", gab}}),
              sert);
    vienotiba();
}

// Adds the sheet side: column settings, a client B, a client P marked as a supplier, and a
// substitute for the goods object that gives the client's price.
class IzrakstXlsImporti : public IzrakstImporti {
protected:
    void SetUp() override {
        IzrakstImporti::SetUp();
        // Columns count from one, in the order xlsx() writes its headings. A setting left at 0
        // means the column is not set.
        k.Artikuls = 1;
        k.Daudzums = 2;
        k.Cena = 3;
        k.Komentars = 4;
        k.Klients = 5;
        k.Datums = 6;
        k.Numurs = 7;
        izpildit("UPDATE N_KLIENT SET IDKODS = 'A' WHERE ISN = 401");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS) VALUES (402, 'Beta', 'B')");
        izpildit("INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, PIEGADAT) VALUES (403, 'Pieg', 'P', 'T')");
        commit();
        // the writer takes the goods through the program's goods object; the client's price with VAT
        preces.emplace();
        // With VAT; the line stores it without: 7.26 / 1.21 = 6.
        preces->cenas[kg] = 7.26;
    }
    void TearDown() override {
        // Goes before the base class tears down, as it was created after the base set-up.
        preces.reset();
        IzrakstImporti::TearDown();
    }
    // Writes the headings as the first sheet row, so the first data row is row 2 in messages. Rows
    // may be shorter than the headings.
    QString xlsx(const QVector<QVector<QVariant>>& rows) {
        const QString p = dir.file(QStringLiteral("preces.xlsx"));
        office::XlsxWriter w(p);
        EXPECT_TRUE(w.addSheet(QStringLiteral("Lapa")));
        EXPECT_TRUE(w.writeRow({"Art", "Daudz", "Cena", "Kom", "Klients", "Datums", "Nr"}));
        for (const auto& r : rows)
            EXPECT_TRUE(w.writeRow(r));
        EXPECT_TRUE(w.close());
        return p;
    }
    // Lists the waybills made by an import, recognised by a key above that of jauna; this relies
    // on new keys rising.
    QStringList galvas() {
        QStringList r;
        db::Query q(c(), QStringLiteral(
                             "SELECT H.ISN, H.ISKLIENT, H.NR_PAVADZ, H.DATUMS FROM O_PAVOUT H WHERE H.ISN > "
                             ":J ORDER BY H.ISN"));
        q.setParam(u"J", jauna);
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1 %2 %3 %4")
                     .arg(q.field(1).asInt())
                     .arg(q.field(2).asString())
                     .arg(q.field(3).asDate().toString(QStringLiteral("dd.MM.yyyy")))
                     .arg(rindas(q.field(0).asInt()).join(u','));
        return r;
    }
    IzrXlsKolonnas k;
    std::optional<testlib::PrecuAizstajejs> preces;
};

// Nothing saved reads as 0. Kredits, which the fixture leaves alone, must come back as 0 and not
// take a neighbour's number.
TEST_F(IzrakstXlsImporti, ColumnSettingsRoundTrip) {
    EXPECT_EQ(LasitIzrXlsKolonnas().Artikuls, 0);
    SaglabatIzrXlsKolonnas(k);
    const IzrXlsKolonnas x = LasitIzrXlsKolonnas();
    EXPECT_EQ(x.Artikuls, 1);
    EXPECT_EQ(x.Numurs, 7);
    EXPECT_EQ(x.Kredits, 0);
}

// Five rows, two lines. NAV is unknown and reported; the row with quantity 0 and the row without
// an article are passed over in silence. KG's quantity "1.234.5" is no number and ends as 1.
TEST_F(IzrakstXlsImporti, OneWaybillListsUnknownArticles) {
    const auto rows = LasitIzrXls(xlsx({{"GAB", 2.0, 3.0, "k1"},
                                        {"NAV", 1.0, 1.0},
                                        {"KG", "1.234.5", 0.0},
                                        {"GAB1", 0.0, 1.0},
                                        {QVariant(), 5.0, 1.0}}),
                                  k);
    ASSERT_EQ(rows.size(), 5u);
    const IzrXlsRezultats r =
        ImportetIzrXlsVienaPavadzime(c(), d.LietotajaDati(), d.FirmasDati(), jauna, rows, true);
    commit();
    EXPECT_EQ(r.rindas, 2);
    // NAV is the second data row, but the message counts the heading too, so a user finds it as
    // row 3 of the sheet.
    EXPECT_EQ(r.neimportetas, (QStringList{"Rinda 3: nav atrasta prece ar artikulu NAV"}));
    EXPECT_EQ(rindas(jauna), (QStringList{"GABx2", "KGx1"}));
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT = :P AND PRECKOMENT = 'k1'", {{"P", jauna}}),
        1);
    // The unknown article was reported and not created as new goods.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLPREC WHERE ARTIKULS = 'NAV'"), 0);
    // the empty price is the writer's: the client's price without VAT
    EXPECT_DOUBLE_EQ(
        skaitlis("SELECT CENA * (1 + NODOKLIS / 100) FROM O_PRCOUT WHERE ISPAVOUT = :P AND ISPRECE = :K",
                 {{"P", jauna}, {"K", kg}}),
        7.26);
    vienotiba();
}

TEST_F(IzrakstXlsImporti, OneWaybillRefusesLockAndUnreadableFile) {
    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = 'T' WHERE ISN = " + QString::number(jauna));
    commit();
    const auto rows = LasitIzrXls(xlsx({{"GAB", 2.0, 3.0}}), k);
    EXPECT_THROW(ImportetIzrXlsVienaPavadzime(c(), d.LietotajaDati(), d.FirmasDati(), jauna, rows, false),
                 core::Error);
    EXPECT_TRUE(rindas(jauna).isEmpty());
    try {
        // The bytes are no workbook; the error must name the file so that the user can tell which
        // one failed.
        LasitIzrXls(fails("slikts.xlsx", "nav darbgrāmata"), k);
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("slikts.xlsx"))) << e.message().toStdString();
    }
}

// A new waybill starts whenever client, date or number differs from the row before. The fourth row
// returns to A and N1 after B, so it gets a waybill of its own instead of joining the first.
// Client X is unknown and P is a supplier, so their rows are refused.
TEST_F(IzrakstXlsImporti, SplitByConsecutiveRowsSkipsRefusedHeaders) {
    const auto rows = LasitIzrXls(xlsx({{"GAB", 1.0, 2.0, {}, "A", "03.05.2024", "N1"},
                                        {"KG", 2.0, 2.0, {}, "A", "03.05.2024", "N1"},
                                        {"GAB", 3.0, 2.0, {}, "B", "03.05.2024", "N2"},
                                        {"GAB", 4.0, 2.0, {}, "A", "03.05.2024", "N1"},
                                        {"GAB", 5.0, 2.0, {}, "X", "03.05.2024", "N3"},
                                        {"GAB", 6.0, 2.0, {}, "P", "03.05.2024", "N4"},
                                        {"NAV", 1.0, 2.0, {}, "B", {}, {}},
                                        {"GAB", 7.0, 2.0, {}, "B", {}, {}},
                                        {"NAV", 1.0, 2.0, {}, "A", "04.05.2024", "N9"}}),
                                  k);
    // Department, agent and vehicle come from here for the new waybills; the date and number step
    // in where a row has none, as for the second group of client B.
    IzrXlsJaunaGalva j;
    j.Nodala = 101;
    j.Agents = 201;
    j.Masina = 301;
    j.Datums = QDate(2024, 5, 9);
    j.Numurs = QStringLiteral("JAUNS");
    // With this answer to the question about numbers, N1 stays on both of client A's waybills.
    const IzrXlsRezultats r = ImportetIzrXlsArDalijumu(c(), d, d.LietotajaDati(), d.FirmasDati(), rows, j,
                                                       [] { return PZNumuraIzvele::Paturet; });
    commit();
    EXPECT_EQ(r.pavadzimes, 4);
    // GAB 1, KG 2, GAB 3, GAB 4 and GAB 7 were written.
    EXPECT_EQ(r.rindas, 5);
    // without a date and number: the new waybill's; a header whose rows are all left out: none
    EXPECT_EQ(galvas(), (QStringList{"401 N1 03.05.2024 GABx1,KGx2", "402 N2 03.05.2024 GABx3",
                                     "401 N1 03.05.2024 GABx4", "402 JAUNS 09.05.2024 GABx7"}));
    // One message each for client X and the supplier, then one for each of the two NAV rows; the
    // last of them is why N9 gets no waybill.
    ASSERT_EQ(r.neimportetas.size(), 4);
    EXPECT_TRUE(r.neimportetas[0].contains(QStringLiteral("klients X")));
    EXPECT_TRUE(r.neimportetas[1].contains(QStringLiteral("piegādātājs")));
    EXPECT_TRUE(r.neimportetas[2].contains(QStringLiteral("NAV")));
    vienotiba();
}

// The older binary format goes through the same reader; the sheet is also read directly to know
// how many rows to expect.
TEST_F(IzrakstXlsImporti, OldXlsWorkbook) {
    const QString p = testlib::sourceDir() + QStringLiteral("/tests/platform/office/fixtures/preces.xls");
    office::SheetTable lapa;
    ASSERT_TRUE(office::SheetReader::readSheet(p, {}, lapa));
    IzrXlsKolonnas x;
    x.Artikuls = 1;
    // One column serves as both quantity and price, which the settings allow.
    x.Daudzums = 3;
    x.Cena = 3;
    const auto rows = LasitIzrXls(p, x);
    ASSERT_EQ(rows.size(), size_t(lapa.rows.size()));
    const QString art = rows[0].artikuls;
    // Goods are created for the first row's article alone, so one row can be matched and one line
    // is expected.
    prece(art);
    commit();
    const IzrXlsRezultats r =
        ImportetIzrXlsVienaPavadzime(c(), d.LietotajaDati(), d.FirmasDati(), jauna, rows, false);
    commit();
    EXPECT_EQ(r.rindas, 1);
    EXPECT_EQ(rindas(jauna), (QStringList{art + QStringLiteral("x1.25")}));
}

// Each certificate in the list becomes a line of quantity 1 with the same goods, price and markup.
TEST_F(IzrakstImporti, CertificateListOneLineEach) {
    const int s1 = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('IMEI1')");
    const int s2 = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('IMEI2')");
    const int s3 = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('IMEI3')");
    commit();
    const double pirms = skaitlis("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P", {{"P", gab}});
    EXPECT_EQ(PievienotSertifikatuSarakstu(c(), d, d.LietotajaDati(), d.FirmasDati(), jauna, gab, 2.5, -7, 21,
                                           {s1, s2, s3}, false),
              3);
    commit();
    EXPECT_EQ(rindas(jauna), (QStringList{"GABx1", "GABx1", "GABx1"}));
    EXPECT_EQ(skaitlis("SELECT COUNT(DISTINCT ISSERTIF) FROM O_PRCOUT WHERE ISPAVOUT = :P AND CENA = 2.5 AND "
                       "PIECENOJ = -7",
                       {{"P", jauna}}),
              3);
    // Three lines of one piece each lower the stock by 3.
    EXPECT_DOUBLE_EQ(skaitlis("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P", {{"P", gab}}),
                     pirms - 3);
    // An empty list is no error: it gives 0 and adds nothing.
    EXPECT_EQ(PievienotSertifikatuSarakstu(c(), d, d.LietotajaDati(), d.FirmasDati(), jauna, gab, 2.5, 0, 21,
                                           {}, false),
              0);
    vienotiba();

    izpildit("UPDATE O_PAVOUT SET PZ_BLOK = 'T' WHERE ISN = " + QString::number(jauna));
    commit();
    EXPECT_THROW(PievienotSertifikatuSarakstu(c(), d, d.LietotajaDati(), d.FirmasDati(), jauna, gab, 2.5, 0,
                                              21, {s1}, false),
                 core::Error);
    // The refused call added nothing to the three lines written before the block.
    EXPECT_EQ(rindas(jauna).size(), 3);
}

// Certificates are assigned from the given line onwards, so r1, which comes before r2, keeps its 1
// although the same goods have a batch under a certificate.
TEST_F(IzrakstImporti, CashSaleCertificatesFromTheCurrentLine) {
    const int sert = ievietot("INSERT INTO N_SERTIF (GNOS) VALUES ('S1')");
    sanemt(gab, 101, 4, QDate(2024, 5, 1), "F", 1, 0, sert);
    const int r1 = rinda(jauna, gab, 1, 2);
    const int r2 = rinda(jauna, gab, 1, 2);
    const int r3 = rinda(jauna, kg, 1, 2);
    commit();
    // The result counts the lines that got a certificate: r2 alone, since r3's goods have none to
    // give.
    EXPECT_EQ(PieskirtSertifikatus(c(), d.LietotajaDati(), jauna, r2, false, false), 1);
    commit();
    const auto sertifikats = [&](int r) {
        return int(skaitlis("SELECT ISSERTIF FROM O_PRCOUT WHERE ISN = :I", {{"I", r}}));
    };
    EXPECT_EQ(sertifikats(r1), 1);
    EXPECT_EQ(sertifikats(r2), sert);
    EXPECT_EQ(sertifikats(r3), 1); // no batch under a certificate: kept
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('2024-05-02', 'T')");
    commit();
    try {
        // The locked day is refused before the line matters: the current line is 0 here, and the
        // message is the one about the date.
        PieskirtSertifikatus(c(), d.LietotajaDati(), jauna, 0, false, false);
        ADD_FAILURE();
    } catch (const core::Error& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Datums ir bloķēts, izrakstīt nedrīkst !!!"));
    }
}

} // namespace
