// Turning 2,000 recurring templates (one client each) into invoices through the run the window uses
// (each invoice one save: header, line, stock movement, totals, log rows) beside bare prepared
// statements writing the same headers, lines, stock changes, totals and log rows, committing each
// invoice as the run does. Each invoice is durable on its own, so a commit (the engine's forced page
// writes) per invoice is part of the work; the bare statements in one transaction are timed as well,
// to show what those commits cost. Three rounds, the sides taking turns; the invoices are removed
// between runs.
// bench_recurring_invoices [database [templates]]: a fresh database is built each run.
#include "../BenchDataModule.h"
#include "app/PrecuSaites.h"
#include "documents/izrakstisana/riki/AutoRekiniNoSar.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

// Fills a new database with one department, one goods item and a client with one template for each
// index, then times the templates' run and the bare statements on it. Every timed run goes through
// the same steps in merit: run, stop the clock, check the amounts written, empty the invoice
// tables. The check expects exact totals, so it holds only if the run before was cleared away. The
// template count is shared by the filling, the check and the report, and has to be set before the
// database is built.
constexpr int reizes = 3, nodala = 100, prece = 100;
int sagataves = 2000;
const QDate datums(2024, 6, 3);

void piepildit(db::Connection& c) {
    izpildit(c, QStringLiteral("INSERT INTO N_DEPART (ISN, GNOS) VALUES (%1, 'Birojs')").arg(nodala));
    izpildit(c, QStringLiteral(
                    "INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, NODOKLIS, PAKALPOJ) VALUES (%1, 'Noma', "
                    "'NOMA', 21, 'T')")
                    .arg(prece));
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                    "INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS, KONSIGN) VALUES (1000 + :I, 'Klients ' || "
                    ":I, 'T', 10); INSERT INTO O_AUTOREKINI (ISKLIENT, ISPRECE, DAUDZUMS, CENA, DAT_NO, "
                    "MENESIS_6) VALUES (1000 + :I, %2, 1, 25, '01.01.2024', 1); I = I + 1; END END")
                    .arg(sagataves)
                    .arg(prece));
}

// Lines go before their headers, and all four deletes are one save. O_TEKATLIK is emptied as well,
// because both sides add to the stock row they find: a row left behind would carry one run's -2000
// into the next and fail the check.
void atjaunot(db::Connection& c) {
    db::SaveScope save(c);
    izpildit(c, QStringLiteral("DELETE FROM O_PRCOUT"));
    izpildit(c, QStringLiteral("DELETE FROM O_PAVOUT"));
    izpildit(c, QStringLiteral("DELETE FROM O_TEKATLIK"));
    izpildit(c, QStringLiteral("DELETE FROM O_OPERACIJAS"));
    save.commit();
}

// The array is indexed by the month's own number, so 6 is June, the month of the invoice date and
// of the MENESIS_6 flag set when filling; the braces clear the rest.
AutoMenesi junijs() {
    AutoMenesi m{};
    m[6] = true;
    return m;
}

// Selecting the templates is part of the timed work, as the bare side also reads them inside its
// run. The date, department and "R-" prefix are the ones the bare statements write.
void sagatavem(db::Connection& c, TMainFormDati& sesija) {
    AutoNoSarIestatijumi i;
    i.datums = datums;
    i.nemainigaDala = QStringLiteral("R-");
    i.atsaucesMenesis = 6;
    i.nodala = nodala;
    const auto s = AtlasitSagataves(c, datums, junijs(), 0);
    VeidotRekinusNoSagatavem(c, sesija, i, s);
}

