// The catalogue sent into the shop: the rows as the builder makes them from our database (which goods
// qualify, prices, names by language, tags, keywords, web groups, weight classes), then whole runs of
// both layouts against the shop's database kept as dumps, a changed group replaced, a failure after
// the reads that leaves the shop whole, pictures, attributes in pages, filters and options.
#include "exchange/eshop/opencart/OpencartKatalogs.h"
#include "platform/core/Error.h"
#include "tests/exchange/eshop/opencart/OcVeikals.h"
#include "tests/peers/OpenCartKatalogsDb.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/TestDatabase.h"
#include "tests/testlib/VisasTiesibas.h"
#include <gtest/gtest.h>

namespace {

using namespace octest;

// Groups 9410 Dārzs (top), 9411 under it, 9412 hidden, 9413 under the hidden one; goods with stock in
// department 9001, one with none, one without stock but offered anyway, one hidden, two of one code.
void musuKatalogs(db::Connection& c) {
    // The first statements hide whatever goods and groups the database already holds and clear
    // stock and attributes, so the exact id lists in the tests contain only the rows added here.
    // They must stay ahead of the inserts, since the updates have no WHERE and would hide the new
    // rows as well. A parent group is also inserted before its child. Item 9502 has 2 in
    // department 9001 and 50 in 9002; the 50 must never show up in a result, because the settings
    // name only 9001.
    izpildit(c, {
        "UPDATE N_KLPREC SET WEB_NESUTIT = 'T'", "UPDATE N_PRGRUP SET WEB_NESUTIT = 'T'", "DELETE FROM O_TEKATLIK",
        "DELETE FROM O_ATRIBUTI",
        "UPDATE OR INSERT INTO N_ISI2 (ISN, WWW_KODS_GNOS, WWW_KODS_GNOS2, WWW_KODS_GNOS3, WWW_KODS_GNOS4, "
        "WWW_KODS_GNOS_RUS) VALUES (10, 1, 2, NULL, NULL, 3) MATCHING (ISN)",
        "UPDATE OR INSERT INTO N_DEPART (ISN, GNOS, CENKODS) VALUES (9001, 'Veikals', 3) MATCHING (ISN)",
        "UPDATE OR INSERT INTO N_PAPILDGRUP3 (ISN, GNOS) VALUES (937, 'Acme') MATCHING (ISN)",
        "INSERT INTO N_PRGRUP (ISN, GNOS, GNOS2, GNOS_RUS, GRUPKOD, KODS, WEB_NESUTIT, EDITDAT) VALUES "
        "(9410, 'Dārza zovade', 'Garden & yard', 'Сад', '15', 'A', 'F', '2026-12-01')",
        "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD, KODS, WEB_NESUTIT, WWW_SEO, EDITDAT) VALUES "
        "(9411, 9410, '01~Instrumenti', 'A1', 'B', 'F', 'Tools+Parts', '2026-12-01')",
        "INSERT INTO N_PRGRUP (ISN, GNOS, KODS, WEB_NESUTIT) VALUES (9412, 'Slēpta', 'C', 'T')",
        "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, KODS, WEB_NESUTIT, EDITDAT) VALUES "
        "(9413, 9412, 'A|B~C', 'D', 'F', '2026-12-01')",
        "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, ISPAPILDGRUP3, GNOS, INOS, GNOS2, GNOS_RUS, ARTIKULS, ARTIKULS3, WWW_COMENT, "
        "WWW_COMENT2, MERVIENIBA, WEB_NESUTIT, PARDCENA1, PARDCENA3, PARDCENA11, WEB_NEW, WEB_NEW_DATLIDZ, EXPSVARI, "
        "LITRAZA, EDITDAT) VALUES (9501, 9410, 937, 'Galds ķirsis', 'Galds', 'Cherry table', '', 'AB 12/3', 'ABC', "
        "'Koka galds', 'Wooden table', 'gabali', 'F', 10, 12.5, 14, 'T', '2026-12-31', 'T', 1.5, '2026-12-01')",
        "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS, MERVIENIBA, WEB_NESUTIT, PARDCENA1, PARDCENA3, PARDCENA11, "
        "ISPRGRUPAVEL, EDITDAT) VALUES (9502, 9411, 'Āmurs|Hammer', '123', 'gabals', 'F', 5, 4, 3, '|9410|9411|', '2026-12-01')",
        "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, WEB_NESUTIT, PARDCENA1, EDITDAT) VALUES (9503, 9410, 'Bez atlikuma', 'F', "
        "1, '2026-12-01')",
        "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, WEB_NESUTIT, WWW_ARI0, MERVIENIBA, PARDCENA1, EDITDAT) VALUES (9504, 9410, "
        "'Pēc pasūtījuma', 'F', 'T', 'kg', 2, '2026-12-01')",
        "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, WEB_NESUTIT, PARDCENA1, EDITDAT) VALUES (9505, 9410, 'Izņemta', 'T', 1, "
        "'2026-12-01')",
        "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, WEB_NESUTIT, PARDCENA1, ISPRGRUPAVEL, EDITDAT) VALUES (9506, 9412, "
        "'Savā grupā', 'F', 7, '|9411|', '2026-12-01')",
        "INSERT INTO O_TEKATLIK (ISN, ISPRECE, ISNODALA, ATLIKUMS) VALUES (99001, 9501, 9001, 3.5)",
        "INSERT INTO O_TEKATLIK (ISN, ISPRECE, ISNODALA, ATLIKUMS) VALUES (99002, 9502, 9001, 2)",
        "INSERT INTO O_TEKATLIK (ISN, ISPRECE, ISNODALA, ATLIKUMS) VALUES (99003, 9502, 9002, 50)",
        "INSERT INTO O_TEKATLIK (ISN, ISPRECE, ISNODALA, ATLIKUMS) VALUES (99004, 9505, 9001, 1)",
        "INSERT INTO O_TEKATLIK (ISN, ISPRECE, ISNODALA, ATLIKUMS) VALUES (99005, 9506, 9001, 1)",
    });
}

// Base settings shared by the tests; versija picks the shop layout, 2 or 3. The dates are fixed so
// that results do not depend on the day the test runs. A test that wants only the new and changed
// rows sets visas to false on its own copy.
OcKatalogaIestatijumi iest(int versija) {
    OcKatalogaIestatijumi i;
    i.versija = versija;
    i.nodalas = {9001};
    // Department 9001 carries CENKODS 3 in the fixture, so under layout 3 its price comes from
    // PARDCENA3: 12.5 for item 9501, not the 10 of PARDCENA1.
    i.cenuNodala = 9001;
    i.sodien = QDate(2026, 12, 15);
    // This moment lies before the fixture's usual edit date of 2026-12-01. A test that sets visas
    // to false but leaves this value therefore still sees those rows as changed.
    i.pedejaReize = QDateTime(QDate(2026, 11, 1), QTime(15, 0));
    i.ftpMape = QStringLiteral("/public_html/image/catalog/images/");
    return i;
}

// A shop state written by hand, so the builder can be tested without reading it from a server. Its
// numbers are chosen to be recognised in the results: 4 is the shop's own kg class, 10 is the
// first id free for a new class, and the one known keyword belongs to category 9410. The lists of
// products and categories stay empty, which stands for a shop that has none of ours; the tests of
// changed rows fill them in.
OcVeikalaStavoklis triValodas() {
    OcVeikalaStavoklis st;
    st.valodas = {1, 2, 3};
    st.svaraKlases = {{QStringLiteral("kg"), 4}};
    st.nakamaSvaraKlase = 10;
    st.quantityDecimal = true;
    st.atslegvardi = {{QStringLiteral("category_id=9410"), {1}}};
    return st;
}

// Finds the first row whose first column equals the id. The pointer leads into the vector passed
// in, so it is valid only while that vector lives unchanged. A null result means there is no such
// row, and the grouping test uses that to assert that a product is absent.
const std::vector<db::Value>* rinda(const std::vector<std::vector<db::Value>>& r, qint64 id) {
    for (const auto& x : r)
        if (x[0].toInt64() == id) return &x;
    return nullptr;
}

TEST(OcKatalogsTeksti, KeywordsAndPicturePaths) {
    // Each row gives the layout version, a ready keyword, the two names, the article and the
    // expected result. A ready keyword wins over the names. Otherwise the non-empty parts are
    // joined by hyphens, accents are dropped, and a space, a slash or an ampersand each become one
    // hyphen, so " & " gives three. A name holding '|' is cut there and the second name is left
    // out: "Galds|Table" with "X" gives "Galds". Version 2 keeps a plus sign, while version 3
    // turns it into a hyphen.
    struct Gad {
        int v;
        const char *seo, *nos, *nos2, *art, *sagaida;
    } gad[] = {
        {2, "", "Galds ķirsis", "Cherry table", "AB 12/3", "Galds-kirsis-Cherry-table-AB-12-3"},
        {3, "Mans & tavs", "X", "", "", "Mans---tavs"},
        {2, "", "Galds|Table", "X", "", "Galds"},
        {2, "A+B", "", "", "", "A+B"},
        {3, "A+B", "", "", "", "A-B"},
        {3, "", "Dārza zovade", "Garden & yard", "", "Darza-zovade-Garden---yard"},
        {2, "", "Teksts \"ar\" pēdiņām", "", "", "Teksts-ar-pedinam"},
    };
    for (const Gad& g : gad)
        EXPECT_EQ(OcAtslegasTeksts(g.v, QString::fromUtf8(g.seo), QString::fromUtf8(g.nos), QString::fromUtf8(g.nos2),
                                   QString::fromUtf8(g.art)),
                  QString::fromUtf8(g.sagaida))
            << g.nos;
    // Category names: the text after '|' or '~' is kept, and the group's name stands in only when
    // the given name itself is empty, so "X|" yields an empty text and not "G". With nogriezt set,
    // a leading number word is removed, "0101 Instrumenti" giving "Instrumenti". A first word of
    // letters or a leading space leaves the text as it was.
    struct Nos {
        const char *vards, *grupa;
        bool nogriezt;
        const char* sagaida;
    } nos[] = {
        {"01~Dārza zovade", "G", false, "Dārza zovade"}, {"A|B~C", "G", false, "C"}, {"X|", "G", false, ""},
        {"", "Grupa", false, "Grupa"},                   {"0101 Instrumenti", "G", true, "Instrumenti"},
        {"0101 Instrumenti", "G", false, "0101 Instrumenti"}, {"Instrumenti", "G", true, "Instrumenti"},
        {"Instrumentu komplekti", "G", true, "Instrumentu komplekti"}, {" Sākas ar atstarpi", "G", true, " Sākas ar atstarpi"},
    };
    for (const Nos& n : nos)
        EXPECT_EQ(OcKategorijasNosaukums(QString::fromUtf8(n.vards), QString::fromUtf8(n.grupa), n.nogriezt),
                  QString::fromUtf8(n.sagaida))
            << n.vards;
    // The path written to the shop's image columns starts after the "image/" folder of the upload
    // directory. A directory without that folder is used as it stands.
    EXPECT_EQ(AttelaCels(QStringLiteral("/public_html/image/catalog/images/")), "catalog/images/");
    EXPECT_EQ(AttelaCels(QStringLiteral("shopfiles/")), "shopfiles/");
}

// Three catalogues are built from the same rows: layout 3, layout 2, and layout 3 for a firm with
// old prices. Nothing is sent, so a failure here points at the builder and not at the writing.
// Columns are read by position, and the positions differ between the layouts.
TEST(OcKatalogsBuvetajs, GoodsQualifyPricedNamedAndLinkedAsTheLayoutSays) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    musuKatalogs(c);
    const OcVeikalaStavoklis st = triValodas();
    OcKatalogaSaites s;
    QStringList zinas;
    s.zina = [&](const QString& t) { zinas << t; };
    Klusa g;

