#pragma once
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QAbstractButton;
class QAction;
class QMenuBar;
class QTableView;
class QWidget;

// Works a real window the way a clerk does: key and mouse events on its widgets (QTest), offscreen.
// A test opens the window from its menu entry, types into fields found by the caption beside them,
// presses buttons by their captions, chooses in pickers and answers questions, then reads the grid,
// the status line and the database. The checks every path test runs: no text clipped at the default
// font and window size, and commands enabled exactly when they can act.
//
//   testlib::WindowDriver clerk;                     // scripted questions and dialogs from here on
//   QWidget* w = clerk.openFromMenu(mainMenu, {"Dokumenti", "Izrakstīšana"});
//   clerk.on(w).press("Jauns");
//   clerk.pick("Kafejnīca Rīts");                   // the next picker chooses this row
//   clerk.on(w).press("Pircējs");
//   clerk.on(w).type("Numurs", "ZV-7");
//   EXPECT_EQ(testlib::clippedTexts(w), QStringList());
namespace testlib {

// Makes the fonts kept with the tests (DejaVu Sans) the application's font, so widths measured by
// the clipped-text check are the same on every machine, whatever fonts it has installed.
void useTestFont();

// A window (or any widget) being worked. Failures to find what was asked for are test failures
// (ADD_FAILURE) naming what was missing and what the window has instead.
class Window {
public:
    explicit Window(QWidget* w) : m_w(w) {}
    QWidget* widget() const { return m_w; }

    // A field by its object name, or by the caption of the label beside it (the label's buddy, else
    // the nearest input to its right on the same line, else the one just below). Captions are
    // compared without '&', a trailing ':' and surrounding blanks.
    QWidget* field(const QString& captionOrName) const;
    // Clicks into the field, selects what it holds and types `text` key by key; `leave` presses Tab
    // afterwards, as a clerk moves on (exit handlers run).
    Window& type(const QString& captionOrName, const QString& text, bool leave = true);
    // Double-clicks the field on `word` of its text (its first occurrence), as the clerk chooses the day
    // of a date, and types `text` key by key over what the double-click chose; `leave` presses Tab.
    Window& typeOverWord(const QString& captionOrName, const QString& word, const QString& text,
                         bool leave = true);
    // Presses Enter in the field.
    Window& enter(const QString& captionOrName);
    // Ticks or clears a check box by its caption or name, with a click when it must change.
    Window& tick(const QString& captionOrName, bool on);
    // Clicks an enabled, visible button (push, tool, or a tool bar's action) by its caption or name;
    // a disabled or missing one fails the test and is not pressed.
    Window& press(const QString& captionOrName);
    QAbstractButton* button(const QString& captionOrName) const;
    // Chooses a combo box entry by its text.
    Window& select(const QString& captionOrName, const QString& entry);
    // The text a field shows (line edit, combo box, label, spin box, date field, check box caption).
    QString text(const QString& captionOrName) const;

