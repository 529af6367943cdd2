// The sales register's line tools on a 1,000-line waybill of 1,000 goods of three reverse-charge
// kinds: the split by kinds, the copy of every line into an empty waybill (stock checked per line), the
// move of every line into a waybill of another department (stock moved both ways) and the change of
// every line's price to its list price, each one unit with its log rows and totals, beside bare
// prepared statements doing the same reads and writes in one transaction. Three rounds, the sides taking
// turns; the data is put back between runs. bench_register_line_tools [database]: a fresh database is built
// each run.
#include "../BenchDataModule.h"
#include "app/PrecuSaites.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/stock/TekAtlikumi.h"
#include "documents/izrakstisana/operacijas/IzrakstKopesana.h"
#include "documents/izrakstisana/riki/IzrakstSarakstaCenas.h"
#include "documents/izrakstisana/rindas/IzrakstRinduParnesana.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "sesija/Vaicajumi.h"
#include <cstdio>

namespace {

// Compares four line tools with bare statements that do the same work on one waybill of 1,000
// lines. The filling makes goods, a receipt and three sales waybills, whose keys main then looks
// up by number into the shared globals that the bare functions and atjaunot rely on. Each
// comparison goes through parSoli, which runs one side, checks the outcome, and calls atjaunot
// before the other side starts. The list of line keys is read once and serves all rounds, since
// moves and splits change a line's waybill but not its key.
constexpr int reizes = 3, rindas = 1000, nodala = 100, cita = 101, klients = 1000;
// the waybill split, copied from and moved from; the empty one copied into; the other department's
qint64 avots = 0, tuksa = 0, otra = 0;

void piepildit(db::Connection& c) {
    for (const char* s : {"INSERT INTO N_DEPART (ISN, GNOS) VALUES (100, 'Noliktava')",
                          "INSERT INTO N_DEPART (ISN, GNOS) VALUES (101, 'Veikals')",
                          "INSERT INTO N_KLIENT (ISN, GNOS, PIRCEJS) VALUES (1000, 'Pircējs', 'T')"})
        izpildit(c, QString::fromUtf8(s));
    // MOD(I, 3) spreads the goods over kinds 0, 1 and 2: of 1,000 goods, 333 get 0, 334 get 1 and
    // 333 get 2. List prices run from 12.1 to 18.1 with VAT. The receipt of 1,000,000 of each item
    // is far above what the waybills take, so the copy's stock check lets every line through.
    izpildit(c, QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 1; DECLARE H INTEGER;
BEGIN
  INSERT INTO O_PAVADZ (ISNODALA, DAT_PAVADZ, DAT_SANEM, NELEGALIZ, NR_PAVADZ) VALUES (%2, '01.06.2024',
    '01.06.2024', 'F', 'S-1') RETURNING ISN INTO :H;
  WHILE (I <= %1) DO BEGIN
    INSERT INTO N_KLPREC (ISN, GNOS, ARTIKULS, NODOKLIS, PVN_REVERSS, PARDCENA1) VALUES (:I, 'Prece ' || :I,
      'A' || :I, 21, MOD(:I, 3), 12.1 + MOD(:I, 7));
    INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE) VALUES (:H, :I, 1000000, 1, 0);
    I = I + 1;
  END
END)")
                    .arg(rindas)
                    .arg(nodala));
    // The three globals still hold 0 when this runs, so the keys cannot be taken from here; the
    // line insert below and main both find the waybills by their numbers.
    for (const auto& [isn, nod, nr] :
         {std::tuple{avots, nodala, "A-1"}, std::tuple{tuksa, nodala, "B-1"}, std::tuple{otra, cita, "C-1"}})
        izpildit(c,
                 QStringLiteral("INSERT INTO O_PAVOUT (ISN, ISKLIENT, ISNODALA, ISAGENTS, DATUMS, NR_PAVADZ, "
                                "NELEGALIZ) VALUES (%1, %2, %3, 1, '03.06.2024', '%4', 'F')")
                     .arg(isn)
                     .arg(klients)
                     .arg(nod)
                     .arg(QLatin1String(nr)));
    // Each line is 2 pieces at 10 with 21% VAT, so the full waybill comes to 20,000 net and 4,200
    // VAT.
    izpildit(c, QStringLiteral(
                    "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN INSERT INTO "
                    "O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, NODOKLIS, PIECENOJ, ISSERTIF) VALUES "
                    "((SELECT ISN FROM O_PAVOUT WHERE NR_PAVADZ = 'A-1'), :I, 2, 10, 21, 0, 1); I = I + 1; "
                    "END END")
                    .arg(rindas));
}

