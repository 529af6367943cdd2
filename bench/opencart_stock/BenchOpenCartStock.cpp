// Both passes of the stock into an OpenCart shop database: 100,000 goods with stock in 5 departments
// (a data set of its own, built on first use), a shop of 100,000 products on a MariaDB server of the
// bench's own on 127.0.0.1, beside bare statements doing the same work: the same rows read by hand
// from our database and the same updates, look-ups and inserts sent one by one through the client
// library's text protocol. The shop is laid out anew before each side, with indexes on the columns the
// second pass looks rows up by; the two sides' results are checked equal. One round each: a side is
// about a million and a half statements.
// bench_opencart_stock [database]
#include "../BenchDataModule.h"
#include "common/data/Lietotajs.h"
#include "exchange/eshop/opencart/OcAtlikumi.h"
#include "exchange/eshop/opencart/OcSavienojums.h"
#include "platform/db/Query.h"
#include "platform/ui/Busy.h"
#include "tests/peers/MariaDbServeris.h"
#include "tests/peers/OpenCartDb.h"
#include <QTemporaryDir>
#include <map>
#include <mysql.h>

namespace {

constexpr int kPreces = 100000, kNodalas = 5, kPirmaPrece = 100000, kPirmaNodala = 9001;
const QString kParole = QStringLiteral("Bench-Parole-1");

// Five departments with shop numbers 31 to 35; goods 100000 onwards, each with stock in the departments
// d where (goods + d) is not divisible by 3, about two thirds of them.
void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE D INTEGER;
BEGIN
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_DEPART (ISN, GNOS, E_SHOP_KODS) VALUES (%2 + :I, 'Nodaļa ' || :I, CAST(CAST(31 + :I AS INTEGER) AS VARCHAR(30)));
    I = I + 1;
  END
  I = 0;
  WHILE (I < %3) DO BEGIN
    INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA) VALUES (%4 + :I, 'Prece ' || :I, 'A' || :I, 1);
    D = 0;
    WHILE (D < %1) DO BEGIN
      IF (MOD(:I + :D, 3) <> 0) THEN
        INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) VALUES (%4 + :I, %2 + :D, MOD(:I, 17) + :D + 1);
      D = D + 1;
    END
    I = I + 1;
  END
END)")
                     .arg(kNodalas)
                     .arg(kPirmaNodala)
                     .arg(kPreces)
                     .arg(kPirmaPrece));
}

QString nodaluSaraksts() {
    QStringList l;
    for (int d = 0; d < kNodalas; ++d)
        l << QString::number(kPirmaNodala + d);
    return l.join(QLatin1Char(','));
}

// The bare side's connection: the client library with nothing of ours between.
class Bare {
public:
    Bare(int port, const QByteArray& parole) {
        m_my = mysql_init(nullptr);
        const unsigned protocol = MYSQL_PROTOCOL_TCP;
        mysql_options(m_my, MYSQL_OPT_PROTOCOL, &protocol);
        mysql_options(m_my, MYSQL_SET_CHARSET_NAME, "utf8mb4");
        if (!mysql_real_connect(m_my, "127.0.0.1", "veikals", parole.constData(), "oc", unsigned(port), nullptr, 0))
            throw std::runtime_error(mysql_error(m_my));
    }
    ~Bare() { mysql_close(m_my); }
    void exec(const QByteArray& sql) {
        if (mysql_real_query(m_my, sql.constData(), sql.size())) throw std::runtime_error(mysql_error(m_my));
        if (MYSQL_RES* r = mysql_store_result(m_my)) mysql_free_result(r);
    }
    // The first column of the first row, 0 when there is none.
    qint64 first(const QByteArray& sql) {
        if (mysql_real_query(m_my, sql.constData(), sql.size())) throw std::runtime_error(mysql_error(m_my));
        MYSQL_RES* r = mysql_store_result(m_my);
        qint64 v = 0;
        if (MYSQL_ROW row = mysql_fetch_row(r)) v = row[0] ? QByteArray(row[0]).toLongLong() : 0;
        mysql_free_result(r);
        return v;
    }
    qint64 insertId() { return qint64(mysql_insert_id(m_my)); }

private:
    MYSQL* m_my = nullptr;
};

