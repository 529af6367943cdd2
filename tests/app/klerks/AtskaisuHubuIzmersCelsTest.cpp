// The payments and the clients report hubs at their own size, as a clerk opens them first: every tab's
// options whole, without a scroll bar, no text cut, the window within the screen.
#include "KlerkaFixture.h"
#include "reports/clients/AtskKlientiForm.h"
#include "reports/payment-reports/AtskApmaksPavForm.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

namespace {

// What does not show whole on each tab of `lappuses`, tab by tab.
QStringList nepilnas(QWidget* h, QTabWidget* lappuses) {
    QStringList out;
    for (int i = 0; i < lappuses->count(); ++i) {
        if (!lappuses->isTabEnabled(i)) continue;
        lappuses->setCurrentIndex(i);
        QApplication::processEvents();
        const QString tab = lappuses->tabText(i);
        auto* opcijas = lappuses->widget(i)->findChild<QScrollArea*>(QStringLiteral("opcijas"));
        if (!opcijas) continue;
        if (opcijas->horizontalScrollBar()->isVisible())
            out << tab + QStringLiteral(": horizontal scroll bar");
        if (opcijas->verticalScrollBar()->isVisible()) out << tab + QStringLiteral(": vertical scroll bar");
        for (const QString& t : testlib::clippedTexts(h))
            out << tab + QStringLiteral(": ") + t;
    }
    return out;
}

} // namespace

TEST_F(KlerkaDiena, PaymentsAndClientsHubsShowEveryTabWholeAtTheirOwnSize) {
    Galvenais();
    const struct {
        const char* izvelne;
        std::function<QTabWidget*(QWidget*)> lappuses;
    } hubi[] = {
        {"Atskaites par apmaksām, pārvietošanu un pasūtījumiem",
         [](QWidget* w) { return static_cast<TAtskApmaksPav*>(w)->Lappuses; }},
        {"Atskaites par klientiem", [](QWidget* w) { return static_cast<TAtskKlienti*>(w)->Lappuses; }},
    };
    for (const auto& h : hubi) {
        SCOPED_TRACE(h.izvelne);
        QWidget* w = Atvert({QStringLiteral("Atskaites"), QString::fromUtf8(h.izvelne)});
        ASSERT_TRUE(w);
        const QRect ramis = w->frameGeometry();
        EXPECT_LE(ramis.width(), 1280);
        EXPECT_LE(ramis.height(), 800);
        EXPECT_EQ(nepilnas(w, h.lappuses(w)), QStringList());
        // the clerk may still make it smaller, the options then scrolling, and finds it so next time
        w->resize(700, 400);
        QApplication::processEvents();
        EXPECT_EQ(w->size(), QSize(700, 400));
        w->close();
        delete w;
        w = Atvert({QStringLiteral("Atskaites"), QString::fromUtf8(h.izvelne)});
        ASSERT_TRUE(w);
        EXPECT_EQ(w->size(), QSize(700, 400));
        w->close();
        delete w;
    }
}
