// A 20,000-record count file and a 20,000-row workbook imported into a stock-taking act, and a fill
// over 20,000 goods, each against the bare statements doing the same inserts, log rows and stock
// statement, in the same run.
// bench_inventory_import [database [records]]: a new database is built and filled each run.
#include "../BenchDataModule.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "documents/atlikumi/AktaAizpilde.h"
#include "documents/atlikumi/AktaImporti.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/office/XlsxWriter.h"
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

int precuSkaits = 20000;

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE N INTEGER;
DECLARE H INTEGER;
DECLARE P INTEGER;
BEGIN
  INSERT INTO N_DEPART (GNOS, CENKODS) VALUES ('Noliktava', 2) RETURNING ISN INTO :N;
  WHILE (I < %1) DO BEGIN
    -- a waybill per hundred goods: its totals are kept per line written
    IF (MOD(I, 100) = 0) THEN
      INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (:N, '01.01.2026', 'F') RETURNING ISN INTO :H;
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, PARDCENA1, PARDCENA2)
      VALUES ('Prece ' || :I, 'M' || :I, 1, 21, 1, 2) RETURNING ISN INTO :P;
    INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE, NODOKLIS, ISSERTIF)
      VALUES (:H, :P, 5, 1, 0, 21, 1);
    I = I + 1;
  END
END)")
                    .arg(precuSkaits));
}

int jaunsAkts(db::Connection& c, int nodala, const QString& nr) {
    db::SaveScope s(c);
    const int a = int(db::insertReturning(
        c,
        QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, OPTIMIZETS) VALUES "
                       "(:N, '10.03.2026', :NR, 'F', 'F') RETURNING ISN"),
        {{"N", nodala}, {"NR", nr}}));
    s.commit();
    return a;
}

// The bare statements of the same lines: insert with log row per line, the act's stock once.
double tiesi(db::Connection& c, int akts, int nodala, int pirma, int ierakstu) {
    return sekundes([&] {
        db::SaveScope s(c);
        db::Query ins(c, QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, ISSERTIF, ISAGENTS, "
                                        "DAUDZUMS, PARD_CENA) VALUES (:A, :P, 1, 1, 2, 2) RETURNING ISN"));
        db::Query log(c, OperacijasIevietosana({"'J'", "'BENCH'", "CAST('NOW' AS TIMESTAMP)", "'10.03.2026'",
                                                "'B'", "'O_PRATL_PRC'", ":ISN", "'B'", ":P", "NULL"}));
        for (int i = 0; i < ierakstu; ++i) {
            ins.setParams({{"A", akts}, {"P", pirma + i % precuSkaits}});
            ins.exec();
            const int isn = ins.field(0).asInt();
            ins.close();
            log.setParams({{"ISN", isn}, {"P", pirma + i % precuSkaits}});
            log.exec();
        }
        db::execProcedure(c, QStringLiteral("TEKATLAKTAIESTATIT"),
                          {{"ISPRATLPAV", akts}, {"ISNODALA", nodala}});
        s.commit();
    });
}

void rinda(const char* ko, int n, double caur, double tiesi) {
    std::printf("%s: %d\nthrough the data code: %.3f s\nbare SQL: %.3f s\nratio: %.2f\n", ko, n, caur, tiesi,
                tiesi > 0 ? caur / tiesi : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    try {
        const int ierakstu = argc > 2 ? QByteArray(argv[2]).toInt() : precuSkaits;
        precuSkaits = ierakstu; // one goods item per record
        BenchDataModule dm(argc, argv, QStringLiteral("inventory_import.fdb"), piepildit, BenchDb::Fresh);
        db::Connection& c = dm.c();
        const int nodala = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"));
        const int pirma = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ARTIKULS "
                                                            "STARTING WITH 'M'"));
        QTemporaryDir mape;

        QByteArray mirdex;
        for (int i = 0; i < ierakstu; ++i)
            mirdex += QStringLiteral("x,M%1,2\r\n").arg(i % precuSkaits).toLatin1();
        const QString bar = mape.filePath(QStringLiteral("BENCH.BAR"));
        {
            QFile f(bar);
            if (!f.open(QIODevice::WriteOnly)) throw core::Error(QStringLiteral("BENCH.BAR"));
            f.write(mirdex);
        }
        const int a1 = jaunsAkts(c, nodala, QStringLiteral("B1"));
        const double mirdexCaur = sekundes([&] {
            atlikumi::ImportetMirdexAkta(c, dm.d.LietotajaDati(), atlikumi::LasitAktu(c, a1), bar, true);
        });
        const double mirdexTiesi =
            tiesi(c, jaunsAkts(c, nodala, QStringLiteral("B2")), nodala, pirma, ierakstu);
        rinda("count-file records", ierakstu, mirdexCaur, mirdexTiesi);

        const QString gramata = mape.filePath(QStringLiteral("bench.xlsx"));
        {
            office::XlsxWriter x(gramata);
            x.addSheet(QStringLiteral("Dati"));
            x.writeRow({"ARTIKULS", "DAUDZUMS", "IEP_CENA", "PARD_CENA"});
            for (int i = 0; i < ierakstu; ++i)
                x.writeRow({QStringLiteral("M%1").arg(i % precuSkaits), 2, 1.5, 2});
            if (!x.close()) throw core::Error(QStringLiteral("darbgrāmata"));
        }
        const int a3 = jaunsAkts(c, nodala, QStringLiteral("B3"));
        const double gramataCaur = sekundes([&] {
            atlikumi::ImportetTabuluAkta(c, dm.d.LietotajaDati(), dm.d.FirmasDati(),
                                         atlikumi::LasitAktu(c, a3), gramata, true);
        });
        const double gramataTiesi =
            tiesi(c, jaunsAkts(c, nodala, QStringLiteral("B4")), nodala, pirma, ierakstu);
        rinda("workbook rows", ierakstu, gramataCaur, gramataTiesi);

        // the fill, on a department day of its own so the imports' lines do not count
        izpildit(c, QStringLiteral("DELETE FROM O_PRATL_PRC"));
        const int a5 = jaunsAkts(c, nodala, QStringLiteral("B5"));
        int aizpilditas = 0;
        const double aizpCaur = sekundes([&] {
            aizpilditas = atlikumi::AizpilditAtlikumus(c, dm.d.LietotajaDati(), dm.d.FirmasDati(),
                                                       atlikumi::LasitAktu(c, a5), {}, true)
                              .rindas;
        });
        izpildit(c, QStringLiteral("DELETE FROM O_PRATL_PRC"));
        const double aizpTiesi =
            tiesi(c, jaunsAkts(c, nodala, QStringLiteral("B6")), nodala, pirma, aizpilditas);
        rinda("fill goods", aizpilditas, aizpCaur, aizpTiesi);
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
