// The returns register's list over 200,000 returns, a third of them split over waybills, filtered and
// ordered as a clerk asks, against a statement written by hand reading the same first block of rows, in
// the same run, with every column and name the list reads; the two first blocks are checked to be the
// same rows. bench_returns_list [database]: a missing database is built and filled first.
#include "../BenchDataModule.h"
#include "../FirstBlock.h"
#include "documents/atgriezsana/AtgriezsanaFiltrsForm.h"
#include "documents/atgriezsana/AtgriezsanaForm.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include <QApplication>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QLineEdit>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int atgriezsanas = 200000, reizes = 5;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    piepilditNodalasUnAgentus(c);
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < 500) DO BEGIN
    INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, PIEGADAT) VALUES ('Klients ' || :I, 'K' || :I, 'F', 'T');
    I = I + 1;
  END
END)"));
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE N0 INTEGER; DECLARE A0 INTEGER; DECLARE K0 INTEGER; DECLARE H INTEGER;
BEGIN
  SELECT MIN(ISN) FROM N_DEPART WHERE GNOS STARTING WITH 'Nodaļa ' INTO :N0;
  SELECT MIN(ISN) FROM N_AGENTS WHERE GNOS STARTING WITH 'Aģents ' INTO :A0;
  SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS STARTING WITH 'Klients ' INTO :K0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_ATGPAV (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, NR_PAVADZ, DATUMS, FROM_WHAT, KOPSUMMA,
                          PVNSUMMA, BEZPVNSUMMA, NELEGALIZ)
    VALUES (:K0 + MOD(:I * 7, 500), :N0 + MOD(:I, 20), :A0 + MOD(:I, 20), 1, 'A' || :I,
            CAST('01.01.2022' AS TIMESTAMP) + MOD(:I, 1095), 1 + MOD(:I, 2), 121, 21, 100,
            CASE WHEN MOD(:I, 7) = 0 THEN 'T' ELSE 'F' END)
    RETURNING ISN INTO :H;
    IF (MOD(:I, 3) = 0) THEN BEGIN
      INSERT INTO O_ATGSADAL (ISATGPAV, ISPAVADZ, NR_PAVADZ, DATUMS, SUMMA) VALUES (:H, 0, 'S' || :I, '01.01.2022', 60);
      INSERT INTO O_ATGSADAL (ISATGPAV, ISPAVADZ, NR_PAVADZ, DATUMS, SUMMA) VALUES (:H, 0, 'T' || :I, '01.01.2022', 40);
    END
    I = I + 1;
  END
END)")
                    .arg(atgriezsanas));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// Every column the list reads, its client, department and agent named and its split numbers and sum,
