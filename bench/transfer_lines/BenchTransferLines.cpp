// A 1,000-line transfer saved through the line save (line checks, both stock movements, a log row,
// totals kept by the database, a commit a line) beside bare SQL doing the same reads, inserts, stock
// updates, log rows and per-line commits, each side into a transfer of its own every round, the sides in
// turn over three rounds, medians; each round's two transfers, the stock each side moved and its log
// rows checked alike.
// bench_transfer_lines [database]: the database is built and filled anew (the bench writes).
#include "../BenchDataModule.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Vaicajumi.h"
#include <QApplication>
#include <cstdio>
#include <map>

namespace {

// A thousand lines over 50 goods use each item 20 times, so one transfer moves 20 x 0.1 = 2 of
// each.
constexpr int tlRindas = 1000, tlPreces = 50;

// Each goods item gets a receipt of 100,000 in department 101, against 2 taken out by a full
// transfer, so stock doesn't run short over the rounds. The departments have fixed numbers because
// the SQL below names 101 and 102 directly.
void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'No')"));
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (102, 'Uz')"));
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER; DECLARE H INTEGER; BEGIN "
                    "INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (101, '01.04.2024', "
                    "'F') RETURNING ISN INTO :H; WHILE (I < %1) DO BEGIN INSERT INTO N_KLPREC (GNOS, "
                    "ARTIKULS, NODOKLIS) VALUES ('P' || :I, 'A' || :I, 21) RETURNING ISN INTO :P; INSERT "
                    "INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, 100000, 1); I = I + "
                    "1; END END")
                    .arg(tlPreces));
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [argc, argv] {
        BenchDataModule dm(argc, argv, QStringLiteral("transfer_lines.fdb"), piepildit, BenchDb::Fresh);
        db::Connection& c = dm.c();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());
        // Both sides pick goods from this list by line number, which gives their transfers the
        // same goods in the same order. It must not be empty, as the line number is taken modulo
        // its size.
        std::vector<int> preces;
        {
            db::Query q(
                c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE ARTIKULS STARTING WITH 'A' ORDER BY ISN"));
            for (q.open(); !q.eof(); q.next())
                preces.push_back(q.field(0).asInt());
        }
        // Shared by both sides and raised before each use, so no two transfers get the same number
        // whichever side goes first: S1, B2 and so on.
        int karta = 0;
        // Both sides call this inside the timed work, so each time includes one header insert and
        // its commit. The commit comes before the first line is written.
        const auto galva = [&](const QString& nr) {
            db::SaveScope save(c);
            const int isn = int(db::insertReturning(
                c,
                QStringLiteral(
                    "INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NR_PAVADZ, NELEGALIZ) VALUES "
                    "(101, 102, '02.05.2024', :NR, 'F') RETURNING ISN"),
                {{"NR", nr}}));
            save.commit();
            return isn;
        };
        // One count for both sides; with different counts the compared lists could not agree.
        const int rindas = benchIzmers(tlRindas, 200);
        const auto caurSaglabasanu = [&] {
            const int h = galva(QStringLiteral("S%1").arg(++karta));
            // Read once per transfer and passed to the check and the save of each line.
            const ParvRindasGalva g = ParvRinduGalva(dm.d, h);
            ParvRindasIestatijumi s;
            // The price text includes VAT: 1.21 at 21 % is 1.00 without it, the PARD_CENA that the
            // bare insert writes as a literal. The quantity, price and VAT set below are repeated
            // there as well, so a change to one side has to be made on the other.
            s.CenasTeksts = QStringLiteral("1.21");
            for (int i = 0; i < rindas; ++i) {
                ParvRinda r;
                r.Prece = preces[size_t(i % preces.size())];
                r.Daudzums = 0.1;
                r.Cena = 0.5;
                r.Nodoklis = 21;
                // The check comes before the save, and a negative result ends the bench. Leaving
                // out a refused line would make this side do less work than the bare one.
                if (ParbZovadeDatus(dm.d, r, g, s, nullptr, {}).Vertiba < 0)
                    throw core::Error(QStringLiteral("refused"));
                ParvSaglabatRindu(dm.d, r, g, dm.d.LietotajaVards);
            }
            return h;
        };
        const auto bare = [&] {
            const QString nr = QStringLiteral("B%1").arg(++karta);
            const int h = galva(nr);
            for (int i = 0; i < rindas; ++i) {
                const int p = preces[size_t(i % preces.size())];
                // the reads the checks make: goods, day lock, stock, settings and the line count
                db::scalar<QString>(c, QStringLiteral("SELECT PAKALPOJ FROM N_KLPREC WHERE ISN = :P"),
                                    {{"P", p}});
                // The answers of these reads are dropped. They are repeated for each line, even
                // where the answer can't differ between lines, because their cost is what is being
                // matched.
                db::scalar<int>(
                    c, QStringLiteral("SELECT COUNT(*) FROM O_DIENAS WHERE DATUMS = '02.05.2024' AND FLAG "
                                      "= 'T'"));
                db::scalar<double>(
                    c,
                    QStringLiteral("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P AND "
                                   "ISNODALA = 101 AND NELEGALIZ = 'F'"),
                    {{"P", p}});
                db::scalar<int>(c, QStringLiteral("SELECT FIRST 1 MAXPARVPZGAR FROM N_ISI2"));
                db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PARPRC WHERE ISPARVPAV = :H"),
                                {{"H", h}});
                // The line and its two movements form one unit, committed before the next line
                // begins. The reads above and the log row below stay outside it.
                db::SaveScope save(c);
                const qint64 l = db::insertReturning(
                    c,
                    QStringLiteral(
                        "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS, "
                        "ISSERTIF, IEVKODS, IEVDAT, EDITKODS, EDITDAT) VALUES (:H, :P, 0.1, 0.5, 1, 21, 1, "
                        "'BENCH', CAST('NOW' AS TIMESTAMP), 'BENCH', CAST('NOW' AS TIMESTAMP)) RETURNING "
                        "ISN"),
                    {{"H", h}, {"P", p}});
                // The same amount leaves 101 and enters 102, so the total over the two departments
                // is unchanged.
                for (const auto& [n, d] : {std::pair{101, -0.1}, std::pair{102, 0.1}})
                    db::execProcedure(
                        c, QStringLiteral("UPDATETEKATLIK"),
                        {{"ISPRECE", p}, {"ISNODALA", n}, {"DAUDZUMS", d}, {"NELEGALIZ", "F"}, {"FLAG", 1}});
                save.commit();
                // Written after the commit through the connection that AutoSavienojums gives, and
                // tied to its line by the ISN in l.
                db::Query o(dm.d.AutoSavienojums(),
                            QStringLiteral(
                                "INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, "
                                "ISN_BAZE, PIEZIMES, ISPRECE) VALUES ('J', 'BENCH', CAST('NOW' AS "
                                "TIMESTAMP), '02.05.2024', :NR, 'O_PARPRC', :L, 'Artikuls=', :P)"));
                o.setParam(u"NR", nr);
                o.setParam(u"L", l);
                o.setParam(u"P", p);
                o.exec();
            }
            return h;
        };
        const auto logi = [&] {
            return db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS"));
        };
        // each side's round into a transfer of its own; its lines, the stock it moved and its log rows
        // are kept for the comparison after the round
        std::map<std::pair<int, bool>, QStringList> rakstitais;
        // The snapshots of stock and log count are taken around the timed call, so reading them is
        // charged to neither side. The flag picks the side and, with the round number, forms the
        // key under which the result is kept.
        const auto puse = [&](int k, bool musu) {
            const AtlikumuKarte pirms = tekosieAtlikumi(c);
            const int logiPirms = logi();
            int h = 0;
            const double t = sekundes([&] { h = musu ? caurSaglabasanu() : bare(); });
            // Leaves out the line's ISN, which differs between the two transfers, and rounds
            // prices to four places so that floating-point noise isn't taken for a difference.
            QStringList r =
                rinduTeksti(c,
                            QStringLiteral("SELECT ISPRECE, DAUDZUMS, ROUND(CENA, 4), ROUND(PARD_CENA, "
                                           "4), NODOKLIS, ISSERTIF FROM O_PARPRC WHERE ISPARVPAV = "
                                           ":H ORDER BY ISN"),
                            {{"H", h}});
            // Changes are compared and not levels, because each transfer starts from the stock the
            // one before it left. For a full transfer that is 2 less of each item in 101 and 2
            // more in 102.
            r << atlikumuIzmainas(pirms, tekosieAtlikumi(c));
            r << QStringLiteral("log rows %1").arg(logi() - logiPirms);
            rakstitais[{k, musu}] = r;
            return t;
        };
        // The last function hands back what puse stored for a round and side, so the comparison
        // works on kept results and reads nothing more from the database.
        const KartuMedianas t = kartasPamisus(
            "transfer_lines: the transfers' lines, the stock moved and the log rows", benchReizes(3),
            [&](int k) { return puse(k, true); }, [&](int k) { return puse(k, false); },
            [&](int k, bool m) {
                return rakstitais[{k, m}];
            });
        std::printf("transfer_lines: %d lines through the line save %.2f s, bare SQL %.2f s (medians of %d "
                    "rounds in turn, every line, stock change and log row alike), ratio %.2f\n",
                    rindas, t.musu, t.bare, t.kartas, t.attieciba());
    });
}
