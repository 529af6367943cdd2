// The stock reports over 5,000 goods in 5 departments, each stocked by a receipt and a sale per
// department and placed at a 3D place: the inventory act at a date for one department and for
// several, balances by department at a date, current balances with purchase prices and the 3D
// balances, each prepared beside the bare SQL reading the same rows, in one run (best and median of
// three rounds taken in turn).
// bench_stock_reports [database [name part]]: a missing database is built and filled first; an existing one
// is reused.
#include "../BenchDataModule.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/output/Excelexport.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "reports/stock/PrAtlikumiPaNodalamForm.h"
#include "reports/stock/PrInvAkts3DForm.h"
#include "reports/stock/PrInvAktsForm.h"
#include "reports/stock/PrInvAktsIepPardForm.h"
#include "sesija/Vaicajumi.h"

#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int bsPreces = 5000, bsNodalas = 5;

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(
                    "INSERT INTO N_KLIENT (ISN, GNOS, PIEGADAT, PIRCEJS) VALUES (401, 'Alfa', 'T', 'T')"));
    izpildit(c, QStringLiteral(
                    "INSERT INTO N_DEPART (ISN, GNOS, FLAG_3D, RINDA) VALUES (150, 'Vieta', 'T', '1')"));
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO "
                          "N_KLPREC (GNOS, ARTIKULS, NODOKLIS, ISPRGRUPA, PARDCENA1) VALUES ('Prece ' || "
                          ":I, 'A' || :I, 21, 1, 2.42); I = I + 1; END END")
               .arg(bsPreces));
    for (int n = 0; n < bsNodalas; ++n)
        izpildit(
            c, QStringLiteral(
                   "EXECUTE BLOCK AS DECLARE H INTEGER; DECLARE S INTEGER; BEGIN INSERT INTO N_DEPART (ISN, "
                   "GNOS) VALUES (%1, 'Nodala %1'); INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, DAT_SANEM, "
                   "NELEGALIZ) VALUES (401, %1, '01.04.2024', 'F') RETURNING ISN INTO :H; INSERT INTO "
                   "O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, IS3DVIETA) SELECT :H, "
                   "ISN, 100, 1, 0, 21, 150 FROM N_KLPREC; INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, "
                   "DATUMS, NELEGALIZ) VALUES (401, %1, '02.04.2024', 'F') RETURNING ISN INTO :S; INSERT "
                   "INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, IS3DVIETA) SELECT :S, ISN, 7, 2, 150 "
                   "FROM N_KLPREC; END")
                   .arg(101 + n));
}

void rinda(const char* nosaukums, const AbuLaiki& l) {
    std::printf("stock_reports: %-42s report %8.1f ms (median %8.1f), bare SQL %8.1f ms (median %8.1f), "
                "%.2fx (medians %.2fx)\n",
                nosaukums, l.minA, l.medA, l.minB, l.medB, l.minB > 0 ? l.minA / l.minB : 0.0,
                l.medB > 0 ? l.medA / l.medB : 0.0);
}

