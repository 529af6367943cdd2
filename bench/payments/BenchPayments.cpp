// A 1000-row page of 200,000 payments and the unpaid list of a client with 5,000 documents, each
// beside the bare SQL reading the same rows.
// bench_payments [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "documents/apmaksas/ApmaksuSaraksts.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include <QApplication>
#include <cstdio>

namespace {

// Fills one client with payments and another with documents, then times two lists against plain
// statements that join the same tables. The clients go in first because both blocks find their
// client's key by name, and main later looks up the second client the same way. Each pair of
// lambdas goes through laiki for five rounds, and every lambda builds its query afresh, so
// preparing the statement is timed on both sides. Only the program's side leaves a row count for
// the printed line.
void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(
                    "INSERT INTO N_KLIENT (GNOS, PIRCEJS, SAKATLSUM, SAKATLDAT) VALUES ('Maksātājs', 'T', "
                    "100, '01.01.2020')"));
    izpildit(c, QStringLiteral(
                    "INSERT INTO N_KLIENT (GNOS, PIRCEJS, SAKATLSUM, SAKATLDAT) VALUES ('Parādnieks', 'T', "
                    "0, '01.01.2020')"));
    // Everything varies with I: payment 1501 is dated 02.01.2021, since MOD(1501, 1500) is 1 day,
    // with the sum 10 + 46 = 56 and the remainder 1. About 133 payments share each date, so
    // sorting by date alone leaves many ties.
    izpildit(
        c,
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE K INTEGER; BEGIN SELECT MIN(ISN) FROM N_KLIENT "
            "WHERE GNOS = 'Maksātājs' INTO :K; WHILE (I < 200000) DO BEGIN INSERT INTO O_APMAKS (ISKLIENT, "
            "ISNODALA, ISAGENTS, APMAKS_DAT, APMAKS_DOK, APMAKS_SUM, PARPALIKUM, SANEM_IZR, NELEGALIZ, "
            "VAL_KURSS) VALUES (:K, 1, 1, DATEADD(MOD(:I, 1500) DAY TO CAST('01.01.2021' AS TIMESTAMP)), "
            "'B' || :I, 10 + MOD(:I, 97), MOD(:I, 3), 2, 'F', 0); I = I + 1; END END"));
    // Totals run from 20 to 77.20 and paid sums from 0 to 6, so every document keeps at least 14
    // open. Document 60, for example, totals 20 + 7 * 1.1 = 27.70 with 4 paid, leaving 23.70.
    izpildit(
        c,
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE K INTEGER; BEGIN SELECT MIN(ISN) FROM N_KLIENT "
            "WHERE GNOS = 'Parādnieks' INTO :K; WHILE (I < 5000) DO BEGIN INSERT INTO O_PAVOUT (ISKLIENT, "
            "ISNODALA, DATUMS, NR_PAVADZ, KOPSUMMA, APMAKS_SUM, NELEGALIZ) VALUES (:K, 1, DATEADD(MOD(:I, "
            "900) DAY TO CAST('01.01.2022' AS TIMESTAMP)), 'P' || :I, 20 + MOD(:I, 53) * 1.1, MOD(:I, 7), "
            "'F'); I = I + 1; END END"));
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("payments.fdb"), piepildit);
        db::Connection& c = dm.c();
        // Looked up before the timing; both sides of the second pair get this key.
        const int paradnieks =
            db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS = 'Parādnieks'"));

        // the register's page: its statement through the register's data set
        const SqlTeksts t = ApmaksuSarakstaSql({}, {}, QString(), 3);
        int rindas = 0;
        // five rounds, the sides in turn (the first changing each round); medians
        const AbuLaiki l1 = laiki(
            5,
            [&] {
                db::DataSet ds(c);
                ds.setSelectSql(t.sql);
                ds.open();
                // Reads to the end, so the time covers all the rows and count() is taken after the
                // last one.
                ds.fetchAll();
                rindas = ds.count();
            },
            [&] {
                // Takes rows 2,001 to 3,000, newest payment first. The outer joins matter: the
                // fill gives payments department 1 and agent 1 but inserts neither, and an inner
                // join would drop a payment whose key finds no row.
                db::Query q(
                    c,
                    QStringLiteral(
                        "SELECT FIRST 1000 SKIP 2000 A.ISN, A.APMAKS_DAT, K.GNOS, K.IDKODS, A.APMAKS_DOK, "
                        "A.APMAKS_SUM, A.PARPALIKUM, A.ISKLIENT, A.VAL_KURSS, A.ISAPMAKSVEIDS, A.SANEM_IZR, "
                        "A.VALUTA, D.GNOS, G.GNOS, A.QUIVO_EXPORT, A.NELEGALIZ, A.DEBETS, A.KREDITS, "
                        "A.DEBETSPVN, A.KREDITSPVN, A.ISAGENTS, A.ISNODALA, A.KASE_NR, A.QUIVOTIPS, "
                        "A.QUIVOPAMATS, A.IEVDAT, A.IEVKODS, A.EDITDAT, A.EDITKODS FROM O_APMAKS A LEFT JOIN "
                        "N_KLIENT K ON K.ISN = A.ISKLIENT LEFT JOIN N_DEPART D ON D.ISN = A.ISNODALA LEFT "
                        "JOIN "
                        "N_AGENTS G ON G.ISN = A.ISAGENTS ORDER BY A.APMAKS_DAT DESCENDING"));
                q.open();
                q.fetchAll();
            });
        // The 200,000 here and the 5,000 in the second message are plain text; they must be
        // changed together with the loop limits in piepildit.
        std::printf(
            "payment page (%d rows of 200,000): %.1f / %.1f ms (min / median), bare SQL %.1f / %.1f ms, "
            "ratio of medians %.2f (target <= 2)\n",
            rindas, l1.minA, l1.medA, l1.minB, l1.medB, l1.medA / l1.medB);

        // the unpaid list with its balance lines
        size_t paradi = 0;
        const AbuLaiki l2 = laiki(
            5,
            [&] {
                // The balance is worked out from the rows just read, so this side's time is the
                // reading and the calculation together.
                const auto r = ParaduRindas(c, 2, paradnieks, {});
                AprekinatBilanci(c, paradnieks, r);
                paradi = r.size();
            },
            [&] {
                // Reads all the client's documents with no condition on what is unpaid, and
                // calculates no balance.
                db::Query q(c,
                            QStringLiteral(
                                "SELECT K.GNOS, P.ISN, P.DATUMS, P.NR_PAVADZ, P.PZ_SERIJA, P.APM_LIDZ, "
                                "P.APMAKS_SUM, P.ATGPRECSUM, P.ISKLIENT, P.KOPSUMMA, P.CITAS_18, D.GNOS, "
                                "P.PAVADZ_VAL, P.VAL_KURSS FROM O_PAVOUT P JOIN N_KLIENT K ON K.ISN = "
                                "P.ISKLIENT LEFT JOIN N_DEPART D ON D.ISN = P.ISNODALA WHERE P.ISKLIENT = :K "
                                "ORDER BY P.ISKLIENT, P.DATUMS"));
                q.setParam(u"K", paradnieks);
                q.open();
                q.fetchAll();
            });
        std::printf("unpaid list (%zu of 5,000 documents): %.1f / %.1f ms (min / median), bare SQL %.1f / "
                    "%.1f ms, ratio of medians %.2f (target <= 2)\n",
                    paradi, l2.minA, l2.medA, l2.minB, l2.medB, l2.medA / l2.medB);
    });
}
