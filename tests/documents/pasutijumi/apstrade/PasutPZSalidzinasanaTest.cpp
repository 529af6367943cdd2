/*
 * Tests comparing the lines of chosen orders with the lines of chosen waybills, the two lists the
 * choice is made from, and the spreadsheet of the result. Orders come from the ApstradesVide
 * fixture, while waybills are inserted directly so that prices, markups and dates can be set
 * exactly. Their keys go to PasutPZSalidzinat() as text, with a flag that picks sales waybills
 * (true) or receiving ones (false). Each difference comes back as a row with a status: 1 missing
 * from the waybill, 2 surplus on it, 3 quantity differs, 4 price differs. Goods that agree give no
 * row.
 */
#include "documents/pasutijumi/apstrade/PasutPZSalidzinasanaDati.h"
#include "tests/documents/pasutijumi/apstrade/ApstradesVide.h"

#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/office/SheetReader.h"
#include <QDir>
#include <map>

namespace {

class PasutPZSalidzinasanaTests : public ApstradesVide {
protected:
    // An order line without discount, approved in full.
    int pasRinda(int h, int prece, double daudz, double cena) {
        return rinda(h, prece, daudz, cena, 0, 21, daudz);
    }
    // Inserts only the header of a sales waybill; KOPSUMMA is fixed at 12.5, not summed from
    // lines, and shows up again in the list test as 12.50.
    int izrakstisana(const QString& nr, int klients, const QDate& d = QDate(2026, 12, 11)) {
        return ievietot(
            "INSERT INTO O_PAVOUT (NR_PAVADZ, DATUMS, ISKLIENT, ISNODALA, KOPSUMMA) VALUES (:NR, :D, :K, "
            ":N, 12.5)",
            {{"NR", nr}, {"D", d}, {"K", klients}, {"N", nodA}});
    }
    // PIECENOJ is a markup in percent: a price of 3 with 10 comes out as 3.3 in the comparison.
    void izrRinda(int h, int prece, double daudz, double cena, double piecenoj = 0) {
        izpildit(
            "INSERT INTO O_PRCOUT (ISPAVOUT, ISPRECE, DAUDZUMS, CENA, PIECENOJ) VALUES (:H, :P, :Q, :C, :PC)",
            {{"H", h}, {"P", prece}, {"Q", daudz}, {"C", cena}, {"PC", piecenoj}});
    }
    // The key is the article followed by the status digit, as in "ART-A3". A second row with the
    // same key would replace the first.
    std::map<QString, SalidzinasanasRinda> pecArtikula(const std::vector<SalidzinasanasRinda>& r) {
        std::map<QString, SalidzinasanasRinda> m;
        for (const auto& x : r)
            m[x.ARTIKULS + QString::number(x.STATUSS)] = x;
        return m;
    }
};

// One article per outcome: A differs in quantity, B agrees, C is only ordered, D is only on the
// waybill, and E differs in price (2 against 2.5).
TEST_F(PasutPZSalidzinasanaTests, StatusesPerChoiceAgainstSalesWaybills) {
    const int pc = prece("ART-C"), pd = prece("ART-D"), pe = prece("ART-E");
    const int o = pirkums("P-1", k1);
    pasRinda(o, pa, 3, 10);
    pasRinda(o, pa, 2, 10); // two order lines against one waybill line
    pasRinda(o, pb, 5, 4);
    pasRinda(o, pc, 1, 7);
    pasRinda(o, pe, 1, 2);
    const int w = izrakstisana("W-1", k1);
    izrRinda(w, pa, 4, 10);
    izrRinda(w, pb, 5, 4.004); // equal within 0.005: no row
    izrRinda(w, pd, 2, 3, 10);
    izrRinda(w, pe, 1, 2.5);
    const QString ok = QString::number(o), wk = QString::number(w);

    struct G {
        SalidzinasanasAtlase atlase;
        QStringList rindas; // article and status, in the comparison's order
    };
    // The choice only drops one kind of row: Trukstosas leaves out the surplus, Liekas the
    // missing. Differences in quantity or price stay in all three.
    const G g[] = {{SalidzinasanasAtlase::Visas, {"ART-A3", "ART-C1", "ART-D2", "ART-E4"}},
                   {SalidzinasanasAtlase::Trukstosas, {"ART-A3", "ART-C1", "ART-E4"}},
                   {SalidzinasanasAtlase::Liekas, {"ART-A3", "ART-D2", "ART-E4"}}};
    for (const G& x : g) {
        QStringList r;
        for (const auto& y : PasutPZSalidzinat(c(), ok, wk, true, x.atlase))
            r << y.ARTIKULS + QString::number(y.STATUSS);
        EXPECT_EQ(r, x.rindas) << int(x.atlase);
    }
    auto m = pecArtikula(PasutPZSalidzinat(c(), ok, wk, true, SalidzinasanasAtlase::Visas));
    // the waybill line counts once per order line
    EXPECT_DOUBLE_EQ(m["ART-A3"].DAUDZUMS, 5);
    // The order side adds up to 3 + 2 = 5, while the single waybill line of 4 is met by both order
    // lines: 4 + 4 = 8.
    EXPECT_DOUBLE_EQ(m["ART-A3"].PZ_DAUDZUMS, 8);
    // For sales waybills this field holds the O_PAVOUT key.
    EXPECT_EQ(m["ART-A3"].ISPAVADZ, w);
    EXPECT_EQ(m["ART-A3"].StatussVardiem(), QStringLiteral("Daudzums"));
    // missing: the order's date and number, no waybill, no waybill price
    EXPECT_EQ(m["ART-C1"].NR_PAVADZ, QStringLiteral("P-1"));
    EXPECT_EQ(m["ART-C1"].DATUMS, QDate(2026, 12, 10));
    EXPECT_EQ(m["ART-C1"].ISPAVADZ, 0);
    EXPECT_FALSE(m["ART-C1"].CenaPZ().has_value());
    EXPECT_DOUBLE_EQ(*m["ART-C1"].CenaPasut(), 7);
    // surplus: the waybill's amount with its markup, no ordered price
    EXPECT_NEAR(*m["ART-D2"].CenaPZ(), 3.3, 1e-9);
    EXPECT_FALSE(m["ART-D2"].CenaPasut().has_value());
    EXPECT_EQ(m["ART-D2"].NR_PAVADZ, QStringLiteral("W-1"));
    EXPECT_DOUBLE_EQ(*m["ART-E4"].CenaPZ(), 2.5);
    EXPECT_EQ(m["ART-E4"].KLIENTS, QStringLiteral("Alfa SIA"));
    EXPECT_EQ(m["ART-E4"].NODALA, QStringLiteral("Noliktava A"));

    // either side without ticks: nothing; a key list that is not keys is refused
    EXPECT_TRUE(PasutPZSalidzinat(c(), {}, wk, true, SalidzinasanasAtlase::Visas).empty());
    EXPECT_TRUE(PasutPZSalidzinat(c(), ok, {}, true, SalidzinasanasAtlase::Visas).empty());
    EXPECT_THROW(
        PasutPZSalidzinat(c(), ok + "); DELETE FROM O_PASPAV; --", wk, true, SalidzinasanasAtlase::Visas),
        core::Error);

    // an order without lines lists only the waybill's goods, as surplus
    const int tuksa = pirkums("P-2", k1);
    QStringList r;
    for (const auto& y :
         PasutPZSalidzinat(c(), QString::number(tuksa), wk, true, SalidzinasanasAtlase::Visas))
        r << y.ARTIKULS + QString::number(y.STATUSS);
    // The chosen order has nothing to match, so each waybill line becomes surplus, B included.
    // This differs from choosing no order at all, which gives an empty result.
    EXPECT_EQ(r, (QStringList{"ART-A2", "ART-B2", "ART-D2", "ART-E2"}));
}

TEST_F(PasutPZSalidzinasanaTests, ReceivingWaybillsForOtherClients) {
    izpildit("UPDATE N_KLIENT SET PIRCEJS='F' WHERE ISN=:K", {{"K", k2}});
    const int o = pasutijums("S-1", QDate(2026, 12, 10), "ISKLIENT=:K", {{"K", k2}});
    pasRinda(o, pa, 10, 5);
    const int w =
        ievietot("INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_PAVADZ, DAT_SANEM, ISKLIENT, ISNODALA, KOPSUMMA) "
                 "VALUES ('R-1', '09.12.2026', '12.12.2026', :K, :N, 40)",
                 {{"K", k2}, {"N", nodA}});
    const int l =
        ievietot("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, ATLAIDE) VALUES (:H, :P, 10, "
                 "5, -10)",
                 {{"H", w}, {"P", pa}});
    // prices compare before the discount: the same 5.00 gives no row
    const QString ok = QString::number(o), wk = QString::number(w);
    // The line's 10 % discount would make 4.50 of the 5.00 price; it must not count as a price
    // difference.
    EXPECT_TRUE(PasutPZSalidzinat(c(), ok, wk, false, SalidzinasanasAtlase::Visas).empty());
    izpildit("UPDATE O_PRECE SET CENA = 5.5 WHERE ISN = :L", {{"L", l}});
    const auto r = PasutPZSalidzinat(c(), ok, wk, false, SalidzinasanasAtlase::Visas);
    ASSERT_EQ(r.size(), 1u);
    // the waybill's date and its amount after the discount
    EXPECT_EQ(r[0].STATUSS, 4);
    // The waybill's own date, DAT_PAVADZ, not the received day of 12 December.
    EXPECT_EQ(r[0].DATUMS, QDate(2026, 12, 9));
    // The difference is found on 5.50 against 5.00, but the price shown is after discount: 5.5
    // less 10 % is 4.95.
    EXPECT_DOUBLE_EQ(*r[0].CenaPZ(), 4.95);
}

// The entries are fixed-width text, so the expected strings pad the number to 15 characters and
// the client to 40.
TEST_F(PasutPZSalidzinasanaTests, ListsByPeriodClientAndDepartmentWithCharacterWidths) {
    pirkums("P-1", k3, QDate(2026, 12, 10));
    const int vecs = pirkums("P-0", k3, QDate(2026, 11, 30));
    const int cits = pirkums("P-2", k1, QDate(2026, 12, 12));
    const int w = izrakstisana("W-1", k3);
    izpildit("INSERT INTO O_PAVADZ (NR_PAVADZ, DAT_PAVADZ, DAT_SANEM, ISKLIENT, ISNODALA) VALUES ('R-1', "
             "'01.12.2026', '11.12.2026', :K, :N)",
             {{"K", k3}, {"N", nodA}});
    const auto p = SalidzinasanasPasutijumi(c(), QDate(2026, 12, 1), QDate(2026, 12, 31), k3, nodA);
    ASSERT_EQ(p.size(), 1u);
    // The name contains "ā", one character but two bytes in UTF-8; padding by bytes would shift
    // the columns after it.
    const QString klients = QStringLiteral("Beta filiāle");
    EXPECT_EQ(p[0].teksts, QStringLiteral("10.12 %1       0.00 %2   |%3")
                               .arg(QStringLiteral("P-1").leftJustified(15), klients.leftJustified(40))
                               .arg(p[0].isn));
    // all clients: newest first; the old one stays outside the period
    const auto visi = SalidzinasanasPasutijumi(c(), QDate(2026, 12, 1), QDate(2026, 12, 31), 0, 0);
    ASSERT_EQ(visi.size(), 2u);
    // 12 December comes before 10 December, although it was entered last.
    EXPECT_EQ(visi[0].isn, cits);
    EXPECT_NE(visi[1].isn, vecs);
    EXPECT_TRUE(SalidzinasanasPasutijumi(c(), QDate(2026, 12, 1), QDate(2026, 12, 31), k3, nodB).empty());

    const auto s = SalidzinasanasPavadzimes(c(), QDate(2026, 12, 1), QDate(2026, 12, 31), k3, nodA, true);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].isn, w);
    // Waybill entries print the year in the date, order entries only day and month.
    EXPECT_TRUE(s[0].teksts.startsWith(QStringLiteral("11.12.2026 ") +
                                       QStringLiteral("W-1").leftJustified(15) +
                                       QStringLiteral("      12.50 ")));
    // receiving waybills by their received day
    const auto r = SalidzinasanasPavadzimes(c(), QDate(2026, 12, 11), QDate(2026, 12, 11), k3, 0, false);
    // The period is a single day and includes both ends. R-1 is dated 1 December but was received
    // on the 11th, so only the received day can bring it in.
    ASSERT_EQ(r.size(), 1u);
    EXPECT_TRUE(r[0].teksts.startsWith(QStringLiteral("11.12.2026 R-1 ")));
}

