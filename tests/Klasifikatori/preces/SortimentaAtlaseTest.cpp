/*
 * Checks how the assortment selection turns the user's choices into a database condition, and the
 * dialogs in which those choices are made. A selector is a list of texts with a current index, and
 * a ticked entry carries its mark at the end of its own text, so marking, clearing and reading
 * keys are all string work and are tested first. The condition is then compared as SQL text with
 * bound values, and run against real groups and goods. The dialog tests set the starting choice,
 * tick rows, close in different ways and read the public result fields.
 */
#include "Klasifikatori/preces/SortimentaAtlase.h"
#include "Klasifikatori/preces/PecuGrupuAtlaseSortim.h"
#include "Klasifikatori/preces/SortimAgentuAtlase.h"
#include "Klasifikatori/preces/SortimAtverums.h"
#include "Klasifikatori/preces/SortimComboAtlase.h"
#include "platform/db/Query.h"
#include "tests/testlib/BibliotekasVide.h"
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The padding that stands between the text and the mark in selectors of kind 2.
const QString blanki50(50, QLatin1Char(' '));

// Kind 1 appends just |X, kind 2 puts 50 blanks before it. Marking a marked entry and clearing an
// unmarked one must change nothing.
TEST(SortimentaAtlasitajs, Atzimes) {
    struct Gadijums {
        QString vienums;
        int veids;
        bool atzimets;
        QString ar, bez;
    };
    // An entry of kind 1 as the selector holds it: the name, a long run of blanks, then a bar and
    // the key.
    const QString k = QStringLiteral("Piens") + QString(200, QLatin1Char(' ')) + QStringLiteral("|12");
    const Gadijums g[] = {
        {k, 1, false, k + "|X", k},
        {k + "|X", 1, true, k + "|X", k},
        {"O'Brien", 2, false, "O'Brien" + blanki50 + "|X", "O'Brien"},
        {"O'Brien" + blanki50 + "|X", 2, true, "O'Brien" + blanki50 + "|X", "O'Brien" + blanki50},
    };
    // Clearing kind 2 cuts off |X but leaves the 50 blanks, so the text does not return to its
    // first form.
    for (const Gadijums& x : g) {
        EXPECT_EQ(SortimAtzimets(x.vienums, x.veids), x.atzimets) << x.vienums.toStdString();
        EXPECT_EQ(SortimAtzimet(x.vienums, x.veids), x.ar);
        EXPECT_EQ(SortimNonemtAtzimi(x.vienums, x.veids), x.bez);
    }
    // marking, clearing and marking again leaves 100 blanks in front of the mark
    const QString divreiz = SortimAtzimet(SortimNonemtAtzimi(SortimAtzimet("A", 2), 2), 2);
    // Traced: "A" becomes A, 50 blanks, |X; clearing leaves A and 50 blanks; marking again adds 50
    // more.
    EXPECT_EQ(divreiz, "A" + blanki50 + blanki50 + "|X");

    // With index 0 current the marks are cleared; with index 1, the entry that stands for the
    // marked ones, they must survive.
    SortimAtlasitajs a{{"Visi", "Atlasītie", k + "|X", "Cits|7"}, 0, 1};
    NotiritAtzimes(a);
    EXPECT_EQ(a.vienumi.at(2), k);
    a.vienumi[2] = k + "|X";
    a.tekosais = 1;
    NotiritAtzimes(a);
    EXPECT_EQ(a.vienumi.at(2), k + "|X");
}

