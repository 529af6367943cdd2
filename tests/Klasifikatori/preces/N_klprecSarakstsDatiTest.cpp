/*
 * Checks the goods list query and the saving of an edited row against a real database. The fixture
 * sets up three goods whose groups, suppliers, prices and stock differ, so a filter or sort shows
 * itself by which articles come back and in what order. Most tests pass a filter, a column choice
 * and a sort to the query builder, then run the SQL it returns with its parameters. The last test
 * feeds the builder's select and update statements to a data set and follows one row through edit,
 * log and stamp.
 */
#include "Klasifikatori/preces/N_klprecSarakstsDati.h"
#include "platform/core/Error.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/VisasTiesibas.h"

namespace {

class SarakstsDatiTest : public BibliotekasVide {
protected:
    // a clerk other than ADMIN who may write every kind, so the stamps show whose write it was
    Lietotajs lietotajs(const char* vards) const {
        return testlib::citsLietotajs(d.LietotajaDati(), QString::fromUtf8(vards),
                                      testlib::visasRakstitajuTiesibas());
    }
    // By name the goods run C-300, A-100, B-200, by article A, B, C, so the two orders cannot be
    // confused. Total stock is 5 for A-100, -1 for B-200, and C-300 has no stock rows at all,
    // which lets the tests tell a missing total from a negative one.
    void SetUp() override {
        BibliotekasVide::SetUp();
        g1 = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (0, 'Augša')");
        g2 = ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (:P, 'Apakša')", {{"P", g1}});
        n1 = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Rīga')");
        n2 = ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('Cēsis')");
        k1 = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Zeta')");
        k2 = ievietot("INSERT INTO N_KLIENT (GNOS) VALUES ('Alfa')");
        pg2 = ievietot("INSERT INTO N_PAPILDGRUP2 (GNOS) VALUES ('Otrā')");
        //           art    name        group price5 supplier field3   extra2
        a = precu("A-100", "Skrūve", g1, 4.5, k1, "sarkans", 1);
        b = precu("B-200", "Uzgrieznis", g2, 7, k2, "zils", pg2);
        cc = precu("C-300", "Atslēga", g1, 0, 0, "", 1);
        izpildit("UPDATE N_KLPREC SET ARTIKULS5='XZ-9', GNOS_RUS='Ключ' WHERE ISN=:P", {{"P", cc}});
        mani = {a, b, cc};
        atl(a, n1, 3);
        atl(a, n2, 2);
        atl(b, n2, -1);
        commit();
    }
    // A supplier key of 0 is stored as NULL, which is how C-300 comes to have no supplier.
    int precu(const char* art, const char* nos, int grupa, double c5, int pieg, const char* f3, int p2) {
        return ievietot("INSERT INTO N_KLPREC (ARTIKULS, GNOS, ISPRGRUPA, PARDCENA5, ISPRKLIENT, FIELD3, "
                        "ISPAPILDGRUP2) VALUES (:A, :G, :P, :C, :K, :F, :P2)",
                        {{"A", art},
                         {"G", nos},
                         {"P", grupa},
                         {"C", c5},
                         {"K", pieg ? db::Value(pieg) : db::Value()},
                         {"F", f3},
                         {"P2", p2}});
    }
    void atl(int p, int n, double q) {
        izpildit("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P, :N, 'F', :Q)",
                 {{"P", p}, {"N", n}, {"Q", q}});
    }
    // The chosen departments are passed as a comma-separated text with a trailing comma, while the
    // single-department stock columns take theirs by position; 0 marks an unused position.
    SarakstaNodalas nodalas() const {
        SarakstaNodalas n;
        n.atlasitas = QStringLiteral("%1,%2,").arg(n1).arg(n2);
        n.pirmas = {n1, n2, 0, 0, 0};
        return n;
    }
    // the articles of the list's rows in order
    QStringList rindas(const PrecuSarakstaFiltrs& f, const SarakstaKartiba& k = {},
                       const std::vector<SarakstaKolonna>& kol = {}) {
        // The SQL and its bound values belong together, so both are taken from the same build.
        // Filter text reaches the database as parameters, which is why a lone quote in the cases
        // below finds nothing instead of breaking the statement.
        const SarakstaVaicajums v = SarakstaVaicajumsVeidot(kol, f, nodalas(), k);
        db::Query q(c(), v.sql);
        q.setParams(v.params);
        QStringList r;
        for (q.open(); !q.eof(); q.next())
            if (mani.contains(q.field(u"ISN").asInt())) r << q.field(u"ARTIKULS").asString();
        return r;
    }
    QSet<int> mani; // the database's own seed goods are left out
    int g1 = 0, g2 = 0, n1 = 0, n2 = 0, k1 = 0, k2 = 0, pg2 = 0, a = 0, b = 0, cc = 0;
};

TEST_F(SarakstsDatiTest, FiltersNarrowTheRows) {
    struct Gadijums {
        const char* ko;
        std::function<void(PrecuSarakstaFiltrs&)> iestatit;
        QStringList gaida;
    };
    // Cases worth knowing before a change: the stock limit is strict, so 5 passes "over 4.5" but
    // not "over 5". User fields are alternatives, since B-200 matches in field 3 with field 1
    // unset. Excluding a supplier must keep goods whose supplier is NULL, which a bare SQL NOT IN
    // would drop. A chosen group does not bring in its sub-groups.
    const std::vector<Gadijums> gadijumi{
        {"nothing", [](PrecuSarakstaFiltrs&) {}, {"C-300", "A-100", "B-200"}},
        {"price 5 of 7", [](PrecuSarakstaFiltrs& f) { f.cena = "7"; }, {"B-200"}},
        {"price with a comma", [](PrecuSarakstaFiltrs& f) { f.cena = " 4,5 "; }, {"A-100"}},
        {"article in the fifth", [](PrecuSarakstaFiltrs& f) { f.artikulsSatur = "xz"; }, {"C-300"}},
        {"article quote bound", [](PrecuSarakstaFiltrs& f) { f.artikulsSatur = "'"; }, {}},
        {"name in Russian", [](PrecuSarakstaFiltrs& f) { f.nosaukumsSatur = "люч"; }, {"C-300"}},
        {"name ignoring case", [](PrecuSarakstaFiltrs& f) { f.nosaukumsSatur = "SKR"; }, {"A-100"}},
        {"stock over 0", [](PrecuSarakstaFiltrs& f) { f.tikaiArAtlikumu = true; }, {"A-100"}},
        {"stock over 4.5",
         [](PrecuSarakstaFiltrs& f) {
             f.tikaiArAtlikumu = true;
             f.atlikums = "4.5";
         },
         {"A-100"}},
        {"stock over 5",
         [](PrecuSarakstaFiltrs& f) {
             f.tikaiArAtlikumu = true;
             f.atlikums = "5";
         },
         {}},
        {"stock text not a number is 0",
         [](PrecuSarakstaFiltrs& f) {
             f.tikaiArAtlikumu = true;
             f.atlikums = "daudz";
         },
         {"A-100"}},
        {"user field 3",
         [](PrecuSarakstaFiltrs& f) {
             f.lietotajuLaukiSatur = " zil ";
             f.lietotajuLauki = {1, 3};
         },
         {"B-200"}},
        {"user field text without a field",
         [](PrecuSarakstaFiltrs& f) { f.lietotajuLaukiSatur = "zil"; },
         {"C-300", "A-100", "B-200"}},
        {"suppliers kept", [this](PrecuSarakstaFiltrs& f) { f.piegadataji = {k1}; }, {"A-100"}},
        {"suppliers excluded, none kept",
         [this](PrecuSarakstaFiltrs& f) {
             f.piegadataji = {k1};
             f.piegadatajiReverss = true;
         },
         {"C-300", "B-200"}},
        {"extra group 2", [this](PrecuSarakstaFiltrs& f) { f.papildgrupa2 = pg2; }, {"B-200"}},
        {"extra group key 1 never filters",
         [](PrecuSarakstaFiltrs& f) { f.papildgrupa3 = 1; },
         {"C-300", "A-100", "B-200"}},
        {"parent group without its sub-group",
         [this](PrecuSarakstaFiltrs& f) { f.precuGrupas = {g1}; },
         {"C-300", "A-100"}},
    };
    for (const Gadijums& g : gadijumi) {
        // A fresh filter for each case, so no setting carries over to the next.
        PrecuSarakstaFiltrs f;
        g.iestatit(f);
        EXPECT_EQ(rindas(f), g.gaida) << g.ko;
    }
}

TEST_F(SarakstsDatiTest, GroupPickerKeepsEveryChosenGroup) {
    PrecuSarakstaFiltrs f;
    // The 400 empty groups come first and the only one with goods comes last, so a list cut short
    // anywhere would lose B-200.
    for (int i = 0; i < 400; ++i)
        f.precuGrupas << ievietot("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (0, 'G')");
    f.precuGrupas << g2;
    EXPECT_EQ(rindas(f), QStringList{"B-200"});
}

// Unlike the stock limit, where text that is no number counts as 0, a bad price stops the query
// with an error.
TEST_F(SarakstsDatiTest, PriceThatIsNoNumberIsRefused) {
    PrecuSarakstaFiltrs f;
    f.cena = "lēts";
    EXPECT_THROW(rindas(f), core::Error);
}

TEST_F(SarakstsDatiTest, ColumnsFromTheFieldChoice) {
    // The choice mixes usable fields with ones that must give no extra column: the article, a
    // separator, the group key, an unknown field and one not ticked.
    const std::vector<SarakstaLauks> izvele{
        {"Artikuls", "ARTIKULS", true},
        {"Atlikums kopējais", "ATLIKUMS_KOP", true},
        {"Atlikums-2", "ATLIKUMS_2", true},
        {"Atlikums-3", "ATLIKUMS_3", true},
        {"-----", "", true},
        {"Cena 5", "PARDCENA5", true},
        {"Lauks 3", "FIELD3", true},
        {"Grupa", "ISPRGRUPA", true},
        {"Nav", "NAV_TADAS", true},
        {"Cena 1", "PARDCENA1", false},
    };
    const auto kol = SarakstaKolonnas(c(), izvele, SarakstaPrecuKolonnas(c()), nodalas());
    QStringList r;
    for (const SarakstaKolonna& k : kol)
        r << k.lauks + "=" + k.virsraksts + "/" + QString::number(k.platums);
    // The second position takes its title from the department's name, Cēsis; the third has no
    // department, so its title stays at the bare prefix.
    EXPECT_EQ(r, QStringList({"ATLIKUMS_KOP=Atlikums kopējais/100", "ATLIKUMS_2=Atl.Cēsis/100",
                              "ATLIKUMS_3=Atl./100", "PARDCENA5=Cena 5/100", "FIELD3=Lauks 3/200"}));

    const SarakstaVaicajums v = SarakstaVaicajumsVeidot(kol, {}, nodalas(), {});
    // Name and article are written even though they are not among the extra columns, and the
    // calculated stock columns are left out. The row is found by its old key.
    EXPECT_EQ(
        v.updateSql,
        "UPDATE N_KLPREC SET GNOS=:GNOS, ARTIKULS=:ARTIKULS, PARDCENA5=:PARDCENA5, FIELD3=:FIELD3 WHERE "
        "ISN=:OLD_ISN");
    db::Query q(c(), v.sql);
    QStringList s;
    for (q.open(); !q.eof(); q.next())
        if (mani.contains(q.field(u"ISN").asInt()))
            s << q.field(u"ARTIKULS").asString() + ":" + q.field(u"ATLIKUMS_KOP").asString() + ":" +
                     q.field(u"ATLIKUMS_2").asString() + ":" + q.field(u"ATLIKUMS_3").asString();
    // Goods without stock rows show an empty total, not 0, and the unassigned third position is
    // empty for all three.
    EXPECT_EQ(s, QStringList({"C-300:::", "A-100:5:2:", "B-200:-1:-1:"}));

    // without departments chosen the total is over department 1
    SarakstaNodalas tuksas;
    const auto kop = SarakstaKolonnas(c(), {{"K", "ATLIKUMS_KOP", true}}, {}, tuksas);
    EXPECT_TRUE(kop.at(0).sql.contains("IN (1)"));
}

TEST_F(SarakstsDatiTest, StockTotalCountsExactlyTheChosenDepartmentsInRunsAndGaps) {
    std::vector<int> m;
    for (int i = 0; i < 6; ++i) {
        m.push_back(ievietot("INSERT INTO N_DEPART (GNOS) VALUES ('N')"));
        // Each department gets a different power of two (1, 2, 4 up to 32), so a total can come
        // from one set of departments only and a wrong one shows which was missed or added.
        atl(cc, m.back(), 1 << i);
    }
    // The run cases prove nothing unless the keys are consecutive, so the test stops here if they
    // are not.
    ASSERT_EQ(m[5], m[0] + 5) << "the departments' keys follow each other";
    atl(cc, n1, 64);
    commit();
    struct {
        std::vector<int> izvele;
        double kopa;
    } gadijumi[] = {
        {{m[0], m[1], m[2], m[4]}, 1 + 2 + 4 + 16},      // a run and one apart, the one between left out
        {{m[4], m[0], n1, m[1], m[0]}, 16 + 1 + 64 + 2}, // in any order, one named twice
        {{m[1], m[3], m[5]}, 2 + 8 + 32},                // no two following each other
        {{m[0], m[1], m[2], m[3], m[4], m[5]}, 63},
        {{m[3]}, 8},
    };
    for (const auto& g : gadijumi) {
        SarakstaNodalas n;
        for (int k : g.izvele)
            n.atlasitas += QString::number(k) + ",";
        const auto kol = SarakstaKolonnas(c(), {{"K", "ATLIKUMS_KOP", true}}, {}, n);
        const SarakstaVaicajums v = SarakstaVaicajumsVeidot(kol, {}, n, {});
        // The list query is wrapped as a subquery, so the total checked is the one the list itself
        // would show.
        EXPECT_EQ(
            db::scalar<double>(c(), "SELECT ATLIKUMS_KOP FROM (" + v.sql + ") WHERE ISN = :P", {{"P", cc}}),
            g.kopa)
            << n.atlasitas.toStdString();
    }
}

TEST_F(SarakstsDatiTest, SortTogglesAndFallsBackToName) {
    SarakstaKartiba k;
    // A new column starts ascending, and the same column again flips the direction, so a third
    // call is back at ascending.
    k = MainitKartibu(k, "ARTIKULS");
    EXPECT_EQ(k.virziens, " ASCENDING ");
    k = MainitKartibu(k, "ARTIKULS");
    EXPECT_EQ(k.virziens, " DESCENDING ");
    EXPECT_EQ(rindas({}, k), QStringList({"C-300", "B-200", "A-100"}));
    k = MainitKartibu(k, "ARTIKULS");
    EXPECT_EQ(k.virziens, " ASCENDING ");

    const auto kol = SarakstaKolonnas(c(), {{"A", "ATLIKUMS_KOP", true}}, {}, nodalas());
    const SarakstaKartiba atl = MainitKartibu(MainitKartibu({}, "ATLIKUMS_KOP"), "ATLIKUMS_KOP");
    // Descending by total: 5, then -1, then C-300, which has no total.
    EXPECT_EQ(rindas({}, atl, kol), QStringList({"A-100", "B-200", "C-300"}));

    // a stored sort no longer shown, or one that is SQL, orders by name
    for (const QString& kol2 : {QStringLiteral("PARDCENA5"), QStringLiteral("GNOS; DELETE FROM N_KLPREC")}) {
        // The stored direction is dropped together with the column: the rows come back by name
        // ascending although the stored sort says descending.
        SarakstaKartiba vecs{kol2, " DESCENDING "};
        const SarakstaVaicajums v = SarakstaVaicajumsVeidot({}, {}, nodalas(), vecs);
        EXPECT_EQ(v.kartiba.kolonna, "GNOS");
        EXPECT_EQ(rindas({}, vecs), QStringList({"C-300", "A-100", "B-200"}));
    }
}

TEST_F(SarakstsDatiTest, EditedRowIsLoggedThenStamped) {
    // A stock total sits beside an editable price so that the log can be checked for leaving
    // calculated columns out.
    const auto kol = SarakstaKolonnas(c(), {{"K", "ATLIKUMS_KOP", true}, {"C", "PARDCENA5", true}},
                                      SarakstaPrecuKolonnas(c()), nodalas());
    const SarakstaVaicajums v = SarakstaVaicajumsVeidot(kol, {}, nodalas(), {});
    db::DataSet ds(c());
    ds.setSelectSql(v.sql);
    ds.setUpdateSql({}, v.updateSql, {}, {});
    ds.open();
    ASSERT_TRUE(ds.locate(u"ISN", a));
    ds.edit();
    ds.field(u"GNOS").setValue(QStringLiteral("Skrūve M8"));
    ds.field(u"PARDCENA5").setValue(5.25);
    // The save posts the row, writes the log, stamps the clerk and commits, all in one call.
    SaglabatSarakstaRindu(c(), ds, lietotajs("KASIERIS"));
    EXPECT_FALSE(ds.editing());
    c().shared().rollback(); // what was committed stays
    db::Query q(c(), "SELECT GNOS, PARDCENA5, EDITKODS, EDITDAT FROM N_KLPREC WHERE ISN=:P");
    q.setParam(u"P", a);
    q.open();
    EXPECT_EQ(q.field(0).asString(), "Skrūve M8");
    EXPECT_DOUBLE_EQ(q.field(1).asDouble(), 5.25);
    EXPECT_EQ(q.field(2).asString(), "KASIERIS");
    EXPECT_FALSE(q.field(3).isNull());
    db::Query l(
        c(), "SELECT TAUSTINS, NUMURS, BAZE, ISN_BAZE, ISPRECE, PIEZIMES, PIEZIMES2 FROM O_OPERACIJAS WHERE "
             "BAZE = 'N_KLPREC'");
    l.open();
    ASSERT_FALSE(l.eof());
    EXPECT_EQ(l.field(0).asString(), "L");
    EXPECT_EQ(l.field(1).asString(), "Skrūve M8");
    EXPECT_EQ(l.field(2).asString(), "N_KLPREC");
    EXPECT_EQ(l.field(3).asInt(), a);
    EXPECT_EQ(l.field(4).asInt(), a);
    // The log names the goods by article and new name; the old name appears only in the list of
    // changes.
    EXPECT_EQ(l.field(5).asString(), "A-100|Skrūve M8");
    EXPECT_TRUE(l.field(6).asString().contains("GNOS:Skrūve->Skrūve M8"))
        << l.field(6).asString().toStdString();
    EXPECT_TRUE(l.field(6).asString().contains("PARDCENA5:4.5->5.25")) << l.field(6).asString().toStdString();
    EXPECT_FALSE(l.field(6).asString().contains("ATLIKUMS")) << l.field(6).asString().toStdString();
    // One save, one log row, even with two fields changed.
    l.next();
    EXPECT_TRUE(l.eof());

    // a refused write leaves neither the log row nor the stamp, and the edit is cancelled
    ASSERT_TRUE(ds.locate(u"ISN", b));
    ds.edit();
    // The overlong text is accepted into the row here; the failure has to come from the save
    // below.
    ds.field(u"ARTIKULS").setValue(QString(200, QLatin1Char('X')));
    EXPECT_ANY_THROW(SaglabatSarakstaRindu(c(), ds, lietotajs("KASIERIS")));
    EXPECT_FALSE(ds.editing());
    // The one log row left is from the first, successful save.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'N_KLPREC'"), 1);
    EXPECT_EQ(
        db::scalar<QString>(c(), "SELECT COALESCE(EDITKODS, '') FROM N_KLPREC WHERE ISN=:P", {{"P", b}}), "");
}

} // namespace