// The same two passes written by hand: our rows read in one snapshot, then statement after statement.
void bare(db::Connection& c, Bare& b) {
    const QString nod = nodaluSaraksts();
    std::vector<qint64> sutamas;
    std::map<qint64, double> kopa;
    std::map<std::pair<qint64, int>, double> paNodalam;
    std::vector<std::pair<QString, int>> nodalas;
    {
        db::Transaction t(c, db::Transaction::Kind::ReadOnlySnapshot);
        t.start();
        db::Query p(c, QStringLiteral("SELECT P.ISN FROM N_KLPREC P LEFT JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA WHERE "
                                      "(P.WEB_NESUTIT IS NULL OR P.WEB_NESUTIT IN ('F', '')) AND (G.WEB_NESUTIT IS NULL "
                                      "OR G.WEB_NESUTIT IN ('F', '') OR CHAR_LENGTH(P.ISPRGRUPAVEL) > 0) ORDER BY P.ISN"),
                    &t);
        for (p.open(); !p.eof(); p.next())
            sutamas.push_back(p.field(0).asInt64());
        db::Query a(c, QStringLiteral("SELECT ISPRECE, SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISNODALA IN (%1) GROUP BY "
                                      "ISPRECE").arg(nod),
                    &t);
        for (a.open(); !a.eof(); a.next())
            kopa[a.field(0).asInt64()] = a.field(1).asDouble();
        db::Query o(c, QStringLiteral("SELECT ISPRECE, GRUPAS_ID, VERTIBA FROM O_ATRIBUTI WHERE ATRIBUTS_OPCIJA = 1"), &t);
        for (o.open(); !o.eof(); o.next()) {
        }
        db::Query n(c, QStringLiteral("SELECT A.ISPRECE, D.E_SHOP_KODS, SUM(A.ATLIKUMS) FROM O_TEKATLIK A JOIN N_DEPART D "
                                      "ON D.ISN = A.ISNODALA WHERE A.ISNODALA IN (%1) GROUP BY A.ISPRECE, D.E_SHOP_KODS")
                           .arg(nod),
                    &t);
        // a department without a shop number stays out, as in the run
        for (n.open(); !n.eof(); n.next())
            if (const int k = n.field(1).asString().trimmed().toInt(); k != 0)
                paNodalam[{n.field(0).asInt64(), k}] += n.field(2).asDouble();
        db::Query d(c, QStringLiteral("SELECT GNOS, E_SHOP_KODS FROM N_DEPART WHERE ISN IN (%1) ORDER BY ISN").arg(nod), &t);
        for (d.open(); !d.eof(); d.next())
            if (const int k = d.field(1).asString().trimmed().toInt(); k != 0) nodalas.push_back({d.field(0).asString(), k});
        t.commit();
    }
    const auto sk = [](double v) { return QByteArray::number(v, 'g', 15); };
    b.exec("UPDATE oc_setting SET value = '1' WHERE code = 'config' AND `key` = 'config_maintenance'");
    for (qint64 isn : sutamas) {
        auto it = kopa.find(isn);
        if (it == kopa.end()) continue;
        b.exec("UPDATE oc_product SET quantity = " + sk(it->second) + " WHERE product_id = " + QByteArray::number(isn));
    }
    std::vector<qint64> valodas{b.first("SELECT language_id FROM oc_language ORDER BY language_id")};
    for (const auto& [nosaukums, kods] : nodalas) {
        const QByteArray k = QByteArray::number(kods);
        if (b.first("SELECT COUNT(*) FROM oc_option_value WHERE option_value_id = " + k + " AND option_id = 20") == 0)
            b.exec("INSERT INTO oc_option_value (option_value_id, option_id, sort_order) VALUES (" + k + ", 20, 1)");
        for (qint64 l : valodas)
            if (b.first("SELECT COUNT(*) FROM oc_option_value_description WHERE option_value_id = " + k +
                        " AND language_id = " + QByteArray::number(l) + " AND option_id = 20") == 0)
                b.exec("INSERT INTO oc_option_value_description (option_value_id, language_id, option_id, name) VALUES (" +
                       k + ", " + QByteArray::number(l) + ", 20, '" + nosaukums.toUtf8() + "')");
    }
    for (const auto& [key, v] : paNodalam) {
        const QByteArray p = QByteArray::number(key.first), ov = QByteArray::number(key.second);
        qint64 po = b.first("SELECT product_option_id FROM oc_product_option WHERE product_id = " + p +
                            " AND option_id = 20 ORDER BY product_option_id LIMIT 1");
        if (po == 0) {
            b.exec("INSERT INTO oc_product_option (product_id, option_id, required, value) VALUES (" + p + ", 20, 1, ' ')");
            po = b.insertId();
        }
        const QByteArray pos = QByteArray::number(po);
        qint64 pov = b.first("SELECT product_option_value_id FROM oc_product_option_value WHERE product_option_id = " + pos +
                             " AND product_id = " + p + " AND option_id = 20 AND option_value_id = " + ov +
                             " ORDER BY product_option_value_id LIMIT 1");
        if (pov == 0) {
            b.exec("INSERT INTO oc_product_option_value (product_option_id, product_id, option_id, option_value_id, "
                   "quantity, subtract, price, price_prefix, points, points_prefix, weight, weight_prefix) VALUES (" +
                   pos + ", " + p + ", 20, " + ov + ", 0, 0, 0, ' ', 0, ' ', 0, ' ')");
            pov = b.insertId();
        }
        b.exec("UPDATE oc_product_option_value SET quantity = " + sk(v) + ", subtract = 1 WHERE product_option_value_id = " +
               QByteArray::number(pov));
    }
    b.exec("UPDATE oc_setting SET value = '0' WHERE code = 'config' AND `key` = 'config_maintenance'");
}

