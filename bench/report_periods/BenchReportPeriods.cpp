// The sales-by-months family prepared whole (query, figures, pages) on the shared report data set
// (bench_reportdata), each beside bare SQL reading the same rows: the sales by goods groups and months
// over the 12 months of 2024 in all departments (over all of them at once, and department by
// department ordered by the period total), received, sold and balances over 10 months of 5 departments,
// the goods ABC and the sufficiency over a quarter, the sales by 14 departments with stock over a month
// and the sales-by-days list of a month over the 5,000 goods one department holds.
// bench_report_periods [database [name filter]]
#include "../reportdata/ReportData.h"
#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/Vaicajumi.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "reports/goods/PrPrecuPietiekamibaForm.h"
#include "reports/goods/PrRealizPaNodalamQuorvelForm.h"
#include "reports/goods/PrRealizPrecGrupForm.h"
#include "reports/goods/PrRealizPrecGrupIzrSanAtlikForm.h"
#include "reports/goods/PrZovadeABCForm.h"
#include "reports/goods/RealizPaDienamDati.h"
#include "schema/tool/Schema.h"
#include "sesija/Vaicajumi.h"

#include <QFileInfo>

#include <array>
#include <map>
#include <memory>
#include <tuple>

namespace {

constexpr int reizes = 3;
int lasit(db::Connection& c, db::Transaction& tr, const QString& sql, const QDate& no, const QDate& lidz) {
    db::Query q(c, sql, &tr);
    for (const char* n : {"DAT_NO", "DATNO"})
        if (sql.contains(QLatin1Char(':') + QLatin1String(n)))
            q.setParam(QString::fromLatin1(n), QDateTime(no, QTime(0, 0)));
    for (const char* n : {"DAT_LIDZ", "DATLIDZ"})
        if (sql.contains(QLatin1Char(':') + QLatin1String(n)))
            q.setParam(QString::fromLatin1(n), QDateTime(lidz, QTime(0, 0)));
    int n = 0;
    for (q.open(); !q.eof(); q.next())
        ++n;
    return n;
}

// The data set's first departments, by their consecutive keys.
db::Condition nodalas(const QString& kolonna, int skaits) {
    return db::Condition().add(kolonna, db::Op::Between,
                               {atskaisuDati::pirmaNodala, atskaisuDati::pirmaNodala + skaits - 1});
}

// Sales grouped by date, goods item, department and client, as the form reads them: without returns
// from buyers, which its runs here leave out.
QString realizacijaBare(const QString& nodala) {
    const QString w = nodala.isEmpty() ? QString() : QStringLiteral(" AND H.ISNODALA = ") + nodala;
    return QStringLiteral(
               "SELECT R.DATUMS, R.ISPRECE, R.ISNODALA, R.ISKLIENT, SUM(R.D), K.GNOS, K.ARTIKULS FROM ("
               "SELECT H.DATUMS, L.ISPRECE, H.ISNODALA, H.ISKLIENT, L.DAUDZUMS D FROM O_PAVOUT H JOIN "
               "O_PRCOUT L ON L.ISPAVOUT = H.ISN WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ%1) R JOIN "
               "N_KLPREC K ON K.ISN = R.ISPRECE JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA JOIN N_KLIENT C ON "
               "C.ISN = R.ISKLIENT GROUP BY 1, 2, 3, 4, 6, 7 ORDER BY 7, 6, 2")
        .arg(w);
}

using atskaisuDati::izpilditSaglabajot;

// The data set keeps no client groups, and no current stock unless a bench recounted it: the run lends
// each of 14 departments 5,000 goods in stock where the goods item has no stock row there (a goods item,
// department and approval have one row, and a recounted one stays as it is) and the clients one group,
// and takes them back at its end (and at its start, after a run that stopped half-way). The stock table's
// insert trigger gives every row a key of its own, so each lent row is moved to the lent key range after its
// insert: rows left with the trigger's keys could not be told from the data set's and stayed behind, each run
// adding 70,000.
class Aizdevums {
public:
    explicit Aizdevums(db::Connection& c) : m_c(c), m_grupa(c, 990001) {
        atdot();
        db::SaveScope s(c);
        const auto atslegas = [&] {
            return db::scalar<int>(
                c, QStringLiteral(
                       "SELECT COUNT(*) FROM O_TEKATLIK WHERE NELEGALIZ = 'F' AND ISNODALA BETWEEN %1 "
                       "AND %2 AND ISPRECE - (ISNODALA - %1) * %3 BETWEEN %4 AND %5")
                       .arg(atskaisuDati::pirmaNodala)
                       .arg(atskaisuDati::pirmaNodala + Nodalas - 1)
                       .arg(Preces)
                       .arg(atskaisuDati::pirmaPrece)
                       .arg(atskaisuDati::pirmaPrece + Preces - 1));
        };
        const int bija = atslegas();
        c.executeImmediate(
            QStringLiteral("EXECUTE BLOCK AS DECLARE D INTEGER = 0; DECLARE I INTEGER; DECLARE K INTEGER; "
                           "BEGIN WHILE (D < %4) DO BEGIN I = 0; WHILE (I < %5) DO BEGIN "
                           "IF (NOT EXISTS (SELECT 1 FROM O_TEKATLIK WHERE ISPRECE = %2 + :D * %5 + :I AND "
                           "ISNODALA = %3 + :D AND NELEGALIZ = 'F')) THEN BEGIN "
                           "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) "
                           "VALUES (%2 + :D * %5 + :I, %3 + :D, 'F', MOD(:I, 40)) RETURNING ISN INTO :K; "
                           "UPDATE O_TEKATLIK SET ISN = %1 + :D * %5 + :I WHERE ISN = :K; END I = I + 1; END "
                           "D = D + 1; END END")
                .arg(PirmaisAtlikums)
                .arg(atskaisuDati::pirmaPrece)
                .arg(atskaisuDati::pirmaNodala)
                .arg(Nodalas)
                .arg(Preces),
            &c.shared());
        // what cannot be found by its lent key would not be taken back: nothing is lent then
        const int lenti = db::scalar<int>(
            c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK WHERE ISN >= %1").arg(PirmaisAtlikums));
        if (lenti != Nodalas * Preces - bija || atslegas() != Nodalas * Preces)
            throw std::runtime_error(
                QStringLiteral("bench_report_periods: %1 of the %2 lent stock rows found "
                               "by their lent keys; nothing lent")
                    .arg(lenti)
                    .arg(Nodalas * Preces - bija)
                    .toStdString());
        s.commit();
        // the data set took its index statistics before it had stock rows; with none the engine finds a
        // goods item's stock in a department through the department's index over all its rows
        for (const char* i : {"O_TEKATLIK_PRECE", "O_TEKATLIK_ISNODALA"})
            izpildit(c, QStringLiteral("SET STATISTICS INDEX ") + QLatin1String(i));
    }
    ~Aizdevums() { atdot(); }

private:
    static constexpr int PirmaisAtlikums = 900000000, Nodalas = 14, Preces = 5000;
    void atdot() {
        izpilditSaglabajot(m_c,
                           QStringLiteral("DELETE FROM O_TEKATLIK WHERE ISN >= %1").arg(PirmaisAtlikums));
    }
    db::Connection& m_c;
    const atskaisuDati::KlientuGrupa m_grupa;
};

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        // a kept data set gets the procedures of this tree first (the sales rows take their value kind)
        if (const QString cels = atskaisuDati::cels(argc, argv); QFileInfo::exists(cels)) {
            db::ConnectParams p;
            p.database = cels;
            for (const QString& f : schema::upgradeDatabase(p))
                std::printf("applied %s\n", qPrintable(f));
        }
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        const atskaisuDati::AtskaisuMape mape;
        const Aizdevums aizdevums(c);
        const QDate gads(2024, 1, 1), dec31(2024, 12, 31), okt31(2024, 10, 31), apr1(2024, 4, 1),
            jun1(2024, 6, 1), jun30(2024, 6, 30);
        QVariantList visas;
        for (int i = 0; i < atskaisuDati::nodalas; ++i)
            visas << atskaisuDati::pirmaNodala + i;

