// The transfer register over 1,000,000 transfers: a click on the date title, which reorders the list and
// looks for the transfer the clerk stood on (at the far end of the new order), against a bare statement
// written by hand that reads the same first block of rows in the same order, with every column the
// list reads; the two first blocks are checked to be the same rows. Then going to the oldest transfer,
// which stays in the filter further on, against the same first block and that question by hand.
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
#include <stdexcept>
#include <vector>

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

// The rows the list shows first in date order, every column the list reads with the departments'
// names, as one would write it.
#define BARE_KOLONNAS                                                                                        \
    "SELECT P.ISN, P.DATUMS, P.DAT_PIEGADE, P.NR_PAVADZ, P.PZ_SERIJA, P.ISNODALANO, P.ISNODALAUZ, "          \
    "P.KOPSUMMA, P.BEZPVNSUMMA, P.IEPBEZPVNSUMMA, P.IEPPVNSUMMA, P.ISPAVOUT, P.ISMASINA, P.NELEGALIZ, "      \
    "P.PZ_BLOK, P.QUIVO_EXPORT, P.REKVIZITIFROM, P.DARIJUMAVEIDS, P.KOMENTARS, P.PASUT_NR, P.ALK_PZ, "       \
    "P.IEP_D, P.IEP_K, P.IEPPVN_D, P.IEPPVN_K, P.PREC_DEB, P.PREC_KRED, P.PRPVN_DEB, P.PRPVN_KRED, "         \
    "P.IEVKODS, P.IEVDAT, P.EDITKODS, P.EDITDAT, P.D365_READY, P.D365_SENT, P.D365_ID, P.VIA3L_READY, "      \
    "P.VIA3L_SENT, CASE WHEN P.ISPAVOUT > 0 THEN 'X' ELSE ' ' END, N1.GNOS, N2.GNOS FROM O_PARPAV P "        \
    "JOIN N_DEPART N1 ON N1.ISN = P.ISNODALANO JOIN N_DEPART N2 ON N2.ISN = P.ISNODALAUZ "
const char* const kBare[] = {
    BARE_KOLONNAS "ORDER BY P.DATUMS, P.NR_PAVADZ",
    BARE_KOLONNAS "ORDER BY P.DATUMS DESCENDING, P.NR_PAVADZ DESCENDING",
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
        To_parpav* logs = GetParvietosana(nullptr, dm.d);
        logs->show();
        logs->Filtrs->VisiDatumi->setChecked(true);
        // the list opens newest first, whatever a run before left in the settings: the first click
        // orders it by date upwards, as the bare's first statement
        logs->Kartiba.clear();
        logs->MakeO_PAVADZSQL(0, false);
        db::DataSet& ds = *logs->grdO_PARPAV->dataSet();
        int rindas = 0, puse = 0, klikss = 0;
        // the first block's keys of each order, ours and the bare's, held to be the same
        std::vector<qint64> musu[2], bare[2];
        const AbuLaiki l = laiki(
            reizes,
            [&] {
                // the clerk stands on the first row; each click turns the order round
                ds.first();
                logs->grdO_PARPAV->titleClicked(QStringLiteral("DATUMS"));
                rindas = ds.fetchedCount();
                musu[klikss++ % 2] = sarakstaAtslegas(ds);
            },
            [&] {
                // each row's values taken, as the list holds them
                BlokaRindas rijas;
                lasitPirmoBloku(c, QString::fromLatin1(kBare[puse % 2]), &rijas);
                bare[puse++ % 2] = blokaAtslegas(rijas);
            });
        for (int i = 0; i < 2; ++i)
            if (musu[i].empty() || musu[i] != bare[i])
                throw std::runtime_error("the list's first rows and the hand-written statement's differ");
        std::printf(
            "date title click: the list reordered in %.1f / %.1f ms (min / median, %d rows read, the "
            "same first rows both ways), bare statement %.1f / %.1f ms, ratio of medians %.2f (target < 2)\n",
            l.minA, l.medA, rindas, l.minB, l.medB, l.medA / l.medB);

        // going to the oldest transfer, as a search or a document saved elsewhere does: the list
        // reopens newest first at its first rows, and whether its filter holds that transfer further
        // on is asked by the transfer's key (the bare: the same first block and that question by hand)
        logs->Kartiba = QStringLiteral("O_PARPAV.DATUMS DESCENDING, O_PARPAV.NR_PAVADZ DESCENDING");
        const int vecakais =
            db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 ISN FROM O_PARPAV ORDER BY DATUMS, NR_PAVADZ"));
        std::vector<qint64> musuT, bareT;
        int irBare = 0;
        const AbuLaiki t = laiki(
            reizes,
            [&] {
                logs->MakeO_PAVADZSQL(vecakais, true);
                musuT = sarakstaAtslegas(ds);
            },
            [&] {
                // each row's values taken, as the list holds them
                BlokaRindas rijas;
                lasitPirmoBloku(c, QString::fromLatin1(kBare[1]), &rijas);
                bareT = blokaAtslegas(rijas);
                irBare = db::scalar<int>(c,
                                         QStringLiteral("SELECT COUNT(*) FROM O_PARPAV P JOIN N_DEPART N1 ON "
                                                        "N1.ISN = P.ISNODALANO JOIN N_DEPART N2 ON N2.ISN = "
                                                        "P.ISNODALAUZ WHERE P.ISN = :K"),
                                         {{"K", vecakais}});
            });
        if (musuT.empty() || musuT != bareT || irBare != 1 || ds.row() != 0 ||
            !logs->Filtrs->VisiDatumi->isChecked())
            throw std::runtime_error(
                "going to the oldest transfer: the list and the hand-written statements differ");
        std::printf(
            "to the oldest transfer: the list reopened at its first rows in %.1f / %.1f ms (min / median), "
            "bare statements %.1f / %.1f ms, ratio of medians %.2f (target < 2)\n",
            t.minA, t.medA, t.minB, t.medB, t.medA / t.medB);
        std::printf("peak memory %.0f MB\n", peakRssKb() / 1024.0);
        delete logs;
    });
}
