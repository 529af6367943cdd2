// The registers of issued waybills over a month and a year of the shared report data set
// (bench_reportdata): the summary register, the payments with bonuses, the detailed register, the
// totals by days and by client groups and the goods by payment kinds, each prepared whole (query,
// figures, pages) beside bare SQL reading the same rows in a read-only snapshot of its own, each row's
// values taken and the forms' totals summed; the printed detail lines and totals are checked equal to
// the bare's before timing. The data set
// holds no payments: the run gives the waybills of 2024 their totals, three payment kinds and a payment
// each (a third of them in part), committed for the run and taken away at its end (and at its start,
// after a run that did not finish).
// bench_report_waybills [database [name filter]]
#include "../reportdata/ReportData.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "reports/waybills/PrIzrPavIzverstForm.h"
#include "reports/waybills/PrIzrPavPaDienamForm.h"
#include "reports/waybills/PrIzrPavPaKlGrupamForm.h"
#include "reports/waybills/PrIzrPavSumApmHalvecForm.h"
#include "reports/waybills/PrIzrPavSumForm.h"
#include "reports/waybills/PrRealizUnApmaksaPaPrecemForm.h"

#include <memory>

namespace {

// Writes marked payment data into the database, then times each report form against plain SQL over
// the same period. The 'BENCH-' prefix ties the parts together: novakt finds everything to remove
// or reset through it, so the set-up in main has to put it on each payment and payment kind. The
// set-up statements build on one another's results and must keep their order. After them a table
// of reports is walked, each with a form factory, its SQL and the totals to compare, once per
// period.
constexpr int reizes = 3;
const char* const bench = "bench_report_waybills";
using atskaisuDati::izpilditSaglabajot;

// Firebird reads dotted dates as day.month.year. The text is pasted into the set-up statements as
// a condition, so the set-up covers the same days as the "2024" period below.
const char* const gads = "BETWEEN '01.01.2024' AND '31.12.2024'";

// Children go before the rows that identify them: payment lines are found through their payments,
// and waybills through their payment kind. Deleting a parent first would leave its dependants
// impossible to find. With nothing marked, the statements match no rows, so the call can be
// repeated freely.
void novakt(db::Connection& c) {
    izpilditSaglabajot(
        c, QStringLiteral("DELETE FROM O_APMPAV WHERE ISAPMAKS IN (SELECT ISN FROM O_APMAKS WHERE "
                          "APMAKS_DOK STARTING WITH 'BENCH-')"));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM O_APMAKS WHERE APMAKS_DOK STARTING WITH 'BENCH-'"));
    // The columns go back to NULL, not to earlier values, so the run presumes waybills that carry
    // none of these figures before it.
    izpilditSaglabajot(
        c, QStringLiteral("UPDATE O_PAVOUT SET ISAPMAKSVEIDS = NULL, APMAKS_SUM = NULL, KOPSUMMA = NULL, "
                          "BEZPVNSUMMA = NULL, PVNSUMMA = NULL, IEPBEZPVNSUMMA = NULL "
                          "WHERE ISAPMAKSVEIDS IN (SELECT ISN FROM O_APMKONTI WHERE NOSAUKUMS "
                          "STARTING WITH 'BENCH-')"));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM O_APMKONTI WHERE NOSAUKUMS STARTING WITH 'BENCH-'"));
}

// One parameter set serves all the SQL constants, which therefore have to use the names DATNO and
// DATLIDZ. Both ends are midnight, so the last day is included for dates stored without a time.
db::Params periods(const QDate& no, const QDate& lidz) {
    return {{QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0))},
            {QStringLiteral("DATLIDZ"), QDateTime(lidz, QTime(0, 0))}};
}

