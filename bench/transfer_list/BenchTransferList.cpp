// The transfer register over 1,000,000 transfers: a click on the date title, which reorders the list and
// looks for the transfer the clerk stood on (at the far end of the new order), against a bare statement
// written by hand that reads the same first block of rows in the same order.
// bench_transfer_list [database [transfers]]: a missing database is built and filled first; an existing
// one is reused.

#include "../BenchDataModule.h"
#include "../FirstBlock.h"
#include "../PeakMemory.h"
#include "documents/parvietosana/ParvFiltrsForm.h"
#include "documents/parvietosana/ParvietosanaForm.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include <QCheckBox>
#include <QElapsedTimer>
#include <cstdio>

namespace {

int galvas = 1000000;
constexpr int reizes = 5;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < 20) DO BEGIN
    INSERT INTO N_DEPART (GNOS) VALUES ('Nodaļa ' || :I);
    I = I + 1;
  END
END)"));
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE N0 INTEGER;
BEGIN
  SELECT MIN(ISN) FROM N_DEPART WHERE GNOS STARTING WITH 'Nodaļa ' INTO :N0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PARPAV (NR_PAVADZ, DATUMS, ISNODALANO, ISNODALAUZ, NELEGALIZ, PZ_BLOK)
    VALUES ('P' || :I, CAST('01.01.2022' AS TIMESTAMP) + :I * 1095.0 / %1, :N0 + MOD(:I, 20),
            :N0 + MOD(:I + 1, 20), 'F', 'F');
    I = I + 1;
  END
END)")
                    .arg(galvas));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// The rows the list shows first in date order, with the departments' names, as one would write it.
const char* const kBare[] = {
    "SELECT P.ISN, P.DATUMS, P.NR_PAVADZ, P.PZ_SERIJA, P.KOPSUMMA, N1.GNOS, N2.GNOS FROM O_PARPAV P "
    "JOIN N_DEPART N1 ON N1.ISN = P.ISNODALANO JOIN N_DEPART N2 ON N2.ISN = P.ISNODALAUZ "
    "ORDER BY P.DATUMS, P.NR_PAVADZ",
    "SELECT P.ISN, P.DATUMS, P.NR_PAVADZ, P.PZ_SERIJA, P.KOPSUMMA, N1.GNOS, N2.GNOS FROM O_PARPAV P "
    "JOIN N_DEPART N1 ON N1.ISN = P.ISNODALANO JOIN N_DEPART N2 ON N2.ISN = P.ISNODALAUZ "
    "ORDER BY P.DATUMS DESCENDING, P.NR_PAVADZ DESCENDING",
};

} // namespace

int main(int argc, char** argv) {
    if (argc > 2) galvas = std::atoi(argv[2]);
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("transfers.fdb"), piepildit);
        reg::setFile(QFileInfo(dm.path).dir().filePath(QStringLiteral("bench_transfers.ini")));
        db::Connection& c = dm.c();
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        std::printf("transfers: %d\n", db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PARPAV")));
        To_parpav* logs = GetParvietosana(nullptr);
        logs->show();
        logs->Filtrs->VisiDatumi->setChecked(true);
        logs->MakeO_PAVADZSQL(0, false);
        db::DataSet& ds = *logs->grdO_PARPAV->dataSet();
        int rindas = 0, puse = 0;
        const AbuLaiki l = laiki(
            reizes,
            [&] {
                // the clerk stands on the first row; each click turns the order round
                ds.first();
                logs->grdO_PARPAV->titleClicked(QStringLiteral("DATUMS"));
                rindas = ds.fetchedCount();
            },
            [&] { lasitPirmoBloku(c, QString::fromLatin1(kBare[puse++ % 2])); });
        std::printf("date title click: the list reordered in %.1f / %.1f ms (min / median, %d rows read), "
                    "bare statement %.1f / %.1f ms, ratio of medians %.2f (target < 2)\n",
                    l.minA, l.medA, rindas, l.minB, l.medB, l.medA / l.medB);
        std::printf("peak memory %.0f MB\n", peakRssKb() / 1024.0);
        delete logs;
    });
}
