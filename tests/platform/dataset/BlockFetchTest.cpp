#include "platform/db/DataSet.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Sql.h"
#include <QSet>
#include <QTemporaryDir>
#include <climits>
#include <functional>
#include <gtest/gtest.h>

using db::DataSet;

// 1,000 rows, five blocks' worth, numbered 1..1000 by ISN.
class BlockFetch : public ::testing::Test {
protected:
    static constexpr int rows = 1000;
    void SetUp() override {
        db::ConnectParams p;
        p.database = dir.filePath(QStringLiteral("bf.fdb"));
        p.charset = QStringLiteral("UTF8");
        conn = db::Connection::create(p);
        conn->executeImmediate(
            QStringLiteral("CREATE TABLE R (ISN INTEGER NOT NULL PRIMARY KEY, GNOS VARCHAR(40))"));
        conn->executeImmediate(QStringLiteral("CREATE GENERATOR RGEN"));
        conn->shared().commit();
        conn->executeImmediate(QStringLiteral("CREATE TRIGGER R_BI FOR R BEFORE INSERT AS BEGIN IF (NEW.ISN "
                                              "IS NULL) THEN NEW.ISN = GEN_ID(RGEN, "
                                              "1); END"));
        conn->shared().commit();
        conn->executeImmediate(
            QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO "
                           "BEGIN INSERT INTO R (GNOS) VALUES ('Rinda ' || :I); I = I + 1; END END")
                .arg(rows));
        conn->shared().commit();
    }
    void prepare(DataSet& ds) {
        ds.setConnection(*conn);
        ds.setSelectSql(QStringLiteral("SELECT ISN, GNOS FROM R ORDER BY ISN"));
        ds.setUpdateSql(QStringLiteral("INSERT INTO R (GNOS) VALUES (:GNOS) RETURNING ISN"),
                        QStringLiteral("UPDATE R SET GNOS = :GNOS WHERE ISN = :OLD_ISN"),
                        QStringLiteral("DELETE FROM R WHERE ISN = :OLD_ISN"), QString());
    }
    // Every key from the first row on, walking with next(); fails on a key seen twice.
    std::vector<int> walk(DataSet& ds) {
        std::vector<int> keys;
        QSet<int> seen;
        for (ds.first(); !ds.eof(); ds.next()) {
            const int k = ds.field(u"ISN").asInt();
            EXPECT_FALSE(seen.contains(k)) << k;
            seen.insert(k);
            keys.push_back(k);
        }
        return keys;
    }
    static std::vector<int> oneTo(int n) {
        std::vector<int> v(size_t(n), 0);
        for (int i = 0; i < n; ++i)
            v[size_t(i)] = i + 1;
        return v;
    }
    QTemporaryDir dir;
    std::unique_ptr<db::Connection> conn;
};

TEST_F(BlockFetch, OpenReadsOneBlockAndTheModelAsksForMore) {
    DataSet ds;
    prepare(ds);
    db::DataSetModel m(ds);
    int inserted = 0;
    QObject::connect(&m, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
        EXPECT_EQ(first, m.rowCount() - (last - first + 1)); // appended at the end, told after
        ++inserted;
    });
    ds.open();
    EXPECT_EQ(ds.fetchedCount(), DataSet::FetchBlock);
    EXPECT_FALSE(ds.allFetched());
    EXPECT_EQ(m.rowCount(), DataSet::FetchBlock);
    ASSERT_TRUE(m.canFetchMore({}));
    m.fetchMore({});
    EXPECT_EQ(m.rowCount(), 2 * DataSet::FetchBlock);
    EXPECT_EQ(m.data(m.index(2 * DataSet::FetchBlock - 1, 1), Qt::DisplayRole).toString(),
              QStringLiteral("Rinda 400"));
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(ds.count(), rows); // reads the rest, and the model is told
    EXPECT_TRUE(ds.allFetched());
    EXPECT_FALSE(m.canFetchMore({}));
    EXPECT_EQ(m.rowCount(), rows);
    EXPECT_EQ(ds.row(), 0);
}

