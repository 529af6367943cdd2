/*
 * Drives Qt windows the way a user would, with simulated mouse and key events, and reads back what
 * they show. Widgets are looked up by object name or caption, their tab is brought to the front
 * where needed, events are sent and the event loop is run so that the window's handlers finish
 * before the next step. Lookups that fail report a test failure and mostly return null or an empty
 * value, so a chain of calls goes on. WindowDriver opens windows through the menu bar and queues,
 * ahead of time, the answers for file choices, messages and modal dialogs; a dialog's answer runs
 * its steps through the same Window calls. Separate helpers list the commands a window offers and
 * the texts that do not fit their widgets.
 */
#include "tests/testlib/WindowDriver.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "tests/testlib/Golden.h"
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <gtest/gtest.h>

namespace testlib {

namespace {

// A caption as compared: without mnemonics, a trailing colon and surrounding blanks.
QString plain(QString s) {
    // A doubled ampersand is parked as a control character while the single ones are removed, so
    // "Pay && &print:" becomes "Pay & print".
    s.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    s.remove(QLatin1Char('&'));
    s.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    s = s.trimmed();
    // The colon may stand behind a blank, and a blank in front of it: "Name : " is trimmed to
    // "Name :", loses the colon and is trimmed again to "Name".
    while (s.endsWith(QLatin1Char(':')))
        s.chop(1);
    return s.trimmed();
}

// isVisibleTo asks whether the widget would show if `window` did, so children count as shown even
// while the window itself is not up. Widgets on a tab page that is not current do not count.
bool shown(const QWidget* w, const QWidget* window) {
    return w && (w == window || w->isVisibleTo(window));
}

// The widget's rectangle in the window's coordinates, so that widgets with different parents can
// be compared. `window` must be an ancestor of `w`, as mapTo requires.
QRect rectIn(const QWidget* w, const QWidget* window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

// The widgets a value is entered into. Labels and buttons are not among them; a caller that
// accepts labels has to ask for them itself.
bool isInput(const QWidget* w) {
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QTextEdit*>(w);
}

// Searches the whole tree below `window`, not just direct children. The window itself is not in
// the result.
template <class T> QList<T*> visibleChildren(QWidget* window) {
    QList<T*> out;
    for (T* c : window->findChildren<T*>())
        if (shown(c, window)) out << c;
    return out;
}

// Class name and object name, for example "QLineEdit edName", as used in failure messages and in
// the clipped text list.
QString describe(const QWidget* w) {
    QString d = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty()) d += QLatin1Char(' ') + w->objectName();
    return d;
}

// The nearest input to the right of `from` on its line, else just below it.
QWidget* besideOrBelow(QWidget* window, const QWidget* from, bool labelsToo) {
    // The lowest score wins. On the same line it is the horizontal gap; below, it is the vertical
    // gap plus 10000, so a neighbour on the line beats one underneath. With a label spanning x 10
    // to 59 and y 20 to 35, a field at x 70 on its line scores 11 and a field below starting at y
    // 40 scores 10005.
    const QRect l = rectIn(from, window);
    QWidget* best = nullptr;
    int bestScore = INT_MAX;
    for (QWidget* c : visibleChildren<QWidget>(window)) {
        if (c == from || !(isInput(c) || (labelsToo && qobject_cast<QLabel*>(c)))) continue;
        if (c->parentWidget() && isInput(c->parentWidget())) continue; // a combo box's own editor
        const QRect r = rectIn(c, window);
        int score = INT_MAX;
        // Overlapping vertically is enough: a label and a taller field beside it need not share
        // the same top.
        const bool sameLine = r.top() < l.bottom() && r.bottom() > l.top();
        if (sameLine && r.left() >= l.right() - 2)
            score = r.left() - l.right();
        else if (r.top() >= l.bottom() - 2 && r.left() < l.right() && r.right() > l.left())
            score = 10000 + r.top() - l.bottom();
        // Strictly smaller, so of two equally near widgets the one found first is kept.
        if (score < bestScore) {
            bestScore = score;
            best = c;
        }
    }
    return best;
}

// What could have been asked for: captions of labels and buttons, and object names of inputs. It
// is meant for the text of a failure, where it shows a misspelt caption at once.
QString available(QWidget* window) {
    QStringList names;
    for (QWidget* c : visibleChildren<QWidget>(window)) {
        if (auto* l = qobject_cast<QLabel*>(c); l && !l->text().isEmpty())
            names << plain(l->text());
        else if (auto* b = qobject_cast<QAbstractButton*>(c); b && !b->text().isEmpty())
            names << plain(b->text());
        else if (isInput(c) && !c->objectName().isEmpty())
            names << c->objectName();
    }
    names.removeDuplicates();
    return names.join(QStringLiteral(", "));
}

// Takes the first column that is not hidden, since a hidden one has no rectangle to click. The
// result is in viewport coordinates and is empty when every column is hidden.
QPoint cellCentre(QTableView* g, int row) {
    const QAbstractItemModel* m = g->model();
    for (int c = 0; c < m->columnCount(); ++c)
        if (!g->isColumnHidden(c)) {
            // Scrolling comes first: visualRect depends on the scroll position, and a row outside
            // the viewport could not be hit.
            g->scrollTo(m->index(row, c));
            return g->visualRect(m->index(row, c)).center();
        }
    return {};
}

// Returns the model's column number, or -1. A column answers to its header caption or, in a
// ui::Grid, to its field name; the caption is compared without mnemonics and colon, the field name
// exactly.
int columnOf(QTableView* g, const QString& column) {
    const QAbstractItemModel* m = g->model();
    auto* zg = dynamic_cast<ui::Grid*>(g);
    for (int c = 0; c < m->columnCount(); ++c) {
        if (plain(m->headerData(c, Qt::Horizontal).toString()) == plain(column)) return c;
        // columnField is asked by position on screen, while `c` counts model columns. The two
        // differ once columns have been moved, hence the conversion.
        if (zg && zg->columnField(g->horizontalHeader()->visualIndex(c)) == column) return c;
    }
    return -1;
}

// A widget on a page of a tab widget that is not shown: its tab is clicked, as the clerk does
// before reaching it (outer pages first).
void bringForward(QWidget* w) {
    // QTabWidget keeps its pages in an inner QStackedWidget, so a page is recognised by having a
    // stack as parent and a tab widget as grandparent. Prepending while climbing puts the
    // outermost page first, because an inner tab bar can be clicked only once its own page shows.
    QList<QPair<QTabWidget*, QWidget*>> lapas;
    for (QWidget* c = w; c && !c->isWindow(); c = c->parentWidget())
        if (auto* st = qobject_cast<QStackedWidget*>(c->parentWidget()))
            if (auto* tw = qobject_cast<QTabWidget*>(st->parentWidget())) lapas.prepend({tw, c});
    for (const auto& [tw, lapa] : lapas) {
        const int i = tw->indexOf(lapa);
        // Nothing is clicked for a page already in front or one whose tab is disabled. In the
        // latter case the widget stays hidden, and callers that check visibility will see that.
        if (i < 0 || tw->currentIndex() == i || !tw->isTabEnabled(i)) continue;
        QTest::mouseClick(tw->tabBar(), Qt::LeftButton, {}, tw->tabBar()->tabRect(i).center());
        if (tw->currentIndex() != i) tw->setCurrentIndex(i); // a tab scrolled out of the bar
        QApplication::processEvents();
    }
}

} // namespace

void useTestFont() {
    // The flag is set before the files are loaded, so a missing font is reported once per process
    // and not by each test. The application font itself is set again on every call.
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        const QString dir = sourceDir() + QStringLiteral("/tests/fixtures/fonts/");
        for (const char* f : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"})
            if (QFontDatabase::addApplicationFont(dir + QLatin1String(f)) < 0)
                ADD_FAILURE() << "cannot load the test font " << f;
    }
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(9);
    QApplication::setFont(f);
}

// Events sent to fields rely on focus, so this comes before clicking and typing. The wait is
// limited to two seconds and its outcome ignored; without a native window handle there is nothing
// to wait for.
void activate(QWidget* window) {
    window->activateWindow();
    // a real window system activates later, and an inactive window's fields get no focus events
    if (window->windowHandle() && !window->isActiveWindow()) (void)QTest::qWaitForWindowActive(window, 2000);
}

// Shows the window and returns once it is exposed, laid out and at least as large as its minimum
// size, or when the waits run out. Running out is not reported as a failure.
void showAndSettle(QWidget* window) {
    window->show();
    QApplication::processEvents();
    if (window->windowHandle()) (void)QTest::qWaitForWindowExposed(window, 2000);
    QApplication::processEvents();
    // Under a real X server the resize a layout asks for once the window is up (a font set after it was
    // built) comes back from the server later: what is checked is the window at the size it asked for.
    if (window->layout()) window->layout()->activate();
    // Polls every 10 ms for two seconds at most. A child widget is not waited for, since its size
    // is set by its parent and not by the window system.
    QElapsedTimer t;
    t.start();
    while (window->isWindow() && t.elapsed() < 2000 &&
           (window->width() < window->minimumWidth() || window->height() < window->minimumHeight()))
        QTest::qWait(10);
}

// ---- Window

QWidget* Window::field(const QString& captionOrName) const {
    // The order of the search matters: a visible widget with that object name, then a visible
    // caption, then a hidden widget with that name. Without a window the result is null and no
    // failure is reported.
    if (!m_w) return nullptr;
    QWidget* byName = nullptr;
    for (QWidget* c : m_w->findChildren<QWidget*>(captionOrName)) {
        if (shown(c, m_w)) return c;
        // The hidden match is kept in reserve. It may sit on another tab page, and type() brings
        // that page forward before using it.
        if (!byName) byName = c;
    }
    const QString want = plain(captionOrName);
    for (QWidget* c : visibleChildren<QWidget>(m_w)) {
        QString caption;
        if (auto* l = qobject_cast<QLabel*>(c)) {
            caption = l->text();
            // A label's buddy is an explicit link, so it is preferred to guessing from the layout.
            if (plain(caption) == want && l->buddy()) return l->buddy();
        } else if (auto* b = qobject_cast<QPushButton*>(c)) {
            caption = b->text(); // a header picker's button stands where a label would
        } else {
            continue;
        }
        if (plain(caption) != want) continue;
        // Inputs are tried first and labels only if there is no input, so that a value shown in a
        // plain label can be read as a field without hiding a real input further along the line.
        if (QWidget* f = besideOrBelow(m_w, c, false)) return f;
        if (QWidget* f = besideOrBelow(m_w, c, true)) return f;
    }
    if (byName) return byName;
    ADD_FAILURE() << "no field '" << want.toStdString() << "' in " << describe(m_w).toStdString()
                  << "; it has: " << available(m_w).toStdString();
    return nullptr;
}

// Replaces the whole contents of a field with real key events. With `leave` the Tab key follows,
// so whatever the window does when the field loses focus runs before this returns.
Window& Window::type(const QString& captionOrName, const QString& text, bool leave) {
    QWidget* f = field(captionOrName);
    // Nothing is reported here, because field() has already done so.
    if (!f) return *this;
    bringForward(f);
    if (!f->isEnabled()) {
        ADD_FAILURE() << "field '" << captionOrName.toStdString() << "' is disabled";
        return *this;
    }
    QWidget* target = f;
    // An editable combo box takes keys in its inner line edit, whereas a spin box gets them itself
    // and passes them on to its editor.
    if (auto* cb = qobject_cast<QComboBox*>(f); cb && cb->lineEdit()) target = cb->lineEdit();
    if (auto* sb = qobject_cast<QAbstractSpinBox*>(f)) target = sb;
    activate(f->window());
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
    // The click alone need not give focus, depending on the widget's focus policy, and keys typed
    // without it would miss the field's focus handling.
    target->setFocus(Qt::OtherFocusReason);
    // Selecting everything makes the first typed character replace the old value. An empty text
    // has no characters to do that, so Delete clears the selection instead.
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (auto* sb = qobject_cast<QAbstractSpinBox*>(f)) sb->selectAll();
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Delete);
    else
        QTest::keyClicks(target, text);
    if (leave) QTest::keyClick(target, Qt::Key_Tab);
    QApplication::processEvents();
    return *this;
}

