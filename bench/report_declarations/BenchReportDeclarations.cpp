// The declarations over the shared report data set (bench_reportdata): Intrastat arrivals 1A and part I
// of the VAT appendix for a month, the alcohol and the tobacco circulation for a year over every
// department, each prepared whole (rows, figures, pages, file) beside bare SQL reading the same rows in a
// read-only snapshot of its own. The data set's goods are neither drinks nor declared goods: for the run
// every tenth goods item gets a KN code, a drink kind, a volume, pieces per box and a supplier, and June's
// receiving waybills of 2024 their totals, all taken away at its end (and at its start, after a run that
// did not finish). Part I's lines of a few milliseconds are timed over as many runs as make about a second,
// and its figures are held to the bare's: the totals without VAT and of VAT over every row read by hand.
// bench_report_declarations [database [name filter]]
#include "../reportdata/ReportData.h"
#include "platform/db/Query.h"
#include "reports/declarations/PrAlkoholaApriteForm.h"
#include "reports/declarations/PrIntrastatForm.h"
#include "reports/declarations/PrPVN_1_1000Form.h"
#include "reports/declarations/PrTabakasApriteForm.h"

#include <cmath>
#include <memory>

namespace {

constexpr int reizes = 3;
const char* const bench = "bench_report_declarations";
using atskaisuDati::izpilditSaglabajot;

void novakt(db::Connection& c) {
    izpilditSaglabajot(
        c, QStringLiteral("UPDATE N_KLPREC SET KN_KODS = NULL, ISPAPILDGRUP1 = NULL, LITRAZA = NULL, "
                          "SKKASTE = NULL, ISPRKLIENT = NULL WHERE KN_KODS STARTING WITH 'BENCH'"));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM N_PAPILDGRUP1 WHERE KODS = 'BENCH'"));
}

db::Params periods(const QDate& no, const QDate& lidz) {
    return {{QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0))},
            {QStringLiteral("DATPEC"), QDateTime(lidz.addDays(1), QTime(0, 0))}};
}

// The same rows by hand: the period's receiving lines and buyers' returns grouped as the declaration
// groups them.
const QString IntrastatSql = QStringLiteral(
    "SELECT G.KN_KODS, G.INTRASTAT_C, G.INTRASTAT_D, G.VALSTS, G.VALSTS_KODS, K.VALSTS, K.VALSTS_KODS, "
    "H.INTRA_DARV, SUM(G.NETTO * L.DAUDZUMS), SUM(L.DAUDZUMS), SUM(L.CENA * L.DAUDZUMS * 1.21) "
    "FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = H.ISN JOIN N_KLPREC G ON G.ISN = L.ISPRECE "
    "JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.DAT_PAVADZ >= :DATNO AND H.DAT_PAVADZ < :DATPEC "
    "AND L.CENA * L.DAUDZUMS > 0 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 "
    "UNION ALL SELECT G.KN_KODS, G.INTRASTAT_C, G.INTRASTAT_D, G.VALSTS, G.VALSTS_KODS, K.VALSTS, "
    "K.VALSTS_KODS, H.INTRA_DARV, SUM(G.NETTO * L.DAUDZUMS), SUM(L.DAUDZUMS), SUM(L.CENA * L.DAUDZUMS) "
    "FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN + 0 JOIN N_KLPREC G ON G.ISN = L.ISPRECE "
    "JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.DATUMS >= :DATNO AND H.DATUMS < :DATPEC "
    "AND H.FROM_WHAT = 2 AND L.CENA * L.DAUDZUMS > 0 GROUP BY 1, 2, 3, 4, 5, 6, 7, 8 ORDER BY 1, 7, 5, 8");
