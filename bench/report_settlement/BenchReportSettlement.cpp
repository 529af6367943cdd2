// The settlement of goods of the first department over June 2024 and over 2024 (all five document
// reports and the summary), the journal of accompanying documents over the same periods and the agents'
// bonuses by waybills over 2024, on the shared report data set (bench_reportdata), each prepared whole
// (queries, figures, pages) beside bare SQL reading the same rows in a read-only snapshot of its own and
// making the same printed lines and figures. The data set names no agents and gives its documents no sums:
// the run gives 2024's waybills one of twenty agents with a bonus percentage and the first department's
// documents sums from their lines, committed for the run and taken away at its end (and at its start,
// after a run that did not finish).
// bench_report_settlement [database [name filter]]
#include "../reportdata/ReportData.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "reports/waybills/PavPrNorekins.h"
#include "reports/waybills/PrAgentuAtskBonusiForm.h"
#include "reports/waybills/PrPavPrNorForms.h"
#include "reports/waybills/PrPrecSanDokForm.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace {

constexpr int reizes = 3;
const char* const bench = "bench_report_settlement";
using atskaisuDati::izpilditSaglabajot;

void novakt(db::Connection& c) {
    izpilditSaglabajot(
        c, QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = NULL, AGENTS_BONUSS = NULL WHERE ISAGENTS IN "
                          "(SELECT ISN FROM N_AGENTS WHERE GNOS STARTING WITH 'BENCH-')"));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM N_AGENTS WHERE GNOS STARTING WITH 'BENCH-'"));
}

// The data set's documents carry no sums of their own (their lines do): the run lends the first
// department's waybills, transfers and returns their sums worked out from their lines, with fractions of
// a cent, so that the settlement's figures and its rounding have something to show; it takes them back at
// its end (and at its start, after a run that did not finish, known by the agents it left). The data set
// writes no document sums: documents that carry sums of their own stop the run before it lends any.
const char* const SummuTabulas[][2] = {{"O_PAVADZ", "ISNODALA = %1"},
                                       {"O_PAVOUT", "ISNODALA = %1"},
                                       {"O_PARPAV", "%1 IN (ISNODALANO, ISNODALAUZ)"},
                                       {"O_ATGPAV", "ISNODALA = %1"}};
void atdotSummas(db::Connection& c) {
    for (const auto& [tabula, kur] : SummuTabulas)
        izpilditSaglabajot(c, QStringLiteral("UPDATE %1 SET KOPSUMMA = NULL, BEZPVNSUMMA = NULL%2 WHERE %3")
                                  .arg(QLatin1String(tabula),
                                       QLatin1String(tabula) == QLatin1String("O_PAVADZ")
                                           ? QStringLiteral(", PARDKOPSUMMA = NULL, PARDBEZPVNSUMMA = NULL")
                                           : QStringLiteral(", IEPBEZPVNSUMMA = NULL, IEPPVNSUMMA = NULL%1")
                                                 .arg(QLatin1String(tabula) == QLatin1String("O_PARPAV")
                                                          ? QStringLiteral(", PVNSUMMA = NULL")
                                                          : QString()),
                                       QString::fromLatin1(kur).arg(atskaisuDati::pirmaNodala)));
}
// The first table whose documents of the first department carry a sum, or empty.
QString arSummam(db::Connection& c) {
    for (const auto& [tabula, kur] : SummuTabulas)
        if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE KOPSUMMA IS NOT NULL AND %2")
                                   .arg(QLatin1String(tabula),
                                        QString::fromLatin1(kur).arg(atskaisuDati::pirmaNodala))) > 0)
            return QLatin1String(tabula);
    return {};
}
void aizdotSummas(db::Connection& c) {
    const QString n = QString::number(atskaisuDati::pirmaNodala);
    // each sum over the document's lines, `L` its line table's alias and `@N` its VAT rate
    const auto summa = [](const char* rindas, const char* saite, const char* izteiksme) {
        return QStringLiteral("(SELECT SUM(%3) FROM %1 L WHERE L.%2 = H.ISN)")
            .arg(QLatin1String(rindas), QLatin1String(saite), QString::fromLatin1(izteiksme))
            .replace(QStringLiteral("@N"), QStringLiteral("COALESCE(L.NODOKLIS, 0)"));
    };
    izpilditSaglabajot(
        c, QStringLiteral("UPDATE O_PAVADZ H SET BEZPVNSUMMA = %1, KOPSUMMA = %2, PARDKOPSUMMA "
                          "= %3, PARDBEZPVNSUMMA = %4 WHERE H.ISNODALA = %5")
               .arg(summa("O_PRECE", "ISPAVADZ", "L.CENA * L.DAUDZUMS"),
                    summa("O_PRECE", "ISPAVADZ", "L.CENA * L.DAUDZUMS * (1 + @N / 100)"),
                    summa("O_PRECE", "ISPAVADZ", "L.PARD_CENA * L.DAUDZUMS"),
                    summa("O_PRECE", "ISPAVADZ", "L.PARD_CENA * L.DAUDZUMS * 100 / (100 + @N)"), n));
    for (const auto& [galva, rindas, saite] :
         {std::tuple{"O_PAVOUT", "O_PRCOUT", "ISPAVOUT"}, std::tuple{"O_ATGPAV", "O_ATGPRC", "ISATGPAV"}})
        izpilditSaglabajot(c,
                           QStringLiteral("UPDATE %1 H SET BEZPVNSUMMA = %2, KOPSUMMA = %3, IEPBEZPVNSUMMA = "
                                          "%4, IEPPVNSUMMA = %5 WHERE H.ISNODALA = %6")
                               .arg(QLatin1String(galva), summa(rindas, saite, "L.CENA * L.DAUDZUMS"),
                                    summa(rindas, saite, "L.CENA * L.DAUDZUMS * (1 + @N / 100)"),
                                    summa(rindas, saite, "L.IEP_CENA * L.DAUDZUMS"),
                                    summa(rindas, saite, "L.IEP_CENA * L.DAUDZUMS * @N / 100"), n));
    izpilditSaglabajot(
        c,
        QStringLiteral("UPDATE O_PARPAV H SET BEZPVNSUMMA = %1, KOPSUMMA = %2, PVNSUMMA = %3, IEPBEZPVNSUMMA "
                       "= %4, IEPPVNSUMMA = %5 WHERE %6 IN (H.ISNODALANO, H.ISNODALAUZ)")
            .arg(summa("O_PARPRC", "ISPARVPAV", "L.PARD_CENA * L.DAUDZUMS * 100 / (100 + @N)"),
                 summa("O_PARPRC", "ISPARVPAV", "L.PARD_CENA * L.DAUDZUMS"),
                 summa("O_PARPRC", "ISPARVPAV", "L.PARD_CENA * L.DAUDZUMS * @N / (100 + @N)"),
                 summa("O_PARPRC", "ISPARVPAV", "L.CENA * L.DAUDZUMS"),
                 summa("O_PARPRC", "ISPARVPAV", "L.CENA * L.DAUDZUMS * @N / 100"), n));
}

