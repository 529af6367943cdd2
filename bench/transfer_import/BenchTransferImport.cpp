// A 10,000-record scanner file read into a transfer (each line through the line unit: goods lookup,
// certificate, both stock movements, a log row, a commit) and a 1,000-line transfer copied (one unit),
// each beside bare SQL doing the same reads and writes (log rows included), each side into a transfer of
// its own every round, the sides in turn, medians; each round's two transfers, the stock each side moved
// and its log rows checked alike. The database is built without forced writes: both sides commit a line
// at a time, and the disk's wait for each commit, the same on both, would be all that is measured.
// bench_transfer_import [database [records]]: the database is built anew; 10,000 records unless told.
#include "../BenchDataModule.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Vaicajumi.h"
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// The goods carry articles B0 to B999, and the same constant sizes the fill and wraps the record
// numbers of the scanner file, so each record names a goods item that exists. It is also the line
// count of the copied transfer, whose source takes one line per goods item.
constexpr int tiPreces = 1000;

// Runs as one block on the server, which spares a round trip per goods item. Each item gets a
// receipt of 1,000,000 in department 101, far above what the rounds take out: 10,000 records of
// quantity 1 over 1,000 goods come to 10 of each item per transfer.
void piepildit(db::Connection& c) {
    // The numbers 101 (from) and 102 (to) are fixed here because the SQL of both sides, the header
    // insert and the stock movements name them as literals.
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'No')"));
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (102, 'Uz')"));
    izpildit(
        c,
        QStringLiteral(
            "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER; DECLARE H INTEGER; BEGIN "
            "INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, DAT_PAVADZ, NELEGALIZ) VALUES (101, '01.04.2024', "
            "'01.04.2024', 'F') RETURNING ISN INTO :H; WHILE (I < %1) DO BEGIN INSERT INTO N_KLPREC (GNOS, "
            "ARTIKULS, NODOKLIS, PARDCENA1) VALUES ('P' || :I, 'B' || :I, 21, 1.21) RETURNING ISN INTO :P; "
            "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, 1000000, 1); I = I + "
            "1; END END")
            .arg(tiPreces));
}

// Commits the header in a unit of its own, so it is in place before a line refers to it. The
// import rounds call this before the clock starts, which leaves its cost out of both times.
int galva(db::Connection& c, const QString& nr) {
    db::SaveScope s(c);
    const int h = int(db::insertReturning(
        c,
        QStringLiteral("INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NR_PAVADZ, "
                       "NELEGALIZ) VALUES (101, 102, '02.05.2024', :NR, 'F') RETURNING ISN"),
        {{"NR", nr}}));
    s.commit();
    return h;
}