// The tail for each selector as SQL text and bound values.
TEST(SortimentaAtlasitajs, NosacijumaTeksts) {
    const db::ColumnList kol = SortimentaKolonnas();
    struct Gadijums {
        const char* nosaukums;
        SortimentaAtlasesIevade i;
        QString sql;
        db::Params vertibas;
    };
    // Builds an input in which one case's fields are set and the rest keep their defaults, so the
    // expected SQL shows that selector alone.
    auto ar = [](auto f) {
        SortimentaAtlasesIevade i;
        f(i);
        return i;
    };
    const QString k12 = "Piens" + QString(200, QLatin1Char(' ')) + "|12";
    const Gadijums g[] = {
        {"tukšs", {}, "", {}},
        {"meklēšana",
         ar([](auto& i) { i.meklet = " 12a "; }),
         "(N_KLPREC.ARTIKULS2 CONTAINING :ATL1 OR N_KLPREC.ARTIKULS CONTAINING :ATL2 OR N_KLPREC.ARTIKULS7 "
         "CONTAINING :ATL3 OR N_KLPREC.ARTIKULS6 CONTAINING :ATL4)",
         {{"ATL1", "12a"}, {"ATL2", "12a"}, {"ATL3", "12a"}, {"ATL4", "12a"}}},
        {"kategorija viena",
         ar([&](auto& i) {
             // Index 2 is a single entry, and its key is read after the bar: k12 gives 12. A
             // category is compared with the parent of the item's group.
             i.kategorijas = {{"V", "A", k12, "B|7"}, 2, 1};
         }),
         "N_PRGRUP.ISPARENT = :ATL1",
         {{"ATL1", 12}}},
        {"grupas atzīmētās",
         ar([&](auto& i) {
             // Index 1 means the marked entries. Keys 12 and 9 are taken from in front of their
             // marks, while B|7 has no mark and is left out.
             i.grupas = {{"V", "A", k12 + "|X", "B|7", "C|9|X"}, 1, 1};
         }),
         "N_KLPREC.ISPRGRUPA IN (12, 9)",
         {}},
        {"nekas atzīmēts",
         ar([&](auto& i) {
             // Index 1 with nothing marked gives no condition, so it does not narrow the selection
             // to nothing.
             i.grupas = {{"V", "A", k12, "B|7"}, 1, 1};
         }),
         "",
         {}},
        {"teksta atzīmētās",
         ar([](auto& i) {
             // The third entry is the plain text X, not a mark. The values are bound, so the
             // apostrophe needs no quoting, and they keep their 50 blanks.
             i.faktPieg = {{"V", "A", "O'Brien" + blanki50 + "|X", "X", "Y" + blanki50 + "|X"}, 1, 2};
         }),
         "N_KLPREC.FAKT_PIEG_VEIDS IN (:ATL1, :ATL2)",
         {{"ATL1", "O'Brien" + blanki50}, {"ATL2", "Y" + blanki50}}},
        {"lietotāja lauks",
         ar([](auto& i) {
             // Position 3 in lauki belongs to column FIELD6, so the index and the column number
             // differ.
             i.lauki[3] = {{"V", "A", "sarkans"}, 2, 2};
         }),
         "N_KLPREC.FIELD6 = :ATL1",
         {{"ATL1", "sarkans"}}},
        {"piegādātājs un datums",
         ar([](auto& i) {
             // The date is bound as midnight of that day, and the comparison is strictly greater.
             i.piegadatajs = 44;
             i.akcijasNo = QDate(2026, 3, 1);
         }),
         "N_KLPREC.ISPRKLIENT = :ATL1 AND N_KLPREC.NEWCENDAT > :ATL2",
         {{"ATL1", 44}, {"ATL2", QDateTime(QDate(2026, 3, 1), QTime(0, 0))}}},
        {"menedžeri",
         ar([](auto& i) {
             // Commas on both sides make the search match whole keys: "15,125," becomes
             // ",15,125,", which does not contain ",5,".
             i.menedzeri = {5, 12};
         }),
         "((',' || N_PRGRUP.MANAGER) CONTAINING :ATL1 OR (',' || N_PRGRUP.MANAGER) CONTAINING :ATL2)",
         {{"ATL1", ",5,"}, {"ATL2", ",12,"}}},
        {"stop", ar([](auto& i) { i.stop = 1; }), "N_KLPREC.NEAKTIVA = :ATL1", {{"ATL1", "T"}}},
        {"atļautās",
         ar([](auto& i) { i.stop = 2; }),
         "(N_KLPREC.NEAKTIVA = :ATL1 OR N_KLPREC.NEAKTIVA IS NULL)",
         {{"ATL1", "F"}}},
    };
    for (const Gadijums& x : g) {
        const db::Condition c = SortimentaNosacijums(x.i);
        EXPECT_EQ(c.sql(kol), x.sql) << x.nosaukums;
        // Names and values are compared as text, so a difference in type alone, such as 12 against
        // "12", would not be noticed.
        QStringList ir, gaidits;
        const db::Params parametri = c.params();
        for (const auto& [n, v] : parametri.items())
            ir << n + "=" + v.toString();
        for (const auto& [n, v] : x.vertibas.items())
            gaidits << n + "=" + v.toString();
        EXPECT_EQ(ir, gaidits) << x.nosaukums;
    }
}

