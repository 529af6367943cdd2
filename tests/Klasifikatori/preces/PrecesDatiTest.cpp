/*
 * Checks the goods list and its group tree against a real database: depth limits, renames and
 * moves of groups, filter texts, list queries with stock columns, sort order, searches, cell
 * colours, the decimals label and the article check digit. Most tests insert a few rows through
 * the fixture's helpers, build a query or condition text with the function under test, run it and
 * compare the rows with a sum or key list worked out separately. A filter is turned into condition
 * texts first, and these are then handed to the list query or the tree condition.
 */
#include "Klasifikatori/preces/PrecesDati.h"
#include "Klasifikatori/koki/KokaDati.h"
#include "platform/core/NumberFormat.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/KartibasPlans.h"
#include <QSet>

namespace {

// The helpers below insert rows with as few columns as possible and return the new key, so a test
// sets just the fields its rule depends on.
class PrecesDati : public BibliotekasVide {
protected:
    int grupa(const QString& gnos, int vecaks = 0) {
        return ievietot("INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES (:G, :P)",
                        {{"G", gnos}, {"P", vecaks}});
    }
    // The update touches nothing when the settings table is empty, so a row is inserted in that
    // case. A limit of 0 means that depth is not limited.
    void limits(int n) {
        izpildit("UPDATE N_ISI2 SET MAX_N_PRGRUP_TREE = :N", {{"N", n}});
        if (skaitlis("SELECT COUNT(*) FROM N_ISI2") == 0)
            izpildit("INSERT INTO N_ISI2 (ISN, MAX_N_PRGRUP_TREE) VALUES (10, :N)", {{"N", n}});
    }
    // The text in citi is pasted into the UPDATE as its SET list, with its parameters in p; the
    // name PRECE is taken by the key. With an empty citi the parameters are ignored, so a caller
    // may pass them regardless.
    int precee(const QString& gnos, int grupa, const QString& citi = {}, const db::Params& p = {}) {
        const int k =
            ievietot("INSERT INTO N_KLPREC (GNOS, ISPRGRUPA) VALUES (:G, :R)", {{"G", gnos}, {"R", grupa}});
        if (!citi.isEmpty()) {
            db::Params v = p;
            v.set("PRECE", k);
            izpildit("UPDATE N_KLPREC SET " + citi + " WHERE ISN = :PRECE", v);
        }
        return k;
    }
    // A row marked "T" counts only when the list shows all stock; the approved-only list sums the
    // "F" rows.
    void atlikums(int prece, int nodala, double q, const QString& nel = "F") {
        ievietot("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, :F, :Q)",
                 {{"P", prece}, {"N", nodala}, {"F", nel}, {"Q", q}});
    }
    // Names of the goods that the list query gives, sorted.
    QStringList saraksts(PrecuSarakstaIevade ie) {
        const PrecuSarakstaVaicajums v = PrecuSarakstaSql(ie);
        db::Query q(c(), v.sql);
        q.setParams(v.params);
        QStringList n;
        for (q.open(); !q.eof(); q.next())
            n << q.field(u"GNOS").asString();
        n.sort();
        return n;
    }
};

TEST_F(PrecesDati, GroupDepthLimitOnAddingAndMovingASubtree) {
    // Two trees: A over B over C, and X over Y. Levels count from 1 at the top, and a subtree's
    // depth includes its own root, so C is on level 3 and Y alone has depth 1.
    const int a = grupa("A"), b = grupa("B", a), cc = grupa("C", b);
    const int x = grupa("X"), y = grupa("Y", x);
    EXPECT_EQ(PrGrupasLimenis(c(), cc), 3);
    EXPECT_EQ(PrGrupasApaksDzilums(c(), a), 3);
    EXPECT_EQ(PrGrupasApaksDzilums(c(), y), 1);
    limits(3);
    const QString pilns =
        "Ir sasniegts iestatītais maksimālais apakšzaru dziļums(3). Apakšzaru nevar veidot !!!";
    const QString parv =
        "Ir sasniegts iestatītais maksimālais apakšzaru dziļums(3). Pārvietot zem šī nedrīkst !!!";
    // The target's level plus the depth of the moved subtree must not exceed 3. Y under B gives 2
    // + 1 = 3 and passes; X under B gives 2 + 2 = 4 and is refused. A under C would be too deep as
    // well, yet the message about its own subtree comes first.
    struct {
        int grupa, merkis;
        QString kluda;
    } gajieni[] = {
        {y, b, ""},   // Y alone reaches level 3
        {x, a, ""},   // X and Y reach 3
        {x, b, parv}, // Y would be on level 4
        {a, cc, "Pārvietot zem sava apakšzara nedrīkst !!!"},
        {a, b, "Pārvietot zem sava apakšzara nedrīkst !!!"},
        {b, b, "Pašu zem sevis pārvietot nedrīkst !!!"},
    };
    for (const auto& g : gajieni)
        EXPECT_EQ(PrGrupasParvietosanasKluda(c(), g.grupa, g.merkis), g.kluda)
            << g.grupa << " zem " << g.merkis;
    // B is on level 2, so a child lands on 3 and is allowed; below C it would land on 4. Key 0
    // stands for the top, where a new group is on level 1.
    EXPECT_EQ(JaunasApaksgrupasKluda(c(), b), "");
    EXPECT_EQ(JaunasApaksgrupasKluda(c(), cc), pilns);
    EXPECT_EQ(JaunasApaksgrupasKluda(c(), 0), "");
    limits(0);
    EXPECT_EQ(JaunasApaksgrupasKluda(c(), cc), "");
    EXPECT_EQ(PrGrupasParvietosanasKluda(c(), x, cc), "");
    // a parent loop in the data ends the walk instead of hanging
    izpildit("UPDATE N_PRGRUP SET ISPARENT = :Y WHERE ISN = :X", {{"Y", y}, {"X", x}});
    // X and Y are now each other's parent. The walk from Y counts Y and X and stops on meeting Y
    // again.
    EXPECT_EQ(PrGrupasLimenis(c(), y), 2);
    EXPECT_TRUE(KokaIrZemSava(c(), "N_PRGRUP", y, x));
}

TEST_F(PrecesDati, NewGroupsRenameAndMoveAreStored) {
    // The tree functions are general; the table name and the kind of write right in this record
    // bind them to goods groups.
    const KokaVeids grupas{.tabula = "N_PRGRUP", .tiesibas = RakstitajaVeids::PrecuGrupas};
    // The key is set by hand to a value too large for 16 bits, to show that the parent key is
    // stored whole.
    const int liels = ievietot("INSERT INTO N_PRGRUP (ISN, GNOS, ISPARENT) VALUES (100001, 'Liela', 0)");
    const qint64 jauna =
        KokaJaunsIeraksts(c(), d.LietotajaDati(), grupas, liels, "Jauna preču grupa (Zem esošās)");
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :K", {{"K", jauna}}), 100001);
    const qint64 augsa = KokaJaunsIeraksts(c(), d.LietotajaDati(), grupas, 0, "Jauna preču grupa");
    EXPECT_GT(augsa, jauna);
    KokaParvietot(c(), d.LietotajaDati(), grupas, augsa, jauna);
    // The cast is there because the helper gives its number back as a double.
    EXPECT_EQ(skaitlis("SELECT ISPARENT FROM N_PRGRUP WHERE ISN = :K", {{"K", augsa}}), double(jauna));

    // The name is stored with all 40 letters while the log row keeps the first 15, so a long name
    // must not make the logging fail.
    const QString garais = QString(40, QLatin1Char('g'));
    ASSERT_TRUE(PardevetPrGrupu(c(), d.LietotajaDati(), augsa, garais));
    EXPECT_EQ(db::scalar<QString>(c(), "SELECT GNOS FROM N_PRGRUP WHERE ISN = :K", {{"K", augsa}}), garais);
    EXPECT_EQ(db::scalar<QString>(d.AutoSavienojums(),
                                  "SELECT NUMURS FROM O_OPERACIJAS WHERE BAZE = 'N_PRGRUP' AND ISN_BAZE = :K "
                                  "AND TAUSTINS = 'J'",
                                  {{"K", augsa}}),
              QString(15, QLatin1Char('g')));
    // An unknown key is reported by false and not by an exception.
    EXPECT_FALSE(PardevetPrGrupu(c(), d.LietotajaDati(), 9999, "X"));

    // a rename the database refuses leaves no log row
    commit();
    // Each step is committed on its own: the trigger refers to the exception, and the rename must
    // already meet the trigger.
    izpildit("CREATE EXCEPTION TEST_GRP 'test'");
    commit();
    izpildit("CREATE TRIGGER TEST_GRP_TR FOR N_PRGRUP BEFORE UPDATE AS BEGIN EXCEPTION TEST_GRP; END");
    commit();
    EXPECT_ANY_THROW(PardevetPrGrupu(c(), d.LietotajaDati(), jauna, "Atteikta"));
    // The count is not narrowed by TAUSTINS, so a log row of any kind for this group would fail
    // it.
    EXPECT_EQ(db::scalar<int>(d.AutoSavienojums(),
                              "SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'N_PRGRUP' AND ISN_BAZE = :K",
                              {{"K", jauna}}),
              0);
}

TEST_F(PrecesDati, FilterTexts) {
    const QString nk = "N_KLPREC.";
    // A case fills an empty filter through its function and names the three texts expected: the
    // conditions on goods, the stock condition, and the goods conditions written for the joined
    // query, where the fields carry the table name.
    struct {
        const char* nosaukums;
        std::function<void(PrecuFiltrs&)> iestatit;
        QString atraisTeksts;
        PrecuAtlasesTeksti gaidits;
    } gadijumi[] = {
        {"nekas", [](PrecuFiltrs&) {}, "", {}},
        {"tikai atlikums", [](PrecuFiltrs& f) { f.tikaiArAtlikumu = true; }, "", {"", "ATLIKUMS > 0", ""}},
        {"cena un citāts",
         [](PrecuFiltrs& f) {
             f.cena1 = "12.5";
             // The quote inside the typed text must be doubled, or it would end the SQL string
             // early.
             f.artikuls2Sakas = "O'B";
         },
         "",
         {"PARDCENA1 = 12.5 AND ARTIKULS2 STARTING WITH 'O''B'", "",
          "N_KLPREC.PARDCENA1 = 12.5 AND N_KLPREC.ARTIKULS2 STARTING WITH 'O''B'"}},
        {"piegādātāji izņemot, neaktīvās",
         [](PrecuFiltrs& f) {
             f.piegadataji = {3, 4};
             // COALESCE turns a missing supplier into 0. Without it NULL NOT IN (3,4) would be
             // unknown, and goods with no supplier would drop out of the reversed choice.
             f.piegadatReverss = true;
             f.neraditNeaktivas = true;
             f.logistika = 1; // none chosen
             f.papildGrup2 = 7;
         },
         "",
         {" (NEAKTIVA!='T' OR NEAKTIVA IS NULL)  AND COALESCE(ISPRKLIENT,0) NOT IN (3,4) AND ISPAPILDGRUP2 = "
          "7",
          "",
          " (NEAKTIVA!='T' OR NEAKTIVA IS NULL)  AND COALESCE(N_KLPREC.ISPRKLIENT,0) NOT IN (3,4) AND "
          "N_KLPREC.ISPAPILDGRUP2 = 7"}},
        {"lietotāju lauki un atlikums",
         [](PrecuFiltrs& f) {
             f.lietotajuLauki = {2, 25};
             // The typed text is trimmed, and the chosen fields are joined with OR inside brackets
             // so that conditions added after them apply to the whole group.
             f.lietotajuLaukiTeksts = " x ";
             f.tikaiArAtlikumu = true;
             // The stock text starts with AND here because goods conditions stand before it; in
             // the case with stock alone it has none.
             f.atlikums = " 3 ";
         },
         "",
         {"(FIELD2 CONTAINING 'x' OR FIELD25 CONTAINING 'x')", " AND ATLIKUMS > 3", ""}},
        {"nodaļas",
         [](PrecuFiltrs& f) { f.atlautasNodalas = {5}; },
         "",
         {"(N_KLPREC.PRATLAUT_NOD CONTAINING '|5|')", "", "(N_KLPREC.PRATLAUT_NOD CONTAINING '|5|')"}},
    };
    for (const auto& g : gadijumi) {
        PrecuFiltrs f;
        g.iestatit(f);
        const PrecuAtlasesTeksti t = VeidotPrecuAtlasi(&f, g.atraisTeksts);
        EXPECT_EQ(t.AtlasesWhere, g.gaidits.AtlasesWhere) << g.nosaukums;
        EXPECT_EQ(t.AtlasesAtlikumaWhere, g.gaidits.AtlasesAtlikumaWhere) << g.nosaukums;
        // With the stock criterion on, the joined text holds a long list of alternatives, which is
        // checked separately further down.
        if (!g.gaidits.AtlasesWhereN_KLPREC.isEmpty() || g.gaidits.AtlasesWhere.isEmpty())
            if (!f.tikaiArAtlikumu) {
                EXPECT_EQ(t.AtlasesWhereN_KLPREC, g.gaidits.AtlasesWhereN_KLPREC) << g.nosaukums;
            }
    }
    // the article's end is taken as typed: "_" and "%" match only themselves
    {
        const int g = grupa("Beigas");
        // As a LIKE pattern "1_5%" would also match 4175x, with "_" taking the 7 and "%" the x.
        // One hit, and the right key, show that both signs were taken literally.
        const int ar = precee("Ar zīmi", g, "ARTIKULS = '41_5%'");
        precee("Bez zīmes", g, "ARTIKULS = '4175x'");
        PrecuFiltrs b;
        b.artikuls1Beidzas = "1_5%";
        const QString w = VeidotPrecuAtlasi(&b, {}).AtlasesWhere;
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM N_KLPREC WHERE " + w), 1) << w.toStdString();
        EXPECT_EQ(skaitlis("SELECT MIN(ISN) FROM N_KLPREC WHERE " + w), ar);
    }
    // the stock criterion alone: forty alternatives on the joined query's departments
    PrecuFiltrs f;
    f.tikaiArAtlikumu = true;
    const QString n = VeidotPrecuAtlasi(&f, {}).AtlasesWhereN_KLPREC;
    EXPECT_TRUE(n.startsWith("(ATLIK.DAUDZUMS1 > 0 OR ATLIK.DAUDZUMS2 > 0")) << n.toStdString();
    EXPECT_TRUE(n.endsWith("ATLIK.DAUDZUMS40 > 0)"));
    // a box that holds no number stops the refresh with a message; so does an empty threshold
    for (const QString& slikts : {QString("12a"), QString(" "), QString("1;DROP")}) {
        // The third text shows why the check matters: the price goes into the SQL as a bare number
        // without quotes.
        PrecuFiltrs s;
        s.cena2 = slikts;
        EXPECT_THROW(VeidotPrecuAtlasi(&s, {}), core::Error) << slikts.toStdString();
    }
    f.atlikums = "";
    EXPECT_THROW(VeidotPrecuAtlasi(&f, {}), core::Error);
    // The tree is more lenient than the filter: an empty threshold throws above, but here it
    // becomes a tiny positive number, so any real stock passes. A comma is read as the decimal
    // sign, and with the criterion off the result is 0 whatever the box holds.
    EXPECT_EQ(KokaAtlikumaSlieksnis(&f), 0.0000001);
    f.atlikums = "2,5";
    EXPECT_EQ(KokaAtlikumaSlieksnis(&f), 2.5);
    f.tikaiArAtlikumu = false;
    EXPECT_EQ(KokaAtlikumaSlieksnis(&f), 0);
}

TEST_F(PrecesDati, QuickSearchTextAndItsPrice) {
    // The separator decides whether the typed text is a number. With a comma, "12,5" also searches
    // for the price 12.50, while "12.5" is plain text and adds no price condition.
    core::setDecimalSeparator(QLatin1Char(','));
    const QString t = VeidotPrecuAtlasi(nullptr, "12,5").AtlasesWhere;
    EXPECT_TRUE(t.endsWith("GNOS CONTAINING '12,5' OR ROUND(PARDCENA1,2) = 12.50)")) << t.toStdString();
    EXPECT_FALSE(VeidotPrecuAtlasi(nullptr, "12.5").AtlasesWhere.contains("ROUND"));
    // The setting outlives the call, and the price search "3.46" in a later test needs the point
    // back.
    core::setDecimalSeparator(QLatin1Char('.'));
    const QString garais = QString(30, QLatin1Char('a'));
    const QString g = VeidotPrecuAtlasi(nullptr, garais).AtlasesWhere;
    // ARTIKULS is searched with the first 25 letters, ARTIKULS7 with all 30.
    EXPECT_TRUE(g.startsWith("(ARTIKULS CONTAINING '" + garais.left(25) + "' OR ARTIKULS2"))
        << g.toStdString();
    EXPECT_TRUE(g.contains("ARTIKULS7 CONTAINING '" + garais + "'"));
    EXPECT_FALSE(g.contains("ROUND"));
}

TEST_F(PrecesDati, FilterSelectsInTheListAndTheTree) {
    const int g = grupa("G"), tuksa = grupa("Tukša");
    const int p3 = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Piegādātājs')");
    precee("Bez piegādātāja", g);
    precee("Ar piegādātāju", g, "ISPRKLIENT = :S", {{"S", p3}});
    precee("O'Brien", g, "GNOS2 = 'x'");
    // The bars around each number keep a search for department 5 from finding 15.
    precee("Nodaļā 15", g, "PRATLAUT_NOD = '|15|'");
    precee("Nodaļā 5", g, "PRATLAUT_NOD = '|5||15|'");
    commit();
    PrecuSarakstaIevade ie;
    ie.grupa = g;
    PrecuFiltrs f;
    f.piegadataji = {qint64(p3)};
    // The goods without a supplier must stay in the list; only those of the chosen supplier leave
    // it.
    f.piegadatReverss = true;
    ie.atlase = VeidotPrecuAtlasi(&f, {});
    EXPECT_EQ(saraksts(ie), QStringList({"Bez piegādātāja", "Nodaļā 15", "Nodaļā 5", "O'Brien"}));
    // The filter is emptied before each new criterion, so every result depends on one criterion
    // alone.
    f = {};
    f.nosaukumsSatur = "o'b";
    ie.atlase = VeidotPrecuAtlasi(&f, {});
    EXPECT_EQ(saraksts(ie), QStringList({"O'Brien"}));
    f = {};
    f.atlautasNodalas = {5};
    ie.atlase = VeidotPrecuAtlasi(&f, {});
    // Allowed departments bring the joined form even though no stock department was chosen. Goods
    // with an empty PRATLAUT_NOD are not listed either.
    EXPECT_TRUE(PrecuSarakstaSql(ie).savienots);
    EXPECT_EQ(saraksts(ie), QStringList({"Nodaļā 5"}));
    // the tree gets the groups of the goods kept, as a structured condition
    const db::Condition n = PrecuGrupuNosacijums(c(), ie.atlase, 0, {});
    // The empty group is missing from the condition because no kept goods belong to it. Without a
    // filter the condition is empty, so the tree is not narrowed.
    EXPECT_EQ(n.text(), QString("ISPRGRUPA IN (%1)").arg(g));
    EXPECT_TRUE(PrecuGrupuNosacijums(c(), {}, 0, {}).isEmpty());
    (void)tuksa;
}

TEST_F(PrecesDati, ListFormsAndStockEqualABareSum) {
    const int g = grupa("G");
    const int n5 = nodala(), n7 = nodala();
    const int a = precee("A", g, "PARDCENA1 = 12.1, NODOKLIS = 21"), b = precee("B", g);
    precee("Cita grupā", 1);
    // In department n5 A has 5 approved and 2 not approved, so 5 or 7 is expected. B has nothing
    // approved in n7, which gives 0 or 1.
    atlikums(a, n5, 5);
    atlikums(a, n5, 2, "T");
    atlikums(a, n7, 3);
    atlikums(b, n7, 1, "T");
    commit();
    // One department uses the simple form and two use the joined one. The closing comma is
    // optional, and a part that is no number counts as no department.
    struct {
        QString nodalas;
        bool savienots;
        std::array<qint64, 2> gaiditas;
    } formas[] = {{QString("%1,").arg(n5), false, {n5, 0}},
                  {QString::number(n5), false, {n5, 0}},
                  {QString("%1,%2,").arg(n5).arg(n7), true, {n5, n7}},
                  {"", false, {0, 0}},
                  {"x,", false, {0, 0}}};
    for (const auto& f : formas) {
        const AtlikumaNodalas n = ParsetAtlikumaNodalas(f.nodalas);
        EXPECT_EQ(n[0], f.gaiditas[0]) << f.nodalas.toStdString();
        EXPECT_EQ(n[1], f.gaiditas[1]) << f.nodalas.toStdString();
        PrecuSarakstaIevade ie;
        ie.nodalas = n;
        EXPECT_EQ(PrecuSarakstaSql(ie).savienots, f.savienots) << f.nodalas.toStdString();
    }
    for (bool apst : {true, false}) {
        for (bool savienots : {false, true}) {
            PrecuSarakstaIevade ie;
            ie.grupa = g;
            ie.tikaiApstiprinatais = apst;
            ie.nodalas =
                ParsetAtlikumaNodalas(savienots ? QString("%1,%2,").arg(n5).arg(n7) : QString("%1,").arg(n5));
            ie.arLaukiem = savienots;
            const PrecuSarakstaVaicajums v = PrecuSarakstaSql(ie);
            ASSERT_EQ(v.savienots, savienots);
            db::Query q(c(), v.sql);
            q.setParams(v.params);
            int rindas = 0;
            for (q.open(); !q.eof(); q.next(), ++rindas) {
                const qint64 p = q.field(u"ISN").asInt64();
                // The bare sum gets the same restriction as the list, otherwise the two would
                // differ for A by the 2 pieces not approved.
                const QString nel = apst ? " AND NELEGALIZ = 'F'" : "";
                for (int i = 0; i < (savienots ? 2 : 1); ++i) {
                    const double gaidits = skaitlis("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE "
                                                    "ISPRECE = :P AND ISNODALA = :N" +
                                                        nel,
                                                    {{"P", p}, {"N", i == 0 ? n5 : n7}});
                    EXPECT_EQ(q.field(i == 0 ? QString("ATLIKUMS") : QString("ATLIKUMS2")).asDouble(),
                              gaidits)
                        << apst << savienots << p;
                }
            }
            // Without this count a query giving no rows would pass, since the comparisons sit
            // inside the loop.
            EXPECT_EQ(rindas, 2);
        }
    }
    PrecuSarakstaIevade ie;
    ie.grupa = g;
    const PrecuSarakstaVaicajums v = PrecuSarakstaSql(ie);
    db::Query q(c(), v.sql);
    q.setParams(v.params);
    q.open();
    EXPECT_EQ(q.field(u"GNOS").asString(), "A");
    // The price without tax is 12.1 / 1.21 = 10.
    EXPECT_NEAR(q.field(u"CENA1BEZPVN").asDouble(), 10, 1e-9);
    // Pages hold 30000 rows and count from 1, so page 2 starts at 30001.
    EXPECT_EQ(PrecuLapasTeksts(2), "Ieraksti 30001-60000");
}

// Each row's key and the stock columns of a list page, in the order the page gives them.
std::vector<std::pair<qint64, std::vector<double>>> lapa(db::Connection& c, const PrecuSarakstaIevade& ie,
                                                         int kolonnas) {
    const PrecuSarakstaVaicajums v = PrecuSarakstaSql(ie);
    db::Query q(c, v.sql);
    q.setParams(v.params);
    std::vector<std::pair<qint64, std::vector<double>>> r;
    for (q.open(); !q.eof(); q.next()) {
        std::vector<double> a;
        // The first stock column has no number in its name; the later ones are ATLIKUMS2,
        // ATLIKUMS3 and so on.
        for (int i = 1; i <= kolonnas; ++i)
            a.push_back(q.field(i == 1 ? QString("ATLIKUMS") : QString("ATLIKUMS%1").arg(i)).asDouble());
        r.emplace_back(q.field(u"ISN").asInt64(), a);
    }
    return r;
}

TEST_F(PrecesDati, ManyDepartmentPageEqualsEachDepartmentsOwnPageInNameOrder) {
    const int g = grupa("G");
    const int n1 = nodala(), n2 = nodala(), n3 = nodala(), cita = nodala();
    // keys in another order than the names
    const int c3 = precee("C", g), a1 = precee("A", g), b2 = precee("B", g), d4 = precee("D bez atlikuma", g);
    const int arpus = precee("Cita grupā", 1);
    // Every quantity is exact in binary, so the sums can be compared without a tolerance. The
    // stock in department 0, in a department not chosen and of goods outside the group must not
    // leak into a column.
    atlikums(c3, n1, 1.5);
    atlikums(c3, n1, 0.25, "T");
    atlikums(c3, n3, 4);
    atlikums(a1, n2, 2.5, "T");
    atlikums(a1, n2, 0.5);
    atlikums(a1, cita, 8);
    atlikums(a1, 0, 16);
    atlikums(b2, n3, -1.25);
    atlikums(b2, n1, 3);
    atlikums(arpus, n1, 32);
    izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', NULL)",
             {{"P", b2}, {"N", n2}});
    // every place of the forty its own department, each with a stock of its own; and the same with
    // the first department again in the last place
    QString visasVietas = QString("%1,%2,%3,%4,").arg(n1).arg(n2).arg(n3).arg(cita), atkal;
    for (int i = 5; i <= PrecuAtlikumuKolonnas; ++i) {
        const int n = nodala();
        // This copy is taken before the last department is appended, so it has 39 different places
        // and n1 again in the fortieth.
        if (i == PrecuAtlikumuKolonnas) atkal = visasVietas + QString::number(n1) + ",";
        visasVietas += QString::number(n) + ",";
        // The quantity equals the place number, so a value that lands in a neighbouring column is
        // noticed.
        atlikums(i % 2 ? a1 : c3, n, i);
    }
    commit();
    const QString n1t = QString::number(n1), n2t = QString::number(n2), n3t = QString::number(n3);
    // a few departments: distinct, one named in two places, an empty place between two; and forty
    const QString izvele[] = {n1t + "," + n2t + "," + n3t + ",",
                              n2t + "," + n1t + "," + n3t + "," + n1t + ",",
                              n3t + "," + n2t + ",x," + n1t + ",", visasVietas, atkal};
    for (const QString& t : izvele)
        for (bool apst : {false, true}) {
            PrecuSarakstaIevade ie;
            ie.grupa = g;
            ie.tikaiApstiprinatais = apst;
            ie.nodalas = ParsetAtlikumaNodalas(t);
            // The joined form is the one under test; the one-department form serves as the
            // yardstick.
            ASSERT_TRUE(PrecuSarakstaSql(ie).savienots);
            const auto visas = lapa(c(), ie, PrecuAtlikumuKolonnas);
            std::vector<qint64> atslegas;
            for (const auto& r : visas)
                atslegas.push_back(r.first);
            // Name order differs from key order because C was inserted first. D has no stock and
            // must still be listed.
            EXPECT_EQ(atslegas, (std::vector<qint64>{a1, b2, c3, d4})) << t.toStdString() << apst;
            for (int i = 0; i < PrecuAtlikumuKolonnas; ++i) {
                // each place as the one department of the list, an empty place as no stock at all
                PrecuSarakstaIevade viena = ie;
                // All places are cleared and one department goes into the first, so its stock is
                // read from ATLIKUMS whatever its place was.
                viena.nodalas = {};
                viena.nodalas[0] = ie.nodalas[size_t(i)];
                const auto vienas = lapa(c(), viena, 1);
                ASSERT_EQ(vienas.size(), visas.size());
                for (size_t r = 0; r < visas.size(); ++r) {
                    EXPECT_EQ(vienas[r].first, visas[r].first);
                    // An empty place must show 0 for every row, so there the yardstick's value is
                    // not used.
                    EXPECT_EQ(visas[r].second[size_t(i)], ie.nodalas[size_t(i)] ? vienas[r].second[0] : 0.0)
                        << t.toStdString() << " vieta " << i + 1 << " prece " << visas[r].first << " "
                        << apst;
                }
            }
        }
    // the sums themselves for one choice, all stock
    PrecuSarakstaIevade ie;
    ie.grupa = g;
    ie.nodalas = ParsetAtlikumaNodalas(izvele[1]);
    const auto visas = lapa(c(), ie, 4);
    // The places are n2, n1, n3, n1. A has 2.5 + 0.5 = 3 in n2. B's NULL row in n2 counts as 0,
    // and its -1.25 in n3 stays negative. C has 1.5 + 0.25 = 1.75 in n1, shown in both places that
    // name n1.
    EXPECT_EQ(visas[0].second, (std::vector<double>{3, 0, 0, 0}));
    EXPECT_EQ(visas[1].second, (std::vector<double>{0, 3, -1.25, 3}));
    EXPECT_EQ(visas[2].second, (std::vector<double>{0, 1.75, 4, 1.75}));
    EXPECT_EQ(visas[3].second, (std::vector<double>{0, 0, 0, 0}));
}

