/*
 * Checks db::DataSet, its table model and its value helpers against a database file created anew
 * for each fixture test. The usual path opens a select, changes the current row through field(),
 * and then posts or cancels, after which the test compares the set's own view with what a separate
 * query finds in T. The data set and those queries share one connection and its transaction, so
 * posted rows can be read back before a commit. Expected numbers come from three seeded rows whose
 * SUMMA a trigger computes. Masks and stored-value comparison are checked on their own, without a
 * database.
 */
#include "platform/db/DataSet.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Sql.h"
#include <QTemporaryDir>
#include <gtest/gtest.h>

using db::DataSet;
using db::Value;

// A small table of its own: a trigger fills SUMMA, so the refresh statement has work to do.
class DataSetDb : public ::testing::Test {
protected:
    // Runs before each fixture test, so row keys and the generator start afresh and no test sees
    // another's changes. The decimal separator is program-wide state, which is why it is set here
    // and not left to whichever test ran earlier.
    void SetUp() override {
        core::setDecimalSeparator(QLatin1Char('.'));
        db::ConnectParams p;
        p.database = dir.filePath(QStringLiteral("ds.fdb"));
        p.charset = QStringLiteral("UTF8");
        conn = db::Connection::create(p);
        conn->executeImmediate(
            QStringLiteral("CREATE TABLE T (ISN INTEGER NOT NULL PRIMARY KEY, GNOS VARCHAR(40) NOT NULL, "
                           "CENA DOUBLE PRECISION, "
                           "DAUDZ DOUBLE PRECISION, SUMMA DOUBLE PRECISION, DATUMS DATE)"));
        conn->executeImmediate(QStringLiteral("CREATE GENERATOR TGEN"));
        // The table and the generator are committed first because the trigger names both; the
        // trigger is committed in turn before the inserts that rely on it for their keys.
        conn->shared().commit();
        conn->executeImmediate(QStringLiteral(
            "CREATE TRIGGER T_BIU FOR T BEFORE INSERT OR UPDATE AS BEGIN "
            "IF (NEW.ISN IS NULL) THEN NEW.ISN = GEN_ID(TGEN, 1); NEW.SUMMA = NEW.CENA * NEW.DAUDZ; END"));
        conn->shared().commit();
        // ISN is left out, so the trigger numbers the rows 1, 2 and 3 in this order. SUMMA becomes
        // 1.5 * 2 = 3, 2.25 * 4 = 9 and 0.8 * 10 = 8; later tests count on these keys and
        // products.
        for (auto [g, c, d] :
             {std::tuple{"Ābols", 1.5, 2.0}, {"Bumbieris", 2.25, 4.0}, {"Citrons", 0.8, 10.0}})
            db::Query(*conn, QStringLiteral("INSERT INTO T (GNOS, CENA, DAUDZ, DATUMS) VALUES (:G, :C, :D, "
                                            "'15.03.2024')"))
                .setParam(u"G", g)
                .setParam(u"C", c)
                .setParam(u"D", d)
                .exec();
        conn->shared().commit();
    }
    // Gives the set its select and then, in this order, the insert, update, delete and single-row
    // refresh statements. None of them writes SUMMA, so a new value there can only come from the
    // trigger by way of the refresh. The update leaves DATUMS out as well: a date edited on an
    // existing row would not reach the table.
    void prepare(DataSet& ds) {
        ds.setConnection(*conn);
        ds.setSelectSql(QStringLiteral("SELECT ISN, GNOS, CENA, DAUDZ, SUMMA, DATUMS FROM T ORDER BY ISN"));
        ds.setUpdateSql(
            QStringLiteral("INSERT INTO T (GNOS, CENA, DAUDZ, DATUMS) VALUES (:GNOS, :CENA, :DAUDZ, :DATUMS) "
                           "RETURNING ISN"),
            QStringLiteral("UPDATE T SET GNOS = :GNOS, CENA = :CENA, DAUDZ = :DAUDZ WHERE ISN = :OLD_ISN"),
            QStringLiteral("DELETE FROM T WHERE ISN = :OLD_ISN"),
            QStringLiteral("SELECT ISN, GNOS, CENA, DAUDZ, SUMMA, DATUMS FROM T WHERE ISN = :ISN"));
    }
    // Asks the table itself, not the data set, so a test can tell a stored change from one held
    // only in memory. A key with no row gives "<nav>".
    QString name(int isn) {
        return db::scalar<QString>(*conn, QStringLiteral("SELECT GNOS FROM T WHERE ISN = :I"), {{"I", isn}},
                                   QStringLiteral("<nav>"));
    }
    // Declared before conn on purpose: members are destroyed in reverse order, so the connection
    // goes before the directory that holds its database file is removed.
    QTemporaryDir dir;
    std::unique_ptr<db::Connection> conn;
};