    // A grid by object name, else the first visible grid of the window.
    QTableView* grid(const QString& name = {}) const;
    int rows(const QString& gridName = {}) const;
    // A cell's shown text; the column by its title or its field.
    QString cell(int row, const QString& column, const QString& gridName = {}) const;
    // The first row whose cells (any column) show `text` exactly; -1 when none.
    int findRow(const QString& text, const QString& gridName = {}) const;
    // Makes the row current with a click on its first visible cell.
    Window& clickRow(int row, const QString& gridName = {});
    Window& doubleClickRow(int row, const QString& gridName = {});
    // Ctrl+click on the row: marks it, or unmarks a marked one, in a grid of several marked rows.
    Window& markRow(int row, const QString& gridName = {});
    // Edits a cell as a clerk does: a click on it, F2, the text typed over what it held, Enter.
    // The column by its title or field. Fails when the cell opens no editor (a read-only grid).
    Window& typeInCell(int row, const QString& column, const QString& text, const QString& gridName = {});
    // Ticks or clears the item showing `item` in a check list (a list or tree of checkable items,
    // by object name, else the first visible one): the item clicked, then Space when it must change.
    Window& tickItem(const QString& item, bool on, const QString& listName = {});
    // The status line: the status bar's message and labels, else the label named like "StatusBar…".
    QString status() const;

private:
    QWidget* m_w;
};

// The window's commands (visible buttons, and the actions of its menus and tool bars with their
// sub-menus), by caption without '&', each "caption" when enabled or "caption (-)" when not, in
// widget order. A test compares it with the list it expects, so a command left enabled where it
// cannot act, or greyed where it can, shows by name.
QStringList commands(QWidget* window);
// The enabled or disabled commands alone.
QStringList enabledCommands(QWidget* window);
QStringList disabledCommands(QWidget* window);
// The commands of the pop-up menu a right click at `at` (its middle when not given) on `target` opens,
// as commands() lists them; the menu is read and closed without triggering anything. For a grid or
// list the click goes to its viewport. A test fails when no menu opens.
QStringList popupCommands(QWidget* target, QPoint at = {});
QStringList enabledPopupCommands(QWidget* target, QPoint at = {});
QStringList disabledPopupCommands(QWidget* target, QPoint at = {});
// Chooses an item of that menu by caption as the clerk clicks it; a missing or greyed item fails the test.
void choosePopup(QWidget* target, const QString& item, QPoint at = {});

// Every text of the window that does not fit its room at the window's present size and font:
// labels, buttons, check boxes and radio buttons, line edits and combo boxes, and the column titles
// of its grids (wrapped titles line by line). Only what is visible is walked. Each entry names the
// widget, the text, the width it needs and the width it has.
QStringList clippedTexts(QWidget* window);

// Window::typeOverWord on a field already found (a date edit or a line edit): false, with nothing
// done, when the field shows no `word`.
bool typeOverWord(QWidget* field, const QString& word, const QString& text, bool leave = true);

// Shows the window at its own default size and lets it lay out and paint.
void showAndSettle(QWidget* window);
// Makes the window the active one, waiting for a window system that activates it later.
void activate(QWidget* window);

// The scripted answers of one test: questions (ui::msg) and modal dialogs (ui::modal), including
// the pickers, never block; the texts shown are kept.
class WindowDriver {
public:
    WindowDriver();
    ~WindowDriver();

    Window on(QWidget* w) const { return Window(w); }

    // Opens a window by its menu entry: clicks through `path` (captions, '&' ignored) from the menu
    // bar with the mouse and returns the window that became visible (null, with a failure, when the
    // entry is missing or disabled, or nothing opened).
    QWidget* openFromMenu(QMenuBar* bar, const QStringList& path);
    // The menu bar item's action, for checks of its enabled state (null when missing).
    static QAction* menuItem(QMenuBar* bar, const QStringList& path);

    // The next question gets this button (Yes, No, Ok, Cancel).
    WindowDriver& answer(ui::Btn b);
    // The next modal dialog: `work` works it (shown, laid out) and it closes with the result it
    // reached (a dialog left open is rejected).
    WindowDriver& inDialog(std::function<void(Window&)> work);
    // The next modal dialog is answered by pressing its button with this caption.
    WindowDriver& pressInDialog(const QString& caption);
    // The next modal dialog is a picker: its row showing `text` (any column) is chosen with a
    // double click, or, when `button` is given, with a click and that button.
    WindowDriver& pick(const QString& text, const QString& button = {}, const QString& gridName = {});

    // The next long job's window (ui::runJob): the clerk presses its Cancel after the job took
    // `steps` steps (a job window nobody scripted runs to its end).
    WindowDriver& cancelJobAfter(int steps);

    // The next file or folder dialog answers this path ("" cancels; so does a dialog nobody scripted).
    WindowDriver& chooseFile(const QString& path);

    // The file and folder dialogs asked so far, with their titles, folders and suggested names.
    const std::vector<ui::ScriptedFiles::Request>& filesAsked() const { return m_files.asked; }
    // Texts of the message boxes and questions shown so far (then cleared by clearShown()).
    const QStringList& shown() const { return m_msgs.shown; }
    void clearShown() { m_msgs.clear(); }
    // Object names of the modal dialogs run so far.
    const QStringList& dialogsRun() const { return m_modal.ran; }
    // Answers queued but not used: a test ends with none left.
    size_t pendingAnswers() const {
        return m_msgs.answers.size() + m_modal.answers.size() + m_files.answers.size();
    }

private:
    ui::ScriptedMessages m_msgs;
    ui::ScriptedModal m_modal;
    ui::ScriptedFiles m_files;
};

} // namespace testlib
