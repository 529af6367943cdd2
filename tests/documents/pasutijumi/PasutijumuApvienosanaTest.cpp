/*
 * Runs order merging, copying, line moving and transfer making against a test database and
 * compares the stored rows with worked figures. A test builds orders and lines with the fixture's
 * helpers, commits, calls the function under test, then reads the result back with plain SQL or as
 * short texts through rindas. Merging and line moving return a string that is empty on success and
 * holds the refusal otherwise, while the move into transfers throws and reports its messages
 * through a callback. The refusal cases also check that the stored data stayed as they were.
 */
#include "documents/pasutijumi/PasutijumuApvienosana.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Cancelled.h"
#include "tests/documents/pasutijumi/PavadzimesNoPasutijumaVide.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/TabuluNospiedums.h"

namespace {

class Apvienosana : public PZNoPasutijumaVide {
protected:
    // "article qty@price shipped/confirmed term" of the order's lines by article and quantity
    QStringList rindas(int h) {
        QStringList r;
        // The sort makes the expected lists independent of storage order. Lines equal in both
        // article and quantity can come in either order, so a test may compare them only if they
        // print alike, as its two ART-S lines do.
        db::Query q(
            c(), "SELECT P.ARTIKULS, L.DAUDZUMS, L.CENA, L.ATKR_DAUDZ, L.APSTIPRIN_DAUDZ, L.TERMINS FROM "
                 "O_PASPRC L JOIN N_KLPREC P ON P.ISN = L.ISPRECE WHERE L.ISPASPAV=:H ORDER BY P.ARTIKULS, "
                 "L.DAUDZUMS");
        q.setParam(u"H", h);
        // A line without a term ends after the confirmed quantity, as "ART-A 3@4 1/3"; a term adds
        // a space and the day, as in "ART-B 0@5 0/0 15.12".
        for (q.open(); !q.eof(); q.next())
            r << QStringLiteral("%1 %2@%3 %4/%5%6")
                     .arg(q.field(0).asString())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble())
                     .arg(q.field(3).asDouble())
                     .arg(q.field(4).asDouble())
                     .arg(q.field(5).isNull() ? QString() : " " + q.field(5).asDate().toString("dd.MM"));
        return r;
    }
    int pasutijumu() { return int(skaitlis("SELECT COUNT(*) FROM O_PASPAV")); }
};

// Lines of the marked orders join when goods, discount and currency agree; a difference in one of
// these keeps them apart. Quantities, shipped and confirmed amounts add up, the price is weighted
// by quantity and the earliest term wins.
TEST_F(Apvienosana, MergePricesGroupsAndTerms) {
    const int t = veids(2, "T"), a = veids(2, "A"), b = veids(2, "B");
    rinda(t, pa, 1, 2, 0, 21, 1);      // the target's own line stays apart when the target is not marked
    rinda(a, pa, 1, 2, 0, 21, 1, 1);   // 2.00 x 1
    rinda(b, pa, 2, 5, 0, 21, 2);      // 5.00 x 2 -> 3 at 4.00
    const int r1 = rinda(a, pb, 2, 3); // quantities that cancel: the plain average price
    const int r2 = rinda(b, pb, -2, 7);
    rinda(b, pb, 1, 9, -10); // another discount: a line of its own
    const int u = rinda(a, ps, 1, 1);
    const int v = rinda(b, ps, 1, 1);
    izpildit("UPDATE O_PASPRC SET VALUTA='USD' WHERE ISN=:R", {{"R", u}}); // another currency: apart
    // The two ART-B lines that join get different terms, 20.12 and 15.12, and the merged line must
    // show the earlier one.
    izpildit("UPDATE O_PASPRC SET TERMINS=:D WHERE ISN=:R", {{"D", QDate(2026, 12, 20)}, {"R", r1}});
    izpildit("UPDATE O_PASPRC SET TERMINS=:D WHERE ISN=:R", {{"D", QDate(2026, 12, 15)}, {"R", r2}});
    (void)v;
    commit();
    ASSERT_EQ(ApvienotPasutijumus(d, c(), t, {a, b}), "");
    // ART-A: (1*2 + 2*5) / 3 = 4, shipped 1 + 0, confirmed 1 + 2. ART-B: 2 - 2 = 0 leaves nothing
    // to weight by, so the price is (3 + 7) / 2 = 5.
    EXPECT_EQ(rindas(t), QStringList({"ART-A 1@2 0/1", "ART-A 3@4 1/3", "ART-B 0@5 0/0 15.12",
                                      "ART-B 1@9 0/0", "ART-S 1@1 0/0", "ART-S 1@1 0/0"}));
    // Orders a and b are gone once their lines are on the target; the journal keeps two entries
    // for them.
    EXPECT_EQ(pasutijumu(), 1);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='APVIEN'"), 2);

    // only the target marked: its own lines regroup
    ASSERT_EQ(ApvienotPasutijumus(d, c(), t, {t}), "");
    // The target's 1@2 now joins the 3@4 from the first merge: (1*2 + 3*4) / 4 = 3.5, confirmed 1
    // + 3 = 4.
    EXPECT_EQ(rindas(t).first(), "ART-A 4@3.5 1/4");
}