TEST_F(PrecesDati, ManyDepartmentPageByNameReadsTheProcedureInItsOrderWithoutASort) {
    const int g = grupa("G");
    const int n1 = nodala(), n2 = nodala();
    const int kl = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('S')");
    // Names count down while keys go up, so reading by key would give the wrong order. Every third
    // record gets the supplier, which makes 100 of 300.
    for (int i = 0; i < 300; ++i)
        precee(QString("Prece %1").arg(300 - i), g, i % 3 ? QString() : "ISPRKLIENT = :K", {{"K", kl}});
    commit();
    // The plan depends on index statistics, so they are refreshed after the rows are committed and
    // before the plan is asked for.
    AtjaunotIndeksuStatistiku(c(), "N_KLPREC");
    commit();
    PrecuSarakstaIevade ie;
    ie.grupa = g;
    ie.nodalas = ParsetAtlikumaNodalas(QString("%1,%2,").arg(n1).arg(n2));
    PrecuFiltrs f;
    f.piegadataji = {qint64(kl)};
    // without a filter, and with one an index of the goods could serve first
    for (const PrecuAtlasesTeksti& a : {PrecuAtlasesTeksti{}, VeidotPrecuAtlasi(&f, {})}) {
        ie.atlase = a;
        const QString plans = SarakstaPlans(c(), PrecuSarakstaSql(ie).sql);
        EXPECT_FALSE(plans.contains("SORT")) << plans.toStdString();
        // ATLIK has to be the first source read: its rows arrive in name order, and a join led by
        // the goods table would lose that order.
        EXPECT_TRUE(plans.contains(QRegularExpression("^PLAN [JOIN (]*ATLIK NATURAL")))
            << plans.toStdString();
    }
    // another order is still sorted
    ie.kartiba = "GNOS DESCENDING";
    // This also shows that the plan text does name a sort when there is one, which gives the check
    // above its meaning.
    EXPECT_TRUE(SarakstaPlans(c(), PrecuSarakstaSql(ie).sql).contains("SORT"));
}

