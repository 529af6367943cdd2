#pragma once
#include "app/MainForm.h"
#include "common/data/Accessors.h"
#include "platform/ui/FileDialogs.h"
#include "tests/testlib/TabuluNospiedums.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QAbstractItemView>
#include <QAction>
#include <QLineEdit>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace ui {
class Grid;
}

// The window sweep: every window the program can open (each enabled menu row of the main window and
// each window of the registry lower libraries open), opened on the demonstration firm as ADMIN and as
// a user who may only look, with every question, dialog and file dialog answered "no" by the script.
// Each window is held to the house rules: it fits the screen, no text is clipped, a list shows its rows
// or says why not, and the view-only user's every command writes nothing.
//
// A window breaking a rule today is listed in zinamie_parkapumi.txt with its reason; the sweep fails on
// a breach the list lacks and on a listed one that no longer occurs, so the list only shrinks.
namespace apsek {

// One window of the sweep: a menu row of the main window (by component name) or a window of the
// registry (by its opener's name, "Get…").
struct Vieta {
    QString id;
    QString izvelne;            // the menu row or tool button, or empty
    std::optional<Window> logs; // the registry's window
};
std::vector<Vieta> izvelnesRindas();
std::vector<Vieta> registraLogi();
// The menu rows that open no window, with the reason they are not walked.
const std::map<QString, QString>& neLogi();
// The windows whose list shows a part of the table it reads by design, with the part.
const std::map<QString, QString>& dalasSaraksti();
// The windows whose "Saglabāt", as they open, adds a new entry from an empty form rather than saving a
// record they read, with the reason: the save walk saves only the records their lists open.
const std::map<QString, QString>& jaunsIeraksts();
std::string nosaukums(const ::testing::TestParamInfo<Vieta>& i);

// The breaches found in one window: "id rule" → what was seen.
class Parkapumi {
public:
    void add(const QString& id, const QString& rule, const QString& detail);
    const std::map<QString, QString>& visi() const { return m_visi; }

private:
    std::map<QString, QString> m_visi;
};

// The known breaches of zinamie_parkapumi.txt: "id rule" → reason.
const std::map<QString, QString>& zinamie();
// Fails on each breach of `atrasti` not listed, and on each listed breach that was not found: of window
// `id` for one of `noteikumi`, of its dialogs ("id>dialog") for one of `dialoguNoteikumi`.
void salidzinat(const QString& id, const QSet<QString>& noteikumi, const QSet<QString>& dialoguNoteikumi,
                const Parkapumi& atrasti);

// A question answered as a careful user does when not asked to act: Cancel where offered, else No,
// else the only button; the texts are kept.
class NeAtbildes : public ui::IMessages {
public:
    NeAtbildes();
    ~NeAtbildes() override;
    void show(const QString& text, const QString& title, ui::Icon icon) override;
    ui::Btn ask(const QString& text, const QString& title, int buttons, ui::Btn deflt,
                ui::Icon icon) override;
    QStringList shown;
    QStringList pazinojumi; // what was told (not asked): a refusal, a warning, a report
    bool piekrist = false;  // Yes or Ok where offered: the clerk confirms what was asked for

private:
    ui::IMessages* m_previous;
};

// The file dialogs of the view-only walk, while it lives: an import asking for a file to read gets a
// small valid file of the kind it asks for (tests/fixtures/importi: a bank statement where the title
// names the ISO format, else by the first kind its filter or title names), copied to a folder of its
// own under `mape` first, as an import may move or rename what it read. Saving and folders stay
// cancelled, and so does a kind without a file.
class ImportaFaili : public ui::ScriptedFiles {
public:
    explicit ImportaFaili(const QString& mape) : m_mape(mape) {}
    QString openFile(const QString& title, const QString& filter, const QString& dir) override;
    int dotas = 0; // how many files were handed

private:
    QString m_mape;
};

// Every modal dialog the window runs: shown at its own size, handed to `logs` (the first one while
// the window under test is being opened: that dialog is the window) or checked as a dialog of the
// window, then closed unanswered.
class Dialogi : public ui::IModal {
public:
    Dialogi();
    ~Dialogi() override;
    int run(QDialog& dialog) override;

