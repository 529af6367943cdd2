// The e-invoice of one 5,000-line sales waybill beside bare SQL reading the same rows and VAT groups
// and writing their values as text lines; medians of both and their ratio (the goal is within 2x).
// bench_einvoice [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "common/data/FirmasIestatijumi.h"
#include "common/output/ERekins.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include <QSaveFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The order of the inserts matters: the client looks up the bank's key, and the waybill looks up
// the client, the department and the first goods item.
void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral("INSERT INTO N_BANKA (GNOS, KODS) VALUES ('Banka', 'HABALV22')"));
    // MIN without GROUP BY returns exactly one row, so one client is inserted however many banks
    // there are.
    izpildit(c,
             QStringLiteral(
                 "INSERT INTO N_KLIENT (GNOS, REGNR, VALSTS_KODS, KONTS, ISBANKA, ADRESE) SELECT "
                 "'Pircējs', '40003000001', 'LV', 'LV80BANK0000435195001', MIN(ISN), 'Rīga' FROM N_BANKA"));
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava')"));
    // Adding 1000 keeps the running part at four digits, so the codes run from 475000001000 to
    // 475000001199, all of one length.
    izpildit(c,
             QStringLiteral(
                 "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 200) DO BEGIN INSERT INTO "
                 "N_KLPREC (GNOS, ARTIKULS, MERVIENIBA) VALUES ('Prece ' || :I, '47500000' || (1000 + :I), "
                 "'gab'); I = I + 1; END END"));
    izpildit(c,
             QStringLiteral(
                 "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER; DECLARE K INTEGER; DECLARE D "
                 "INTEGER; DECLARE G INTEGER; BEGIN SELECT MAX(ISN) FROM N_KLIENT INTO :K; SELECT MIN(ISN) "
                 "FROM N_DEPART INTO :D; SELECT MIN(ISN) FROM N_KLPREC INTO :G; INSERT INTO O_PAVOUT "
                 "(ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, PZ_SERIJA) VALUES (:K, :D, '05.03.2024', "
                 "'LIELA', 'EI') RETURNING ISN INTO :P; WHILE (I < 5000) DO BEGIN INSERT INTO O_PRCOUT "
                 "(ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ) VALUES (:P, :G + MOD(:I, 200), "
                 "1 + MOD(:I, 7), 0.5 + MOD(:I, 13), CASE MOD(:I, 3) WHEN 0 THEN 21 WHEN 1 THEN 12 ELSE "
                 "0 END, 0); I = I + 1; END END"));
}

// The same rows and groups read with plain statements and their values written as lines of text.
void bare(db::Connection& c, int pavadzime, const QString& cels) {
    // The whole text is gathered in memory and written in one go at the end.
    QByteArray out;
    // the writer's own statement of the lines, with their goods, by line
    db::Query q(
        c, QStringLiteral("SELECT O_PRCOUT.NODOKLIS, O_PRCOUT.DAUDZUMS, O_PRCOUT.PRECKOMENT, "
                          "O_PRCOUT.CENA * (1 + COALESCE(O_PRCOUT.PIECENOJ, 0) / 100) AS CENA, "
                          "O_PRCOUT.ISN AS ISPRCOUT, COALESCE(O_PRCOUT.PVN_REVERSS, 0) AS PVN_REVERSS_PRC, "
                          "N_KLPREC.GNOS AS PRECE, N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA, "
                          "N_KLPREC.VALSTS_KODS AS ZOVADE_VALSTS_KODS FROM O_PRCOUT "
                          "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE "
                          "WHERE O_PRCOUT.ISPAVOUT = :ISN ORDER BY O_PRCOUT.ISN"));
    q.setParam(u"ISN", pavadzime);
    // The inner loop's 10 is the number of columns selected above; a column added to or taken from
    // the statement must change it too.
    for (q.open(); !q.eof(); q.next())
        for (int i = 0; i < 10; ++i)
            out += "\t\t<x>" + q.field(i).asString().toUtf8() + "</x>\r\n";
    // Each line's amount is rounded before it is summed, so a group is a sum of rounded lines, not
    // a rounded sum. The generated rates 21, 12 and 0 give three groups. The sum has no alias and
    // is read by position.
    db::Query g(
        c, QStringLiteral("SELECT NODOKLIS, SUM(ROUND_MONEY(CENA * DAUDZUMS)) FROM O_PRCOUT WHERE ISPAVOUT = "
                          ":ISN GROUP BY NODOKLIS"));
    g.setParam(u"ISN", pavadzime);
    for (g.open(); !g.eof(); g.next())
        out += "\t<g>" + g.field(0).asString().toUtf8() + g.field(1).asString().toUtf8() + "</g>\r\n";
    // QSaveFile writes to a temporary file and puts it under the final name at commit; without
    // that call no bare.xml would appear.
    QSaveFile f(cels);
    f.open(QIODevice::WriteOnly);
    f.write(out);
    f.commit();
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("einvoice.fdb"), piepildit);
        db::Connection& c = dm.c();
        // Collects the messages raised during the run in its shown list, which is printed after
        // the timings; it has to exist before the first e-invoice is made.
        ui::ScriptedMessages zinas;
        const int liela =
            db::scalar<int>(c, QStringLiteral("SELECT ISN FROM O_PAVOUT WHERE NR_PAVADZ = 'LIELA'"));
        // Sets the waybill's total without VAT from its lines, with the same rounding per line as
        // the groups in bare, so it equals the sum of those groups. It runs on a reused database
        // as well, where it recomputes the same value, and it stays outside the timed part.
        izpildit(c, QStringLiteral(
                        "UPDATE O_PAVOUT SET BEZPVNSUMMA = (SELECT SUM(ROUND_MONEY(CENA * DAUDZUMS)) FROM "
                        "O_PRCOUT WHERE ISPAVOUT = O_PAVOUT.ISN) WHERE NR_PAVADZ = 'LIELA'"));
        // The seller's details are set in memory here and not read from the database.
        FirmasIestatijumi f;
        f.ISIORGNOS = QStringLiteral("SIA Zovade");
        f.ISIREGNR = QStringLiteral("40103000002");
        f.ISIORGVALSTSKODS = QStringLiteral("LV");
        f.DEF_PVN = 21;
        QTemporaryDir izvade;
        // The trailing slash is needed because the bare file's name is simply appended to the
        // folder.
        const QString mape = izvade.path() + QLatin1Char('/');
        QString cels;
        // Each round overwrites cels, so the word printed below tells the last round's outcome: an
        // empty path prints as declined.
        const AbuLaiki l = laiki(
            5, [&] { cels = ERekinsXML(c, f, mape, QStringLiteral("O_PAVOUT"), liela); },
            [&] { bare(c, liela, mape + QStringLiteral("bare.xml")); });
        std::printf(
            "5,000-line waybill's e-invoice (%s): %.0f / %.0f ms (min / median); bare SQL of the same rows "
            "and groups written as text %.0f / %.0f ms; ratio of medians %.2f\n",
            cels.isEmpty() ? "declined" : "written", l.minA, l.medA, l.minB, l.medB, l.medA / l.medB);
        if (!zinas.shown.isEmpty()) std::printf("  %s\n", qPrintable(zinas.shown.join(u" | ")));
    });
}
