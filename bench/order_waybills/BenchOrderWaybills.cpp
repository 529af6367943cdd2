// Sales waybills from 1,000 approved buyers' order lines, and the approval list over 20,000 lines with
// both free-stock rules, each beside bare SQL doing the same work in the same run.
// bench_order_waybills [database]: a fresh database each run (the waybills write).
#include "../BenchDataModule.h"
#include "app/PrecuSaites.h"
#include "documents/pasutijumi/apstrade/IzrakstPZ.h"
#include "documents/pasutijumi/apstrade/PasutApstiprinDati.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include <QCoreApplication>
#include <cstdio>
#include <map>
#include <set>

namespace {

constexpr int rindas = 20000, izrakstamas = 1000;

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE N0 INTEGER; DECLARE K0 INTEGER; DECLARE P0 INTEGER; DECLARE H INTEGER;
BEGIN
  UPDATE OR INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Pārskaitījums') MATCHING (ISN);
  INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava') RETURNING ISN INTO :N0;
  INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents');
  WHILE (I < 50) DO BEGIN
    INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS) VALUES ('Pircējs ' || :I, 'K' || :I, 'T');
    I = I + 1;
  END
  SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS STARTING WITH 'Pircējs ' INTO :K0;
  I = 0;
  WHILE (I < 1000) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Prece ' || :I, 'A' || :I, 1, 21)
      RETURNING ISN INTO :P0;
    INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (:P0, :N0, 'F', 1000000);
    I = I + 1;
  END
  SELECT MIN(ISN) FROM N_KLPREC WHERE GNOS STARTING WITH 'Prece ' INTO :P0;
  I = 0;
  WHILE (I < %1) DO BEGIN
    IF (MOD(:I, 10) = 0) THEN
      INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, PIEGADPIRCEJS,
                            NELEGALIZ, ATKR_FLAG)
      VALUES ('P' || :I, CAST('01.12.2026' AS DATE) + MOD(:I / 10, 28), :K0 + MOD(:I / 1000, 50), :N0,
              (SELECT MIN(ISN) FROM N_AGENTS), 1, 2, 'F', 0) RETURNING ISN INTO :H;
    INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, CENA, ATLAIDE, NODOKLIS)
    VALUES (:H, :P0 + MOD(:I, 1000), 6, 5, 0, 2, 0, 21);
    I = I + 1;
  END
