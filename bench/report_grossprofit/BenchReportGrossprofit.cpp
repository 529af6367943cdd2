// The gross-profit print forms prepared whole (query, figures, pages) on the shared report data set
// (bench_reportdata), each beside bare SQL reading the same rows: the gross profit of goods of kinds 1
// and 12 with returns over a month and a quarter of all departments, the goods-group sums by months
// over a year and by the 20 departments over a quarter, the gross profit by structural units for a
// month and the mark-ups of a month of receipts.
// bench_report_grossprofit [database [part of a line's name]]: the second argument runs only the lines
// whose names hold it (for profiling one form).
#include "../reportdata/ReportData.h"
#include "platform/db/Query.h"
#include "reports/grossprofit/PrBruttoPelnaForm.h"
#include "reports/grossprofit/PrBruttoPelnaStrukturvForm.h"
#include "reports/grossprofit/PrGrupuSummasPaMenesiemForm.h"
#include "reports/grossprofit/PrGrupuSummasPaNodalamForm.h"
#include "reports/grossprofit/PrUzcenojumsForm.h"

#include <memory>

namespace {

constexpr int reizes = 3;
int lasit(db::Connection& c, const QString& sql, const QDate& no, const QDate& lidz) {
    db::Query q(c, sql);
    if (sql.contains(QLatin1String(":DAT_NO"))) q.setParam(u"DAT_NO", QDateTime(no, QTime(0, 0)));
    if (sql.contains(QLatin1String(":DAT_LIDZ"))) q.setParam(u"DAT_LIDZ", QDateTime(lidz, QTime(0, 0)));
    if (sql.contains(QLatin1String(":DATNO"))) q.setParam(u"DATNO", QDateTime(no, QTime(0, 0)));
    if (sql.contains(QLatin1String(":DATLIDZ"))) q.setParam(u"DATLIDZ", QDateTime(lidz, QTime(0, 0)));
    int n = 0;
    for (q.open(); !q.eof(); q.next())
        ++n;
    return n;
}

const QString pardosana =
    QStringLiteral("SUM(L.CENA*(1+COALESCE(L.PIECENOJ,0)/100)*L.DAUDZUMS*(1+COALESCE(L.SKONTO_ATL,0)/100)), "
                   "SUM(L.IEP_CENA*L.DAUDZUMS), SUM(L.DAUDZUMS)");

// The sales per goods item (and buyer), the returns without a sale (to that buyer) as rows of their
// own, both with the names the form prints (they depend on the keys, so they ride through the sums)
// in its order, and the matched returns per goods item and buyer.
int brutoBare(db::Connection& c, const QDate& no, const QDate& lidz, bool pircejam) {
    const QString pircejs = pircejam ? QStringLiteral(", H.ISKLIENT") : QString();
    const QString nosaukumi =
        QStringLiteral(", MAX(K.ARTIKULS) ARTIKULS, MAX(K.GNOS) GNOS, MAX(G.GNOS), MAX(G.GRUPKOD)") +
        (pircejam ? QStringLiteral(", MAX(C.GNOS)") : QString());
    const QString kartiba = QStringLiteral(" ORDER BY %1ARTIKULS, GNOS")
                                .arg(pircejam ? QStringLiteral("H.ISKLIENT, ") : QString());
    int n =
        lasit(c,
              QStringLiteral("SELECT L.ISPRECE%1%3, %2 FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN "
                             "JOIN N_KLPREC K ON K.ISN = L.ISPRECE LEFT JOIN N_PRGRUP G ON G.ISN = "
                             "K.ISPRGRUPA JOIN N_KLIENT C ON C.ISN = H.ISKLIENT WHERE H.DATUMS BETWEEN "
                             ":DAT_NO AND :DAT_LIDZ GROUP BY L.ISPRECE%1")
                      .arg(pircejs, pardosana, nosaukumi) +
                  kartiba,
              no, lidz);
    n +=
        lasit(c,
              QStringLiteral("SELECT L.ISPRECE, H.ISKLIENT%2, SUM(L.CENA*(1+COALESCE(L.PIECENOJ,0)/100)*"
                             "L.DAUDZUMS), SUM(L.IEP_CENA*L.DAUDZUMS), SUM(L.DAUDZUMS) FROM O_ATGPAV H "
                             "JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN JOIN N_KLPREC K ON K.ISN = L.ISPRECE "
                             "LEFT JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA JOIN N_KLIENT C ON C.ISN = "
                             "H.ISKLIENT WHERE H.FROM_WHAT = 2 AND H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ "
                             "AND NOT EXISTS (SELECT 1 FROM O_PRCOUT S JOIN O_PAVOUT P ON P.ISN = "
                             "S.ISPAVOUT WHERE P.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND S.ISPRECE = "
                             "L.ISPRECE%1) GROUP BY L.ISPRECE, H.ISKLIENT")
                      .arg(pircejam ? QStringLiteral(" AND P.ISKLIENT = H.ISKLIENT") : QString(), nosaukumi) +
                  kartiba,
              no, lidz);
    n += lasit(
        c,
        QStringLiteral("SELECT L.ISPRECE, H.ISKLIENT, SUM(L.CENA*(1+COALESCE(L.PIECENOJ,0)/100)*L.DAUDZUMS), "
                       "SUM(L.IEP_CENA*L.DAUDZUMS), "
                       "SUM(L.DAUDZUMS) FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN "
                       "WHERE H.FROM_WHAT = 2 AND H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ "
                       "GROUP BY L.ISPRECE, H.ISKLIENT"),
        no, lidz);
    return n;
}

// The goods groups, the columns and the cells of the cross table.
int grupasBare(db::Connection& c, const QDate& no, const QDate& lidz, const QString& kolonna) {
    const QString no_ =
        QStringLiteral(" FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC K ON "
                       "K.ISN = L.ISPRECE JOIN N_KLIENT C ON C.ISN = H.ISKLIENT WHERE H.DATUMS "
                       "BETWEEN :DAT_NO AND :DAT_LIDZ ");
    int n = lasit(c, QStringLiteral("SELECT DISTINCT %1").arg(kolonna) + no_, no, lidz);
    n += lasit(c, QStringLiteral("SELECT K.ISPRGRUPA") + no_ + QStringLiteral("GROUP BY K.ISPRGRUPA"), no,
               lidz);
    n += lasit(c,
               QStringLiteral("SELECT K.ISPRGRUPA, %1, %2").arg(kolonna, pardosana) + no_ +
                   QStringLiteral("GROUP BY 1, 2"),
               no, lidz);
    return n;
}

template <class F>
void salidzinat(db::Connection& c, const char* nosaukums, F forma, const std::function<int()>& bare,
                const QDate& no, const QDate& lidz) {
    if (!ietvert(nosaukums)) return;
    int lapas = 0, rindas = 0;
    std::unique_ptr<TPrAtskaite> f(forma());
    f->UzstaditPeriodu(no, lidz);
    const AbuLaiki l =
        laikiPecIlguma([&] { lapas = int(f->QuickRep1.prepare().pages.size()); }, [&] { rindas = bare(); });
    // the form's own main statement alone, to tell reading from laying out the pages
    const QString vaicajums = f->Vaicajums();
    const AbuLaiki v = laiki(
        reizes, [&] { lasit(c, vaicajums, no, lidz); }, [] {});
    std::printf("%s: %d pages in %.0f / %.0f ms (min / median), its main statement alone %.0f ms; bare reads "
                "(%d rows) %.0f / %.0f ms; ratio of medians %.2f (target at most 2)\n",
                nosaukums, lapas, l.minA, l.medA, v.medA, rindas, l.minB, l.medB, l.medA / l.medB);
}

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        const atskaisuDati::AtskaisuMape mape;
        const QDate jun1(2024, 6, 1), jun30(2024, 6, 30), apr1(2024, 4, 1), gads(2024, 1, 1),
            dec31(2024, 12, 31);
        for (const auto& [veids, no, nosaukums] : {std::tuple{1, jun1, "kind 1 with returns, June 2024"},
                                                   std::tuple{1, apr1, "kind 1 with returns, Q2 2024"},
                                                   std::tuple{12, jun1, "kind 12 with returns, June 2024"},
                                                   std::tuple{12, apr1, "kind 12 with returns, Q2 2024"}}) {
            const int v = veids;
            salidzinat(
                c, nosaukums,
                [&c, v] {
                    auto* f = new TPrBruttoPelna(c);
                    f->AtskaitesVeids = v;
                    f->ArAtgriesanu = true;
                    return f;
                },
                [&, v, no = no] { return brutoBare(c, no, jun30, v == 12); }, no, jun30);
        }
        salidzinat(
            c, "goods-group sums by months, 2024", [&c] { return new TPrGrupuSummasPaMenesiem(c); },
            [&] {
                return grupasBare(
                    c, gads, dec31,
                    QStringLiteral("EXTRACT(YEAR FROM H.DATUMS) * 12 + EXTRACT(MONTH FROM H.DATUMS)"));
            },
            gads, dec31);
        salidzinat(
            c, "goods-group sums by the 20 departments, Q2 2024",
            [&c] { return new TPrGrupuSummasPaNodalam(c); },
            [&] { return grupasBare(c, apr1, jun30, QStringLiteral("H.ISNODALA")); }, apr1, jun30);
        salidzinat(
            c, "gross profit by structural units, June 2024", [&c] { return new TPrBruttoPelnaStrukturv(c); },
            [&] {
                return lasit(
                    c,
                    // with the names the form prints, in its order
                    QStringLiteral("SELECT L.ISPRECE, H.ISKLIENT, H.ISKLSTRV, MAX(K.ARTIKULS), MAX(K.GNOS), "
                                   "MAX(K.MERVIENIBA), MAX(K.NERIEPCENUUSER), MAX(C.GNOS), MAX(S.GNOS), %1, "
                                   "SUM(K.BRUTOSVARS*L.DAUDZUMS), "
                                   "SUM(K.NETTO*L.DAUDZUMS) "
                                   "FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC K "
                                   "ON K.ISN = L.ISPRECE JOIN N_KLIENT C ON C.ISN = H.ISKLIENT LEFT JOIN "
                                   "N_KL_STRV S ON S.ISN = H.ISKLSTRV WHERE H.DATUMS BETWEEN :DAT_NO AND "
                                   ":DAT_LIDZ GROUP BY 1, 2, 3 ORDER BY 8, 2, 3, 5")
                        .arg(pardosana),
                    jun1, jun30);
            },
            jun1, jun30);
        salidzinat(
            c, "mark-ups of purchased goods, June 2024", [&c] { return new TPrUzcenojums(c); },
            [&] {
                return lasit(
                    c,
                    QStringLiteral("SELECT DISTINCT K.ARTIKULS, K.GNOS, G.GNOS, L.CENA*(1+L.ATLAIDE/100), "
                                   "L.PARD_CENA, K.PARDCENA1, K.PARDCENA2, K.PARDCENA3, K.PARDCENA4, "
                                   "K.PARDCENA5, K.PARDCENA6, K.PARDCENA7, K.PARDCENA8, K.PARDCENA9, "
                                   "K.PARDCENA10, K.NODOKLIS FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = "
                                   "L.ISPAVADZ JOIN N_KLPREC K ON K.ISN = L.ISPRECE LEFT JOIN N_PRGRUP G "
                                   "ON G.ISN = K.ISPRGRUPA WHERE H.DAT_SANEM BETWEEN :DAT_NO AND :DAT_LIDZ "
                                   "ORDER BY 2, 1"),
                    jun1, jun30);
            },
            jun1, jun30);
    });
}
