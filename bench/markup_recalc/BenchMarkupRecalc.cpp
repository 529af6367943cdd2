// The markups 1 … 15 of a 10,000-goods group recalculated from their latest purchase prices,
// against a bare statement reading the same newest net purchase prices; 5 departments, each
// selling at three price numbers, two receipts of every goods item in each.
// bench_markup_recalc [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "Klasifikatori/preces/PrecesPiecenojumi.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <cstdio>

namespace {

// one run each: the recalculation of the whole group takes a minute or more
constexpr int reizes = 1, preces = 10000, nodalas = 5, grupa = 1000, pirmaNodala = 100;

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
        // the newest net purchase price of every goods item of the group in every department
        const QString bare = QStringLiteral(
            "SELECT K.ISN, D.ISN, (SELECT FIRST 1 P.CENA * (1 + P.ATLAIDE / 100) FROM O_PRECE P JOIN "
            "O_PAVADZ H "
            "ON H.ISN = P.ISPAVADZ WHERE P.ISPRECE = K.ISN AND H.ISNODALA = D.ISN AND H.DAT_SANEM < :DAT "
            "ORDER BY H.DAT_SANEM DESC) FROM N_KLPREC K CROSS JOIN N_DEPART D WHERE K.ISPRGRUPA = :G");
        int rindas = 0, cenas = 0;
        const auto [parrekins, bareMs] = medianas(
            reizes, [&] { ParrekinatGrupasPiecenojumus(c, grupa); },
            [&] {
                db::Query q(c, bare);
                q.setParam(u"G", grupa);
                q.setParam(u"DAT", QDate::currentDate().addDays(1));
                rindas = cenas = 0;
                for (q.open(); !q.eof(); q.next(), ++rindas)
                    if (q.field(2).asDouble() > 0) ++cenas;
            });
        std::printf("markups 1-15 of %d goods: %.0f ms; bare statement (%d goods x department rows, %d "
                    "purchase prices) %.0f ms; ratio %.2f\n",
                    preces, parrekins, rindas, cenas, bareMs, parrekins / bareMs);
    });
}
