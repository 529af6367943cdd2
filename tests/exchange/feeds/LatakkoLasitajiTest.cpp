// The three feeds' readers and the status import on a real database: rows as the feeds give them
// (sizes, seasons, names, new article codes, prices and their rounding), the saved checks, and the
// catalogue's goods recognised by the supplier's article.
#include "exchange/feeds/LatakkoLasitaji.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "tests/testlib/VisasTiesibas.h"
#include "tests/testlib/ZovadeDb.h"
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Feeds small hand-made supplier files to the three readers and the status import, then compares
// what comes out with literal expected rows. SetUp commits one supplier and one waybill and fills
// the reading settings in v, which single tests adjust before they call a reader. Goods that must
// already be known go in through esosa(), and nakamais() then tells which number the next new
// article code will carry, so that order matters. Read records are flattened to text by rinda(),
// and progress messages gather in zurnals through zina().
class LatakkoLasitajiTest : public ::testing::Test {
protected:
    void SetUp() override {
        db::SaveScope s(c());
        // The RETURNING ISN is needed here: ievietot() reads its result from the first returned
        // field, so an INSERT without it would have no key to hand back.
        klients = ievietot(
            QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('Riepu vairumtirgotājs') RETURNING ISN"));
        // The waybill is what ties the settings to the supplier. v is given no supplier of its
        // own, while esosa() stores goods under the same klients, so a waybill with another
        // ISKLIENT would no longer belong to the supplier of the known goods.
        v.pavadzime = ievietot(
            QStringLiteral("INSERT INTO O_PAVADZ (NR_PAVADZ, ISKLIENT, ISNODALA) VALUES ('ATL', %1, 1) "
                           "RETURNING ISN")
                .arg(klients));
        s.commit();
        v.lietotajs = QStringLiteral("ADMIN");
        // The VAT rate matters to the expected prices: Egzotika's 121 becomes a net price of 121 /
        // 1.21 = 100.
        v.defPvn = 21;
        // The markup is text, as PardosanasCena() takes it. The feeds' expected selling prices
        // come from adding it as a sum, not as a percentage: Egzotika's 121 gives 121 + 15 = 136.
        v.piecenojums = QStringLiteral("15");
        v.homologacijas = QStringLiteral(",N0,(*),AO,J,N1,MO,MO1,AO1,RO1,RO2,LR,MGT,MOE,N2,T0");
    }
    db::Connection& c() { return db.conn(); }
    // For INSERT ... RETURNING only: the statement is run with exec(), not opened as a cursor, and
    // the returned key is read straight from field 0. It does not commit, so the caller needs an
    // open SaveScope and its commit().
    int ievietot(const QString& sql) {
        db::Query q(c(), sql);
        q.exec();
        return q.field(0).asInt();
    }
    // GEN_ID with step 0 reads the generator without moving it, so asking does not use up a
    // number. Call it after the last esosa() and before the reader: goods inserted in between
    // would shift the numbers that the expected article codes are built from.
    qint64 nakamais() {
        db::Query q(c(), QStringLiteral("SELECT GEN_ID(N_KLPRECGEN, 0) FROM N_ISI"));
        q.open();
        return q.field(0).asInt64() + 1;
    }
    // an existing goods item of this supplier
    void esosa(const QString& a5, const QString& artikuls, double cena, const QString& field16 = {}) {
        // Commits in a scope of its own, so the good is in the catalogue before a reader starts.
        // The 'VECAIS' editor differs from the ADMIN in v, which lets an expected row show whether
        // a record kept the stored editor or was given the current user.
        db::SaveScope s(c());
        db::Query q(
            c(), QStringLiteral("INSERT INTO N_KLPREC (ARTIKULS, ARTIKULS5, ISPRKLIENT, PARDCENA1, FIELD16, "
                                "EDITDAT, EDITKODS) VALUES (:A, :A5, :K, :C, :F, '01.01.2020', 'VECAIS')"));
        q.setParam(u"A", artikuls).setParam(u"A5", a5).setParam(u"K", klients).setParam(u"C", cena);
        q.setParam(u"F", field16).exec();
        s.commit();
    }
    // The flag says that a message replaces the last line, as a running counter does; with an
    // empty log there is nothing to replace, so the text is appended. The returned function holds
    // this and must not outlive the fixture.
    ProcesaZina zina() {
        return [this](const QString& t, bool a) {
            if (a && !zurnals.isEmpty())
                zurnals.last() = t;
            else
                zurnals << t;
        };
    }
    // Joins the compared fields in a fixed order, and the expected strings depend on that order.
    // QString::number writes a double with at most six significant digits, so 100.40 appears as
    // 100.4, and a difference beyond the sixth digit would not show.
    static QString rinda(const PiegadesIeraksts& r) {
        return QStringList{r.ARTIKULS,
                           r.ARTIKULS5,
                           r.GNOS,
                           r.PrecuGrupa,
                           r.Sezona,
                           r.FIELD7 + u'+' + r.FIELD8,
                           QString::number(r.NetPrice),
                           QString::number(r.PARDCENA1),
                           QString::number(r.Atlikums),
                           r.IrKlasifikatora,
                           r.EDITKODS}
            .join(u'|');
    }
    static QStringList rindas(const LasisanasRezultats& r) {
        QStringList v;
        for (const PiegadesIeraksts& i : r.ieraksti)
            v << rinda(i);
        return v;
    }
    testlib::ZovadeDb db;
    int klients = 0;
    LasisanasVide v;
    QStringList zurnals;
};

// Gives one item on a single line, which the line numbers expected for damaged feeds rely on.
// Values go in unescaped, so a caller writes "&gt;20" for ">20", while extra may carry whole
// elements. Only razotajs and extra are taken as UTF-8; the other values must stay within Latin-1.
QString rzItem(const char* code, const char* platums, const char* augstums, const char* diam,
               const char* razotajs, const char* name, const char* stock, const char* cena,
               const char* extra = "") {
    return QStringLiteral(
               "<item><code>%1</code><platums>%2</platums><augstums>%3</augstums><diametrs>%4</diametrs>"
               "<razotajs>%5</razotajs><name>%6</name><stock_amount>%7</stock_amount><discount>%8</discount>"
               "<subgroup>Hakka Green 3</subgroup><sezona>Vasaras</sezona>%9</item>")
        .arg(QLatin1String(code), QLatin1String(platums), QLatin1String(augstums), QLatin1String(diam),
             QString::fromUtf8(razotajs), QLatin1String(name), QLatin1String(stock), QLatin1String(cena),
             QString::fromUtf8(extra));
}

TEST_F(LatakkoLasitajiTest, RiepuZonaItems) {
    // The stored price equals the computed one, 100.40 + 15 = 115.4, rounded to 115, so the RZ-OLD
    // row shows the kept article code and editor but not which of the two prices was used.
    esosa(QStringLiteral("RZ-OLD"), QStringLiteral("VECAIS-ART"), 115);
    const qint64 n = nakamais();
    // With the filter on, RZ4 with a stock of 2 is dropped while RZ-OLD with 2.5 stays.
    v.atlikumaFiltrs = true;
    // adjacent items are all read; an item without its width and one with 2 in stock are left out
    const QString feeds =
        QStringLiteral("<?xml version=\"1.0\"?><items>") +
        rzItem("RZ1", "205", "55", "16", "Ab Cdef", "205/55R16 91V Hakka", "&gt;20", "100.40") +
        rzItem("RZ2", "215", "65", "16", "Nokian", "215/65 R16C 104/102R Hakka", "5", "100",
               "<category_full>Komerctransporta riepas</category_full><radzes>Ir</radzes>") +
        rzItem("RZ3", "", "55", "16", "Nokian", "x", "9", "10") +
        rzItem("RZ4", "205", "55", "16", "Nokian", "205/55R16 XL 94V", "2", "10") +
        rzItem("RZ-OLD", "205", "55", "16", "Nokian", "205/55R16 XL 94V", "2.5", "100.40",
               "<run-flat>J</run-flat>") +
        QStringLiteral("</items>");
    // A new code is built from season, size, the maker's first five characters without spaces and
    // the next number: S, 205/55R16 and "Ab Cdef" give TS2055516AbCde-Z and n. The stock ">20" is
    // read as 20. For RZ2 the commercial category adds the C to R16, and radzes "Ir" turns the
    // season into R and adds "ar radzēm" to the name.
    const LasisanasRezultats r = LasitRiepuZona(c(), feeds.toUtf8(), v, zina());
    EXPECT_EQ(rindas(r),
              (QStringList{
                  QStringLiteral("TS2055516AbCde-Z%1|RZ1|205/55R16 Hakka Green 3 91V|205/55R16|S|91+V|100.4|"
                                 "115|20|F|ADMIN")
                      .arg(n),
                  QStringLiteral("TR2156516Nokia-Z%1").arg(n + 1) +
                      QStringLiteral("|RZ2|215/65R16C Hakka Green 3 104/102R ar radzēm|215/65R16C|R|"
                                     "104/102+R|100|115|5|F|ADMIN"),
                  QStringLiteral("VECAIS-ART|RZ-OLD|205/55R16 Hakka Green 3 XL RunFlat|205/55R16|S|+|100.4|"
                                 "115|2.5|T|VECAIS"),
              }));
    // Groups carry the feed's prefix and the maker's full name, spaces included, unlike the
    // shortened maker in the article code. Nokian stands once although several items have it.
    EXPECT_EQ(r.grupas, (QStringList{"RZ-Ab Cdef", "RZ-Nokian"}));
    EXPECT_EQ(r.izmeri, (QStringList{"RZ-205/55R16", "RZ-215/65R16C"}));
    EXPECT_EQ(zurnals.last(), QStringLiteral("Imports pabeigts !!!"));
}

// Saved checks of other feeds only: this feed's groups appear, none of its items pass.
TEST_F(LatakkoLasitajiTest, SavedChecksOfOtherFeedsSkipEveryItem) {
    // The saved checks are one text with a bar around each name. It is not empty, yet holds no RZ
    // group, so the item is refused by its group; the empty size list below shows that sizes are
    // gathered only from items that pass this check.
    v.savedGrupas = QStringLiteral("|LA-1 Summer|");
    const LasisanasRezultats r = LasitRiepuZona(
        c(), rzItem("RZ1", "205", "55", "16", "Nokian", "205/55R16 91V", "5", "10").toUtf8(), v, zina());
    EXPECT_TRUE(r.ieraksti.empty());
    EXPECT_EQ(r.grupas, QStringList{"RZ-Nokian"});
    EXPECT_TRUE(r.izmeri.isEmpty());
}

TEST_F(LatakkoLasitajiTest, MarkupKindsAndHalfEvenRounding) {
    // The rows with markup 0 show the rounding best: 86.5 goes down to 86 and 87.5 up to 88, each
    // to the even neighbour. Spaces around the markup are ignored, and a markup that is no number
    // counts as 0, so 100.4 with "abc" gives 100.
    const struct {
        double baze;
        int veids;
        const char* uzcenojums;
        double cena;
    } gadijumi[] = {{100, 1, "15", 115}, {100.40, 0, "15", 115}, {99.5, 0, "15", 114},  {100.5, 0, "15", 116},
                    {86.5, 0, "0", 86},  {87.5, 0, " 0 ", 88},   {100.4, 0, "abc", 100}};
    for (const auto& g : gadijumi)
        EXPECT_EQ(PardosanasCena(g.baze, g.veids, QLatin1String(g.uzcenojums)), g.cena)
            << g.baze << g.uzcenojums;
}

TEST_F(LatakkoLasitajiTest, EgzotikaOffers) {
    // This good is stored with FIELD16 filled and a price far from the computed 136, so the
    // expected 99.99 proves that the stored price is kept.
    esosa(QStringLiteral("EG9"), QStringLiteral("FIKS"), 99.99, QStringLiteral("x"));
    const qint64 n = nakamais();
    // The order of this list decides. EG1's title has MO before AO, but AO comes first in the list
    // and is the only one in the expected name. The bare "*" found in EG2's title is written as
    // "(*)".
    v.homologacijas = QStringLiteral("*,AO,J,N1,MO,MO1,AO1,RO1,RO2,MGT,MOE,T0,N0,(N0),(N1),J");
    // The stock is the text ">8": a bare '>' is allowed in XML text, and the reader takes the
    // number after it. Model and title are wrapped in CDATA, so the reader must take their text
    // from there as well.
    const auto offer = [](const char* id, const char* params, const char* title, const char* season,
                          const char* dot, const char* price) {
        return QStringLiteral(
                   "<offer><id>%1</id><FullParams>%2</FullParams><mtitle>Michelin</mtitle>"
                   "<model><![CDATA[Pilot Sport]]></model><title><![CDATA[%3]]></title><season>%4</season>"
                   "<dot>%5</dot><price>%6</price><rstock>>8</rstock></offer>")
            .arg(QLatin1String(id), QLatin1String(params), QLatin1String(title), QLatin1String(season),
                 QLatin1String(dot), QLatin1String(price));
    };
    const QString feeds =
        QStringLiteral("<offers>") +
        offer("EG1", "205/55R16", "Michelin Pilot 94V XL MO AO x", "Summer", "2319", "121") +
        offer("EG2", "215/65 R16", "Michelin X 98H * studded RFT", "Winter", "", "242") +
        offer("EG3", "21565R16", "x y 1H", "Summer", "", "10") +
        offer("EG9", "205/55R16", "Michelin Pilot 94V", "Vasaras", "", "121") + QStringLiteral("</offers>");
    // EG3 gives no row, its size having no slash. EG2's name keeps the feed's "215/65 R16" while
    // the size field loses the space. Its net price is 242 / 1.21 = 200 and its selling price 242
    // + 15 = 257. "Winter" with "studded" in the title gives season R, and both "Summer" and
    // "Vasaras" give S.
    const LasisanasRezultats r = LasitEgzotika(c(), feeds.toUtf8(), v, zina());
    EXPECT_EQ(rindas(r),
              (QStringList{
                  QStringLiteral("TS2055516Miche-E%1|EG1|205/55R16 Michelin Pilot Sport 94V XL AO dot23|"
                                 "205/55R16|S|94+V|100|136|8|F|ADMIN")
                      .arg(n),
                  QStringLiteral("TR2156516Miche-E%1|EG2|215/65 R16 Michelin Pilot Sport 98H RunFlat (*) ar "
                                 "radzēm|215/65R16|R|98+H|200|257|8|F|ADMIN")
                      .arg(n + 1),
                  QStringLiteral("FIKS|EG9|205/55R16 Michelin Pilot Sport 94V|205/55R16|S|94+V|100|99.99|8|T|"
                                 "VECAIS")}));
    // The whole log is compared, so the closing message must be the only line left; any progress
    // message before it has to have been replaced through the flag.
    EXPECT_EQ(zurnals, (QStringList{"Imports pabeigts !!!"}));
}

TEST_F(LatakkoLasitajiTest, LatakkoArticles) {
    esosa(QStringLiteral("5002"), QStringLiteral("LATAKKO-VECA"), 150, QStringLiteral("x"));
    const qint64 n = nakamais();
    // The articles differ on purpose: 5001 has a width written as 205.0 and a brand ending in PCR,
    // 5002 is a known light truck tyre with studs, 5003 has no aspect ratio, and 5004 has no stock
    // and lacks several keys.
    const QByteArray json = R"([
 {"ArticleId": 5001, "Width": 205.0, "AspectRatio": 55, "Diameter": 16, "MainGroupId": 1, "MainGroupName": "Summer tyres",
  "BrandName": "Michelin PCR", "PatternModelText": "Primacy 4", "LoadIndex": "91", "SpeedIndex": "V", "ExtraLoad": true,
  "ArticleText": "205/55R16 91V XL MO Primacy", "NetPrice": 70.5, "QuantityAvailable": 4, "Weight": 8.5,
  "RunFlat": false, "Extra": "DOT2023", "ImageId": "abc"},
 {"ArticleId": 5002, "Width": 215, "AspectRatio": 65, "Diameter": 16, "MainGroupId": 2,
  "MainGroupName": "Light Truck winter studs", "BrandName": "BF Goodrich", "PatternModelText": "Ice", "LoadIndex": "109",
  "SpeedIndex": "R", "ExtraLoad": false, "ArticleText": "x", "NetPrice": 90, "QuantityAvailable": 2.5, "Weight": 11,
  "RunFlat": true, "Extra": null, "ImageId": null},
 {"ArticleId": 5003, "Width": 195, "AspectRatio": null, "Diameter": 15, "MainGroupId": 3, "MainGroupName": "Winter",
  "BrandName": "X", "NetPrice": 1, "QuantityAvailable": 9},
 {"ArticleId": 5004, "Width": 185, "AspectRatio": 65, "Diameter": 15, "MainGroupId": 3, "MainGroupName": "Winter",
  "BrandName": "BF Goodrich", "PatternModelText": "G", "LoadIndex": "88", "SpeedIndex": "T", "ArticleText": "88T 3PMSF x",
  "NetPrice": 40, "QuantityAvailable": 0, "Weight": 7}
])";
    // Net prices here are without VAT, so the selling price adds VAT first: 70.5 * 1.21 + 15 =
    // 100.305, rounded to 100, and 40 * 1.21 + 15 = 63.4, rounded to 63. 5002 keeps its stored
    // 150. 5003 is left out and uses up no number, so 5004 gets n + 1. A stock of 0 stays, as this
    // test does not switch the stock filter on.
    const LasisanasRezultats r = LasitLatakko(c(), json, v, zina());
    EXPECT_EQ(
        rindas(r),
        (QStringList{
            QStringLiteral("TS2055516Miche-L%1|5001|205/55R16 Michelin Primacy 4 91V XL MO DOT|205/55R16|"
                           "S|91+V|70.5|100|4|F|ADMIN")
                .arg(n),
            QStringLiteral("LATAKKO-VECA|5002|215/65R16C BFGoodrich Ice 109R RunFlat ar radzēm|"
                           "215/65R16C|R|109+R|90|150|2.5|T|VECAIS"),
            QStringLiteral("TW1856515BFGoo-L%1|5004|185/65R15 BFGoodrich G 88T|185/65R15|W|88+T|40|63|0|"
                           "F|ADMIN")
                .arg(n + 1)}));
    EXPECT_EQ(r.ieraksti[0].ImageId, QStringLiteral("abc"));
    // A null ImageId in the JSON arrives as an empty text, not as the word "null".
    EXPECT_TRUE(r.ieraksti[1].ImageId.isEmpty());
    EXPECT_EQ(r.grupas, (QStringList{"LA-1 Summer tyres", "LA-2 Light Truck winter studs", "LA-3 Winter"}));
    EXPECT_EQ(zurnals, (QStringList{"Imports pabeigts !!!"}));
}