db::Params periods(const QDate& no, const QDate& lidz) {
    return {{QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0))},
            {QStringLiteral("DATLIDZ"), QDateTime(lidz, QTime(0, 0))}};
}

// The settlement's five document reports and its summary, each by the elements it prints: the detail
// line's fields, then the summary band's totals (the transfers' also split into leaving and entering).
struct NorekinaDala {
    const char* nosaukums;
    QStringList elementi;
};
const NorekinaDala San{"receipts",
                       {"KLIENTS", "NODALA", "DAT_SANEM", "NrSerija", "BEZPVNSUMMA", "KOPSUMMA",
                        "PARDBEZPVNSUMMA", "PARDKOPSUMMA", "KopBEZPVNSUMMA", "KopKOPSUMMA",
                        "KopPARDBEZPVNSUMMA", "KopPARDKOPSUMMA"}};
const NorekinaDala Parv{
    "transfers", {"NODALA_NO",        "NODALA_UZ",      "DATUMS",      "NR_PAVADZ",   "IEPBEZPVNSUMMA",
                  "IEPARPVNSUMMA",    "BEZPVNSUMMA",    "KOPSUMMA",    "PVNSUMMA",    "KopIEPBEZPVNSUMMA",
                  "KopIEPARPVNSUMMA", "KopBEZPVNSUMMA", "KopKOPSUMMA", "KopPVNSUMMA", "NoIEPBEZPVNSUMMA",
                  "NoIEPARPVNSUMMA",  "NoBEZPVNSUMMA",  "NoKOPSUMMA",  "NoPVNSUMMA",  "UzIEPBEZPVNSUMMA",
                  "UzIEPARPVNSUMMA",  "UzBEZPVNSUMMA",  "UzKOPSUMMA",  "UzPVNSUMMA"}};
const NorekinaDala Atgr{"returns",
                        {"KLIENTS", "NODALA", "DATUMS", "NR_PAVADZ", "PZ_SERIJA", "IEPBEZ", "IEPAR",
                         "PARDBEZ", "PARDAR", "KopIEPBEZ", "KopIEPAR", "KopPARDBEZ", "KopPARDAR"}};
const NorekinaDala Parcen{
    "repricing",
    {"NODALA", "DATUMS", "NR_PAVADZ", "BezPVNSumma", "KopSumma", "KopBezPVNSumma", "KopKopSumma"}};
const NorekinaDala Izr{"sales",
                       {"KLIENTS", "NODALA", "DATUMS", "NR_PAVADZ", "IEPBEZPVNSUMMA", "IEPARPVNSUMMA",
                        "BEZPVNSUMMA", "KOPSUMMA", "KopIEPBEZPVNSUMMA", "KopIEPARPVNSUMMA", "KopBEZPVNSUMMA",
                        "KopKOPSUMMA"}};