// A transfer's lines as a side wrote them, in their order: goods, quantity, prices, VAT, certificate.
QStringList parvietojumaRindas(db::Connection& c, int h) {
    // The line's own ISN serves for the order and is not among the columns, as two transfers can't
    // share it. Prices are rounded to four places so that a difference in the last digits of a
    // floating-point division doesn't count as a different line.
    return rinduTeksti(
        c,
        QStringLiteral("SELECT ISPRECE, DAUDZUMS, ROUND(CENA, 4), ROUND(PARD_CENA, 4), NODOKLIS, "
                       "ISSERTIF FROM O_PARPRC WHERE ISPARVPAV = :H ORDER BY ISN"),
        {{"H", h}});
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [argc, argv] {
        BenchDataModule dm(argc, argv, QStringLiteral("transfer_import.fdb"), piepildit, BenchDb::Fresh,
                           true);
        db::Connection& c = dm.c();
        // Runs once, after the fill and before the first round, so its time falls on neither side
        // and both start from the same stock.
        PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());
        const int tiIeraksti = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : benchIzmers(10000, 500);
        const int reizes = benchReizes(3);
        // The directory is deleted with this object, so it has to live as long as the rounds that
        // read the file.
        QTemporaryDir dir;
        const QString fails = dir.filePath(QStringLiteral("MIRDEX.BAR"));
        {
            // The inner block closes the file when f goes out of scope. Without that, buffered
            // records could still be unwritten when a side opens the file by its name.
            QFile f(fails);
            if (!f.open(QIODevice::WriteOnly)) throw core::Error(QStringLiteral("no file"));
            // Articles repeat after 1,000 records: record 1,234 gives "000001C,B234,1". A full
            // file of 10,000 therefore meets each goods item ten times.
            for (int i = 0; i < tiIeraksti; ++i)
                f.write(QStringLiteral("000001C,B%1,1\r\n").arg(i % tiPreces).toLatin1());
        }
        // Counts the whole table, rows of earlier rounds included, so a caller has to take the
        // difference of two counts.
        const auto logi = [&] {
            return db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS"));
        };
        // Each side of a round writes into a transfer of its own; what it wrote (the transfer's lines,
        // the stock it moved, its log rows) is kept for the comparison after the round.
        std::map<std::pair<int, bool>, QStringList> rakstitais;
        // Times one side's work and records what it left behind. Only darbs runs inside the clock;
        // the stock snapshots, the log counts and the reading back of the lines stay outside it.
        // The work returns the ISN of its transfer because a copy creates its header itself and
        // the number isn't known beforehand.
        const auto puse = [&](const QString& nr, int k, bool musu, const std::function<int()>& darbs) {
            const AtlikumuKarte pirms = tekosieAtlikumi(c);
            const int logiPirms = logi();
            int h = 0;
            const double t = sekundes([&] { h = darbs(); });
            QStringList r = parvietojumaRindas(c, h);
            // The change is kept and not the stock level, since stock carries over from one round
            // to the next and the levels of two sides would differ even when their movements
            // agree.
            r << atlikumuIzmainas(pirms, tekosieAtlikumi(c));
            r << QStringLiteral("log rows %1").arg(logi() - logiPirms);
            // Keyed by round and side, so both sides of round k can be looked up together. The
            // copy rounds use the same map after the import rounds have finished.
            rakstitais[{k, musu}] = r;
            (void)nr;
            return t;
        };
        int ievietotas = 0;
        const auto bar = [&](int k) {
            const int h = galva(c, QStringLiteral("BAR%1").arg(k));
            // The header number is taken by value into the round, but reading the header through
            // ParvRinduGalva is part of the timed work, along with the import itself.
            return puse({}, k, true, [&] {
                ievietotas =
                    ParvImportetBar(dm.d, ParvRinduGalva(dm.d, h), dm.d.LietotajaVards, fails).Ievietotas;
                return h;
            });
        };
        // the same reads and writes by hand: the goods by the article columns, the receipts'
        // certificates, the line and both stock movements in a unit of its own, then its log row
        const auto barTiesi = [&](int k) {
            const QString nr = QStringLiteral("BB%1").arg(k);
            const int h = galva(c, nr);
            return puse(nr, k, false, [&] {
                QFile f(fails);
                f.open(QIODevice::ReadOnly);
                // The statements are set up once per file and run again with new parameters for
                // each record. Their setup lies inside the timed work.
                db::Query pr(c,
                             QStringLiteral("SELECT FIRST 1 ISN FROM N_KLPREC WHERE ARTIKULS = :A OR "
                                            "ARTIKULS2 = :A OR ARTIKULS3 = :A OR ARTIKULS4 = :A OR ARTIKULS5 "
                                            "= :A OR ARTIKULS6 = :A OR ARTIKULS7 = :A"));
                db::Query pc(c, QStringLiteral("SELECT NODOKLIS, PARDCENA1 FROM N_KLPREC WHERE ISN = :P"));
                db::Query se(c, QStringLiteral(
                                    "SELECT P.ISSERTIF FROM O_PRECE P JOIN O_PAVADZ H ON H.ISN = P.ISPAVADZ "
                                    "WHERE P.ISPRECE = :P AND H.ISNODALA = 101 UNION SELECT L.ISSERTIF FROM "
                                    "O_PARPRC L JOIN O_PARPAV H ON H.ISN = L.ISPARVPAV WHERE L.ISPRECE = :P "
                                    "AND H.ISNODALAUZ = 101 ORDER BY 1 DESCENDING"));
                db::Query l(c, QStringLiteral(
                                   "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, PARD_CENA, "
                                   "NODOKLIS, ISSERTIF, IEVKODS, IEVDAT) VALUES (:H, :P, :Q, 0, :C, :N, :S, "
                                   "'BENCH', CAST('NOW' AS TIMESTAMP)) RETURNING ISN"));
                db::Query kst(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :D, :Q, 'F', 1)"));
                db::Query o(dm.d.AutoSavienojums(),
                            QStringLiteral(
                                "INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, "
                                "ISN_BAZE, ISPRECE) VALUES ('J', 'BENCH', CAST('NOW' AS TIMESTAMP), "
                                "'02.05.2024', :NR, 'O_PARPRC', :L, :P)"));
                while (!f.atEnd()) {
                    // Trimming takes the line end off before the split. From "000001C,B7,1" this
                    // side uses B7 as the article and 1 as the quantity; the first field is not
                    // used.
                    const QStringList lauki =
                        QString::fromLatin1(f.readLine()).trimmed().split(QLatin1Char(','));
                    pr.setParam(u"A", lauki.value(1));
                    pr.open();
                    const int p = pr.field(0).asInt();
                    pr.close();
                    pc.setParam(u"P", p);
                    pc.open();
                    // The selling price includes VAT and the line stores it without: 1.21 at 21 %
                    // gives 1.21 / 1.21 = 1.00.
                    const double n = pc.field(0).asDouble(), cena = pc.field(1).asDouble() / (1 + n / 100);
                    pc.close();
                    se.setParam(u"P", p);
                    int sert = 0;
                    // The rows come largest first, so the first certificate that isn't null is the
                    // highest one and the loop can stop there. Nulls are stepped over wherever the
                    // server sorts them. If none is found, sert stays 0 and the line is stored
                    // with certificate 1.
                    for (se.open(); !se.eof(); se.next())
                        if (!se.field(0).isNull()) {
                            sert = std::max(sert, se.field(0).asInt());
                            break;
                        }
                    se.close();
                    // Opened after the reads, so the unit holds just the line and its two stock
                    // movements, and these are committed together. One commit per record is what
                    // the line unit does too, and a larger unit here would make the two times
                    // incomparable.
                    db::SaveScope s(c);
                    l.setParam(u"H", h).setParam(u"P", p).setParam(u"Q", lauki.value(2).toDouble());
                    l.setParam(u"C", cena).setParam(u"N", n).setParam(u"S", sert > 0 ? sert : 1);
                    // Opened like a select because RETURNING hands back a row; the log row needs
                    // that ISN.
                    l.open();
                    const int isn = l.field(0).asInt();
                    l.close();
                    // One unit leaves department 101 and one enters 102. The amount is a literal
                    // and has to match the quantity in the scanner file, or the stock moved would
                    // no longer fit the lines.
                    for (const auto& [d, q] : {std::pair{101, -1.0}, std::pair{102, 1.0}}) {
                        kst.setParam(u"P", p).setParam(u"D", d).setParam(u"Q", q);
                        kst.exec();
                    }
                    s.commit();
                    o.setParam(u"NR", nr).setParam(u"L", isn).setParam(u"P", p);
                    o.exec();
                }
                return h;
            });
        };
        // Serves both measurements. A round and side that were never recorded would give an empty
        // list, as the map creates the missing entry.
        const auto salidzinat = [&](int k, bool m) { return rakstitais[{k, m}]; };
        const KartuMedianas b =
            kartasPamisus("transfer_import_bar: the transfers' lines, the stock moved and the log rows",
                          reizes, bar, barTiesi, salidzinat);
        std::printf(
            "transfer_import_bar: %d records, %d lines through the line unit %.2f s, bare SQL %.2f s "
            "(medians of %d rounds in turn, every line, stock change and log row alike), ratio %.2f\n",
            tiIeraksti, ievietotas, b.musu, b.bare, b.kartas, b.attieciba());

        // The copy: a 1,000-line source, one goods item per line.
        const int avots = galva(c, QStringLiteral("AVOTS"));
        // The source also moves its stock, 2 of each goods item from 101 to 102, as a saved
        // transfer would. This happens before the first snapshot of the copy rounds, so it doesn't
        // show up in either side's stock change.
        izpildit(c,
                 QStringLiteral(
                     "EXECUTE BLOCK AS DECLARE P INTEGER; BEGIN FOR SELECT ISN FROM N_KLPREC WHERE "
                     "ARTIKULS STARTING WITH 'B' INTO :P DO BEGIN INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, "
                     "DAUDZUMS, CENA, PARD_CENA, NODOKLIS, ISSERTIF) VALUES (%1, :P, 2, 1, 1.5, 21, 1); "
                     "EXECUTE PROCEDURE UPDATETEKATLIK(:P, 101, -2, 'F', 1); EXECUTE PROCEDURE "
                     "UPDATETEKATLIK(:P, 102, 2, 'F', 1); END END")
                     .arg(avots));
        int kopetas = 0;
        const auto kopet = [&](int k) {
            return puse({}, k, true, [&] {
                const int h =
                    ParvKopet(dm.d, avots, QString(), dm.d.LietotajaVards, dm.d.AutoSavienojums()).Isn;
                // Keeps the latest copy so that the report can count its lines in the database
                // instead of assuming 1,000.
                kopetas = h;
                return h;
            });
        };
        const auto kopetTiesi = [&](int k) {
            return puse({}, k, false, [&] {
                const QString nr = QStringLiteral("AVOTS-K%1").arg(k);
                // The header, the lines and the movements share this one unit with a single commit
                // at the end, unlike the import, which commits record by record. The header is
                // inserted here and not through galva, which would commit it separately and
                // outside the unit.
                db::SaveScope s(c);
                const int h = int(db::insertReturning(
                    c,
                    QStringLiteral("INSERT INTO O_PARPAV (DATUMS, NR_PAVADZ, ISNODALANO, ISNODALAUZ, "
                                   "NELEGALIZ) VALUES ('02.05.2024', :NR, 101, 102, 'F') RETURNING ISN"),
                    {{"NR", nr}}));
                db::Query r(c, QStringLiteral("SELECT ISPRECE, DAUDZUMS, CENA, PARD_CENA, NODOKLIS, ISSERTIF "
                                              "FROM O_PARPRC WHERE ISPARVPAV = :H ORDER BY ISN"));
                // The sum is fetched for its cost alone: the bare side has to make the same reads,
                // though it has no use for the answer.
                db::Query a(c, QStringLiteral("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK WHERE ISPRECE = :P AND "
                                              "ISNODALA = 101 AND NELEGALIZ = 'F'"));
                db::Query l(c,
                            QStringLiteral("INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, DAUDZUMS, CENA, "
                                           "PARD_CENA, NODOKLIS, ISSERTIF) VALUES (:H, :P, :Q, :C, :PC, :N, "
                                           ":S)"));
                db::Query kst(c, QStringLiteral("EXECUTE PROCEDURE UPDATETEKATLIK(:P, :D, :Q, 'F', 1)"));
                r.setParam(u"H", avots);
                // The loop inserts into the table it is reading, but the new lines belong to
                // transfer h and the select is bound to the source, so it can't meet its own rows.
                for (r.open(); !r.eof(); r.next()) {
                    const int p = r.field(0).asInt();
                    const double q = r.field(1).asDouble();
                    a.setParam(u"P", p);
                    a.open();
                    a.close();
                    l.setParam(u"H", h).setParam(u"P", p).setParam(u"Q", q).setParam(u"C",
                                                                                     r.field(2).asDouble());
                    l.setParam(u"PC", r.field(3).asDouble()).setParam(u"N", r.field(4).asDouble());
                    l.setParam(u"S", r.field(5).asInt());
                    l.exec();
                    for (const auto& [d, z] : {std::pair{101, -q}, std::pair{102, q}}) {
                        kst.setParam(u"P", p).setParam(u"D", d).setParam(u"Q", z);
                        kst.exec();
                    }
                }
                s.commit();
                // the same log rows after the commit: the header's, then the lines' in one statement
                db::Connection& zurnals = dm.d.AutoSavienojums();
                // The first arg fills %1 with the ISN and the second fills %2 with the number,
                // although %2 stands earlier in the text. Swapping the two calls would swap the
                // values.
                izpildit(zurnals, QStringLiteral(
                                      "INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, "
                                      "BAZE, ISN_BAZE, PIEZIMES) VALUES ('J', 'BENCH', CAST('NOW' AS "
                                      "TIMESTAMP), '02.05.2024', '%2', 'O_PARPAV', %1, '')")
                                      .arg(h)
                                      .arg(nr));
                // Reads the lines back from the table to get their ISNs, so it belongs after the
                // commit. A copy of 1,000 lines gives 1,000 rows here and one for the header,
                // 1,001 in the log count.
                izpildit(zurnals, QStringLiteral(
                                      "INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, "
                                      "BAZE, ISN_BAZE, PIEZIMES, ISPRECE) SELECT 'J', 'BENCH', CAST('NOW' AS "
                                      "TIMESTAMP), '02.05.2024', '%2', 'O_PARPRC', ISN, '', ISPRECE FROM "
                                      "O_PARPRC WHERE ISPARVPAV = %1")
                                      .arg(h)
                                      .arg(nr));
                return h;
            });
        };
        const KartuMedianas k =
            kartasPamisus("transfer_import_copy: the copies' lines, the stock moved and the "
                          "log rows",
                          benchReizes(3), kopet, kopetTiesi, salidzinat);
        std::printf(
            "transfer_import_copy: %lld lines copied %.3f s, bare SQL %.3f s (medians of %d rounds in "
            "turn, every line, stock change and log row alike), ratio %.2f\n",
            static_cast<long long>(parvietojumaRindas(c, kopetas).size()), k.musu, k.bare, k.kartas,
            k.attieciba());
    });
}
