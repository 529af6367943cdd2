/*
 * Checks the assortment overview: the paged goods query, the columns computed for each loaded
 * page, the Excel export, the window with its stored settings, and the stock-per-department
 * pop-up. One parameter object carries page, sort, filters, kinds and departments into both the
 * page loader and the export. The database cuts the page first and the assortment filters then
 * thin out its rows, so a page can come back short or empty without being the last. Window tests
 * put settings and scripted answers in place before the action that reads them.
 */
#include "Klasifikatori/preces/SortimentaVide.h"
#include "Klasifikatori/preces/SortimentaAtlase.h"
#include "Klasifikatori/preces/SortimentaVideDati.h"
#include "Klasifikatori/preces/TekAtlikPaNodalam.h"
#include "common/data/Accessors.h"
#include "common/output/Excelexport.h"
#include "platform/core/Cancelled.h"
#include "platform/core/CodePage.h"
#include "platform/office/SheetReader.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RadioGroup.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/WindowDriver.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>

namespace {

TEST(SortimentaVide, StatementSortAndColours) {
    SortimentaVidesParametri p;
    // Pages count from 1 and a page holds 15000 rows by default, so page 3 skips (3 - 1) * 15000 =
    // 30000 rows.
    p.lapa = 3;
    p.kartosanasLauks = "PR_GRUPA";
    p.dilstosi = true;
    const QString sql = SortimentaVidesSql(p, "N_KLPREC.ISPRGRUPA = :ATL1");
    EXPECT_TRUE(sql.startsWith("SELECT FIRST 15000 SKIP 30000 N_KLPREC.ISN AS ISN, ")) << sql.toStdString();
    // The goods key follows as a second sort key. Without it goods of the same group would have no
    // fixed order, and could repeat or go missing between pages.
    EXPECT_TRUE(sql.endsWith(
        "AND N_KLPREC.ISPRGRUPA = :ATL1 ORDER BY N_PRGRUP.GNOS DESCENDING, N_KLPREC.ISN DESCENDING"))
        << sql.toStdString();
    // the sort is only ever a field of the statement
    p.kartosanasLauks = "GNOS; DELETE FROM N_KLPREC";
    // An unknown name falls back to sorting by the goods' name and keeps the direction. The empty
    // condition adds no AND after the joins.
    EXPECT_TRUE(SortimentaVidesSql(p, {}).endsWith(
        "N_KLIENT.ISN ORDER BY N_KLPREC.GNOS DESCENDING, N_KLPREC.ISN DESCENDING"));

    struct Klikskis {
        const char* lauks;
        const char* gaidits;
        bool dilstosi;
    };
    QString lauks;
    bool dilstosi = false;
    // The clicks run in sequence on one state. An empty field gives PREC_NOS ascending, the same
    // field again flips the direction, and a new field starts ascending. Kategorija and ISNODALA_5
    // leave field and direction alone; the last click turning PIEGSK to descending shows that they
    // reset nothing.
    const Klikskis k[] = {{"", "PREC_NOS", false},         {"PREC_NOS", "PREC_NOS", true},
                          {"PREC_NOS", "PREC_NOS", false}, {"PIEGSK", "PIEGSK", false},
                          {"Kategorija", "PIEGSK", false}, {"ISNODALA_5", "PIEGSK", false},
                          {"PIEGSK", "PIEGSK", true}};
    for (const Klikskis& x : k) {
        MainitKartosanu(lauks, dilstosi, QLatin1String(x.lauks));
        EXPECT_EQ(lauks, QLatin1String(x.gaidits)) << x.lauks;
        EXPECT_EQ(dilstosi, x.dilstosi) << x.lauks;
    }

    using K = SortimentaKrasa;
    // Each case is stock, flag, cell text and expected colour. Kind P gives red at stock 0 and at
    // 3, with the flag off or on. An empty cell with stock 5 is green with the flag on and
    // uncoloured with it off, while "I" at stock 0 turns from yellow to blue.
    const std::tuple<double, bool, const char*, K> krasas[] = {
        {5, true, "", K::Zala},       {5, false, "", K::Nav},      {0, true, "I", K::Dzeltena},
        {0, false, "I", K::Zila},     {0, false, "P", K::Sarkana}, {3, true, "P", K::Sarkana},
        {-1, true, "A", K::Dzeltena}, {0, false, "A", K::Nav}};
    for (const auto& [atl, an, suna, gaidita] : krasas)
        EXPECT_EQ(NodalasSunasKrasa(atl, an, QLatin1String(suna)), gaidita) << atl << suna;
}

// Five goods of one group under a parent group, all from one supplier, differ in one trait each:
// Prece 0 is sold by weight, Prece 1 is inactive, Prece 3 and Prece 4 have an assortment kind. The
// parameters p start with that group as the condition and d1 as the one department shown.
class SortimentaVideDb : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        kat = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (0, 'Pārtika')");
        grupa = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (:K, 'Piens')", {{"K", kat}});
        pieg = ievietot("INSERT INTO N_KLIENT (GNOS, IDKODS, PIEGADAT) VALUES ('Piegādātājs', 'P1', 'T')");
        d1 = ievietot("INSERT INTO N_DEPART (GNOS, SORTIMENTS) VALUES ('Rīga', 'T')");
        for (int i = 0; i < 5; ++i)
            preces << ievietot(
                "INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, ISPRKLIENT, EXPSVARI, MERVIENIBA, NEAKTIVA, "
                "SORTIM_KOMENT) VALUES (:N, :G, :P, :S, 'kg', :A, :K)",
                {{"N", QStringLiteral("Prece %1").arg(i)},
                 {"G", grupa},
                 {"P", pieg},
                 {"S", i == 0 ? "T" : "F"},
                 {"A", i == 1 ? "T" : "F"},
                 {"K", QString(60, QLatin1Char('k'))}});
        // goods without a supplier row never appear
        ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, ISPRKLIENT) VALUES ('Bez', :G, 999)",
                 {{"G", grupa}});
        sortiments(preces[3], d1, "B");
        // This department is not among p.nodalas, so Prece 4 gets a mark in its kind's column but
        // an empty cell in the column of d1.
        sortiments(preces[4], d1 + 1000, "A");
        commit();
        // The position in this list numbers the columns: A becomes Sortim1 and B becomes Sortim2.
        p.veidi = {"A", "B"};
        p.nodalas = {qint64(d1)};
        p.atlase.add("N_KLPREC.ISPRGRUPA", db::Op::Equal, {grupa});
    }
    void sortiments(int prece, int n, const char* veids) {
        ievietot("INSERT INTO O_SORTIMENTS (FLAG, ISNODALA, ISPRGRUPA_PRECE, VEIDS) VALUES (2, :N, :P, :V)",
                 {{"N", n}, {"P", prece}, {"V", QString::fromLatin1(veids)}});
    }
    QStringList kolonna(const SortimentaVidesLapa& l, const char* lauks) {
        QStringList r;
        for (const auto& x : l.rindas)
            r << x.value(l.lauks(QLatin1String(lauks))).toString();
        return r;
    }
    SortimentaVidesParametri p;
    int kat = 0, grupa = 0, pieg = 0, d1 = 0;
    QList<int> preces;
};

