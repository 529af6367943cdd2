// Current-stock rebuild against a bare statement writing the same rows from the same document lines
// (checked equal), the two taken in turn.
// bench_stock [database]: a missing database is built and filled first (20,000 goods,
// 50 departments, 2,000,000 lines); an existing one is reused.
#include "../BenchDataModule.h"
#include "common/data/Klasifikatori.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Vaicajumi.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>
#include <tuple>
#include <vector>

namespace {

constexpr int precuSkaits = 20000, nodaluSkaits = 50, rindasDokumenta = 40;

// Documents of one kind: headers with 40 lines each, generated inside the database.
// Each department keeps to 4,000 of the goods, as a shop does.
void dokumenti(db::Connection& c, const QString& galva, const QString& rinda, int galvuSkaits) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER; DECLARE N INTEGER; DECLARE N2 INTEGER;
DECLARE D TIMESTAMP; DECLARE F VARCHAR(1); DECLARE P0 INTEGER; DECLARE N0 INTEGER; DECLARE P INTEGER;
BEGIN
  SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1 INTO :P0;
  SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1 INTO :N0;
  WHILE (I < %1) DO BEGIN
    N = CAST(FLOOR(RAND() * %2) AS INTEGER);
    N2 = MOD(N + 1 + CAST(FLOOR(RAND() * %5) AS INTEGER), %2);
    D = DATEADD(CAST(FLOOR(RAND() * 730) AS INTEGER) DAY TO CAST('01.01.2023' AS TIMESTAMP));
    F = CASE WHEN RAND() < 0.05 THEN 'T' ELSE 'F' END;
    %3
    J = 0;
    WHILE (J < %6) DO BEGIN
      P = P0 + MOD(N * 400 + CAST(FLOOR(RAND() * 4000) AS INTEGER), %7);
      %4
      J = J + 1;
    END
    I = I + 1;
  END
END)")
                    .arg(galvuSkaits)
                    .arg(nodaluSkaits)
                    .arg(galva, rinda)
                    .arg(nodaluSkaits - 1)
                    .arg(rindasDokumenta)
                    .arg(precuSkaits));
}

