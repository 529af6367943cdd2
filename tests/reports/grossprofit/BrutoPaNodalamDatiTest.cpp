/*
 * Exercises the gross profit report's data layer in two ways: plain tests of the breakdown
 * definition, the sorting and the goods filter, and fixture tests that run the built SQL on the
 * March sales. A request carries the period, the parsed definition, the filter condition and the
 * sort; the SQL builders turn it into a text with its parameters. The list gives one row per goods
 * item, while a separate calculator, loaded once per request, answers department figures, group
 * shares and category names by key. Expected figures come from hand-worked sums or from
 * independent statements run on the same connection.
 */
#include "tests/reports/grossprofit/BrutoFixture.h"

#include "platform/core/Error.h"
#include "reports/grossprofit/BrutoPaNodalamDati.h"

#include <QRegularExpression>

namespace {

// One row of the list. It is filled by position from a braced list, so the member order must match
// the order in which the query's fields are read; two swapped sums would still compile, both being
// double.
struct Rinda {
    qint64 prece = 0, grupa = 0, parent = 0;
    QString piegadatajs, artikuls;
    double daudz = 0, iep = 0, realiz = 0, bruto = 0;
};

class BrutoDatiTests : public BrutoTests {
protected:
    // Covers the whole of March with the default sort and no filter. An empty definition names no
    // department, so the figures then span every department.
    BrutoPieprasijums pieprasijums(const QString& definicija = {}) {
        BrutoPieprasijums p;
        p.DatNo = marts1;
        p.DatLidz = marts31;
        p.definicija = ParsetAtverumu(definicija);
        return p;
    }
    // The text and its parameters come from the same builder call and belong together: the
    // filter's values are not in the text but in named parameters such as :ATL1, which setParams
    // has to fill before open.
    std::vector<Rinda> saraksts(const BrutoPieprasijums& p) {
        const BrutoSql s = BrutoSarakstaSql(p);
        db::Query q(z.conn(), s.teksts);
        q.setParams(s.parametri);
        std::vector<Rinda> r;
        for (q.open(); !q.eof(); q.next())
            r.push_back({q.field(u"ISPRECE").asInt64(), q.field(u"ISPRGRUPA").asInt64(),
                         q.field(u"ISPARENT").asInt64(), q.field(u"PIEGADATAJS").asString(),
                         q.field(u"ARTIKULS").asString(), q.field(u"DAUDZUMS").asDouble(),
                         q.field(u"IEP_SUMMA").asDouble(), q.field(u"REALIZ_SUMMA").asDouble(),
                         q.field(u"BRUTO_SUMMA").asDouble()});
        return r;
    }
    // Keeps the rows' order, so comparing the result with an expected list tests the selection and
    // the sorting at once.
    QList<qint64> preces(const std::vector<Rinda>& r) {
        QList<qint64> k;
        for (const Rinda& x : r)
            k << x.prece;
        return k;
    }
};

TEST(AtverumaDefinicija, ParsesEntriesAndDropsWhatIsNotOne) {
    // Here atpakal is the text AtverumaTeksts must give back from the parsed definition: equal to
    // the input when every entry is valid, otherwise only the surviving entries. The flag bruto is
    // expected only where a department has a BRUTO entry; the fixed column "Bruto peļņa" alone
    // leaves it false.
    struct Gadijums {
        const char* teksts;
        QStringList lauki;
        QString nodalas, atpakal;
        bool bruto;
    } const gadijumi[] = {
        {"", {}, "", "", false},
        {"|Zovade artikuls||Bruto peļņa|",
         {"Zovade artikuls", "Bruto peļņa"},
         "",
         "|Zovade artikuls||Bruto peļņa|",
         false},
        // one department for all four kinds counts once; 5 and 15 both
        {"|PR|ISNODALA_5_DAUDZ||ISNODALA_5_IEP||ISNODALA_5_PARD||ISNODALA_5_BRUTO||ISNODALA_15_IEP|",
         {"PR"},
         "5,15",
         "|PR||ISNODALA_5_DAUDZ||ISNODALA_5_IEP||ISNODALA_5_PARD||ISNODALA_5_BRUTO||ISNODALA_15_IEP|",
         true},
        // a key that is no number, an unknown kind, SQL where the key stands: dropped
        {"|ISNODALA_x_IEP||ISNODALA_7_FOO||ISNODALA_7 OR 1=1_IEP||ISNODALA_7_IEP) OR (1=1||ISNODALA_8_PARD|",
         {},
         "8",
         "|ISNODALA_8_PARD|",
         false},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.teksts);
        const AtverumaDefinicija d = ParsetAtverumu(QString::fromUtf8(g.teksts));
        // Fixed columns land in lauki in their written order, while department entries are kept
        // apart. The department list names each key once, as in "5,15" from five entries.
        EXPECT_EQ(d.lauki, g.lauki);
        EXPECT_EQ(d.AtverumaNodalas(), g.nodalas);
        EXPECT_EQ(d.arBruto(), g.bruto);
        EXPECT_EQ(AtverumaTeksts(d), g.atpakal);
    }
}

