/*
 * Splits the counted quantities of a stock-taking act over purchase prices and compares the lines
 * left behind, the current stock and the operation log. A case builds a movement history, writes
 * the count lines, rebuilds the current stock and runs the split; rindas() then reads the act and
 * tekosie() sums the stock. The stock must be read after the split but before the second rebuild
 * writes it anew. A second test covers the refusals and a database failure halfway through.
 */
#include "documents/atlikumi/AktaSadalisana.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/stock/TekAtlikumi.h"
#include "platform/core/Cancelled.h"
#include "platform/core/Error.h"
#include "sesija/Vaicajumi.h"
#include "tests/testlib/BibliotekasVide.h"
#include "tests/testlib/TabuluNospiedums.h"

using namespace atlikumi;

namespace {

class AktaSadalisanaTest : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        nod = nodala(1);
        commit();
    }
    int akts() {
        return ievietot("INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NEAPSTIPR, OPTIMIZETS, NR_PAVADZ) VALUES "
                        "(:N, :D, 'F', 'F', 'S')",
                        {{"N", nod}, {"D", diena}});
    }
    // Certificate 7, purchase price 9 and place 20 are values that a finished split must not
    // leave, so rindas() can tell a rewritten line from an old one.
    void rinda(int a, int p, double daudz, double pc = 2, int sert = 7) {
        ievietot("INSERT INTO O_PRATL_PRC (ISPRATLPAV, ISPRECE, DAUDZUMS, ISSERTIF, PARD_CENA, IEP_CENA, "
                 "IS3DVIETA) VALUES (:A, :P, :D, :S, :PC, 9, 20)",
                 {{"A", a}, {"P", p}, {"D", daudz}, {"S", sert}, {"PC", pc}});
    }
    // quantity@purchase price/sale price of the act's lines in entry order
    QString rindas(int a) {
        QStringList l;
        db::Query q(c(),
                    "SELECT DAUDZUMS, IEP_CENA, PARD_CENA, ISSERTIF, COALESCE(IS3DVIETA, 0) FROM O_PRATL_PRC "
                    "WHERE ISPRATLPAV = :A ORDER BY ISN");
        q.setParam(u"A", a);
        for (q.open(); !q.eof(); q.next()) {
            EXPECT_EQ(q.field(3).asInt(), 1);
            EXPECT_LT(q.field(4).asInt(), 2);
            l << QString("%1@%2/%3")
                     .arg(q.field(0).asDouble())
                     .arg(q.field(1).asDouble())
                     .arg(q.field(2).asDouble());
        }
        return l.join(' ');
    }
    // Goods whose stock sums to nearly 0 are left out, so sold-out goods and goods without stock
    // rows give the same text.
    QString tekosie() {
        commit();
        return db::scalar<QString>(
            c(), "SELECT LIST(K, ' ') FROM (SELECT ISPRECE || '=' || SUM(ATLIKUMS) K FROM "
                 "O_TEKATLIK GROUP BY ISPRECE HAVING ABS(SUM(ATLIKUMS)) > 0.0001 ORDER BY 1)");
    }
    int nod = 0;
    const QDate diena{2026, 3, 10};
};

