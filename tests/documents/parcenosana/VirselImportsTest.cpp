/*
 * Imports goods prices from workbooks into a test database and checks what is left behind: the
 * goods list, the repricing acts, the log rows and the returned error lines. A test describes its
 * sheet as maps from column number to value, gramata writes them to a file, and VirselImports
 * reads it with two options, the first for making acts and the second for recalculating by
 * formulas. Results are read back with SQL through the fixture's helpers. The tests at the end
 * start the same import from the register's menu, with the dialogs' answers queued beforehand and
 * the opening of files recorded in a list.
 */
#include "tests/documents/parcenosana/ParcenosanaFixture.h"

#include "common/output/Excelexport.h"
#include "documents/parcenosana/ParcenJautajumsVirselImportsForm.h"
#include "documents/parcenosana/ParcenosanaForm.h"
#include "documents/parcenosana/VirselImports.h"
#include "platform/core/Error.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/HostileSheets.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QFile>
#include <QMenuBar>

namespace {

// Sheet columns (from 1) the tests fill.
enum VkKol {
    // Entries without a value go on by one, so H is 8 and Cena1 to Cena3 are 9 to 11. The formula
    // test relies on this when it reaches price 4 as Cena3 + 1, column 12.
    A = 1,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    Cena1,
    Cena2,
    Cena3,
    // From here the numbers are set by hand because the columns between are not filled. None may
    // exceed 35, the number of cells gramata gives a row.
    Logistika = 25,
    NetCena = 31,
    JaunaIep = 32,
    AH = 34
};

// Makes water and bread findable by article and places water in both departments but bread in
// neither, so one sheet can give both act lines and "not in assortment" errors.
class VirselImportsTests : public ParcenosanaTests {
protected:
    // The base goes first: the keys udens, maize, nodala and otra used below come from it.
    void SetUp() override {
        ParcenosanaTests::SetUp();
        // The import finds goods by the seventh article, so V-100 in column G means water and
        // V-200 bread. The tax of 21 matters to the markups in the formula test.
        exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = 'V-100', NODOKLIS = 21 WHERE ISN = %1")
                 .arg(udens));
        exec(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = 'V-200' WHERE ISN = %1").arg(maize));
        // both departments sell with price 3: water is in the first one's assortment, in stock in the other
        exec(QStringLiteral("UPDATE N_DEPART SET CENKODS = 3 WHERE ISN = %1").arg(otra));
        exec(QStringLiteral("INSERT INTO O_SORTIMENTS (FLAG, ISNODALA, ISPRGRUPA_PRECE) VALUES (2, %1, %2)")
                 .arg(nodala)
                 .arg(udens));
        // This 4 is the quantity the act lines of this department must carry.
        exec(QStringLiteral(
                 "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'F', 4)")
                 .arg(udens)
                 .arg(otra));
        commit();
    }
    // A workbook whose rows put each value at its column number (from 1), titles in the first row.
    QString gramata(const std::vector<std::map<int, QVariant>>& rindas) {
        // The name is the same on each call, so a new workbook replaces the previous one and a
        // path kept from an earlier call then leads to the new contents. The bad number test also
        // expects this name in its messages.
        const QString cels = dir.file(QStringLiteral("virsel.xlsx"));
        office::XlsxWriter w(cels);
        w.addSheet(QStringLiteral("Cenas"));
        QVector<QVariant> virsraksti;
        for (int i = 1; i <= 35; ++i)
            virsraksti << QStringLiteral("K%1").arg(i);
        // The titles take sheet row 1, so the first map becomes row 2 and the second row 3, which
        // is how the import's messages count.
        w.writeRow(virsraksti);
        for (const auto& r : rindas) {
            // Cells with no entry in the map stay invalid QVariants. Values keep their type, so
            // 1.45 goes in as a number and "2,40" as text, and the tests use both.
            QVector<QVariant> v(35);
            for (const auto& [n, x] : r)
                v[n - 1] = x;
            // Column numbers start from 1 and the vector from 0, hence n - 1 above: Cena3, 11,
            // lands at index 10.
            w.writeRow(v);
        }
        // Closed before the path is handed out, as the caller reads the file straight away.
        w.close();
        return cels;
    }
    // The column name is put into the SQL text because a name cannot be a query parameter, so pass
    // only literals.
    QString teksts(qint64 prece, const char* kolonna) {
        return db::scalar<QString>(
            z.conn(),
            QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN = %2").arg(QLatin1String(kolonna)).arg(prece));
    }
    double skaitlis(qint64 prece, const char* kolonna) {
        return db::scalar<double>(
            z.conn(),
            QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN = %2").arg(QLatin1String(kolonna)).arg(prece));
    }
    // The act lines as "department:act number:promotion text:goods:quantity:from>to:price number".
    QStringList akti() {
        // The inner join leaves out acts that have no lines, so tests that care about the number
        // of acts count O_PARCPV separately. Sorting by act and then by line puts a line added
        // later beside the older lines of its act, not at the end.
        QStringList r;
        db::Query q(
            z.conn(),
            QStringLiteral("SELECT V.ISNODALA, V.NR_PAVADZ, V.AKCIJAS_VEIDS, R.ISPRECE, R.DAUDZUMS, "
                           "R.CENA_NO, R.CENA_UZ, R.KADA_CENA, V.PZ_VEIDS FROM O_PARCPV V JOIN O_PARCPR R "
                           "ON R.ISPARCPV = V.ISN ORDER BY V.ISN, R.ISN"));
        // Doubles are printed without trailing zeros, so a price of 1.40 has to be expected as
        // 1.4. A department other than nodala reads as N2 and goods other than water as maize; the
        // text does not tell further ones apart.
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1:%2:%3:%4:%5:%6>%7:%8")
                     .arg(q.field(0).asInt() == nodala ? QStringLiteral("N1") : QStringLiteral("N2"))
                     .arg(q.field(1).asString().trimmed())
                     .arg(q.field(2).asString())
                     .arg(q.field(3).asInt() == udens ? QStringLiteral("udens") : QStringLiteral("maize"))
                     .arg(q.field(4).asDouble())
                     .arg(q.field(5).asDouble())
                     .arg(q.field(6).asDouble())
                     .arg(q.field(7).asInt());
        return r;
    }
};

// Only the start of the error line; the test adds the department, the article and the name.
const QString vkNeSortimenta = QStringLiteral("Prece nav sortimentā vai nav atlikumā nodaļai ");

// The three values go in with a single arg call, which replaces all the markers in one pass, so a
// percent sign inside a name is not taken for a marker.
QString vkMainot(const char* artikuls, const char* nosaukums, const char* iemesls) {
    return QStringLiteral("Kļūda mainot datus N_KLPREC 7. artikuls : %1 Nosaukums : %2 Error : %3")
        .arg(QString::fromUtf8(artikuls), QString::fromUtf8(nosaukums), QString::fromUtf8(iemesls));
}

// "Nepārcenot": the goods list only; rows that cannot be applied are listed and change nothing.
TEST_F(VirselImportsTests, GoodsListOnlyWithErrorLines) {
    // Five rows with three outcomes: the first two change goods, the next two name no article or
    // an unknown one, and the last finds bread but brings nothing to change.
    const QString f = gramata({
        {{A, "Akcija"},
         {B, "01.03"},
         {C, "09.03"},
         {G, "V-100"},
         {H, "Ūdens"},
         {Cena3, 1.45},
         {Logistika, 0.1},
         {NetCena, 0.5},
         {JaunaIep, 0.61},
         {AH, "Top"}},
        // "END" empties the texts; "END" in B with C given empties the pair
        {{A, "END"},
         {B, "END"},
         {C, "x"},
         {D, "Otrā"},
         {E, "1"},
         {G, "V-200"},
         {H, "Maize"},
         {Cena3, "2,40"},
         {AH, "END"}},
        {{H, "Bez artikula"}, {Cena1, 1.0}},
        {{G, "NAV-1"}, {H, "Nezināma"}, {Cena1, 1.0}},
        {{G, "V-200"}, {H, "Maize"}},
    });
    // The old text tells an emptied field from an untouched one: FIELD3, FIELD4 and
    // AKCIJAS_VEIDS_1 must lose it, while FIELD6 must keep it.
    exec(QStringLiteral("UPDATE N_KLPREC SET FIELD3 = 'vecs', FIELD4 = 'vecs', FIELD6 = 'vecs', "
                        "AKCIJAS_VEIDS_1 = 'vecs' WHERE ISN = %1")
             .arg(maize));
    commit();
    const VirselImportaRezultats r =
        VirselImports(z.dati, z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(), f, {false, false});
    // The whole list is compared, so the errors must come in sheet order and the first two rows
    // must add none.
    EXPECT_EQ(r.kludas,
              (QStringList{"Precei nav 7. artikula. Nosaukums Bez artikula",
                           "Precei nav atrasta preču sarakstā. 7. artikuls : NAV-1 Nosaukums : Nezināma",
                           vkMainot("V-200", "Maize", "rindā nav neviena maināma lauka")}));
    // Bread stands in two rows but counts once, since its second row changes nothing.
    EXPECT_EQ(r.preces, 2);
    EXPECT_EQ(teksts(udens, "FIELD3"), QStringLiteral("Akcija"));
    // Columns B and C are joined with a hyphen into one text.
    EXPECT_EQ(teksts(udens, "FIELD4"), QStringLiteral("01.03-09.03"));
    EXPECT_EQ(teksts(udens, "AKCIJAS_VEIDS_1"), QStringLiteral("Top"));
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.45);
    // The row has no value for price 1, so the fixture's price stays: an empty cell does not mean
    // zero.
    EXPECT_DOUBLE_EQ(cena(udens, 1), 1.10);
    EXPECT_DOUBLE_EQ(skaitlis(udens, "LOGISTIKA"), 0.1);
    EXPECT_DOUBLE_EQ(skaitlis(udens, "NET_CENA"), 0.5);
    EXPECT_DOUBLE_EQ(skaitlis(udens, "NEWIEPCENA"), 0.61);
    // QString() equals an empty text as well, so this does not tell NULL from an empty string.
    EXPECT_EQ(teksts(maize, "FIELD3"), QString());
    EXPECT_EQ(teksts(maize, "FIELD4"), QString());
    EXPECT_EQ(teksts(maize, "FIELD5"), QStringLiteral("Otrā"));
    EXPECT_EQ(teksts(maize, "FIELD6"), QStringLiteral("vecs")); // E without F
    EXPECT_EQ(teksts(maize, "AKCIJAS_VEIDS_1"), QString());
    // The cell held the text "2,40": a decimal comma is accepted.
    EXPECT_DOUBLE_EQ(cena(maize, 3), 2.40);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARCPV"), 0);
    // One log row for each goods changed; the rows that ended in errors leave none. STARTING WITH
    // leaves the rest of the note open.
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L' AND BAZE = 'N_KLPREC' AND PIEZIMES "
               "STARTING WITH 'No Virsel Excel'"),
        2);
}

