// The Sorvelt steps that post a waybill per group of its lines, over one month of 20,000 reverse-VAT
// receiving waybills of 10 lines each in 20 departments: the split by goods accounts and the posting by
// posting kinds, each a whole run (its grouped rows read, the workbook written and every waybill marked,
// the marks cleared untimed for the next round), against bare statements reading the same grouped rows.
// bench_accounting_split [database]: the database is built and filled first; the run writes, so a
// database named must not exist yet.
#include "../BenchDataModule.h"
#include "common/data/Epasts.h"
#include "common/data/Lietotajs.h"
#include "exchange/gramatvediba/QuivoEksports.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"

#include <QDir>
#include <cstdio>
#include <set>
#include <string>

namespace {

constexpr int linijas = 10, reizes = 3;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    piepilditNodalasUnAgentus(c);
    // 30 goods groups with their accounts, 300 goods without accounts of their own (the group's serve),
    // the departments' posting accounts and the posting kinds the lines meet
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE G INTEGER; DECLARE G0 INTEGER;
BEGIN
  WHILE (I < 30) DO BEGIN
    INSERT INTO N_PRGRUP (GNOS, SANEM_D, SANEM_K, SANEM_PVN, SANEM_D_PERS, SANEM_K_PERS, SANEM_PVN_PERS)
    VALUES ('Grupa ' || :I, '21' || MOD(:I, 6), '531' || MOD(:I, 3), '5721', '22' || MOD(:I, 6), '5310', '5721')
    RETURNING ISN INTO :G;
    IF (G0 IS NULL) THEN G0 = G;
    I = I + 1;
  END
  I = 0;
  WHILE (I < 300) DO BEGIN
    INSERT INTO N_KLIENT (GNOS, IDKODS, REGNR, PIRCEJS, PIEGADAT, PERSONA)
    VALUES ('Klients ' || :I, 'K' || :I, '4000' || :I, 'T', 'T', CASE WHEN MOD(:I, 10) = 0 THEN 'T' ELSE 'F' END);
    INSERT INTO N_KLPREC (GNOS, NODOKLIS, DEPOZITATARA, ISPRGRUPA)
    VALUES ('Prece ' || :I, CASE MOD(:I, 2) WHEN 0 THEN 21 ELSE 12 END, 'F', :G0 + MOD(:I, 30));
    I = I + 1;
  END
  INSERT INTO O_PAVADZKONTI (VISAS_NODALAS, PRECE_18_D, PRECE_18_K, PRECE_18_PVN) VALUES ('T', '6000', '5310', '5721');
  INSERT INTO O_QUIVOKONTI (GNOS, ISNODALA, DEBETS, KREDITS, DEBETS_PVN, KREDITS_PVN)
  VALUES ('Saņemšana - Prece ar 21% PVN', 1, '2110', '5310', '5721', '5310');
  INSERT INTO O_QUIVOKONTI (GNOS, ISNODALA, DEBETS, KREDITS, DEBETS_PVN, KREDITS_PVN)
  VALUES ('Saņemšana - Prece ar 12% PVN', 1, '2112', '5310', '5722', '5310');
  INSERT INTO O_QUIVOKONTI (GNOS, ISNODALA, DEBETS, KREDITS, DEBETS_PVN, KREDITS_PVN, DEBETS_PVN_REV, KREDITS_PVN_REV)
  VALUES ('Saņemšana - R1', 1, '2111', '5310', '5723', '5310', '5310', '5724');
END)"));
    // every waybill reverse-charged, half its lines of the kind R1
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER;
DECLARE N0 INTEGER; DECLARE K0 INTEGER; DECLARE P0 INTEGER; DECLARE P INTEGER;
BEGIN
  SELECT MIN(ISN) FROM N_DEPART WHERE GNOS STARTING WITH 'Nodaļa ' INTO :N0;
  SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS STARTING WITH 'Klients ' INTO :K0;
  SELECT MIN(ISN) FROM N_KLPREC WHERE GNOS STARTING WITH 'Prece ' INTO :P0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, NR_PAVADZ, DAT_SANEM, DAT_PAVADZ, NELEGALIZ, PVN_REVERSS,
                          BEZPVNSUMMA, PVNSUMMA, TRANSP_IZM, TRANSP_18)
    VALUES (:K0 + MOD(:I * 7, 300), :N0 + MOD(:I, 20), 'S' || :I, CAST('01.03.2026' AS TIMESTAMP) + MOD(:I, 31),
            CAST('01.03.2026' AS TIMESTAMP) + MOD(:I, 31), 'F', 'T', 100 + MOD(:I, 50), 10, MOD(:I, 3), 0)
    RETURNING ISN INTO :H;
    J = 0;
    WHILE (J < %2) DO BEGIN
      P = :P0 + MOD(:I + :J * 13, 300);
      INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, PVN_REVERSS)
      VALUES (:H, :P, 1 + :J, 1.25 + MOD(:I, 17), 0, CASE MOD(:P - :P0, 2) WHEN 0 THEN 21 ELSE 12 END,
              CASE WHEN MOD(:J, 2) = 0 THEN 1 ELSE 0 END);
      J = J + 1;
    END
    I = I + 1;
  END