TEST(PrecuAtlase, SortFollowsTitleClicks) {
    struct Solis {
        const char* lauks;
        bool aprekinats;
        const char* gaidaLauks;
        QString gaidaVirziens;
    } const soli[] = {
        {"", false, "PRECE", Augosi},            // no column: the default
        {"PRECE", false, "PRECE", Dilstosi},     // the sorted column flips
        {"Kategorija", true, "PRECE", Dilstosi}, // a calculated one changes nothing
        {"DAUDZUMS", false, "DAUDZUMS", Augosi}, // another starts ascending
        {"DAUDZUMS", false, "DAUDZUMS", Dilstosi},
        {"DAUDZUMS", false, "DAUDZUMS", Augosi},
    };
    // One state is carried through all the steps, so their order matters: each expectation builds
    // on the click before it. PRECE goes ascending, then descending, survives the calculated
    // column, and DAUDZUMS then starts afresh.
    Kartosana k;
    for (const Solis& s : soli) {
        KartotPecVirsraksta(k, QString::fromLatin1(s.lauks), s.aprekinats);
        EXPECT_EQ(k.lauks, QLatin1String(s.gaidaLauks)) << s.lauks;
        EXPECT_EQ(k.virziens, s.gaidaVirziens) << s.lauks;
    }
    // on a tab that never loaded the first click on the name sorts descending
    Kartosana tuksa;
    // An untouched state already counts as PRECE ascending, so the click flips it. The empty
    // column name in the first step above is different: it sets the default instead of flipping.
    KartotPecVirsraksta(tuksa, QStringLiteral("PRECE"), false);
    EXPECT_EQ(tuksa.virziens, Dilstosi);
    // only the grid's own fields and the two directions reach ORDER BY
    const QStringList lauki{QStringLiteral("PRECE"), QStringLiteral("ARTIKULS")};
    EXPECT_EQ(KartosanasTeksts({"ARTIKULS", Dilstosi}, lauki, "PRECE"), " ORDER BY ARTIKULS DESCENDING ");
    // An unlisted field gives way to the default and an unknown direction is left out, so neither
    // text reaches the statement.
    EXPECT_EQ(KartosanasTeksts({"1; DELETE FROM N_KLPREC", " DESC; --"}, lauki, "PRECE"), " ORDER BY PRECE");
    // The qualified name is not among the listed fields, which hold plain ARTIKULS; it gets
    // through because it is also the default, and the default is written as given.
    EXPECT_EQ(KartosanasTeksts({"N_KLPREC.ARTIKULS", {}}, lauki, "N_KLPREC.ARTIKULS"),
              " ORDER BY N_KLPREC.ARTIKULS");
}