    OcKatalogs k3 = BuvetOcKatalogu(c, iest(3), st, s, g);
    // stock, offered anyway, or a web group of its own in a hidden group; none without stock
    std::vector<qint64> ids;
    for (const auto& p : k3.produkti)
        ids.push_back(p[0].toInt64());
    // The comparison includes the order, so the products must come by ascending id. Item 9503 is
    // left out because it has no stock, and 9505 because it is marked hidden although it has 1 in
    // stock.
    EXPECT_EQ(ids, (std::vector<qint64>{9501, 9502, 9504, 9506}));
    const auto& p1 = *rinda(k3.produkti, 9501);
    EXPECT_EQ(p1[1].toString(), "");        // sku
    EXPECT_EQ(p1[3].toString(), "ABC");     // ean
    EXPECT_DOUBLE_EQ(p1[11].toDouble(), 12.5); // the department's price number 3
    EXPECT_DOUBLE_EQ(p1[13].toDouble(), 3.5);
    // The date comes from WEB_NEW_DATLIDZ of an item marked WEB_NEW. An item without one gets
    // 1900-01-01 in the same column, as 9504 shows below.
    EXPECT_EQ(p1[15].toString(), "2026-12-31");
    // The state has no class for this unit, so it takes the first free id, 10. Units are matched
    // by their first four letters: "gabali" and "gabals" both become "gaba" and share the class,
    // which is why just one new class is expected further down, under the name met first.
    EXPECT_EQ(p1[17].toInt(), 10);          // gabali: a new class
    EXPECT_EQ(p1[24].toInt(), 1);           // scales goods, not piece goods
    EXPECT_EQ(rinda(k3.produkti, 9502)->at(17).toInt(), 10); // gabals: the same key gaba
    EXPECT_EQ(rinda(k3.produkti, 9504)->at(17).toInt(), 4);  // kg: the shop's own class
    EXPECT_TRUE(rinda(k3.produkti, 9506)->at(17).isNull()); // no unit
    EXPECT_EQ(rinda(k3.produkti, 9504)->at(15).toString(), "1900-01-01");
    ASSERT_EQ(k3.svaraKlases.size(), 1u);
    EXPECT_EQ(k3.svaraKlases[0].nosaukums, "gabali");
    EXPECT_EQ(k3.svaraKlases[0].vieniba, "gaba");

