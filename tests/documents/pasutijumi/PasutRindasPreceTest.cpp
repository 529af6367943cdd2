/*
 * Tests what an order line receives when goods are chosen: the article lookup, VAT, discount,
 * price list and certificate, and then the plain calculations for quantity steps, markup and kinds
 * times quantity. The database tests make goods through one helper, add an order where the loading
 * needs one, commit, and call the loading functions with the order key, the goods key and a
 * settings object.
 */
#include "documents/pasutijumi/PasutRindasPrece.h"
#include "documents/pasutijumi/VeiduIevadsForm.h"
#include "tests/documents/pasutijumi/PasutijumuVide.h"

namespace {

class PasutRindasPreceTests : public PasutijumuVide {
protected:
    // Makes goods with a fresh article, X1, X2 and so on, then applies kol as the SET list of an
    // UPDATE. The parameter name P is taken by the goods key, so par must use other names. Nothing
    // is committed here; the test does that.
    int precei(const QString& kol, const db::Params& par = {}) {
        const int p = prece(QStringLiteral("X%1").arg(++m_n));
        db::Params visi = par;
        visi.set("P", p);
        izpildit("UPDATE N_KLPREC SET " + kol + " WHERE ISN=:P", visi);
        return p;
    }
    int m_n = 0;
};

TEST_F(PasutRindasPreceTests, ArticleForms) {
    const QString gars = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    const int p = precei("ARTIKULS='PIRMAIS', ARTIKULS3='tresais', ARTIKULS6=:G, ARTIKULS7=:G7",
                         {{"G", gars.left(25)}, {"G7", QString(gars + gars).left(50)}});
    commit();
    struct {
        QString teksts;
        int prece;
    } gadijumi[] = {
        {"TRESAIS", p},                   // the third article, letter case ignored
        {gars, p},                        // more than 25 characters: the first 25 count
        {QString(gars + gars + "xx"), p}, // the seventh by its first 50
        {"NAV", 0},
        {"", 0},
    };
    for (const auto& g : gadijumi)
        EXPECT_EQ(PasutPreceParArtikulu(c(), g.teksts), g.prece) << g.teksts.toStdString();
    PasutPrecesVide v;
    const int h = pasutijums("1", QDate(2024, 3, 5));
    EXPECT_EQ(PasutIeladetRindasPreci(c(), d.LietotajaDati(), d.FirmasDati(), h, p, v).artikuls,
              QStringLiteral("PIRMAIS"));
}

// The exemption needs both a client flag and order kind 2: either flag set to T gives 0 there,
// while kind 3 keeps the goods' 21 and so do empty flags.
TEST_F(PasutRindasPreceTests, VatByOrderKindAndClientExemption) {
    const int p = precei("NODOKLIS=21");
    struct {
        const char* nav1;
        const char* nav2;
        int veids;
        double nodoklis;
    } gadijumi[] = {
        {"T", "F", 2, 0}, {"F", "T", 2, 0}, {"T", "F", 3, 21}, {"", "", 2, 21}, {"F", "F", 1, 21}};
    for (const auto& g : gadijumi) {
        izpildit("UPDATE N_KLIENT SET NAVAPGRNOD=:A, NAVAPGRNOD2=:B WHERE ISN=:K",
                 {{"A", QString::fromLatin1(g.nav1)}, {"B", QString::fromLatin1(g.nav2)}, {"K", k1}});
        const int h = pasutijums("V", QDate(2024, 3, 5), "PIEGADPIRCEJS=:V", {{"V", g.veids}});
        commit();
        EXPECT_EQ(PasutIeladetRindasPreci(c(), d.LietotajaDati(), d.FirmasDati(), h, p, {}).nodoklis,
                  g.nodoklis)
            << g.nav1 << g.nav2 << g.veids;
    }
}

TEST_F(PasutRindasPreceTests, PriceByOrderKind) {
    const int p = precei("NODOKLIS=21, PARDCENA1=10");
    struct {
        int veids;
        bool atlaide, cena;
    } gadijumi[] = {{2, true, true}, {3, false, true}, {1, false, false}, {4, false, false}};
    for (const auto& g : gadijumi) {
        const int h = pasutijums("K", QDate(2024, 3, 5), "PIEGADPIRCEJS=:V, ISNODALAUZ=:U",
                                 {{"V", g.veids}, {"U", nodB}});
        commit();
        PasutPrecesVide v;
        v.atlaide = -3;
        const PasutPrecesIelade r = PasutIeladetRindasPreci(c(), d.LietotajaDati(), d.FirmasDati(), h, p, v);
        SCOPED_TRACE(g.veids);
        // a buyer order takes the lookup's discount, a transfer keeps the line's; only they propose a price
        EXPECT_EQ(r.atlaide.has_value(), g.atlaide);
        EXPECT_EQ(r.cena != 0, g.cena) << r.cena;
        // The price list is filled and has a selected entry even for kinds 1 and 4, which propose
        // no price.
        EXPECT_FALSE(r.cenas.isEmpty());
        EXPECT_GE(r.izveleta, 0);
    }
}

TEST_F(PasutRindasPreceTests, SupplierPricesAndHiddenPurchasePrices) {
    const int p = precei("NODOKLIS=21");
    const int h = pasutijums("S", QDate(2024, 3, 5));
    commit();
    // never bought and no new purchase price: only the line's price, selected
    auto [cenas, i] = PasutPiegadatajaCenas(c(), p, k1, 0, 21, false);
    EXPECT_EQ(cenas, QStringList{"0.00"});
    EXPECT_EQ(i, 0);
    // Books a receipt from client k1 on the given date with one piece at the given price, without
    // VAT or discount. The parameter d hides the fixture's d inside the lambda.
    const auto sanemt = [&](const char* d, double cena) {
        const int pz = ievietot("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, DAT_SANEM) VALUES (:K, :N, :D)",
                                {{"K", k1}, {"N", nodA}, {"D", QString::fromLatin1(d)}});
        izpildit(
            "INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, CENA, NODOKLIS, ATLAIDE) VALUES (:H, :P, 1, "
            ":C, 0, 0)",
            {{"H", pz}, {"P", p}, {"C", cena}});
    };
    sanemt("2024-01-01", 2.5);
    sanemt("2024-02-01", 3);
    sanemt("2024-03-01", 2.5);
    commit();
    std::tie(cenas, i) = PasutPiegadatajaCenas(c(), p, k1, 2.5, 21, false);
    EXPECT_EQ(cenas, (QStringList{"2.5", "3", "2.5"}));
    EXPECT_EQ(i, 2); // the older of two equal prices
    izpildit("UPDATE N_KLPREC SET NEWIEPCENA=2 WHERE ISN=:P", {{"P", p}});
    commit();
    std::tie(cenas, i) = PasutPiegadatajaCenas(c(), p, k1, 2.5, 21, true);
    // The new purchase price 2 goes in with VAT, 2 * 1.21 = 2.42, at the end of the list, and is
    // selected although 2.5 still matches older entries.
    EXPECT_EQ(cenas.last(), QStringLiteral("2.42"));
    EXPECT_EQ(i, 3);

    PasutPrecesVide v;
    v.neraditIepCenu = true;
    const PasutPrecesIelade r = PasutIeladetRindasPreci(c(), d.LietotajaDati(), d.FirmasDati(), h, p, v);
    // Hidden purchase prices leave nothing to pick, so the price is 0 despite the receipts and the
    // new price above.
    EXPECT_TRUE(r.cenas.isEmpty());
    EXPECT_EQ(r.cena, 0);
}

TEST_F(PasutRindasPreceTests, QuantityStepsCertificatesAndMarkup) {
    // Steps are multiples of the box size: without a maximum there are fifty, up to 50 * 6 = 300,
    // and a maximum of 20 stops them at 18 because 24 would exceed it.
    QStringList soli = PasutDaudzumuSoli(6, 0);
    ASSERT_EQ(soli.size(), 50);
    EXPECT_EQ(soli.first(), QStringLiteral("6.000"));
    EXPECT_EQ(soli.last(), QStringLiteral("300.000"));
    EXPECT_EQ(PasutDaudzumuSoli(6, 20), (QStringList{"6.000", "12.000", "18.000"}));
    EXPECT_EQ(PasutDaudzumuSoli(6, -1).size(), 50); // a negative maximum is none
    EXPECT_TRUE(PasutDaudzumuSoli(0, 20).isEmpty());

    const int h = pasutijums("C", QDate(2024, 3, 5), "PIEGADPIRCEJS=2");
    const int septini = precei("ISSERTIF1=7");
    const int divpadsmit = precei("ISSERTIF1=12");
    const int ar = precei("ISSERTIF1=0");
    // Both receipts carry the same date, so the date cannot decide between certificates 20 and 30;
    // the one written last is expected.
    for (int s : {20, 30}) {
        const int pz =
            ievietot("INSERT INTO O_PAVADZ (ISKLIENT, ISNODALA, DAT_SANEM) VALUES (:K, :N, '2024-01-01')",
                     {{"K", k1}, {"N", nodA}});
        izpildit("INSERT INTO O_PRECE (ISPAVADZ, ISPRECE, DAUDZUMS, ISSERTIF) VALUES (:H, :P, 1, :S)",
                 {{"H", pz}, {"P", ar}, {"S", s}});
    }
    commit();
    PasutPrecesVide v;
    EXPECT_FALSE(PasutIeladetRindasPreci(c(), d.LietotajaDati(), d.FirmasDati(), h, septini, v).sertifikats);
    EXPECT_EQ(PasutIeladetRindasPreci(c(), d.LietotajaDati(), d.FirmasDati(), h, divpadsmit, v).sertifikats,
              12);
    v.sertifFifo = true;
    EXPECT_EQ(PasutIeladetRindasPreci(c(), d.LietotajaDati(), d.FirmasDati(), h, ar, v).sertifikats, 30);
    // Both receipts belong to nodA, so nodB has no certificate to offer.
    EXPECT_EQ(PasutIzveletiesSertifikatu(c(), ar, nodB, "F", QDate(2024, 3, 5), true), std::nullopt);

    // Markup is (price / purchase price - 1) * 100. Text that is no number counts as 0, which
    // gives -100. With the flag false the price includes VAT, so 3.63 / 1.21 = 3 and 3 / 2 gives
    // 50. A purchase price of 0 yields no result, as nothing can be divided by it.
    EXPECT_NEAR(*PasutPiecenojums(2, QStringLiteral("nav"), true, 21), -100, 1e-9);
    EXPECT_NEAR(*PasutPiecenojums(2, QStringLiteral("3 <AKCIJA !>"), true, 21), 50, 1e-9);
    EXPECT_NEAR(*PasutPiecenojums(2, QStringLiteral("3.63"), false, 21), 50, 1e-9);
    EXPECT_FALSE(PasutPiecenojums(0, QStringLiteral("3"), true, 21));
    EXPECT_EQ(PasutCenaNoPiecenojuma("2", "50", true, 21, 2), QStringLiteral("3"));
    EXPECT_EQ(PasutCenaNoPiecenojuma("2", "50", false, 21, 2), QStringLiteral("3.63"));
    EXPECT_FALSE(PasutCenaNoPiecenojuma("2", "x", false, 21, 2));
}

TEST(VeiduIevads, KindsTimesQuantityPerKind) {
    // Spaces around a number are dropped and a decimal comma is accepted, 3 * 1.5 = 4.5, while the
    // note keeps the comma as typed.
    const std::optional<VeiduDaudzums> v = VeiduDaudzumsNo(QStringLiteral(" 3 "), QStringLiteral("1,5"));
    ASSERT_TRUE(v);
    EXPECT_DOUBLE_EQ(v->daudzums, 4.5);
    EXPECT_EQ(v->piezimes, QStringLiteral("VEIDU.SK=3|SK.VEIDĀ=1,5"));
    EXPECT_FALSE(VeiduDaudzumsNo(QStringLiteral("x"), QStringLiteral("2")));
    EXPECT_FALSE(VeiduDaudzumsNo(QStringLiteral("2"), QString()));
}

} // namespace