// as one would write the statement by hand.
#define BARE_SAKUMS                                                                                          \
    "SELECT R.ISN, R.DATUMS, R.NR_PAVADZ, R.ISKLIENT, R.KOPSUMMA, R.PVNSUMMA, R.BEZPVNSUMMA, "               \
    "R.FROM_WHAT, R.ISNODALA, R.ISAGENTS, R.NELEGALIZ, R.QUIVO_EXPORT, R.PREC_DEB, R.PRPVN_DEB, "            \
    "R.PREC_KRED, R.PRPVN_KRED, R.PZ_SERIJA, R.DAT_ATKR, R.KOMENTARS, R.VALUTA, R.INTRA_DARV, "              \
    "R.INTRA_TRANSP, R.INTRA_PIEGADE, R.ALK_PZ, R.BANK_NR, R.ISMASINA, R.ISKLSTRV, R.FTP_DATUMS, "           \
    "R.FTP_STATUSS, R.IEVKODS, R.IEVDAT, R.EDITKODS, R.EDITDAT, R.PVN_REVERSS, R.ES_PAVADZIME, "             \
    "R.D365_READY, R.D365_SENT, R.D365_ID, R.VIA3L_READY, R.VIA3L_SENT, R.HORIZON_READY, "                   \
    "R.HORIZON_ID, R.TRANSP_IZM, R.CITAS_IZM, R.CEKSPRN, R.AUTO_NUMUR, R.SOFERIS, R.KASE_NR, "               \
    "R.IEPBEZPVNSUMMA, R.IEPPVNSUMMA, R.ELEKTRONPZ, R.GRAUDUPZ, R.MET_IZSTRPZ, "                             \
    "R.SADZ_ELEKTRONPZ, R.BUVIZSTRPZ, K.GNOS, K.IDKODS, N.GNOS, "                                            \
    "(SELECT A.GNOS FROM N_AGENTS A WHERE A.ISN = R.ISAGENTS), "                                             \
    "CAST(SUBSTRING((SELECT LIST(S.NR_PAVADZ, ',') FROM O_ATGSADAL S WHERE S.ISATGPAV = R.ISN) FROM 1 FOR "  \
    "20) AS VARCHAR(20)), "                                                                                  \
    "COALESCE(R.KOPSUMMA, 0) - COALESCE((SELECT SUM(S.SUMMA) FROM O_ATGSADAL S WHERE S.ISATGPAV = R.ISN), "  \
    "0) "                                                                                                    \
    "FROM O_ATGPAV R JOIN N_KLIENT K ON K.ISN = R.ISKLIENT JOIN N_DEPART N ON N.ISN = R.ISNODALA "

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("returns.fdb"), piepildit);
        reg::setFile(QFileInfo(dm.path).dir().filePath(QStringLiteral("bench_returns.ini")));
        db::Connection& c = dm.c();
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        std::printf("returns: %d, split rows: %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_ATGPAV")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_ATGSADAL")));
        TAtgriezsana* logs = GetAtgriezsana(nullptr, dm.d);
        logs->show();
        TAtgriezsanaFiltrs* f = logs->Filtrs();
        struct Gadijums {
            const char* nosaukums;
            QDate no, lidz;
            int apstiprinats;
            const char* kartiba;
            const char* bare; // the same first rows as one would write the statement by hand
        };
        // each order as the index that serves the list's own is written
        const Gadijums gadijumi[] = {
            {"whole range, newest first", QDate(1900, 1, 1), QDate(3000, 1, 1), 0, "",
             BARE_SAKUMS "ORDER BY R.DATUMS DESCENDING"},
            {"whole range, number descending", QDate(1900, 1, 1), QDate(3000, 1, 1), 0,
             "LPAD(O_ATGPAV.NR_PAVADZ, 20, '0') DESCENDING",
             BARE_SAKUMS "ORDER BY LPAD(R.NR_PAVADZ, 20, '0') DESCENDING"},
            {"whole range, date and number descending", QDate(1900, 1, 1), QDate(3000, 1, 1), 0,
             "O_ATGPAV.DATUMS DESCENDING, LPAD(O_ATGPAV.NR_PAVADZ, 20, '0') DESCENDING",
             BARE_SAKUMS
             "ORDER BY LPAD(DATEDIFF(SECOND FROM CAST('01.01.1900' AS TIMESTAMP) TO R.DATUMS), 12, "
             "'0') || LPAD(R.NR_PAVADZ, 20, '0') DESCENDING"},
            {"whole range, client name", QDate(1900, 1, 1), QDate(3000, 1, 1), 0, "N_KLIENT.GNOS",
             BARE_SAKUMS "ORDER BY R.KL_GNOS"},
            {"one month, approved only", QDate(2023, 3, 1), QDate(2023, 3, 31), 1, "",
             BARE_SAKUMS
             "WHERE R.DATUMS BETWEEN '01.03.2023' AND '31.03.2023 23:59:59' AND R.NELEGALIZ = 'F' "
             "ORDER BY R.DATUMS DESCENDING"},
        };
        for (const Gadijums& g : gadijumi) {
            logs->Kartiba = QString::fromLatin1(g.kartiba);
            f->DatumsNo->setDate(g.no);
            f->DatumsLidz->setDate(g.lidz);
            f->ApstVisas->setItemIndex(g.apstiprinats);
            int rindas = 0;
            // the first block's keys, ours and the bare's, held to be the same rows in the same order
            std::vector<qint64> musu, bare;
            const AbuLaiki l = laiki(
                reizes,
                [&] {
                    // as the register opens: no current return to find again deep in the list
                    AtgriezsanaDati->O_PAVADZ.close();
                    logs->MakeO_PAVADZSQL(0, false);
                    db::DataSet& ds = AtgriezsanaDati->O_PAVADZ;
                    rindas = ds.fetchedCount();
                    musu = sarakstaAtslegas(ds);
                },
                [&] { bare = bareAtslegas(c, g.bare); });
            zinotSarakstu(g.nosaukums, l, rindas, musu, bare);
        }
        delete logs;
    });
}