END)")
                    .arg(benchIzmers(20000, 200))
                    .arg(linijas));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// The bare's grouped rows: how many, and the waybills' keys they hold (each row's first column), to be
// compared with the rows ours wrote and the waybills it marked.
struct BareGrupas {
    int rindas = 0;
    QStringList atslegas;
};
BareGrupas lasitGrupas(db::Connection& c, const QString& sql) {
    BareGrupas g;
    std::set<qint64> a;
    db::Query q(c, sql);
    for (q.open(); !q.eof(); q.next()) {
        ++g.rindas;
        a.insert(q.field(0).asInt64());
    }
    for (const qint64 k : a)
        g.atslegas << QString::number(k);
    g.atslegas.sort();
    return g;
}

// The joins both steps read a waybill's groups through.
const char* const kNo =
    " FROM O_PAVADZ H JOIN N_KLIENT K ON K.ISN = H.ISKLIENT JOIN N_DEPART D ON D.ISN = H.ISNODALA LEFT JOIN "
    "N_BANKA B ON B.ISN = K.ISBANKA JOIN O_PRECE L ON L.ISPAVADZ = H.ISN JOIN N_KLPREC P ON P.ISN = "
    "L.ISPRECE "
    "JOIN N_PRGRUP G ON G.ISN = P.ISPRGRUPA WHERE (H.QUIVO_EXPORT <> 'T' OR H.QUIVO_EXPORT IS NULL) AND "
    "H.NELEGALIZ <> 'T' AND H.DAT_SANEM BETWEEN '01.03.2026' AND '31.03.2026' ";

// The split step's rows: each waybill's lines grouped by their own accounts, rate, reverse kind and
// currency and by the goods card's and group's accounts of the three client families.
BareGrupas bareDalijums(db::Connection& c) {
    QStringList konti;
    for (const char* b : {"SANEM_D", "SANEM_K", "SANEM_PVN"})
        for (const char* g : {"", "_PERS", "_ARZ"})
            konti << QStringLiteral("P.%1%2, G.%1%2").arg(QLatin1String(b), QLatin1String(g));
    return lasitGrupas(
        c, QStringLiteral("SELECT H.ISN, H.DAT_PAVADZ, H.DAT_SANEM, H.NR_PAVADZ, H.PZ_SERIJA, H.APM_LIDZ, "
                          "H.ISNODALA, H.PVN_REVERSS, H.TRANSP_IZM, H.TRANSP_18, H.CITAS_IZM, H.CITAS_18, "
                          "H.TARA_IZM, H.TARAS_18, H.CITAS_2, H.CITAS_2_PVN, H.CITAS_3, H.CITAS_3_PVN, "
                          "H.VALUTBEZPVNSUM, H.BEZPVNSUMMA, H.PVNSUMMA, K.GNOS, K.KONTS, K.IDKODS, K.REGNR, "
                          "K.PVNKODS, K.ADRESE, B.GNOS, B.KODS, D.KODS, K.PERSONA, K.ARZEMPIEG, L.VAL_KURSS, "
                          "L.VALUTA, L.DEBETS, L.KREDITS, L.PVN_REVERSS, L.NODOKLIS, %1, "
                          "SUM(L.CENA*L.DAUDZUMS*(1+L.ATLAIDE/100)), "
                          "SUM(L.CENA*L.DAUDZUMS*(1+L.ATLAIDE/100)*L.NODOKLIS/100)")
                   .arg(konti.join(QStringLiteral(", "))) +
               QLatin1String(kNo) + QStringLiteral("GROUP BY %1 ORDER BY H.ISN").arg([] {
                   QStringList v;
                   for (int i = 1; i <= 56; ++i)
                       v << QString::number(i);
                   return v.join(QLatin1Char(','));
               }()));
}