// Finds the field and brings its tab forward, then leaves the clicking and typing to the free
// function of the same name.
Window& Window::typeOverWord(const QString& captionOrName, const QString& word, const QString& text,
                             bool leave) {
    QWidget* f = field(captionOrName);
    if (!f) return *this;
    bringForward(f);
    // The namespace has to be written out: inside the class the plain name means this member and
    // hides the free function.
    if (!testlib::typeOverWord(f, word, text, leave))
        ADD_FAILURE() << "field '" << captionOrName.toStdString() << "' shows no '" << word.toStdString()
                      << "'";
    return *this;
}

// Double-clicks a word inside a line edit or spin box and types over it, leaving the rest of the
// text in place. Returns false if there is no line edit or the word is not in its text; the caller
// reports that.
bool typeOverWord(QWidget* f, const QString& word, const QString& text, bool leave) {
    auto* le = qobject_cast<QLineEdit*>(f);
    if (auto* sb = qobject_cast<QAbstractSpinBox*>(f)) le = sb->findChild<QLineEdit*>();
    // displayText is what is seen on screen, input mask included, so the offset matches the cursor
    // positions asked for below. The first occurrence is taken.
    const qsizetype at = le ? le->displayText().indexOf(word) : -1;
    // An empty word would be found at offset 0, so it has to be refused separately.
    if (at < 0 || word.isEmpty()) return false;
    // the middle of the word: the points whose nearest cursor place lies inside it
    const int y = le->height() / 2;
    // Pixels along the middle of the edit are tested for the cursor place they map to. For "03" in
    // "12.03.2024" the offset is 3 and the length 2, so only place 4 counts; if pixels 20 to 27
    // map to it, the click goes to 23.
    int from = -1, to = -1;
    for (int x = 0; x < le->width(); ++x) {
        const int p = le->cursorPositionAt(QPoint(x, y));
        if (p <= at || p >= at + word.size()) continue;
        if (from < 0) from = x;
        to = x;
    }
    // One letter has no cursor place strictly inside it, so the loop above finds nothing. The
    // first pixel that maps behind the letter's start lies just past its middle, and two pixels
    // back is still on the letter.
    if (from < 0) { // a word of one letter: its left half
        for (int x = 0; x < le->width() && from < 0; ++x)
            if (le->cursorPositionAt(QPoint(x, y)) > at) from = to = x - 2;
    }
    const QPoint p((from + to) / 2, y);
    activate(f->window());
    // two clicks, as the clerk's: the pause between them lets what the first one started run
    QTest::mousePress(le, Qt::LeftButton, {}, p);
    QTest::mouseRelease(le, Qt::LeftButton, {}, p);
    QApplication::processEvents();
    QTest::mousePress(le, Qt::LeftButton, {}, p);
    QTest::mouseDClick(le, Qt::LeftButton, {}, p);
    QTest::mouseRelease(le, Qt::LeftButton, {}, p);
    QApplication::processEvents();
    // The clicks went to the inner line edit, but keys for a spin box are sent to the box itself,
    // as in Window::type.
    QWidget* target = qobject_cast<QAbstractSpinBox*>(f) ? f : le;
    QTest::keyClicks(target, text);
    if (leave) QTest::keyClick(target, Qt::Key_Tab);
    QApplication::processEvents();
    return true;
}