// The same rows by hand: each waybill with its client and its lines' sums by VAT rate group.
const QString SummaraSql = QStringLiteral(
    "SELECT H.ISN, K.GNOS, H.NR_PAVADZ, H.DATUMS, H.KOPSUMMA, H.PVNSUMMA, H.BEZPVNSUMMA, H.IEPBEZPVNSUMMA, "
    "H.APMAKS_SUM, H.APMAKS_DOK, H.APMAKS_DAT, "
    "SUM(IIF(L.NODOKLIS = 0, L.CENA * L.DAUDZUMS, 0)), SUM(IIF(L.NODOKLIS IN (18, 21, 22), L.CENA * "
    "L.DAUDZUMS, 0)), "
    "SUM(IIF(L.NODOKLIS IN (5, 10, 12), L.CENA * L.DAUDZUMS, 0)) "
    "FROM O_PAVOUT H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN "
    "WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ GROUP BY H.ISN, K.GNOS, H.NR_PAVADZ, H.DATUMS, H.KOPSUMMA, "
    "H.PVNSUMMA, H.BEZPVNSUMMA, H.IEPBEZPVNSUMMA, H.APMAKS_SUM, H.APMAKS_DOK, H.APMAKS_DAT "
    "ORDER BY H.DATUMS, H.NR_PAVADZ, H.ISN");
// The period applies to the payment date, not the waybill date. As the set-up pays three days
// after the waybill, June takes in waybills from 29 May to 27 June. Adding 0 to A.ISN keeps
// Firebird from using an index on that side, so the join goes from payments to their lines. Agent
// and client group are left-joined, so a payment lacking either keeps its row.
const QString ApmaksasSql = QStringLiteral(
    "SELECT A.ISAGENTS, COALESCE(N.GNOS, ''), COALESCE(G.GNOS, ''), K.ISKLGRUPA, A.ISKLIENT, K.GNOS, "
    "L.NR_PAVADZ, "
    "L.DAT_PAVADZ, L.ISPAVADZ, SUM(L.SUMMA), H.BEZPVNSUMMA, H.IEPBEZPVNSUMMA, K.BONUS_PROC "
    "FROM O_APMAKS A JOIN O_APMPAV L ON L.ISAPMAKS = A.ISN + 0 JOIN O_PAVOUT H ON H.ISN = L.ISPAVADZ "
    "JOIN N_KLIENT K ON K.ISN = A.ISKLIENT LEFT JOIN N_AGENTS N ON N.ISN = A.ISAGENTS "
    "LEFT JOIN N_KLGRUP G ON G.ISN = K.ISKLGRUPA WHERE A.SANEM_IZR = 2 AND A.APMAKS_DAT BETWEEN :DATNO AND "
    ":DATLIDZ "
    "GROUP BY A.ISAGENTS, N.GNOS, A.ISKLIENT, K.GNOS, L.NR_PAVADZ, L.DAT_PAVADZ, L.ISPAVADZ, H.BEZPVNSUMMA, "
    "H.IEPBEZPVNSUMMA, K.BONUS_PROC, G.GNOS, K.ISKLGRUPA "
    "ORDER BY N.GNOS, A.ISAGENTS, G.GNOS, K.ISKLGRUPA, K.GNOS, A.ISKLIENT, L.DAT_PAVADZ, L.NR_PAVADZ, "
    "L.ISPAVADZ");
// One row per goods line, so KOPSUMMA and BEZPVNSUMMA repeat on each line of a waybill. Totals
// must come from the line columns, 11, 14 and 15, or a waybill of five lines would count five
// times.
const QString IzverstaSql = QStringLiteral(
    "SELECT G.ARTIKULS, G.GNOS, H.DATUMS, H.NR_PAVADZ, H.KOPSUMMA, H.BEZPVNSUMMA, H.ISN, H.ISKLIENT, K.GNOS, "
    "L.IEP_CENA, L.CENA, L.DAUDZUMS, L.PIECENOJ, L.NODOKLIS, L.IEP_CENA * L.DAUDZUMS, L.CENA * L.DAUDZUMS "
    "FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLIENT K ON K.ISN = H.ISKLIENT "
    "JOIN N_KLPREC G ON G.ISN = L.ISPRECE WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ "
    "ORDER BY K.GNOS, H.ISKLIENT, H.DATUMS, H.NR_PAVADZ, H.ISN, L.ISN");