TEST_F(DataSetDb, EditAppendDeleteRunTheUpdateStatementsAndRefreshTheRow) {
    DataSet ds;
    prepare(ds);
    int posted = 0;
    ds.afterPost = [&](DataSet&) { ++posted; };
    ds.open();
    ASSERT_EQ(ds.count(), 3);
    EXPECT_EQ(ds.state(), DataSet::State::Browse);
    // a text column keeps its length in characters (the UTF8 column reports four bytes each)
    EXPECT_EQ(ds.fieldDef(ds.fieldIndex(u"GNOS")).size, 40);
    EXPECT_EQ(ds.fieldDef(ds.fieldIndex(u"CENA")).size, 0);

    // Rows are counted from 0 and sorted by ISN, so row 1 is Bumbieris with key 2, the key that
    // name(2) looks up below.
    ds.setRow(1);
    ds.edit();
    ds.field(u"GNOS").setValue(QStringLiteral("Bumbieris zaļš"));
    ds.field(u"CENA").setValue(3.0);
    // Until the post, oldValue still gives what was read, while the field itself already holds
    // 3.0.
    EXPECT_EQ(ds.field(u"CENA").oldValue().toDouble(), 2.25);
    ds.post();
    EXPECT_EQ(ds.state(), DataSet::State::Browse);
    EXPECT_EQ(name(2), QStringLiteral("Bumbieris zaļš"));
    // 3.0 * 4.0 = 12; the set held 9 before the post, so a row that was not read again would fail
    // here.
    EXPECT_DOUBLE_EQ(ds.field(u"SUMMA").asDouble(), 12.0); // from the trigger, through the refresh statement

    ds.append();
    EXPECT_EQ(ds.state(), DataSet::State::Insert);
    EXPECT_EQ(ds.count(), 4);
    // The key stays null while the insert is pending; it exists only once the trigger has run.
    EXPECT_TRUE(ds.field(u"ISN").isNull());
    ds.field(u"GNOS").setValue(QStringLiteral("Ķirsis"));
    // The comma is accepted although the separator is set to a point. 4.5 * 2 gives the SUMMA of 9
    // expected after the post.
    ds.field(u"CENA").setValue(QStringLiteral("4,5")); // typed text becomes a number
    ds.field(u"DAUDZ").setValue(2);
    ds.field(u"DATUMS").setValue(QDate(2025, 1, 31));
    ds.post();
    const int newKey = ds.field(u"ISN").asInt();
    EXPECT_EQ(newKey, 4); // RETURNING gave the key
    // The appended row stays current after the post, at index 3 behind the three seeded ones.
    EXPECT_EQ(ds.row(), 3);
    EXPECT_DOUBLE_EQ(ds.field(u"SUMMA").asDouble(), 9.0);
    EXPECT_EQ(name(4), QStringLiteral("Ķirsis"));
    // One call for the posted edit and one for the posted insert.
    EXPECT_EQ(posted, 2);

    // Removing row 0 moves the next row up into its place, so the position stays 0 while the key
    // there becomes 2. The count falls from 4, the appended row included, to 3.
    ds.setRow(0);
    ds.remove();
    EXPECT_EQ(ds.count(), 3);
    EXPECT_EQ(ds.row(), 0);
    EXPECT_EQ(ds.field(u"ISN").asInt(), 2);
    EXPECT_EQ(name(1), QStringLiteral("<nav>"));
    // the caller commits; the data set leaves the transaction alone
    EXPECT_TRUE(conn->shared().active());
}

