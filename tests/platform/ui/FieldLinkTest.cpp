/*
 * Checks that Qt widgets bound to a db::MemTable follow its current record and write back into it,
 * and also covers a radio group's index and a grid's column titles. The binding tests fill a
 * table, post the rows, go to the first one and then bind the widgets; from there on a step
 * changes one side and the expectations read the other. The first test is one long sequence on the
 * same record, so its later steps depend on the text, focus and Edit state that earlier ones leave
 * behind.
 */
#include "platform/ui/FieldLink.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using ui::FieldLink;

TEST(FieldLink, EditsShowTheCurrentRecordAndWriteIntoIt) {
    db::MemTable t;
    t.defineField(QStringLiteral("GNOS"), db::FieldType::Text, 40);
    t.defineField(QStringLiteral("CENA"), db::FieldType::Real);
    t.defineField(QStringLiteral("DATUMS"), db::FieldType::DateTime, 0, true);
    t.defineField(QStringLiteral("FLAG"), db::FieldType::Text, 1);
    t.defineField(QStringLiteral("ISNODALA"), db::FieldType::Integer);
    t.defineField(QStringLiteral("PIEZ"), db::FieldType::Blob);
    // The label shows the second record's 2 * 1.25 = 2.5 as "2.50" because of this format.
    t.setDisplayFormat(u"CENA", QStringLiteral("0.00"));
    t.open();
    for (int i = 1; i <= 2; ++i) {
        t.append();
        t.field(u"GNOS").setValue(QStringLiteral("Prece %1").arg(i));
        t.field(u"CENA").setValue(i * 1.25);
        t.field(u"DATUMS").setValue(QDate(2024, 3, i));
        // The check box sits on a one-character text column: "T" shows as checked, "F" as
        // unchecked, and checking the box writes "T".
        t.field(u"FLAG").setValue(i == 1 ? "T" : "F");
        t.field(u"ISNODALA").setValue(i);
        t.field(u"PIEZ").setValue(QStringLiteral("piezīme %1").arg(i));
        t.post();
    }
    t.first();

    // w owns the widgets as their parent and is declared after t, so they are destroyed before the
    // table they are bound to.
    QWidget w;
    auto gnos = new QLineEdit(&w);
    auto cena = new QLineEdit(&w);
    auto datums = new QDateEdit(&w);
    auto flag = new QCheckBox(&w);
    auto nodala = new QComboBox(&w);
    auto piez = new QPlainTextEdit(&w);
    auto shCena = new QLabel(&w);
    FieldLink::bind(gnos, t, QStringLiteral("GNOS"));
    FieldLink::bind(cena, t, QStringLiteral("CENA"));
    FieldLink::bind(datums, t, QStringLiteral("DATUMS"));
    FieldLink::bind(flag, t, QStringLiteral("FLAG"));
    db::MemTable nodalas;
    nodalas.defineField(QStringLiteral("ISN"), db::FieldType::Integer);
    nodalas.defineField(QStringLiteral("NOSAUK"), db::FieldType::Text);
    nodalas.open();
    // Only the first element names std::pair: the list's type is deduced from it, and the bare
    // braces after it convert to that type.
    for (auto [k, n] : {std::pair{1, "Centrs"}, {2, "Noliktava"}}) {
        nodalas.append();
        nodalas.field(u"ISN").setValue(k);
        nodalas.field(u"NOSAUK").setValue(n);
        nodalas.post();
    }
    // The combo box shows the NOSAUK of the row whose ISN equals the record's ISNODALA, so 2 shows
    // as "Noliktava". What it writes back is the key, not the text.
    FieldLink::bindLookup(nodala, t, QStringLiteral("ISNODALA"), nodalas, QStringLiteral("ISN"),
                          QStringLiteral("NOSAUK"));
    FieldLink::bind(piez, t, QStringLiteral("PIEZ"));
    FieldLink::bind(shCena, t, QStringLiteral("CENA"));

    EXPECT_EQ(gnos->text(), QStringLiteral("Prece 1"));
    EXPECT_EQ(cena->text(), QStringLiteral("1.25"));
    EXPECT_EQ(datums->date(), QDate(2024, 3, 1));
    EXPECT_TRUE(flag->isChecked());
    EXPECT_EQ(nodala->currentText(), QStringLiteral("Centrs"));
    EXPECT_EQ(piez->toPlainText(), QStringLiteral("piezīme 1"));
    // Moving to another record is enough to refresh the bound widgets; nothing is bound again.
    t.next();
    EXPECT_EQ(gnos->text(), QStringLiteral("Prece 2"));
    EXPECT_EQ(shCena->text(), QStringLiteral("2.50"));
    EXPECT_FALSE(flag->isChecked());
    EXPECT_EQ(nodala->currentText(), QStringLiteral("Noliktava"));

    // typing puts the data set into editing
    w.show();
    gnos->setFocus();
    gnos->selectAll();
    // QTest::keyClicks maps characters to keys through Latin-1, which has no Ā, so this event is
    // built by hand and carries the letter as its text. It replaces the selected "Prece 2"; the
    // letters typed next complete "Ābols".
    QKeyEvent a(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("Ā"));
    QApplication::sendEvent(gnos, &a);
    QTest::keyClicks(gnos, QStringLiteral("bols"));
    EXPECT_EQ(t.state(), db::DataSet::State::Edit);
    EXPECT_EQ(t.field(u"GNOS").asString(), QStringLiteral("Ābols"));
    cena->setText(QString());
    // A comma is read as the decimal separator. The label on the same column follows while the
    // record is still being edited, before any post.
    QTest::keyClicks(cena, QStringLiteral("3,5"));
    EXPECT_DOUBLE_EQ(t.field(u"CENA").asDouble(), 3.5);
    EXPECT_EQ(shCena->text(), QStringLiteral("3.50"));
    flag->setChecked(true);
    EXPECT_EQ(t.field(u"FLAG").asString(), QStringLiteral("T"));
    datums->setDate(QDate(2025, 1, 31));
    EXPECT_EQ(t.field(u"DATUMS").asDate(), QDate(2025, 1, 31));
    // A QDateEdit has no empty state, so its minimum date stands for no date and is written as
    // null.
    datums->setDate(datums->minimumDate());
    EXPECT_TRUE(t.field(u"DATUMS").isNull());
    nodala->setCurrentIndex(0);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so the test emits it.
    // Index 0 is "Centrs", which changes the key from 2 to 1.
    emit nodala->activated(0);
    EXPECT_EQ(t.field(u"ISNODALA").asInt(), 1);
    piez->setPlainText(QStringLiteral("jauna"));
    EXPECT_EQ(t.field(u"PIEZ").asString(), QStringLiteral("jauna"));
    t.post();
    // Rows count from 0 here, so row 1 is the second record.
    EXPECT_EQ(t.value(1, u"GNOS").toString(), QStringLiteral("Ābols"));

    // a number that cannot be read is refused on leaving the box, and stops a post; a letter it
    // does not take at all
    ui::ScriptedMessages m;
    cena->setText(QString());
    // The "x" is dropped, leaving "7-". The "7" had already reached the field before "-" made the
    // text unreadable, which is why the box can go back to "7.00".
    QTest::keyClicks(cena, QStringLiteral("7x-"));
    emit cena->editingFinished();
    EXPECT_EQ(m.shown.size(), 1);
    EXPECT_TRUE(m.shown.value(0).contains(QStringLiteral("\"7-\" nav pareizs skaitlis")))
        << m.shown.join("|").toStdString();
    EXPECT_EQ(cena->text(), QStringLiteral("7.00")); // the box shows the field again
    // The text is now "7.00-". The refused post leaves the data set in Edit, so the box can be
    // corrected and the same record posted afterwards.
    QTest::keyClicks(cena, QStringLiteral("-"));
    EXPECT_THROW(t.post(), core::Error);
    EXPECT_EQ(t.state(), db::DataSet::State::Edit);
    cena->setText(QString());
    QTest::keyClicks(cena, QStringLiteral("8.25"));
    t.post();
    EXPECT_DOUBLE_EQ(t.value(1, u"CENA").toDouble(), 8.25);

    // a text column's length stops the typing: what goes into the record fits the column
    EXPECT_EQ(gnos->maxLength(), 40);
    gnos->selectAll();
    // Of the 45 letters the last 5 are not taken. The old text is selected, so it uses up none of
    // the 40.
    QTest::keyClicks(gnos, QString(45, QLatin1Char('g')));
    EXPECT_EQ(t.field(u"GNOS").asString(), QString(40, QLatin1Char('g')));
}

