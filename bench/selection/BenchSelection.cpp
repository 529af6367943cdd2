// The full goods-group tree and one 300-row goods-picker page, each beside the bare SQL that
// reads the same rows. bench_selection [database]: a missing database is built and filled first
// (10,000 goods groups four levels deep, 20,000 goods with stock in one department).
#include "../BenchDataModule.h"
#include "common/atlase/ZovadeIzveleDati.h"
#include "common/data/MainFormDati.h"
#include "common/logi/TreeN_PRGRUP.h"
#include "platform/db/Query.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <cstdio>

namespace {

void aizpildit(db::Connection& c) {
    // 10 roots, 10 children each, 10 below those, then 9 more under each third-level group
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE P INTEGER;
BEGIN
  WHILE (I < 10000) DO BEGIN
    IF (I < 10) THEN P = 0;
    ELSE IF (I < 110) THEN P = 100000 + MOD(I, 10);
    ELSE IF (I < 1110) THEN P = 100010 + MOD(I, 100);
    ELSE P = 100110 + MOD(I, 1000);
    INSERT INTO N_PRGRUP (ISN, ISPARENT, GNOS, GRUPKOD) VALUES (100000 + :I, :P, 'Grupa ' || :I, :I);
    I = I + 1;
  END
END)"));
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < 20000) DO BEGIN
    INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, SKKASTE, ISPRGRUPA) VALUES (200000 + :I, 'Prece ' || :I, 'A' || :I, 6, 100000 + MOD(:I, 10000));
    INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS) VALUES (200000 + :I, 2, MOD(:I, 7));
    I = I + 1;
  END
END)"));
}

template <class F> double laiks(F&& f, int reizes = 5) {
    double labakais = 1e18;
    for (int i = 0; i < reizes; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        labakais = qMin(labakais, t.nsecsElapsed() / 1e6);
    }
    return labakais;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchDataModule m(argc, argv, QStringLiteral("selection.fdb"), aizpildit);

    int mezgli = 0;
    const double koks = laiks([&] {
        QTreeWidget t;
        TTreeN_PRGRUP(*MainFormDati->ZOVADE_DB, MainFormDati->LietotajaVards, &t, {}, false, false, false, 0,
                      QString());
        QTreeWidgetItemIterator it(&t);
        mezgli = 0;
        for (; *it; ++it)
            ++mezgli;
    });
    const double kokaSql = laiks([&] {
        db::Query q(m.c(), QStringLiteral(
                               "SELECT GNOS, COALESCE(ISPARENT, 0) ISPARENT, ISN, GRUPKOD, KOMENTARS, COLOR "
                               "FROM N_PRGRUP"));
        q.open();
        int n = 0;
        for (; !q.eof(); q.next())
            n += q.field(0).asString().size() > 0;
        static_cast<void>(n);
    });
    std::printf("tree: %d nodes %.1f ms, bare SQL %.1f ms, ratio %.2f (target within 2)\n", mezgli, koks,
                kokaSql, koks / kokaSql);

    ZovadeIzvelesMeklesana s;
    s.nosaukums = QStringLiteral("Prece");
    s.nodala = 2;
    // the goods object's price is not in this tree yet: a one-row price read stands in for it
    const ZovadeIzvelesCena cena = [&m](qint64 prece, qint64, int, qint64, const QDate&) {
        db::Query q(m.c(), QStringLiteral("SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :ISN"));
        q.setParam(u"ISN", prece);
        q.open();
        return q.field(0).asDouble();
    };
    size_t rindas = 0;
    const double lapa = laiks([&] {
        int lapasNr = 2;
        rindas = ZovadeIzvelesRindas(m.c(), s, lapasNr, cena).size();
    });
    const double lapasSql = laiks([&] {
        const ZovadeIzvelesVaicajums v = ZovadeIzvelesVaicajumaTeksts(s, 2);
        db::Query q(m.c(), v.sql);
        q.setParam(u"ISNODALA", s.nodala);
        for (const auto& [n, t] : v.parametri)
            q.setParam(n, t);
        q.open();
        for (; !q.eof(); q.next())
            (void)q.field(0).asInt64();
    });
    std::printf("goods page: %zu rows with prices %.1f ms, bare SQL %.1f ms, ratio %.2f\n", rindas, lapa,
                lapasSql, lapa / lapasSql);
    return 0;
}
