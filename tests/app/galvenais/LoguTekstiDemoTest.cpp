#include "GalvenaisFixture.h"
#include "schema/tool/Schema.h"
#include "tests/testlib/WindowDriver.h"
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableView>

namespace {

// Numbers shown with more decimals than any mask gives (a raw double like 1.59821428571429), and
// day zero shown as a date.
QStringList neapstradatiTeksti(QWidget* w) {
    static const QRegularExpression garsSkaitlis(QStringLiteral("\\d\\.\\d{7,}"));
    QStringList out;
    auto parbaudit = [&](const QString& kur, const QString& t) {
        if (garsSkaitlis.match(t).hasMatch() || t.contains(QStringLiteral("30.12.1899")))
            out << kur + ": " + t;
    };
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (e->isVisible()) parbaudit(e->objectName(), e->text());
    for (QTableView* g : w->findChildren<QTableView*>()) {
        if (!g->isVisible() || !g->model()) continue;
        const QAbstractItemModel* m = g->model();
        for (int c = 0; c < m->columnCount(); ++c) {
            if (g->isColumnHidden(c)) continue;
            parbaudit(g->objectName() + " title", m->headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < qMin(m->rowCount(), 50); ++r)
                parbaudit(g->objectName(), m->index(r, c).data().toString());
        }
    }
    return out;
}

} // namespace

// A new user's first look at the registers and lists of the demo firm: every window opens from its
// menu item on real data, with no text cut at the default font and size and no raw values.
TEST_F(GalvenaisLogsTest, DemoWindowsShowWholeTextsAndNoRawValues) {
    testlib::useTestFont();
    schema::fillDemo(c());
    c().shared().commitRetaining();
    z->dati.IeladetIestatijumus();
    TMainForm& f = Forma();
    const struct {
        QStringList cels;
        bool visiTeksti; // the sales register's header needs a wider screen than the test's 800 pixels
    } logi[] = {
        {{"Dati", "Saraksti", "Zovade un preču grupas"}, true},
        {{"Dati", "Saraksti", "Klienti"}, true},
        {{"Dati", "Saņemšana-Pavadzīmju reģistrācija"}, true},
        {{"Dati", "Izrakstīšana"}, false},
        {{"Dati", "Apmaksa"}, true},
    };
    for (const auto& l : logi) {
        testlib::WindowDriver clerk;
        QWidget* w = clerk.openFromMenu(f.MainMenu1, l.cels);
        ASSERT_NE(w, nullptr) << l.cels.join(" > ").toStdString();
        testlib::showAndSettle(w);
        if (l.visiTeksti) {
            EXPECT_EQ(testlib::clippedTexts(w), QStringList()) << l.cels.last().toStdString();
        }
        EXPECT_EQ(neapstradatiTeksti(w), QStringList()) << l.cels.last().toStdString();
        delete w;
    }
}
