// The markups and the minimums of one goods item copied to the other goods of its 10,000-goods group,
// beside bare statements writing the same rows (the goods rows, the minimum rows and the log rows).
// bench_group_bulk [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "Klasifikatori/preces/PrecuGrupasMainas.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <cstdio>

namespace {

// Times two group-wide copy routines against hand-written SQL doing comparable work, and prints
// both medians with their ratio. piepildit supplies the data, and main then runs the markup pair
// followed by the minimum pair through medianas, on one connection. The runs share state: a
// counter gives each markup run a fresh value, and the source card's minimums go up before each
// copy. The card, key 100, is itself a member of the group, so every statement that writes to the
// others must exclude it.
constexpr int reizes = 3, preces = 10000, nodalas = 10, grupa = 1000, pirmaNodala = 100, karte = 100;

// The minimums must come last: their INSERT reads the goods and department rows written by the
// statements before it.
void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    izpildit(c,
             QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (%1, 0, 'Grupa')").arg(grupa));
    izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                               "INSERT INTO N_DEPART (ISN, GNOS) VALUES (%2 + :I, 'Nodaļa ' || :I); "
                               "I = I + 1; END END")
                    .arg(nodalas)
                    .arg(pirmaNodala));
    // Keys run from 100 to 10099, so the first goods item made is the card whose values are
    // copied.
    izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                               "INSERT INTO N_KLPREC (ISN, GNOS, ISPRGRUPA, NODOKLIS) VALUES (%2 + :I, "
                               "'Prece ' || :I, %3, 21); I = I + 1; END END")
                    .arg(preces)
                    .arg(karte)
                    .arg(grupa));
    // the card's goods has a minimum in every department; every other goods in half of them
    izpildit(c,
             QStringLiteral("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS, MAKSIMUMS) SELECT K.ISN, "
                            "D.ISN, 1, 2 FROM N_KLPREC K CROSS JOIN N_DEPART D WHERE K.ISN = %1 OR "
                            "MOD(D.ISN, 2) = 0")
                 .arg(karte));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// Opens no SaveScope of its own; a caller that needs several statements to commit together opens
// one around them.
void gbIzpildit(db::Connection& c, const QString& sql, const db::Params& p) {
    db::Query q(c, sql);
    q.setParams(p);
    q.exec();
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("group_bulk.fdb"), piepildit);
        db::Connection& c = dm.c();
        // Counted from the database, since a reused one may differ. Fresh data gives 10 + 9,999 ×
        // 5 = 50,005 minimum rows; once the MERGE below has filled the gaps there are 10 × 10,000
        // = 100,000.
        std::printf("goods %d in the group, minimum rows %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISPRGRUPA = :G"),
                                    {{"G", grupa}}),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_MINIMUMI")));
        const GrupasKomandasAvots a{karte, grupa, true};
        std::array<double, 16> piecen{};
        int reize = 0;
        // INSERT ... SELECT writes one log row per changed goods item, 9,999 in a run, with the
        // card left out by :I.
        const QString zurnals = QStringLiteral(
            "INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, ISN_BAZE, "
            "PIEZIMES, ISPRECE) SELECT 'L', 'BENCH', CURRENT_TIMESTAMP, CAST('TODAY' AS TIMESTAMP), '', "
            "'N_KLPREC', ISN, :P, ISN FROM N_KLPREC WHERE ISPRGRUPA = :G AND ISN <> :I");
        const auto [piecenMs, piecenBareMs] = medianas(
            reizes,
            [&] {
                // Both sides advance the same counter, so no run writes the markup an earlier run
                // of this process left behind.
                piecen.fill(++reize);
                KopetPiecenojumusGrupai(dm.d, c, a, piecen);
            },
            [&] {
                ++reize;
                db::SaveScope save(c);
                QStringList set;
                // Builds PIECEN1 to PIECEN16 with the value as text; in run 3 the list starts
                // "PIECEN1 = 3, PIECEN2 = 3".
                for (int n = 1; n <= 16; ++n)
                    set << QStringLiteral("PIECEN%1 = %2").arg(n).arg(reize);
                gbIzpildit(c, zurnals,
                           {{"P", "Kopēts piecenojums visai preču grupai"}, {"G", grupa}, {"I", karte}});
                gbIzpildit(c,
                           QStringLiteral("UPDATE N_KLPREC SET %1 WHERE ISPRGRUPA = :G AND ISN <> :I")
                               .arg(set.join(u", ")),
                           {{"G", grupa}, {"I", karte}});
                save.commit();
            });
        // A ratio above 1 means the routine took longer than the bare statements.
        std::printf("markups to %d goods: %.0f ms; bare statements %.0f ms; ratio %.2f\n", preces - 1,
                    piecenMs, piecenBareMs, piecenMs / piecenBareMs);
        const auto [minMs, minBareMs] = medianas(
            reizes,
            [&] {
                // Changes the amounts to be copied, so the run does not rewrite identical ones.
                // The bare side makes the same update, which keeps the comparison even.
                gbIzpildit(c,
                           QStringLiteral("UPDATE O_MINIMUMI SET DAUDZUMS = DAUDZUMS + 1 WHERE ISPRECE = :I"),
                           {{"I", karte}});
                KopetMinimumusGrupai(dm.d, c, a);
            },
            [&] {
                db::SaveScope save(c);
                gbIzpildit(c,
                           QStringLiteral("UPDATE O_MINIMUMI SET DAUDZUMS = DAUDZUMS + 1 WHERE ISPRECE = :I"),
                           {{"I", karte}});
                // One log row for the whole copy, under the card's key, unlike the markups' row
                // per goods item.
                gbIzpildit(c,
                           QStringLiteral(
                               "INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, "
                               "BAZE, ISN_BAZE, PIEZIMES, ISPRECE) VALUES ('L', 'BENCH', "
                               "CURRENT_TIMESTAMP, CAST('TODAY' AS TIMESTAMP), '', 'N_KLPREC', :I, :P, :I)"),
                           {{"I", karte}, {"P", "Kopēts MIN un MAX visām šīs grupas precēm"}});
                // The source is the card's 10 department rows crossed with 9,999 goods, 99,990
                // rows. On fresh data half of them match and are updated, and the other 49,995 are
                // inserted; once those exist, later runs only update.
                gbIzpildit(
                    c,
                    QStringLiteral("MERGE INTO O_MINIMUMI M USING (SELECT P.ISN, S.ISNODALA, S.DAUDZUMS, "
                                   "S.MAKSIMUMS FROM N_KLPREC P CROSS JOIN (SELECT ISNODALA, DAUDZUMS, "
                                   "MAKSIMUMS FROM O_MINIMUMI WHERE ISPRECE = :I) S WHERE P.ISPRGRUPA = :G "
                                   "AND P.ISN <> :I) X ON M.ISPRECE = X.ISN AND M.ISNODALA = X.ISNODALA "
                                   "WHEN MATCHED THEN UPDATE SET DAUDZUMS = X.DAUDZUMS, MAKSIMUMS = "
                                   "X.MAKSIMUMS WHEN NOT MATCHED THEN INSERT (ISPRECE, ISNODALA, DAUDZUMS, "
                                   "MAKSIMUMS) VALUES (X.ISN, X.ISNODALA, X.DAUDZUMS, X.MAKSIMUMS)"),
                    {{"I", karte}, {"G", grupa}});
                save.commit();
            });
        std::printf("minimums of %d departments to %d goods: %.0f ms; bare statements %.0f ms; ratio %.2f\n",
                    nodalas, preces, minMs, minBareMs, minMs / minBareMs);
    });
}
