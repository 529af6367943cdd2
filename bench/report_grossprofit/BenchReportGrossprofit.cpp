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

#include <array>
#include <cmath>
#include <map>
#include <memory>

namespace {

constexpr int reizes = 3;
const QString pardosana =
    QStringLiteral("SUM(L.CENA*(1+COALESCE(L.PIECENOJ,0)/100)*L.DAUDZUMS*(1+COALESCE(L.SKONTO_ATL,0)/100)), "
                   "SUM(L.IEP_CENA*L.DAUDZUMS), SUM(L.DAUDZUMS)");

// The gross profit of goods by hand, per goods item (kind 1) or per goods item and buyer (kind 12), with
// the returns from buyers: the period's sales summed, the returns without a sale of the goods item (to
// that buyer) as rows of their own, and the matched returns taken off the sales' rows; each row's cost,
// sales, their difference, quantity, unit cost, mark-up and profit percentages and its shares of the
// report's stored totals; in kind 12 each buyer's name, its footer's sums, percentages and shares, and
// the report's summary. The figures through the display formats the form printed them with.
QStringList brutoBare(db::Connection& c, db::Transaction& tr, const QStringList& maskas, const QDate& no,
                      const QDate& lidz, bool pircejam) {
    const db::Params par{{QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0))},
                         {QStringLiteral("DATLIDZ"), QDateTime(lidz, QTime(0, 0))}};
    const QString pircejs = pircejam ? QStringLiteral(", H.ISKLIENT") : QString();
    const QString nosaukumi =
        QStringLiteral(") S JOIN N_KLPREC K ON K.ISN = S.ISPRECE") +
        (pircejam ? QStringLiteral(" JOIN N_KLIENT C ON C.ISN = S.ISKLIENT") : QString());
    const QString kolonnas = QStringLiteral("SELECT S.*, K.ARTIKULS, K.GNOS%1 FROM (SELECT L.ISPRECE%2, ")
                                 .arg(pircejam ? QStringLiteral(", C.GNOS") : QString(), pircejs);
    struct Rinda {
        qint64 prece, klients;
        QString artikuls, nosaukums, pircejs;
        double real, iep, skaits;
        bool pardosana;
    };
    std::vector<Rinda> rindas;
    const auto lasit = [&](const QString& sql, bool pardosana) {
        for (const auto& r : atskaisuDati::lasitRindas(c, sql, par, &tr)) {
            const size_t k = pircejam ? 1 : 0;
            rindas.push_back({r[0].toInt64(), pircejam ? r[1].toInt64() : 0, r[5 + k].toString(),
                              r[6 + k].toString(), pircejam ? r[8].toString() : QString(),
                              r[1 + k].toDouble(), r[2 + k].toDouble(), r[3 + k].toDouble(), pardosana});
        }
    };
    lasit(
        kolonnas +
            QStringLiteral(
                "SUM((L.CENA*(1.00+(COALESCE(L.PIECENOJ,0) / 100.00))* L.DAUDZUMS)*(1.00+"
                "COALESCE(L.SKONTO_ATL,0)/100.00)) R, SUM(L.IEP_CENA * L.DAUDZUMS) I, SUM(L.DAUDZUMS) D, 0 Z "
                "FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.DATUMS BETWEEN :DATNO "
                "AND :DATLIDZ GROUP BY L.ISPRECE%1")
                .arg(pircejs) +
            nosaukumi,
        true);
    lasit(
        kolonnas +
            QStringLiteral(
                "-SUM(L.CENA*(1.00+COALESCE(L.PIECENOJ,0)/100.00)*L.DAUDZUMS) R, -SUM(L.IEP_CENA*L.DAUDZUMS) "
                "I, -SUM(L.DAUDZUMS) D, 0 Z FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN WHERE "
                "H.FROM_WHAT = "
                "2 AND H.DATUMS BETWEEN :DATNO AND :DATLIDZ AND NOT EXISTS (SELECT 1 FROM O_PRCOUT P JOIN "
                "O_PAVOUT G ON G.ISN = P.ISPAVOUT WHERE G.DATUMS BETWEEN :DATNO AND :DATLIDZ AND P.ISPRECE = "
                "L.ISPRECE%1) GROUP BY L.ISPRECE%2")
                .arg(pircejam ? QStringLiteral(" AND G.ISKLIENT = H.ISKLIENT") : QString(), pircejs) +
            nosaukumi,
        false);
    // the returns matched to the sales' rows, of every buyer or of the row's
    QHash<QPair<qint64, qint64>, std::array<double, 3>> atgriezti;
    for (const auto& r : atskaisuDati::lasitRindas(
             c,
             QStringLiteral(
                 "SELECT L.ISPRECE, H.ISKLIENT, SUM(L.CENA*L.DAUDZUMS*(1+COALESCE(L.PIECENOJ,0)/100)), "
                 "SUM(L.IEP_CENA*L.DAUDZUMS), SUM(L.DAUDZUMS) FROM O_ATGPAV H JOIN O_ATGPRC L ON "
                 "L.ISATGPAV = H.ISN JOIN N_KLIENT C ON C.ISN = H.ISKLIENT WHERE H.FROM_WHAT = 2 AND "
                 "H.DATUMS BETWEEN :DATNO AND :DATLIDZ GROUP BY 1, 2"),
             par, &tr)) {
        auto& a = atgriezti[{r[0].toInt64(), pircejam ? r[1].toInt64() : 0}];
        for (size_t i = 0; i < 3; ++i)
            a[i] += r[2 + i].toDouble();
    }
    // the shares and the groups follow the stored figures, returns' rows included
    double kopaReal = 0, kopaStarp = 0, kopaSkaits = 0;
    for (const Rinda& r : rindas) {
        kopaReal += r.real;
        kopaStarp += r.real - r.iep;
        kopaSkaits += r.skaits;
    }
    const auto neko = [](bool ir, double v) { return ir ? QVariant(v) : QVariant(QString()); };
    const auto procenti = [&](double real, double iep, QVariantList& v) {
        v << neko(std::abs(iep) > 0.001 && std::abs(real) > 0.001, (real / iep - 1) * 100)
          << neko(std::abs(real) > 0.001, (real - iep) / real * 100);
    };
    const auto dala = [](double s, double kopa) {
        return kopa == 0 ? QString() : QString::asprintf("%7.3f", s / kopa * 100).trimmed();
    };
    QStringList out;
    // a line with nothing printed in the elements after its own
    const auto drukat = [&](QVariantList v) {
        while (v.size() < maskas.size())
            v << QString();
        out << atskaisuDati::drukasRinda(maskas, v);
    };
    struct Summas {
        double iep = 0, real = 0, skaits = 0, glabReal = 0, glabIep = 0, glabSkaits = 0;
    };
    std::map<std::pair<qint64, QString>, Summas> grupas;
    Summas kopa;
    for (const Rinda& r : rindas) {
        double iep = r.iep, real = r.real, skaits = r.skaits;
        if (r.pardosana)
            if (const auto a = atgriezti.constFind({r.prece, r.klients}); a != atgriezti.cend()) {
                real -= (*a)[0];
                iep -= (*a)[1];
                skaits -= (*a)[2];
            }
        QVariantList v{r.artikuls,
                       r.nosaukums,
                       iep,
                       real,
                       real - iep,
                       skaits,
                       neko(std::abs(skaits) > 0.000009, iep / skaits)};
        procenti(real, iep, v);
        v << neko(kopaSkaits != 0, skaits / kopaSkaits * 100) << neko(kopaReal != 0, real / kopaReal * 100)
          << neko(kopaStarp != 0, (real - iep) / kopaStarp * 100);
        drukat(v);
        for (Summas* s : {&grupas[{r.klients, r.pircejs}], &kopa}) {
            s->iep += iep, s->real += real, s->skaits += skaits;
            s->glabReal += r.real, s->glabIep += r.iep, s->glabSkaits += r.skaits;
        }
    }
    const QVariantList tukss(12, QString());
    if (pircejam)
        for (const auto& [k, s] : grupas) {
            drukat(tukss + QVariantList{k.second});
            QVariantList v = tukss + QVariantList{QString(), s.iep, s.real, s.real - s.iep, s.skaits};
            procenti(s.glabReal, s.glabIep, v);
            v << dala(s.glabSkaits, kopaSkaits) << dala(s.glabReal, kopaReal)
              << dala(s.glabReal - s.glabIep, kopaStarp);
            drukat(v);
        }
    QVariantList v = tukss + QVariantList(pircejam ? 10 : 0, QString());
    v << kopa.iep << kopa.real << kopa.real - kopa.iep << kopa.skaits;
    procenti(kopa.glabReal, kopa.glabIep, v);
    drukat(v);
    return out;
}

