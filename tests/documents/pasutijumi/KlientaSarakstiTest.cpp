/*
 * Checks two lists kept per client: goods found in the client's orders but not in the current one,
 * and waybills still unpaid. Each test writes its rows into the fixture's database, compares the
 * vector the query function returns, then loads a form for the same client and reads its grid
 * cells. A form needs its keys set before Ieladet, and Ieladet before its cells are read.
 */
#include "documents/pasutijumi/NepasutitasZovadeForm.h"
#include "documents/pasutijumi/NesamaksatasPZForm.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"
#include "tests/testlib/WindowDriver.h"

#include <QTableWidget>

namespace {

class KlientaSaraksti : public PasutijumuVide {};

// A client with 5 orders: goods A on lines of two of them (twice in one), B only in the current
// order, C in one other order; another client's orders never count.
TEST_F(KlientaSaraksti, UnorderedGoodsCountTheClientsOrders) {
    const int a = prece("A-1"), b = prece("B-1"), c3 = prece("C-1");
    // With name and article made equal, the comparisons with "A-1" hold whichever of the two
    // columns fills prece.
    izpildit("UPDATE N_KLPREC SET GNOS = ARTIKULS");
    std::vector<int> h;
    for (int i = 0; i < 5; ++i)
        h.push_back(pasutijums(QStringLiteral("N%1").arg(i), QDate(2024, 3, 1 + i)));
    rinda(h[0], a, 1);
    rinda(h[1], a, 1);
    rinda(h[1], a, 2);
    rinda(h[2], c3, 1);
    rinda(h[4], b, 1);
    const int cits =
        pasutijums(QStringLiteral("X"), QDate(2024, 3, 1), QStringLiteral("ISKLIENT=:K"), {{"K", k2}});
    rinda(cits, c3, 1);
    // The current order h[4] holds only B, so B drops out and A and C remain.
    const std::vector<NepasutitaPrece> r = NepasutitasPreces(c(), k1, h[4]);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].prece, "A-1");
    EXPECT_EQ(r[0].pasutSk, 3); // a goods item twice on one order counts twice
    // The five orders less the 3 lines counted above give 2; for C it is 5 - 1 = 4.
    EXPECT_EQ(r[0].nepasutitsReizes, 2);
    EXPECT_EQ(r[1].prece, "C-1");
    EXPECT_EQ(r[1].pasutSk, 1);
    EXPECT_EQ(r[1].nepasutitsReizes, 4);
    // the current order holding A hides it
    EXPECT_EQ(NepasutitasPreces(c(), k1, h[1]).size(), 2u); // B and C
    EXPECT_EQ(NepasutitasPreces(c(), k1, h[1])[0].prece, "B-1");

    testlib::useTestFont();
    TNepasutitasZovade* f = GetNepasutitasZovade(nullptr, d);
    f->IsKlients = k1;
    f->IsPaspav = h[4];
    f->Ieladet();
    testlib::showAndSettle(f);
    EXPECT_EQ(f->grdNepasutitZovade->rowCount(), 2);
    // Column 2 shows how often A was not ordered, 2, and not its 3 order lines.
    EXPECT_EQ(f->grdNepasutitZovade->item(0, 2)->text(), "2");
    EXPECT_EQ(testlib::clippedTexts(f), QStringList());
    EXPECT_EQ(testlib::disabledCommands(f), QStringList());
    delete NepasutitasZovade;
}

TEST_F(KlientaSaraksti, UnpaidWaybillsAroundTheCent) {
    // A shortfall far below a cent counts as paid (99.9999999 of 100), a whole cent does not
    // (99.99). With nothing paid, a sum of 0.01 is listed and a sum of 0 is not.
    const struct {
        const char* nr;
        double kopsumma;
        QVariant apmaksats;
        bool redzama;
    } pz[] = {
        {"PAID", 100.00, 100.00, false},  {"PAID-F", 100.00, 99.9999999, false},
        {"OVER", 100.00, 120.00, false},  {"CENT", 100.00, 99.99, true},
        {"NONE", 0.01, QVariant(), true}, {"ZERO", 0.0, QVariant(), false},
    };
    // Dates rise with the index, so NONE (5 January) is newer than CENT (4 January). An invalid
    // QVariant is bound as an empty db::Value, not as 0.
    for (int i = 0; i < int(std::size(pz)); ++i)
        ievietot("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, KOPSUMMA, APMAKS_SUM) "
                 "VALUES (:K, :N, :D, :NR, :S, :A)",
                 {{"K", k1},
                  {"N", nodA},
                  {"D", QDate(2024, 1, 1 + i)},
                  {"NR", QString::fromLatin1(pz[i].nr)},
                  {"S", pz[i].kopsumma},
                  {"A", pz[i].apmaksats.isValid() ? db::Value(pz[i].apmaksats.toDouble()) : db::Value()}});
    // This waybill is unpaid and newer than the rest, so it would head the list if the client were
    // not taken into account.
    ievietot("INSERT INTO O_PAVOUT (ISKLIENT, ISNODALA, DATUMS, NR_PAVADZ, KOPSUMMA) VALUES (:K, :N, "
             "'2024-02-01', 'CITS', 50)",
             {{"K", k2}, {"N", nodA}});
    const std::vector<NesamaksataPavadzime> r = NesamaksatasPavadzimes(c(), k1);
    QStringList nr;
    for (const auto& p : r)
        nr << p.numurs;
    EXPECT_EQ(nr, (QStringList{"NONE", "CENT"})); // newest first

    testlib::useTestFont();
    TNesamaksatasPZ* f = GetNesamaksatasPZ(nullptr, d);
    f->IsKlients = k1;
    f->Ieladet();
    testlib::showAndSettle(f);
    // Row 1 is CENT with its full sum, not the missing cent; row 0 is NONE, dated the 5th.
    EXPECT_EQ(f->DBGrid1->item(1, 2)->text(), "100.00");
    EXPECT_EQ(f->DBGrid1->item(0, 0)->text(), "05.01.2024");
    EXPECT_EQ(testlib::clippedTexts(f), QStringList());
    delete NesamaksatasPZ;
}

} // namespace
