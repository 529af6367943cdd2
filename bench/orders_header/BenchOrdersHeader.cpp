// Saving a new order header with every check over 500,000 orders, against the bare statements of the
// same reads and the same insert, in one run.
// bench_orders_header [database]: a new database is built and filled first (the benchmark writes).
#include "../BenchDataModule.h"
#include "documents/pasutijumi/PasutGalva.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <cstdio>

namespace {

// The generated order numbers run from 0 to pasutijumi - 1, and main derives its starting numbers
// from this constant too. Raising it therefore moves the benchmark's own numbers along with the
// data, and the two still cannot meet.
constexpr int pasutijumi = 500000, reizes = 41;

// Fills the new database in two blocks. The first creates the departments, agents and clients. The
// second looks up their lowest ISN by name prefix and reaches the other rows by adding an offset,
// so it must run second and needs each group's ISN values to be consecutive in insertion order.
void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    // UPDATE OR INSERT with MATCHING leaves exactly these settings in the rows with fixed ISN
    // values, whether or not the database already holds such rows. The loops below use plain
    // inserts, so a second run of this block would double the clients.
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  UPDATE OR INSERT INTO O_APMKONTI (ISN, NOSAUKUMS) VALUES (1, 'Pārskaitījums') MATCHING (ISN);
  UPDATE OR INSERT INTO N_ISI2 (ISN, LAUTPASUTBLOKDAT, PASUTNR_NEJAUT) VALUES (10, 'F', 'T') MATCHING (ISN);
  WHILE (I < 20) DO BEGIN
    INSERT INTO N_DEPART (GNOS, SORTIMENTS) VALUES ('Nodaļa ' || :I, 'T');
    INSERT INTO N_AGENTS (GNOS) VALUES ('Aģents ' || :I);
    I = I + 1;
  END
  I = 0;
  WHILE (I < 2000) DO BEGIN
    INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS, MAXPARADS, SAKATLSUM) VALUES ('Klients ' || :I, 'K' || :I, 'T', 1000, 10);
    I = I + 1;
  END
END)"));
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
DECLARE N0 INTEGER; DECLARE A0 INTEGER; DECLARE K0 INTEGER;
BEGIN
  SELECT MIN(ISN) FROM N_DEPART WHERE GNOS STARTING WITH 'Nodaļa ' INTO :N0;
  SELECT MIN(ISN) FROM N_AGENTS WHERE GNOS STARTING WITH 'Aģents ' INTO :A0;
  SELECT MIN(ISN) FROM N_KLIENT WHERE GNOS STARTING WITH 'Klients ' INTO :K0;
  WHILE (I < 2000) DO BEGIN
    INSERT INTO N_KL_STRV (ISKLIENT, GNOS, KODS, ORDER_1, ORDER_2, ORDER_3, ORDER_4, ORDER_5, ORDER_6, ORDER_7)
    VALUES (:K0 + :I, 'V', 'V' || :I, 'T', 'T', 'T', 'T', 'T', 'T', 'T');
    INSERT INTO N_KLPASGRAF (ISKLIENT, PASUT_LAIKS, NODALAS) VALUES (:K0 + :I, '23:59:59', '|' || (:N0 + MOD(:I, 20)) || '|');
    I = I + 1;
  END
  I = 0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, DAT_PIEGADE, ISKLIENT, ISNODALA, ISAGENTS, ISAPMAKSVEIDS, PIEGADPIRCEJS,
                          NELEGALIZ, ATKR_FLAG, KOPSUMMA, APMAKS_SUM)
    VALUES (:I, CAST('01.01.2022' AS TIMESTAMP) + MOD(:I, 1095), CAST('05.01.2022' AS TIMESTAMP) + MOD(:I, 1095),
            :K0 + MOD(:I * 7, 2000), :N0 + MOD(:I, 20), :A0 + MOD(:I, 20), 1, 2, 'F', 0, 100, 0);
    I = I + 1;
  END
