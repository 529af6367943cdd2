// The unfulfilled orders with the goods' free stock, one department's ordered, issued, stock and free
// balance, and the ordered goods by clients as a table (one goods group), each prepared whole (queries,
// figures, pages, workbook) for a month and for a year beside bare SQL reading the same rows in a
// read-only snapshot of its own, on the shared report data set (bench_reportdata). The data set holds no
// orders: 500,000 order lines (25,000 orders of 20 lines over its five years, every fourth to a supplier,
// every tenth line unapproved, two lines in three shipped in part or whole) are committed for the run and
// taken away again at its end (and at its start, after a run that did not finish), with the current
// stock rows of every twentieth goods item in each department.
// bench_report_order_balances [database [name filter]]
#include "../reportdata/ReportData.h"
#include "platform/db/Query.h"
#include "reports/payment-reports/PrNeizpildPasutijumiForm.h"
#include "reports/payment-reports/PrPasutAtlikRealizForm.h"
#include "reports/payment-reports/PrPasutPaKlientiemDaudzForm.h"

namespace {

// Orders, not lines: each gets 20 lines in piepildit, hence the pasutijumi * 20 in the message
// printed after the fill.
constexpr int reizes = 3, pasutijumi = 25000;
const char* const bench = "bench_report_order_balances";

using atskaisuDati::izpilditSaglabajot;
using atskaisuDati::periodaParametri;
using atskaisuDati::Periods;

// Order lines go before the orders, as they are found only through the order's number. The stock
// rows carry no mark of the run, so all rows of the data set's departments are deleted, from
// pirmaNodala up to but not including pirmaNodala + nodalas.
void novakt(db::Connection& c) {
    izpilditSaglabajot(
        c, QStringLiteral("DELETE FROM O_PASPRC WHERE ISPASPAV IN (SELECT ISN FROM O_PASPAV WHERE "
                          "NR_PAVADZ STARTING WITH 'BENCH-PAS-')"));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM O_PASPAV WHERE NR_PAVADZ STARTING WITH 'BENCH-PAS-'"));
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM O_TEKATLIK WHERE ISNODALA >= %1 AND ISNODALA < %2")
                              .arg(atskaisuDati::pirmaNodala)
                              .arg(atskaisuDati::pirmaNodala + atskaisuDati::nodalas));
}

// Order I: a day of the five years, a client and a department; its lines the data set's goods. Every
// twentieth goods item has a current stock row in each department.
void piepildit(db::Connection& c) {
    izpilditSaglabajot(c, atskaisuDati::tekosieAtlikumi(1));
    for (int no = 0; no < pasutijumi; no += 2500)
        izpilditSaglabajot(
            c,
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE I INTEGER = %1; DECLARE J INTEGER; DECLARE H INTEGER; DECLARE D "
                "TIMESTAMP; DECLARE Q INTEGER; BEGIN WHILE (I < %2) DO BEGIN D = DATEADD(MOD(:I * 7, %3) DAY "
                "TO CAST('%4' AS TIMESTAMP)); INSERT INTO O_PASPAV (PIEGADPIRCEJS, DATUMS, DAT_PIEGADE, "
                "NR_PAVADZ, ISKLIENT, ISNODALA, NELEGALIZ) VALUES (IIF(MOD(:I, 4) = 0, 1, 2), :D, DATEADD(3 "
                "DAY TO :D), 'BENCH-PAS-' || :I, %5 + MOD(:I * 13, %6), %7 + MOD(:I, %8), 'F') RETURNING ISN "
                "INTO :H; J = 0; WHILE (J < 20) DO BEGIN Q = 1 + MOD(:J, 5); INSERT INTO O_PASPRC (ISPASPAV, "
                "ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ) VALUES (:H, %9, :Q, IIF(MOD(:I + :J, 10) = "
                "0, "
                "0, :Q), IIF(MOD(:J, 3) = 0, 0, IIF(MOD(:J, 3) = 1, 1, :Q))); J = J + 1; END I = I + 1; END "
                "END")
                .arg(no)
                .arg(std::min(no + 2500, pasutijumi))
                .arg(atskaisuDati::dienas)
                .arg(QLatin1String(atskaisuDati::sakums))
                .arg(atskaisuDati::pirmaisKlients)
                .arg(atskaisuDati::klienti)
                .arg(atskaisuDati::pirmaNodala)
                .arg(atskaisuDati::nodalas)
                .arg(atskaisuDati::prece()));
    // Firebird does not refresh index selectivity as rows are inserted, and its optimizer chooses
    // plans by it. Without this step both the forms and the bare statements could be planned as if
    // the order tables were still as they were before the fill.
    for (const char* i : {"O_PASPAV_DATUMS", "O_PASPAV_PIEGADE_NR", "O_PASPAV_NODALA_DAT",
                          "O_PASPRC_ISPASPAV", "O_PASPRC_ISPRECE", "O_PASPAV_ISKLIENT"})
        izpilditSaglabajot(c, QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(i)));
}

} // namespace