// Gives the field focus and presses Return in it without changing its text.
Window& Window::enter(const QString& captionOrName) {
    if (QWidget* f = field(captionOrName)) {
        f->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(f, Qt::Key_Return);
        QApplication::processEvents();
    }
    return *this;
}

// Matches the exact object name or the normalised caption. A visible button wins; otherwise the
// first hidden one is returned, which lets press() bring its tab forward. Null means no match, and
// nothing is reported.
QAbstractButton* Window::button(const QString& captionOrName) const {
    if (!m_w) return nullptr;
    const QString want = plain(captionOrName);
    QAbstractButton* hidden = nullptr;
    for (QAbstractButton* b : m_w->findChildren<QAbstractButton*>()) {
        QString caption = b->text(), name = b->objectName();
        // A tool button made from an action may have no caption or name of its own, so the
        // action's are used for whatever is empty.
        if (auto* tb = qobject_cast<QToolButton*>(b); tb && tb->defaultAction()) {
            if (caption.isEmpty()) caption = tb->defaultAction()->text();
            if (name.isEmpty()) name = tb->defaultAction()->objectName(); // a tool bar's button
        }
        if (name != captionOrName && plain(caption) != want) continue;
        if (shown(b, m_w)) return b;
        if (!hidden) hidden = b;
    }
    return hidden;
}

// Clicks a button with the mouse, so a disabled or hidden one is a failure and not silently
// triggered.
Window& Window::press(const QString& captionOrName) {
    QAbstractButton* b = button(captionOrName);
    if (!b) {
        ADD_FAILURE() << "no button '" << captionOrName.toStdString() << "' in "
                      << describe(m_w).toStdString() << "; it has: " << available(m_w).toStdString();
        return *this;
    }
    // Has to come before the check for visibility: a button on a background tab counts as hidden
    // until its page is in front.
    bringForward(b);
    if (!shown(b, m_w) || !b->isEnabled()) {
        ADD_FAILURE() << "button '" << captionOrName.toStdString() << "' is "
                      << (b->isEnabled() ? "hidden" : "disabled");
        return *this;
    }
    // a check box or radio button takes a click only on its box and caption, which a wide one's
    // middle can miss
    QPoint at = b->rect().center();
    const bool kaste = qobject_cast<QCheckBox*>(b) != nullptr;
    if (kaste || qobject_cast<QRadioButton*>(b)) {
        // The style works out the clickable area from the option's rectangle, state and text, and
        // initFrom does not fill in the text.
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        at = b->style()
                 ->subElementRect(kaste ? QStyle::SE_CheckBoxClickRect : QStyle::SE_RadioButtonClickRect, &o,
                                  b)
                 .center();
    }
    QTest::mouseClick(b, Qt::LeftButton, {}, at);
    QApplication::processEvents();
    return *this;
}

