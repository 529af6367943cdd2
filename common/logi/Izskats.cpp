/*
 * Keeps the look of the windows: grid layouts, font size, window limits and the application style.
 * The font size and the rule on maximizing come from one shared LoguIzskats value, which
 * UzstaditLoguIzskatu replaces and the window functions read at each call, so it has to be set
 * before the windows are prepared. Grid, window and style settings live in the registry under
 * reg::root(), and failures there are swallowed so that a window still opens with its defaults.
 */
#include "common/logi/Izskats.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include <QApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>

void SaglabatGridSetup(ui::Grid* grid) {
    if (grid) grid->saveLayout();
}

void IeladetGridSetup(ui::Grid* grid) {
    if (grid) grid->restoreLayout();
}

// Columns have no store of their own: this saves the same whole layout as SaglabatGridSetup.
void SaglabatGridKolonnas(ui::Grid* grid) {
    SaglabatGridSetup(grid);
}

void IeladetGridKolonnas(ui::Grid* grid) {
    IeladetGridSetup(grid);
}

void IeladetKolonnuRedzamibu(ui::Grid* grid, int fixedCount, const QString& keySuffix,
                             const QString& valueName) {
    if (!grid) return;
    try {
        reg::RegKey k;
        // no list chosen yet: the columns stay as designed or as the grid's kept layout shows them,
        // rather than all but the fixed ones hidden
        if (!k.openKey(reg::root() + keySuffix, false) || !k.valueExists(valueName)) return;
        // A value that exists but is empty is still applied; only a missing one leaves the columns
        // alone.
        grid->applyVisibleList(k.readString(valueName), fixedCount);
    } catch (...) {
        // the designed visibility stays
    }
}

// All steps share one try block, so the first failure also skips the steps after it. From the
// ZovadeKlasif key only the three sizes go; its other values are kept.
void DzestGridSetup() {
    try {
        reg::RegKey k;
        if (k.openKey(reg::root() + QStringLiteral("\\GridSetup"), false))
            for (const QString& v : k.valueNames())
                k.deleteValue(v);
        // the window sizes and places the forms keep by themselves
        k.deleteKey(reg::root() + QStringLiteral("\\FormSetup"));
        reg::RegKey klasif;
        if (klasif.openKey(reg::root() + QStringLiteral("\\ZovadeKlasif"), false))
            for (const char* v : {"Height", "Width", "GroupTreeHeight"})
                klasif.deleteValue(QString::fromLatin1(v));
    } catch (...) {
        // what could not be deleted stays
    }
}

namespace {
// Built on first use, so a call made before UzstaditLoguIzskatu gets the default settings.
LoguIzskats& izskats() {
    static LoguIzskats v;
    return v;
}
} // namespace

// Only stores the values: open windows keep their font until MainitFontuVisamFormam runs.
void UzstaditLoguIzskatu(const LoguIzskats& v) {
    izskats() = v;
}

void UzstaditFontu(QWidget* form) {
    if (!form) return;
    ui::registerForm(form); // listed until it is destroyed
    ui::setFontSize(form, izskats().fontaIzmers);
}

void MainitFontuVisamFormam() {
    for (QWidget* w : ui::openForms())
        ui::setFontSize(w, izskats().fontaIzmers);
}

// Does not turn the font itself: it makes it bold without other effects and returns the angle
// times ten, 90 giving 900, for the caller to use.
int PagrieztFontu(QFont& font, int angle) {
    font.setWeight(QFont::Bold);
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return angle * 10;
}

void IestatitFormasAugstumu(QWidget* form, int mainHeight, int mainWidth, int mainTop) {
    if (!form) return;
    const bool neMaksimizet = izskats().neMaksimizet;
    QScreen* screen = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    if (screen) {
        int maxHeight = screen->availableGeometry().height();
        // Leaves room for the main window: 1040 available less a mainHeight of 100 allows 940.
        if (neMaksimizet) maxHeight -= mainHeight;
        // a limit of 0 or less means none, as window constraints count it
        form->setMaximumHeight(maxHeight > 0 ? maxHeight : QWIDGETSIZE_MAX);
        form->setMaximumWidth(mainWidth > 0 ? mainWidth : QWIDGETSIZE_MAX);
    }
    int top = form->pos().y();
    if (neMaksimizet) {
        // Setting the maximums above has already shrunk a larger form, so one that was cut to both
        // limits is recognised here by its size being equal to them.
        if (form->height() == form->maximumHeight() && form->width() == form->maximumWidth())
            top = mainHeight;
        else if (top < mainTop + mainHeight)
            top = mainHeight;
    }
    // Keeps the title from going above the top of the coordinate range; the horizontal place is
    // never changed, and move() is called only for a new top.
    if (top < 0) top = 0;
    if (top != form->pos().y()) form->move(form->pos().x(), top);
}

