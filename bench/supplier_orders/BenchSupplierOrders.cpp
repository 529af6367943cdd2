// Supplier ordering over 100,000 goods and 1,000,000 sales, receiving and order lines: the mode 4 list
// of the minimums window with every row's quantity computed (as the automatic adding walks it,
// without writing), and the statistics figures of 10,000 goods over five periods, each beside bare
// SQL reading the same sums in the same run.
// bench_supplier_orders [database [goods]]: the database is built and filled when missing (reused
// when given again: nothing here writes); `goods` scales the firm down (lines are ten per goods item).
#include "../BenchDataModule.h"
#include "documents/pasutijumi/piegadatajiem/PasutPiegArStatistikuDati.h"
#include "documents/pasutijumi/piegadatajiem/PasutPiegNoMinimumaDati.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include <QCoreApplication>
#include <cstdio>

namespace {

// Not a constant, because main may replace it from the command line; piepildit reads it when a
// database is built, and the statistics part uses it as an upper limit.
int precuSkaits = 100000;

// Department 1 of the firm sells, receives and orders; every goods item has a stock row there and
// ten lines of each kind over 2026, a tenth of them a minimum.
void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE N0 INTEGER; DECLARE K0 INTEGER; DECLARE P0 INTEGER;
DECLARE H INTEGER; DECLARE A0 INTEGER;
BEGIN
  UPDATE OR INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Pārskaitījums') MATCHING (ISN);
  INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava') RETURNING ISN INTO :N0;
  INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents') RETURNING ISN INTO :A0;
  INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS) VALUES ('Piegādātājs', 'P1', 'F') RETURNING ISN INTO :K0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, ISPRKLIENT, PIEGSK, SKKASTE)
      VALUES ('Prece ' || :I, 'A' || LPAD(:I, 6, '0'), 1, 21, :K0, 14, 6) RETURNING ISN INTO :P0;
    INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P0, :N0, 'F', MOD(:I, 40));
    IF (MOD(:I, 10) = 0) THEN
      INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) VALUES (:P0, :N0, 50);
    I = I + 1;
  END
  SELECT MIN(ISN) FROM N_KLPREC WHERE GNOS STARTING WITH 'Prece ' INTO :P0;
  I = 0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PAVOUT (ISNODALA, DATUMS, NELEGALIZ, ISKLIENT, ISAGENTS)
      VALUES (:N0, CAST('01.01.2026' AS DATE) + MOD(:I, 360), 'F', :K0, :A0) RETURNING ISN INTO :H;
    J = 0;
    WHILE (J < 10) DO BEGIN
      INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS)
        VALUES (:H, :P0 + MOD(:I * 7 + :J * 7919, %1), 1 + MOD(:J, 3), 2, 0, 21);
      J = J + 1;
    END
    INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ, ISKLIENT)
      VALUES (:N0, CAST('01.01.2026' AS DATE) + MOD(:I, 360), 'F', :K0) RETURNING ISN INTO :H;
    J = 0;
    WHILE (J < 10) DO BEGIN
      INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, ISSERTIF)
        VALUES (:H, :P0 + MOD(:I * 3 + :J * 7919, %1), 5, 1.5, 0, 21, 1);
      J = J + 1;
    END
    INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, PIEGADPIRCEJS, NELEGALIZ,
                          ATKR_FLAG)
      VALUES ('P' || :I, CAST('01.01.2026' AS DATE) + MOD(:I, 360), :K0, :N0, :A0, 1, 1 + MOD(:I, 2), 'F', 0)
      RETURNING ISN INTO :H;
    J = 0;
    WHILE (J < 10) DO BEGIN
      INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, ATLAIDE, NODOKLIS,
                            VAL_KURSS, ARTIKULA_NR)
        VALUES (:H, :P0 + MOD(:I * 11 + :J * 7919, %1), 5, 5, MOD(:J, 6), 2, 0, 21, 1, 1);
      J = J + 1;
    END
    I = I + 1;
  END
