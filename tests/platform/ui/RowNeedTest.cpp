#include "platform/db/MemTable.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Grid.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <gtest/gtest.h>

// A list window as the registers build it: a tool bar, a button, a grid over a table and a status line.
struct RowNeedFixture : ::testing::Test {
    void SetUp() override {
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        t.defineField(QStringLiteral("ISN"), db::FieldType::Integer);
        t.open();
        auto* v = new QVBoxLayout(&w);
        auto* bar = new QToolBar(&w);
        v->addWidget(bar);
        labot = bar->addAction(QStringLiteral("Labot"));
        dzest = new QPushButton(QStringLiteral("Dzēst"), &w);
        v->addWidget(dzest);
        grid = new ui::Grid(&w, QStringLiteral("grdSaraksts"));
        v->addWidget(grid, 1);
        status = new QStatusBar(&w);
        v->addWidget(status);
    }
    void addRow(int isn) {
        t.append();
        t.field(u"ISN").setValue(isn);
        t.post();
    }
    testlib::TempDir tmp;
    db::MemTable t;
    QWidget w;
    QAction* labot = nullptr;
    QPushButton* dzest = nullptr;
    ui::Grid* grid = nullptr;
    QStatusBar* status = nullptr;
};

TEST_F(RowNeedFixture, ACommandNeedingARowIsEnabledExactlyWhileTheGridHasOne) {
    grid->bind(t);
    ui::needsRow(labot, grid);
    ui::needsRow(dzest, grid);
    EXPECT_FALSE(labot->isEnabled());
    EXPECT_FALSE(dzest->isEnabled());
    addRow(10);
    EXPECT_TRUE(labot->isEnabled());
    EXPECT_TRUE(dzest->isEnabled());
    t.first();
    t.remove();
    EXPECT_FALSE(labot->isEnabled());
    EXPECT_FALSE(dzest->isEnabled());
    // the window enabling it on an empty list changes nothing
    labot->setEnabled(true);
    dzest->setEnabled(true);
    EXPECT_FALSE(labot->isEnabled());
    EXPECT_FALSE(dzest->isEnabled());
}

TEST_F(RowNeedFixture, WhatTheWindowGreysStaysGreyWhenRowsCome) {
    grid->bind(t);
    ui::needsRow(labot, grid);
    ui::needsRow(dzest, grid);
    // greyed by the window while the need greys it too (a record being entered, no right to edit)
    labot->setEnabled(false);
    dzest->setEnabled(false);
    addRow(10);
    EXPECT_FALSE(labot->isEnabled());
    EXPECT_FALSE(dzest->isEnabled());
    labot->setEnabled(true);
    dzest->setEnabled(true);
    EXPECT_TRUE(labot->isEnabled());
    EXPECT_TRUE(dzest->isEnabled());
    // greyed by the window at the start, before the need is declared
    auto* kopet = new QPushButton(QStringLiteral("Kopēt"), &w);
    kopet->setEnabled(false);
    ui::needsRow(kopet, grid);
    EXPECT_FALSE(kopet->isEnabled());
    kopet->setEnabled(true);
    EXPECT_TRUE(kopet->isEnabled());
}

TEST_F(RowNeedFixture, AConditionOfItsOwnIsAskedAsTheRowsChange) {
    grid->bind(t);
    int lapa = 1;
    ui::enableWhen(labot, grid, [&] { return lapa > 1; });
    EXPECT_FALSE(labot->isEnabled());
    lapa = 2;
    ui::refreshNeeds(labot);
    EXPECT_TRUE(labot->isEnabled());
    lapa = 1;
    addRow(10);
    EXPECT_FALSE(labot->isEnabled());
}