    // names: language 2 the second texts, 3 the Russian (empty: the main), 1 the main; cut at '|'
    std::map<std::pair<qint64, int>, std::pair<QString, QString>> apr;
    for (const auto& d : k3.produktuApraksti)
        apr[{d[0].toInt64(), d[1].toInt()}] = {d[2].toString(), d[5].toString()};
    EXPECT_EQ((apr[{9501, 1}].first), "Galds ķirsis");
    EXPECT_EQ((apr[{9501, 2}].first), "Cherry table");
    EXPECT_EQ((apr[{9501, 3}].first), "Galds ķirsis");
    // The articles ARTIKULS and ARTIKULS3 are each followed by '|', the last one too. An empty
    // article adds nothing, so 9502 with a single article gives "123|".
    EXPECT_EQ((apr[{9501, 1}].second), "AB 12/3|ABC|");
    EXPECT_EQ((apr[{9502, 1}].first), "Āmurs");
    EXPECT_EQ((apr[{9502, 1}].second), "123|");
    // Four products in three languages: a description row is written for a language even when the
    // item has no text of its own in it.
    EXPECT_EQ(k3.produktuApraksti.size(), 12u);

    std::set<std::pair<qint64, qint64>> saites;
    for (const auto& x : k3.produktuKategorijas)
        saites.insert({x[0].toInt64(), x[1].toInt64()});
    // The item's own group is linked first of all, and the groups listed in ISPRGRUPAVEL are added
    // to it. Item 9506 keeps the link to its hidden group 9412 and gains 9411. A set is compared,
    // so the order of the links does not matter here.
    EXPECT_EQ(saites, (std::set<std::pair<qint64, qint64>>{
                          {9501, 9410}, {9502, 9411}, {9502, 9410}, {9504, 9410}, {9506, 9412}, {9506, 9411}}));

    // keywords: the category the shop has goes to the updates, the rest are new
    std::map<QString, std::pair<QString, bool>> kw;
    // The map is keyed by the query text, so a later row with the same query replaces an earlier
    // one. The flag tells whether the shop already has a keyword for that query and must have it
    // updated; in this state that holds for category 9410 alone.
    for (const auto& a : k3.atslegvardi)
        kw[a.query] = {a.keyword, a.atjaunot};
    EXPECT_EQ(kw["category_id=9410"], std::make_pair(QStringLiteral("Darza-zovade-Garden---yard"), true));
    // The group's WWW_SEO text "Tools+Parts" is used instead of its name, with the plus sign
    // turned into a hyphen as layout 3 requires.
    EXPECT_EQ(kw["category_id=9411"].first, "Tools-Parts");
    EXPECT_EQ(kw["product_id=9501"], std::make_pair(QStringLiteral("Galds-kirsis-Cherry-table-AB-12-3"), false));

    // categories in 3.0 order (KODS): the hidden parent makes 9413 a top category with its full depth
    std::vector<qint64> grupas;
    for (const auto& r : k3.kategorijas)
        grupas.push_back(r[0].toInt64());
    // The order follows KODS: A, B, D. Group 9412 with code C is hidden and gets no row, yet its
    // child 9413 is still sent.
    EXPECT_EQ(grupas, (std::vector<qint64>{9410, 9411, 9413}));
    const auto& g13 = *rinda(k3.kategorijas, 9413);
    // The parent 9412 is not sent, so the parent column holds 0 and the next one marks the
    // category as a top one. Otherwise the row would refer to a category the shop does not have.
    EXPECT_EQ(g13[2].toInt(), 0);
    EXPECT_EQ(g13[3].toInt(), 1);
    EXPECT_EQ(g13[5].toInt(), 2); // no code: the second top category
    EXPECT_EQ(rinda(k3.kategorijas, 9411)->at(5).toInt(), 1); // A1 under the first top category
    // The group code "15" is a number and becomes the sort order unchanged. The code "A1" of 9411
    // and the missing code of 9413 cannot be used that way, so those two get a counted position
    // instead.
    EXPECT_EQ(rinda(k3.kategorijas, 9410)->at(5).toInt(), 15);
    std::vector<std::tuple<qint64, qint64, int>> cels;
    for (const auto& r : k3.cels)
        cels.emplace_back(r[0].toInt64(), r[1].toInt64(), r[2].toInt());
    // Each row holds the category, a category on its path and the level, counted from the category
    // itself upwards. Group 9411 thus gives itself at 0 and 9410 at 1. A group without a parent
    // gets a second row with 0 as its ancestor. The path of 9413 still names the hidden 9412,
    // although its parent column says 0.
    EXPECT_EQ(cels, (std::vector<std::tuple<qint64, qint64, int>>{
                        {9410, 9410, 0}, {9410, 0, 0}, {9411, 9411, 0}, {9411, 9410, 1}, {9413, 9413, 0}, {9413, 9412, 1}}));
    std::map<std::pair<qint64, int>, QString> gn;
    for (const auto& d : k3.kategorijuApraksti)
        gn[{d[0].toInt64(), d[1].toInt()}] = d[2].toString();
    EXPECT_EQ((gn[{9410, 2}]), "Garden & yard");
    EXPECT_EQ((gn[{9410, 3}]), "Сад");
    EXPECT_EQ((gn[{9411, 1}]), "Instrumenti");
    EXPECT_EQ((gn[{9413, 1}]), "C");

    // 2.0: the first price, the hidden group's item with web groups is not sendable
    OcKatalogs k2 = BuvetOcKatalogu(c, iest(2), st, s, g);
    ids.clear();
    for (const auto& p : k2.produkti)
        ids.push_back(p[0].toInt64());
    EXPECT_EQ(ids, (std::vector<qint64>{9501, 9502, 9504}));
    // Layout 2 has its price in column 4, not 11, and takes PARDCENA1 without regard to the
    // department's price number: 10 where layout 3 gave 12.5.
    EXPECT_DOUBLE_EQ(rinda(k2.produkti, 9501)->at(4).toDouble(), 10);
    EXPECT_EQ(k2.produktaKolonnas.size(), 9u);

    // a firm whose sale price 11 is the old price: 14 over 12.5, while 3 under 4 leaves 4
    OcKatalogaIestatijumi v = iest(3);
    // The old price rule applies when the firm's registration number is found in the list below,
    // so both must hold the same text. With the rule on, the higher of PARDCENA11 and the
    // department's price is sent. The visasPreces setting is separate and lets in 9503, which has
    // no stock.
    v.firmasRegNr = QStringLiteral("40003000001");
    v.vecasCenasRegNr = {QStringLiteral("40003000001")};
    v.visasPreces = true;
    OcKatalogs kv = BuvetOcKatalogu(c, v, st, s, g);
    EXPECT_DOUBLE_EQ(rinda(kv.produkti, 9501)->at(11).toDouble(), 14);
    EXPECT_DOUBLE_EQ(rinda(kv.produkti, 9502)->at(11).toDouble(), 4);
    EXPECT_DOUBLE_EQ(rinda(kv.produkti, 9503)->at(13).toDouble(), 1); // no stock: 1 with every goods item sent
}

