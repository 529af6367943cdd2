/*
 * Drives forms, file dialogs, menu actions and long-job helpers with no user at the screen.
 * Scripted objects declared in a test answer the modal runs and file questions that the code under
 * test raises, and they record what was asked, so a test sets the answers first, calls the code,
 * then checks the record. The tests share one process and its state: the picker pointer, the list
 * of open windows, the override cursor, the pump hook and the registry file. Each test therefore
 * either counts from what it finds or sets that state itself before relying on it.
 */
#include "platform/ui/Form.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/TempDir.h"
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTest>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// A picker as windows write them: the caller reads the choice after a modal run.
class TPicker : public ui::Form {
public:
    explicit TPicker(QWidget* owner) : Form(owner, QStringLiteral("Picker")) {
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("edMeklet"));
    }
    QLineEdit* edit;
    // Raised by the overrides below, so a test can tell how often the base class called each one.
    int createdCount = 0, activatedCount = 0;
    // Returned by closing(); while it is false, close() leaves the window on screen.
    bool mayClose = true;
    QString Izveletais;

protected:
    void created() override { ++createdCount; }
    void activated() override { ++activatedCount; }
    bool closing() override { return mayClose; }
};
// Filled by GetPicker() on first use and null again once the form is deleted, so it does not
// dangle.
TPicker* g_picker = nullptr;
TPicker* GetPicker(QWidget* owner) {
    return ui::getOrCreate(g_picker, owner);
}
} // namespace

TEST(Form, ModalRunIsAnsweredByTheTestAndClosingCanRefuse) {
    ui::ScriptedModal modal;
    // Runs in place of the user: it gets the dialog being run, fills in the choice, and its return
    // value becomes the result of showModal(). The cast holds because only a TPicker is run
    // modally in this test.
    modal.answers.push_back([](QDialog& d) {
        auto& p = static_cast<TPicker&>(d);
        p.Izveletais = QStringLiteral("Klients 7");
        return int(QDialog::Accepted);
    });
    TPicker* p = GetPicker(nullptr);
    EXPECT_EQ(GetPicker(nullptr), p); // one window, made on first use
    EXPECT_EQ(p->objectName(), QStringLiteral("Picker"));
    EXPECT_EQ(p->showModal(), QDialog::Accepted);
    EXPECT_EQ(p->Izveletais, QStringLiteral("Klients 7"));
    EXPECT_EQ(p->showModal(), QDialog::Rejected); // nothing scripted: cancelled
    // The run without a scripted answer is recorded too, under the form's object name.
    EXPECT_EQ(modal.ran, (QStringList{"Picker", "Picker"}));
    // Two modal runs of the same window, yet created() ran once.
    EXPECT_EQ(p->createdCount, 1);

    p->showNonModal();
    EXPECT_TRUE(p->isVisible());
    p->mayClose = false;
    p->close();
    EXPECT_TRUE(p->isVisible());
    p->mayClose = true;
    // Hides the window without destroying it; the same pointer is shown again below.
    p->reject();
    EXPECT_FALSE(p->isVisible());

    p->showNonModal();
    // Showing a window that is already open but minimized must bring it back to normal size.
    p->showMinimized();
    p->showNonModal();
    EXPECT_FALSE(p->isMinimized());
    delete p;
    EXPECT_EQ(g_picker, nullptr); // the accessor makes a new one next time
}

TEST(Form, OpenWindowsListFollowsLifetime) {
    // Other windows may already be listed in this process, so the checks count from here instead
    // of from zero.
    const int before = int(ui::openForms().size());
    auto a = new TPicker(nullptr);
    auto b = new TPicker(nullptr);
    auto plain = new QWidget;
    ui::registerForm(plain);
    // Registering the same widget again adds nothing: a, b and plain make before + 3, not before +
    // 4. The two pickers are listed without a call to registerForm() here.
    ui::registerForm(plain);
    auto list = ui::openForms();
    ASSERT_EQ(list.size(), before + 3);
    EXPECT_EQ(list[before], a);
    EXPECT_EQ(list[before + 2], plain);
    // Deleting a widget is enough to take it off the list, for a form and a plain widget alike.
    delete a;
    delete plain;
    list = ui::openForms();
    EXPECT_EQ(list.size(), before + 1);
    EXPECT_EQ(list.last(), b);
    // The size is set on the form and must reach its child edit.
    ui::setFontSize(b, 14);
    EXPECT_EQ(b->edit->font().pointSize(), 14);
    delete b;
}

