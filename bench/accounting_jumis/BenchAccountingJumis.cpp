// The Jumis export of one month of 20,000 issued waybills of 10 lines each over 20 departments with their
// posting accounts: the whole run (Klienti.xml and Tilde.xml written, every waybill marked, the marks
// cleared untimed for the next round) against bare statements that read the same headers and the same
// line sums by rate.
// bench_accounting_jumis [database]: the database is built and filled first; the run writes, so a
// database named must not exist yet.
#include "../BenchDataModule.h"
#include "common/data/Lietotajs.h"
#include "exchange/gramatvediba/JumisEksports.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"

#include <QDir>
#include <cstdio>

namespace {

// linijas fills the lines-per-waybill placeholder of the filling block; reizes is only the default
// handed to benchReizes().
constexpr int linijas = 10, reizes = 3;

// The order matters: the waybill block looks up the first department, client and goods row by name
// prefix, so all three must be in before it runs.
void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    piepilditNodalasUnAgentus(c);
    // The ampersand in the client names has to be escaped in XML, so the export's escaping is
    // exercised too. Goods cycle through the rates 21, 12, 5 and 0, and the one posting row gives
    // sales accounts for each of them.
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < 300) DO BEGIN
    INSERT INTO N_KLIENT (GNOS, IDKODS, REGNR, PVNKODS, PIRCEJS, PIEGADAT) VALUES ('Klients & ' || :I, 'K' || :I, '4000' || :I, 'LV4000' || :I, 'T', 'T');
    INSERT INTO N_KLPREC (GNOS, NODOKLIS) VALUES ('Prece ' || :I, CASE MOD(:I, 4) WHEN 0 THEN 21 WHEN 1 THEN 12 WHEN 2 THEN 5 ELSE 0 END);
    I = I + 1;
  END
  INSERT INTO O_IZRKONTI (VISAS_NODALAS, PARD_18_D, PARD_18_K, PARD_18_PVN, PARD_12_D, PARD_12_K, PARD_12_PVN,
                          PARD_5_D, PARD_5_K, PARD_5_PVN, PARD_0_D, PARD_0_K, IEP_D, IEP_K)
  VALUES ('T', '2310', '6110', '5721', '2310', '6112', '5722', '2310', '6115', '5723', '2310', '6100', '7110', '2130');
END)"));
    // Rows are reached by offset from the lowest ISN, so clients, goods and departments need
    // consecutive ISNs. Waybill 50 gets client offset 350 mod 300 = 50, department offset 10 and
    // 20 March (50 mod 31 = 19 days after the 1st); the modulus 31 keeps each date in March. Its
    // first line takes goods offset 50 at 5 % and 18.50, the next offset 63 at 0 %. The CASE must
    // match the one that filled N_KLPREC, so that a line's rate is its goods' rate.
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER;
DECLARE N0 INTEGER; DECLARE K0 INTEGER; DECLARE P0 INTEGER; DECLARE P INTEGER;
BEGIN
  SELECT MIN(ISN) FROM N_DEPART WHERE GNOS STARTING WITH 'Nodaļa ' INTO :N0;
  SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS STARTING WITH 'Klients ' INTO :K0;
  SELECT MIN(ISN) FROM N_KLPREC WHERE GNOS STARTING WITH 'Prece ' INTO :P0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, NR_PAVADZ, PZ_SERIJA, DATUMS, APM_LIDZ, NELEGALIZ)
    VALUES (:K0 + MOD(:I * 7, 300), :N0 + MOD(:I, 20), 'I' || :I, 'IZ', CAST('01.03.2026' AS TIMESTAMP) + MOD(:I, 31),
            CAST('01.04.2026' AS TIMESTAMP), 'F')
    RETURNING ISN INTO :H;
    J = 0;
    WHILE (J < %2) DO BEGIN
      P = :P0 + MOD(:I + :J * 13, 300);
      INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS, IEP_CENA)
      VALUES (:H, :P, 1 + :J, 2.5 + MOD(:I, 17), 0, CASE MOD(:P - :P0, 4) WHEN 0 THEN 21 WHEN 1 THEN 12 WHEN 2 THEN 5 ELSE 0 END, 1.1);
      J = J + 1;
    END
    I = I + 1;
  END
END)")
                    .arg(benchIzmers(20000, 200))
                    .arg(linijas));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// What the bare reads: the issued headers with their client and department, and the line sums by rate;
