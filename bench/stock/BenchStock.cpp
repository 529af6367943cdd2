// Current-stock rebuild against a bare statement writing the same rows from the same document lines
// (checked equal), the two taken in turn, each side on a copy of the data set of its own.
// bench_stock [database [dati]]: a missing database is built and filled first (20,000 goods,
// 50 departments, 2,000,000 lines; ZOVADE_STOCK_SCALE=0.1 a tenth of the documents); an existing one is
// reused. "dati" builds the database and stops, so one data set serves several runs; "optimizacija" times
// one department's optimisation alone after one rebuild of each side.
#include "../BenchDataModule.h"
#include "common/data/Klasifikatori.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/db/Sql.h"
#include "sesija/Atlikumi.h"
#include "sesija/Vaicajumi.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Generates random stock documents in a database, copies the file twice and lets the program's
// rebuild and a hand-written SQL rebuild each work on one copy. Both results are read back as text
// rows and compared before the timed rounds begin. After those, one department's optimisation and
// 200 single-item balance queries run on the program's copy alone. These constants shape the data
// and are used again when the balance queries pick goods: the departments' goods ranges start 400
// apart, and 50 × 400 = 20,000 goods, so the ranges wrap round evenly and each goods item falls
// within ten departments.
constexpr int precuSkaits = 20000, nodaluSkaits = 50, rindasDokumenta = 40;

// Scales a full document count by the environment variable, cutting off the fraction: 20,000 at
// 0.1 gives 2,000. At least one document remains, so 100 at 0.001 gives 0.1, then 0, then 1; text
// that is not a number converts to 0 and also ends at 1. The scale matters only while a database
// is being filled.
int dokumentuSkaits(int pilns) {
    const double merogs = qEnvironmentVariableIsSet("ZOVADE_STOCK_SCALE")
                              ? qEnvironmentVariable("ZOVADE_STOCK_SCALE").toDouble()
                              : 1.0;
    return std::max(1, int(pilns * merogs));
}

// Documents of one kind: headers with 40 lines each, generated inside the database.
// Each department keeps to 4,000 of the goods, as a shop does.
void dokumenti(db::Connection& c, const QString& galva, const QString& rinda, int galvuSkaits) {
    // Each arg call fills the lowest placeholder still left, so the order of the calls must follow
    // %1 to %7. galva and rinda go in midway and must carry no placeholder of their own, or the
    // later calls would fill it. Goods are picked by arithmetic on P0, which expects their ISNs to
    // be consecutive: department 49 with a draw of 3,999 gives 19,600 + 3,999 = 23,599, which
    // wraps to offset 3,599. The dates cover 730 days from 1 January 2023, and about one document
    // in twenty is marked 'T'.
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER; DECLARE N INTEGER; DECLARE N2 INTEGER;
DECLARE D TIMESTAMP; DECLARE F VARCHAR(1); DECLARE P0 INTEGER; DECLARE N0 INTEGER; DECLARE P INTEGER;
BEGIN
  SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1 INTO :P0;
  SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1 INTO :N0;
  WHILE (I < %1) DO BEGIN
    N = CAST(FLOOR(RAND() * %2) AS INTEGER);
    N2 = MOD(N + 1 + CAST(FLOOR(RAND() * %5) AS INTEGER), %2);
    D = DATEADD(CAST(FLOOR(RAND() * 730) AS INTEGER) DAY TO CAST('01.01.2023' AS TIMESTAMP));
    F = CASE WHEN RAND() < 0.05 THEN 'T' ELSE 'F' END;
    %3
    J = 0;
    WHILE (J < %6) DO BEGIN
      P = P0 + MOD(N * 400 + CAST(FLOOR(RAND() * 4000) AS INTEGER), %7);
      %4
      J = J + 1;
    END
    I = I + 1;
  END
END)")
                    .arg(galvuSkaits)
                    .arg(nodaluSkaits)
                    .arg(galva, rinda)
                    .arg(nodaluSkaits - 1)
                    .arg(rindasDokumenta)
                    .arg(precuSkaits));
}

