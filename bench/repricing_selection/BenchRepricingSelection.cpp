// Repricing 10,000 goods of one goods group by a selection (each goods item: its stock in the
// department, the act line and its new price; one log row for the run) beside bare prepared statements
// doing the same read, inserts and updates in one transaction. Three rounds, the sides taking turns;
// lines, prices and log rows are put back between runs.
// bench_repricing_selection [database]: a fresh database is built each run.
#include "../BenchDataModule.h"
#include "documents/parcenosana/ParcenosanaArAtlasi.h"
#include "platform/core/Rounding.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <cstdio>

namespace {

// Fills a fresh database with goods whose prices and stock are all alike, so the outcome of a run
// can be checked against fixed numbers. Each timed run goes through the same three steps: one side
// writes, parbaude checks the tables, atjaunot puts them back, so every run meets the same data.
// Both sides write their lines to the act held in akts, which must therefore be read after the
// fill and before the first run.
constexpr int reizes = 3, preces = 10000, nodala = 100, grupa = 7;
int akts = 0;

void piepildit(db::Connection& c) {
    izpildit(
        c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS, CENKODS) VALUES (%1, 'Veikals', 2)").arg(nodala));
    izpildit(c, QStringLiteral("INSERT INTO N_PRGRUP (ISN, GNOS) VALUES (%1, 'Dzērieni')").arg(grupa));
    // Goods take ISN 100 to 10099, each at price 10 with 5 in stock. Other places repeat these
    // figures: atjaunot resets ISN >= 100 to 10, and parbaude counts lines with quantity 5, so a
    // change here has to be made there too.
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                          "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, NODOKLIS, ISPRGRUPA, PARDCENA3) VALUES "
                          "(100 + :I, 'Prece ' || :I, 'A' || :I, 21, %2, 10); "
                          "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES "
                          "(100 + :I, %3, 'F', 5); I = I + 1; END END")
               .arg(preces)
               .arg(grupa)
               .arg(nodala));
    izpildit(c, QStringLiteral("INSERT INTO O_PARCPV (DATUMS, NR_PAVADZ, ISNODALA, PZ_VEIDS) VALUES "
                               "('01.05.2024', 'ATLASE', %1, 0)")
                    .arg(nodala));
}

// Empties the line and log tables whole, not just the rows of one act, because parbaude expects
// exactly one run's rows in them. The price must go back to 10 as well, or the next run would cut
// 8.75 instead.
void atjaunot(db::Connection& c) {
    db::SaveScope save(c);
    izpildit(c, QStringLiteral("DELETE FROM O_PARCPR"));
    izpildit(c, QStringLiteral("UPDATE N_KLPREC SET PARDCENA3 = 10 WHERE ISN >= 100"));
    izpildit(c, QStringLiteral("DELETE FROM O_OPERACIJAS"));
    save.commit();
}

ParcenAtlasesIestatijumi iestatijumi() {
    ParcenAtlasesIestatijumi i;
    i.cenasNr = 3;
    // A change in percent: 10 less 12.5 % is 8.75. It must stay in step with the 0.125 in tiesi
    // and the 8.75 in parbaude.
    i.izmaina = -12.5;
    return i;
}

void atlase(db::Connection& c, const FirmasIestatijumi& firma) {
    db::Condition g;
    g.add(QStringLiteral("ISPRGRUPA"), db::Op::Equal, {grupa});
    ParcenotArAtlasi(c, firma, akts, iestatijumi(), g);
}

