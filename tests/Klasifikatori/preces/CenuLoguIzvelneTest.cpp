/*
 * Triggers three menu actions of the goods window and checks what each opened dialog received from
 * the goods card. The fixture stores one group and one goods item, opens the window and moves it
 * to that item. Dialogs are not worked by hand: a callback queued before each trigger inspects the
 * dialog, copies values out and returns the result that closes it.
 */
#include "Klasifikatori/preces/MinimumaAprekins.h"
#include "Klasifikatori/preces/PardCenuAlgoritmi.h"
#include "Klasifikatori/preces/PiecenojumaInfo.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Tree.h"
#include "tests/testlib/ZovadeDb.h"
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The goods window's items open the three windows on the goods item of its card.
class CenuLoguIzvelne : public ::testing::Test {
protected:
    // The order matters: the settings file is set and the rows are committed before the window is
    // built, and the group is selected in the tree before the goods item is located in the list.
    void SetUp() override {
        reg::setFile(mape.filePath("reg.ini"));
        grupa = int(db::insertReturning(
            c(), "INSERT INTO N_PRGRUP (GNOS, ISPARENT) VALUES ('Maize', 0) RETURNING ISN"));
        prece = int(
            db::insertReturning(c(),
                                "INSERT INTO N_KLPREC (GNOS, ISPRGRUPA, ARTIKULS, PARDCENA1, NEWIEPCENA, "
                                "NODOKLIS, MERVIENIBA) VALUES ('Rupjmaize', :G, '111', 12.1, 8, 21, 'gab') "
                                "RETURNING ISN",
                                {{"G", grupa}}));
        c().shared().commitRetaining();
        logs = new Tn_klprec(nullptr, db.dati);
        logs->show();
        QApplication::processEvents();
        logs->TreeView1->setCurrentItem(logs->TreeView1->findKey(grupa));
        logs->dati.SqlBrowN_KLPREC.locate(u"ISN", prece);
        logs->Lappuses->setCurrentWidget(logs->tabCenas);
    }
    // The window is deleted here, while the database member it was built on still exists; fixture
    // members are destroyed only after TearDown.
    void TearDown() override { delete logs; }
    db::Connection& c() { return db.conn(); }
    QAction* izvele(const char* v) { return logs->findChild<QAction*>(QLatin1String(v)); }

    QTemporaryDir mape;
    testlib::ZovadeDb db;
    ui::ScriptedMessages zinas;
    ui::ScriptedModal modals;
    Tn_klprec* logs = nullptr;
    int grupa = 0, prece = 0;
};

TEST_F(CenuLoguIzvelne, LoguAtversana) {
    ASSERT_TRUE(logs->KarteAtverta);
    // the markup window reads the card's unsaved typing
    logs->KartesLauki.value("PARDCENA1")->setText("14,52");
    QString kreisais, labais;
    modals.answers.push_back([&](QDialog& d) {
        kreisais = d.findChild<QLineEdit*>("Cena_1_1")->text();
        labais = d.findChild<QLineEdit*>("Cena_2_1")->text();
        return int(QDialog::Accepted);
    });
    izvele("miPiecenojumaInfo")->trigger();
    // The typed 14,52 less 21 % VAT is 12, which is 50 % over the purchase price of 8. The stored
    // 12.1 would give 10 and so 25 %, which is how the test tells typed text from saved data.
    EXPECT_EQ(kreisais, "50.000");
    EXPECT_EQ(labais, "0.000");

    qint64 minPrece = 0, minGrupa = 0;
    modals.answers.push_back([&](QDialog& d) {
        auto* f = dynamic_cast<TMinimumaAprekins*>(&d);
        // If another kind of dialog opens, the cast gives null and the value becomes -1, so the
        // comparison below fails instead of the callback crashing.
        minPrece = f ? f->Prece : -1;
        minGrupa = f ? f->Grupa : -1;
        return int(QDialog::Rejected);
    });
    izvele("miMinimumaAprekins")->trigger();
    EXPECT_EQ(minPrece, prece);
    EXPECT_EQ(minGrupa, grupa);

    QString formula;
    modals.answers.push_back([&](QDialog& d) {
        auto* f = dynamic_cast<TPardCenuAlgoritmi*>(&d);
        formula = f ? f->Karte->t("GNOS") : QString();
        return int(QDialog::Rejected);
    });
    // findChild returns null for an unknown name, so the action is asserted before it is
    // triggered.
    ASSERT_TRUE(izvele("miCenuAlgoritmi"));
    izvele("miCenuAlgoritmi")->trigger();
    // The expected text follows the window's TiesCenuAlgoritmi flag. When it is off, formula has
    // to stay empty, so no dialog of this type may have supplied a name.
    EXPECT_EQ(formula, logs->TiesCenuAlgoritmi ? "Rupjmaize" : "");
}

} // namespace