TEST(OcKatalogsBuvetajs, GroupedByCodeOneProductOfTheLowestItemWithTheWholeStock) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    musuKatalogs(c);
    // Three items share one code, and one of them, 9505, is hidden. It cannot be a product itself,
    // but its stock still counts towards the group's.
    izpildit(c, {"UPDATE N_KLPREC SET ARTIKULS7 = 'A-1' WHERE ISN IN (9501, 9502, 9505)"});
    OcKatalogaIestatijumi i = iest(3);
    i.grupetPec7 = true;
    OcKatalogaSaites s;
    Klusa g;
    OcKatalogs k = BuvetOcKatalogu(c, i, triValodas(), s, g);
    const auto* p = rinda(k.produkti, 9501);
    // The row is dereferenced right after this, so the test has to stop here if the product is
    // missing.
    ASSERT_TRUE(p);
    EXPECT_EQ(p->at(12).toString(), "A-1");
    // Only department 9001 is summed. The 50 pieces of 9502 in department 9002 stay out of the
    // total.
    EXPECT_DOUBLE_EQ(p->at(13).toDouble(), 6.5); // 3.5 + 2 + 1 of the hidden one
    EXPECT_FALSE(rinda(k.produkti, 9502));
}

TEST(OcKatalogsBuvetajs, AParentCycleEndsAndIsTold) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    musuKatalogs(c);
    // Group 9411 already has 9410 as its parent, so this closes a ring of two. A walk up the
    // parents that waited for an empty parent would never end on it.
    izpildit(c, {"UPDATE N_PRGRUP SET ISPARENT = 9411 WHERE ISN = 9410"});
    OcKatalogaSaites s;
    QStringList zinas;
    s.zina = [&](const QString& t) { zinas << t; };
    Klusa g;
    OcKatalogs k = BuvetOcKatalogu(c, iest(2), triValodas(), s, g);
    // The ring costs no category: both of its members and 9413 are still built. The message is
    // checked only for being there, so its wording may change freely.
    EXPECT_EQ(k.kategorijas.size(), 3u);
    EXPECT_FALSE(zinas.isEmpty());
}

// 2.0 sends a group changed after the last run's moment: later that day, or on a later day at any hour.
TEST(OcKatalogsBuvetajs, TwoPointZeroChangedGroupsByDateAndTimeOfDay) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    musuKatalogs(c);
    izpildit(c, {"UPDATE N_PRGRUP SET EDITDAT = '2026-12-20', EDITLAIKS = '17:00:00' WHERE ISN = 9410",
                 "UPDATE N_PRGRUP SET EDITDAT = '2026-12-21', EDITLAIKS = '10:00:00' WHERE ISN = 9411",
                 "UPDATE N_PRGRUP SET EDITDAT = '2026-12-20', EDITLAIKS = '18:30:00' WHERE ISN = 9413"});
    OcKatalogaIestatijumi i = iest(2);
    i.visas = false;
    // With the last run at 18:00 on the 20th, group 9410 edited at 17:00 that day is old and 9413
    // edited at 18:30 is new. Group 9411 was edited at 10:00, an earlier hour but on the 21st, so
    // it is new too. Comparing date and hour separately would lose it.
    i.pedejaReize = QDateTime(QDate(2026, 12, 20), QTime(18, 0));
    OcKatalogaSaites s;
    Klusa g;
    // the shop has every group already
    OcVeikalaStavoklis st = triValodas();
    // A group the shop lacks is sent whatever its date, so without this line the result would no
    // longer depend on the edit times.
    st.kategorijas = {9410, 9411, 9413};
    EXPECT_EQ(BuvetOcKatalogu(c, i, st, s, g).mainitasGrupas, (std::vector<qint64>{9411, 9413}));
    // Layout 3 ignores the hour and counts the day of the last run itself as changed, so 9410 with
    // its 17:00 now joins the other two.
    i.versija = 3; // 3.0 by the date alone
    EXPECT_EQ(BuvetOcKatalogu(c, i, st, s, g).mainitasGrupas, (std::vector<qint64>{9410, 9411, 9413}));
}

// Only the changed go, and what the shop never took: a goods item without an edit date that the shop
// lacks, one it lacks though its date is older than the last run, and the groups it lacks; those it
// has that did not change stay.
TEST(OcKatalogsBuvetajs, WhatTheShopNeverTookGoesAsChanged) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    musuKatalogs(c);
    izpildit(c, {"UPDATE N_KLPREC SET EDITDAT = NULL WHERE ISN IN (9501, 9502)"});
    OcKatalogaIestatijumi i = iest(3);
    i.visas = false;
    // The fixture's edit dates of 2026-12-01 are older than this, so nothing counts as changed by
    // date. What is sent below is sent because the shop lacks it.
    i.pedejaReize = QDateTime(QDate(2026, 12, 10), QTime(18, 0));
    OcVeikalaStavoklis st = triValodas();
    // Item 9501 has no edit date but is in the shop, so it stays; 9502, also without a date, is
    // missing there and goes. Item 9506 goes despite its older date. The hidden 9505 is missing as
    // well but is not sendable, so it is not reported.
    st.produkti = {9501, 9503, 9504};
    st.kategorijas = {9410};
    OcKatalogaSaites s;
    Klusa g;
    const OcKatalogs k = BuvetOcKatalogu(c, i, st, s, g);
    EXPECT_EQ(k.mainitiProdukti, (std::vector<qint64>{9502, 9506}));
    EXPECT_EQ(k.mainitasGrupas, (std::vector<qint64>{9411, 9413}));
}

// The tables compared with the kept dumps of layout 3. Adding or removing a name here changes what
// is dumped, so both kept files must then be renewed. The failure test extends the list with the
// filter, attribute and option tables.
const QStringList kTabulas3 = {"oc_manufacturer", "oc_manufacturer_to_store", "oc_category", "oc_category_description",
                               "oc_category_path", "oc_category_to_store", "oc_product", "oc_product_description",
                               "oc_product_to_category", "oc_product_to_store", "oc_product_image", "oc_seo_url",
                               "oc_weight_class", "oc_weight_class_description"};

// The catalogue tables and the rows a shop already has before our first run: two languages, a kg
// class, an old keyword for category 9410, and a manufacturer and products that a full run must
// clear away. The prefix is written out in the inserts, so this text fits only a shop created with
// the prefix oc_.
QString veikals3() {
    return testlib::openCartKatalogsDdl(QStringLiteral("oc_"), 3) +
           QStringLiteral("INSERT INTO oc_language (language_id, name, code) VALUES (1, 'Latviešu', 'lv'), (2, 'English', 'en');\n"
                          "INSERT INTO oc_weight_class (weight_class_id, value) VALUES (4, 1);\n"
                          "INSERT INTO oc_weight_class_description VALUES (4, 1, 'Kilograms', 'kg'), (4, 2, 'Kilogram', 'kg');\n"
                          "INSERT INTO oc_seo_url (store_id, language_id, query, keyword) VALUES (0, 1, 'category_id=9410', 'vecs');\n"
                          "INSERT INTO oc_manufacturer VALUES (5, 'Vecs', '', 0);\n"
                          "INSERT INTO oc_product (product_id, model) VALUES (1, 'vecs'), (9505, 'izņemta');\n");
}

