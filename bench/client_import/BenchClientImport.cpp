// The client import by registration number of a 50,000-row workbook (every row a new client),
// against bare prepared INSERTs of the same rows committed in the same batches, in the same run.
// bench_client_import [database]: a missing database is built first; an existing one is reused.
#include "../BenchDataModule.h"
#include "Klasifikatori/klienti/KlientuImports.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/office/XlsxWriter.h"
#include <QApplication>
#include <QDateTime>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

namespace {

constexpr int rindas = 50000, reizes = 3;

struct BkiKlients {
    QString gnos, regnr, pvn, adrese, telefons;
};

// The rows depend on the index alone, so both sides write identical data. Every registration
// number is B plus nine zero-padded digits, 42 giving B000000042, and the cleanup in main finds
// the rows by that B.
std::vector<BkiKlients> bkiKlienti() {
    std::vector<BkiKlients> r;
    for (int i = 0; i < rindas; ++i)
        r.push_back({QStringLiteral("Klients %1 SIA").arg(i),
                     QStringLiteral("B%1").arg(i, 9, 10, QLatin1Char('0')), QStringLiteral("LVB%1").arg(i),
                     QStringLiteral("Brīvības iela %1, Rīga").arg(i),
                     QStringLiteral("+371 2%1").arg(i, 7, 10, QLatin1Char('0'))});
    return r;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("klienti_imports.fdb"), [](db::Connection&) {});
        db::Connection& c = dm.c();
        const std::vector<BkiKlients> dati = bkiKlienti();
        // Removes the workbook with itself when it goes out of scope, so it has to outlive every
        // import round.
        QTemporaryDir dir;
        const QString fails = dir.filePath(QStringLiteral("klienti.xlsx"));
        {
            // Written once, before the rounds, so the import's time covers reading the workbook
            // but not making it.
            office::XlsxWriter x(fails);
            x.addSheet(QStringLiteral("Klienti"));
            x.writeRow({"GNOS", "REGNR", "PVNKODS", "ADRESE", "TELEFONS"});
            for (const BkiKlients& k : dati)
                x.writeRow({k.gnos, k.regnr, k.pvn, k.adrese, k.telefons});
            x.close();
        }
        // Runs first on both sides so that every row is new each round. It deletes by prefix, so a
        // client of any other origin whose REGNR starts with B goes too.
        auto tirit = [&c] {
            db::SaveScope s(c);
            db::Query(c, QStringLiteral("DELETE FROM N_KLIENT WHERE REGNR STARTING WITH 'B'")).exec();
            s.commit();
        };
        int nepievienoti = 0;
        const auto [imports, bare] = medianas(
            reizes,
            [&] {
                tirit();
                // Summed over all the import's runs, so the figure printed at the end is not that
                // of one round.
                nepievienoti +=
                    KlientiNoXLS(c, dm.d, fails, 1, [](const QString&) {}).nepievienoti;
            },
            [&] {
                tirit();
                db::Transaction tr(c);
                tr.start();
                db::Query q(
                    c,
                    QStringLiteral("INSERT INTO N_KLIENT (GNOS, REGNR, PVNKODS, ADRESE, TELEFONS, "
                                   "ISKLGRUPA, SPECPVNLIKME, IEVDAT, IEVKODS, EDITDAT, EDITKODS) VALUES "
                                   "(:G, :R, :P, :A, :T, 1, -1, :D, :U, :D, :U)"),
                    &tr);
                // Optional, so that one batch's scope can be replaced by the next inside the loop
                // while the prepared statement lives on.
                std::optional<db::SaveScope> s;
                s.emplace(tr);
                // Starting at 2 makes the first batch 498 rows and the later ones 500. With 50,000
                // rows the last commit in the loop comes after row 49,998.
                int n = 2;
                for (const BkiKlients& k : dati) {
                    q.setParam(u"G", k.gnos);
                    q.setParam(u"R", k.regnr);
                    q.setParam(u"P", k.pvn);
                    q.setParam(u"A", k.adrese);
                    q.setParam(u"T", k.telefons);
                    q.setParam(u"D", QDateTime::currentDateTime());
                    q.setParam(u"U", QStringLiteral("BENCH"));
                    q.exec();
                    if (++n % 500 == 0) {
                        s->commit();
                        s.emplace(tr);
                    }
                }
                // Commits the rows after the last full batch, two of them here; without it they
                // would not be committed.
                s->commit();
            });
        // Leaves none of the generated clients behind in a database that the next run may reuse.
        tirit();
        std::printf("clients: %d (rows not written: %d)\n", rindas, nepievienoti);
        // The medians are in milliseconds, hence the division by 1000: 10,000 ms would print as
        // 5,000 rows/s.
        std::printf("import (workbook read included): %.0f ms, %.0f rows/s\n", imports,
                    rindas / (imports / 1000));
        std::printf("bare INSERT:                     %.0f ms, %.0f rows/s\n", bare, rindas / (bare / 1000));
        std::printf("ratio import / bare: %.2f\n", imports / bare);
    });
}
