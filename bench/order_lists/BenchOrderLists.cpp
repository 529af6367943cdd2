// The unordered goods of a client with 5,000 orders and 100,000 order lines, and the unpaid waybills
// among 100,000 sales waybills of one client, each beside bare SQL giving the same rows, checked equal
// before timing, the sides in turn over five rounds, medians.
// bench_order_lists [database]: the database is filled once and reused.
#include "../reportdata/ReportData.h"
#include "documents/pasutijumi/NepasutitasZovadeForm.h"
#include "documents/pasutijumi/NesamaksatasPZForm.h"
#include "platform/core/Rounding.h"
#include "platform/db/Sql.h"
#include <algorithm>
#include <cstdio>
#include <tuple>

namespace {

// Seeds a database through piepildit, then main takes two measurements in sequence, each from a
// pair of lambdas: one calls the application's list function, the other runs hand-written SQL.
// Both lambdas of a pair refill vectors captured by reference with tuples of one shape, so
// salidzinat can compare them element by element, order included. That check comes before laiki,
// because the timed rounds only overwrite the vectors. The four counts size the seed and the
// printed text, so a database filled earlier keeps its old numbers after one of them is changed.
constexpr int pasutijumi = 5000, rindasPasutijuma = 20, preces = 3000, pavadzimes = 100000;

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0; DECLARE J INTEGER;
DECLARE N0 INTEGER; DECLARE K0 INTEGER; DECLARE P0 INTEGER; DECLARE H INTEGER;
BEGIN
  INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava') RETURNING ISN INTO :N0;
  INSERT INTO N_KLIENT (GNOS, PIRCEJS) VALUES ('Pircējs', 'T') RETURNING ISN INTO :K0;
  WHILE (I < %3) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA) VALUES ('Prece ' || :I, 'A' || LPAD(:I, 5, '0'), 1);
    I = I + 1;
  END
  SELECT MIN(ISN) FROM N_KLPREC WHERE GNOS STARTING WITH 'Prece ' INTO :P0;
  I = 0;
  WHILE (I < %1) DO BEGIN
    INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, PIEGADPIRCEJS)
      VALUES ('P' || :I, CAST('01.12.2026' AS DATE) + MOD(:I, 28), :K0, :N0, 1, 2) RETURNING ISN INTO :H;
    J = 0;
    WHILE (J < %2) DO BEGIN
      INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P0 + MOD(:I * 7 + :J * 131, %3), 1, 2);
      J = J + 1;
    END
    I = I + 1;
  END
  I = 0;
  WHILE (I < %4) DO BEGIN
    INSERT INTO O_PAVOUT (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, NELEGALIZ, KOPSUMMA, APMAKS_SUM)
      VALUES ('W' || :I, CAST('01.01.2026' AS DATE) + MOD(:I, 300), :K0, :N0, 'F', 100,
              IIF(MOD(:I, 3) = 0, NULL, IIF(MOD(:I, 3) = 1, 100, 99.99)));
    I = I + 1;
  END
END)")
                    .arg(pasutijumi)
                    .arg(rindasPasutijuma)
                    .arg(preces)
                    .arg(pavadzimes));
}