TEST_F(RowNeedFixture, TheEmptyListSaysWhyInTheStatusLineAndTakesItBack) {
    grid->bind(t);
    testlib::showAndSettle(&w);
    EXPECT_EQ(status->currentMessage(), ui::Grid::kNoRows);
    bool atlase = true;
    grid->filtered = [&] { return atlase; };
    grid->updateEmptyStatus();
    EXPECT_EQ(status->currentMessage(), ui::Grid::kNoMatch);
    addRow(10);
    EXPECT_EQ(status->currentMessage(), QString());
    // the window's own text is never replaced
    t.first();
    t.remove();
    EXPECT_EQ(status->currentMessage(), ui::Grid::kNoMatch);
    status->showMessage(QStringLiteral("Pavadzīmes no 01.01.2024"));
    addRow(11);
    t.first();
    t.remove();
    EXPECT_EQ(status->currentMessage(), QStringLiteral("Pavadzīmes no 01.01.2024"));
}

TEST_F(RowNeedFixture, OnlyTheWindowsListSpeaksAndNotOverItsLabels) {
    // a smaller grid beside the list (a document's lines) stays silent while empty
    db::MemTable rindas;
    rindas.defineField(QStringLiteral("ISN"), db::FieldType::Integer);
    rindas.open();
    auto* maza = new ui::Grid(&w, QStringLiteral("grdRindas"));
    maza->setMaximumHeight(60);
    w.layout()->addWidget(maza);
    addRow(10);
    grid->bind(t);
    maza->bind(rindas);
    testlib::showAndSettle(&w);
    EXPECT_EQ(status->currentMessage(), QString());
    // a label of the window's in the status bar holding a text keeps the line the window's
    auto* skaits = new QLabel(QStringLiteral("Ierakstu: 0"), status);
    status->addWidget(skaits);
    t.first();
    t.remove();
    EXPECT_EQ(status->currentMessage(), QString());
}

TEST_F(RowNeedFixture, AListTheWindowNamesSpeaksThoughALargerGridBesideItIsEmpty) {
    // the payments beside their larger, empty links: the payments are the list
    db::MemTable saites;
    saites.defineField(QStringLiteral("ISN"), db::FieldType::Integer);
    saites.open();
    grid->setMaximumHeight(60);
    auto* liela = new ui::Grid(&w, QStringLiteral("grdSaites"));
    w.layout()->addWidget(liela);
    grid->bind(t);
    liela->bind(saites);
    testlib::showAndSettle(&w);
    ASSERT_GT(liela->height(), grid->height());
    EXPECT_EQ(ui::Grid::listOf(&w), liela);
    grid->setWindowList();
    EXPECT_EQ(ui::Grid::listOf(&w), grid);
    EXPECT_EQ(status->currentMessage(), ui::Grid::kNoRows);
    addRow(10);
    EXPECT_EQ(status->currentMessage(), QString());
    // hidden (another tab showing), it leaves the word to the grid in sight
    grid->hide();
    EXPECT_EQ(ui::Grid::listOf(&w), liela);
}

// A window with an empty list and no status bar: only a grid over a table of one column.
struct EmptyStatus : ::testing::Test {
    void SetUp() override {
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        t.defineField(QStringLiteral("ISN"), db::FieldType::Integer);
        t.open();
        v = new QVBoxLayout(&w);
        g = new ui::Grid(&w, QStringLiteral("grd"));
        v->addWidget(g);
    }
    testlib::TempDir tmp;
    db::MemTable t;
    QWidget w;
    QVBoxLayout* v = nullptr;
    ui::Grid* g = nullptr;
};

TEST_F(EmptyStatus, AStatusLabelOfTheWindowIsUsedWhereThereIsNoStatusBar) {
    auto* l = new QLabel(&w);
    l->setObjectName(QStringLiteral("StatusBar1"));
    v->addWidget(l);
    g->bind(t);
    testlib::showAndSettle(&w);
    EXPECT_EQ(l->text(), ui::Grid::kNoRows);
}

TEST_F(EmptyStatus, AWindowWithoutAStatusLineGetsTheListsOwnLine) {
    g->bind(t);
    testlib::showAndSettle(&w);
    EXPECT_EQ(testlib::WindowDriver().on(&w).status(), ui::Grid::kNoRows);
    EXPECT_TRUE(testlib::clippedTexts(&w).isEmpty());
    t.append();
    t.field(u"ISN").setValue(1);
    t.post();
    EXPECT_EQ(testlib::WindowDriver().on(&w).status(), QString());
}
