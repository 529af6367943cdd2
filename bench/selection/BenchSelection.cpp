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

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    BenchDataModule m(argc, argv, QStringLiteral("selection.fdb"), aizpildit);

    constexpr int reizes = 5;
    // the tree's only statement is the plain read of the groups, so the bare side is that statement:
    // what lies between them is the tree built from its rows
    int mezgli = 0;
    const AbuLaiki koks = laiki(
        reizes,
        [&] {
            QTreeWidget t;
            TTreeN_PRGRUP(*m.d.ZOVADE_DB, m.d.LietotajaVards, &t, {}, false, false, false, 0, QString());
            QTreeWidgetItemIterator it(&t);
            mezgli = 0;
            for (; *it; ++it)
                ++mezgli;
        },
        [&] {
            db::Query q(m.c(), QStringLiteral("SELECT GNOS, COALESCE(ISPARENT, 0) ISPARENT, ISN, GRUPKOD, "
                                              "KOMENTARS, COLOR FROM N_PRGRUP"));
            q.open();
            int n = 0;
            for (; !q.eof(); q.next())
                n += q.field(0).asString().size() > 0;
            static_cast<void>(n);
        });
    std::printf("tree: %d nodes %.1f / %.1f ms (min / median), bare SQL (its one statement) %.1f / %.1f ms, "
                "ratio of medians %.2f (target within 2)\n",
                mezgli, koks.minA, koks.medA, koks.minB, koks.medB, koks.medA / koks.medB);

    ZovadeIzvelesMeklesana s;
    s.nosaukums = QStringLiteral("Prece");
    s.nodala = 2;
    // the goods object's price is not in this tree yet: a one-row price read stands in for it, on both
    // sides
    db::Query cenasQ(m.c(), QStringLiteral("SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :ISN"));
    const auto cenasLasisana = [&cenasQ](qint64 prece) {
        cenasQ.setParam(u"ISN", prece);
        cenasQ.open();
        const double v = cenasQ.field(0).asDouble();
        cenasQ.close();
        return v;
    };
    const ZovadeIzvelesCena cena = [&](qint64 prece, qint64, int, qint64, const QDate&) {
        return cenasLasisana(prece);
    };
    // the page written by hand: the second 300 goods by name with their stock in the department summed
    // once per goods item, and the same price read per row
    const QString bareSql = QStringLiteral(
        "SELECT FIRST 300 SKIP 300 K.ISN, K.ARTIKULS, K.GNOS, K.SKKASTE, A.S FROM N_KLPREC K LEFT JOIN "
        "(SELECT ISPRECE, SUM(ATLIKUMS) S FROM O_TEKATLIK WHERE ISNODALA = 2 GROUP BY ISPRECE) A ON "
        "A.ISPRECE = K.ISN WHERE K.GNOS CONTAINING 'Prece' ORDER BY K.GNOS");
    std::vector<ZovadeIzvelesRinda> musu, bare;
    const AbuLaiki lapa = laiki(
        reizes,
        [&] {
            int lapasNr = 2;
            musu = ZovadeIzvelesRindas(m.c(), s, lapasNr, cena);
        },
        [&] {
            bare.clear();
            db::Query q(m.c(), bareSql);
            for (q.open(); !q.eof(); q.next()) {
                ZovadeIzvelesRinda z;
                z.isPrece = q.field(0).asInt64();
                z.artikuls = q.field(1).asString();
                z.nosaukums = q.field(2).asString();
                z.skKaste = q.field(3).asDouble();
                z.atlikums = q.field(4).asDouble();
                z.pardCena = cenasLasisana(z.isPrece);
                bare.push_back(std::move(z));
            }
        });
    bool vienadi = musu.size() == bare.size();
    for (size_t i = 0; vienadi && i < musu.size(); ++i)
        vienadi = musu[i].isPrece == bare[i].isPrece && musu[i].atlikums == bare[i].atlikums &&
                  musu[i].pardCena == bare[i].pardCena;
    std::printf("goods page: %zu rows with prices %.1f / %.1f ms (min / median), hand-written page with the "
                "same price reads %.1f / %.1f ms (%zu rows, %s), ratio of medians %.2f\n",
                musu.size(), lapa.minA, lapa.medA, lapa.minB, lapa.medB, bare.size(),
                vienadi ? "the same rows" : "ROWS DIFFER", lapa.medA / lapa.medB);
    if (!vienadi) return 1;
    return 0;
}