// A number cell that is none or absurd refuses the whole sheet, naming the file and row: no goods row
// changes, no act or log row is written.
TEST_F(VirselImportsTests, ABadNumberRefusesTheSheet) {
    // The expected text is only the start of the message. The same value fails in two ways: 1e308
    // as a number cell is out of range, while "1e308" as text is not a number at all.
    const struct {
        QVariant suna;
        const char* zina;
    } gadijumi[] = {
        {"nav cena", "Failā virsel.xlsx 3. rindā: PARDCENA2 \"nav cena\" nav skaitlis"},
        {"NaN", "Failā virsel.xlsx 3. rindā: PARDCENA2 \"NaN\" nav skaitlis"},
        {1e308, "Failā virsel.xlsx 3. rindā: PARDCENA2 1e+308 ir ārpus"},
        {"1e308", "Failā virsel.xlsx 3. rindā: PARDCENA2 \"1e308\" nav skaitlis"},
        {"31.02.2026", "Failā virsel.xlsx 3. rindā: PARDCENA2 \"31.02.2026\" nav skaitlis"},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.zina);
        // The good row stands before the bad one on purpose: an import that wrote row by row would
        // already have given bread 7.77 when it met row 3.
        const QString f = gramata({{{G, "V-200"}, {H, "Maize"}, {Cena1, 7.77}},
                                   {{G, "V-100"}, {H, "Ūdens"}, {Cena1, 9.99}, {Cena2, g.suna}}});
        // Caught by hand rather than with EXPECT_THROW because the message has to be examined;
        // reaching the line after the call means the sheet was accepted.
        try {
            VirselImports(z.dati, z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(), f, {true, false});
            ADD_FAILURE() << "read";
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().startsWith(QString::fromUtf8(g.zina))) << e.message().toStdString();
        }
        // The counts below are totals, so each case also depends on the ones before it having left
        // nothing.
        EXPECT_NE(cena(maize, 1), 7.77);
        EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARCPV"), 0);
        EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'N_KLPREC'"), 0);
    }
}

