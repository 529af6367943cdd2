#include "tests/reports/AtskaisuFixture.h"

#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "reports/clients/KlientuAtskaite.h"

namespace {

using RinduKartosanaTests = AtskaisuTests;

// The rows a client report reads and puts in order itself come in the order the database's ORDER BY of
// the same columns gives: names with diacritics, capitals, characters beyond the 16-bit range, trailing
// blanks, an empty and a missing name; missing, equal and differing moments and numbers.
TEST_F(RinduKartosanaTests, OrdersAsTheDatabase) {
    const char* const vardi[] = {"'Zeme'",   "'zeme'",   "'Zeme   '", "'Ābols'", "'Abols'", "''",
                                 "NULL",     "'Žagars'", "'Ω sigma'", "'😀 x'",   "'Ūdens'", "'Zeme'",
                                 "'abols '", "'Ābols'",  "NULL",      "'😀 x'",   "'ﬀ lig'", "' Zeme'"};
    const char* const datumi[] = {"'01.03.2024 10:00'", "NULL", "'01.03.2024 09:59'", "'29.02.2024'"};
    const char* const procenti[] = {"-2", "NULL", "0.5", "0.25", "0.5"};
    int i = 0;
    for (const char* v : vardi) {
        exec(QStringLiteral("INSERT INTO N_KLIENT (GNOS, SAKATLDAT, SODPROC) VALUES (%1, %2, %3)")
                 .arg(QString::fromUtf8(v), QString::fromUtf8(datumi[i % 4]),
                      QString::fromUtf8(procenti[i % 5])));
        ++i;
    }
    const QString sql = QStringLiteral("SELECT GNOS, SAKATLDAT, SODPROC, ISN FROM N_KLIENT");
    QStringList db;
    {
        db::Query q(z.conn(), sql + QStringLiteral(" ORDER BY 1, 2, 3, 4"));
        for (q.open(); !q.eof(); q.next())
            db << QString::number(q.field(3).asInt64());
    }
    // the rows read backwards, so that an order left as read cannot pass
    db::DataSet ds(z.conn());
    ds.setSelectSql(sql + QStringLiteral(" ORDER BY ISN DESC"));
    ds.open();
    ds.fetchAll();
    TKlientuAtskaite::KartotRindas(ds, {0, 1, 2, 3});
    QStringList musu;
    for (int r = 0; r < ds.fetchedCount(); ++r)
        musu << QString::number(ds.value(r, 3).toInt64());
    ASSERT_GE(musu.size(), int(std::size(vardi)));
    EXPECT_EQ(musu.join(QLatin1Char(' ')), db.join(QLatin1Char(' ')));

    // rows equal on every column asked keep the order they came in
    TKlientuAtskaite::KartotRindas(ds, {1});
    QStringList vienadi;
    for (int r = 0; r < ds.fetchedCount(); ++r)
        if (ds.value(r, 1).isNull()) vienadi << QString::number(ds.value(r, 3).toInt64());
    QStringList gaidits;
    for (const QString& k : std::as_const(db))
        if (db::Query q(z.conn(), QStringLiteral("SELECT SAKATLDAT FROM N_KLIENT WHERE ISN = ") + k);
            (q.open(), q.field(0).isNull()))
            gaidits << k;
    EXPECT_EQ(vienadi, gaidits);
}

} // namespace