// Stock histories and counts, and the lines the split leaves.
TEST_F(AktaSadalisanaTest, KraVestures) {
    struct Gadijums {
        const char* nosaukums;
        std::function<void(int)> vesture;              // movements of the goods item
        std::vector<std::pair<double, double>> skaits; // counted quantity and sale price
        const char* rezultats;
    };
    const QDate v1(2026, 2, 1), v2(2026, 2, 20);
    const Gadijums gadijumi[] = {
        {"covered by two sources",
         [&](int p) {
             sanemt(p, nod, 6, v1, "F", 1.2);
             sanemt(p, nod, 4, v2, "F", 1.1);
         },
         {{10, 2}},
         "6@1.2/2 4@1.1/2"},
        {"surplus on the newest",
         [&](int p) {
             // The book has 6 + 4 = 10 and the count is 12: the extra 2 go to the newest receipt,
             // 4 + 2 = 6 at 1.1.
             sanemt(p, nod, 6, v1, "F", 1.2);
             sanemt(p, nod, 4, v2, "F", 1.1);
         },
         {{12, 2}},
         "6@1.2/2 6@1.1/2"},
        {"shortfall from the newest",
         [&](int p) {
             // A count of 5 takes all 4 of the newest receipt and 1 of the older one; the lines
             // are still written oldest first.
             sanemt(p, nod, 6, v1, "F", 1.2);
             sanemt(p, nod, 4, v2, "F", 1.1);
         },
         {{5, 2}},
         "1@1.2/2 4@1.1/2"},
        {"no source at all", [&](int) {}, {{3, 2}}, "3@0/2"},
        {"book 0 with a last purchase price",
         [&](int p) {
             // Receiving 2 and selling 2 leaves nothing to cover the count, so all 3 take the last
             // purchase price, 1.5, instead of the 0 used when there was never a receipt.
             sanemt(p, nod, 2, v1, "F", 1.5);
             pardot(p, nod, 2, v2);
         },
         {{3, 2}},
         "3@1.5/2"},
        {"equal neighbours joined",
         [&](int p) {
             sanemt(p, nod, 6, v1, "F", 1.2);
             sanemt(p, nod, 4, v2, "F", 1.2);
         },
         {{10, 2}},
         "10@1.2/2"},
        {"movements of the act's day count",
         [&](int p) {
             sanemt(p, nod, 6, v1, "F", 1.2);
             sanemt(p, nod, 4, QDate(2026, 3, 10), "F", 1.1);
         },
         {{10, 2}},
         "6@1.2/2 4@1.1/2"},
        {"two sale prices, each against the whole book",
         [&](int p) {
             // Sale price 2 takes 3 of the 4 newest. Sale price 2.5 starts from the full book
             // again, with all 4 at 1.1 and 4 of the 6 at 1.2; a shared book would have had only 1
             // left at 1.1.
             sanemt(p, nod, 6, v1, "F", 1.2);
             sanemt(p, nod, 4, v2, "F", 1.1);
         },
         {{3, 2}, {8, 2.5}},
         "3@1.1/2 4@1.2/2.5 4@1.1/2.5"},
    };
    for (const Gadijums& g : gadijumi) {
        SCOPED_TRACE(g.nosaukums);
        const int p = prece("A");
        g.vesture(p);
        const int a = akts();
        for (const auto& [d, pc] : g.skaits)
            rinda(a, p, d / 2, pc), rinda(a, p, d / 2, pc, 1);
        commit();
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        {
            // stopped at its first group (the old lines already deleted), it keeps the act as it was
            const testlib::TabuluNospiedums bija = testlib::nospiedums(c());
            ui::RecordingProgress stop;
            stop.cancelAfter = 1;
            EXPECT_THROW(SadalitPaIepirkumaCenam(d, c(), d.LietotajaDati(), a, true, stop), core::Cancelled);
            EXPECT_EQ(testlib::atskiribas(bija, testlib::nospiedums(c())), QStringList());
        }
        SadalitPaIepirkumaCenam(d, c(), d.LietotajaDati(), a, true);
        EXPECT_EQ(rindas(a), QString::fromUtf8(g.rezultats));
        const QString tek = tekosie();
        // The stock was read before this rebuild, so equal figures mean that the split itself kept
        // the current stock in step with the lines it rewrote.
        PrarekinatTekAtlikumus(GalvenaisSavienojums(d), d.TRAN_APREKINS());
        EXPECT_EQ(tekosie(), tek);
        // The next case needs an empty history. The log is kept, because the check after the loop
        // counts it over all the cases: one row for each, although each calls the split twice, so
        // the cancelled run must leave none.
        izpildit("DELETE FROM O_PRATL_PRC");
        izpildit("DELETE FROM O_PRATL_PAV");
        izpildit("DELETE FROM O_PRECE");
        izpildit("DELETE FROM O_PRCOUT");
        commit();
    }
    EXPECT_EQ(
        skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE PIEZIMES = 'Atlikumu sadalīšana pa iep.cenām'"),
        std::size(gadijumi));
}

TEST_F(AktaSadalisanaTest, AtteikumiUnKluda) {
    const int p = prece("A");
    sanemt(p, nod, 6, QDate(2026, 2, 1), "F", 1.2);
    const int a = akts();
    EXPECT_EQ(SadalisanasAtteikums(d, c(), d.LietotajaDati(), a)->teksts, "Nav datu ko sadalīt !!!");
    rinda(a, p, 4);
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('10.03.2026', 'T')");
    commit();
    EXPECT_EQ(SadalisanasAtteikums(d, c(), d.LietotajaDati(), a)->atslega, "BtDeleteClick12");
    d.LietotajaVards = QStringLiteral("SKAITITAJS");
    d.LietotajaTiesibas = QStringLiteral("15_TFTT"); // no edit right
    // The date lock goes first, so that the missing edit right is what the next refusal reports.
    izpildit("DELETE FROM O_DIENAS");
    commit();
    EXPECT_EQ(SadalisanasAtteikums(d, c(), d.LietotajaDati(), a)->atslega, "AutoIevadeT1");
    d.LietotajaVards = QStringLiteral("ADMIN");
    izpildit("INSERT INTO O_DIENAS (DATUMS, FLAG) VALUES ('10.03.2026', 'T')");
    commit();
    EXPECT_THROW(SadalitPaIepirkumaCenam(d, c(), d.LietotajaDati(), a, false), core::Error);
    izpildit("DELETE FROM O_DIENAS");
    commit();
    // a failure after the delete leaves the old lines and no log row
    izpildit("CREATE EXCEPTION TEST_KLUDA 'neizdevās'");
    commit();
    // Fires on the first new line, when the old ones are already deleted. The exception it names
    // was committed beforehand, in its own step.
    izpildit("CREATE TRIGGER TEST_KLUDA_T FOR O_PRATL_PRC BEFORE INSERT AS BEGIN EXCEPTION TEST_KLUDA; END");
    commit();
    EXPECT_THROW(SadalitPaIepirkumaCenam(d, c(), d.LietotajaDati(), a, true), core::Error);
    commit();
    // 9 * 100 + 4 = 904 packs the purchase price and the quantity of the one old line into a
    // single number.
    EXPECT_EQ(skaitlis("SELECT IEP_CENA * 100 + DAUDZUMS FROM O_PRATL_PRC WHERE ISPRATLPAV = :A", {{"A", a}}),
              904);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'O_PRATL_PRC'"), 0);
}

} // namespace
