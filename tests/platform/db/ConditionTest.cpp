/*
 * Builds SQL conditions from column names, operators and values, and checks the rendered text, the
 * refusals and the rows selected from a real database. A column list decides which names may
 * appear and what SQL each becomes; values turn into numbered parameters, except integers in IN
 * lists, which are written in place. The database test sends its conditions through one helper
 * that renders the condition, creates the query and binds the values, in that order.
 */
#include "platform/db/Condition.h"
#include "DbTestTables.h"
#include "platform/core/Error.h"

namespace {

const db::ColumnList kCondColumns{QStringLiteral("ISN"), QStringLiteral("GNOS"), QStringLiteral("CENA"),
                                  QStringLiteral("DATUMS"), QStringLiteral("FLAG")};

// Returns the ISN of each matching row of T, in ascending order so that the result compares
// directly with a fixed list. An empty condition renders as an empty string, and WHERE is then
// left out.
std::vector<qint64> condKeys(db::Connection& c, const db::Condition& cond) {
    const QString where = cond.sql(kCondColumns);
    db::Query q(c, QStringLiteral("SELECT ISN FROM T") +
                       (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where) +
                       QStringLiteral(" ORDER BY ISN"));
    // Fills the parameters that sql() named, so both calls must be made on the same condition.
    cond.bind(q);
    std::vector<qint64> out;
    for (q.open(); !q.eof(); q.next())
        out.push_back(q.field(0).asInt64());
    return out;
}

} // namespace

