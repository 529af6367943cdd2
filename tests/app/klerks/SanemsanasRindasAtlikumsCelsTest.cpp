#include "KlerkaFixture.h"
#include "common/stock/Atlikumi.h"
#include "documents/sanemsana/PavadzForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <algorithm>

namespace {

// What the clerk reads along the line of "Atlikums :" in the receiving line panel, left to right: the
// visible captions and fields whose middle is on that line.
QStringList AtlikumaRinda(To_pavadz* r) {
    QWidget* lapa = r->tabPreces;
    const QRect kaste(r->chkShAtlikums->mapTo(lapa, QPoint(0, 0)), r->chkShAtlikums->size());
    std::vector<std::pair<int, QString>> v;
    for (QWidget* w : lapa->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(lapa)) continue;
        const QRect g(w->mapTo(lapa, QPoint(0, 0)), w->size());
        if (g.center().y() < kaste.top() || g.center().y() > kaste.bottom()) continue;
        QString t;
        if (auto* l = qobject_cast<QLabel*>(w))
            t = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            t = e->text();
        else if (auto* c = qobject_cast<QCheckBox*>(w))
            t = c->text();
        else
            continue;
        v.emplace_back(g.left(), t.trimmed());
    }
    std::sort(v.begin(), v.end());
    QStringList r2;
    for (const auto& [x, t] : v)
        r2 << t;
    return r2;
}

} // namespace

// A new line of the demonstration waybill "1001" in the central warehouse: the line panel's "Atlikums :"
// box is off as the register opens, so nothing stands beside it; the markup the sale price gives has
// its own caption. Ticked, the stock of the goods item found next stands beside the box, and the
// markup stays apart.
TEST_F(KlerkaDiena, ReceivingLineStockRowShowsTheStockOrNothing) {
    auto* r =
        Atvert<To_pavadz>({QStringLiteral("Dati"), QStringLiteral("Saņemšana-Pavadzīmju reģistrācija")});
    ASSERT_TRUE(r);
    testlib::Window w = klerks.on(r);
    const int rinda = w.findRow(QStringLiteral("1001"), QStringLiteral("grdO_PAVADZ"));
    ASSERT_GE(rinda, 0);
    w.clickRow(rinda, QStringLiteral("grdO_PAVADZ"));
    QTabBar* bar = r->Lapas->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_FALSE(r->chkShAtlikums->isChecked());

    w.press(QStringLiteral("BtNewPR"));
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000017"), false)
        .enter(QStringLiteral("EdArtikuls"));
    w.type(QStringLiteral("DAUDZUMS"), QStringLiteral("10"));
    w.type(QStringLiteral("CENA"), QStringLiteral("0.80"));
    // the markup of the line's prices (no discount, VAT 12 %)
    const auto piecenojums = [&] {
        const auto skaitlis = [&](const char* lauks) {
            return w.text(QString::fromLatin1(lauks)).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        };
        EXPECT_GT(skaitlis("EdPardCena"), 0);
        EXPECT_GT(skaitlis("CENA"), 0);
        return QString::asprintf("%7.3f", skaitlis("EdPardCena") / 1.12 * 100 / skaitlis("CENA") - 100)
            .trimmed();
    };
    EXPECT_EQ(AtlikumaRinda(r), (QStringList{"Atlikums :", "Reālais piecenojums %", piecenojums()}));
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());

    // ticked, the next goods item found shows its stock in the waybill's department beside the box
    w.tick(QStringLiteral("chkShAtlikums"), true);
    w.type(QStringLiteral("EdArtikuls"), QStringLiteral("4750000000024"), false)
        .enter(QStringLiteral("EdArtikuls"));
    EXPECT_EQ(w.text(QStringLiteral("shPrece")), QStringLiteral("Kefīrs 1 l"));
    const double atlikums = TekosaisAtlikums(c(), 3, 2, QStringLiteral("F"));
    ASSERT_GT(atlikums, 100);
    EXPECT_EQ(AtlikumaRinda(r), (QStringList{"Atlikums :", QString::number(atlikums, 'f', 2),
                                             "Reālais piecenojums %", piecenojums()}));
    EXPECT_EQ(testlib::clippedTexts(r), QStringList());
}