        {
            TPrRealizPrecGrup f(c);
            f.UzstaditPeriodu(gads, dec31);
            // a line per goods item sold in 2024: its article and name, its sales of each month and of
            // the year (the form's lines are its goods items' group footers)
            QStringList elementi{"Nosaukums"};
            for (int k = 1; k <= TPrRealizPrecGrup::Menesi; ++k)
                elementi << QStringLiteral("GrMEN_%1").arg(k);
            elementi << QStringLiteral("GrKOPA");
            // the sales of each department of `nodalas` read by a statement of its own (all at once for
            // none), made into a line per goods item
            const auto menesuRindas = [&](db::Transaction& tr, const QStringList& maskas,
                                          const QVariantList& nodalas) {
                struct Prece {
                    QString nosaukums;
                    std::array<double, TPrRealizPrecGrup::Menesi> menesi{};
                };
                std::map<qint64, Prece> preces;
                for (const QVariant& n : nodalas.isEmpty() ? QVariantList{QVariant()} : nodalas)
                    for (const auto& r : atskaisuDati::lasitRindas(
                             c, realizacijaBare(n.isNull() ? QString() : n.toString()),
                             {{QStringLiteral("DAT_NO"), QDateTime(gads, QTime(0, 0))},
                              {QStringLiteral("DAT_LIDZ"), QDateTime(dec31, QTime(0, 0))}},
                             &tr)) {
                        Prece& p = preces[r[1].toInt64()];
                        p.nosaukums = r[6].toString().trimmed() + u' ' + r[5].toString();
                        const QDate d = r[0].toDateTime().date();
                        const int k = (d.year() - gads.year()) * 12 + d.month() - gads.month();
                        if (k >= 0 && k < TPrRealizPrecGrup::Menesi) p.menesi[size_t(k)] += r[4].toDouble();
                    }
                QStringList out;
                for (const auto& [k, p] : preces) {
                    QVariantList v{p.nosaukums};
                    double kopa = 0;
                    for (double x : p.menesi) {
                        v << x;
                        kopa += x;
                    }
                    v << kopa;
                    out << atskaisuDati::drukasRinda(maskas, v);
                }
                return out;
            };
            if (ietvert("sales by groups and months, 2024, all departments at once"))
                atskaisuDati::salidzinat("bench_report_periods", reizes, c, f,
                                         "sales by groups and months, 2024, all departments at once",
                                         elementi,
                                         [&](db::Transaction& tr, const QStringList& maskas) {
                                             return menesuRindas(tr, maskas, {});
                                         },
                                         {rep::BandKind::GroupFooter});
            f.UzstaditOpciju(QStringLiteral("KartotPecGalaSummas"), true);
            f.UzstaditOpciju(QStringLiteral("NodaluKoks"), visas);
            f.UzstaditOpciju(QStringLiteral("IezimetasNodalas"), visas);
            // the same lines, each goods item's over the twenty departments read one by one, as the form
            // reads them to order its lines by their totals
            if (ietvert("sales by groups and months, 2024, 20 departments by the period total"))
                atskaisuDati::salidzinat(
                    "bench_report_periods", reizes, c, f,
                    "sales by groups and months, 2024, 20 departments by the period total", elementi,
                    [&](db::Transaction& tr, const QStringList& maskas) {
                        return menesuRindas(tr, maskas, visas);
                    },
                    {rep::BandKind::GroupFooter});
        }
        {
            TPrRealizPrecGrupIzrSanAtlik f(c);
            f.UzstaditPeriodu(gads, okt31);
            f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(QStringLiteral("ISNODALA"), 5));
            f.UzstaditOpciju(QStringLiteral("IezimetasNodalas"), visas.mid(0, 5));
            f.UzstaditOpciju(QStringLiteral("NemtAtgriesanu"), true);
            // a line per goods item received, sold or returned by buyers in the five departments: its
            // stock there before the period and at its end, what was received in each month and in all,
            // what was sold (less the returns) in each month and in all; the summary's sums of both
            QStringList elementi{"Nosaukums", "SakAtlik", "BeigAtlik"};
            for (const char* p : {"Pr", "Kop"}) {
                for (const char* veids : {"SAN_", "MEN_"}) {
                    for (int k = 1; k <= TPrRealizPrecGrupIzrSanAtlik::Menesi; ++k)
                        elementi << QLatin1String(p) + QLatin1String(veids) + QString::number(k);
                    elementi << QLatin1String(p) +
                                    (veids[0] == 'S' ? QStringLiteral("KopaSan") : QStringLiteral("KOPA"));
                }
            }
            if (ietvert("received, sold and balances, 10 months of 5 departments"))
                atskaisuDati::salidzinat(
                    "bench_report_periods", reizes, c, f,
                    "received, sold and balances, 10 months of 5 departments", elementi,
                    [&](db::Transaction& tr, const QStringList& maskas) {
                        constexpr int menesi = TPrRealizPrecGrupIzrSanAtlik::Menesi;
                        const QString w = QStringLiteral(" AND H.ISNODALA BETWEEN %1 AND %2")
                                              .arg(atskaisuDati::pirmaNodala)
                                              .arg(atskaisuDati::pirmaNodala + 4);
                        struct Prece {
                            QString nosaukums;
                            std::array<double, menesi> sanemts{}, realizets{};
                            double sak = 0, beig = 0;
                        };
                        std::map<qint64, Prece> preces;
                        const db::Params par{{QStringLiteral("DAT_NO"), QDateTime(gads, QTime(0, 0))},
                                             {QStringLiteral("DAT_LIDZ"), QDateTime(okt31, QTime(0, 0))}};
                        // sales add to the sold, buyers' returns take from it, receipts are the received
                        for (const auto& [galva, rindas, saite, datums, veids, zime] :
                             {std::tuple{"O_PAVOUT", "O_PRCOUT", "ISPAVOUT", "DATUMS", "", 1.0},
                              std::tuple{"O_ATGPAV", "O_ATGPRC", "ISATGPAV", "DATUMS", " AND H.FROM_WHAT = 2",
                                         -1.0},
                              std::tuple{"O_PAVADZ", "O_PRECE", "ISPAVADZ", "DAT_SANEM", "", 0.0}})
                            for (const auto& r : atskaisuDati::lasitRindas(
                                     c,
                                     QStringLiteral(
                                         "SELECT L.ISPRECE, K.ARTIKULS, K.GNOS, H.%4, SUM(L.DAUDZUMS) FROM "
                                         "%1 H "
                                         "JOIN %2 L ON L.%3 = H.ISN JOIN N_KLPREC K ON K.ISN = L.ISPRECE "
                                         "JOIN "
                                         "N_PRGRUP G ON G.ISN = K.ISPRGRUPA JOIN N_KLIENT C ON C.ISN = "
                                         "H.ISKLIENT WHERE H.%4 BETWEEN :DAT_NO AND :DAT_LIDZ%5%6 GROUP BY "
                                         "1, 2, "
                                         "3, 4")
                                         .arg(QLatin1String(galva), QLatin1String(rindas),
                                              QLatin1String(saite), QLatin1String(datums),
                                              QLatin1String(veids), w),
                                     par, &tr)) {
                                Prece& p = preces[r[0].toInt64()];
                                p.nosaukums = r[1].toString().trimmed() + u' ' + r[2].toString();
                                const QDate d = r[3].toDateTime().date();
                                const int k = (d.year() - gads.year()) * 12 + d.month() - gads.month();
                                if (k < 0 || k >= menesi) continue;
                                if (zime == 0)
                                    p.sanemts[size_t(k)] += r[4].toDouble();
                                else
                                    p.realizets[size_t(k)] += zime * r[4].toDouble();
                            }
                        // each goods item's stock in the five departments by the stock procedure, on the
                        // day before the period and on its last day
                        for (const auto& r : atskaisuDati::lasitRindas(
                                 c,
                                 QStringLiteral(
                                     "SELECT P.ISPRECE, SUM(COALESCE((SELECT ATLIKUMS FROM "
                                     "PRECVALID(P.ISPRECE, "
                                     "N.ISN, :SAK)), 0)), SUM(COALESCE((SELECT ATLIKUMS FROM "
                                     "PRECVALID(P.ISPRECE, "
                                     "N.ISN, :BEIG)), 0)) FROM (SELECT L.ISPRECE FROM O_PAVOUT H JOIN "
                                     "O_PRCOUT L "
                                     "ON L.ISPAVOUT = H.ISN WHERE H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ%1 "
                                     "UNION "
                                     "SELECT L.ISPRECE FROM O_ATGPAV H JOIN O_ATGPRC L ON L.ISATGPAV = H.ISN "
                                     "WHERE H.FROM_WHAT = 2 AND H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ%1 "
                                     "UNION "
                                     "SELECT L.ISPRECE FROM O_PAVADZ H JOIN O_PRECE L ON L.ISPAVADZ = H.ISN "
                                     "WHERE H.DAT_SANEM BETWEEN :DAT_NO AND :DAT_LIDZ%1) P CROSS JOIN "
                                     "N_DEPART N "
                                     "WHERE N.ISN BETWEEN %2 AND %3 GROUP BY 1")
                                     .arg(w)
                                     .arg(atskaisuDati::pirmaNodala)
                                     .arg(atskaisuDati::pirmaNodala + 4),
                                 {{QStringLiteral("DAT_NO"), QDateTime(gads, QTime(0, 0))},
                                  {QStringLiteral("DAT_LIDZ"), QDateTime(okt31, QTime(0, 0))},
                                  {QStringLiteral("SAK"), gads.addDays(-1)},
                                  {QStringLiteral("BEIG"), okt31}},
                                 &tr))
                            if (const auto i = preces.find(r[0].toInt64()); i != preces.end()) {
                                i->second.sak = r[1].toDouble();
                                i->second.beig = r[2].toDouble();
                            }
                        QStringList out;
                        std::array<double, menesi> sanemts{}, realizets{};
                        // a line's months and their total, and the same added to the summary's
                        const auto menesiUnKopa = [](QVariantList& v, const std::array<double, menesi>& m,
                                                     std::array<double, menesi>* kopa) {
                            double s = 0;
                            for (size_t k = 0; k < m.size(); ++k) {
                                v << m[k];
                                s += m[k];
                                if (kopa) (*kopa)[k] += m[k];
                            }
                            v << s;
                        };
                        const QVariantList tuksas(3 + 2 * (menesi + 1), QString());
                        for (const auto& [k, p] : preces) {
                            QVariantList v{p.nosaukums, p.sak, p.beig};
                            menesiUnKopa(v, p.sanemts, &sanemts);
                            menesiUnKopa(v, p.realizets, &realizets);
                            out << atskaisuDati::drukasRinda(maskas, v + tuksas.mid(3));
                        }
                        QVariantList v = tuksas;
                        menesiUnKopa(v, sanemts, nullptr);
                        menesiUnKopa(v, realizets, nullptr);
                        out << atskaisuDati::drukasRinda(maskas, v);
                        return out;
                    },
                    {rep::BandKind::GroupFooter, rep::BandKind::Summary});
        }
        {
            TPrZovadeABC f(c);
            f.UzstaditPeriodu(apr1, jun30);
            // each goods item sold in the quarter, most pieces first: its quantity, mean price and sum,
            // its group, and the running sum, its share of the whole, the place and its share of the
            // places
            if (ietvert("goods ABC, Q2 2024"))
                atskaisuDati::salidzinat(
                    "bench_report_periods", reizes, c, f, "goods ABC, Q2 2024",
                    {"ARTIKULS", "QRDBText8", "DAUDZUMS", "Cena", "QRDBText3", "GRUPA", "QRLabel15",
                     "QRLabel17", "QRSysData4", "QRLabel20"},
                    [&](db::Transaction& tr, const QStringList& maskas) {
                        const auto rindas = atskaisuDati::lasitRindas(
                            c,
                            QStringLiteral(
                                "SELECT K.ARTIKULS, K.GNOS, G.GNOS, L.ISPRECE, K.ISPRKLIENT, "
                                "SUM(L.DAUDZUMS), "
                                "SUM((L.CENA*L.DAUDZUMS*(1+COALESCE(L.PIECENOJ,0)/"
                                "100)*(1+COALESCE(L.NODOKLIS,0)/"
                                "100))*(1.00+COALESCE(L.SKONTO_ATL,0)/100.00)), P.GNOS FROM O_PAVOUT H JOIN "
                                "O_PRCOUT L ON L.ISPAVOUT = H.ISN JOIN N_KLPREC K ON K.ISN = L.ISPRECE JOIN "
                                "N_PRGRUP G ON G.ISN = K.ISPRGRUPA JOIN N_KLIENT C ON C.ISN = H.ISKLIENT "
                                "LEFT "
                                "JOIN N_KLIENT P ON P.ISN = K.ISPRKLIENT AND K.ISPRKLIENT > 1 WHERE H.DATUMS "
                                "BETWEEN :DAT_NO AND :DAT_LIDZ GROUP BY 1, 2, 3, 4, 5, 8 ORDER BY 6 DESC, 4"),
                            {{QStringLiteral("DAT_NO"), QDateTime(apr1, QTime(0, 0))},
                             {QStringLiteral("DAT_LIDZ"), QDateTime(jun30, QTime(0, 0))}},
                            &tr);
                        double kopa = 0, kumulativa = 0;
                        for (const auto& r : rindas)
                            kopa += r[6].toDouble();
                        QStringList out;
                        int vieta = 0;
                        for (const auto& r : rindas) {
                            const double daudzums = r[5].toDouble(), summa = r[6].toDouble();
                            kumulativa += summa;
                            ++vieta;
                            const QString piegadatajs = r[7].toString();
                            out << atskaisuDati::drukasRinda(
                                maskas,
                                {r[0].toString(),
                                 piegadatajs.isEmpty()
                                     ? r[1].toString()
                                     : r[1].toString() + QStringLiteral(" / ") + piegadatajs,
                                 daudzums, daudzums != 0 ? QVariant(summa / daudzums) : QVariant(QString()),
                                 summa, r[2].toString(), QString::number(kumulativa, 'f', 2),
                                 kopa != 0 ? QString::number(kumulativa * 100 / kopa, 'f', 3) : QString(),
                                 QString::number(vieta),
                                 QString::number(vieta * 100.0 / double(rindas.size()), 'f', 3)});
                        }
                        return out;
                    });
        }
        {
            TPrPrecuPietiekamiba f(c);
            f.UzstaditPeriodu(apr1, jun30);
            f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(QStringLiteral("ISNODALA"), 5));
            f.UzstaditNosacijumu(QStringLiteral("NodaluNoWhere"), nodalas(QStringLiteral("ISNODALANO"), 5));
            // each goods item sold or transferred out of the five departments in the quarter: its stock
            // there now, its minimum order, what left by transfer and by sale, both together, how many
            // weeks its stock lasts at the quarter's pace (nought when nothing left, none without a
            // stock row) and what left in each of the last three weeks before the quarter's end
            db::Params par{{QStringLiteral("DAT_NO"), QDateTime(apr1, QTime(0, 0))},
                           {QStringLiteral("DAT_LIDZ"), QDateTime(jun30, QTime(0, 0))}};
            for (int n = 1; n <= 3; ++n) {
                par.set(QStringLiteral("NO%1").arg(n), QDateTime(jun30.addDays(-7 * n), QTime(0, 0)));
                par.set(QStringLiteral("LIDZ%1").arg(n), QDateTime(jun30.addDays(-7 * n + 6), QTime(0, 0)));
            }
            const QString nodalasNo = QStringLiteral(" BETWEEN %1 AND %2")
                                          .arg(atskaisuDati::pirmaNodala)
                                          .arg(atskaisuDati::pirmaNodala + 4);
            if (ietvert("goods sufficiency, Q2 2024, 5 departments"))
                atskaisuDati::salidzinat(
                    "bench_report_periods", reizes, c, f, "goods sufficiency, Q2 2024, 5 departments",
                    {"ARTIKULS", "PRECE", "ATLIKUMS", "MIN_PASUT", "PARV_NO", "IZRAKSTITS", "ParvIzrakstKopa",
                     "PIETIEKAMIBA_NEDELAM", "PARVIZRAKST3", "PARVIZRAKST2", "PARVIZRAKST1"},
                    [&](db::Transaction& tr, const QStringList& maskas) {
                        struct Prece {
                            QString artikuls, nosaukums;
                            db::Value minimums;
                            double parvietots = 0, izrakstits = 0;
                            std::array<double, 3> nedelas{};
                        };
                        std::map<qint64, Prece> preces;
                        for (const auto& [galva, rindas, saite, nodala, parvietosana] :
                             {std::tuple{"O_PAVOUT", "O_PRCOUT", "ISPAVOUT", "ISNODALA", false},
                              std::tuple{"O_PARPAV", "O_PARPRC", "ISPARVPAV", "ISNODALANO", true}})
                            for (const auto& r : atskaisuDati::lasitRindas(
                                     c,
                                     QStringLiteral(
                                         "SELECT L.ISPRECE, K.ARTIKULS, K.GNOS, K.MIN_PASUT, "
                                         "SUM(L.DAUDZUMS), "
                                         "SUM(IIF(H.DATUMS BETWEEN :NO1 AND :LIDZ1, L.DAUDZUMS, 0)), "
                                         "SUM(IIF(H.DATUMS BETWEEN :NO2 AND :LIDZ2, L.DAUDZUMS, 0)), "
                                         "SUM(IIF(H.DATUMS BETWEEN :NO3 AND :LIDZ3, L.DAUDZUMS, 0)) FROM %1 "
                                         "H JOIN "
                                         "%2 L ON L.%3 = H.ISN JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE "
                                         "H.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ AND H.%4%5 GROUP BY 1, 2, "
                                         "3, 4")
                                         .arg(QLatin1String(galva), QLatin1String(rindas),
                                              QLatin1String(saite), QLatin1String(nodala), nodalasNo),
                                     par, &tr)) {
                                Prece& p = preces[r[0].toInt64()];
                                p.artikuls = r[1].toString();
                                p.nosaukums = r[2].toString();
                                p.minimums = r[3];
                                (parvietosana ? p.parvietots : p.izrakstits) += r[4].toDouble();
                                for (size_t n = 0; n < 3; ++n)
                                    p.nedelas[n] += r[5 + n].toDouble();
                            }
                        // the stock of each goods item that left, by its key: one grouped read of all
                        // the departments' stock walked the stock table's whole goods index for goods
                        // that did not move
                        QHash<qint64, double> atlikumi;
                        {
                            db::Query q(
                                c,
                                QStringLiteral("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P "
                                               "AND ISNODALA%1")
                                    .arg(nodalasNo),
                                &tr);
                            for (const auto& p : preces) {
                                q.setParam(QStringLiteral("P"), p.first);
                                q.open();
                                if (!q.eof() && !q.field(0).isNull())
                                    atlikumi.insert(p.first, q.field(0).asDouble());
                                q.close();
                            }
                        }
                        const double dienas = double(apr1.daysTo(jun30));
                        QStringList out;
                        for (const auto& [k, p] : preces) {
                            const auto atl = atlikumi.constFind(k);
                            const double izeja = p.parvietots + p.izrakstits;
                            const QVariant atlikums =
                                atl == atlikumi.cend() ? QVariant(QString()) : QVariant(*atl);
                            out << atskaisuDati::drukasRinda(maskas,
                                                             {p.artikuls, p.nosaukums, atlikums,
                                                              atskaisuDati::drukasVertiba(p.minimums),
                                                              p.parvietots, p.izrakstits, izeja,
                                                              izeja == 0 ? QVariant(0.0)
                                                              : dienas == 0 || atl == atlikumi.cend()
                                                                  ? QVariant(QString())
                                                                  : QVariant(*atl / (7 * izeja / dienas)),
                                                              p.nedelas[2], p.nedelas[1], p.nedelas[0]});
                        }
                        return out;
                    });
        }
        {
            TPrRealizPaNodalamQuorvel f(c);
            f.UzstaditPeriodu(jun1, jun30);
            f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), nodalas(QStringLiteral("ISNODALA"), 14));
            f.UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"), nodalas(QStringLiteral("ISN"), 14));
            const QString w = QStringLiteral(" BETWEEN %1 AND %2")
                                  .arg(atskaisuDati::pirmaNodala)
                                  .arg(atskaisuDati::pirmaNodala + 13);
            const db::Params par{{QStringLiteral("DAT_NO"), QDateTime(jun1, QTime(0, 0))},
                                 {QStringLiteral("DAT_LIDZ"), QDateTime(jun30, QTime(0, 0))}};
            QStringList elementi{"ARTIKULS", "PRECE", "ATLIKUMS"};
            for (int i = 1; i <= TPrRealizPaNodalamQuorvel::NodKolonnas; ++i)
                elementi << QStringLiteral("Realiz_%1").arg(i);
            elementi << QStringLiteral("KopaRealiz");
            // each goods item in stock in the fourteen departments: its stock, its sales of the month in
            // each department's column by key (nothing printed for none) and their total
            if (ietvert("sales by 14 departments with stock, June 2024"))
                atskaisuDati::salidzinat(
                    "bench_report_periods", reizes, c, f, "sales by 14 departments with stock, June 2024",
                    elementi, [&](db::Transaction& tr, const QStringList& maskas) {
                        QHash<qint64, std::array<double, TPrRealizPaNodalamQuorvel::NodKolonnas>> realizacija;
                        for (const auto& r : atskaisuDati::lasitRindas(
                                 c,
                                 QStringLiteral(
                                     "SELECT L.ISPRECE, H.ISNODALA, SUM(L.DAUDZUMS) FROM O_PAVOUT H JOIN "
                                     "O_PRCOUT L ON H.ISN = L.ISPAVOUT WHERE H.DATUMS BETWEEN :DAT_NO AND "
                                     ":DAT_LIDZ AND H.ISNODALA%1 GROUP BY 1, 2")
                                     .arg(w),
                                 par, &tr)) {
                            auto i = realizacija.find(r[0].toInt64());
                            if (i == realizacija.end()) i = realizacija.insert(r[0].toInt64(), {});
                            (*i)[size_t(r[1].toInt64() - atskaisuDati::pirmaNodala)] += r[2].toDouble();
                        }
                        QStringList out;
                        for (const auto& r : atskaisuDati::lasitRindas(
                                 c,
                                 QStringLiteral(
                                     "SELECT K.ARTIKULS, K.GNOS, T.ISPRECE, SUM(T.ATLIKUMS) FROM N_KLPREC K "
                                     "JOIN O_TEKATLIK T ON K.ISN = T.ISPRECE WHERE T.ISNODALA%1 GROUP BY 1, "
                                     "2, 3 ORDER BY 1")
                                     .arg(w),
                                 {}, &tr)) {
                            QVariantList v{r[0].toString(), r[1].toString(), r[3].toDouble()};
                            const auto d = realizacija.value(r[2].toInt64());
                            double kopa = 0;
                            for (double x : d) {
                                v << (x != 0 ? QVariant(x) : QVariant(QString()));
                                kopa += x;
                            }
                            v << kopa;
                            out << atskaisuDati::drukasRinda(maskas, v);
                        }
                        return out;
                    });
        }
        if (ietvert("sales by days")) {
            // the window's two reads: the department's goods in stock and their sales by day
            TAtlasesRezultati a;
            a.NodaluNosacijumi(AtlasesIzvele{{atskaisuDati::pirmaNodala}, false, QStringLiteral("Nodaļa 0")});
            const RealizSql s = RealizPaDienamSql(a);
            int rindas = 0, bare = 0;
            const AbuLaiki l = laiki(
                reizes,
                [&] {
                    const QHash<qint64, DienuDaudzumi> d =
                        RealizPaDienamDienas(c, jun1, jun30, a.NodalaWhere);
                    db::Query q(c, s.teksts);
                    for (const auto& [n, v] : s.parametri.items())
                        q.setParam(n, v);
                    rindas = 0;
                    double kopa = 0;
                    for (q.open(); !q.eof(); q.next(), ++rindas) {
                        const auto it = d.constFind(q.field(u"ISPRECE").asInt64());
                        if (it != d.constEnd())
                            for (double x : *it)
                                kopa += x;
                    }
                    (void)kopa;
                },
                [&] {
                    // the window reads in the shared transaction, and so does its bare side
                    bare = lasit(c, c.shared(),
                                 QStringLiteral(
                                     "SELECT K.ARTIKULS, K.GNOS, K.ISN, K.PARDCENA1, SUM(T.ATLIKUMS), G.GNOS "
                                     "FROM N_KLPREC K JOIN O_TEKATLIK T ON T.ISPRECE = K.ISN JOIN N_PRGRUP G "
                                     "ON G.ISN = K.ISPRGRUPA WHERE T.ISNODALA = %1 GROUP BY 1, 2, 3, 4, 6 "
                                     "ORDER BY 1")
                                     .arg(atskaisuDati::pirmaNodala),
                                 jun1, jun30) +
                           lasit(c, c.shared(),
                                 QStringLiteral(
                                     "SELECT L.ISPRECE, H.DATUMS, SUM(L.DAUDZUMS) FROM O_PAVOUT H JOIN "
                                     "O_PRCOUT L ON H.ISN = L.ISPAVOUT WHERE H.DATUMS BETWEEN :DAT_NO AND "
                                     ":DAT_LIDZ AND H.ISNODALA = %1 GROUP BY 1, 2")
                                     .arg(atskaisuDati::pirmaNodala),
                                 jun1, jun30);
                });
            std::printf(
                "sales by days, June 2024, one department's goods in stock: %d rows in %.0f / %.0f ms "
                "(min / median); bare reads (%d rows) %.0f / %.0f ms; ratio of medians %.2f (target at "
                "most 2)\n",
                rindas, l.minA, l.medA, bare, l.minB, l.medB, l.medA / l.medB);
        }
    });
}
