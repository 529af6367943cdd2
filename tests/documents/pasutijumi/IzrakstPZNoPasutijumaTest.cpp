/*
 * Issues waybills from orders and checks what was written: numbers and lines, the shipped
 * quantities marked on the order lines, the stored next number, the messages and the windows that
 * would open. izrakstit() turns its arguments into parameters, attaches callbacks that record
 * instead of showing anything, and calls MakeIzrakstPZ. The tests compare izrakstisanas(), which
 * gives a waybill as number|series|unapproved|lines, and atkr(), the shipped quantity of an order
 * line. Seeded rows are committed before the first run of a test.
 */
#include "common/rakstitaji/RakstitajuPamats.h"
#include "tests/documents/pasutijumi/PavadzimesNoPasutijumaVide.h"

namespace {

// The recorded lists keep growing over the runs of one test, as izrakstit() does not empty them; a
// test that runs it twice has to allow for that or clear them itself.
class IzrakstNoPasutijuma : public PZNoPasutijumaVide {
protected:
    // An empty selection issues the single order given as pasutijums. The callbacks live in a
    // local structure and refer to the fixture, so they are used only during the call.
    IzrakstPZIznakums izrakstit(const std::vector<qint64>& pasutijumi, int pasutijums,
                                const std::optional<PZNumeracija>& n = std::nullopt, bool kluss = false) {
        IzrakstPZParametri p;
        p.pasutijums = pasutijums;
        p.pasutijumi = pasutijumi;
        p.kluss = kluss;
        IzrakstPZSaskarne s;
        s.zinot = zinot;
        // Without a choice the numbering callback stays unset. With one, the choice is copied into
        // the callback, and jautats counts how often the run asked for it.
        if (n)
            s.numuri = [this, n] {
                ++jautats;
                return *n;
            };
        // Both window callbacks also write to notikumi: the separate lists tell which order was
        // shown, the common one tells which window came first.
        s.pietruka = [this](int h) {
            pietruka << h;
            notikumi << QStringLiteral("pietrūkums");
        };
        s.paradaApstiprinajums = [this](int h) {
            pazinojumi << h;
            notikumi << QStringLiteral("paziņojums");
        };
        return MakeIzrakstPZ(c(), d.LietotajaDati(), p, s);
    }
    // Choice 0 is the start number typed by the user. Mind the order: the choice comes first in
    // the structure but last here.
    static PZNumeracija sakums(const QString& nr, const QString& serija = {}, int izvele = 0) {
        return PZNumeracija{izvele, nr, serija};
    }
    int jautats = 0;
    QList<int> pietruka, pazinojumi;
    QStringList notikumi;
};

// Splits by approval and line limit, stock caps, services in full, marks by exactly what was written.
TEST_F(IzrakstNoPasutijuma, SplitsStockCapsAndMarks) {
    // Two lines per waybill: the two goods fill the first one and the service moves on to a
    // second.
    izpildit("UPDATE N_ISI SET MAX_PZ_GARUMS = 2");
    const int h = veids(2, "P-1");
    const int ra = atverta(h, pa, 4);
    const int rb = atverta(h, pb, 5, 1);      // 4 open, 3 in stock
    const int rs = atverta(h, ps, 7);         // a service: whole open quantity
    const int rn = atverta(h, pa, 2, 0, "T"); // unapproved: a waybill of its own
    const int rz = atverta(h, pa, 3, 3);      // shipped in full
    commit();
    const IzrakstPZIznakums r = izrakstit({}, h, sakums("17", "A"));
    ASSERT_FALSE(r.atteikts) << zinas.join("\n").toStdString();
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join("\n").toStdString();
    // With a series the number is filled up with zeros to six digits. The unapproved line gets the
    // order's own number, no series and the mark T.
    EXPECT_EQ(izrakstisanas(),
              QStringList({"000017|A|F|ART-Ax4 ART-Bx3", "000018|A|F|ART-Sx7", "P-1||T|ART-Ax2"}));
    EXPECT_EQ(atkr(ra), 4);
    EXPECT_EQ(atkr(rb), 4); // 1 before and 3 now: still open
    EXPECT_EQ(atkr(rs), 7);
    EXPECT_EQ(atkr(rn), 2);
    EXPECT_EQ(atkr(rz), 3);
    EXPECT_EQ(glabatais("PasutijumiOrder", "IzrakstPZNumurs"), "19"); // only approved waybills count
    EXPECT_EQ(pietruka, QList<int>{h});                               // B is still short
    // the notice of the order's debt comes after the shortage window
    EXPECT_EQ(pazinojumi, QList<int>{h});
    EXPECT_EQ(notikumi, (QStringList{QStringLiteral("pietrūkums"), QStringLiteral("paziņojums")}));
    // The order line points to the waybill line made from it; ra is written first, so that is the
    // smallest id.
    EXPECT_EQ(teksts("SELECT ISPASPRC_SAIST FROM O_PASPRC WHERE ISN=:R", {{"R", ra}}),
              teksts("SELECT MIN(ISN) FROM O_PRCOUT"));
    EXPECT_TRUE(IzrNesaskanotasSummas(c()).isEmpty());
    krajumsSaskan();

    // a second run takes only what is still open, and there is no stock left for B
    zinas.clear();
    // One piece of B is still open, but all 3 in stock went out in the first run. No waybill may
    // be made and the mark stays at 4.
    const IzrakstPZIznakums otrs = izrakstit({}, h, sakums("19"));
    EXPECT_TRUE(otrs.pavadzimes.empty());
    EXPECT_EQ(atkr(rb), 4);
}

// Goods on two order lines: the second takes what the first left of the stock.
TEST_F(IzrakstNoPasutijuma, TheSameGoodsAgainTakesWhatTheLineBeforeLeft) {
    const int h = veids(2, "P-2");
    // The lines want 4 together and 3 are there: the first gets 2, the second the remaining 1. A
    // stock figure read afresh for each line without the part already taken would hand out 4.
    const int r1 = atverta(h, pb, 2), r2 = atverta(h, pb, 2); // 3 in stock
    commit();
    const IzrakstPZIznakums r = izrakstit({}, h, sakums("30"));
    ASSERT_FALSE(r.atteikts) << zinas.join("\n").toStdString();
    EXPECT_EQ(izrakstisanas(), QStringList({"30||F|ART-Bx2 ART-Bx1"}));
    EXPECT_EQ(atkr(r1), 2);
    EXPECT_EQ(atkr(r2), 1);
    krajumsSaskan();
}

// A long order split into waybills by the line limit: while the first waybill is saved, the goods of
// the second are free for another workstation, and only the second waybill meets its hold and waits.
TEST_F(IzrakstNoPasutijuma, AWaybillOfASplitOrderLocksOnlyItsOwnGoodsStock) {
    // One line per waybill, so the two goods in stock end up in separate ones.
    izpildit("UPDATE N_ISI SET MAX_PZ_GARUMS = 1");
    const int h = veids(2, "P-3");
    const int bez = atverta(h, prece("ART-C"), 1); // no stock: passed over, the first waybill reaches on
    const int ra = atverta(h, pa, 2), rb = atverta(h, pb, 1);
    commit();
    std::unique_ptr<db::Connection> cita = tdb.connect();
    // The update changes no value, but its uncommitted transaction holds the stock rows of pb
    // until it is rolled back.
    db::Query(*cita, "UPDATE O_TEKATLIK SET ATLIKUMS = ATLIKUMS WHERE ISPRECE = :P")
        .setParam(u"P", pb)
        .exec();
    // The hook is shared by the whole process, so the former one is kept and put back afterwards.
    const auto pauze = rakstitaji::Pauze();
    QList<int> saglabatas; // the waybills saved when a waybill met the hold
    // Called when a waybill has to wait. It notes how many are saved at that moment and then
    // releases the hold, so that the next try can succeed.
    rakstitaji::Pauze() = [&](int) {
        saglabatas << skaitlis("SELECT COUNT(*) FROM O_PAVOUT");
        cita->shared().rollback();
    };
    const IzrakstPZIznakums r = izrakstit({}, h, sakums("40"));
    // Restored before the first ASSERT, which could leave the test early with a hook that still
    // refers to local variables.
    rakstitaji::Pauze() = pauze;
    ASSERT_FALSE(r.atteikts) << zinas.join("\n").toStdString();
    EXPECT_TRUE(zinas.isEmpty()) << zinas.join("\n").toStdString();
    // A single entry with the value 1: there was one wait, and the first waybill had been saved by
    // then. Locking the goods of the whole order at the start would give 0.
    EXPECT_EQ(saglabatas, QList<int>{1}) << "the first waybill waited on the second waybill's goods";
    EXPECT_EQ(izrakstisanas(), QStringList({"40||F|ART-Ax2", "41||F|ART-Bx1"}));
    EXPECT_EQ(atkr(ra), 2);
    EXPECT_EQ(atkr(rb), 1);
    EXPECT_EQ(atkr(bez), 0);
    krajumsSaskan();
}

// Issues two orders under each numbering choice and checks the numbers, the department's counter
// and the number kept in the register. An empty nodalaPec means the counter must stay as it was,
// an empty reg that the register is not looked at.
TEST_F(IzrakstNoPasutijuma, NumberingChoices) {
    struct Gadijums {
        const char* nosaukums;
        PZNumeracija n;
        const char* nodalasNr;
        QStringList numuri;
        const char* nodalaPec;
        const char* reg; // "key/value=stored"
    };
    // Worked cases: " 40 " is trimmed and, with series B, becomes 000040 and 000041, with 42
    // stored next. Without a series 17 stays 17, yet 000019 is stored. Counter 120 gives 000120
    // and 000121 and moves to 122; an empty counter falls back to the orders' own numbers. An
    // unknown choice leaves number and series empty.
    const std::vector<Gadijums> gadijumi = {
        {"start without series",
         {0, "17", ""},
         "",
         {"17|", "18|"},
         "",
         "PasutijumiOrder/IzrakstPZNumurs=000019"},
        {"register's number", {2, " 40 ", "B"}, "", {"000040|B", "000041|B"}, "", "IzrakstOrder/TekPZNr=42"},
        {"order's own", {1, "", "X"}, "", {"P-1|S1", "P-2|S2"}, "", ""},
        {"department counter", {3, "", ""}, "120", {"000120|B", "000121|B"}, "122", ""},
        {"empty counter", {3, "", ""}, "", {"P-1|S1", "P-2|S2"}, "", ""},
        {"other choice", {7, "", ""}, "", {"|", "|"}, "", ""},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // Waybills of the case before would show up in izrakstisanas(), so they are cleared, lines
        // before headers.
        izpildit("DELETE FROM O_PRCOUT");
        izpildit("DELETE FROM O_PAVOUT");
        izpildit("DELETE FROM O_PASPRC");
        izpildit("UPDATE N_DEPART SET OUTPZNR_1=:N, OUTPZSERIJA_1='B' WHERE ISN=:D",
                 {{"N", QString::fromLatin1(g.nodalasNr)}, {"D", nodA}});
        const int h1 = veids(2, "P-1"), h2 = veids(2, "P-2");
        izpildit("UPDATE O_PASPAV SET PZ_SERIJA='S1' WHERE ISN=:H", {{"H", h1}});
        izpildit("UPDATE O_PASPAV SET PZ_SERIJA='S2' WHERE ISN=:H", {{"H", h2}});
        // Services are not capped by stock, so each case can issue them without goods being
        // received again.
        atverta(h1, ps, 1);
        atverta(h2, ps, 1);
        commit();
        // Both keys are dropped, so a value stored by an earlier case can't pass for the result of
        // this one.
        reg::RegKey().deleteKey(reg::root() + "\\PasutijumiOrder");
        reg::RegKey().deleteKey(reg::root() + "\\IzrakstOrder");
        izrakstit({h1, h2}, h2, g.n);
        QStringList numuri;
        // Keeps the number and the series and drops the mark and the lines.
        for (const QString& z : izrakstisanas())
            numuri << z.section('|', 0, 1);
        EXPECT_EQ(numuri, g.numuri) << zinas.join("\n").toStdString();
        EXPECT_EQ(teksts("SELECT OUTPZNR_1 FROM N_DEPART WHERE ISN=:D", {{"D", nodA}}).trimmed(),
                  QString::fromLatin1(*g.nodalaPec ? g.nodalaPec : g.nodalasNr));
        if (*g.reg) {
            const QString r = QString::fromLatin1(g.reg);
            EXPECT_EQ(
                glabatais(r.section('/', 0, 0).toLatin1(), r.section('/', 1).section('=', 0, 0).toLatin1()),
                r.section('=', 1));
        }
    }
}

// A start number or a department counter that is not a whole number, a barred client or one over
// its debt limit anywhere in the selection: nothing is written.
TEST_F(IzrakstNoPasutijuma, RefusalsBeforeAnyWrite) {
    struct Gadijums {
        const char* nosaukums;
        PZNumeracija n;
        const char* sql; // prepares the second order's client (:K) or department
        QString zina;
    };
    // Only the second order's client breaks a rule, so a run that checked orders one at a time
    // would already have written the first waybill. The order's 1000.01 is a cent over the limit
    // of 1000, and the 1000 paid falls a cent short of full prepayment.
    const std::vector<Gadijums> gadijumi = {
        {"start number", {0, "12a", ""}, "", "Pavadzīmes sākuma numurs \"12a\" nav vesels skaitlis"},
        {"counter", {4, "", ""}, "UPDATE N_DEPART SET OUTPZNR_2='7/K'", "Nodaļas pavadzīmju numurs \"7/K\""},
        {"barred",
         {1, "", ""},
         "UPDATE N_KLIENT SET NELAUT_IZRAKSTIT='T' WHERE ISN=:K",
         "Šim klientam pavadzīmi izrakstīt nedrīkst !!!"},
        {"debt limit",
         {1, "", ""},
         "UPDATE N_KLIENT SET MAXPARADS=1000 WHERE ISN=:K",
         "Klients kopā ar šo pasūtījumu pārsniegs maksimālo parāda summu    1000.00. Izrakstīšanu veidot "
         "nedrīkst "},
        {"not prepaid",
         {1, "", ""},
         "UPDATE N_KLIENT SET NEL_PASUT_IZR_NEGAT='T' WHERE ISN=:K",
         "Izrakstīšanu nedrīkst veidot, jo nav pilnībā apmaksāts pasūtījums!!!"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // Lifts the bars set by the case before, so that each case is refused for its own reason
        // alone.
        izpildit("UPDATE N_KLIENT SET NELAUT_IZRAKSTIT='F', MAXPARADS=0, NEL_PASUT_IZR_NEGAT='F'");
        izpildit("DELETE FROM O_PASPRC");
        const int h1 = veids(2, "P-1"), h2 = veids(2, "P-2", k2);
        atverta(h1, pa, 1);
        atverta(h2, pa, 1);
        izpildit("UPDATE O_PASPAV SET KOPSUMMA=1000.01, APMAKS_SUM=1000 WHERE ISN=:H", {{"H", h2}});
        // The client id is put into the text, because the counter case has no :K to bind.
        if (*g.sql) izpildit(QString::fromUtf8(g.sql).replace(":K", QString::number(k2)));
        commit();
        zinas.clear();
        EXPECT_TRUE(izrakstit({h1, h2}, h1, g.n).atteikts);
        ASSERT_EQ(zinas.size(), 1);
        // Compared by its beginning, so the expected text may leave out the rest of the message.
        EXPECT_TRUE(zinas[0].startsWith(g.zina)) << zinas[0].toStdString();
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), 0);
        EXPECT_EQ(skaitlis("SELECT SUM(ATKR_DAUDZ) FROM O_PASPRC"), 0);
        // a refused run shows no notice either
        EXPECT_TRUE(pazinojumi.isEmpty());
    }
    // at the debt limit itself the waybill is made
    izpildit("UPDATE N_KLIENT SET NELAUT_IZRAKSTIT='F', MAXPARADS=1000.01, NEL_PASUT_IZR_NEGAT='F'");
    // The limit now equals the order's 1000.01: reaching it is allowed, only exceeding it is
    // refused.
    const int h3 = veids(2, "P-3", k2);
    atverta(h3, pa, 1);
    izpildit("UPDATE O_PASPAV SET KOPSUMMA=1000.01 WHERE ISN=:H", {{"H", h3}});
    commit();
    zinas.clear();
    EXPECT_FALSE(izrakstit({}, h3, PZNumeracija{1, "", ""}).atteikts);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PAVOUT"), 1);
}