TEST(RadioGroup, ItemsIndexAndTranslation) {
    ui::RadioGroup r(nullptr, QStringLiteral("rgVeids"), QStringLiteral("Veids"),
                     {QStringLiteral("Pircēji"), QStringLiteral("Piegādātāji"), QStringLiteral("Visi")}, 2);
    EXPECT_EQ(r.itemIndex(), -1);
    // Starts at a value that no button has, so a callback made by setItemIndex(2) would show.
    int chosen = -1;
    r.clicked = [&](int i) { chosen = i; };
    r.setItemIndex(2);
    EXPECT_EQ(r.itemIndex(), 2);
    EXPECT_EQ(chosen, -1); // only the user's choice calls back
    ui::RadioItems& items = r;
    // New texts for the same number of items keep the choice: index 2 stays chosen and now reads
    // "All".
    items.setRadioItems({QStringLiteral("Buyers"), QStringLiteral("Suppliers"), QStringLiteral("All")});
    EXPECT_EQ(r.itemIndex(), 2);
    EXPECT_EQ(r.findChildren<QRadioButton*>().at(2)->text(), QStringLiteral("All"));
    r.findChildren<QRadioButton*>().at(0)->click();
    EXPECT_EQ(chosen, 0);
    EXPECT_EQ(r.itemIndex(), 0);
    r.setItemIndex(-1);
    EXPECT_EQ(r.itemIndex(), -1);
    // The buttons are counted right after this call, so the old three must stop being children at
    // once, not when the event loop next runs.
    r.setItems({QStringLiteral("A")});
    EXPECT_EQ(r.items().size(), 1);
    EXPECT_EQ(r.findChildren<QRadioButton*>().size(), 1);
}