TEST(Condition, RendersItsOwnSqlWithParameters) {
    using db::Op;
    db::ColumnList kol{QStringLiteral("ISNODALA")};
    kol.add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"));
    // Letter case does not matter in names and operators, nor do extra spaces inside an operator.
    // Numbering runs on across groups and counts only values that need a parameter: in {1, "2"}
    // the integer stays in place and "2" becomes :ATL1, so BETWEEN gets :ATL2 and :ATL3. A nested
    // condition of one term gets no brackets.
    const struct {
        db::Condition cond;
        const char* sql;
    } cases[] = {
        {db::Condition(), ""},
        {db::Condition().add("isnodala", Op::Equal, {5}), "ISNODALA = :ATL1"},
        {db::Condition().add("ISKLIENT", u"not  in", {7, 8}).add("ISNODALA", u"<>", {"x"}),
         "O_PAVOUT.ISKLIENT NOT IN (7, 8) AND ISNODALA <> :ATL1"},
        {db::Condition()
             .addAnyOf({{"ISNODALA", Op::In, {1, "2"}}, {"ISNODALA", Op::IsNull, {}}})
             .add("ISKLIENT", Op::Between, {1, 9}),
         "(ISNODALA IN (1, :ATL1) OR ISNODALA IS NULL) AND O_PAVOUT.ISKLIENT BETWEEN :ATL2 AND :ATL3"},
        {db::Condition().add(db::Condition().add("ISNODALA", u"starting with", {"A"})),
         "ISNODALA STARTING WITH :ATL1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.cond.sql(kol), QString::fromLatin1(c.sql));
    // The second argument replaces the ATL prefix of the parameter names.
    EXPECT_EQ(db::Condition().add("ISNODALA", Op::Equal, {5}).sql(kol, QStringLiteral("N")),
              "ISNODALA = :N1");
    // text() needs no column list: it shows columns under the name given to add() and values in
    // place, with strings quoted.
    EXPECT_EQ(cases[3].cond.text(),
              "(ISNODALA IN (1, '2') OR ISNODALA IS NULL) AND ISKLIENT BETWEEN 1 AND 9");
}

TEST(Condition, RefusesUnknownColumnsOperatorsAndValueCounts) {
    using db::Op;
    const db::ColumnList kol{QStringLiteral("ISNODALA")};
    // a column off the list is refused where it is rendered, whatever its text
    for (const char* kolonna : {"ISPRECE", "ISNODALA=1 OR 1", "ISNODALA; DELETE FROM T", "N_DEPART.ISNODALA"})
        EXPECT_THROW(db::Condition().add(kolonna, Op::Equal, {1}).sql(kol), core::Error) << kolonna;
    // Operator text has to match a known operator as a whole, and add() refuses it before any SQL
    // is rendered.
    for (const char* op : {"==", "LIKE", "IN (1)", "", "= 1 OR 1 ="})
        EXPECT_THROW(db::Condition().add("ISNODALA", QString::fromLatin1(op), {1}), core::Error) << op;
    EXPECT_THROW(db::Condition().add("ISNODALA", Op(99), {1}), core::Error);
    // Value counts are checked in add() as well: no value is too few for Equal and In, one is too
    // few for Between and too many for IsNull.
    EXPECT_THROW(db::Condition().add("ISNODALA", Op::Equal, {}), core::Error);
    EXPECT_THROW(db::Condition().add("ISNODALA", Op::In, {}), core::Error);
    EXPECT_THROW(db::Condition().add("ISNODALA", Op::Between, {1}), core::Error);
    EXPECT_THROW(db::Condition().add("ISNODALA", Op::IsNull, {1}), core::Error);
    EXPECT_THROW(db::Condition().add("", Op::Equal, {1}), core::Error);
    EXPECT_THROW(db::Condition().addAnyOf({}), core::Error);
}

TEST_F(DbLayer, ConditionsBindTheirValues) {
    using db::Op;
    for (const char* sql :
         {"INSERT INTO T (ISN, GNOS, CENA, DATUMS, FLAG) VALUES (1, 'Ābols', 1.5, '01.03.2024', 'T')",
          "INSERT INTO T (ISN, GNOS, CENA, DATUMS, FLAG) VALUES (2, 'Bumbieris', 2.5, '05.03.2024', NULL)",
          "INSERT INTO T (ISN, GNOS, CENA, DATUMS, FLAG) VALUES (3, 'O''Brien', 3.5, '10.03.2024', 'F')"})
        conn->executeImmediate(QString::fromUtf8(sql));
    conn->shared().commit();

    using Keys = std::vector<qint64>;
    EXPECT_EQ(condKeys(*conn, db::Condition()), (Keys{1, 2, 3}));
    EXPECT_EQ(condKeys(*conn, db::Condition().add("GNOS", Op::Equal, {"O'Brien"})), (Keys{3}));
    // Containing ignores case beyond ASCII too: ābo finds Ābols.
    EXPECT_EQ(condKeys(*conn, db::Condition().add("GNOS", Op::Containing, {"ābo"})), (Keys{1}));
    // Between includes its ends: row 3 is dated exactly 10 March.
    EXPECT_EQ(
        condKeys(*conn, db::Condition().add("DATUMS", Op::Between, {QDate(2024, 3, 2), QDate(2024, 3, 10)})),
        (Keys{2, 3}));
    // Row 1 passes by its name and row 2 by its NULL flag, both with CENA below 3.0. Row 3 fails
    // on both counts, with flag F and 3.5.
    EXPECT_EQ(condKeys(*conn, db::Condition()
                                  .addAnyOf({{"FLAG", Op::IsNull, {}}, {"GNOS", Op::In, {"Ābols", "x"}}})
                                  .add("CENA", Op::Less, {3.0})),
              (Keys{1, 2}));
    EXPECT_EQ(condKeys(*conn, db::Condition().add("ISN", Op::NotIn, {1, 3})), (Keys{2}));

    // keys beyond one IN list's limit of the database
    std::vector<db::Value> daudz;
    // These are 4000 keys, 3 to 4002, of which only 3 exists in T. If the list is split, all NOT
    // IN parts must hold, or row 3 would pass through a part that lacks it.
    for (int i = 3; i < 4003; ++i)
        daudz.push_back(i);
    EXPECT_EQ(condKeys(*conn, db::Condition().add("ISN", Op::In, daudz)), (Keys{3}));
    EXPECT_EQ(condKeys(*conn, db::Condition().add("ISN", Op::NotIn, daudz)), (Keys{1, 2}));
}