void sql(db::Connection& c, const QString& s, const db::Params& p = {}) {
    db::Query q(c, s);
    q.setParams(p);
    q.exec();
}

// Keys in ascending order; main reads them before any tool has run, while all the lines are on the
// first waybill.
std::vector<qint64> avotaRindas(db::Connection& c, qint64 h) {
    std::vector<qint64> r;
    db::Query q(c, QStringLiteral("SELECT ISN FROM O_PRCOUT WHERE ISPAVOUT = :H ORDER BY ISN"));
    q.setParam(u"H", h);
    for (q.open(); !q.eof(); q.next())
        r.push_back(q.field(0).asInt64());
    return r;
}

// Every line back on the first waybill, the copies and new headers gone, the stock rebuilt.
void atjaunot(db::Connection& c, TMainFormDati& d) {
    {
        // The order matters. The copies are deleted first, because the update after it pulls every
        // line that is elsewhere back to the first waybill and would bring them along. Only then
        // are the headers made by the split free of lines and can go. The log is emptied because
        // the list-price check counts its rows.
        db::SaveScope s(c);
        sql(c, QStringLiteral("DELETE FROM O_PRCOUT WHERE ISPAVOUT = :B"), {{"B", tuksa}});
        sql(c, QStringLiteral("UPDATE O_PRCOUT SET ISPAVOUT = :A WHERE ISPAVOUT <> :A"), {{"A", avots}});
        sql(c, QStringLiteral("DELETE FROM O_PAVOUT WHERE ISN NOT IN (:A, :B, :C)"),
            {{"A", avots}, {"B", tuksa}, {"C", otra}});
        sql(c, QStringLiteral("DELETE FROM O_OPERACIJAS"));
        s.commit();
    }
    // A second save, begun after the first is committed and its scope closed, so the stock is
    // recalculated with the lines already back in place.
    db::SaveScope s(c);
    PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
    s.commit();
}

// The bare statements' pieces: a log row, a stock change, a header's totals from its lines.
struct Tiesi {
    // The three statements are prepared once per run and reused for each line. The callers create
    // this object after their SaveScope, so its statements are destroyed before the scope is.
    explicit Tiesi(db::Connection& c)
        : log(c, QStringLiteral(
                     "INSERT INTO O_OPERACIJAS (TAUSTINS, IEVKODS, IEVDAT, DATUMS, NUMURS, BAZE, "
                     "ISN_BAZE, PIEZIMES, ISPRECE) VALUES (:T, 'BENCH', CAST('NOW' AS TIMESTAMP), :D, "
                     ":NR, 'O_PRCOUT', :K, :PZ, :P)")),
          krajums(c, QStringLiteral(
                         "UPDATE OR INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) "
                         "VALUES (:P, :N, 'F', COALESCE((SELECT ATLIKUMS FROM O_TEKATLIK WHERE ISPRECE = "
                         ":P AND ISNODALA = :N AND NELEGALIZ = 'F'), 0) + :Q) MATCHING (ISPRECE, ISNODALA, "
                         "NELEGALIZ)")),
          summas(c, QStringLiteral(
                        "UPDATE O_PAVOUT H SET BEZPVNSUMMA = (SELECT COALESCE(SUM(L.CENA * L.DAUDZUMS), "
                        "0) FROM O_PRCOUT L WHERE L.ISPAVOUT = H.ISN), PVNSUMMA = (SELECT "
                        "COALESCE(SUM(L.CENA * L.DAUDZUMS * L.NODOKLIS / 100), 0) FROM O_PRCOUT L WHERE "
                        "L.ISPAVOUT = H.ISN) WHERE H.ISN = :H")) {}
    // Writes a row about a line: the table is fixed as O_PRCOUT and k is the line's key. The
    // number and date are those of the first waybill, whichever waybill the line ends up on.
    void ierakstit(const char* t, qint64 k, int p, const QString& pz) {
        log.setParam(u"T", QString::fromLatin1(t))
            .setParam(u"D", QDate(2024, 6, 3))
            .setParam(u"NR", QStringLiteral("A-1"))
            .setParam(u"K", k)
            .setParam(u"PZ", pz)
            .setParam(u"P", p);
        log.exec();
    }
    // The quantity is signed: positive puts goods into the department, negative takes them out. A
    // missing stock row counts as 0 and is inserted.
    void kustiba(int p, int n, double q) {
        krajums.setParam(u"P", p).setParam(u"N", n).setParam(u"Q", q);
        krajums.exec();
    }
    // Sums the lines as they stand at the moment of the call, so it belongs after the last change
    // to that waybill's lines. A waybill left with no lines gets 0, not null.
    void summet(qint64 h) {
        summas.setParam(u"H", h);
        summas.exec();
    }
    db::Query log, krajums, summas;
};