// What the kinds print: each row's figures, in kind 12 also each buyer's name and footer, and the summary.
QStringList brutoElementi(bool pircejam) {
    const QStringList skaitli{"shIepSumma",       "shRealizetaSumma", "shStarpiba",
                              "shSkaits",         "PiecenProc",       "PelnasProc",
                              "DaudzumaProcents", "RealizSumProc",    "StarpibasProcents"};
    QStringList e{"ARTIKULS",         "PRECE",         "shIepSumma",
                  "shRealizetaSumma", "shStarpiba",    "shSkaits",
                  "VienibasPasizm",   "PiecenProc",    "PelnasProc",
                  "DaudzumaProcents", "RealizSumProc", "StarpibasProcents"};
    if (pircejam) {
        e << QStringLiteral("QRDBText1");
        for (const QString& s : skaitli)
            e << QStringLiteral("G1") + s;
    }
    for (const QString& s : skaitli.mid(0, 6))
        e << QStringLiteral("Kopa") + s;
    return e;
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
        for (const auto& [veids, no, periods] :
             {std::tuple{1, jun1, "June 2024"}, std::tuple{1, apr1, "Q2 2024"},
              std::tuple{12, jun1, "June 2024"}, std::tuple{12, apr1, "Q2 2024"}}) {
            const bool pircejam = veids == 12;
            const char* const atskaite = pircejam ? "kind 12 with returns" : "kind 1 with returns";
            if (!ietvert(
                    QStringLiteral("%1, %2").arg(QLatin1String(atskaite), QLatin1String(periods)).toUtf8()))
                continue;
            TPrBruttoPelna f(c);
            f.AtskaitesVeids = veids;
            f.ArAtgriesanu = true;
            const QDate sakums = no;
            // lines of a few hundred milliseconds: more rounds, so one hiccup of the shared machine is no
            // median
            atskaisuDati::salidzinat("bench_report_grossprofit", 7, c, f,
                                     atskaisuDati::Periods{periods, no, jun30}, atskaite,
                                     brutoElementi(pircejam),
                                     [&](db::Transaction& tr, const QStringList& maskas) {
                                         return brutoBare(c, tr, maskas, sakums, jun30, pircejam);
                                     },
                                     {rep::BandKind::Detail, rep::BandKind::GroupHeader,
                                      rep::BandKind::GroupFooter, rep::BandKind::Summary});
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
