// Fetch and insert speed of platform/db against isql on the same database.
// bench_db_fetch [ROWS]   (default 1,000,000 rows fetched, 100,000 inserted)
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? atoi(argv[1]) : 1000000;
    const int inserts = std::min(rows, 100000);
    QTemporaryDir dir;
    db::ConnectParams p;
    p.database = dir.filePath("bench.fdb");
    p.charset = "UTF8";
    auto c = db::Connection::create(p);
    c->executeImmediate("CREATE TABLE B (ISN INTEGER NOT NULL, GNOS VARCHAR(40), CENA DOUBLE PRECISION, "
                        "DATUMS TIMESTAMP, KODS VARCHAR(10))");
    c->shared().commit();

    QElapsedTimer t;
    t.start();
    {
        db::Query ins(*c, "INSERT INTO B (ISN, GNOS, CENA, DATUMS, KODS) VALUES (:I, :G, :C, :D, :K)");
        const QDateTime d(QDate(2024, 1, 1), QTime(12, 0));
        for (int i = 0; i < inserts; ++i) {
            ins.setParam(u"I", i).setParam(u"G", QStringLiteral("Prece numur %1 ābols").arg(i));
            ins.setParam(u"C", i * 0.01)
                .setParam(u"D", d.addSecs(i))
                .setParam(u"K", QString::number(i % 1000));
            ins.exec();
        }
        c->shared().commit();
    }
    const double insertSec = t.elapsed() / 1000.0;
    printf("insert: %d rows in %.2f s, %.0f rows/s (one prepared statement, one transaction; no bare side)\n",
           inserts, insertSec, inserts / insertSec);
    // the rest of the rows by copying server-side, so the fetch measures reading only
    while (db::scalar<int>(*c, "SELECT COUNT(*) FROM B") < rows) {
        int have = db::scalar<int>(*c, "SELECT COUNT(*) FROM B");
        db::Query copy(
            *c, QStringLiteral("INSERT INTO B SELECT FIRST %1 ISN + %2, GNOS, CENA, DATUMS, KODS FROM B")
                    .arg(std::min(have, rows - have))
                    .arg(have));
        copy.exec();
        c->shared().commit();
    }
    c.reset();

    auto fetchOurs = [&] {
        // attaching is timed too, as isql's run holds its start and attach
        QElapsedTimer ft;
        ft.start();
        auto cc = db::Connection::attach(p);
        db::Query q(*cc, "SELECT ISN, GNOS, CENA, DATUMS, KODS FROM B");
        qint64 n = 0, sum = 0;
        for (q.open(); !q.eof(); q.next()) {
            sum += q.field(0).asInt() + q.field(1).asString().size() + int(q.field(2).asDouble()) +
                   q.field(3).asDateTime().date().day() + q.field(4).asString().size();
            ++n;
        }
        double s = ft.elapsed() / 1000.0;
        if (n != rows) fprintf(stderr, "fetched %lld rows, expected %d (%lld)\n", n, rows, sum);
        return s;
    };
    // the same rows into a data set (every value kept, one calculated field per row)
    auto fetchDataSet = [&] {
        // attaching is timed too, as isql's run holds its start and attach
        QElapsedTimer ft;
        ft.start();
        auto cc = db::Connection::attach(p);
        db::DataSet ds(*cc);
        ds.setSelectSql("SELECT ISN, GNOS, CENA, DATUMS, KODS FROM B");
        ds.addCalcField("SUMMA", db::FieldType::Real);
        ds.onCalcFields = [](db::DataSet& d) { d.field(5).setValue(d.field(2).asDouble() * 2); };
        ds.open();
        ds.fetchAll();
        double s = ft.elapsed() / 1000.0;
        if (ds.fetchedCount() != rows)
            fprintf(stderr, "data set read %d rows, expected %d\n", ds.fetchedCount(), rows);
        return s;
    };
    auto fetchIsql = [&] {
        QElapsedTimer ft;
        ft.start();
        QProcess isql;
        isql.setStandardOutputFile(QProcess::nullDevice());
        isql.start("isql-fb", {"-q", "-ch", "UTF8", "-user", "SYSDBA", p.database});
        isql.write("SET HEADING OFF;\nSELECT ISN, GNOS, CENA, DATUMS, KODS FROM B;\nQUIT;\n");
        isql.closeWriteChannel();
        isql.waitForFinished(-1);
        return ft.elapsed() / 1000.0;
    };
    fetchOurs(); // warm the page cache for all three
    // five rounds, the side that goes first moving on each round, so the machine's load falls on all
    // alike; medians
    std::vector<double> ours, dataSet, isql;
    const std::function<double()> sides[] = {fetchOurs, fetchDataSet, fetchIsql};
    std::vector<double>* times[] = {&ours, &dataSet, &isql};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) {
            const int s = (i + j) % 3;
            times[s]->push_back(sides[s]());
        }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double o = median(ours), d = median(dataSet), b = median(isql);
    printf("fetch platform/db: %d rows in %.2f s (median of 5), %.0f rows/s\n", rows, o, rows / o);
    printf("fetch data set:    %d rows in %.2f s (median of 5), %.0f rows/s (%.2fx the query)\n", rows, d,
           rows / d, d / o);
    printf("fetch isql-fb:     %d rows in %.2f s (median of 5), %.0f rows/s (bare: its output thrown away)\n",
           rows, b, rows / b);
    printf("ratio of medians platform/db / isql: %.2f, data set / isql %.2f (target <= 1.20)\n", o / b,
           d / b);
    return 0;
}
