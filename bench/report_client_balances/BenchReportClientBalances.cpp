// The client balance of every client over 2024 and the settlements with buyers and with suppliers over a
// month and over the year, each prepared whole (query, figures, pages) beside bare SQL reading the same
// rows in a read-only snapshot of its own, on the shared report data set (bench_reportdata). The data
// set has no payments: one per client and month of 2024 (every fifth of them linked to one of the
// client's waybills of that month) is committed for the run and taken away at its end (and at its
// start, after a run that did not finish), and so are the marks of the clients with sales as buyers
// and of those with receipts as suppliers.
// bench_report_client_balances [database [name filter]]
#include "../reportdata/KlientuBilances.h"
#include "../reportdata/ReportData.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "reports/clients/PrKlBilanceForm.h"
#include "reports/clients/PrNorekinsArPircForm.h"
#include "reports/clients/PrZurnals6SummForm.h"

namespace {

constexpr int reizes = 3;
const char* const bench = "bench_report_client_balances";

using atskaisuDati::izpilditSaglabajot;

void novakt(db::Connection& c) {
    atskaisuDati::atdotApmaksas(c, "BENCH-AP-");
    izpilditSaglabajot(c, QStringLiteral("DELETE FROM O_APMKONTI WHERE NOSAUKUMS = 'BENCH kase'"));
    // the data set's clients carry no buyer or supplier mark of their own
    izpilditSaglabajot(c, QStringLiteral("UPDATE N_KLIENT SET PIRCEJS = NULL, PIEGADAT = NULL"));
}

// What a settlement form reads: the clients of its kind, and every waybill, payment and return up to
// the end (the data set's documents are all its clients'), read plainly.
int pircejuRindas(db::Connection& c, db::Transaction* t, const char* dokumenti, const char* datums,
                  const char* klients, const QDate& lidz) {
    const db::Params p{{QStringLiteral("DATLIDZ"), QDateTime(lidz.addDays(1), QTime(0, 0))}};
    int n = lasitVisas(c,
                       QStringLiteral("SELECT ISN, GNOS, SAKATLSUM, SAKATLDAT FROM N_KLIENT WHERE %1 = 'T'")
                           .arg(QLatin1String(klients)),
                       {}, t);
    n += lasitVisas(
        c,
        QStringLiteral("SELECT D.ISKLIENT, D.%2, D.KOPSUMMA, D.PVNSUMMA, D.BEZPVNSUMMA FROM %1 D WHERE "
                       "D.%2 < :DATLIDZ")
            .arg(QLatin1String(dokumenti), QLatin1String(datums)),
        p, t);
    n += lasitVisas(
        c,
        QStringLiteral("SELECT D.ISKLIENT, D.APMAKS_DAT, D.APMAKS_SUM, D.PARPALIKUM, AK.BANKAKASECITS FROM "
                       "O_APMAKS D LEFT JOIN O_APMKONTI AK ON AK.ISN = D.ISAPMAKSVEIDS WHERE D.APMAKS_DAT < "
                       ":DATLIDZ"),
        p, t);
    n += lasitVisas(
        c,
        QStringLiteral("SELECT D.ISKLIENT, D.DATUMS, D.KOPSUMMA FROM O_ATGPAV D WHERE D.DATUMS < :DATLIDZ"),
        p, t);
    return n;
}

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        auto dm = atskaisuDati::atvert(argc, argv);
        db::Connection& c = dm->c();
        atskaisuDati::AtskaisuMape mape;
        novakt(c);
        izpilditSaglabajot(
            c, QStringLiteral("INSERT INTO O_APMKONTI (NOSAUKUMS, BANKAKASECITS) VALUES ('BENCH kase', 1)"));
        // the data set marks no client as a buyer or a supplier: those with sales, those with receipts
        izpilditSaglabajot(
            c, QStringLiteral("UPDATE N_KLIENT K SET PIRCEJS = 'T' WHERE PIRCEJS IS NULL AND EXISTS "
                              "(SELECT 1 FROM O_PAVOUT P WHERE P.ISKLIENT = K.ISN)"));
        izpilditSaglabajot(
            c, QStringLiteral("UPDATE N_KLIENT K SET PIEGADAT = 'T' WHERE PIEGADAT IS NULL AND EXISTS "
                              "(SELECT 1 FROM O_PAVADZ P WHERE P.ISKLIENT = K.ISN)"));
        izpilditSaglabajot(
            c,
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE K INTEGER = 0; DECLARE M INTEGER; DECLARE A INTEGER; DECLARE P "
                "INTEGER; "
                "DECLARE V INTEGER; BEGIN SELECT ISN FROM O_APMKONTI WHERE NOSAUKUMS = 'BENCH kase' INTO :V; "
                "WHILE (K < %1) DO BEGIN M = 1; WHILE (M <= 12) DO BEGIN "
                "INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, APMAKS_DAT, APMAKS_DOK, APMAKS_SUM, PARPALIKUM, "
                "ISAPMAKSVEIDS, SANEM_IZR, NELEGALIZ) VALUES (%2 + :K, %3, CAST('15.' || :M || '.2024' AS "
                "TIMESTAMP), 'BENCH-AP-' || :K || '-' || :M, 25, 0, CASE WHEN MOD(:M, 2) = 0 THEN :V END, 2, "
                "CASE WHEN MOD(:M, 10) = 0 THEN 'T' ELSE 'F' END) RETURNING ISN INTO :A; "
                "IF (MOD(:M, 5) = 0) THEN BEGIN P = NULL; SELECT FIRST 1 ISN FROM O_PAVOUT WHERE ISKLIENT = "
                "%2 + :K AND DATUMS >= CAST('01.' || :M || '.2024' AS TIMESTAMP) INTO :P; IF (P IS NOT NULL) "
                "THEN INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA) VALUES (:A, :P, 25); END "
                "M = M + 1; END K = K + 1; END END")
                .arg(atskaisuDati::klienti)
                .arg(atskaisuDati::pirmaisKlients)
                .arg(atskaisuDati::pirmaNodala));

        const QDate gadaSakums(2024, 1, 1), gadaBeigas(2024, 12, 31), mSakums(2024, 6, 1),
            mBeigas(2024, 6, 30);
        if (ietvert("client balance")) {
            std::unique_ptr<TPrKlBilance> f(new TPrKlBilance(c));
            f->UzstaditPeriodu(gadaSakums, gadaBeigas);
            int lapas = 0;
            atskaisuDati::Bilances musu, bare;
            const AbuLaiki l = laiki(
                reizes,
                [&] {
                    const rep::Document d = f->QuickRep1.prepare();
                    lapas = int(d.pages.size());
                    musu = atskaisuDati::izdrukatas(d, atskaisuDati::BilancesKlients, "KlientaSakAtlikums",
                                                    "shKlientaBeigas");
                },
                [&] {
                    const auto t = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                    bare = atskaisuDati::bilancesLidz(c, t.get(), gadaSakums, gadaBeigas, 0.005);
                });
            if (const std::string a = atskaisuDati::atskiriba(musu, bare); !a.empty())
                throw std::runtime_error("client balance: the form's lines and the bare's differ: " + a);
            std::printf("client balance of every client: %d lines equal to the bare's, %d pages\n",
                        int(musu.size()), lapas);
            if (qEnvironmentVariableIsSet("BENCH_PLAN"))
                std::printf("%s\n%s\n", qPrintable(f->Vaicajums()),
                            qPrintable(db::Query(c, f->Vaicajums()).plan()));
            atskaisuDati::rinda(bench, "client balance, every client, 2024", l);
        }
        const std::tuple<const char*, QDate, QDate> periodi[] = {{"June 2024", mSakums, mBeigas},
                                                                 {"2024", gadaSakums, gadaBeigas}};
        // one settlement form over both periods beside its bare read of the same documents
        const auto norekini = [&](auto forma, const char* kas, const char* tabula, const char* datums,
                                  const char* klients) {
            using Forma = std::remove_pointer_t<decltype(forma)>;
            for (const auto& [nosaukums, no, lidz] : periodi) {
                std::unique_ptr<Forma> f(new Forma(c));
                f->UzstaditPeriodu(no, lidz);
                int lapas = 0, rindas = 0;
                const QDate beigas = lidz;
                const AbuLaiki l = laiki(
                    reizes, [&] { lapas = int(f->QuickRep1.prepare().pages.size()); },
                    [&] {
                        const auto t = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                        rindas = pircejuRindas(c, t.get(), tabula, datums, klients, beigas);
                    });
                std::printf("settlement with %s %s: %d rows, %d pages\n", kas, nosaukums, rindas, lapas);
                if (qEnvironmentVariableIsSet("BENCH_PLAN"))
                    std::printf("%s\n", qPrintable(db::Query(c, f->Vaicajums()).plan()));
                atskaisuDati::rinda(bench, (std::string("settlement with ") + kas + ", " + nosaukums).c_str(),
                                    l);
            }
        };
        if (ietvert("buyers"))
            norekini(static_cast<TPrNorekinsArPirc*>(nullptr), "buyers", "O_PAVOUT", "DATUMS", "PIRCEJS");
        if (ietvert("suppliers"))
            norekini(static_cast<TPrZurnals6Summ*>(nullptr), "suppliers", "O_PAVADZ", "DAT_SANEM",
                     "PIEGADAT");
        novakt(c);
    });
}
