// The special-price import with department columns: 2,000 goods rows × 50 department columns, against a
// bare prepared UPDATE OR INSERT of the same 100,000 prices in one transaction, in the same run.
// bench_spec_import [database]: a missing database is built first; an existing one is reused.
#include "../BenchDataModule.h"
#include "Klasifikatori/preces/PrecesSpecCenas.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "platform/office/XlsxWriter.h"
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Reads the generated departments and goods, writes their prices into a temporary workbook, then
// times two ways of putting those prices into O_SPECCENAS. One side goes from the workbook through
// SheetReader and ImportetSpecCenas, the other binds values taken straight from the same two
// vectors. Both write to one table over one connection, so each pass first clears the prices of
// the pass before. The workbook has to be complete before timing starts, and both sides must use
// the same price formula.
constexpr int precuRindas = 2000, nodaluKolonnas = 50, reizes = 3;

void aizpildit(db::Connection& c) {
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                    "INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Prece ' || :I, 'A' || :I, 1); "
                    "I = I + 1; END END")
                    .arg(precuRindas));
    izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                               "INSERT INTO N_DEPART (GNOS) VALUES ('Veikals ' || :I); I = I + 1; END END")
                    .arg(nodaluKolonnas));
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("spec_import.fdb"), aizpildit);
        db::Connection& c = dm.c();
        std::vector<qint64> nodalas;
        {
            // The order read here fixes the workbook's columns: position k gives the department of
            // price column k and, together with the row number r, the price itself.
            db::Query q(c,
                        QStringLiteral("SELECT FIRST %1 ISN FROM N_DEPART WHERE GNOS STARTING WITH 'Veikals' "
                                       "ORDER BY ISN")
                            .arg(nodaluKolonnas));
            for (q.open(); !q.eof(); q.next())
                nodalas.push_back(q.field(0).asInt64());
        }
        std::vector<std::pair<qint64, QString>> preces;
        {
            // The prefix and the limit hold the pick to 2,000 goods even when a reused database
            // contains others.
            db::Query q(
                c, QStringLiteral("SELECT FIRST %1 ISN, ARTIKULS FROM N_KLPREC WHERE ARTIKULS STARTING WITH "
                                  "'A' ORDER BY ISN")
                       .arg(precuRindas));
            for (q.open(); !q.eof(); q.next())
                preces.emplace_back(q.field(0).asInt64(), q.field(1).asString());
        }
        QTemporaryDir dir;
        const QString fails = dir.filePath(QStringLiteral("cenas.xlsx"));
        {
            office::XlsxWriter x(fails);
            x.addSheet(QStringLiteral("Sheet1"));
            QVector<QVariant> v = {"ARTIKULS", "DAT_NO", "DAT_LIDZ"};
            // The department's ISN goes before the bar, so ISN 12 gets the heading 12|Veikals.
            for (qint64 n : nodalas)
                v << QStringLiteral("%1|Veikals").arg(n);
            x.writeRow(v);
            for (size_t r = 0; r < preces.size(); ++r) {
                QVector<QVariant> rinda = {preces[r].second, QDate(2026, 1, 1), QDate(2026, 12, 31)};
                // Prices run from 1.00 to 1.99 in steps of 0.01: r = 60 and k = 45 give 105 % 100
                // = 5, so 1.05. The bare side repeats this formula and has to change with it.
                for (size_t k = 0; k < nodalas.size(); ++k)
                    rinda << 1.0 + double((r + k) % 100) / 100;
                x.writeRow(rinda);
            }
            x.close();
        }
        // Called first in both measured lambdas, so each pass inserts its prices instead of
        // updating those of the last one. It deletes every row with KLIENTNODALAFLAG = 2,
        // including rows a reused database already held.
        const auto tirit = [&c] {
            db::SaveScope s(c);
            db::Query(c, QStringLiteral("DELETE FROM O_SPECCENAS WHERE KLIENTNODALAFLAG = 2")).exec();
            s.commit();
        };
        const auto [imports, bare] = medianas(
            reizes,
            [&] {
                tirit();
                office::SheetTable lapa;
                office::SheetReader::readSheet(fails, QStringLiteral("Sheet1"), lapa);
                ImportetSpecCenas(dm.d, c, lapa, {});
            },
            [&] {
                tirit();
                db::SaveScope s(c);
                // Created once, outside the loops, so that 100,000 executions share one statement
                // and only the bound values change.
                db::Query q(
                    c, QStringLiteral(
                           "UPDATE OR INSERT INTO O_SPECCENAS (ISPRECE, ISKLIENT, CENA_1, ATLAIDE, FLAG, "
                           "DAT_NO, DAT_LIDZ, KLIENTNODALAFLAG, CENAS_NR) VALUES (:P, :K, :C, 0, 1, :N, :L, "
                           "2, 1) MATCHING (ISPRECE, ISKLIENT, FLAG, DAT_NO, DAT_LIDZ, KLIENTNODALAFLAG, "
                           "CENAS_NR)"));
                for (size_t r = 0; r < preces.size(); ++r)
                    for (size_t k = 0; k < nodalas.size(); ++k) {
                        q.setParams({{"P", preces[r].first},
                                     {"K", nodalas[k]},
                                     {"C", 1.0 + double((r + k) % 100) / 100},
                                     {"N", QDate(2026, 1, 1)},
                                     {"L", QDate(2026, 12, 31)}});
                        q.exec();
                    }
                s.commit();
            });
        // Taken from the constants, not from the vectors, so the rates below hold when the
        // database yields all 2,000 goods and 50 departments. At 2,000 ms they come to 1,000
        // rows/s and 50,000 prices/s.
        const double cenas = double(precuRindas) * nodaluKolonnas;
        std::printf("rows: %d x %d departments = %.0f prices\n", precuRindas, nodaluKolonnas, cenas);
        std::printf("import (workbook read, a commit per 200 rows): %.0f ms, %.0f rows/s, %.0f prices/s\n",
                    imports, precuRindas / (imports / 1000), cenas / (imports / 1000));
        std::printf("bare UPDATE OR INSERT, one transaction:     %.0f ms, %.0f rows/s, %.0f prices/s\n", bare,
                    precuRindas / (bare / 1000), cenas / (bare / 1000));
        std::printf("ratio import / bare: %.2f\n", imports / bare);
    });
}
