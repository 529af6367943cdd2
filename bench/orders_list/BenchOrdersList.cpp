// One page of the orders register's filtered list over 200,000 orders, with its joins and the filter of
// orders without invoices, against a hand-written statement reading the same page, in the same run.
// bench_orders_list [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "documents/pasutijumi/PasutijumiFiltrsForm.h"
#include "documents/pasutijumi/PasutijumiForm.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include <QApplication>
#include <cstdio>

namespace {

constexpr int pasutijumi = 200000, reizes = 5;

// Fills a new database in two blocks. The second finds the first rows of the first by name prefix
// and counts on from there, so the order of the blocks matters, and so does an unbroken run of ISN
// values in each group.
void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    // The 2,000 clients share 1,000 registration numbers, so clients 75 and 1075 both have R75.
    // The sales waybills in the next block rely on these pairs.
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  UPDATE OR INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Pārskaitījums') MATCHING (ISN);
  INSERT INTO N_TIKLS (GNOS) VALUES ('Tīkls');
  WHILE (I < 20) DO BEGIN
    INSERT INTO N_DEPART (GNOS, GRUPA) VALUES ('Nodaļa ' || :I, '|G' || MOD(:I, 3) || '|');
    INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents ' || :I);
    I = I + 1;
  END
  I = 0;
  WHILE (I < 2000) DO BEGIN
    INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, REGNR, ISTIKLS)
    VALUES ('Klients ' || :I, 'K' || :I, 'T', 'R' || MOD(:I, 1000), (SELECT MIN(ISN) FROM N_TIKLS));
    I = I + 1;
  END
END)"));
    // Order 25 shows how the waybills match. It uses vehicle 25, whose payer is client 25, and the
    // receiving waybill is from client 25. Its ISKLIENT_OTRS is client 75, while the sales waybill
    // names client 1075, so those two meet only through their registration number R75. Every
    // fourth order is paid in full and every ninth has NELEGALIZ 'T', which gives the filters rows
    // to keep and rows to drop.
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE N0 INTEGER; DECLARE A0 INTEGER; DECLARE K0 INTEGER; DECLARE M0 INTEGER;
BEGIN
  SELECT MIN(ISN) FROM N_DEPART WHERE GNOS STARTING WITH 'Nodaļa ' INTO :N0;
  SELECT MIN(ISN) FROM N_AGENTS WHERE GNOS STARTING WITH 'Aģents ' INTO :A0;
  SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS STARTING WITH 'Klients ' INTO :K0;
  WHILE (I < 50) DO BEGIN
    INSERT INTO N_MASINA (GNOS, ISMAKSATAJS) VALUES ('Auto ' || :I, :K0 + :I);
    I = I + 1;
  END
  SELECT MIN(ISN) FROM N_MASINA WHERE GNOS STARTING WITH 'Auto ' INTO :M0;
  I = 0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISKLIENT_OTRS, ISNODALA, ISAGENTS, ISMASINA,
                          ISAPMAKSVEIDS, PIEGADPIRCEJS, NELEGALIZ, ATKR_FLAG, KOPSUMMA, APMAKS_SUM)
    VALUES ('P' || :I, CAST('01.01.2022' AS TIMESTAMP) + MOD(:I, 1095), CAST('05.01.2022' AS TIMESTAMP) + MOD(:I, 1095),
            :K0 + MOD(:I * 7, 2000), :K0 + MOD(:I * 3, 2000), :N0 + MOD(:I, 20), :A0 + MOD(:I, 20), :M0 + MOD(:I, 50),
            1, 1 + MOD(:I, 3), CASE WHEN MOD(:I, 9) = 0 THEN 'T' ELSE 'F' END, MOD(:I, 6),
            100 + MOD(:I, 900), CASE WHEN MOD(:I, 4) = 0 THEN 100 + MOD(:I, 900) ELSE 0 END);
    I = I + 1;
  END
  -- invoices that name orders: every 25th order has a receiving and a sales waybill naming it
  I = 0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, ISAGENTS, NR_PAVADZ, DAT_SANEM, KOMENTARS)
    VALUES (:K0 + MOD(:I, 50), :N0, :A0, 'S' || :I, '01.01.2022', 'Pasūtījumi |P' || :I || '|');
    INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, NR_PAVADZ, DATUMS, KOMENTARS)
    VALUES (:K0 + MOD(MOD(:I * 3, 2000) + 1000, 2000), :N0, 'I' || :I, '01.01.2022',
            '|P' || :I || '|');
    I = I + 25;
  END
