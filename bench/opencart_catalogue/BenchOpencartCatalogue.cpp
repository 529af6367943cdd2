// The OpenCart 3.0 catalogue run in mode all without pictures: 100,000 sendable goods in 500 groups,
// a shop of 3 languages on a MariaDB server of the bench's own, beside bare work on the same rows: the
// same goods and groups read in one statement each, the catalogue tables emptied and the rows the run
// wrote sent as bare multi-row inserts of 1000. Rounds in turn; the shop's rows are checked equal.
// bench_opencart_catalogue [database]
#include "../BenchDataModule.h"
#include "common/data/Lietotajs.h"
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "exchange/eshop/opencart/OpencartKatalogs.h"
#include "platform/db/MySql.h"
#include "platform/ui/Busy.h"
#include "tests/peers/MariaDbServeris.h"
#include "tests/peers/OpenCartDb.h"
#include "tests/peers/OpenCartKatalogsDb.h"
#include <QTemporaryDir>

namespace {

// The fill loops up to these counts and the result line prints them. Goods are dealt over the
// groups by remainder, so each group gets 200 goods.
const int kPreces = 100000, kGrupas = 500;

// Keys are fixed: groups from 100, goods from 100000, one department 9001. The steps must keep
// this order, since the goods refer to the groups and the stock is selected from the goods just
// inserted.
void piepildit(db::Connection& c) {
    // MATCHING (ISN) overwrites a row already stored under this key instead of failing on a
    // duplicate. The codes 1, 2 and 3 are the language_id values main gives to its shop's
    // languages.
    izpildit(c, QStringLiteral("UPDATE OR INSERT INTO N_ISI2 (ISN, WWW_KODS_GNOS, WWW_KODS_GNOS2, WWW_KODS_GNOS_RUS) "
                               "VALUES (10, 1, 2, 3) MATCHING (ISN)"));
    izpildit(c, QStringLiteral("UPDATE OR INSERT INTO N_DEPART (ISN, GNOS, CENKODS) VALUES (9001, 'Veikals', 1) MATCHING (ISN)"));
    // The first 20 groups are roots with parent 0 and the rest hang under them, two levels in all.
    // I = 47 becomes group 147 under parent 100 + 47 mod 20 = 107.
    izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                               "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GNOS2, GRUPKOD, KODS, WEB_NESUTIT) VALUES "
                               "(100 + :I, IIF(:I < 20, 0, 100 + MOD(:I, 20)), 'Grupa ' || :I, 'Group ' || :I, :I, "
                               "'G', 'F'); I = I + 1; END END")
                    .arg(kGrupas));
    // I = 1234 becomes goods 101234 in group 100 + 1234 mod 500 = 334, with unit 'gab' because
    // 1234 is not divisible by 3. WEB_NESUTIT is 'F' throughout, so the filter in bare drops none
    // of them.
    izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                               "INSERT INTO N_KLPREC (ISN, ISPRGRUPA, GNOS, GNOS2, GNOS_RUS, ARTIKULS, ARTIKULS2, MERVIENIBA, "
                               "WWW_COMENT, WEB_NESUTIT, WWW_ARI0, PARDCENA1) VALUES (100000 + :I, 100 + MOD(:I, %2), "
                               "'Prece ķirsis ' || :I, 'Goods ' || :I, 'Товар ' || :I, 'A-' || :I, 'S' || :I, "
                               "IIF(MOD(:I, 3) = 0, 'kg', 'gab'), 'Apraksts ' || :I, 'F', 'T', 1.5); I = I + 1; END END")
                    .arg(kPreces)
                    .arg(kGrupas));
    // Two units for each of the goods; the lower bound leaves out goods keyed below the fill's own
    // range.
    izpildit(c, QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) SELECT ISN, 9001, 2 FROM N_KLPREC "
                               "WHERE ISN >= 100000"));
}

