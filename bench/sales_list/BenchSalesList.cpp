// The sales register over 1,000,000 waybills of 20 departments and 3,000 clients: each title click it
// orders by (client, date, number, internal number, each both ways), clicked on the grid as the clerk
// clicks it, to the first painted rows, against a statement written by hand that reads the same first
// block in the same order, its rows checked equal to the list's.
// bench_sales_list [database [case]]: a missing database is built and filled first; an existing one is
// reused; with a case's name part only the cases whose name holds it run.
#include "../BenchDataModule.h"
#include "../FirstBlock.h"
#include "../PeakMemory.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "documents/izrakstisana/logs/IzrakstisanaFiltrsForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include <QDateEdit>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr int galvas = 1000000, klienti = 3000, reizes = 5;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    piepilditNodalasUnAgentus(c);
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  INSERT INTO N_MASINA (GNOS) VALUES ('Piegādes auto');
  INSERT INTO O_APMKONTI (NOSAUKUMS, BANKAKASECITS) VALUES ('Pārskaitījums', 0);
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, PIEGADAT)
    VALUES ('Pircējs ' || MOD(:I * 37, %1), 'K' || :I, 'T', 'F');
    I = I + 1;
  END
END)")
                    .arg(klienti));
    // keys of the rows just made follow the not-defined rows of each table; a client's waybills are
    // spread over the three years, and each day holds about 900 of them
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE N0 INTEGER; DECLARE A0 INTEGER; DECLARE K0 INTEGER; DECLARE M0 INTEGER; DECLARE V0 INTEGER;
BEGIN
  SELECT MIN(ISN) FROM N_DEPART WHERE GNOS STARTING WITH 'Nodaļa ' INTO :N0;
  SELECT MIN(ISN) FROM N_AGENTS WHERE GNOS STARTING WITH 'Aģents ' INTO :A0;
  SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS STARTING WITH 'Pircējs ' INTO :K0;
  SELECT MIN(ISN) FROM N_MASINA WHERE GNOS = 'Piegādes auto' INTO :M0;
  SELECT MIN(ISN) FROM O_APMKONTI WHERE NOSAUKUMS = 'Pārskaitījums' INTO :V0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, ISAPMAKSVEIDS, NR_PAVADZ, DATUMS, APM_LIDZ,
                          KOPSUMMA, PVNSUMMA, BEZPVNSUMMA, APMAKS_SUM, ATGPRECSUM, NELEGALIZ, PZ_BLOK)
    VALUES (:K0 + MOD(:I * 7, %2), :N0 + MOD(:I, 20), :A0 + MOD(:I, 20), :M0, :V0, 'IZ' || :I,
            CAST('01.01.2022' AS TIMESTAMP) + :I * 1095.0 / %1, CAST('01.01.2022' AS TIMESTAMP) + :I * 1095.0 / %1 + 30,
            121 + MOD(:I, 900), 21, 100 + MOD(:I, 900),
            CASE WHEN MOD(:I, 3) = 0 THEN 0 ELSE 121 + MOD(:I, 900) END, 0,
            CASE WHEN MOD(:I, 7) = 0 THEN 'T' ELSE 'F' END, 'F');
    I = I + 1;
  END
END)")
                    .arg(galvas)
                    .arg(klienti));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// The columns the bare reads, and the list's fields they are checked against.
const QString kBareKolonnas = QStringLiteral(
    "SELECT P.ISN, P.DATUMS, P.NR_PAVADZ, K.GNOS, N.GNOS, A.GNOS, P.KOPSUMMA FROM O_PAVOUT P "
    "JOIN N_KLIENT K ON K.ISN = P.ISKLIENT JOIN N_DEPART N ON N.ISN = P.ISNODALA "
    "JOIN N_AGENTS A ON A.ISN = P.ISAGENTS JOIN N_MASINA M ON M.ISN = P.ISMASINA "
    "JOIN O_APMKONTI V ON V.ISN = P.ISAPMAKSVEIDS ORDER BY ");
const QStringList kSarakstaLauki = {QStringLiteral("ISN"),     QStringLiteral("DATUMS"),
                                    QStringLiteral("NR_PAVADZ"), QStringLiteral("KLIENTS"),
                                    QStringLiteral("NODALA"),  QStringLiteral("AGENTS"),
                                    QStringLiteral("KOPSUMMA")};

} // namespace