void tiesiSadalit(db::Connection& c) {
    db::SaveScope s(c);
    Tiesi t(c);
    // Sorted by kind from high to low, so the lines of a kind come together and those of kind 0,
    // which stay where they are, come last. COALESCE puts goods with no kind, or lines with no
    // goods card, among the latter.
    db::Query q(
        c, QStringLiteral("SELECT L.ISN, L.ISPRECE, COALESCE(P.PVN_REVERSS, 0), P.ARTIKULS FROM O_PRCOUT L "
                          "LEFT JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE L.ISPAVOUT = :H ORDER BY 3 DESC, "
                          "L.ISN"));
    q.setParam(u"H", avots);
    db::Query g(
        c, QStringLiteral("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, ISAGENTS, DATUMS, NR_PAVADZ, NELEGALIZ, "
                          "PVN_REVERSS, KOMENTARS) VALUES (:K, :N, 1, '03.06.2024', :NR, 'F', 'T', "
                          "'Dalīšana') RETURNING ISN"));
    db::Query u(c, QStringLiteral("UPDATE O_PRCOUT SET ISPAVOUT = :H WHERE ISN = :ISN"));
    // No kind is -1, so the first reverse-charge line always opens a new header; h = 0 means that
    // none has been made yet.
    int veids = -1;
    qint64 h = 0;
    for (q.open(); !q.eof(); q.next()) {
        // Everything after the first 0 is 0 too, so the loop can stop here.
        if (q.field(2).asInt() == 0) break;
        // A change of kind closes the previous waybill with its totals and opens the next. Here
        // that gives A-1-R2 with 333 lines, then A-1-R1 with 334.
        if (q.field(2).asInt() != veids) {
            if (h) t.summet(h);
            veids = q.field(2).asInt();
            g.setParam(u"K", klients)
                .setParam(u"N", nodala)
                .setParam(u"NR", QStringLiteral("A-1-R%1").arg(veids));
            g.open();
            h = g.field(0).asInt64();
            g.close();
        }
        u.setParam(u"H", h).setParam(u"ISN", q.field(0).asInt64());
        u.exec();
        t.ierakstit("D", q.field(0).asInt64(), q.field(1).asInt(),
                    q.field(3).asString() + QStringLiteral(" Dalīšana"));
    }
    // The last new waybill has no later kind to trigger its totals. The source is summed after it,
    // over the 333 lines left: 6,660 net.
    if (h) t.summet(h);
    t.summet(avots);
    s.commit();
}