// Each order's prepayments go to its own waybill; a quiet run asks nothing and numbers as the order.
TEST_F(IzrakstNoPasutijuma, PrepaymentsAndQuietRun) {
    const int h1 = veids(2, "P-1"), h2 = veids(2, "P-2");
    atverta(h1, pa, 1);
    atverta(h2, pa, 1);
    // One payment is shared by both orders through two link rows of 1 each, so a mix-up would give
    // one waybill two links and the other none.
    const int apm =
        ievietot("INSERT INTO O_APMAKS (ISKLIENT, APMAKS_SUM, SANEM_IZR) VALUES (:K, 5, 2)", {{"K", k1}});
    for (int h : {h1, h2})
        ievietot("INSERT INTO O_APMPAV (ISAPMAKS, ISPAVADZ, SUMMA, PASUTIJUMS) VALUES (:A, :H, 1, 'T')",
                 {{"A", apm}, {"H", h}});
    commit();
    // The start number 1 is offered on purpose: a quiet run must not ask for it, and the waybills
    // carry P-1 and P-2 instead.
    const IzrakstPZIznakums r = izrakstit({h1, h2}, h2, sakums("1"), true);
    EXPECT_EQ(jautats, 0);
    EXPECT_TRUE(pietruka.isEmpty());
    ASSERT_EQ(r.pavadzimes.size(), 2u);
    EXPECT_EQ(izrakstisanas(), QStringList({"P-1||F|ART-Ax1", "P-2||F|ART-Ax1"}));
    // The link to a waybill is one not marked 'T' for an order. IS DISTINCT FROM also counts rows
    // where the mark is NULL, which a plain <> would skip.
    for (int i : {0, 1})
        EXPECT_EQ(
            skaitlis("SELECT COUNT(*) FROM O_APMPAV WHERE ISPAVADZ=:P AND PASUTIJUMS IS DISTINCT FROM 'T'",
                     {{"P", r.pavadzimes[i]}}),
            1);
}

