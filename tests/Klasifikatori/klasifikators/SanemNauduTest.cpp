#include "Klasifikatori/klasifikators/SanemNauduForm.h"
#include "tests/Klasifikatori/klasifikators/KlasifikatoruVide.h"
#include <QComboBox>

namespace {

TEST(SanemNaudu, ParbauzuTabula) {
    using P = SanemNauduParbaude;
    const int B = 0, O = 1;
    struct Gadijums {
        double ceks;
        double s[3];
        int t[3];
        P rez;
    };
    const Gadijums g[] = {
        {0, {5, 5, 0}, {B, O, O}, P::BankaNavPedeja}, // filled, filled, any: B then O
        {0, {5, 5, 1}, {B, O, O}, P::BankaNavPedeja},
        {0, {5, 5, 0}, {B, B, O}, P::Labi},
        {0, {5, 5, 0}, {O, B, O}, P::Labi},
        {0, {5, 5, 5}, {B, O, O}, P::BankaNavPedeja},
        {0, {5, 5, 5}, {O, B, O}, P::BankaNavPedeja},
        {0, {5, 5, 5}, {O, O, B}, P::Labi}, // the third may be a bank kind
        {0, {5, 0, 5}, {B, O, O}, P::Labi},
        {0, {0, 5, 5}, {B, B, O}, P::Labi},
        {10, {9.996, 0, 0}, {O, O, O}, P::Labi}, // short by 0.004
        {10, {9.99, 0, 0}, {O, O, O}, P::ParMazu},
        {10, {12, 0, 0}, {O, O, O}, P::Labi},     // change is the caller's business
        {10, {12, -3, 0}, {O, O, O}, P::ParMazu}, // a negative amount lowers the sum
        {0, {-1, 0, 0}, {O, O, O}, P::Labi},      // total 0: coverage off
    };
    for (const Gadijums& x : g)
        EXPECT_EQ(ParbauditSanemtoNaudu(x.ceks, x.s, x.t), x.rez) << x.ceks << " " << x.s[0] << " " << x.s[1];
}

class SanemNauduDialogs : public KlasifikatoruVide {
protected:
    void TearDown() override {
        delete GetSanemNaudu(nullptr, d);
        KlasifikatoruVide::TearDown();
    }
};

TEST_F(SanemNauduDialogs, ApmaksasVeidiUnEnter) {
    const int banka =
        ievietot("INSERT INTO O_APMKONTI (NOSAUKUMS, BANKAKASECITS, ISNODALA) VALUES ('Banka', 0, 5)");
    const int kase =
        ievietot("INSERT INTO O_APMKONTI (NOSAUKUMS, BANKAKASECITS, ISNODALA) VALUES ('Kase', 1, 6)");
    commit();
    TSanemNaudu* s = GetSanemNaudu(nullptr, d);
    s->CekaSumma = 10;
    s->IsNodala = 5;
    s->IsApmaksasVeids = kase;
    s->edSumma1->setText("  10,00 ");
    s->show();
    EXPECT_EQ(s->windowTitle(), "Saņemtā nauda. Čeka summa 10.00");
    EXPECT_GE(s->cmbApmVeidi1->count(), 2); // the department setting is off: every kind
    EXPECT_EQ(s->ApmaksasVeids(1), kase);
    EXPECT_EQ(s->Rezultats, -1);
    // Enter in the first amount reads and checks the amounts, as OK does
    s->edSumma1->setFocus();
    emit s->edSumma1->returnPressed();
    EXPECT_EQ(s->Rezultats, 1);
    EXPECT_DOUBLE_EQ(s->SanemtaSumma1, 10);
    EXPECT_FALSE(s->isVisible());

    // the next showing hands back nothing it did not read; a refusal keeps the dialog open
    s->edSumma1->setText("5");
    s->edSumma2->setText("4");
    s->cmbApmVeidi1->setCurrentIndex(s->cmbApmVeidi1->findData(banka));
    s->show();
    EXPECT_DOUBLE_EQ(s->SanemtaSumma1, 0);
    s->btOK->click();
    EXPECT_EQ(s->Rezultats, -1);
    EXPECT_EQ(zinas.shown.value(0), "Apmaksas summa par mazu !!!");
    s->edSumma2->setText("5");
    s->cmbApmVeidi1->setCurrentIndex(s->cmbApmVeidi1->findData(banka));
    s->btOK->click();
    EXPECT_EQ(zinas.shown.value(1), "Bankas apmaksas veidam jābūt pēdējam !!!");
    EXPECT_TRUE(s->isVisible());
    s->btCancel->click();
    EXPECT_EQ(s->Rezultats, -1);

    // the department's own kinds when the setting says so
    izpildit("UPDATE N_ISI2 SET APMSHOWNODALA='T'");
    commit();
    s->show();
    EXPECT_EQ(s->cmbApmVeidi2->count(), 1);
    EXPECT_EQ(s->cmbApmVeidi2->itemText(0), "Banka");
    EXPECT_EQ(s->ApmaksasVeids(2), 0); // the preset kind is not among them
    s->reject();
}

} // namespace