void tiesiKopet(db::Connection& c, const std::vector<qint64>& r) {
    db::SaveScope s(c);
    Tiesi t(c);
    db::Query q(
        c, QStringLiteral("SELECT L.ISN, L.ISPRECE, L.CENA, L.DAUDZUMS, L.PIECENOJ, L.ISSERTIF, L.NODOKLIS, "
                          "P.PAKALPOJ, P.GNOS FROM O_PRCOUT L LEFT JOIN N_KLPREC P ON P.ISN = L.ISPRECE "
                          "WHERE L.ISN IN (%1)")
               .arg(AtslegasTeksts(r)));
    // Run for each line, because every copy lowers the stock that a later line of the same goods
    // would find.
    db::Query a(c, QStringLiteral("SELECT COALESCE(SUM(ATLIKUMS), 0) FROM O_TEKATLIK WHERE ISPRECE = :P AND "
                                  "ISNODALA = :N AND NELEGALIZ = 'F'"));
    db::Query i(c,
                QStringLiteral("INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, CENA, DAUDZUMS, PIECENOJ, ISSERTIF, "
                               "NODOKLIS) VALUES (:H, :P, :C, :Q, :A, :S, :PVN) RETURNING ISN"));
    for (q.open(); !q.eof(); q.next()) {
        const int p = q.field(1).asInt();
        const double d = q.field(3).asDouble();
        a.setParam(u"P", p).setParam(u"N", nodala);
        a.open();
        // The line is copied only if at least 0.001 would remain after it. A stock of 999,998 less
        // 2 passes. The query is closed before the skip, so the next line can open it again.
        const bool pietiek = a.field(0).asDouble() - d >= 0.001;
        a.close();
        if (!pietiek) continue;
        i.setParam(u"H", tuksa).setParam(u"P", p).setParam(u"C", q.field(2).asDouble()).setParam(u"Q", d);
        i.setParam(u"A", q.field(4).asDouble())
            .setParam(u"S", q.field(5).asInt())
            .setParam(u"PVN", q.field(6).asDouble());
        i.open();
        const qint64 k = i.field(0).asInt64();
        i.close();
        // Copying sells the goods a second time, so the stock goes down by the line's quantity.
        // The log row carries the new line's key and names the source line in its text.
        t.kustiba(p, nodala, -d);
        t.ierakstit("J", k, p, QStringLiteral("KOPĒT NO O_PRCOUT Isn=") + q.field(0).asString());
    }
    t.summet(tuksa);
    s.commit();
}

void tiesiParvietot(db::Connection& c, const std::vector<qint64>& r) {
    db::SaveScope s(c);
    Tiesi t(c);
    db::Query q(
        c, QStringLiteral("SELECT ISN, ISPAVOUT, ISPRECE, DAUDZUMS FROM O_PRCOUT WHERE ISN IN (%1) ORDER BY "
                          "ISN")
               .arg(AtslegasTeksts(r)));
    db::Query u(c, QStringLiteral("UPDATE O_PRCOUT SET ISPAVOUT = :T WHERE ISN = :ISN"));
    for (q.open(); !q.eof(); q.next()) {
        const int p = q.field(2).asInt();
        const double d = q.field(3).asDouble();
        // The goods return to the department of the first waybill and leave that of the target:
        // for a line of 2 pieces, +2 in 100 and -2 in 101. Nothing is checked first, so the second
        // may go below zero.
        t.kustiba(p, nodala, d);
        t.kustiba(p, cita, -d);
        u.setParam(u"T", otra).setParam(u"ISN", q.field(0).asInt64());
        u.exec();
        t.ierakstit("L", q.field(0).asInt64(), 0, QStringLiteral("Pārvieto uz ISPAVOUT=%1").arg(otra));
    }
    // Both waybills changed. The source is left empty and gets 0, and the target gets the full
    // 20,000 net.
    t.summet(avots);
    t.summet(otra);
    s.commit();
}

void tiesiCenas(db::Connection& c) {
    db::SaveScope s(c);
    Tiesi t(c);
    // The list price includes VAT, so it is divided by 1 plus the rate: item 1 at 13.1 gives 13.1
    // / 1.21 = 10.826. Dividing by 100.00 keeps the decimals, where two whole numbers would be cut
    // to 0.
    db::Query q(
        c, QStringLiteral("SELECT L.ISN, L.ISPRECE, L.CENA, P.PARDCENA1 / (1 + P.NODOKLIS / 100.00) FROM "
                          "O_PRCOUT L JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE L.ISPAVOUT = :P ORDER BY "
                          "L.ISN"));
    q.setParam(u"P", avots);
    db::Query u(c, QStringLiteral("UPDATE O_PRCOUT SET CENA = :C WHERE ISN = :ISN"));
    for (q.open(); !q.eof(); q.next()) {
        // The old price comes from the row already read, and the text shows three decimals, so the
        // first change of item 1 reads 10.000->10.826. The price stored below is not rounded.
        t.ierakstit("L", q.field(0).asInt64(), q.field(1).asInt(),
                    QString::number(q.field(2).asDouble(), 'f', 3) + QStringLiteral("->") +
                        QString::number(q.field(3).asDouble(), 'f', 3));
        u.setParam(u"C", q.field(3).asDouble()).setParam(u"ISN", q.field(0).asInt64());
        u.exec();
    }
    t.summet(avots);
    s.commit();
}

