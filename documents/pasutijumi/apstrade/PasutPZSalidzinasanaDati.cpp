/*
 * Lists orders and waybills for a pair of check lists, compares the chosen ones goods by goods,
 * and writes the result to a spreadsheet. The two list queries share one reader and one helper for
 * the client and department conditions. PasutPZSalidzinat picks the waybill tables by the buyer
 * flag, runs one query for goods found on one side only and another for goods on both sides whose
 * quantity or price differs, then sorts the rows and drops repeats. No state is kept between
 * calls: the connection comes from the caller and the rows go back by value. The spreadsheet
 * writer takes those rows as they are and makes no query of its own.
 */
#include "documents/pasutijumi/apstrade/PasutPZSalidzinasanaDati.h"

#include "common/output/Excelexport.h"
#include "platform/core/DayNumber.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

// Names that are pasted into the SQL as text: header table, line table, the line's column that
// points to its header, the header's date column, and the amount of one line. The amount is
// written for the alias W, so a query using it must call the line table W.
struct PzTabulas {
    const char *galva, *rindas, *saite, *datums, *summa;
};

// The waybill kind follows the client's buyer flag; the amount of a line is that kind's own.
PzTabulas pzTabulas(bool pircejs) {
    // Both percentages are added to 100 and a null counts as 0. With CENA 10, PIECENOJ 20,
    // DAUDZUMS 3 and SKONTO_ATL -5 the amount is 10 * 1.20 * 3 * 0.95 = 34.20.
    if (pircejs)
        return {
            "O_PAVOUT", "O_PRCOUT", "ISPAVOUT", "DATUMS",
            "W.CENA * (1 + COALESCE(W.PIECENOJ, 0) / 100) * W.DAUDZUMS * (1.00 + COALESCE(W.SKONTO_ATL, 0) "
            "/ 100.00)"};
    // The comparison shows DAT_PAVADZ for this kind, while the check list of the same waybills
    // selects and sorts by DAT_SANEM, so the two dates of one waybill may differ on the screen.
    return {"O_PAVADZ", "O_PRECE", "ISPAVADZ", "DAT_PAVADZ",
            "W.CENA * (1 + COALESCE(W.ATLAIDE, 0) / 100) * W.DAUDZUMS"};
}

// Turns a list query into check-list lines. The query must return ISN, DATUMS, NR_PAVADZ, KOPSUMMA
// and KLIENTS under these names, and `formats` must take five values in the order date, number,
// total, client, key. `datumaGarums` is how many characters of the date text are kept, and it goes
// with the width of the first placeholder.
std::vector<SalidzDokuments> lasitDokumentus(db::Connection& c, const QString& sql, const db::Params& p,
                                             const char* formats, int datumaGarums) {
    std::vector<SalidzDokuments> r;
    db::Query q(c, sql);
    q.setParams(p);
    for (q.open(); !q.eof(); q.next()) {
        const qint64 isn = q.field(u"ISN").asInt64();
        const QString datums = core::dateText(q.field(u"DATUMS").asDate()).left(datumaGarums);
        // The key is kept twice: as a number for the caller to work with, and as text after the
        // bar at the end of the line.
        r.push_back({isn, core::format(QString::fromLatin1(formats),
                                       {datums, q.field(u"NR_PAVADZ").asString().trimmed(),
                                        q.field(u"KOPSUMMA").asDouble(),
                                        q.field(u"KLIENTS").asString().trimmed(), QString::number(isn)})});
    }
    return r;
}

// Client and department conditions of a list; 0 leaves them out.
QString sarakstaNosacijumi(const char* h, int klients, int nodala, db::Params& p) {
    // The text starts with AND, so it can only follow an existing WHERE. Each value goes into `p`
    // together with its condition, which is why `p` must be handed to the query after this call
    // and not before.
    QString s;
    if (klients != 0) {
        s += QStringLiteral(" AND %1.ISKLIENT = :ISKLIENT").arg(QLatin1String(h));
        p.set(QStringLiteral("ISKLIENT"), klients);
    }
    if (nodala != 0) {
        s += QStringLiteral(" AND %1.ISNODALA = :ISNODALA").arg(QLatin1String(h));
        p.set(QStringLiteral("ISNODALA"), nodala);
    }
    return s;
}

} // namespace

