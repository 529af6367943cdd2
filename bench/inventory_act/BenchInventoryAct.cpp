// A 20,000-line stock-taking act entered through the line save with the current stock set per
// line, then its approval switched (the stock of every goods item of the act set again), beside
// the bare SQL doing the same inserts, log rows, stock statements and per-line commits; the two sides
// take turns over the two halves of the goods.
// bench_inventory_act [database]: the database is built and filled first; it must not exist.
#include "../BenchDataModule.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/atlikumi/AktaDati.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Vaicajumi.h"
#include <QApplication>
#include <cstdio>

namespace {

// Number of goods items filled in, and so the number of lines expected in each act, as each item
// gets exactly one line per act. The filling and the later row count check both rest on this one
// value.
const int iaRindas = benchIzmers(20000, 500);

// Fills the new database with two identical departments: 101 takes the program's saves and 102 the
// bare SQL, so the sides never write to the same act and their results can be compared row by row.
void piepildit(db::Connection& c) {
    // The ISNs are given explicitly because the fill loop below, the act lookups and the bare
    // statements all address the departments as 101 and 102.
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Nod')"));
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (102, 'Nod2')"));
    // every goods item came in once to each department, a waybill each (a waybill's totals are
    // kept per line, so one waybill of 40,000 lines would measure the filling instead)
    izpildit(
        c, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE P INTEGER; DECLARE H INTEGER; "
                          "DECLARE N INTEGER; BEGIN WHILE (I < %1) DO BEGIN INSERT INTO N_KLPREC (GNOS, "
                          "ARTIKULS, NODOKLIS) VALUES ('P' || :I, 'A' || :I, 21) RETURNING ISN INTO :P; N = "
                          "101; WHILE (N <= 102) DO BEGIN INSERT INTO O_PAVADZ (ISNODALA, DAT_SANEM, "
                          "NELEGALIZ) VALUES (:N, '01.04.2024', 'F') RETURNING ISN INTO :H; INSERT INTO "
                          "O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA) VALUES (:H, :P, 100, 1); N = N + 1; "
                          "END I = I + 1; END END")
               .arg(iaRindas));
    // One act header per department, numbered A101 and A102, since arg fills both places of %1.
    // The act date, 02.05.2024, is later than the waybills' 01.04.2024, so the 100 pieces of each
    // item are in before the count.
    for (const int n : {101, 102})
        izpildit(
            c, QStringLiteral("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, OPTIMIZETS) "
                              "VALUES (%1, '02.05.2024', 'A%1', 'F', 'F')")
                   .arg(n));
}

} // namespace