TEST_F(PrecesDati, OrderReachesSqlOnlyAsAListField) {
    EXPECT_EQ(PrecuSarakstaKartiba(""), "GNOS");
    EXPECT_EQ(PrecuSarakstaKartiba("pardcena1 descending"), "PARDCENA1 DESCENDING");
    EXPECT_EQ(PrecuSarakstaKartiba("ATLIKUMS12"), "ATLIKUMS12");
    // Whatever is not a known field with an optional direction written out in full falls back to
    // GNOS, including a column number and the short form ASC.
    EXPECT_EQ(PrecuSarakstaKartiba("GNOS; DELETE FROM N_KLPREC"), "GNOS");
    EXPECT_EQ(PrecuSarakstaKartiba("1 ASCENDING"), "GNOS");
    EXPECT_EQ(PrecuSarakstaKartiba("GNOS ASC"), "GNOS");
    // the direction alternates with every click, whichever column
    QString k = "GNOS";
    k = NakamaPrecuKartiba("GNOS", k);
    EXPECT_EQ(k, "GNOS ASCENDING");
    k = NakamaPrecuKartiba("GNOS", k);
    EXPECT_EQ(k, "GNOS DESCENDING");
    // The new direction depends on the last one and not on the column: after GNOS DESCENDING a
    // click on ARTIKULS gives ASCENDING. An order without a direction is followed by ASCENDING
    // too.
    k = NakamaPrecuKartiba("ARTIKULS", k);
    EXPECT_EQ(k, "ARTIKULS ASCENDING");
    PrecuSarakstaIevade ie;
    ie.kartiba = "ARTIKULS DESCENDING";
    // The field is turned into its position in the select list, so adding or moving a column there
    // changes this number.
    EXPECT_TRUE(PrecuSarakstaSql(ie).sql.endsWith(" ORDER BY 3 DESCENDING"));
}

