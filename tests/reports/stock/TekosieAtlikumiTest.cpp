/*
 * Puts four known rows into the current stock table and checks what two inventory act forms print
 * from them. SetUp fixes balances, prices, VAT and box size; sagatavot then sets a form's options
 * and prepares its document. The tests compare single columns through teksts and the whole
 * document with a golden dump, so a change to the stock rows or card prices also changes the
 * expected texts and both golden files.
 */
#include "tests/reports/stock/KrajumuFixture.h"

#include "platform/report/Render.h"
#include "reports/stock/PrInvAktsIepPardForm.h"
#include "reports/stock/PrInvAktsSkKasteForm.h"
#include "tests/testlib/FormasSesija.h"

namespace {

// Current stock set directly: water 30 (approved) and -6 (not) in the warehouse, bread 7 in the
// shop, timber -3 never received; water sells at 12.10 with 21 % VAT and comes 12 to a box.
class TekosieTests : public KrajumuTests {
protected:
    void SetUp() override {
        KrajumuTests::SetUp();
        db::SaveScope save(z.conn());
        // Rows already in the table would add to the balances, so it is emptied and only the rows
        // below count.
        exec("DELETE FROM O_TEKATLIK");
        // Water has two rows that differ only in NELEGALIZ, so the approval choice decides its
        // balance: 0 takes both, 30 - 6 = 24; 1 takes the approved 30; 2 takes the unapproved -6.
        const struct {
            qint64 prece, nodala;
            const char* f;
            double q;
        } rindas[] = {{udens, nodala, "F", 30},
                      {udens, nodala, "T", -6},
                      {maize, veikals, "F", 7},
                      {koks, nodala, "F", -3}};
        for (const auto& r : rindas)
            exec(QStringLiteral(
                     "INSERT INTO O_TEKATLIK (ISPRECE, ISNODALA, NELEGALIZ, ATLIKUMS) VALUES (%1, %2, "
                     "'%3', %4)")
                     .arg(r.prece)
                     .arg(r.nodala)
                     .arg(QLatin1String(r.f))
                     .arg(r.q));
        // The card price includes VAT: 12.10 / 1.21 = 10.000 is what the variant without VAT
        // prints, and 2.42 / 1.21 = 2.000 for bread.
        exec(QStringLiteral(
                 "UPDATE N_KLPREC SET PARDCENA1 = 12.10, NODOKLIS = 21, SKKASTE = 12 WHERE ISN = %1")
                 .arg(udens));
        exec(QStringLiteral("UPDATE N_KLPREC SET PARDCENA1 = 2.42, NODOKLIS = 21 WHERE ISN = %1").arg(maize));
        save.commit();
    }
    // Sets every option on each call, because the tests prepare one form several times and a
    // choice left from the previous case would carry over. The clock is fixed to keep the run's
    // date and time out of the golden dumps. The period has no first day, only the balance date as
    // its end.
    template <class F> rep::Document sagatavot(F* f, int veids, int apst, bool negativie, int kartosana = 1) {
        f->QuickRep1.clock = [] { return QDateTime(QDate(2024, 4, 2), QTime(9, 30)); };
        f->UzstaditPeriodu({}, marts31);
        f->UzstaditKartosanu(kartosana);
        f->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), veids);
        f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), apst);
        f->UzstaditOpciju(QStringLiteral("TikaiNegativie"), negativie);
        return testlib::arSesiju(*f).prepare();
    }
    // Joins a column's texts with a bar, so one comparison checks the values, their order and the
    // empty cells.
    QString teksts(const rep::Document& d, const char* el) {
        return textsOf(d, QString::fromLatin1(el)).join('|');
    }
};