TEST_F(Apvienosana, MergeRefusalsChangeNothing) {
    struct Gadijums {
        const char* nosaukums;
        const char* sql; // on the merged order :H, or the target :T
        bool labot, dzest;
        const char* zina;
    };
    // An empty statement marks a case that differs by the user's rights alone. The last field is a
    // part of the expected message, not its full text.
    const std::vector<Gadijums> gadijumi = {
        {"paid", "UPDATE O_PASPAV SET APMAKS_SUM=1 WHERE ISN=:H", true, true, "ir apmaksāts"},
        {"prepaid", "INSERT INTO O_APMPAV (ISPAVADZ, SUMMA, PASUTIJUMS) VALUES (:H, 1, 'T')", true, true,
         "ir apmaksāts"},
        {"handed over", "UPDATE O_PASPAV SET D365_ID='X' WHERE ISN=:H", true, true, "ir bloķēts"},
        {"locked day", "INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('11.12.2026', 'T')", true, true,
         "ir bloķēts"},
        {"target locked", "UPDATE O_PASPAV SET PZ_BLOK='T' WHERE ISN=:T", true, true, "ir bloķēts"},
        {"no edit right", "", false, true, "Jums nav tiesību labot"},
        {"no delete right", "", true, false, "Jums nav tiesību dzēst"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        // A payment or a locked day left from the previous case would refuse the next one for the
        // wrong reason, so these tables are emptied and both orders are built anew.
        izpildit("DELETE FROM O_APMPAV");
        izpildit("DELETE FROM O_DIENAS");
        izpildit("DELETE FROM O_PASPRC");
        izpildit("DELETE FROM O_PASPAV");
        // The order to be merged is dated 11.12.2026, the day that the "locked day" case locks.
        const int t = veids(2, "T"), h = veids(2, "H", 0, QDate(2026, 12, 11));
        rinda(t, pa, 1);
        rinda(h, pa, 2);
        if (*g.sql)
            izpildit(
                QString::fromUtf8(g.sql).replace(":H", QString::number(h)).replace(":T", QString::number(t)));
        commit();
        // the session's user with the orders' letters of the case (view, edit, new, delete)
        d.LietotajaVards = g.labot && g.dzest ? "ADMIN" : "LIETOTAJS";
        // Letters follow the module number: "17_TTTF" withholds deleting and "17_TFTT" withholds
        // editing. Cases about the data run as ADMIN, so that rights cannot be what refuses them.
        d.LietotajaTiesibas = g.labot && g.dzest ? "" : g.labot ? "17_TTTF" : "17_TFTT";
        const QString z = ApvienotPasutijumus(d, c(), t, {t, h});
        // The administrator comes back before the checks, so the next case starts with the same
        // user.
        d.LietotajaVards = "ADMIN";
        d.LietotajaTiesibas.clear();
        EXPECT_TRUE(z.contains(QString::fromUtf8(g.zina))) << z.toStdString();
        // Two orders and two lines must remain: a merge stopped halfway would show up as a missing
        // order or line.
        EXPECT_EQ(pasutijumu(), 2);
        EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPRC"), 2);
    }
}

TEST_F(Apvienosana, CopyAndMoveLines) {
    const int h = veids(2, "1234567890123");
    izpildit("UPDATE O_PASPAV SET KOMENTARS='K', DAT_PIEGADE=:D WHERE ISN=:H",
             {{"D", QDate(2026, 12, 24)}, {"H", h}});
    rinda(h, pa, 3, 2, 0, 21, 2, 1);
    rinda(h, pb, 1, 4);
    commit();
    const int k = KopetPasutijumu(d, c(), h);
    // The copy gets a key above the source's, so a result of 0 would stop the test here.
    ASSERT_GT(k, h);
    EXPECT_EQ(teksts("SELECT NR_PAVADZ FROM O_PASPAV WHERE ISN=:K", {{"K", k}}), "1234567890123-K");
    EXPECT_EQ(teksts("SELECT KOMENTARS FROM O_PASPAV WHERE ISN=:K", {{"K", k}}), "K");
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PASPAV WHERE ISN=:K AND DATUMS=:D",
                       {{"K", k}, {"D", QDate(2026, 12, 10)}}),
              1);
    // The texts include shipped and confirmed quantities, so the copy must carry these over as
    // well as quantity and price.
    EXPECT_EQ(rindas(k), rindas(h));
    EXPECT_EQ(skaitlis("SELECT MIN(ISSERTIF) FROM O_PASPRC WHERE ISPASPAV=:K", {{"K", k}}), 1);

    // the copy's lines moved back onto the source, its totals following
    std::vector<qint64> kopijas;
    // The keys are collected before the move, because afterwards the lines no longer belong to the
    // copy.
    db::Query q(c(), "SELECT ISN FROM O_PASPRC WHERE ISPASPAV=:K");
    q.setParam(u"K", k);
    for (q.open(); !q.eof(); q.next())
        kopijas.push_back(q.field(0).asInt());
    ASSERT_EQ(ParvietotRindas(d, c(), kopijas, h), "");
    EXPECT_EQ(rindas(h).size(), 4);
    // The emptied copy may hold its total as 0 or NULL; both pass.
    EXPECT_EQ(skaitlis("SELECT COALESCE(KOPSUMMA, 0) FROM O_PASPAV WHERE ISN=:K", {{"K", k}}), 0);
    // Two lines moved in one call leave one journal entry.
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS='L' AND BAZE='O_PASPRC'"), 1);

    // a locked source refuses the move and nothing moves
    izpildit("UPDATE O_PASPAV SET PZ_BLOK='T' WHERE ISN=:H", {{"H", h}});
    commit();
    // The copied lines now lie on h, so h is the source here and its lock is what refuses the move
    // back to k.
    EXPECT_FALSE(ParvietotRindas(d, c(), {kopijas.front()}, k).isEmpty());
    EXPECT_EQ(rindas(h).size(), 4);
}