// Names without the shop's prefix, which bare puts in front. The filter, option, attribute and
// manufacturer tables are emptied there but get no rows back; oc_seo_url is not listed and is
// emptied on its own.
const QStringList kTabulas = {"manufacturer_to_store", "manufacturer", "category", "category_to_store", "category_description",
                              "category_path", "product", "product_description", "product_to_category", "product_to_store",
                              "product_attribute", "filter", "filter_description", "category_filter", "product_filter",
                              "product_option", "product_option_value", "option_value", "option_value_description"};

// The number of columns named in galva, kol and the width of every row in r must agree.
void sutitVisu(db::MySqlConnection& m, const QString& galva, int kol, const std::vector<std::vector<db::Value>>& r,
               const QString& aste = {}) {
    db::MySqlInserter ins(m, galva, kol, 1000, aste);
    for (const auto& x : r)
        ins.add(x);
    // Sends what is left below a full batch; a table of fewer than 1000 rows goes out here alone.
    ins.flush();
}

// The bare side: the reads in one statement each, the tables emptied, the same rows inserted.
void bare(db::Connection& c, db::MySqlConnection& m, const OcKatalogs& k) {
    {
        // One snapshot makes the three reads see the same state. The block ends the transaction's
        // life before the first write to the shop.
        db::Transaction t(c, db::Transaction::Kind::ReadOnlySnapshot);
        t.start();
        // The rows read are dropped, for only the reading counts; what is inserted below comes
        // from k. The left join keeps goods without a group, and COALESCE lets a null flag count
        // as 'F'.
        lasitVisas(c, QStringLiteral("SELECT P.ISN, P.ISPRGRUPA, P.GNOS, P.GNOS2, P.GNOS_RUS, P.ARTIKULS, P.ARTIKULS2, "
                                     "P.MERVIENIBA, P.WWW_COMENT, P.PARDCENA1, P.WWW_ARI0 FROM N_KLPREC P LEFT JOIN N_PRGRUP G "
                                     "ON G.ISN = P.ISPRGRUPA WHERE COALESCE(P.WEB_NESUTIT, 'F') = 'F' AND "
                                     "COALESCE(G.WEB_NESUTIT, 'F') = 'F' ORDER BY P.ISN"),
                   {}, &t);
        lasitVisas(c, QStringLiteral("SELECT ISN, ISPARENT, GNOS, GNOS2, GRUPKOD FROM N_PRGRUP"), {}, &t);
        lasitVisas(c, QStringLiteral("SELECT ISPRECE, SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISNODALA IN (9001) GROUP BY ISPRECE"),
                   {}, &t);
    }
    for (const QString& t : kTabulas)
        m.execute(QStringLiteral("DELETE FROM oc_") + t);
    sutitVisu(m, QStringLiteral("INSERT INTO oc_category (category_id, image, parent_id, top, status, sort_order, `column`, "
                                "date_added, date_modified)"),
              9, k.kategorijas);
    sutitVisu(m, QStringLiteral("INSERT INTO oc_category_path (category_id, path_id, level)"), 3, k.cels);
    sutitVisu(m, QStringLiteral("INSERT INTO oc_category_to_store (category_id, store_id)"), 2, k.kategorijuVeikals);
    sutitVisu(m, QStringLiteral("INSERT INTO oc_category_description (category_id, language_id, name, meta_title, "
                                "meta_description, meta_keyword, `description`)"),
              7, k.kategorijuApraksti);
    // Names and count both come from k, so the statement stays in step with the rows however many
    // product columns there are.
    sutitVisu(m, QStringLiteral("INSERT INTO oc_product (") + k.produktaKolonnas.join(QStringLiteral(", ")) + QLatin1Char(')'),
              int(k.produktaKolonnas.size()), k.produkti);
    sutitVisu(m, QStringLiteral("INSERT INTO oc_product_to_store (product_id, store_id)"), 2, k.produktuVeikals);
    sutitVisu(m, QStringLiteral("INSERT INTO oc_product_description (product_id, language_id, name, description, meta_title, "
                                "tag, meta_description, meta_keyword)"),
              8, k.produktuApraksti);
    // IGNORE skips a repeated product and category pair instead of failing the whole batch.
    sutitVisu(m, QStringLiteral("INSERT IGNORE INTO oc_product_to_category (product_id, category_id)"), 2, k.produktuKategorijas);
    std::vector<std::vector<db::Value>> seo;
    // Each keyword is written once, with language_id 1 and store_id 0.
    for (const auto& a : k.atslegvardi)
        seo.push_back({a.query, a.keyword, 1, 0});
    m.execute(QStringLiteral("DELETE FROM oc_seo_url"));
    sutitVisu(m, QStringLiteral("INSERT INTO oc_seo_url (query, keyword, language_id, store_id)"), 4, seo);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("opencart.fdb"), piepildit, BenchDb::Reuse, true);
        db::Connection& c = dm.c();
        // Declared before the server, so it is destroyed after it: the directory outlives the
        // server that works in it.
        QTemporaryDir mape;
        testlib::MariaDbServeris my(mape.path(), QStringLiteral("oc"), QStringLiteral("veikals"), QStringLiteral("Bench#Parole1"));
        my.sql(testlib::openCartDdl(QStringLiteral("oc_"), 3) + testlib::openCartKatalogsDdl(QStringLiteral("oc_"), 3) +
               QStringLiteral("INSERT INTO oc_language (language_id, name, code) VALUES (1, 'LV', 'lv'), (2, 'EN', 'en'), "
                              "(3, 'RU', 'ru');\n"));
        // Address, database, user and password repeat what the server above was started with. The
        // prefix must be the one the tables were created with, which bare also has written into
        // its statements.
        OcIestatijumi oi;
        oi.adrese = QStringLiteral("127.0.0.1:") + QString::number(my.port());
        oi.datubaze = QStringLiteral("oc");
        oi.lietotajs = QStringLiteral("veikals");
        oi.parole = QStringLiteral("Bench#Parole1");
        oi.prefikss = QStringLiteral("oc_");
        oi.caFails = my.ca();
        auto s = OcSavienojums::Pieslegties(oi);
        OcKatalogaIestatijumi i;
        i.versija = 3;
        // The one department with stock from the fill; bare has the same number in its stock
        // query, so the two change together.
        i.nodalas = {9001};
        i.cenuNodala = 9001;
        // A fixed day instead of the clock's, so the input does not change from run to run.
        i.sodien = QDate(2026, 12, 15);
        OcKatalogaSaites sa;
        // the rows of the bare side: those the run writes, built once before timing
        const OcKatalogs k = BuvetOcKatalogu(c, i, LasitOcStavokli(*s, i), sa, ui::noProgress());
        QString musu, baras;
        const QStringList dump = {"oc_product", "oc_product_description", "oc_category", "oc_category_path", "oc_product_to_category"};
        const AbuLaiki l = laiki(
            3,
            [&] {
                SutitOcKatalogu(c,
                                Lietotajs{.LietotajaVards = QStringLiteral("BENCH"),
                                          .LietotajaTiesibas = benchRakstitajuTiesibas()},
                                *s, i, sa, ui::noProgress());
                // The dump has to be taken inside the call, because the other side's next turn
                // replaces these tables. Later rounds find it filled and skip it.
                if (musu.isEmpty()) musu = my.dump(dump);
            },
            [&] {
                // Writes over the same connection as the run, so both sides share its session
                // settings.
                bare(c, s->c(), k);
                if (baras.isEmpty()) baras = my.dump(dump);
            });
        // Unequal rows show only as DIFFER in this line; nothing is thrown. A bare time of zero
        // prints ratio 0 instead of dividing by it.
        std::printf("opencart catalogue, %d goods, %d groups, 3 languages, mode all without pictures: %zu products, "
                    "%zu descriptions; %.0f ms, bare %.0f ms; ratio %.2f (target at most 2); rows %s\n",
                    kPreces, kGrupas, k.produkti.size(), k.produktuApraksti.size(), l.medA, l.medB,
                    l.medB > 0 ? l.medA / l.medB : 0.0, musu == baras ? "equal" : "DIFFER");
    });
}