const char* const Vertibas[] = {"IepBezPVN", "IepArPVN", "PardBezPVN", "PardArPVN"};
// the summary's rows: the opening, each kind's movement (the repricing only at sale values), the closing
NorekinaDala Kopsavilkums() {
    NorekinaDala d{"summary", {}};
    for (const char* r :
         {"shAtl", "shSan", "shParv_UZ", "shParv_NO", "shAtgr", "shParcen", "shIzr", "shBAtl"}) {
        const QString rinda = QString::fromLatin1(r);
        for (int i = rinda == QLatin1String("shParcen") ? 2 : 0; i < 4; ++i)
            d.elementi << rinda.section(u'_', 0, 0) + QLatin1String(Vertibas[i]) +
                              (rinda.contains(u'_') ? u'_' + rinda.section(u'_', 1) : QString());
    }
    return d;
}

// The pages of one report of the composite's document: those whose page header prints its title.
rep::Document atskaitesLapas(const rep::Document& d, const QString& virsraksts) {
    rep::Document r;
    for (const rep::Page& lapa : d.pages)
        for (const rep::PlacedBand& b : lapa.bands)
            if (b.kind == rep::BandKind::PageHeader &&
                std::any_of(b.items.begin(), b.items.end(), [&](const rep::Item& i) {
                    return i.element == QLatin1String("QRSysData3") && i.text == virsraksts;
                })) {
                r.pages.push_back(lapa);
                break;
            }
    return r;
}

// Four values as the settlement keeps them: at purchase prices without and with VAT, at sale prices
// without and with VAT.
using Cetras = std::array<double, 4>;
void pieskaitit(Cetras& kopa, const Cetras& s, double zime = 1) {
    for (size_t i = 0; i < 4; ++i)
        kopa[i] += zime * s[i];
}
Cetras noapalotas(const Cetras& s) {
    Cetras r;
    for (size_t i = 0; i < 4; ++i)
        r[i] = core::roundHalfEven(s[i], 2);
    return r;
}
Cetras noapalotas(const std::vector<db::Value>& r) {
    return noapalotas(Cetras{r[0].toDouble(), r[1].toDouble(), r[2].toDouble(), r[3].toDouble()});
}