TEST_F(SortimentaVideDb, LapaLaukiUnFiltri) {
    SortimentaVidesLapa l = IeladetSortimentaLapu(c(), p);
    ASSERT_EQ(l.rindas.size(), 5u);
    EXPECT_EQ(kolonna(l, "PREC_NOS"), QStringList({"Prece 0", "Prece 1", "Prece 2", "Prece 3", "Prece 4"}));
    EXPECT_EQ(kolonna(l, "Kategorija"), QStringList(5, "Pārtika"));
    // The unit shows for Prece 0 alone, which has EXPSVARI 'T'; the others show GAB although 'kg'
    // is stored for them too.
    EXPECT_EQ(kolonna(l, "PardMervien"), QStringList({"kg", "GAB", "GAB", "GAB", "GAB"}));
    EXPECT_EQ(kolonna(l, "shNeaktiva"), QStringList({"", "STOP", "", "", ""}));
    EXPECT_EQ(kolonna(l, "ShKomentars")[0].size(), 50);
    EXPECT_EQ(kolonna(l, "Sortim1"), QStringList({"", "", "", "", "X"}));
    EXPECT_EQ(kolonna(l, "Sortim2"), QStringList({"", "", "", "X", ""}));
    // A department's column holds the kind itself, where the Sortim columns hold an X.
    EXPECT_EQ(kolonna(l, QStringLiteral("ISNODALA_%1").arg(d1).toLatin1().constData()),
              QStringList({"", "", "", "B", ""}));
    EXPECT_EQ(kolonna(l, "PIEGADATAJS")[0], "Piegādātājs");

    p.sortimentaFiltrs = 1;
    EXPECT_EQ(kolonna(IeladetSortimentaLapu(c(), p), "PREC_NOS"), QStringList({"Prece 3", "Prece 4"}));
    // Filter 1 accepts goods with any kind, and from 2 on the number picks a kind by position: 2
    // is the first, A, which Prece 4 has. Setting d1 as well brings back Prece 3, since the two
    // filters are joined by "or".
    p.sortimentaFiltrs = 2;
    EXPECT_EQ(kolonna(IeladetSortimentaLapu(c(), p), "PREC_NOS"), QStringList({"Prece 4"}));
    // either filter lets a row through
    p.nodalasFiltrs = d1;
    EXPECT_EQ(kolonna(IeladetSortimentaLapu(c(), p), "PREC_NOS"), QStringList({"Prece 3", "Prece 4"}));
    // a kind past the columns lets nothing through
    p.nodalasFiltrs = 0;
    p.sortimentaFiltrs = 4;
    EXPECT_TRUE(IeladetSortimentaLapu(c(), p).rindas.empty());

    // pages in the sort order
    p.sortimentaFiltrs = 0;
    p.lapasIzmers = 2;
    p.lapa = 2;
    // Descending pages of two are 4 and 3, then 2 and 1, then 0, so page 2 holds Prece 2 and Prece
    // 1.
    p.dilstosi = true;
    l = IeladetSortimentaLapu(c(), p);
    EXPECT_EQ(kolonna(l, "PREC_NOS"), QStringList({"Prece 2", "Prece 1"}));
}