TEST_F(Apvienosana, OrdersMovedIntoTransfers) {
    const int a = veids(2, "A"), b = veids(2, "B"), c3 = veids(2, "C");
    // Orders a and b go to nodB, while c3 stays in its first department, which is also the one the
    // goods are moved from.
    izpildit("UPDATE O_PASPAV SET ISNODALA=:B WHERE ISN IN (:X, :Y)", {{"B", nodB}, {"X", a}, {"Y", b}});
    rinda(a, pa, 2, 1, 0, 21, 2);
    rinda(b, pb, 1, 1, 0, 21, 1);
    rinda(c3, pa, 1, 1, 0, 21, 1); // already in the source department: skipped
    commit();
    // each order becomes a transfer and is changed: a user who may not add transfers, or may not change
    // orders, moves none and writes nothing, not even the counter
    for (const char* tiesibas : {"13_TFFF17_TTTT", "13_TTTT17_TFTT"}) {
        Lietotajs l = testlib::citsLietotajs(d.LietotajaDati(), QStringLiteral("LIETOTAJS"), tiesibas);
        const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
        EXPECT_THROW(
            ParvietotPasutijumus(c(), l, d.FirmasDati(), {a, b, c3}, nodA, false, 100, masina, zinot),
            TiesibuAtteikums)
            << tiesibas;
        EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList()) << tiesibas;
        EXPECT_EQ(glabatais("ParvOrder", "TekPZNr"), "-") << tiesibas;
    }
    const int nakamais = ParvietotPasutijumus(c(), d.LietotajaDati(), d.FirmasDati(), {a, b, c3}, nodA, false,
                                              100, masina, zinot);
    // Numbering starts at 100 and two transfers take 100 and 101, so 102 is returned and stored;
    // the skipped order uses up no number.
    EXPECT_EQ(nakamais, 102);
    EXPECT_EQ(glabatais("ParvOrder", "TekPZNr"), "102");
    EXPECT_EQ(zinas, QStringList{"Pasūtījumam Nr.C sakritīs nodaļas, pārvietošana netiks veikta !!!"});
    EXPECT_EQ(
        teksts(
            "SELECT LIST(NR_PAVADZ || ':' || ISNODALANO || '>' || ISNODALAUZ) FROM (SELECT * FROM O_PARPAV "
            "ORDER BY ISN)"),
        QStringLiteral("100:%1>%2,101:%1>%2").arg(nodA).arg(nodB));
    // A moved order changes too: its department becomes the source nodA, the former nodB becomes
    // the destination, and the vehicle is filled in.
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_PASPAV WHERE PIEGADPIRCEJS=3 AND ISNODALA=:A AND ISNODALAUZ=:B AND "
                 "ISMASINA=:M",
                 {{"A", nodA}, {"B", nodB}, {"M", masina}}),
        2);
    krajumsSaskan();

    // stopped at the second order, the move keeps the first transfer, stores the counter past it
    // and tells how many moved
    const int d = veids(2, "D"), e = veids(2, "E");
    izpildit("UPDATE O_PASPAV SET ISNODALA=:B WHERE ISN IN (:X, :Y)", {{"B", nodB}, {"X", d}, {"Y", e}});
    rinda(d, pa, 1, 1, 0, 21, 1);
    rinda(e, pb, 1, 1, 0, 21, 1);
    commit();
    zinas.clear();
    ui::RecordingProgress stop;
    stop.cancelAfter = 1;
    EXPECT_THROW(ParvietotPasutijumus(c(), this->d.LietotajaDati(), this->d.FirmasDati(), {d, e}, nodA, false,
                                      200, masina, zinot, stop),
                 core::Cancelled);
    // The first transfer took 200, so the stored counter must be 201 although the run ended with
    // an exception; otherwise the next run would offer 200 again.
    EXPECT_EQ(glabatais("ParvOrder", "TekPZNr"), "201");
    EXPECT_EQ(teksts("SELECT LIST(NR_PAVADZ) FROM O_PARPAV WHERE NR_PAVADZ >= '200'"), "200");
    EXPECT_EQ(zinas, QStringList{"Pārtraukts: pārvietoto pasūtījumu skaits: 1"});
    krajumsSaskan();
}

} // namespace