TEST(GridTitles, TranslatedUnlessWrapped) {
    db::MemTable t;
    t.defineField(QStringLiteral("GNOS"), db::FieldType::Text);
    t.defineField(QStringLiteral("CENA"), db::FieldType::Real);
    t.open();
    ui::Grid g(nullptr, QStringLiteral("grd"));
    g.bind(t);
    // A column given without a title is headed by its field name, here "CENA".
    g.setColumns({{"GNOS", "Nosaukums"}, {"CENA"}});
    ui::ColumnTitles& titles = g;
    EXPECT_TRUE(titles.translatesColumnTitles());
    EXPECT_EQ(titles.columnTitles(), (QStringList{"Nosaukums", "CENA"}));
    titles.setColumnTitle(0, QStringLiteral("Name"));
    EXPECT_EQ(g.dataModel()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(),
              QStringLiteral("Name"));
    g.setWrapTitles(true);
    EXPECT_FALSE(titles.translatesColumnTitles());
}

// A memo bound to a text column of ten characters keeps no more, however the text comes (typed on a
// full memo, pasted into its middle), takes back what went past where it went in, and says so; the
// record holds what the memo shows.
TEST(FieldLink, AMemoTakesNoMoreThanItsColumnHolds) {
    db::MemTable t;
    t.defineField(QStringLiteral("PIEZ"), db::FieldType::Text, 10);
    t.open();
    t.append();
    t.field(u"PIEZ").setValue(QStringLiteral("abcdefgh"));
    t.post();
    t.first();
    QWidget w;
    auto piez = new QPlainTextEdit(&w);
    piez->setObjectName(QStringLiteral("PIEZ"));
    FieldLink::bind(piez, t, QStringLiteral("PIEZ"));
    w.show();
    piez->setFocus();
    piez->moveCursor(QTextCursor::End);
    // Eight characters leave room for two: "1" and "2" go in, "3" is taken back.
    QTest::keyClicks(piez, QStringLiteral("123"));
    EXPECT_EQ(piez->toPlainText(), QStringLiteral("abcdefgh12"));
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Laukā \"PIEZ\" ietilpst ne vairāk kā 10 zīmes."));
    QTextCursor c = piez->textCursor();
    c.setPosition(2);
    piez->setTextCursor(c);
    // The memo is full, so all three letters are removed again from position 2. Cutting the end
    // instead would have lost "h12" and kept "XYZ".
    piez->insertPlainText(QStringLiteral("XYZ"));
    EXPECT_EQ(piez->toPlainText(), QStringLiteral("abcdefgh12"));
    EXPECT_EQ(piez->textCursor().position(), 2);
    EXPECT_EQ(t.field(u"PIEZ").asString(), QStringLiteral("abcdefgh12"));
}
