// The device export's goods list of 20,000 goods received in each of 5 departments in the period (100,000
// rows), a tenth of them on promotion, with every row's computed prices, against bare SQL reading the
// same rows and the price rows they need (each goods item's price columns and its promotion lines); the
// sides take turns over several rounds. bench_device_goods_list [database]: a missing database is built
// and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "common/atlase/AtlasesNosacijumi.h"
#include "exchange/devices/IericuPreces.h"
#include "platform/core/Clock.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include <cstdio>

namespace {

constexpr int preces = 20000, nodalas = 5, reizes = 3;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    izpildit(c,
             QStringLiteral("INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, KODS) VALUES (2, 0, 'Grupa', '05')"));
    izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                               "INSERT INTO N_DEPART (ISN, GNOS) VALUES (10 + :I, 'Nodaļa ' || :I); "
                               "I = I + 1; END END")
                    .arg(nodalas));
    izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                               "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, ISPRGRUPA, PARDCENA1, PARDCENA2, "
                               "NODOKLIS) VALUES (100 + :I, 'Prece ' || :I, '47' || (100000 + :I), 2, "
                               "MOD(:I, 97) + 0.5, MOD(:I, 89) + 0.7, 21); I = I + 1; END END")
                    .arg(preces));
    // waybills of 100 lines, 200 a department, together every goods item in each department
    for (int n = 0; n < nodalas; ++n)
        izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE H INTEGER; DECLARE I INTEGER = 0; BEGIN "
                                   "WHILE (I < %1) DO BEGIN IF (MOD(:I, 100) = 0) THEN "
                                   "INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM) VALUES (%2, '10.03.2024') "
                                   "RETURNING ISN INTO :H; "
                                   "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS) VALUES "
                                   "(:H, 100 + :I, 1, 1, 21); I = I + 1; END END")
                        .arg(preces)
                        .arg(10 + n));
    // a promotion in the first department over every tenth goods item
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE H INTEGER; DECLARE I INTEGER = 0; BEGIN "
                          "INSERT INTO O_PARCPV (ISNODALA, DATUMS, PZ_VEIDS, AKCIJA_NO, AKCIJA_LIDZ) VALUES "
                          "(10, '01.02.2024', 1, '01.03.2024', '31.03.2024') RETURNING ISN INTO :H; "
                          "WHILE (I < %1) DO BEGIN INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, KADA_CENA, "
                          "CENA_NO, CENA_UZ) VALUES (:H, 100 + :I, 1, 1, 0.99); I = I + 10; END END")
               .arg(preces));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("device_goods_list.fdb"), piepildit, BenchDb::Reuse,
                           true);
        db::Connection& c = dm.c();
        core::setTodayForTests(QDate(2024, 3, 15));
        const Lietotajs l = dm.d.LietotajaDati();
        const FirmasIestatijumi f = dm.d.FirmasDati();
        TAtlasesRezultati a;
        IericuAtlasesIzvele iz;
        iz.no = QDate(2024, 3, 1);
        iz.lidz = QDate(2024, 3, 31);
        const CenuNumuri cenas = LasitCenuNumurus(QStringLiteral("1,2"));
        const IericuVaicajums v = SagatavotPrecuAtlasi(c, iz, a, cenas);
        int rindas = 0, bareRindas = 0;
        double akcijas = 0, bareAkcijas = 0;
        const auto saraksts = [&] {
            const PrecuSaraksts s = LasitPrecuAtlasi(c, l, f, v, cenas, ui::noProgress());
            rindas = int(s.rindas.size());
            akcijas = 0;
            for (const PrecuRinda& r : s.rindas)
                akcijas += r.Akcija == QLatin1String("T") ? 1 : 0;
        };
        // the same rows, then each goods item's price columns and its promotion lines running today
        const auto bare = [&] {
            bareRindas = lasitVisas(c, v.sql, v.params);
            QSet<int> keys;
            for (int i = 0; i < preces; ++i)
                keys.insert(100 + i);
            db::eachRowOfKeys(
                c, &c.shared(),
                QStringLiteral("SELECT ISN, PARDCENA1, PARDCENA2, NODOKLIS FROM N_KLPREC WHERE ISN IN (%1)"),
                keys, {}, [](const db::Query&) {});
            bareAkcijas = 0;
            db::eachRowOfKeys(
                c, &c.shared(),
                QStringLiteral("SELECT R.ISPRECE, R.KADA_CENA, R.CENA_UZ, V.ISNODALA FROM O_PARCPR R "
                               "JOIN O_PARCPV V ON V.ISN = R.ISPARCPV WHERE R.ISPRECE IN (%1) AND "
                               "V.PZ_VEIDS = 1 AND V.AKCIJA_NO <= :D AND V.AKCIJA_LIDZ >= :D"),
                keys, {{QStringLiteral("D"), QDateTime(QDate(2024, 3, 15), QTime(0, 0))}},
                [&](const db::Query&) { ++bareAkcijas; });
        };
        const AbuLaiki t = laiki(reizes, saraksts, bare);
        std::printf("rows %d (bare %d), promotion rows %.0f (bare lines %.0f)\n", rindas, bareRindas, akcijas,
                    bareAkcijas);
        std::printf("goods list with prices %.0f ms, bare %.0f ms: %.2fx\n", t.medA, t.medB, t.medA / t.medB);
    });
}
