#include "KlerkaFixture.h"
#include "Klasifikatori/klasifikators/ProjektsForm.h"
#include "platform/report/Preview.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tree.h"
#include "reports/projekti/ProjektuFinVadibaForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

namespace {

// The card of a new project: the clerk types its name and saves.
std::function<void(testlib::Window&)> nosaukt(const QString& nosaukums) {
    return [nosaukums](testlib::Window& d) {
        auto* k = dynamic_cast<Tn_projekts*>(d.widget());
        ASSERT_TRUE(k);
        k->edGNOS->setText(nosaukums);
        k->edGNOS->setModified(true);
        emit k->edGNOS->textEdited(nosaukums);
        k->btSave->click();
    };
}

} // namespace

// ADMIN on the demonstration firm opens project finance from the menu, adds a project and a
// subproject in the tree, attaches a payment of January to each from the candidate list, and
// previews the project's report; the tool button brings back the same window.
TEST_F(KlerkaDiena, ProjectFinanceFromTheMenu) {
    DemoDiena();
    auto* w = Atvert<TProjektuFinVadiba>({QStringLiteral("Dati"), QStringLiteral("Projektu finansu vadība")});
    ASSERT_TRUE(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    // no project yet: nothing to add under, edit or delete
    EXPECT_EQ(testlib::disabledCommands(w),
              (QStringList{"Jauns zem tekošā", "Labot", "Dzēst"}));

    klerks.inDialog(nosaukt(QStringLiteral("Noliktavas jumts")));
    klerks.on(w).press(QStringLiteral("btNew"));
    const qint64 projekts = w->TekosaisProjekts();
    klerks.inDialog(nosaukt(QStringLiteral("Skārds")));
    klerks.on(w).press(QStringLiteral("btNewSub"));
    const qint64 apaks = w->TekosaisProjekts();
    EXPECT_EQ(w->trProjekti->findKey(apaks)->parent(), w->trProjekti->findKey(projekts));
    EXPECT_EQ(testlib::disabledCommands(w), QStringList());

    // a payment to each, from the attaching tab
    w->trProjekti->setCurrentItem(w->trProjekti->findKey(projekts));
    w->PageControl1->setCurrentWidget(w->tsIzmaksuPiesaiste);
    testlib::showAndSettle(w);
    EXPECT_EQ(testlib::clippedTexts(w), QStringList());
    ASSERT_GE(w->Kandidati().size(), 2u);
    const size_t sakuma = w->Kandidati().size();
    w->grdIzmPiesaiste->selectRow(0);
    klerks.on(w).press(QStringLiteral("btPievienotPostenim100"));
    EXPECT_EQ(w->Kandidati().size(), sakuma - 1);
    w->trProjekti->setCurrentItem(w->trProjekti->findKey(apaks));
    w->grdIzmPiesaiste->selectRow(0);
    klerks.on(w).press(QStringLiteral("btPievienotPostenim100"));
    EXPECT_EQ(w->Kandidati().size(), sakuma - 2);

    // the project's totals cover both, and its report is previewed
    w->trProjekti->setCurrentItem(w->trProjekti->findKey(projekts));
    w->PageControl1->setCurrentWidget(w->tsProjekti);
    EXPECT_EQ(w->Piesaistitie().size(), 2u);
    EXPECT_EQ(testlib::enabledPopupCommands(w->grdIzmaksasSum).size(), 4);
    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget());
        ASSERT_TRUE(p);
        lapas = rep::dump(p->document());
    });
    klerks.on(w).press(QStringLiteral("btPrintProjekts"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("Budžeta kopsavilkums"))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Noliktavas jumts"))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Faktisk"))) << lapas.toStdString();

    w->close();
    QToolButton* poga = forma->Poga("spProjekti");
    ASSERT_TRUE(poga && poga->isEnabled());
    poga->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(ProjektuFinVadiba, w);
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
}
