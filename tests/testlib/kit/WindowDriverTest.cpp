/*
 * Checks the window driver against a small form whose contents are known, so a fault in the driver
 * shows here before it misleads tests of real windows. The form keeps what its widgets did in
 * plain fields; a test works it through the driver, then compares those fields and the widgets'
 * state with what the driver reports. Calls that must fail are wrapped in EXPECT_NONFATAL_FAILURE,
 * which passes when exactly one failure holding the given words is raised. Answers for modal
 * windows and questions are queued before the call that shows them.
 */
#include "tests/testlib/WindowDriver.h"
#include "platform/ui/Form.h"
#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

// A window laid out as ours are: captions beside their fields, a button row, a grid.
struct SmallWindow : ui::Form {
    explicit SmallWindow(QWidget* owner = nullptr) : ui::Form(owner, QStringLiteral("SmallWindow")) {
        auto* g = new QGridLayout(this);
        // The colon and the missing buddy are deliberate: a search for "Numurs" has to ignore the
        // colon and find the input by its place beside the label.
        g->addWidget(new QLabel(QStringLiteral("Numurs:")), 0, 0);
        numurs = new QLineEdit;
        numurs->setObjectName(QStringLiteral("edNumurs"));
        g->addWidget(numurs, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("Piezīmes")), 1, 0);
        // Has no object name, so the tests can reach it through the driver by its caption alone.
        piezimes = new QLineEdit;
        g->addWidget(piezimes, 1, 1);
        saglabat = new QPushButton(QStringLiteral("&Saglabāt"));
        g->addWidget(saglabat, 2, 0);
        dzest = new QPushButton(QStringLiteral("&Dzēst"));
        g->addWidget(dzest, 2, 1);
        visi = new QCheckBox(QStringLiteral("Visi"));
        g->addWidget(visi, 3, 0);
        grid = new QTableView;
        grid->setObjectName(QStringLiteral("grid"));
        model.setColumnCount(2);
        model.setHorizontalHeaderLabels({QStringLiteral("Kods"), QStringLiteral("Nosaukums")});
        // The code column is the row count before the append plus one: "Maize" gets "1" in row 0,
        // "Piens" gets "2" in row 1.
        for (const char* n : {"Maize", "Piens"})
            model.appendRow({new QStandardItem(QString::number(model.rowCount() + 1)),
                             new QStandardItem(QString::fromUtf8(n))});
        // The view does not take ownership of the model; it stays a member of the form.
        grid->setModel(&model);
        g->addWidget(grid, 4, 0, 1, 2);
        // Keeps the text and leaves the form open, which the modal test relies on to see a dialog
        // rejected.
        connect(saglabat, &QPushButton::clicked, this, [this] { saglabats = numurs->text(); });
        // Follows each change of the text, typed or set by code.
        connect(numurs, &QLineEdit::textChanged, this,
                [this](const QString& t) { dzest->setEnabled(!t.isEmpty()); });
        // The one way this form accepts itself; the row is stored first so that the caller can
        // read it after showModal returns.
        connect(grid, &QTableView::doubleClicked, this, [this](const QModelIndex& i) {
            izvelets = i.row();
            accept();
        });
        // An empty field that has not changed sends no textChanged, so the starting state must be
        // set by hand.
        dzest->setEnabled(false);
        resize(400, 300);
    }
    // The layout makes the form the parent of these widgets, and the form deletes them.
    QLineEdit* numurs;
    QLineEdit* piezimes;
    QPushButton* saglabat;
    QPushButton* dzest;
    QCheckBox* visi;
    QTableView* grid;
    QStandardItemModel model;
    QString saglabats;
    // Stays -1 until a row is double-clicked, so row 0 can be told from no choice.
    int izvelets = -1;
};

} // namespace

// GoogleTest builds a new fixture for each test, so queued answers and the lists of shown texts
// start empty.
class WindowDriverTest : public ::testing::Test {
protected:
    void SetUp() override { testlib::useTestFont(); }
    testlib::WindowDriver clerk;
};

TEST_F(WindowDriverTest, FieldsByCaptionOrNameTypingAndButtons) {
    SmallWindow w;
    testlib::showAndSettle(&w);
    testlib::Window win = clerk.on(&w);
    EXPECT_EQ(win.field(QStringLiteral("Numurs")), w.numurs);
    EXPECT_EQ(win.field(QStringLiteral("edNumurs")), w.numurs);
    EXPECT_EQ(win.field(QStringLiteral("Piezīmes")), w.piezimes);

    EXPECT_EQ(testlib::disabledCommands(&w), QStringList{QStringLiteral("Dzēst")});
    // Typing fires textChanged, which enables "Dzēst" for the command list checked below.
    win.type(QStringLiteral("Numurs"), QStringLiteral("ZV-7")).press(QStringLiteral("Saglabāt"));
    EXPECT_EQ(w.saglabats, QStringLiteral("ZV-7"));
    // The check box "Visi" is not listed among the commands, though it is a button class in Qt.
    EXPECT_EQ(testlib::commands(&w), (QStringList{QStringLiteral("Saglabāt"), QStringLiteral("Dzēst")}));
    // typing replaces what the field held
    win.type(QStringLiteral("Numurs"), QStringLiteral("ZV-8"));
    EXPECT_EQ(win.text(QStringLiteral("Numurs")), QStringLiteral("ZV-8"));
    win.tick(QStringLiteral("Visi"), true);
    EXPECT_TRUE(w.visi->isChecked());

    EXPECT_EQ(win.rows(), 2);
    EXPECT_EQ(win.cell(1, QStringLiteral("Nosaukums")), QStringLiteral("Piens"));
    EXPECT_EQ(win.findRow(QStringLiteral("Piens")), 1);
}

