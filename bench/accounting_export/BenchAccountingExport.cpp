// The Sorvelt export of one month of 20,000 issued and 20,000 receiving waybills of 10 lines each over 20
// departments with their posting accounts: the whole run (the workbook written and every waybill marked,
// then the marks cleared untimed for the next round) against bare statements that read the same headers
// and the same line sums.
// bench_accounting_export [database]: the database is built and filled first; the run writes, so a
// database named must not exist yet.
#include "../BenchDataModule.h"
#include "common/data/Epasts.h"
#include "common/data/Lietotajs.h"
#include "exchange/gramatvediba/QuivoEksports.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"

#include <QDir>
#include <cstdio>

namespace {

constexpr int pavadzimes = 20000, linijas = 10, reizes = 3;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    piepilditNodalasUnAgentus(c);
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < 300) DO BEGIN
    INSERT INTO N_KLIENT (GNOS, IDKODS, REGNR, PIRCEJS, PIEGADAT) VALUES ('Klients ' || :I, 'K' || :I, '4000' || :I, 'T', 'T');
    INSERT INTO N_KLPREC (GNOS, NODOKLIS, DEPOZITATARA)
    VALUES ('Prece ' || :I, CASE MOD(:I, 4) WHEN 0 THEN 21 WHEN 1 THEN 12 WHEN 2 THEN 5 ELSE 0 END,
            CASE WHEN MOD(:I, 50) = 0 THEN 'T' ELSE 'F' END);
    I = I + 1;
  END
  INSERT INTO O_PAVADZKONTI (VISAS_NODALAS, PRECE_18_D, PRECE_18_K, PRECE_18_PVN) VALUES ('T', '6000', '5310', '5721');
  INSERT INTO O_IZRKONTI (VISAS_NODALAS, PARD_18_D, PARD_18_K, PARD_18_PVN, IEP_D, IEP_K) VALUES ('T', '2310', '6110', '5721', '7110', '2130');
