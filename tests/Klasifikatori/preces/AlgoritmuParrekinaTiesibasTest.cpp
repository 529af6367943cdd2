#include "Klasifikatori/preces/PardCenuAlgoritmiDati.h"
#include "tests/testlib/AtteiktasRakstisanas.h"
#include "tests/testlib/BibliotekasVide.h"

namespace {

// The goods' prices worked out again from the formula window or a goods card: the formula window's
// run is a change of the goods, the card of a goods item just made recounts it under the right that
// made it, so a user who may add goods but not change them is not refused there.
class AlgoritmuParrekinaTiesibas : public BibliotekasVide {
protected:
    void SetUp() override {
        BibliotekasVide::SetUp();
        p = prece();
        izpildit(
            "UPDATE N_KLPREC SET NEWIEPCENA = 10, PARDCENA1 = 1, CENA1ALGORITM = '<JIC>*2' WHERE ISN = :P",
            {{"P", p}});
        commit();
    }
    int parrekinat(const Lietotajs& l, Darbiba darbiba) {
        return ParrekinatPecAlgoritmiem(c(), l, AlgoritmuApjoms::Prece, p, AlgoritmuCena::Cenas,
                                        ui::noProgress(), {}, darbiba);
    }
    int p = 0;
};

TEST_F(AlgoritmuParrekinaTiesibas, TheRecountAsksTheGoodsRightOfItsCaller) {
    testlib::atteiktasRakstisanas(c(), d.LietotajaDati(),
                                  {{"the formula window", RakstitajaVeids::Preces, Darbiba::Labot,
                                    [&](const Lietotajs& l) {
                                        ParrekinatPecAlgoritmiem(c(), l, AlgoritmuApjoms::Prece, p,
                                                                 AlgoritmuCena::Cenas);
                                    }},
                                   {"a new goods card", RakstitajaVeids::Preces, Darbiba::Jauns,
                                    [&](const Lietotajs& l) { parrekinat(l, Darbiba::Jauns); }}});
}

TEST_F(AlgoritmuParrekinaTiesibas, AUserWhoMayOnlyAddGoodsRecountsTheNewOne) {
    const Lietotajs tikaiJaunas = testlib::arTiesibam(d.LietotajaDati(), QStringLiteral("00_TFTF"));
    EXPECT_EQ(parrekinat(tikaiJaunas, Darbiba::Jauns), 1);
    EXPECT_DOUBLE_EQ(skaitlis("SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = :P", {{"P", p}}), 20);
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'CENU ALG.'"), 1);
}

} // namespace