int main(int argc, char** argv) {
    BenchAtlase(argc, argv);
    return BenchMain(argc, argv, [&] {
        // the register only reads: built without forced writes, as the million waybills take long enough
        BenchDataModule dm(argc, argv, QStringLiteral("sales.fdb"), piepildit, BenchDb::Reuse, true);
        reg::setFile(QFileInfo(dm.path).dir().filePath(QStringLiteral("bench_sales.ini")));
        db::Connection& c = dm.c();
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        std::printf("waybills: %d, clients: %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")));
        QElapsedTimer atvert;
        atvert.start();
        TIzrakstisana* logs = GetIzrakstisana(nullptr, dm.d);
        logs->show();
        // every waybill of every date, as the clerk widens the filter
        logs->Filtrs->DatumsNo->setDate(QDate(1900, 1, 1));
        logs->Filtrs->DatumsLidz->setDate(QDate(3000, 1, 1));
        logs->MakeO_PAVADZSQL(0, false);
        logs->grdO_PAVOUT->viewport()->repaint();
        std::printf("register opened over every date in %.1f ms\n", atvert.nsecsElapsed() / 1e6);
        db::DataSet& ds = logs->Dati->O_PAVADZ;
        struct Gadijums {
            const char* nosaukums;
            const char* lauks;   // the title clicked
            const char* pirms;   // the order before the click, which the click turns round
            const char* kartiba; // the bare's order, as one would write it over the indexes
        };
        const Gadijums gadijumi[] = {
            {"client ascending", "KLIENTS", "O_PAVOUT.KL_GNOS DESCENDING", "P.KL_GNOS"},
            {"client descending", "KLIENTS", "O_PAVOUT.KL_GNOS ASCENDING", "P.KL_GNOS DESCENDING"},
            {"date ascending", "DATUMS",
             "O_PAVOUT.DATUMS DESCENDING, LPAD(O_PAVOUT.NR_PAVADZ, 20, '0') DESCENDING",
             "P.DATUMS, P.NR_KARTOT"},
            {"date descending", "DATUMS",
             "O_PAVOUT.DATUMS ASCENDING, LPAD(O_PAVOUT.NR_PAVADZ, 20, '0') ASCENDING",
             "P.DATUMS DESCENDING, P.NR_KARTOT DESCENDING"},
            {"number ascending", "NR_PAVADZ", "LPAD(O_PAVOUT.NR_PAVADZ, 20, '0') DESCENDING", "P.NR_KARTOT"},
            {"number descending", "NR_PAVADZ", "LPAD(O_PAVOUT.NR_PAVADZ, 20, '0') ASCENDING",
             "P.NR_KARTOT DESCENDING"},
            {"internal number ascending", "ISN", "ISN DESCENDING", "P.ISN"},
            {"internal number descending", "ISN", "ISN ASCENDING", "P.ISN DESCENDING"},
        };
        for (const Gadijums& g : gadijumi) {
            if (!ietvert(g.nosaukums)) continue;
            const QString bareSql = kBareKolonnas + QString::fromLatin1(g.kartiba);
            const QString lauks = QString::fromLatin1(g.lauks);
            int rindas = 0;
            BlokaRindas bare;
            std::vector<double> krasoti; // click to painted rows, before the window's queued work
            const AbuLaiki l = laiki(
                reizes,
                [&] {
                    // the clerk stands on the first row of the list as it was ordered before
                    logs->Iestatijumi.Kartiba = QString::fromLatin1(g.pirms);
                    ds.first();
                    QElapsedTimer t;
                    t.start();
                    logs->grdO_PAVOUT->titleClicked(lauks);
                    logs->grdO_PAVOUT->viewport()->repaint();
                    krasoti.push_back(t.nsecsElapsed() / 1e6);
                    rindas = ds.fetchedCount();
                    // what the window queued for after the paint (the next-page button's count) is
                    // the clerk's too
                    QApplication::processEvents();
                },
                [&] { lasitPirmoBloku(c, bareSql, &bare); });
            const QString atskiriba = blokuAtskiriba(ds, kSarakstaLauki, bare);
            if (!atskiriba.isEmpty())
                throw std::runtime_error(std::string(g.nosaukums) + ": the list's first rows differ from the "
                                         "bare's: " + atskiriba.toStdString());
            // what bounds the painted rows: the list's own statement (every column the register
            // holds, its joins) read by hand to the same block, beside the bare again
            const QString sarakstaSql = ds.selectSql();
            const db::Params sarakstaParams = ds.params();
            const auto [savs, bare2] = medianas(
                reizes,
                [&] {
                    db::Query q(c, sarakstaSql);
                    q.setParams(sarakstaParams);
                    int n = 0;
                    for (q.open(); !q.eof() && n < db::DataSet::FetchBlock; q.next()) {
                        q.rowValues();
                        ++n;
                    }
                },
                [&] { lasitPirmoBloku(c, bareSql, &bare); });
            std::sort(krasoti.begin(), krasoti.end());
            const double krasots = krasoti[krasoti.size() / 2];
            std::printf("%s: title click to painted rows %.1f ms median (%d rows read), with the queued work "
                        "%.1f / %.1f ms (min / median); bare statement %.1f / %.1f ms (%zu rows, alike); ratios "
                        "of medians %.2f painted, %.2f with the queued work; the list's statement by hand %.1f ms beside "
                        "the bare's %.1f (%.2f); peak memory %.0f MB\n",
                        g.nosaukums, krasots, rindas, l.minA, l.medA, l.minB, l.medB, bare.size(),
                        krasots / l.medB, l.medA / l.medB, savs, bare2, savs / bare2, peakRssKb() / 1024.0);
        }
        delete logs;
    });
}
