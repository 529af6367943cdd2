#include "KlerkaFixture.h"
#include "platform/db/Sql.h"
#include <QAbstractButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// The goods window as a clerk works it: find the item by its name, open its card, change the first
// sale price, save, and the list shows the new price.
TEST_F(KlerkaDiena, GoodsFoundRepricedAndListed) {
    QWidget* preces = Atvert(
        {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
    ASSERT_TRUE(preces);
    testlib::Window p = klerks.on(preces);
    p.press(QStringLiteral("shMeklet"));
    QWidget* meklet = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FindN_KLPREC") && w->isVisible()) meklet = w;
    ASSERT_TRUE(meklet);
    klerks.on(meklet).press(QStringLiteral("Meklēt pēc nosaukuma"));
    klerks.on(meklet).type(QStringLiteral("shMeklet"), QStringLiteral("Rudzu maize"), false);
    klerks.on(meklet).press(QStringLiteral("btMeklet"));
    const int r = p.findRow(QStringLiteral("Rudzu maize 800 g"), QStringLiteral("grdN_KLPREC"));
    ASSERT_GE(r, 0);

    auto* lapas = preces->findChild<QTabWidget*>(QStringLiteral("Lappuses"));
    ASSERT_TRUE(lapas);
    lapas->setCurrentWidget(preces->findChild<QWidget*>(QStringLiteral("tabCenas")));
    QApplication::processEvents();
    EXPECT_EQ(p.text(QStringLiteral("PARDCENA1")), QStringLiteral("1.79"));
    p.type(QStringLiteral("PARDCENA1"), QStringLiteral("1.89"), false); // then straight to Saglabāt
    p.press(QStringLiteral("btSaveCenas"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_DOUBLE_EQ(db::scalar<double>(c(), "SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = 6"), 1.89);

    lapas->setCurrentIndex(0);
    QApplication::processEvents();
    const int pec = p.findRow(QStringLiteral("Rudzu maize 800 g"), QStringLiteral("grdN_KLPREC"));
    ASSERT_GE(pec, 0);
    const QString redz = p.cell(pec, QStringLiteral("PARDCENA1"), QStringLiteral("grdN_KLPREC")).trimmed();
    // the list shows sale prices in the format the window's format label sets (five decimals at first)
    EXPECT_EQ(redz, QStringLiteral("1.89000"));
}

// Tabbing through the price without VAT on the way to Saglabāt keeps the price just typed.
TEST_F(KlerkaDiena, GoodsPriceKeptWhenTabbingThroughThePriceWithoutVat) {
    QWidget* preces = Atvert(
        {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
    ASSERT_TRUE(preces);
    testlib::Window p = klerks.on(preces);
    p.press(QStringLiteral("shMeklet"));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FindN_KLPREC") && w->isVisible()) {
            klerks.on(w).type(QStringLiteral("shMeklet"), QStringLiteral("Rudzu maize"), false);
            klerks.on(w).press(QStringLiteral("btMeklet"));
        }
    auto* lapas = preces->findChild<QTabWidget*>(QStringLiteral("Lappuses"));
    ASSERT_TRUE(lapas);
    lapas->setCurrentWidget(preces->findChild<QWidget*>(QStringLiteral("tabCenas")));
    QApplication::processEvents();
    p.type(QStringLiteral("PARDCENA1"), QStringLiteral("1.89")); // Tab into the price without VAT
    p.press(QStringLiteral("btSaveCenas"));
    EXPECT_DOUBLE_EQ(db::scalar<double>(c(), "SELECT PARDCENA1 FROM N_KLPREC WHERE ISN = 6"), 1.89);
}

// At its default size the goods window fits a 1280×800 screen, every tab of the card with it, and no
// text of the list or of any tab is clipped.
TEST_F(KlerkaDiena, GoodsWindowFitsASmallScreenWithNothingClipped) {
    QWidget* preces = Atvert(
        {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
    ASSERT_TRUE(preces);
    EXPECT_LE(preces->width(), 1280);
    EXPECT_LE(preces->height(), 800);
    EXPECT_LE(preces->minimumSizeHint().width(), 1280);
    EXPECT_LE(preces->minimumSizeHint().height(), 800);
    testlib::Window p = klerks.on(preces);
    ASSERT_GT(p.rows(QStringLiteral("grdN_KLPREC")), 0);
    p.clickRow(0, QStringLiteral("grdN_KLPREC"));
    // the column choice too: it stood off the screen's edge
    EXPECT_TRUE(p.button(QStringLiteral("btKolonnasRadit"))->isVisible());
    auto* lapas = preces->findChild<QTabWidget*>(QStringLiteral("Lappuses"));
    ASSERT_TRUE(lapas);
    for (int i = 0; i < lapas->count(); ++i) {
        if (!lapas->isTabVisible(i) || !lapas->isTabEnabled(i)) continue;
        SCOPED_TRACE(lapas->widget(i)->objectName().toStdString());
        lapas->setCurrentIndex(i);
        QApplication::processEvents();
        EXPECT_LE(preces->width(), 1280);
        EXPECT_LE(preces->height(), 800);
        EXPECT_EQ(testlib::clippedTexts(preces), QStringList());
    }
}

// A goods card opened on its tab and saved untouched keeps the item's stamps and logs no edit; a name
// changed there is saved, stamped and logged once.
TEST_F(KlerkaDiena, GoodsCardSavedUntouchedWritesNothing) {
    QWidget* preces = Atvert(
        {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
    ASSERT_TRUE(preces);
    testlib::Window p = klerks.on(preces);
    const int r = p.findRow(QStringLiteral("Baltmaize 500 g"), QStringLiteral("grdN_KLPREC"));
    ASSERT_GE(r, 0);
    p.clickRow(r, QStringLiteral("grdN_KLPREC"));
    auto* lapas = preces->findChild<QTabWidget*>(QStringLiteral("Lappuses"));
    ASSERT_TRUE(lapas);
    const auto uzDatiem = [&] {
        QTest::mouseClick(lapas->tabBar(), Qt::LeftButton, {}, lapas->tabBar()->tabRect(1).center());
        QApplication::processEvents();
    };
    const QString zimogi = QStringLiteral(
        "SELECT COALESCE(GNOS, '') || '|' || COALESCE(EDITKODS, '-') FROM N_KLPREC WHERE ISN = 7");
    const QString bija = db::scalar<QString>(c(), zimogi);
    uzDatiem();
    p.press(QStringLiteral("btSaveDati"));
    EXPECT_EQ(klerks.shown(), QStringList());
    EXPECT_EQ(db::scalar<QString>(c(), zimogi), bija);
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'N_KLPREC'"), 0);

    const int pec = p.findRow(QStringLiteral("Baltmaize 500 g"), QStringLiteral("grdN_KLPREC"));
    ASSERT_GE(pec, 0);
    p.clickRow(pec, QStringLiteral("grdN_KLPREC"));
    uzDatiem();
    p.type(QStringLiteral("GNOS"), QStringLiteral("Baltmaize 600 g"));
    p.press(QStringLiteral("btSaveDati"));
    EXPECT_EQ(db::scalar<QString>(c(), zimogi), QStringLiteral("Baltmaize 600 g|ADMIN"));
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM O_OPERACIJAS WHERE BAZE = 'N_KLPREC'"), 1);
}
