// A 1,000-line sales waybill with stock movement written through the sales waybill writer
// (a savepoint, an operation-log row and a stock movement per line; totals kept by the
// database's triggers), against bare SQL inserting the same header and lines in one transaction.
// bench_writers [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "common/rakstitaji/TO_prcoutTable.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "tests/common/rakstitaji/PrecuAizstajejs.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr int rindas = 1000;

void piepildit(db::Connection& c) {
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO "
                          "N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, PARDCENA1) VALUES ('Prece ' || :I, "
                          "'B' || :I, 1, 21, 1.21); I = I + 1; END END")
               .arg(rindas));
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Veikals')"));
    izpildit(c, QStringLiteral("INSERT INTO N_KLIENT (GNOS) VALUES ('Pircējs')"));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    BenchDataModule b(argc, argv, QStringLiteral("writers.fdb"), piepildit);
    db::Connection& c = *b.d.ZOVADE_DB;
    testlib::PrecuAizstajejs preces; // goods by key through plain queries until the goods object is linked
    const int p0 = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1"));
    const int nodala = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"));
    const int klients = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_KLIENT"));
    const QDate datums(2024, 3, 10);

    QElapsedTimer t;
    t.start();
    {
        TO_prcoutTable w;
        w.ISKLIENT = klients;
        w.ISNODALA = nodala;
        w.DATUMS = datums;
        w.NR_PAVADZ = QStringLiteral("BENCH-1");
        w.KustetAtlikumu = true;
        w.CENA = 1;
        w.DAUDZUMS = 2;
        w.O_PAVOUTInsert();
        for (int i = 0; i < rindas; ++i) {
            w.ISPRECE = p0 + i;
            w.O_PRCOUTInsert();
        }
        w.Saglabat();
    }
    const qint64 rakstitajs = t.elapsed();

    t.restart();
    {
        db::SaveScope save(c);
        const qint64 galva = db::insertReturning(
            c,
            QStringLiteral(
                "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, NELEGALIZ) VALUES (:K, :N, "
                ":D, 'BENCH-2', 'F') RETURNING ISN"),
            {{"K", klients}, {"N", nodala}, {"D", datums}});
        db::Query q(
            c, QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS, PIECENOJ, "
                              "ISSERTIF) VALUES (:H, :P, 1, 2, 21, 0, 1)"));
        for (int i = 0; i < rindas; ++i) {
            q.setParam(u"H", galva).setParam(u"P", p0 + i);
            q.exec();
        }
        save.commit();
    }
    const qint64 tiesi = t.elapsed();

    std::printf("writer, %d lines with stock movement: %lld ms\n", rindas,
                static_cast<long long>(rakstitajs));
    std::printf("bare SQL, same header and lines:      %lld ms\n", static_cast<long long>(tiesi));
    std::printf("ratio: %.1f\n", tiesi > 0 ? double(rakstitajs) / double(tiesi) : 0.0);
    return 0;
}