void rezultats(const char* kas, const AbuLaiki& l) {
    std::printf("%s: tool %.0f / %.0f ms (min / median); bare SQL %.0f / %.0f ms; ratio of medians %.2f\n",
                kas, l.minA, l.medA, l.minB, l.medB, l.medA / l.medB);
}

} // namespace

int main(int argc, char** argv) {
    return BenchMain(argc, argv, [&] {
        BenchDataModule dm(argc, argv, QStringLiteral("register_line_tools.fdb"), piepildit, BenchDb::Fresh);
        RegistretPrecuSaites();
        db::Connection& c = dm.c();
        const auto galva = [&c](const char* nr) {
            return db::scalar<qint64>(c, QStringLiteral("SELECT ISN FROM O_PAVOUT WHERE NR_PAVADZ = :N"),
                                      {{"N", QString::fromLatin1(nr)}});
        };
        avots = galva("A-1");
        tuksa = galva("B-1");
        otra = galva("C-1");
        // The first run must start from the same state as later ones: stock calculated from the
        // documents and an empty log.
        atjaunot(c, dm.d);
        const std::vector<qint64> r = avotaRindas(c, avots);
        // With kur at or above 0 it counts the lines on that waybill; a negative kur counts those
        // on any waybill but the first, which suits the split, whose new headers have keys not
        // known here.
        const auto parbaudit = [&](const char* kas, int ja, qint64 kur) {
            const int n = db::scalar<int>(c,
                                          QStringLiteral("SELECT COUNT(*) FROM O_PRCOUT WHERE ISPAVOUT %1 :H")
                                              .arg(kur < 0 ? QStringLiteral("<>") : QStringLiteral("=")),
                                          {{"H", kur < 0 ? avots : kur}});
            if (n != ja)
                throw std::runtime_error(std::string(kas) + ": " + std::to_string(n) + " lines, not " +
                                         std::to_string(ja));
        };
        const auto parSoli = [&](const char* kas, const std::function<void()>& a,
                                 const std::function<void()>& b, const std::function<void()>& parbaude) {
            std::vector<double> ma, mb;
            for (int i = 0; i < reizes; ++i)
                for (int puse = 0; puse < 2; ++puse) {
                    // True when side a runs. Even rounds go a then b, odd ones b then a, so over
                    // three rounds the order is a b, b a, a b.
                    const bool pirma = (puse == 0) == (i % 2 == 0);
                    const double ms = sekundes(pirma ? a : b) * 1000;
                    (pirma ? ma : mb).push_back(ms);
                    // The check looks at what the run left behind, so it must come before
                    // atjaunot. Both are outside the timed call.
                    parbaude();
                    atjaunot(c, dm.d);
                }
            std::sort(ma.begin(), ma.end());
            std::sort(mb.begin(), mb.end());
            // Sorted, the first value is the minimum and index 1 of the three is the median.
            rezultats(kas, {ma.front(), ma[ma.size() / 2], mb.front(), mb[mb.size() / 2]});
        };
        // Whole-number division gives 1000 / 3 = 333 lines of kind 0, so 667 must have left the
        // first waybill.
        parSoli(
            "split of 1,000 lines by three kinds", [&] { SadalitPavadzimiReversa(c, dm.d, dm.d, avots); },
            [&] { tiesiSadalit(c); }, [&] { parbaudit("split", rindas - rindas / 3, -1); });
        parSoli(
            "copy of 1,000 lines", [&] { KopetIezimetasRindas(c, dm.d, tuksa, r); },
            [&] { tiesiKopet(c, r); }, [&] { parbaudit("copy", rindas, tuksa); });
        parSoli(
            "move of 1,000 lines to another department", [&] { ParvietotIezimetasRindas(c, dm.d, otra, r); },
            [&] { tiesiParvietot(c, r); }, [&] { parbaudit("move", rindas, otra); });
        parSoli(
            "list-price change of 1,000 lines", [&] { MainitCenasNoSaraksta(c, dm.d, avots); },
            [&] { tiesiCenas(c); },
            [&] {
                // The lines do not change waybill here, so the log is counted instead: one 'L' row
                // for each of the 1,000 lines. The bare move writes the same letter, which is why
                // the log has to be cleared between runs.
                if (db::scalar<int>(
                        c, QStringLiteral("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'L'")) !=
                    rindas)
                    throw std::runtime_error("list prices: not a log row per line");
            });
    });
}