TEST_F(DataSetDb, FailedPostKeepsThePendingEditAndCancelRestores) {
    DataSet ds;
    prepare(ds);
    ds.open();
    ds.edit();
    // The set accepts the null in memory; the refusal comes from the column when post runs the
    // update. The edit must survive that error so that the user can correct it and post again.
    ds.field(u"GNOS").setValue(Value()); // NOT NULL refuses it
    EXPECT_THROW(ds.post(), db::Error);
    EXPECT_EQ(ds.state(), DataSet::State::Edit);
    EXPECT_TRUE(ds.field(u"GNOS").isNull());
    ds.cancel();
    EXPECT_EQ(ds.field(u"GNOS").asString(), QStringLiteral("Ābols"));

    // beforePost may refuse; an insert cancelled leaves no row behind
    ds.beforePost = [](DataSet& d) {
        // An exception thrown here stops the post, and the set stays in Insert with its new row,
        // just as after an error from the database.
        if (d.field(u"GNOS").asString().isEmpty()) throw core::Error(QStringLiteral("Nav nosaukuma"));
    };
    ds.setRow(2);
    // insert places the new row at the current position, unlike append: it becomes row 2 and
    // Citrons moves to 3. Cancelling takes it out, and Citrons is current again.
    ds.insert();
    EXPECT_EQ(ds.row(), 2);
    EXPECT_EQ(ds.count(), 4);
    EXPECT_THROW(ds.post(), core::Error);
    EXPECT_EQ(ds.state(), DataSet::State::Insert);
    ds.cancelPending();
    EXPECT_EQ(ds.count(), 3);
    EXPECT_EQ(ds.field(u"GNOS").asString(), QStringLiteral("Citrons"));
    // Counted in the table, to show that neither the failed post nor the cancelled insert wrote a
    // row.
    EXPECT_EQ(db::scalar<int>(*conn, QStringLiteral("SELECT COUNT(*) FROM T")), 3);
    // browsing refuses writes
    EXPECT_THROW(ds.field(u"GNOS").setValue(QStringLiteral("x")), db::Error);

    // typed texts become numbers and dates, or are refused
    ds.edit();
    // Each case names a field, what is assigned and what must be held afterwards. Blanks around a
    // number are ignored and an empty text becomes null. An integer field rounds the number 2.6 to
    // 3 but refuses the text "12.5", and a day that does not exist, such as 31.02, is refused too.
    struct Typed {
        const char16_t* field;
        Value in;
        Value stored; // null Value with refused = true: an error
        bool refused;
    } cases[] = {
        {u"CENA", QStringLiteral(" 4,5 "), 4.5, false},
        {u"CENA", QStringLiteral("4x"), {}, true},
        {u"CENA", QStringLiteral(""), {}, false},
        {u"CENA", 7, 7.0, false},
        {u"ISN", QStringLiteral("12"), 12, false},
        {u"ISN", QStringLiteral("12.5"), {}, true},
        {u"ISN", 2.6, 3, false},
        {u"DATUMS", QStringLiteral("31.01.2025"), QDate(2025, 1, 31), false},
        {u"DATUMS", QStringLiteral("31.02.2025"), {}, true},
        {u"DATUMS", QStringLiteral("01.02.2025 10:15:00"), QDateTime(QDate(2025, 2, 1), QTime(10, 15)),
         false},
        {u"GNOS", 5, QStringLiteral("5"), false},
    };
    // The cases share one pending edit, so their order matters: each starts from what the one
    // before left behind.
    for (const Typed& c : cases) {
        // A refused value must leave the field as it was. "4x" comes after " 4,5 ", so CENA has to
        // be 4.5 still, not null and not 4.
        const Value before = ds.field(c.field).value();
        if (c.refused) {
            EXPECT_THROW(ds.field(c.field).setValue(c.in), db::Error) << c.in.toString().toStdString();
            EXPECT_EQ(ds.field(c.field).value(), before);
        } else {
            ds.field(c.field).setValue(c.in);
            EXPECT_EQ(ds.field(c.field).value(), c.stored) << c.in.toString().toStdString();
        }
    }
    // The cases also changed the key field; cancelling drops it all before anything is posted.
    ds.cancel();
}

// With a select but no update statements, editing in memory still works; the refusal comes at
// post, and for remove at once, with the row count unchanged.
TEST_F(DataSetDb, ReadOnlySelectRefusesPost) {
    DataSet ds(*conn);
    ds.setSelectSql(QStringLiteral("SELECT ISN, GNOS FROM T"));
    ds.open();
    ds.edit();
    ds.field(u"GNOS").setValue(QStringLiteral("x"));
    EXPECT_THROW(ds.post(), db::Error);
    ds.cancel();
    EXPECT_THROW(ds.remove(), db::Error);
    EXPECT_EQ(ds.count(), 2 + 1);
}