// The hostile files every reader must refuse: each within 5 s and 200 MB, with the file named; the
// import changes nothing of them.
TEST_F(VirselImportsTests, HostileFilesRefused) {
    // A valid workbook serves as the raw material. Its price 9.99 is what would show up in the
    // goods list if a damaged variant were read after all.
    QFile lf(gramata({{{G, "V-100"}, {H, "Ūdens"}, {Cena1, 9.99}}}));
    ASSERT_TRUE(lf.open(QIODevice::ReadOnly));
    const QByteArray laba = lf.readAll();
    const QString cels = dir.file(QStringLiteral("naidigs.xlsx"));
    for (const testlib::HostileFile& h : testlib::hostileFiles(laba)) {
        // This writes the variant to cels, and the import further down reads the same file, so the
        // two steps cannot change places.
        const testlib::ChildRead r =
            testlib::writeAndReadHostile(h, cels, [](const QString& f) { return testlib::sheetRefusal(f); });
        testlib::expectHostileRefused(h, r, QStringLiteral("naidigs.xlsx"));
        // Variants described by a size or a line length get only the check above; the import
        // itself is run on the others.
        if (h.size > 0 || h.lineBytes > 0) continue;
        EXPECT_THROW(
            VirselImports(z.dati, z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(), cels, {true, false}),
            core::Error)
            << h.what;
    }
    // One check after the loop is enough, as each variant comes from the workbook with 9.99.
    EXPECT_DOUBLE_EQ(cena(udens, 1), 1.10);
}