TEST(PrecuAtlase, ListStatesGiveTheirConditions) {
    const QString pad(100, QLatin1Char(' '));
    // The first two items stand for all and for the marked ones; real items follow. Each has its
    // name padded with blanks, then its key after a bar and a trailing "|X" if marked, so here 5
    // and 7 are marked and 6 is not.
    const QStringList vienumi{"Visas kategorijas", "Atlasītās kategorijas", "A" + pad + "|5|X",
                              "B" + pad + "|6", "C" + pad + "|7|X"};
    struct Gadijums {
        QStringList vienumi;
        int tekosais;
        QString sql;
    } const gadijumi[] = {
        {vienumi, 0, ""},
        {vienumi, 1, "N_PRGRUP.ISPARENT IN (5, 7)"},
        {{"Visas kategorijas", "Atlasītās kategorijas", "A" + pad + "|5"}, 1, ""}, // nothing marked
        {vienumi, 3, "N_PRGRUP.ISPARENT = :ATL1"},
    };
    for (const Gadijums& g : gadijumi) {
        PrecuAtlase a;
        a.kategorijas = {g.vienumi, g.tekosais, 1};
        // The marked keys are written as a list, while a single chosen item, index 3 with key 6,
        // becomes a parameter. With nothing marked there is no condition at all, so the list stays
        // unrestricted rather than becoming empty.
        EXPECT_EQ(PrecuAtlasesNosacijums(a, "N_KLPREC.ISPRKLIENT").sql(PrecuAtlasesKolonnas()), g.sql)
            << g.tekosais;
    }
    PrecuAtlase a;
    a.visiPiegadataji = false;
    // Switching off "all suppliers" requires a chosen supplier; without one the call throws
    // instead of quietly listing everything. Setting piegadatajs below makes the same selection
    // valid.
    EXPECT_THROW(PrecuAtlasesNosacijums(a, "N_KLPREC.ISPRKLIENT"), core::Error);
    a.piegadatajs = 9;
    a.meklet = QStringLiteral("O'B");
    const db::Condition c = PrecuAtlasesNosacijums(a, "O_PAVADZ.ISKLIENT");
    // The search text takes four parameters, one per article column, so the supplier gets the
    // fifth. The brackets keep the OR group together; without them the supplier condition would
    // bind to the last article column only. The supplier column is the one the caller passed in.
    EXPECT_EQ(
        c.sql(PrecuAtlasesKolonnas()),
        "(N_KLPREC.ARTIKULS2 CONTAINING :ATL1 OR N_KLPREC.ARTIKULS CONTAINING :ATL2 OR N_KLPREC.ARTIKULS7 "
        "CONTAINING :ATL3 OR N_KLPREC.ARTIKULS6 CONTAINING :ATL4) AND O_PAVADZ.ISKLIENT = :ATL5");
}

TEST_F(BrutoDatiTests, ListSumsEverySaleOfThePeriod) {
    const std::vector<Rinda> r = saraksts(pieprasijums());
    // Fatal on purpose, because the rows are indexed below.
    ASSERT_EQ(r.size(), 3u);
    // by name: timber, bread, water; bread's shop sale at 10 % extra discount, after-period sale out
    EXPECT_EQ(preces(r), (QList<qint64>{koks, maize, udens}));
    EXPECT_EQ(r[0].piegadatajs, QString()); // no supplier, still listed
    EXPECT_DOUBLE_EQ(r[1].daudz, 6);
    EXPECT_NEAR(r[1].iep, 2 * 1.20 + 4 * 1.20, 1e-9);
    // The warehouse sale gives 4.00 and the shop sale 10.00 less 10 %, so 9.00: together 13.00.
    // Less the purchase sum of 7.20 that leaves 5.80 gross profit.
    EXPECT_NEAR(r[1].realiz, 2 * 2.00 + 4 * 2.50 * 0.9, 1e-9);
    EXPECT_NEAR(r[1].bruto, 13.00 - 7.20, 1e-9);
    EXPECT_NEAR(r[2].bruto, 5.00 - 3.00, 1e-9);
    EXPECT_EQ(r[1].parent, kategorija);
}

TEST_F(BrutoDatiTests, FiltersAndSortReachTheList) {
    struct Gadijums {
        const char* nosaukums;
        std::function<void(PrecuAtlase&, Kartosana&)> iestatit;
        std::function<QList<qint64>()> gaida;
    } const gadijumi[] = {
        {"search with an apostrophe", [](PrecuAtlase& a, Kartosana&) { a.meklet = "o'b"; },
         [&] { return QList<qint64>{koks}; }},
        {"one supplier",
         [&](PrecuAtlase& a, Kartosana&) { a.visiPiegadataji = false, a.piegadatajs = klients; },
         [&] {
             // Timber has a null supplier in the fixture, and an equality condition never matches
             // null.
             return QList<qint64>{maize, udens};
         }},
        {"marked category",
         [&](PrecuAtlase& a, Kartosana&) {
             // Index 1 takes the marked items. The category is matched through the parent of the
             // goods group, so bread and water are found although they belong to the group below
             // it.
             a.kategorijas = {{"Visas", "Atlasītās", "P|" + QString::number(kategorija) + "|X"}, 1, 1};
         },
         [&] {
             return QList<qint64>{maize, udens};
         }},
        {"one goods group",
         [&](PrecuAtlase& a, Kartosana&) {
             // Index 2 is the first real item, chosen directly, so it needs no "|X" mark.
             a.grupas = {{"V", "A", "B|" + QString::number(augsta)}, 2, 1};
         },
         [&] { return QList<qint64>{koks}; }},
        {"gross profit descending",
         [](PrecuAtlase&, Kartosana& k) {
             k = {"BRUTO_SUMMA", Dilstosi};
         },
         [&] {
             return QList<qint64>{maize, udens, koks};
         }},
        {"unknown sort field: by name",
         [](PrecuAtlase&, Kartosana& k) {
             k = {"GNOS; --", Augosi};
         },
         [&] {
             return QList<qint64>{koks, maize, udens};
         }},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        BrutoPieprasijums p = pieprasijums();
        PrecuAtlase a;
        // The sort is changed in the request itself, but the filter is a separate object, so it
        // has to be turned into a condition after this call, not before.
        g.iestatit(a, p.kartosana);
        p.atlase = PrecuAtlasesNosacijums(a, "N_KLPREC.ISPRKLIENT");
        EXPECT_EQ(preces(saraksts(p)), g.gaida());
    }
}

