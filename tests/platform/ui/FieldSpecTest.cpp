#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "tests/platform/db/DbTestTables.h"
#include "tests/testlib/WindowDriver.h"
#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

namespace {

// A card of three fields made from the table, as windows make them, over the layer's table T.
class FieldTable : public DbLayer {
protected:
    void SetUp() override {
        DbLayer::SetUp();
        ui::setMessages(&zinas);
        ui::addFields(&w,
                      {{&gnos, "GNOS", ui::FieldKind::Text, "Nosaukums", "T.GNOS"},
                       {&cena, "CENA", ui::FieldKind::Number, "Cena"},
                       {&datums, "DATUMS", ui::FieldKind::Date}},
                      conn.get());
        auto* f = new QFormLayout(&w);
        f->addRow(QStringLiteral("Nosaukums"), gnos);
        f->addRow(QStringLiteral("Cena :"), cena);
        f->addRow(QStringLiteral("Datums :"), datums);
        testlib::showAndSettle(&w);
    }
    void TearDown() override { ui::setMessages(nullptr); }
    // Types the text over the field's own and leaves it as the clerk does.
    void ierakstit(QLineEdit* e, const QString& t, Qt::Key beigas = Qt::Key_Tab) {
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, t);
        QTest::keyClick(e, beigas);
    }
    ui::ScriptedMessages zinas;
    QWidget w;
    QLineEdit *gnos = nullptr, *cena = nullptr, *datums = nullptr;
};

} // namespace

TEST_F(FieldTable, ATextFieldTakesNoMoreThanItsColumnHolds) {
    EXPECT_EQ(gnos->objectName(), QStringLiteral("GNOS"));
    EXPECT_EQ(gnos->maxLength(), 60);
    ierakstit(gnos, QString(300, QLatin1Char('x')));
    EXPECT_EQ(gnos->text(), QString(60, QLatin1Char('x')));
    EXPECT_TRUE(zinas.shown.isEmpty());
    EXPECT_EQ(ui::fieldCaption(datums), QStringLiteral("Datums")); // its form row's label
}

TEST_F(FieldTable, ANumberOrDateThatCannotBeReadIsRefusedNamingTheField) {
    // the field, what is typed, the message (empty: taken without a word)
    const std::pair<QLineEdit*, std::pair<const char*, const char*>> gadijumi[] = {
        {cena, {"--1", "Laukā \"Cena\" jāievada skaitlis; \"--1\" nav pareizs skaitlis."}},
        {cena, {"1e99", "Laukā \"Cena\" skaitlis \"1e99\" ir par lielu."}},
        {cena, {"-1", ""}},
        {cena, {"12,5", ""}},
        {datums,
         {"31.02.2026", "Laukā \"Datums\" jāievada datums dd.mm.gggg; \"31.02.2026\" nav pareizs datums."}},
        {datums,
         {"20.12.26", "Laukā \"Datums\" jāievada datums dd.mm.gggg; \"20.12.26\" nav pareizs datums."}},
        {datums, {"28.02.2026", ""}},
    };
    for (const auto& [lauks, g] : gadijumi) {
        zinas.shown.clear();
        ierakstit(lauks, QString::fromUtf8(g.first));
        const QStringList gaidits = *g.second ? QStringList{QString::fromUtf8(g.second)} : QStringList{};
        EXPECT_EQ(zinas.shown, gaidits) << g.first;
    }
    EXPECT_EQ(ui::fieldDate(datums), QDate(2026, 2, 28));
    // a day and month of one digit: the field shows the date as the system writes it
    ierakstit(datums, QStringLiteral("1.2.2026"));
    EXPECT_EQ(datums->text(), QStringLiteral("01.02.2026"));
    // a date field with an input mask reads ".." while empty: a blank date, no fault
    datums->setInputMask(QStringLiteral("99.99.9999;_"));
    zinas.shown.clear();
    ierakstit(datums, QStringLiteral("31022026"));
    EXPECT_EQ(zinas.shown.size(), 1);
    datums->clear();
    EXPECT_EQ(datums->text(), QStringLiteral(".."));
    EXPECT_TRUE(ui::readableAs(ui::FieldKind::Date, datums->text()));
    EXPECT_EQ(ui::fieldDate(datums), QDate());
    cena->setText(QStringLiteral("abc"));
    zinas.shown.clear();
    EXPECT_EQ(ui::fieldNumber(cena), std::nullopt);
    EXPECT_EQ(zinas.shown.size(), 1);
    cena->setText(QStringLiteral(" 12,5 "));
    EXPECT_EQ(ui::fieldNumber(cena), 12.5);
}