// Brings a checkable button to the wanted state. It is clicked only when the state differs, so
// asking twice for the same state does not toggle it back.
Window& Window::tick(const QString& captionOrName, bool on) {
    QAbstractButton* b = button(captionOrName);
    if (!b || !b->isCheckable()) {
        ADD_FAILURE() << "no check box '" << captionOrName.toStdString() << "'";
        return *this;
    }
    if (b->isChecked() != on) press(captionOrName);
    return *this;
}

Window& Window::select(const QString& captionOrName, const QString& entry) {
    auto* cb = qobject_cast<QComboBox*>(field(captionOrName));
    if (!cb) {
        ADD_FAILURE() << "'" << captionOrName.toStdString() << "' is not a combo box";
        return *this;
    }
    // findText compares the whole entry with upper and lower case kept apart.
    const int i = cb->findText(entry);
    if (i < 0) {
        ADD_FAILURE() << "no entry '" << entry.toStdString() << "' in '" << captionOrName.toStdString()
                      << "'";
        return *this;
    }
    // Key by key from the top, as the keyboard moves through a closed combo box.
    cb->setFocus(Qt::OtherFocusReason);
    // Home goes to the first entry, then one Down is sent for each step: from 0 to 3 takes three
    // keys. The window's change handlers run for the entries passed on the way, which setting the
    // index directly would skip.
    QTest::keyClick(cb, Qt::Key_Home);
    for (int k = cb->currentIndex(); k < i; ++k)
        QTest::keyClick(cb, Qt::Key_Down);
    if (cb->currentIndex() != i) cb->setCurrentIndex(i); // entries the keyboard skips (disabled)
    QApplication::processEvents();
    return *this;
}

// The text as the widget shows it; for a spin box that includes prefix and suffix. A widget of
// another kind, or no widget, gives an empty string.
QString Window::text(const QString& captionOrName) const {
    QWidget* f = field(captionOrName);
    if (auto* e = qobject_cast<QLineEdit*>(f)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(f)) return c->currentText();
    if (auto* s = qobject_cast<QAbstractSpinBox*>(f)) return s->text();
    if (auto* l = qobject_cast<QLabel*>(f)) return l->text();
    if (auto* p = qobject_cast<QPlainTextEdit*>(f)) return p->toPlainText();
    if (auto* t = qobject_cast<QTextEdit*>(f)) return t->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(f)) return b->text();
    return {};
}

// A grid asked for by name is returned even when hidden. Without a name it is the first visible
// table, so a window with several should name the one meant. Null is returned after the failure is
// reported, except without a window.
QTableView* Window::grid(const QString& name) const {
    if (!m_w) return nullptr;
    if (!name.isEmpty()) {
        auto* g = m_w->findChild<QTableView*>(name);
        if (!g) ADD_FAILURE() << "no grid " << name.toStdString();
        return g;
    }
    const auto all = visibleChildren<QTableView>(m_w);
    if (all.isEmpty()) ADD_FAILURE() << "no visible grid in " << describe(m_w).toStdString();
    return all.isEmpty() ? nullptr : all.first();
}

int Window::rows(const QString& gridName) const {
    QTableView* g = grid(gridName);
    return g && g->model() ? g->model()->rowCount() : 0;
}

// Reads the display text, formatted as the user sees it, and not the value stored behind it.
// `column` is a caption or field name as columnOf takes it.
QString Window::cell(int row, const QString& column, const QString& gridName) const {
    QTableView* g = grid(gridName);
    if (!g || !g->model()) return {};
    const int c = columnOf(g, column);
    if (c < 0) {
        ADD_FAILURE() << "no column '" << column.toStdString() << "' in " << describe(g).toStdString();
        return {};
    }
    return g->model()->index(row, c).data(Qt::DisplayRole).toString();
}

// The first row in which a visible cell equals `text` as a whole, or -1 without a failure. Only
// the cell is trimmed, so `text` must be given without outer blanks.
int Window::findRow(const QString& text, const QString& gridName) const {
    QTableView* g = grid(gridName);
    if (!g || !g->model()) return -1;
    const QAbstractItemModel* m = g->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (!g->isColumnHidden(c) && m->index(r, c).data(Qt::DisplayRole).toString().trimmed() == text)
                return r;
    return -1;
}

// The click is sent to the viewport, because that is the widget that receives a table's mouse
// events and the one cellCentre measures in.
Window& Window::clickRow(int row, const QString& gridName) {
    if (QTableView* g = grid(gridName)) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCentre(g, row));
        QApplication::processEvents();
    }
    return *this;
}

// A plain click precedes the double click, as with a real mouse, so the row is already selected
// when the double-click handler runs.
Window& Window::doubleClickRow(int row, const QString& gridName) {
    if (QTableView* g = grid(gridName)) {
        const QPoint p = cellCentre(g, row);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, p);
        QApplication::processEvents();
    }
    return *this;
}

// A click with Ctrl held adds the row to the selection in a grid with extended selection. A second
// call for the same row takes it out again.
Window& Window::markRow(int row, const QString& gridName) {
    if (QTableView* g = grid(gridName)) {
        QTest::mouseClick(g->viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(g, row));
        QApplication::processEvents();
    }
    return *this;
}