class SortimentaAtlaseDb : public BibliotekasVide {
protected:
    // The group is flagged for the assortment, and an empty manager text is stored as NULL, not as
    // an empty string.
    int grupa(const QString& n, int vecaks, const QString& menedzeri = {}) {
        return ievietot(
            "INSERT INTO N_PRGRUP (ISPARENT, GNOS, SORTIMENTS, MANAGER) VALUES (:P, :N, 'T', :M)",
            {{"P", vecaks}, {"N", n}, {"M", menedzeri.isEmpty() ? db::Value() : db::Value(menedzeri)}});
    }
    // An empty flag becomes NULL, which the stop condition has to treat as not stopped.
    int preceAr(int g, const QString& fakt, const QString& neaktiva) {
        return ievietot(
            "INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, FAKT_PIEG_VEIDS, NEAKTIVA) VALUES ('P', :G, :F, :N)",
            {{"G", g}, {"F", fakt}, {"N", neaktiva.isEmpty() ? db::Value() : db::Value(neaktiva)}});
    }
    // Runs the condition as the tail of a real query and returns the item keys in order. The join
    // is needed because some conditions name columns of N_PRGRUP.
    QList<int> atlasit(const SortimentaAtlasesIevade& i) {
        const db::Condition n = SortimentaNosacijums(i);
        const QString w = n.sql(SortimentaKolonnas());
        // the database's own not-defined goods row stays out of the comparison
        db::Query q(
            c(), "SELECT N_KLPREC.ISN FROM N_KLPREC JOIN N_PRGRUP ON N_PRGRUP.ISN=N_KLPREC.ISPRGRUPA WHERE "
                 "N_KLPREC.ISN>1" +
                     (w.isEmpty() ? QString() : " AND " + w) + " ORDER BY N_KLPREC.ISN");
        // The SQL text holds only parameter names, so the values must be bound before the query is
        // opened.
        n.bind(q);
        QList<int> r;
        for (q.open(); !q.eof(); q.next())
            r << q.field(0).asInt();
        return r;
    }
};

// Against the database: padded values, whole manager keys, the stop flag, categories one level up.
TEST_F(SortimentaAtlaseDb, Atlase) {
    const int kat = grupa("Kategorija", 0);
    const int g5 = grupa("Piens", kat, "5,");
    const int g15 = grupa("Siers", kat, "15,125,");
    // The four goods cover the flags T, F, NULL and Z; p4 lies directly in the category, the
    // others one level below it.
    const int p1 = preceAr(g5, "O'Brien", "T");
    const int p2 = preceAr(g15, "X", "F");
    const int p3 = preceAr(g15, "O'Brien", "");
    const int p4 = preceAr(kat, "O'Brien", "Z");
    SortimentaAtlasesIevade i;
    i.faktPieg = {{"V", "A", "O'Brien" + blanki50 + "|X", "X"}, 1, 2};
    // The stored text has no padding, yet the value with 50 trailing blanks must still find it; p2
    // with X stays out.
    EXPECT_EQ(atlasit(i), QList<int>({p1, p3, p4}));
    // The same entry chosen singly while still marked: the mark must not get into the value.
    i.faktPieg.tekosais = 2;
    EXPECT_EQ(atlasit(i), QList<int>({p1, p3, p4}));
    i = {};
    // key 5 is not a part of 15 or 125
    i.menedzeri = {5};
    EXPECT_EQ(atlasit(i), QList<int>({p1}));
    i.menedzeri = {125};
    EXPECT_EQ(atlasit(i), QList<int>({p2, p3}));
    i = {};
    i.stop = 1;
    EXPECT_EQ(atlasit(i), QList<int>({p1}));
    i.stop = 2;
    // p2 has F and p3 has NULL. p4 with Z fits neither stop 1 nor stop 2.
    EXPECT_EQ(atlasit(i), QList<int>({p2, p3}));
    i = {};
    // goods lying in the category itself never pass its condition
    i.kategorijas = {{"V", "A", QStringLiteral("Kategorija|%1").arg(kat)}, 2, 1};
    // The parent of p4's own group is 0, not the category's key, so p4 is not found.
    EXPECT_EQ(atlasit(i), QList<int>({p1, p2, p3}));
}

