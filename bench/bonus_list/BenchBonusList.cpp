// The bonus programme's list over 2,000,000 sales lines (200,000 waybills of 10 lines, every other one
// with a bonus percent, every 20th with a payout line of a bonus client) of 20,000 clients in the programme
// with two structural units each (every fourth without), read whole as the window reads it, and one client's
// breakdown, each beside bare SQL reading the same sums: per client the sales and bonus, the payouts
// from the programme start and the last date, and the units, the list's rows made from them; both
// sides' rows checked equal to the cent before timing.
// bench_bonus_list [database]: a missing database is built and filled first; an existing one is reused.
#include "../reportdata/ReportData.h"
#include "documents/izrakstisana/riki/BonusaAprekins.h"
#include "platform/core/Rounding.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include <QHash>
#include <algorithm>
#include <cstdio>
#include <tuple>

namespace {

constexpr int reizes = 3, klienti = 20000, galvas = 200000, rindasGalva = 10, precuSkaits = 1000,
              izmaksa = precuSkaits + 1;

void piepildit(db::Connection& c) {
    QElapsedTimer t;
    t.start();
    // the list reads the lines alone: the stock ledger and the totals of the filling are not written
    for (const char* t : {"O_PRCOUT_KUSTIBA", "UPD_O_PAVOUT_SUM_1"})
        izpildit(c, QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(t)));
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
    for (const char* t : {"O_PRCOUT_KUSTIBA", "UPD_O_PAVOUT_SUM_1"})
        izpildit(c, QStringLiteral("ALTER TRIGGER %1 ACTIVE").arg(QLatin1String(t)));
    for (const char* i : {"O_PRCOUT_ISPAVOUT", "O_PAVOUT_ISKLIENT", "N_KL_STRV_ISKLIENT"})
        izpildit(c, QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(i)));
    std::printf("generated in %.1f s\n", t.elapsed() / 1000.0);
}

// One row of the list as the two sides compare it: client, unit (0 for none), the last date, and the
// sales, bonus and unclaimed bonus in cents.
using BonusaRindaSalidzinot = std::tuple<int, int, QDate, qint64, qint64, qint64>;

