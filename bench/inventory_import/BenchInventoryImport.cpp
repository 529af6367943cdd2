// A 20,000-record count file and a 20,000-row workbook imported into a stock-taking act, and a fill
// over 20,000 goods, each against the bare statements doing the same inserts, log rows and stock
// statement (the fill's from each goods item's stock read by hand), each into an act of its own, in the
// same run; the two acts' lines checked equal after.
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
#include <QHash>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Times two imports and a fill against one fresh database, each followed by tiesi doing the same
// writes with plain statements. The seed in piepildit, the generated files and the constants in
// tiesi have to agree on quantities, prices and the act day, or the line comparison throws and the
// run ends with status 1. Acts are opened by jaunsAkts before their timing begins. This count is
// shared state: main sets it before the data module runs piepildit, and tiesi cycles through that
// many goods.
int precuSkaits = 20000;

// Gives each goods item one receipt of 5 pieces dated before the act day. H keeps the last
// waybill's key between passes: I = 0 opens the first and I = 100 the second, so 20,000 goods need
// 200 waybills. The goods are inserted in article order, which lets tiesi count up from the key of
// M0 instead of looking each one up. PARDCENA2 is 2, the figure the bare insert writes as
// PARD_CENA.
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

// Commits the empty act at once, so the header's insert falls outside both timings. The date is
// repeated in tiesi, in the stock cut-off and the log row; change one and the others must follow.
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

// The bare statements of the same lines: insert with log row per line, the act's stock once. Each
// line counts 2 at the sale price 2 and the purchase price `iepCena` (none when not a number), or,
// with `noAtlikumiem`, each goods item's stock on the act's day from every movement of the
// department's five line tables, at the purchase price 0.
double tiesi(db::Connection& c, int akts, int nodala, int pirma, int ierakstu, double iepCena = qQNaN(),
             bool noAtlikumiem = false) {
    return sekundes([&] {
        db::SaveScope s(c);
        QHash<int, double> atlikumi;
        if (noAtlikumiem) {
            // UNION ALL keeps equal lines apart, where a plain UNION would merge two receipts of
            // the same goods item and quantity. The cut-off is midnight at the start of the act
            // day and the test is a strict less-than, so that day's movements are left out. For
            // the seeded goods this comes to 5 each.
            db::Query q(
                c, QStringLiteral(
                       "SELECT ISPRECE, SUM(D) FROM (SELECT L.ISPRECE, L.DAUDZUMS D FROM O_PRECE L JOIN "
                       "O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE H.ISNODALA = :N AND H.DAT_SANEM < :D UNION "
                       "ALL SELECT L.ISPRECE, -L.DAUDZUMS FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = "
                       "L.ISPAVOUT WHERE H.ISNODALA = :N AND H.DATUMS < :D UNION ALL SELECT L.ISPRECE, "
                       "-L.DAUDZUMS FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE "
                       "H.ISNODALANO = :N AND H.DATUMS < :D UNION ALL SELECT L.ISPRECE, L.DAUDZUMS FROM "
                       "O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE H.ISNODALAUZ = :N AND "
                       "H.DATUMS < :D UNION ALL SELECT L.ISPRECE, -L.DAUDZUMS FROM O_ATGPRC L JOIN "
                       "O_ATGPAV H ON H.ISN = L.ISATGPAV WHERE H.ISNODALA = :N AND H.DATUMS < :D) GROUP "
                       "BY 1 HAVING SUM(D) <> 0"));
            q.setParams({{"N", nodala}, {"D", QDateTime(QDate(2026, 3, 10), QTime(0, 0))}});
            for (q.open(); !q.eof(); q.next())
                atlikumi.insert(q.field(0).asInt(), q.field(1).asDouble());
        }
        db::Query ins(
            c, QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, ISSERTIF, ISAGENTS, "
                              "DAUDZUMS, PARD_CENA, IEP_CENA) VALUES (:A, :P, 1, 1, :D, 2, :IC) RETURNING "
                              "ISN"));
        db::Query log(c, OperacijasIevietosana({"'J'", "'BENCH'", "CAST('NOW' AS TIMESTAMP)", "'10.03.2026'",
                                                "'B'", "'O_PRATL_PRC'", ":ISN", "'B'", ":P", "NULL"}));
        for (int i = 0; i < ierakstu; ++i) {
            // Relies on the goods' keys running without gaps from pirma. With pirma 501 and 20,000
            // goods, i = 0 gives 501 and i = 19,999 gives 20,500.
            const int p = pirma + i % precuSkaits;
            // In a fill, a goods item missing from the stock read gets quantity 0, and the price
            // is 0 whatever iepCena holds.
            ins.setParams({{"A", akts},
                           {"P", p},
                           {"D", noAtlikumiem ? atlikumi.value(p) : 2.0},
                           {"IC", noAtlikumiem      ? db::Value(0.0)
                                  : qIsNaN(iepCena) ? db::Value()
                                                    : db::Value(iepCena)}});
            ins.exec();
            // The log row names the line by this key, so it is read before the query is closed.
            const int isn = ins.field(0).asInt();
            ins.close();
            log.setParams({{"ISN", isn}, {"P", p}});
            log.exec();
        }
        // Runs after the last line and before the commit, so its cost falls into the measured
        // time.
        db::execProcedure(c, QStringLiteral("TEKATLAKTAIESTATIT"),
                          {{"ISPRATLPAV", akts}, {"ISNODALA", nodala}});
        s.commit();
    });
}