END)")
                    .arg(precuSkaits));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Must be read before the data module is created, since that may run piepildit with this
    // number. On a database that already exists it changes nothing but the limit on goods in the
    // statistics part.
    if (argc > 2) precuSkaits = QString::fromLocal8Bit(argv[2]).toInt();
    try {
        QTemporaryDir d;
        // Covers building and filling when the database is missing, and otherwise just the
        // opening.
        QElapsedTimer pild;
        pild.start();
        BenchDataModule dm(argc, argv, QStringLiteral("supplier_orders.fdb"), piepildit);
        std::printf("database ready in %.1f s\n", pild.elapsed() / 1000.0);
        // The settings file is placed in the temporary directory, under a path new to each run,
        // before the calculations below are created.
        reg::setFile(d.filePath(QStringLiteral("bench.ini")));
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        db::Connection& c = dm.c();
        // The fill lets the database number the department, so it is found again by name; MAX
        // picks the newest if the name occurs more than once.
        const int nodala =
            db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_DEPART WHERE GNOS = 'Noliktava'"));
        // Both ends are included. The fill dates documents 1 January + MOD(I, 360), so the last
        // possible day is 1 January + 359 = 26 December, and the period takes in the last 87 of
        // the 360 days.
        const QDate no(2026, 10, 1), lidz(2026, 12, 26);

        // the mode 4 list: the sums, the list statement and every row's quantity
        int rindas = 0;
        double kopa = 0;
        // The two sums over all goods are timed together with the list, because the bare statement
        // also has to compute them within its own time.
        const double tl = sekundes([&] {
            const PrecuSummas realizets = MinimumaRealizets(c, nodala, no, lidz);
            const PrecuSummas pirc = MinimumaPircPasutijumi(c, nodala);
            MinimumaIevade iv;
            iv.rezims = 4;
            iv.nodala = nodala;
            iv.no = no;
            iv.lidz = lidz;
            iv.koeficients = QStringLiteral("1,2");
            iv.apalosana = 1;
            // The input keeps pointers to the two sums, so they are declared ahead of it and of
            // the calculation, and stay alive until the last row is done.
            iv.realizets = &realizets;
            iv.pircPasutijumi = &pirc;
            MinimumaAprekins a(c, Lietotajs(), FirmasIestatijumi(), iv);
            // The mode and the department are given twice, to the calculation through iv and to
            // the list through at. They must agree, or quantities would be computed under other
            // rules than those that chose the rows.
            MinimumaAtlase at;
            at.rezims = 4;
            at.nodala = nodala;
            db::Params p;
            // p goes in empty while the statement text is made, so the parameters can be bound
            // only after this line.
            db::Query q(c, MinimumaSql(c, at, p));
            q.setParams(p);
            for (q.open(); !q.eof(); q.next()) {
                // A new record for each row, so no value of the previous goods item can remain in
                // a field that is not set here.
                MinimumaPrece r;
                r.ISN = q.field(u"ISN").asInt();
                r.SKKASTE = q.field(u"SKKASTE").asDouble();
                r.ATLIKUMS = q.field(u"ATLIKUMS").asDouble();
                r.KLAS_MIMIM = q.field(u"KLAS_MIMIM").asDouble();
                r.PIEGSK = q.field(u"PIEGSK").asDouble();
                r.MIN_PASUT = q.field(u"MIN_PASUT").asDouble();
                // Adding the quantities up makes use of every computed row and gives a figure to
                // compare between runs; nothing is written back to the database.
                kopa += a.rinda(r).Daudzums;
                ++rindas;
            }
        });
        // the same reads in one statement: per goods its stock, minimum, newest price, open orders
        // both ways, the period's sales and transfers out and the buyers' open quantity
        int tiesi = 0;
        const double tt = sekundes([&] {
            // The figures are subselects, so a goods item without a minimum or without sales still
            // gives its row, with NULL in that column. Just the join with O_TEKATLIK can drop
            // goods, and the fill gives each one stock row in this department. Transfers are not
            // filled at all, so their subselect finds nothing but is still executed.
            db::Query q(
                c,
                QStringLiteral(
                    "SELECT P.ISN, SUM(T.ATLIKUMS), "
                    "(SELECT FIRST 1 M.DAUDZUMS FROM O_MINIMUMI M WHERE M.ISPRECE = P.ISN AND M.ISNODALA = "
                    ":D), "
                    "(SELECT FIRST 1 X.CENA FROM (SELECT L.CENA, H.DATUMS, L.ISN FROM O_PASPRC L JOIN "
                    "O_PASPAV H ON "
                    "H.ISN = L.ISPASPAV WHERE L.ISPRECE = P.ISN AND H.ISNODALA = :D UNION ALL SELECT R.CENA, "
                    "V.DAT_SANEM, R.ISN FROM O_PRECE R JOIN O_PAVADZ V ON V.ISN = R.ISPAVADZ WHERE R.ISPRECE "
                    "= P.ISN "
                    "AND V.ISNODALA = :D) X ORDER BY X.DATUMS DESC, X.ISN DESC), "
                    "(SELECT SUM(CASE WHEN H.PIEGADPIRCEJS = 1 THEN L.APSTIPRIN_DAUDZ - L.ATKR_DAUDZ ELSE 0 "
                    "END) FROM "
                    "O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV WHERE L.ISPRECE = P.ISN AND H.ISNODALA "
                    "= :D), "
                    "(SELECT SUM(CASE WHEN H.PIEGADPIRCEJS = 1 THEN 0 ELSE L.APSTIPRIN_DAUDZ - L.ATKR_DAUDZ "
                    "END) FROM "
                    "O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV WHERE L.ISPRECE = P.ISN AND H.ISNODALA "
                    "= :D), "
                    "(SELECT SUM(S.DAUDZUMS) FROM O_PRCOUT S JOIN O_PAVOUT O ON O.ISN = S.ISPAVOUT WHERE "
                    "S.ISPRECE = "
                    "P.ISN AND O.ISNODALA = :D AND O.DATUMS >= :D1 AND O.DATUMS < :D2), "
                    "(SELECT SUM(S.DAUDZUMS) FROM O_PARPRC S JOIN O_PARPAV O ON O.ISN = S.ISPARVPAV WHERE "
                    "S.ISPRECE = "
                    "P.ISN AND O.ISNODALANO = :D AND O.DATUMS >= :D1 AND O.DATUMS < :D2), "
                    "(SELECT SUM(L.DAUDZUMS - L.ATKR_DAUDZ) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = "
                    "L.ISPASPAV "
                    "WHERE L.ISPRECE = P.ISN AND H.ISNODALA = :D AND H.PIEGADPIRCEJS = 2) "
                    "FROM N_KLPREC P JOIN O_TEKATLIK T ON T.ISPRECE = P.ISN AND T.ISNODALA = :D "
                    "GROUP BY P.ISN, P.ARTIKULS ORDER BY P.ARTIKULS"));
            // The upper bound is exclusive and so is moved one day on: D2 is 27 December, which
            // keeps all of 26 December in the sum.
            q.setParams({{"D", nodala}, {"D1", no}, {"D2", lidz.addDays(1)}});
            for (q.open(); !q.eof(); q.next())
                ++tiesi;
        });
        // Both row counts are printed, so a list that covers other goods than the bare statement
        // shows at once. The ratio is list time over bare time, and 0 when the bare time is zero.
        std::printf(
            "mode 4 list, every row computed: %d rows (quantity to order %.0f)\nthrough the list: %.3f s\n"
            "bare SQL: %.3f s (%d rows)\nratio: %.2f\n",
            rindas, kopa, tl, tt, tiesi, tt > 0 ? tl / tt : 0.0);

        // statistics figures of the first 10,000 goods over five periods
        const int statPreces = qMin(10000, precuSkaits);
        // Kept in ascending ISN order, since the bare statement takes the first and the last
        // element as the bounds of its range. With the consecutive numbers of the fill, that range
        // holds the same goods as the list.
        std::vector<int> preces;
        {
            db::Query q(c,
                        QStringLiteral("SELECT FIRST %1 ISN FROM N_KLPREC WHERE GNOS STARTING WITH 'Prece ' "
                                       "ORDER BY ISN")
                            .arg(statPreces));
            for (q.open(); !q.eof(); q.next())
                preces.push_back(q.field(0).asInt());
        }
        StatistikasIevade iv;
        iv.pasutNodala = nodala;
        // A fixed day, not the current one, so that repeated runs compute the same figures from
        // the same database.
        iv.sodien = QDate(2026, 12, 31);
        // Whole months, newest first and every second one: k = 0 gives 1 to 30 November, k = 1
        // September, and k = 4 gives 1 to 31 March. The month number 12 - 2k stays valid for these
        // five, ending at 4.
        for (int k = 0; k < 5; ++k)
            iv.periodi[size_t(k)] = {
                QDate(2026, 12 - 2 * k, 1).addMonths(-1), QDate(2026, 12 - 2 * k, 1).addDays(-1), {}};
        double stat = 0;
        const double ts = sekundes([&] {
            StatistikasAprekins a(c, iv);
            // One store is passed along for all goods and begins empty inside the timed part, so
            // whatever it gathers is paid for in the measured time.
            JapasutaAtmina m;
            for (int p : preces) {
                // Set to zero for each goods item, so a call that leaves it alone adds nothing to
                // the total instead of repeating the last quantity.
                double j = 0;
                a.rinda(p, m, &j);
                stat += j;
            }
        });
        // the same sums per goods item in one statement each period, and the stock, last receipt and
        // open orders
        double statTiesi = 0;
        const double tst = sekundes([&] {
            QString sql = QStringLiteral("SELECT P.ISN");
            // Adds three sums per period (received, returned, sold), fifteen in all, after P.ISN
            // in column 0. The number k is put into the parameter names, giving A0 and B0 up to A4
            // and B4. These sums have no department condition; the department is used in the two
            // stock reads added below.
            for (int k = 0; k < 5; ++k)
                sql += QStringLiteral(", (SELECT SUM(R.DAUDZUMS) FROM O_PRECE R JOIN O_PAVADZ V ON V.ISN = "
                                      "R.ISPAVADZ WHERE "
                                      "R.ISPRECE = P.ISN AND V.DAT_SANEM >= :A%1 AND V.DAT_SANEM < :B%1), "
                                      "(SELECT SUM(R.DAUDZUMS) "
                                      "FROM O_ATGPRC R JOIN O_ATGPAV V ON V.ISN = R.ISATGPAV WHERE R.ISPRECE "
                                      "= P.ISN AND V.DATUMS "
                                      ">= :A%1 AND V.DATUMS < :B%1), (SELECT SUM(S.DAUDZUMS) FROM O_PRCOUT S "
                                      "JOIN O_PAVOUT O ON "
                                      "O.ISN = S.ISPAVOUT WHERE S.ISPRECE = P.ISN AND O.DATUMS >= :A%1 AND "
                                      "O.DATUMS < :B%1)")
                           .arg(k);
            // Open orders leave out lines received in full: of 5 confirmed, a line with 3 received
            // adds 2, and one with 5 received is skipped.
            sql += QStringLiteral(
                ", (SELECT ATLIKUMS FROM PRECVALID(P.ISN, :N, :S)), (SELECT ATLIKUMS FROM "
                "PRECVALID(P.ISN, :N, :E)), (SELECT FIRST 1 R.CENA FROM O_PRECE R JOIN O_PAVADZ V ON V.ISN = "
                "R.ISPAVADZ WHERE R.ISPRECE = P.ISN ORDER BY V.DAT_SANEM DESC), (SELECT FIRST 1 R.DAUDZUMS "
                "FROM "
                "O_PRECE R JOIN O_PAVADZ V ON V.ISN = R.ISPAVADZ WHERE R.ISPRECE = P.ISN ORDER BY "
                "V.DAT_SANEM DESC, "
                "R.ISN DESC), (SELECT SUM(L.APSTIPRIN_DAUDZ - L.ATKR_DAUDZ) FROM O_PASPRC L JOIN O_PASPAV H "
                "ON H.ISN "
                "= L.ISPASPAV WHERE L.ISPRECE = P.ISN AND H.PIEGADPIRCEJS = 1 AND L.ATKR_DAUDZ < "
                "L.APSTIPRIN_DAUDZ) "
                "FROM N_KLPREC P WHERE P.ISN BETWEEN :P1 AND :P2");
            db::Query q(c, sql);
            for (int k = 0; k < 5; ++k) {
                // The bounds come from the same periods the calculation was given, with the end
                // moved one day on for the exclusive comparison: A0 is 1 November and B0 is 1
                // December.
                q.setParam(QStringLiteral("A%1").arg(k), iv.periodi[size_t(k)].no);
                q.setParam(QStringLiteral("B%1").arg(k), iv.periodi[size_t(k)].lidz.addDays(1));
            }
            q.setParam(u"N", nodala);
            // The stock just before the oldest period: 12 - 8 is the month number for k = 4, so 1
            // April goes back to 1 March and then to 28 February. It must follow the period loop
            // if the number of periods changes, while E, 30 November, is the last day of the
            // newest period.
            q.setParam(u"S", QDate(2026, 12 - 8, 1).addMonths(-1).addDays(-1));
            q.setParam(u"E", QDate(2026, 12, 1).addDays(-1));
            q.setParam(u"P1", preces.front());
            q.setParam(u"P2", preces.back());
            for (q.open(); !q.eof(); q.next())
                statTiesi += q.field(1).asDouble();
        });
        std::printf(
            "statistics of %d goods over five periods (quantity to order %.0f)\nthrough the figures: %.3f s\n"
            "bare SQL: %.3f s\nratio: %.2f\n",
            int(preces.size()), stat, ts, tst, tst > 0 ? ts / tst : 0.0);
    } catch (const core::Error& e) {
        // This error type has its own branch because its message is a Qt string that must be
        // converted for printing. Both branches end with exit code 1, so a calling script can tell
        // a failed run from a measured one.
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