// The second run works on the shop as the first one left it, so the dump of changed rows depends
// on the full run before it and the two cannot be swapped or split.
TEST(OcKatalogsVeikals, BothModesOfTheThreeLayoutGiveTheKeptDumps) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    musuKatalogs(c);
    jaunsVeikals(QStringLiteral("oc_"), 3, veikals3());
    auto s = OcSavienojums::Pieslegties(iestatijumi(QStringLiteral("oc_")));
    OcKatalogaSaites sa;
    QStringList statusi;
    sa.statuss = [&](const QString& t) { statusi << t; };
    Klusa g;
    OcKatalogaIestatijumi i = iest(3);
    SutitOcKatalogu(c, testlib::administrators(), *s, i, sa, g);
    EXPECT_TRUE(testlib::matchesGolden(serveris().dump(kTabulas3), QStringLiteral("tests/exchange/eshop/opencart/katalogs_oc3_visas.dump")));
    EXPECT_TRUE(statusi.contains(QStringLiteral("Dzēšu vecos ierakstus")));
    // The shop is in maintenance mode while the catalogue is written, and a finished run must have
    // switched it back.
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT value FROM oc_setting WHERE `key` = 'config_maintenance'")).trimmed(), "0");

    // a changed group and goods item, and the withdrawn one switched off; the others stay
    izpildit(c, {"UPDATE N_PRGRUP SET GNOS = 'Dārzs', EDITDAT = '2026-12-20' WHERE ISN = 9410",
                 "UPDATE N_PRGRUP SET EDITDAT = '2026-01-01' WHERE ISN <> 9410",
                 "UPDATE N_KLPREC SET EDITDAT = '2026-01-01'",
                 "UPDATE N_KLPREC SET GNOS = 'Galds ozols', EDITDAT = '2026-12-20' WHERE ISN = 9501",
                 "UPDATE N_KLPREC SET EDITDAT = '2026-12-20' WHERE ISN = 9505"});
    // The full run removed this withdrawn product along with the other old ones. It is put back so
    // that the next run has a row to switch off.
    serveris().sql(QStringLiteral("INSERT INTO oc_product (product_id, model) VALUES (9505, 'izņemta')"));
    i.visas = false;
    // Rows edited on 2026-12-20 count as changed because layout 3 compares the day alone; the rows
    // moved back to 2026-01-01 do not.
    i.pedejaReize = QDateTime(QDate(2026, 12, 20), QTime(18, 0));
    SutitOcKatalogu(c, testlib::administrators(), *s, i, sa, g);
    EXPECT_TRUE(testlib::matchesGolden(serveris().dump(kTabulas3), QStringLiteral("tests/exchange/eshop/opencart/katalogs_oc3_mainitas.dump")));
}

TEST(OcKatalogsVeikals, BothModesOfTheTwoLayoutGiveTheKeptDumps) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    musuKatalogs(c);
    // Layout 2 also compares the hour of the edit, so every group is given one. At 16:00 it lies
    // before the 18:00 of the last run set below.
    izpildit(c, {"UPDATE N_PRGRUP SET EDITLAIKS = '16:00:00'"});
    // This shop has no table prefix. The empty text has to be given both here and in the
    // connection settings, or the run would look for tables under other names.
    jaunsVeikals(QString(), 2,
                 testlib::openCartKatalogsDdl(QString(), 2) +
                     QStringLiteral("INSERT INTO language (language_id, name, code) VALUES (1, 'Latviešu', 'lv'), (3, 'Русский', 'ru');\n"
                                    "INSERT INTO url_alias (query, keyword) VALUES ('product_id=9501', 'vecs');\n"));
    auto s = OcSavienojums::Pieslegties(iestatijumi(QString()));
    OcKatalogaSaites sa;
    Klusa g;
    OcKatalogaIestatijumi i = iest(2);
    const QStringList tab = {"manufacturer", "category", "category_description", "category_path", "product",
                             "product_description", "product_to_category", "product_to_store", "url_alias"};
    SutitOcKatalogu(c, testlib::administrators(), *s, i, sa, g);
    EXPECT_TRUE(testlib::matchesGolden(serveris().dump(tab), QStringLiteral("tests/exchange/eshop/opencart/katalogs_oc2_visas.dump")));
    // the group changed after the last run's moment: its rows are replaced, without a duplicate key
    izpildit(c, {"UPDATE N_PRGRUP SET GNOS = 'Dārzs', EDITDAT = '2026-12-20', EDITLAIKS = '19:00:00' WHERE ISN = 9410",
                 "UPDATE N_KLPREC SET EDITDAT = '2026-01-01'"});
    // Only group 9410 is newer than the last run: it was edited at 19:00 on the same day, against
    // 18:00. The other groups keep their earlier December date and the goods were moved back to
    // January, so their rows in the shop must stay as the full run wrote them.
    i.visas = false;
    i.pedejaReize = QDateTime(QDate(2026, 12, 20), QTime(18, 0));
    SutitOcKatalogu(c, testlib::administrators(), *s, i, sa, g);
    EXPECT_TRUE(testlib::matchesGolden(serveris().dump(tab), QStringLiteral("tests/exchange/eshop/opencart/katalogs_oc2_mainitas.dump")));
}