// Every page exported, a page emptied by the filters not ending it.
TEST_F(SortimentaVideDb, EksportsPaLapam) {
    p.lapasIzmers = 2;
    p.sortimentaFiltrs = 1; // pages 1 and 2 give no row through the filter, page 3 does
    // Five goods fill three pages of two, so page 7 lies past the end. The export still finds its
    // rows because it goes through the pages itself and does not start from p.lapa.
    p.lapa = 7;
    QTemporaryDir dir;
    const QString f = dir.filePath("SortimentaVide.XLSX");
    const QList<QPair<QString, QString>> kolonnas = {
        {"PREC_NOS", "Zovade nosaukums"}, {"Sortim1", "A"}, {"Sortim2", "B"}, {"ISN", "Kods"}};
    // stopped at its second row, the export leaves no file
    ui::RecordingProgress stop;
    stop.cancelAfter = 2;
    EXPECT_THROW(SortimentaVideUzXLSX(c(), p, kolonnas, f, stop), core::Cancelled);
    // Hidden files are listed too, so a leftover temporary file would also fail the test.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    // The result is the count of rows written: Prece 3 and Prece 4 pass the filter, the other
    // three do not.
    EXPECT_EQ(SortimentaVideUzXLSX(c(), p, kolonnas, f), 2);
    office::SheetTable t;
    QString kl;
    ASSERT_TRUE(office::SheetReader::readSheet(f, QString(), t, &kl)) << kl.toStdString();
    // the writer cleans the captions into column names
    EXPECT_EQ(t.fieldNames, QStringList({"ZOVADE_NOSAUKUMS", "A", "B", "KODS"}));
    ASSERT_EQ(t.rows.size(), 2);
    EXPECT_EQ(t.rows[0].value(3).typeId(), QMetaType::Double); // a key as a number cell
    EXPECT_EQ(t.rows[0].value(0).toString(), "Prece 3");
    EXPECT_EQ(t.rows[0].value(2).toString(), "X");
    EXPECT_EQ(t.rows[1].value(1).toString(), "X");
}