    std::function<void(QWidget*)> logs;    // while opening, the window itself
    std::function<void(QWidget*)> dialogs; // afterwards, each dialog of the window
    QStringList ran;
    int depth = 0;
    std::vector<QDialog*> atverti; // the dialogs running now, outermost first

private:
    ui::IModal* m_previous;
};

// What the user arranges in a window and expects back when it opens again: its size and place, the
// width of one column of its list and the order of its shown columns, the order its rows are sorted
// in, and every grid's layout (widths, order and hidden columns of the second grid too).
struct Izkartojums {
    QPoint vieta;
    QSize izmers;
    int kolonna = -1; // the list's column by logical index, or -1 when there is none to widen
    int platums = 0;
    QList<int> kartiba; // the shown columns by logical index, left to right; empty without a list
    QString kartosana;  // the list's ORDER BY, empty without a list
    std::map<QString, QString> rezgi; // every other grid over data: its name → its layout text
    int paslepta = -1;                // the list's column the clerk hid, by logical index, or -1
};
// How what the window shows (`ir`) differs from what the user left (`bija`), one text each.
QStringList izkartojumaAtskiribas(const Izkartojums& bija, const Izkartojums& ir);

class Apsekosana : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The main window for the user; the view-only user may look at every part of the program.
    TMainForm& Galvenais(bool skatitajs);
    // Opens the window as the clerk does (its menu row or tool button; a registry window by its
    // opener), calling `parbaudit` on it while it is open (for a modal window, while it runs). Empty
    // when it opened, else why not.
    QString atvert(const Vieta& v, const std::function<void(QWidget*)>& parbaudit);
    // True (and the window listed as not opened) when the list says the sweep must not walk it.
    bool izlaist(const Vieta& v);
    // Fit and clipped texts of a window or dialog, under `id`.
    void izmers(const QString& id, QWidget* w);
    // A list that opens empty must say why; a list over a table with demo rows must show some.
    void dati(const QString& id, QWidget* w);
    // Presses every enabled command of the window (buttons, tool-bar buttons, menu actions); dialogs
    // and windows they open are checked and closed. Returns the commands pressed. `velreiz`, asked
    // after each command, has it pressed once more (a dialog it opened was closed by its own commands
    // before its lists were walked).
    // With `arFailiem` (a dialog, a window opened beside) each command that was handed a file to read
    // and took it without a word is pressed again, and after it every command that asks for no file
    // (those deleting what was read aside), as the clerk reads a statement and books it.
    QStringList spiestVisu(const QString& id, QWidget* w, const std::function<bool()>& velreiz = {},
                           bool arFailiem = false);
    // What else a clerk does in a window only to look: types into each field, ticks each check box
    // (and back), double-clicks the first row of each list and chooses every item of each pop-up
    // menu; dialogs and windows these open are checked and closed. Returns what was done. In a dialog
    // the window's commands opened every list, tree and plain list has its first row double-clicked
    // (in a picker the clerk's choice) and the pop-up menus are left alone; `Saraksti` does only that.
    enum class Skatit { Logs, Dialogs, Saraksti };
    // The enabled items of the pop-up menu a right click on row `rinda` of list `g` opens (the row made
    // current first), read and closed without choosing.
    QList<QPointer<QAction>> popupVienumi(QWidget* w, ui::Grid* g, int rinda);
    // Chooses pop-up item `a` as the clerk who wants it: questions answered yes, its dialogs worked as
    // every dialog, and a window it opens beside typed into (the first editable cell of each list) and
    // closed, a question to save answered yes.
    void izpildit(const QString& id, QAction* a);
    QStringList skatitVisu(const QString& id, QWidget* w, Skatit kur = Skatit::Logs);
    // Moves and shrinks the window (within the screen), moves the last shown column of its list to the
    // front, widens the first shown column by its header and hides the last shown one (the grid's
    // own hiding, as the clerk's column choice does), as the user's drags end; returns what it then
    // shows.
    static Izkartojums parkartot(QWidget* w);
    // What the window shows now; the width of column `kolonna` of its list, when given, and whether
    // column `paslepta` is still hidden.
    static Izkartojums izkartojums(QWidget* w, int kolonna, int paslepta = -1);
    // The list's filter the clerk changes: in the filter dialog its command opens ("Atlasīt", "Filtrs",
    // "Atlase"), the first radio button or check box whose choice, confirmed, reads the list anew with
    // another select, named "command>field"; else the first of the window's own check boxes, radio
    // buttons and combo boxes (by object name) whose change does so. Changed, it gives its name; a field
    // that narrows nothing is set back. Empty when the window has none.
    QString mainitFiltru(QWidget* w);
    // What filter field `nosaukums` of window `w` shows ("ieslēgts"/"izslēgts", a combo box's text, the
    // chosen radio button's caption); a dialog's field is read in the dialog its command opens, which is
    // then closed unanswered.
    QString filtraStavoklis(QWidget* w, const QString& nosaukums);
    // Every field of the filter dialog that filter `nosaukums` is set in ("command>field"), as it
    // shows: each check box, radio group, combo box, line edit, spin box and date field by its name,
    // "name=value" one after another; the dialog is closed unanswered. Empty for a window's own field.
    QString filtraDialogaLauki(QWidget* w, const QString& nosaukums);
    // The fields of two such readings that differ, each with what it showed before and what it shows.
    static QStringList laukuAtskiribas(const QString& bija, const QString& ir);
    // Presses command `k`; the first dialog it opens is handed to `darbs` while it runs, then closed as
    // it was left.
    void arDialogu(QObject* k, const std::function<void(QWidget*)>& darbs);
    // Whether filter `nosaukums` is set in a filter dialog.
    static bool dialogaFiltrs(const QString& nosaukums) { return nosaukums.contains(QLatin1Char('>')); }
    // The rows the window's list reads: its select without its order and how many rows it shows.
    static QString sarakstaAtlase(QWidget* w);
    // The window's list as the kit names it (ui::Grid::listOf), when it is over a data set, or null.
    static ui::Grid* saraksts(QWidget* w);
    // On an empty list, the commands that need a row must be grey.
    void peleki(const QString& id, QWidget* w);
    // The commands the rights table names in window `w` (by its form name) are grey while the user's
    // write of each would be refused, and the window has each of them.
    void tiesibuKomandas(const QString& id, QWidget* w, const QString& kad);
    // The same in every state the window shows whom only looks: each page of its tabs (a page's
    // own refresh sets its commands) and, there, a row of each list made current, as the clerk goes
    // through them; the pages are left as they were. Nothing is done in a window the list does not name.
    void tiesibuKomandasLapas(const QString& id, QWidget* w);
    // The commands of kVienmer grey in window `w` now, by caption.
    static QStringList pelekasVienmer(QWidget* w);
    // Per window, those of them grey on the empty list of the database without the demonstration
    // firm: one grey again with a demonstration row current is greyed for good.
    static std::map<QString, QStringList>& pelekasTuksa();
    // An enabled command of the window by caption (a button, or an action it shows), or null.
    static QObject* komanda(QWidget* w, const QString& caption);
    // The enabled commands of the window that declared they act on a row of a list (ui::needsRow),
    // with their captions.
    static std::vector<std::pair<QObject*, QString>> rindasKomandas(QWidget* w);
    // Opens the record of row `r` of list `g` as the clerk does: its "Labot" (or a command beginning
    // so), else a double click on the row. `ieraksts` gets the record: the modal card that runs, a
    // window opened beside the list, or the list's own window where it then offers "Saglabāt"; the
    // windows opened beside are closed afterwards. True when a record was reached.
    bool atvertIerakstu(QWidget* w, QAbstractItemView* saraksts, const QModelIndex& rinda,
                        const std::function<void(QWidget*)>& ieraksts);
    // The record a writer edits in window `w`: of its list's first three rows the first whose record
    // opens (a list's first row may be one the program keeps for itself), opened as atvertIerakstu does
    // with its questions answered yes, handed to `ieraksts` under its id (`id` for the window itself).
    // False when none opened.
    bool rakstitajaIeraksts(const QString& id, QWidget* w,
                            const std::function<void(const QString&, QWidget*)>& ieraksts);
    // A dialog or window `d` of window `logs`, as the walks name it: "logs>name".
    static QString dialogaId(const QString& logs, QWidget* d);
    // The list whose records the window opens: its list over data with rows, else its largest tree
    // with rows (departments, agents, groups), or null.
    static QAbstractItemView* ierakstuSaraksts(QWidget* w);
    // Its first `n` rows as they stand (a tree's nodes from the top, opened as it goes).
    static QList<QPersistentModelIndex> pirmasRindas(QAbstractItemView* v, int n);
    // The row made current by a click on it.
    static void klikskis(QAbstractItemView* v, const QModelIndex& rinda);
    // Clicks the button, or triggers the action of a menu or tool bar.
    static void nospiest(QObject* k);
    // The fields the clerk can type into in window `forma` (line edits of its own, visible, enabled,
    // not read-only, not inside a list, a combo box or a spin box).
    static QList<QLineEdit*> lauki(QWidget* forma);
    // The lists of window `forma` with rows (grids, trees, plain lists; its own, visible).
    static QList<QAbstractItemView*> saraksti(QWidget* forma);
    // Enter in each field of the record being edited: it moves to another field or opens a window,
    // unless the field says Enter opens a window; the window never closes by it.
    void enterUzPrieksu(const QString& id, QWidget* forma);
    // A date typed over a date field after a click into it is what it then holds; the wheel over a
    // closed combo box or spin box without the focus changes nothing.
    void datumiUnRitenis(const QString& id, QWidget* forma);
    // Bad input into every field of the record (300 characters in a text field, "abc" or "1e99"
    // in a number field, "31.02.2026" in a date field), then its save: no SQL or engine text on
    // screen, a bad value never taken without a word, a refused save writes nothing, and a text
    // field longer than its column is stopped where typed rather than by the save.
    // `teksts` is what the text fields get instead of the 300 characters; empty, they are cleared (a
    // field the save needs left empty).
    void nederigaIevade(const QString& id, QWidget* forma, const QString& skaitlis, bool saglabat = true,
                        const QString& teksts = QString(300, QLatin1Char('x')));
    // Dates, texts and figures typed into the record's fields stay when a value is then chosen with one
    // of its pickers (a button beside a field whose dialog lists what to choose from; its first row is
    // chosen): a picker fills its own field and those on its line, never another one the clerk typed.
    void izveleNepatrauc(const QString& id, QWidget* forma);
    // the records where a value was chosen with a picker over typed fields, for the end of the walk
    static QStringList& izveletie();
    // Windows shown since `bija` are checked as dialogs of `id` and closed.
    void jaunieLogi(const QString& id, const QSet<QWidget*>& bija);
    static QSet<QWidget*> redzamie();
    db::Connection& c() { return z->conn(); }
    // The columns a reading path stores by design, passed over when tables are compared.
    static const QSet<QString>& kesas();

