// The goods and certificate cards prepared whole (query, balances, pages) on the shared report data set
// (bench_reportdata), each beside bare SQL reading the same rows in a snapshot of its own, as the report
// reads them: the standard card of 500 goods with every kind for a quarter across all departments (the
// first 500 sold in it), the excise card of the same goods, the certificate balances at a date over all
// certificates (beside their rows with the balances they show) and the certificate card for a quarter. The
// data set has no certificates: the first run gives every line of those 500 goods one of 50 of its own.
// bench_report_cards [database]
#include "../reportdata/ReportData.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "reports/goods/PrPrecuKartinaAkcizetaForm.h"
#include "reports/goods/PrPrecuKartinaForm.h"
#include "reports/goods/PrSertAtlikumiForm.h"
#include "reports/goods/PrSertifKartinaForm.h"

#include <QDateTime>
#include <cmath>
#include <memory>
#include <string>

namespace {

constexpr int reizes = 3, precu = 500, sertifikatu = 50;

// Each run in a snapshot of its own, as the report reads: its statement is prepared afresh each time,
// not taken from the shared transaction's cache of statements it prepared in the runs before.
int lasit(db::Connection& c, const QString& sql, const db::Params& p) {
    return lasitVisas(c, sql, p, c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot).get());
}

// The first 500 goods sold in the period: the data set spreads its lines thinly over 100,000 goods.
db::Condition precesNosacijums(db::Connection& c, const QDate& no, const QDate& lidz) {
    db::Query q(
        c, QStringLiteral("SELECT FIRST %1 DISTINCT L.ISPRECE FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = "
                          "L.ISPAVOUT WHERE H.DATUMS BETWEEN :NO AND :LIDZ ORDER BY 1")
               .arg(precu));
    q.setParams({{"NO", QDateTime(no, QTime(0, 0))}, {"LIDZ", QDateTime(lidz, QTime(0, 0))}});
    std::vector<qint64> atslegas;
    for (q.open(); !q.eof(); q.next())
        atslegas.push_back(q.field(0).asInt64());
    db::Condition n;
    n.add(QStringLiteral("ISPRECE"), db::Op::In, std::vector<db::Value>(atslegas.begin(), atslegas.end()));
    return n;
}

// Certificates on every line of the bench's goods, once: the data set is kept between runs.
void sertifikati(db::Connection& c, const db::Condition& preces) {
    if (db::scalar<int>(
            c, QStringLiteral("SELECT COUNT(*) FROM N_SERTIF WHERE GNOS STARTING WITH 'KARTE-'")) > 0)
        return;
    db::SaveScope save(c);
    const qint64 pirmais = db::scalar<qint64>(
        c, QStringLiteral("INSERT INTO N_SERTIF (GNOS, DERIGSLIDZ) VALUES ('KARTE-0', NULL) RETURNING ISN"));
    for (int i = 1; i < sertifikatu; ++i)
        db::Query(c,
                  QStringLiteral("INSERT INTO N_SERTIF (GNOS, DERIGSLIDZ) VALUES ('KARTE-%1', '31.12.2025')")
                      .arg(i))
            .exec();
    db::ColumnList k;
    k.add(QStringLiteral("ISPRECE"), QStringLiteral("ISPRECE"));
    for (const char* t : {"O_PRECE", "O_PRATL_PRC", "O_PARPRC", "O_PRCOUT", "O_ATGPRC"}) {
        db::Query q(c, QStringLiteral("UPDATE %1 SET ISSERTIF = %2 + MOD(ISPRECE, %3) WHERE ")
                               .arg(QString::fromLatin1(t))
                               .arg(pirmais)
                               .arg(sertifikatu) +
                           preces.sql(k));
        preces.bind(q);
        q.exec();
    }
    save.commit();
}

void salidzinat(const char* nosaukums, TPrAtskaite* f, const std::function<int()>& bare) {
    int lapas = 0, rindas = 0;
    std::unique_ptr<TPrAtskaite> forma(f);
    const AbuLaiki l = laiki(
        reizes, [&] { lapas = int(forma->QuickRep1.prepare().pages.size()); }, [&] { rindas = bare(); });
    std::printf(
        "%s: %d pages in %.0f / %.0f ms (min / median); bare reads (%d rows) %.0f / %.0f ms; ratio of "
        "medians %.2f (target at most 2)\n",
        nosaukums, lapas, l.minA, l.medA, rindas, l.minB, l.medB, l.medA / l.medB);
}