struct Klusa : ui::IProgress {
    void setRange(int) override {}
    void step(int) override {}
    void line(const QString&, bool) override {}
};

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("opencart_stock.fdb"), piepildit, BenchDb::Reuse, true);
        db::Connection& c = dm.c();
        QTemporaryDir mape;
        testlib::MariaDbServeris my(mape.path(), QStringLiteral("oc"), QStringLiteral("veikals"), kParole);
        // the shop anew: its tables, one language and the 100,000 products
        const auto veikals = [&] {
            my.sql(QStringLiteral("DROP DATABASE oc; CREATE DATABASE oc CHARACTER SET utf8mb4; USE oc;\n") +
                       testlib::openCartDdl(QStringLiteral("oc_"), 3) +
                       // the look-ups of the second pass by index, as a shop of this size keeps them
                       QStringLiteral("ALTER TABLE oc_product_option ADD INDEX product_option (product_id, option_id);\n"
                                      "ALTER TABLE oc_product_option_value ADD INDEX product_option_value "
                                      "(product_option_id, product_id, option_id, option_value_id);\n"
                                      "INSERT INTO oc_language (language_id, name, code) VALUES (1, 'Latviešu', 'lv');\n"
                                      "INSERT INTO oc_product (product_id, model, quantity) SELECT seq, '', 0 FROM "
                                      "seq_%1_to_%2;\n")
                           .arg(kPirmaPrece)
                           .arg(kPirmaPrece + kPreces - 1),
                   QString());
        };
        const auto rezultats = [&] {
            return my.sql(QStringLiteral("SELECT COUNT(*), SUM(quantity) FROM oc_product; SELECT COUNT(*) FROM "
                                         "oc_product_option; SELECT COUNT(*), SUM(quantity), SUM(option_value_id) FROM "
                                         "oc_product_option_value; SELECT COUNT(*) FROM oc_option_value_description; "
                                         "SELECT value FROM oc_setting WHERE `key` = 'config_maintenance'"));
        };
        OcIestatijumi oi;
        oi.adrese = QStringLiteral("127.0.0.1:") + QString::number(my.port());
        oi.datubaze = QStringLiteral("oc");
        oi.lietotajs = QStringLiteral("veikals");
        oi.parole = kParole;
        oi.prefikss = QStringLiteral("oc_");
        OcAtlikumuIestatijumi i;
        for (int d = 0; d < kNodalas; ++d)
            i.nodalas << kPirmaNodala + d;
        i.atlikumaOpcija = QStringLiteral("20");

        veikals();
        const double musu = sekundes([&] {
            auto s = OcSavienojums::Pieslegties(oi);
            Klusa k;
            SutitAtlikumusOc(c,
                             Lietotajs{.LietotajaVards = QStringLiteral("BENCH"),
                                       .LietotajaTiesibas = benchRakstitajuTiesibas()},
                             *s, i, {}, k);
        });
        const QString musuRez = rezultats();
        veikals();
        const double tiesi = sekundes([&] {
            Bare b(my.port(), kParole.toUtf8());
            bare(c, b);
        });
        const QString bareRez = rezultats();
        if (musuRez != bareRez)
            throw std::runtime_error(("the sides differ:\n" + musuRez + "\n" + bareRez).toStdString());
        // a second run of ours on the written shop: nothing more is inserted
        const double otrs = sekundes([&] {
            auto s = OcSavienojums::Pieslegties(oi);
            Klusa k;
            SutitAtlikumusOc(c,
                             Lietotajs{.LietotajaVards = QStringLiteral("BENCH"),
                                       .LietotajaTiesibas = benchRakstitajuTiesibas()},
                             *s, i, {}, k);
        });
        if (rezultats() != bareRez) throw std::runtime_error("a second run changed the shop");
        std::printf("opencart stock, %d goods in %d departments: %.1f s, bare %.1f s; ratio %.2f (target at most 2); "
                    "a second run %.1f s\n%s",
                    kPreces, kNodalas, musu, tiesi, tiesi > 0 ? musu / tiesi : 0.0, otrs, qPrintable(musuRez));
    });
}