// Whatever needs rows past those read reads on, and stands where it should.
TEST_F(BlockFetch, OperationsPastTheReadRowsReadOn) {
    struct {
        const char* what;
        std::function<void(DataSet&)> run;
        int row, isn;
    } cases[] = {
        {"last", [](DataSet& ds) { ds.last(); }, rows - 1, rows},
        {"locate", [](DataSet& ds) { EXPECT_TRUE(ds.locate(u"ISN", 950)); }, 949, 950},
        {"locate text", [](DataSet& ds) { EXPECT_TRUE(ds.locate(u"GNOS", QStringLiteral("rinda 777"), 1)); },
         776, 777},
        {"missing key", [](DataSet& ds) { EXPECT_FALSE(ds.locate(u"ISN", 5000)); }, 0, 1},
        {"setRow", [](DataSet& ds) { ds.setRow(700); }, 700, 701},
        {"setRow past the end", [](DataSet& ds) { ds.setRow(INT_MAX); }, rows - 1, rows},
        {"value", [](DataSet& ds) { EXPECT_EQ(ds.value(999, u"ISN").toInt(), 1000); }, 0, 1},
    };
    for (const auto& c : cases) {
        DataSet ds;
        prepare(ds);
        db::DataSetModel m(ds);
        ds.open();
        c.run(ds);
        EXPECT_EQ(ds.row(), c.row) << c.what;
        EXPECT_EQ(ds.field(u"ISN").asInt(), c.isn) << c.what;
        EXPECT_GE(m.rowCount(), c.row + 1) << c.what; // the grid can show the row it stands on
        EXPECT_EQ(m.rowCount(), ds.fetchedCount()) << c.what;
    }
    DataSet ds;
    prepare(ds);
    ds.open();
    EXPECT_EQ(walk(ds), oneTo(rows));
}

// A row posted while rows remain unread is shown once, as posted, even where the
// cursor meets it again later on.
TEST_F(BlockFetch, EditsAndInsertsWhileRowsRemainUnread) {
    DataSet ds;
    prepare(ds);
    ds.open();
    ds.setRow(3);
    ds.edit();
    ds.field(u"GNOS").setValue(QStringLiteral("Labota"));
    ds.post();
    ds.insert(); // before the current row, ISN 1001 from the generator
    ds.field(u"GNOS").setValue(QStringLiteral("Jauna"));
    ds.post();
    EXPECT_EQ(ds.field(u"ISN").asInt(), rows + 1);
    ASSERT_TRUE(ds.locate(u"ISN", 900)); // a row not read before
    ds.edit();
    ds.field(u"GNOS").setValue(QStringLiteral("Labota 900"));
    ds.post();
    EXPECT_FALSE(ds.allFetched());

    EXPECT_EQ(ds.count(), rows + 1);
    std::vector<int> want = oneTo(rows);
    want.insert(want.begin() + 3, rows + 1);
    EXPECT_EQ(walk(ds), want);
    EXPECT_EQ(ds.value(4, u"GNOS").toString(), QStringLiteral("Labota"));
    EXPECT_EQ(ds.value(900, u"GNOS").toString(), QStringLiteral("Labota 900"));

    // append goes after every row of the select
    DataSet other;
    prepare(other);
    other.open();
    other.append();
    other.field(u"GNOS").setValue(QStringLiteral("Beigās"));
    other.post();
    EXPECT_EQ(other.row(), rows + 1);
    EXPECT_EQ(other.count(), rows + 2);
}