// A page holds more goods than the database takes in one IN list.
TEST_F(SortimentaVideDb, LielaLapa) {
    // Firebird's classic limit is 1500 values in an IN list, and 1600 goods go past it while
    // fitting in one default page. Lookups by goods key must therefore be split into parts.
    c().executeImmediate(
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1600) DO BEGIN INSERT INTO "
            "N_KLPREC (GNOS, ISPRGRUPA, ISPRKLIENT) VALUES ('L' || :I, %1, %2); I = I + 1; END END")
            .arg(grupa)
            .arg(pieg),
        &c().shared());
    // Sorted by name, the L goods come first, then the five Prece and then Z. Z is thus the last
    // of 1600 + 5 + 1 = 1606 rows, and its mark proves that the final part of a split lookup is
    // read as well.
    const int pedeja = ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, ISPRKLIENT) VALUES ('Z', :G, :P)",
                                {{"G", grupa}, {"P", pieg}});
    sortiments(pedeja, d1, "A");
    commit();
    const SortimentaVidesLapa l = IeladetSortimentaLapu(c(), p);
    ASSERT_EQ(l.rindas.size(), 1606u);
    EXPECT_EQ(l.rindas.back().value(l.lauks("PREC_NOS")).toString(), "Z");
    EXPECT_EQ(l.rindas.back().value(l.lauks("Sortim1")).toString(), "X");
    EXPECT_EQ(l.rindas.back().value(l.lauks("Kategorija")).toString(), "Pārtika");
}

// The window: renamed columns, the kinds in use, sorting, the filter, registry values and the export.
TEST_F(SortimentaVideDb, Logs) {
    QTemporaryDir dir;
    // Settings go to a file in the temporary folder, so this has to come before the first window
    // is built.
    reg::setFile(dir.filePath("reg.ini"));
    izpildit("UPDATE N_ISI2 SET SORTIM_SHORT='A' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'B'");
    izpildit("UPDATE N_ISI SET ISICENA3NOS='Vairum'");
    commit();
    ui::ScriptedMessages zinas;
    {
        TSortimentaVide v(nullptr, d);
        v.show();
        EXPECT_EQ(v.KartosanasLauks, "PREC_NOS");
        // goods of every group: the test's five (no filter on the group here)
        EXPECT_EQ(v.Lapa.rindas.size(), 5u);
        // The position in Kolonnas is also the column number in the table and its header. A
        // missing field gives -1, which must not reach Kolonnas.at.
        auto kol = [&v](const QString& lauks) {
            for (int i = 0; i < v.Kolonnas.size(); ++i)
                if (v.Kolonnas.at(i).first == lauks) return i;
            return -1;
        };
        // Price 3 takes its title from the name set in N_ISI, while price 4 keeps its numbered
        // title. Two kinds are set, so Sortim3 has no kind to show and is hidden.
        EXPECT_EQ(v.Kolonnas.at(kol("PARDCENA3")).second, "Vairum Cena");
        EXPECT_EQ(v.Kolonnas.at(kol("PIECEN4")).second, "4. cena Piec.");
        EXPECT_EQ(v.Kolonnas.at(kol("Sortim2")).second, "B");
        EXPECT_TRUE(v.KolonnaRedzama(kol("Sortim2")));
        EXPECT_FALSE(v.KolonnaRedzama(kol("Sortim3")));
        EXPECT_TRUE(v.KolonnaRedzama(kol("PARDCENA3")));
        EXPECT_FALSE(v.grdSaraksts->isColumnHidden(kol("PARDCENA3")));
        // a title click on the sort field turns it, a computed field changes nothing; the arrow follows
        QHeaderView* galva = v.grdSaraksts->horizontalHeader();
        EXPECT_TRUE(galva->isSortIndicatorShown());
        EXPECT_EQ(galva->sortIndicatorSection(), kol("PREC_NOS"));
        EXPECT_EQ(galva->sortIndicatorOrder(), Qt::AscendingOrder);
        v.grdSarakstsTitleClick("PREC_NOS");
        EXPECT_TRUE(v.Dilstosi);
        EXPECT_EQ(v.Lapa.rindas.front().value(v.Lapa.lauks("PREC_NOS")).toString(), "Prece 4");
        EXPECT_EQ(galva->sortIndicatorOrder(), Qt::DescendingOrder);
        // a click on a computed column's title: the header moves its arrow there first, which does not stay
        galva->setSortIndicator(kol("Kategorija"), Qt::AscendingOrder);
        v.grdSarakstsTitleClick("Kategorija");
        EXPECT_EQ(v.KartosanasLauks, "PREC_NOS");
        EXPECT_EQ(galva->sortIndicatorSection(), kol("PREC_NOS"));
        EXPECT_EQ(galva->sortIndicatorOrder(), Qt::DescendingOrder);
        // only goods with an assortment kind
        v.cmbSortiments->setCurrentIndex(1);
        v.IeladetSarakstu();
        EXPECT_EQ(v.Lapa.rindas.size(), 2u);
        // the analysis needs one goods group
        v.chkAtlikAnalize->setChecked(true);
        // The handler is called directly because setChecked does not emit clicked. With no group
        // chosen it shows the message and clears the box again.
        v.chkAtlikAnalizeClick();
        EXPECT_EQ(zinas.shown, QStringList({"Jāatlasa viena preču grupa !!!"}));
        EXPECT_FALSE(v.chkAtlikAnalize->isChecked());

        zinas.clear();
        ui::ScriptedFiles faili;
        faili.answers.push_back(dir.filePath("SortimentaVide.XLSX"));
        v.btExpCSVClick();
        ASSERT_EQ(faili.asked.size(), 1u);
        EXPECT_EQ(faili.asked[0].fileName, "SortimentaVide.XLSX");
        ASSERT_EQ(zinas.shown.size(), 1) << zinas.shown.join("|").toStdString();
        EXPECT_TRUE(zinas.shown[0].endsWith("SortimentaVide.XLSX izveidots !!!"));
        office::SheetTable t;
        QString kl;
        ASSERT_TRUE(office::SheetReader::readSheet(dir.filePath("SortimentaVide.XLSX"), QString(), t, &kl));
        EXPECT_EQ(t.rows.size(), 2);
        // Nothing here saves these values explicitly: the window writes them as it goes out of
        // scope at the end of the block. The second window then reads them in its constructor,
        // without being shown.
        v.IzveletieLauki = "|EAN|";
        v.FreezeLauki = 3;
    }
    reg::RegKey r;
    ASSERT_TRUE(r.openKey("Software\\Tolvern\\Kalnavo\\SortmentaVide", false));
    EXPECT_EQ(r.readString("IzveletieLauki"), "|EAN|");
    EXPECT_EQ(r.readInteger("FreezeLauki"), 3);
    TSortimentaVide v2(nullptr, d);
    EXPECT_EQ(v2.IzveletieLauki, "|EAN|");
    EXPECT_EQ(v2.FreezeLauki, 3);
}

