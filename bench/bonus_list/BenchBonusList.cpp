// The bonus programme's list over 2,000,000 sales lines (200,000 waybills of 10 lines, every other one
// with a bonus percent, every 20th with a payout line of a bonus client) of 20,000 clients in the programme
// with two structural units each (every fourth without), read whole as the window reads it, and one client's
// breakdown, each beside bare SQL reading the same sums: per client the sales and bonus, the payouts
// from the programme start and the last date, and the units.
// bench_bonus_list [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "documents/izrakstisana/riki/BonusaAprekins.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include <cstdio>

namespace {

constexpr int reizes = 3, klienti = 20000, galvas = 200000, rindasGalva = 10, precuSkaits = 1000,
              izmaksa = precuSkaits + 1;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    izpildit(c, QStringLiteral("ALTER TRIGGER UPD_O_PAVOUT_SUM_1 INACTIVE"));
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN INSERT INTO "
                    "N_KLPREC (ISN, GNOS, ARTIKULS, NODOKLIS) VALUES (:I, 'Prece ' || :I, 'A' || :I, 21); "
                    "I = I + 1; END END")
                    .arg(precuSkaits + 1));
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLIENT (ISN, GNOS, IDKODS, PIRCEJS, BONUSAPROGRSAKUMS, SUBSCRIBE_FLAG, SUBSCRIBE_MAIL)
      VALUES (1000 + :I, 'Klients ' || :I, 'K' || :I, 'T', '01.03.2024', IIF(MOD(:I, 3) = 0, 'T', 'F'),
      'k' || :I || '@x.lv');
    IF (MOD(I, 4) <> 0) THEN BEGIN
      INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ATBILDPERSONA1, DZIMUMS1, E_MAIL1, TELEFONS1) VALUES
        (1000 + :I, 'Birojs', 'Persona ' || :I, MOD(:I, 2), 'b' || :I || '@x.lv', '2900' || :I);
      INSERT INTO N_KL_STRV (ISKLIENT, GNOS, ATBILDPERSONA1, E_MAIL1) VALUES
        (1000 + :I, 'Noliktava', 'Otra ' || :I, 'n' || :I || '@x.lv');
    END
    I = I + 1;
  END
END)")
                    .arg(klienti));
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE H INTEGER;
BEGIN
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NELEGALIZ, NR_PAVADZ, KLIENTS_BONUSS) VALUES
      (1000 + MOD(:I, %2), 1, DATEADD(MOD(:I, 365) DAY TO CAST('01.01.2024' AS TIMESTAMP)), 'F', :I,
      IIF(MOD(:I, 2) = 0, 5, 0)) RETURNING ISN INTO :H;
    J = 0;
    WHILE (J < %3) DO BEGIN
      INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ) VALUES (:H,
        IIF(:J = 0 AND MOD(:I, 20) = 2, %5, 1 + MOD(:I * 7 + :J * 13, %4)), IIF(:J = 0 AND MOD(:I, 20) = 2, -1, 2),
        10, 21, IIF(MOD(:J, 3) = 0, -5, 0));
      J = J + 1;
    END
    I = I + 1;
  END
END)")
                    .arg(galvas)
                    .arg(klienti)
                    .arg(rindasGalva)
                    .arg(precuSkaits)
                    .arg(izmaksa));
    izpildit(c, QStringLiteral("ALTER TRIGGER UPD_O_PAVOUT_SUM_1 ACTIVE"));
    for (const char* i : {"O_PRCOUT_ISPAVOUT", "O_PAVOUT_ISKLIENT", "N_KL_STRV_ISKLIENT"})
        izpildit(c, QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(i)));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// The bare side: the sums per client, payouts from the start, the last date, then the units. The
