// The reconciliation act of every client over June 2024, the purchasing power of every buyer over the
// twelve months of 2024 from the waybill headers and from their lines, and the passive clients of the
// first half of 2024, each prepared whole (query, figures, pages) beside bare SQL reading the same rows
// in a read-only snapshot of its own, on the shared report data set (bench_reportdata). The data set has
// no payments: one per client and month of 2024 (every fifth linked to one of the client's waybills of
// that month) is committed for the run and taken away at its end (and at its start, after a run that did
// not finish), and so are the buyer marks of the clients with sales.
// bench_report_client_acts [database [name filter]]
#include "../reportdata/KlientuBilances.h"
#include "../reportdata/ReportData.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "reports/clients/PrKlSalAktsForm.h"
#include "reports/clients/PrPasivKlientForm.h"
#include "reports/clients/PrPirktspPaMenesiemForm.h"

namespace {

constexpr int reizes = 3;
const char* const bench = "bench_report_client_acts";

using atskaisuDati::izpilditSaglabajot;

void novakt(db::Connection& c) {
    atskaisuDati::atdotApmaksas(c, "BENCH-AKT-");
    // the data set's clients carry no buyer mark of their own
    izpilditSaglabajot(c, QStringLiteral("UPDATE N_KLIENT SET PIRCEJS = NULL"));
}

// The client an act names in its first line: "... reģ.nr. <firm's number> un <client> reģ.nr. ...".
QString AktaKlients(const rep::PlacedBand&, const rep::Item& i) {
    if (i.element != QLatin1String("Rinda_1")) return {};
    const QString nr = QStringLiteral(" reģ.nr. ");
    const qsizetype no = i.text.indexOf(QStringLiteral(" un "), i.text.indexOf(nr)) + 4;
    return i.text.mid(no, i.text.indexOf(nr, no) - no);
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
            c, QStringLiteral("UPDATE N_KLIENT K SET PIRCEJS = 'T' WHERE PIRCEJS IS NULL AND EXISTS "
                              "(SELECT 1 FROM O_PAVOUT P WHERE P.ISKLIENT = K.ISN)"));
        izpilditSaglabajot(
            c,
            QStringLiteral(
                "EXECUTE BLOCK AS DECLARE K INTEGER = 0; DECLARE M INTEGER; DECLARE A INTEGER; DECLARE P "
                "INTEGER; BEGIN WHILE (K < %1) DO BEGIN M = 1; WHILE (M <= 12) DO BEGIN "
                "INSERT INTO O_APMAKS (ISKLIENT, ISNODALA, APMAKS_DAT, APMAKS_DOK, APMAKS_SUM, PARPALIKUM, "
                "SANEM_IZR, NELEGALIZ, VAL_KURSS) VALUES (%2 + :K, %3, CAST('15.' || :M || '.2024' AS "
                "TIMESTAMP), 'BENCH-AKT-' || :K || '-' || :M, 25, CASE WHEN MOD(:M, 3) = 0 THEN 5 ELSE 0 "
                "END, "
                "2, 'F', 1) RETURNING ISN INTO :A; "
                "IF (MOD(:M, 5) = 0) THEN BEGIN P = NULL; SELECT FIRST 1 ISN FROM O_PAVOUT WHERE ISKLIENT = "
                "%2 + :K AND DATUMS >= CAST('01.' || :M || '.2024' AS TIMESTAMP) INTO :P; IF (P IS NOT NULL) "
                "THEN INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA) VALUES (:A, :P, 25); END "
                "M = M + 1; END K = K + 1; END END")
                .arg(atskaisuDati::klienti)
                .arg(atskaisuDati::pirmaisKlients)
                .arg(atskaisuDati::pirmaNodala));