// Throws when the two sides' rows differ, naming the first that does.
template <class Rinda>
void salidzinat(const char* kas, const std::vector<Rinda>& musu, const std::vector<Rinda>& bare) {
    if (musu == bare) return;
    // The four-iterator form stops at the end of the shorter list, so lists of unequal length are
    // handled too: 3 rows against 5 with the first 3 alike report row 4.
    const auto m = std::mismatch(musu.begin(), musu.end(), bare.begin(), bare.end()).first;
    throw std::runtime_error(QStringLiteral("%1: %2 rows against %3 bare, the first difference at row %4")
                                 .arg(QLatin1String(kas))
                                 .arg(musu.size())
                                 .arg(bare.size())
                                 .arg(m - musu.begin() + 1)
                                 .toStdString());
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("order_lists.fdb"), piepildit);
        db::Connection& c = dm.c();
        const int klients =
            db::scalar<int>(c, QStringLiteral("SELECT ISN FROM N_KLIENT WHERE GNOS = 'Pircējs'"));
        // The order with the highest key plays the current order, whose goods both sides must
        // leave out.
        const int pasreizejais = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM O_PASPAV"));
        constexpr int reizes = 5;

        // each goods item as both sides give it: key, name, article, orders with it and without it
        using Prece = std::tuple<int, QString, QString, int, int>;
        // Each run clears these before filling them, so rows do not pile up over the rounds.
        std::vector<Prece> musu, bare;
        const auto saraksts = [&] {
            musu.clear();
            for (const NepasutitaPrece& p : NepasutitasPreces(c, klients, pasreizejais))
                musu.emplace_back(p.isn, p.prece, p.artikuls, p.pasutSk, p.nepasutitsReizes);
        };
        const auto bareSaraksts = [&] {
            // the client's orders counted, then its order lines counted per goods item missing from the
            // current order, by name, with the names read
            bare.clear();
            // Hides the constant of the same name: the total comes from the database, and reading
            // it is part of the bare side's timed work.
            const int pasutijumi = db::scalar<int>(
                c, QStringLiteral("SELECT COUNT(*) FROM O_PASPAV WHERE ISKLIENT = :K"), {{"K", klients}}, 0);
            // COUNT(*) counts order lines, which equals the number of orders only while no order
            // holds the same goods item twice, as the seed ensures. Grouping comes before the join
            // to N_KLPREC, so names are joined once per goods item. The ordering matters because
            // the rows are compared by position.
            db::Query q(c,
                        QStringLiteral(
                            "SELECT G.ISN, G.GNOS, G.ARTIKULS, S.N FROM (SELECT L.ISPRECE, COUNT(*) N FROM "
                            "O_PASPRC L JOIN O_PASPAV H ON H.ISN = L.ISPASPAV WHERE H.ISKLIENT = :K "
                            "AND NOT EXISTS (SELECT 1 FROM O_PASPRC T WHERE T.ISPASPAV = :H AND "
                            "T.ISPRECE = L.ISPRECE) GROUP BY L.ISPRECE) S JOIN N_KLPREC G ON G.ISN = "
                            "S.ISPRECE ORDER BY G.GNOS, G.ISN"));
            q.setParams({{"K", klients}, {"H", pasreizejais}});
            // The last figure is the orders without the item: one found in 33 of 5,000 orders
            // gives 33 and 4,967.
            for (q.open(); !q.eof(); q.next())
                bare.emplace_back(q.field(0).asInt(), q.field(1).asString().trimmed(),
                                  q.field(2).asString().trimmed(), q.field(3).asInt(),
                                  pasutijumi - q.field(3).asInt());
        };
        saraksts();
        bareSaraksts();
        salidzinat("unordered goods", musu, bare);
        std::printf(
            "unordered goods of a client with %d orders, %d lines: %zu goods, each equal to the bare's\n",
            pasutijumi, pasutijumi * rindasPasutijuma, musu.size());
        atskaisuDati::rinda("bench_order_lists", "unordered goods", laiki(reizes, saraksts, bareSaraksts));

        // each waybill as both sides give it: date, number, total in cents
        using Pavadzime = std::tuple<QDate, QString, qint64>;
        std::vector<Pavadzime> neapmaksatas, bareNeapmaksatas;
        // Totals are turned into whole cents so that the comparison is between integers, not
        // doubles.
        const auto nesamaksatas = [&] {
            neapmaksatas.clear();
            for (const NesamaksataPavadzime& p : NesamaksatasPavadzimes(c, klients))
                neapmaksatas.emplace_back(p.datums, p.numurs, core::moneyCents(p.kopsumma));
        };
        const auto bareNesamaksatas = [&] {
            // a waybill short of its total by a cent or more, newest first
            bareNeapmaksatas.clear();
            // Dates repeat every 300 waybills, so ISN DESC is needed to fix the order within a
            // day. COALESCE keeps waybills whose paid sum is NULL, which a plain comparison would
            // drop.
            db::Query q(c,
                        QStringLiteral("SELECT DATUMS, NR_PAVADZ, KOPSUMMA, APMAKS_SUM FROM O_PAVOUT WHERE "
                                       "ISKLIENT = :K AND KOPSUMMA > COALESCE(APMAKS_SUM, 0) ORDER BY DATUMS "
                                       "DESC, ISN DESC"));
            q.setParam(u"K", klients);
            for (q.open(); !q.eof(); q.next()) {
                const qint64 kopsumma = core::moneyCents(q.field(2).asDouble());
                // The SQL condition lets through any excess, even a fraction of a cent; this
                // second test in cents decides. A total of 100 against 99.99 paid compares 10000
                // with 9999 and is listed.
                if (kopsumma > core::moneyCents(q.field(3).isNull() ? 0.0 : q.field(3).asDouble()))
                    bareNeapmaksatas.emplace_back(q.field(0).asDate(), q.field(1).asString().trimmed(),
                                                  kopsumma);
            }
        };
        nesamaksatas();
        bareNesamaksatas();
        salidzinat("unpaid waybills", neapmaksatas, bareNeapmaksatas);
        std::printf("unpaid waybills among %d: %zu listed, each equal to the bare's\n", pavadzimes,
                    neapmaksatas.size());
        atskaisuDati::rinda("bench_order_lists", "unpaid waybills",
                            laiki(reizes, nesamaksatas, bareNesamaksatas));
    });
}
