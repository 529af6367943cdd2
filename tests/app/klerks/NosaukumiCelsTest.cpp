#include "KlerkaFixture.h"
#include "documents/izrakstisana/IzrakstisanaForm.h"
#include "platform/db/Sql.h"
#include "platform/report/Preview.h"
#include <QLabel>
#include <QListWidget>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

// What a clerk reads on the demonstration firm is the window's captions and data, never a field
// name, a key list or a mnemonic '&' where the window gives a readable text.

namespace {

// Clicks the tab of that caption, as the clerk does.
void cilne(QWidget* logs, const QString& lapas, const QString& virsraksts) {
    auto* t = logs->findChild<QTabWidget*>(lapas);
    ASSERT_TRUE(t) << lapas.toStdString();
    for (int i = 0; i < t->count(); ++i)
        if (t->tabText(i).remove(QLatin1Char('&')) == virsraksts) {
            QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
            QApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "no tab " << virsraksts.toStdString();
}

// Labels whose '&' would show: without a buddy a label draws it as it stands.
QStringList redzamieUnZimes(QWidget* logs) {
    QStringList t;
    for (QLabel* l : logs->findChildren<QLabel*>())
        if (l->isVisibleTo(logs) && !l->buddy() && l->textFormat() != Qt::RichText &&
            l->text().remove(QStringLiteral("&&")).contains(QLatin1Char('&')))
            t << l->text();
    return t;
}

} // namespace

// The lines page of the sales register: the goods name stands beside its choice button "Preces
// nosaukums", with no label that shows the mnemonic sign.
TEST_F(KlerkaDiena, SalesLinesGoodsNameBesideItsButton) {
    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    cilne(r, QStringLiteral("Lappuses"), QStringLiteral("Izrakstītās preces"));
    testlib::Window w = klerks.on(r);
    EXPECT_EQ(redzamieUnZimes(r), QStringList());
    QAbstractButton* poga = w.button(QStringLiteral("Preces nosaukums"));
    ASSERT_TRUE(poga);
    EXPECT_EQ(poga->objectName(), QStringLiteral("PrIzvele"));
    QWidget* lauks = w.field(QStringLiteral("Preces nosaukums"));
    ASSERT_TRUE(lauks);
    EXPECT_EQ(lauks->objectName(), QStringLiteral("shPrece"));
}