END)")
                    .arg(rindas));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        QTemporaryDir d;
        BenchDataModule dm(argc, argv, QStringLiteral("order_waybills.fdb"), piepildit, BenchDb::Fresh);
        reg::setFile(d.filePath(QStringLiteral("bench.ini")));
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        db::Connection& c = dm.c();
        RegistretPrecuSaites();

        ApstiprinasanasAtlase a;
        a.no = QDate(2026, 12, 1);
        a.lidz = QDate(2026, 12, 31);
        a.atlasePec = 1;
        a.visi = true;
        // the list with the per-row figures in one bare statement
        const QString tiesi = QStringLiteral(
            "SELECT L.ISN, K.GNOS, P.GNOS, L.DAUDZUMS, L.APSTIPRIN_DAUDZ, H.NR_PAVADZ, "
            "(SELECT SUM(T.ATLIKUMS) FROM O_TEKATLIK T WHERE T.ISPRECE = L.ISPRECE AND T.ISNODALA = "
            "H.ISNODALA), "
            "%1 FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV JOIN N_KLPREC P ON P.ISN = L.ISPRECE "
            "JOIN "
            "N_KLIENT K ON K.ISN = H.ISKLIENT WHERE H.PIEGADPIRCEJS = 2 AND H.DATUMS BETWEEN '01.12.2026' "
            "AND "
            "'31.12.2026' AND L.APSTIPRIN_DAUDZ > L.ATKR_DAUDZ ORDER BY K.GNOS, P.ARTIKULS, H.DATUMS");
        const QString brivais = QStringLiteral(
            "(SELECT SUM(T.ATLIKUMS) FROM O_TEKATLIK T WHERE T.ISPRECE = L.ISPRECE AND T.ISNODALA = "
            "H.ISNODALA "
            "AND T.NELEGALIZ = 'F') + (SELECT COALESCE(SUM(X.ATKR_DAUDZ - X.APSTIPRIN_DAUDZ), 0) FROM "
            "O_PASPRC X "
            "WHERE X.ISPRECE = L.ISPRECE AND EXISTS (SELECT 1 FROM O_PASPAV Y WHERE Y.ISN = X.ISPASPAV AND "
            "Y.PIEGADPIRCEJS = 2 AND Y.ISNODALA = H.ISNODALA))");
        const QString periodam = QStringLiteral(
            "(SELECT SUM(T.ATLIKUMS) FROM O_TEKATLIK T WHERE T.ISPRECE = L.ISPRECE AND T.ISNODALA = "
            "H.ISNODALA "
            "AND T.NELEGALIZ = 'F') + (SELECT COALESCE(SUM(X.ATKR_DAUDZ - X.APSTIPRIN_DAUDZ), 0) FROM "
            "O_PASPRC X "
            "JOIN O_PASPAV Y ON Y.ISN = X.ISPASPAV WHERE X.ISPRECE = L.ISPRECE AND Y.ISNODALA = H.ISNODALA "
            "AND "
            "((Y.DATUMS >= '01.12.2026' AND Y.DATUMS < '31.12.2026') OR (Y.DATUMS = '31.12.2026' AND X.ISN < "
            "L.ISN)))");
        std::vector<ApstiprinasanasRinda> saraksts;
        for (bool periods : {false, true}) {
            a.brivaisPeriodam = periods;
            int n = 0, m = 0;
            const double tl = sekundes([&] {
                saraksts = ApstiprinasanasSaraksts(c, a);
                n = int(saraksts.size());
            });
            const double tt = sekundes([&] {
                db::Query q(c, tiesi.arg(periods ? periodam : brivais));
                for (q.open(); !q.eof(); q.next())
                    ++m;
            });
            std::printf(
                "approval list, %s rule: %d rows\nthrough the list: %.3f s\nbare SQL: %.3f s (%d rows)\n"
                "ratio: %.2f\n",
                periods ? "period" : "department", n, tl, tt, m, tt > 0 ? tl / tt : 0.0);
        }

        // 1,000 lines issued: through the run, and the same header, lines, stock and shipped
        // quantities written by hand for the next 1,000
        std::vector<ApstiprinasanasRinda> pirmie(saraksts.begin(), saraksts.begin() + izrakstamas);
        std::vector<ApstiprinasanasRinda> otrie(saraksts.begin() + izrakstamas,
                                                saraksts.begin() + 2 * izrakstamas);
        PZDaudzumi q;
        for (const auto& r : pirmie)
            q.iestatit(r.isklient, r.isprece, 1);
        PZNumursSerija nr;
        nr.numurs1 = QStringLiteral("1000");
        const double tr = sekundes([&] {
            MakeIzrakstPZ(c, dm.d.LietotajaDati(), dm.d.FirmasDati(), pirmie, q, nr, QDate(2026, 12, 17),
                          QDate(2026, 12, 18), [](const QString& z) { std::printf("%s\n", qPrintable(z)); });
        });
        const int izrakstitas = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT"));
        const double tt = sekundes([&] {
            std::map<int, int> galvas;
            int numurs = 5000;
            db::SaveScope s(c);
            db::Query l(c,
                        QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS, "
                                       "PIECENOJ, ISSERTIF) VALUES (:H, :P, :C, 1, 21, 0, 1)"));
            db::Query st(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :N, -1, 'F', 1)"));
            db::Query u(c, QStringLiteral("UPDATE O_PASPRC SET ATKR_DAUDZ = ATKR_DAUDZ + 1 WHERE ISN = :I"));
            std::set<std::pair<int, int>> jau;
            for (const auto& r : otrie) {
                if (!jau.insert({r.isklient, r.isprece}).second) continue; // one shared quantity
                int& g = galvas[r.isklient];
                if (!g)
                    g = int(db::insertReturning(
                        c,
                        QStringLiteral(
                            "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, DATUMS, NR_PAVADZ, "
                            "NELEGALIZ, PASUT_NR) VALUES (:K, :N, :A, '17.12.2026', :NR, 'F', :P) "
                            "RETURNING ISN"),
                        {{"K", r.isklient},
                         {"N", r.isnodala},
                         {"A", r.isagents},
                         {"NR", QString::number(++numurs)},
                         {"P", r.nrPavadz}}));
                l.setParam(u"H", g).setParam(u"P", r.isprece).setParam(u"C", r.cena);
                l.exec();
                st.setParam(u"P", r.isprece).setParam(u"N", r.isnodala);
                st.exec();
                u.setParam(u"I", r.isn);
                u.exec();
            }
            s.commit();
        });
        const int tiesiRindas =
            db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT")) - izrakstitas;
        std::printf("waybills from %d listed lines: %d lines issued\nthrough MakeIzrakstPZ: %.3f s\n"
                    "bare SQL: %.3f s (%d lines)\nratio: %.2f\n",
                    izrakstamas, izrakstitas, tr, tt, tiesiRindas, tt > 0 ? tr / tt : 0.0);
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