// A ratio above 1 means the data code is slower: 3.0 s against 2.0 s prints 1.50. A bare time of
// zero prints 0.00 rather than dividing.
void rinda(const char* ko, int n, double caur, double tiesi) {
    std::printf("%s: %d\nthrough the data code: %.3f s\nbare SQL: %.3f s\nratio: %.2f\n", ko, n, caur, tiesi,
                tiesi > 0 ? caur / tiesi : 0.0);
}

// Throws where two acts' lines first differ.
void salidzinat(const char* ko, const QStringList& a, const QStringList& b) {
    if (a == b) {
        std::printf("%s: the act's %lld lines equal to the bare's\n", ko, qlonglong(a.size()));
        return;
    }
    // Stops at the first difference or at the end of the shorter list. If 3 lines meet 2 equal
    // ones, i ends at 2 and value() yields an empty string for the missing line, where indexing
    // would run past the end.
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    // The two lines go in through one arg call, so a percent sign and digit inside a line's text
    // are not taken for a place marker.
    throw std::runtime_error(QStringLiteral("%1: %2 lines against %3 bare, line %4 against %5")
                                 .arg(QLatin1String(ko))
                                 .arg(a.size())
                                 .arg(b.size())
                                 .arg(a.value(i), b.value(i))
                                 .toStdString());
}
// Reads both acts from the database, so it has to run before their lines are deleted.
void salidzinatAktus(db::Connection& c, const char* ko, int musu, int bare) {
    salidzinat(ko, aktaRinduTeksti(c, musu), aktaRinduTeksti(c, bare));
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

        // Record 7 reads x,M7,2: the article code of the goods item and the quantity tiesi writes.
        // It holds no purchase price, hence the call of tiesi below without one.
        QByteArray mirdex;
        for (int i = 0; i < ierakstu; ++i)
            mirdex += QStringLiteral("x,M%1,2\r\n").arg(i % precuSkaits).toLatin1();
        const QString bar = mape.filePath(QStringLiteral("BENCH.BAR"));
        {
            // The inner block closes the file at its end, so the buffered bytes are written out
            // before the import opens it.
            QFile f(bar);
            if (!f.open(QIODevice::WriteOnly)) throw core::Error(QStringLiteral("BENCH.BAR"));
            f.write(mirdex);
        }
        const int a1 = jaunsAkts(c, nodala, QStringLiteral("B1"));
        const double mirdexCaur = sekundes([&] {
            atlikumi::ImportetMirdexAkta(dm.d, c, dm.d.LietotajaDati(), atlikumi::LasitAktu(c, a1), bar,
                                         true);
        });
        const int a2 = jaunsAkts(c, nodala, QStringLiteral("B2"));
        const double mirdexTiesi = tiesi(c, a2, nodala, pirma, ierakstu);
        salidzinatAktus(c, "count file", a1, a2);
        rinda("count-file records", ierakstu, mirdexCaur, mirdexTiesi);

        const QString gramata = mape.filePath(QStringLiteral("bench.xlsx"));
        {
            office::XlsxWriter x(gramata);
            x.addSheet(QStringLiteral("Dati"));
            x.writeRow({"ARTIKULS", "DAUDZUMS", "IEP_CENA", "PARD_CENA"});
            // Quantity 2, purchase price 1.5 and sale price 2 have to stay equal to what tiesi
            // writes for act B4.
            for (int i = 0; i < ierakstu; ++i)
                x.writeRow({QStringLiteral("M%1").arg(i % precuSkaits), 2, 1.5, 2});
            // Failure is reported by the result, so a workbook that could not be written ends the
            // run here and not in the import.
            if (!x.close()) throw core::Error(QStringLiteral("darbgrāmata"));
        }
        const int a3 = jaunsAkts(c, nodala, QStringLiteral("B3"));
        const double gramataCaur = sekundes([&] {
            atlikumi::ImportetTabuluAkta(dm.d, c, dm.d.LietotajaDati(), dm.d.FirmasDati(),
                                         atlikumi::LasitAktu(c, a3), gramata, true);
        });
        const int a4 = jaunsAkts(c, nodala, QStringLiteral("B4"));
        const double gramataTiesi = tiesi(c, a4, nodala, pirma, ierakstu, 1.5);
        salidzinatAktus(c, "workbook", a3, a4);
        rinda("workbook rows", ierakstu, gramataCaur, gramataTiesi);

        // the fill, on a department day of its own so the imports' lines do not count
        izpildit(c, QStringLiteral("DELETE FROM O_PRATL_PRC"));
        const int a5 = jaunsAkts(c, nodala, QStringLiteral("B5"));
        int aizpilditas = 0;
        const double aizpCaur = sekundes([&] {
            aizpilditas = atlikumi::AizpilditAtlikumus(dm.d, c, dm.d.LietotajaDati(), dm.d.FirmasDati(),
                                                       atlikumi::LasitAktu(c, a5), {}, true)
                              .rindas;
        });
        // the acts' lines are taken away between the two, so each side's stock is the same
        const QStringList aizpilditasRindas = aktaRinduTeksti(c, a5);
        // The lines of B5 are in memory by now; this empties every act, so they could not be read
        // back for the comparison.
        izpildit(c, QStringLiteral("DELETE FROM O_PRATL_PRC"));
        const int a6 = jaunsAkts(c, nodala, QStringLiteral("B6"));
        // Takes the goods from pirma on, as many as the fill reported. That fits because all
        // seeded goods have stock; one passed over in the middle would shift the two lists apart.
        const double aizpTiesi = tiesi(c, a6, nodala, pirma, aizpilditas, 0, true);
        salidzinat("fill", aizpilditasRindas, aktaRinduTeksti(c, a6));
        rinda("fill goods", aizpilditas, aizpCaur, aizpTiesi);
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