// payouts are read from the goods index ("+ 0" keeps the engine from combining the date index with it
// once per client, which took a minute here).
double bare(db::Connection& c, int& rindas) {
    double summa = 0;
    rindas = 0;
    db::Query s(c,
                QStringLiteral(
                    "SELECT P.ISKLIENT, SUM(L.DAUDZUMS * L.CENA * (1 + L.PIECENOJ / 100) * (1 + L.NODOKLIS / "
                    "100)), SUM(L.DAUDZUMS * L.CENA * (1 + L.PIECENOJ / 100) * P.KLIENTS_BONUSS / 100) FROM "
                    "O_PAVOUT P JOIN O_PRCOUT L ON L.ISPAVOUT = P.ISN WHERE P.KLIENTS_BONUSS <> 0 AND "
                    "L.ISPRECE <> :BP GROUP BY P.ISKLIENT"));
    s.setParam(u"BP", izmaksa);
    for (s.open(); !s.eof(); s.next())
        summa += s.field(2).asDouble();
    db::Query i(c,
                QStringLiteral(
                    "SELECT P.ISKLIENT, SUM(L.DAUDZUMS * L.CENA * (1 + L.PIECENOJ / 100) * (1 + L.NODOKLIS / "
                    "100)) FROM O_PRCOUT L JOIN O_PAVOUT P ON P.ISN = L.ISPAVOUT JOIN N_KLIENT K ON K.ISN = "
                    "P.ISKLIENT WHERE L.ISPRECE = :BP AND P.DATUMS + 0 >= K.BONUSAPROGRSAKUMS GROUP BY "
                    "P.ISKLIENT"));
    i.setParam(u"BP", izmaksa);
    for (i.open(); !i.eof(); i.next())
        summa += i.field(1).asDouble();
    db::Query d(c, QStringLiteral("SELECT ISKLIENT, MAX(DATUMS) FROM O_PAVOUT GROUP BY ISKLIENT"));
    for (d.open(); !d.eof(); d.next())
        ++rindas;
    db::Query v(c, QStringLiteral("SELECT K.ISN, K.GNOS, V.GNOS, V.ATBILDPERSONA1, V.E_MAIL1 FROM N_KLIENT K "
                                  "LEFT JOIN N_KL_STRV V ON V.ISKLIENT = K.ISN WHERE K.PIRCEJS = 'T' AND "
                                  "K.BONUSAPROGRSAKUMS > '01.01.1970' ORDER BY K.GNOS"));
    rindas = 0;
    for (v.open(); !v.eof(); v.next())
        ++rindas;
    return summa;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("bonus_list.fdb"), piepildit);
        db::Connection& c = dm.c();
        std::printf("sales lines %d, clients %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")));
        int rindas = 0, bareRindas = 0;
        double neiznemts = 0, bareSumma = 0;
        const AbuLaiki l = laiki(
            reizes,
            [&] {
                // as the window: the data set over the list's statement, read whole
                const BonusaVaicajums v = BonusaSarakstaVaicajums(izmaksa, {}, BonusaKartiba::Klients);
                db::DataSet ds(c);
                ds.setSelectSql(v.sql);
                for (const auto& [vards, vertiba] : v.parametri.items())
                    ds.setParam(vards, vertiba);
                ds.open();
                ds.fetchAll();
                rindas = ds.count();
                neiznemts = 0;
                for (int i = 0; i < rindas; ++i)
                    if (ds.value(i, u"ISKLSTRV").isNull() || ds.value(i, u"STRUKTURV").toString() == "Birojs")
                        neiznemts += ds.value(i, u"NEIZNEMTS").toDouble();
            },
            [&] { bareSumma = bare(c, bareRindas); });
        std::printf("bonus list, %d rows (unclaimed %.2f): %.0f / %.0f ms (min / median); bare SQL (%d rows, "
                    "%.2f) %.0f / %.0f ms; ratio of medians %.2f\n",
                    rindas, neiznemts, l.minA, l.medA, bareRindas, bareSumma, l.minB, l.medB,
                    l.medA / l.medB);
        int detalas = 0;
        const AbuLaiki d = laiki(
            reizes, [&] { detalas = int(BonusaDetalas(c, 1002, izmaksa).size()); },
            [&] {
                // the same two reads: the bonus waybills' sums, then the payouts
                for (const char* sql :
                     {"SELECT P.DATUMS, P.NR_PAVADZ, SUM(L.DAUDZUMS * L.CENA * (1 + L.PIECENOJ / 100) * (1 + "
                      "L.NODOKLIS / 100)), SUM(L.DAUDZUMS * L.CENA * (1 + L.PIECENOJ / 100) * "
                      "P.KLIENTS_BONUSS / "
                      "100) FROM O_PAVOUT P JOIN O_PRCOUT L ON L.ISPAVOUT = P.ISN WHERE P.ISKLIENT = 1002 "
                      "AND "
                      "P.KLIENTS_BONUSS <> 0 AND L.ISPRECE <> :BP GROUP BY P.DATUMS, P.NR_PAVADZ",
                      "SELECT P.DATUMS, P.NR_PAVADZ, SUM(L.DAUDZUMS * L.CENA * (1 + L.PIECENOJ / 100) * (1 + "
                      "L.NODOKLIS / 100)) FROM O_PAVOUT P JOIN O_PRCOUT L ON L.ISPAVOUT = P.ISN WHERE "
                      "P.ISKLIENT "
                      "= 1002 AND L.ISPRECE + 0 = :BP GROUP BY P.DATUMS, P.NR_PAVADZ"}) {
                    db::Query q(c, QString::fromLatin1(sql));
                    q.setParam(u"BP", izmaksa);
                    for (q.open(); !q.eof(); q.next()) {
                    }
                }
            });
        std::printf("one client's breakdown (%d rows): %.1f / %.1f ms; bare SQL %.1f / %.1f ms; ratio of "
                    "medians %.2f\n",
                    detalas, d.minA, d.medA, d.minB, d.medB, d.medA / d.medB);
    });
}