// A waybill whose sum check fails is undone alone with its message; the run goes on.
TEST_F(IzrakstNoPasutijuma, SumMismatchUndoesOnlyItsWaybill) {
    // Spoils the header sum by 1 whenever a waybill with this comment is updated, so it no longer
    // agrees with its lines. Position 99 makes it run after triggers with a lower position. The
    // waybill gets the comment from the second order.
    izpildit("CREATE TRIGGER TEST_BOJAT FOR O_PAVOUT ACTIVE BEFORE UPDATE POSITION 99 AS BEGIN IF "
             "(NEW.KOMENTARS = 'BOJATS') THEN NEW.BEZPVNSUMMA = COALESCE(NEW.BEZPVNSUMMA, 0) + 1; END");
    // In Firebird a new trigger takes effect once its transaction is committed.
    commit();
    const int h1 = veids(2, "P-1"), h2 = veids(2, "P-2"), h3 = veids(2, "P-3");
    izpildit("UPDATE O_PASPAV SET KOMENTARS='BOJATS' WHERE ISN=:H", {{"H", h2}});
    const int r1 = atverta(h1, pa, 1), r2 = atverta(h2, pa, 2), r3 = atverta(h3, pa, 3);
    commit();
    const IzrakstPZIznakums r = izrakstit({h1, h2, h3}, h3, sakums("1"));
    EXPECT_EQ(r.pavadzimes.size(), 2u);
    // The third order gets number 2: the number of the undone waybill is used again and leaves no
    // gap.
    EXPECT_EQ(izrakstisanas(), QStringList({"1||F|ART-Ax1", "2||F|ART-Ax3"}));
    EXPECT_EQ(atkr(r1), 1);
    // The mark on the order line is taken back together with the waybill.
    EXPECT_EQ(atkr(r2), 0);
    EXPECT_EQ(atkr(r3), 3);
    ASSERT_EQ(zinas.size(), 1);
    EXPECT_TRUE(zinas[0].startsWith("Pavadzīmes summas neatbilstība !!!"));
    krajumsSaskan();
}