// The card's figures written by hand: each kind's quantity over the period for the goods, by the card's
// rules (a transfer is both an arrival and a departure, a return's FROM_WHAT tells its way, the counts
// their own), and every goods item's opening balance in every department the day before, all in one
// statement.
struct KartesSummas {
    double v[7] = {}; // opening balances, received, transferred in, transferred out, sold, returned by
                      // buyers, returned to suppliers, counted
    double ievAtlik = 0, sakums = 0;
};
KartesSummas kartesSummas(db::Connection& c, const KartinasPieprasijums& p) {
    db::Params par;
    QStringList dalas;
    const auto dala = [&](int veids, const QString& galva, const QString& rindas, const QString& saite,
                          const QString& datums, const QString& kur) {
        db::ColumnList k;
        k.add(QStringLiteral("ISPRECE"), QStringLiteral("L.ISPRECE"));
        const QString prefikss = QStringLiteral("P%1_").arg(dalas.size());
        const db::Params vertibas = p.PrecuWhere.params(prefikss);
        for (const auto& [n, v] : vertibas.items())
            par.set(n, v);
        dalas << QStringLiteral("SELECT %1, SUM(L.DAUDZUMS) FROM %2 L JOIN %3 H ON H.ISN = L.%4 WHERE H.%5 "
                                "BETWEEN :DATNO AND :DATLIDZ%6 AND ")
                         .arg(veids)
                         .arg(rindas, galva, saite, datums, kur) +
                     p.PrecuWhere.sql(k, prefikss);
    };
    dala(KvSanemsana, QStringLiteral("O_PAVADZ"), QStringLiteral("O_PRECE"), QStringLiteral("ISPAVADZ"),
         QStringLiteral("DAT_SANEM"), {});
    dala(KvParvUz, QStringLiteral("O_PARPAV"), QStringLiteral("O_PARPRC"), QStringLiteral("ISPARVPAV"),
         QStringLiteral("DATUMS"), {});
    dala(KvIzrakstisana, QStringLiteral("O_PAVOUT"), QStringLiteral("O_PRCOUT"), QStringLiteral("ISPAVOUT"),
         QStringLiteral("DATUMS"), {});
    dala(KvAtgrNoPirceja, QStringLiteral("O_ATGPAV"), QStringLiteral("O_ATGPRC"), QStringLiteral("ISATGPAV"),
         QStringLiteral("DATUMS"), QStringLiteral(" AND H.FROM_WHAT = 2"));
    dala(KvAtgrPiegadatajam, QStringLiteral("O_ATGPAV"), QStringLiteral("O_ATGPRC"),
         QStringLiteral("ISATGPAV"), QStringLiteral("DATUMS"), QStringLiteral(" AND H.FROM_WHAT = 1"));
    dala(KvAtlikums, QStringLiteral("O_PRATL_PAV"), QStringLiteral("O_PRATL_PRC"),
         QStringLiteral("ISPRATLPAV"), QStringLiteral("DATUMS"), {});
    db::ColumnList k;
    k.add(QStringLiteral("ISPRECE"), QStringLiteral("P.ISN"));
    for (const auto& [n, v] : p.PrecuWhere.params(QStringLiteral("SAK_")).items())
        par.set(n, v);
    dalas << QStringLiteral("SELECT 0, SUM((SELECT ATLIKUMS FROM PRECVALID(P.ISN, D.ISN, :VAKAR))) FROM "
                            "N_KLPREC P CROSS JOIN N_DEPART D WHERE ") +
                 p.PrecuWhere.sql(k, QStringLiteral("SAK_"));
    par.set(QStringLiteral("DATNO"), QDateTime(p.DatumsNo, QTime(0, 0)));
    par.set(QStringLiteral("DATLIDZ"), QDateTime(p.DatumsLidz, QTime(0, 0)));
    par.set(QStringLiteral("VAKAR"), p.DatumsNo.addDays(-1));
    const auto skats = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
    db::Query q(c, dalas.join(QStringLiteral(" UNION ALL ")), skats.get());
    q.setParams(par);
    KartesSummas r;
    for (q.open(); !q.eof(); q.next()) {
        const double d = q.field(1).asDouble();
        switch (q.field(0).asInt()) {
        case 0:
            r.sakums = d;
            break;
        case KvSanemsana:
            r.v[0] = d;
            break;
        case KvParvUz:
            r.v[1] = r.v[2] = d;
            break;
        case KvIzrakstisana:
            r.v[3] = d;
            break;
        case KvAtgrNoPirceja:
            r.v[4] = d;
            break;
        case KvAtgrPiegadatajam:
            r.v[5] = d;
            break;
        case KvAtlikums:
            r.ievAtlik = d;
            break;
        default:
            break;
        }
    }
    return r;
}

