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

#include <cmath>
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
        // a page per block of columns (the twelve months, five departments by name; the columns'
        // statement has the period's lines, with one more table joined, where it names %1): for each goods
        // group sold in the period a line of each column's cost, [sales] and gross profit; a block's
        // columns past its last print nothing
        const auto grupuSummas = [&](auto& f, const char* nosaukums, const QDate& no, const QDate& lidz,
                                     const QString& kolonnas, const char* kolonnuTabula, int bloks,
                                     bool arPardosanu) {
            if (!ietvert(nosaukums)) return;
            f.UzstaditPeriodu(no, lidz);
            QStringList elementi{"GNOS"};
            for (int i = 1; i <= bloks; ++i)
                for (const char* l : {"IepSumma", "PardSumma", "Brutto"})
                    if (arPardosanu || l[0] != 'P') elementi << QLatin1String(l) + QString::number(i);
            const QString no_ =
                QStringLiteral(" FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC K ON "
                               "K.ISN = L.ISPRECE JOIN N_KLIENT C ON C.ISN = H.ISKLIENT WHERE H.DATUMS "
                               "BETWEEN :DAT_NO AND :DAT_LIDZ ");
            // the lines of the period with one more table joined
            const auto arTabulu = [&no_](const char* tabula) {
                return no_.section(QStringLiteral(" WHERE"), 0, 0) + QLatin1Char(' ') +
                       QLatin1String(tabula) + QStringLiteral(" WHERE") +
                       no_.section(QStringLiteral(" WHERE"), 1);
            };
            const db::Params par{{QStringLiteral("DAT_NO"), QDateTime(no, QTime(0, 0))},
                                 {QStringLiteral("DAT_LIDZ"), QDateTime(lidz, QTime(0, 0))}};
            atskaisuDati::salidzinat(
                "bench_report_grossprofit", reizes, c, f, nosaukums, elementi,
                [&](db::Transaction& tr, const QStringList& maskas) {
                    std::vector<qint64> kolonnuAtslegas;
                    for (const auto& r : atskaisuDati::lasitRindas(
                             c,
                             kolonnas.section(u'|', 0, 0)
                                 .replace(QStringLiteral("%1"), arTabulu(kolonnuTabula)),
                             par, &tr))
                        kolonnuAtslegas.push_back(r[0].toInt64());
                    QHash<QPair<qint64, qint64>, std::pair<double, double>> sunas;
                    for (const auto& r : atskaisuDati::lasitRindas(
                             c,
                             QStringLiteral("SELECT K.ISPRGRUPA, %1, SUM(L.IEP_CENA*L.DAUDZUMS), %2")
                                     .arg(kolonnas.section(u'|', 1),
                                          pardosana.section(QStringLiteral(", "), 0, 0)) +
                                 no_ + QStringLiteral("GROUP BY 1, 2"),
                             par, &tr))
                        sunas.insert({r[0].toInt64(), r[1].toInt64()}, {r[2].toDouble(), r[3].toDouble()});
                    const auto grupas =
                        atskaisuDati::lasitRindas(c,
                                                  QStringLiteral("SELECT G.ISN, G.GNOS") +
                                                      arTabulu("JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA") +
                                                      QStringLiteral("GROUP BY 1, 2 ORDER BY 2"),
                                                  par, &tr);
                    QStringList out;
                    for (size_t b = 0; b < kolonnuAtslegas.size(); b += size_t(bloks))
                        for (const auto& g : grupas) {
                            QVariantList v{g[1].toString()};
                            for (size_t i = b; i < b + size_t(bloks); ++i) {
                                const bool ir = i < kolonnuAtslegas.size();
                                const auto s = ir ? sunas.value({g[0].toInt64(), kolonnuAtslegas[i]})
                                                  : std::pair<double, double>{};
                                if (!ir) {
                                    for (int n = arPardosanu ? 3 : 2; n > 0; --n)
                                        v << QString();
                                    continue;
                                }
                                v << s.first;
                                if (arPardosanu) v << s.second;
                                v << s.second - s.first;
                            }
                            out << atskaisuDati::drukasRinda(maskas, v);
                        }
                    return out;
                });
        };
        {
            TPrGrupuSummasPaMenesiem f(c);
            // the months of the period's waybills, then (after "|") a month's key over the lines' waybill
            grupuSummas(f, "goods-group sums by months, 2024", gads, dec31,
                        QStringLiteral(
                            "SELECT DISTINCT EXTRACT(YEAR FROM H.DATUMS) * 12 + EXTRACT(MONTH FROM "
                            "H.DATUMS) FROM O_PAVOUT H WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ ORDER BY "
                            "1|EXTRACT(YEAR FROM H.DATUMS) * 12 + EXTRACT(MONTH FROM H.DATUMS)"),
                        "", 12, false);
        }
        {
            TPrGrupuSummasPaNodalam f(c);
            grupuSummas(f, "goods-group sums by the 20 departments, Q2 2024", apr1, jun30,
                        QStringLiteral("SELECT D.ISN, D.GNOS%1GROUP BY 1, 2 ORDER BY 2|H.ISNODALA"),
                        "JOIN N_DEPART D ON D.ISN = H.ISNODALA", 5, true);
        }
        // June's days, as the structural units and the mark-ups take them
        const db::Params junijs{{QStringLiteral("DATNO"), QDateTime(jun1, QTime(0, 0))},
                                {QStringLiteral("DATLIDZ"), QDateTime(jun30, QTime(0, 0))}};
        if (ietvert("gross profit by structural units, June 2024")) {
            TPrBruttoPelnaStrukturv f(c);
            f.UzstaditPeriodu(jun1, jun30);
            // each goods item per buyer and structural unit: the quantity, gross and net weights (none
            // printed for a card without them), cost, sales, their difference and the mark-up (none
            // where either sum is about nought)
            atskaisuDati::salidzinat(
                "bench_report_grossprofit", reizes, c, f, "gross profit by structural units, June 2024",
                {"ARTIKULS", "PRECE", "shSkaits", "BRUTTO", "NETTO", "shIepSumma", "shRealizetaSumma",
                 "shStarpiba", "PiecenProc"},
                [&](db::Transaction& tr, const QStringList& maskas) {
                    QStringList out;
                    for (const auto& r : atskaisuDati::lasitRindas(
                             c,
                             QStringLiteral(
                                 "SELECT L.ISPRECE, H.ISKLIENT, H.ISKLSTRV, MAX(K.ARTIKULS), MAX(K.GNOS), "
                                 "MAX(K.MERVIENIBA), MAX(K.NERIEPCENUUSER), MAX(C.GNOS), MAX(S.GNOS), %1, "
                                 "SUM(K.BRUTOSVARS*L.DAUDZUMS), SUM(K.NETTO*L.DAUDZUMS) FROM O_PAVOUT H JOIN "
                                 "O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC K ON K.ISN = L.ISPRECE JOIN "
                                 "N_KLIENT C ON C.ISN = H.ISKLIENT LEFT JOIN N_KL_STRV S ON S.ISN = "
                                 "H.ISKLSTRV "
                                 "WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ GROUP BY 1, 2, 3 ORDER BY 8, 2, "
                                 "3, 5")
                                 .arg(pardosana),
                             junijs, &tr)) {
                        const double realizets = r[9].toDouble(), iep = r[10].toDouble();
                        out << atskaisuDati::drukasRinda(
                            maskas, {r[3].toString(), r[4].toString(), r[11].toDouble(),
                                     atskaisuDati::drukasVertiba(r[12]), atskaisuDati::drukasVertiba(r[13]),
                                     iep, realizets, realizets - iep,
                                     std::abs(iep) <= 0.001 || std::abs(realizets) <= 0.001
                                         ? QVariant(QString())
                                         : QVariant((realizets / iep - 1) * 100)});
                    }
                    return out;
                });
        }
        if (ietvert("mark-ups of purchased goods, June 2024")) {
            TPrUzcenojums f(c);
            f.UzstaditPeriodu(jun1, jun30);
            QStringList elementi{"ARTIKULS", "PRECE", "CENA", "PIECEN_GR"};
            for (int n = 1; n <= 10; ++n)
                elementi << QStringLiteral("PIECEN_%1").arg(n);
            // each distinct purchase of the month: the goods item, its net purchase price, the mark-up of
            // the line's sale price over it and of each of the card's ten sale prices (without VAT; 0
            // for a price of 0 or none, nothing printed where the VAT rate is unknown)
            atskaisuDati::salidzinat(
                "bench_report_grossprofit", reizes, c, f, "mark-ups of purchased goods, June 2024", elementi,
                [&](db::Transaction& tr, const QStringList& maskas) {
                    QStringList out;
                    for (const auto& r : atskaisuDati::lasitRindas(
                             c,
                             QStringLiteral(
                                 "SELECT DISTINCT K.ARTIKULS, K.GNOS, G.GNOS, "
                                 "L.CENA*(1.00+COALESCE(L.ATLAIDE,0)/"
                                 "100.00), L.PARD_CENA, K.PARDCENA1, K.PARDCENA2, K.PARDCENA3, K.PARDCENA4, "
                                 "K.PARDCENA5, K.PARDCENA6, K.PARDCENA7, K.PARDCENA8, K.PARDCENA9, "
                                 "K.PARDCENA10, "
                                 "K.NODOKLIS, IIF(L.CENA*(1.00+COALESCE(L.ATLAIDE,0)/100.00) = 0, 0, "
                                 "((L.PARD_CENA/(1.00+COALESCE(L.NODOKLIS,0)/100.00))*100.00)/(L.CENA*(1.00+"
                                 "COALESCE(L.ATLAIDE,0)/100.00))-100.00) FROM O_PRECE L JOIN O_PAVADZ H ON "
                                 "H.ISN "
                                 "= L.ISPAVADZ JOIN N_KLPREC K ON K.ISN = L.ISPRECE LEFT JOIN N_PRGRUP G ON "
                                 "G.ISN = K.ISPRGRUPA WHERE H.DAT_SANEM BETWEEN :DATNO AND :DATLIDZ ORDER BY "
                                 "2, 1"),
                             junijs, &tr)) {
                        QVariantList v{r[0].toString(), r[1].toString(), atskaisuDati::drukasVertiba(r[3]),
                                       atskaisuDati::drukasVertiba(r[16])};
                        const db::Value& cena = r[3];
                        const db::Value& nodoklis = r[15];
                        for (int n = 0; n < 10; ++n) {
                            const db::Value& cenaN = r[size_t(5 + n)];
                            if ((!cena.isNull() && cena.toDouble() == 0) || cenaN.isNull() ||
                                cenaN.toDouble() == 0)
                                v << 0.0;
                            else if (!cena.isNull() && !nodoklis.isNull())
                                v << ((cenaN.toDouble() / (1.00 + nodoklis.toDouble() / 100.00)) * 100.00) /
                                             cena.toDouble() -
                                         100.00;
                            else
                                v << QString();
                        }
                        out << atskaisuDati::drukasRinda(maskas, v);
                    }
                    return out;
                });
        }
    });
}