// Returns come in as negative rows, so summing column 2 gives the net total: a sale of 121 and a
// return of 21 make 100. Grouping by waybill keeps KOPSUMMA from being multiplied by the number of
// lines.
const QString DienuSql = QStringLiteral(
    "SELECT H.ISN, H.DATUMS, H.KOPSUMMA, H.BEZPVNSUMMA, SUM(L.CENA * L.DAUDZUMS * L.PIECENOJ / 100) "
    "FROM O_PAVOUT H LEFT JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ "
    "GROUP BY H.ISN, H.DATUMS, H.KOPSUMMA, H.BEZPVNSUMMA UNION ALL SELECT A.ISN, A.DATUMS, -A.KOPSUMMA, "
    "-A.BEZPVNSUMMA, 0 FROM O_ATGPAV A WHERE A.DATUMS BETWEEN :DATNO AND :DATLIDZ AND A.FROM_WHAT = 2 ORDER "
    "BY 2, 1");
// The group is left-joined, so waybills of clients without a group still count in the totals,
// under a NULL name.
const QString GrupuSql = QStringLiteral(
    "SELECT H.ISN, G.GNOS, H.KOPSUMMA, H.BEZPVNSUMMA, SUM(L.CENA * L.DAUDZUMS * L.PIECENOJ / 100) "
    "FROM O_PAVOUT H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN N_KLGRUP G ON G.ISN = K.ISKLGRUPA "
    "LEFT JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ "
    "GROUP BY H.ISN, G.GNOS, H.KOPSUMMA, H.BEZPVNSUMMA ORDER BY 2, 1");
// the goods lines grouped, and the shares of the kinds in one grouped read
const QString PrecuSql = QStringLiteral(
    "SELECT G.GNOS, G.ISN, N.GNOS, N.ISN, L.ISSERTIF, SUM(L.CENA * L.DAUDZUMS * 1.21), SUM(L.DAUDZUMS) "
    "FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC G ON G.ISN = L.ISPRECE "
    "JOIN N_DEPART N ON N.ISN = H.ISNODALA WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ "
    "GROUP BY G.GNOS, G.ISN, N.GNOS, N.ISN, L.ISSERTIF ORDER BY 1, 2, 3, 4, 5");
