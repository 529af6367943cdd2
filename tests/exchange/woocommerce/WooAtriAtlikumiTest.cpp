// The fast stock into the shop's WordPress tables on a real MariaDB: the rows of each code and the
// three fixed rows, the lookup, the timestamp, the older sets of the products written removed and
// every other row kept, an empty run deleting nothing, and a run killed between its packets whose
// next complete run leaves each product one set of stock rows.
#include "common/data/MainFormDati.h"
#include "exchange/woocommerce/WooAtriAtlikumi.h"
#include "tests/exchange/woocommerce/WooVeikalaDb.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/Golden.h"
#include "tests/testlib/NogalinamsBerns.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <csignal>

namespace {

const char* const kAtraBernaDb = "ZV_WOO_ATRI_BERNS_DB";
const char* const kBernaPorts = "ZV_WOO_ATRI_PORTS";
const char* const kBernaCa = "ZV_WOO_ATRI_CA";
const char* const kBernaZime = "ZV_WOO_ATRI_ZIME";

const QString kVecie = QStringLiteral(
    "INSERT INTO P_postmeta (post_id, meta_key, meta_value) VALUES (15, 'A', '1'), (15, 'B', '0'), (15, '_stock_status', "
    "'instock'), (15, '_manage_stock', 'yes'), (15, '_stock', '1'), (15, '_price', '9.99'), (99, 'A', '7'), "
    "(99, '_stock', '7'), (99, '_stock_status', 'instock');\n"
    "INSERT INTO P_wc_product_meta_lookup (product_id, sku, stock_quantity, stock_status) VALUES (15, 'K15', 1, 'instock'), "
    "(16, 'K16', NULL, 'outofstock'), (17, 'K17', 0, 'outofstock'), (20, 'K20', 4, 'instock'), (99, 'K99', 7, 'instock');\n"
    "INSERT INTO P_options (option_name, option_value) VALUES ('_tarvik_erp_updated_stock_timestamp', '0'), "
    "('blogname', 'Veikals');\n");

class WooAtrieAtlikumi : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        izpildit(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = NULL"));
        izpildit(QStringLiteral("UPDATE N_DEPART SET DRAVEX_KODS = NULL"));
        nA = nodala();
        nB1 = nodala();
        nB2 = nodala();
        nBez = nodala();
        izpildit(QStringLiteral("UPDATE N_DEPART SET DRAVEX_KODS = 'A' WHERE ISN = %1").arg(nA));
        // two departments sharing a code add up
        izpildit(QStringLiteral("UPDATE N_DEPART SET DRAVEX_KODS = 'B' WHERE ISN IN (%1, %2)").arg(nB1).arg(nB2));
        const auto linkota = [&](const char* atsauce) {
            const int p = prece();
            izpildit(QStringLiteral("UPDATE N_KLPREC SET ARTIKULS7 = :A WHERE ISN = :P"), {{"A", atsauce}, {"P", p}});
            return p;
        };
        const auto atlikums = [&](int p, int n, double v) {
            izpildit(QStringLiteral("INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, 'F', %3)")
                         .arg(p)
                         .arg(n)
                         .arg(v));
        };
        const int p15 = linkota(" 15 "), p16 = linkota("16"), p17 = linkota("17"), p18 = linkota("18:19");
        linkota("20"); // no stock rows at all
        atlikums(p15, nA, 5);
        atlikums(p16, nB1, 2.4);
        atlikums(p16, nB2, 1);
        atlikums(p16, nBez, 50); // a department without a code is not the shop's
        atlikums(p17, nA, -2);
        atlikums(p18, nA, 3);
        commit();
    }
    WooAtraRakstisana rakstisana(const QString& prefikss, int paka) {
        WooAtraRakstisana r;
        r.prefikss = prefikss;
        r.paka = paka;
        r.laiks = QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7));
        r.statuss = [this](const QString& t) { statusi << t; };
        return r;
    }
    int nA = 0, nB1 = 0, nB2 = 0, nBez = 0;
    QStringList statusi;
};