db::Condition nodalas(int skaits) {
    std::vector<db::Value> k;
    for (int n = 0; n < skaits; ++n)
        k.emplace_back(qint64(101 + n));
    return db::Condition().add(QStringLiteral("ISNODALA"), db::Op::In, k);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("stock_reports.fdb"), piepildit);
        db::Connection& c = dm.c();
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        {
            db::SaveScope atlikumi(c);
            PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());
            atlikumi.commit();
        }
        QTemporaryDir izvade;
        DokumentuIzvade::AtskaisuKatalogs = izvade.path();
        const QDate datums(2024, 4, 30);
        constexpr int reizes = 3;
        BenchAtlase(argc, argv);
        const auto merit = [&](const char* nosaukums, const auto& forma, const auto& sql) {
            if (ietvert(nosaukums)) rinda(nosaukums, laiki(reizes, forma, sql));
        };

        TPrInvAkts* akts = new TPrInvAkts(c);
        akts->UzstaditPeriodu({}, datums);
        akts->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(1));
        akts->UzstaditOpciju(QStringLiteral("NodaluIsn"), QVariantList{101});
        merit(
            "inventory act, one department", [&] { akts->QuickRep1.prepare(); },
            [&] {
                lasitVisas(c, QStringLiteral(
                                  "SELECT ATL.ISPRECE, K.GNOS, K.ARTIKULS, K.MERVIENIBA, SUM(ATL.DAUDZUMS), "
                                  "K.PARDCENA1 FROM ATLSARNODALA(101, '30.04.2024') ATL JOIN N_KLPREC K ON "
                                  "K.ISN = ATL.ISPRECE GROUP BY 1, 2, 3, 4, 6 ORDER BY 2"));
            });
        akts->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(bsNodalas));
        QVariantList visas;
        for (int n = 0; n < bsNodalas; ++n)
            visas << 101 + n;
        akts->UzstaditOpciju(QStringLiteral("NodaluIsn"), visas);
        merit(
            "inventory act, five departments", [&] { akts->QuickRep1.prepare(); },
            [&] {
                lasitVisas(c, QStringLiteral(
                                  "SELECT ATL.ISPRECE, K.GNOS, K.ARTIKULS, K.MERVIENIBA, SUM(ATL.DAUDZUMS), "
                                  "K.PARDCENA1 FROM ATLIKUMUSARAKSTS('30.04.2024', 0) ATL JOIN N_KLPREC K "
                                  "ON K.ISN = ATL.ISPRECE WHERE ATL.ISNODALA BETWEEN 101 AND 105 GROUP BY "
                                  "1, 2, 3, 4, 6 ORDER BY 2"));
            });

        TPrAtlikumiPaNodalam* pn = new TPrAtlikumiPaNodalam(c);
        pn->UzstaditPeriodu({}, datums);
        pn->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(bsNodalas));
        merit(
            "balances by department at a date", [&] { pn->QuickRep1.prepare(); },
            [&] {
                lasitVisas(c, QStringLiteral(
                                  "SELECT ATL.ISPRECE, K.GNOS, K.ARTIKULS, ATL.ISNODALA, SUM(ATL.DAUDZUMS) "
                                  "FROM ATLIKUMUSARAKSTS('30.04.2024', 0) ATL JOIN N_KLPREC K ON K.ISN = "
                                  "ATL.ISPRECE WHERE ATL.ISNODALA BETWEEN 101 AND 105 GROUP BY 1, 2, 3, 4 "
                                  "ORDER BY 2, 3, 4"));
            });

        TPrInvAktsIepPard* ip = new TPrInvAktsIepPard(c);
        ip->UzstaditPeriodu({}, datums);
        ip->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 9);
        ip->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(bsNodalas));
        merit(
            "current balances, purchase and sale prices", [&] { ip->QuickRep1.prepare(); },
            [&] {
                lasitVisas(
                    c, QStringLiteral(
                           "SELECT T.ISPRECE, K.GNOS, K.ARTIKULS, SUM(T.ATLIKUMS), K.PARDCENA1, (SELECT "
                           "FIRST 1 "
                           "L.CENA FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE L.ISPRECE = "
                           "T.ISPRECE AND H.DAT_SANEM < '01.05.2024' ORDER BY H.DAT_SANEM DESC) FROM "
                           "O_TEKATLIK T "
                           "JOIN N_KLPREC K ON K.ISN = T.ISPRECE WHERE T.ISNODALA BETWEEN 101 AND 105 "
                           "GROUP BY "
                           "1, 2, 3, 5 ORDER BY 2"));
            });

        TPrInvAkts3D* d3 = new TPrInvAkts3D(c);
        d3->UzstaditPeriodu({}, datums);
        merit(
            "balances by 3D places", [&] { d3->QuickRep1.prepare(); },
            [&] {
                lasitVisas(c, QStringLiteral(
                                  "SELECT K.ARTIKULS, K.GNOS, V.GNOS, SUM(ATL.DAUDZUMS) FROM "
                                  "ATLIKSAR3D('30.04.2024') ATL JOIN N_KLPREC K ON K.ISN = ATL.ISPRECE JOIN "
                                  "N_DEPART V ON V.ISN = ATL.IS3DVIETA GROUP BY 1, 2, 3 ORDER BY 1, 2, 3"));
            });
        DokumentuIzvade::AtskaisuKatalogs.clear();
    });
}