// "Pārcenot": one act per department, day and promotion text; a second run adds to the same acts.
TEST_F(VirselImportsTests, RepricingActsPerDepartmentDayAndPromotionText) {
    // Water comes twice with different promotions. Rows apply in order, so the second starts from
    // what the first left: 1.3 goes to 1.45, then 1.45 to 1.4.
    const QString f = gramata({
        {{A, "Akcija"}, {B, "01.03"}, {C, "09.03"}, {G, "V-100"}, {H, "Ūdens"}, {Cena3, 1.45}},
        {{D, "Otrā"}, {E, "05.03"}, {F, "07.03"}, {G, "V-100"}, {H, "Ūdens"}, {Cena3, 1.40}, {Cena1, 1.2}},
        {{G, "V-200"}, {H, "Maize"}, {Cena3, 2.5}},
    });
    const VirselImportaRezultats r =
        VirselImports(z.dati, z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(), f, {true, false});
    // water: in the first department's assortment without stock (quantity 1), in stock (4) in the other;
    // no department sells with price 1; bread is nowhere
    const QStringList akti1 = {"N1:NO Virsel EXCEL:Akcija 01.03-09.03:udens:1:1.3>1.45:3",
                               "N2:NO Virsel EXCEL:Akcija 01.03-09.03:udens:4:1.3>1.45:3",
                               "N1:NO Virsel EXCEL:Otrā 05.03-07.03:udens:1:1.45>1.4:3",
                               "N2:NO Virsel EXCEL:Otrā 05.03-07.03:udens:4:1.45>1.4:3"};
    EXPECT_EQ(akti(), akti1);
    // Two water rows times two departments; bread adds no lines but one error for each department.
    EXPECT_EQ(r.aktuRindas, 4);
    EXPECT_EQ(r.kludas,
              (QStringList{vkNeSortimenta + "Noliktava Rīga 7. artikuls : V-200 zovade nosaukums : Maize",
                           vkNeSortimenta + "Veikals Ogre 7. artikuls : V-200 zovade nosaukums : Maize"}));
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.40);
    EXPECT_DOUBLE_EQ(cena(udens, 1), 1.2);
    EXPECT_DOUBLE_EQ(cena(maize, 3), 2.5); // the goods list changes all the same

    // The same promotion as the first row above, so its two acts are found again and each gets a
    // line from 1.4, the price the first run left, to 1.5. The number of acts stays 4.
    VirselImports(z.dati, z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(),
                  gramata({{{A, "Akcija"}, {B, "01.03"}, {C, "09.03"}, {G, "V-100"}, {Cena3, 1.5}}}),
                  {true, false});
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARCPV"), 4);
    EXPECT_EQ(akti(),
              (QStringList{akti1[0], "N1:NO Virsel EXCEL:Akcija 01.03-09.03:udens:1:1.4>1.5:3", akti1[1],
                           "N2:NO Virsel EXCEL:Akcija 01.03-09.03:udens:4:1.4>1.5:3", akti1[2], akti1[3]}));
}

