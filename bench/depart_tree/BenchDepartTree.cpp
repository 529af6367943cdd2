// The department tree loaded with 20,000 storage places, and 5,000 places generated, each beside
// the bare SQL that reads or writes the same rows, the sides taken in turn over several rounds.
// bench_depart_tree [database]: a new database is built and filled each run; runs offscreen.
#include "../BenchDataModule.h"
#include "Klasifikatori/nodalas/NodaluIzveide3DDati.h"
#include "common/data/Atlase.h"
#include "common/data/MainFormDati.h"
#include "common/logi/AtlasesSaraksti.h"
#include "platform/db/Query.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <cstdio>

namespace {

constexpr int noliktavas = 200, vietasNoliktava = 100;

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE N INTEGER = 0; DECLARE V INTEGER; DECLARE P INTEGER;
BEGIN
  WHILE (N < %1) DO BEGIN
    INSERT INTO N_DEPART (GNOS, ISPARENT) VALUES ('Noliktava ' || :N, 0) RETURNING ISN INTO :P;
    V = 0;
    WHILE (V < %2) DO BEGIN
      INSERT INTO N_DEPART (GNOS, ISPARENT, FLAG_3D, RINDA, SEKCIJA, STAVS)
      VALUES ('Vieta ' || :V, :P, 'T', 'R' || MOD(:V, 10), '' || (:V / 10), '1');
      V = V + 1;
    END
    N = N + 1;
  END
END)")
                    .arg(noliktavas)
                    .arg(vietasNoliktava));
}

// The bare side of a generation: the same reads and writes as Vietas3DIzveidot (the parent's places,
// each place's insert with its key back, its code from that key and its log row) in one block and one
// transaction.
void bareGeneration(db::Connection& c, qint64 parent) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE R INTEGER = 0; DECLARE S INTEGER; DECLARE L INTEGER; DECLARE I INTEGER; DECLARE N INTEGER;
DECLARE G VARCHAR(250); DECLARE T TIMESTAMP;
BEGIN
  T = CAST('NOW' AS TIMESTAMP);
  SELECT COUNT(*) FROM N_DEPART WHERE ISPARENT = %1 INTO :N;
  WHILE (R < 25) DO BEGIN
    S = 1;
    WHILE (S <= 20) DO BEGIN
      L = 1;
      WHILE (L <= 10) DO BEGIN
        G = 'Bare ' || ASCII_CHAR(65 + R) || '-' || S || '-' || L;
        INSERT INTO N_DEPART (GNOS, ISPARENT, RINDA, SEKCIJA, STAVS, FLAG_3D, IEVDAT, IEVKODS, EDITDAT, EDITKODS)
        VALUES (:G, %1, ASCII_CHAR(65 + :R), :S, :L, 'T', :T, 'BENCH', :T, 'BENCH') RETURNING ISN INTO :I;
        UPDATE N_DEPART SET KODS = 'D' || LPAD(:I, 6, '0') WHERE ISN = :I;
        INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, ISN_BAZE, PIEZIMES, ISPRECE)
        VALUES ('J', 'BENCH', :T, CAST('TODAY' AS TIMESTAMP), LEFT(:G, 15), 'N_DEPART', :I,
                '3D automātiskā izveidošana', 0);
        L = L + 1;
      END
      S = S + 1;
    END
    R = R + 1;
  END
END)")
                    .arg(parent));
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule b(argc, argv, QStringLiteral("depart_tree.fdb"), piepildit, BenchDb::Fresh);
        constexpr int reizes = 5;

        int mezgli = 0, rindas = 0;
        const AbuLaiki koks = laiki(
            reizes,
            [&] {
                QTreeWidget k;
                IeladetKokuAgentiNodalas(b.c(), b.d.LietotajaDati(), QStringLiteral("N_DEPART"), &k, 0, 0,
                                         true, false);
                mezgli = 0;
                for (QTreeWidgetItemIterator it(&k); *it; ++it)
                    ++mezgli;
            },
            [&] {
                db::Query q(b.c(), QStringLiteral(
                                       "SELECT GNOS, ISPARENT, ISN FROM N_DEPART ORDER BY ISPARENT, GNOS"));
                rindas = 0;
                for (q.open(); !q.eof(); q.next())
                    ++rindas;
            });
        std::printf("tree load: %d nodes %.1f / %.1f ms (min / median); bare read: %d rows %.1f / %.1f ms; "
                    "ratio of medians %.2f\n",
                    mezgli, koks.minA, koks.medA, rindas, koks.minB, koks.medB, koks.medA / koks.medB);

        // 25 rows x 20 sections x 10 floors = 5,000 places, under a parent of their own each round
        const Vietas3DDiapazoni d{"A", "Y", "1", "20", "1", "10"};
        qint64 vecaks = 900000;
        int izveidotas = 0;
        const AbuLaiki veidot = laiki(
            reizes,
            [&] {
                izveidotas =
                    Vietas3DIzveidot(b.c(), QStringLiteral("Bench"), ++vecaks, d, b.d.LietotajaDati());
            },
            [&] { bareGeneration(b.c(), ++vecaks); });
        std::printf(
            "generation: %d places %.1f / %.1f ms (min / median); bare statements: 5000 places %.1f / "
            "%.1f ms; ratio of medians %.2f\n",
            izveidotas, veidot.minA, veidot.medA, veidot.minB, veidot.medB, veidot.medA / veidot.medB);
    });
}