// IzrakstPZGalva writes a header without lines, so the part after the last '|' is empty and no
// order line is marked as shipped.
TEST_F(IzrakstNoPasutijuma, HeaderOnly) {
    const int h = veids(2, "P-9");
    // The order is unapproved and its delivery date lies in 1969; the waybill is expected to carry
    // 10.12.2026 and not that date.
    izpildit("UPDATE O_PASPAV SET NELEGALIZ='T', PZ_SERIJA='Q', DAT_PIEGADE=:D WHERE ISN=:H",
             {{"D", QDate(1969, 12, 31)}, {"H", h}});
    atverta(h, pa, 1);
    commit();
    const int g = IzrakstPZGalva(
        c(), d.LietotajaDati(), h, {},
        [] {
            return PZNumeracija{0, "17", "A"};
        },
        zinot);
    ASSERT_GT(g, 0);
    EXPECT_EQ(izrakstisanas(), QStringList({"P-9|Q|T|"})); // unapproved: the order's own number
    EXPECT_EQ(teksts("SELECT CAST(DAT_ATKR AS DATE) FROM O_PAVOUT"), "10.12.2026");
    // The order's own number was used, so the start number 17 is stored without moving on.
    EXPECT_EQ(glabatais("PasutijumiOrder", "IzrakstPZNumurs"), "17");
    EXPECT_EQ(skaitlis("SELECT SUM(ATKR_DAUDZ) FROM O_PASPRC"), 0);

    // Here the department counter is chosen, and it applies even to an unapproved order: the
    // header takes 7 and the counter moves to 8.
    izpildit("UPDATE N_DEPART SET OUTPZNR_1='7', OUTPZSERIJA_1='' WHERE ISN=:D", {{"D", nodA}});
    commit();
    IzrakstPZGalva(
        c(), d.LietotajaDati(), h, {},
        [] {
            return PZNumeracija{3, "", ""};
        },
        zinot);
    EXPECT_EQ(izrakstisanas().last(), "7||T|");
    EXPECT_EQ(teksts("SELECT OUTPZNR_1 FROM N_DEPART WHERE ISN=:D", {{"D", nodA}}), "8");

    izpildit("UPDATE N_KLIENT SET NELAUT_IZRAKSTIT='T'");
    commit();
    // The numbering callback is empty: a barred client is refused before a number is needed, and
    // the result is 0 instead of an id.
    EXPECT_EQ(IzrakstPZGalva(c(), d.LietotajaDati(), h, {}, {}, zinot), 0);
    EXPECT_EQ(zinas.last(), "Šim klientam pavadzīmi izrakstīt nedrīkst !!!");
}

} // namespace