void tiesi(db::Connection& c) {
    db::SaveScope save(c);
    // The update inside the loop changes neither ISN nor ISPRGRUPA, so it can't disturb the filter
    // or order of this open cursor. A missing price or missing stock is read as 0.
    db::Query q(
        c, QStringLiteral("SELECT N_KLPREC.ISN, COALESCE(N_KLPREC.PARDCENA3, 0), N_KLPREC.NODOKLIS, "
                          "(SELECT COALESCE(SUM(T.ATLIKUMS), 0) FROM O_TEKATLIK T WHERE T.ISPRECE = "
                          "N_KLPREC.ISN AND T.ISNODALA = :N) FROM N_KLPREC WHERE N_KLPREC.ISPRGRUPA = :G "
                          "ORDER BY N_KLPREC.ISN"));
    q.setParam(u"N", nodala).setParam(u"G", grupa);
    db::Query ins(
        c, QStringLiteral("INSERT INTO O_PARCPR (ISPARCPV, ISPRECE, DAUDZUMS, NODOKLIS, CENA_NO, CENA_UZ, "
                          "KADA_CENA) VALUES (:A, :P, :D, :PVN, :NO, :UZ, 3)"));
    db::Query upd(c, QStringLiteral("UPDATE N_KLPREC SET PARDCENA3 = :C WHERE ISN = :P"));
    for (q.open(); !q.eof(); q.next()) {
        const double no = q.field(1).asDouble();
        const double uz = core::roundMoney(no * (1 - 0.125));
        ins.setParam(u"A", akts).setParam(u"P", q.field(0).asInt()).setParam(u"D", q.field(3).asDouble());
        ins.setParam(u"PVN", q.field(2).asDouble()).setParam(u"NO", no).setParam(u"UZ", uz);
        ins.exec();
        upd.setParam(u"C", uz).setParam(u"P", q.field(0).asInt());
        upd.exec();
    }
    // Written once after the loop, not per goods item, since parbaude accepts exactly one log row
    // a run.
    db::Query logs(c,
                   QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, BAZE) VALUES "
                                  "('AUTO ATL', 'BENCH', CAST('NOW' AS TIMESTAMP), :D, 'O_PARCPR')"));
    logs.setParam(u"D", QDate::currentDate());
    logs.exec();
    save.commit();
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("repricing_selection.fdb"), piepildit, BenchDb::Fresh);
        db::Connection& c = dm.c();
        // There is no WHERE because the fill inserts a single act.
        akts = db::scalar<int>(c, QStringLiteral("SELECT ISN FROM O_PARCPV"));
        // Prices must add up to 8.75 * 10000 = 87500 within 0.01; a single item left at 10 would
        // already be 1.25 off. Throwing here keeps a side that did less work from being reported
        // as faster.
        auto parbaude = [&](const char* puse) {
            const int rindas =
                db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PARCPR WHERE DAUDZUMS = 5"));
            const double summa =
                db::scalar<double>(c, QStringLiteral("SELECT SUM(PARDCENA3) FROM N_KLPREC WHERE ISN >= 100"));
            const int logi = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS"));
            if (rindas != preces || std::abs(summa - 8.75 * preces) > 0.01 || logi != 1)
                throw std::runtime_error(std::string(puse) + ": the run did not write what the other does " +
                                         std::to_string(rindas) + " " + std::to_string(summa));
        };
        std::vector<double> ra, rb;
        auto merit = [&](const std::function<void()>& f, const char* puse, std::vector<double>& m) {
            QElapsedTimer t;
            t.start();
            f();
            // The clock is read before the check and the reset, so neither counts in the time.
            // Nanoseconds / 1e6 gives milliseconds.
            m.push_back(t.nsecsElapsed() / 1e6);
            parbaude(puse);
            atjaunot(c);
        };
        for (int i = 0; i < reizes; ++i) {
            // Rounds 0 and 2 start with the selection, round 1 with the bare statements, so
            // neither side always runs on caches warmed by the other.
            if (i % 2 == 0) {
                merit([&] { atlase(c, dm.d.FirmasDati()); }, "selection", ra);
                merit([&] { tiesi(c); }, "bare", rb);
            } else {
                merit([&] { tiesi(c); }, "bare", rb);
                merit([&] { atlase(c, dm.d.FirmasDati()); }, "selection", ra);
            }
        }
        std::sort(ra.begin(), ra.end());
        std::sort(rb.begin(), rb.end());
        // Sorting makes front() the minimum and, with three rounds, index 1 the median.
        const AbuLaiki l{ra.front(), ra[ra.size() / 2], rb.front(), rb[rb.size() / 2]};
        std::printf(
            "repricing %d goods by selection (lines, prices, log row): selection %.0f / %.0f ms (min / "
            "median); bare statements %.0f / %.0f ms; ratio of medians %.2f\n",
            preces, l.minA, l.medA, l.minB, l.medB, l.medA / l.medB);
    });
}