        const QDate jSakums(2024, 6, 1), jBeigas(2024, 6, 30), gSakums(2024, 1, 1), gBeigas(2024, 12, 31);
        const auto periods = [](const QDate& no, const QDate& lidz) {
            return db::Params{{QStringLiteral("DATNO"), QDateTime(no, QTime(0, 0))},
                              {QStringLiteral("DATLIDZ"), QDateTime(lidz.addDays(1), QTime(0, 0))}};
        };
        if (ietvert("act")) {
            std::unique_ptr<TPrKlSalAkts> f(new TPrKlSalAkts(c));
            f->UzstaditPeriodu(jSakums, jBeigas);
            int lapas = 0;
            atskaisuDati::Bilances musu, bare;
            const AbuLaiki l = laiki(
                reizes,
                [&] {
                    const rep::Document d = f->QuickRep1.prepare();
                    lapas = int(d.pages.size());
                    musu = atskaisuDati::izdrukatas(d, AktaKlients, "QRLabel7", "QRExpr8");
                },
                [&] {
                    const auto t = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                    bare = atskaisuDati::bilancesLidz(c, t.get(), jSakums, jBeigas, 0);
                });
            if (const std::string a = atskaisuDati::atskiriba(musu, bare); !a.empty())
                throw std::runtime_error("reconciliation act: the acts' balances and the bare's differ: " +
                                         a);
            std::printf(
                "reconciliation act of every client, June 2024: %d acts' opening and closing balances "
                "equal to the bare's, %d pages\n",
                int(musu.size()), lapas);
            if (qEnvironmentVariableIsSet("BENCH_PLAN")) {
                std::printf("%s\n", qPrintable(db::Query(c, f->Vaicajums()).plan()));
                // the form's own statement read by hand, without its figures and pages
                QElapsedTimer t;
                t.start();
                const auto s = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                const int n = lasitVisas(c, f->Vaicajums(), periods(jSakums, jBeigas.addDays(-1)), s.get());
                std::printf("its statement alone: %d rows in %.1f ms\n", n, t.nsecsElapsed() / 1e6);
            }
            atskaisuDati::rinda(bench, "reconciliation act, every client, June 2024", l);
        }
        for (const auto& [nosaukums, cena] : {std::pair{"headers", 2}, std::pair{"lines", 4}}) {
            if (!ietvert("purchasing")) break;
            std::unique_ptr<TPrPirktspPaMenesiem> f(new TPrPirktspPaMenesiem(c));
            f->UzstaditPeriodu(gSakums, gBeigas);
            f->CenuBaze = cena;
            int lapas = 0, rindas = 0;
            const bool rindu = cena == 4;
            const AbuLaiki l = laiki(
                reizes, [&] { lapas = int(f->QuickRep1.prepare().pages.size()); },
                [&] {
                    const auto t = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                    // every buyer's sales of the year, summed per buyer and month
                    rindas = lasitVisas(
                        c,
                        rindu ? QStringLiteral(
                                    "SELECT D.ISKLIENT, EXTRACT(MONTH FROM D.DATUMS), SUM(R.DAUDZUMS) "
                                    "FROM O_PAVOUT D JOIN O_PRCOUT R ON R.ISPAVOUT = D.ISN WHERE "
                                    "D.DATUMS >= :DATNO AND D.DATUMS < :DATLIDZ GROUP BY 1, 2")
                              : QStringLiteral(
                                    "SELECT D.ISKLIENT, EXTRACT(MONTH FROM D.DATUMS), SUM(D.BEZPVNSUMMA) "
                                    "FROM O_PAVOUT D WHERE D.DATUMS >= :DATNO AND D.DATUMS < :DATLIDZ "
                                    "GROUP BY 1, 2"),
                        periods(gSakums, gBeigas), t.get());
                    rindas +=
                        lasitVisas(c,
                                   QStringLiteral("SELECT ISN, GNOS, TELEFONS, ADRESE FROM N_KLIENT WHERE "
                                                  "PIRCEJS = 'T'"),
                                   {}, t.get());
                });
            std::printf("purchasing power by months of 2024 from the %s: %d rows, %d pages\n", nosaukums,
                        rindas, lapas);
            if (qEnvironmentVariableIsSet("BENCH_PLAN"))
                std::printf("%s\n", qPrintable(db::Query(c, f->Vaicajums()).plan()));
            atskaisuDati::rinda(bench, (std::string("purchasing power, 2024, from the ") + nosaukums).c_str(),
                                l);
        }
        if (ietvert("passive")) {
            std::unique_ptr<TPrPasivKlient> f(new TPrPasivKlient(c));
            const QDate no(2024, 1, 1), lidz(2024, 6, 30);
            f->UzstaditPeriodu(no, lidz);
            int lapas = 0, rindas = 0;
            const AbuLaiki l = laiki(
                reizes, [&] { lapas = int(f->QuickRep1.prepare().pages.size()); },
                [&] {
                    const auto t = c.newTransaction(db::Transaction::Kind::ReadOnlySnapshot);
                    // the waybills of the half-year per client and unit, and those after it
                    rindas = lasitVisas(
                        c,
                        QStringLiteral("SELECT ISKLIENT, ISKLSTRV, MAX(DATUMS), COUNT(*), SUM(KOPSUMMA) "
                                       "FROM O_PAVOUT WHERE DATUMS >= :DATNO AND DATUMS < :DATLIDZ "
                                       "GROUP BY 1, 2"),
                        periods(no, lidz), t.get());
                    rindas += lasitVisas(
                        c,
                        QStringLiteral("SELECT DISTINCT ISKLIENT, ISKLSTRV FROM O_PAVOUT WHERE DATUMS "
                                       ">= :DATLIDZ"),
                        {{QStringLiteral("DATLIDZ"), QDateTime(lidz.addDays(1), QTime(0, 0))}}, t.get());
                });
            std::printf("passive clients of the first half of 2024: %d rows, %d pages\n", rindas, lapas);
            if (qEnvironmentVariableIsSet("BENCH_PLAN"))
                std::printf("%s\n", qPrintable(db::Query(c, f->Vaicajums()).plan()));
            atskaisuDati::rinda(bench, "passive clients, first half of 2024", l);
        }
        novakt(c);
    });
}
