// 200 ticked orders against 200 ticked sales waybills with 100,000 lines on each side, and the order
// editor's goods tab over 5,000 goods of one supplier with every figure, each beside bare SQL reading
// the same rows in the same run: five rounds, the sides in turn (the first changing each round),
// medians; the goods tab's ordered quantities of the two sides checked equal (the comparison pairs
// every waybill line with every order line of its goods, so its figures are no sums of the bare lines).
// bench_order_comparison [database]: the database is filled once and reused.
#include "../BenchDataModule.h"
#include "documents/pasutijumi/apstrade/PasutEditVirselDati.h"
#include "documents/pasutijumi/apstrade/PasutPZSalidzinasanaDati.h"
#include "platform/db/Sql.h"
#include <QCoreApplication>
#include <QStringList>
#include <cmath>
#include <cstdio>

namespace {

constexpr int dokumenti = 200, rindasDokumenta = 500, preces = 5000;

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE J INTEGER;
DECLARE N0 INTEGER; DECLARE K0 INTEGER; DECLARE S0 INTEGER; DECLARE P0 INTEGER; DECLARE H INTEGER;
DECLARE W INTEGER;
BEGIN
  INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava') RETURNING ISN INTO :N0;
  INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('Pircējs', 'T') RETURNING ISN INTO :K0;
  INSERT INTO N_KLIENT (GNOS, PIEGADAT) VALUES ('Piegādātājs', 'T') RETURNING ISN INTO :S0;
  WHILE (I < %3) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, ISPRKLIENT, SKKASTE, NEWIEPCENA, MIN_PASUT)
      VALUES ('Prece ' || :I, 'A' || LPAD(:I, 5, '0'), 1, :S0, 12, 1.5, 24);
    I = I + 1;
  END
  SELECT MIN(ISN) FROM N_KLPREC WHERE GNOS STARTING WITH 'Prece ' INTO :P0;
  I = 0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, PIEGADPIRCEJS)
      VALUES ('P' || :I, CAST('01.12.2026' AS DATE) + MOD(:I, 28), :K0, :N0, 1, 1, 2) RETURNING ISN INTO :H;
    INSERT INTO O_PAVOUT (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, NELEGALIZ)
      VALUES ('W' || :I, CAST('01.12.2026' AS DATE) + MOD(:I, 28), :K0, :N0, 'F') RETURNING ISN INTO :W;
    J = 0;
    WHILE (J < %2) DO BEGIN
      INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, ATLAIDE, NODOKLIS)
        VALUES (:H, :P0 + MOD(:I * %2 + :J, %3), 6, 6, 0, 2, 0, 21);
      INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ)
        VALUES (:W, :P0 + MOD(:I * %2 + :J + 7, %3), 6 + MOD(:J, 3), 2 + MOD(:J, 5) * 0.001, 0);
      J = J + 1;
    END
    I = I + 1;
  END
END)")
                    .arg(dokumenti)
                    .arg(rindasDokumenta)
                    .arg(preces));
}

QString atslegas(db::Connection& c, const QString& tabula) {
    QStringList k;
    db::Query q(c, QStringLiteral("SELECT ISN FROM %1").arg(tabula));
    for (q.open(); !q.eof(); q.next())
        k << QString::number(q.field(0).asInt());
    return k.join(QLatin1Char(','));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        BenchDataModule dm(argc, argv, QStringLiteral("order_comparison.fdb"), piepildit);
        db::Connection& c = dm.c();
        const QString pasutijumi = atslegas(c, QStringLiteral("O_PASPAV"));
        const QString pavadzimes = atslegas(c, QStringLiteral("O_PAVOUT"));

        constexpr int reizes = 5;
        std::size_t n = 0;
        int bareRindas = 0;
        const AbuLaiki s = laiki(
            reizes,
            [&] {
                const auto r =
                    PasutPZSalidzinat(c, pasutijumi, pavadzimes, true, SalidzinasanasAtlase::Visas);
                n = r.size();
            },
            [&] {
                // the lines of both sides by goods, as the comparison reads them
                db::Query q(c, QStringLiteral(
                                   "SELECT L.ISPRECE, G.GNOS, G.ARTIKULS, L.DAUDZUMS, L.CENA FROM O_PASPRC L "
                                   "JOIN N_KLPREC G ON G.ISN = L.ISPRECE WHERE L.ISPASPAV IN (%1) UNION ALL "
                                   "SELECT W.ISPRECE, G.GNOS, G.ARTIKULS, W.DAUDZUMS, W.CENA FROM O_PRCOUT W "
                                   "JOIN N_KLPREC G ON G.ISN = W.ISPRECE WHERE W.ISPAVOUT IN (%2) ORDER BY 3")
                                   .arg(pasutijumi, pavadzimes));
                bareRindas = 0;
                for (q.open(); !q.eof(); q.next())
                    ++bareRindas;
            });
        std::printf(
            "comparison of %d orders and %d waybills, %d lines each side: %zu rows\nthrough the "
            "comparison: %.3f s (median of %d)\nbare SQL: %.3f s (%d lines)\nratio of medians: %.2f\n",
            dokumenti, dokumenti, dokumenti * rindasDokumenta, n, s.medA / 1000, reizes, s.medB / 1000,
            bareRindas, s.medA / s.medB);

        VirselAtlase a;
        a.No = QDate(2026, 12, 1);
        a.Lidz = QDate(2026, 12, 31);
        a.Piegadatajs =
            db::scalar<int>(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE GNOS = 'Piegādātājs'"));
        std::size_t g = 0;
        double musuPas = 0, barePas = 0;
        const AbuLaiki v = laiki(
            reizes,
            [&] {
                const auto r = VirselPreces(c, a);
                g = r.size();
                musuPas = 0;
                for (const VirselPrece& x : r)
                    musuPas += x.PasutitsKopa;
            },
            [&] {
                db::Query q(c,
                            QStringLiteral(
                                "SELECT G.ISN, G.ARTIKULS, G.GNOS, G.NEWIEPCENA, G.SKKASTE, "
                                "SUM(L.APSTIPRIN_DAUDZ), SUM(L.APSTIPRIN_DAUDZ - L.DAUDZUMS) FROM O_PASPRC L "
                                "JOIN O_PASPAV H ON H.ISN = L.ISPASPAV JOIN N_KLPREC G ON G.ISN = L.ISPRECE "
                                "WHERE H.DATUMS >= '01.12.2026' AND H.DATUMS < '01.01.2027' AND "
                                "G.ISPRKLIENT = :S GROUP BY G.ISN, G.ARTIKULS, G.GNOS, G.NEWIEPCENA, "
                                "G.SKKASTE ORDER BY G.GNOS"));
                q.setParam(u"S", a.Piegadatajs);
                barePas = 0;
                for (q.open(); !q.eof(); q.next())
                    barePas += q.field(5).asDouble();
            });
        std::printf(
            "editor's goods tab, %zu goods with every figure, %.0f ordered (bare %.0f: %s)\nthrough the "
            "editor: %.3f s (median of %d)\nbare SQL: %.3f s\nratio of medians: %.2f\n",
            g, musuPas, barePas, std::abs(musuPas - barePas) < 0.001 ? "equal" : "DIFFER", v.medA / 1000,
            reizes, v.medB / 1000, v.medA / v.medB);
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
