#include "dialogs/JautajumuLogi.h"
#include "platform/core/Clock.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include <QAction>
#include <QPushButton>
#include <QTabWidget>

// A receiving clerk (a right for receiving alone) works the receiving register: the formulas of a line's
// goods are worked out again under the line's right, not the goods'; the register's payment is offered
// only to whom the payments' right lets add one.
class SanemsanasKlerkaTiesibas : public SanemsanaVide {
protected:
    void SetUp() override {
        SanemsanaVide::SetUp();
        // the waybills are dated today: a day and hour of the test's own
        core::setNowForTests(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        aktuRakstitajs();
        d.LietotajaVards = "JANIS";
    }
    void TearDown() override {
        core::setNowForTests({});
        SanemsanaVide::TearDown();
    }
    To_pavadz* atvert(int h) {
        To_pavadz* l = o_pavadz ? o_pavadz : logs();
        commit();
        l->Lapas->setCurrentWidget(l->tabPavadzimes);
        l->MakeO_PAVADZSQL(h, false);
        EXPECT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"ISN", h));
        return l;
    }
    double kol(const QString& k, int prece) {
        return skaitlis("SELECT " + k + " FROM N_KLPREC WHERE ISN=:P", {{"P", prece}});
    }
};

TEST_F(SanemsanasKlerkaTiesibas, AReceivingClerksLineRecountsItsGoodsFormulas) {
    d.LietotajaTiesibas = "11_TTTT";
    izpildit("UPDATE N_KLPREC SET CENA2ALGORITM='<PCENA1>*2', PARDCENA1=6 WHERE ISN=:X", {{"X", preceX}});
    To_pavadz* l = atvert(galva("F1", core::today()));
    RaditParcenJautajums(o_pavadz, c())->ParrekinatKlasif = true;
    l->Lapas->setCurrentWidget(l->tabPreces);
    ASSERT_TRUE(l->BtNewPR->isEnabled());
    l->BtNewPR->click();
    l->AizpilditRinduNoZovade(preceX);
    o_pavadzDati->O_PRECE.field(u"DAUDZUMS").setValue(1);
    o_pavadzDati->O_PRECE.field(u"CENA").setValue(1);
    l->BtSavePR->click();
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_PRECE"), 1);
    // not refused: no message, no error row, the formula's price in the goods row
    EXPECT_EQ(zinas.shown, QStringList());
    EXPECT_EQ(skaitlis("SELECT COUNT(*) FROM O_ERRORINFO"), 0);
    EXPECT_DOUBLE_EQ(kol("PARDCENA2", preceX), 12);
    EXPECT_EQ(operacijas("CENU ALG.", preceX), 1);
}

TEST_F(SanemsanasKlerkaTiesibas, ThePaymentIsOfferedByThePaymentsRightToAdd) {
    const int h = galva("F2", core::today());
    const struct {
        const char* tiesibas;
        bool var;
    } gadijumi[] = {{"11_TTTT", false}, {"11_TTTT12_TTFT", false}, {"11_TTTT12_TFTF", true}, {"", true}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.tiesibas);
        d.LietotajaVards = QString::fromLatin1(g.tiesibas).isEmpty() ? "ADMIN" : "JANIS";
        d.LietotajaTiesibas = QString::fromLatin1(g.tiesibas);
        delete o_pavadz;
        // the register greys it as it is shown
        To_pavadz* l = atvert(h);
        EXPECT_EQ(l->Komandas->action("ApmaksatPavadzimi")->isEnabled(), g.var);
        EXPECT_EQ(VarRakstit(d, RakstitajaVeids::Apmaksas, Darbiba::Jauns), g.var);
    }
}