// Writes the comparison to a file and reads it back with SheetReader, so the test checks what was
// really stored.
TEST_F(PasutPZSalidzinasanaTests, SpreadsheetHoldsTheRowsAndAFailureIsNoSuccess) {
    const int pc = prece("ART-C");
    const int o = pirkums("P-1", k1);
    pasRinda(o, pa, 3, 10);
    pasRinda(o, pc, 1, 7);
    const int w = izrakstisana("W-1", k1);
    izrRinda(w, pa, 2, 10);
    const auto rindas =
        PasutPZSalidzinat(c(), QString::number(o), QString::number(w), true, SalidzinasanasAtlase::Visas);
    // A differs in quantity (3 against 2) and C is missing from the waybill.
    ASSERT_EQ(rindas.size(), 2u);
    const QString fails = mape.filePath(QStringLiteral("PasutPZSalidzinasana.XLSX"));
    ASSERT_TRUE(PasutPZSalidzinasanaXlsx(rindas, fails));
    office::SheetTable t;
    ASSERT_TRUE(office::SheetReader::readSheet(fails, {}, t));
    EXPECT_EQ(t.fieldNames, (QStringList{"ARTIKULS", "PRECE", "DAUDZ_PASUTITS", "DAUDZ_SANEMTS", "CENA_PASUT",
                                         "CENA_PZ", "STATUSS", "KLIENTS", "DATUMS", "PZ_NUMURS", "NODALA"}));
    // Stops the test on a wrong row count, since the loop below indexes the rows directly.
    ASSERT_EQ(t.rows.size(), 2);
    for (int i = 0; i < 2; ++i) {
        const SalidzinasanasRinda& r = rindas[size_t(i)];
        EXPECT_EQ(t.rows[i][0].toString(), r.ARTIKULS);
        EXPECT_DOUBLE_EQ(t.rows[i][2].toDouble(), r.DAUDZUMS);
        EXPECT_DOUBLE_EQ(t.rows[i][3].toDouble(), r.PZ_DAUDZUMS);
        EXPECT_EQ(t.rows[i][6].toString(), r.StatussVardiem());
        // Comparing with a QVariant that holds a QDate makes a date stored as plain text fail.
        EXPECT_EQ(t.rows[i][8], QVariant(r.DATUMS)); // a date cell
        EXPECT_EQ(t.rows[i][9].toString(), r.NR_PAVADZ);
    }
    // a file the writer cannot replace: reported as failure
    QDir(mape.path()).mkdir(QStringLiteral("aiznemts.XLSX"));
    // A directory already has this name, so no file can be put there. The function must answer
    // false.
    EXPECT_FALSE(PasutPZSalidzinasanaXlsx(rindas, mape.filePath(QStringLiteral("aiznemts.XLSX"))));
}

} // namespace