// The row figures against the per-row statements of the window's own description, run per row here.
TEST_F(BrutoDatiTests, RowFiguresEqualThePerRowStatements) {
    // Five entries over two departments, covering all four kinds and giving both departments a
    // gross profit entry.
    const QString def =
        QStringLiteral("|Zovade artikuls||ISNODALA_%1_DAUDZ||ISNODALA_%1_IEP||ISNODALA_%2_PARD||"
                       "ISNODALA_%2_BRUTO||ISNODALA_%1_BRUTO|")
            .arg(nodala)
            .arg(veikals);
    const BrutoPieprasijums p = pieprasijums(def);
    BrutoRinduAprekins a;
    a.ielasit(z.conn(), nullptr, p);
    // Sales value of a line: price with its surcharge, times quantity, times the extra discount,
    // where -10 means a factor of 0.90. A null discount counts as 0; otherwise the product would
    // be null and SUM would skip the line.
    const QString realiz =
        "(L.CENA*(1.00+L.PIECENOJ/100.00)*L.DAUDZUMS)*(1.00+COALESCE(L.SKONTO_ATL,0)/100.00)";
    int parbauditi = 0;
    for (const Rinda& r : saraksts(p)) {
        for (const AtverumaIeraksts& e : p.definicija.nodalas) {
            db::Query q(z.conn(),
                        "SELECT SUM(L.DAUDZUMS), SUM(L.IEP_CENA*L.DAUDZUMS), SUM(" + realiz +
                            ") FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE L.ISPRECE = "
                            ":P AND H.ISNODALA = :N AND H.DATUMS BETWEEN '01.03.2024' AND '31.03.2024'");
            q.setParam(u"P", r.prece);
            q.setParam(u"N", e.nodala);
            q.open();
            const double d = q.field(0).asDouble(), i = q.field(1).asDouble(), s = q.field(2).asDouble();
            // Whatever is not one of the three named kinds is taken as gross profit, sales less
            // purchase: bread in the shop gives 9.00 - 4.80 = 4.20.
            const double gaida = e.veids == "DAUDZ"  ? d
                                 : e.veids == "IEP"  ? i
                                 : e.veids == "PARD" ? s
                                                     : s - i;
            EXPECT_NEAR(a.nodalasVertiba(e, r.prece), gaida, 1e-9)
                << r.prece << " " << e.nosaukums().toStdString();
            ++parbauditi;
        }
        // The group's total is limited to the departments of the definition, the same ones its
        // share is measured against. The definition must name at least one here, since an empty IN
        // list is not valid SQL.
        db::Query g(z.conn(),
                    "SELECT SUM(" + realiz +
                        ") - SUM(L.IEP_CENA*L.DAUDZUMS) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = "
                        "L.ISPAVOUT JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE K.ISPRGRUPA = :G AND "
                        "H.ISNODALA IN (" +
                        p.definicija.AtverumaNodalas() +
                        ") AND H.DATUMS BETWEEN '01.03.2024' AND '31.03.2024'");
        g.setParam(u"G", r.grupa);
        g.open();
        const double grupasBruto = g.field(0).asDouble();
        const std::optional<double> dala = a.BrutoProcentsGrupa(r.grupa, r.bruto);
        if (grupasBruto == 0) {
            EXPECT_FALSE(dala) << r.prece; // timber sells at cost: its group's gross profit is 0
        } else {
            ASSERT_TRUE(dala) << r.prece;
            EXPECT_NEAR(*dala, r.bruto / grupasBruto * 100, 1e-9);
        }
        // Timber's group is top-level with parent 0, so it has no category name.
        EXPECT_EQ(a.Kategorija(r.parent), r.prece == koks ? QString() : QStringLiteral("Pārtika"));
    }
    // Three goods times five entries; the count keeps the test from passing on an empty list.
    EXPECT_EQ(parbauditi, 15);
    // bread: 5.80 of its group's 1.60 + 2.00 + 4.20 in the two departments, over 100 %
    EXPECT_NEAR(*a.BrutoProcentsGrupa(grupa, 5.80), 5.80 / 7.80 * 100, 1e-9);
    // without a gross-profit entry no share at all
    BrutoRinduAprekins bez;
    // The definition names a department but asks only for its purchase sum, so the group's gross
    // profit is not available.
    bez.ielasit(z.conn(), nullptr, pieprasijums(QStringLiteral("|ISNODALA_%1_IEP|").arg(nodala)));
    EXPECT_FALSE(bez.BrutoProcentsGrupa(grupa, 5.80));
    // without any department in the definition the list is every department's, and so is the group's
    BrutoRinduAprekins visas;
    visas.ielasit(z.conn(), nullptr, pieprasijums(QString()));
    const double visuBruto = db::scalar<double>(z.conn(),
                                                "SELECT SUM(" + realiz +
                                                    ") - SUM(L.IEP_CENA*L.DAUDZUMS) FROM O_PRCOUT L JOIN "
                                                    "O_PAVOUT H ON H.ISN = L.ISPAVOUT JOIN N_KLPREC "
                                                    "K ON K.ISN = L.ISPRECE WHERE K.ISPRGRUPA = :G AND "
                                                    "H.DATUMS BETWEEN '01.03.2024' AND '31.03.2024'",
                                                {{"G", grupa}}, 0.0);
    // Guards the division below.
    ASSERT_NE(visuBruto, 0);
    ASSERT_TRUE(visas.BrutoProcentsGrupa(grupa, 5.80));
    EXPECT_NEAR(*visas.BrutoProcentsGrupa(grupa, 5.80), 5.80 / visuBruto * 100, 1e-9);
    // the "%" column: gross profit as a share of the sales, none without sales
    EXPECT_NEAR(*BrutoProcentsNoRealizacijas(2.5, 10), 25, 1e-9);
    EXPECT_NEAR(*BrutoProcentsNoRealizacijas(-1, 4), -25, 1e-9);
    EXPECT_FALSE(BrutoProcentsNoRealizacijas(3, 0));
}

