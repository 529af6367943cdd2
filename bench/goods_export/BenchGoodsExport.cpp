// The goods catalogue export ("Zovade.XLSX", 136 columns) of 100,000 goods beside a bare prepared
// read of the same statement written row by row with the workbook writer, in the same run.
// bench_goods_export [database]: a missing database is built first; an existing one is reused.
#include "../BenchDataModule.h"
#include "Klasifikatori/preces/PrecesApmaina.h"
#include "common/output/Faili.h"
#include "platform/db/Query.h"
#include "platform/office/XlsxWriter.h"
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int preces = 100000, reizes = 3;

// Fills the goods in one server-side block, with %1 replaced by the row count. Names and articles
// carry the row number, and the first price runs from 1 to 50.
void bgePiepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                    "INSERT INTO N_KLPREC (GNOS, GNOS2, ARTIKULS, ARTIKULS2, ISPRGRUPA, NODOKLIS, "
                    "PARDCENA1, PARDCENA2, MERVIENIBA, VALSTS, IEVKODS, IEVDAT) VALUES ('Prece ' || :I, "
                    "'Otrais nosaukums ' || :I, 'A' || :I, '475' || :I, 1, 21, 1 + MOD(:I, 50), 2, "
                    "'gab', 'Latvija', 'BENCH', CAST('NOW' AS TIMESTAMP)); I = I + 1; END END")
                    .arg(preces));
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("preces_eksports.fdb"), &bgePiepildit);
        db::Connection& c = dm.c();
        // Holds both workbooks and is deleted with them when the lambda ends, so the file sizes
        // have to be read before that.
        QTemporaryDir dir;
        const QString sql = PrecuEksportaVaicajums();
        const QString f1 = dir.filePath(QStringLiteral("Zovade.XLSX")),
                      f2 = dir.filePath(QStringLiteral("bare.xlsx"));
        // Both are set inside the bare run and printed after it; the export's rows per second also
        // use this row count.
        int kolonnas = 0;
        qint64 rindasBare = 0;
        const auto [eksports, bare] = medianas(
            reizes, [&] { OutputToXLSX(c, f1, sql); },
            [&] {
                // the statement read once, every non-empty value written as text
                db::Query q(c, sql);
                q.open();
                office::XlsxWriter x(f2);
                x.addSheet(QStringLiteral("Sheet1"));
                QVector<QVariant> galva;
                kolonnas = q.fieldCount();
                for (int i = 0; i < kolonnas; ++i)
                    galva << q.fieldName(i);
                x.writeRow(galva);
                // Reset in each repetition; otherwise three runs would report 300,000 rows.
                rindasBare = 0;
                // One row buffer serves all rows. Each cell is assigned every time, nulls as an
                // empty QVariant, so no value is carried over from the row before.
                QVector<QVariant> r(kolonnas);
                for (; !q.eof(); q.next()) {
                    for (int i = 0; i < kolonnas; ++i)
                        r[i] = q.field(i).isNull() ? QVariant() : QVariant(q.field(i).asString());
                    x.writeRow(r);
                    ++rindasBare;
                }
                // Closing inside the timed call counts finishing the workbook as part of the bare
                // side's time.
                x.close();
            });
        std::printf("goods: %lld, columns: %d; files %lld and %lld bytes\n", rindasBare, kolonnas,
                    QFileInfo(f1).size(), QFileInfo(f2).size());
        // The times are medians in milliseconds, hence the division by 1000: 100,000 rows in 4,000
        // ms would print as 25,000 rows/s.
        std::printf("export:            %.0f ms, %.0f rows/s\n", eksports, rindasBare / (eksports / 1000));
        std::printf("bare read + write: %.0f ms, %.0f rows/s\n", bare, rindasBare / (bare / 1000));
        std::printf("ratio export / bare: %.2f\n", eksports / bare);
    });
}
