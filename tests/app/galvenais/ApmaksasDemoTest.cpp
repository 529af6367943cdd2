#include "GalvenaisFixture.h"
#include "documents/apmaksas/ApmaksasForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RadioGroup.h"
#include "schema/tool/Schema.h"
#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

// On the demonstration firm: "Apmaksa" opens the register, a buyer's payment of what the client
// still owes, typed in by client code, is saved with its links to the two unpaid waybills (the
// shop's of 23.12.2025 and the one made from the order), and they leave the unpaid list.
TEST_F(GalvenaisLogsTest, DemoBuyerPaymentThroughTheRegister) {
    schema::fillDemo(c());
    TMainForm& f = Forma();
    f.Item("Apmaksa1")->trigger();
    TApmaksas* r = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* a = dynamic_cast<TApmaksas*>(w); a && a->isVisible()) r = a;
    ASSERT_TRUE(r);
    const double parads = db::scalar<double>(
        c(), "SELECT SUM(KOPSUMMA - COALESCE(APMAKS_SUM, 0)) FROM O_PAVOUT WHERE ISKLIENT = 5");
    ASSERT_GT(parads, 0);
    r->BtNew->click();
    r->APMAKS_DAT->setDate(QDate(2026, 1, 15));
    r->APMAKS_DOK->setText("KO-1");
    r->ShIdKods->setText("KR");
    r->ShIdKodsExit();
    r->SanemtsIzrakstits->setItemIndex(1);
    // the payment's kind: the firm's first account
    r->ievade().veids = db::scalar<int>(c(), "SELECT MIN(ISN) FROM O_APMKONTI WHERE ISN > 0");
    r->APMAKS_SUM->setText(QLocale().toString(parads, 'f', 2));
    r->BtSave->click();
    ASSERT_EQ(r->stavoklis(), TApmaksas::Stavoklis::Skatit) << msgs.shown.join('\n').toStdString();
    EXPECT_EQ(r->shKlients->text(), QStringLiteral("Kafejnīca Rīts"));
    ASSERT_EQ(r->Dati.O_APMPAV.count(), 2);
    double piesaistits = 0;
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(r->Dati.O_APMPAV.value(i, u"NR_PAVADZ").toString(), "3") << i;
        piesaistits += r->Dati.O_APMPAV.value(i, u"SUMMA").toDouble();
    }
    EXPECT_NEAR(piesaistits, parads, 0.005);
    r->Lapas->setCurrentIndex(1);
    EXPECT_EQ(r->Dati.qParadi.count(), 0);
    delete r;
}