TEST_F(DataSetDb, CalculatedFieldsMasksAndLocate) {
    DataSet ds;
    prepare(ds);
    // Calculated fields come after the columns of the select, so the six selected ones take 0 to 5
    // and this one is field 6.
    ds.addCalcField(QStringLiteral("AR_PVN"), db::FieldType::Real);
    // Called with the set placed on the row being calculated, so field() reads and writes that
    // row. Row 0 gives 1.5 * 2 * 2 = 6 and row 2 gives 0.8 * 10 * 2 = 16.
    ds.onCalcFields = [](DataSet& d) {
        d.field(u"AR_PVN").setValue(d.field(u"CENA").asDouble() * d.field(u"DAUDZ").asDouble() * 2);
    };
    ds.setDisplayFormat(u"CENA", QStringLiteral("#0.00"));
    ds.setDisplayFormat(u"AR_PVN", QStringLiteral("0.000"));
    ds.setDisplayFormat(u"DATUMS", QStringLiteral("dd.mm.yyyy"));
    ds.open();
    ASSERT_EQ(ds.fieldCount(), 7);
    EXPECT_TRUE(ds.fieldDef(6).calculated);
    EXPECT_EQ(ds.field(u"CENA").displayText(), QStringLiteral("1.50"));
    EXPECT_EQ(ds.field(u"AR_PVN").displayText(), QStringLiteral("6.000"));
    EXPECT_EQ(ds.field(u"DATUMS").displayText(), QStringLiteral("15.03.2024"));
    // Reads row 2 by its index while row 0 is the current one.
    EXPECT_EQ(ds.displayText(2, ds.fieldIndex(u"AR_PVN")), QStringLiteral("16.000"));

    EXPECT_TRUE(ds.locate(u"GNOS", QStringLiteral("Citrons")));
    EXPECT_EQ(ds.row(), 2);
    EXPECT_TRUE(ds.locate(u"isn", 2.0)); // numbers by value, names in any case
    EXPECT_EQ(ds.row(), 1);
    // Without options, letter case counts. A search that finds nothing leaves the current row
    // where it was, here on 1.
    EXPECT_FALSE(ds.locate(u"GNOS", QStringLiteral("citrons")));
    EXPECT_EQ(ds.row(), 1);
    EXPECT_TRUE(ds.locate(u"GNOS", QStringLiteral("citrons"), DataSet::CaseInsensitive));
    EXPECT_EQ(ds.row(), 2);
    EXPECT_FALSE(ds.locate(u"GNOS", QStringLiteral("āb"), DataSet::PartialKey));
    // The options combine as flags. Ignoring case must also work beyond ASCII: "āb" has to match
    // the start of "Ābols".
    EXPECT_TRUE(ds.locate(u"GNOS", QStringLiteral("āb"), DataSet::PartialKey | DataSet::CaseInsensitive));
    EXPECT_EQ(ds.row(), 0);
    // A partial key is compared with the date as text, so "15.03" matches the start of 15.03.2024.
    // All three rows carry that date, hence the explicit setRow before the edit.
    EXPECT_TRUE(ds.locate(u"DATUMS", QStringLiteral("15.03"), DataSet::PartialKey));
    ds.setRow(1);

    // calculated values follow an edit at once, and are refused outside the calculation
    ds.edit();
    // 2.25 * 1 * 2 = 4.5 is shown before any post, so assigning a field runs the calculation for
    // the pending row.
    ds.field(u"DAUDZ").setValue(1);
    EXPECT_EQ(ds.field(u"AR_PVN").displayText(), QStringLiteral("4.500"));
    EXPECT_THROW(ds.field(u"AR_PVN").setValue(1.0), db::Error);
    ds.post();
    EXPECT_EQ(ds.field(u"AR_PVN").displayText(), QStringLiteral("4.500"));
}

// Rows the program makes itself stand in for the select's: no statement runs, the calculated fields
// follow them, every row is read at once, and a reopen asks the maker again.
TEST_F(DataSetDb, RowsFromTheProgramInPlaceOfTheSelect) {
    // The set gets no connection and the fixture creates no table NAV, so opening can succeed only
    // through loadRows.
    DataSet ds;
    ds.setSelectSql(QStringLiteral("SELECT NAV FROM NAV"));
    ds.addCalcField(QStringLiteral("DIVREIZ"), db::FieldType::Real);
    ds.onCalcFields = [](DataSet& d) { d.field(u"DIVREIZ").setValue(d.field(u"D").asDouble() * 2); };
    int reizes = 0;
    // The maker fills both lists: the columns first, then rows whose values stand in the same
    // order. The calculated field is not listed here; the set adds it by itself.
    ds.loadRows = [&](std::vector<db::FieldDef>& lauki, std::vector<std::vector<Value>>& rindas) {
        ++reizes;
        lauki = {{QStringLiteral("GNOS"), db::FieldType::Text}, {QStringLiteral("D"), db::FieldType::Real}};
        // The second row depends on the number of calls: D is 4 at the first open and 8 at the
        // second. DIVREIZ therefore goes from 8 to 16, which rows kept from before could not give.
        rindas = {{QStringLiteral("Ābols"), 1.5}, {QStringLiteral("Citrons"), 4.0 * reizes}};
    };
    ds.open();
    EXPECT_TRUE(ds.allFetched());
    ASSERT_EQ(ds.count(), 2);
    EXPECT_EQ(ds.field(u"GNOS").asString(), QStringLiteral("Ābols"));
    EXPECT_EQ(ds.field(u"DIVREIZ").asDouble(), 3.0);
    ds.last();
    EXPECT_EQ(ds.field(u"DIVREIZ").asDouble(), 8.0);
    ds.close();
    ds.open();
    ds.last();
    EXPECT_EQ(ds.field(u"DIVREIZ").asDouble(), 16.0);
    EXPECT_EQ(reizes, 2);
}