TEST(OcKatalogsVeikals, NothingSendableEmptiesAndAFailureAfterTheReadsLeavesTheCatalogue) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    musuKatalogs(c);
    // The filter, attribute and option tables get rows too. Otherwise the zero counted at the end
    // could not tell a table that was emptied from one that never held anything.
    jaunsVeikals(QStringLiteral("oc_"), 3,
                 veikals3() + QStringLiteral(
                                  "INSERT INTO oc_category (category_id, top, status) VALUES (3, 1, 1);\n"
                                  "INSERT INTO oc_category_path VALUES (3, 3, 0);\n"
                                  "INSERT INTO oc_filter VALUES (1, 1, 1);\nINSERT INTO oc_filter_description VALUES (1, 1, 1, 'F');\n"
                                  "INSERT INTO oc_product_filter VALUES (1, 1);\nINSERT INTO oc_category_filter VALUES (3, 1);\n"
                                  "INSERT INTO oc_product_attribute VALUES (1, 1, 1, 'A');\n"
                                  "INSERT INTO oc_option_value (option_value_id, option_id, sort_order) VALUES (1, 1, 1);\n"
                                  "INSERT INTO oc_option_value_description VALUES (1, 1, 1, 'V');\n"
                                  "INSERT INTO oc_product_option (product_id, option_id, value, required) VALUES (1, 1, '', 0);\n"));
    auto s = OcSavienojums::Pieslegties(iestatijumi(QStringLiteral("oc_")));
    OcKatalogaSaites sa;
    Klusa g;
    // This hook is called after the shop has entered maintenance mode and before the catalogue is
    // changed. The first check proves the former, and the error thrown next breaks the run off at
    // that very point.
    sa.pirmsRakstisanas = [&] {
        EXPECT_EQ(serveris().sql(QStringLiteral("SELECT value FROM oc_setting WHERE `key` = 'config_maintenance'")).trimmed(), "1");
        throw core::Error(QStringLiteral("pārtraukts"));
    };
    const QStringList visas = kTabulas3 + QStringList{"oc_filter", "oc_filter_description", "oc_product_filter",
                                                      "oc_category_filter", "oc_product_attribute", "oc_option_value",
                                                      "oc_option_value_description", "oc_product_option"};
    const QString pirms = serveris().dump(visas);
    EXPECT_THROW(SutitOcKatalogu(c, testlib::administrators(), *s, iest(3), sa, g), core::Error);
    // The dump covers the catalogue only. The maintenance setting lives in oc_setting, so it is
    // checked on its own: it must be back to 0 even though the run ended with an error.
    EXPECT_EQ(serveris().dump(visas), pirms);
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT value FROM oc_setting WHERE `key` = 'config_maintenance'")).trimmed(), "0");

    // Without clearing the hook the next run would be broken off in the same way.
    sa.pirmsRakstisanas = nullptr;
    // With every item and group hidden the builder has nothing to send. A full run must still
    // delete what the shop has and not treat the empty catalogue as a reason to skip the writing.
    izpildit(c, {"UPDATE N_KLPREC SET WEB_NESUTIT = 'T'", "UPDATE N_PRGRUP SET WEB_NESUTIT = 'T'"});
    SutitOcKatalogu(c, testlib::administrators(), *s, iest(3), sa, g);
    QStringList skaiti;
    for (const char* t : {"manufacturer_to_store", "manufacturer", "category", "category_to_store", "category_description",
                          "category_path", "product", "product_description", "product_to_category", "product_to_store",
                          "product_attribute", "filter", "filter_description", "category_filter", "product_filter",
                          "product_option", "product_option_value", "option_value", "option_value_description"})
        skaiti << QStringLiteral("(SELECT COUNT(*) FROM oc_%1)").arg(QLatin1String(t));
    // The counts are added up in one query. As none can be negative, a sum of 0 means that each
    // table is empty.
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT ") + skaiti.join(QStringLiteral(" + "))).trimmed(), "0");
    // the units and the keywords stay
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT COUNT(*) FROM oc_weight_class")).trimmed(), "1");
}

// A package of categories the shop refuses is told once and the run goes on; the rows not taken are
// those of that package and of every package after it, which were never tried.
TEST(OcKatalogsVeikals, RefusedRowsAreCountedWithThoseNeverTried) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    musuKatalogs(c);
    jaunsVeikals(QStringLiteral("oc_"), 3, veikals3());
    auto s = OcSavienojums::Pieslegties(iestatijumi(QStringLiteral("oc_")));
    OcKatalogaSaites sa;
    QStringList kludas;
    sa.kluda = [&](const QString& tags, const QString&) { kludas << tags; };
    Klusa g;
    OcKatalogaIestatijumi i = iest(3);
    // One row a package, so that refusing a single category refuses exactly one package and the
    // count of rows not taken can be worked out.
    i.paka = 1;
    const OcRakstisanasRezultats visas = SutitOcKatalogu(c, testlib::administrators(), *s, i, sa, g);
    EXPECT_EQ(visas.nepienemtas, 0);
    EXPECT_TRUE(kludas.isEmpty());
    const QStringList grupas =
        serveris()
            .sql(QStringLiteral("SELECT category_id FROM oc_category ORDER BY category_id"))
            .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_GE(grupas.size(), 2);
    // The trigger makes the server refuse one category from the middle, so that some packages come
    // before it and some after. With the ids 9410, 9411 and 9413 the index 3 / 2 = 1 picks 9411.
    // The delimiter is changed because the trigger's body contains semicolons itself. The trigger
    // disappears when the next test drops the database.
    serveris().sql(
        QStringLiteral("DELIMITER //\nCREATE TRIGGER ne_sis BEFORE INSERT ON oc_category FOR EACH ROW "
                       "IF NEW.category_id = %1 THEN SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'ne'; "
                       "END IF//\nDELIMITER ;\n")
            .arg(grupas[grupas.size() / 2].trimmed()));
    const OcRakstisanasRezultats r = SutitOcKatalogu(c, testlib::administrators(), *s, i, sa, g);
    const int ienemtas = serveris().sql(QStringLiteral("SELECT COUNT(*) FROM oc_category")).trimmed().toInt();
    EXPECT_LT(ienemtas, grupas.size());
    // Worked through with three groups: 9410 is taken, 9411 is refused and 9413 is never tried, so
    // 1 is in the table and 2 are reported as not taken. The error is nevertheless told once, and
    // the table is named without its prefix.
    EXPECT_EQ(r.nepienemtas, grupas.size() - ienemtas);
    EXPECT_EQ(r.tabulas, QStringList{QStringLiteral("category")});
    EXPECT_EQ(kludas, QStringList{QStringLiteral("TWWWEksports::SendZovadeOC_3_FD")});
    // the goods went on after the refusal
    EXPECT_GT(serveris().sql(QStringLiteral("SELECT COUNT(*) FROM oc_product")).trimmed().toInt(), 0);
}