// The department selector shows the departments' names alone, and a name picked narrows the list to
// the goods in that department's assortment (its column shown).
TEST_F(SortimentaVideDb, NodalaParadaTikaiNosaukumu) {
    QTemporaryDir dir;
    reg::setFile(dir.filePath("reg.ini"));
    {
        // the department's column chosen earlier: the filter reads it
        reg::RegKey r;
        // Written before the window exists, because the constructor reads it. Each chosen column
        // stands between its own pair of bars, ordinary ones by title and a department's by
        // ISNODALA_ and its key.
        ASSERT_TRUE(r.openKey("Software\\Tolvern\\Kalnavo\\SortmentaVide", true));
        r.writeString("IzveletieLauki", QStringLiteral("|Zovade nosaukums||ISNODALA_%1|").arg(d1));
    }
    testlib::useTestFont();
    testlib::WindowDriver klerks;
    TSortimentaVide v(nullptr, d);
    testlib::showAndSettle(&v);
    testlib::Window w = klerks.on(&v);
    QStringList nodalas;
    for (int i = 0; i < v.cmbNodalas->count(); ++i)
        nodalas << v.cmbNodalas->itemText(i);
    EXPECT_EQ(nodalas, QStringList({"Visas nodaļas", "Rīga"}));
    EXPECT_EQ(v.Lapa.rindas.size(), 5u);
    w.select("cmbNodalas", "Rīga");
    EXPECT_EQ(w.text("cmbNodalas"), "Rīga");
    // Picking a name does not count as a reload here; the button applies it. Prece 3 has a row in
    // d1, Prece 4 has its row in another department, so one row of five remains.
    w.press("Atjaunot datus");
    ASSERT_EQ(v.Lapa.rindas.size(), 1u);
    EXPECT_EQ(v.Lapa.rindas[0].value(v.Lapa.lauks("PREC_NOS")).toString(), "Prece 3");
    EXPECT_EQ(testlib::clippedTexts(&v), QStringList());
}

// A client card stand-in for the row pop-up.
struct Atvertais {
    static QWidget* atvert(Window w, QWidget*) {
        logi << w;
        if (!karte) karte = new ui::Form(nullptr, QStringLiteral("n_klientEdit"));
        return karte;
    }
    static inline QList<Window> logi;
    static inline ui::Form* karte = nullptr;
};