// Edits a cell through its own editor: click, F2, replace the contents, Return. The grid must open
// an editor on F2, otherwise a failure is reported and nothing is typed.
Window& Window::typeInCell(int row, const QString& column, const QString& text, const QString& gridName) {
    QTableView* g = grid(gridName);
    if (!g || !g->model()) return *this;
    const int c = columnOf(g, column);
    if (c < 0) {
        ADD_FAILURE() << "no column '" << column.toStdString() << "' in " << describe(g).toStdString();
        return *this;
    }
    const QModelIndex i = g->model()->index(row, c);
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    QTest::keyClick(g, Qt::Key_F2);
    QApplication::processEvents();
    // The open editor is asked for by index first. If the view does not know it, the focused
    // widget is taken, but only if it lies inside the grid; otherwise the keys would go to some
    // unrelated field.
    QWidget* editor = g->indexWidget(i);
    if (!editor) editor = QApplication::focusWidget();
    if (!editor || editor == g || !g->isAncestorOf(editor)) {
        ADD_FAILURE() << "cell " << row << " '" << column.toStdString() << "' of "
                      << describe(g).toStdString() << " opens no editor";
        return *this;
    }
    QWidget* target = editor;
    // A spin box or editable combo box is typed into through its inner line edit, where select-all
    // and insert work alike for all of them.
    if (auto* sb = qobject_cast<QAbstractSpinBox*>(editor)) {
        if (QLineEdit* le = sb->findChild<QLineEdit*>()) target = le;
    } else if (auto* cb = qobject_cast<QComboBox*>(editor)) {
        if (cb->lineEdit()) target = cb->lineEdit();
    }
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    // Latvian letters cannot go through key events offscreen: they are put in as one edit
    bool ascii = true;
    // An empty text passes as ASCII and sends no keys, so the cell's old contents stay.
    for (QChar ch : text)
        ascii = ascii && ch.unicode() < 128;
    if (ascii) {
        QTest::keyClicks(target, text);
    } else if (auto* le = qobject_cast<QLineEdit*>(target)) {
        // insert replaces the selection, so the outcome matches typing over the selected text.
        le->selectAll();
        le->insert(text);
    } else {
        ADD_FAILURE() << "cannot type '" << text.toStdString() << "' into " << describe(target).toStdString();
    }
    // Return commits the value and closes the editor. The commit may be queued, so the event loop
    // has to run before the model can be read.
    QTest::keyClick(target, Qt::Key_Return);
    QApplication::processEvents();
    return *this;
}

// Sets the check mark of an item in a list or tree and verifies that it changed.
Window& Window::tickItem(const QString& item, bool on, const QString& listName) {
    if (!m_w) return *this;
    QAbstractItemView* v = nullptr;
    if (!listName.isEmpty()) {
        v = m_w->findChild<QAbstractItemView*>(listName);
    } else {
        // Without a name the first visible list or tree is used. Tables are passed over, although
        // they are item views too.
        for (QAbstractItemView* c : visibleChildren<QAbstractItemView>(m_w))
            if (qobject_cast<QListView*>(c) || qobject_cast<QTreeView*>(c)) {
                v = c;
                break;
            }
    }
    if (!v || !v->model()) {
        ADD_FAILURE() << "no check list " << listName.toStdString() << " in " << describe(m_w).toStdString();
        return *this;
    }
    // Searches all levels from the first item and stops at one match. MatchFixedString ignores
    // case, unlike findRow.
    const QModelIndexList found = v->model()->match(v->model()->index(0, 0), Qt::DisplayRole, item, 1,
                                                    Qt::MatchFixedString | Qt::MatchRecursive);
    if (found.isEmpty() || !(v->model()->flags(found.first()) & Qt::ItemIsUserCheckable)) {
        ADD_FAILURE() << "no checkable item '" << item.toStdString() << "' in " << describe(v).toStdString();
        return *this;
    }
    const QModelIndex i = found.first();
    v->scrollTo(i);
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(i).center());
    // The click makes the item current and, if it lands on the box, may already toggle it. The
    // state is therefore read after the click, and Space is sent only if it is still wrong. A
    // partly checked item counts as not checked.
    if ((i.data(Qt::CheckStateRole).toInt() == Qt::Checked) != on) QTest::keyClick(v, Qt::Key_Space);
    QApplication::processEvents();
    if ((i.data(Qt::CheckStateRole).toInt() == Qt::Checked) != on)
        ADD_FAILURE() << "item '" << item.toStdString() << "' did not change";
    return *this;
}

// With a QStatusBar the current message comes first, then the non-empty labels, joined by blanks.
// Without one, the first label whose name begins with "StatusBar" in any case stands in for it.
QString Window::status() const {
    if (!m_w) return {};
    if (auto* s = m_w->findChild<QStatusBar*>()) {
        QStringList parts;
        if (!s->currentMessage().isEmpty()) parts << s->currentMessage();
        for (QLabel* l : s->findChildren<QLabel*>())
            if (!l->text().isEmpty()) parts << l->text();
        return parts.join(QLatin1Char(' '));
    }
    for (QLabel* l : m_w->findChildren<QLabel*>())
        if (l->objectName().startsWith(QLatin1String("StatusBar"), Qt::CaseInsensitive)) return l->text();
    return {};
}

// ---- commands

namespace {
// Collects captions depth first, a sub-menu's own caption before its entries. Disabled ones get
// the suffix " (-)". `seen` is shared between calls, so an action that is in both a menu and a
// tool bar is listed once; an invisible sub-menu is left out with all its entries.
void addActions(const QList<QAction*>& actions, QStringList& out, QSet<QAction*>& seen) {
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isVisible() || seen.contains(a)) continue;
        seen.insert(a);
        const QString caption = plain(a->text());
        if (!caption.isEmpty()) out << (a->isEnabled() ? caption : caption + QStringLiteral(" (-)"));
        if (a->menu()) addActions(a->menu()->actions(), out, seen);
    }
}
} // namespace

// Lists menus first, then tool bars, then free-standing buttons. The filters below rely on the "
// (-)" suffix: a disabled "Save" appears as "Save (-)".
QStringList commands(QWidget* window) {
    QStringList out;
    QSet<QAction*> seen;
    // only this window's own bars: a list it owns (a picker) is a window of its own
    for (QMenuBar* bar : window->findChildren<QMenuBar*>())
        if (bar->window() == window) addActions(bar->actions(), out, seen);
    for (QToolBar* bar : window->findChildren<QToolBar*>())
        if (bar->window() == window && shown(bar, window)) addActions(bar->actions(), out, seen);
    for (QAbstractButton* b : visibleChildren<QAbstractButton>(window)) {
        // Checkable buttons hold a state and start no command, so they are left out.
        if (b->isCheckable() || qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) continue;
        auto* tb = qobject_cast<QToolButton*>(b);
        if (tb && tb->defaultAction()) continue; // its action is listed with its bar
        if (b->parentWidget() && qobject_cast<QAbstractSpinBox*>(b->parentWidget())) continue;
        // A button with only an icon is listed by its tool tip; with neither text nor tool tip it
        // has no name and is skipped.
        const QString caption = plain(b->text().isEmpty() ? b->toolTip() : b->text());
        if (caption.isEmpty()) continue;
        out << (b->isEnabled() ? caption : caption + QStringLiteral(" (-)"));
    }
    return out;
}

