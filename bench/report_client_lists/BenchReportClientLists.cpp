// The sold goods with clients and certificates (pages and workbook) and the goods-by-clients quantity
// table for 21 clients, both for June 2024 on the shared report data set, each beside bare SQL reading
// the same rows, the printed lines and totals checked equal to the bare's before timing. The data set's
// clients have no group, which the first report joins: the run lends them one and takes it back at its end
// (and at its start, after a run that stopped half-way). bench_report_client_lists [database [name filter]]
#include "../reportdata/ReportData.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/registry/RegKey.h"
#include "reports/goods/PrRealizAtskCrastelForm.h"
#include "reports/goods/PrRealizPreceKlientsTab2Form.h"

#include <QTemporaryDir>

namespace {

// Each section of the run takes the same path. One lambda prepares the form, another reads the
// same rows with hand-written SQL, and both leave their results in locals captured by reference.
// Each runs once untimed so that these locals can be compared, and a difference throws before
// anything is timed. Only then does laiki get the same two lambdas, so what is timed is exactly
// what was checked.
constexpr int reizes = 3;

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        const atskaisuDati::AtskaisuMape mape(true);
        const QDate jun1(2024, 6, 1), jun30(2024, 6, 30);
        // Declared outside both sections, so the group lasts through the checks and the timing of
        // each. As a local declared after dm it is destroyed before dm, while the connection still
        // exists.
        atskaisuDati::KlientuGrupa grupa(c, 990002);
        if (ietvert("sold goods with clients")) {
            std::unique_ptr<TPrRealizAtskCrastel> f(new TPrRealizAtskCrastel(c));
            f->UzstaditPeriodu(jun1, jun30);
            int lapas = 0, rindas = 0, izdrukatas = 0;
            double daudzums = 0, iepirkums = 0, realizacija = 0;
            // Kept outside the lambda because the checks below read the printed lines and totals
            // from the last prepared document.
            rep::Document dok;
            const auto forma = [&] {
                dok = f->QuickRep1.prepare();
                lapas = int(dok.pages.size());
            };
            // The snapshot is opened inside the lambda, so its cost falls within every timed run.
            // Declared before the query, it also outlives it.
            const auto bare = [&] {
                // a snapshot of its own, as the report reads: the period's lines with every text the form
                // and its workbook show, summed as its totals are
                const auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                // Column 11 is the amount after both percentages, with a null percentage leaving
                // its factor at 1: CENA 10, DAUDZUMS 2, PIECENOJ null and SKONTO_ATL -10 give 10 *
                // 1 * 2 * 0.90 = 18. SKONTO_ATL is added, so a negative value lowers the amount.
                // The joins are inner: a line whose client has no group drops out, which is why
                // the group is lent first.
                db::Query q(
                    c,
                    QStringLiteral(
                        "SELECT G.GNOS, K.IDKODS, PG.GNOS, P.ARTIKULS, P.GNOS, P.MERVIENIBA, D.GNOS, "
                        "L.PRECKOMENT, H.DATUMS, L.DAUDZUMS, L.IEP_CENA * L.DAUDZUMS, L.CENA * (1 + "
                        "COALESCE(L.PIECENOJ, 0) / 100) * L.DAUDZUMS * (1.00 + COALESCE(L.SKONTO_ATL, 0) / "
                        "100.00), L.ISSERTIF, P.NERIEPCENUUSER FROM O_PAVOUT H JOIN O_PRCOUT L ON L.ISPAVOUT "
                        "= H.ISN JOIN N_KLPREC P ON P.ISN = L.ISPRECE JOIN N_PRGRUP PG ON PG.ISN = "
                        "P.ISPRGRUPA JOIN N_KLIENT K ON K.ISN = H.ISKLIENT JOIN N_KLGRUP G ON G.ISN = "
                        "K.ISKLGRUPA JOIN N_DEPART D ON D.ISN = H.ISNODALA WHERE H.DATUMS BETWEEN :NO AND "
                        ":LIDZ ORDER BY H.DATUMS, G.GNOS, K.IDKODS, L.ISN"),
                    tr.get());
                q.setParam(u"NO", QDateTime(jun1, QTime(0, 0)));
                q.setParam(u"LIDZ", QDateTime(jun30, QTime(0, 0)));
                // The lambda runs several times over the same captured variables. Without this
                // reset the count and the sums would pile up from run to run.
                rindas = 0;
                daudzums = iepirkums = realizacija = 0;
                for (q.open(); !q.eof(); q.next()) {
                    // The text columns 0 to 8 are converted and thrown away, so that the bare side
                    // pays for making them too. Columns 9 to 11 are read as numbers below.
                    for (int k = 0; k < 9; ++k)
                        (void)q.field(k).asString();
                    daudzums += q.field(9).asDouble();
                    iepirkums += q.field(10).asDouble();
                    realizacija += q.field(11).asDouble();
                    ++rindas;
                }
            };
            // each side once, untimed: the printed lines and totals against the bare's
            forma();
            bare();
            izdrukatas = atskaisuDati::izdrukatasDetalas(dok);
            // Holds the first difference found, empty while there is none. A wrong line count
            // comes first, since it would usually explain wrong totals as well.
            std::string kluda = izdrukatas != rindas ? std::to_string(izdrukatas) + " lines printed, " +
                                                           std::to_string(rindas) + " bare"
                                                     : std::string();
            // The first pair fixes the element type that the braced ones after it take. The
            // element numbers do not follow the order of the sums: QRExpr3 is the purchase amount,
            // QRExpr2 the sales amount and QRExpr4 their difference.
            for (const auto& [elements, bareSumma] : {std::pair{"QRExpr1", daudzums},
                                                      {"QRExpr3", iepirkums},
                                                      {"QRExpr2", realizacija},
                                                      {"QRExpr4", realizacija - iepirkums}}) {
                const auto v = atskaisuDati::izdrukataisSkaitlis(dok, QString::fromLatin1(elements));
                // A total that was not found counts as a difference. Both sides go through the
                // same conversion to cents, so noise from adding doubles in another order does not
                // fail the check.
                if (kluda.empty() && (!v || core::moneyCents(*v) != core::moneyCents(bareSumma)))
                    kluda = QStringLiteral("total %1 printed %2, bare %3")
                                .arg(QLatin1String(elements),
                                     v ? QString::number(*v, 'f', 2) : QStringLiteral("none"))
                                .arg(bareSumma, 0, 'f', 2)
                                .toStdString();
            }
            if (!kluda.empty()) throw std::runtime_error("sold goods with clients: " + kluda);
            std::printf(
                "sold goods with clients: %d lines, %d pages, workbook written; the lines and the four "
                "totals equal to the bare's\n",
                rindas, lapas);
            atskaisuDati::rinda("bench_report_client_lists", "sold goods with clients, June 2024",
                                laiki(reizes, forma, bare));
        }
        if (ietvert("goods by 21 clients")) {
            std::unique_ptr<TPrRealizPreceKlientsTab2> f(new TPrRealizPreceKlientsTab2(c));
            f->UzstaditPeriodu(jun1, jun30);
            QVariantList klienti;
            for (int i = 0; i < TPrRealizPreceKlientsTab2::KolonnuSkaits; ++i)
                klienti << qint64(atskaisuDati::pirmaisKlients + i);
            // Set before the first prepare, and the bare side binds the same list, so both sides
            // cover the same clients.
            f->UzstaditOpciju(QStringLiteral("KlientuSaraksts"), klienti);
            int lapas = 0, rindas = 0;
            rep::Document dok;
            std::vector<double> kopa;
            const auto forma = [&] {
                dok = f->QuickRep1.prepare();
                lapas = int(dok.pages.size());
            };
            const auto bare = [&] {
                // the clients' columns by name, then each goods item's quantity per client in one grouped
                // read, added into its client's column
                const auto tr = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                QString vietas;
                // Builds one placeholder per client, ":K0, :K1" and so on up to ":K20" for 21
                // clients. The names must match those bound in sagatavot.
                for (int i = 0; i < klienti.size(); ++i)
                    vietas += (i ? QStringLiteral(", :K") : QStringLiteral(":K")) + QString::number(i);
                // Both statements are prepared here on the one snapshot with the same parameters.
                const auto sagatavot = [&](const QString& sql) {
                    auto q = std::make_unique<db::Query>(c, sql, tr.get());
                    q->setParam(u"NO", QDateTime(jun1, QTime(0, 0)));
                    q->setParam(u"LIDZ", QDateTime(jun30, QTime(0, 0)));
                    for (int i = 0; i < klienti.size(); ++i)
                        q->setParam(QStringLiteral("K%1").arg(i), klienti[i].toLongLong());
                    return q;
                };
                // Shared by both statements, so a client met in the quantities also has a column.
                // A condition added to one statement alone would break that.
                const QString no = QStringLiteral(" FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT "
                                                  "JOIN N_KLPREC P ON P.ISN = L.ISPRECE JOIN "
                                                  "N_KLIENT K ON K.ISN = H.ISKLIENT JOIN N_PRGRUP G ON G.ISN "
                                                  "= P.ISPRGRUPA WHERE H.DATUMS "
                                                  "BETWEEN :NO AND :LIDZ AND H.ISKLIENT IN (%1)")
                                       .arg(vietas);
                QHash<qint64, int> kolonna;
                auto k = sagatavot(QStringLiteral("SELECT K.ISN, K.GNOS, K.IDKODS") + no +
                                   QStringLiteral(" GROUP BY K.ISN, K.GNOS, K.IDKODS ORDER BY 2, 1"));
                // Numbers the columns from 0 in order of name, then ISN. The size is taken before
                // the insert, so the first client gets 0. A client without sales in the period
                // gets no column.
                for (k->open(); !k->eof(); k->next())
                    kolonna.insert(k->field(0).asInt64(), int(kolonna.size()));
                kopa.assign(kolonna.size(), 0.0);
                // Starts from the rows of the first read, and the loop below adds those of the
                // second.
                rindas = int(kolonna.size());
                auto q =
                    sagatavot(QStringLiteral("SELECT P.ARTIKULS, P.GNOS, P.ISN, H.ISKLIENT, K.GNOS, "
                                             "SUM(L.DAUDZUMS)") +
                              no + QStringLiteral(" GROUP BY P.ARTIKULS, P.GNOS, P.ISN, H.ISKLIENT, K.GNOS"));
                for (q->open(); !q->eof(); q->next()) {
                    (void)q->field(1).asString();
                    // value() gives 0 for an unknown key, so a client missing from kolonna would
                    // silently be added to the first column. The shared condition and snapshot
                    // rule that out.
                    kopa[size_t(kolonna.value(q->field(3).asInt64()))] += q->field(5).asDouble();
                    ++rindas;
                }
            };
            // each side once, untimed: every client column's printed total against the bare's
            forma();
            bare();
            // Goes by the columns found, which may be fewer than the clients asked for. The form's
            // elements count from 1, so kopa[0] is checked against QRExprK1.
            for (size_t i = 0; i < kopa.size(); ++i) {
                const auto v = atskaisuDati::izdrukataisSkaitlis(dok, QStringLiteral("QRExprK%1").arg(i + 1));
                // Quantities are compared to the thousandth: 12.3451 and 12.3454 both become 12345
                // and pass, while 12.345 and 12.347 differ.
                if (!v || qRound64(*v * 1000) != qRound64(kopa[i] * 1000))
                    throw std::runtime_error(
                        QStringLiteral("goods by 21 clients: column %1 printed %2, bare %3")
                            .arg(i + 1)
                            .arg(v ? QString::number(*v) : QStringLiteral("none"))
                            .arg(kopa[i])
                            .toStdString());
            }
            std::printf(
                "goods by 21 clients: %d rows read, %d pages; the %zu client columns' totals equal to the "
                "bare's\n",
                rindas, lapas, kopa.size());
            atskaisuDati::rinda("bench_report_client_lists", "goods by 21 clients table, June 2024",
                                laiki(reizes, forma, bare));
        }
    });
}
