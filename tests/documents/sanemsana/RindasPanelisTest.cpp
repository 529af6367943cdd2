#include "common/data/MainFormDati.h"
#include "platform/core/NumberFormat.h"
#include "tests/documents/sanemsana/SanemsanaVide.h"
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

class RindasPanelis : public SanemsanaVide {
protected:
    void TearDown() override {
        core::setDecimalSeparator(QLatin1Char('.'));
        SanemsanaVide::TearDown();
    }
    // The register on the goods page of a waybill with one line.
    To_pavadz* atvert(double daudz, double cena, const QString& valuta = "EUR", double kurss = 1) {
        izpildit("UPDATE N_KLPREC SET NODOKLIS=21 WHERE ISN=:P", {{"P", preceX}});
        const int h = galva("R1", QDate::currentDate());
        rinda(h, preceX, daudz, cena, valuta, kurss);
        To_pavadz* l = logs();
        EXPECT_TRUE(o_pavadzDati->O_PAVADZ.locate(u"ISN", h));
        l->Lapas->setCurrentWidget(l->tabPreces);
        return l;
    }
    // Types into a sum field as the user does: enter it, change it, leave it.
    static void ienakt(QLineEdit* e) {
        QFocusEvent ienak(QEvent::FocusIn);
        QCoreApplication::sendEvent(e, &ienak);
    }
    void ierakstit(QLineEdit* e, const QString& teksts) {
        ienakt(e);
        e->setText(teksts);
        emit e->editingFinished();
    }
};

TEST_F(RindasPanelis, SummasSekoRindaiUnCenaNoSummas) {
    To_pavadz* l = atvert(3, 1.1111);
    EXPECT_EQ(l->shSumBezPvn->text(), "      3.3333000");
    EXPECT_EQ(l->shSumArPvn->text(), "      4.0333000");
    db::DataSet& r = o_pavadzDati->O_PRECE;

    // browsing: a typed sum changes no price
    ierakstit(l->shSumArPvn, "121");
    EXPECT_DOUBLE_EQ(r.field(u"CENA").asDouble(), 1.1111);

    r.edit();
    r.field(u"DAUDZUMS").setValue(10);
    ierakstit(l->shSumArPvn, "121");
    EXPECT_DOUBLE_EQ(r.field(u"CENA").asDouble(), 10);
    EXPECT_EQ(l->shSumArPvn->text(), "    121.0000000");
    // leaving a sum unchanged keeps the price however many decimals it lost
    r.field(u"CENA").setValue(1.23456789);
    l->RaditSummuBezPvn();
    ienakt(l->shSumBezPvn);
    l->shSumBezPvnExit();
    EXPECT_DOUBLE_EQ(r.field(u"CENA").asDouble(), 1.23456789);
    // a typed comma sum; the sums follow the program's separator
    core::setDecimalSeparator(QLatin1Char(','));
    ierakstit(l->shSumBezPvn, "20,5");
    EXPECT_DOUBLE_EQ(r.field(u"CENA").asDouble(), 2.05);
    EXPECT_EQ(l->shSumArPvn->text(), "     24,8050000");
    // a sum that is no number is reported and changes nothing
    ierakstit(l->shSumBezPvn, "abc");
    EXPECT_DOUBLE_EQ(r.field(u"CENA").asDouble(), 2.05);
    EXPECT_FALSE(zinas.shown.isEmpty());
    // quantity 0: the exit does nothing
    r.field(u"DAUDZUMS").setValue(0);
    ierakstit(l->shSumBezPvn, "5");
    EXPECT_DOUBLE_EQ(r.field(u"CENA").asDouble(), 2.05);
}

TEST_F(RindasPanelis, ValutasCenaPiecenojumsUnReala) {
    To_pavadz* l = atvert(2, 9, "USD", 0.9);
    EXPECT_EQ(l->chCenaValuta->text().trimmed(), "10.0000000");
    db::DataSet& r = o_pavadzDati->O_PRECE;
    r.edit();
    l->chCenaValuta->setText("20");
    l->chCenaValutaExit();
    EXPECT_DOUBLE_EQ(r.field(u"CENA").asDouble(), 18);
    EXPECT_EQ(l->shSumBezPvn->text(), "     36.0000000");

    r.field(u"CENA").setValue(2);
    r.field(u"ATLAIDE").setValue(-10);
    l->PardCenuZimjuSkaits = 2;
    l->shPiecenoj->setText("50");
    l->shPiecenojExit();
    EXPECT_DOUBLE_EQ(r.field(u"PARD_CENA").asDouble(), 3.27);
    l->shPiecenoj->setText("nav");
    l->shPiecenojExit();
    EXPECT_DOUBLE_EQ(r.field(u"PARD_CENA").asDouble(), 3.27);

    r.field(u"CENA").setValue(1);
    r.field(u"ATLAIDE").setValue(0);
    r.field(u"PARD_CENA").setValue(2.42);
    l->RaditRealoPiecenojumu();
    EXPECT_EQ(l->shRealPiec->text(), "100.000");
}
