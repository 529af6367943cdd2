// A grid over a data set of 1,000,000 rows: time until its first rows are painted against
// isql's time to its first row, each a fresh process, and the memory it takes.
// bench_dataset [database]: a missing database is built and filled first; an existing one is reused.
// (bench_dataset --show DATABASE is the measured child process.)
#include "../PeakMemory.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/ui/Grid.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace {

// Times two fresh processes against each other on one Firebird table: isql printing the first row
// of an ordered select, and this same executable started again with --show, which paints a grid
// over the same select. main builds the table if the database file does not exist, then runs both
// sides in each of five rounds, measuring until an expected line arrives on the child's standard
// output. The child's "shown" line therefore stops the clock, and what it prints afterwards
// becomes the report, of which the last round's is printed.
constexpr int rindas = 1000000;
// Both sides run this one text. The order by ISN makes 1 the first value out, which is what the
// isql side waits for.
const char* const atlase =
    "SELECT ISN, ISPAVOUT, ARTIKULS, NOSAUKUMS, DAUDZUMS, CENA, DATUMS FROM L ORDER BY ISN";

// Creates the database file itself, so main calls it only for a path that does not exist yet.
void piepildit(const QString& cels) {
    db::ConnectParams p;
    p.database = cels;
    p.charset = QStringLiteral("UTF8");
    auto c = db::Connection::create(p);
    c->executeImmediate(QStringLiteral(
        "CREATE TABLE L (ISN INTEGER NOT NULL PRIMARY KEY, ISPAVOUT INTEGER, ARTIKULS VARCHAR(20), NOSAUKUMS "
        "VARCHAR(60), DAUDZUMS DOUBLE PRECISION, CENA DOUBLE PRECISION, DATUMS TIMESTAMP)"));
    // Firebird carries out the table's creation at commit, so the block below could not insert
    // into it without this.
    c->shared().commit();
    QElapsedTimer t;
    t.start();
    // The loop runs inside the engine as one statement, with no round trip per row. Row 41 gets
    // ISPAVOUT 1, ARTIKULS 4741, DAUDZUMS 8 and the date 11 February 2024.
    c->executeImmediate(
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                       "INSERT INTO L VALUES (:I, :I / 40, '47' || :I, 'Prece ābols numur ' || "
                       ":I, MOD(:I, 17) + 1, MOD(:I, 1000) / 100.0, CAST('01.01.2024' AS "
                       "TIMESTAMP) + MOD(:I, 700)); I = I + 1; END END")
            .arg(rindas));
    c->shared().commit();
    std::printf("generated %d rows in %.1f s\n", rindas, t.elapsed() / 1000.0);
}

double mib(long kb) {
    return kb / 1024.0;
}

// The child: opens the data set under a grid, paints it, says so on stdout; then scrolls.
int radit(const QString& cels) {
    QElapsedTimer t;
    t.start();
    db::ConnectParams p;
    p.database = cels;
    p.charset = QStringLiteral("UTF8");
    auto c = db::Connection::attach(p);
    // A peak never falls, so this reading must come before the data set and grid exist to serve as
    // their baseline.
    const long pirms = peakRssKb();
    const double attach = t.nsecsElapsed() / 1e6;
    db::DataSet ds(*c);
    ds.setSelectSql(QString::fromLatin1(atlase));
    // Declared after the data set, so it is destroyed first and never outlives the data it is
    // bound to.
    ui::Grid g;
    g.resize(1000, 700);
    g.bind(ds);
    ds.open();
    g.show();
    g.viewport()->grab(); // paints the visible rows
    const double ms = t.nsecsElapsed() / 1e6;
    std::printf("shown %s\n", qPrintable(ds.displayText(0, 3)));
    // Standard output into a pipe is buffered in blocks; unflushed, the line would reach the
    // parent late and its time would include the scrolling.
    std::fflush(stdout);
    std::printf("in-process: attach %.1f ms, then open and paint %.1f ms; rows read %d; peak memory %.1f MiB "
                "(%.1f MiB after attaching, before the grid and data set)\n",
                attach, ms - attach, ds.fetchedCount(), mib(peakRssKb()), mib(pirms));
    // the user pages down 50 screens
    for (int i = 0; i < 50; ++i) {
        // The maximum is asked for on each pass, so a range that has grown is followed to its new
        // end.
        g.verticalScrollBar()->setValue(g.verticalScrollBar()->maximum());
        QApplication::processEvents();
        g.viewport()->grab();
    }
    std::printf("after 50 screens down: rows read %d; peak memory %.1f MiB\n", ds.fetchedCount(),
                mib(peakRssKb()));
    t.start();
    ds.last();
    g.viewport()->grab();
    std::printf("last row (reads all): %.2f s; rows read %d; peak memory %.1f MiB\n", t.elapsed() / 1000.0,
                ds.fetchedCount(), mib(peakRssKb()));
    return 0;
}