void piepildit(db::Connection& c) {
    for (const char* t : {"UPD_O_PAVADZ_SUM_1", "UPD_O_PAVOUT_SUM_1", "UPD_O_PARPAV_SUM_1"})
        izpildit(c, QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(t)));
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO "
                    "N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Prece ' || :I, '47' || :I, 1); I = I + "
                    "1; END END")
                    .arg(precuSkaits));
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO "
                          "N_DEPART (GNOS) VALUES ('Nodaļa ' || :I); I = I + 1; END END")
               .arg(nodaluSkaits));
    const QString q = QStringLiteral("1 + CAST(FLOOR(RAND() * 20) AS INTEGER)");
    QElapsedTimer t;
    t.start();
    dokumenti(
        c,
        QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (:N0 + :N, :D, :F) "
                       "RETURNING ISN INTO :H;"),
        QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, %1, 1);")
            .arg(q),
        20000);
    dokumenti(
        c,
        QStringLiteral(
            "INSERT INTO O_PAVOUT (ISNODALA, DATUMS, NELEGALIZ) VALUES (:N0 + :N, :D, :F) RETURNING "
            "ISN INTO :H;"),
        QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, %1, 1);")
            .arg(q),
        20000);
    dokumenti(
        c,
        QStringLiteral(
            "INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NELEGALIZ) VALUES (:N0 + :N, :N0 + "
            ":N2, :D, :F) RETURNING ISN INTO :H;"),
        QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, %1, 1);")
            .arg(q),
        5000);
    dokumenti(
        c,
        QStringLiteral("INSERT INTO O_ATGPAV (ISNODALA, FROM_WHAT, DATUMS, NELEGALIZ) VALUES (:N0 + :N, 1 + "
                       "MOD(:N2, 2), :D, :F) RETURNING ISN INTO :H;"),
        QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS) VALUES (:H, :P, %1);").arg(q),
        5000);
    // a few stock-taking acts, as a year of work leaves them
    dokumenti(
        c,
        QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR) VALUES (:N0 + :N, :D, 'F') "
                       "RETURNING ISN INTO :H;"),
        QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS) VALUES (:H, :P, %1);").arg(q),
        100);
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("stock.fdb"), piepildit);
        db::Connection& c = dm.c();
        const int rindas =
            db::scalar<int>(c, QStringLiteral("SELECT (SELECT COUNT(*) FROM O_PRECE) + (SELECT COUNT(*) "
                                              "FROM O_PRCOUT) + (SELECT COUNT(*) FROM O_PARPRC) + "
                                              "(SELECT COUNT(*) FROM O_ATGPRC) FROM RDB$DATABASE"));
        std::printf("document lines: %d\n", rindas);

        // The bare side writes the same rows in one statement of its own: every movement of a goods item
        // and department that no later act of the same approval holds, plus the lines of its latest act
        // day, summed by goods, department and approval, as the stock rules count them.
        const QString mark = QStringLiteral("CASE WHEN H.NELEGALIZ = 'T' THEN 'T' ELSE 'F' END");
        const QString kustibas =
            QStringLiteral(
                "SELECT L.ISPRECE P, H.ISNODALA N, L.DAUDZUMS Q, %1 F, H.DAT_SANEM D FROM O_PRECE L JOIN "
                "O_PAVADZ H ON H.ISN = L.ISPAVADZ UNION ALL SELECT L.ISPRECE, H.ISNODALA, -L.DAUDZUMS, %1, "
                "H.DATUMS FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT UNION ALL SELECT L.ISPRECE, "
                "H.ISNODALANO, -L.DAUDZUMS, %1, H.DATUMS FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = "
                "L.ISPARVPAV UNION ALL SELECT L.ISPRECE, H.ISNODALAUZ, L.DAUDZUMS, %1, H.DATUMS FROM "
                "O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV UNION ALL SELECT L.ISPRECE, H.ISNODALA, "
                "CASE H.FROM_WHAT WHEN 2 THEN L.DAUDZUMS ELSE -L.DAUDZUMS END, %1, H.DATUMS FROM O_ATGPRC L "
                "JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV WHERE H.FROM_WHAT IN (1, 2)")
                .arg(mark);
        const QString akti = QStringLiteral(
            "SELECT AL.ISPRECE P, A.ISNODALA N, CASE WHEN A.NEAPSTIPR = 'T' THEN 'T' ELSE 'F' END F, "
            "MAX(A.DATUMS) M FROM O_PRATL_PRC AL JOIN O_PRATL_PAV A ON A.ISN = AL.ISPRATLPAV GROUP BY 1, 2, "
            "3");
        const QString bareSql =
            QStringLiteral(
                "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) SELECT P, N, SUM(Q), F FROM "
                "(SELECT R.P, R.N, R.Q, R.F FROM (%1) R LEFT JOIN (%2) K ON K.P = R.P AND K.N = R.N AND K.F "
                "= "
                "R.F WHERE R.D IS NOT NULL AND (K.M IS NULL OR CAST(K.M AS DATE) < CAST(R.D AS DATE)) "
                "UNION ALL SELECT AL.ISPRECE, A.ISNODALA, AL.DAUDZUMS, K.F FROM O_PRATL_PRC AL JOIN "
                "O_PRATL_PAV A ON A.ISN = AL.ISPRATLPAV JOIN (%2) K ON K.P = AL.ISPRECE AND K.N = A.ISNODALA "
                "AND K.F = CASE WHEN A.NEAPSTIPR = 'T' THEN 'T' ELSE 'F' END WHERE CAST(A.DATUMS AS DATE) = "
                "CAST(K.M AS DATE)) GROUP BY P, N, F")
                .arg(kustibas, akti);
        const auto bareRebuild = [&] {
            db::Transaction t(c);
            t.start();
            c.executeImmediate(QStringLiteral("DELETE FROM O_TEKATLIK"), &t);
            c.executeImmediate(bareSql, &t);
            t.commit();
        };
        // every row of the current stock, to check that both sides leave the same
        const auto atlikumi = [&] {
            std::vector<std::tuple<int, int, QString, qint64>> r;
            db::Query q(c, QStringLiteral("SELECT ISPRECE, ISNODALA, NELEGALIZ, ROUND(ATLIKUMS * 1000) FROM "
                                          "O_TEKATLIK WHERE ATLIKUMS <> 0 ORDER BY 1, 2, 3"));
            for (q.open(); !q.eof(); q.next())
                r.emplace_back(q.field(0).asInt(), q.field(1).asInt(), q.field(2).asString(),
                               q.field(3).asInt64());
            return r;
        };
        PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());
        const auto musu = atlikumi();
        bareRebuild();
        if (atlikumi() != musu) throw std::runtime_error("the bare rebuild leaves other stock rows");
        std::printf("current-stock rows: %zu (the same on both sides)\n", musu.size());
        const AbuLaiki l = laiki(
            3, [&] { PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS()); },
            bareRebuild);
        std::printf("full current-stock rebuild: %.0f / %.0f ms (min / median); bare delete and insert of "
                    "the same rows %.0f / %.0f ms; ratio of medians %.2f (target at most 2)\n",
                    l.minA, l.medA, l.minB, l.medB, l.medA / l.medB);
        PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());

        const int nodala = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1"));
        const double opt = sekundes([&] {
            TekAtlikOptimizacija(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS(),
                                 db::Condition().add("ISN", db::Op::Equal, {nodala}), nullptr, false, false);
        });
        std::printf("one department's optimisation: %.2f s\n", opt);

        const int p0 = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1"));
        QRandomGenerator g(1);
        constexpr int reizes = 200;
        const double balance = sekundes([&] {
            for (int i = 0; i < reizes; ++i) {
                const int n = g.bounded(nodaluSkaits);
                ZovadeAtlikumsProc(dm.d, p0 + (n * 400 + g.bounded(4000)) % precuSkaits, nodala + n,
                                   QDate(2024, 6, 30));
            }
        });
        std::printf("balance at a date, one item: %.2f ms (target <= 5)\n", balance * 1000 / reizes);
    });
}
