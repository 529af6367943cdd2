// The minimum, reserve, group and passive goods reports on the report data set, with a minimum for
// every tenth goods item in every department and buyers' orders for them: the minimum report over
// all departments, the central warehouse against three departments, minimums by department with
// balances and values over twelve departments, current balances by goods group, balances with
// reserved quantities over three departments and passive goods in the age mode, each prepared
// beside the bare SQL reading the same rows, in one run (best and median of three rounds).
// bench_minimum_reports [database [name part]]: the report data set (ZOVADE_REPORTDATA_SCALE), built when
// missing.
#include "../reportdata/ReportData.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/output/Excelexport.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "reports/stock/PrAtlikUnRezervetsForm.h"
#include "reports/stock/PrAtlikumiPrGrupasTekForm.h"
#include "reports/stock/PrMinAtlForm.h"
#include "reports/stock/PrMinAtlOmberlinForm.h"
#include "reports/stock/PrMinAtlPaNodalamForm.h"
#include "reports/stock/PrPasivPrecForm.h"
#include "sesija/Vaicajumi.h"

#include <QMap>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>
#include <cstdio>

namespace {

using namespace atskaisuDati;

// Minimums and orders once per data set; current stock when it was never built.
void sagatavot(db::Connection& c, TMainFormDati& sesija) {
    if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_MINIMUMI")) == 0) {
        izpildit(c, QStringLiteral("UPDATE N_KLPREC SET MINIMUMS = 40 WHERE MOD(ISN, 10) = 0"));
        izpildit(
            c, QStringLiteral("INSERT INTO O_MINIMUMI (ISPRECE, ISNODALA, DAUDZUMS) SELECT K.ISN, D.ISN, 40 "
                              "FROM N_KLPREC K CROSS JOIN N_DEPART D WHERE MOD(K.ISN, 10) = 0 AND D.ISN "
                              "BETWEEN %1 AND %2")
                   .arg(pirmaNodala)
                   .arg(pirmaNodala + nodalas - 1));
        izpildit(c,
                 QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE N INTEGER = %1; DECLARE H INTEGER; DECLARE X INTEGER; BEGIN "
                     // the orders' totals are not read here; summing them per line would take minutes
                     "X = RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_SUMMAS_VELAK', '1'); WHILE (N < "
                     "%2) DO BEGIN INSERT INTO O_PASPAV (PIEGADPIRCEJS, ISNODALA, DATUMS) VALUES (2, "
                     ":N, '01.12.2024') RETURNING ISN INTO :H; INSERT INTO O_PASPRC (ISPASPAV, "
                     "ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ) SELECT :H, ISN, 5, 5, 1 FROM "
                     "N_KLPREC WHERE MOD(ISN, 10) = 0; N = N + 1; END END")
                     .arg(pirmaNodala)
                     .arg(pirmaNodala + nodalas));
    }
    if (db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_TEKATLIK")) == 0) {
        db::SaveScope atlikumi(c);
        PrarekinatTekAtlikumus(GalvenaisSavienojums(sesija), sesija.TRAN_APREKINS());
        atlikumi.commit();
    }
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        std::unique_ptr<BenchDataModule> dm = atvert(argc, argv);
        db::Connection& c = dm->c();
        dm->d.LietotajaVards = QStringLiteral("ADMIN");
        dm->d.NERADITIEPCENU = false;
        sagatavot(c, dm->d);
        // the central warehouse's line lowers its minimums for itself (see there): a run stopped within it
        // left them lowered
        const QString centralaisMinimums =
            QStringLiteral("UPDATE O_MINIMUMI SET DAUDZUMS = %2 WHERE ISNODALA = %1").arg(pirmaNodala);
        izpilditSaglabajot(c, centralaisMinimums.arg(40));
        QTemporaryDir izvade;
        DokumentuIzvade::AtskaisuKatalogs = izvade.path();
        const QDate datums(2024, 12, 31);
        const QString d = QStringLiteral("'31.12.2024'");
        constexpr int reizes = 3;
        BenchAtlase(argc, argv);
        auto forma = [&](auto* f, const db::Condition& n) {
            f->UzstaditPeriodu(QDate(2024, 12, 1), datums);
            f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), n);
            return f;
        };

        using atskaisuDati::Skaitlis;
        // a line whose figures are checked: each side once, untimed, the printed figures against the bare's
        const auto parbauditMerit = [&](const char* nosaukums, const std::function<rep::Document()>& forma,
                                        const std::function<std::vector<double>()>& bare,
                                        const atskaisuDati::DrukasSkaitli& skaitli) {
            atskaisuDati::parbauditaRinda("minimum_reports", nosaukums, reizes, forma, bare, skaitli);
        };
        const auto drukatais = [](const rep::Document& dok, const char* e) {
            return atskaisuDati::izdrukataisSkaitlis(dok, QString::fromLatin1(e)).value_or(-1);
        };

        // a line whose every printed figure is checked against the bare's, when the name part lets it run
        const auto parbauditasRindas = [&](auto& f, const char* nosaukums, const QStringList& elementi,
                                           const BareRindas& bare, const Joslas& joslas = detalas) {
            if (ietvert(nosaukums))
                salidzinat("minimum_reports", reizes, c, f, nosaukums, elementi, bare, joslas);
        };
        // a statement's rows of goods item, department and figure, keyed by the pair
        const auto parums = [&](db::Transaction& tr, const QString& sql) {
            QHash<QPair<qint64, qint64>, double> r;
            for (const auto& v : lasitRindas(c, sql, {}, &tr))
                r.insert({v[0].toInt64(), v[1].toInt64()}, v[2].toDouble());
            return r;
        };
        // the departments' minimums and balances at the day, by goods item and department
        const auto minimumiUnAtlikumi = [&](db::Transaction& tr, const std::vector<qint64>& nodalas) {
            QStringList saraksts;
            for (const qint64 n : nodalas)
                saraksts << QString::number(n);
            return std::pair{
                parums(tr, QStringLiteral(
                               "SELECT ISPRECE, ISNODALA, DAUDZUMS FROM O_MINIMUMI WHERE ISNODALA IN (%1)")
                               .arg(saraksts.join(u','))),
                parums(tr, QStringLiteral(
                               "SELECT ISPRECE, ISNODALA, SUM(DAUDZUMS) FROM ATLIKUMUSARAKSTS(%1, 0) WHERE "
                               "ISNODALA IN (%2) GROUP BY 1, 2")
                               .arg(d, saraksts.join(u',')))};
        };
        QStringList menElementi{QStringLiteral("QRDBText1"), QStringLiteral("QRDBText3")};
        for (int k = 1; k <= 12; ++k)
            for (const char* dala : {"", "A", "B", "C"})
                menElementi << QStringLiteral("MEN_%1%2").arg(k).arg(QLatin1String(dala));
        for (int k = 1; k <= 12; ++k)
            menElementi << QStringLiteral("QRExpr%1").arg(k);

        TPrMinAtl* min = forma(new TPrMinAtl(c), {});
        parbauditMerit(
            "minimum report, all departments", [&] { return min->QuickRep1.prepare(); },
            [&] {
                // every goods item and department with a minimum: those at or under it print
                std::vector<double> r{0, 0, 0};
                db::Query q(c, QStringLiteral("SELECT A.ISPRECE, A.ISNODALA, SUM(A.DAUDZUMS), K.GNOS, "
                                              "K.ARTIKULS, G.GNOS, K.MINIMUMS FROM ATLIKUMUSARAKSTS(%1, 0) A "
                                              "JOIN N_KLPREC K ON K.ISN = A.ISPRECE LEFT JOIN N_PRGRUP G ON "
                                              "G.ISN = K.ISPRGRUPA WHERE K.MINIMUMS > 0 GROUP BY 1, 2, 4, 5, "
                                              "6, 7 ORDER BY 4, 5")
                                   .arg(d));
                for (q.open(); !q.eof(); q.next()) {
                    const double atlikums = q.field(2).asDouble(), minimums = q.field(6).asDouble();
                    if (atlikums > minimums) continue;
                    r[0] += 1;
                    r[1] += minimums;
                    r[2] += atlikums;
                }
                return r;
            },
            [&](const rep::Document& dok, const std::vector<double>& b) {
                return std::vector<Skaitlis>{
                    {QStringLiteral("lines"), double(atskaisuDati::izdrukatasDetalas(dok)), b[0], 0},
                    {QStringLiteral("minimums"), drukatais(dok, "QRExpr1"), b[1], 3},
                    {QStringLiteral("balances"), drukatais(dok, "QRExpr2"), b[2], 3}};
            });

        TPrMinAtlOmberlin* centr = forma(new TPrMinAtlOmberlin(c), nodalasNo(4));
        // the data set's balances are a few pieces, under every minimum of 40: for this line the central
        // warehouse's minimums are 5, so that it has goods to give; back to 40 when the line ends
        {
            RindasAtdot atpakal([&] { izpilditSaglabajot(c, centralaisMinimums.arg(40)); });
            if (ietvert("central warehouse and three departments"))
                izpilditSaglabajot(c, centralaisMinimums.arg(5));
            centr->UzstaditOpciju(QStringLiteral("CentralaNodala"), pirmaNodala);
            // the three departments beside the central warehouse are the first of the chosen by name; a line
            // prints where the warehouse holds more than its minimum and a department lacks, each
            // department's minimum and balance, its lack where it lacks
            parbauditasRindas(
                *centr, "central warehouse and three departments",
                {QStringLiteral("QRDBText1"), QStringLiteral("PRECE"), QStringLiteral("dtCentrMinAtl"),
                 QStringLiteral("dtCentrFaktAtl"), QStringLiteral("dtMinAtl1"), QStringLiteral("dtFakts1"),
                 QStringLiteral("dtTrukst1"), QStringLiteral("dtMinAtl2"), QStringLiteral("dtFakts2"),
                 QStringLiteral("dtTrukst2"), QStringLiteral("dtMinAtl3"), QStringLiteral("dtFakts3"),
                 QStringLiteral("dtTrukst3")},
                [&](db::Transaction& tr, const QStringList& maskas) {
                    std::vector<qint64> nodalas;
                    for (const auto& v :
                         lasitRindas(c,
                                     QStringLiteral("SELECT ISN FROM N_DEPART WHERE ISN IN (%1) "
                                                    "ORDER BY GNOS ROWS 3")
                                         .arg(sarakstsNo(4)),
                                     {}, &tr))
                        nodalas.push_back(v[0].toInt64());
                    std::vector<qint64> visas{pirmaNodala};
                    visas.insert(visas.end(), nodalas.begin(), nodalas.end());
                    const auto [minimumi, atlikumi] = minimumiUnAtlikumi(tr, visas);
                    QStringList r;
                    for (const auto& v :
                         lasitRindas(c,
                                     QStringLiteral("SELECT K.ARTIKULS, K.GNOS, M.DAUDZUMS, "
                                                    "M.ISPRECE FROM N_KLPREC K JOIN O_MINIMUMI M "
                                                    "ON K.ISN = M.ISPRECE WHERE M.ISNODALA = %1 "
                                                    "AND M.DAUDZUMS > 0")
                                         .arg(pirmaNodala),
                                     {}, &tr)) {
                        const qint64 prece = v[3].toInt64();
                        const double atlikums = atlikumi.value({prece, pirmaNodala});
                        if (atlikums <= v[2].toDouble()) continue;
                        QVariantList l{v[0].toString(), v[1].toString(), v[2].toDouble(), atlikums};
                        bool trukst = false;
                        for (size_t k = 0; k < 3; ++k) {
                            if (k >= nodalas.size()) {
                                l << QString() << QString() << QString();
                                continue;
                            }
                            const double m = minimumi.value({prece, nodalas[k]}),
                                         a = atlikumi.value({prece, nodalas[k]});
                            const bool sis = m - a > 0 && m > 0;
                            trukst = trukst || sis;
                            l << m << a << (sis ? QVariant(m - a) : QVariant(QString()));
                        }
                        if (trukst) r << drukasRinda(maskas, l);
                    }
                    return r;
                });
        }

        TPrMinAtlPaNodalam* pn = forma(new TPrMinAtlPaNodalam(c), nodalasNo(12));
        pn->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), 2);
        // a column per department with minimums (the first twelve of the chosen by name), a line per goods
        // item with a minimum above nought in one of them: in each column the minimum, the balance, the lack
        // and the lack's value at the newest non-zero purchase price with VAT; the values' totals under them
        parbauditasRindas(
            *pn, "minimums by department, kind 2, twelve", menElementi,
            [&](db::Transaction& tr, const QStringList& maskas) {
                std::vector<qint64> kolonnas;
                for (const auto& v :
                     lasitRindas(c,
                                 QStringLiteral("SELECT DISTINCT D.GNOS, D.ISN FROM N_DEPART D "
                                                "JOIN O_MINIMUMI M ON D.ISN = M.ISNODALA WHERE "
                                                "(D.FLAG_3D IS NULL OR D.FLAG_3D <> 'T') AND "
                                                "D.ISN IN (%1) ORDER BY 1 ROWS 12")
                                     .arg(sarakstsNo(12)),
                                 {}, &tr))
                    kolonnas.push_back(v[1].toInt64());
                QStringList saraksts;
                for (const qint64 n : kolonnas)
                    saraksts << QString::number(n);
                const auto [minimumi, atlikumi] = minimumiUnAtlikumi(tr, kolonnas);
                // newest first: the first row of a goods item and department is its price
                QHash<QPair<qint64, qint64>, double> cenas;
                for (const auto& v : lasitRindas(
                         c,
                         QStringLiteral(
                             "SELECT ISPRECE, ISNODALA, CENA FROM (SELECT L.ISPRECE, H.ISNODALA, "
                             "H.DAT_SANEM DATUMS, L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100) * (1 + "
                             "COALESCE(L.NODOKLIS, 0) / 100) CENA FROM O_PRECE L JOIN O_PAVADZ H ON "
                             "H.ISN = L.ISPAVADZ WHERE H.DAT_SANEM < '01.01.2025' AND H.ISNODALA IN "
                             "(%1) UNION ALL SELECT L.ISPRECE, H.ISNODALAUZ, H.DATUMS, L.CENA * (1 + "
                             "COALESCE(L.NODOKLIS, 0) / 100) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN "
                             "= L.ISPARVPAV WHERE H.DATUMS < '01.01.2025' AND H.ISNODALAUZ IN (%1)) "
                             "WHERE CENA <> 0 ORDER BY 1, 2, 3 DESC")
                             .arg(saraksts.join(u',')),
                         {}, &tr))
                    if (!cenas.contains({v[0].toInt64(), v[1].toInt64()}))
                        cenas.insert({v[0].toInt64(), v[1].toInt64()}, v[2].toDouble());
                std::vector<double> kopa(kolonnas.size(), 0.0);
                QStringList r;
                for (const auto& v :
                     lasitRindas(c,
                                 QStringLiteral("SELECT DISTINCT K.ARTIKULS, K.GNOS, K.ISN FROM "
                                                "N_KLPREC K JOIN O_MINIMUMI M ON K.ISN = "
                                                "M.ISPRECE WHERE M.DAUDZUMS > 0 AND "
                                                "M.ISNODALA IN (%1)")
                                     .arg(sarakstsNo(12)),
                                 {}, &tr)) {
                    const qint64 prece = v[2].toInt64();
                    QVariantList l{v[0].toString().left(25), v[1].toString()};
                    for (size_t k = 0; k < 12; ++k) {
                        const QPair<qint64, qint64> a(prece, k < kolonnas.size() ? kolonnas[k] : 0);
                        if (!minimumi.contains(a)) {
                            l << QString() << QString() << QString() << QString();
                            continue;
                        }
                        const double m = minimumi.value(a), atl = atlikumi.value(a);
                        const double trukst = m > atl ? m - atl : 0;
                        const double vertiba = m > atl ? cenas.value(a) * trukst : 0;
                        kopa[k] += vertiba;
                        l << m << atl << trukst << vertiba;
                    }
                    for (int k = 0; k < 12; ++k)
                        l << QString();
                    r << drukasRinda(maskas, l);
                }
                QVariantList l;
                for (int k = 0; k < 2 + 48; ++k)
                    l << QString();
                for (size_t k = 0; k < 12; ++k)
                    l << (k < kopa.size() ? QVariant(kopa[k]) : QVariant(0.0));
                r << drukasRinda(maskas, l);
                return r;
            },
            {rep::BandKind::Detail, rep::BandKind::Summary});

        TPrAtlikumiPrGrupasTek* gr = forma(new TPrAtlikumiPrGrupasTek(c), nodalasNo(nodalas));
        // the goods with a balance, each at its purchase and sale price with VAT and markup, under their
        // group's name; the group's and the report's balance and purchase value
        parbauditasRindas(
            *gr, "current balances by goods group",
            {QStringLiteral("ARTIKULS"), QStringLiteral("PRECE"), QStringLiteral("ATLIKUMS"),
             QStringLiteral("IEP_CENA_AR_PVN"), QStringLiteral("ShParcCenaArPVN"),
             QStringLiteral("PIECENOJUMS"), QStringLiteral("QRDBText8"), QStringLiteral("GrupaATLIKUMS"),
             QStringLiteral("GrupaIEP_SUMMA"), QStringLiteral("KopaATLIKUMS"),
             QStringLiteral("KopaIEP_SUMMA")},
            [&](db::Transaction& tr, const QStringList& maskas) {
                QMap<QString, std::pair<double, double>> grupas;
                double atlikums = 0, summa = 0;
                QStringList r;
                for (const auto& v :
                     lasitRindas(c,
                                 QStringLiteral(
                                     "SELECT K.ARTIKULS, K.GNOS, SUM(A.ATLIKUMS), A.IEP_CENA_AR_PVN, "
                                     "A.PARD_CENA_AR, A.PIECENOJUMS, G.GNOS, SUM(A.ATLIKUMS * "
                                     "A.IEP_CENA_AR_PVN) FROM TEKATLIKIEPCENA('K') A JOIN N_KLPREC K ON "
                                     "K.ISN = A.ISPRECE LEFT JOIN N_PRGRUP G ON G.ISN = K.ISPRGRUPA GROUP BY "
                                     "A.ISPRECE, 1, 2, 4, 5, 6, 7"),
                                 {}, &tr)) {
                    auto& g = grupas[v[6].toString()];
                    if (std::fabs(v[2].toDouble()) < 0.001) continue;
                    g.first += v[2].toDouble();
                    g.second += v[7].toDouble();
                    atlikums += v[2].toDouble();
                    summa += v[7].toDouble();
                    QVariantList l;
                    for (int k = 0; k < 6; ++k)
                        l << drukasVertiba(v[size_t(k)]);
                    for (int k = 0; k < 5; ++k)
                        l << QString();
                    r << drukasRinda(maskas, l);
                }
                const QString t;
                for (const auto& [grupa, s] : grupas.asKeyValueRange()) {
                    r << drukasRinda(maskas, {t, t, t, t, t, t, grupa, t, t, t, t});
                    r << drukasRinda(maskas, {t, t, t, t, t, t, t, s.first, s.second, t, t});
                }
                r << drukasRinda(maskas, {t, t, t, t, t, t, t, t, t, atlikums, summa});
                return r;
            },
            {rep::BandKind::Detail, rep::BandKind::GroupHeader, rep::BandKind::GroupFooter,
             rep::BandKind::Summary});

        TPrAtlikUnRezervets* rez = forma(new TPrAtlikUnRezervets(c), nodalasNo(3));
        parbauditMerit(
            "reserved quantities, three departments", [&] { return rez->QuickRep1.prepare(); },
            [&] {
                // each goods item's balance in the three departments and what their buyers' orders reserve;
                // the goods with a balance print
                QHash<int, double> rezervets;
                db::Query z(c, QStringLiteral("SELECT L.ISPRECE, SUM(L.APSTIPRIN_DAUDZ - L.ATKR_DAUDZ) FROM "
                                              "O_PASPAV H JOIN O_PASPRC L ON L.ISPASPAV = H.ISN WHERE "
                                              "H.PIEGADPIRCEJS = 2 AND H.ISNODALA IN (%1) GROUP BY 1")
                                   .arg(sarakstsNo(3)));
                for (z.open(); !z.eof(); z.next())
                    rezervets.insert(z.field(0).asInt(), z.field(1).asDouble());
                std::vector<double> r{0, 0, 0};
                db::Query q(c, QStringLiteral("SELECT A.ISPRECE, K.GNOS, K.ARTIKULS, SUM(A.DAUDZUMS), "
                                              "K.PARDCENA1 FROM ATLIKUMUSARAKSTS(%1, 0) A JOIN N_KLPREC K ON "
                                              "K.ISN = A.ISPRECE WHERE A.ISNODALA IN (%2) GROUP BY 1, 2, 3, "
                                              "5 ORDER BY 2, 3")
                                   .arg(d, sarakstsNo(3)));
                for (q.open(); !q.eof(); q.next()) {
                    const double atlikums = q.field(3).asDouble();
                    if (atlikums == 0) continue;
                    r[0] += 1;
                    r[1] += atlikums;
                    r[2] += rezervets.value(q.field(0).asInt());
                }
                return r;
            },
            [&](const rep::Document& dok, const std::vector<double>& b) {
                return std::vector<Skaitlis>{
                    {QStringLiteral("lines"), double(atskaisuDati::izdrukatasDetalas(dok)), b[0], 0},
                    {QStringLiteral("balances"), drukatais(dok, "QRExpr4"), b[1]},
                    {QStringLiteral("reserved"), drukatais(dok, "QRExpr3"), b[2], 0}};
            });

        TPrPasivPrec* pas = forma(new TPrPasivPrec(c), nodalasNo(1));
        pas->UzstaditOpciju(QStringLiteral("PasivasDienas"), 30);
        // the first department's goods with a current balance that are passive on today's date: not sold in
        // the 30 days up to it before the period's start, first received more than 30 days before it; each
        // at its last purchase price without VAT of the department, its values and markup, and their totals
        parbauditasRindas(
            *pas, "passive goods, age mode",
            {QStringLiteral("ARTIKULS"), QStringLiteral("PRECE"), QStringLiteral("ShAtlikums"),
             QStringLiteral("IepCena"), QStringLiteral("IepSumma"), QStringLiteral("PARDCENA1"),
             QStringLiteral("PardSumma"), QStringLiteral("Piecenojums"), QStringLiteral("QRExpr1"),
             QStringLiteral("QRExpr2")},
            [&](db::Transaction& tr, const QStringList& maskas) {
                // days from a moment to the start of today, its time of day a fraction
                const QDateTime sodien(QDate::currentDate(), QTime(0, 0), QTimeZone::utc());
                const auto dienas = [&](const db::Value& v) {
                    const QDateTime t = v.toDateTime();
                    return QDateTime(t.date(), t.time(), QTimeZone::utc()).msecsTo(sodien) / 86400000.0;
                };
                const auto datumi = [&](const QString& sql) {
                    QHash<qint64, double> r;
                    for (const auto& v : lasitRindas(c, sql.arg(pirmaNodala), {}, &tr))
                        r.insert(v[0].toInt64(), dienas(v[1]));
                    return r;
                };
                const auto pardots =
                    datumi(QStringLiteral("SELECT L.ISPRECE, MAX(H.DATUMS) FROM O_PRCOUT L JOIN O_PAVOUT H "
                                          "ON H.ISN = L.ISPAVOUT WHERE "
                                          "H.DATUMS < '02.12.2024' AND H.ISNODALA = %1 GROUP BY 1"));
                const auto sanemts = datumi(QStringLiteral(
                    "SELECT L.ISPRECE, MIN(H.DAT_SANEM) FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ "
                    "WHERE H.DAT_SANEM < '02.12.2024' AND H.ISNODALA = %1 GROUP BY 1"));
                const auto cenas = pedejasIepirkumaCenas(
                    c, tr, pirmaNodala, QDate(2025, 1, 1),
                    QStringLiteral("L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100)"), QStringLiteral("L.CENA"));
                double iepKopa = 0, pardKopa = 0;
                QStringList r;
                for (const auto& v : lasitRindas(
                         c,
                         QStringLiteral(
                             "SELECT T.ISPRECE, K.ARTIKULS, K.GNOS, K.PARDCENA1, SUM(T.ATLIKUMS), "
                             "K.NODOKLIS FROM O_TEKATLIK T JOIN N_KLPREC K ON K.ISN = T.ISPRECE WHERE "
                             "T.ISNODALA = %1 GROUP BY 1, 2, 3, 4, 6")
                             .arg(pirmaNodala),
                         {}, &tr)) {
                    const qint64 prece = v[0].toInt64();
                    const auto p = pardots.constFind(prece);
                    const auto s = sanemts.constFind(prece);
                    const bool pasiva = (p == pardots.cend() || *p > 30) && s != sanemts.cend() && *s > 30;
                    const double atlikums = v[4].toDouble();
                    if (!pasiva || atlikums == 0) continue;
                    const double iep = cenas.value(prece), pard = v[3].toDouble();
                    iepKopa += atlikums * iep;
                    pardKopa += atlikums * pard;
                    r << drukasRinda(
                        maskas, {v[1].toString(), v[2].toString(), atlikums, iep, atlikums * iep,
                                 drukasVertiba(v[3]), atlikums * pard,
                                 iep != 0 ? QVariant(pard / (v[5].toDouble() / 100 + 1) * 100 / iep - 100)
                                          : QVariant(QString()),
                                 QString(), QString()});
                }
                const QString t;
                r << drukasRinda(maskas, {t, t, t, t, t, t, t, t, iepKopa, pardKopa});
                return r;
            },
            {rep::BandKind::Detail, rep::BandKind::Summary});
    });
}