END)")
                    .arg(pasutijumi));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        // the register only reads: built without forced writes
        BenchDataModule dm(argc, argv, QStringLiteral("orders.fdb"), piepildit, BenchDb::Reuse, true);
        // Points the settings at a file beside the database before the register is created, so the
        // benchmark does not work with the settings file of the program.
        reg::setFile(QFileInfo(dm.path).dir().filePath(QStringLiteral("bench_orders.ini")));
        db::Connection& c = dm.c();
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        std::printf("orders: %d\n", db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")));
        // The register is created without a parent, so it has to be deleted here at the end, while
        // the data module it was given still exists.
        TPasutijumi* logs = GetPasutijumi(nullptr, dm.d);
        logs->show();
        // One measured filter: a period, the choice between the two sets of conditions, and the
        // sort order. With bez true the orders without invoices are wanted; with false, the
        // approved and unpaid ones. An empty kartiba means no sorting.
        struct Gadijums {
            const char* nosaukums;
            QDate no, lidz;
            bool bez;
            const char* kartiba;
        };
        // Padding the number with zeros to 20 characters makes P10 sort above P7, while as plain
        // text P10 would come before P7.
        const Gadijums gadijumi[] = {
            {"one year, without invoices, unsorted", QDate(2023, 1, 1), QDate(2023, 12, 31), true, ""},
            {"one year, without invoices, by client", QDate(2023, 1, 1), QDate(2023, 12, 31), true,
             "KLIENTS ASCENDING"},
            {"one month, approved, unpaid, by date", QDate(2023, 3, 1), QDate(2023, 3, 31), false,
             "O_PASPAV.DATUMS DESCENDING, LPAD(O_PASPAV.NR_PAVADZ, 20, '0') DESCENDING"},
        };
        for (const Gadijums& g : gadijumi) {
            PasutijumuFiltrs f;
            f.DatumsNo = g.no;
            f.DatumsLidz = g.lidz;
            // One flag turns on both invoice conditions. They correspond to the two NOT EXISTS
            // parts of the bare statement.
            f.chkBezSanRekiniem = f.chkBezIzrakstRekini = g.bez;
            if (!g.bez) f.ApstiprNeapstipr = f.rdbApmaksa = 1;
            // The filter, the sort order and the page number must all be in place before
            // MakeO_PAVADZSQL is called in the timed part. Page 1 corresponds to the FIRST 1000 of
            // the bare statement.
            PasutijumiFiltrs->IestatitFiltru(f);
            logs->Kartiba = QString::fromLatin1(g.kartiba);
            logs->LapasNr = 1;
            // the same page with the same columns written by hand, values in the text
            QString bare =
                QStringLiteral(
                    "SELECT FIRST 1000 O_PASPAV.*, N_KLIENT.GNOS AS KLIENTS, N_KLIENT.IDKODS, "
                    "N_KLIENT.ADRESE, "
                    "N_KLIENT.MOBTELEFONS, N_DEPART.GNOS AS NODALA, N_AGENTS.GNOS AS AGENTS, N_TIKLS.GNOS AS "
                    "TIKLS, "
                    "O_APMKONTI.NOSAUKUMS AS APMAKSASVEIDS FROM O_PASPAV JOIN N_DEPART ON N_DEPART.ISN = "
                    "O_PASPAV.ISNODALA JOIN N_AGENTS ON N_AGENTS.ISN = O_PASPAV.ISAGENTS JOIN O_APMKONTI ON "
                    "O_APMKONTI.ISN = O_PASPAV.ISAPMAKSVEIDS JOIN N_KLIENT ON N_KLIENT.ISN = "
                    "O_PASPAV.ISKLIENT LEFT JOIN N_TIKLS ON N_TIKLS.ISN = N_KLIENT.ISTIKLS WHERE "
                    "O_PASPAV.DATUMS BETWEEN '%1' AND '%2'")
                    .arg(g.no.toString(QStringLiteral("dd.MM.yyyy")),
                         g.lidz.toString(QStringLiteral("dd.MM.yyyy")));
            // An empty or null NELEGALIZ counts as approved. A null paid sum is taken as 0,
            // because otherwise the difference would be null and the order would drop out. The
            // limit of 0.005 ignores rounding remains: order 1 owes 101 and stays, while order 4
            // has 104 paid of 104 and goes.
            if (!g.bez)
                bare += QStringLiteral(
                    " AND (O_PASPAV.NELEGALIZ = 'F' OR O_PASPAV.NELEGALIZ IS NULL OR "
                    "O_PASPAV.NELEGALIZ = '') AND O_PASPAV.KOPSUMMA - COALESCE(O_PASPAV.APMAKS_SUM, 0) "
                    ">= 0.005");
            // Sorting is added before the wrapping below, so it decides which 1,000 rows the inner
            // statement takes.
            if (*g.kartiba)
                bare += QStringLiteral(" ORDER BY ") + PasutijumuKartiba(QString::fromLatin1(g.kartiba));
            // The conditions stand outside the select with FIRST 1000, so they thin out a page
            // already taken, and the result can have fewer than 1,000 rows. An order is dropped if
            // either kind of waybill names it. A receiving waybill must come from the payer of the
            // order's vehicle, and a sales waybill from a client with the same registration number
            // as ISKLIENT_OTRS.
            if (g.bez)
                bare =
                    QStringLiteral("SELECT T.* FROM (") + bare +
                    QStringLiteral(
                        ") T WHERE NOT EXISTS (SELECT 1 FROM O_PIESAISTES_NR L JOIN O_PAVADZ W ON W.ISN = "
                        "L.ISDOK JOIN N_MASINA M ON M.ISMAKSATAJS = W.ISKLIENT WHERE L.NR = "
                        "TRIM(T.NR_PAVADZ) "
                        "AND L.TABULA = 'S' AND M.ISN = T.ISMASINA) AND NOT EXISTS (SELECT 1 FROM "
                        "O_PIESAISTES_NR L JOIN O_PAVOUT S ON S.ISN = L.ISDOK JOIN N_KLIENT K ON K.ISN = "
                        "S.ISKLIENT JOIN N_KLIENT O ON O.REGNR = K.REGNR WHERE L.NR = TRIM(T.NR_PAVADZ) AND "
                        "L.TABULA = 'I' AND O.ISN = T.ISKLIENT_OTRS)");
            int rindas = 0, tukss = 0;
            const AbuLaiki l = laiki(
                reizes,
                [&] {
                    // The statement is built again in each round, and fetchAll then reads the page
                    // to its end, as the bare loop does. Without it the two sides might not read
                    // the same number of rows.
                    logs->MakeO_PAVADZSQL(0, false);
                    PasutijumiDati->O_PAVADZ.fetchAll();
                    rindas = PasutijumiDati->O_PAVADZ.fetchedCount();
                },
                [&] {
                    // The query is created inside the timed part, so its preparation counts, as
                    // the rebuilding of the list does on the other side.
                    db::Query q(c, bare);
                    int n = 0;
                    // every column of every row, as the list holds them
                    for (q.open(); !q.eof(); q.next())
                        n += q.rowValues().empty() ? 0 : 1;
                    tukss = n;
                });
            // The two row counts are printed side by side but not compared by the code. If they
            // differ, the sides did not read the same page and the ratio says little.
            std::printf(
                "%s: page rebuilt in %.1f / %.1f ms (min / median, %d rows), bare statement %.1f / %.1f ms "
                "(%d rows), ratio of medians %.2f (target < 2)\n",
                g.nosaukums, l.minA, l.medA, rindas, l.minB, l.medB, tukss, l.medA / l.medB);
        }
        // Comes after the last case, since each case uses the register and its data set.
        delete logs;
    });
}