QStringList enabledCommands(QWidget* window) {
    QStringList out;
    for (const QString& c : commands(window))
        if (!c.endsWith(QLatin1String(" (-)"))) out << c;
    return out;
}

// The suffix is four characters long and is cut off again: "Save (-)" gives "Save". Changing the
// suffix means changing this length and both filters for pop-up menus too.
QStringList disabledCommands(QWidget* window) {
    QStringList out;
    for (const QString& c : commands(window))
        if (c.endsWith(QLatin1String(" (-)"))) out << c.chopped(4);
    return out;
}

namespace {
// Right-clicks `target` and hands the menu that opens to `use` from inside the menu's own loop (the
// window's handler may show it modally); false when no menu opened.
bool withPopup(QWidget* target, QPoint at, const std::function<void(QMenu*)>& use) {
    // A scroll area gets its context menu event on the viewport, so `at` is in viewport
    // coordinates there. A null point, which (0, 0) also is, means the centre.
    QWidget* w = target;
    if (auto* a = qobject_cast<QAbstractScrollArea*>(target)) w = a->viewport();
    if (at.isNull()) at = w->rect().center();
    bool opened = false;
    // The timer is started before the event is sent. If the handler runs the menu modally,
    // sendEvent does not return until the menu closes, and the timer fires inside that loop; if
    // the menu is merely shown, it fires in processEvents below. `use` must get the menu closed,
    // or a modal one would never return.
    QTimer read;
    read.setSingleShot(true);
    QObject::connect(&read, &QTimer::timeout, [&] {
        if (auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            opened = true;
            use(m);
        }
    });
    read.start(0);
    QContextMenuEvent e(QContextMenuEvent::Mouse, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
    QApplication::processEvents();
    if (!opened) ADD_FAILURE() << "no pop-up menu on " << describe(target).toStdString();
    return opened;
}
} // namespace

// Lists the pop-up menu's entries, sub-menus included, and closes it without choosing any.
QStringList popupCommands(QWidget* target, QPoint at) {
    QStringList out;
    withPopup(target, at, [&](QMenu* m) {
        QSet<QAction*> seen;
        addActions(m->actions(), out, seen);
        m->close();
    });
    return out;
}

// Chooses an entry with a mouse click. Only the menu's top level is searched, and `item` is
// compared with the caption as plain() leaves it.
void choosePopup(QWidget* target, const QString& item, QPoint at) {
    withPopup(target, at, [&](QMenu* m) {
        for (QAction* a : m->actions())
            if (a->isVisible() && plain(a->text()) == item) {
                // A disabled entry ends the search and lands in the failure below, which also
                // closes the menu so that the test does not hang in its loop.
                if (!a->isEnabled()) break;
                QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(a).center());
                return;
            }
        ADD_FAILURE() << "no enabled item '" << item.toStdString() << "' in the pop-up menu of "
                      << describe(target).toStdString();
        m->close();
    });
}

// The menu is opened anew on each call, so the window's handler runs again and the states are
// current.
QStringList enabledPopupCommands(QWidget* target, QPoint at) {
    QStringList out;
    for (const QString& c : popupCommands(target, at))
        if (!c.endsWith(QLatin1String(" (-)"))) out << c;
    return out;
}

QStringList disabledPopupCommands(QWidget* target, QPoint at) {
    QStringList out;
    for (const QString& c : popupCommands(target, at))
        if (c.endsWith(QLatin1String(" (-)"))) out << c.chopped(4);
    return out;
}

// ---- clipped texts

namespace {
// One line of the report, such as: QLabel lbName "Customer": needs 80, has 60.
QString clip(const QWidget* w, const QString& text, int need, int room) {
    return QStringLiteral("%1 \"%2\": needs %3, has %4").arg(describe(w), text).arg(need).arg(room);
}

// A text of several lines needs only the width of its longest line.
int widest(const QFontMetrics& fm, const QString& text) {
    int wmax = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        wmax = qMax(wmax, fm.horizontalAdvance(line));
    return wmax;
}

// Checks the captions of a table's horizontal header. They are painted by the header and are no
// widgets of their own, so the walk in clippedTexts would not meet them.
void checkHeader(QTableView* g, QStringList& out) {
    QHeaderView* h = g->horizontalHeader();
    if (!h || !shown(h, g->window()) || !g->model()) return;
    const QFontMetrics fm = h->fontMetrics();
    auto* wrap = dynamic_cast<ui::WrapHeader*>(h);
    // The style's margin counts once on each side. With a margin of 4, a caption 70 wide needs 78
    // and is reported in a column of 75.
    const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    for (int l = 0; l < h->count(); ++l) {
        if (h->isSectionHidden(l) || h->sectionSize(l) <= 0) continue;
        const QString caption = g->model()->headerData(l, Qt::Horizontal).toString();
        if (caption.isEmpty()) continue;
        const int room = h->sectionSize(l);
        if (wrap && wrap->wraps()) {
            // Wrapping breaks the caption to fit the column, yet one long word can still be wider
            // than the column, so each line is measured. More than five lines are reported as
            // well, and then the two numbers are line counts, not pixels.
            const QStringList lines =
                ui::wrapTitle(caption, room, [&fm](const QString& s) { return fm.horizontalAdvance(s); });
            for (const QString& line : lines)
                if (fm.horizontalAdvance(line) > room)
                    out << clip(h, caption, fm.horizontalAdvance(line), room);
            if (lines.size() > 5) out << clip(h, caption + QStringLiteral(" (lines)"), int(lines.size()), 5);
        } else if (fm.horizontalAdvance(caption) + margin > room) {
            out << clip(h, caption, fm.horizontalAdvance(caption) + margin, room);
        }
    }
}
} // namespace

