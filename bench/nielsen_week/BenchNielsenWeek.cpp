// The market-research service's three files of one week of 200,000 sales lines (20 departments, 2,000
// goods in 20 groups, a supplier for most), against the bare statements reading the same rows and
// values, in the same run. bench_nielsen_week [database]: a missing database is built and filled first.
#include "../BenchDataModule.h"
#include "exchange/nielsen/NielsenFaili.h"
#include "platform/db/Sql.h"
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The line count goes into the fill as %1 and so shapes only a newly built database; at 20 lines a
// waybill it gives 10,000 waybills.
constexpr int rindas = 200000, reizes = 3;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    // Departments must be in place first: the sales block takes the lowest ISN named 'Nodaļa ' as
    // N0, and without one every ISNODALA would be NULL.
    piepilditNodalasUnAgentus(c);
    // Suppliers are reached as K0 plus an offset, which relies on consecutive keys. Good 13 gets
    // group 113 and supplier K0 + 13; good 10 gets no supplier, which is why the reads need a LEFT
    // JOIN to N_KLIENT.
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE K0 INTEGER;
BEGIN
  WHILE (I < 20) DO BEGIN
    INSERT INTO N_PRGRUP (ISN, GNOS) VALUES (100 + :I, 'Grupa ' || :I);
    INSERT INTO N_KLIENT (GNOS, PIEGADAT) VALUES ('Piegādātājs ' || :I, 'T');
    I = I + 1;
  END
  SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS STARTING WITH 'Piegādātājs ' INTO :K0;
  I = 0;
  WHILE (I < 2000) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, ISPRKLIENT, LITRAZA, ARTIKULS, ARTIKULS2)
    VALUES ('Prece ' || :I, 100 + MOD(:I, 20), CASE WHEN MOD(:I, 10) = 0 THEN NULL ELSE :K0 + MOD(:I, 20) END,
            0.5, '475' || LPAD(:I, 10, '0'), CASE WHEN MOD(:I, 3) = 0 THEN 'B' || :I END);
    I = I + 1;
  END
END)"));
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE N0 INTEGER; DECLARE P0 INTEGER; DECLARE H INTEGER;
BEGIN
  SELECT MIN(ISN) FROM N_DEPART WHERE GNOS STARTING WITH 'Nodaļa ' INTO :N0;
  SELECT MIN(ISN) FROM N_KLPREC WHERE GNOS STARTING WITH 'Prece ' INTO :P0;
  WHILE (I < %1) DO BEGIN
    IF (MOD(:I, 20) = 0) THEN
      INSERT INTO O_PAVOUT (ISNODALA, DATUMS, NR_PAVADZ) VALUES (:N0 + MOD(:I / 20, 20),
        CAST('06.01.2025' AS TIMESTAMP) + MOD(:I / 20, 7), 'N' || :I) RETURNING ISN INTO :H;
    INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS, PIECENOJ, SKONTO_ATL)
    VALUES (:H, :P0 + MOD(:I * 7, 2000), 1.25, 1 + MOD(:I, 5), 21, 0, CASE WHEN MOD(:I, 4) = 0 THEN -2 END);
    I = I + 1;
  END
END)")
                    .arg(rindas));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// The three statements as one would write them by hand, every value taken as the files take it.
const char* const kBare[] = {
    "SELECT L.ISPRECE, P.GNOS, K.GNOS, P.LITRAZA, G.GNOS, P.ISPRGRUPA, SUM(L.CENA * L.DAUDZUMS * (1 + L.NODOKLIS / "
    "100) * (1 + COALESCE(L.PIECENOJ, 0) / 100) * (1 + COALESCE(L.SKONTO_ATL, 0) / 100)), SUM(L.DAUDZUMS), "
    "H.ISNODALA, N.TIRDZNADR FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC P ON P.ISN = "
    "L.ISPRECE JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA JOIN N_DEPART N ON N.ISN = H.ISNODALA LEFT JOIN N_KLIENT K ON "
    "K.ISN = P.ISPRKLIENT WHERE COALESCE(N.NIELSEN_NESUTIT, 0) = 0 AND H.DATUMS >= :NO AND H.DATUMS < :PEC GROUP "
    "BY 1, 2, P.ISPRKLIENT, 3, 4, 5, 6, 9, 10",
    "SELECT P.ISN, P.ARTIKULS, P.ARTIKULS2, P.ARTIKULS3, P.ARTIKULS4, P.ARTIKULS5, P.ARTIKULS6, P.ARTIKULS7 FROM "
    "O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC P ON P.ISN = L.ISPRECE JOIN N_PRGRUP G ON G.ISN "
    "= P.ISPRGRUPA JOIN N_DEPART N ON N.ISN = H.ISNODALA WHERE COALESCE(N.NIELSEN_NESUTIT, 0) = 0 AND H.DATUMS >= "
    ":NO AND H.DATUMS < :PEC GROUP BY 1, 2, 3, 4, 5, 6, 7, 8",
    "SELECT H.ISNODALA, N.GNOS, N.TIRDZNADR FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC P "
    "ON P.ISN = L.ISPRECE JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA JOIN N_DEPART N ON N.ISN = H.ISNODALA WHERE "
    "COALESCE(N.NIELSEN_NESUTIT, 0) = 0 AND H.DATUMS >= :NO AND H.DATUMS < :PEC GROUP BY 1, 2, 3"};

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("nielsen.fdb"), piepildit);
        db::Connection& c = dm.c();
        // Counted from the database, since a reused one may hold another number of lines than the
        // constant.
        std::printf("sales lines: %d\n", db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT")));
        // Must outlive all repetitions: the directory and the files in it are removed when this
        // object is destroyed.
        QTemporaryDir mape;
        NielsenDarbs d;
        d.no = QDate(2025, 1, 6);
        d.lidz = QDate(2025, 1, 12);
        d.mape = mape.path();
        int musu = 0, bare = 0;
        const AbuLaiki l = laiki(
            reizes,
            [&] {
                // Reset on each repetition, so the total is that of one run and not of all three.
                musu = 0;
                for (const QString& f : RakstitNielsenFailus(c, d)) {
                    QFile k(f);
                    // Opened without the Text flag, which would turn each CR LF into LF and leave
                    // nothing to count.
                    k.open(QIODevice::ReadOnly);
                    // One line of each file is not counted as a row: 21 line ends give 20 rows.
                    musu += int(k.readAll().count("\r\n")) - 1;
                }
            },
            [&] {
                bare = 0;
                for (const char* sql : kBare) {
                    db::Query q(c, QString::fromLatin1(sql));
                    q.setParam(u"NO", QDateTime(d.no, QTime(0, 0)));
                    // The last day is inclusive, so the bound is midnight of 13 January, itself
                    // excluded.
                    q.setParam(u"PEC", QDateTime(d.lidz.addDays(1), QTime(0, 0)));
                    for (q.open(); !q.eof(); q.next()) {
                        // Every field is fetched and converted, so the bare side also pays for
                        // reading its values.
                        for (int i = 0; i < q.fieldCount(); ++i)
                            (void)q.field(i).asString();
                        ++bare;
                    }
                }
            });
        std::printf("week files: %.0f ms (best %.0f) against %.0f ms (best %.0f), %.2fx; rows %d and %d\n", l.medA,
                    l.minA, l.medB, l.minB, l.medA / l.medB, musu, bare);
        // Compares the totals over all three files, after the timing line has shown both.
        if (musu != bare) throw std::runtime_error("the files and the bare statements read different rows");
    });
}
