#include "documents/pasutijumi/apstrade/PasutEditVirselDati.h"
#include "tests/documents/pasutijumi/apstrade/ApstradesVide.h"

#include "platform/core/Error.h"
#include <cmath>

namespace {

class PasutEditVirselTests : public ApstradesVide {
protected:
    void SetUp() override {
        ApstradesVide::SetUp();
        izpildit("UPDATE N_KLPREC SET ISPRKLIENT = :K, SKKASTE = 12, NEWIEPCENA = 0.8, MIN_PASUT = 24 WHERE "
                 "ISN IN "
                 "(:A, :B)",
                 {{"K", k3}, {"A", pa}, {"B", pb}});
        // an order to the supplier in department A, a web order there, and one in department B (group G1)
        // made out to another client
        oA = pasutijums("A", QDate(2026, 12, 3), "ISKLIENT=:K", {{"K", k3}});
        lA = rinda(oA, pa, 10, 1, 0, 21, 6);
        const int web = pasutijums("W", QDate(2026, 12, 4), "ISKLIENT=:K, WEB_PASUTIJUMS='T'", {{"K", k3}});
        rinda(web, pa, 12, 1, 0, 21, 12);
        oB = pasutijums("B", QDate(2026, 12, 5), "ISNODALA=:N", {{"N", nodB}});
        rinda(oB, pa, 30, 2, -50, 21, 30);
        rinda(oB, pb, 1, 1, 0, 21, 1);
        pasutijums("ārpus", QDate(2026, 11, 30), "ISKLIENT=:K", {{"K", k3}});
        commit();
    }
    VirselAtlase atlase() {
        VirselAtlase a;
        a.No = QDate(2026, 12, 1);
        a.Lidz = QDate(2026, 12, 31);
        a.Piegadatajs = k3;
        return a;
    }
    QStringList rindas(const std::vector<VirselRinda>& r) {
        QStringList s;
        for (const auto& x : r)
            s << QStringLiteral("%1 %2 %3/%4")
                     .arg(x.NODALA)
                     .arg(x.APSTIPRIN_DAUDZ)
                     .arg(x.Kastes.Iepakojums.value_or(-1))
                     .arg(x.Kastes.Korigejamais.value_or(-1));
        return s;
    }
    int oA = 0, oB = 0, lA = 0;
};

TEST(VirselKastes, BoxesAndWholeBoxesHalfToEven) {
    struct G {
        double daudz, kaste, iepak, korig;
    };
    for (const G& g : {G{6, 12, 0.5, 0}, G{18, 12, 1.5, 24}, G{30, 12, 2.5, 24}, G{42, 12, 3.5, 48}}) {
        const VirselKastes k = VirselKastesNo(g.daudz, g.kaste);
        EXPECT_DOUBLE_EQ(*k.Iepakojums, g.iepak) << g.daudz;
        EXPECT_DOUBLE_EQ(*k.Korigejamais, g.korig) << g.daudz;
    }
    EXPECT_FALSE(VirselKastesNo(6, 0).Iepakojums.has_value());
    EXPECT_FALSE(VirselKastesNo(6, 0).Korigejamais.has_value());
    // the stored list: whole keys only
    EXPECT_EQ(VirselNodaluSaraksts(QStringLiteral("3,12,")), (std::vector<qint64>{3, 12}));
    EXPECT_TRUE(VirselNodaluSaraksts(QStringLiteral("3) OR (1=1")).empty());
}

TEST_F(PasutEditVirselTests, GoodsTabRowsHeaderFiguresGroupsAndModes) {
    VirselAtlase a = atlase();
    auto preces = VirselPreces(c(), a);
    ASSERT_EQ(preces.size(), 2u);
    VirselPrece& p = preces[0].ISPRECE == pa ? preces[0] : preces[1];
    // web order counted in the header, the whole period's approved quantity
    EXPECT_DOUBLE_EQ(p.PasutitsKopa, 48);
    EXPECT_DOUBLE_EQ(p.Korigetais, -4);
    EXPECT_DOUBLE_EQ(*p.Iepakojumi, 4);
    EXPECT_DOUBLE_EQ(*p.IepCena, 0.8);
    // the supplier's total: 6 + 12 at 1, 30 at 2 less 50 %, 1 at 1
    EXPECT_DOUBLE_EQ(*p.SummaBezPVN, 49);
    // web lines are no rows, yet count in their department's boxes
    EXPECT_EQ(rindas(VirselNodalasRindas(c(), a, p)),
              (QStringList{"Noliktava A 6 1.5/24", "Veikals B 30 2.5/24"}));
    const auto r = VirselNodalasRindas(c(), a, p);
    EXPECT_DOUBLE_EQ(*r[0].Minimums, 24);
    EXPECT_DOUBLE_EQ(*r[0].Atlikums, 10);

    // group and department list
    a.Grupa = QStringLiteral("g1");
    VirselPrecesSkaitli(c(), a, p);
    EXPECT_DOUBLE_EQ(p.PasutitsKopa, 30);
    EXPECT_EQ(rindas(VirselNodalasRindas(c(), a, p)), (QStringList{"Veikals B 30 2.5/24"}));
    a.Grupa.clear();
    a.Nodalas = {nodA};
    EXPECT_EQ(rindas(VirselNodalasRindas(c(), a, p)), (QStringList{"Noliktava A 6 1.5/24"}));
    a.Nodalas = {nodA * 10 + nodA}; // matched whole, not as text
    EXPECT_TRUE(VirselNodalasRindas(c(), a, p).empty());

    // orders to the supplier: goods of department B's order to another client are left out
    a = atlase();
    a.PiegadatajuRezims = 1;
    preces = VirselPreces(c(), a);
    ASSERT_EQ(preces.size(), 1u);
    EXPECT_EQ(preces[0].ISPRECE, pa);
    // fast mode skips the total, price, minimum and stock, not the boxes
    a.Atrais = true;
    preces = VirselPreces(c(), a);
    EXPECT_FALSE(preces[0].SummaBezPVN.has_value());
    EXPECT_FALSE(preces[0].IepCena.has_value());
    const auto atri = VirselNodalasRindas(c(), a, preces[0]);
    EXPECT_FALSE(atri[0].Atlikums.has_value());
    EXPECT_TRUE(atri[0].Kastes.Iepakojums.has_value());
}

TEST_F(PasutEditVirselTests, DepartmentsTabListsOrdersToSuppliers) {
    VirselAtlase a = atlase();
    const auto n = VirselNodalas(c(), a);
    ASSERT_EQ(n.size(), 2u);
    // department A: its order to the supplier; department B's order is of another kind
    izpildit("UPDATE O_PASPAV SET PIEGADPIRCEJS = 2 WHERE ISN = :H", {{"H", oB}});
    const auto ra = VirselNodalasPreces(c(), a, nodA);
    ASSERT_EQ(ra.size(), 1u);
    EXPECT_EQ(ra[0].ARTIKULS, QStringLiteral("ART-A"));
    EXPECT_DOUBLE_EQ(*ra[0].Kastes.Iepakojums, 0.5); // the web order left out
    EXPECT_TRUE(VirselNodalasPreces(c(), a, nodB).empty());
}

TEST_F(PasutEditVirselTests, RowSavesNewLineOnlyInTheSuppliersOrderAndZeroingWithPackaging) {
    VirselAtlase a = atlase();
    auto preces = VirselPreces(c(), a);
    VirselPrece p = preces[0].ISPRECE == pa ? preces[0] : preces[1];
    auto r = VirselNodalasRindas(c(), a, p);
    ASSERT_TRUE(VirselSaglabatRindu(c(), d.LietotajaDati(), a, p, r[0], 9));
    EXPECT_DOUBLE_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", lA}}), 9);
    // a row without a line: department B has no order to this supplier
    VirselRinda jauna;
    jauna.ISNODALA = nodB;
    const int bija = int(skaitlis("SELECT COUNT(*) FROM O_PASPRC"));
    EXPECT_FALSE(VirselSaglabatRindu(c(), d.LietotajaDati(), a, p, jauna, 5));
    EXPECT_EQ(int(skaitlis("SELECT COUNT(*) FROM O_PASPRC")), bija);
    jauna.ISNODALA = nodA;
    ASSERT_TRUE(VirselSaglabatRindu(c(), d.LietotajaDati(), a, p, jauna, 5));
    EXPECT_DOUBLE_EQ(
        skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISPASPAV=:H AND DAUDZUMS=0", {{"H", oA}}), 5);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT CENA FROM O_PASPRC WHERE ISPASPAV=:H AND DAUDZUMS=0", {{"H", oA}}),
                     0.8);