// Goods and departments have to exist before the first document, because the generator looks up
// the lowest ISN of each and counts on from there.
void piepildit(db::Connection& c) {
    // The triggers are not activated again here, so the document inserts below do not fire them
    // and the finished database, with both of its copies, keeps them inactive.
    for (const char* t : {"UPD_O_PAVADZ_SUM_1", "UPD_O_PAVOUT_SUM_1", "UPD_O_PARPAV_SUM_1"})
        izpildit(c, QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(t)));
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO "
                    "N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Prece ' || :I, '47' || :I, 1); I = I + "
                    "1; END END")
                    .arg(precuSkaits));
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO "
                          "N_DEPART (GNOS) VALUES ('Nodaļa ' || :I); I = I + 1; END END")
               .arg(nodaluSkaits));
    // This is SQL text, not a number: it is pasted into each line insert and evaluated for every
    // row, giving whole quantities from 1 to 20.
    const QString q = QStringLiteral("1 + CAST(FLOOR(RAND() * 20) AS INTEGER)");
    QElapsedTimer t;
    // Started after the goods and departments are in, so the printed time covers the documents
    // only.
    t.start();
    // At full scale the 20,000 documents here, 20,000 of the next kind and two sets of 5,000 make
    // 50,000 headers; at 40 lines each that is the 2,000,000 lines. The stock-taking acts add
    // 4,000 more, which are outside that figure.
    dokumenti(
        c,
        QStringLiteral("INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (:N0 + :N, :D, :F) "
                       "RETURNING ISN INTO :H;"),
        QStringLiteral("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, %1, 1);")
            .arg(q),
        dokumentuSkaits(20000));
    dokumenti(
        c,
        QStringLiteral(
            "INSERT INTO O_PAVOUT (ISNODALA, DATUMS, NELEGALIZ) VALUES (:N0 + :N, :D, :F) RETURNING "
            "ISN INTO :H;"),
        QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, %1, 1);")
            .arg(q),
        dokumentuSkaits(20000));
    // A transfer needs two different departments. The generator adds 1 to 49 to N and takes the
    // result modulo 50, so N2 never equals N: from 49, a step of 1 leads to 0 and a step of 49 to
    // 48.
    dokumenti(
        c,
        QStringLiteral(
            "INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NELEGALIZ) VALUES (:N0 + :N, :N0 + "
            ":N2, :D, :F) RETURNING ISN INTO :H;"),
        QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, %1, 1);")
            .arg(q),
        dokumentuSkaits(5000));
    // FROM_WHAT comes out as 1 or 2 depending on whether N2 is even or odd. The stock query below
    // subtracts the lines of kind 1 and adds those of kind 2, so both signs occur in the data.
    dokumenti(
        c,
        QStringLiteral("INSERT INTO O_ATGPAV (ISNODALA, FROM_WHAT, DATUMS, NELEGALIZ) VALUES (:N0 + :N, 1 + "
                       "MOD(:N2, 2), :D, :F) RETURNING ISN INTO :H;"),
        QStringLiteral("INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS) VALUES (:H, :P, %1);").arg(q),
        dokumentuSkaits(5000));
    // a few stock-taking acts, as a year of work leaves them
    dokumenti(
        c,
        QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR) VALUES (:N0 + :N, :D, 'F') "
                       "RETURNING ISN INTO :H;"),
        QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS) VALUES (:H, :P, %1);").arg(q),
        dokumentuSkaits(100));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        // the data set, built when missing; each side then works on a copy of its own, so neither side's
        // first statements collect the old row versions the other left
        // first connected alone, then closed before it is copied; one not named is built in the copies'
        // folder, which outlives the data module that built it
        QTemporaryDir kopijas;
        const QString avots =
            argc > 1 ? QString::fromLocal8Bit(argv[1]) : kopijas.filePath(QStringLiteral("stock.fdb"));
        {
            // BenchDataModule takes its database path from an argument list, so one is made up
            // here. The byte array owns the characters the list points to and has to stay alive
            // and unchanged while the list is used.
            QByteArray cels = avots.toLocal8Bit();
            char* args[] = {argv[0], cels.data()};
            BenchDataModule dati(2, args, QString(), piepildit);
            // Reaching a second argument means that a database was named in the first, so the file
            // just built is the named one and not one in the temporary folder that disappears on
            // return.
            if (argc > 2 && QByteArray(argv[2]) == "dati") return;
        }
        const auto kopija = [&](const char* vards) {
            const QString f = kopijas.filePath(QString::fromLatin1(vards));
            // QFile::copy does not overwrite and returns false when the target exists. The folder
            // is new in each run, so the two names are free.
            if (!QFile::copy(avots, f))
                throw std::runtime_error("cannot copy the data set to " + f.toStdString());
            QByteArray cels = f.toLocal8Bit();
            char* args[] = {argv[0], cels.data()};
            return std::make_unique<BenchDataModule>(2, args, QString(), piepildit);
        };
        // Both modules are declared after the temporary folder and are therefore destroyed before
        // it, which closes the two copies before their files are deleted.
        const auto musuDm = kopija("ours.fdb");
        const auto bareDm = kopija("bare.fdb");
        BenchDataModule& dm = *musuDm;
        // the program's logs write through our side's session
        ProgrammasLogi().UzstaditDatus([&dm] { return &dm.d; });
        db::Connection& c = dm.c();
        db::Connection& bc = bareDm->c();
        // Counts the lines of the four document kinds and leaves out the stock-taking acts. A
        // transfer line counts once here although it later yields two movements.
        const int rindas =
            db::scalar<int>(c, QStringLiteral("SELECT (SELECT COUNT(*) FROM O_PRECE) + (SELECT COUNT(*) "
                                              "FROM O_PRCOUT) + (SELECT COUNT(*) FROM O_PARPRC) + "
                                              "(SELECT COUNT(*) FROM O_ATGPRC) FROM RDB$DATABASE"));
        std::printf("document lines: %d\n", rindas);

        // The bare side writes the same rows in one statement of its own: every movement of a goods item
        // and department that no later act of the same approval holds, plus the lines of its latest act
        // day, summed by goods, department and approval, as the stock rules count them.
        const QString mark = QStringLiteral("CASE WHEN H.NELEGALIZ = 'T' THEN 'T' ELSE 'F' END");
        // Puts every document line into one form: goods, department, signed quantity, mark and
        // date. A transfer is read twice, so moving 5 pieces gives -5 in the sending department
        // and +5 in the receiving one. The single arg call replaces every %1, so all branches
        // derive the mark in the same way, with a null counting as 'F'.
        const QString kustibas =
            QStringLiteral(
                "SELECT L.ISPRECE P, H.ISNODALA N, L.DAUDZUMS Q, %1 F, H.DAT_SANEM D FROM O_PRECE L JOIN "
                "O_PAVADZ H ON H.ISN = L.ISPAVADZ UNION ALL SELECT L.ISPRECE, H.ISNODALA, -L.DAUDZUMS, %1, "
                "H.DATUMS FROM O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT UNION ALL SELECT L.ISPRECE, "
                "H.ISNODALANO, -L.DAUDZUMS, %1, H.DATUMS FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = "
                "L.ISPARVPAV UNION ALL SELECT L.ISPRECE, H.ISNODALAUZ, L.DAUDZUMS, %1, H.DATUMS FROM "
                "O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV UNION ALL SELECT L.ISPRECE, H.ISNODALA, "
                "CASE H.FROM_WHAT WHEN 2 THEN L.DAUDZUMS ELSE -L.DAUDZUMS END, %1, H.DATUMS FROM O_ATGPRC L "
                "JOIN O_ATGPAV H ON H.ISN = L.ISATGPAV WHERE H.FROM_WHAT IN (1, 2)")
                .arg(mark);
        // Gives the latest act date for each goods item, department and mark. An act with one mark
        // therefore never cuts off movements that carry the other.
        const QString akti = QStringLiteral(
            "SELECT AL.ISPRECE P, A.ISNODALA N, CASE WHEN A.NEAPSTIPR = 'T' THEN 'T' ELSE 'F' END F, "
            "MAX(A.DATUMS) M FROM O_PRATL_PRC AL JOIN O_PRATL_PAV A ON A.ISN = AL.ISPRATLPAV GROUP BY 1, 2, "
            "3");
        // Dates are compared without their time, so an act settles its whole day. With an act of
        // 12 on 10 March, a delivery of 5 on the 9th or 10th is dropped and a sale of 3 on the
        // 11th counts, leaving 9. Several acts on that latest day are added together: 12 and 4
        // make 16. Movements without a date are left out, and where no act exists all dated
        // movements count.
        const QString bareSql =
            QStringLiteral(
                "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, ATLIKUMS, NELEGALIZ) SELECT P, N, SUM(Q), F FROM "
                "(SELECT R.P, R.N, R.Q, R.F FROM (%1) R LEFT JOIN (%2) K ON K.P = R.P AND K.N = R.N AND K.F "
                "= "
                "R.F WHERE R.D IS NOT NULL AND (K.M IS NULL OR CAST(K.M AS DATE) < CAST(R.D AS DATE)) "
                "UNION ALL SELECT AL.ISPRECE, A.ISNODALA, AL.DAUDZUMS, K.F FROM O_PRATL_PRC AL JOIN "
                "O_PRATL_PAV A ON A.ISN = AL.ISPRATLPAV JOIN (%2) K ON K.P = AL.ISPRECE AND K.N = A.ISNODALA "
                "AND K.F = CASE WHEN A.NEAPSTIPR = 'T' THEN 'T' ELSE 'F' END WHERE CAST(A.DATUMS AS DATE) = "
                "CAST(K.M AS DATE)) GROUP BY P, N, F")
                .arg(kustibas, akti);
        // The ledger as the documents give it, written by hand from the line tables (a row per line and
        // kind, its money as the stock reports read it), then its month and year sums grouped from it, with
        // the ledger's sums trigger standing aside as the rebuild has it.
        const QString fl = QStringLiteral("CASE WHEN H.NELEGALIZ = 'T' THEN 'T' ELSE 'F' END, CASE WHEN "
                                          "COALESCE(L.ISSERTIF, 0) <= 1 THEN 0 "
                                          "ELSE L.ISSERTIF END, L.NODOKLIS");
        // Each ledger insert selects its values in exactly this order. fl supplies NELEGALIZ,
        // ISSERTIF and NODOKLIS as one piece, so it has to stand between PARD_SUMMA and
        // CENAS_SUMMA.
        const QString lkKolonnas = QStringLiteral(
            "ISPRECE, ISNODALA, DATUMS, VEIDS, ISDOK, ISRINDA, DAUDZUMS, IEP_SUMMA, PARD_SUMMA, NELEGALIZ, "
            "ISSERTIF, NODOKLIS, CENAS_SUMMA");
        // The order matters: the context variable first, then the deletes, then the ledger rows,
        // and the month and year sums last because they are grouped from those rows. The variable
        // lives in the transaction's own context, so it reaches only statements run in that same
        // transaction. VEIDS runs from 1 to 7: transfers write 3 for the sending and 4 for the
        // receiving department, and 7 marks the act lines, which both sums leave out.
        // O_KUSTIBU_LIDZ is emptied and gets no rows.
        const QStringList bareVirsgrama{
            QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_KUSTIBAS_PARBUVE', '1') FROM "
                           "RDB$DATABASE"),
            QStringLiteral("DELETE FROM O_KUSTIBU_LIDZ"),
            QStringLiteral("DELETE FROM O_KUSTIBU_GADI"),
            QStringLiteral("DELETE FROM O_KUSTIBAS"),
            QStringLiteral("DELETE FROM O_KUSTIBU_MENESI"),
            QStringLiteral(
                "INSERT INTO O_KUSTIBAS (%1) SELECT L.ISPRECE, H.ISNODALA, H.DAT_SANEM, 1, H.ISN, L.ISN, "
                "L.DAUDZUMS, L.DAUDZUMS * L.CENA * (1 + COALESCE(L.ATLAIDE, 0) / 100), L.DAUDZUMS * "
                "L.PARD_CENA / (1 + COALESCE(L.NODOKLIS, 0) / 100), %2, CAST(NULL AS DOUBLE PRECISION) FROM "
                "O_PRECE L JOIN O_PAVADZ H ON H.ISN = L.ISPAVADZ WHERE L.ISPRECE IS NOT NULL AND L.DAUDZUMS "
                "IS "
                "NOT NULL AND H.ISNODALA IS NOT NULL AND H.DAT_SANEM IS NOT NULL")
                .arg(lkKolonnas, fl),
            QStringLiteral(
                "INSERT INTO O_KUSTIBAS (%1) SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, 2, H.ISN, L.ISN, "
                "-L.DAUDZUMS, -L.DAUDZUMS * L.IEP_CENA, -L.DAUDZUMS * L.CENA * (1 + COALESCE(L.PIECENOJ, 0) "
                "/ "
                "100) * (1 + COALESCE(L.SKONTO_ATL, 0) / 100), %2, CAST(NULL AS DOUBLE PRECISION) FROM "
                "O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE L.ISPRECE IS NOT NULL AND L.DAUDZUMS "
                "IS NOT NULL AND H.ISNODALA IS NOT NULL AND H.DATUMS IS NOT NULL")
                .arg(lkKolonnas, fl),
            QStringLiteral(
                "INSERT INTO O_KUSTIBAS (%1) SELECT L.ISPRECE, H.ISNODALANO, H.DATUMS, 3, H.ISN, L.ISN, "
                "-L.DAUDZUMS, -L.DAUDZUMS * L.CENA, -L.DAUDZUMS * L.PARD_CENA, %2, CAST(NULL AS DOUBLE "
                "PRECISION) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE L.ISPRECE IS NOT "
                "NULL AND L.DAUDZUMS IS NOT NULL AND H.ISNODALANO IS NOT NULL AND H.DATUMS IS NOT NULL")
                .arg(lkKolonnas, fl),
            QStringLiteral(
                "INSERT INTO O_KUSTIBAS (%1) SELECT L.ISPRECE, H.ISNODALAUZ, H.DATUMS, 4, H.ISN, L.ISN, "
                "L.DAUDZUMS, L.DAUDZUMS * L.CENA, L.DAUDZUMS * L.PARD_CENA, %2, CAST(NULL AS DOUBLE "
                "PRECISION) FROM O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE L.ISPRECE IS NOT "
                "NULL AND L.DAUDZUMS IS NOT NULL AND H.ISNODALAUZ IS NOT NULL AND H.DATUMS IS NOT NULL")
                .arg(lkKolonnas, fl),
            QStringLiteral(
                "INSERT INTO O_KUSTIBAS (%1) SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, CASE H.FROM_WHAT WHEN 1 "
                "THEN 5 ELSE 6 END, H.ISN, L.ISN, CASE H.FROM_WHAT WHEN 1 THEN -L.DAUDZUMS ELSE L.DAUDZUMS "
                "END, CASE H.FROM_WHAT WHEN 1 THEN -L.DAUDZUMS * L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / "
                "100) "
                "ELSE L.DAUDZUMS * L.IEP_CENA END, CASE H.FROM_WHAT WHEN 1 THEN -L.DAUDZUMS * L.IEP_CENA "
                "ELSE "
                "L.DAUDZUMS * L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / 100) END, %2, CASE H.FROM_WHAT WHEN 1 "
                "THEN -L.DAUDZUMS * L.CENA ELSE L.DAUDZUMS * L.CENA END FROM O_ATGPRC L JOIN O_ATGPAV H ON "
                "H.ISN = L.ISATGPAV WHERE L.ISPRECE IS NOT NULL AND L.DAUDZUMS IS NOT NULL AND H.FROM_WHAT "
                "IN "
                "(1, 2) AND H.ISNODALA IS NOT NULL AND H.DATUMS IS NOT NULL")
                .arg(lkKolonnas, fl),
            QStringLiteral(
                "INSERT INTO O_KUSTIBAS (%1) SELECT L.ISPRECE, H.ISNODALA, H.DATUMS, 7, H.ISN, L.ISN, "
                "L.DAUDZUMS, L.DAUDZUMS * L.IEP_CENA, L.DAUDZUMS * L.PARD_CENA / (1 + COALESCE(K.NODOKLIS, "
                "0) "
                "/ 100), CASE WHEN H.NEAPSTIPR = 'T' THEN 'T' ELSE 'F' END, CASE WHEN COALESCE(L.ISSERTIF, "
                "0) "
                "<= 1 THEN 0 ELSE L.ISSERTIF END, K.NODOKLIS, L.DAUDZUMS * L.PARD_CENA FROM O_PRATL_PRC L "
                "JOIN O_PRATL_PAV H ON H.ISN = L.ISPRATLPAV LEFT JOIN N_KLPREC K ON K.ISN = L.ISPRECE WHERE "
                "L.ISPRECE IS NOT NULL AND H.ISNODALA IS NOT NULL AND H.DATUMS IS NOT NULL")
                .arg(lkKolonnas),
            QStringLiteral(
                "INSERT INTO O_KUSTIBU_MENESI (ISPRECE, ISNODALA, MENESIS, NELEGALIZ, ISSERTIF, DAUDZUMS, "
                "IEP_SUMMA, PARD_SUMMA) SELECT ISPRECE, ISNODALA, M, NELEGALIZ, ISSERTIF, SUM(DAUDZUMS), "
                "SUM(IEP_SUMMA), SUM(PARD_SUMMA) FROM (SELECT ISPRECE, ISNODALA, DATEADD(DATEDIFF(DAY FROM "
                "CAST('30.12.1899' AS TIMESTAMP) TO DATUMS) + 1 - EXTRACT(DAY FROM DATUMS) DAY TO "
                "CAST('30.12.1899' AS TIMESTAMP)) M, NELEGALIZ, ISSERTIF, "
                "DAUDZUMS, IEP_SUMMA, PARD_SUMMA FROM O_KUSTIBAS WHERE VEIDS <> 7) GROUP BY 1, 2, 3, 4, 5"),
            QStringLiteral(
                "INSERT INTO O_KUSTIBU_GADI (ISPRECE, GADS, VEIDS, NELEGALIZ, SKAITS, DAUDZUMS, IEP_SUMMA, "
                "PARD_SUMMA, CENAS_SUMMA, IEP_PVN, PARD_PVN, CENAS_PVN) SELECT ISPRECE, EXTRACT(YEAR FROM "
                "DATUMS), VEIDS, NELEGALIZ, COUNT(*), SUM(DAUDZUMS), SUM(IEP_SUMMA), SUM(PARD_SUMMA), "
                "SUM(CENAS_SUMMA), SUM(IEP_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0)), SUM(PARD_SUMMA * (1 "
                "+ COALESCE(NODOKLIS, 0) / 100.0)), SUM(CENAS_SUMMA * (1 + COALESCE(NODOKLIS, 0) / 100.0)) "
                "FROM O_KUSTIBAS WHERE VEIDS BETWEEN 1 AND 6 GROUP BY 1, 2, 3, 4")};
        // The rebuild's fair bare: the same ledger and its sums, then the same current stock, in one
        // transaction.
        const auto bareRebuild = [&] {
            // Every statement below is handed this transaction explicitly. One run without it
            // would miss the context variable and would not be committed together with the rest.
            db::Transaction t(bc);
            t.start();
            // The month sums read the ledger rows inserted earlier in this loop and bring each
            // date to the first of its month at midnight: for 15 June, adding 1 and taking off 15
            // goes back 14 days to 1 June.
            for (const QString& sql : bareVirsgrama) {
                db::Query q(bc, sql, &t);
                q.exec();
            }
            bc.executeImmediate(QStringLiteral("DELETE FROM O_TEKATLIK"), &t);
            // Calculated from the document tables and not from the ledger, so the stock rows do
            // not inherit a mistake made in the ledger inserts.
            bc.executeImmediate(bareSql, &t);
            t.commit();
        };
        // the ledger and its sums as a reader adds them, to check that both sides leave the same
        const auto virsgrama = [&](db::Connection& c) {
            QStringList r;
            // Quantities are rounded to thousandths and money to hundredths, so tiny differences
            // from adding doubles in another order rarely show. The sums of ISNs act as a check on
            // identity: lines booked to the wrong goods or department can have matching counts and
            // amounts but will usually change these. The last query expects O_KUSTIBU_LIDZ to hold
            // as many rows on both sides, and the bare side leaves none.
            for (const char* sql :
                 {"SELECT VEIDS, NELEGALIZ, COUNT(*), ROUND(SUM(DAUDZUMS) * 1000), ROUND(SUM(IEP_SUMMA) * "
                  "100), "
                  "ROUND(SUM(PARD_SUMMA) * 100), SUM(CAST(ISRINDA AS DOUBLE PRECISION)), SUM(CAST(ISDOK AS "
                  "DOUBLE PRECISION)), SUM(CAST(ISPRECE AS DOUBLE PRECISION)), SUM(CAST(ISNODALA AS DOUBLE "
                  "PRECISION)) FROM "
                  "O_KUSTIBAS GROUP BY 1, 2",
                  "SELECT EXTRACT(YEAR FROM MENESIS), EXTRACT(MONTH FROM MENESIS), COUNT(*), "
                  "ROUND(SUM(DAUDZUMS) * 1000), ROUND(SUM(IEP_SUMMA) * 100), SUM(CAST(ISPRECE AS DOUBLE "
                  "PRECISION)), SUM(CAST(ISNODALA AS DOUBLE PRECISION)) FROM "
                  "O_KUSTIBU_MENESI GROUP BY 1, 2",
                  "SELECT GADS, VEIDS, COUNT(*), SUM(CAST(SKAITS AS DOUBLE PRECISION)), ROUND(SUM(DAUDZUMS) "
                  "* 1000), "
                  "ROUND(SUM(PARD_PVN) * 100), SUM(CAST(ISPRECE AS DOUBLE PRECISION)) FROM O_KUSTIBU_GADI "
                  "GROUP BY 1, 2",
                  "SELECT COUNT(*) FROM O_KUSTIBU_LIDZ"}) {
                db::Query q(c, QString::fromLatin1(sql));
                for (q.open(); !q.eof(); q.next()) {
                    QStringList v;
                    for (int k = 0; k < q.fieldCount(); ++k)
                        v << q.field(k).asString();
                    r << v.join(QLatin1Char('|'));
                }
            }
            return r;
        };
        // every row of the current stock, to check that both sides leave the same
        const auto atlikumi = [&](db::Connection& c) {
            // Rows with a zero quantity are skipped, so it makes no difference whether a side
            // stores a zero or has no row at all. The fixed order lets the two lists be compared
            // line by line.
            return rinduTeksti(c,
                               QStringLiteral("SELECT ISPRECE, ISNODALA, NELEGALIZ, ROUND(ATLIKUMS * 1000) "
                                              "FROM O_TEKATLIK WHERE ATLIKUMS <> 0 ORDER BY 1, 2, 3"));
        };
        // This first rebuild of each side is outside the measured rounds and serves the
        // comparison. It also runs in the "optimizacija" mode, so the results are compared there
        // as well.
        PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());
        const QStringList musu = atlikumi(c);
        const QStringList musuVirsgrama = virsgrama(c);
        bareRebuild();
        salidzinatRindas("stock: the current stock rows (goods, department, mark, quantity)", musu,
                         atlikumi(bc));
        const QStringList bareV = virsgrama(bc);
        salidzinatRindas("stock: the ledger and its sums as a reader adds them", musuVirsgrama, bareV);
        std::printf("current-stock rows: %lld, ledger and sums in %lld groups (the same on both sides)\n",
                    static_cast<long long>(musu.size()), static_cast<long long>(bareV.size()));
        // "optimizacija": one department's optimisation alone, after the one rebuild of each side
        const bool tikaiOptimizacija = argc > 2 && QByteArray(argv[2]) == "optimizacija";
        // ZOVADE_STOCK_ROUNDS: the rounds a side (three unless set)
        const int reizes = qEnvironmentVariableIsSet("ZOVADE_STOCK_ROUNDS")
                               ? std::max(1, qEnvironmentVariableIntValue("ZOVADE_STOCK_ROUNDS"))
                               : 3;
        // The empty value stands in when the rounds are skipped; the same flag guards the print
        // below, so its figures are not read.
        const AbuLaiki l =
            tikaiOptimizacija
                ? AbuLaiki{}
                : laiki(
                      reizes,
                      [&] { PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS()); },
                      bareRebuild);
        if (!tikaiOptimizacija)
            std::printf("full current-stock rebuild: %.0f / %.0f ms (min / median); bare rebuild of the same "
                        "ledger, sums and stock %.0f / %.0f ms; ratio of medians %.2f (target at most 2)\n",
                        l.minA, l.medA, l.minB, l.medB, l.medA / l.medB);
        // Runs in both modes and is not measured. It has the optimisation and the balance queries
        // start from freshly rebuilt stock.
        PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());

        // The lowest generated department, found by the same rule as N0 in the generator. The
        // balance queries below add 0 to 49 to it.
        const int nodala = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE ISN > 1"));
        // each status line of the run with its time, on stderr: where a slow run spends it
        QElapsedTimer solis;
        solis.start();
        // The clock is not restarted between lines, so each one shows the time since the start; a
        // step's own duration is the difference between two neighbouring lines.
        const auto statuss = [&](const QString& t) {
            std::fprintf(stderr, "  %8.2f s  %s\n", solis.nsecsElapsed() / 1e9, qPrintable(t));
        };
        const double opt = sekundes([&] {
            TekAtlikOptimizacija(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS(),
                                 db::Condition().add("ISN", db::Op::Equal, {nodala}), statuss, false, false);
        });
        std::printf("one department's optimisation: %.2f s\n", opt);

        const int p0 = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLPREC WHERE ISN > 1"));
        // The fixed seed makes every run ask for the same sequence of departments and goods, so
        // balance times from different runs can be compared.
        QRandomGenerator g(1);
        constexpr int vaicajumi = 200;
        const double balance = sekundes([&] {
            for (int i = 0; i < vaicajumi; ++i) {
                const int n = g.bounded(nodaluSkaits);
                // Repeats the generator's goods arithmetic, so each query asks for an item from
                // the range its department deals in: n = 49 with a draw of 1,000 gives 20,600 and
                // wraps to offset 600. If the generator's 400 or 4,000 changes, these have to
                // change too. The date lies inside the generated two years, with documents on both
                // sides of it.
                ZovadeAtlikumsProc(dm.d, p0 + (n * 400 + g.bounded(4000)) % precuSkaits, nodala + n,
                                   QDate(2024, 6, 30));
            }
        });
        // The measured seconds cover all 200 queries, so a total of 0.4 s prints as 2.00 ms for
        // one.
        std::printf("balance at a date, one item: %.2f ms (target <= 5)\n", balance * 1000 / vaicajumi);
    });
}