// A number field drops the letters typed into it, saying beside it that it takes a number; what a
// number is written with it keeps, and a field a window made by hand gets the same once declared.
TEST_F(FieldTable, ANumberFieldTakesNoLetters) {
    zinas.shown.clear();
    cena->setFocus();
    cena->selectAll();
    QTest::keyClicks(cena, QStringLiteral("KR-12,5"));
    EXPECT_EQ(cena->text(), QStringLiteral("-12,5"));
    EXPECT_EQ(QToolTip::text(),
              QStringLiteral("Laukā \"Cena\" jāievada skaitlis; \"R\" nav pareizs skaitlis."));
    QTest::keyClicks(cena, QStringLiteral("e3 "));
    EXPECT_EQ(cena->text(), QStringLiteral("-12,5e3 "));
    QTest::keyClick(cena, Qt::Key_Tab);
    EXPECT_EQ(zinas.shown, QStringList());

    auto* savs = new QLineEdit(&w);
    ui::declareFieldKind(savs, ui::FieldKind::Number, QStringLiteral("Summa"));
    savs->show();
    savs->setFocus();
    QTest::keyClicks(savs, QStringLiteral("KR7"));
    EXPECT_EQ(savs->text(), QStringLiteral("7"));
    // a text field takes them
    gnos->setFocus();
    gnos->selectAll();
    QTest::keyClicks(gnos, QStringLiteral("KR7"));
    EXPECT_EQ(gnos->text(), QStringLiteral("KR7"));
}

TEST_F(FieldTable, EnterMovesToTheNextFieldUnlessTheValueCannotBeRead) {
    ierakstit(gnos, QStringLiteral("Abols"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), cena);
    ierakstit(cena, QStringLiteral("--1"), Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), cena);
    EXPECT_EQ(zinas.shown.size(), 1);
    ierakstit(cena, QStringLiteral("3.5"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), datums);
}

// In a dialog Enter in a field that moves on never presses the default button, and a window's own
// Enter handler of a field goes first.
TEST(FieldEnter, MovesOnInADialogWithoutPressingItsDefaultButtonAfterTheFieldsOwnHandler) {
    QDialog d;
    auto* v = new QVBoxLayout(&d);
    auto* a = new QLineEdit(&d);
    auto* b = new QLineEdit(&d);
    auto* c = new QLineEdit(&d);
    auto* ok = new QPushButton(QStringLiteral("Saglabāt"), &d);
    for (QWidget* x : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(c),
                       static_cast<QWidget*>(ok)})
        v->addWidget(x);
    ok->setDefault(true);
    int nospiests = 0;
    QObject::connect(ok, &QPushButton::clicked, [&] { ++nospiests; });
    for (QLineEdit* e : {a, b})
        ui::enterMovesOn(e);
    // the window's own handler: Enter in b goes back to a
    QObject::connect(b, &QLineEdit::returnPressed, [a] { a->setFocus(); });
    testlib::showAndSettle(&d);
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), b);
    QTest::keyClick(b, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), a);
    EXPECT_EQ(nospiests, 0);
    // a field made without the kit keeps the dialog's convention
    c->setFocus();
    QTest::keyClick(c, Qt::Key_Return);
    EXPECT_EQ(nospiests, 1);
}