// The cursor lives in its transaction: commit-retaining keeps it; a hard commit closes
// it, and the rest is read by running the select again past the rows already read.
TEST_F(BlockFetch, CursorOverCommitsAndReopening) {
    DataSet ds;
    prepare(ds);
    db::DataSetModel m(ds);
    ds.open();
    conn->shared().commitRetaining();
    EXPECT_EQ(ds.fetchMore(), DataSet::FetchBlock);
    conn->shared().commit();
    EXPECT_EQ(walk(ds), oneTo(rows));

    // a save between takes rows read out of the select and moves an unread one into the part read:
    // the rest is read by key, every row once and none lost
    DataSet open;
    prepare(open);
    open.setSelectSql(QStringLiteral("SELECT ISN, GNOS FROM R WHERE GNOS STARTING WITH 'Rinda' ORDER BY GNOS"));
    open.setKeyField(QStringLiteral("ISN"));
    open.open();
    ASSERT_EQ(open.fetchedCount(), DataSet::FetchBlock);
    QSet<int> shown;
    for (int r = 0; r < open.fetchedCount(); ++r)
        shown.insert(open.value(r, u"ISN").toInt());
    db::Query(*conn, QStringLiteral("UPDATE R SET GNOS = 'Done' WHERE ISN <= 100")).exec();
    db::Query(*conn, QStringLiteral("UPDATE R SET GNOS = 'Rinda 0' WHERE ISN = 999")).exec();
    conn->shared().commit();
    open.fetchAll();
    QSet<int> all;
    for (int r = 0; r < open.fetchedCount(); ++r) {
        const int k = open.value(r, u"ISN").toInt();
        EXPECT_FALSE(all.contains(k)) << k;
        all.insert(k);
    }
    QSet<int> expected = shown;
    db::Query still(*conn, QStringLiteral("SELECT ISN FROM R WHERE GNOS STARTING WITH 'Rinda'"));
    for (still.open(); !still.eof(); still.next())
        expected.insert(still.field(0).asInt());
    EXPECT_EQ(all, expected) << "those read, and every row still in the select";
    EXPECT_TRUE(all.contains(999));
    // a list that gives each key twice, the second time after all the firsts: each row read is
    // passed over once, and the second rows of the keys read are still read
    DataSet twice;
    prepare(twice);
    twice.setSelectSql(QStringLiteral("SELECT R.ISN, R.GNOS, K.N FROM R CROSS JOIN (SELECT 1 AS N FROM "
                                      "RDB$DATABASE UNION ALL SELECT 2 FROM RDB$DATABASE) K ORDER BY K.N, R.ISN"));
    twice.open();
    conn->shared().commit();
    twice.fetchAll();
    EXPECT_EQ(twice.fetchedCount(), 2 * rows);
    EXPECT_EQ(twice.value(2 * rows - 1, u"ISN").toInt(), 1000);
    EXPECT_EQ(twice.value(DataSet::FetchBlock, u"ISN").toInt(), DataSet::FetchBlock + 1);
    EXPECT_EQ(twice.value(rows, u"ISN").toInt(), 1);

    // close and open again: one block, the model with it
    ds.close();
    EXPECT_EQ(m.rowCount(), 0);
    ds.open();
    EXPECT_EQ(ds.fetchedCount(), DataSet::FetchBlock);
    EXPECT_EQ(m.rowCount(), DataSet::FetchBlock);

    // refresh reads as far as before and stands on the same key
    ds.setRow(550);
    ds.refresh();
    EXPECT_EQ(ds.row(), 550);
    EXPECT_EQ(ds.field(u"ISN").asInt(), 551);
    EXPECT_EQ(m.rowCount(), ds.fetchedCount());
    EXPECT_FALSE(ds.allFetched());

    // a data set whose transaction is gone is closed without touching it
    auto tr = conn->newTransaction();
    DataSet own(*conn, tr.get());
    own.setSelectSql(QStringLiteral("SELECT ISN FROM R"));
    own.open();
    EXPECT_FALSE(own.allFetched());
    tr.reset();
    own.close();
}

