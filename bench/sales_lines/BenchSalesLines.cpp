// A 1,000-line sales waybill saved through the line save (FIFO certificate choice, stock
// movement, totals kept by the database, the sum check, one commit a line) beside the bare SQL
// doing the same certificate stock reads, inserts, stock updates and per-line commits.
// bench_sales_lines [database]: a missing database is built and filled first; an existing one is reused.
#include "../BenchDataModule.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/Atlikumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Vaicajumi.h"
#include <QApplication>
#include <cstdio>

namespace {

// At full size 50 goods share the 1,000 lines, so each item is sold 20 times on a waybill, 0.1 at
// a time: 2 units of the 200 the fill brings in for it.
constexpr int blRindas = 1000, blPreces = 50;

// Handed to BenchDataModule as the fill. The keys are given outright because main names client 401
// and department 101 as literals, and the goods rows below name certificates 20 and 30.
// Certificate 30 counts as the newer one because both sides' choice is compared and the bare side
// goes by descending key.
void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')"));
    izpildit(c, QStringLiteral("INSERT INTO N_KLIENT (ISN, GNOS, SPECPVNLIKME) VALUES (401, 'Alfa', -1)"));
    izpildit(c, QStringLiteral("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (20, 'Vecais')"));
    izpildit(c, QStringLiteral("INSERT INTO N_SERTIF (ISN, GNOS) VALUES (30, 'Jaunais')"));
    // each goods item came in twice, under an older and a newer certificate
    izpildit(
        c,
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER; DECLARE H INTEGER; BEGIN WHILE (I < "
            "%1) DO BEGIN INSERT INTO N_KLPREC (GNOS, ARTIKULS, NODOKLIS) VALUES ('P' || :I, 'A' || :I, 21) "
            "RETURNING ISN INTO :P; INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (101, "
            "'01.04.2024', 'F') RETURNING ISN INTO :H; INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, "
            "CENA, ISSERTIF) VALUES (:H, :P, 100, 1, 20); INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, "
            "CENA, ISSERTIF) VALUES (:H, :P, 100, 1, 30); I = I + 1; END END")
            .arg(blPreces));
}

} // namespace