// The bare side: the sums per client, payouts from the start, the last date, then the units, each in
// one read, and the list's rows made from them: a row per unit of a client with a bonus line. The
// payouts are read from the goods index ("+ 0" keeps the engine from combining the date index with it
// once per client, which took a minute here).
std::vector<BonusaRindaSalidzinot> bare(db::Connection& c) {
    const QString vertiba = QStringLiteral("L.DAUDZUMS * L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / 100)");
    const QString arPvn = vertiba + QStringLiteral(" * (1 + COALESCE(L.NODOKLIS, 0) / 100)");
    struct Summas {
        double realiz = 0, bonuss = 0, izmaksas = 0;
    };
    QHash<int, Summas> summas;
    db::Query s(
        c, QStringLiteral("SELECT P.ISKLIENT, SUM(%1), SUM(%2 * P.KLIENTS_BONUSS / 100) FROM O_PAVOUT P JOIN "
                          "O_PRCOUT L ON L.ISPAVOUT = P.ISN WHERE P.KLIENTS_BONUSS <> 0 AND L.ISPRECE <> :BP "
                          "GROUP BY P.ISKLIENT")
               .arg(arPvn, vertiba));
    s.setParam(u"BP", izmaksa);
    for (s.open(); !s.eof(); s.next())
        summas[s.field(0).asInt()] = {s.field(1).asDouble(), s.field(2).asDouble(), 0};
    db::Query i(
        c, QStringLiteral("SELECT P.ISKLIENT, SUM(%1) FROM O_PRCOUT L JOIN O_PAVOUT P ON P.ISN = L.ISPAVOUT "
                          "JOIN N_KLIENT K ON K.ISN = P.ISKLIENT WHERE L.ISPRECE = :BP AND P.DATUMS + 0 >= "
                          "K.BONUSAPROGRSAKUMS GROUP BY P.ISKLIENT")
               .arg(arPvn));
    i.setParam(u"BP", izmaksa);
    for (i.open(); !i.eof(); i.next())
        if (const auto it = summas.find(i.field(0).asInt()); it != summas.end())
            it->izmaksas = i.field(1).asDouble();
    QHash<int, QDate> pedejie;
    db::Query d(c, QStringLiteral("SELECT ISKLIENT, MAX(DATUMS) FROM O_PAVOUT GROUP BY ISKLIENT"));
    for (d.open(); !d.eof(); d.next())
        pedejie[d.field(0).asInt()] = d.field(1).asDate();
    db::Query v(c, QStringLiteral(
                       "SELECT K.ISN, V.ISN, K.IDKODS, K.GNOS, V.GNOS, V.ATBILDPERSONA1, V.DZIMS_DIENA1, "
                       "IIF(V.DZIMUMS1 = 1, 'S', 'V'), V.IENEM_AMATS1, V.TELEFONS1, K.SUBSCRIBE_FLAG, "
                       "V.E_MAIL1, K.SUBSCRIBE_MAIL FROM N_KLIENT K LEFT JOIN N_KL_STRV V ON V.ISKLIENT = "
                       "K.ISN WHERE K.PIRCEJS = 'T' AND K.BONUSAPROGRSAKUMS > '01.01.1970' ORDER BY K.GNOS, "
                       "K.ISN, V.GNOS"));
    std::vector<BonusaRindaSalidzinot> r;
    for (v.open(); !v.eof(); v.next()) {
        const int k = v.field(0).asInt();
        const auto it = summas.constFind(k);
        if (it == summas.cend()) continue;
        for (int f = 2; f < v.fieldCount(); ++f)
            (void)v.field(f).asString();
        r.emplace_back(k, v.field(1).isNull() ? 0 : v.field(1).asInt(), pedejie.value(k),
                       core::moneyCents(it->realiz), core::moneyCents(it->bonuss),
                       core::moneyCents(it->bonuss + it->izmaksas));
    }
    return r;
}