// Compares, for each visible widget of the kinds below, the width its text needs in its own font
// with the room the style leaves for it. An empty list means nothing is cut off; sizes are
// meaningful only after the window has been laid out, as showAndSettle does.
QStringList clippedTexts(QWidget* window) {
    QStringList out;
    for (QWidget* w : visibleChildren<QWidget>(window)) {
        if (w->width() <= 0) continue;
        const QFontMetrics fm = w->fontMetrics();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            // Wrapped labels continue on the next line, and the plain width of rich text would
            // count its tags, so neither is measured.
            if (l->text().isEmpty() || l->wordWrap() || l->textFormat() == Qt::RichText) continue;
            // An indent below zero means that Qt chooses it, and it must not add room. With a
            // contents width of 100, a margin of 2 and an indent of -1 the room is 96.
            const int room = l->contentsRect().width() - 2 * l->margin() - qMax(0, l->indent());
            const int need = widest(fm, l->text().remove(QLatin1Char('&')));
            if (need > room) out << clip(l, l->text(), need, room);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            auto* c = static_cast<QAbstractButton*>(w);
            if (c->text().isEmpty()) continue;
            QStyleOptionButton o;
            o.initFrom(c);
            o.text = c->text();
            const auto kas =
                qobject_cast<QCheckBox*>(w) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
            const QRect r = c->style()->subElementRect(kas, &o, c);
            const int need = widest(fm, plain(c->text()));
            if (need > r.width()) out << clip(c, c->text(), need, r.width());
        } else if (auto* b = qobject_cast<QPushButton*>(w)) {
            if (b->text().isEmpty()) continue;
            QStyleOptionButton o;
            o.initFrom(b);
            o.text = b->text();
            const QRect r = b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b);
            // The icon shares the contents area with the caption, so its width and a gap of 4
            // pixels are added to the need.
            const int iconRoom = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            const int need = widest(fm, plain(b->text())) + iconRoom;
            if (need > r.width()) out << clip(b, b->text(), need, r.width());
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            // In other echo modes the characters shown are not those of text(), so its width would
            // say nothing.
            if (e->text().isEmpty() || e->echoMode() != QLineEdit::Normal) continue;
            if (e->parentWidget() && qobject_cast<QAbstractSpinBox*>(e->parentWidget())) continue;
            const QMargins m = e->textMargins();
            const int room = e->contentsRect().width() - m.left() - m.right() - 4; // the edit's own margin
            const int need = fm.horizontalAdvance(e->text());
            if (need > room) out << clip(e, e->text(), need, room);
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            if (cb->currentText().isEmpty() || cb->isEditable())
                continue; // an editor is walked as a line edit
            QStyleOptionComboBox o;
            o.initFrom(cb);
            o.editable = false;
            // The style is asked for the part of the box that holds the text, which leaves out the
            // arrow button and the frame.
            const QRect r =
                cb->style()->subControlRect(QStyle::CC_ComboBox, &o, QStyle::SC_ComboBoxEditField, cb);
            const int need = fm.horizontalAdvance(cb->currentText());
            if (need > r.width()) out << clip(cb, cb->currentText(), need, r.width());
        } else if (auto* g = qobject_cast<QTableView*>(w)) {
            checkHeader(g, out);
        }
    }
    return out;
}

// ---- driver

WindowDriver::WindowDriver() = default;
WindowDriver::~WindowDriver() = default;

// Follows captions from the bar down, one menu level per step, and returns the last action or
// null. Disabled entries are returned too; openFromMenu does the checking.
QAction* WindowDriver::menuItem(QMenuBar* bar, const QStringList& path) {
    if (!bar || path.isEmpty()) return nullptr;
    QList<QAction*> level = bar->actions();
    QAction* found = nullptr;
    for (const QString& step : path) {
        found = nullptr;
        for (QAction* a : level)
            if (!a->isSeparator() && plain(a->text()) == plain(step)) {
                found = a;
                break;
            }
        if (!found) return nullptr;
        // An entry without a sub-menu leaves an empty level, so a path that goes on past it finds
        // nothing and gives null.
        level = found->menu() ? found->menu()->actions() : QList<QAction*>{};
    }
    return found;
}

// Returns the window that the entry opened. A failure is reported and null returned if the entry
// is missing, disabled or opens nothing.
QWidget* WindowDriver::openFromMenu(QMenuBar* bar, const QStringList& path) {
    QAction* item = menuItem(bar, path);
    if (!item) {
        ADD_FAILURE() << "no menu entry " << path.join(QStringLiteral(" > ")).toStdString();
        return nullptr;
    }
    if (!item->isEnabled()) {
        ADD_FAILURE() << "menu entry " << path.join(QStringLiteral(" > ")).toStdString() << " is disabled";
        return nullptr;
    }
    // The windows visible beforehand are remembered, so that the new one can be told apart without
    // knowing its name or class.
    QSet<QWidget*> before;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) before.insert(w);

    // Through the menus with the mouse: the bar's item opens its menu, each sub-menu opens on a click
    // of its entry, the last entry triggers. A menu that did not open (the bar hidden, offscreen
    // without a screen) gets the same steps from the keyboard's point of view: its action triggers.
    bool clicked = false;
    if (bar->isVisible()) {
        QAction* top = menuItem(bar, path.mid(0, 1));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QApplication::processEvents();
        QMenu* open = top->menu();
        clicked = open && open->isVisible();
        // For the path File, New, Order the bar opens File, i = 1 clicks New and i = 2 clicks
        // Order. `clicked` drops to false as soon as a sub-menu fails to open, and the fallback
        // takes over.
        for (int i = 1; clicked && i < path.size(); ++i) {
            QAction* step = menuItem(bar, path.mid(0, i + 1));
            const QRect r = open->actionGeometry(step);
            QTest::mouseMove(open, r.center());
            QTest::mouseClick(open, Qt::LeftButton, {}, r.center());
            QApplication::processEvents();
            if (step->menu()) {
                open = step->menu();
                clicked = open->isVisible();
            }
        }
    }
    if (!clicked) {
        // Menus left open by the attempt are hidden before the action is triggered, so none of
        // them stays on top of the window that opens.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* m = qobject_cast<QMenu*>(w); m && m->isVisible()) m->hide();
        item->trigger();
    }
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.contains(w) && !qobject_cast<QMenu*>(w)) return w;
    // A window that was already open is not new, but the entry may have brought it to the front,
    // so the active window is accepted unless it is the one holding the menu bar.
    if (QWidget* a = QApplication::activeWindow(); a && a != bar->window()) return a;
    ADD_FAILURE() << "menu entry " << path.join(QStringLiteral(" > ")).toStdString() << " opened no window";
    return nullptr;
}