TEST(FileDialogs, FiltersScriptedAnswersAndLastFolder) {
    EXPECT_EQ(ui::qtFilter(QStringLiteral("DBF faili|*.DBF")), QStringLiteral("DBF faili (*.DBF)"));
    // Captions and masks alternate between bars. Semicolons in a mask become blanks, pairs are
    // joined by two semicolons, and a caption that already ends in its mask does not get it a
    // second time.
    EXPECT_EQ(ui::qtFilter(QStringLiteral("Excel faili|*.xls;*.xlsx|Visi faili (*.*)|*.*")),
              QStringLiteral("Excel faili (*.xls *.xlsx);;Visi faili (*.*)"));
    EXPECT_EQ(ui::qtFilter({}), QString());

    ui::ScriptedFiles f;
    // Two answers for three questions: openFile() takes the path, saveFile() the empty string, and
    // folder() finds none left and also returns an empty string, as if cancelled.
    f.answers = {QStringLiteral("/tmp/a.dbf"), QString()};
    EXPECT_EQ(ui::files().openFile(QStringLiteral("Atvērt"), QStringLiteral("DBF faili|*.DBF")),
              QStringLiteral("/tmp/a.dbf"));
    EXPECT_EQ(ui::files().saveFile(QStringLiteral("Saglabāt"), QStringLiteral("XML|*.xml"), {}, "x.xml"),
              QString());
    EXPECT_EQ(ui::files().folder(QStringLiteral("Mape")), QString());
    ASSERT_EQ(f.asked.size(), 3u);
    // The filter is recorded as the caller wrote it, before any conversion to Qt's form.
    EXPECT_EQ(f.asked[0].filter, QStringLiteral("DBF faili|*.DBF"));
    EXPECT_EQ(f.asked[1].kind, QStringLiteral("save"));
    EXPECT_EQ(f.asked[1].fileName, QStringLiteral("x.xml"));

    testlib::TempDir tmp;
    // A fresh registry file, so no folder remembered earlier can show up in the next check.
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    EXPECT_EQ(ui::lastFolder(), QString());
    // Given a file's path, it keeps the folder that holds the file.
    ui::rememberFolder(tmp.file(QStringLiteral("dati.dbf")));
    EXPECT_EQ(ui::lastFolder(), QFileInfo(tmp.path()).absoluteFilePath());
}

