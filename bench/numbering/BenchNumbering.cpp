// Next waybill number at 500,000 waybills, with and without a series, against the bare statements of
// the same number in the same run: the range's lock row updated, then the greatest whole number of the
// waybills and of the returns, each one entry of a numbering index. A hand-written read reaches that
// index only through its expression word for word, so the bare reads are the numbering's own two
// statements; its number is checked equal to ours.
// bench_numbering [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "common/data/MainFormDati.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int pavadzimes = 500000, serijas = 10, reizes = 300;

// Waybills of ten series and without one; every fiftieth number is not a whole number
// ("…/K"), and returns to suppliers share the range.
void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE S VARCHAR(30); DECLARE N VARCHAR(15);
BEGIN
  WHILE (I < %1) DO BEGIN
    S = CASE WHEN MOD(I, 5) = 0 THEN NULL ELSE 'S' || MOD(I, %2) END;
    N = CAST(I / %2 + 1 AS INTEGER);
    IF (MOD(I, 50) = 7) THEN N = N || '/K';
    INSERT INTO O_PAVOUT (NR_PAVADZ, PZ_SERIJA, DATUMS) VALUES (:N, :S, CAST('NOW' AS TIMESTAMP));
    IF (MOD(I, 100) = 3) THEN
      INSERT INTO O_ATGPAV (NR_PAVADZ, PZ_SERIJA, FROM_WHAT, DATUMS)
      VALUES (:N, :S, 1 + MOD(:I / 100, 2), CAST('NOW' AS TIMESTAMP));
    I = I + 1;
  END
END)")
                    .arg(pavadzimes)
                    .arg(serijas));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("numbering.fdb"), piepildit);
        db::Connection& c = dm.c();
        std::printf("waybills: %d, returns: %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_ATGPAV")));
        std::printf("plan: %s\n", qPrintable(db::Query(c, PZLielakaNumuraSql(1, true)).plan()));

        const QString serija = QStringLiteral("S7");
        const QString bez = PZLielakaNumuraSql(1, false), ar = PZLielakaNumuraSql(1, true);
        const QString atgBez = PZLielakaNumuraSql(2, false), atgAr = PZLielakaNumuraSql(2, true);
        const QString s = serija.leftJustified(30, QLatin1Char(' '));
        const db::Params robezas{{"NO", s + QString(20, QLatin1Char('0'))},
                                 {"LIDZ", s + QString(20, QLatin1Char('9'))}};
        for (int serijai = 0; serijai < 2; ++serijai) {
            const QString ser = serijai ? serija : QString();
            int atbilde = 0;
            QString numurs;
            // the bare: the lock row, then the two index reads; the number taken again and again in one
            // transaction, as a save that is retried does
            const db::Params slegt{{"VEIDS", 1}, {"SERIJA", ser}};
            QString bareNumurs;
            const auto [bare, next] = medianas(
                reizes,
                [&] {
                    db::Query u(c, QStringLiteral("UPDATE O_PZ_NUMURI SET EDITDAT = CAST('NOW' AS TIMESTAMP) "
                                                  "WHERE VEIDS = :VEIDS AND SERIJA = :SERIJA"));
                    u.setParams(slegt);
                    u.exec();
                    const QString a =
                        db::scalar<QString>(c, serijai ? ar : bez, serijai ? robezas : db::Params{});
                    const QString b =
                        db::scalar<QString>(c, serijai ? atgAr : atgBez, serijai ? robezas : db::Params{});
                    bareNumurs = QString::number(std::max(a.toLongLong(), b.toLongLong()) + 1);
                },
                [&] { numurs = NakamaisPZNumurs(*dm.d.ZOVADE_DB, 1, ser, atbilde); });
            if (bareNumurs != numurs)
                throw std::runtime_error("the bare number " + bareNumurs.toStdString() + " is not ours, " +
                                         numurs.toStdString());
            std::printf(
                "%s: next number %s (answer %d) in %.3f ms, bare lock and index reads %.3f ms (the same "
                "number), ratio of medians %.2f "
                "(targets < 10 ms, < 2)\n",
                serijai ? "series S7" : "no series", qPrintable(numurs), atbilde, next, bare, next / bare);
        }
        // for comparison: the sorted read that numbering used before the indexes, once
        QElapsedTimer vecais;
        vecais.start();
        db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 NR_PAVADZ FROM O_PAVOUT WHERE NR_PAVADZ IS NOT "
                                              "NULL ORDER BY LPAD(NR_PAVADZ, 20, '0') DESC"));
        std::printf("sorted read without the index: %.1f ms\n", vecais.nsecsElapsed() / 1e6);
    });
}