END)"));
    for (const char* dok : {"O_PAVADZ", "O_PAVOUT"}) {
        const bool sanem = QLatin1String(dok) == QLatin1String("O_PAVADZ");
        izpildit(
            c,
            QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER;
DECLARE N0 INTEGER; DECLARE K0 INTEGER; DECLARE P0 INTEGER;
BEGIN
  SELECT MIN(ISN) FROM N_DEPART WHERE GNOS STARTING WITH 'Nodaļa ' INTO :N0;
  SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS STARTING WITH 'Klients ' INTO :K0;
  SELECT MIN(ISN) FROM N_KLPREC WHERE GNOS STARTING WITH 'Prece ' INTO :P0;
  WHILE (I < %1) DO BEGIN
    %2
    J = 0;
    WHILE (J < %3) DO BEGIN
      %4
      J = J + 1;
    END
    I = I + 1;
  END
END)")
                .arg(pavadzimes)
                .arg(sanem
                         ? QStringLiteral(
                               "INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, "
                               "NELEGALIZ) VALUES (:K0 + MOD(:I * 7, 300), :N0 + MOD(:I, 20), 'S' || :I, "
                               "CAST('01.03.2026' AS TIMESTAMP) + MOD(:I, 31), CAST('01.03.2026' AS "
                               "TIMESTAMP) + MOD(:I, 31), 'F') RETURNING ISN INTO :H;")
                         : QStringLiteral(
                               "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, NR_PAVADZ, DATUMS, NELEGALIZ) "
                               "VALUES (:K0 + MOD(:I * 7, 300), :N0 + MOD(:I, 20), 'I' || :I, "
                               "CAST('01.03.2026' AS TIMESTAMP) + MOD(:I, 31), 'F') RETURNING ISN INTO :H;"))
                .arg(linijas)
                .arg(sanem ? QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, "
                                            "ATLAIDE, NODOKLIS) VALUES (:H, :P0 + MOD(:I + :J * 13, 300), "
                                            "1 + :J, 1.25 + MOD(:I, 17), 0, 21);")
                           : QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, "
                                            "PIECENOJ, NODOKLIS, IEP_CENA) VALUES (:H, :P0 + MOD(:I + :J * "
                                            "13, 300), 1 + :J, 2.5 + MOD(:I, 17), 0, 21, 1.1);")));
    }
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// What the bare reads: the headers with their client, bank and department, and the same line sums, by
// rate and deposit flag.
void bare(db::Connection& c) {
    const QString periods = QStringLiteral("BETWEEN '01.03.2026' AND '31.03.2026'");
    // the header columns the export reads of each kind
    const char* const sanem =
        "H.ISN, H.DAT_SANEM, H.NR_PAVADZ, H.PZ_SERIJA, H.DAT_PAVADZ, H.APM_LIDZ, H.ISNODALA, "
        "H.BEZPVNSUMMA, H.PVNSUMMA, H.TARA_IZM, H.TARAS_18, H.TRANSP_IZM, H.TRANSP_18, "
        "H.CITAS_IZM, H.CITAS_2, H.CITAS_3, H.VALUTBEZPVNSUM, H.PREC_DEB, H.PREC_KRED, "
        "H.PRPVN_DEB, H.PRPVN_KRED, H.ES_PAVADZIME, K.PERSONA";
    const char* const izr =
        "H.ISN, H.DATUMS, H.NR_PAVADZ, H.PZ_SERIJA, H.APM_LIDZ, H.ISNODALA, H.BEZPVNSUMMA, "
        "H.PVNSUMMA, H.IEPBEZPVNSUMMA, H.PREC_DEB, H.PREC_KRED, H.PRPVN_DEB, H.PRPVN_KRED, "
        "H.PAVADZ_VAL, H.VAL_KURSS";
    for (const auto& [galva, rindas, atslega, datums, atlaide, kolonnas] :
         {std::tuple{"O_PAVADZ", "O_PRECE", "ISPAVADZ", "DAT_SANEM", "ATLAIDE", sanem},
          std::tuple{"O_PAVOUT", "O_PRCOUT", "ISPAVOUT", "DATUMS", "PIECENOJ", izr}}) {
        lasitVisas(c, QStringLiteral(
                          "SELECT %3, K.GNOS, K.KONTS, K.IDKODS, K.REGNR, K.PVNKODS, K.ADRESE, B.GNOS, "
                          "B.KODS, D.KODS FROM %1 H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT JOIN N_DEPART D "
                          "ON D.ISN = H.ISNODALA LEFT JOIN N_BANKA B ON B.ISN = K.ISBANKA WHERE H.%2 ")
                              .arg(QLatin1String(galva), QLatin1String(datums), QLatin1String(kolonnas)) +
                          periods);
        lasitVisas(
            c, QStringLiteral(
                   "SELECT L.%3, L.NODOKLIS, P.DEPOZITATARA, SUM(L.CENA * L.DAUDZUMS * (1 + L.%5 / 100)), "
                   "SUM(L.CENA * L.DAUDZUMS * (1 + L.%5 / 100) * L.NODOKLIS / 100) FROM %2 L JOIN "
                   "N_KLPREC P ON P.ISN = L.ISPRECE JOIN %1 H ON H.ISN = L.%3 WHERE H.%4 ")
                       .arg(QLatin1String(galva), QLatin1String(rindas), QLatin1String(atslega),
                            QLatin1String(datums), QLatin1String(atlaide)) +
                   periods + QStringLiteral(" GROUP BY 1, 2, 3"));
    }
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("accounting_export.fdb"), piepildit, BenchDb::Fresh,
                           true);
        db::Connection& c = dm.c();
        QTemporaryDir mape;
        QuivoDarbs d;
        d.no = QDate(2026, 3, 1);
        d.lidz = QDate(2026, 3, 31);
        d.defPvn = 21;
        d.katalogs = mape.path();
        d.veidi.sanemsana = d.veidi.izrakstisana = true;
        NeSutitEpastu pasts;
        QuivoRezultats r;
        std::vector<double> eksports, tiri, dzesana;
        const Lietotajs bencher{.LietotajaVards = QStringLiteral("BENCH"),
                                .LietotajaTiesibas = benchRakstitajuTiesibas()};
        for (int i = 0; i < reizes; ++i) {
            eksports.push_back(
                sekundes([&] { r = EksportetUzSorvelt(c, bencher, d, ui::noProgress(), pasts); }) * 1000);
            // the marks cleared for the next round, outside the timing
            QuivoVeidi v;
            v.sanemsana = v.izrakstisana = true;
            dzesana.push_back(
                sekundes([&] { DzestEksportaPazimes(c, bencher, d.no, d.lidz, QuivoAtlase(), v); }) * 1000);
            tiri.push_back(sekundes([&] { bare(c); }) * 1000);
        }
        std::sort(eksports.begin(), eksports.end());
        std::sort(tiri.begin(), tiri.end());
        std::printf("waybills %d, rows %d; clearing their marks (untimed) %.0f ms\n", r.dokumenti, r.rindas,
                    dzesana[dzesana.size() / 2]);
        std::printf("export: best %.0f ms, median %.0f ms; bare: best %.0f ms, median %.0f ms; ratio %.2f\n",
                    eksports.front(), eksports[eksports.size() / 2], tiri.front(), tiri[tiri.size() / 2],
                    eksports[eksports.size() / 2] / tiri[tiri.size() / 2]);
    });
}