int main(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this has to be set before
    // that; offscreen lets the run do without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    try {
        BenchDataModule dm(argc, argv, QStringLiteral("sales_lines.fdb"), piepildit);
        db::Connection& c = dm.c();
        // Stays outside the timed parts and ahead of the first round, as the bare side reads
        // O_TEKATLIK for its certificate choice.
        PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());
        std::vector<int> preces;
        {
            // The fixed order gives both sides the same item at the same line index. The list must
            // not be empty: its size is the divisor in the i % preces.size() of both loops.
            db::Query q(
                c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE ARTIKULS STARTING WITH 'A' ORDER BY ISN"));
            for (q.open(); !q.eof(); q.next())
                preces.push_back(q.field(0).asInt());
        }
        const QDate datums(2024, 5, 2);
        // a new waybill of each side every round, made untimed
        const auto jauna = [&](const QString& nr) {
            izpildit(c,
                     QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, NELEGALIZ) "
                                    "VALUES (401, 101, '02.05.2024', '%1', 'F')")
                         .arg(nr));
            return db::scalar<qint64>(c, QStringLiteral("SELECT ISN FROM O_PAVOUT WHERE NR_PAVADZ = :N"),
                                      {{"N", nr}});
        };
        const int rindas = benchIzmers(blRindas, 200);
        int karta = 0;
        QString musuNr, bareNr;
        const auto saglabat = [&] {
            // One counter serves both sides, so no number repeats within a run: the first round
            // makes SAVE-1 and BARE-2, the second BARE-3 and SAVE-4. The number is kept outside
            // the lambda for the comparison after the round.
            musuNr = QStringLiteral("SAVE-%1").arg(++karta);
            RindasGalva g;
            g.Pavadzime = jauna(musuNr);
            g.Klients = 401;
            g.Nodala = 101;
            g.Datums = datums;
            g.Nelegaliz = QStringLiteral("F");
            g.Numurs = musuNr;
            RindasSaglabasana s;
            s.Lietotajs = QStringLiteral("BENCH");
            // The clock covers the line loop alone; the header row and the structures shared by
            // its lines are ready before it starts.
            const double t = sekundes([&] {
                for (int i = 0; i < rindas; ++i) {
                    const int p = preces[size_t(i % preces.size())];
                    // The certificate is chosen inside the timing, line by line, because the bare
                    // side pays for its own choice there too.
                    RindasVertibas r = {
                        {"ISPRECE", p},
                        {"DAUDZUMS", 0.1},
                        {"CENA", 1.0},
                        {"NODOKLIS", 21.0},
                        {"ISSERTIF", PiesaistitSertifikatu(c, p, 101, datums, "F", 0, true, true)}};
                    SaglabatRindu(c, dm.d, dm.d.LietotajaDati(), dm.d.FirmasDati(), r, g, s);
                }
            });
            return t;
        };
        const auto tiesa = [&] {
            bareNr = QStringLiteral("BARE-%1").arg(++karta);
            const qint64 bare = jauna(bareNr);
            return sekundes([&] {
                for (int i = 0; i < rindas; ++i) {
                    const int p = preces[size_t(i % preces.size())];
                    db::SaveScope save(c);
                    std::vector<int> sert;
                    // Descending order puts the newest certificate first, which the walk below
                    // depends on.
                    db::Query k(c,
                                QStringLiteral(
                                    "SELECT DISTINCT L.ISSERTIF FROM O_PRECE L JOIN O_PAVADZ H ON H.ISN = "
                                    "L.ISPAVADZ WHERE L.ISPRECE = :P AND H.ISNODALA = 101 ORDER BY 1 DESC"));
                    k.setParam(u"P", p);
                    for (k.open(); !k.eof(); k.next())
                        sert.push_back(k.field(0).asInt());
                    // Starts as the item's whole current stock in the department. The walk treats
                    // that stock as coming from the newest certificates and takes off what each
                    // one covers, so it ends on the oldest certificate still in stock.
                    double vajag = db::scalar<double>(
                        c,
                        QStringLiteral(
                            "SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P AND ISNODALA = 101"),
                        {{"P", p}}, 0);
                    // With no certificate found, key 1 is used. Otherwise the loop overwrites this
                    // value, and if no certificate covers the remainder the last one visited, the
                    // oldest, stays chosen.
                    int izvele = sert.empty() ? 1 : sert.front();
                    for (const int x : sert) {
                        izvele = x;
                        const double a = db::scalar<double>(
                            c,
                            QStringLiteral("SELECT ATLIKUMS FROM PRECVALIDSERT(:P, 101, :S, '02.05.2024')"),
                            {{"P", p}, {"S", x}}, 0);
                        // With a stock of 200 and 100 reported for each certificate, 30 leaves 100
                        // to cover and 20 covers it, so 20 is chosen. With a stock of 80,
                        // certificate 30 covers it at once and the walk stops there.
                        if (a >= vajag) break;
                        vajag -= a;
                    }
                    // Quantity, price and tax rate repeat the values given to the line save. A
                    // quantity changed on one side only would fail the comparison of the waybills;
                    // a changed price or rate would not, as those columns are not read there.
                    db::insertReturning(
                        c,
                        QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, "
                                       "ISSERTIF) VALUES (:H, :P, 0.1, 1, 21, :S) RETURNING ISN"),
                        {{"H", bare}, {"P", p}, {"S", izvele}});
                    // The quantity is negative because goods leave the stock. The same item comes
                    // round again 50 lines later, and its certificate choice then starts from the
                    // stock left here.
                    db::execProcedure(c, QStringLiteral("UPDATETEKATLIK"),
                                      {{"ISPRECE", p},
                                       {"ISNODALA", 101},
                                       {"DAUDZUMS", -0.1},
                                       {"NELEGALIZ", "F"},
                                       {"FLAG", 1}});
                    save.commit();
                }
            });
        };
        // the sides in turn, the first changing each round; each round's two waybills must hold the same
        // lines, as many as were entered
        std::vector<double> musu, bare;
        // Sorting by line key restores the order of entry, so the two lists can be matched row by
        // row. The certificate is among the columns, which makes the bare walk a check on the line
        // save's choice as well.
        const auto rindasNo = [&c](const QString& nr) {
            return rinduTeksti(c,
                               QStringLiteral("SELECT L.ISPRECE, L.DAUDZUMS, L.ISSERTIF FROM O_PRCOUT L JOIN "
                                              "O_PAVOUT H ON H.ISN = L.ISPAVOUT WHERE H.NR_PAVADZ = :N "
                                              "ORDER BY L.ISN"),
                               {{"N", nr}});
        };
        for (int k = 0; k < benchReizes(3); ++k) {
            if (k % 2 == 0) {
                musu.push_back(saglabat());
                bare.push_back(tiesa());
            } else {
                bare.push_back(tiesa());
                musu.push_back(saglabat());
            }
            // Has to run within the round, since the next one overwrites both numbers.
            const QStringList m = rindasNo(musuNr), b = rindasNo(bareNr);
            // Comparing the two lists alone would not notice both being equally short, for example
            // both empty, so the count is checked against the lines entered.
            if (m.size() != rindas)
                throw std::runtime_error(QStringLiteral("sales_lines: the line save wrote %1 of %2 lines")
                                             .arg(m.size())
                                             .arg(rindas)
                                             .toStdString());
            salidzinatRindas("sales_lines: the waybills' lines", m, b);
        }
        // Reached only after the checks of every round, so a count mismatch gives an error and
        // exit status 1 instead of figures. A ratio above 1 means the line save is the slower
        // side.
        std::printf(
            "sales_lines: %d lines through the line save %.2f s, bare SQL %.2f s (medians of %zu rounds "
            "in turn), ratio %.2f\n",
            rindas, mediana(musu), mediana(bare), musu.size(), mediana(musu) / mediana(bare));
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