TEST_F(LatakkoLasitajiTest, ProductStatuses) {
    // The article is 25 characters long while the answer's sku has 30, and S1 is still found: the
    // longer sku has to match by its first 25 characters.
    esosa(QStringLiteral("S1"), QString(25, QLatin1Char('A')), 1);
    // S2 and S3 share one article, so a single entry of the answer must set the status of both.
    esosa(QStringLiteral("S2"), QStringLiteral("DIVI"), 1);
    esosa(QStringLiteral("S3"), QStringLiteral("DIVI"), 1);
    // The article is the word NULL as ordinary text. It must be matched like another article,
    // while the JSON null in the same entry's status clears the old value.
    esosa(QStringLiteral("S4"), QStringLiteral("NULL"), 1);
    db::Query(c(), QStringLiteral("UPDATE N_KLPREC SET FIELD15 = 'vecs' WHERE ARTIKULS = 'NULL'")).exec();
    // Commits the old status before the import runs, so that the empty S4 at the end comes from
    // the import clearing "vecs" and not from a value that was never stored.
    c().shared().commitRetaining();
    const QByteArray json =
        QStringLiteral(R"([{"sku": "%1", "status": "Pieejams"}, {"sku": "DIVI", "status": "Nav"},
        {"sku": "NULL", "status": null}, {"sku": "CITS"}, {"sku": "NAV_TADAS", "status": "x"}])")
            .arg(QString(30, QLatin1Char('A')))
            .toUtf8();
    EXPECT_EQ(ImportetStatusus(c(), testlib::administrators(), json), 4);
    db::Query q(
        c(),
        QStringLiteral("SELECT ARTIKULS5, FIELD15 FROM N_KLPREC WHERE ARTIKULS5 IN ('S1', 'S2', 'S3', 'S4') "
                       "ORDER BY ARTIKULS5"));
    QStringList v;
    for (q.open(); !q.eof(); q.next())
        v << q.field(0).asString() + u'|' + q.field(1).asString();
    EXPECT_EQ(v, (QStringList{"S1|Pieejams", "S2|Nav", "S3|Nav", "S4|"}));
    // no JSON array: refused, nothing changed
    EXPECT_THROW(ImportetStatusus(c(), testlib::administrators(), "{\"sku\": \"DIVI\", \"status\": \"x\"}"),
                 core::Error);
    db::Query p(c(), QStringLiteral("SELECT FIELD15 FROM N_KLPREC WHERE ARTIKULS5 = 'S2'"));
    p.open();
    EXPECT_EQ(p.field(0).asString(), QStringLiteral("Nav"));
}

} // namespace