TEST_F(WooAtrieAtlikumi, EachProductGetsOneFreshSetAndOtherRowsStay) {
    const WooAtriDati d = WooAtriAtlikumi(c(), {});
    EXPECT_EQ(d.kodi, (QStringList{"A", "B"}));
    ASSERT_EQ(d.preces.size(), 4u);
    EXPECT_EQ(d.izlaistas.size(), 1);
    for (const QString& prefikss : {QStringLiteral("wp_"), QString()}) {
        SCOPED_TRACE(prefikss.toStdString());
        wootest::jaunsVeikals(prefikss, kVecie);
        auto m = db::MySqlConnection::open(wootest::parametri());
        EXPECT_FALSE(m->tlsCipher().isEmpty());
        statusi.clear();
        const WooAtraIznakums iz = WooIerakstitAtrosAtlikumus(*m, d, rakstisana(prefikss, 6));
        EXPECT_EQ(iz.zime, 9);
        EXPECT_EQ(iz.ievietotas, 20);
        EXPECT_EQ(iz.ievietosanasPakas, 4); // 6, 6, 6 and 2 rows
        EXPECT_EQ(iz.atjaunotas, 4);
        EXPECT_EQ(iz.dzestas, 5);           // product 15's old set; its price and product 99 stay
        EXPECT_EQ(statusi.filter(QStringLiteral("postmeta tabulā: 20; Paka: ")).size(), 4);
        EXPECT_TRUE(statusi.contains(QStringLiteral("Ievietoju %1postmeta tabulā: 20; Paka: 4 no 4").arg(prefikss)));
        EXPECT_TRUE(statusi.contains(QStringLiteral("Atjaunoju %1wc_product_meta_lookup tabulā: 4; Paka: 1 no 1").arg(prefikss)));
        EXPECT_TRUE(testlib::matchesGolden(wootest::izgaztuve(prefikss), QStringLiteral("tests/exchange/woocommerce/atri_atlikumi.dump")));
        // a run that writes nothing deletes nothing
        const QString pirms = wootest::izgaztuve(prefikss);
        const WooAtraIznakums tuksa = WooIerakstitAtrosAtlikumus(*m, WooAtriDati{}, rakstisana(prefikss, 6));
        EXPECT_EQ(tuksa.dzestas, 0);
        EXPECT_EQ(tuksa.ievietotas, 0);
        EXPECT_EQ(wootest::izgaztuve(prefikss), pirms);
    }
    // a prefix that could steer the statements is refused before anything is written
    auto m = db::MySqlConnection::open(wootest::parametri());
    EXPECT_THROW(WooIerakstitAtrosAtlikumus(*m, d, rakstisana(QStringLiteral("wp_; DROP TABLE x; --"), 6)), core::Error);
}

TEST_F(WooAtrieAtlikumi, TheTimestampIsTheLocalClockCountedAsUtc) {
    EXPECT_EQ(WooLaikaZime(QDateTime(QDate(1970, 1, 2), QTime(0, 0, 1))), 86401);
    EXPECT_EQ(WooLaikaZime(QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7))), 1797411907);
}

// Run only in the child process: the fast stock of this database into the shop, packets of 6 rows,
// stopping for good at the third packet, where the parent kills it.
class WooAtriBerns : public BernaDarbstacija {
public:
    WooAtriBerns() : BernaDarbstacija(kAtraBernaDb) {}

protected:
    void darbs(TMainFormDati& d) override {
        db::MySqlParams p;
        p.host = QStringLiteral("127.0.0.1");
        p.port = qEnvironmentVariableIntValue(kBernaPorts);
        p.database = wootest::kDb;
        p.user = wootest::kLietotajs;
        p.password = wootest::kParole;
        p.caFile = qEnvironmentVariable(kBernaCa);
        auto m = db::MySqlConnection::open(p);
        WooAtraRakstisana r;
        r.prefikss = QStringLiteral("wp_");
        r.paka = 6;
        r.laiks = QDateTime::currentDateTime();
        r.statuss = [](const QString& t) {
            if (!t.contains(QLatin1String("Paka: 3 no"))) return;
            QFile f(qEnvironmentVariable(kBernaZime));
            f.open(QIODevice::WriteOnly);
            for (;;)
                QThread::sleep(1);
        };
        WooIerakstitAtrosAtlikumus(*m, WooAtriAtlikumi(*d.ZOVADE_DB, {}), r);
    }
};

const bool atraisBernsRegistrets = RegistretBernu<WooAtriBerns>(kAtraBernaDb, "WooAtriBerns", "Rakstit");

TEST_F(WooAtrieAtlikumi, ARunKilledBetweenPacketsIsMendedByTheNextWholeRun) {
    wootest::jaunsVeikals(QStringLiteral("wp_"), kVecie);
    QTemporaryDir mape;
    const QString zime = mape.filePath(QStringLiteral("paka3"));
    testlib::NogalinamsBerns berns(QStringLiteral("WooAtriBerns.*"),
                                   {{QString::fromLatin1(kAtraBernaDb), tdb.path()},
                                    {QString::fromLatin1(kBernaPorts), QString::number(wootest::serveris().port())},
                                    {QString::fromLatin1(kBernaCa), wootest::serveris().ca()},
                                    {QString::fromLatin1(kBernaZime), zime}});
    ASSERT_TRUE(berns.nogalinatKad([&] { return QFile::exists(zime); })) << berns.izvade();
    // two packets of the new set in, product 15 with two sets of stock rows
    EXPECT_EQ(wootest::serveris().sql(QStringLiteral("SELECT COUNT(*) FROM wp_postmeta WHERE meta_id > 9")).trimmed(),
              QStringLiteral("12"));

    auto m = db::MySqlConnection::open(wootest::parametri());
    WooIerakstitAtrosAtlikumus(*m, WooAtriAtlikumi(c(), {}), rakstisana(QStringLiteral("wp_"), 6));
    // each key of each product once; the untouched rows as they were
    EXPECT_EQ(wootest::serveris().sql(QStringLiteral("SELECT post_id, meta_key, COUNT(*) FROM wp_postmeta GROUP BY 1, 2 "
                                                     "HAVING COUNT(*) > 1")),
              QString());
    EXPECT_EQ(wootest::serveris()
                  .sql(QStringLiteral("SELECT COUNT(*) FROM wp_postmeta WHERE post_id IN (15, 16, 17, 20)"))
                  .trimmed(),
              QStringLiteral("21")); // four sets of five and the price
    EXPECT_EQ(wootest::serveris().sql(QStringLiteral("SELECT COUNT(*) FROM wp_postmeta WHERE post_id = 99")).trimmed(),
              QStringLiteral("3"));
}

} // namespace