// The posting-kind step's rows: the lines grouped by rate, reverse kind, deposit flag and own accounts.
BareGrupas bareRev(db::Connection& c) {
    return lasitGrupas(
        c,
        QStringLiteral(
            "SELECT H.ISN, H.DAT_PAVADZ, H.DAT_SANEM, H.NR_PAVADZ, H.PZ_SERIJA, H.BEZPVNSUMMA, H.PVNSUMMA, "
            "H.PVN_REVERSS, H.ES_PAVADZIME, H.ISNODALA, K.GNOS, K.KONTS, K.IDKODS, K.REGNR, K.PVNKODS, "
            "K.ADRESE, B.GNOS, B.KODS, D.KODS, L.NODOKLIS, L.PVN_REVERSS, COALESCE(P.DEPOZITATARA, 'F'), "
            "L.DEBETS, L.KREDITS, H.APM_LIDZ, COALESCE(H.ISAPMAKSVEIDS, -1), H.TRANSP_IZM, H.TRANSP_18, "
            "H.CITAS_IZM, H.CITAS_18, H.TARA_IZM, H.TARAS_18, H.CITAS_2, H.CITAS_2_PVN, H.CITAS_3, "
            "H.CITAS_3_PVN, L.VAL_KURSS, L.VALUTA, SUM(L.CENA*L.DAUDZUMS*(1+L.ATLAIDE/100)), "
            "SUM(L.CENA*L.DAUDZUMS*(1+L.ATLAIDE/100)*L.NODOKLIS/100), "
            "SUM(L.CENA*L.DAUDZUMS*(1+L.ATLAIDE/100)*P.NODOKLIS/100)") +
            QLatin1String(kNo) +
            QStringLiteral("AND H.PVN_REVERSS = 'T' GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,"
                           "20,21,22,23,24,25,26,27,28,29,30,31,32,33,34,35,36,37,38 ORDER BY H.ISN"));
}

struct Solis {
    const char* nosaukums;
    bool QuivoVeidi::*veids;
    BareGrupas (*bare)(db::Connection&);
};

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("accounting_split.fdb"), piepildit, BenchDb::Fresh,
                           true);
        db::Connection& c = dm.c();
        QTemporaryDir mape;
        NeSutitEpastu pasts;
        for (const Solis& s : {Solis{"split by goods accounts", &QuivoVeidi::dalSanem, bareDalijums},
                               Solis{"posting kinds (reverse VAT)", &QuivoVeidi::revSanem, bareRev}}) {
            QuivoDarbs d;
            d.no = QDate(2026, 3, 1);
            d.lidz = QDate(2026, 3, 31);
            d.defPvn = 21;
            d.katalogs = mape.path();
            d.veidi.*s.veids = true;
            QuivoRezultats r;
            // each round: ours' run, its marks kept, then cleared untimed; the bare's grouped rows; what
            // each left compared after the round
            BareGrupas grupas;
            QStringList atzimetas;
            const Lietotajs bencher{.LietotajaVards = QStringLiteral("BENCH"),
                                    .LietotajaTiesibas = benchRakstitajuTiesibas()};
            const auto musu = [&](int) {
                const double t =
                    sekundes([&] { r = EksportetUzSorvelt(c, bencher, d, ui::noProgress(), pasts); });
                atzimetas =
                    rinduTeksti(c, QStringLiteral("SELECT ISN FROM O_PAVADZ WHERE QUIVO_EXPORT = 'T'"));
                atzimetas.sort();
                DzestEksportaPazimes(c, bencher, d.no, d.lidz, QuivoAtlase(), d.veidi);
                return t;
            };
            const auto tirais = [&](int) { return sekundes([&] { grupas = s.bare(c); }); };
            // three workbook rows a line group: the sum, its VAT and the settlement
            const std::string ko =
                std::string("accounting_split ") + s.nosaukums +
                ": the waybills marked, then the workbook's rows against three a line group";
            const KartuMedianas l =
                kartasPamisus(ko.c_str(), benchReizes(reizes), musu, tirais, [&](int, bool m) {
                    return m ? atzimetas + QStringList{QStringLiteral("rows %1").arg(r.rindas)}
                             : grupas.atslegas +
                                   QStringList{QStringLiteral("rows %1").arg(3 * grupas.rindas)};
                });
            std::printf(
                "%s: waybills %d, rows %d, line groups %d (each waybill marked, three rows a group)\n",
                s.nosaukums, r.dokumenti, r.rindas, grupas.rindas);
            std::printf("  ours: median %.0f ms; bare: median %.0f ms (%d rounds in turn); ratio %.2f\n",
                        l.musu * 1000, l.bare * 1000, l.kartas, l.attieciba());
        }
    });
}
