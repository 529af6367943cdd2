#include "GalvenaisFixture.h"
#include "documents/izrakstisana/logs/IzrakstisanaFiltrsForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "platform/ui/Grid.h"
#include "platform/ui/RadioGroup.h"
#include "schema/tool/Schema.h"
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

// As a new user on the demonstration database: the sales register from the main menu lists the
// waybills, filters, sorts, and shows a waybill's lines and totals.
TEST_F(GalvenaisLogsTest, SalesRegisterOnTheDemoDatabase) {
    schema::fillDemo(c());
    TMainForm& f = Forma();
    QAction* item = f.Item(QStringLiteral("Pavadzmjuizrakstana1"));
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    QApplication::processEvents();
    TIzrakstisana* r = GetIzrakstisana(nullptr, z->dati);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->isVisible());
    ASSERT_EQ(r->Dati->O_PAVADZ.count(), 10);

    r->grdO_PAVOUT->titleClicked(QStringLiteral("KLIENTS"));
    EXPECT_EQ(r->Dati->O_PAVADZ.value(0, u"KLIENTS").toString(), "Kafejnīca Rīts");
    r->grdO_PAVOUT->titleClicked(QStringLiteral("KLIENTS"));
    EXPECT_EQ(r->Dati->O_PAVADZ.value(0, u"KLIENTS").toString(), "SIA Skola Plus");

    // only the approved ones
    modal.answers.push_back([](QDialog& dlg) {
        static_cast<TIzrakstisanaFiltrs&>(dlg).ApstiprNeapstipr->setItemIndex(1);
        return int(QDialog::Accepted);
    });
    r->BtFiltrsClick();
    ASSERT_EQ(r->Dati->O_PAVADZ.count(), 9);
    EXPECT_EQ(r->shPircejs->text(), "Kafejnīca Rīts");

    r->Lappuses->setCurrentWidget(r->Zovade);
    // the first approved one, the shop's waybill of 08.12.2025: 39.40 and 12 % VAT
    EXPECT_EQ(r->Dati->O_PRECE.count(), 4);
    EXPECT_EQ(r->shKopa->text(), "     44.13");
    EXPECT_EQ(r->shValBezPVN->text(), "--.--");

    modal.answers.push_back([](QDialog& dlg) {
        static_cast<TIzrakstisanaFiltrs&>(dlg).ApstiprNeapstipr->setItemIndex(0);
        return int(QDialog::Accepted);
    });
    r->Lappuses->setCurrentWidget(r->Pavadzimes);
    r->BtFiltrsClick();
    EXPECT_EQ(r->Dati->O_PAVADZ.count(), 10);
    delete r;
}