TEST(OcKatalogsVeikals, PicturesGoUpAndTheirRowsNameThem) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    musuKatalogs(c);
    const QByteArray png = QByteArray::fromHex("89504e470d0a1a0a0000");
    const QByteArray jpg = QByteArray::fromHex("ffd8ffe000104a464946");
    {
        // The pictures are bytes and have to be bound as parameters, which izpildit cannot do with
        // its plain statements. The name P stands in the query twice and is set once.
        db::SaveScope sc(c);
        db::Query u(c, QStringLiteral("UPDATE N_KLPREC SET BILDE = :J, BILDE3 = :P, BILDE7 = :P WHERE ISN = 9501"), &sc.transaction());
        u.setParam(u"J", jpg).setParam(u"P", png).exec();
        sc.commit();
    }
    // An old picture row for 9501 that our data no longer backs. The run has to remove it, and the
    // listing below would show it if it stayed.
    jaunsVeikals(QStringLiteral("oc_"), 3, veikals3() + QStringLiteral("INSERT INTO oc_product_image (product_id, image, sort_order) "
                                                                       "VALUES (9501, 'vecs.JPG', 2);\n"));
    auto s = OcSavienojums::Pieslegties(iestatijumi(QStringLiteral("oc_")));
    OcKatalogaSaites sa;
    QStringList augsup;
    std::vector<qint64> kesa;
    // Stands in for the upload. It gets the name's beginning, the bytes and the item's key, and
    // returns the extension. The run puts that extension into the name it stores, so the rows in
    // the shop agree with what was uploaded: BILDE_3, 9501 and .PNG give BILDE_3_9501.PNG.
    sa.attels = [&](const QString& pref, const QByteArray& b, const QString& key) {
        const QString ext = b.startsWith("\x89PNG") ? QStringLiteral(".PNG") : QStringLiteral(".JPG");
        augsup << pref + QLatin1Char('_') + key + ext;
        return ext;
    };
    sa.dzestKesu = [&](qint64 p) { kesa.push_back(p); };
    Klusa g;
    OcKatalogaIestatijumi i = iest(3);
    i.ftpMape = QStringLiteral("/www/image/catalog/images/");
    i.atteli = true;
    SutitOcKatalogu(c, testlib::administrators(), *s, i, sa, g);
    EXPECT_EQ(augsup, (QStringList{"BILDE_9501.JPG", "BILDE_3_9501.PNG", "BILDE_7_9501.PNG"}));
    // The cache is cleared for every product sent, including those that have no picture.
    EXPECT_EQ(kesa, (std::vector<qint64>{9501, 9502, 9504, 9506}));
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT image FROM oc_product WHERE product_id = 9501")), "catalog/images/BILDE_9501.JPG\n");
    // The main picture goes into the product's own row and the others into this table, with the
    // picture field's number as the sort order: BILDE3 gives 3 and BILDE7 gives 7.
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT product_id, image, sort_order FROM oc_product_image ORDER BY sort_order")),
              "9501\tcatalog/images/BILDE_3_9501.PNG\t3\n9501\tcatalog/images/BILDE_7_9501.PNG\t7\n");
    // with the box cleared nothing goes up and the product names no picture
    augsup.clear();
    i.atteli = false;
    SutitOcKatalogu(c, testlib::administrators(), *s, i, sa, g);
    EXPECT_TRUE(augsup.isEmpty());
    // The brackets tell an empty text from NULL, because CONCAT with a NULL gives NULL and not
    // "[]".
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT CONCAT('[', image, ']') FROM oc_product WHERE product_id = 9501")), "[]\n");
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT COUNT(*) FROM oc_product_image")), "0\n");
}

TEST(OcKatalogsVeikals, TwoAndAHalfThousandProductsGoInThreePackages) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    musuKatalogs(c);
    {
        // The block adds 2496 goods offered without stock, which with the four sendable ones of
        // the fixture makes 2500. They are committed before the run starts, so the builder finds
        // them.
        db::SaveScope sc(c);
        c.executeImmediate(QStringLiteral("EXECUTE BLOCK AS DECLARE n INTEGER = 0; BEGIN WHILE (n < 2496) DO BEGIN "
                                          "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, WEB_NESUTIT, WWW_ARI0) VALUES (30000 + :n, "
                                          "9410, 'P', 'F', 'T'); n = n + 1; END END"),
                           &sc.transaction());
        sc.commit();
    }
    jaunsVeikals(QStringLiteral("oc_"), 3, veikals3());
    auto s = OcSavienojums::Pieslegties(iestatijumi(QStringLiteral("oc_")));
    OcKatalogaSaites sa;
    QStringList pakas;
    // The run reports other steps through the same hook, so only the messages about inserting
    // products are kept.
    sa.statuss = [&](const QString& t) {
        if (t.startsWith(QStringLiteral("Ievietoju Product tabulā"))) pakas << t;
    };
    Klusa g;
    SutitOcKatalogu(c, testlib::administrators(), *s, iest(3), sa, g);
    EXPECT_EQ(pakas, (QStringList{"Ievietoju Product tabulā: 2500; Paka: 1 no 3", "Ievietoju Product tabulā: 2500; Paka: 2 no 3",
                                  "Ievietoju Product tabulā: 2500; Paka: 3 no 3"}));
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT COUNT(*), (SELECT COUNT(*) FROM oc_product_to_store) FROM oc_product")),
              "2500\t2500\n");
}