// the period's waybills with VAT from suppliers paying it
const QString Pvn1Sql = QStringLiteral(
    "SELECT H.ISN, K.ISN, K.GNOS, H.NR_PAVADZ, H.DAT_PAVADZ, K.PVNKODS, H.BEZPVNSUMMA, H.PVNSUMMA, "
    "H.PZ_SERIJA, "
    "H.PVN_DARVEIDS, H.PVN_DOKVEIDS FROM O_PAVADZ H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT "
    "WHERE H.DAT_PAVADZ >= :DATNO AND H.DAT_PAVADZ < :DATPEC AND H.PVNSUMMA > 0 "
    "AND (K.NAVAPGRNOD = 'F' OR K.NAVAPGRNOD IS NULL) ORDER BY K.GNOS, K.ISN, H.DAT_PAVADZ, H.ISN");
// every movement of the drinks from each department's last count, each kind of document read once
const QString Kustiba = QStringLiteral(
    "SELECT G.ISPAPILDGRUP1, G.ISPRKLIENT, G.ISN, SUM(L.DAUDZUMS * G.LITRAZA) FROM %1 L JOIN %2 H ON L.%3 = "
    "H.ISN "
    "JOIN N_KLPREC G ON G.ISN = L.ISPRECE JOIN N_PAPILDGRUP1 P ON P.ISN = G.ISPAPILDGRUP1 "
    "JOIN N_KLIENT K ON K.ISN = G.ISPRKLIENT WHERE H.%4 > COALESCE((SELECT MAX(A.DATUMS) FROM O_PRATL_PAV A "
    "WHERE A.ISNODALA = H.%5 AND A.DATUMS < :DATNO), CAST('01.01.1900' AS TIMESTAMP)) AND H.%4 < :DATPEC "
    "GROUP BY 1, 2, 3");

