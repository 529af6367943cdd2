// The receiving register's waybill list over 1,000,000 headers in its default order and in title-click
// orders, against a statement written by hand that reads the same first block of rows with every
// column and name the list reads, in the same run; the two first blocks are checked to be the same.
// bench_receiving_list [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "../FirstBlock.h"
#include "documents/sanemsana/PavadzFiltrsForm.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/RadioGroup.h"
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int galvas = 1000000, reizes = 5;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    piepilditNodalasUnAgentus(c);
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < 500) DO BEGIN
    INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, PIEGADAT) VALUES ('Piegādātājs ' || :I, 'P' || :I, 'F', 'T');
    I = I + 1;
  END
END)"));
    // keys of the rows just made follow the not-defined rows of each table
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE N0 INTEGER; DECLARE A0 INTEGER; DECLARE K0 INTEGER;
BEGIN
  SELECT MIN(ISN) FROM N_DEPART WHERE GNOS STARTING WITH 'Nodaļa ' INTO :N0;
  SELECT MIN(ISN) FROM N_AGENTS WHERE GNOS STARTING WITH 'Aģents ' INTO :A0;
  SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS STARTING WITH 'Piegādātājs ' INTO :K0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, APM_LIDZ, KOPSUMMA,
                          APMAKS_SUM, ATGPRECSUM, NELEGALIZ, PZ_BLOK)
    VALUES (:K0 + MOD(:I * 7, 500), :N0 + MOD(:I, 20), :A0 + MOD(:I, 20), 'PZ' || :I,
            CAST('01.01.2022' AS TIMESTAMP) + MOD(:I, 1095), CAST('01.01.2022' AS TIMESTAMP) + MOD(:I, 1095),
            CAST('01.01.2022' AS TIMESTAMP) + MOD(:I, 1095) + 30, 100 + MOD(:I, 900),
            CASE WHEN MOD(:I, 3) = 0 THEN 0 ELSE 100 + MOD(:I, 900) END, 0,
            CASE WHEN MOD(:I, 7) = 0 THEN 'T' ELSE 'F' END, 'F');
    I = I + 1;
  END
END)")
                    .arg(galvas));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// Every column the list reads, its client, department and agent named and its three computed columns,