// Adds a path to the end of the prepared answers; several calls line up in the order they are
// made. The test has to do this before the step that asks for a file.
WindowDriver& WindowDriver::chooseFile(const QString& path) {
    m_files.answers.push_back(path);
    return *this;
}

WindowDriver& WindowDriver::answer(ui::Btn b) {
    m_msgs.answers.push_back(b);
    return *this;
}

// Prepares the work for a modal dialog. Nothing runs at the time of the call, so whatever `work`
// captures must still be alive when the dialog opens.
WindowDriver& WindowDriver::inDialog(std::function<void(Window&)> work) {
    m_modal.answers.push_back([work = std::move(work)](QDialog& dlg) {
        // A dialog that is hidden without setting a result of its own then counts as rejected,
        // whatever result an earlier use left behind.
        dlg.setResult(QDialog::Rejected);
        // The work may lead to the dialog being deleted. After that it must not be touched, and
        // the answer is a rejection.
        QPointer<QDialog> alive(&dlg);
        // modal as exec() makes it: windows used both ways (a list that is also a picker) ask
        const Qt::WindowModality bija = dlg.windowModality();
        dlg.setWindowModality(Qt::ApplicationModal);
        showAndSettle(&dlg);
        Window w(&dlg);
        work(w);
        QApplication::processEvents();
        if (!alive) return int(QDialog::Rejected);
        // A dialog still open after the work was not finished by it, so it counts as rejected.
        // Otherwise its own result stands, for example after a press on its accepting button.
        const int r = dlg.isVisible() ? int(QDialog::Rejected) : dlg.result();
        dlg.hide();
        // A dialog object that is used again without being modal gets back the modality it had.
        dlg.setWindowModality(bija);
        return r;
    });
    return *this;
}

// Prepares the answer for a job window: it runs normally and its Cancel button is clicked once the
// job has reported at least `steps` steps.
WindowDriver& WindowDriver::cancelJobAfter(int steps) {
    m_modal.answers.push_back([steps](QDialog& dlg) {
        EXPECT_TRUE(dlg.property("uiJob").toBool()) << "not a job window: " << dlg.objectName().toStdString();
        QPointer<QDialog> alive(&dlg);
        int seen = 0;
        bool pressed = false;
        // Has to be set before exec, which blocks until the job window closes. With steps = 3 the
        // hook only looks on at 1 and 2 and clicks at 3; a job that ends at 2 leaves `seen` at 2
        // and fails the check below.
        ui::setPumpHook([&] {
            if (!alive) return;
            seen = dlg.property("uiJobSteps").toInt();
            if (pressed || seen < steps) return;
            // Set before the click, because the click can run code that pumps events and enters
            // this hook again.
            pressed = true;
            auto* b = dlg.findChild<QPushButton*>(QString::fromLatin1(ui::kJobCancel));
            if (b && b->isVisible() && b->isEnabled())
                QTest::mouseClick(b, Qt::LeftButton);
            else
                ADD_FAILURE() << "the job window has no Cancel to press";
        });
        const int r = dlg.exec();
        // The hook refers to local variables of this function, so it must be removed before they
        // go out of scope.
        ui::setPumpHook({});
        EXPECT_GE(seen, steps) << "the job ended before it took " << steps << " steps";
        return r;
    });
    return *this;
}

// The common case of inDialog: one button press and nothing else. The dialog counts as accepted
// only if that press accepts it.
WindowDriver& WindowDriver::pressInDialog(const QString& caption) {
    return inDialog([caption](Window& w) { w.press(caption); });
}

namespace {
// A picker that is a tree (departments, agents, groups): the node showing `text`, anywhere in it.
bool pickInTree(Window& w, const QString& text, const QString& button) {
    // Returns false only when there is no visible tree with a model, which tells pick() to look
    // for a table. A missing node is reported here and gives true, so that it is not reported a
    // second time as a missing row.
    QTreeView* t = nullptr;
    for (QTreeView* c : visibleChildren<QTreeView>(w.widget()))
        if (!t) t = c;
    if (!t || !t->model()) return false;
    const QModelIndexList found = t->model()->match(t->model()->index(0, 0), Qt::DisplayRole, text, 1,
                                                    Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty()) {
        ADD_FAILURE() << "the picker " << w.widget()->objectName().toStdString() << " has no node '"
                      << text.toStdString() << "'";
        return true;
    }
    // scrollTo opens the node's collapsed parents as well. Only after that does the node have a
    // rectangle to click.
    t->scrollTo(found.first());
    const QPoint p = t->visualRect(found.first()).center();
    QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, p);
    if (button.isEmpty())
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, p);
    else
        w.press(button);
    QApplication::processEvents();
    return true;
}
} // namespace

// Prepares the choice of an entry in a picker dialog. With `button` empty the entry is
// double-clicked, otherwise it is clicked and the button pressed. The texts are captured by value,
// as the work runs after this call has returned.
WindowDriver& WindowDriver::pick(const QString& text, const QString& button, const QString& gridName) {
    return inDialog([text, button, gridName](Window& w) {
        // A tree is tried only if no grid is named and no table is visible, so a picker showing
        // both is handled through its table.
        if (gridName.isEmpty() && visibleChildren<QTableView>(w.widget()).isEmpty() &&
            pickInTree(w, text, button))
            return;
        const int row = w.findRow(text, gridName);
        if (row < 0) {
            ADD_FAILURE() << "the picker " << w.widget()->objectName().toStdString() << " has no row '"
                          << text.toStdString() << "'";
            return;
        }
        if (button.isEmpty()) {
            w.doubleClickRow(row, gridName);
        } else {
            w.clickRow(row, gridName);
            w.press(button);
        }
    });
}

} // namespace testlib