std::vector<SalidzDokuments> SalidzinasanasPasutijumi(db::Connection& c, const QDate& no, const QDate& lidz,
                                                      int klients, int nodala) {
    // The upper bound is the day after `lidz`, compared with <. For a period ending on 5 March the
    // query takes everything below 6 March, so a document stamped 5 March 14:30 is still inside,
    // which <= 5 March would lose.
    db::Params p{{"NO", no}, {"LIDZ", lidz.addDays(1)}};
    const QString sql =
        QStringLiteral(
            "SELECT H.ISN, H.DATUMS, H.NR_PAVADZ, H.KOPSUMMA, K.GNOS AS KLIENTS FROM O_PASPAV H "
            "LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.DATUMS >= :NO AND H.DATUMS < :LIDZ") +
        sarakstaNosacijumi("H", klients, nodala, p) + QStringLiteral(" ORDER BY H.DATUMS DESC, H.ISN DESC");
    return lasitDokumentus(c, sql, p, "%5s %-15s %10.2f %-40s   |%s", 5);
}

std::vector<SalidzDokuments> SalidzinasanasPavadzimes(db::Connection& c, const QDate& no, const QDate& lidz,
                                                      int klients, int nodala, bool pircejs) {
    db::Params p{{"NO", no}, {"LIDZ", lidz.addDays(1)}};
    // A buyer's waybills are in another table and are dated by another column. The same column
    // serves the period, the output and the sort, so the list is ordered by the date it was
    // selected on.
    const QString galva = pircejs ? QStringLiteral("O_PAVOUT") : QStringLiteral("O_PAVADZ");
    const QString datums = pircejs ? QStringLiteral("DATUMS") : QStringLiteral("DAT_SANEM");
    const QString sql =
        QStringLiteral("SELECT H.ISN, H.%2 AS DATUMS, H.NR_PAVADZ, H.KOPSUMMA, K.GNOS AS KLIENTS FROM %1 H "
                       "LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.%2 >= :NO AND H.%2 < :LIDZ")
            .arg(galva, datums) +
        sarakstaNosacijumi("H", klients, nodala, p) +
        QStringLiteral(" ORDER BY H.%1 DESC, H.ISN DESC").arg(datums);
    return lasitDokumentus(c, sql, p, "%10s %-15s %10.2f %-40s   |%s", 10);
}

QString SalidzinasanasRinda::StatussVardiem() const {
    // An unknown status, the initial 0 included, gives an empty text.
    switch (STATUSS) {
    case 1:
        return QStringLiteral("Trūkst");
    case 2:
        return QStringLiteral("Lieks");
    case 3:
        return QStringLiteral("Daudzums");
    case 4:
        return QStringLiteral("Cena");
    default:
        return {};
    }
}

std::optional<double> SalidzinasanasRinda::CenaPasut() const {
    // The price is worked back from the sums, so for several lines it is an average weighted by
    // quantity: 2 pieces at 5.00 and 3 at 10.00 give 40 / 5 = 8.00. A zero quantity, as on a row
    // of goods that were not ordered, gives no price instead of a division by zero.
    if (DAUDZUMS == 0) return std::nullopt;
    return SUMMA / DAUDZUMS;
}

// Here the sum already holds the waybill line's percentages, so this is the price after them and
// can differ from the CENA stored on the line.
std::optional<double> SalidzinasanasRinda::CenaPZ() const {
    if (PZ_DAUDZUMS == 0) return std::nullopt;
    return PZ_SUMMA / PZ_DAUDZUMS;
}