// The row pop-up: the supplier's card through the opener (supplier 1 refused), the goods' stock per
// department with approved and unapproved rows summed and departments of one name merged.
TEST_F(SortimentaVideDb, RindasIzvelne) {
    const int d2 = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Cēsis')");
    const int d3 = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Cēsis')");
    // Each entry is department, NELEGALIZ and stock. Rīga adds up to 2.5 + 1.25 = 3.75, and the
    // two departments named Cēsis merge to -1 + 0.25 = -0.75, giving 3 in total.
    const std::tuple<int, const char*, double> atl[] = {
        {d1, "F", 2.5}, {d1, "T", 1.25}, {d2, "F", -1}, {d3, "F", 0.25}};
    for (const auto& [n, nel, a] : atl)
        ievietot("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, :L, :A)",
                 {{"P", preces[0]}, {"N", n}, {"L", QString::fromLatin1(nel)}, {"A", a}});
    izpildit("UPDATE N_KLPREC SET ARTIKULS = 'A;1' WHERE ISN = " + QString::number(preces[0]));
    commit();

    const TekAtlikumiPaNodalam a = IeladetTekAtlikumusPaNodalam(c(), preces[0]);
    ASSERT_EQ(a.rindas.size(), 2u);
    EXPECT_EQ(a.rindas[0].nodala, "Cēsis");
    EXPECT_DOUBLE_EQ(a.rindas[0].atlikums, -0.75);
    EXPECT_DOUBLE_EQ(a.rindas[1].atlikums, 3.75);
    EXPECT_DOUBLE_EQ(a.summa(), 3);
    EXPECT_EQ(TekAtlikumiCsv(a), core::toCp1257(u"Artikuls : A;1\r\nZovade nosaukums : Prece 0\r\n"
                                                u"Cēsis;-0.75\r\nRīga;3.75\r\n"));
    EXPECT_TRUE(IeladetTekAtlikumusPaNodalam(c(), preces[1]).rindas.empty());

    SetWindowOpener(&Atvertais::atvert);
    ui::ScriptedMessages zinas;
    ui::ScriptedModal modali;
    {
        TSortimentaVide v(nullptr, d);
        v.show();
        v.grdSaraksts->setCurrentIndex(v.grdSaraksts->model()->index(0, 0));
        v.Klientakartia1Click();
        ASSERT_EQ(Atvertais::logi, QList<Window>{Window("n_klientEdit")});
        // The supplier's key reaches the card through a property set on the form that the opener
        // returned.
        EXPECT_EQ(Atvertais::karte->property(PickedKeyProperty).toInt(), pieg);
        izpildit("UPDATE N_KLPREC SET ISPRKLIENT = 1 WHERE ISPRKLIENT = " + QString::number(pieg));
        commit();
        // The changed supplier has to be loaded before the click can see it, and the row is then
        // made current again because the menu works on the current row. The log staying at one
        // entry shows that the opener was not called.
        v.IeladetSarakstu();
        v.grdSaraksts->setCurrentIndex(v.grdSaraksts->model()->index(0, 0));
        v.Klientakartia1Click();
        EXPECT_EQ(Atvertais::logi.size(), 1);
        EXPECT_EQ(zinas.shown, QStringList{"Sistēmas parametrs !!!"});

        // The answer must be queued before the click, since it runs while the click is still
        // inside the modal call.
        modali.answers.push_back([](QDialog& d) {
            // the stand-in shows nothing, so it loads as showing would
            static_cast<TTekAtlikPaNodalam&>(d).Ieladet();
            return 0;
        });
        v.Tekoieatlikumi1Click();
        // After the click this call hands back the window already filled for the chosen goods, so
        // its contents can be checked. The sum is shown with two decimals, the rows with three.
        TTekAtlikPaNodalam* logs = CreateTekAtlikPaNodalam(&v, d);
        EXPECT_EQ(logs->ZovadeIsn, preces[0]);
        EXPECT_EQ(logs->lbAtlikSumma->text(), "Atlikumu summa : 3.00");
        EXPECT_EQ(logs->grdAtlikumi->rowCount(), 2);
        EXPECT_EQ(logs->grdAtlikumi->item(1, 1)->text(), "3.750");
        EXPECT_EQ(logs->edArtikuls->text(), "A;1");
        EXPECT_EQ(modali.ran, QStringList{"TekAtlikPaNodalam"});
    }
    SetWindowOpener(nullptr);
    delete Atvertais::karte;
}

} // namespace
