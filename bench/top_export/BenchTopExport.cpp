// The TOP export of a period's sales: 1,000,000 sales lines grouped per day, goods and department and
// written into the TOP tables of a Rikar database, beside the bare SQL that reads the same grouped rows.
// bench_top_export [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "exchange/top/TopEksports.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int pavadzimes = 200000, rindas = 5, preces = 100, nodalas = 20, dienas = 100;

// Every day, department and goods item meet: about 200,000 grouped rows of the million lines.
void piepildit(db::Connection& c) {
    piepilditNodalasUnAgentus(c);
    izpildit(c, QStringLiteral("INSERT INTO N_PRGRUP (ISPARENT, GNOS) VALUES (1, 'Dzērieni')"));
    izpildit(c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE G INTEGER; BEGIN SELECT MAX(ISN) FROM "
                               "N_PRGRUP INTO :G; WHILE (I < %1) DO BEGIN INSERT INTO N_KLPREC (GNOS, ARTIKULS, "
                               "ISPRGRUPA, NODOKLIS, NEWIEPCENA, PARDCENA5, MERVIENIBA) VALUES ('Prece ' || :I, "
                               "'475' || :I, :G, 21, 1 + MOD(:I, 7), 2 + MOD(:I, 5), 'gab'); I = I + 1; END END")
                    .arg(preces));
    izpildit(c, QStringLiteral("INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('Pircējs', 'T')"));
    // the lines alone are measured: the stock ledger and the totals of the filling are not
    for (const char* t : {"O_PRCOUT_KUSTIBA", "UPD_O_PAVOUT_SUM_1"})
        izpildit(c, QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(t)));
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER; DECLARE K INTEGER; "
                    "DECLARE N0 INTEGER; DECLARE P0 INTEGER; BEGIN SELECT MIN(ISN) FROM N_KLIENT WHERE PIRCEJS = 'T' "
                    "INTO :K; SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1 INTO :N0; SELECT MIN(ISN) FROM N_KLPREC "
                    "WHERE ISN > 1 INTO :P0; WHILE (I < %1) DO BEGIN INSERT INTO O_PAVOUT (ISKLIENT, DATUMS, "
                    "ISNODALA, PAVADZ_VAL) VALUES (:K, DATEADD(MOD(:I, %2) DAY TO CAST('01.01.2025' AS TIMESTAMP)), "
                    ":N0 + MOD(:I / 100, %3), 'EUR') RETURNING ISN INTO :H; J = 0; WHILE (J < %4) DO BEGIN INSERT INTO "
                    "O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ, IEP_CENA) VALUES (:H, :P0 + "
                    "MOD(:I / 2000 + :J * 17, %5), 1 + MOD(:J, 3), 1.5 + MOD(:I, 11) * 0.1, 21, 0, 1); J = J + 1; END "
                    "I = I + 1; END END")
                    .arg(pavadzimes)
                    .arg(dienas)
                    .arg(nodalas)
                    .arg(rindas)
                    .arg(preces));
    for (const char* t : {"O_PRCOUT_KUSTIBA", "UPD_O_PAVOUT_SUM_1"})
        izpildit(c, QStringLiteral("ALTER TRIGGER %1 ACTIVE").arg(QLatin1String(t)));
}

const char* const kTopTabulas[] = {
    "CREATE TABLE ZOVADE (ZOVADEKODS VARCHAR(20), EAN VARCHAR(50), NOSAUKUMS VARCHAR(250), TA VARCHAR(50), "
    "VIRSKATEGORIJA VARCHAR(250), KATEGORIJA VARCHAR(250), GRUPA VARCHAR(250), MERV VARCHAR(15), PIEGREGNR "
    "VARCHAR(20), PIEGNOSAUKUMS VARCHAR(250))",
    "CREATE TABLE VEIKALI (VEIKALAKODS VARCHAR(20), NOSAUKUMS VARCHAR(250), TIPS VARCHAR(30), PILSETA "
    "VARCHAR(250), IELA VARCHAR(250))",
    "CREATE TABLE PARDOSANA (DATUMS TIMESTAMP, ZOVADEKODS VARCHAR(20), DAUDZUMS DOUBLE PRECISION, CENABEZPVN "
    "DOUBLE PRECISION, CENAARPVN DOUBLE PRECISION, PASIZMAKSA DOUBLE PRECISION, TIPS VARCHAR(30), VEIKALAKODS "
    "VARCHAR(20))"};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    try {
        BenchDataModule dm(argc, argv, QStringLiteral("top_export.fdb"), piepildit, BenchDb::Reuse, true);
        db::Connection& c = dm.c();
        QTemporaryDir mape;
        db::ConnectParams p;
        p.database = mape.filePath(QStringLiteral("top.gdb"));
        p.forcedWrites = 0;
        auto top = db::Connection::create(p, QStringLiteral("NONE"));
        for (const char* t : kTopTabulas)
            izpildit(*top, QString::fromUtf8(t));
        TopIevade iev;
        iev.no = QDate(2025, 1, 1);
        iev.lidz = QDate(2025, 12, 31);
        iev.veikalaGrupa = 1;
        int rakstitas = 0, lasitas = 0;
        double summa = 0;
        const AbuLaiki l = laiki(
            3,
            [&] {
                ui::RecordingProgress pr;
                rakstitas = EksportetTop(c, *top, iev, pr).pardosanas;
            },
            [&] {
                // the same grouped rows read bare, nothing written
                db::Query q(c, QStringLiteral(
                                   "SELECT O_PAVOUT.DATUMS, O_PRCOUT.ISPRECE, O_PAVOUT.ISNODALA, SUM(O_PRCOUT.DAUDZUMS), "
                                   "SUM(O_PRCOUT.DAUDZUMS * O_PRCOUT.CENA * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100)), "
                                   "SUM(O_PRCOUT.DAUDZUMS * O_PRCOUT.CENA * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) "
                                   "* (1 + COALESCE(O_PRCOUT.NODOKLIS, 0) / 100)), SUM(O_PRCOUT.DAUDZUMS * "
                                   "COALESCE(O_PRCOUT.IEP_CENA, 0)) FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = "
                                   "O_PAVOUT.ISN JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE WHERE O_PAVOUT.DATUMS "
                                   "BETWEEN :NO AND :LIDZ GROUP BY 1, 2, 3"));
                q.setParam(u"NO", QDateTime(iev.no, QTime(0, 0)));
                q.setParam(u"LIDZ", QDateTime(iev.lidz, QTime(23, 59, 59, 999)));
                lasitas = 0;
                for (q.open(); !q.eof(); q.next()) {
                    summa += q.field(4).asDouble();
                    ++lasitas;
                }
            });
        std::printf("TOP export of %d sales lines into %d grouped rows (bare read %d rows): %.0f / %.0f ms "
                    "(min / median), bare grouped read %.0f / %.0f ms, ratio of medians %.2f (target <= 2)\n",
                    pavadzimes * rindas, rakstitas, lasitas, l.minA, l.medA, l.minB, l.medB, l.medA / l.medB);
        return rakstitas >= lasitas && lasitas > 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
