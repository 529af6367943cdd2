// The department tree loaded with 20,000 storage places, and 5,000 places generated, each beside
// the bare SQL that reads or inserts the same rows, in one run.
// bench_depart_tree [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "Klasifikatori/nodalas/NodaluIzveide3DDati.h"
#include "common/data/Atlase.h"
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

double ms(const QElapsedTimer& t) {
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BenchDataModule b(argc, argv, QStringLiteral("depart_tree.fdb"), piepildit);

    QTreeWidget koks;
    QElapsedTimer t;
    t.start();
    IeladetKokuAgentiNodalas(QStringLiteral("N_DEPART"), &koks, 0, 0, true, false);
    const double kokam = ms(t);
    int mezgli = 0;
    for (QTreeWidgetItemIterator it(&koks); *it; ++it)
        ++mezgli;
    t.start();
    int rindas = 0;
    {
        db::Query q(b.c(),
                    QStringLiteral("SELECT GNOS, ISPARENT, ISN FROM N_DEPART ORDER BY ISPARENT, GNOS"));
        for (q.open(); !q.eof(); q.next())
            ++rindas;
    }
    const double sqlLasit = ms(t);
    std::printf("tree load: %d nodes %.1f ms; bare read: %d rows %.1f ms; ratio %.1f\n", mezgli, kokam,
                rindas, sqlLasit, kokam / sqlLasit);

    // 25 rows x 20 sections x 10 floors = 5,000 places, under a parent of their own each time
    const Vietas3DDiapazoni d{"A", "Y", "1", "20", "1", "10"};
    t.start();
    const int izveidotas =
        Vietas3DIzveidot(b.c(), QStringLiteral("Bench"), 900001, d, QStringLiteral("BENCH"));
    const double veidot = ms(t);
    t.start();
    // in a transaction of its own, committed once, as the generation commits once
    izpildit(b.c(), QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < 5000) DO BEGIN
    INSERT INTO N_DEPART (GNOS, ISPARENT, FLAG_3D, RINDA, SEKCIJA, STAVS)
    VALUES ('Bare ' || :I, 900002, 'T', '' || MOD(:I, 25), '' || MOD(:I / 25, 20), '' || (:I / 500));
    I = I + 1;
  END
END)"));
    const double sqlIevietot = ms(t);
    std::printf("generation: %d places %.1f ms; bare insert: 5000 rows %.1f ms; ratio %.1f\n", izveidotas,
                veidot, sqlIevietot, veidot / sqlIevietot);
    return 0;
}