// A name asked again is found again where it stands: after reopening with other columns, in any case,
// and a buffer reused for another name finds that one.
TEST_F(DataSetDb, NamesAskedAgainFollowReopenedColumns) {
    DataSet ds;
    ds.setConnection(*conn);
    ds.setSelectSql(QStringLiteral("SELECT ISN, GNOS, CENA FROM T ORDER BY ISN"));
    ds.open();
    // Both passes ask with the same literal, so the second repeats the very same name and must get
    // the same answer.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(ds.field(u"cena").asDouble(), 1.5);
    EXPECT_EQ(ds.fieldIndex(u"CENA"), 2);
    ds.close();
    // CENA moves from index 2 to 0, ISN from 0 to 1, and GNOS is gone. A position remembered from
    // the first select would be wrong for each of them.
    ds.setSelectSql(QStringLiteral("SELECT CENA, ISN, DAUDZ FROM T ORDER BY ISN"));
    ds.open();
    EXPECT_EQ(ds.fieldIndex(u"CENA"), 0);
    EXPECT_EQ(ds.fieldIndex(u"cena"), 0);
    EXPECT_EQ(ds.fieldIndex(u"GNOS"), -1);
    QString buffer = QString::fromLatin1("ISN"); // its own storage, changed in place below
    EXPECT_EQ(ds.fieldIndex(buffer), 1);
    buffer[0] = QLatin1Char('X'); // same place, same length, another name
    EXPECT_EQ(ds.fieldIndex(buffer), -1);
    buffer = QStringLiteral("DAUDZ");
    EXPECT_EQ(ds.fieldIndex(buffer), 2);
}

TEST_F(DataSetDb, FailingCalculationLeavesTheDataSetClosed) {
    DataSet ds;
    prepare(ds);
    // Attached before the open, so it sees the failed attempt too and must end up with no rows.
    // Being declared after ds, it is destroyed first, while the set still exists.
    db::DataSetModel m(ds);
    ds.addCalcField(QStringLiteral("X"), db::FieldType::Real);
    ds.onCalcFields = [](DataSet& d) {
        // The error comes at the second row, after the first has been calculated, so the open has
        // to give up rows it already had.
        if (d.field(u"ISN").asInt() == 2) throw core::Error(QStringLiteral("Dalīšana ar nulli"));
    };
    EXPECT_THROW(ds.open(), core::Error);
    EXPECT_FALSE(ds.active());
    EXPECT_EQ(m.rowCount(), 0);
    // Having no handler is allowed: the field X remains, and the same set opens normally after the
    // failure.
    ds.onCalcFields = nullptr;
    ds.open();
    EXPECT_EQ(m.rowCount(), 3);
}

