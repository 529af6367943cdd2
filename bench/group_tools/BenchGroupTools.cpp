// The VAT change of a 10,000-goods group and the web-flag cascade over 2,000 groups below one group
// (a tree 4 levels deep), each beside bare statements writing the same rows and log rows.
// bench_group_tools [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "Klasifikatori/preces/PrGrupasDati.h"
#include "Klasifikatori/preces/PrecuGrupasPVN.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <cstdio>

namespace {

// The keys must not overlap: the groups below virsotne take 5001 to 7000, so grupa at 1000 stays
// out of the cascade. A kept database holds the counts it was filled with, so changing preces or
// zari needs a newly built one.
constexpr int reizes = 3, preces = 10000, grupa = 1000, virsotne = 5000, zari = 2000;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    izpildit(c,
             QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (%1, 0, 'Grupa')").arg(grupa));
    // The goods start at VAT 21, outside the 10 to 19 that the timed runs write, so the first run
    // on a new database changes every row.
    izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                               "INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, NODOKLIS) VALUES ('Prece ' || :I, %2, "
                               "21); I = I + 1; END END")
                    .arg(preces)
                    .arg(grupa));
    // the top group, then each group under the one 500 keys before it: four levels of 500
    izpildit(c, QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (%1, 0, 'Virsotne')")
                    .arg(virsotne));
    // Group 5001 to 5500 hang under 5000 itself; I = 501 gets parent 5001 and I = 2000 gets 6500.
    // A parent's key is smaller than its child's, so it is inserted first.
    izpildit(c,
             QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                            "INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS) VALUES (%2 + :I, IIF(:I <= 500, %2, "
                            "%2 + :I - 500), 'Zars ' || :I); I = I + 1; END END")
                 .arg(zari)
                 .arg(virsotne));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// Opens no save scope, so the caller decides which connection and which scope the statement runs
// in.
void gtIzpildit(db::Connection& c, const QString& sql, const db::Params& p) {
    db::Query q(c, sql);
    q.setParams(p);
    q.exec();
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("group_tools.fdb"), piepildit);
        db::Connection& c = dm.c();
        // Shared by all four timed bodies and raised once per run, so consecutive runs of a pair
        // write different values: 11 then 12 for VAT, T then F for the flag.
        int reize = 0;
        const auto [pvnMs, pvnBareMs] = medianas(
            reizes, [&] { MainitGrupasPVN(dm.d, c, grupa, 10 + (++reize % 10), QStringLiteral("12")); },
            [&] {
                {
                    // The inner block commits the goods before the log row is written on the other
                    // connection; if the update throws, no log row appears.
                    db::SaveScope save(c);
                    gtIzpildit(c, QStringLiteral("UPDATE N_KLPREC SET NODOKLIS = :L WHERE ISPRGRUPA = :G"),
                               {{"L", 10 + (++reize % 10)}, {"G", grupa}});
                    save.commit();
                }
                // One log row stands for the whole group, however many goods changed.
                gtIzpildit(
                    dm.d.AutoSavienojums(),
                    QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, "
                                   "BAZE, ISN_BAZE, PIEZIMES) VALUES ('PVN', 'BENCH', CURRENT_TIMESTAMP, "
                                   "CAST('TODAY' AS TIMESTAMP), '', 'N_KLPREC', :G, 'PVN maiņa')"),
                    {{"G", grupa}});
            });
        std::printf("VAT of %d goods: %.0f ms; bare statements %.0f ms; ratio %.2f\n", preces, pvnMs,
                    pvnBareMs, pvnMs / pvnBareMs);
        const auto [webMs, webBareMs] = medianas(
            reizes,
            [&] {
                const WebKaskade k = KaskadetWebNesutit(
                    c, dm.d.AutoSavienojums(), dm.d.LietotajaDati(), virsotne, QStringLiteral("Virsotne"),
                    ++reize % 2 ? QStringLiteral("T") : QStringLiteral("F"));
                // Checked in every run, so no time is printed for a cascade that reached fewer or
                // more than the 2,000 groups below; the top group is not counted.
                if (k.mainitas != zari) throw std::runtime_error("the cascade missed groups");
            },
            [&] {
                // Kept in a variable because the update and the log text both need it; a second
                // ++reize would give the opposite flag.
                const QString v = ++reize % 2 ? QStringLiteral("T") : QStringLiteral("F");
                {
                    db::SaveScope save(c);
                    // the rows below, known to the bare statement by their keys
                    gtIzpildit(
                        c,
                        QStringLiteral("UPDATE N_PRGRUP SET WEB_NESUTIT = :V WHERE ISN > :G AND ISN <= :G "
                                       "+ %1")
                            .arg(zari),
                        {{"V", v}, {"G", virsotne}});
                    save.commit();
                }
                // Unlike the VAT change, this logs one row per group below, 2,000 from a single
                // INSERT ... SELECT over the same key range.
                gtIzpildit(
                    dm.d.AutoSavienojums(),
                    QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, "
                                   "BAZE, ISN_BAZE, PIEZIMES) SELECT 'L', 'BENCH', CURRENT_TIMESTAMP, "
                                   "CAST('TODAY' AS TIMESTAMP), 'Virsotne', 'N_PRGRUP', :G, :P FROM "
                                   "N_PRGRUP WHERE ISN > :G AND ISN <= :G + %1")
                        .arg(zari),
                    {{"G", virsotne}, {"P", QStringLiteral("Maina WEB_NESUTIT=") + v}});
            });
        // A ratio above 1 means the cascade is slower: 300 ms against 200 ms prints 1.50.
        std::printf("web flag over %d groups below: %.0f ms; bare statements %.0f ms; ratio %.2f\n", zari,
                    webMs, webBareMs, webMs / webBareMs);
    });
}