// Throws when the two sides' rows, each in its own order, are not the same rows.
template <class Rinda> void salidzinat(const char* kas, std::vector<Rinda> musu, std::vector<Rinda> bare) {
    std::sort(musu.begin(), musu.end());
    std::sort(bare.begin(), bare.end());
    if (musu == bare) return;
    const auto [m, b] = std::mismatch(musu.begin(), musu.end(), bare.begin(), bare.end());
    throw std::runtime_error(
        QStringLiteral("%1: %2 rows against %3 bare, the first difference at sorted row %4 "
                       "(client or date %5)")
            .arg(QLatin1String(kas))
            .arg(musu.size())
            .arg(bare.size())
            .arg(m - musu.begin() + 1)
            .arg(m != musu.end() ? QVariant(std::get<0>(*m)).toString() : QString())
            .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        // only read once filled: built without waiting for the disk at every page
        BenchDataModule dm(argc, argv, QStringLiteral("bonus_list.fdb"), piepildit, BenchDb::Reuse, true);
        db::Connection& c = dm.c();
        std::printf("sales lines %d, clients %d\n",
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT")),
                    db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM N_KLIENT")));
        std::vector<BonusaRindaSalidzinot> musu, bareRindas;
        double neiznemts = 0;
        const auto saraksts = [&] {
            // as the window: the data set over the list's statement, read whole
            const BonusaVaicajums v = BonusaSarakstaVaicajums(izmaksa, {}, BonusaKartiba::Klients);
            db::DataSet ds(c);
            ds.setSelectSql(v.sql);
            for (const auto& [vards, vertiba] : v.parametri.items())
                ds.setParam(vards, vertiba);
            ds.open();
            ds.fetchAll();
            musu.clear();
            neiznemts = 0;
            for (int i = 0; i < ds.count(); ++i) {
                const db::Value v = ds.value(i, u"ISKLSTRV"), p = ds.value(i, u"PEDEJAIS");
                musu.emplace_back(ds.value(i, u"ISKLIENT").toInt(), v.isNull() ? 0 : v.toInt(),
                                  p.isNull() ? QDate() : p.toDateTime().date(),
                                  core::moneyCents(ds.value(i, u"REALIZ").toDouble()),
                                  core::moneyCents(ds.value(i, u"BONUSS").toDouble()),
                                  core::moneyCents(ds.value(i, u"NEIZNEMTS").toDouble()));
                if (v.isNull() || ds.value(i, u"STRUKTURV").toString() == "Birojs")
                    neiznemts += ds.value(i, u"NEIZNEMTS").toDouble();
            }
        };
        const auto bareSaraksts = [&] { bareRindas = bare(c); };
        // each side once, untimed, their rows compared before any is timed
        saraksts();
        bareSaraksts();
        salidzinat("bonus list", musu, bareRindas);
        std::printf(
            "bonus list: %zu rows (unclaimed %.2f), each client and unit's last date, sales, bonus and "
            "unclaimed bonus equal to the bare's\n",
            musu.size(), neiznemts);
        atskaisuDati::rinda("bench_bonus_list", "bonus list, 20,000 clients",
                            laiki(reizes, saraksts, bareSaraksts));
        using Detala = std::tuple<QDate, QString, qint64, qint64>;
        std::vector<Detala> detalas, bareDetalas;
        const auto breakdown = [&] {
            detalas.clear();
            for (const BonusaDetala& d : BonusaDetalas(c, 1002, izmaksa))
                detalas.emplace_back(d.datums, d.numurs, core::moneyCents(d.realizacija),
                                     core::moneyCents(d.bonuss));
        };
        const auto bareBreakdown = [&] {
            // the same two reads: the bonus waybills' sums, then the payouts in the bonus column
            bareDetalas.clear();
            for (const char* sql :
                 {"SELECT P.DATUMS, P.NR_PAVADZ, SUM(L.DAUDZUMS * L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / "
                  "100) * (1 + "
                  "COALESCE(L.NODOKLIS, 0) / 100)), SUM(L.DAUDZUMS * L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / "
                  "100) * "
                  "P.KLIENTS_BONUSS / 100) FROM O_PAVOUT P JOIN O_PRCOUT L ON L.ISPAVOUT = P.ISN WHERE "
                  "P.ISKLIENT = "
                  "1002 AND P.KLIENTS_BONUSS <> 0 AND L.ISPRECE <> :BP GROUP BY P.DATUMS, P.NR_PAVADZ",
                  "SELECT P.DATUMS, P.NR_PAVADZ, 0, SUM(L.DAUDZUMS * L.CENA * (1 + COALESCE(L.PIECENOJ, 0) / "
                  "100) * "
                  "(1 + COALESCE(L.NODOKLIS, 0) / 100)) FROM O_PAVOUT P JOIN O_PRCOUT L ON L.ISPAVOUT = "
                  "P.ISN WHERE "
                  "P.ISKLIENT = 1002 AND L.ISPRECE + 0 = :BP GROUP BY P.DATUMS, P.NR_PAVADZ"}) {
                db::Query q(c, QString::fromLatin1(sql));
                q.setParam(u"BP", izmaksa);
                for (q.open(); !q.eof(); q.next())
                    bareDetalas.emplace_back(q.field(0).asDate(), q.field(1).asString(),
                                             core::moneyCents(q.field(2).asDouble()),
                                             core::moneyCents(q.field(3).asDouble()));
            }
        };
        breakdown();
        bareBreakdown();
        salidzinat("one client's breakdown", detalas, bareDetalas);
        std::printf("one client's breakdown: %zu rows, each waybill's sales and bonus equal to the bare's\n",
                    detalas.size());
        atskaisuDati::rinda("bench_bonus_list", "one client's breakdown",
                            laikiPecIlguma(breakdown, bareBreakdown));
    });
}