TEST_F(PrecesDati, SearchModesAndStars) {
    const int a = precee("Piens", 1, "ARTIKULS = 'X1', ARTIKULS5 = 'a1'");
    const int b = precee("Maize", 1, "ARTIKULI_N = '|Q||A1|'");
    // The entry A12 must not be found by "A1", because entries between bars are compared whole.
    const int cc = precee("Cits", 1, "ARTIKULI_N = '|A12|', ARTIKULS2 = '12345', KN_KODS = 'kn9'");
    const int dd = precee("abcdef", 1, "ARTIKULS = 'abcdef', INOS = 'Īss', EAN_KASTE = 'Box7'");
    const int e = precee("x", 1, "ARTIKULS = 'zzabc', ARTIKULS7 = '" + QString(40, QLatin1Char('L')) + "'");
    commit();
    using V = MeklesanasVeids;
    struct {
        V veids;
        QString teksts;
        // Keys are compared in order, so a case with two hits also fixes their sequence.
        std::vector<qint64> gaidits;
    } gadijumi[] = {
        {V::Artikuls, "A1", {a, b}},
        {V::Artikuls, "abc*", {dd}},
        {V::Artikuls, "*abc", {e}},
        {V::Artikuls, "*bcd*", {dd}},
        {V::Artikuls, "--123", {cc}},
        {V::Nosaukums, "--123", {}},
        {V::Nosaukums, "aiz", {b}},
        {V::Nosaukums, "Īss", {dd}},
        {V::Artikuls, "KN9", {}},
        {V::ArKN, "KN9", {cc}},
        {V::ArKN, "box7", {}},
        {V::ArIepakojumu, "box7", {dd}},
        {V::ArtikulsNosaukums, "Maize", {b}},
        {V::Artikuls, QString(40, QLatin1Char('l')), {e}},
        {V::Artikuls, "50%", {}},
    };
    // A star stands for any text on its side: "abc*" finds abcdef but not zzabc, and "*abc" the
    // reverse. The packaging code is found only in its own mode, and the KN code is not found by
    // the plain article mode. The sign in "50%" is no wildcard, so nothing is found.
    for (const auto& g : gadijumi)
        EXPECT_EQ(MekletPrecuAtslegas(c(), g.veids, g.teksts), g.gaidits)
            << int(g.veids) << " " << g.teksts.toStdString();
    EXPECT_EQ(PrecesGrupa(c(), a), 1);
    // An unknown key gives group 0.
    EXPECT_EQ(PrecesGrupa(c(), 99999), 0);
}