TEST_F(WindowDriverTest, MissingOrDisabledThingsFailTheTest) {
    SmallWindow w;
    testlib::showAndSettle(&w);
    EXPECT_NONFATAL_FAILURE(clerk.on(&w).press(QStringLiteral("Dzēst")), "disabled");
    EXPECT_NONFATAL_FAILURE(clerk.on(&w).press(QStringLiteral("Labot")), "no button");
    // The expected word is another field's caption: the failure must tell what the window has, not
    // just what was missing.
    EXPECT_NONFATAL_FAILURE(clerk.on(&w).field(QStringLiteral("Datums")), "Numurs");
}

TEST_F(WindowDriverTest, PickerAndQuestionAnswers) {
    SmallWindow owner;
    SmallWindow picker(&owner);
    // Queued first because showModal returns only when the dialog has ended. The double click on
    // "Piens" stores row 1 and accepts the form.
    clerk.pick(QStringLiteral("Piens"));
    EXPECT_EQ(picker.showModal(&owner), int(QDialog::Accepted));
    EXPECT_EQ(picker.izvelets, 1);
    EXPECT_EQ(clerk.dialogsRun(), QStringList{QStringLiteral("SmallWindow")});

    clerk.pressInDialog(QStringLiteral("Saglabāt"));
    EXPECT_EQ(picker.showModal(&owner), int(QDialog::Rejected)); // the button does not close it

    // The question is asked with Yes as its last argument, so getting No shows that the queued
    // answer decided.
    clerk.answer(ui::No);
    EXPECT_EQ(ui::msg().ask(QStringLiteral("Dzēst?"), {}, ui::Yes | ui::No, ui::Yes), ui::No);
    EXPECT_EQ(clerk.shown(), QStringList{QStringLiteral("Dzēst?")});
    // Three answers were queued (a pick, a button and a question) and each was used up.
    EXPECT_EQ(clerk.pendingAnswers(), 0u);
}

