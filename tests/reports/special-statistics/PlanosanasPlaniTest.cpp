/*
 * Builds the SQL of each form for March 2024, lets Firebird plan it and compares the plan text
 * with index names, so figures play no part here. Bulk rows and fresh index statistics come first,
 * because the optimizer bases its choice on them. A table then pairs a function that yields a
 * form's query with the indexes its plan must name, and one loop checks every pair.
 */
#include "tests/reports/special-statistics/PlanosanasFixture.h"

#include "reports/special-statistics/PrApgrPrGrupNodalamForm.h"
#include "reports/special-statistics/PrPardBruttoForm.h"
#include "reports/special-statistics/PrPasutSanemtsIzrakstForm.h"
#include "reports/special-statistics/PrPrognozesana2Form.h"
#include "reports/special-statistics/PrPrognozesanaForm.h"

#include "tests/testlib/KartibasPlans.h"

#include "tests/testlib/FormasSesija.h"
#include <QRegularExpression>
#include <functional>

namespace {

// The period queries of the ordering, forecast, department-turnover and gross-profit forms drive from
// their documents' date indexes (the forecast's view too) and reach the lines by their document, never
// reading a whole table of documents or lines.
TEST_F(PlanosanasTests, PlanningQueriesUseTheDateIndexes) {
    // a year of daily transfers and counts, as a database that has some, with its index statistics
    {
        db::SaveScope save(z.conn());
        z.conn().executeImmediate(
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE H INTEGER; BEGIN WHILE (I < 365) DO "
                "BEGIN INSERT INTO O_PARPAV (DATUMS, ISNODALANO, ISNODALAUZ) VALUES (DATEADD(:I DAY TO "
                "CAST('01.01.2022' AS TIMESTAMP)), %1, %2) RETURNING ISN INTO :H; INSERT INTO O_PARPRC "
                "(ISPARVPAV, ISPRECE, DAUDZUMS) VALUES (:H, %3, 1); INSERT INTO O_PRATL_PAV (ISNODALA, "
                "DATUMS) VALUES (%2, DATEADD(:I DAY TO CAST('01.01.2022' AS TIMESTAMP))) RETURNING ISN "
                "INTO :H; INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS) VALUES (:H, %3, 1); "
                "I = I + 1; END END")
                .arg(nodala)
                .arg(veikals)
                .arg(koks),
            &z.conn().shared());
        save.commit();
    }
    // Firebird does not refresh index selectivity as rows are inserted, so without this step the
    // optimizer would still judge the tables by their old figures.
    for (const char* t : {"O_PARPAV", "O_PARPRC", "O_PRATL_PAV", "O_PRATL_PRC"})
        AtjaunotIndeksuStatistiku(z.conn(), QString::fromLatin1(t));
    struct Gadijums {
        const char* nosaukums;
        std::function<QString()> vaicajums;
        QStringList indeksi;
    };
    // Takes any of the form types. The period, and any options the caller sets, must be in place
    // before prepare(), and the query is read only after it.
    const auto palaist = [this](auto& f) {
        f.UzstaditPeriodu(marts1, marts31);
        testlib::arSesiju(f).prepare();
        return f.Vaicajums();
    };
    const Gadijums gadijumi[] = {
        {"pasūtīts, izrakstīts, saņemts",
         [&] {
             // The form lives only inside the lambda; what outlives it is the returned SQL text.
             TPrPasutSanemtsIzrakst f(z.conn());
             return palaist(f);
         },
         {"O_PASPAV INDEX (O_PASPAV_DATUMS)", "O_PASPRC INDEX (O_PASPRC_ISPASPAV)",
          "O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)",
          "O_PAVADZ INDEX (O_PAVADZ_DAT_SANEM)", "O_PRECE INDEX (O_PRECE_ISPAVADZ)",
          "O_ATGPAV INDEX (O_ATGPAV_DATUMS)", "O_ATGPRC INDEX (O_ATGPRC_ISATGPAV)"}},
        {"prognoze 1",
         [&] {
             TPrPrognozesana f(z.conn());
             // Option names count from 1, Aile1No to Aile6Lidz. All six columns get the same
             // month, since the plan is what matters and not the figures.
             for (int i = 1; i <= 6; ++i) {
                 f.UzstaditOpciju(QStringLiteral("Aile%1No").arg(i), marts1);
                 f.UzstaditOpciju(QStringLiteral("Aile%1Lidz").arg(i), marts31);
             }
             return palaist(f);
         },
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)",
          "O_PARPAV INDEX (O_PARPAV_DATUMS)", "O_PARPRC INDEX (O_PARPRC_ISPARVPAV)"}},
        {"prognoze 2 no skata",
         [&] {
             TPrPrognozesana2 f(z.conn());
             // This forecast has four column periods, not six.
             for (int i = 1; i <= 4; ++i) {
                 f.UzstaditOpciju(QStringLiteral("Aile%1No").arg(i), marts1);
                 f.UzstaditOpciju(QStringLiteral("Aile%1Lidz").arg(i), marts31);
             }
             return palaist(f);
         },
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)",
          "O_PARPAV INDEX (O_PARPAV_DATUMS)", "O_PARPRC INDEX (O_PARPRC_ISPARVPAV)"}},
        {"pārdošana un brutto",
         [&] {
             TPrPardBrutto f(z.conn());
             return palaist(f);
         },
         {"O_PAVOUT INDEX (O_PAVOUT_DATUMS)", "O_PRCOUT INDEX (O_PRCOUT_ISPAVOUT)"}},
        // the goods list has no start date: its transfers and counts are reached through the goods
        {"apgrozījums pa nodaļām",
         [&] {
             TPrApgrPrGrupNodalam f(z.conn());
             return palaist(f);
         },
         {"O_PAVADZ INDEX (O_PAVADZ_DAT_SANEM)", "O_PRECE INDEX (O_PRECE_ISPAVADZ)", "O_PARPRC INDEX",
          "O_PRATL_PRC INDEX", "O_ATGPAV INDEX (O_ATGPAV_DATUMS)", "O_ATGPRC INDEX (O_ATGPRC_ISATGPAV)"}},
    };
    // Matches "O_PAVOUT NATURAL" but not "O_PAVOUT INDEX (...)". Only names beginning with O_
    // count, so a full read of an N_ table does not fail the test.
    static const QRegularExpression pilnaTabula(QStringLiteral("\\bO_[A-Z_]+ NATURAL"));
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        const QString sql = g.vaicajums();
        // Stops here if the form gave no query, since there would be nothing to plan.
        ASSERT_FALSE(sql.isEmpty());
        db::Query q(z.conn(), sql);
        const QString plans = q.plan();
        // Each index is looked for on its own, so the join order is left open. An entry without an
        // index name, such as "O_PARPRC INDEX", accepts any index on that table.
        for (const QString& i : g.indeksi)
            EXPECT_TRUE(plans.contains(i)) << i.toStdString() << "\n" << plans.toStdString();
        EXPECT_FALSE(pilnaTabula.match(plans).hasMatch()) << plans.toStdString();
    }
}

} // namespace