std::vector<SalidzinasanasRinda> PasutPZSalidzinat(db::Connection& c, const QString& pasutijumi,
                                                   const QString& pavadzimes, bool pircejs,
                                                   SalidzinasanasAtlase atlase) {
    const std::vector<qint64> pk = db::parseKeyList(pasutijumi);
    const std::vector<qint64> wk = db::parseKeyList(pavadzimes);
    // Besides saving the queries, this keeps an empty list out of the IN conditions below.
    if (pk.empty() || wk.empty()) return {};
    const PzTabulas t = pzTabulas(pircejs);
    // the key lists are parsed integers, never the caller's text
    const QString p = db::keyListSql(pk);
    const QString w = db::keyListSql(wk);
    // Goods name, article and client columns shared by all the queries. The fixed-length casts
    // give both halves of the union the same column types. %1 and %2 must be filled before the
    // text is put into a larger query, whose own placeholders are numbered from 1 again.
    const QString kopa =
        QStringLiteral("CAST(%1 AS VARCHAR(250)) AS PRECE, CAST(G.ARTIKULS AS VARCHAR(25)) AS ARTIKULS, "
                       "CAST(%2 AS VARCHAR(240)) AS KLIENTS");
    // The choice governs only the one-sided parts: Visas takes both, Trukstosas the first, Liekas
    // the second. The differences in quantity and price are read with every choice. Both parts
    // must keep the same columns in the same order, as UNION ALL matches them by position.
    QStringList dalas;
    // ordered goods on none of the waybills, per order
    if (atlase != SalidzinasanasAtlase::Liekas)
        dalas
            << QStringLiteral(
                   "SELECT L.ISPRECE, %1, SUM(L.DAUDZUMS) AS DAUDZUMS, CAST(0 AS DOUBLE PRECISION) AS "
                   "PZ_DAUDZUMS, SUM(L.CENA * L.DAUDZUMS) AS SUMMA, CAST(0 AS DOUBLE PRECISION) AS PZ_SUMMA, "
                   "H.DATUMS, CAST(H.NR_PAVADZ AS VARCHAR(60)) AS NR_PAVADZ, 1 AS STATUSS, "
                   "CAST(N.GNOS AS VARCHAR(240)) AS NODALA, 0 AS ISPAVADZ FROM O_PASPRC L "
                   "JOIN O_PASPAV H ON H.ISN = L.ISPASPAV JOIN N_KLPREC G ON G.ISN = L.ISPRECE "
                   "LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN N_DEPART N ON N.ISN = H.ISNODALA "
                   "WHERE L.ISPASPAV IN (%2) AND NOT EXISTS (SELECT 1 FROM %3 W WHERE W.%4 IN (%5) AND "
                   "W.ISPRECE = L.ISPRECE) "
                   "GROUP BY H.DATUMS, H.NR_PAVADZ, L.ISPRECE, G.GNOS, G.ARTIKULS, K.GNOS, N.GNOS")
                   .arg(kopa.arg(QStringLiteral("G.GNOS"), QStringLiteral("K.GNOS")), p,
                        QLatin1String(t.rindas), QLatin1String(t.saite), w);
    // waybill goods in none of the orders, per waybill
    if (atlase != SalidzinasanasAtlase::Trukstosas)
        dalas
            << QStringLiteral(
                   "SELECT W.ISPRECE, %1, CAST(0 AS DOUBLE PRECISION), SUM(W.DAUDZUMS), "
                   "CAST(0 AS DOUBLE PRECISION), SUM(%2), WH.%3, CAST(WH.NR_PAVADZ AS VARCHAR(60)), 2, "
                   "CAST(N.GNOS AS VARCHAR(240)), WH.ISN FROM %4 W JOIN %5 WH ON WH.ISN = W.%6 "
                   "JOIN N_KLPREC G ON G.ISN = W.ISPRECE LEFT JOIN N_KLIENT K ON K.ISN = WH.ISKLIENT "
                   "LEFT JOIN N_DEPART N ON N.ISN = WH.ISNODALA WHERE W.%6 IN (%7) AND NOT EXISTS (SELECT 1 "
                   "FROM O_PASPRC L WHERE L.ISPASPAV IN (%8) AND L.ISPRECE = W.ISPRECE) "
                   "GROUP BY WH.%3, WH.NR_PAVADZ, W.ISPRECE, G.GNOS, G.ARTIKULS, K.GNOS, N.GNOS, WH.ISN")
                   .arg(kopa.arg(QStringLiteral("G.GNOS"), QStringLiteral("K.GNOS")), QLatin1String(t.summa),
                        QLatin1String(t.datums), QLatin1String(t.rindas), QLatin1String(t.galva),
                        QLatin1String(t.saite), w, p);
    // goods on both: each waybill line against each order line of the goods, quantities and prices
    // Goods on both: every waybill line against every order line of the goods. The pairs are summed
    // once for both kinds of difference, by keys (a waybill's date and number, a goods' name and article,
    // a client's or department's name follow from their keys), and the names joined to the sums after.
    // the order side first: alike lines of the ticked orders counted together, so each waybill line
    // meets a few groups instead of every order line of its goods
    const QString pasutRindas =
        QStringLiteral(
            "SELECT L.ISPRECE, H.ISKLIENT AS KL, H.ISNODALA AS ND, L.DAUDZUMS, L.CENA, COUNT(*) AS N "
            "FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV WHERE L.ISPASPAV IN (%1) "
            "GROUP BY 1, 2, 3, 4, 5")
            .arg(p);
    // Sums a value over the pairs that meet the condition. O.N restores the order lines folded
    // into one group: two alike lines of 5 against a waybill line of 6 make D3 = 2 * 5 = 10, PD3 =
    // 2 * 6 = 12 and C3 = 2. Without an ELSE the other pairs give null, which SUM skips, so a kind
    // with no pair has a null count and fails the > 0 test.
    const auto summa = [](const char* cond, const QString& v) {
        return QStringLiteral("SUM(CASE WHEN %1 THEN O.N * %2 END)").arg(QLatin1String(cond), v);
    };
    // One pair can meet both conditions and then counts in both sets of sums. The price test
    // compares the bare CENA of each side and lets rounding pass: 2.50 against 2.504 is equal,
    // 2.50 against 2.51 is not. The waybill's percentages enter only the amounts.
    const char* const c3 = "O.DAUDZUMS <> W.DAUDZUMS";
    const char* const c4 = "ABS(O.CENA - W.CENA) > 0.005";
    // The brackets keep the amount a single factor when it is multiplied by O.N, even if its
    // expression should come to hold a sum.
    const QString wSumma = QLatin1Char('(') + QLatin1String(t.summa) + QLatin1Char(')');
    // GROUP BY 1, 2, 3, 4 means the first four columns by position: waybill, goods, client and
    // department. A column put in among them would change the grouping. Client and department come
    // from the order, so one waybill set against orders of two departments gives two rows for the
    // same goods.
    const QString paruSummas =
        QStringLiteral("SELECT W.%1 AS WISN, W.ISPRECE, O.KL, O.ND, ").arg(QLatin1String(t.saite)) +
        QStringList{summa(c3, QStringLiteral("O.DAUDZUMS")) + QStringLiteral(" AS D3"),
                    summa(c3, QStringLiteral("W.DAUDZUMS")) + QStringLiteral(" AS PD3"),
                    summa(c3, QStringLiteral("O.CENA * O.DAUDZUMS")) + QStringLiteral(" AS S3"),
                    summa(c3, wSumma) + QStringLiteral(" AS PS3"),
                    summa(c3, QStringLiteral("1")) + QStringLiteral(" AS C3"),
                    summa(c4, QStringLiteral("O.DAUDZUMS")) + QStringLiteral(" AS D4"),
                    summa(c4, QStringLiteral("W.DAUDZUMS")) + QStringLiteral(" AS PD4"),
                    summa(c4, QStringLiteral("O.CENA * O.DAUDZUMS")) + QStringLiteral(" AS S4"),
                    summa(c4, wSumma) + QStringLiteral(" AS PS4"),
                    summa(c4, QStringLiteral("1")) + QStringLiteral(" AS C4")}
            .join(QStringLiteral(", ")) +
        QStringLiteral(
            " FROM %2 W JOIN PASUT O ON O.ISPRECE = W.ISPRECE WHERE W.%1 IN (%3) GROUP BY 1, 2, 3, 4")
            .arg(QLatin1String(t.saite), QLatin1String(t.rindas), w);
    // the pairs' sums are read once, with the names joined after, and give both kinds of row
    const QString pari =
        QStringLiteral(
            "SELECT Y.ISPRECE, %1, Y.D3, Y.PD3, Y.S3, Y.PS3, Y.C3, Y.D4, Y.PD4, Y.S4, Y.PS4, Y.C4, "
            "WH.%2, CAST(WH.NR_PAVADZ AS VARCHAR(60)), CAST(N.GNOS AS VARCHAR(240)), WH.ISN FROM "
            "PARI Y JOIN %3 WH ON WH.ISN = Y.WISN JOIN N_KLPREC G ON G.ISN = Y.ISPRECE LEFT JOIN "
            "N_KLIENT K ON K.ISN = Y.KL LEFT JOIN N_DEPART N ON N.ISN = Y.ND WHERE Y.C3 > 0 OR "
            "Y.C4 > 0")
            .arg(kopa.arg(QStringLiteral("G.GNOS"), QStringLiteral("K.GNOS")), QLatin1String(t.datums),
                 QLatin1String(t.galva));
    // both readings open with the goods, its names and the client
    const auto precesRinda = [](const db::Query& q) {
        // Fields are read by position because the union's later part leaves its computed columns
        // unnamed, and with Liekas it is the only part. Each query must therefore start with these
        // four columns.
        SalidzinasanasRinda x;
        x.ISPRECE = q.field(0).asInt();
        x.PRECE = q.field(1).asString().trimmed();
        x.ARTIKULS = q.field(2).asString().trimmed();
        x.KLIENTS = q.field(3).asString().trimmed();
        return x;
    };
    std::vector<SalidzinasanasRinda> r;
    // the one-sided rows; their statuses differ and each part's rows differ by their grouping, so no
    // sort of the whole union is needed to keep rows apart
    if (!dalas.isEmpty()) {
        // UNION ALL keeps the rows as they come, without the sort that a plain UNION needs to find
        // repeats.
        db::Query q(c, dalas.join(QStringLiteral(" UNION ALL ")));
        for (q.open(); !q.eof(); q.next()) {
            SalidzinasanasRinda x = precesRinda(q);
            x.DAUDZUMS = q.field(4).asDouble();
            x.PZ_DAUDZUMS = q.field(5).asDouble();
            x.SUMMA = q.field(6).asDouble();
            x.PZ_SUMMA = q.field(7).asDouble();
            x.DATUMS = q.field(8).asDate();
            x.NR_PAVADZ = q.field(9).asString().trimmed();
            x.STATUSS = q.field(10).asInt();
            x.NODALA = q.field(11).asString().trimmed();
            // It is 0 for goods on no waybill, which tells the caller that there is no waybill to
            // open for the row.
            x.ISPAVADZ = q.field(12).asInt64();
            r.push_back(std::move(x));
        }
    }
    {
        // PARI reads from PASUT, so PASUT has to stand first in the WITH list.
        db::Query q(c, QStringLiteral("WITH PASUT AS (") + pasutRindas + QStringLiteral("), PARI AS (") +
                           paruSummas + QStringLiteral(") ") + pari);
        for (q.open(); !q.eof(); q.next()) {
            SalidzinasanasRinda x = precesRinda(q);
            // Date, number and key are the waybill's here, while client and department are those
            // of the order.
            x.DATUMS = q.field(14).asDate();
            x.NR_PAVADZ = q.field(15).asString().trimmed();
            x.NODALA = q.field(16).asString().trimmed();
            x.ISPAVADZ = q.field(17).asInt64();
            for (int statuss : {3, 4}) {
                // Each kind takes five columns in a row: quantity, waybill quantity, amount,
                // waybill amount, count. Kind 3 starts at column 4 with its count at 8, kind 4 at
                // column 9 with its count at 13. A new column ahead of them shifts these numbers
                // and 14 to 17 above.
                const int k = statuss == 3 ? 4 : 9;
                // The query lets a row through when either kind has pairs, so each kind is tested
                // again by its own count. Goods that differ in both quantity and price give two
                // rows.
                if (q.field(k + 4).asInt() <= 0) continue;
                SalidzinasanasRinda y = x;
                y.STATUSS = statuss;
                y.DAUDZUMS = q.field(k).asDouble();
                y.PZ_DAUDZUMS = q.field(k + 1).asDouble();
                y.SUMMA = q.field(k + 2).asDouble();
                y.PZ_SUMMA = q.field(k + 3).asDouble();
                r.push_back(std::move(y));
            }
        }
    }
    // by article, goods name and client, the rest only to make the order repeatable; a row equal to
    // another in every shown field is shown once
    const auto visi = [](const SalidzinasanasRinda& x) {
        // Every field of the row is listed, and a field added to the struct belongs here too, or
        // rows differing only in it would be merged. Sorting and comparing must use the same list,
        // because std::unique only finds equal rows that stand next to each other.
        return std::tie(x.ARTIKULS, x.PRECE, x.KLIENTS, x.ISPRECE, x.STATUSS, x.DATUMS, x.NR_PAVADZ, x.NODALA,
                        x.ISPAVADZ, x.DAUDZUMS, x.PZ_DAUDZUMS, x.SUMMA, x.PZ_SUMMA);
    };
    std::sort(r.begin(), r.end(), [&](const auto& x, const auto& y) { return visi(x) < visi(y); });
    r.erase(std::unique(r.begin(), r.end(), [&](const auto& x, const auto& y) { return visi(x) == visi(y); }),
            r.end());
    return r;
}