    izpildit("DELETE FROM O_PASPRC WHERE ISPASPAV = :H AND DAUDZUMS = 0", {{"H", oA}});

    // packaging: 6 units per piece, 2 approved pieces take 12 from the order's packaging lines in turn
    const int tara = prece("TARA");
    izpildit("UPDATE N_KLPREC SET ISDEPOZITATARA = :T, DEPOZITATARADAUDZUMS = 6 WHERE ISN = :P",
             {{"T", tara}, {"P", pa}});
    izpildit("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ = 2 WHERE ISN = :I", {{"I", lA}});
    const int t1 = rinda(oA, tara, 5, 0, 0, 0, 5);
    const int t2 = rinda(oA, tara, 10, 0, 0, 0, 10);
    commit();
    p = VirselPreces(c(), a)[preces[0].ISPRECE == pa ? 0 : 1];
    a.Nodalas = {nodA};
    r = VirselNodalasRindas(c(), a, p);
    // a trigger failing one write leaves every quantity as it was
    izpildit("CREATE EXCEPTION VIRSEL_TESTS 'atteikts'");
    commit();
    izpildit(
        QStringLiteral("CREATE TRIGGER VIRSEL_TESTS_BU FOR O_PASPRC BEFORE UPDATE AS BEGIN IF (NEW.ISN = %1 "
                       "AND NEW.APSTIPRIN_DAUDZ = 3) THEN EXCEPTION VIRSEL_TESTS; END")
            .arg(t2));
    commit();
    EXPECT_THROW(VirselDzestApstiprinato(c(), d.LietotajaDati(), r, &p), core::Error);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", lA}}), 2);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", t1}}), 5);
    izpildit("DROP TRIGGER VIRSEL_TESTS_BU");
    commit();
    VirselDzestApstiprinato(c(), d.LietotajaDati(), r, &p);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", lA}}), 0);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", t1}}), 0);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", t2}}), 3);
    // a factor below 1 takes the approved quantity itself
    izpildit("UPDATE N_KLPREC SET DEPOZITATARADAUDZUMS = 0.5 WHERE ISN = :P", {{"P", pa}});
    izpildit("UPDATE O_PASPRC SET APSTIPRIN_DAUDZ = 2 WHERE ISN = :I", {{"I", lA}});
    p.DEPOZITATARADAUDZUMS = 0.5;
    r[0].APSTIPRIN_DAUDZ = 2;
    VirselDzestApstiprinato(c(), d.LietotajaDati(), r, &p);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT APSTIPRIN_DAUDZ FROM O_PASPRC WHERE ISN=:I", {{"I", t2}}), 1);
}

} // namespace