// The dialogs: ticks from keys, results as keys.
TEST_F(SortimentaAtlaseDb, Dialogi) {
    const int g1 = grupa("Alfa", 0), g2 = grupa("Beta", 0);
    ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS, SORTIMENTS) VALUES (0, 'Nav', 'F')");
    TPecuGrupuAtlaseSortim grupas(nullptr, d);
    // a key inside a longer one ticks nothing
    grupas.GrupuSaraksts = QStringLiteral("%1%1,%2").arg(g1).arg(g2);
    grupas.show();
    // Two rows, because the group stored with SORTIMENTS 'F' is not offered.
    ASSERT_EQ(grupas.lstGrupas->count(), 2);
    EXPECT_EQ(grupas.lstGrupas->item(0)->checkState(), Qt::Unchecked);
    EXPECT_EQ(grupas.lstGrupas->item(1)->checkState(), Qt::Checked);
    grupas.lstGrupas->item(0)->setCheckState(Qt::Checked);
    grupas.reject();
    // This dialog stores its ticks even when it is left through reject, unlike the agents' dialog
    // below. The unknown key is dropped.
    EXPECT_EQ(grupas.GrupuSaraksts, QStringLiteral("%1,%2").arg(g1).arg(g2));
    grupas.show();
    for (int j = 0; j < 2; ++j)
        grupas.lstGrupas->item(j)->setCheckState(Qt::Unchecked);
    grupas.accept();
    EXPECT_EQ(grupas.GrupuSaraksts, "");

    const int a5 = ievietot("INSERT INTO N_AGENTS (GNOS) VALUES ('Anna')");
    const int a12 = ievietot("INSERT INTO N_AGENTS (GNOS) VALUES ('Anna')");
    ievietot("INSERT INTO N_AGENTS (GNOS) VALUES ('Berta')");
    TSortimAgentuAtlase agenti(nullptr, d);
    agenti.show();
    ASSERT_EQ(agenti.lstAgenti->count(), int(skaitlis("SELECT COUNT(*) FROM N_AGENTS")));
    // two agents of one name each give their own key
    int berta = -1;
    for (int j = 0; j < agenti.lstAgenti->count(); ++j) {
        const qint64 k = agenti.lstAgenti->item(j)->data(Qt::UserRole).toLongLong();
        if (k == a5 || k == a12) agenti.lstAgenti->item(j)->setCheckState(Qt::Checked);
        if (agenti.lstAgenti->item(j)->text() == "Berta") berta = j;
    }
    agenti.findChild<QPushButton*>("btClose")->click();
    // Both lists are sorted first, because the order in which agents of one name are listed does
    // not matter here.
    std::vector<qint64> gaidits{a5, a12};
    std::sort(gaidits.begin(), gaidits.end());
    std::vector<qint64> ir = agenti.Menedzeri;
    std::sort(ir.begin(), ir.end());
    EXPECT_EQ(ir, gaidits);
    // the close box keeps the previous choice
    agenti.show();
    ASSERT_GE(berta, 0);
    agenti.lstAgenti->item(berta)->setCheckState(Qt::Checked);
    agenti.reject();
    EXPECT_EQ(agenti.Menedzeri.size(), 2u);

    const int n1 = ievietot("INSERT INTO N_DEPART (GNOS, SORTIMENTS) VALUES ('Rīga', 'T')");
    TSortimAtverums atv(nullptr, d);
    atv.Kolonnas = {{"ARTIKULS", "Artikuls"}, {"GNOS", "Nosaukums"}, {"Sortim1", "S1"}, {"ISNODALA_3", "N3"}};
    atv.IesaldetoSkaits = 2;
    atv.show();
    // Four columns are handed in but only the first two get rows of their own; the other rows come
    // from the departments flagged for the assortment.
    ASSERT_EQ(atv.lstLauki->count(), 2 + int(skaitlis("SELECT COUNT(*) FROM N_DEPART WHERE SORTIMENTS='T'")));
    EXPECT_EQ(atv.lstLauki->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(atv.edFreeze->text(), "2");
    for (int j = 2; j < atv.lstLauki->count(); ++j)
        EXPECT_EQ(atv.lstLauki->item(j)->checkState(), Qt::Unchecked);
    atv.lstLauki->item(0)->setCheckState(Qt::Unchecked);
    for (int j = 2; j < atv.lstLauki->count(); ++j)
        if (atv.lstLauki->item(j)->text() == "Rīga") atv.lstLauki->item(j)->setCheckState(Qt::Checked);
    // A text that is no number must end as 0 frozen columns, replacing the earlier 2.
    atv.edFreeze->setText("x");
    atv.reject();
    // An ordinary column is stored by its caption, a department by ISNODALA_ and its key. Artikuls
    // was unticked, so it is missing.
    EXPECT_EQ(atv.LaukuIzvele, QStringLiteral("|Nosaukums||ISNODALA_%1|").arg(n1));
    EXPECT_EQ(atv.IesaldetoSkaits, 0);
}