QString SistemasStils() {
    // Adjacent literals join with nothing between them, so the blanks at their ends keep the words
    // of the sheet apart.
    return QStringLiteral(
        "QWidget { background-color: #e9eef6; color: #1b2a41; }"
        "QLineEdit, QComboBox, QDateEdit, QSpinBox, QDoubleSpinBox, QPlainTextEdit, QTextEdit, QListView, "
        "QTreeView, QTableView { background-color: #ffffff; border: 1px solid #8aa2c8; "
        "selection-background-color: #2f5d9e; selection-color: #ffffff; }"
        "QPushButton, QToolButton { background-color: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 "
        "#f4f7fc, "
        "stop:1 #c9d7ee); border: 1px solid #6f8fbf; border-radius: 3px; padding: 3px 8px; }"
        "QPushButton:hover, QToolButton:hover { background-color: #dbe6f7; }"
        "QPushButton:pressed, QToolButton:pressed { background-color: #a9bfe3; }"
        "QWidget:disabled, QPushButton:disabled, QToolButton:disabled { color: #8a94a6; }"
        "QHeaderView::section { background-color: #c9d7ee; border: 1px solid #8aa2c8; padding: 2px; }"
        "QTabBar::tab { background: #d3dff1; border: 1px solid #8aa2c8; padding: 4px 10px; }"
        "QTabBar::tab:selected { background: #ffffff; }"
        "QMenuBar, QMenu { background-color: #f4f7fc; }"
        "QMenu::item:selected, QMenuBar::item:selected { background-color: #2f5d9e; color: #ffffff; }"
        // one text colour for every widget would hide which commands are not available
        "QMenu::item:disabled, QMenuBar::item:disabled { color: #8a94a6; }"
        "QMenu::item:disabled:selected { background-color: #d3dff1; color: #8a94a6; }"
        "QStatusBar, QToolBar { background-color: #d3dff1; }");
}

// A mode of 0 or more replaces the stored style, -1 applies the stored one, and anything lower
// leaves the look alone and just returns it. With 1 stored, -2 returns 1 and changes nothing on
// screen, while 0 switches to Fusion with the style sheet. The resulting number is written back in
// every case.
int UzstaditStilu(int mode) {
    reg::RegKey k;
    const QString setup = reg::root() + QStringLiteral("\\Setup");
    int style = 0;
    try {
        if (k.openKey(setup, true)) style = k.readInteger(QStringLiteral("Style"));
    } catch (...) {
        style = 0; // missing or unreadable
    }
    if (mode >= 0) style = mode;
    if (mode >= -1 && qApp) {
        if (style != 0) {
            if (QStyle* s = QStyleFactory::create(QStringLiteral("Windows"))) {
                // The sheet belongs to the whole application and would go on colouring the widgets
                // under the Windows style if it were not emptied.
                qApp->setStyleSheet(QString());
                QApplication::setStyle(s);
            }
        } else if (QStyle* s = QStyleFactory::create(QStringLiteral("Fusion"))) {
            QApplication::setStyle(s);
            qApp->setStyleSheet(SistemasStils());
        }
    }
    try {
        if (k.openKey(setup, true)) k.writeInteger(QStringLiteral("Style"), style);
    } catch (...) {
    }
    return style;
}

int IrKrievuFonts(db::Connection& c) {
    db::Query q(c, QStringLiteral("SELECT ISN, ISIRUSFONT FROM N_ISI"), &c.shared());
    q.open();
    // Only the first row counts; an empty table, or anything but an exact upper-case "T", gives
    // 186.
    return !q.eof() && q.field(u"ISIRUSFONT").asString() == QLatin1String("T") ? 204 : 186;
}