bool PasutPZSalidzinasanaXlsx(const std::vector<SalidzinasanasRinda>& rindas, const QString& fails) {
    // The columns are declared first, then each line is filled by column name and inserted. A name
    // in `vertibas` must therefore be spelled as in `kolonnas`. Any refusal on the way abandons
    // the file and returns false.
    TExcelExport x(fails);
    // kinds of the writer: 1 text, 6 number, 9 date
    const std::pair<const char*, int> kolonnas[] = {
        {"ARTIKULS", 1},   {"PRECE", 1},     {"DAUDZ_PASUTITS", 6}, {"DAUDZ_SANEMTS", 6},
        {"CENA_PASUT", 6}, {"CENA_PZ", 6},   {"STATUSS", 1},        {"KLIENTS", 1},
        {"DATUMS", 9},     {"PZ_NUMURS", 1}, {"NODALA", 1}};
    for (const auto& [k, v] : kolonnas)
        if (!x.AddColumn(QString::fromLatin1(k), v)) {
            x.Atmest();
            return false;
        }
    const auto skaitlis = [](std::optional<double> v) {
        // Fifteen significant digits keep the decimal value without binary noise, so 0.1 is
        // written as 0.1. QString::number uses a point whatever the locale. A missing price
        // becomes an empty cell and not a zero.
        return v ? QString::number(*v, 'g', 15) : QString();
    };
    for (const SalidzinasanasRinda& r : rindas) {
        const std::pair<const char*, QString> vertibas[] = {
            {"ARTIKULS", r.ARTIKULS},
            {"PRECE", r.PRECE},
            {"DAUDZ_PASUTITS", QString::number(r.DAUDZUMS, 'g', 15)},
            {"DAUDZ_SANEMTS", QString::number(r.PZ_DAUDZUMS, 'g', 15)},
            {"CENA_PASUT", skaitlis(r.CenaPasut())},
            {"CENA_PZ", skaitlis(r.CenaPZ())},
            {"STATUSS", r.StatussVardiem()},
            {"KLIENTS", r.KLIENTS},
            {"DATUMS", core::dateText(r.DATUMS)},
            {"PZ_NUMURS", r.NR_PAVADZ},
            {"NODALA", r.NODALA}};
        for (const auto& [k, v] : vertibas)
            x.SetValue(QString::fromLatin1(k), v);
        if (!x.InsertLine()) {
            // a comparison cut short is no comparison: nothing is left to be taken for the whole
            x.Atmest();
            return false;
        }
    }
    // Success is known only now: the result of closing the file is the result of the whole export.
    return x.Close();
}