TEST(SortimentaAtlasitajs, KombinetaAtlase) {
    QWidget ipasnieks;
    TSortimComboAtlase* d = CreateSortimComboAtlase(&ipasnieks);
    // While the dialog lives, a further call returns the same object, whatever owner it names.
    EXPECT_EQ(CreateSortimComboAtlase(nullptr), d);
    QComboBox c;
    c.addItems({"Visi", "Atlasītie", "A|1", "B|2|X", "C|3"});
    // The first two entries are general choices and get no row in the dialog, so row 0 there is
    // entry 2 here.
    c.setCurrentIndex(4);
    d->Atlasitajs = &c;
    d->AtlasitajaVeids = 1;
    d->show();
    ASSERT_EQ(d->lstVertibas->count(), 3);
    // The row shows the text without its mark; the mark has become the tick.
    EXPECT_EQ(d->lstVertibas->item(1)->text(), "B|2");
    EXPECT_EQ(d->lstVertibas->item(1)->checkState(), Qt::Checked);
    d->lstVertibas->item(0)->setCheckState(Qt::Checked);
    d->lstVertibas->item(1)->setCheckState(Qt::Unchecked);
    d->btCloseClick();
    EXPECT_EQ(c.itemText(2), "A|1|X");
    EXPECT_EQ(c.itemText(3), "B|2");
    // With something ticked the selector moves from the single entry C|3 to index 1, the marked
    // ones.
    EXPECT_EQ(c.currentIndex(), 1);
    // nothing ticked: marks off, the selector stays
    c.setCurrentIndex(4);
    d->show();
    // This tick came from the mark written by the previous closing, and it is the last one left.
    d->lstVertibas->item(0)->setCheckState(Qt::Unchecked);
    d->btCloseClick();
    EXPECT_EQ(c.itemText(2), "A|1");
    EXPECT_EQ(c.currentIndex(), 4);
    // the owner gone, the next caller gets a dialog of its own
    delete d;
    QWidget cits;
    TSortimComboAtlase* d2 = CreateSortimComboAtlase(&cits);
    ASSERT_NE(d2, nullptr);
    // The new dialog belongs to cits, which destroys it at the end of the test.
    EXPECT_EQ(d2->parentWidget(), &cits);
}

} // namespace