TEST_F(PrecesDati, QuickSearchInTheGroup) {
    const int g = grupa("G");
    const int a = precee("A", g, "ARTIKULS = '555123', PARDCENA1 = 3.456");
    const int b = precee("B", g, "ARTIKULS = 'abc9'");
    precee("C", 1, "ARTIKULS = '999123'");
    commit();
    // C's article also ends in 123, but it belongs to another group. For the same reason "999"
    // below finds nothing.
    EXPECT_EQ(AtraMeklesanaGrupa(c(), g, "*123"), a);
    // The stored price 3.456 is rounded to two decimals before it is compared.
    EXPECT_EQ(AtraMeklesanaGrupa(c(), g, "3.46"), a);
    EXPECT_EQ(AtraMeklesanaGrupa(c(), g, "ABC"), b);
    EXPECT_EQ(AtraMeklesanaGrupa(c(), g, "999"), 0);
}

TEST_F(PrecesDati, ColoursFollowTheFourRulesInOrder) {
    const int n5 = nodala(), n7 = nodala();
    // Colours are stored with red in the lowest byte: 255 is #ff0000, and 65280 (hex FF00) is
    // #00ff00.
    const int kl = ievietot("INSERT INTO N_KLIENT (GNOS, COLOR_IEP_C) VALUES ('S', 255)");
    const int sava = precee("Sava", 1, "COLOR = 65280");
    const int bezCenas = precee("Bez cenas", 1);
    const int zem = precee("Zem", 1, "PARDCENA1 = 1");
    const int pietiek = precee("Pietiek", 1, "PARDCENA1 = 1, ISPRKLIENT = :K", {{"K", kl}});
    // Both goods get a minimum of 5 in n5. Stock of 4 is below it, while stock of exactly 5 is
    // enough.
    for (int p : {zem, pietiek})
        ievietot("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) VALUES (:P, :N, 5)",
                 {{"P", p}, {"N", n5}});
    const int bezMin = precee("Bez minimuma", 1, "PARDCENA1 = 1");
    atlikums(zem, n5, 4);
    atlikums(pietiek, n5, 5);
    commit();
    (void)sava;
    (void)bezCenas;
    (void)bezMin;
    db::DataSet ds(c());
    PrecuSarakstaIevade ie;
    ie.grupa = 1;
    ie.nodalas = ParsetAtlikumaNodalas(QString("%1,").arg(n5));
    const PrecuSarakstaVaicajums v = PrecuSarakstaSql(ie);
    ds.setSelectSql(v.sql);
    // The dataset takes its parameters one by one, and they must be set before it is opened.
    for (const auto& [n, val] : v.params.items())
        ds.setParam(n, val);
    ds.open();
    TPrecuKrasas k;
    // Moves the dataset to the named goods first, because the colour is worked out from the
    // current row; "-" stands for no colour.
    const auto krasa = [&](const QString& gnos, const QString& lauks = "GNOS") -> QString {
        ds.locate(u"GNOS", gnos);
        const auto c2 = k.krasa(c(), ds, ds.row(), lauks);
        return c2 ? c2->name() : QString("-");
    };
    // Sava has no price either, so its own colour must win over the red for a missing price.
    EXPECT_EQ(krasa("Sava"), "#00ff00");
    EXPECT_EQ(krasa("Bez cenas"), "#ff0000");
    // Zem is already below its minimum, but that rule is still switched off.
    EXPECT_EQ(krasa("Zem"), "-");
    k.zemMinimuma = true;
    k.nodalas = ie.nodalas;
    EXPECT_EQ(krasa("Zem"), "#008000");
    EXPECT_EQ(krasa("Pietiek"), "-");
    EXPECT_EQ(krasa("Pietiek", "PARDCENA1"), "#ff0000"); // the supplier's colour
    // below-minimum with departments excludes the without-minimum rule
    k.bezMinimuma = true;
    k.bezMinimumaNodala = n5;
    EXPECT_EQ(krasa("Bez minimuma"), "-");
    // With the departments cleared the exclusion ends. Zem keeps no colour at first because it has
    // a minimum in n5, and turns dark blue once the rule looks at n7, where it has none.
    k.nodalas = {};
    EXPECT_EQ(krasa("Bez minimuma"), QColor(Qt::darkBlue).name());
    EXPECT_EQ(krasa("Zem"), "-");
    k.bezMinimumaNodala = n7;
    EXPECT_EQ(krasa("Zem"), QColor(Qt::darkBlue).name());
}