// it gives the partners' count and the waybills' keys, to be compared with ours' partners and marks.
struct BareRindas {
    // Clients alike in all the selected columns count once, as the query is DISTINCT over those
    // and not over ISN.
    int partneri = 0;
    // The waybills' ISNs as text; the list's size also serves as the waybill count.
    QStringList atslegas;
};
// The period text carries its own spaces because it is pasted straight after WHERE or AND. Its
// dates must stay those of the export job and of the filled month.
BareRindas bare(db::Connection& c) {
    BareRindas r;
    const QString periods = QStringLiteral(" H.DATUMS BETWEEN '01.03.2026' AND '31.03.2026' ");
    r.partneri =
        lasitVisas(c, QStringLiteral("SELECT DISTINCT K.REGNR, K.GNOS, K.KONTS, K.IDKODS, K.PVNKODS, "
                                     "K.ISBANKA, K.ADRESE FROM N_KLIENT K WHERE K.ISN IN (SELECT "
                                     "H.ISKLIENT FROM O_PAVOUT H WHERE") +
                          periods + QStringLiteral(")"));
    // Only unmarked waybills are taken, so the marks of a preceding export must be cleared first,
    // or this list comes out empty.
    db::Query q(
        c, QStringLiteral("SELECT H.ISN, H.DATUMS, H.NR_PAVADZ, H.PZ_SERIJA, H.BEZPVNSUMMA, H.PVNSUMMA, "
                          "H.KOPSUMMA, H.PREC_DEB, H.PREC_KRED, H.PRPVN_KRED, H.IEPBEZPVNSUMMA, "
                          "H.PAVADZ_VAL, H.APM_LIDZ, H.ISNODALA, K.GNOS, K.REGNR, K.PVNKODS FROM O_PAVOUT "
                          "H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT JOIN N_DEPART D ON D.ISN = H.ISNODALA "
                          "WHERE (H.QUIVO_EXPORT IS NULL OR H.QUIVO_EXPORT IN (' ', 'F')) AND") +
               periods);
    for (q.open(); !q.eof(); q.next())
        r.atslegas << q.field(0).asString();
    // The rows are read for their cost alone and do not enter the comparison. Ten lines cycling
    // through four rates give four groups a waybill, so 20,000 waybills make 80,000 rows.
    lasitVisas(c, QStringLiteral("SELECT L.ISPAVOUT, L.NODOKLIS, SUM(L.CENA * L.DAUDZUMS * (1 + L.PIECENOJ / "
                                 "100)) FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE") +
                      periods + QStringLiteral("GROUP BY 1, 2"));
    // Sorted as text, where "10" comes before "9"; the marks are sorted the same way, so the two
    // lists line up.
    r.atslegas.sort();
    return r;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("accounting_jumis.fdb"), piepildit, BenchDb::Fresh,
                           true);
        db::Connection& c = dm.c();
        // The directory is removed with this object, so it has to outlive the last look at the
        // written files.
        QTemporaryDir mape;
        JumisDarbs d;
        // The same month as the literals in bare(); changing one side alone makes the results
        // differ.
        d.no = QDate(2026, 3, 1);
        d.lidz = QDate(2026, 3, 31);
        d.cels = QDir(mape.path()).filePath(QStringLiteral("Tilde.xml"));
        d.izrakstisana = true;
        d.dimKods = QStringLiteral("10");
        d.dimNos = QStringLiteral("IMPORTS");
        d.defPvn = 21;
        // A fixed day, so that the job does not depend on the date of the run.
        d.sodien = QDate(2026, 4, 2);
        JumisRezultats r;
        std::vector<double> dzesana;
        // each round: ours' run, its marks kept, then cleared untimed; the bare's reads; what each left
        // compared after the round
        BareRindas br;
        // Filled by musu and read by the comparison, like r; br is filled by tirais.
        QStringList atzimetas;
        const Lietotajs bencher{.LietotajaVards = QStringLiteral("BENCH"),
                                .LietotajaTiesibas = benchRakstitajuTiesibas()};
        // Only the export is inside the returned time. The marks are read before they are cleared,
        // since clearing wipes what the comparison needs.
        const auto musu = [&](int) {
            const double t = sekundes([&] { r = EksportetUzJumis(c, bencher, d, ui::noProgress()); });
            atzimetas = rinduTeksti(c, QStringLiteral("SELECT ISN FROM O_PAVOUT WHERE QUIVO_EXPORT = 'T'"));
            atzimetas.sort();
            // 'F' is one of the values bare() takes as unmarked, so the next reads find the
            // waybills again. The time is kept in milliseconds, unlike the returned seconds.
            dzesana.push_back(
                sekundes([&] { izpildit(c, QStringLiteral("UPDATE O_PAVOUT SET QUIVO_EXPORT = 'F'")); }) *
                1000);
            return t;
        };
        const auto tirais = [&](int) { return sekundes([&] { br = bare(c); }); };
        const KartuMedianas l =
            kartasPamisus("accounting_jumis: the waybills marked, then the partners and waybills written",
                          benchReizes(reizes), musu, tirais, [&](int, bool m) {
                              // Both sides give the sorted keys and then one line of counts. With
                              // 20,000 waybills that line is "partners 300, waybills 20000"; with
                              // 200 it is "partners 200, waybills 200", as the step of 7 repeats
                              // no client within 300 waybills.
                              return m ? atzimetas + QStringList{QStringLiteral("partners %1, waybills %2")
                                                                     .arg(r.partneri)
                                                                     .arg(r.dokumenti)}
                                       : br.atslegas + QStringList{QStringLiteral("partners %1, waybills %2")
                                                                       .arg(br.partneri)
                                                                       .arg(br.atslegas.size())};
                          });
        // The counts and the file size are those of the last round, as r is overwritten by each
        // export.
        std::printf(
            "waybills %d, partners %d (each waybill marked, the counts the bare's), Tilde.xml %lld bytes; "
            "clearing the marks (untimed) %.0f ms\n",
            r.dokumenti, r.partneri, static_cast<long long>(QFileInfo(r.tilde).size()), mediana(dzesana));
        std::printf("export: median %.0f ms; bare: median %.0f ms (%d rounds in turn); ratio %.2f\n",
                    l.musu * 1000, l.bare * 1000, l.kartas, l.attieciba());
    });
}
