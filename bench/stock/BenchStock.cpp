// Current-stock rebuild against the bare aggregate over the same document lines.
// bench_stock [database]: a missing database is built and filled first (20,000 goods,
// 50 departments, 2,000,000 lines); an existing one is reused.
#include "../BenchDataModule.h"
#include "common/data/Klasifikatori.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <cstdio>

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

        int grupas = 0;
        const double bare = sekundes([&] {
            db::Query q(
                c,
                QStringLiteral(
                    "SELECT ISPRECE, ISNODALA, SUM(Q) FROM ("
                    "SELECT L.ISPRECE, H.ISNODALA, L.DAUDZUMS Q FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = "
                    "L.ISPAVADZ UNION ALL SELECT L.ISPRECE, H.ISNODALA, -L.DAUDZUMS FROM O_PRCOUT L JOIN "
                    "O_PAVOUT H ON H.ISN = L.ISPAVOUT UNION ALL SELECT L.ISPRECE, H.ISNODALANO, -L.DAUDZUMS "
                    "FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV UNION ALL SELECT L.ISPRECE, "
                    "H.ISNODALAUZ, L.DAUDZUMS FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV UNION "
                    "ALL SELECT L.ISPRECE, H.ISNODALA, CASE H.FROM_WHAT WHEN 2 THEN L.DAUDZUMS ELSE "
                    "-L.DAUDZUMS END FROM O_ATGPRC L JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV"
                    ") GROUP BY ISPRECE, ISNODALA"));
            for (q.open(); !q.eof(); q.next())
                ++grupas;
        });
        std::printf("bare aggregate: %.2f s (%d goods x department groups)\n", bare, grupas);

        const double rebuild =
            sekundes([] { PrarekinatTekAtlikumus(GalvenaisSavienojums(), MainFormDati->TRAN_APREKINS()); });
        std::printf("full current-stock rebuild: %.2f s (%d rows)\n", rebuild,
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")));
        std::printf("rebuild / bare aggregate: %.2f (target <= 2)\n", rebuild / bare);

        const int nodala = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1"));
        const double opt = sekundes([&] {
            TekAtlikOptimizacija(GalvenaisSavienojums(), MainFormDati->TRAN_APREKINS(),
                                 db::Condition().add("ISN", db::Op::Equal, {nodala}), nullptr, false, false);
        });
        std::printf("one department's optimisation: %.2f s\n", opt);

        const int p0 = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1"));
        QRandomGenerator g(1);
        constexpr int reizes = 200;
        const double balance = sekundes([&] {
            for (int i = 0; i < reizes; ++i) {
                const int n = g.bounded(nodaluSkaits);
                ZovadeAtlikumsProc(p0 + (n * 400 + g.bounded(4000)) % precuSkaits, nodala + n,
                                   QDate(2024, 6, 30));
            }
        });
        std::printf("balance at a date, one item: %.2f ms (target <= 5)\n", balance * 1000 / reizes);
    });
}