// The list (with a goods filter), a department's sums and the groups' gross profit each drive from a
// date index of the waybills (the date or the department-and-date one) and reach the lines by
// waybill key, whatever the statistics.
TEST_F(BrutoDatiTests, PeriodStatementsDriveFromTheWaybillDateIndex) {
    PrecuAtlase a;
    a.meklet = "A";
    BrutoPieprasijums p = pieprasijums(QStringLiteral("|ISNODALA_%1_DAUDZ||ISNODALA_%1_BRUTO|").arg(nodala));
    p.atlase = PrecuAtlasesNosacijums(a, "N_KLPREC.ISPRKLIENT");
    const std::pair<const char*, BrutoSql> gadijumi[] = {{"list", BrutoSarakstaSql(p)},
                                                         {"department", BrutoNodalasSql(p, nodala)},
                                                         {"groups", BrutoGrupuSql(p)}};
    // The pattern leaves the index name open at its end and accepts either date index, whichever
    // the optimizer picks.
    const QRegularExpression datumaIndekss(QStringLiteral("O_PAVOUT INDEX \\(O_PAVOUT_(DATUMS|NODALA_DAT)"));
    for (const auto& [nosaukums, sql] : gadijumi) {
        db::Query q(z.conn(), sql.teksts);
        // The plan is asked for without binding values or opening the query, so no rows are
        // needed.
        const QString plans = q.plan();
        EXPECT_TRUE(plans.contains(datumaIndekss)) << nosaukums << ": " << plans.toStdString();
        EXPECT_TRUE(plans.contains("O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)"))
            << nosaukums << ": " << plans.toStdString();
        // In a Firebird plan NATURAL means reading a table from end to end; it must not appear for
        // any table of the statement.
        EXPECT_FALSE(plans.contains("NATURAL")) << nosaukums << ": " << plans.toStdString();
    }
}

} // namespace