int main(int argc, char** argv) {
    // Must be set before QApplication is constructed, as Qt picks its platform plugin there; with
    // offscreen the run needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Line buffering makes each result line appear as soon as it is printed, also when the output
    // goes to a pipe or file.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    try {
        BenchDataModule dm(argc, argv, QStringLiteral("inventory_act.fdb"), piepildit, BenchDb::Fresh);
        db::Connection& c = dm.c();
        // Done before any clock starts, so its time falls on neither side.
        PrarekinatTekAtlikumus(GalvenaisSavienojums(dm.d), dm.d.TRAN_APREKINS());
        std::vector<int> preces;
        {
            // The filling gives its goods articles A0, A1 and so on, so the prefix picks them out.
            // The fixed order makes both sides walk the same items in the same sequence and split
            // them at the same place.
            db::Query q(
                c, QStringLiteral("SELECT ISN FROM N_KLPREC WHERE ARTIKULS STARTING WITH 'A' ORDER BY ISN"));
            for (q.open(); !q.eof(); q.next())
                preces.push_back(q.field(0).asInt());
        }
        // Finds the act by its department alone, which works because the filling makes a single
        // header for each.
        const auto akts = [&](int nodala) {
            return atlikumi::LasitAktu(c, db::scalar<int>(c,
                                                          QStringLiteral("SELECT ISN FROM O_PRATL_PAV WHERE "
                                                                         "ISNODALA = :N"),
                                                          {{"N", nodala}}));
        };

        const atlikumi::AktaInfo a = akts(101);
        const atlikumi::AktaInfo b = akts(102);
        // Both sides use the half-open ranges [0, puse) and [puse, size): 20,000 goods split into
        // 0-9,999 and 10,000-19,999, and an odd count leaves the extra item in the second half, so
        // none is skipped or done twice.
        const size_t puse = preces.size() / 2;
        // Returns the seconds taken to save lines for the goods from no up to, but not including,
        // lidz. The quantity 7 and price 1.21 must stay equal to the literals in the bare insert,
        // or the comparison of the acts fails.
        const auto saglabat = [&](size_t no, size_t lidz) {
            return sekundes([&] {
                for (size_t i = no; i < lidz; ++i) {
                    atlikumi::AktaRinda r;
                    r.prece = preces[i];
                    r.daudzums = 7;
                    r.pardCena = 1.21;
                    atlikumi::SaglabatRindu(c, dm.d.LietotajaDati(), dm.d.FirmasDati(), a, r, true);
                }
            });
        };
        const QString ievietot = QStringLiteral("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, ISSERTIF, "
                                                "IS3DVIETA, ISAGENTS, DAUDZUMS, PARD_CENA, "
                                                "IEP_CENA, IEVDAT, IEVKODS, EDITDAT, EDITKODS) VALUES (:A, "
                                                ":P, 1, 0, 0, 7, 1.21, 0, :T, 'BENCH', :T, "
                                                "'BENCH') RETURNING ISN");
        // Shared by the line inserts and the approval below; the parameters K and B tell the two
        // kinds of log row apart.
        const QString zurnals = QStringLiteral(
            "INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, ISN_BAZE, PIEZIMES, "
            "ISPRECE) VALUES (:K, 'BENCH', :T, :D, :NR, :B, :I, :PIEZ, :P)");
        // the bare statements of a line, each prepared once for all lines as ours are
        const auto bareRindas = [&](size_t no, size_t lidz) {
            return sekundes([&] {
                db::Query ins(c, ievietot);
                db::Query art(c, QStringLiteral("SELECT ARTIKULS FROM N_KLPREC WHERE ISN = :P"));
                db::Query tara(c, QStringLiteral("SELECT ISDEPOZITATARA FROM N_KLPREC WHERE ISN = :P"));
                db::Query l(c, zurnals);
                db::Query atl(c, QStringLiteral("EXECUTE PROCEDURE TEKATLPRECEIESTATIT(:P, :N)"));
                for (size_t i = no; i < lidz; ++i) {
                    const int p = preces[i];
                    // One scope and one commit per line. Moved out of the loop, it would turn the
                    // 10,000 commits of a half into one and the times would no longer compare like
                    // with like.
                    db::SaveScope save(c);
                    const QDateTime tagad = QDateTime::currentDateTime();
                    ins.setParams({{"A", b.isn}, {"P", p}, {"T", tagad}});
                    // Opened rather than executed because RETURNING hands back a row; the new ISN
                    // is read before closing, as the log row below needs it.
                    ins.open();
                    const qint64 isn = ins.field(0).asInt64();
                    ins.close();
                    art.setParam(u"P", p);
                    art.open();
                    const QString artikuls = art.eof() ? QString() : art.field(0).asString();
                    art.close();
                    tara.setParam(u"P", p);
                    // The value is not used; the lookup is run for its share of the time.
                    tara.open();
                    tara.close();
                    l.setParams({{"K", "J"},
                                 {"T", tagad},
                                 {"D", QDateTime(b.datums, QTime(0, 0))},
                                 {"NR", b.nr},
                                 {"B", "O_PRATL_PRC"},
                                 {"I", isn},
                                 {"PIEZ", QStringLiteral("Artikuls=") + artikuls},
                                 {"P", p}});
                    l.exec();
                    // Runs after the insert and before the commit, so the new line and the stock
                    // set from it belong to the same save. The 102 must match the department of
                    // act b.
                    atl.setParams({{"P", p}, {"N", 102}});
                    atl.exec();
                    save.commit();
                }
            });
        };
        // the sides take turns over the two halves of the goods, so neither always meets the fuller tables
        double rindas = saglabat(0, puse);
        // The order is ours, bare, bare, ours: the bare side comes second on the first half and
        // first on the second, and each side's sum covers all the goods.
        double bare = bareRindas(0, puse);
        bare += bareRindas(puse, preces.size());
        rindas += saglabat(puse, preces.size());
        // both acts hold a line of every goods item, and both departments' stock is what they counted
        const auto akta = [&c](int nodala) {
            // Selects only what must agree between the departments; the line and header ISNs
            // differ by nature and are left out.
            return rinduTeksti(c,
                               QStringLiteral("SELECT L.ISPRECE, L.DAUDZUMS, L.PARD_CENA FROM O_PRATL_PRC L "
                                              "JOIN O_PRATL_PAV H ON H.ISN = L.ISPRATLPAV WHERE H.ISNODALA = "
                                              ":N ORDER BY 1"),
                               {{"N", nodala}});
        };
        const auto krajums = [&c](int nodala) {
            // Zero balances are left out, so a row holding 0 on one side and no row on the other
            // count as equal. NELEGALIZ is in the order because an item may have a row for each of
            // its values.
            return rinduTeksti(c,
                               QStringLiteral("SELECT ISPRECE, NELEGALIZ, ATLIKUMS FROM O_TEKATLIK WHERE "
                                              "ISNODALA = :N AND ATLIKUMS <> 0 ORDER BY 1, 2"),
                               {{"N", nodala}});
        };
        const QStringList musuAkts = akta(101);
        // The count is checked first, since two acts lacking the same lines would compare as
        // equal.
        if (musuAkts.size() != iaRindas)
            throw core::Error(QStringLiteral("inventory_act: the line save wrote %1 of %2 lines")
                                  .arg(musuAkts.size())
                                  .arg(iaRindas));
        // An empty string from atskiriba means the lists agree; otherwise it holds the place of
        // the first mismatch reported.
        if (const std::string d = atskiriba(musuAkts, akta(102)); !d.empty())
            throw core::Error(QStringLiteral("inventory_act: the acts differ at ") +
                              QString::fromStdString(d));
        if (const std::string d = atskiriba(krajums(101), krajums(102)); !d.empty())
            throw core::Error(QStringLiteral("inventory_act: the counted stock differs at ") +
                              QString::fromStdString(d));

        // The header save takes both the old and the new state. The new one is a copy with only
        // neapstipr changed, so the approval switch is the sole difference between them.
        atlikumi::AktaGalva vecais;
        vecais.isn = a.isn;
        vecais.nodala = a.nodala;
        vecais.datums = a.datums;
        vecais.nr = a.nr;
        atlikumi::AktaGalva g = vecais;
        g.neapstipr = QStringLiteral("T");
        atlikumi::GalvasJautajumi j;
        // Answers the recalculation question with yes in code, so no user is needed during the
        // timing.
        j.parrekinat = [] { return true; };
        const double apst =
            sekundes([&] { atlikumi::SaglabatGalvu(c, dm.d.LietotajaDati(), g, vecais, j, true); });

        // The bare approval puts the log row, the header update and the stock of the whole act
        // under a single commit, unlike the lines above. The log row carries item 0 and no remark,
        // as it concerns the header and not one item.
        const double bareApst = sekundes([&] {
            db::SaveScope save(c);
            db::Query l(c, zurnals);
            l.setParams({{"K", "L"},
                         {"T", QDateTime::currentDateTime()},
                         {"D", QDateTime(b.datums, QTime(0, 0))},
                         {"NR", b.nr},
                         {"B", "O_PRATL_PAV"},
                         {"I", b.isn},
                         {"PIEZ", QString()},
                         {"P", 0}});
            l.exec();
            db::Query u(
                c, QStringLiteral("UPDATE O_PRATL_PAV SET NEAPSTIPR = 'T', EDITDAT = :T WHERE ISN = :A"));
            u.setParams({{"T", QDateTime::currentDateTime()}, {"A", b.isn}});
            u.exec();
            // One call covers the whole act, instead of one call per item as in the line loop.
            db::execProcedure(c, QStringLiteral("TEKATLAKTAIESTATIT"),
                              {{"ISPRATLPAV", b.isn}, {"ISNODALA", 102}});
            save.commit();
        });
        if (const std::string d = atskiriba(krajums(101), krajums(102)); !d.empty())
            throw core::Error(QStringLiteral("inventory_act: the stock after the approval differs at ") +
                              QString::fromStdString(d));
        // Reached only when every comparison has passed, so no times are printed for sides that
        // ended with different data. The ratio is ours over bare: 30 s against 20 s gives 1.50,
        // and above 1 the program is slower.
        std::printf("inventory_act: %d lines through the line save %.2f s, bare SQL %.2f s, ratio %.2f\n",
                    iaRindas, rindas, bare, rindas / bare);
        std::printf(
            "inventory_act: approval switched through the header save %.2f s, bare SQL %.2f s, ratio %.2f\n",
            apst, bareApst, apst / bareApst);
    } catch (const core::Error& e) {
        // A failed check or another core::Error ends here with its message on stderr and exit code
        // 1, so a calling script can tell it from a good run.
        std::fprintf(stderr, "%s\n", qPrintable(e.message()));
        return 1;
    }
    return 0;
}