    testlib::TempDir tmp;
    testlib::WindowDriver klerks;
    NeAtbildes atbildes;
    Dialogi dialogi;
    // the view-only walk's file dialogs, after klerks: they answer in its place while they live
    std::unique_ptr<ImportaFaili> faili;
    std::unique_ptr<testlib::ZovadeDb> z;
    std::unique_ptr<TMainForm> forma;
    Parkapumi atrasti;
    QString pasreizejais; // the window under test, for what the guard finds
    // Closes what would block the sweep: a pop-up menu left open, a dialog run by exec() outside
    // ui::modal() (recorded as a breach of the window under test).
    QTimer sargs;
    bool skatitajs = false;   // the view-only user's walk
    bool tuksa = false;       // on a database without the demonstration firm
    bool izvelneVala = false; // the main menu is being walked: its menus stay open
    bool tikaiZinas = false;  // the bad-input walk reads only what it is told: no tables compared
};

// The rights text that lets the view-only user open everything and change nothing.
QString skatitajaTiesibas();

// The windows the sweep could not open, with the reasons, printed at the end of the program.
void nevarejaAtvert(const QString& id, const QString& kads, const QString& kapec);

} // namespace apsek

namespace apsek {
inline void PrintTo(const Vieta& v, std::ostream* os) {
    *os << v.id.toStdString();
}
} // namespace apsek