namespace {

// Every feed reader takes only a whole file of its format: each hostile variant is refused with a message
// naming the day's file (and the line where the file shows one), and gives no rows.
TEST_F(LatakkoLasitajiTest, HostileFeedsAreRefusedWhole) {
    const QByteArray rz =
        ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<items>\n" +
         rzItem("RZ1", "205", "55", "16", "Nokian", "205/55R16 91V", "5", "10") + "\n" +
         rzItem("RZ2", "215", "65", "16", "Nokian", "215/65R16 98H", "4", "20") + "\n" +
         rzItem("RZ3", "225", "45", "17", "Nokian", "225/45R17 94W", "9", "30") + "\n</items>\n")
            .toUtf8();
    const QByteArray eg =
        "<?xml version=\"1.0\"?>\n<offers>\n<offer><id>EG1</id><FullParams>205/55R16</FullParams>"
        "<mtitle>Michelin</mtitle><title>Michelin Pilot 94V</title><price>121</price><rstock>8</rstock>"
        "</offer>\n<offer><id>EG2</id><FullParams>215/65R16</FullParams><mtitle>Michelin</mtitle>"
        "<title>Michelin X 98H</title><price>242</price><rstock>4</rstock></offer>\n</offers>\n";
    const QByteArray la = R"([
 {"ArticleId": 5001, "Width": 205, "AspectRatio": 55, "Diameter": 16, "MainGroupId": 1, "MainGroupName": "Summer",
  "BrandName": "Michelin", "NetPrice": 70.5, "QuantityAvailable": 4, "Weight": 8.5},
 {"ArticleId": 5002, "Width": 215, "AspectRatio": 65, "Diameter": 16, "MainGroupId": 1, "MainGroupName": "Summer",
  "BrandName": "Michelin", "NetPrice": 90, "QuantityAvailable": 3, "Weight": 11}
])";
    const auto aizvietot = [](QByteArray d, const char* no, const QByteArray& uz) {
        return d.replace(no, uz);
    };
    enum Lasitajs { RZ, EG, LA };
    const struct {
        const char* kas;
        Lasitajs lasitajs;
        QByteArray dati;
        int rinda; // the line the message names; 0: the file as a whole
    } gadijumi[] = {
        {"a cut feed", RZ, rz.left(rz.indexOf("RZ3")), 5},
        {"a feed cut after an item", RZ, rz.left(rz.indexOf("</items>")), 6},
        {"one byte", RZ, "<", 1},
        {"another format", RZ, la, 1},
        {"an HTML page", RZ, "<html><body>Not found</body></html>", 0},
        {"code page 1257", RZ, aizvietot(rz, "Nokian", "Nok\xe2\xe0n"), 3},
        {"quantity 1e308", RZ, aizvietot(rz, "<stock_amount>4<", "<stock_amount>1e308<"), 4},
        {"quantity NaN", RZ, aizvietot(rz, "<stock_amount>4<", "<stock_amount>NaN<"), 4},
        {"price too large", RZ, aizvietot(rz, "<discount>30<", "<discount>2000000000<"), 5},
        {"price with two marks", RZ, aizvietot(rz, "<discount>30<", "<discount>1.000,5<"), 5},
        {"an entity bomb", RZ,
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaa\"><!ENTITY b "
         "\"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d "
         "\"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]><items><item><name>&d;&d;&d;&d;&d;</name></item></items>",
         1},
        {"a cut offer feed", EG, eg.left(eg.size() - 12), 4},
        {"one byte", EG, "x", 1},
        {"another format", EG, rz, 0},
        {"offer quantity 1e308", EG, aizvietot(eg, "<rstock>4<", "<rstock>1e308<"), 4},
        {"offer price NaN", EG, aizvietot(eg, "<price>121<", "<price>NaN<"), 3},
        {"a cut array", LA, la.left(la.size() - 20), 5},
        {"one byte", LA, "[", 1},
        {"an empty answer", LA, "", 1},
        {"another format", LA, eg, 1},
        {"no array", LA, "{\"Message\": \"Authorization has been denied\"}", 0},
        {"quantity 1e308", LA, aizvietot(la, "\"QuantityAvailable\": 3", "\"QuantityAvailable\": 1e308"), 0},
        {"price as a word", LA, aizvietot(la, "\"NetPrice\": 90", "\"NetPrice\": \"daudz\""), 0},
        {"an article that is no object", LA, "[1, 2]", 0},
    };
    v.fails = QStringLiteral("Feed_30.12.2026.xml");
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kas);
        try {
            const LasisanasRezultats r = g.lasitajs == RZ   ? LasitRiepuZona(c(), g.dati, v, zina())
                                         : g.lasitajs == EG ? LasitEgzotika(c(), g.dati, v, zina())
                                                            : LasitLatakko(c(), g.dati, v, zina());
            // ADD_FAILURE does not end the test, so the remaining cases still run, and the trace
            // above tells which case was accepted.
            ADD_FAILURE() << "taken, " << r.ieraksti.size() << " rows";
        } catch (const core::Error& e) {
            // The colon checked after this text makes both forms exact: where 0 is expected, a
            // message that goes on to name a line does not match, and where a line is expected, a
            // message about the file alone does not either.
            const QString vieta = g.rinda > 0
                                      ? QStringLiteral("Failā Feed_30.12.2026.xml %1. rindā").arg(g.rinda)
                                      : QStringLiteral("Failā Feed_30.12.2026.xml");
            EXPECT_TRUE(e.message().startsWith(vieta + u':')) << e.message().toStdString();
        }
    }
    // the whole files themselves are taken; "12,5" is a number as the clerk types it, "-0" is 0
    EXPECT_EQ(LasitRiepuZona(c(), rz, v, zina()).ieraksti.size(), 3u);
    EXPECT_EQ(LasitEgzotika(c(), eg, v, zina()).ieraksti.size(), 2u);
    EXPECT_EQ(LasitLatakko(c(), la, v, zina()).ieraksti.size(), 2u);
    // Both replacements fall on RZ3, whose price is 30 and stock 9, so the third record is the one
    // to look at.
    const LasisanasRezultats r = LasitRiepuZona(
        c(),
        aizvietot(aizvietot(rz, "<discount>30<", "<discount>12,5<"), "<stock_amount>9<", "<stock_amount>-0<"),
        v, zina());
    EXPECT_EQ(r.ieraksti[2].NetPrice, 12.5);
    // An ordinary comparison cannot see this, because -0.0 equals 0.0; only the sign bit shows
    // that the minus was dropped.
    EXPECT_FALSE(std::signbit(r.ieraksti[2].Atlikums));
}

// The status answer: a whole JSON array or nothing changed, the address named.
TEST_F(LatakkoLasitajiTest, HostileStatusAnswersChangeNothing) {
    esosa(QStringLiteral("S2"), QStringLiteral("DIVI"), 1);
    // The first answer lacks only its closing bracket, and its one entry is complete and names a
    // stored article. An import that wrote entries while still reading would set S2's status
    // before reaching the broken end.
    for (const QByteArray& b : {QByteArray("[{\"sku\": \"DIVI\", \"status\": \"x\"}"), QByteArray("["),
                                QByteArray(), QByteArray("<html/>")}) {
        try {
            ImportetStatusus(c(), testlib::administrators(), b,
                             QStringLiteral("https://x/tarvik-product-statuses.json"));
            ADD_FAILURE() << b.toStdString();
        } catch (const core::Error& e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("tarvik-product-statuses.json")));
        }
    }
    db::Query p(c(), QStringLiteral("SELECT FIELD15 FROM N_KLPREC WHERE ARTIKULS5 = 'S2'"));
    p.open();
    // esosa() leaves FIELD15 unset, so a null after the four answers means that none of them wrote
    // a status, not even an empty one.
    EXPECT_TRUE(p.field(0).isNull());
}

} // namespace