// Part I's totals without VAT and of VAT against the same sums over the rows read by hand.
void salidzinatPvn(db::Connection& c, const TPrPVN_1_1000& f, const QString& sql, const db::Params& par,
                   const char* nosaukums) {
    double bezPvn = 0, pvn = 0, bareBezPvn = 0, barePvn = 0;
    for (const PVN1Rinda& r : f.Rindas())
        bezPvn += r.bezPvn.value_or(0), pvn += r.pvn.value_or(0);
    db::Query q(c, sql);
    q.setParams(par);
    for (q.open(); !q.eof(); q.next())
        bareBezPvn += q.field(6).asDouble(), barePvn += q.field(7).asDouble();
    if (std::abs(bezPvn - bareBezPvn) > 0.005 || std::abs(pvn - barePvn) > 0.005)
        throw std::runtime_error(std::string(nosaukums) + ": the totals differ from the bare's: " +
                                 std::to_string(bezPvn) + " / " + std::to_string(pvn) + " against " +
                                 std::to_string(bareBezPvn) + " / " + std::to_string(barePvn));
    std::printf("%s: totals %.2f without VAT, %.2f VAT, equal to the bare's\n", nosaukums, bezPvn, pvn);
}

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        atskaisuDati::AtskaisuMape mape;
        novakt(c);
        izpilditSaglabajot(c,
                           QStringLiteral("INSERT INTO N_PAPILDGRUP1 (GNOS, KODS) VALUES ('Vīns', 'BENCH')"));
        izpilditSaglabajot(
            c, QStringLiteral(
                   "UPDATE N_KLPREC SET KN_KODS = 'BENCH' || MOD(ISN, 97), LITRAZA = 0.75, SKKASTE = 200, "
                   "ISPAPILDGRUP1 = (SELECT MAX(ISN) FROM N_PAPILDGRUP1 WHERE KODS = 'BENCH'), "
                   "ISPRKLIENT = (SELECT MIN(ISN) FROM N_KLIENT) + MOD(ISN, 50) WHERE MOD(ISN, 10) = 0"));
        izpilditSaglabajot(c, QStringLiteral("UPDATE N_ISI2 SET INTRASTAT_HOSTS = 'aptauja.example.lv'"));
        izpilditSaglabajot(
            c, QStringLiteral(
                   "UPDATE O_PAVADZ H SET BEZPVNSUMMA = (SELECT SUM(CENA * DAUDZUMS) FROM O_PRECE WHERE "
                   "ISPAVADZ = H.ISN) WHERE H.DAT_PAVADZ BETWEEN '01.01.2024' AND '31.12.2024'"));
        izpilditSaglabajot(c,
                           QStringLiteral("UPDATE O_PAVADZ SET PVNSUMMA = ROUND(BEZPVNSUMMA * 0.21, 2) WHERE "
                                          "DAT_PAVADZ BETWEEN '01.01.2024' AND '31.12.2024'"));
        atskaisuDati::indeksuStatistika(c);

        const QDate junijs1(2024, 6, 1), junijs30(2024, 6, 30), gads1(2024, 1, 1), gads31(2024, 12, 31);
        struct Atskaite {
            const char* nosaukums;
            std::function<std::unique_ptr<TPrAtskaite>()> forma;
            QDate no, lidz;
            std::vector<QString> bare;
        };
        std::vector<QString> aprite;
        const char* const kustibas[][4] = {{"O_PRECE", "O_PAVADZ", "ISPAVADZ", "DAT_SANEM"},
                                           {"O_PRCOUT", "O_PAVOUT", "ISPAVOUT", "DATUMS"},
                                           {"O_ATGPRC", "O_ATGPAV", "ISATGPAV", "DATUMS"}};
        for (const auto& k : kustibas)
            aprite.push_back(Kustiba.arg(QString::fromLatin1(k[0]), QString::fromLatin1(k[1]),
                                         QString::fromLatin1(k[2]), QString::fromLatin1(k[3]),
                                         QStringLiteral("ISNODALA")));
        aprite.push_back(Kustiba.arg(QStringLiteral("O_PARPRC"), QStringLiteral("O_PARPAV"),
                                     QStringLiteral("ISPARVPAV"), QStringLiteral("DATUMS"),
                                     QStringLiteral("ISNODALAUZ")));
        aprite.push_back(Kustiba.arg(QStringLiteral("O_PARPRC"), QStringLiteral("O_PARPAV"),
                                     QStringLiteral("ISPARVPAV"), QStringLiteral("DATUMS"),
                                     QStringLiteral("ISNODALANO")));
        const Atskaite atskaites[] = {
            {"Intrastat 1A, June 2024",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrIntrastat1AIeved(c)); },
             junijs1,
             junijs30,
             {IntrastatSql}},
            {"VAT appendix part I, June 2024",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrPVN_1_1000(c)); },
             junijs1,
             junijs30,
             {Pvn1Sql}},
            {"VAT appendix part I, 2024",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrPVN_1_1000(c)); },
             gads1,
             gads31,
             {Pvn1Sql}},
            {"alcohol circulation, 2024",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrAlkoholaAprite(c)); }, gads1, gads31, aprite},
            {"tobacco circulation, 2024",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrTabakasAprite(c)); }, gads1, gads31, aprite},
        };
        for (const Atskaite& a : atskaites) {
            if (!ietvert(a.nosaukums)) continue;
            std::unique_ptr<TPrAtskaite> f = a.forma();
            f->UzstaditPeriodu(a.no, a.lidz);
            const db::Params par = periods(a.no, a.lidz);
            int lapas = 0, rindas = 0;
            const auto musu = [&] { lapas = int(f->QuickRep1.prepare().pages.size()); };
            const auto bare = [&] {
                const auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                rindas = 0;
                for (const QString& sql : a.bare)
                    rindas += lasitVisas(c, sql, par, tr.get());
            };
            const auto* pvn = dynamic_cast<const TPrPVN_1_1000*>(f.get());
            const AbuLaiki l = pvn ? laikiPecIlguma(musu, bare) : laiki(reizes, musu, bare);
            if (pvn) salidzinatPvn(c, *pvn, a.bare.front(), par, a.nosaukums);
            std::printf("%s: %d rows, %d pages\n", a.nosaukums, rindas, lapas);
            atskaisuDati::rinda(bench, a.nosaukums, l);
        }
        novakt(c);
    });
}
