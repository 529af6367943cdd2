// Fetch and insert speed of platform/db against isql on the same database, and its insert against the
// engine's own interface doing the same prepared insert.
// bench_db_fetch [ROWS]   (default 1,000,000 rows fetched, 100,000 inserted)
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <firebird/Interface.h>
#include <functional>
#include <ibase.h>
#include <vector>

// Holds two contests on one temporary Firebird database. First the same rows are inserted through
// platform/db's Query and through the engine's own interface, three times each into separate
// tables, and the program ends with 1 if the figures of a pair differ. Then the rows of IO0 go
// into B, which is copied onto itself until it has the requested count, and three readers take
// turns on it: a Query, a DataSet and an isql process. The main connection is closed before that,
// as each reader attaches for itself. Medians of the rounds are printed.
int main(int argc, char** argv) {
    // the zone fixed as the program fixes it at its start, so a timestamp costs no zone-file look-up
    if (!qEnvironmentVariableIsSet("TZ")) qputenv("TZ", ":/etc/localtime");
    QCoreApplication app(argc, argv);
    const int rows = argc > 1 ? atoi(argv[1]) : 1000000;
    // B is later filled from one whole insert table, so inserting more than the requested rows
    // would leave B too large: with ROWS 5000, 5000 are inserted.
    const int inserts = std::min(rows, 100000);
    QTemporaryDir dir;
    db::ConnectParams p;
    p.database = dir.filePath("bench.fdb");
    p.charset = "UTF8";
    auto c = db::Connection::create(p);
    c->executeImmediate("CREATE TABLE B (ISN INTEGER NOT NULL, GNOS VARCHAR(40), CENA DOUBLE PRECISION, "
                        "DATUMS TIMESTAMP, KODS VARCHAR(10))");
    c->shared().commit();

    // Sorts its own copy, so the caller's times keep their order. The middle is index 1 of three
    // rounds or 2 of five; an empty list has no middle and must not be passed.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const QDateTime d0(QDate(2024, 1, 1), QTime(12, 0));
    // ours: one prepared statement, one transaction
    auto insertOurs = [&](const QString& table) {
        QElapsedTimer it;
        it.start();
        // A table name cannot be a parameter, so it is put into the text. Preparing falls inside
        // the timed span, as it does in insertBare.
        db::Query ins(*c, QStringLiteral("INSERT INTO %1 (ISN, GNOS, CENA, DATUMS, KODS) VALUES (:I, :G, :C, "
                                         ":D, :K)")
                              .arg(table));
        for (int i = 0; i < inserts; ++i) {
            ins.setParam(u"I", i).setParam(u"G", QStringLiteral("Prece numur %1 ābols").arg(i));
            ins.setParam(u"C", i * 0.01)
                .setParam(u"D", d0.addSecs(i))
                .setParam(u"K", QString::number(i % 1000));
            ins.exec();
        }
        // The commit is timed too, since writing the rows out is part of the cost; insertBare
        // likewise commits before it reads its clock.
        c->shared().commit();
        return it.elapsed() / 1000.0;
    };
    // bare: the same statement prepared once through the engine's interface on the same attachment, the
    // same values built per row into its message, one transaction of the same kind committed once
    auto insertBare = [&](const QString& table) {
        QElapsedTimer it;
        it.start();
        Firebird::IMaster* master = Firebird::fb_get_master_interface();
        Firebird::IUtil* util = master->getUtilInterface();
        // This wrapper turns a failed engine call into an FbException, so the calls below need no
        // checks of their own; the catch around the rounds prints the message.
        Firebird::ThrowStatusWrapper st(master->getStatus());
        Firebird::IAttachment* att = c->handle();
        const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                     isc_tpb_rec_version, isc_tpb_nowait};
        Firebird::ITransaction* tr = att->startTransaction(&st, sizeof tpb, tpb);
        const QByteArray sql =
            QStringLiteral("INSERT INTO %1 (ISN, GNOS, CENA, DATUMS, KODS) VALUES (?, ?, ?, ?, ?)")
                .arg(table)
                .toUtf8();
        // A length of 0 tells the engine to read the text up to its terminating zero, which
        // QByteArray supplies.
        Firebird::IStatement* stmt = att->prepare(&st, tr, 0, sql.constData(), 1, 0);
        Firebird::IMessageMetadata* meta = stmt->getInputMetadata(&st);
        // One buffer holds a whole row in the engine's own layout. The offsets of each value and
        // its null flag are asked for once, so the loop only overwrites bytes in place.
        std::vector<unsigned char> buf(meta->getMessageLength(&st));
        unsigned off[5], nul[5];
        for (unsigned k = 0; k < 5; ++k) {
            off[k] = meta->getOffset(&st, k);
            nul[k] = meta->getNullOffset(&st, k);
        }
        // Writes a VARCHAR as the message holds it: a two-byte length, then the bytes, cut at the
        // column's byte length. "Prece numur 7 ābols" has 19 characters but a length of 20, as ā
        // takes two bytes in UTF-8.
        auto text = [&](unsigned k, const QByteArray& v) {
            const auto n =
                static_cast<unsigned short>(std::min<qsizetype>(v.size(), meta->getLength(&st, k)));
            std::memcpy(&buf[off[k]], &n, sizeof n);
            std::memcpy(&buf[off[k] + sizeof n], v.constData(), n);
        };
        // A zero flag means the value is present. No column is ever null here, so the flags are
        // set once and stay valid for every row.
        for (unsigned k = 0; k < 5; ++k)
            std::memset(&buf[nul[k]], 0, sizeof(short));
        for (int i = 0; i < inserts; ++i) {
            const qint32 isn = i;
            std::memcpy(&buf[off[0]], &isn, sizeof isn);
            text(1, QStringLiteral("Prece numur %1 ābols").arg(i).toUtf8());
            const double cena = i * 0.01;
            std::memcpy(&buf[off[2]], &cena, sizeof cena);
            // One second per row from noon on 1 January: row 99,999 falls on 2 January at
            // 15:46:39, so the date has to be encoded per row as well.
            const QDateTime dt = d0.addSecs(i);
            ISC_TIMESTAMP ts;
            ts.timestamp_date = util->encodeDate(unsigned(dt.date().year()), unsigned(dt.date().month()),
                                                 unsigned(dt.date().day()));
            // The last argument counts ten-thousandths of a second, hence the factor: 250 ms would
            // be passed as 2500.
            ts.timestamp_time =
                util->encodeTime(unsigned(dt.time().hour()), unsigned(dt.time().minute()),
                                 unsigned(dt.time().second()), unsigned(dt.time().msec()) * 10);
            std::memcpy(&buf[off[3]], &ts, sizeof ts);
            text(4, QString::number(i % 1000).toUtf8());
            stmt->execute(&st, tr, meta, buf.data(), nullptr, nullptr);
        }
        // The metadata is reference counted and released by hand; free and commit give up the
        // statement and the transaction themselves when they succeed.
        meta->release();
        stmt->free(&st);
        tr->commit(&st);
        st.dispose();
        return it.elapsed() / 1000.0;
    };
    // three rounds, the side that goes first changing each round, each run into an empty table of its own
    std::vector<double> insOurs, insBare;
    // Makes IO0 to IO2 and IB0 to IB2 before any clock runs, so creating tables is in neither
    // side's time.
    for (int r = 0; r < 3; ++r)
        for (const QString& side : {QStringLiteral("O"), QStringLiteral("B")})
            c->executeImmediate(
                QStringLiteral("CREATE TABLE I%1%2 (ISN INTEGER NOT NULL, GNOS VARCHAR(40), CENA "
                               "DOUBLE PRECISION, DATUMS TIMESTAMP, KODS VARCHAR(10))")
                    .arg(side)
                    .arg(r));
    // insertBare works in a transaction of its own, which can use the new tables only once they
    // are committed.
    c->shared().commit();
    try {
        for (int r = 0; r < 3; ++r) {
            if (r % 2 == 0) {
                insOurs.push_back(insertOurs(QStringLiteral("IO%1").arg(r)));
                insBare.push_back(insertBare(QStringLiteral("IB%1").arg(r)));
            } else {
                insBare.push_back(insertBare(QStringLiteral("IB%1").arg(r)));
                insOurs.push_back(insertOurs(QStringLiteral("IO%1").arg(r)));
            }
        }
    } catch (const Firebird::FbException& e) {
        char text[512];
        Firebird::fb_get_master_interface()->getUtilInterface()->formatStatus(text, sizeof text,
                                                                              e.getStatus());
        fprintf(stderr, "bare insert: %s\n", text);
        return 1;
    }
    // the two sides' rows are the same
    const QString figures = QStringLiteral(
        "SELECT COUNT(*), SUM(CAST(ISN AS DOUBLE PRECISION)), SUM(CENA), SUM(CHAR_LENGTH(GNOS)), "
        "SUM(CHAR_LENGTH(KODS)), MAX(DATUMS), MAX(GNOS) FROM %1");
    // Compares tables by seven aggregates joined into one string instead of row by row. For
    // 100,000 rows the ISN sum is 4,999,950,000, more than 32 bits hold.
    auto rowFigures = [&](const QString& table) {
        db::Query q(*c, figures.arg(table));
        q.open();
        QStringList v;
        for (int k = 0; k < 7; ++k)
            v << q.field(k).asString();
        return v.join(QLatin1Char('|'));
    };
    bool same = true;
    for (int r = 0; r < 3; ++r)
        same = same && rowFigures(QStringLiteral("IO%1").arg(r)) == rowFigures(QStringLiteral("IB%1").arg(r));
    const double insertSec = median(insOurs), insertBareSec = median(insBare);
    printf("insert platform/db: %d rows in %.2f s (median of 3), %.0f rows/s\n", inserts, insertSec,
           inserts / insertSec);
    printf("insert bare:        %d rows in %.2f s (median of 3), %.0f rows/s (the engine's interface, one "
           "prepared statement, one transaction)\n",
           inserts, insertBareSec, inserts / insertBareSec);
    printf("ratio of medians insert platform/db / bare: %.2f; rows of the two sides %s\n",
           insertSec / insertBareSec, same ? "equal" : "DIFFER");
    // The speeds mean little if the sides stored different rows, so the fetch part is not run
    // then.
    if (!same) return 1;
    c->executeImmediate("INSERT INTO B SELECT * FROM IO0");
    c->shared().commit();
    // the rest of the rows by copying server-side, so the fetch measures reading only
    while (db::scalar<int>(*c, "SELECT COUNT(*) FROM B") < rows) {
        int have = db::scalar<int>(*c, "SELECT COUNT(*) FROM B");
        // Each pass at most doubles B, and the last adds just what is missing: 100,000, 200,000,
        // 400,000, 800,000, then 1,000,000. Adding the present count to ISN moves the copies past
        // the existing numbers, so none repeats.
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
            // Every column is converted and goes into the sum, so each value is really read. The
            // sum has no meaning of its own and is shown only when the row count is wrong.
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
        // The calculated field comes after the five selected ones, which is why the handler writes
        // to index 5. It doubles CENA, so 0.50 gives 1.00.
        ds.addCalcField("SUMMA", db::FieldType::Real);
        ds.onCalcFields = [](db::DataSet& d) { d.field(5).setValue(d.field(2).asDouble() * 2); };
        ds.open();
        // Reads through to the last row, so the time covers the whole table and not just what
        // opening brings in.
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
        // With the output sent to the null device there is no pipe for this process to drain, so
        // isql never stalls on a full one.
        isql.setStandardOutputFile(QProcess::nullDevice());
        isql.start("isql-fb", {"-q", "-ch", "UTF8", "-user", "SYSDBA", p.database});
        isql.write("SET HEADING OFF;\nSELECT ISN, GNOS, CENA, DATUMS, KODS FROM B;\nQUIT;\n");
        // Ends isql's input after QUIT; the wait that follows has no time limit, however many rows
        // were asked for.
        isql.closeWriteChannel();
        isql.waitForFinished(-1);
        return ft.elapsed() / 1000.0;
    };
    fetchOurs(); // warm the page cache for all three
    // five rounds, the side that goes first moving on each round, so the machine's load falls on all
    // alike; medians
    std::vector<double> ours, dataSet, isql;
    // The two arrays are matched by index, so a reader and its list of times must keep the same
    // place in both.
    const std::function<double()> sides[] = {fetchOurs, fetchDataSet, fetchIsql};
    std::vector<double>* times[] = {&ours, &dataSet, &isql};
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j) {
            // Round 0 runs the sides 0, 1, 2, round 1 runs 1, 2, 0 and round 2 runs 2, 0, 1; round
            // 3 begins with side 0 again.
            const int s = (i + j) % 3;
            times[s]->push_back(sides[s]());
        }
    const double o = median(ours), d = median(dataSet), b = median(isql);
    printf("fetch platform/db: %d rows in %.2f s (median of 5), %.0f rows/s\n", rows, o, rows / o);
    printf("fetch data set:    %d rows in %.2f s (median of 5), %.0f rows/s (%.2fx the query)\n", rows, d,
           rows / d, d / o);
    printf("fetch isql-fb:     %d rows in %.2f s (median of 5), %.0f rows/s (bare: its output thrown away)\n",
           rows, b, rows / b);
    // A ratio under 1 means faster than isql; 1.20 means a fifth more time, with attaching counted
    // on all sides.
    printf("ratio of medians platform/db / isql: %.2f, data set / isql %.2f (target <= 1.20)\n", o / b,
           d / b);
    return 0;
}
