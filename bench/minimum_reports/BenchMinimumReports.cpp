// The minimum, reserve, group and passive goods reports on the report data set, with a minimum for
// every tenth goods item in every department and buyers' orders for them: the minimum report over
// all departments, the central warehouse against three departments, minimums by department with
// balances and values over twelve departments, current balances by goods group, balances with
// reserved quantities over three departments and passive goods in the age mode, each prepared
// beside the bare SQL reading the same rows, in one run (best and median of three rounds).
// bench_minimum_reports [database [name part]]: the report data set (ZOVADE_REPORTDATA_SCALE), built when
// missing.
#include "../reportdata/ReportData.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/output/Excelexport.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "reports/stock/PrAtlikUnRezervetsForm.h"
#include "reports/stock/PrAtlikumiPrGrupasTekForm.h"
#include "reports/stock/PrMinAtlForm.h"
#include "reports/stock/PrMinAtlOmberlinForm.h"
#include "reports/stock/PrMinAtlPaNodalamForm.h"
#include "reports/stock/PrPasivPrecForm.h"
#include "sesija/Vaicajumi.h"

#include <QTemporaryDir>
#include <cstdio>

namespace {

using namespace atskaisuDati;

void rinda(const char* nosaukums, const AbuLaiki& l) {
    atskaisuDati::rinda("minimum_reports", nosaukums, l);
}

// Minimums and orders once per data set; current stock when it was never built.
void sagatavot(db::Connection& c, TMainFormDati& sesija) {
    if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_MINIMUMI")) == 0) {
        izpildit(c, QStringLiteral("UPDATE N_KLPREC SET MINIMUMS = 40 WHERE MOD(ISN, 10) = 0"));
        izpildit(
            c, QStringLiteral("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) SELECT K.ISN, D.ISN, 40 "
                              "FROM N_KLPREC K CROSS JOIN N_DEPART D WHERE MOD(K.ISN, 10) = 0 AND D.ISN "
                              "BETWEEN %1 AND %2")
                   .arg(pirmaNodala)
                   .arg(pirmaNodala + nodalas - 1));
        izpildit(c,
                 QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE N INTEGER = %1; DECLARE H INTEGER; DECLARE X INTEGER; BEGIN "
                     // the orders' totals are not read here; summing them per line would take minutes
                     "X = RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_SUMMAS_VELAK', '1'); WHILE (N < "
                     "%2) DO BEGIN INSERT INTO O_PASPAV (PIEGADPIRCEJS, ISNODALA, DATUMS) VALUES (2, "
                     ":N, '01.12.2024') RETURNING ISN INTO :H; INSERT INTO O_PASPRC (ISPASPAV, "
                     "ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ) SELECT :H, ISN, 5, 5, 1 FROM "
                     "N_KLPREC WHERE MOD(ISN, 10) = 0; N = N + 1; END END")
                     .arg(pirmaNodala)
                     .arg(pirmaNodala + nodalas));
    }
    if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")) == 0) {
        db::SaveScope atlikumi(c);
        PrarekinatTekAtlikumus(GalvenaisSavienojums(sesija), sesija.TRAN_APREKINS());
        atlikumi.commit();
    }
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        std::unique_ptr<BenchDataModule> dm = atvert(argc, argv);
        db::Connection& c = dm->c();
        dm->d.LietotajaVards = QStringLiteral("ADMIN");
        dm->d.NERADITIEPCENU = false;
        sagatavot(c, dm->d);
        QTemporaryDir izvade;
        DokumentuIzvade::AtskaisuKatalogs = izvade.path();
        const QDate datums(2024, 12, 31);
        const QString d = QStringLiteral("'31.12.2024'");
        constexpr int reizes = 3;
        BenchAtlase(argc, argv);
        const auto merit = [&](const char* nosaukums, const auto& forma, const auto& sql) {
            if (ietvert(nosaukums)) rinda(nosaukums, laiki(reizes, forma, sql));
        };
        auto forma = [&](auto* f, const db::Condition& n) {
            f->UzstaditPeriodu(QDate(2024, 12, 1), datums);
            f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), n);
            return f;
        };

        using atskaisuDati::Skaitlis;
        // a line whose figures are checked: each side once, untimed, the printed figures against the bare's
        const auto parbauditMerit = [&](const char* nosaukums, const std::function<rep::Document()>& forma,
                                        const std::function<std::vector<double>()>& bare,
                                        const atskaisuDati::DrukasSkaitli& skaitli) {
            atskaisuDati::parbauditaRinda("minimum_reports", nosaukums, reizes, forma, bare, skaitli);
        };
        const auto drukatais = [](const rep::Document& dok, const char* e) {
            return atskaisuDati::izdrukataisSkaitlis(dok, QString::fromLatin1(e)).value_or(-1);
        };

        TPrMinAtl* min = forma(new TPrMinAtl(c), {});
        parbauditMerit(
            "minimum report, all departments", [&] { return min->QuickRep1.prepare(); },
            [&] {
                // every goods item and department with a minimum: those at or under it print
                std::vector<double> r{0, 0, 0};
                db::Query q(c, QStringLiteral("SELECT A.ISPRECE, A.ISNODALA, SUM(A.DAUDZUMS), K.GNOS, "
                                              "K.ARTIKULS, G.GNOS, K.MINIMUMS FROM ATLIKUMUSARAKSTS(%1, 0) A "
                                              "JOIN N_KLPREC K ON K.ISN = A.ISPRECE LEFT JOIN N_PRGRUP G ON "
                                              "G.ISN = K.ISPRGRUPA WHERE K.MINIMUMS > 0 GROUP BY 1, 2, 4, 5, "
                                              "6, 7 ORDER BY 4, 5")
                                   .arg(d));
                for (q.open(); !q.eof(); q.next()) {
                    const double atlikums = q.field(2).asDouble(), minimums = q.field(6).asDouble();
                    if (atlikums > minimums) continue;
                    r[0] += 1;
                    r[1] += minimums;
                    r[2] += atlikums;
                }
                return r;
            },
            [&](const rep::Document& dok, const std::vector<double>& b) {
                return std::vector<Skaitlis>{
                    {QStringLiteral("lines"), double(atskaisuDati::izdrukatasDetalas(dok)), b[0], 0},
                    {QStringLiteral("minimums"), drukatais(dok, "QRExpr1"), b[1], 3},
                    {QStringLiteral("balances"), drukatais(dok, "QRExpr2"), b[2], 3}};
            });

        TPrMinAtlOmberlin* centr = forma(new TPrMinAtlOmberlin(c), nodalasNo(4));
        centr->UzstaditOpciju(QStringLiteral("CentralaNodala"), pirmaNodala);
        merit(
            "central warehouse and three departments", [&] { centr->QuickRep1.prepare(); },
            [&] {
                lasitVisas(c, QStringLiteral("SELECT K.ARTIKULS, K.GNOS, M.DAUDZUMS, M.ISPRECE FROM "
                                             "N_KLPREC K JOIN O_MINIMUMI M ON K.ISN = M.ISPRECE WHERE "
                                             "M.ISNODALA = %1 AND M.DAUDZUMS > 0 ORDER BY 2")
                                  .arg(pirmaNodala));
                lasitVisas(c, QStringLiteral("SELECT ISPRECE, ISNODALA, DAUDZUMS FROM O_MINIMUMI WHERE "
                                             "ISNODALA IN (%1)")
                                  .arg(sarakstsNo(4)));
                lasitVisas(c, QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(DAUDZUMS) FROM "
                                             "ATLIKUMUSARAKSTS(%1, 0) WHERE ISNODALA IN (%2) GROUP BY 1, 2")
                                  .arg(d, sarakstsNo(4)));
            });

        TPrMinAtlPaNodalam* pn = forma(new TPrMinAtlPaNodalam(c), nodalasNo(12));
        pn->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 2);
        merit(
            "minimums by department, kind 2, twelve", [&] { pn->QuickRep1.prepare(); },
            [&] {
                lasitVisas(c, QStringLiteral("SELECT DISTINCT K.ARTIKULS, K.GNOS, K.ISN, K.ISPAPILDGRUP1, "
                                             "K.PARDCENA1 FROM N_KLPREC K JOIN O_MINIMUMI M ON K.ISN = "
                                             "M.ISPRECE WHERE M.DAUDZUMS > 0 AND M.ISNODALA IN (%1) ORDER "
                                             "BY 1, 2")
                                  .arg(sarakstsNo(12)));
                lasitVisas(c, QStringLiteral("SELECT ISPRECE, ISNODALA, DAUDZUMS FROM O_MINIMUMI WHERE "
                                             "ISNODALA IN (%1)")
                                  .arg(sarakstsNo(12)));
                lasitVisas(c, QStringLiteral("SELECT ISPRECE, ISNODALA, SUM(DAUDZUMS) FROM "
                                             "ATLIKUMUSARAKSTS(%1, 0) WHERE ISNODALA IN (%2) GROUP BY 1, 2")
                                  .arg(d, sarakstsNo(12)));
            });

        TPrAtlikumiPrGrupasTek* gr = forma(new TPrAtlikumiPrGrupasTek(c), nodalasNo(nodalas));
        merit(
            "current balances by goods group", [&] { gr->QuickRep1.prepare(); },
            [&] {
                lasitVisas(c, QStringLiteral("SELECT A.ISPRECE, K.GNOS, K.ARTIKULS, SUM(A.ATLIKUMS), "
                                             "A.IEP_CENA_AR_PVN, A.PARD_CENA_AR, A.PIECENOJUMS, G.GNOS, "
                                             "SUM(A.ATLIKUMS * A.IEP_CENA_AR_PVN) FROM TEKATLIKIEPCENA('K') "
                                             "A JOIN N_KLPREC K ON K.ISN = A.ISPRECE LEFT JOIN N_PRGRUP G "
                                             "ON G.ISN = K.ISPRGRUPA GROUP BY 1, 2, 3, 5, 6, 7, 8 ORDER BY "
                                             "8, 7"));
            });

        TPrAtlikUnRezervets* rez = forma(new TPrAtlikUnRezervets(c), nodalasNo(3));
        parbauditMerit(
            "reserved quantities, three departments", [&] { return rez->QuickRep1.prepare(); },
            [&] {
                // each goods item's balance in the three departments and what their buyers' orders reserve;
                // the goods with a balance print
                QHash<int, double> rezervets;
                db::Query z(c, QStringLiteral("SELECT L.ISPRECE, SUM(L.APSTIPRIN_DAUDZ - L.ATKR_DAUDZ) FROM "
                                              "O_PASPAV H JOIN O_PASPRC L ON L.ISPASPAV = H.ISN WHERE "
                                              "H.PIEGADPIRCEJS = 2 AND H.ISNODALA IN (%1) GROUP BY 1")
                                   .arg(sarakstsNo(3)));
                for (z.open(); !z.eof(); z.next())
                    rezervets.insert(z.field(0).asInt(), z.field(1).asDouble());
                std::vector<double> r{0, 0, 0};
                db::Query q(c, QStringLiteral("SELECT A.ISPRECE, K.GNOS, K.ARTIKULS, SUM(A.DAUDZUMS), "
                                              "K.PARDCENA1 FROM ATLIKUMUSARAKSTS(%1, 0) A JOIN N_KLPREC K ON "
                                              "K.ISN = A.ISPRECE WHERE A.ISNODALA IN (%2) GROUP BY 1, 2, 3, "
                                              "5 ORDER BY 2, 3")
                                   .arg(d, sarakstsNo(3)));
                for (q.open(); !q.eof(); q.next()) {
                    const double atlikums = q.field(3).asDouble();
                    if (atlikums == 0) continue;
                    r[0] += 1;
                    r[1] += atlikums;
                    r[2] += rezervets.value(q.field(0).asInt());
                }
                return r;
            },
            [&](const rep::Document& dok, const std::vector<double>& b) {
                return std::vector<Skaitlis>{
                    {QStringLiteral("lines"), double(atskaisuDati::izdrukatasDetalas(dok)), b[0], 0},
                    {QStringLiteral("balances"), drukatais(dok, "QRExpr4"), b[1]},
                    {QStringLiteral("reserved"), drukatais(dok, "QRExpr3"), b[2], 0}};
            });

        TPrPasivPrec* pas = forma(new TPrPasivPrec(c), nodalasNo(1));
        pas->UzstaditOpciju(QStringLiteral("PasivasDienas"), 30);
        merit(
            "passive goods, age mode", [&] { pas->QuickRep1.prepare(); },
            [&] {
                lasitVisas(c, QStringLiteral("SELECT T.ISPRECE, T.ISNODALA, K.GNOS, K.ARTIKULS, G.GNOS, "
                                             "K.PARDCENA1, SUM(T.ATLIKUMS) FROM O_TEKATLIK T JOIN N_KLPREC K "
                                             "ON K.ISN = T.ISPRECE LEFT JOIN N_PRGRUP G ON G.ISN = "
                                             "K.ISPRGRUPA WHERE T.ISNODALA = %1 GROUP BY 1, 2, 3, 4, 5, 6 "
                                             "ORDER BY 3")
                                  .arg(pirmaNodala));
                lasitVisas(c, QStringLiteral("SELECT L.ISPRECE, MAX(H.DATUMS) FROM O_PRCOUT L JOIN O_PAVOUT "
                                             "H ON H.ISN = L.ISPAVOUT WHERE H.DATUMS < '02.12.2024' AND "
                                             "H.ISNODALA = %1 GROUP BY 1")
                                  .arg(pirmaNodala));
                lasitVisas(c, QStringLiteral("SELECT L.ISPRECE, MIN(H.DAT_SANEM) FROM O_PRECE L JOIN "
                                             "O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE H.DAT_SANEM < "
                                             "'02.12.2024' AND H.ISNODALA = %1 GROUP BY 1")
                                  .arg(pirmaNodala));
            });
    });
}
