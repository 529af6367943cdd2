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

#include <memory>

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
            auto [f, bare] = kartina(KartinasForma::Standarta, new TPrPrecuKartina(nullptr));
            salidzinat("standard card, 500 goods, Q2 2024, all departments", f, bare);
        }
        {
            auto [f, bare] = kartina(KartinasForma::Akcizeta, new TPrPrecuKartinaAkcizeta(nullptr));
            salidzinat("excise card, the same goods", f, bare);
        }
        {
            auto* f = new TPrSertAtlikumi(nullptr);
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
            auto [f, bare] = kartina(KartinasForma::Sertifikati, new TPrSertifKartina(nullptr));
            salidzinat("certificate card, Q2 2024", f, bare);
        }
    });
}