// The card prepared whole beside its figures by hand, taken in turn; the totals must agree.
void salidzinatKarti(db::Connection& c, const char* nosaukums, TPrPrecuKartina* f,
                     const KartinasPieprasijums& p) {
    int lapas = 0;
    std::unique_ptr<TPrPrecuKartina> forma(f);
    KartesSummas bare;
    const AbuLaiki l = laiki(
        reizes, [&] { lapas = int(forma->QuickRep1.prepare().pages.size()); },
        [&] { bare = kartesSummas(c, p); });
    const KartinasKopsummas& t = forma->Gaita()->k.kopsummas;
    const double musu[7] = {t.Sanemts, t.ParvUz, t.ParvNo, t.Izrakst, t.AtgrUz, t.AtgrNo, t.IevAtlik};
    const double pa[7] = {bare.v[0], bare.v[1], bare.v[2], bare.v[3], bare.v[4], bare.v[5], bare.ievAtlik};
    for (int i = 0; i < 7; ++i)
        if (std::abs(musu[i] - pa[i]) > 1e-6 * std::max(1.0, std::abs(musu[i])))
            throw std::runtime_error(std::string(nosaukums) +
                                     ": the bare totals differ from the card's (total " + std::to_string(i) +
                                     ": " + std::to_string(musu[i]) + " against " + std::to_string(pa[i]) +
                                     ")");
    std::printf("%s: %d pages in %.0f / %.0f ms (min / median); bare figures by hand (the same totals, "
                "received %.0f, sold %.0f; opening balances %.0f) %.0f / %.0f ms; ratio of medians %.2f "
                "(target at most 2)\n",
                nosaukums, lapas, l.minA, l.medA, bare.v[0], bare.v[3], bare.sakums, l.minB, l.medB,
                l.medA / l.medB);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        const atskaisuDati::AtskaisuMape mape;
        const QDate apr1(2024, 4, 1), jun30(2024, 6, 30);

        KartinasPieprasijums p;
        p.DatumsNo = apr1;
        p.DatumsLidz = jun30;
        p.ArtikulaNr = QStringLiteral("1");
        p.PrecuWhere = precesNosacijums(c, apr1, jun30);
        sertifikati(c, p.PrecuWhere);
        const auto kartina = [&](KartinasForma forma, TPrPrecuKartina* f) {
            f->UzstaditPeriodu(apr1, jun30);
            f->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), p.PrecuWhere);
            KartinasPieprasijums fp = p;
            fp.Forma = forma;
            return std::pair{f, [&c, fp] {
                                 const KartinasSql s = PrecuKartinasSql(c, fp);
                                 return lasit(c, s.teksts + KartinasOrderBy(0, fp.Forma), s.parametri);
                             }};
        };
        {
            auto [f, bare] = kartina(KartinasForma::Standarta, new TPrPrecuKartina(c));
            (void)bare;
            salidzinatKarti(c, "standard card, 500 goods, Q2 2024, all departments", f, p);
        }
        {
            auto [f, bare] = kartina(KartinasForma::Akcizeta, new TPrPrecuKartinaAkcizeta(c));
            (void)bare;
            salidzinatKarti(c, "excise card, the same goods", f, p);
        }
        {
            auto* f = new TPrSertAtlikumi(c);
            f->UzstaditPeriodu({}, jun30);
            f->SertDatumsNo = QDate(2024, 1, 1);
            f->SertDatumsLidz = QDate(2026, 12, 31);
            SertAtlikumuPieprasijums sp;
            sp.DatumsLidz = jun30;
            sp.SertDatumsNo = f->SertDatumsNo;
            sp.SertDatumsLidz = f->SertDatumsLidz;
            // the rows with the balances the report shows: each certificate's in its department, and each
            // goods item's in the departments its rows name, through the same stock procedures
            salidzinat("certificate balances at 30.06.2024, all certificates", f, [&c, sp] {
                const SertAtlikumuSql s = SertAtlikumuVaicajums(sp);
                const qsizetype k = s.teksts.lastIndexOf(QLatin1String(" ORDER BY "));
                const QString rindas = s.teksts.left(k);
                return lasit(c,
                             QStringLiteral("SELECT S.*, (SELECT ATLIKUMS FROM PRECVALIDSERT(S.ISPRECE, "
                                            "S.ISNODALA, S.ISSERTIF, :DATLIDZ)) FROM (%1) S")
                                     .arg(rindas) +
                                 s.teksts.mid(k),
                             s.parametri) +
                       lasit(
                           c,
                           QStringLiteral("SELECT P.ISPRECE, P.ISNODALA, (SELECT ATLIKUMS FROM "
                                          "PRECVALID(P.ISPRECE, P.ISNODALA, :DATLIDZ)) FROM (SELECT DISTINCT "
                                          "S.ISPRECE, S.ISNODALA FROM (%1) S) P")
                               .arg(rindas),
                           s.parametri);
            });
        }
        {
            auto [f, bare] = kartina(KartinasForma::Sertifikati, new TPrSertifKartina(c));
            salidzinat("certificate card, Q2 2024", f, bare);
        }
    });
}