// The settlement by hand for the departments of the list, over the period, in the snapshot given: each
// kind's documents read by a statement of its own and made into the lines its report prints (its name
// first), each report's totals as its summary prints them (every report prints them, none when it has
// no line), and the summary's opening (the documents
// before the period, signed), the movements as printed and rounded and the closing balance.
QStringList NorekinsBare(db::Connection& c, db::Transaction& tr, const QString& nodalas, const QDate& no,
                         const QDate& lidz, const std::map<QString, QStringList>& maskas) {
    const db::Params par = periods(no, lidz);
    // each statement with the period ends it names
    const auto lasit = [&](const QString& sql) {
        db::Params sava;
        for (const auto& [n, v] : par.items())
            if (sql.contains(QLatin1Char(':') + n)) sava.set(n, v);
        return atskaisuDati::lasitRindas(c, QString(sql).replace(QStringLiteral("%1"), nodalas), sava, &tr);
    };
    const auto datums = [](const db::Value& v) {
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy"));
    };
    QStringList out;
    const auto rinda = [&](const NorekinaDala& d, QVariantList v) {
        while (v.size() < d.elementi.size())
            v << QString();
        out << QLatin1String(d.nosaukums) + QStringLiteral(": ") +
                   atskaisuDati::drukasRinda(maskas.at(QLatin1String(d.nosaukums)), v);
    };
    // a report's summary line after its detail fields, and its totals as the summary takes them back from
    // the printed text
    const auto kopsumma = [&](const NorekinaDala& d, int lauki, const std::vector<double>& kopa) {
        QVariantList v;
        for (int i = 0; i < lauki; ++i)
            v << QString();
        for (const double x : kopa)
            v << x;
        rinda(d, v);
        std::vector<double> drukats;
        for (size_t i = 0; i < kopa.size(); ++i) {
            bool ok = false;
            const double x =
                core::formatFloat(maskas.at(QLatin1String(d.nosaukums)).value(lauki + qsizetype(i)), kopa[i])
                    .toDouble(&ok);
            drukats.push_back(ok ? x : 0);
        }
        return drukats;
    };
    // a document's four values from column `no` on into its line and its report's totals
    const auto vertibas = [](QVariantList& v, const std::vector<db::Value>& r, size_t no,
                             std::vector<double>& kopa) {
        for (size_t i = 0; i < 4; ++i) {
            v << r[no + i].toDouble();
            kopa[i] += r[no + i].toDouble();
        }
    };
    // the opening and each kind's movement as printed
    struct {
        Cetras Atl{}, San{}, ParvUz{}, ParvNo{}, Atgr{}, Parcen{}, Izr{};
    } n;
    const auto pirms = [&](const QString& sql) { return noapalotas(lasit(sql)[0]); };

    // receipts
    pieskaitit(n.Atl,
               pirms(QStringLiteral(
                   "SELECT SUM(H.BEZPVNSUMMA), SUM(H.KOPSUMMA), SUM(H.PARDBEZPVNSUMMA), SUM(H.PARDKOPSUMMA) "
                   "FROM O_PAVADZ H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.DAT_SANEM < :DATNO AND "
                   "H.ISNODALA IN (%1)")));
    {
        std::vector<double> kopa(4);
        for (const auto& r : lasit(QStringLiteral(
                 "SELECT K.GNOS, H.NR_PAVADZ, H.PZ_SERIJA, D.GNOS, H.DAT_SANEM, COALESCE(H.BEZPVNSUMMA, 0), "
                 "COALESCE(H.KOPSUMMA, 0), COALESCE(H.PARDBEZPVNSUMMA, 0), COALESCE(H.PARDKOPSUMMA, 0) FROM "
                 "O_PAVADZ H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN N_DEPART D ON D.ISN = "
                 "H.ISNODALA WHERE H.DAT_SANEM BETWEEN :DATNO AND :DATLIDZ AND H.ISNODALA IN (%1) ORDER BY "
                 "H.DAT_SANEM, H.NR_PAVADZ, H.ISN"))) {
            QVariantList v{r[0].toString(), r[3].toString(), datums(r[4]),
                           r[1].toString().trimmed() + u' ' + r[2].toString()};
            vertibas(v, r, 5, kopa);
            rinda(San, v);
        }
        const auto d = kopsumma(San, 8, kopa);
        n.San = {d[0], d[1], d[2], d[3]};
    }
    // transfers: leaving the departments negative, entering them positive; a purchase value rounded to
    // cents before it is told leaving or entering
    {
        const QString pirmsSql = QStringLiteral(
            "SELECT SUM(IEPBEZPVNSUMMA), SUM(COALESCE(IEPBEZPVNSUMMA, 0) + COALESCE(IEPPVNSUMMA, 0)), "
            "SUM(BEZPVNSUMMA), SUM(KOPSUMMA) FROM O_PARPAV WHERE DATUMS < :DATNO AND ");
        pieskaitit(n.Atl, pirms(pirmsSql + QStringLiteral("ISNODALANO IN (%1)")), -1);
        pieskaitit(n.Atl, pirms(pirmsSql + QStringLiteral("ISNODALAUZ IN (%1)")));
        const QString dala = QStringLiteral(
            "SELECT A.GNOS, B.GNOS, H.DATUMS, H.NR_PAVADZ, %2COALESCE(H.IEPBEZPVNSUMMA, 0), "
            "%2(COALESCE(H.IEPBEZPVNSUMMA, 0) + COALESCE(H.IEPPVNSUMMA, 0)), %2COALESCE(H.BEZPVNSUMMA, 0), "
            "%2COALESCE(H.KOPSUMMA, 0), %2COALESCE(H.PVNSUMMA, 0), H.ISN FROM O_PARPAV H LEFT JOIN N_DEPART "
            "A ON A.ISN = H.ISNODALANO LEFT JOIN N_DEPART B ON B.ISN = H.ISNODALAUZ WHERE H.DATUMS BETWEEN "
            ":DATNO AND :DATLIDZ AND H.%3 IN (%1)");
        std::vector<double> kopa(5), iz(5), ie(5);
        for (const auto& r :
             lasit(dala.arg(QStringLiteral("%1"), QStringLiteral("-"), QStringLiteral("ISNODALANO")) +
                   QStringLiteral(" UNION ") +
                   dala.arg(QStringLiteral("%1"), QString(), QStringLiteral("ISNODALAUZ")) +
                   QStringLiteral(" ORDER BY 3, 4, 10"))) {
            QVariantList v{r[0].toString(), r[1].toString(), datums(r[2]), r[3].toString()};
            for (size_t i = 0; i < 5; ++i) {
                const double x = r[4 + i].toDouble(), y = i < 2 ? core::roundHalfEven(x, 2) : x;
                v << x;
                kopa[i] += x;
                (y < 0 ? iz : ie)[i] += y;
            }
            rinda(Parv, v);
        }
        std::vector<double> visas = kopa;
        visas.insert(visas.end(), iz.begin(), iz.end());
        visas.insert(visas.end(), ie.begin(), ie.end());
        (void)kopsumma(Parv, 9, visas);
        n.ParvNo = noapalotas(Cetras{iz[0], iz[1], iz[2], iz[3]});
        n.ParvUz = noapalotas(Cetras{ie[0], ie[1], ie[2], ie[3]});
    }
    // returns, from the first one on: to suppliers lowering the stock at the document's values, from buyers
    // raising it; those before the period go to the opening unrounded and print nothing, though the report
    // still prints its totals
    {
        std::vector<double> kopa(4);
        for (const auto& r : lasit(QStringLiteral(
                 "SELECT K.GNOS, D.GNOS, H.DATUMS, H.NR_PAVADZ, H.PZ_SERIJA, CAST(IIF(H.FROM_WHAT = 1, "
                 "-COALESCE(H.BEZPVNSUMMA, 0), COALESCE(H.IEPBEZPVNSUMMA, 0)) AS DOUBLE PRECISION), "
                 "CAST(IIF(H.FROM_WHAT = 1, -COALESCE(H.KOPSUMMA, 0), COALESCE(H.IEPBEZPVNSUMMA, 0) + "
                 "COALESCE(H.IEPPVNSUMMA, 0)) AS DOUBLE PRECISION), CAST(IIF(H.FROM_WHAT = 1, "
                 "-COALESCE(H.IEPBEZPVNSUMMA, 0), COALESCE(H.BEZPVNSUMMA, 0)) AS DOUBLE PRECISION), "
                 "CAST(IIF(H.FROM_WHAT = 1, -(COALESCE(H.IEPBEZPVNSUMMA, 0) + COALESCE(H.IEPPVNSUMMA, 0)), "
                 "COALESCE(H.KOPSUMMA, 0)) AS DOUBLE PRECISION) FROM O_ATGPAV H JOIN N_KLIENT K ON K.ISN = "
                 "H.ISKLIENT LEFT JOIN N_DEPART D ON D.ISN = H.ISNODALA WHERE H.DATUMS <= :DATLIDZ AND "
                 "H.ISNODALA IN (%1) ORDER BY H.DATUMS, H.NR_PAVADZ, H.ISN"))) {
            if (r[2].toDateTime().date() < no) {
                pieskaitit(n.Atl, {r[5].toDouble(), r[6].toDouble(), r[7].toDouble(), r[8].toDouble()});
                continue;
            }
            QVariantList v{r[0].toString(), r[1].toString(), datums(r[2]), r[3].toString(), r[4].toString()};
            vertibas(v, r, 5, kopa);
            rinda(Atgr, v);
        }
        const auto d = kopsumma(Atgr, 9, kopa);
        n.Atgr = {d[0], d[1], d[2], d[3]};
    }
    // repricing acts (promotions left out) with the sale value they changed, rounded to cents
    {
        std::vector<double> kopa(2);
        for (const auto& r : lasit(QStringLiteral(
                 "SELECT D.GNOS, H.DATUMS, H.NR_PAVADZ, S.ARPVN, S.PVN FROM O_PARCPV H LEFT JOIN N_DEPART D "
                 "ON D.ISN = H.ISNODALA LEFT JOIN PARCENPAVSUM(H.ISN) S ON 1 = 1 WHERE H.DATUMS <= :DATLIDZ "
                 "AND COALESCE(H.PZ_VEIDS, 0) = 0 AND H.ISNODALA IN (%1) ORDER BY H.DATUMS, H.NR_PAVADZ, "
                 "H.ISN"))) {
            const double ar = core::roundHalfEven(r[3].toDouble(), 2),
                         bez = core::roundHalfEven(r[3].toDouble() - r[4].toDouble(), 2);
            if (r[1].toDateTime().date() < no) {
                pieskaitit(n.Atl, {0, 0, bez, ar});
                continue;
            }
            kopa[0] += bez;
            kopa[1] += ar;
            rinda(Parcen, {r[0].toString(), datums(r[1]), r[2].toString(), bez, ar});
        }
        const auto d = kopsumma(Parcen, 5, kopa);
        n.Parcen = {0, 0, d[0], d[1]};
    }
    // sales, whose earlier waybills lower the opening
    pieskaitit(
        n.Atl,
        pirms(QStringLiteral(
            "SELECT SUM(H.IEPBEZPVNSUMMA), SUM(COALESCE(H.IEPBEZPVNSUMMA, 0) + COALESCE(H.IEPPVNSUMMA, 0)), "
            "SUM(H.BEZPVNSUMMA), SUM(H.KOPSUMMA) FROM O_PAVOUT H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE "
            "H.DATUMS < :DATNO AND H.ISNODALA IN (%1)")),
        -1);
    {
        std::vector<double> kopa(4);
        for (const auto& r : lasit(QStringLiteral(
                 "SELECT K.GNOS, D.GNOS, H.DATUMS, H.NR_PAVADZ, COALESCE(H.IEPBEZPVNSUMMA, 0), "
                 "COALESCE(H.IEPBEZPVNSUMMA, 0) + COALESCE(H.IEPPVNSUMMA, 0), COALESCE(H.BEZPVNSUMMA, 0), "
                 "COALESCE(H.KOPSUMMA, 0) FROM O_PAVOUT H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN "
                 "N_DEPART D ON D.ISN = H.ISNODALA WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ AND H.ISNODALA "
                 "IN (%1) ORDER BY H.DATUMS, H.NR_PAVADZ, H.ISN"))) {
            QVariantList v{r[0].toString(), r[1].toString(), datums(r[2]), r[3].toString()};
            vertibas(v, r, 4, kopa);
            rinda(Izr, v);
        }
        const auto d = kopsumma(Izr, 8, kopa);
        n.Izr = {d[0], d[1], d[2], d[3]};
    }
    // the summary: the opening as added up, each movement rounded to cents, the closing balance
    QStringList t;
    const auto naudas = [](double v) { return QString::asprintf("%.2f", v == 0 ? 0.0 : v); };
    const auto rakstit = [&](const Cetras& v, bool tikaiPardosanas) {
        for (size_t i = tikaiPardosanas ? 2 : 0; i < 4; ++i)
            t << naudas(v[i]);
    };
    rakstit(n.Atl, false);
    Cetras beigas = n.Atl;
    for (const Cetras* s : {&n.San, &n.ParvUz, &n.ParvNo, &n.Atgr, &n.Parcen, &n.Izr}) {
        rakstit(noapalotas(*s), s == &n.Parcen);
        pieskaitit(beigas, noapalotas(*s), s == &n.Izr ? -1 : 1);
    }
    rakstit(beigas, false);
    out << QStringLiteral("summary: ") + t.join(u'|');
    out.sort();
    return out;
}

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        atskaisuDati::AtskaisuMape mape;
        // a run that did not finish left its agents, and its lent sums with them; sums without them are
        // the documents' own, which this run must not overwrite
        if (db::scalar<int>(
                c, QStringLiteral("SELECT COUNT(*) FROM N_AGENTS WHERE GNOS STARTING WITH 'BENCH-'")) > 0)
            atdotSummas(c);
        else if (const QString s = arSummam(c); !s.isEmpty())
            throw std::runtime_error(s.toStdString() +
                                     " of the first department carry sums of their own: this bench lends "
                                     "them sums, so it runs on the report data set");
        novakt(c);
        const atskaisuDati::RindasAtdot atdot([&c] {
            atdotSummas(c);
            novakt(c);
        });
        izpilditSaglabajot(
            c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 20) DO BEGIN "
                              "INSERT INTO N_AGENTS (GNOS) VALUES ('BENCH-' || :I); I = I + 1; END END"));
        const int agents = db::scalar<int>(
            c, QStringLiteral("SELECT MIN(ISN) FROM N_AGENTS WHERE GNOS STARTING WITH 'BENCH-'"));
        izpilditSaglabajot(
            c, QStringLiteral("UPDATE O_PAVOUT SET ISAGENTS = %1 + MOD(ISN, 20), AGENTS_BONUSS = 2 + "
                              "MOD(ISN, 3) WHERE DATUMS BETWEEN '01.01.2024' AND '31.12.2024'")
                   .arg(agents));
        aizdotSummas(c);
        atskaisuDati::indeksuStatistika(c);

        const QString nodalas = atskaisuDati::sarakstsNo(1);
        const auto keys = [&](const char* kolonna) {
            std::vector<db::Value> k{qint64(atskaisuDati::pirmaNodala)};
            return db::Condition().add(QString::fromLatin1(kolonna), db::Op::In, k);
        };
        const struct {
            const char* nosaukums;
            QDate no, lidz;
        } periodi[] = {{"month", QDate(2024, 6, 1), QDate(2024, 6, 30)},
                       {"year", QDate(2024, 1, 1), QDate(2024, 12, 31)}};

        if (ietvert("settlement")) {
            TPavPrNorekins k(c);
            const NorekinaDala kopsavilkums = Kopsavilkums();
            for (const auto& p : periodi) {
                k.Izvele.No = p.no;
                k.Izvele.Lidz = p.lidz;
                k.Izvele.Nodalas = keys("ISNODALA");
                k.Izvele.NodalasNo = keys("ISNODALANO");
                k.Izvele.NodalasUz = keys("ISNODALAUZ");
                const QByteArray nosaukums =
                    QStringLiteral("settlement of goods, %1")
                        .arg(p.no.month() == p.lidz.month() ? QStringLiteral("June 2024")
                                                            : QStringLiteral("2024"))
                        .toUtf8();
                int lapas = 0;
                QStringList musu, bare;
                std::map<QString, QStringList> maskas;
                // each report's lines and totals from its own pages, named by it, and the summary's figures
                const auto forma = [&] {
                    const rep::Document d = k.PavPrNorekins.prepare();
                    lapas = int(d.pages.size());
                    musu.clear();
                    for (const auto& [dala, atskaite] : {std::pair{&San, &k.Sanemts().QuickRep1},
                                                         std::pair{&Parv, &k.Parvietots().QuickRep1},
                                                         std::pair{&Atgr, &k.Atgriezsana().QuickRep1},
                                                         std::pair{&Parcen, &k.Parcenosana().QuickRep1},
                                                         std::pair{&Izr, &k.Izrakstisana().QuickRep1},
                                                         std::pair{&kopsavilkums, &k.Atlikumi().QuickRep1}}) {
                        const rep::Document lapasTai = atskaitesLapas(d, atskaite->title);
                        const atskaisuDati::Joslas joslas =
                            dala == &kopsavilkums
                                ? atskaisuDati::Joslas{rep::BandKind::Title}
                                : atskaisuDati::Joslas{rep::BandKind::Detail, rep::BandKind::Summary};
                        for (const QString& r :
                             atskaisuDati::izdrukatasRindas(lapasTai, dala->elementi, joslas))
                            musu << QLatin1String(dala->nosaukums) + QStringLiteral(": ") + r;
                        if (!maskas.contains(QLatin1String(dala->nosaukums)))
                            maskas[QLatin1String(dala->nosaukums)] =
                                atskaisuDati::izdrukatasMaskas(lapasTai, dala->elementi);
                    }
                    musu.sort();
                };
                const auto tiesi = [&] {
                    const auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                    bare = NorekinsBare(c, *tr, nodalas, p.no, p.lidz, maskas);
                };
                forma();
                tiesi();
                if (const std::string a = atskiriba(musu, bare); !a.empty())
                    throw std::runtime_error(std::string(nosaukums.constData()) +
                                             ": the form's lines and the bare's differ at " + a);
                // lines of a few tens of milliseconds: about a second of rounds of each
                const AbuLaiki l = laikiPecIlguma(forma, tiesi);
                std::printf("%s: %d lines equal to the bare's in every figure, %d pages\n",
                            nosaukums.constData(), int(musu.size()), lapas);
                atskaisuDati::rinda(bench, nosaukums.constData(), l);
            }
        }
        if (ietvert("journal")) {
            TPrPrecSanDok f(c);
            for (const char* e : {"NodaluAtlase", "KlientuGrupuAtlase", "KlientuAtlase", "NodaluAtlaseUZ"})
                f.UzstaditAtlasesTekstu(QString::fromLatin1(e), QString());
            f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), keys("ISNODALA"));
            // the department's receipts, sales and returns to suppliers and every transfer of the period,
            // each with its sums without VAT split into the part of goods free of VAT (its lines' sum,
            // to cents) and the rest, the VAT, the total, the discount and the natural resource and
            // excise duties; the sales' and returns' split sends a cent or two of rounding to one side
            struct Dala {
                const char* sql;
                int veids;
            };
            const Dala dalas[] = {
                {"SELECT K.GNOS, H.NR_PAVADZ, H.PZ_SERIJA, H.INTERPAVNR, K.REGNR, H.KOPSUMMA, H.BEZPVNSUMMA, "
                 "H.PVNSUMMA, COALESCE(H.DABAS_RES, 0) + COALESCE(H.AKCIZ_NOD, 0), (SELECT "
                 "COALESCE(SUM(R.CENA * R.DAUDZUMS * (1 + COALESCE(R.ATLAIDE, 0) / 100)), 0) FROM O_PRECE R "
                 "WHERE R.ISPAVADZ = H.ISN AND R.NODOKLIS = 0), (SELECT COALESCE(SUM(R.CENA * R.DAUDZUMS * "
                 "COALESCE(R.ATLAIDE, 0) / 100), 0) FROM O_PRECE R WHERE R.ISPAVADZ = H.ISN) FROM O_PAVADZ H "
                 "JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.DAT_SANEM BETWEEN :DATNO AND :DATLIDZ AND "
                 "H.ISNODALA IN (%1)",
                 1},
                {"SELECT K.GNOS, H.NR_PAVADZ, H.PZ_SERIJA, H.ISN, K.REGNR, H.KOPSUMMA, H.BEZPVNSUMMA, "
                 "H.PVNSUMMA, 0, (SELECT COALESCE(SUM(R.CENA * R.DAUDZUMS * (1 + COALESCE(R.PIECENOJ, 0) / "
                 "100)), 0) FROM O_PRCOUT R WHERE R.ISPAVOUT = H.ISN AND R.NODOKLIS = 0), (SELECT "
                 "COALESCE(SUM(R.CENA * R.DAUDZUMS * COALESCE(R.PIECENOJ, 0) / 100), 0) FROM O_PRCOUT R "
                 "WHERE R.ISPAVOUT = H.ISN) FROM O_PAVOUT H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE "
                 "H.DATUMS BETWEEN :DATNO AND :DATLIDZ AND H.ISNODALA IN (%1)",
                 2},
                {"SELECT D.GNOS, H.NR_PAVADZ, NULL, H.ISN, NULL, H.KOPSUMMA, H.BEZPVNSUMMA, H.PVNSUMMA, 0, "
                 "(SELECT COALESCE(SUM(R.CENA * R.DAUDZUMS), 0) FROM O_PARPRC R WHERE R.ISPARVPAV = H.ISN "
                 "AND R.NODOKLIS = 0), 0 FROM O_PARPAV H JOIN N_DEPART D ON D.ISN = H.ISNODALAUZ WHERE "
                 "H.DATUMS BETWEEN :DATNO AND :DATLIDZ",
                 3},
                {"SELECT K.GNOS, H.NR_PAVADZ, H.PZ_SERIJA, H.ISN, K.REGNR, H.KOPSUMMA, H.BEZPVNSUMMA, "
                 "H.PVNSUMMA, 0, (SELECT COALESCE(SUM(R.CENA * R.DAUDZUMS * (1 + COALESCE(R.PIECENOJ, 0) / "
                 "100)), 0) FROM O_ATGPRC R WHERE R.ISATGPAV = H.ISN AND R.NODOKLIS = 0), 0 FROM O_ATGPAV H "
                 "JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.FROM_WHAT = 1 AND H.DATUMS BETWEEN :DATNO "
                 "AND :DATLIDZ AND H.ISNODALA IN (%1)",
                 4}};
            for (const auto& p : periodi) {
                f.UzstaditPeriodu(p.no, p.lidz);
                const db::Params par = periods(p.no, p.lidz);
                atskaisuDati::salidzinat(
                    bench, reizes, c, f,
                    p.no.month() == p.lidz.month() ? "journal, June 2024" : "journal, 2024",
                    {"ShKlients", "NrSerija", "INTERPAVNR", "PVNNeapliek", "PVNApliekami", "shBezPVN",
                     "shPvnSumma", "shKopSumma", "AtlaidesSumma", "DabasAkciz"},
                    [&](db::Transaction& tr, const QStringList& maskas) {
                        QStringList out;
                        for (const Dala& d : dalas)
                            for (const auto& r : atskaisuDati::lasitRindas(
                                     c, QString::fromLatin1(d.sql).replace(QStringLiteral("%1"), nodalas),
                                     par, &tr)) {
                                const double bez = r[6].toDouble();
                                double neapl = core::roundMoney(r[9].toDouble()), apl = bez - neapl;
                                if (d.veids == 2 || d.veids == 4) {
                                    if (std::abs(neapl) < 0.02) apl = bez, neapl = 0;
                                    if (std::abs(apl) < 0.02) neapl = bez, apl = 0;
                                }
                                out << atskaisuDati::drukasRinda(
                                    maskas,
                                    {d.veids == 3 ? r[0].toString()
                                                  : r[0].toString() + QStringLiteral(" / ") + r[4].toString(),
                                     r[1].toString() + u' ' + r[2].toString(), r[3].toString(), neapl, apl,
                                     core::roundMoney(bez), core::roundMoney(r[7].toDouble()),
                                     core::roundMoney(r[5].toDouble()), r[10].toDouble(), r[8].toDouble()});
                            }
                        return out;
                    });
            }
        }
        if (ietvert("bonuses")) {
            TPrAgentuAtskBonusi f(c);
            for (const char* e : {"NodaluAtlase", "KlientuGrupuAtlase", "KlientuAtlase", "AgentuAtlase"})
                f.UzstaditAtlasesTekstu(QString::fromLatin1(e), QString());
            f.UzstaditPeriodu(QDate(2024, 1, 1), QDate(2024, 12, 31));
            const QString sql = QStringLiteral(
                "SELECT H.ISN, H.DATUMS, H.NR_PAVADZ, K.GNOS, H.KOPSUMMA, A.GNOS, H.AGENTS_BONUSS, "
                "(COALESCE(H.BEZPVNSUMMA, 0) - COALESCE(H.CITAS_IZM, 0)) / 100 * COALESCE(H.AGENTS_BONUSS, "
                "0), B.GNOS, H.AGENTS2_BONUSS, (COALESCE(H.BEZPVNSUMMA, 0) - COALESCE(H.CITAS_IZM, 0)) / 100 "
                "* COALESCE(H.AGENTS2_BONUSS, 0), H.ISAGENTS, H.ISAGENTS2 FROM O_PAVOUT H JOIN N_KLIENT K ON "
                "K.ISN = H.ISKLIENT JOIN N_AGENTS A ON A.ISN = H.ISAGENTS LEFT JOIN N_AGENTS B ON B.ISN = "
                "H.ISAGENTS2 WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ ORDER BY H.DATUMS, H.NR_PAVADZ, "
                "H.ISN");
            const db::Params par = periods(QDate(2024, 1, 1), QDate(2024, 12, 31));
            // each waybill with its agents' percentages and bonuses, and the summary's list of every
            // agent's bonus in the order the waybills first name them, with their total
            atskaisuDati::salidzinat(
                bench, reizes, c, f, "agents' bonuses by waybills, 2024",
                {"KLIENTS", "NR_PAVADZ", "KOPSUMMA", "AGENTS1", "AGENTS_BONUSS", "BONUSS_SUM", "AGENTS2",
                 "AGENTS2_BONUSS", "BONUSS_SUM2", "memAgentuSummas"},
                [&](db::Transaction& tr, const QStringList& maskas) {
                    QStringList out;
                    std::vector<std::pair<qint64, std::pair<QString, double>>> agenti;
                    const auto pievienot = [&agenti](const db::Value& k, const db::Value& vards,
                                                     double bonuss) {
                        if (k.isNull() || k.toInt64() == 0) return;
                        for (auto& [a, v] : agenti)
                            if (a == k.toInt64()) {
                                v = {vards.toString(), v.second + bonuss};
                                return;
                            }
                        agenti.push_back({k.toInt64(), {vards.toString(), bonuss}});
                    };
                    for (const auto& r : atskaisuDati::lasitRindas(c, sql, par, &tr)) {
                        out << atskaisuDati::drukasRinda(
                            maskas, {r[3].toString(), r[2].toString(), r[4].isNull() ? 0.0 : r[4].toDouble(),
                                     r[5].toString(), atskaisuDati::drukasVertiba(r[6]), r[7].toDouble(),
                                     r[8].toString(), atskaisuDati::drukasVertiba(r[9]), r[10].toDouble(),
                                     QString()});
                        pievienot(r[11], r[5], r[7].toDouble());
                        pievienot(r[12], r[8], r[10].toDouble());
                    }
                    QStringList saraksts;
                    double kopa = 0;
                    for (const auto& [a, v] : agenti) {
                        saraksts << v.first.left(42).leftJustified(42) +
                                        QString::asprintf("=%9.2f", v.second);
                        kopa += v.second;
                    }
                    saraksts << QString(52, u'-')
                             << QStringLiteral("Kopā").leftJustified(42) + QString::asprintf("=%9.2f", kopa);
                    out << QStringLiteral("|||||||||") + saraksts.join(u'\n').trimmed();
                    return out;
                },
                {rep::BandKind::Detail, rep::BandKind::Summary});
        }
    });
}