// A reopened list stands on its key without reading the rows before it, and still tells a key
// further on in the select from one the select does not hold; asked among the rows read only, it
// stands on a key there and leaves any other alone.
TEST_F(BlockFetch, LocateKeyReadsNoFurtherThanTheFirstBlock) {
    struct Case {
        const char* sql;
        int key;
        DataSet::KeyPlace place;
        int row; // the row it stands on after
    };
    using P = DataSet::KeyPlace;
    const Case cases[] = {
        {"SELECT ISN, GNOS FROM R ORDER BY ISN", 150, P::Read, 149},
        {"SELECT ISN, GNOS FROM R ORDER BY ISN", 900, P::Further, 0},
        {"SELECT ISN, GNOS FROM R ORDER BY ISN DESC", 1, P::Further, 0},
        {"SELECT ISN, GNOS FROM R ORDER BY ISN", 5000, P::Absent, 0},
        {"SELECT ISN, GNOS FROM R WHERE ISN <= :LIDZ ORDER BY ISN DESC", 300, P::Further, 0},
        {"SELECT ISN, GNOS FROM R WHERE ISN <= :LIDZ ORDER BY ISN DESC", 900, P::Absent, 0},
        // a select that cannot be a derived table is searched row by row
        {"SELECT ISN, GNOS, ISN AS ISN FROM R ORDER BY 1", 900, P::Read, 899},
        {"SELECT ISN, GNOS, ISN AS ISN FROM R ORDER BY 1", 5000, P::Absent, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sql << " / " << c.key);
        DataSet ds;
        ds.setConnection(*conn);
        ds.setSelectSql(QString::fromLatin1(c.sql));
        ds.setParam(QStringLiteral("LIDZ"), 800);
        ds.open();
        EXPECT_EQ(ds.locateKey(u"ISN", c.key), c.place);
        EXPECT_EQ(ds.row(), c.row);
        if (!QByteArray(c.sql).contains("AS ISN")) EXPECT_EQ(ds.fetchedCount(), DataSet::FetchBlock);
        // among the rows read only: a key further on is not looked for at all
        ds.close();
        ds.open();
        const bool read = c.place == P::Read && c.row < DataSet::FetchBlock;
        EXPECT_EQ(ds.locateRead(u"ISN", c.key), read);
        EXPECT_EQ(ds.row(), read ? c.row : 0);
        EXPECT_EQ(ds.fetchedCount(), DataSet::FetchBlock);
    }
}

// Page fetches of this connection so far, read in a transaction of their own (the engine's monitoring
// tables hold still within one transaction).
static qint64 PageFetches(db::Connection& c) {
    auto tr = c.newTransaction();
    db::Query q(
        c,
        QStringLiteral("SELECT I.MON$PAGE_FETCHES FROM MON$ATTACHMENTS A JOIN MON$IO_STATS I ON "
                       "I.MON$STAT_ID = A.MON$STAT_ID WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION"),
        tr.get());
    q.open();
    return q.field(0).asInt64();
}