// A calculation that needs lookups gathered from all rows: the rows are read first, then calculated
// again; the model and the current row follow, and an edit or a closed data set is refused.
TEST_F(DataSetDb, RecalculateUsesWhatTheRowsLoaded) {
    DataSet ds;
    prepare(ds);
    int atjaunots = 0;
    // Counts finished resets only; the other kinds of change add 0.
    ds.addListener([&](db::DataChange c, int) { atjaunots += c == db::DataChange::EndReset; });
    QHash<int, double> koef;
    ds.addCalcField(QStringLiteral("K"), db::FieldType::Real);
    ds.onCalcFields = [&](DataSet& d) {
        const int isn = d.field(u"ISN").asInt();
        // While koef has no entry for the key, K is not assigned and stays null, which is what the
        // first calculation during open and fetchAll leaves.
        if (koef.contains(isn)) d.field(u"K").setValue(koef.value(isn) * d.field(u"CENA").asDouble());
    };
    EXPECT_THROW(ds.recalculate(), db::Error);
    ds.open();
    ds.fetchAll();
    ds.setRow(1);
    EXPECT_TRUE(ds.field(u"K").isNull());
    // The factors are 10, 20 and 30 for rows 0, 1 and 2. After recalculating, row 1 has 20 * 2.25
    // = 45 and row 2 has 30 * 0.8 = 24.
    for (int i = 0; i < ds.count(); ++i)
        koef.insert(ds.value(i, u"ISN").toInt(), 10.0 * (i + 1));
    // Cleared so that resets from opening and fetching are not counted; recalculate must cause
    // exactly one.
    atjaunots = 0;
    ds.recalculate();
    EXPECT_EQ(atjaunots, 1);
    EXPECT_EQ(ds.row(), 1);
    EXPECT_DOUBLE_EQ(ds.field(u"K").asDouble(), 45.0);
    EXPECT_DOUBLE_EQ(ds.value(2, u"K").toDouble(), 24.0);
    EXPECT_EQ(ds.count(), 3);
    ds.edit();
    EXPECT_THROW(ds.recalculate(), db::Error);
    ds.cancel();
}

// The rows read put in another order stay whole and the set stands on the first; an order that is no
// permutation of the rows, a set not read out or being edited is refused and keeps its rows.
TEST_F(DataSetDb, ArrangedRowsKeepTheirValues) {
    DataSet ds;
    prepare(ds);
    ds.open();
    ds.fetchAll();
    ds.setRow(2);
    // In turn: an index missing, one given twice, one past the last row, and a negative one. Each
    // must be refused before any row moves, as the check on row 0 below confirms.
    for (const std::vector<int>& nederiga : {std::vector<int>{0, 1}, {0, 1, 1}, {0, 1, 3}, {-1, 0, 1}})
        EXPECT_THROW(ds.arrangeRows(nederiga), db::Error);
    EXPECT_EQ(ds.value(0, u"GNOS").toString(), QStringLiteral("Ābols"));
    // Each entry is the old index of the row that goes to that place, so old row 2 comes first:
    // Citrons, Ābols, Bumbieris. The current row was 2 and becomes 0.
    ds.arrangeRows({2, 0, 1});
    EXPECT_EQ(ds.row(), 0);
    EXPECT_EQ(ds.field(u"GNOS").asString(), QStringLiteral("Citrons"));
    EXPECT_DOUBLE_EQ(ds.value(0, u"SUMMA").toDouble(), 8.0);
    EXPECT_EQ(ds.value(1, u"GNOS").toString(), QStringLiteral("Ābols"));
    EXPECT_EQ(ds.value(2, u"GNOS").toString(), QStringLiteral("Bumbieris"));
    ds.edit();
    // Even the order that changes nothing is refused during an edit.
    EXPECT_THROW(ds.arrangeRows({0, 1, 2}), db::Error);
    ds.cancel();
}

TEST_F(DataSetDb, RefreshKeepsTheKeyAndParametersStay) {
    DataSet ds(*conn);
    // CENA > 1 leaves out Citrons at 0.8, and the descending keys put Bumbieris (2) before Ābols
    // (1).
    ds.setSelectSql(QStringLiteral("SELECT ISN, GNOS FROM T WHERE CENA > :MIN ORDER BY ISN DESC"));
    ds.setParam(QStringLiteral("MIN"), 1.0);
    int scrolls = 0, opens = 0;
    ds.afterScroll = [&](DataSet&) { ++scrolls; };
    ds.afterOpen = [&](DataSet&) { ++opens; };
    ds.open();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(scrolls, 1);
    ASSERT_EQ(ds.count(), 2);
    ds.setRow(1);
    EXPECT_EQ(ds.field(u"GNOS").asString(), QStringLiteral("Ābols"));
    // Gets key 4 and passes the filter, so it sorts first and pushes Ābols from row 1 to row 2.
    // refresh has to follow the row, not its number, and must still use MIN without it being set
    // again.
    db::Query(*conn, QStringLiteral("INSERT INTO T (GNOS, CENA, DAUDZ) VALUES ('Zemene', 5, 1)")).exec();
    ds.refresh();
    EXPECT_EQ(ds.count(), 3);
    EXPECT_EQ(ds.field(u"GNOS").asString(), QStringLiteral("Ābols"));
    EXPECT_EQ(ds.row(), 2);
    // the current row gone: the same position, clamped
    db::Query(*conn, QStringLiteral("DELETE FROM T WHERE ISN = 1")).exec();
    // Two rows are left, so the old position 2 is clamped to 1, the last row.
    ds.refresh();
    EXPECT_EQ(ds.count(), 2);
    EXPECT_EQ(ds.row(), 1);
    // refresh reads the rows again without counting as an open, so afterOpen has still run once.
    EXPECT_EQ(opens, 1);

    // walking with first/next/eof
    QStringList names;
    // eof becomes true only when next is called on the last row, so that row is visited as well.
    for (ds.first(); !ds.eof(); ds.next())
        names << ds.field(u"GNOS").asString();
    EXPECT_EQ(names, (QStringList{"Zemene", "Bumbieris"}));

    ds.edit();
    EXPECT_THROW(ds.refresh(), db::Error); // an unsaved edit is not thrown away
}