// `katru`: a commit per invoice, as the run makes; else all in one transaction.
void tiesi(db::Connection& c, bool katru) {
    // The scope sits in an optional so that the loop can replace it after each commit, while the
    // prepared statements below are made once and used for every invoice.
    std::optional<db::SaveScope> save(std::in_place, c);
    db::Query q(
        c, QStringLiteral("SELECT A.ISKLIENT, A.ISPRECE, A.DAUDZUMS, A.CENA, K.KONSIGN, P.NODOKLIS FROM "
                          "O_AUTOREKINI A JOIN N_KLIENT K ON K.ISN = A.ISKLIENT JOIN N_KLPREC P ON P.ISN = "
                          "A.ISPRECE WHERE A.MENESIS_6 = 1 ORDER BY K.GNOS, A.ISN"));
    db::Query g(c, QStringLiteral(
                       "INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, ISMASINA, DATUMS, NR_PAVADZ, "
                       "NELEGALIZ, APM_LIDZ, ISAPMAKSVEIDS, KOMENTARS, INTRA_DARV) VALUES (:K, :N, 1, 1, :D, "
                       ":NR, 'F', :A, 1, :KOM, 'Preču piegāde') RETURNING ISN"));
    db::Query l(c,
                QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, NODOKLIS, PIECENOJ, "
                               "ISSERTIF) VALUES (:H, :P, :C, :Q, :PVN, 0, 1) RETURNING ISN"));
    // Without a stock row the COALESCE starts from 0. All invoices sell the same item from the
    // same department, so a single row goes -1, -2 and on to -2000 for 2,000 templates.
    db::Query s(
        c, QStringLiteral("UPDATE OR INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) "
                          "VALUES (:P, :N, 'F', COALESCE((SELECT ATLIKUMS FROM O_TEKATLIK WHERE ISPRECE = :P "
                          "AND ISNODALA = :N AND NELEGALIZ = 'F'), 0) - :Q) MATCHING (ISPRECE, ISNODALA, "
                          "NELEGALIZ)"));
    db::Query t(
        c, QStringLiteral("UPDATE O_PAVOUT SET BEZPVNSUMMA = :B, PVNSUMMA = :V, KOPSUMMA = :B + :V WHERE ISN "
                          "= :H"));
    db::Query o(c,
                QStringLiteral("INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, "
                               "ISN_BAZE) VALUES ('J', 'BENCH', CAST('NOW' AS TIMESTAMP), :D, :NR, :T, :K)"));
    int n = 1;
    for (q.open(); !q.eof(); q.next()) {
        const QString nr = QStringLiteral("R-%1").arg(n++);
        g.setParam(u"K", q.field(0).asInt())
            .setParam(u"N", nodala)
            .setParam(u"D", datums)
            .setParam(u"NR", nr);
        // KONSIGN is 10 for each client, so 03.06.2024 gives a pay-by date of 13.06.2024.
        g.setParam(u"A", datums.addDays(q.field(4).asInt()))
            .setParam(u"KOM", QStringLiteral("03.06.2024 - 02.06.2025"));
        // The insert is opened like a query because RETURNING hands back the new header's key,
        // which the line, totals and log row need. It is closed before the next invoice runs it
        // again.
        g.open();
        const int h = g.field(0).asInt();
        g.close();
        const double cena = q.field(3).asDouble(), daudz = q.field(2).asDouble(), pvn = q.field(5).asDouble();
        l.setParam(u"H", h).setParam(u"P", q.field(1).asInt()).setParam(u"C", cena).setParam(u"Q", daudz);
        l.setParam(u"PVN", pvn);
        l.open();
        const int r = l.field(0).asInt();
        l.close();
        s.setParam(u"P", q.field(1).asInt()).setParam(u"N", nodala).setParam(u"Q", daudz);
        s.exec();
        // Price 25 times quantity 1 at 21% gives 25 net and 5.25 VAT, and the statement adds them
        // up to 30.25.
        t.setParam(u"B", cena * daudz).setParam(u"V", cena * daudz * pvn / 100).setParam(u"H", h);
        t.exec();
        // Two log rows per invoice, one with the header's key and one with the line's, under the
        // same number and date.
        for (const auto& [tabula, k] :
             {std::pair{QStringLiteral("O_PAVOUT"), h}, std::pair{QStringLiteral("O_PRCOUT"), r}}) {
            o.setParam(u"D", datums).setParam(u"NR", nr).setParam(u"T", tabula).setParam(u"K", k);
            o.exec();
        }
        if (katru) {
            // The commit ends this invoice's save, and emplace destroys the finished scope and
            // opens another for the next one. The template query is not reopened; the loop reads
            // on from where it stood.
            save->commit();
            save.emplace(c);
        }
    }
    // In the single-transaction run this commits all the invoices; with a commit per invoice it
    // closes the last scope, opened after the final invoice.
    save->commit();
}

} // namespace

