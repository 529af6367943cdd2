#include "KlerkaFixture.h"
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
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

// The texts the list draws for its items (through its delegate), and whether the widest of them
// fits the list without scrolling sideways.
QStringList redzamie(QListWidget* l, bool* ietilpst = nullptr) {
    QStringList t;
    int platakais = 0;
    for (int i = 0; i < l->count(); ++i) {
        const QModelIndex x = l->model()->index(i, 0);
        auto* d = qobject_cast<QStyledItemDelegate*>(l->itemDelegateForIndex(x));
        t << (d ? d->displayText(x.data(), l->locale()) : x.data().toString());
        QStyleOptionViewItem o;
        o.initFrom(l);
        platakais = std::max(platakais, l->itemDelegateForIndex(x)->sizeHint(o, x).width());
    }
    if (ietilpst) *ietilpst = platakais <= l->viewport()->width();
    return t;
}

QStringList nodaluNosaukumi(db::Connection& c) {
    QStringList n;
    db::Query q(c, "SELECT GNOS FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D <> 'T' ORDER BY GNOS");
    for (q.open(); !q.eof(); q.next())
        n << q.field(0).asString().trimmed();
    return n;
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

// Check lists show names; the keys that their items carry behind the blanks stay out of sight,
// however wide the list: the goods card's allowed departments and the sales filter's payment kinds.
TEST_F(KlerkaDiena, CheckListsShowNamesNotKeys) {
    QWidget* preces = Atvert(
        {QStringLiteral("Dati"), QStringLiteral("Saraksti"), QStringLiteral("Zovade un preču grupas")});
    ASSERT_TRUE(preces);
    preces->resize(1600, preces->height()); // wider than the blanks before the keys
    QApplication::processEvents();
    cilne(preces, QStringLiteral("Lappuses"), QStringLiteral("Nodaļas"));
    auto* nodalas = preces->findChild<QListWidget*>(QStringLiteral("chkAtlautasNodalas"));
    ASSERT_TRUE(nodalas);
    ASSERT_TRUE(nodalas->isVisible());
    bool ietilpst = false;
    EXPECT_EQ(redzamie(nodalas, &ietilpst), nodaluNosaukumi(c()));
    EXPECT_TRUE(ietilpst);
    // the key is still what the tab reads back: the first department ticked and saved is stored
    klerks.on(preces).tickItem(nodalas->item(0)->text(), true);
    klerks.on(preces).press(QStringLiteral("btSaveNodalas"));
    const int pirma = db::scalar<int>(
        c(), "SELECT FIRST 1 ISN FROM N_DEPART WHERE FLAG_3D IS NULL OR FLAG_3D <> 'T' ORDER BY GNOS");
    EXPECT_EQ(db::scalar<int>(c(), "SELECT COUNT(*) FROM N_KLPREC WHERE PRATLAUT_NOD = :N",
                              {{"N", QStringLiteral("|%1|").arg(pirma)}}),
              1)
        << klerks.shown().join('\n').toStdString();

    auto* r = Atvert<TIzrakstisana>({QStringLiteral("Dati"), QStringLiteral("Izrakstīšana")});
    ASSERT_TRUE(r);
    QStringList veidi;
    klerks.inDialog([&](testlib::Window& d) {
        auto* l = d.widget()->findChild<QListWidget*>(QStringLiteral("chkApmVeidi"));
        if (l) veidi = redzamie(l);
    });
    klerks.on(r).press(QStringLiteral("Atlasīt"));
    QStringList gaidits;
    db::Query q(c(), "SELECT NOSAUKUMS FROM O_APMKONTI ORDER BY NOSAUKUMS");
    for (q.open(); !q.eof(); q.next())
        gaidits << q.field(0).asString().trimmed();
    ASSERT_FALSE(gaidits.isEmpty());
    EXPECT_EQ(veidi, gaidits);
}

// The inventory act's preview: its report has no title, so the preview shows its own caption and
// not the form's name; the form's caption still names the run in the operation log.
TEST_F(KlerkaDiena, InventoryActPreviewNotTitledWithTheFormName) {
    const int a = int(db::insertReturning(c(),
                                          "INSERT INTO O_PRATL_PAV (ISNODALA, DATUMS, NR_PAVADZ, NEAPSTIPR, "
                                          "OPTIMIZETS) VALUES (2, :D, 'NOS-1', 'F', 'F') RETURNING ISN",
                                          {{"D", QDate::currentDate()}}));
    ASSERT_GT(a, 0);
    c().shared().commitRetaining();
    QWidget* r = Atvert({QStringLiteral("Dati"), QStringLiteral("Inventarizācijas dati")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int rinda = w.findRow(QStringLiteral("NOS-1"), QStringLiteral("grdO_PRATL_PAV"));
    ASSERT_GE(rinda, 0);
    w.clickRow(rinda, QStringLiteral("grdO_PRATL_PAV"));
    QString virsraksts = QStringLiteral("(nav)");
    klerks.inDialog([&](testlib::Window& d) {
        if (dynamic_cast<rep::PreviewDialog*>(d.widget())) virsraksts = d.widget()->windowTitle();
    });
    w.press(QStringLiteral("btPrint"));
    EXPECT_EQ(virsraksts, QStringLiteral("Priekšskatījums"));
    EXPECT_EQ(db::scalar<int>(c(),
                              "SELECT COUNT(*) FROM O_OPERACIJAS WHERE TAUSTINS = 'ATSKAITE' AND PIEZIMES = "
                              "'PrAtlikumi PrAtlikumi'",
                              {}, 0),
              1);
}
