// The order import of a CSV file of 10,000 lines in 500 orders (20 clients, 200 goods), against bare
// statements doing the same work, each prepared once: the file read and split, each line's client by its
// code, each order's client discount, each line's goods card by its articles and key, the same headers
// and lines inserted, each order committed as one unit, and the log rows of each header and line; the
// sides in turn, medians, each round's orders and log rows checked alike. The database is built without
// forced writes: both sides commit each order, and on the shared machine's disk the page writes' waits
// differ from run to run by more than the work does.
// bench_orders_import [database]: a missing database is built first; an existing one is reused.
#include "../BenchDataModule.h"
#include "app/PrecuSaites.h"
#include "common/aprekini/KlprecInfo.h"
#include "documents/pasutijumi/PasutijumuImportsCSV.h"
#include "platform/core/CodePage.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

constexpr int rinduPasutijuma = 20, klienti = 20, preces = 200;
// These two are set by calls at start-up. The file, the expected line count and the printed totals
// are all worked out from them, so no count needs to be written out a second time.
const int pasutijumi = benchIzmers(500, 50), reizes = benchReizes(3);

// Creates only what the import looks up: clients K0 to K19 and goods A0 to A199, the same codes
// the CSV file is built from. No orders are created, so a reused database serves as well as a new
// one. The card price of 2.5 differs from the price the file's lines give without tax, so a line
// priced from the card would show up in the comparison.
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
        BenchDataModule dm(argc, argv, QStringLiteral("pasutijumi_imports.fdb"), boiPiepildit, BenchDb::Reuse,
                           true);
        db::Connection& c = dm.c();
        RegistretPrecuSaites(); // the goods lookup the writers call, as the program wires it
        const int nodala = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"), {}, 1);
        const int agents = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_AGENTS"), {}, 1);
        // The directory and the file in it are removed when this object is destroyed, so it has to
        // outlive both timed sides.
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
            // The file object lives only in this block. Its destructor closes the file, so the
            // contents are completely written before either side opens it.
            QFile f(fails);
            f.open(QIODevice::WriteOnly);
            f.write(core::toCp1257(t));
        }
        // Removes the orders of the previous round, and any that an interrupted run left in a
        // reused database. The lines go first, because they are found through their headers'
        // numbers and could not be found once the headers were gone. Log rows stay, which is why
        // each side measures the growth of the log and not its size.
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
            // The price is rounded to four places because it comes from a division, so a tiny
            // difference in the last digits does not count as a different line. Goods are unique
            // within an order, so the sort gives one definite sequence and the two lists can be
            // compared line by line.
            return rinduTeksti(c,
                               QStringLiteral("SELECT H.NR_PAVADZ, H.ISKLIENT, L.ISPRECE, L.DAUDZUMS, "
                                              "ROUND(L.CENA, 4) FROM O_PASPRC L JOIN O_PASPAV H ON H.ISN = "
                                              "L.ISPASPAV WHERE H.NR_PAVADZ STARTING WITH 'BENCH-' ORDER BY "
                                              "1, 3, 4"));
        };
        // the log rows a side wrote
        const auto logi = [&c] {
            return db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS"));
        };
        // Each round overwrites these values, so the checks after the timing see those of the last
        // round.
        int ierakstitas = 0, musuLogi = 0, bareLogi = 0;
        QStringList zinas, musuRindas, bareRindas;
        // The results are in milliseconds, the import first and the bare statements second.
        // Clearing, counting the log and reading the orders back stand inside both lambdas, so
        // both sides carry that cost.
        const auto [imports, bare] = medianas(
            reizes,
            [&] {
                tirit();
                const int logiPirms = logi();
                zinas.clear();
                // The importer reports problems through the callback. The messages are kept so
                // that the first one can be shown if the line count turns out wrong.
                ierakstitas = ImportsNoCSV(c, dm.d.LietotajaDati(), dm.d.FirmasDati(), fails, nodala, agents,
                                           [&zinas](const QString& z) { zinas << z; })
                                  .rindas;
                musuRindas = pasutijumuRindas();
                musuLogi = logi() - logiPirms;
            },
            [&] {
                tirit();
                const int logiPirms = logi();
                // The statements are created once for the round and only get new parameters in the
                // loop. Each result is closed after it is read, before the next line sets the
                // parameter again.
                db::Query kl(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE IDKODS = :K"));
                db::Query atl(c, QStringLiteral("SELECT ATLAIDE FROM N_KLIENT WHERE ISN = :K"));
                db::Query pa(
                    c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A OR ARTIKULS2 = "
                                      ":A OR ARTIKULS3 = :A OR ARTIKULS4 = :A OR ARTIKULS5 = :A OR "
                                      "ARTIKULS6 = :A OR ARTIKULS7 = :A"));
                // Takes its column list from TN_KlprecInfo, so the bare side fetches those columns
                // for each line although it uses only NODOKLIS.
                db::Query pk(c, QStringLiteral("SELECT %1 FROM N_KLPREC WHERE ISN = :P")
                                    .arg(TN_KlprecInfo::PrecesKolonnuVardi().join(QStringLiteral(", "))));
                db::Query g(c,
                            QStringLiteral(
                                "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, "
                                "ISNODALA, ISAGENTS, ISAPMAKSVEIDS, ISMASINA, PIEGADPIRCEJS, KOMENTARS, "
                                "NELEGALIZ, ATKR_FLAG, PIECENOJ) VALUES (:NR, :D, :DP, :K, :N, :A, 1, 1, 2, "
                                ":KOM, 'F', 0, :ATL) RETURNING ISN"));
                db::Query l(c, QStringLiteral(
                                   "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, "
                                   "ATKR_DAUDZ, CENA, ATLAIDE, NODOKLIS, ISSERTIF) VALUES (:H, :P, :Q, :Q, "
                                   "0, :C, 0, :NOD, 1) RETURNING ISN"));
                // The log query runs on the connection for self-committing work, so its rows do
                // not belong to the save scope of the order.
                db::Query o(
                    dm.d.AutoSavienojums(),
                    QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, "
                                   "BAZE, ISN_BAZE, ISPRECE, PIEZIMES) VALUES ('J', 'BENCH', CAST('NOW' "
                                   "AS TIMESTAMP), :D, :NR, :B, :I, :P, 'Pasūtījumu imports no CSV "
                                   "faila')"));
                QFile f(fails);
                f.open(QIODevice::ReadOnly);
                // The file ends with a line break. Without SkipEmptyParts the split would give a
                // last empty line, which would be handled as an order with no number.
                const QStringList rindas =
                    core::fromCp1257(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
                // Holds the scope of the order being written. Null means that no order is open,
                // and both the loop and saglabat depend on that.
                std::unique_ptr<db::SaveScope> s;
                // The text is H for the header, or L followed by the goods key for a line, and the
                // number is the ISN of the inserted row. L150 thus stands for a line with goods
                // key 150, which saglabat reads back by skipping the first letter.
                std::vector<std::pair<QString, int>> zurnals; // the log rows of the order being written
                QString numurs;
                int h = 0;
                // Finishes the open order: writes its collected log rows, commits, and drops the
                // scope so that the next order can start its own. Before the first order there is
                // no scope and the call does nothing. It reads numurs, so it must be called while
                // numurs still holds the number of the finished order.
                const auto saglabat = [&] {
                    if (!s) return;
                    for (const auto& [bazeUnNr, isn] : zurnals) {
                        const bool galva = bazeUnNr.startsWith(QLatin1Char('H'));
                        o.setParams({{"D", QDate(2026, 12, 1)},
                                     {"NR", numurs},
                                     {"B", galva ? QStringLiteral("O_PASPAV") : QStringLiteral("O_PASPRC")},
                                     {"I", isn},
                                     {"P", galva ? db::Value() : db::Value(bazeUnNr.mid(1).toInt())}});
                        o.exec();
                    }
                    zurnals.clear();
                    s->commit();
                    s.reset();
                };
                for (const QString& teksts : rindas) {
                    const QStringList x = teksts.split(QLatin1Char(';'));
                    kl.setParam(u"K", x.value(0).trimmed());
                    kl.open();
                    const int klients = kl.field(0).asInt();
                    kl.close();
                    if (!s || x.value(2) != numurs) {
                        saglabat();
                        numurs = x.value(2);
                        atl.setParam(u"K", klients);
                        atl.open();
                        const double atlaide = atl.field(0).asDouble();
                        atl.close();
                        // Opened before the header is inserted, so the header and all its lines
                        // are committed together.
                        s = std::make_unique<db::SaveScope>(c);
                        g.setParams({{"NR", numurs},
                                     {"D", QDate::fromString(x.value(1), QStringLiteral("dd.MM.yyyy"))},
                                     {"DP", QDate::fromString(x.value(3), QStringLiteral("dd.MM.yyyy"))},
                                     {"K", klients},
                                     {"N", nodala},
                                     {"A", agents},
                                     {"KOM", x.value(4)},
                                     {"ATL", atlaide}});
                        // The insert has a RETURNING clause, so it is opened like a query and the
                        // new key is read from its first field.
                        g.open();
                        h = g.field(0).asInt();
                        g.close();
                        zurnals.emplace_back(QStringLiteral("H"), h);
                    }
                    pa.setParam(u"A", x.value(5));
                    pa.open();
                    const int prece = pa.field(0).asInt();
                    pa.close();
                    pk.setParam(u"P", prece);
                    pk.open();
                    const double nodoklis = pk.field(u"NODOKLIS").asDouble();
                    pk.close();
                    l.setParams(
                        {{"H", h},
                         {"P", prece},
                         {"Q", x.value(6).toDouble()},
                         {"C", QString(x.value(7)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() /
                                   (1 + nodoklis / 100)},
                         {"NOD", nodoklis}});
                    l.open();
                    zurnals.emplace_back(QStringLiteral("L%1").arg(prece), l.field(0).asInt());
                    l.close();
                }
                // An order is committed when the next one begins, and nothing follows the last.
                // Without this call its 20 lines would be missing from the count below. It must
                // also come before the log is counted.
                saglabat();
                bareLogi = logi() - logiPirms;
                bareRindas = pasutijumuRindas();
            });
        // Leaves a reused database without benchmark orders, even when the checks below throw.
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
        // The counts were found equal above, so this compares the contents of the lines.
        salidzinatRindas("the imported orders", musuRindas, bareRindas);
        // Each count is wrapped as a list of one text so that the same comparison serves for the
        // log.
        salidzinatRindas("the imports' log rows", {QStringLiteral("log rows %1").arg(musuLogi)},
                         {QStringLiteral("log rows %1").arg(bareLogi)});
        std::printf("orders: %d, lines: %d (lines written by the import: %d)\n", pasutijumi, rindas,
                    ierakstitas);
        // The time is divided by 1000 to get seconds, so 10,000 lines in 2,000 ms print as 5,000
        // lines/s.
        std::printf("CSV import (file read included): %.0f ms, %.0f lines/s\n", imports,
                    rindas / (imports / 1000));
        std::printf("bare (file read included):       %.0f ms, %.0f lines/s\n", bare, rindas / (bare / 1000));
        std::printf("ratio import / bare: %.2f\n", imports / bare);
    });
}