// The formula option: planned prices and markups of the given prices; with RECALC_PIEC_1_2 = "T" and a
// new purchase price also the NET price, prices 1 and 5 and the markups of prices 3, 4, 6 and 7.
TEST_F(VirselImportsTests, FormulaOptionWithAndWithoutTheNetPriceStep) {
    // Written once and read in both passes, so only the database differs between them.
    const QString f =
        gramata({{{G, "V-100"}, {H, "Ūdens"}, {Cena3, 1.21}, {Cena3 + 1, 2.42}, {JaunaIep, 0.5}}});
    // With tax 21 the prices 1.21 and 2.42 are 1 and 2 without it. Over a NET price of 1 the
    // markups are 0 and 100. With "T" the formulas give NET 0.5 * 4 = 2 and price 1 0.5 * 3 = 1.5,
    // so the markups become 1 / 2 - 1 = -50 % and 2 / 2 - 1 = 0 %. Price 6 is 0, which gives -100
    // with "T", while "F" leaves the 7 set below.
    const struct {
        const char* recalc;
        double net, cena1, piecen3, piecen4, piecen6;
        int logi;
    } gadijumi[] = {
        {"F", 1.0, 1.10, 0, 100, 7},
        {"T", 2.0, 1.50, -50, 0, -100},
    };
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.recalc);
        exec(QStringLiteral("UPDATE N_ISI2 SET RECALC_PIEC_1_2 = '%1'").arg(QLatin1String(g.recalc)));
        // Set again in each pass, because the first one changes these values. Without NEWCENA3 = 0
        // the 2.42 of the first pass would satisfy the check in the second.
        exec(QStringLiteral("UPDATE N_KLPREC SET NET_CENA = 1, PARDCENA1 = 1.10, PARDCENA6 = 0, PIECEN6 = 7, "
                            "NEWCENA3 = 0, NEWCENA3ALGORITM = '<PCENA3>*2', NETCENAALGORITM = '<JIC>*4', "
                            "CENA1ALGORITM = '<JIC>*3' WHERE ISN = %1")
                 .arg(udens));
        commit();
        const VirselImportaRezultats r =
            VirselImports(z.dati, z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(), f, {true, true});
        EXPECT_EQ(r.kludas, QStringList());
        EXPECT_DOUBLE_EQ(skaitlis(udens, "NEWCENA3"), 2.42);
        EXPECT_DOUBLE_EQ(cena(udens, 3), 1.21); // the imported price itself stays
        EXPECT_DOUBLE_EQ(skaitlis(udens, "NET_CENA"), g.net);
        EXPECT_DOUBLE_EQ(cena(udens, 1), g.cena1);
        EXPECT_NEAR(skaitlis(udens, "PIECEN3"), g.piecen3, 1e-9);
        EXPECT_NEAR(skaitlis(udens, "PIECEN4"), g.piecen4, 1e-9);
        EXPECT_NEAR(skaitlis(udens, "PIECEN6"), g.piecen6, 1e-9);
    }
    // Counted after both passes: only the one with "T" may write this log row.
    EXPECT_EQ(
        skaits("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES STARTING WITH 'Mainot 1. jauno iep.cenu'"),
        1);
}

