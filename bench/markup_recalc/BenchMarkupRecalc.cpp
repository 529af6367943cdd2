// The markups 1 … 15 of a 10,000-goods group recalculated from their latest purchase prices,
// against a bare block doing the same reads (newest net purchase and transfer prices) and writes (the
// markups, the log row); 5 departments, each selling at three price numbers, two receipts of every
// goods item in each. The sides take turns over three rounds.
// bench_markup_recalc [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "Klasifikatori/preces/PrecesPiecenojumi.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <cstdio>

namespace {

// the recalculation of the whole group takes a minute or more
constexpr int reizes = 3, preces = 10000, nodalas = 5, grupa = 1000, pirmaNodala = 100;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    izpildit(c,
             QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (%1, 0, 'Grupa')").arg(grupa));
    // department i sells at price i + 1; prices 6 … 15 have no department of their own
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                    "INSERT INTO N_DEPART (ISN, GNOS, CENKODS) VALUES (%2 + :I, 'Nodaļa ' || :I, :I + 1); "
                    "I = I + 1; END END")
                    .arg(nodalas)
                    .arg(pirmaNodala));
    QStringList cenas, vertibas;
    for (int n = 1; n <= 16; ++n) {
        cenas << QStringLiteral("PARDCENA%1").arg(n);
        vertibas << QStringLiteral("MOD(:I, 50) + %1").arg(n);
    }
    izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                               "INSERT INTO N_KLPREC (ISN, GNOS, ISPRGRUPA, NODOKLIS, %2) VALUES (100 + :I, "
                               "'Prece ' || :I, %3, 21, %4); I = I + 1; END END")
                    .arg(preces)
                    .arg(cenas.join(u", "))
                    .arg(grupa)
                    .arg(vertibas.join(u", ")));
    izpildit(c,
             QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER; "
                            "BEGIN WHILE (I < %1) DO BEGIN J = 0; WHILE (J < %2) DO BEGIN "
                            "INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM) VALUES (%3 + :J, "
                            "CAST('TODAY' AS TIMESTAMP) - MOD(:I, 30) - 2) RETURNING ISN INTO :H; "
                            "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE) VALUES (:H, "
                            "100 + :I, 1, MOD(:I, 40) + 1, 0); "
                            "INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM) VALUES (%3 + :J, "
                            "CAST('TODAY' AS TIMESTAMP) - MOD(:I, 30) - 40) RETURNING ISN INTO :H; "
                            "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE) VALUES (:H, "
                            "100 + :I, 1, MOD(:I, 40) + 2, 0); "
                            "J = J + 1; END I = I + 1; END END")
                 .arg(preces)
                 .arg(nodalas)
                 .arg(pirmaNodala));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// The bare side: the same reads and writes as the recalculation in one block. For each goods item
// of the group its net purchase price in each department (the newest receipt before tomorrow, or a
// transfer in after it), the department of each price number (CENKODS) or else the first department
// with a price, and one update of markups 1 … 15; one log row for the group.
QString bareSql() {
    QStringList cenas, mainigie, set;
    for (int n = 1; n <= 15; ++n) {
        cenas << QStringLiteral("PARDCENA%1").arg(n);
        mainigie << QStringLiteral(":C%1").arg(n);
        const QString b = n <= nodalas ? QStringLiteral("B%1").arg(n) : QStringLiteral("BANY");
        set << QStringLiteral(
                   "PIECEN%1 = IIF(:C%1 > 0 AND :%2 > 0, ROUND(:C%1 / (1 + :PVN / 100) / :%2 * 100 - "
                   "100, 3), PIECEN%1)")
                   .arg(n)
                   .arg(b);
    }
    QString dekl;
    for (int n = 1; n <= 15; ++n)
        dekl += QStringLiteral("DECLARE C%1 DOUBLE PRECISION; ").arg(n);
    for (int n = 1; n <= nodalas; ++n)
        dekl += QStringLiteral("DECLARE B%1 DOUBLE PRECISION; ").arg(n);
    QString bazes;
    for (int n = 1; n <= nodalas; ++n)
        bazes +=
            QStringLiteral("B%1 = BAZE(K, (SELECT FIRST 1 ISN FROM N_DEPART WHERE CENKODS = %1)); ").arg(n);
    return QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE FUNCTION BAZE (P INTEGER, N INTEGER) RETURNS DOUBLE PRECISION AS
  DECLARE R DOUBLE PRECISION = 0; DECLARE D TIMESTAMP = '01.01.1900'; DECLARE T DOUBLE PRECISION;
BEGIN
  SELECT FIRST 1 H.DAT_SANEM, L.CENA * (1 + L.ATLAIDE / 100) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ
   WHERE H.DAT_SANEM + 0 < CAST('TOMORROW' AS TIMESTAMP) AND L.ISPRECE = :P AND H.ISNODALA = :N
   ORDER BY H.DAT_SANEM DESC INTO :D, :R;
  T = NULL;
  SELECT FIRST 1 L.CENA FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV
   WHERE H.DATUMS + 0 < CAST('TOMORROW' AS TIMESTAMP) AND H.DATUMS + 0 > :D AND L.ISPRECE = :P
     AND H.ISNODALAUZ = :N ORDER BY H.DATUMS DESC, H.ISN DESC INTO :T;
  RETURN COALESCE(T, R, 0);
END
DECLARE K INTEGER; DECLARE PVN DOUBLE PRECISION; DECLARE N INTEGER; DECLARE BANY DOUBLE PRECISION;
%1
BEGIN
  INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, ISN_BAZE, PIEZIMES)
  VALUES ('L', 'BENCH', CAST('NOW' AS TIMESTAMP), CAST('TODAY' AS TIMESTAMP), 'Grupa', 'N_KLPREC', %2,
          'Maina piecenojumu visai grupai');
  FOR SELECT ISN, NODOKLIS, %3 FROM N_KLPREC WHERE ISPRGRUPA = %2 ORDER BY ISN INTO :K, :PVN, %4 DO
  BEGIN
    %5
    BANY = 0;
    FOR SELECT ISN FROM N_DEPART INTO :N DO
    BEGIN
      BANY = BAZE(K, N);
      IF (BANY > 0) THEN LEAVE;
    END
    UPDATE N_KLPREC SET %6 WHERE ISN = :K;
  END
END)")
        .arg(dekl)
        .arg(grupa)
        .arg(cenas.join(u", "), mainigie.join(u", "), bazes, set.join(u", "));
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("markup_recalc.fdb"), piepildit);
        db::Connection& c = dm.c();
        std::printf("goods %d in the group, departments %d, receiving lines %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISPRGRUPA = :G"),
                                    {{"G", grupa}}),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_DEPART")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRECE")));
        const QString bare = bareSql();
        const AbuLaiki l = laiki(
            reizes, [&] { ParrekinatGrupasPiecenojumus(dm.d, c, grupa); }, [&] { izpildit(c, bare); });
        std::printf(
            "markups 1-15 of %d goods: %.0f / %.0f ms (min / median); bare block (the same newest "
            "purchase and transfer prices read, the same rows updated and log row written) %.0f / %.0f "
            "ms; ratio of medians %.2f\n",
            preces, l.minA, l.medA, l.minB, l.medB, l.medA / l.medB);
    });
}
