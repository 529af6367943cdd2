// The order import of a CSV file of 10,000 lines in 500 orders (20 clients, 200 goods), against bare
// prepared INSERTs of the same headers and lines, each order committed as one unit, in the same run.
// bench_orders_import [database]: a missing database is built first; an existing one is reused.
#include "../BenchDataModule.h"
#include "app/PrecuSaites.h"
#include "documents/pasutijumi/PasutijumuImportsCSV.h"
#include "platform/core/CodePage.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int rinduPasutijuma = 20, klienti = 20, preces = 200;
const int pasutijumi = benchIzmers(500, 50), reizes = benchReizes(3);

void boiPiepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava');
  INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents');
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS) VALUES ('Klients ' || :I, 'K' || :I, 'T');
    I = I + 1;
  END
  I = 0;
  WHILE (I < %2) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, PARDCENA1) VALUES ('Prece ' || :I, 'A' || :I, 1,
      21, 2.5);
    I = I + 1;
  END
END)")
                    .arg(klienti)
                    .arg(preces));
    izpildit(c, QStringLiteral("UPDATE OR INSERT INTO N_ISI (ISN) VALUES (1) MATCHING (ISN)"));
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("pasutijumi_imports.fdb"), boiPiepildit);
        db::Connection& c = dm.c();
        RegistretPrecuSaites(); // the goods lookup the writers call, as the program wires it
        const int nodala = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"), {}, 1);
        const int agents = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_AGENTS"), {}, 1);
        QTemporaryDir dir;
        const QString fails = dir.filePath(QStringLiteral("pasutijumi.csv"));
        {
            QString t;
            for (int p = 0; p < pasutijumi; ++p)
                for (int r = 0; r < rinduPasutijuma; ++r)
                    t += QStringLiteral("K%1;01.12.2026;BENCH-%2;03.12.2026;Imports;A%3;%4;3,10;0\r\n")
                             .arg(p % klienti)
                             .arg(p)
                             .arg((p * 7 + r) % preces)
                             .arg(r + 1);
            QFile f(fails);
            f.open(QIODevice::WriteOnly);
            f.write(core::toCp1257(t));
        }
        // the clients' and goods' keys the bare inserts use, as the import finds them
        QHash<QString, int> klientuAtslegas, precuAtslegas;
        for (const auto& [tabula, kolonna, karte] : {std::tuple{"N_KLIENT", "IDKODS", &klientuAtslegas},
                                                     std::tuple{"N_KLPREC", "ARTIKULS", &precuAtslegas}}) {
            db::Query q(
                c,
                QStringLiteral("SELECT ISN, %1 FROM %2").arg(QLatin1String(kolonna), QLatin1String(tabula)));
            for (q.open(); !q.eof(); q.next())
                karte->insert(q.field(1).asString().trimmed(), q.field(0).asInt());
        }
        auto tirit = [&c] {
            db::SaveScope s(c);
            db::Query(c,
                      QStringLiteral("DELETE FROM O_PASPRC WHERE ISPASPAV IN (SELECT ISN FROM O_PASPAV WHERE "
                                     "NR_PAVADZ STARTING WITH 'BENCH-')"))
                .exec();
            db::Query(c, QStringLiteral("DELETE FROM O_PASPAV WHERE NR_PAVADZ STARTING WITH 'BENCH-'"))
                .exec();
            s.commit();
        };
        // each side's orders as they stand, a line of each: the order, goods item, quantity and price
        const auto pasutijumuRindas = [&c] {
            return rinduTeksti(c,
                               QStringLiteral("SELECT H.NR_PAVADZ, H.ISKLIENT, L.ISPRECE, L.DAUDZUMS, "
                                              "ROUND(L.CENA, 4) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = "
                                              "L.ISPASPAV WHERE H.NR_PAVADZ STARTING WITH 'BENCH-' ORDER BY "
                                              "1, 3, 4"));
        };
        int ierakstitas = 0;
        QStringList zinas, musuRindas, bareRindas;
        const auto [imports, bare] = medianas(
            reizes,
            [&] {
                tirit();
                zinas.clear();
                ierakstitas = ImportsNoCSV(c, dm.d.LietotajaDati(), dm.d.FirmasDati(), fails, nodala, agents,
                                           [&zinas](const QString& z) { zinas << z; })
                                  .rindas;
                musuRindas = pasutijumuRindas();
            },
            [&] {
                tirit();
                db::Query g(c, QStringLiteral(
                                   "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, "
                                   "ISNODALA, ISAGENTS, ISAPMAKSVEIDS, ISMASINA, PIEGADPIRCEJS, KOMENTARS, "
                                   "NELEGALIZ, ATKR_FLAG) VALUES (:NR, :D, :DP, :K, :N, :A, 1, 1, 2, "
                                   "'Imports', 'F', 0) RETURNING ISN"));
                db::Query l(c, QStringLiteral(
                                   "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, "
                                   "ATKR_DAUDZ, CENA, ATLAIDE, NODOKLIS, ISSERTIF) VALUES (:H, :P, :Q, :Q, "
                                   "0, :C, 0, 21, 1)"));
                for (int p = 0; p < pasutijumi; ++p) {
                    db::SaveScope s(c);
                    g.setParam(u"NR", QStringLiteral("BENCH-%1").arg(p));
                    g.setParam(u"D", QDate(2026, 12, 1));
                    g.setParam(u"DP", QDate(2026, 12, 3));
                    g.setParam(u"K", klientuAtslegas.value(QStringLiteral("K%1").arg(p % klienti)));
                    g.setParam(u"N", nodala);
                    g.setParam(u"A", agents);
                    g.open();
                    const int h = g.field(0).asInt();
                    g.close();
                    for (int r = 0; r < rinduPasutijuma; ++r) {
                        l.setParam(u"H", h);
                        l.setParam(u"P",
                                   precuAtslegas.value(QStringLiteral("A%1").arg((p * 7 + r) % preces)));
                        l.setParam(u"Q", double(r + 1));
                        l.setParam(u"C", 3.10 / 1.21);
                        l.exec();
                    }
                    s.commit();
                }
                bareRindas = pasutijumuRindas();
            });
        tirit();
        const int rindas = pasutijumi * rinduPasutijuma;
        // the import must have written every line of the file, as the bare did
        if (ierakstitas != rindas || musuRindas.size() != rindas || bareRindas.size() != rindas)
            throw std::runtime_error(
                QStringLiteral("the import wrote %1 of %2 lines (%3 in the database, the bare "
                               "%4): %5")
                    .arg(ierakstitas)
                    .arg(rindas)
                    .arg(musuRindas.size())
                    .arg(bareRindas.size())
                    .arg(zinas.value(0, QStringLiteral("no message")))
                    .toStdString());
        salidzinatRindas("the imported orders", musuRindas, bareRindas);
        std::printf("orders: %d, lines: %d (lines written by the import: %d)\n", pasutijumi, rindas,
                    ierakstitas);
        std::printf("CSV import (file read included): %.0f ms, %.0f lines/s\n", imports,
                    rindas / (imports / 1000));
        std::printf("bare INSERT:                     %.0f ms, %.0f lines/s\n", bare, rindas / (bare / 1000));
        std::printf("ratio import / bare: %.2f\n", imports / bare);
    });
}