TEST_F(WindowDriverTest, MarksRowsEditsCellsAndTicksListItems) {
    SmallWindow w;
    w.grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Extended selection lets Ctrl+click add or remove one row and keep the others.
    w.grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // F2 opens an editor only with this trigger.
    w.grid->setEditTriggers(QAbstractItemView::EditKeyPressed);
    auto* saraksts = new QListWidget(&w);
    saraksts->setObjectName(QStringLiteral("lbNodalas"));
    for (const char* n : {"Rīga", "Cēsis"}) {
        auto* i = new QListWidgetItem(QString::fromUtf8(n), saraksts);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        // An item without a check state has no box to tick, whatever its flags say.
        i->setCheckState(Qt::Unchecked);
    }
    w.layout()->addWidget(saraksts);
    testlib::showAndSettle(&w);
    testlib::Window win = clerk.on(&w);

    // The click selects row 0 alone and the mark adds row 1, making two; marking row 0 again
    // removes it and leaves one.
    win.clickRow(0).markRow(1);
    EXPECT_EQ(w.grid->selectionModel()->selectedRows().size(), 2);
    win.markRow(0);
    EXPECT_EQ(w.grid->selectionModel()->selectedRows().size(), 1);

    win.typeInCell(1, QStringLiteral("Nosaukums"), QStringLiteral("Kefirs"));
    EXPECT_EQ(win.cell(1, QStringLiteral("Nosaukums")), QStringLiteral("Kefirs"));
    win.typeInCell(0, QStringLiteral("Nosaukums"), QStringLiteral("Rupjmaize ar ķimenēm"));
    EXPECT_EQ(win.cell(0, QStringLiteral("Nosaukums")), QStringLiteral("Rupjmaize ar ķimenēm"));
    w.grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    EXPECT_NONFATAL_FAILURE(win.typeInCell(0, QStringLiteral("Kods"), QStringLiteral("9")), "no editor");

    win.tickItem(QStringLiteral("Cēsis"), true);
    EXPECT_EQ(saraksts->item(1)->checkState(), Qt::Checked);
    // Asking for a state the item already has must change nothing. If every call toggled, the
    // three calls would end on Checked instead of Unchecked.
    win.tickItem(QStringLiteral("Cēsis"), true)
        .tickItem(QStringLiteral("Cēsis"), false, QStringLiteral("lbNodalas"));
    EXPECT_EQ(saraksts->item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(saraksts->item(0)->checkState(), Qt::Unchecked);
    EXPECT_NONFATAL_FAILURE(win.tickItem(QStringLiteral("Valmiera"), true), "no checkable item");
}

TEST_F(WindowDriverTest, ClippedTextsAreNamed) {
    SmallWindow w;
    testlib::showAndSettle(&w);
    // The untouched window must give an empty list, so the three entries below come from the three
    // changes made next.
    EXPECT_EQ(testlib::clippedTexts(&w), QStringList());

    w.saglabat->setFixedWidth(30);
    w.numurs->setText(
        QStringLiteral("Sabiedrība ar ierobežotu atbildību Kafejnīca Rīts, Rīga, Brīvības iela 1"));
    w.grid->horizontalHeader()->resizeSection(1, 25);
    // Lets the pending layout run before the widths are measured.
    QApplication::processEvents();
    const QStringList clipped = testlib::clippedTexts(&w);
    ASSERT_EQ(clipped.size(), 3) << clipped.join('\n').toStdString();
    // Each filter looks for a different clue: the button's caption, the line edit's object name,
    // and the column title in quotes.
    EXPECT_TRUE(clipped.filter(QStringLiteral("Saglabāt")).size() == 1);
    EXPECT_TRUE(clipped.filter(QStringLiteral("edNumurs")).size() == 1);
    EXPECT_TRUE(clipped.filter(QStringLiteral("\"Nosaukums\"")).size() == 1);
}

TEST_F(WindowDriverTest, OpensAWindowThroughTheMenuBar) {
    QWidget main;
    auto* bar = new QMenuBar(&main);
    QMenu* dok = bar->addMenu(QStringLiteral("&Dokumenti"));
    QMenu* apakš = dok->addMenu(QStringLiteral("Brīvās formas"));
    QAction* tuksa = apakš->addAction(QStringLiteral("Nekas"));
    tuksa->setEnabled(false);
    SmallWindow opened;
    QAction* item = dok->addAction(QStringLiteral("&Izrakstīšana"));
    // The form is hidden until the action fires, so it becomes visible as a result of the menu
    // click.
    QObject::connect(item, &QAction::triggered, &opened, [&opened] { opened.show(); });
    main.resize(300, 100);
    testlib::showAndSettle(&main);

    EXPECT_EQ(clerk.openFromMenu(bar, {QStringLiteral("Dokumenti"), QStringLiteral("Izrakstīšana")}),
              &opened);
    // "Nekas" sits in a sub-menu, so the listing has to go down through nested menus.
    EXPECT_EQ(testlib::disabledCommands(&main), QStringList{QStringLiteral("Nekas")});
    EXPECT_NONFATAL_FAILURE(
        clerk.openFromMenu(
            bar, {QStringLiteral("Dokumenti"), QStringLiteral("Brīvās formas"), QStringLiteral("Nekas")}),
        "disabled");
}

// A grid's actions menu and a hand-built menu shown modally are both read and closed, greyed items
// named; a widget without a menu fails the test.
TEST_F(WindowDriverTest, PopupMenusAreReadWithoutTriggering) {
    SmallWindow w;
    int triggered = 0;
    auto* kopet = new QAction(QStringLiteral("&Kopēt"), w.grid);
    auto* dzest = new QAction(QStringLiteral("Dzēst rindu"), w.grid);
    dzest->setEnabled(false);
    for (QAction* a : {kopet, dzest}) {
        w.grid->addAction(a);
        QObject::connect(a, &QAction::triggered, [&triggered] { ++triggered; });
    }
    // With this policy Qt builds the menu from the grid's own actions; the custom policy below
    // leaves it to the handler.
    w.grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    w.piezimes->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(w.piezimes, &QWidget::customContextMenuRequested, [&](const QPoint& p) {
        QMenu m;
        m.addAction(QStringLiteral("Notīrīt"));
        m.addAction(QStringLiteral("Ielīmēt"))->setEnabled(false);
        // exec blocks in its own event loop until the menu closes, so the driver must read and
        // close it from within.
        m.exec(w.piezimes->mapToGlobal(p));
    });
    w.show();
    // The full list marks a greyed item with "(-)", while the disabled list gives the bare
    // caption.
    EXPECT_EQ(testlib::popupCommands(w.grid), (QStringList{"Kopēt", "Dzēst rindu (-)"}));
    EXPECT_EQ(testlib::disabledPopupCommands(w.piezimes), QStringList{"Ielīmēt"});
    EXPECT_EQ(triggered, 0);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_NONFATAL_FAILURE(testlib::popupCommands(w.saglabat).size(), "no pop-up menu");
    // choosing clicks the item; a greyed one fails
    testlib::choosePopup(w.grid, QStringLiteral("Kopēt"));
    EXPECT_EQ(triggered, 1);
    EXPECT_NONFATAL_FAILURE(testlib::choosePopup(w.grid, QStringLiteral("Dzēst rindu")), "no enabled item");
    // Still one: the greyed item was reported and did not fire.
    EXPECT_EQ(triggered, 1);
}