TEST(OcKatalogsVeikals, AttributesInPagesFiltersReusedAndOptionsWithQuantities) {
    // The expected filters as id, language, name and sort order, with one row for each shop
    // language. The second language uses VERTIBA2, as in Red, and falls back to VERTIBA where that
    // is empty, as in XS. The text is compared after both runs, so a filter created anew under
    // another id would be noticed.
    const QString kFiltri = QStringLiteral("1\t1\tXS\t1\n1\t2\tXS\t1\n2\t1\tS\t2\n2\t2\tS\t2\n3\t1\tSarkans\t3\n3\t2\tRed\t3\n");
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    musuKatalogs(c);
    izpildit(c, {
        "UPDATE N_KLPREC SET ARTIKULS7 = 'K-1' WHERE ISN IN (9501, 9502)",
        "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, ARTIKULS7, WEB_NESUTIT, EDITDAT) VALUES (9507, 9410, 'Krekls XS', 'K-1', "
        "'F', '2026-12-01')",
        "INSERT INTO O_TEKATLIK (ISN, ISPRECE, ISNODALA, ATLIKUMS) VALUES (99007, 9507, 9001, 7)",
        "INSERT INTO O_ATRIBUTI (ISN, ISPRECE, GNOS, GRUPAS_ID, VERTIBA, ATRIBUTS_OPCIJA) VALUES (9601, 9501, 'Izmērs', '8', 'XS', 0)",
        "INSERT INTO O_ATRIBUTI (ISN, ISPRECE, GNOS, GRUPAS_ID, VERTIBA, ATRIBUTS_OPCIJA) VALUES (9602, 9502, 'Izmērs', '8', 'S', 0)",
        "INSERT INTO O_ATRIBUTI (ISN, ISPRECE, GNOS, GRUPAS_ID, VERTIBA, ATRIBUTS_OPCIJA) VALUES (9603, 9507, 'Izmērs', '8', 'XS', 0)",
        "INSERT INTO O_ATRIBUTI (ISN, ISPRECE, GNOS, GRUPAS_ID, VERTIBA, VERTIBA2, ATRIBUTS_OPCIJA) VALUES (9604, 9504, 'Krāsa', "
        "'9', 'Sarkans', 'Red', 0)",
        "INSERT INTO O_ATRIBUTI (ISN, ISPRECE, GNOS, GRUPAS_ID, VERTIBA, ATRIBUTS_OPCIJA, OBLIGATS) VALUES (9605, 9501, "
        "'Izmērs', ' 12 ', 'M', 1, 'T')",
        "INSERT INTO O_ATRIBUTI (ISN, ISPRECE, GNOS, GRUPAS_ID, VERTIBA, ATRIBUTS_OPCIJA) VALUES (9606, 9503, 'Izmērs', '12', "
        "'L', 1)",
        "INSERT INTO O_ATRIBUTI (ISN, ISPRECE, GNOS, GRUPAS_ID, VERTIBA, ATRIBUTS_OPCIJA) VALUES (9607, 9504, 'Izmērs', 'XL', "
        "'XXL', 1)",
    });
    jaunsVeikals(QStringLiteral("oc_"), 3, veikals3());
    auto s = OcSavienojums::Pieslegties(iestatijumi(QStringLiteral("oc_")));
    OcKatalogaSaites sa;
    Klusa g;
    OcKatalogaIestatijumi i = iest(3);
    i.grupetPec7 = true;
    SutitOcKatalogu(c, testlib::administrators(), *s, i, sa, g);
    // Items 9501, 9502 and 9507 share the code K-1 and form product 9501. Their values XS, S and
    // XS are joined with the repeated one dropped, giving "XS,S".
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT product_id, attribute_id, language_id, text FROM oc_product_attribute "
                                            "ORDER BY 1, 2, 3")),
              "9501\t8\t1\tXS,S\n9501\t8\t2\tXS,S\n9504\t9\t1\tSarkans\n9504\t9\t2\tRed\n");
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT d.filter_id, d.language_id, d.name, f.sort_order FROM oc_filter_description d "
                                            "JOIN oc_filter f ON f.filter_id = d.filter_id ORDER BY 1, 2")),
              kFiltri);
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT product_id, filter_id FROM oc_product_filter ORDER BY 1, 2")),
              "9501\t1\n9501\t2\n9504\t3\n");
    // Category 9411 gets only filter 2, the S of item 9502 that lies in it. The XS of 9501 and
    // 9507 does not spread there, although all three form one product.
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT category_id, filter_id FROM oc_category_filter ORDER BY 1, 2")),
              "9410\t1\n9410\t2\n9410\t3\n9411\t2\n");
    // options: 12 trimmed, XL falls back to option 1; the item without stock gets no quantity row
    const QString ov = QStringLiteral("SELECT option_value_id, option_id, sort_order, image FROM oc_option_value ORDER BY 1");
    // The option value takes the item's ISN as its id, which is what lets a later run recognise
    // it. The image name is built from that id as well, even though these items have no picture.
    // Item 9503 is listed here too, but has no row among the quantities below.
    EXPECT_EQ(serveris().sql(ov), "9501\t12\t1\tcatalog/images/BILDE_9501.JPG\n9503\t12\t2\tcatalog/images/BILDE_9503.JPG\n"
                                  "9504\t1\t3\tcatalog/images/BILDE_9504.JPG\n");
    const QString pov = QStringLiteral("SELECT v.product_id, v.option_id, v.option_value_id, v.subtract, v.quantity, o.required "
                                       "FROM oc_product_option_value v JOIN oc_product_option o ON o.product_option_id = "
                                       "v.product_option_id ORDER BY 3, 1");
    // The quantity is the item's own stock, 3.5 stored as 4, and not the 12.5 of the whole K-1
    // group. The last column is 1 for 9501 because its option has OBLIGATS set.
    EXPECT_EQ(serveris().sql(pov), "9501\t12\t9501\t1\t4\t1\n9504\t1\t9504\t1\t0\t0\n");
    // a second run in mode new or changed adds no option value and keeps the quantities' rows single
    izpildit(c, {"UPDATE O_TEKATLIK SET ATLIKUMS = 5 WHERE ISPRECE = 9501"});
    i.visas = false;
    SutitOcKatalogu(c, testlib::administrators(), *s, i, sa, g);
    EXPECT_EQ(serveris().sql(ov), "9501\t12\t1\tcatalog/images/BILDE_9501.JPG\n9503\t12\t2\tcatalog/images/BILDE_9503.JPG\n"
                                  "9504\t1\t3\tcatalog/images/BILDE_9504.JPG\n");
    // The quantity went from 4 to 5 in the same single row. A run that only added rows would list
    // 9501 twice.
    EXPECT_EQ(serveris().sql(pov), "9501\t12\t9501\t1\t5\t1\n9504\t1\t9504\t1\t0\t0\n");
    // the filters the shop has are found again by group and name: no new ids
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT d.filter_id, d.language_id, d.name, f.sort_order FROM oc_filter_description d "
                                            "JOIN oc_filter f ON f.filter_id = d.filter_id ORDER BY 1, 2")),
              kFiltri);
}

TEST(OcKatalogsVeikals, TwentyFiveThousandAttributeRowsGoInThreePages) {
    testlib::TestDatabase db;
    db::Connection& c = db.conn();
    musuKatalogs(c);
    {
        // The inner loop uses the group numbers 100 to 109 with the same value V, so the 25,000
        // rows need just ten different filters. The fixture cleared the attribute table, so
        // nothing else adds to these counts.
        db::SaveScope sc(c);
        // 2,500 goods offered also without stock, ten attributes each
        c.executeImmediate(QStringLiteral("EXECUTE BLOCK AS DECLARE g INTEGER = 0; DECLARE k INTEGER; BEGIN WHILE (g < 2500) DO "
                                          "BEGIN INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, WEB_NESUTIT, WWW_ARI0) VALUES (30000 + :g, "
                                          "9410, 'P', 'F', 'T'); k = 0; WHILE (k < 10) DO BEGIN INSERT INTO O_ATRIBUTI (ISN, ISPRECE, "
                                          "GNOS, GRUPAS_ID, VERTIBA, ATRIBUTS_OPCIJA) VALUES (200000 + :g * 10 + :k, 30000 + :g, 'A', "
                                          "CAST(CAST(100 + :k AS INTEGER) AS VARCHAR(20)), 'V', 0); k = k + 1; END g = g + 1; END END"),
                           &sc.transaction());
        sc.commit();
    }
    jaunsVeikals(QStringLiteral("oc_"), 3, veikals3());
    auto s = OcSavienojums::Pieslegties(iestatijumi(QStringLiteral("oc_")));
    OcKatalogaSaites sa;
    QStringList pakas;
    sa.zina = [&](const QString& t) { pakas << t; };
    Klusa g;
    // The pages are looked at on a catalogue built separately, with the shop's state read from the
    // server. The hook that collects messages is already in place, so the total of 50 also
    // requires that this build reports nothing.
    OcKatalogs k = BuvetOcKatalogu(c, iest(3), LasitOcStavokli(*s, iest(3)), sa, g);
    ASSERT_EQ(k.atributuLapas.size(), 3u);
    // A page counts our attribute rows before they are multiplied by the shop's languages: 25,000
    // split into 10,000, 10,000 and 5,000.
    EXPECT_EQ(k.atributuLapas[0].rindas, 10000);
    EXPECT_EQ(k.atributuLapas[2].rindas, 5000);
    SutitOcFiltrusUnAtributus(c, testlib::administrators(), *s, iest(3), sa, g);
    // two shop languages: 20,000 rows a full page, in packages of 1000
    EXPECT_EQ(pakas.size(), 20 + 20 + 10);
    // The last page has 5,000 rows, which two languages make 10,000, hence ten packages. The
    // numbering starts again on each page.
    EXPECT_EQ(pakas.back(), "Ievietoju product_attribute tabulā: 10000; Paka: 10 no 10");
    EXPECT_EQ(pakas.front(), "Ievietoju product_attribute tabulā: 20000; Paka: 1 no 20");
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT COUNT(*) FROM oc_product_attribute")), "50000\n");
    // Links between products and filters have no language, so there are 25,000 of them against
    // 50,000 attribute texts.
    EXPECT_EQ(serveris().sql(QStringLiteral("SELECT COUNT(*), (SELECT COUNT(*) FROM oc_filter) FROM oc_product_filter")), "25000\t10\n");
}

} // namespace