// Milliseconds from starting the process to the first line that starts with `prefix`.
double doPirmas(QProcess& pr, const QString& program, const QStringList& args, const QByteArray& input,
                const QByteArray& prefix) {
    // Started before the process is, so loading the program and attaching count on both sides.
    QElapsedTimer t;
    t.start();
    pr.start(program, args);
    if (!input.isEmpty()) pr.write(input);
    for (;;) {
        // The 60 seconds limit each wait for more output, not the whole run; a timeout or a child
        // that ended without the line gives -1.
        while (!pr.canReadLine())
            if (!pr.waitForReadyRead(60000)) return -1;
        const QByteArray line = pr.readLine().trimmed();
        if (line.startsWith(prefix)) return t.nsecsElapsed() / 1e6;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && QByteArray(argv[1]) == "--show") {
        // Qt reads this while QApplication is constructed, so it has to be set first; the grid
        // then needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        try {
            return radit(QString::fromLocal8Bit(argv[2]));
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    QString cels = dir.filePath(QStringLiteral("dataset.fdb"));
    if (argc > 1) cels = QString::fromLocal8Bit(argv[1]);
    try {
        if (!QFileInfo::exists(cels)) piepildit(cels);
        db::prepareEmbeddedEngine(); // the children share our engine configuration
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    // five rounds, the side that goes first changing each round; medians
    std::vector<double> isql, musu;
    QByteArray atskaite;
    auto isqlPuse = [&] {
        QProcess pr;
        const double ms =
            doPirmas(pr, QStringLiteral("isql-fb"), {"-q", "-ch", "UTF8", "-user", "SYSDBA", cels},
                     QByteArray("SET HEADING OFF;\n") + atlase + ";\n", QByteArray("1 "));
        // isql would go on through the million rows; it is stopped and waited for so that it does
        // not load the next measurement.
        pr.kill();
        pr.waitForFinished();
        if (ms < 0) throw std::runtime_error("isql gave no row");
        isql.push_back(ms);
    };
    auto musuPuse = [&] {
        QProcess pr;
        const double ms =
            doPirmas(pr, QCoreApplication::applicationFilePath(), {"--show", cels}, {}, QByteArray("shown"));
        // The child still scrolls and reads to the last row after its "shown" line; waiting keeps
        // that out of the next timing and makes the exit code valid.
        pr.waitForFinished(600000);
        if (ms < 0 || pr.exitCode() != 0)
            throw std::runtime_error(std::string("the grid process failed: ") +
                                     pr.readAllStandardError().constData());
        musu.push_back(ms);
        // doPirmas has consumed the lines up to "shown", so only the child's figures are left
        // here.
        atskaite = pr.readAllStandardOutput();
    };
    try {
        for (int i = 0; i < 5; ++i) {
            if (i % 2 == 0) {
                isqlPuse();
                musuPuse();
            } else {
                musuPuse();
                isqlPuse();
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::sort(isql.begin(), isql.end());
    std::sort(musu.begin(), musu.end());
    std::printf("rows: %d\n", rindas);
    std::printf("isql-fb, start to first row: %.1f / %.1f ms (min / median)\n", isql.front(), isql[2]);
    std::printf("grid process, start to first rows painted: %.1f / %.1f ms (min / median)\n", musu.front(),
                musu[2]);
    std::printf("ratio of medians grid / isql: %.2f (target < 2)\n", musu[2] / isql[2]);
    std::printf("%s", atskaite.constData());
    return 0;
}
