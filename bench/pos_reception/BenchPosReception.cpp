// A CHD POS day of 20,000 receipt lines booked by the new POS reader: half sold anonymously and summed
// into the open waybill's lines (1,000 goods, each sold ten times: a line inserted, then updated), half
// in receipts of 100 named clients, each receipt its own waybill through the sales writer. Beside it the
// bare statements doing the same lookups, updates, inserts, stock movements and log rows in one
// transaction, each statement prepared once; the database built without forced writes, whose waits on the
// shared disk moved the figures by more than the work. bench_pos_reception [database [lines]]: a new database
// is built and filled each run.
#include "../BenchDataModule.h"
#include "app/PrecuSaites.h"
#include "common/data/Operacijas.h"
#include "documents/izrakstisana/kase/KasesChdPos.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <map>

namespace {

// Makes a day of receipts in memory and books it once per side in each round, every time into a
// new open waybill. diena writes sales and receipts in the same receipt order, which the bare
// booking relies on when it walks the two lists side by side. puse creates the waybill, notes
// stock and log rows, times the booking alone and stores what changed as text under the round and
// side. kartasPamisus runs both sides through puse and gets those texts for comparison. Stock
// carries over from one booking to the next, so changes are compared and not levels.
constexpr int precuSkaits = 20000, klientuSkaits = 100, cekaRindas = 5;

// Goods get the codes K0 to K19999 and clients C0 to C99. diena builds the same codes from its
// counters, so the prefixes and the two constants have to stay in step with it.
void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 0;
BEGIN
  INSERT INTO N_DEPART (GNOS) VALUES ('Veikals');
  WHILE (I < %1) DO BEGIN
    INSERT INTO N_KLPREC (GNOS, ARTIKULS, ISPRGRUPA, NODOKLIS) VALUES ('Prece ' || :I, 'K' || :I, 1, 21);
    I = I + 1;
  END
  I = 0;
  WHILE (I < %2) DO BEGIN
    INSERT INTO N_KLIENT (GNOS, IDKODS) VALUES ('Klients ' || :I, 'C' || :I);
    I = I + 1;
  END
END)")
                    .arg(precuSkaits)
                    .arg(klientuSkaits));
}

// Leaves ISKLIENT out, which is how the open waybill comes to show '-' as its client in
// gramatotais. It doesn't commit; the caller holds the save scope.
int pavadzime(db::Connection& c, int nodala, const QString& nr) {
    return int(
        db::insertReturning(c,
                            QStringLiteral("INSERT INTO O_PAVOUT (ISNODALA, DATUMS, NR_PAVADZ, NELEGALIZ, "
                                           "KOPSUMMA, APMAKS_SUM, ATGPRECSUM, PIECENOJ) VALUES (:N, :D, "
                                           ":NR, 'F', 0, 0, 0, 0) RETURNING ISN"),
                            {{"N", nodala}, {"D", QDate::currentDate()}, {"NR", nr}}));
}

// Receipts alternate: an anonymous one, then one of a client; lines of 1.21 per piece.
void diena(int rindas, std::vector<ChdPosPardosana>& dt, std::vector<ChdPosMaksajums>& hd) {
    // Two counters keep the goods apart: anonymous lines cycle through K0 to K999, client lines
    // through K1000 to K19999. A client line therefore never sells goods of the open waybill.
    int anonimas = 0, klientu = 0;
    // Goes on while the receipt's first line is still within the count; the inner loop cuts the
    // last receipt short. With 12 lines there are receipts 0, 1 and 2, the last having two lines.
    for (int r = 0; r * cekaRindas < rindas; ++r) {
        const QString ceks = QStringLiteral("\"R%1\"").arg(r);
        const bool klients = r % 2 == 1;
        // Receipt 103 is odd and names client C3; an even one gets an empty client, which the bare
        // booking takes as anonymous.
        hd.push_back({ceks, klients ? QStringLiteral("C%1").arg(r % klientuSkaits) : QString()});
        for (int i = 0; i < cekaRindas && r * cekaRindas + i < rindas; ++i) {
            // Only the chosen branch is evaluated, so just one counter moves on per line.
            const int prece = klients ? 1000 + (klientu++ % (precuSkaits - 1000)) : anonimas++ % 1000;
            dt.push_back({ceks, QStringLiteral("K%1").arg(prece), 2.42, 2});
        }
    }
}