// The orders are filled once, then each report is run for each period with a new form. A section
// supplies a form, the names of the printed elements and a lambda that builds the expected lines
// from bare SQL. salidzinat gets all three, and the lambda does its reads in the transaction it is
// handed.
int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        atskaisuDati::AtskaisuMape mape;
        db::Connection& c = dm->c();
        novakt(c);
        // Declared after dm, so it is destroyed first, while the connection its clean-up uses
        // still exists. It also stands before the fill, so that a fill that breaks off halfway is
        // covered too.
        const atskaisuDati::RindasAtdot atdot([&c] { novakt(c); });
        QElapsedTimer t;
        t.start();
        piepildit(c);
        std::printf("%d order lines committed in %.1f s; %d current stock rows\n", pasutijumi * 20,
                    t.elapsed() / 1000.0,
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")));

        // Both periods lie inside the data set's five years, and the month is part of the year, so
        // the two timings show how a report grows with the length of its period.
        const Periods periodi[] = {{"a month", QDate(2023, 3, 1), QDate(2023, 3, 31)},
                                   {"a year", QDate(2023, 1, 1), QDate(2023, 12, 31)}};
        // The + 0 turns the key into an expression that the index on O_PASPAV.ISN cannot serve.
        // That leads the optimizer to start from the orders, chosen by date, and to fetch their
        // lines through ISPASPAV. The text begins and ends with a space because it is joined
        // between other fragments.
        const QString pasutijumuRindas =
            QStringLiteral(" FROM O_PASPAV JOIN O_PASPRC ON O_PASPRC.ISPASPAV = O_PASPAV.ISN + 0 ");
        // The end is exclusive, so orders with a time of day on the last date of the period are
        // still inside.
        const QString periods = QStringLiteral("O_PASPAV.DATUMS >= :DATNO AND O_PASPAV.DATUMS < :DATBEIGAS");
        for (const Periods& p : periodi) {
            const db::Params pp = periodaParametri(p);
            if (ietvert("unfulfilled")) {
                TPrNeizpildPasutijumi f(c);
                // Used in both statements below, so stock is read for exactly the goods and
                // departments that have an unshipped line. A missing quantity counts as 0. The
                // test is made per line: one with nothing approved but 3 shipped gives -3 and is
                // left out, rather than reducing the other lines of its group.
                const QString neatkrauts = QStringLiteral(
                    " AND COALESCE(O_PASPRC.APSTIPRIN_DAUDZ, 0) - COALESCE(O_PASPRC.ATKR_DAUDZ, 0) > 0");
                // The lambda below reads these columns by position, so a column added in the
                // middle shifts its indexes: 3 and 5 are the article and the name, 6 the
                // department, 7 the goods, and 11 to 13 the sums. The supplier and the address are
                // joined with LEFT JOIN, so that a line without them is kept.
                const QString rindas =
                    QStringLiteral(
                        "SELECT K.GNOS, K.ISN, O_PASPAV.ISKLSTRV, G.ARTIKULS, G.ARTIKULS7, G.GNOS, "
                        "O_PASPAV.ISNODALA, O_PASPRC.ISPRECE, G.ISPRKLIENT, S.GNOS, V.GNOS, "
                        "SUM(COALESCE(O_PASPRC.APSTIPRIN_DAUDZ, 0)), SUM(COALESCE(O_PASPRC.ATKR_DAUDZ, 0)), "
                        "SUM(COALESCE(O_PASPRC.APSTIPRIN_DAUDZ, 0) - COALESCE(O_PASPRC.ATKR_DAUDZ, 0))") +
                    pasutijumuRindas +
                    QStringLiteral("JOIN N_KLIENT K ON K.ISN = O_PASPAV.ISKLIENT JOIN N_KLPREC G ON G.ISN = "
                                   "O_PASPRC.ISPRECE LEFT JOIN N_KLIENT S ON S.ISN = G.ISPRKLIENT LEFT JOIN "
                                   "N_KL_STRV V ON V.ISN = O_PASPAV.ISKLSTRV WHERE ") +
                    periods + neatkrauts +
                    QStringLiteral(
                        " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11 ORDER BY 1, 2, 3, 4, 6, 8, 7");
                // DISTINCT is needed before the join to the stock. Goods standing on three order
                // lines of a department would otherwise meet their stock row three times, and a
                // stock of 5 would be summed to 15.
                const QString atlikumi =
                    QStringLiteral("SELECT T.ISPRECE, T.ISNODALA, SUM(T.ATLIKUMS) FROM (SELECT DISTINCT "
                                   "O_PASPRC.ISPRECE, O_PASPAV.ISNODALA") +
                    pasutijumuRindas + QStringLiteral("WHERE ") + periods + neatkrauts +
                    QStringLiteral(") P JOIN O_TEKATLIK T ON T.ISPRECE = P.ISPRECE AND T.ISNODALA = "
                                   "P.ISNODALA GROUP BY 1, 2");
                // each line: its goods, the stock of its goods in its department, ordered, shipped and
                // unshipped, the free stock and what is missing
                atskaisuDati::salidzinat(
                    bench, reizes, c, f, p, "unfulfilled orders",
                    {"QRDBText1", "QRDBText3", "shTekAtlikums", "QRDBText5", "QRDBText6", "QRDBText7",
                     "shBrivaisAtlikums", "shTrukstosais"},
                    [&](db::Transaction& tr, const QStringList& maskas) {
                        // Stock by goods and department, in that order; the lookup below builds
                        // its key the same way from columns 7 and 6.
                        QHash<QPair<qint64, qint64>, double> tek;
                        for (const auto& r : atskaisuDati::lasitRindas(c, atlikumi, pp, &tr))
                            tek.insert({r[0].toInt64(), r[1].toInt64()}, r[2].toDouble());
                        QStringList out;
                        for (const auto& r : atskaisuDati::lasitRindas(c, rindas, pp, &tr)) {
                            // Goods without a stock row give 0. Each line is set against the full
                            // stock, not against what the lines before it have left. With 3 in
                            // stock, 5 approved and 1 shipped, 4 are unshipped, the free stock is
                            // -1 and 1 is missing.
                            const double t = tek.value({r[7].toInt64(), r[6].toInt64()}),
                                         neatkr = r[13].toDouble();
                            // The values must follow the order of the element names given to
                            // salidzinat, as each is printed with the mask of its own element.
                            out << atskaisuDati::drukasRinda(
                                maskas, {r[3].toString(), r[5].toString(), t, r[11].toDouble(),
                                         r[12].toDouble(), neatkr, t - neatkr, std::max(neatkr - t, 0.0)});
                        }
                        return out;
                    });
            }
            if (ietvert("free balance")) {
                TPrPasutAtlikRealiz f(c);
                const qint64 nodala = atskaisuDati::pirmaNodala;
                f.UzstaditOpciju(QStringLiteral("IzveletasNodalas"), nodala);
                f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), atskaisuDati::nodalasNo(1));
                // Three parameter sets, so that each statement gets just the names it contains:
                // the stock list takes the department and the last day of the period, sales and
                // receipts the period and the department, and the orders the department alone.
                const db::Params ap{{QStringLiteral("NODALA"), nodala},
                                    {QStringLiteral("STDATUMS"), QDateTime(p.lidz, QTime(0, 0))}};
                db::Params np = pp;
                np.set(QStringLiteral("NODALA"), nodala);
                const db::Params tikaiNodala{{QStringLiteral("NODALA"), nodala}};
                // each goods item of the department's stock list: its stock, the buyers' unapproved and
                // approved but unshipped quantities, the period's sales and receipts, the free stock
                atskaisuDati::salidzinat(
                    bench, reizes, c, f, p, "ordered, issued and free balance",
                    {"QRDBText1", "QRDBText2", "QRDBText3", "shNeapstiprin", "shPasutits", "shIzrakstits",
                     "shSanemts", "shBrivais"},
                    [&](db::Transaction& tr, const QStringList& maskas) {
                        // One map per figure, keyed by goods. They are filled first and looked up
                        // while the stock list is read, so the figures need no joins between each
                        // other that could multiply rows.
                        QHash<qint64, double> pasutits, neapstiprin, izrakstits, sanemts;
                        for (
                            const auto& r : atskaisuDati::lasitRindas(
                                c,
                                QStringLiteral(
                                    "SELECT O_PASPRC.ISPRECE, SUM(COALESCE(O_PASPRC.APSTIPRIN_DAUDZ, 0) - "
                                    "COALESCE(O_PASPRC.ATKR_DAUDZ, 0)), SUM(COALESCE(O_PASPRC.DAUDZUMS, 0) - "
                                    "COALESCE(O_PASPRC.APSTIPRIN_DAUDZ, 0))") +
                                    pasutijumuRindas +
                                    QStringLiteral("WHERE O_PASPAV.PIEGADPIRCEJS = 2 AND O_PASPAV.ISNODALA = "
                                                   ":NODALA GROUP BY O_PASPRC.ISPRECE"),
                                tikaiNodala, &tr)) {
                            // Orders are not limited to the period: all buyers' orders of the
                            // department count, so these two figures are the same for the month
                            // and the year. There is no test per line either: 3 ordered, none
                            // approved and 3 shipped adds 3 to the unapproved and -3 to the
                            // approved but unshipped.
                            pasutits.insert(r[0].toInt64(), r[1].toDouble());
                            neapstiprin.insert(r[0].toInt64(), r[2].toDouble());
                        }
                        // Sales and receipts differ only in their text and target map, so one loop
                        // serves both. std::pair deduces const char* for the literals, which gives
                        // both entries one type despite their different lengths. The map is held
                        // as a pointer so that the rows land in the maps above and not in copies.
                        for (const auto& [sql, kur] :
                             {std::pair{
                                  "SELECT R.ISPRECE, SUM(R.DAUDZUMS) FROM O_PAVOUT P JOIN O_PRCOUT R ON "
                                  "R.ISPAVOUT = P.ISN + 0 WHERE P.DATUMS >= :DATNO AND P.DATUMS < "
                                  ":DATBEIGAS AND P.ISNODALA = :NODALA GROUP BY R.ISPRECE",
                                  &izrakstits},
                              std::pair{
                                  "SELECT R.ISPRECE, SUM(R.DAUDZUMS) FROM O_PAVADZ P JOIN O_PRECE R ON "
                                  "R.ISPAVADZ = P.ISN + 0 WHERE P.DAT_SANEM >= :DATNO AND P.DAT_SANEM < "
                                  ":DATBEIGAS AND P.ISNODALA = :NODALA GROUP BY R.ISPRECE",
                                  &sanemts}})
                            for (const auto& r :
                                 atskaisuDati::lasitRindas(c, QString::fromLatin1(sql), np, &tr))
                                kur->insert(r[0].toInt64(), r[1].toDouble());
                        QStringList out;
                        // The stock list decides which lines exist. Goods that were ordered or
                        // sold but are not in it give no line, and goods in it without movement
                        // show 0 from the empty lookups.
                        for (const auto& r : atskaisuDati::lasitRindas(
                                 c,
                                 QStringLiteral(
                                     "SELECT G.ARTIKULS, G.GNOS, A.ISPRECE, SUM(A.DAUDZUMS) FROM "
                                     "ATLSARNODALA(:NODALA, :STDATUMS) A JOIN N_KLPREC G ON G.ISN = "
                                     "A.ISPRECE GROUP BY G.ARTIKULS, G.GNOS, A.ISPRECE ORDER BY "
                                     "G.ARTIKULS, A.ISPRECE"),
                                 ap, &tr)) {
                            const qint64 k = r[2].toInt64();
                            const double atlikums = r[3].toDouble();
                            // The free stock takes off only what is approved and not yet shipped;
                            // unapproved quantities are shown but not subtracted. With 10 in
                            // stock, 4 approved and unshipped and 3 unapproved, it is 6.
                            out << atskaisuDati::drukasRinda(
                                maskas, {r[0].toString(), r[1].toString(), atlikums, neapstiprin.value(k),
                                         pasutits.value(k), izrakstits.value(k), sanemts.value(k),
                                         atlikums - pasutits.value(k)});
                        }
                        return out;
                    });
            }
            if (ietvert("by clients")) {
                // one goods group: every client of the period in each block of its goods
                TPrPasutPaKlientiemDaudz f(c);
                // The group goes to the form as a condition and to the bare statements as :GRUPA,
                // both from this one value.
                const int grupa = atskaisuDati::pirmaGrupa;
                f.UzstaditNosacijumu(
                    QStringLiteral("PrecuGrupuWhere"),
                    db::Condition().add(QStringLiteral("ISPRGRUPA"), db::Op::Equal, {grupa}));
                db::Params gp = pp;
                gp.set(QStringLiteral("GRUPA"), grupa);
                // Goods, clients and cells are all selected from this same text. That is why each
                // client and each goods item of the table has at least one cell, and no cell falls
                // outside it.
                const QString no =
                    pasutijumuRindas +
                    QStringLiteral("JOIN N_KLIENT K ON K.ISN = O_PASPAV.ISKLIENT JOIN N_KLPREC G "
                                   "ON G.ISN = O_PASPRC.ISPRECE WHERE ") +
                    periods + QStringLiteral(" AND G.ISPRGRUPA = :GRUPA");
                QStringList elementi{QStringLiteral("ShKlients")};
                // The column names follow the form's own block size, so the list keeps its length
                // equal to that of the value rows built below.
                for (int n = 1; n <= TPrPasutPaKlientiemDaudz::BlokaPreces; ++n)
                    elementi << QStringLiteral("Prece%1").arg(n);
                // the goods in blocks of eleven by name, the clients by name, and a line per block and
                // client: its quantity of each of the block's goods (0 in a column past the last goods)
                atskaisuDati::salidzinat(
                    bench, reizes, c, f, p, "ordered goods by clients", elementi,
                    [&](db::Transaction& tr, const QStringList& maskas) {
                        std::vector<qint64> preces;
                        // The order decides which block and column a goods item falls into. The
                        // key after the name settles the order of goods with equal names, which
                        // could otherwise change places between two reads.
                        for (const auto& r : atskaisuDati::lasitRindas(
                                 c,
                                 QStringLiteral("SELECT G.ISN, G.GNOS, G.ARTIKULS") + no +
                                     QStringLiteral(
                                         " GROUP BY G.ISN, G.GNOS, G.ARTIKULS ORDER BY G.GNOS, G.ISN"),
                                 gp, &tr))
                            preces.push_back(r[0].toInt64());
                        std::vector<std::pair<qint64, QString>> klienti;
                        for (const auto& r : atskaisuDati::lasitRindas(
                                 c,
                                 QStringLiteral("SELECT K.ISN, K.GNOS, K.IDKODS") + no +
                                     QStringLiteral(
                                         " GROUP BY K.GNOS, K.ISN, K.IDKODS ORDER BY K.GNOS, K.ISN"),
                                 gp, &tr)) {
                            const QString kods = r[2].toString();
                            // The code goes before the name with a space, and the cut to 50
                            // characters applies to the two together, so a long code shortens the
                            // name. Without a code the name stands alone, with no leading space.
                            klienti.emplace_back(
                                r[0].toInt64(),
                                (kods.isEmpty() ? r[1].toString() : kods + u' ' + r[1].toString()).left(50));
                        }
                        // The ordered quantity by client and goods, whether approved or not. Pairs
                        // that never occur are not stored and read back as 0.
                        QHash<QPair<qint64, qint64>, double> sunas;
                        for (const auto& r : atskaisuDati::lasitRindas(
                                 c,
                                 QStringLiteral(
                                     "SELECT O_PASPAV.ISKLIENT, O_PASPRC.ISPRECE, SUM(O_PASPRC.DAUDZUMS)") +
                                     no + QStringLiteral(" GROUP BY 1, 2"),
                                 gp, &tr))
                            sunas.insert({r[0].toInt64(), r[1].toInt64()}, r[2].toDouble());
                        QStringList out;
                        const size_t bloks = TPrPasutPaKlientiemDaudz::BlokaPreces;
                        // Blocks outside, clients inside: all clients are listed for the first
                        // block before the second begins. With 25 goods and blocks of 11 the
                        // blocks start at 0, 11 and 22, and 4 clients give 12 lines. Clients with
                        // nothing in a block still get their line, all zeros. Without goods there
                        // are no lines at all.
                        for (size_t b = 0; b < preces.size(); b += bloks)
                            for (const auto& [k, teksts] : klienti) {
                                QVariantList v{teksts};
                                // Every row gets a full block of values, whatever the number of
                                // goods left. With 25 goods the last block holds 3, so its other 8
                                // columns are filled with 0; the test on n also keeps the index
                                // inside preces.
                                for (size_t n = b; n < b + bloks; ++n)
                                    v << (n < preces.size() ? sunas.value({k, preces[n]}) : 0.0);
                                out << atskaisuDati::drukasRinda(maskas, v);
                            }
                        return out;
                    });
            }
        }
    });
}