// Whether a key lies further on is asked of the key's own row: a key at the far end of a long list's
// order costs a few page reads, not a walk of the order's index up to it. A select that takes a page by
// its order keeps the order in the question, as the page decides which rows it holds.
TEST_F(BlockFetch, LocateKeyAsksForAFarKeyByItself) {
    conn->executeImmediate(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 200000) DO "
        "BEGIN INSERT INTO R (GNOS) VALUES ('T' || UUID_TO_CHAR(GEN_UUID())); I = I + 1; END END"));
    conn->executeImmediate(QStringLiteral("CREATE INDEX R_GNOS ON R (GNOS)"));
    conn->executeImmediate(QStringLiteral("CREATE DESCENDING INDEX R_GNOS_DESC ON R (GNOS)"));
    conn->executeImmediate(QStringLiteral("CREATE DESCENDING INDEX R_ISN_DESC ON R (ISN)"));
    conn->shared().commit();
    // the rows at the two ends of the name order
    const int pirmais = db::scalar<int>(*conn, QStringLiteral("SELECT FIRST 1 ISN FROM R ORDER BY GNOS"));
    const int pedejais =
        db::scalar<int>(*conn, QStringLiteral("SELECT FIRST 1 ISN FROM R ORDER BY GNOS DESC"));
    struct Case {
        const char* sql;
        int key;
        DataSet::KeyPlace place;
    };
    using P = DataSet::KeyPlace;
    const Case cases[] = {
        {"SELECT ISN, GNOS FROM R ORDER BY GNOS", pedejais, P::Further},
        {"SELECT ISN, GNOS FROM R ORDER BY GNOS DESC", pirmais, P::Further},
        {"SELECT ISN, GNOS FROM R WHERE GNOS < 'S' ORDER BY GNOS DESC", pedejais, P::Absent},
        {"SELECT FIRST 300 ISN, GNOS FROM R ORDER BY ISN DESC", rows + 200000 - 250, P::Further},
        {"SELECT FIRST 300 ISN, GNOS FROM R ORDER BY ISN DESC", 1, P::Absent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sql << " / " << c.key);
        DataSet ds;
        ds.setConnection(*conn);
        ds.setSelectSql(QString::fromLatin1(c.sql));
        ds.open();
        const qint64 pirms = PageFetches(*conn);
        EXPECT_EQ(ds.locateKey(u"ISN", c.key), c.place);
        // the order's index of 200,000 names spans hundreds of pages; the key's row takes a handful
        if (!QByteArray(c.sql).contains("FIRST")) EXPECT_LT(PageFetches(*conn) - pirms, 100);
        EXPECT_EQ(ds.row(), 0);
        EXPECT_EQ(ds.fetchedCount(), DataSet::FetchBlock);
    }
    const struct {
        const char *sql, *bez;
    } teksti[] = {
        {"SELECT ISN FROM R WHERE GNOS <> 'order by' ORDER BY GNOS DESC",
         "SELECT ISN FROM R WHERE GNOS <> 'order by'"},
        {"SELECT ISN, (SELECT FIRST 1 ISN FROM R R2 ORDER BY 1) FROM R ORDER BY 2",
         "SELECT ISN, (SELECT FIRST 1 ISN FROM R R2 ORDER BY 1) FROM R"},
        {"SELECT FIRST 10 ISN FROM R ORDER BY ISN", "SELECT FIRST 10 ISN FROM R ORDER BY ISN"},
        {"SELECT ISN FROM R ORDER BY ISN ROWS 5", "SELECT ISN FROM R ORDER BY ISN ROWS 5"},
    };
    for (const auto& t : teksti)
        EXPECT_EQ(db::withoutOrder(QString::fromLatin1(t.sql)), QString::fromLatin1(t.bez)) << t.sql;
}

// The rows of a select are counted without its order or page, only as far as asked, and with its
// parameters; a read-out select answers from the rows it holds.
TEST_F(BlockFetch, HoldsAtLeastCountsOnlyAsFarAsAsked) {
    struct Gadijums {
        const char *sql, *bez;
    } gadijumi[] = {
        {"SELECT ISN FROM R ORDER BY ISN", "SELECT ISN FROM R"},
        {"SELECT FIRST 10 SKIP 20 ISN FROM R ORDER BY ISN DESC", "SELECT ISN FROM R"},
        {"SELECT ISN, (SELECT MAX(ISN) FROM R R2 ORDER BY 1) FROM R WHERE GNOS <> 'order by' "
         "ORDER BY GNOS",
         "SELECT ISN, (SELECT MAX(ISN) FROM R R2 ORDER BY 1) FROM R WHERE GNOS <> 'order by'"},
        {"SELECT ISN FROM R WHERE GNOS = :G", "SELECT ISN FROM R WHERE GNOS = :G"},
    };
    for (const Gadijums& g : gadijumi)
        EXPECT_EQ(db::withoutOrderAndPage(QString::fromLatin1(g.sql)), QString::fromLatin1(g.bez)) << g.sql;

    DataSet ds;
    prepare(ds);
    ds.open();
    EXPECT_TRUE(ds.holdsAtLeast(rows));
    EXPECT_FALSE(ds.holdsAtLeast(rows + 1));
    EXPECT_EQ(ds.fetchedCount(), DataSet::FetchBlock);
    ds.close();
    ds.setSelectSql(QStringLiteral("SELECT ISN FROM R WHERE ISN <= :N ORDER BY ISN"));
    ds.setParam(QStringLiteral("n"), 5);
    ds.open();
    EXPECT_TRUE(ds.allFetched());
    EXPECT_TRUE(ds.holdsAtLeast(5));
    EXPECT_FALSE(ds.holdsAtLeast(6));
}