END)")
                    .arg(pasutijumi));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        // The module is declared before everything that uses its connection, so it is destroyed
        // after the data set and the parameters below.
        BenchDataModule dm(argc, argv, QStringLiteral("orders_header.fdb"), piepildit, BenchDb::Fresh);
        db::Connection& c = dm.c();
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        std::printf("orders: %d\n", db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PASPAV")));
        const int klients =
            db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLIENT WHERE IDKODS = 'K7'"));
        const int nodala =
            db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_DEPART WHERE GNOS = 'Nodaļa 7'"));
        const int agents = db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_AGENTS"));
        // Each client got one N_KL_STRV row, so the statement needs no MIN or FIRST to return a
        // single value.
        const int strv = db::scalar<int>(c, QStringLiteral("SELECT ISN FROM N_KL_STRV WHERE ISKLIENT = :K"),
                                         {{"K", klients}});
        const QDateTime datums(QDate(2023, 6, 6), QTime(0, 0));

        TPasutijumiDati dati(c);
        db::DataSet& g = dati.O_PAVADZ;
        db::Params p;
        PasutijumuFiltrs f;
        f.DatumsNo = f.DatumsLidz = QDate(2030, 1, 1); // an empty list: the new header is the only row
        // The statement's parameters are collected in p while its text is built, so they are
        // copied to the data set after this call and before the open.
        g.setSelectSql(PasutijumuSarakstaSql(PasutijumuSarakstaNosacijums(f, {}), 1, {}, false, false, p));
        for (const auto& [n, v] : p.items())
            g.setParam(n, v);
        g.open();
        PasutAtmina a;
        // One above the highest generated number, 499,999.
        a.TekPZNr = pasutijumi + 1;
        // Both sides draw from this one counter and raise it before use. The first header saved
        // gets 1,000,001, so no header repeats a generated number or one from an earlier round.
        int nr = 2 * pasutijumi;
        PasutKontrolesVide v;
        // Answers yes to each question, so a round never waits for a user. From the second round
        // on, the same client, date and N_KL_STRV row already have an order.
        v.jautat = [](const PasutJautajums&) { return true; };
        // A fixed noon keeps the result independent of the hour of the run. It lies before the
        // 23:59:59 written to each client's schedule row.
        v.pulkstenis = [] { return QTime(12, 0); };

        const AbuLaiki l = laiki(
            reizes,
            [&] {
                // The data set stays open across the rounds, so each round appends one more row to
                // the list that opened empty.
                g.append();
                g.field(u"NR_PAVADZ").setValue(QString::number(++nr));
                g.field(u"DATUMS").setValue(datums);
                g.field(u"ISKLIENT").setValue(klients);
                g.field(u"ISKLSTRV").setValue(strv);
                g.field(u"ISNODALA").setValue(nodala);
                g.field(u"ISAGENTS").setValue(agents);
                g.field(u"ISAPMAKSVEIDS").setValue(1);
                g.field(u"PIEGADPIRCEJS").setValue(2);
                // The checks read the fields of the row just appended, so they run after all of
                // them are set and before the save. A reported error ends the benchmark, because a
                // refused header would otherwise be timed as if it had been saved.
                const PasutKluda k = PasutGalvasKontrole(g, a, v);
                if (k) throw std::runtime_error(k.teksts.toStdString());
                PasutSaglabatGalvu(dm.d, g, {}, a, QStringLiteral("ADMIN"), v.jautat);
            },
            [&] {
                // the same reads, bound, and the same insert with its log row
                const db::Params kp{{"ISN", klients}};
                db::scalarValue(c, QStringLiteral("SELECT PIEGADAT FROM N_KLIENT WHERE ISN = :ISN"), kp);
                db::scalarValue(c, QStringLiteral("SELECT LAUTPASUTBLOKDAT FROM N_ISI2"));
                db::scalarValue(c, QStringLiteral("SELECT ISN FROM O_DIENAS WHERE DATUMS = :D"),
                                {{"D", datums}});
                db::scalarValue(c, QStringLiteral("SELECT SAKATLSUM FROM N_KLIENT WHERE ISN = :ISN"), kp);
                db::scalarValue(c, QStringLiteral("SELECT SUM(KOPSUMMA) FROM O_PAVOUT WHERE ISKLIENT = :ISN"),
                                kp);
                // The generated orders set no ISKLSTRV, so the rows that can match here are the
                // headers written by the rounds themselves.
                db::scalarValue(
                    c,
                    QStringLiteral("SELECT FIRST 1 ISN FROM O_PASPAV WHERE ISKLIENT = :K AND DATUMS = :D "
                                   "AND ISN <> 0 AND ISKLSTRV = :S"),
                    {{"K", klients}, {"D", datums}, {"S", strv}});
                db::scalarValue(
                    c, QStringLiteral("SELECT FIRST 1 ISN FROM O_PASPAV WHERE NR_PAVADZ = :NR AND ISN <> 0"),
                    {{"NR", QString::number(++nr)}});
                db::scalarValue(c, QStringLiteral("SELECT ORDER_1 FROM N_KL_STRV WHERE ISN = :ISN"),
                                {{"ISN", strv}});
                db::scalarValue(c, QStringLiteral("SELECT SORTIMENTS FROM N_DEPART WHERE ISN = :ISN"),
                                {{"ISN", nodala}});
                db::scalarValue(
                    c,
                    QStringLiteral("SELECT PASUT_LAIKS FROM N_KLPASGRAF WHERE ISKLIENT = :K AND NODALAS "
                                   "CONTAINING :N"),
                    {{"K", klients}, {"N", QStringLiteral("|%1|").arg(nodala)}});
                // The scope covers the header insert alone. The log row follows after the commit,
                // and it needs the ISN that the insert returned.
                db::SaveScope save(c);
                const qint64 isn = db::insertReturning(
                    c,
                    QStringLiteral(
                        "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISKLSTRV, ISNODALA, ISAGENTS, "
                        "ISAPMAKSVEIDS, PIEGADPIRCEJS) VALUES (:NR, :D, :K, :S, :N, :A, 1, 2) RETURNING ISN"),
                    {{"NR", QString::number(nr)},
                     {"D", datums},
                     {"K", klients},
                     {"S", strv},
                     {"N", nodala},
                     {"A", agents}});
                save.commit();
                db::Query o(
                    c, QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, NUMURS, BAZE, ISN_BAZE) VALUES "
                                      "('J', :NR, 'O_PASPAV', :H)"));
                o.setParam(u"NR", QString::number(nr));
                o.setParam(u"H", isn);
                o.exec();
            });
        // A ratio of 1.5 means that the checked save took half as long again as the bare
        // statements. A ratio above the target is only printed and does not make the run fail.
        std::printf(
            "new header with every check %.2f / %.2f ms (min / median), bare reads and insert %.2f / %.2f "
            "ms, ratio of medians %.2f (target < 2)\n",
            l.minA, l.medA, l.minB, l.medB, l.medA / l.medB);
    });
}