// Spreads each waybill's paid share over its lines. With KOPSUMMA 121 and 60.50 paid, a line of
// 100 before tax gives 0.5 * 100 * 1.21 = 60.50. The KOPSUMMA condition prevents division by zero
// and also drops waybills whose total is NULL.
const QString DaluSql = QStringLiteral(
    "SELECT L.ISPRECE, H.ISNODALA, L.ISSERTIF, H.ISAPMAKSVEIDS, SUM(H.APMAKS_SUM / H.KOPSUMMA * L.CENA * "
    "L.DAUDZUMS * 1.21) "
    "FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.DATUMS BETWEEN :DATNO AND :DATLIDZ "
    "AND H.KOPSUMMA <> 0 AND H.ISAPMAKSVEIDS IS NOT NULL GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4");

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        // The same 21 per cent is written out as 0.21 and 1.21 in the set-up and as 1.21 in
        // PrecuSql and DaluSql, so a change of rate has to reach all of them.
        dm->d.DEF_PVN = 21;
        // Must run before the inserts: a leftover kind would otherwise be picked up by the
        // MIN(ISN) below and shift the kinds given to the waybills.
        novakt(c);
        // 2024's waybills: their totals, one of three kinds, paid in full or (every third) in half, and
        // a payment through an agent for each
        izpilditSaglabajot(c, QStringLiteral("INSERT INTO O_APMKONTI (NOSAUKUMS) VALUES ('BENCH-1')"));
        izpilditSaglabajot(c, QStringLiteral("INSERT INTO O_APMKONTI (NOSAUKUMS) VALUES ('BENCH-2')"));
        izpilditSaglabajot(c, QStringLiteral("INSERT INTO O_APMKONTI (NOSAUKUMS) VALUES ('BENCH-3')"));
        const int veids = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM O_APMKONTI WHERE NOSAUKUMS "
                                                            "STARTING WITH 'BENCH-'"));
        // With veids 50, waybill 10 gets kind 51, as 10 mod 3 is 1. The kind is set in the same
        // statement as the first totals, so novakt can find these waybills even if the run stops
        // before the next step. A waybill without lines gets NULL sums, and the figures derived
        // from them stay NULL too.
        izpilditSaglabajot(
            c, QStringLiteral(
                   "UPDATE O_PAVOUT H SET BEZPVNSUMMA = (SELECT SUM(CENA * DAUDZUMS) FROM O_PRCOUT "
                   "WHERE ISPAVOUT = H.ISN), IEPBEZPVNSUMMA = (SELECT SUM(IEP_CENA * DAUDZUMS) FROM "
                   "O_PRCOUT WHERE ISPAVOUT = H.ISN), ISAPMAKSVEIDS = %1 + MOD(H.ISN, 3) WHERE H.DATUMS %2")
                   .arg(veids)
                   .arg(QLatin1String(gads)));
        // A separate statement, since it needs the BEZPVNSUMMA stored by the previous one: 200
        // gives 42 of tax and 242 in all.
        izpilditSaglabajot(c, QStringLiteral("UPDATE O_PAVOUT SET PVNSUMMA = ROUND(BEZPVNSUMMA * 0.21, 2), "
                                             "KOPSUMMA = ROUND(BEZPVNSUMMA * 1.21, 2) WHERE DATUMS %1")
                                  .arg(QLatin1String(gads)));
        // Needs KOPSUMMA from the step above. The remainder that halves the payment is also the
        // one that selects the first kind, so all part-paid waybills share that kind: waybill 12
        // with a total of 242 is paid 121.
        izpilditSaglabajot(
            c, QStringLiteral("UPDATE O_PAVOUT SET APMAKS_SUM = IIF(MOD(ISN, 3) = 0, KOPSUMMA / 2, "
                              "KOPSUMMA) WHERE DATUMS %1")
                   .arg(QLatin1String(gads)));
        // Runs the loop on the server, without a round trip per waybill. RETURNING hands the new
        // payment's key to its line, and the document number, such as 'BENCH-12' for waybill 12,
        // is what novakt deletes by. SANEM_IZR has to be 2 for ApmaksasSql to select the payment.
        izpilditSaglabajot(
            c, QStringLiteral(
                   "EXECUTE BLOCK AS DECLARE H INTEGER; DECLARE K INTEGER; DECLARE D TIMESTAMP; "
                   "DECLARE S DOUBLE PRECISION; DECLARE NR VARCHAR(15); DECLARE A INTEGER; BEGIN "
                   "FOR SELECT ISN, ISKLIENT, DATUMS, APMAKS_SUM, NR_PAVADZ FROM O_PAVOUT WHERE "
                   "DATUMS %1 INTO :H, :K, :D, :S, :NR DO BEGIN "
                   "INSERT INTO O_APMAKS (ISKLIENT, ISAGENTS, APMAKS_DAT, SANEM_IZR, APMAKS_DOK) VALUES "
                   "(:K, NULL, DATEADD(3 DAY TO :D), 2, 'BENCH-' || :H) RETURNING ISN INTO :A; "
                   "INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, NR_PAVADZ, DAT_PAVADZ, SUMMA) VALUES "
                   "(:A, :H, :NR, :D, :S); END END")
                   .arg(QLatin1String(gads)));
        // Firebird does not refresh index selectivity by itself as rows are added, so this belongs
        // after the bulk inserts and before any timing.
        atskaisuDati::indeksuStatistika(c);

        struct Periods {
            const char* nosaukums;
            QDate no, lidz;
        };
        // Periods have to stay within 2024, the only year given totals and payments.
        const Periods periodi[] = {{"June 2024", QDate(2024, 6, 1), QDate(2024, 6, 30)},
                                   {"2024", QDate(2024, 1, 1), QDate(2024, 12, 31)}};
        struct Atskaite {
            const char* nosaukums;
            // A factory instead of a ready form, so that each period starts with a new one.
            std::function<std::unique_ptr<TPrAtskaite>()> forma;
            std::vector<QString> bare;
            // False for the reports by days and by client groups, whose SQL returns a row per
            // waybill or return.
            bool detalas; // a detail line per row of the first statement
            // The last number of each entry is a zero-based column of the first statement, so
            // inserting a column there means renumbering. For example, 4 in the summary register
            // is KOPSUMMA, and 12 is the sum for rates 18, 21 and 22 together.
            std::vector<atskaisuDati::Kopsumma> kopsummas;
        };
        const Atskaite atskaites[] = {
            {"summary register",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrIzrPavSum(c)); },
             {SummaraSql},
             true,
             {{"KopKOPSUMMA", 0, 4},
              {"KopIEPBEZPVNSUMMA", 0, 7},
              {"KopAPMAKS_SUM", 0, 8},
              {"KopPVNASumma18", 0, 12}}},
            {"payments with bonuses",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrIzrPavSumApmHalvec(c)); },
             {ApmaksasSql},
             true,
             {{"KopAPMAKS_SUM", 0, 9}}},
            {"detailed register",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrIzrPavIzverst(c)); },
             {IzverstaSql},
             true,
             {{"QRExprDaudzums", 0, 11}, {"QRExpr6", 0, 14}, {"ShAtskPardBezPVN", 0, 15}}},
            {"by days",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrIzrPavPaDienam(c)); },
             {DienuSql},
             false,
             {{"KopKopaArAtgr", 0, 2}}},
            {"by client groups",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrIzrPavPaKlGrupam(c)); },
             {GrupuSql},
             false,
             {{"ShSKopa", 0, 2}, {"ShSPardBezPVN", 0, 3}}},
            {"goods by payment kinds",
             [&] { return std::unique_ptr<TPrAtskaite>(new TPrRealizUnApmaksaPaPrecem(c)); },
             {PrecuSql, DaluSql},
             true,
             {{"QRExpr1", 0, 5}}},
        };
        for (const Atskaite& a : atskaites) {
            if (!ietvert(a.nosaukums)) continue;
            for (const Periods& p : periodi) {
                std::unique_ptr<TPrAtskaite> f = a.forma();
                // Set before prepare is called, and to the same dates as the SQL parameters, or
                // the two sides would read different rows.
                f->UzstaditPeriodu(p.no, p.lidz);
                const db::Params par = periods(p.no, p.lidz);
                int lapas = 0, rindas = 0;
                std::vector<std::pair<QString, db::Params>> bareSql;
                for (const QString& sql : a.bare)
                    bareSql.emplace_back(sql, par);
                const AbuLaiki l = atskaisuDati::salidzinatKopsummas(
                    std::string(a.nosaukums) + ", " + p.nosaukums, reizes, c,
                    [&] { return f->QuickRep1.prepare(); }, bareSql, a.kopsummas, a.detalas, lapas, rindas);
                // Kept in a named variable because constData points into it and must stay valid
                // during the call below.
                const QByteArray n = QByteArray(a.nosaukums) + ", " + p.nosaukums;
                atskaisuDati::rinda(bench, n.constData(), l);
            }
        }
        // An exception leaving the lambda earlier skips this call; the one at the start of the
        // next run then clears the marked rows.
        novakt(c);
    });
}