// Purchase prices up to the balance date (water 0.40, bread 1.00 by its transfer; timber never
// received) beside sale prices with VAT or without.
TEST_F(TekosieTests, PurchaseAndSalePrices) {
    TPrInvAktsIepPard forma(z.conn());
    TPrInvAktsIepPard* f = &forma;
    // Totals are balance times price, summed over the lines. Without VAT the purchase total is 7 x
    // 1.00 + 24 x 0.40 = 16.60 and the sale total 7 x 2.00 + 24 x 10.00 = 254.00. The
    // negative-only case tests the summed balance: water stays out at 24 although one of its rows
    // is -6.
    const struct {
        const char* nosaukums;
        int veids, apst;
        bool negativie;
        const char* preces;
        const char* atlikumi;
        const char* iepCenas;
        const char* pardCenas;
        const char* summas; // balance, purchase and sale totals
    } gadijumi[] = {
        {"bez PVN", 9, 0, false, "Kokmateriāli|Maize|Ūdens 0,5 l", "-3.000|7.000|24.000",
         "0.00000|1.00000|0.40000", "0.000|2.000|10.000", "28.00|16.60|254.00"},
        {"ar PVN", 8, 0, false, "Kokmateriāli|Maize|Ūdens 0,5 l", "-3.000|7.000|24.000",
         "0.00000|1.21000|0.48400", "0.000|2.420|12.100", "28.00|20.09|307.34"},
        {"neapstiprinātās", 9, 2, false, "Ūdens 0,5 l", "-6.000", "0.40000", "10.000", "-6.00|-2.40|-60.00"},
        {"tikai negatīvie", 9, 0, true, "Kokmateriāli", "-3.000", "0.00000", "0.000", "-3.00|0.00|0.00"},
    };
    QString visi;
    for (const auto& g : gadijumi) {
        const rep::Document d = sagatavot(f, g.veids, g.apst, g.negativie);
        EXPECT_EQ(teksts(d, "PRECE"), QString::fromUtf8(g.preces)) << g.nosaukums;
        EXPECT_EQ(teksts(d, "Atlikums"), QString::fromUtf8(g.atlikumi)) << g.nosaukums;
        EXPECT_EQ(teksts(d, "IepCena"), QString::fromUtf8(g.iepCenas)) << g.nosaukums;
        EXPECT_EQ(teksts(d, "CalcPardCena"), QString::fromUtf8(g.pardCenas)) << g.nosaukums;
        EXPECT_EQ(teksts(d, "QRExpr3") + '|' + teksts(d, "QRExpr1") + '|' + teksts(d, "QRExpr2"),
                  QString::fromUtf8(g.summas))
            << g.nosaukums;
        // All cases go into one golden text, so their order and names are part of it.
        visi += QStringLiteral("### %1\n").arg(QString::fromUtf8(g.nosaukums)) + rep::dump(d);
    }
    EXPECT_TRUE(testlib::matchesGolden(visi, "tests/reports/stock/golden/inv_akts_iep_pard.dump"));
}

TEST_F(TekosieTests, BalancesInBoxes) {
    TPrInvAktsSkKaste forma(z.conn());
    TPrInvAktsSkKaste* f = &forma;
    rep::Document d = sagatavot(f, 13, 0, false, 2); // by group: by name here
    EXPECT_TRUE(testlib::matchesGolden(rep::dump(d), "tests/reports/stock/golden/inv_akts_sk_kaste.dump"));
    EXPECT_EQ(teksts(d, "PRECE"), "Kokmateriāli|Maize|Ūdens 0,5 l");
    EXPECT_EQ(teksts(d, "AtlikKastes"), "||2.000"); // 24 of 12 a box; none without a box size
    // Approved operations only: 30 / 12 = 2.500 boxes.
    d = sagatavot(f, 13, 1, false);
    EXPECT_EQ(teksts(d, "AtlikKastes"), "||2.500");
    // Unapproved only: -6 / 12 = -0.500, and water is the single line left.
    d = sagatavot(f, 13, 2, false);
    EXPECT_EQ(teksts(d, "AtlikKastes"), "-0.500");
    EXPECT_EQ(teksts(d, "shKartinaStatuss"), "Tikai neapstiprinātās operācijas");
}

} // namespace