TEST(Actions, SharedShortcutStaysWithTheFirstItemInMenuOrder) {
    QMainWindow w;
    auto bar = w.menuBar();
    ui::Actions acts(&w);
    QMenu* ops = acts.menu(bar, QStringLiteral("Operacijas"), QStringLiteral("Operācijas"));
    QMenu* reps = acts.menu(bar, QStringLiteral("Atskaites"), QStringLiteral("Atskaites"));
    auto tools = w.addToolBar(QStringLiteral("tb"));
    int first = 0, second = 0, search = 0;
    acts.add(ops, QStringLiteral("IekrausanasLapa1"), QStringLiteral("Iekraušanas lapa"),
             QKeySequence(QStringLiteral("Ctrl+I")), [&] { ++first; });
    acts.add(reps, QStringLiteral("IekrausanasLapa2"), QStringLiteral("Iekraušanas lapa"),
             QKeySequence(QStringLiteral("Ctrl+I")), [&] { ++second; });
    acts.add(tools, QStringLiteral("btMeklet"), QStringLiteral("&Meklēt"), QKeySequence(Qt::Key_F7));
    // The tool button was added without a handler; this attaches one by name.
    acts.on(QStringLiteral("btMeklet"), [&] { ++search; });
    acts.finalize();
    EXPECT_EQ(acts.action(QStringLiteral("IekrausanasLapa1"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+I")));
    EXPECT_TRUE(acts.action(QStringLiteral("IekrausanasLapa2"))->shortcut().isEmpty());
    EXPECT_EQ(acts.action(QStringLiteral("nav")), nullptr);
    EXPECT_EQ(ops->actions().size(), 1);

    w.show();
    // Shortcuts fire only in an active window, so the key clicks below would prove nothing without
    // this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::keyClick(&w, Qt::Key_I, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_F7);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(search, 1);
}

// A command table adds its rows in order: a row without a name is a separator, captions keep
// their Latvian letters, a shortcut reaches the window.
TEST(Actions, ACommandTableBuildsItsMenuInOrder) {
    QMainWindow w;
    ui::Actions acts(&w);
    QMenu* ops = acts.menu(w.menuBar(), QStringLiteral("Operacijas"), QStringLiteral("Operācijas"));
    static const ui::Command rindas[] = {{"SkaitsKastes", "Skaits ir kastēs", "Ctrl+K"},
                                         {nullptr, nullptr},
                                         {"ParvietotIezimetas", "Pārvietot"}};
    const std::vector<QAction*> pievienotas = acts.add(ops, rindas);
    // The separator is not returned, so positions differ: the menu's item 2 is the returned action
    // 1.
    ASSERT_EQ(pievienotas.size(), 2u);
    const QList<QAction*> izvelne = ops->actions();
    ASSERT_EQ(izvelne.size(), 3);
    EXPECT_EQ(izvelne[0], pievienotas[0]);
    EXPECT_TRUE(izvelne[1]->isSeparator());
    EXPECT_EQ(izvelne[2]->objectName(), QStringLiteral("ParvietotIezimetas"));
    EXPECT_EQ(pievienotas[0]->text(), QStringLiteral("Skaits ir kastēs"));
    EXPECT_EQ(pievienotas[0]->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    EXPECT_TRUE(pievienotas[1]->shortcut().isEmpty());
    EXPECT_TRUE(w.actions().contains(pievienotas[0]));
    EXPECT_EQ(acts.action(QStringLiteral("SkaitsKastes")), pievienotas[0]);
}

TEST(LongJobs, BusyGuardPumpAndProgress) {
    try {
        ui::Busy b;
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Unwinding destroys the guard before the handler runs, which must restore the cursor.
        throw core::Error(QStringLiteral("x"));
    } catch (const core::Error&) {
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    bool running = false;
    {
        ui::JobGuard g(running);
        EXPECT_TRUE(g.acquired());
        // The flag is already up, so this second guard does not get the job.
        ui::JobGuard again(running);
        EXPECT_FALSE(again.acquired());
        EXPECT_TRUE(running);
    }
    EXPECT_FALSE(running);

    int ticks = 0;
    ui::setPumpHook([&] { ++ticks; });
    QProgressBar bar;
    QListWidget list;
    ui::WidgetProgress p(&bar, &list, true);
    p.setRange(3);
    p.step();
    p.line(QStringLiteral("Sāku"));
    p.line(QStringLiteral("Rinda 1"));
    p.line(QStringLiteral("Rinda 2"), true);
    // 1 + 5 steps pass the range of 3; the bar stops at 3.
    p.step(5);
    // The hook refers to the local counter, so it must be removed before the test returns.
    ui::setPumpHook({});
    // One tick for each call on p: setRange, two steps and three lines.
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(bar.value(), 3);
    // Three lines leave two rows, because the one passed with true replaced "Rinda 1".
    ASSERT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(1)->text(), QStringLiteral("Rinda 2"));

    ui::RecordingProgress r;
    r.setRange(10);
    r.step(2);
    // With nothing to replace yet, the line is simply added; the next one then takes its place.
    r.line(QStringLiteral("a"), true);
    r.line(QStringLiteral("b"), true);
    EXPECT_EQ(r.position, 2);
    EXPECT_EQ(r.lines, QStringList{"b"});
}

// What a window sets up on activation (the commands a user's rights allow) is set up as it is
// shown, not when a window system gets round to activating it (late, or never under focus-stealing
// prevention); the activation that follows the show does not set it up twice, a later one does again.
TEST(Form, ShownWindowIsSetUpWithoutWaitingForItsActivation) {
    QWidget other;
    other.show();
    QApplication::processEvents();
    TPicker p(nullptr);
    p.show();
    EXPECT_EQ(p.activatedCount, 1); // before any event of the window system
    QApplication::processEvents();
    EXPECT_EQ(p.activatedCount, 1);
    // Takes the activation away from p, so that its return counts as a new one.
    other.activateWindow();
    (void)QTest::qWaitForWindowActive(&other, 2000);
    p.activateWindow();
    (void)QTest::qWaitForWindowActive(&p, 2000);
    EXPECT_EQ(p.activatedCount, 2);
    p.hide();
}