// The import is the work of the user it is given, whoever is signed in: ADMIN signed in does not let a
// viewer handed to it through, and a viewer signed in does not stop a repricing clerk's formulas.
TEST_F(VirselImportsTests, TheImportIsTheGivenUsersWork) {
    exec(QStringLiteral("UPDATE N_KLPREC SET NEWCENA3 = 0, NEWCENA3ALGORITM = '<PCENA3>*2' WHERE ISN = %1")
             .arg(udens));
    commit();
    const QString f = gramata({{{G, "V-100"}, {H, "Ūdens"}, {Cena3, 1.21}}});
    // The lambda passes on the user l it receives, while the signed-in user in z.dati is a
    // separate matter; that difference is what is tested.
    testlib::atteiktasRakstisanas(
        z.conn(), z.dati.LietotajaDati(),
        {{"workbook", RakstitajaVeids::Parcenosana, Darbiba::Jauns, [&](const Lietotajs& l) {
              VirselImports(z.dati, z.conn(), l, z.dati.FirmasDati(), f, {true, true});
          }}});
    // Back to 0, so that the 2.42 at the end can come only from the clerk's run.
    exec(QStringLiteral("UPDATE N_KLPREC SET NEWCENA3 = 0 WHERE ISN = %1").arg(udens));
    commit();
    // A copy, so it keeps the administrator's data while another user is signed in below.
    const Lietotajs admins = z.dati.LietotajaDati();
    const Lietotajs klerks = testlib::arTiesibam(
        admins, RakstitajaTiesibasPec(RakstitajaVeids::Parcenosana).kods + QStringLiteral("_TTTT"));
    VirselImportaRezultats r;
    // The signed-in user has other rights than klerks, who goes in as the argument. The result
    // leaves the lambda through the captured r.
    testlib::kaLietotajs(
        z.dati, testlib::arTiesibam(admins, testlib::visasRakstitajuTiesibas(QStringLiteral("TFFF"))), [&] {
            r = VirselImports(z.dati, z.conn(), klerks, z.dati.FirmasDati(), f, {true, true});
        });
    EXPECT_EQ(r.kludas, QStringList());
    EXPECT_EQ(r.preces, 1);
    EXPECT_DOUBLE_EQ(skaitlis(udens, "NEWCENA3"), 2.42);
}

// The committed old-format workbook reads like the new one.
TEST_F(VirselImportsTests, OldBinaryWorkbook) {
    const VirselImportaRezultats r = VirselImports(
        z.dati, z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(),
        testlib::sourceDir() + QStringLiteral("/tests/fixtures/parcenosana/virsel.xls"), {false, false});
    EXPECT_EQ(r.kludas, QStringList());
    EXPECT_EQ(r.preces, 2);
    EXPECT_EQ(teksts(udens, "FIELD4"), QStringLiteral("01.03-09.03"));
    EXPECT_DOUBLE_EQ(cena(udens, 2), 1.45);
    EXPECT_DOUBLE_EQ(skaitlis(udens, "NEWIEPCENA"), 0.61);
    EXPECT_DOUBLE_EQ(cena(maize, 1), 2.2);
    // A file that does not exist must be refused with the same exception type, not read as an
    // empty sheet.
    EXPECT_THROW(VirselImports(z.dati, z.conn(), z.dati.LietotajaDati(), z.dati.FirmasDati(),
                               dir.file(QStringLiteral("nav.xls")), {}),
                 core::Error);
}