TEST_F(PrecesDati, DecimalsLabelCycle) {
    QString t = "P_c_form: 0.000000";
    QStringList skaiti;
    // Nine steps run past the end of the cycle: from 6 decimals down to 0, then up to 7 and down
    // again. The decimals are counted as the characters after the point.
    for (int i = 0; i < 9; ++i) {
        t = NakamaisZimjuFormats(t);
        skaiti << QString::number(t.size() - t.indexOf('.') - 1);
    }
    EXPECT_EQ(skaiti.join(","), "5,4,3,2,1,0,7,6,5");
    EXPECT_EQ(NakamaisZimjuFormats("P_c_form: 0."), "P_c_form: 0.0000000");
    EXPECT_EQ(ZimjuFormatsMaska("P_c_form: 0.000"), "#0.000");
    // With no decimals left the mask drops the point as well.
    EXPECT_EQ(ZimjuFormatsMaska("P_c_form: 0."), "#0");
}

} // namespace

namespace {

TEST_F(PrecesDati, FirstArticleCheckDigitAndRepeats) {
    precee("Esošā", 1, "ARTIKULS = '4006381333931'");
    commit();
    const QString kluda =
        "Artikulam nav pareizi ievadīts kontrolcipars.\n Veicat pārrēķinu ar 12 zīmēm un 13. "
        "zīmē liekat '?' !!!";
    const QString atkartots = "Atkārtojās pirmais artikuls, Jums saglabāt neizdosies !!!";
    // For 590123412345 the digits in odd places add up to 17 and those in even places to 22; 17 +
    // 3 * 22 = 83, so 7 is needed to reach 90 and replaces the "?". A wrong last digit is reported
    // but left as typed.
    struct {
        QString ievadits;
        // For goods already stored, neither a wrong check digit nor a repeated article is
        // reported, yet a "?" is still worked out.
        bool jauna;
        QString gaidits;
        QStringList bridinajumi;
    } gadijumi[] = {
        {"590123412345?", true, "5901234123457", {}},
        {"5901234123458", true, "5901234123458", {kluda}},
        {"036000291452", true, "036000291452", {}}, // UPC-A with a leading 0
        {"59012A412345?", true, "59012A412345?", {}},
        {"59012A4123457", true, "59012A4123457", {kluda}},
        {"5901234123458", false, "5901234123458", {}},
        {"590123412345?", false, "5901234123457", {}},
        {"4006381333931", true, "4006381333931", {atkartots}},
        {"4006381333931", false, "4006381333931", {}},
        {"", true, "", {}},
    };
    for (const auto& g : gadijumi) {
        // The problems come back as a list of texts next to the article, so the caller can show
        // them and go on. An article with a letter keeps its "?" without a warning, and an empty
        // one passes.
        const ArtikulaParbaude r = ParbauditPirmoArtikulu(c(), g.ievadits, g.jauna);
        EXPECT_EQ(r.artikuls, g.gaidits) << g.ievadits.toStdString();
        EXPECT_EQ(r.bridinajumi, g.bridinajumi) << g.ievadits.toStdString();
    }
}

} // namespace
