/*
 * Reprices one goods group through the act's selection window and prints the result. Control
 * passes through two nested dialogs: the selection window opens the goods picker, whose handler is
 * queued from within the outer handler. Prices and group size are then read from the database and
 * compared with the act's lines.
 */
#include "KlerkaFixture.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/parcenosana/ParcenosanaArAtlasiForm.h"
#include "documents/parcenosana/ParcenosanaForm.h"
#include "platform/report/Preview.h"
#include "platform/report/Render.h"
#include "platform/ui/Grid.h"
#include <QAction>
#include <QApplication>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <cmath>

// A new user on the demonstration firm: a repricing act for the dairy goods, ten percent up, printed.
TEST_F(KlerkaDiena, RepricesAGoodsGroupBySelectionAndPrintsTheAct) {
    auto* f = Atvert<TParcenosana>({QStringLiteral("Dati"), QStringLiteral("Pārcenošana")});
    ASSERT_TRUE(f);
    testlib::Window w = klerks.on(f);
    w.press(QStringLiteral("BtNew"));
    w.press(QStringLiteral("BtSave"));
    ASSERT_EQ(f->Lappuses->currentWidget(), f->Zovade) << klerks.shown().join('\n').toStdString();
    f->grdO_PARCPR->setFocus(); // entering the grid drops the line the new act opened
    QApplication::processEvents();
    // The price before repricing, read now because the act overwrites it in the goods list.
    const double piens =
        db::scalar<double>(c(), QStringLiteral("SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = 2"));

    QAction* atlase = nullptr;
    for (QAction* a : f->grdO_PARCPR->actions())
        if (a->objectName() == QLatin1String("Prcenotaratlasi1")) atlase = a;
    ASSERT_TRUE(atlase && atlase->isEnabled());
    // the clerk finds it, enabled, in the lines' pop-up menu
    EXPECT_TRUE(
        testlib::enabledPopupCommands(f->grdO_PARCPR).contains(atlase->text().remove(QLatin1Char('&'))));
    klerks.inDialog([&](testlib::Window& d) {
        // Queued while the outer window is already open and before "Atlase" is pressed, since that
        // press opens the picker and comes back only after it closes.
        klerks.inDialog([](testlib::Window& s) {
            auto* a = dynamic_cast<TAtlaseAtsk*>(s.widget());
            ASSERT_TRUE(a);
            a->Lappuses->setCurrentWidget(a->PrecuGrupas); // the clerk opens the goods groups' tab
            QApplication::processEvents();
            auto* koks = a->treePrecuGrupas;
            ASSERT_TRUE(koks);
            const auto atrasts =
                koks->findItems(QStringLiteral("Piena produkti"), Qt::MatchRecursive | Qt::MatchContains);
            ASSERT_EQ(atrasts.size(), 1);
            // The click below goes to a position in the viewport, so the item must first be
            // scrolled into view.
            koks->scrollToItem(atrasts.first());
            QTest::mouseClick(koks->viewport(), Qt::LeftButton, {},
                              koks->visualItemRect(atrasts.first()).center());
            s.press(QStringLiteral("btClose"));
        });
        d.press(QStringLiteral("Atlase"));
        d.type(QStringLiteral("edNocenojums"), QStringLiteral("10"));
        d.press(QStringLiteral("Pārcenot"));
    });
    atlase->trigger();
    const int grupa =
        db::scalar<int>(c(), QStringLiteral("SELECT COUNT(*) FROM N_KLPREC WHERE ISPRGRUPA = 3"));
    // An empty group would let the row comparison below pass with no lines at all.
    ASSERT_GT(grupa, 0);
    EXPECT_EQ(w.rows(QStringLiteral("grdO_PARCPR")), grupa) << klerks.shown().join('\n').toStdString();
    // Ten percent up, rounded to cents: 1.25 * 110 = 137.5, rounded to 138, gives 1.38.
    EXPECT_NEAR(db::scalar<double>(c(), QStringLiteral("SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = 2")),
                std::round(piens * 110) / 100, 1e-9);

    // The print starts from the act's own page, so the window leaves the lines first.
    f->Lappuses->setCurrentWidget(f->Pavadzimes);
    QString lapas;
    klerks.inDialog([&](testlib::Window& d) {
        if (auto* p = dynamic_cast<rep::PreviewDialog*>(d.widget())) lapas = rep::dump(p->document());
    });
    w.press(QStringLiteral("Drukāt"));
    EXPECT_TRUE(lapas.contains(QStringLiteral("PĀRCENOŠANA Nr."))) << lapas.toStdString();
    EXPECT_TRUE(lapas.contains(QStringLiteral("Piens 2,5% 1 l"))) << lapas.toStdString();
    EXPECT_EQ(klerks.pendingAnswers(), 0u);
    delete GetParcenosanaArAtlasi(nullptr, z->dati);
}