// Adds what the windows need: settings, reports and opened files are all turned to the test's own
// directory or list.
class VirselImportsLogsTests : public VirselImportsTests {
protected:
    void SetUp() override {
        // Set before the base SetUp, so that settings read from there on already come from the
        // test's file.
        reg::setFile(dir.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        VirselImportsTests::SetUp();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        // The hook holds a pointer to this fixture, so TearDown has to remove it. Returning true
        // reports the file as opened.
        proc::setOpenFile([this](const QString& p) {
            atvertie << p;
            return true;
        });
    }
    void TearDown() override {
        // The window works on z.dati, so it goes before the base TearDown. The two settings after
        // it are global and would otherwise reach later tests.
        delete GetParcenosana(nullptr, z.dati);
        proc::setOpenFile({});
        DokumentuIzvade::AtskaisuKatalogs.clear();
        VirselImportsTests::TearDown();
    }
    // The item is looked up by its captions, so renaming the menu or the command breaks the
    // lookup; the test asserts the pointer before using it.
    QAction* komanda(TParcenosana* r) {
        return testlib::WindowDriver::menuItem(
            r->findChild<QMenuBar*>(QStringLiteral("MainMenu1")),
            {QStringLiteral("Operācijas"), QStringLiteral("Pārcenošanu imports no Virsel XLSX faila")});
    }
    testlib::WindowDriver klerks;
    QStringList atvertie;
};

// From the register's menu: cancelled, then repriced with problems (the error file opens, no message),
// then a clean run that ends with its message.
TEST_F(VirselImportsLogsTests, ClerkImportsFromTheRegister) {
    const QString f = gramata({{{G, "V-100"}, {H, "Ūdens"}, {Cena3, 1.45}}, {{G, "NAV-1"}, {H, "Nav"}}});
    TParcenosana* r = GetParcenosana(nullptr, z.dati);
    testlib::showAndSettle(r);
    QAction* a = komanda(r);
    ASSERT_TRUE(a && a->isEnabled());

    // Answers are queued before trigger(), which returns only once the command and its dialogs are
    // done.
    klerks.chooseFile(f);
    klerks.inDialog([&](testlib::Window& d) {
        EXPECT_EQ(d.widget()->windowTitle(), QStringLiteral("Pārcenošanas jautājums"));
        EXPECT_EQ(testlib::clippedTexts(d.widget()), QStringList());
        d.press(QStringLiteral("Atcelt"));
    });
    a->trigger();
    EXPECT_DOUBLE_EQ(cena(udens, 3), 1.30);

    klerks.chooseFile(f);
    klerks.pressInDialog(QStringLiteral("Pārcenot"));
    a->trigger();
    // Asserted, since first() on an empty list is not allowed.
    ASSERT_EQ(atvertie, QStringList{dir.file(QStringLiteral("Virsel_ParcenImportsError.err"))});
    QFile err(atvertie.first());
    ASSERT_TRUE(err.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(err.readAll()),
              QStringLiteral("Precei nav atrasta preču sarakstā. 7. artikuls : NAV-1 Nosaukums : Nav\r\n"));
    // One row of water repriced in two departments; the unknown article adds none.
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARCPR"), 2);
    EXPECT_TRUE(klerks.shown().isEmpty()) << klerks.shown().join('\n').toStdString();

    // No error this time, so the run has to end with the message instead of a file.
    klerks.chooseFile(gramata({{{G, "V-200"}, {Cena1, 2.0}}}));
    klerks.pressInDialog(QStringLiteral("Nepārcenot"));
    a->trigger();
    EXPECT_EQ(klerks.shown(), QStringList{"Imports pabeigts !!!"});
    EXPECT_DOUBLE_EQ(cena(maize, 1), 2.0);
    EXPECT_EQ(skaits("SELECT COUNT(*) FROM O_PARCPR"), 2);
    // Nothing left over means that each expected dialog did appear.
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}

} // namespace
