// A buyer order of 1,000 lines entered through the line entry and save (goods loaded with the client's
// price, every check, the line and its "J" row) against bare statements doing the same inserts and log
// rows (each line committed, its row on the log connection), in one run.
// bench_orders_lines [database]: a new database is built and filled first (the benchmark writes).
#include "../BenchDataModule.h"
#include "documents/pasutijumi/PasutRindas.h"
#include "documents/pasutijumi/PasutRindasPrece.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <cstdio>

namespace {

// Each goods item becomes one line, so this is also the number of lines in an order.
constexpr int preces = 1000, reizes = 5;

// Gives every goods item a price from 1 to 50, a tax of 21, and order limits of 1 and 1000. The
// quantity of 6 used in both timed sides lies within those limits and equals SKKASTE.
void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  UPDATE OR INSERT INTO N_ISI2 (ISN, LAUTPASUTBLOKDAT) VALUES (10, 'F') MATCHING (ISN);
  INSERT INTO N_DEPART (GNOS) VALUES ('Noliktava');
  INSERT INTO N_KLIENT (GNOS, IDKODS, PIRCEJS) VALUES ('Pircējs', 'P1', 'T');
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS, PARDCENA1, MIN_PASUT, MAX_PASUT, SKKASTE)
    VALUES ('Prece ' || :I, 'B' || :I, 1, 21, 1 + MOD(:I, 50), 1, 1000, 6);
    I = I + 1;
  END
END)")
                    .arg(preces));
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("orders_lines.fdb"), piepildit, BenchDb::Fresh);
        db::Connection& c = dm.c();
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        const int klients =
            db::scalar<int>(c, QStringLiteral("SELECT MIN(ISN) FROM N_KLIENT WHERE IDKODS = 'P1'"));
        const int nodala = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"));
        std::vector<int> g;
        {
            // The goods keys are read before the timing starts, so neither side pays for this
            // query, and both go through the goods in the same order.
            db::Query q(
                c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE ARTIKULS STARTING WITH 'B' ORDER BY ISN"));
            for (q.open(); !q.eof(); q.next())
                g.push_back(q.field(0).asInt());
        }
        // Inserts and commits an empty order and returns its key. Both sides call it at the start
        // of each round, so the lines always go into a new order and never meet goods entered by
        // an earlier round. The returned key is narrowed to int because the line functions are
        // called with an int.
        const auto galva = [&] {
            db::SaveScope s(c);
            const int h = int(db::insertReturning(
                c,
                QStringLiteral(
                    "INSERT INTO O_PASPAV (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, ISAGENTS, PIEGADPIRCEJS, "
                    "NELEGALIZ, PZ_BLOK) VALUES ('B', CAST('NOW' AS TIMESTAMP), :K, :N, 1, 2, 'F', 'F') "
                    "RETURNING ISN"),
                {{"K", klients}, {"N", nodala}}));
            s.commit();
            return h;
        };
        // These add up over the rounds, while the medians are for one round. The three printed
        // parts should therefore be set against the time of all runs together.
        double ielade = 0, kontrole = 0, saglabasana = 0;
        const AbuLaiki l = laiki(
            reizes,
            [&] {
                const int h = galva();
                // One environment serves all lines of the round. The price and article texts in it
                // belong to a single line and are replaced before each check.
                PasutRindasVide v;
                v.lietotajs = QStringLiteral("ADMIN");
                v.jautat = [](const PasutJautajums&) { return true; };
                QElapsedTimer t;
                // Each line passes through three steps in a fixed order. Loading supplies the tax,
                // discount and price text, the check judges the line made from them, and the save
                // gets the same r and v. The timer is restarted between the steps, so their times
                // do not overlap. Filling in the line counts towards the check.
                for (int p : g) {
                    t.start();
                    const PasutPrecesIelade i =
                        PasutIeladetRindasPreci(c, dm.d.LietotajaDati(), dm.d.FirmasDati(), h, p, {});
                    ielade += t.nsecsElapsed() / 1e6;
                    t.start();
                    PasutRinda r;
                    r.isprece = p;
                    r.daudzums = r.apstiprinDaudz = 6;
                    r.nodoklis = i.nodoklis;
                    r.atlaide = i.atlaide.value_or(0);
                    // izveleta is an index into cenas. A negative or too large value gives an
                    // empty text instead of a read outside the list.
                    v.cenuTeksts =
                        i.izveleta >= 0 && i.izveleta < i.cenas.size() ? i.cenas[i.izveleta] : QString();
                    v.artikulaTeksts = i.artikuls;
                    // A refused line stops the run, since leaving it out would make the measured
                    // order shorter than the bare one.
                    if (PasutKluda k = PasutRindasKontrole(c, h, r, v))
                        throw std::runtime_error(k.teksts.toStdString());
                    kontrole += t.nsecsElapsed() / 1e6;
                    t.start();
                    PasutSaglabatRindu(dm.d, c, dm.d.LietotajaDati(), dm.d.FirmasDati(), h, r, v);
                    saglabasana += t.nsecsElapsed() / 1e6;
                }
            },
            [&] {
                const int h = galva();
                for (int p : g) {
                    // A scope for each line means 1,000 commits in a round, not one commit for the
                    // whole order.
                    db::SaveScope s(c);
                    // The quantity and tax match those of the other side, but the price is a
                    // constant 1. The rows of the two sides are not compared, only their times.
                    const qint64 isn = db::insertReturning(
                        c,
                        QStringLiteral(
                            "INSERT INTO O_PASPRC (ISPASPAV, ISPRECE, DAUDZUMS, APSTIPRIN_DAUDZ, ATKR_DAUDZ, "
                            "CENA, ATLAIDE, NODOKLIS, NELEGALIZ) VALUES (:H, :P, 6, 6, 0, 1, 0, 21, 'F') "
                            "RETURNING ISN"),
                        {{"H", h}, {"P", p}});
                    s.commit();
                    // the log row where the program writes it: on its own self-committing connection
                    db::Query o(
                        dm.d.AutoSavienojums(),
                        QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, NUMURS, BAZE, ISN_BAZE) VALUES "
                                       "('J', 'B', 'O_PASPRC', :I)"));
                    // The log row carries the key returned by the insert above, so it can only be
                    // written after it.
                    o.setParam(u"I", isn);
                    o.exec();
                }
            });
        std::printf(
            "order of %d lines through the line save %.0f / %.0f ms (min / median), bare inserts and log "
            "rows %.0f / %.0f ms, ratio of medians %.2f (target < 2)\n",
            preces, l.minA, l.medA, l.minB, l.medB, l.medA / l.medB);
        std::printf("of which goods loading %.0f ms, checks %.0f ms, writing %.0f ms over %d runs\n", ielade,
                    kontrole, saglabasana, reizes);
    });
}