// as one would write the statement by hand.
#define BARE_SAKUMS                                                                                          \
    "SELECT P.ISN, P.ISKLIENT, P.ISNODALA, P.ISAGENTS, P.ISAPMAKSVEIDS, P.ISPAVOUT, P.ISPARVPAV, "           \
    "P.NR_PAVADZ, P.PZ_SERIJA, P.INTERPAVNR, P.DAT_PAVADZ, P.DAT_SANEM, P.APM_LIDZ, P.PIECENOJ, "            \
    "P.KOMENTARS, P.PASUT_NR, P.PIESAIST_PASUT, P.CAV_NR, P.DUNO_NEATRASTIE, P.KOPSUMMA, "                   \
    "P.BEZPVNSUMMA, P.PVNSUMMA, P.PARDKOPSUMMA, P.PARDBEZPVNSUMMA, P.VALUTBEZPVNSUM, "                       \
    "P.VALUTARPVNSUM, P.APMAKS_SUM, P.APMAKS_DOK, P.APMAKS_DAT, P.ATGPRECSUM, P.TRANS2_IZM, "                \
    "P.TRANS2_VAL, P.MUITAS_IZM, P.DABAS_RES, P.BANK_IZM, P.CITAS2_IZM, P.CITAS2_VAL, "                      \
    "P.CITAS3_IZM, P.CITAS3_VAL, P.CITAS4_IZM, P.CITAS4_VAL, P.CITAS4_DATUMS, P.CITAS4_NUMURS, "             \
    "P.AKCIZ_NOD, P.TRANSP_IZM, P.TRANSP_18, P.TARA_IZM, P.TARAS_18, P.CITAS_IZM, P.CITAS_18, "              \
    "P.CITAS_2, P.CITAS_2_PVN, P.CITAS_3, P.CITAS_3_PVN, P.MUITAS_NOD, P.PVN_NOD, "                          \
    "P.PVN_DOKVEIDS, P.PVN_DARVEIDS, P.PVN_REVERSS, P.ES_PAVADZIME, P.ALK_PZ, P.INTRA_DARV, "                \
    "P.INTRA_TRANSP, P.INTRA_PIEGADE, P.IEPAK_STIKLS, P.IEPAK_PLASTMASA, P.IEPAK_PET, "                      \
    "P.IEPAK_METALS, P.IEPAK_PAPIRS_KOMPON, P.IEPAK_KOKSNE, P.NETOSVARS, P.BRUTOSVARS, "                     \
    "P.PREC_DEB, P.PREC_KRED, P.PRPVN_DEB, P.PRPVN_KRED, P.TARA_DEB, P.TARA_KRED, P.TAPVN_DEB, "             \
    "P.TAPVN_KRED, P.QUIVOTIPS, P.QUIVOPAMATS, P.QUIVO_EXPORT, P.NELEGALIZ, P.PZ_BLOK, "                     \
    "P.D365_READY, P.D365_SENT, P.D365_ID, P.HORIZON_READY, P.HORIZON_ID, P.ATTACH_1, "                      \
    "P.ATTACH_2, P.ATTACH_3, P.ATTACH_1_NAME, P.ATTACH_2_NAME, P.ATTACH_3_NAME, P.IEVDAT, "                  \
    "P.IEVKODS, P.EDITDAT, P.EDITKODS, K.GNOS, K.IDKODS, N.GNOS, A.GNOS, "                                   \
    "CASE WHEN P.ISPAVOUT > 0 THEN 'X' ELSE ' ' END, "                                                       \
    "CASE WHEN P.ISPARVPAV > 0 THEN 'X' ELSE ' ' END, "                                                      \
    "COALESCE(P.APMAKS_SUM, 0) + COALESCE(P.ATGPRECSUM, 0) FROM O_PAVADZ P JOIN N_KLIENT K ON K.ISN = "      \
    "P.ISKLIENT "                                                                                            \
    "JOIN N_DEPART N ON N.ISN = P.ISNODALA JOIN N_AGENTS A ON A.ISN = P.ISAGENTS "

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        // the list only reads: built without forced writes, as the million headers take long enough
        BenchDataModule dm(argc, argv, QStringLiteral("receiving.fdb"), piepildit, BenchDb::Reuse, true);
        reg::setFile(QFileInfo(dm.path).dir().filePath(QStringLiteral("bench_receiving.ini")));
        db::Connection& c = dm.c();
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        std::printf("headers: %d\n", db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVADZ")));
        To_pavadz* logs = Geto_pavadz(nullptr, dm.d);
        logs->show();
        To_pavadzFiltrs* f = logs->Filtrs();
        struct Gadijums {
            const char* nosaukums;
            QDate no, lidz;
            int apstiprinats, apmaksats;
            const char* kartiba;
            const char* bare; // the same first rows as one would write the statement by hand
        };
        const Gadijums gadijumi[] = {
            {"whole range, default order", QDate(1900, 1, 1), QDate(3000, 1, 1), 0, 0, "",
             BARE_SAKUMS "ORDER BY P.DAT_PAVADZ, P.KL_GNOS"},
            {"whole range, client descending", QDate(1900, 1, 1), QDate(3000, 1, 1), 0, 0,
             "KLIENTS DESCENDING", BARE_SAKUMS "ORDER BY P.KL_GNOS DESCENDING"},
            {"whole range, received descending", QDate(1900, 1, 1), QDate(3000, 1, 1), 0, 0,
             "O_PAVADZ.DAT_SANEM DESCENDING, O_PAVADZ.NR_PAVADZ DESCENDING",
             BARE_SAKUMS "ORDER BY P.DAT_SANEM DESCENDING, P.NR_PAVADZ DESCENDING"},
            {"one month, approved, unpaid", QDate(2023, 3, 1), QDate(2023, 3, 31), 1, 1, "",
             BARE_SAKUMS "WHERE P.DAT_SANEM BETWEEN '01.03.2023' AND '31.03.2023 23:59:59' "
                         "AND P.NELEGALIZ = 'F' AND P.KOPSUMMA - P.APMAKS_SUM - P.ATGPRECSUM >= 0.005 "
                         "ORDER BY P.DAT_PAVADZ, P.KL_GNOS"},
        };
        for (const Gadijums& g : gadijumi) {
            logs->Kartiba = QString::fromLatin1(g.kartiba);
            f->DatSanemNo->setDate(g.no);
            f->DatSanemLidz->setDate(g.lidz);
            f->chkVisiApmLidz->setChecked(true);
            f->chkPavadzDatVisi->setChecked(true);
            f->rgApstiprinats->setItemIndex(g.apstiprinats);
            f->rgApmaksats->setItemIndex(g.apmaksats);
            int rindas = 0;
            // the first block's keys, ours and the bare's, held to be the same rows in the same order
            std::vector<qint64> musu, bare;
            const AbuLaiki l = laiki(
                reizes,
                [&] {
                    // as a title click does: the list reopened stands on the waybill it stood on
                    db::DataSet& ds = o_pavadzDati->O_PAVADZ;
                    logs->MakeO_PAVADZSQL(ds.active() && ds.row() >= 0 ? ds.field(u"ISN").asInt() : 0, false);
                    rindas = ds.fetchedCount();
                    musu = sarakstaAtslegas(ds);
                },
                [&] { bare = bareAtslegas(c, g.bare); });
            zinotSarakstu(g.nosaukums, l, rindas, musu, bare);
        }
        delete logs;
    });
}