int main(int argc, char** argv) {
    // Read before the database is built, since the filling takes its count from here. Text that is
    // no number gives 0 from atoi and is raised to 1.
    if (argc > 2) sagataves = std::max(1, std::atoi(argv[2]));
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("recurring_invoices.fdb"), piepildit, BenchDb::Fresh);
        RegistretPrecuSaites();
        db::Connection& c = dm.c();
        auto parbaude = [&](const char* puse) {
            const int rekini = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PAVOUT"));
            const int rindas = db::scalar<int>(c, QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT"));
            const double summa =
                db::scalar<double>(c, QStringLiteral("SELECT SUM(BEZPVNSUMMA) FROM O_PAVOUT"));
            const double atlikums =
                db::scalar<double>(c, QStringLiteral("SELECT SUM(ATLIKUMS) FROM O_TEKATLIK"));
            // For 2,000 templates this asks for 2,000 headers, 2,000 lines, a net sum of 50,000
            // and a stock of -2,000. The sums are doubles, so they may differ by up to 0.01.
            if (rekini != sagataves || rindas != sagataves || std::abs(summa - 25.0 * sagataves) > 0.01 ||
                std::abs(atlikums + sagataves) > 0.01)
                throw std::runtime_error(std::string(puse) + ": the run did not write what the other does " +
                                         std::to_string(rekini) + " " + std::to_string(summa) + " " +
                                         std::to_string(atlikums));
        };
        std::vector<double> ra, rb, rc;
        // The clock is read before the check and the deletes, so neither counts in the time. The
        // check has to come before atjaunot, which removes the rows it counts.
        auto merit = [&](const std::function<void()>& f, const char* puse, std::vector<double>& m) {
            QElapsedTimer t;
            t.start();
            f();
            m.push_back(t.nsecsElapsed() / 1e6);
            parbaude(puse);
            atjaunot(c);
        };
        for (int i = 0; i < reizes; ++i) {
            // Rounds 0 and 2 start with the templates and round 1 with the bare statements, so
            // neither side always runs first. The single-transaction run comes last in every
            // round.
            if (i % 2 == 0) {
                merit([&] { sagatavem(c, dm.d); }, "templates", ra);
                merit([&] { tiesi(c, true); }, "bare", rb);
            } else {
                merit([&] { tiesi(c, true); }, "bare", rb);
                merit([&] { sagatavem(c, dm.d); }, "templates", ra);
            }
            merit([&] { tiesi(c, false); }, "bare, one transaction", rc);
        }
        for (auto* m : {&ra, &rb, &rc})
            std::sort(m->begin(), m->end());
        // Takes the middle element, so the vectors must be sorted first; with three rounds it is
        // index 1, and front() is the fastest.
        const auto vid = [](const std::vector<double>& m) { return m[m.size() / 2]; };
        std::printf(
            "recurring invoices from %d templates (header, line, stock, totals, log rows): templates %.0f / "
            "%.0f ms (min / median); bare statements, a commit per invoice, %.0f / %.0f ms; ratio of medians "
            "%.2f; bare in one transaction %.0f / %.0f ms\n",
            sagataves, ra.front(), vid(ra), rb.front(), vid(rb), vid(ra) / vid(rb), rc.front(), vid(rc));
    });
}