// What one side booked: each waybill's client and lines (goods, quantity, price and VAT, in the goods'
// order), the anonymous waybill first, the receipts' waybills by client; the stock it moved and the log
// rows it wrote come after.
QStringList gramatotais(db::Connection& c, int anonima, const QList<int>& pavadzimes) {
    QStringList r;
    QList<int> klientu = pavadzimes;
    // The open waybill is read separately and first, so it is taken out here to keep its lines
    // from appearing twice.
    klientu.removeAll(anonima);
    // Waybill keys are left out because each side creates its own, and the rounding hides tiny
    // differences in calculated quantities and prices. The outer join keeps the lines of the
    // waybill without a client.
    const QString sql = QStringLiteral(
        "SELECT COALESCE(K.IDKODS, '-'), L.ISPRECE, ROUND(L.DAUDZUMS, 3), ROUND(L.CENA, 4), L.NODOKLIS FROM "
        "O_PRCOUT L JOIN O_PAVOUT H ON H.ISN = L.ISPAVOUT LEFT JOIN N_KLIENT K ON K.ISN = H.ISKLIENT WHERE "
        "H.ISN = :H ORDER BY 1, 2, 3");
    r << rinduTeksti(c, sql, {{"H", anonima}});
    QStringList citas;
    for (const int p : klientu)
        citas << rinduTeksti(c, sql, {{"H", p}});
    // Rows of all the client waybills are sorted together, so the order in which a side created or
    // listed its waybills has no effect.
    citas.sort();
    return r << citas;
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [argc, argv] {
        // A second argument that isn't a number becomes 0, and diena then makes no receipts.
        const int rindas = argc > 2 ? QByteArray(argv[2]).toInt() : benchIzmers(20000, 2000);
        const int reizes = benchReizes(3);
        BenchDataModule dm(argc, argv, QStringLiteral("pos_reception.fdb"), piepildit, BenchDb::Fresh, true);
        RegistretPrecuSaites();
        db::Connection& c = dm.c();
        const int nodala = db::scalar<int>(c, QStringLiteral("SELECT MAX(ISN) FROM N_DEPART"));
        std::vector<ChdPosPardosana> dt;
        std::vector<ChdPosMaksajums> hd;
        diena(rindas, dt, hd);
        // Counts the whole log table; puse takes the difference around a booking.
        const auto logi = [&] {
            return db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS"));
        };

        // the same lookups, lines, stock movements and log rows by hand, every statement prepared once,
        // in one transaction
        const auto bareGramatot = [&](int b) {
            QList<int> pavadzimes;
            db::SaveScope save(c);
            // The variable belongs to this transaction and is cleared before the commit. Between
            // the two, the loop writes no totals itself; they are calculated per waybill after it.
            db::scalar<int>(
                c, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_SUMMAS_VELAK', "
                                  "'1') FROM RDB$DATABASE"));
            db::Query q(
                c, QStringLiteral("SELECT ISN, NODOKLIS FROM N_KLPREC WHERE ARTIKULS = :A OR ARTIKULS2 = :A "
                                  "OR ARTIKULS3 = :A OR ARTIKULS4 = :A OR ARTIKULS5 = :A OR ARTIKULS6 = :A "
                                  "OR ARTIKULS7 = :A ROWS 1"));
            db::Query kl(c, QStringLiteral("SELECT FIRST 1 ISN FROM N_KLIENT WHERE IDKODS = :K"));
            db::Query galva(
                c, QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, "
                                  "NELEGALIZ, ISAPMAKSVEIDS, KOPSUMMA, APMAKS_SUM, ATGPRECSUM, PIECENOJ) "
                                  "VALUES (:K, :N, :D, 'B', 'F', 2, 0, 0, 0, 0) RETURNING ISN"));
            // The third column is the line's present value with VAT, ready to be added to a
            // receipt's sum, which includes VAT too.
            db::Query atrast(
                c, QStringLiteral("SELECT ISN, DAUDZUMS, CENA*DAUDZUMS*(1+NODOKLIS/100) FROM O_PRCOUT "
                                  "WHERE ISPAVOUT = :P AND ISPRECE = :K ROWS 1"));
            db::Query labot(c,
                            QStringLiteral("UPDATE O_PRCOUT SET DAUDZUMS = :D, CENA = :C WHERE ISN = :ISN"));
            db::Query k(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :N, :Q, 'F', 1)"));
            db::Query l(
                c, QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, "
                                  "PIECENOJ, ISSERTIF) VALUES (:P, :K, :D, :C, :N, 0, 1) RETURNING ISN"));
            db::Query z(c,
                        OperacijasIevietosana(
                            {QStringLiteral("'J'"), QStringLiteral("'BENCH'"),
                             QStringLiteral("CAST('NOW' AS TIMESTAMP)"), QStringLiteral(":D"),
                             QStringLiteral("'B'"), QStringLiteral("'O_PRCOUT'"), QStringLiteral(":K"),
                             QStringLiteral("'NO CHD POS'"), QStringLiteral(":K"), QStringLiteral("NULL")}));
            db::Query zg(
                c, OperacijasIevietosana({QStringLiteral("'J'"), QStringLiteral("'BENCH'"),
                                          QStringLiteral("CAST('NOW' AS TIMESTAMP)"), QStringLiteral(":D"),
                                          QStringLiteral("'B'"), QStringLiteral("'O_PAVOUT'"),
                                          QStringLiteral(":H"), QStringLiteral("'NO CHD POS'"),
                                          QStringLiteral("NULL"), QStringLiteral("NULL")}));
            // Starts with the open waybill, so its totals are recalculated along with those of the
            // receipts' waybills.
            pavadzimes = {b};
            QString pedejais;
            // Zero means the current receipt has no waybill of its own and its lines go to b.
            int ceka = 0;
            size_t poz = 0;
            for (const ChdPosPardosana& x : dt) {
                // A new receipt is noticed only by a change of its number, so the lines of one
                // receipt must stand together in dt.
                if (x.ceks != pedejais) {
                    pedejais = x.ceks;
                    ceka = 0;
                    // poz only moves forward, making one pass over hd for the whole day. It needs
                    // hd in the order of dt: a receipt not found ahead leaves poz at the end, and
                    // every later receipt is then booked as anonymous.
                    while (poz < hd.size() && hd[poz].ceks != x.ceks)
                        ++poz;
                    if (poz < hd.size() && !hd[poz].klients.isEmpty()) {
                        kl.close();
                        kl.setParam(u"K", hd[poz].klients);
                        kl.open();
                        galva.setParams(
                            {{"K", kl.field(0).asInt()}, {"N", nodala}, {"D", QDate::currentDate()}});
                        galva.exec();
                        ceka = galva.field(0).asInt();
                        galva.close();
                        pavadzimes << ceka;
                        // the header's log row, as the writer writes one for every header it saves
                        zg.setParams({{"D", QDate::currentDate()}, {"H", ceka}});
                        zg.exec();
                    }
                }
                q.close();
                q.setParam(u"A", x.artikuls);
                q.open();
                const int prece = q.field(0).asInt();
                const double nod = q.field(1).asDouble();
                bool labota = false;
                // Only anonymous lines look for an earlier line of the same goods; a client's
                // receipt always inserts its own.
                if (ceka == 0) {
                    atrast.close();
                    atrast.setParams({{"P", b}, {"K", prece}});
                    atrast.open();
                    if (!atrast.eof()) {
                        // Merges by value: a stored line of 2 at 1.00 with 21% VAT is worth 2.42,
                        // and another 2 for 2.42 make 4 pieces worth 4.84, so the price is 4.84 /
                        // 4 / 1.21 = 1.00.
                        const double d = atrast.field(1).asDouble() + x.daudzums;
                        labot.setParams({{"D", d},
                                         {"C", (atrast.field(2).asDouble() + x.summa) / d / (1 + nod / 100)},
                                         {"ISN", atrast.field(0).asInt()}});
                        atrast.close();
                        labot.exec();
                        labota = true;
                    }
                }
                // The price is the sum per piece without VAT: 2.42 / 2 / 1.21 = 1.00. The log row
                // goes with an insert only; a merged line writes none.
                if (!labota) {
                    l.setParams({{"P", ceka ? ceka : b},
                                 {"K", prece},
                                 {"D", x.daudzums},
                                 {"C", x.summa / x.daudzums / (1 + nod / 100)},
                                 {"N", nod}});
                    l.exec();
                    l.close();
                    z.setParams({{"D", QDate::currentDate()}, {"K", prece}});
                    z.exec();
                }
                // Stock moves for merged and inserted lines alike, by the quantity of this sale
                // and not of the whole line; the minus takes it out.
                k.setParam(u"P", prece);
                k.setParam(u"N", nodala);
                k.setParam(u"Q", -x.daudzums);
                k.exec();
            }
            // Runs after the loop, once the lines are final, so each waybill is totalled once
            // however many lines it received.
            db::Query s(c, QStringLiteral("EXECUTE PROCEDURE UPD_O_PAVOUT_SUM :P"));
            for (const int p : pavadzimes) {
                s.setParam(u"P", p);
                s.exec();
            }
            db::scalar<int>(
                c, QStringLiteral("SELECT RDB$SET_CONTEXT('USER_TRANSACTION', 'ZOVADE_SUMMAS_VELAK', "
                                  "NULL) FROM RDB$DATABASE"));
            save.commit();
            return pavadzimes;
        };
        // each side of a round books the day into an open waybill of its own; what it booked, the stock
        // it moved and its log rows are kept for the comparison after the round
        std::map<std::pair<int, bool>, QStringList> rakstitais;
        int gramatotas = 0;
        size_t musuPavadzimes = 0;
        const auto puse = [&](int k, bool musu) {
            // The open waybill is committed before the stock and log are noted, so creating it
            // counts neither in the time nor in the changes.
            db::SaveScope jaunas(c);
            const int a = pavadzime(c, nodala, QStringLiteral("%1%2").arg(musu ? 'A' : 'B').arg(k));
            jaunas.commit();
            const AtlikumuKarte pirms = tekosieAtlikumi(c);
            const int logiPirms = logi();
            QList<int> pavadzimes;
            const double t = sekundes([&] {
                if (musu) {
                    const ChdPosJaunaRezultats r = GramatotChdPosJauno(c, dm.d, a, dt, hd, false);
                    gramatotas = r.gramatotas;
                    musuPavadzimes = r.pavadzimes.size();
                    for (const auto p : r.pavadzimes)
                        pavadzimes << int(p);
                    // The bare list always holds the open waybill; it is added here if the reader
                    // didn't return it.
                    if (!pavadzimes.contains(a)) pavadzimes << a;
                } else {
                    pavadzimes = bareGramatot(a);
                }
            });
            QStringList r = gramatotais(c, a, pavadzimes);
            r << atlikumuIzmainas(pirms, tekosieAtlikumi(c));
            // Only the number of log rows is compared, since their times and keys differ between
            // the sides.
            r << QStringLiteral("log rows %1").arg(logi() - logiPirms);
            rakstitais[{k, musu}] = r;
            return t;
        };
        // The last lambda hands back the stored texts and doesn't query again: by then the other
        // side may have moved the same stock and added log rows of its own.
        const KartuMedianas l = kartasPamisus(
            "pos_reception: the waybills' clients and lines, the stock moved and the log rows", reizes,
            [&](int k) { return puse(k, true); }, [&](int k) { return puse(k, false); },
            [&](int k, bool m) {
                return rakstitais[{k, m}];
            });
        // The booked lines and waybills shown are those of the reader's last round, while the
        // times are medians over all rounds.
        std::printf("pos_reception: %d receipt lines booked %d into %zu waybills: reader %.2f s, bare SQL "
                    "%.2f s (medians of %d rounds in turn, every line, stock change and log row alike), "
                    "ratio %.2f\n",
                    rindas, gramatotas, musuPavadzimes, l.musu, l.bare, l.kartas, l.attieciba());
    });
}
