// A 5,000-line return printed to PDF beside the bare SQL reading the same rows (a PDF is no SELECT: the
// ratio says how much of the run is drawing), and 1,000 marked returns
// of 2 lines each moved into one transfer beside the bare SQL writing the same rows (header, lines, both
// stock movements and log rows), in one run.
// bench_returns_print_move [database]: a missing database is built and filled first; an existing one is
// reused (the move then runs on what the last run left; give a fresh file to measure it again).
#include "../BenchDataModule.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/atgriezsana/AtgrPardotParvietot.h"
#include "documents/atgriezsana/PrAtgriezsanaForm.h"
#include "platform/db/Query.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Vaicajumi.h"
#include <QApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <memory>

namespace {

// Measures two separate things on one database, telling the returns apart by number: GARA is
// printed and read back, those starting with P are moved. Stock is worked out and committed first,
// then come the print, the plain read, the move and its hand-written counterpart, each timed once.
// Both moves take the same return lines as their source and write transfers of their own. A
// core::Error at any step ends the run with its message and exit code 1.
constexpr int bpDrukasRindas = 5000, bpAtgriezsanas = 1000, bpPreces = 200;

// Goods have to be inserted before the returns, because return lines find them by ARTIKULS; a
// number with no match would quietly insert no line.
void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')"));
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (102, 'Veikals')"));
    izpildit(c, QStringLiteral(
                    "INSERT INTO N_KLIENT (ISN, GNOS, PIEGADAT, PIRCEJS) VALUES (401, 'Alfa', 'T', 'T')"));
    // goods with plenty of stock from one receipt
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER; DECLARE H INTEGER; "
                    "BEGIN INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, DAT_SANEM, NELEGALIZ) VALUES (401, "
                    "101, '01.04.2024', 'F') RETURNING ISN INTO :H; WHILE (I < %1) DO BEGIN INSERT INTO "
                    "N_KLPREC (GNOS, ARTIKULS, NODOKLIS, ISPRGRUPA, PARDCENA1) VALUES ('Prece ' || :I, "
                    "'A' || :I, 21, 1, 2.42) RETURNING ISN INTO :P; INSERT INTO O_PRECE (ISPAVADZ, "
                    "ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, 100000, 1); I = I + 1; END END")
                    .arg(bpPreces));
    // one long return, and the returns to move (from buyers: their goods came back into the department)
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE H INTEGER; BEGIN INSERT INTO "
                    "O_ATGPAV (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, FROM_WHAT, NELEGALIZ) VALUES (401, "
                    "101, '02.05.2024', 'GARA', 1, 'F') RETURNING ISN INTO :H; WHILE (I < %1) DO BEGIN "
                    "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, PIECENOJ, NODOKLIS, "
                    "ISSERTIF) SELECT :H, ISN, 1, 1.5, 0, 21, 1 FROM N_KLPREC WHERE ARTIKULS = 'A' || "
                    "MOD(:I, %2); I = I + 1; END END")
                    .arg(bpDrukasRindas)
                    .arg(bpPreces));
    // Each return takes two neighbouring articles, wrapping at the end: return P199 gets A199 and,
    // as MOD(200, 200) is 0, A0. That makes 2 lines for each of the 1,000 returns, 2,000 in all,
    // with quantity 2 on each.
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE H INTEGER; BEGIN WHILE (I < %1) DO "
                    "BEGIN INSERT INTO O_ATGPAV (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, FROM_WHAT, "
                    "NELEGALIZ) VALUES (401, 101, '03.05.2024', 'P' || :I, 2, 'F') RETURNING ISN INTO :H; "
                    "INSERT INTO O_ATGPRC (ISATGPAV, ISPRECE, DAUDZUMS, CENA, NODOKLIS) SELECT :H, ISN, "
                    "2, 1, 21 FROM N_KLPREC WHERE ARTIKULS IN ('A' || MOD(:I, %2), 'A' || MOD(:I + 1, "
                    "%2)); I = I + 1; END END")
                    .arg(bpAtgriezsanas)
                    .arg(bpPreces));
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before the QApplication is built, since that is when Qt picks its platform
    // plugin; offscreen lets the report run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    try {
        BenchDataModule dm(argc, argv, QStringLiteral("returns_print_move.fdb"), piepildit);
        db::Connection& c = dm.c();
        dm.d.LietotajaVards = QStringLiteral("ADMIN");
        {
            // Committed in a block of its own, so this work is finished before the first clock
            // starts and falls into none of the times.
            db::SaveScope atlikumi(c);
            PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());
            atlikumi.commit();
        }
        // Removes itself with its contents on leaving the try block, so the PDF is not kept.
        QTemporaryDir izvade;

        const int gara =
            db::scalar<int>(c, QStringLiteral("SELECT ISN FROM O_ATGPAV WHERE NR_PAVADZ = 'GARA'"), {});
        auto f = std::make_unique<TPrAtgriezsana>(c);
        // The report has to know its return before exportFile runs. Building the form is left out
        // of the time; only the export is measured.
        f->IsnAtgPav = gara;
        const double pdf =
            sekundes([&] { f->QuickRep1.exportFile(izvade.filePath(QStringLiteral("gara.pdf"))); });
        const double lasit = sekundes([&] {
            db::Query q(
                c, QStringLiteral("SELECT O_ATGPRC.*, N_KLPREC.GNOS, N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA "
                                  "FROM O_ATGPRC JOIN N_KLPREC ON N_KLPREC.ISN = O_ATGPRC.ISPRECE WHERE "
                                  "O_ATGPRC.ISATGPAV = :H ORDER BY O_ATGPRC.ISN"));
            q.setParam(u"H", gara);
            int n = 0;
            for (q.open(); !q.eof(); q.next())
                ++n;
            // Guards the ratio: a read that found fewer than 5,000 rows would make the drawing
            // look dearer than it is.
            if (n != bpDrukasRindas) throw core::Error(QStringLiteral("lines missing"));
        });
        std::printf("returns_print_move: %d-line return to PDF %.2f s, its rows read by bare SQL %.2f s, "
                    "ratio %.2f\n",
                    bpDrukasRindas, pdf, lasit, pdf / lasit);

        // The keys are gathered outside the clock; the timed call gets a ready list in ISN order.
        std::vector<int> atgriezsanas;
        {
            db::Query q(
                c, QStringLiteral("SELECT ISN FROM O_ATGPAV WHERE NR_PAVADZ STARTING WITH 'P' ORDER BY ISN"));
            for (q.open(); !q.eof(); q.next())
                atgriezsanas.push_back(q.field(0).asInt());
        }
        // Declared outside the lambda because the error check and the line count in the report
        // need it after the clock has stopped.
        AtgrDokumentaRezultats r;
        const double parvietot = sekundes([&] {
            r = AtgrParvietotVisas(c, dm.d.LietotajaDati(), dm.d.FirmasDati(), atgriezsanas, 102, 1);
        });
        if (r.kluda.nr != 0) throw core::Error(r.kluda.teksts);
        // the same rows by hand: a header, then per return line its row, both movements and a log row
        const double sql = sekundes([&] {
            // One scope spans the header, all lines, movements and log rows, so there is a single
            // commit, and it falls inside the measured time.
            db::SaveScope save(c);
            const int h = int(db::insertReturning(
                c,
                QStringLiteral(
                    "INSERT INTO O_PARPAV (ISNODALANO, ISNODALAUZ, DATUMS, NR_PAVADZ, PZMAINCEN, "
                    "NELEGALIZ) VALUES (101, 102, CAST('NOW' AS TIMESTAMP), 'BARE', 2, 'F') RETURNING ISN"),
                {}));
            // Selects by the same P prefix as the list given to the move, so both sides work from
            // the same return lines.
            db::Query l(c, QStringLiteral(
                               "SELECT L.ISN, L.ISPRECE, L.CENA, L.DAUDZUMS FROM O_ATGPRC L JOIN O_ATGPAV H "
                               "ON H.ISN = L.ISATGPAV WHERE H.NR_PAVADZ STARTING WITH 'P' ORDER BY L.ISN"));
            struct R {
                int isn, prece;
                double cena, daudzums;
            };
            // Rows are copied out and the cursor closed before the first insert, so no read stays
            // open while the writes go on.
            std::vector<R> rindas;
            for (l.open(); !l.eof(); l.next())
                rindas.push_back(
                    {l.field(0).asInt(), l.field(1).asInt(), l.field(2).asDouble(), l.field(3).asDouble()});
            l.close();
            for (const R& x : rindas) {
                const int isn = int(db::insertReturning(
                    c,
                    QStringLiteral(
                        "INSERT INTO O_PARPRC (ISPARVPAV, ISPRECE, PARD_CENA, CENA, DAUDZUMS, NODOKLIS, "
                        "ISSERTIF) VALUES (:H, :P, 2, :C, :D, 21, 1) RETURNING ISN"),
                    {{"H", h}, {"P", x.prece}, {"C", x.cena}, {"D", x.daudzums}}));
                // Goods leave 101 and arrive in 102: a line of quantity 2 calls the procedure with
                // -2 for 101 and then 2 for 102, leaving the total over both departments
                // unchanged.
                for (const auto& [nod, d] : {std::pair{101, -x.daudzums}, std::pair{102, x.daudzums}})
                    db::execProcedure(c, QStringLiteral("UPDATETEKATLIK"),
                                      {{"ISPRECE", x.prece},
                                       {"ISNODALA", nod},
                                       {"DAUDZUMS", d},
                                       {"NELEGALIZ", "F"},
                                       {"FLAG", 1}});
                // The log row ties the new transfer line (%1) to the return line it came from
                // (%3). The values are plain integers, so they can be put into the text without
                // quoting.
                izpildit(c, QStringLiteral(
                                "INSERT INTO O_OPERACIJAS (TAUSTINS, BAZE, ISN_BAZE, ISPRECE, PIEZIMES) "
                                "VALUES ('J', 'O_PARPRC', %1, %2, 'PARV.VISU P/Z NO O_ATGPRC Isn=%3')")
                                .arg(isn)
                                .arg(x.prece)
                                .arg(x.isn));
            }
            save.commit();
        });
        // r.rindas is the move's own count of lines, so the printed figure shows how much it
        // really carried over; on a freshly filled database 2,000 source lines await it.
        std::printf(
            "returns_print_move: %zu returns (%d lines) moved into one transfer %.2f s, bare SQL %.2f s, "
            "ratio %.2f\n",
            atgriezsanas.size(), r.rindas, parvietot, sql, parvietot / sql);
    } catch (const core::Error& e) {
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