TEST_F(DataSetDb, ModelFollowsTheDataSet) {
    DataSet ds;
    prepare(ds);
    ds.setDisplayFormat(u"CENA", QStringLiteral("0.00"));
    db::DataSetModel m(ds);
    ds.open();
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(m.columnCount(), 6); // every field when no columns are given
    // A column without a title shows its field name, as DAUDZ does. A mask given here applies to
    // the column; CENA has none and falls back to the display format set on the data set, hence
    // "2.25" beside "4.000".
    m.setColumns({{QStringLiteral("GNOS"), QStringLiteral("Nosaukums")},
                  {QStringLiteral("CENA"), QStringLiteral("Cena")},
                  {QStringLiteral("DAUDZ"), {}, 0, QStringLiteral("0.000")}});
    EXPECT_EQ(m.columnCount(), 3);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Nosaukums"));
    EXPECT_EQ(m.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("DAUDZ"));
    EXPECT_EQ(m.data(m.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("2.25"));
    EXPECT_EQ(m.data(m.index(1, 2), Qt::DisplayRole).toString(), QStringLiteral("4.000"));
    // Only the horizontal bit is tested, since the role may carry a vertical flag as well.
    EXPECT_EQ(m.data(m.index(1, 1), Qt::TextAlignmentRole).toInt() & Qt::AlignRight, int(Qt::AlignRight));

    // Connected after the open and setColumns, so only the append, the assignment and the cancel
    // below are counted.
    int inserted = 0, removed = 0, changed = 0;
    QObject::connect(&m, &QAbstractItemModel::rowsInserted, [&] { ++inserted; });
    QObject::connect(&m, &QAbstractItemModel::rowsRemoved, [&] { ++removed; });
    QObject::connect(&m, &QAbstractItemModel::dataChanged, [&] { ++changed; });
    ds.append();
    EXPECT_EQ(m.rowCount(), 4);
    ds.field(u"GNOS").setValue(QStringLiteral("Jauns"));
    EXPECT_EQ(m.data(m.index(3, 0), Qt::DisplayRole).toString(), QStringLiteral("Jauns")); // the pending edit
    ds.cancel();
    EXPECT_EQ(m.rowCount(), 3);
    EXPECT_EQ(inserted, 1);
    EXPECT_EQ(removed, 1);
    // At least one, since the number of signals for an assignment is not part of what is promised;
    // the row signals above must match exactly.
    EXPECT_GE(changed, 1);
    // Lets the caller answer a role for a cell; an invalid QVariant means the hook has nothing to
    // say there.
    m.roleHook = [](int row, int, int role) {
        return role == Qt::UserRole && row == 0 ? QVariant(7) : QVariant();
    };
    EXPECT_EQ(m.data(m.index(0, 0), Qt::UserRole).toInt(), 7);
    ds.close();
    EXPECT_EQ(m.rowCount(), 0);
}

TEST(DataSetFormat, MasksOfNumbersAndDates) {
    // This test has no fixture and so no SetUp; it must set the separator itself to be independent
    // of test order.
    core::setDecimalSeparator(QLatin1Char('.'));
    db::FieldDef real{QStringLiteral("C"), db::FieldType::Real};
    db::FieldDef integer{QStringLiteral("I"), db::FieldType::Integer};
    db::FieldDef moment{QStringLiteral("D"), db::FieldType::DateTime};
    const QDateTime t(QDate(2024, 3, 5), QTime(7, 9, 4));
    // A null value gives an empty text whatever the mask. In "dd.mm" the mm is the month, but
    // straight after hh it means minutes; with month 3 and minute 9, a mix-up would show as 07:03.
    // Without a mask, a time of midnight is left out.
    struct Case {
        Value v;
        db::FieldDef def;
        QString mask, text;
    } cases[] = {
        {2.5, real, "#0.00", "2.50"},
        {2.5, real, "", "2.5"},
        {7, integer, "", "7"},
        {7, integer, "0.000", "7.000"},
        {Value(), real, "#0.00", ""},
        {t, moment, "dd.mm.yyyy", "05.03.2024"},
        {t, moment, "dd.mm.yyyy hh:nn:ss", "05.03.2024 07:09:04"},
        {t, moment, "hh:mm", "07:09"},
        {t, moment, "", "05.03.2024 07:09:04"},
        {QDateTime(QDate(2024, 3, 5), QTime(0, 0)), moment, "", "05.03.2024"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataSet::formatValue(c.v, c.def, c.mask), c.text) << c.mask.toStdString();
}

// A save that leaves the row as it was read writes nothing: an untouched edit, an empty text over a
// NULL and the same number again are no change; any other value, and every insert, is one.
TEST_F(DataSetDb, PendingChangesAreTheColumnsThatWouldReadDifferently) {
    DataSet ds;
    prepare(ds);
    // Replaces the select from prepare to add PIEZ, a text column that is always NULL. The update
    // statements do not know it, which does no harm because this test never posts.
    ds.setSelectSql(QStringLiteral("SELECT ISN, GNOS, CENA, DAUDZ, SUMMA, DATUMS, CAST(NULL AS VARCHAR(20)) "
                                   "AS PIEZ FROM T ORDER BY ISN"));
    ds.addCalcField(QStringLiteral("APR"), db::FieldType::Text, 10);
    int calc = 0;
    // Gives another text at every calculation, so pendingChanges would report a change at once if
    // it compared calculated fields.
    ds.onCalcFields = [&](DataSet& d) { d.field(u"APR").setValue(QString::number(++calc)); };
    ds.open();
    EXPECT_FALSE(ds.pendingChanges()) << "browsing has nothing pending";
    ds.edit();
    EXPECT_FALSE(ds.pendingChanges());
    ds.field(u"PIEZ").setValue(QString());
    ds.field(u"CENA").setValue(1.5);
    ds.field(u"GNOS").setValue(QStringLiteral("Ābols"));
    EXPECT_FALSE(ds.pendingChanges()) << "an empty text over NULL and the same values again";
    ds.field(u"DATUMS").setValue(QDate(2024, 3, 16));
    EXPECT_TRUE(ds.pendingChanges());
    // The list names columns to ignore. DATUMS is the only one that differs, so nothing is left to
    // report.
    EXPECT_FALSE(ds.pendingChanges({QStringLiteral("DATUMS")})) << "a column passed over, as a stamp";
    ds.cancel();

    ds.edit();
    // Zero is a value like any other and differs from the stored 1.5.
    ds.field(u"CENA").setValue(0);
    EXPECT_TRUE(ds.pendingChanges());
    ds.cancel();
    ds.edit();
    ds.field(u"PIEZ").setValue(QStringLiteral(" "));
    EXPECT_TRUE(ds.pendingChanges()) << "a blank is a text";
    ds.cancel();

    ds.append();
    EXPECT_TRUE(ds.pendingChanges()) << "a new row is always written";
    ds.cancel();
}

// Null, empty text and empty bytes count as the same in either direction, but zero is not null.
// Numbers compare by value across types, so 3 equals 3.0, while the text "3" is not the number 3.
// Bytes match a text with the same characters, and a bare date matches that day at midnight but
// not at 8:00.
TEST(StoredValue, WhatWritingOverAStoredValueChanges) {
    struct Case {
        Value stored, written;
        bool same;
    } cases[] = {
        {Value(), Value(), true},
        {Value(), QString(), true},
        {QString(), Value(), true},
        {Value(), QByteArray(), true},
        {Value(), QStringLiteral("a"), false},
        {Value(), 0, false},
        {Value(), 0.0, false},
        {3, 3.0, true},
        {3, 3.5, false},
        {QByteArray("Ā"), QStringLiteral("Ā"), true},
        {QByteArray("a"), QStringLiteral("b"), false},
        {QStringLiteral("3"), 3, false},
        {QDateTime(QDate(2024, 1, 2), QTime(0, 0)), QDate(2024, 1, 2), true},
        {QDateTime(QDate(2024, 1, 2), QTime(0, 0)), QDateTime(QDate(2024, 1, 2), QTime(8, 0)), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(db::sameStoredValue(c.stored, c.written), c.same)
            << c.stored.toString().toStdString() << " / " << c.written.toString().toStdString();
}
