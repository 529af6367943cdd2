#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Messages.h"
#include "tests/testlib/WindowDriver.h"
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest/qtestspontaneevent.h>
#include <gtest/gtest.h>

// The behaviour every field gets from the application object, whichever window made it.
namespace {

// A window with a scrolled page of fields, taller than the window, shown and active.
struct Lapa {
    QWidget logs;
    QScrollArea* ritinat = new QScrollArea(&logs);
    QWidget* saturs = new QWidget;
    QVBoxLayout* lauki = new QVBoxLayout(saturs);
    QLineEdit* cits = new QLineEdit(saturs);

    Lapa() {
        auto* l = new QVBoxLayout(&logs);
        l->addWidget(ritinat);
        lauki->addWidget(cits);
    }
    template <class W> W* add(W* w) {
        lauki->addWidget(w);
        return w;
    }
    void show() {
        lauki->addSpacing(2000);
        ritinat->setWidget(saturs);
        logs.resize(300, 200);
        logs.show();
        logs.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&logs));
        cits->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
    int ritums() const { return ritinat->verticalScrollBar()->value(); }
};

// One notch of the wheel down over the middle of `w`, delivered as the window system delivers it
// (to the widget under the pointer, passed up to its parents while they ignore it).
void ritentinsUzLeju(QWidget* w) {
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&e);
    qApp->notify(w, &e);
    QApplication::processEvents();
}

// The widget that takes a click at the middle of `w`, as the pointer would hit it.
QWidget* zemPeles(QWidget* w) {
    QWidget* c = w->childAt(w->width() / 2, w->height() / 2);
    return c ? c : w;
}

void klikskis(QWidget* w, int x) {
    QWidget* t = zemPeles(w);
    QTest::mouseClick(t, Qt::LeftButton, {}, t->mapFrom(w, QPoint(x, w->height() / 2)));
}

} // namespace

TEST(FieldEvents, WheelOverAFieldWithoutFocusScrollsThePageAndChangesOnlyAFocusedField) {
    Lapa lapa;
    auto* combo = lapa.add(new QComboBox);
    combo->addItems({QStringLiteral("Rīga"), QStringLiteral("Cēsis"), QStringLiteral("Talsi")});
    auto* skaits = lapa.add(new QSpinBox);
    skaits->setValue(5);
    QDateEdit* datums = lapa.add(ui::datePicker(nullptr, QStringLiteral("edDatums")));
    datums->setDate(QDate(2026, 3, 10));
    lapa.show();

    // the pointer passes over the fields while the clerk scrolls the page: nothing changes
    int ritums = lapa.ritums();
    for (QWidget* w : std::initializer_list<QWidget*>{combo, skaits, datums}) {
        ritentinsUzLeju(zemPeles(w));
        EXPECT_GT(lapa.ritums(), ritums) << w->metaObject()->className();
        EXPECT_FALSE(w->hasFocus()) << w->metaObject()->className();
        ritums = lapa.ritums();
    }
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(skaits->value(), 5);
    EXPECT_EQ(datums->date(), QDate(2026, 3, 10));

    // a field the clerk is in takes the wheel, and the page stays
    combo->setFocus(Qt::MouseFocusReason);
    ritentinsUzLeju(combo);
    EXPECT_EQ(combo->currentIndex(), 1);
    skaits->setFocus(Qt::TabFocusReason);
    ritentinsUzLeju(zemPeles(skaits));
    EXPECT_EQ(skaits->value(), 4);
    EXPECT_EQ(lapa.ritums(), ritums);
}

TEST(FieldEvents, ClickingIntoADateFieldAndTypingReplacesTheDate) {
    Lapa lapa;
    auto* teksts = lapa.add(new QLineEdit(QStringLiteral("28.12.2025")));
    auto* maska = lapa.add(new QLineEdit);
    maska->setInputMask(QStringLiteral("99.99.9999;_"));
    maska->setText(QStringLiteral("01.02.2025"));
    QDateEdit* datums = lapa.add(ui::datePicker(nullptr, QStringLiteral("edDatums")));
    datums->setDate(QDate(2025, 12, 28));
    // a date edit a window made itself, not through the shared date field
    auto* savs = lapa.add(new QDateEdit(QDate(2025, 12, 28)));
    savs->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    // one that shows its lowest date, an empty date, as a blank
    auto* tukss = lapa.add(new QDateEdit);
    tukss->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    tukss->setMinimumDate(QDate(1900, 1, 1));
    tukss->setSpecialValueText(QStringLiteral(" "));
    tukss->setDate(tukss->minimumDate());
    auto* vards = lapa.add(new QLineEdit(QStringLiteral("SIA Piens")));
    lapa.show();

    // how the focus came into the field
    enum Atnak { Klikskis, KodsUnKlikskis, Kods, Tab };
    struct Case {
        QWidget* lauks;
        Atnak atnak;
        int x; // where the clerk clicks: after the text, in its middle
    };
    const int beigas = teksts->width() - 4;
    const Case cases[] = {{teksts, Klikskis, beigas},
                          {teksts, Klikskis, 30},
                          {teksts, KodsUnKlikskis, beigas},
                          {teksts, Kods, 0},
                          {maska, Klikskis, beigas},
                          {maska, Klikskis, 20},
                          {maska, KodsUnKlikskis, 20},
                          {maska, Tab, 0},
                          {datums, Klikskis, 70},
                          {datums, Klikskis, 10},
                          {datums, KodsUnKlikskis, 70},
                          {datums, Kods, 0},
                          {savs, Klikskis, 70},
                          {savs, Klikskis, 10},
                          {savs, KodsUnKlikskis, 70},
                          {savs, Kods, 0},
                          {tukss, Klikskis, 70},
                          {tukss, Kods, 0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.lauks->metaObject()->className() << " " << k.atnak << " " << k.x);
        lapa.cits->setFocus(Qt::OtherFocusReason);
        if (k.atnak == Kods || k.atnak == KodsUnKlikskis) k.lauks->setFocus(Qt::OtherFocusReason);
        if (k.atnak == Tab) k.lauks->setFocus(Qt::TabFocusReason);
        if (k.atnak == Klikskis || k.atnak == KodsUnKlikskis) klikskis(k.lauks, k.x);
        ASSERT_TRUE(k.lauks->hasFocus());
        // day and month both other than they were, as a separator typed after a full section tests
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("17.11.2026"));
        if (auto* d = qobject_cast<QDateEdit*>(k.lauks))
            EXPECT_EQ(d->date().toString(QStringLiteral("dd.MM.yyyy")), QStringLiteral("17.11.2026"));
        else
            EXPECT_EQ(static_cast<QLineEdit*>(k.lauks)->text(), QStringLiteral("17.11.2026"));
        // once the clerk has typed, a click in the field places the cursor as usual
        klikskis(k.lauks, 4);
        if (auto* le = qobject_cast<QLineEdit*>(k.lauks)) EXPECT_FALSE(le->hasSelectedText());
        // and so does a second click after the first
        k.lauks->clearFocus();
        klikskis(k.lauks, k.x ? k.x : 40);
        klikskis(k.lauks, 4);
        if (auto* le = qobject_cast<QLineEdit*>(k.lauks)) EXPECT_FALSE(le->hasSelectedText());
    }

    // dragging over part of the date keeps the part chosen
    lapa.cits->setFocus(Qt::OtherFocusReason);
    QTest::mousePress(teksts, Qt::LeftButton, {}, QPoint(4, teksts->height() / 2));
    QMouseEvent velk(QEvent::MouseMove, QPointF(30, teksts->height() / 2.0),
                     teksts->mapToGlobal(QPointF(30, teksts->height() / 2.0)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(teksts, &velk);
    QTest::mouseRelease(teksts, Qt::LeftButton, {}, QPoint(30, teksts->height() / 2));
    EXPECT_TRUE(teksts->hasSelectedText());
    EXPECT_NE(teksts->selectedText(), teksts->text());

    // a field that holds no date keeps the cursor where the click put it
    lapa.cits->setFocus(Qt::OtherFocusReason);
    klikskis(vards, vards->width() - 4);
    QTest::keyClicks(vards, QStringLiteral(" Plus"));
    EXPECT_EQ(vards->text(), QStringLiteral("SIA Piens Plus"));
}

// A part of the date chosen by a double-click (the day, the month) and a whole date typed over it: the
// field holds the date typed, whatever field shows it; the part alone typed changes only that part.
TEST(FieldEvents, ADateTypedOverADoubleClickedPartIsTheDateTyped) {
    ui::ScriptedMessages zinas;
    Lapa lapa;
    auto* teksts = lapa.add(new QLineEdit);
    teksts->setMaxLength(10);
    auto* brivs = lapa.add(new QLineEdit);
    auto* maska = lapa.add(new QLineEdit);
    maska->setInputMask(QStringLiteral("99.99.9999;_"));
    QDateEdit* datums = lapa.add(ui::datePicker(nullptr, QStringLiteral("edDatums")));
    teksts->setObjectName(QStringLiteral("teksts"));
    brivs->setObjectName(QStringLiteral("brivs"));
    maska->setObjectName(QStringLiteral("maska"));
    lapa.show();
    const auto lasit = [](QWidget* w) {
        if (auto* d = qobject_cast<QDateEdit*>(w)) return d->date().toString(QStringLiteral("dd.MM.yyyy"));
        return static_cast<QLineEdit*>(w)->text();
    };
    struct Case {
        QWidget* lauks;
        int dala; // 0 the day, 1 the month
        const char* raksta;
        const char* tur;
    };
    const Case cases[] = {{teksts, 0, "05.02.2027", "05.02.2027"}, {teksts, 1, "05.02.2027", "05.02.2027"},
                          {teksts, 0, "05022027", "05022027"},     {teksts, 0, "05", "05.01.2027"},
                          {brivs, 0, "05.02.2027", "05.02.2027"},  {maska, 0, "05.02.2027", "05.02.2027"},
                          {maska, 1, "05.02.2027", "05.02.2027"},  {maska, 1, "03", "01.03.2027"},
                          {datums, 0, "05.02.2027", "05.02.2027"}, {datums, 1, "05.02.2027", "05.02.2027"},
                          {datums, 1, "03", "01.03.2027"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << k.lauks->metaObject()->className() << " " << k.dala << " " << k.raksta);
        if (auto* d = qobject_cast<QDateEdit*>(k.lauks))
            d->setDate(QDate(2027, 1, 1));
        else
            static_cast<QLineEdit*>(k.lauks)->setText(QStringLiteral("01.01.2027"));
        lapa.cits->setFocus(Qt::OtherFocusReason);
        testlib::Window(&lapa.logs)
            .typeOverWord(k.lauks->objectName(), k.dala ? QStringLiteral(".01.") : QStringLiteral("01"),
                          QString::fromLatin1(k.raksta));
        EXPECT_EQ(lasit(k.lauks), QString::fromLatin1(k.tur));
        EXPECT_EQ(zinas.shown, QStringList());
        zinas.clear();
    }
}

// A day the month has not, typed into a date edit (the date edit itself would show 31.02 as 28.02):
// refused as the clerk leaves the field or presses Enter, with a message naming the field by the label
// beside it, and the field goes back to what it held; a real day is what the field then holds.
TEST(FieldEvents, AnImpossibleDateTypedIntoADateEditIsRefusedAndTheDateKept) {
    ui::ScriptedMessages zinas;
    QWidget logs;
    auto* g = new QGridLayout(&logs);
    auto* cits = new QLineEdit(&logs);
    g->addWidget(cits, 0, 1);
    QDateEdit* kopejais = ui::datePicker(&logs, QStringLiteral("edDatums"));
    auto* savs = new QDateEdit(&logs);
    savs->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    auto* tukss = new QDateEdit(&logs);
    tukss->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    tukss->setMinimumDate(QDate(1899, 12, 30));
    tukss->setSpecialValueText(QStringLiteral(" "));
    int rinda = 1;
    for (QDateEdit* d : {kopejais, savs, tukss}) {
        g->addWidget(new QLabel(QStringLiteral("Datums :"), &logs), rinda, 0);
        g->addWidget(d, rinda++, 1);
    }
    logs.show();
    logs.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&logs));
    const QString zina =
        QStringLiteral("Laukā \"Datums\" jāievada datums dd.mm.gggg; \"%1\" nav pareizs datums.");
    for (QDateEdit* d : {kopejais, savs, tukss}) {
        SCOPED_TRACE(testing::Message()
                     << d->objectName().toStdString() << " " << d->specialValueText().size());
        const QDate bija = d == tukss ? d->minimumDate() : QDate(2027, 1, 1);
        const struct {
            const char* teksts;
            Qt::Key beigas;
            QDate datums; // invalid: refused, the date held kept
            bool visu = false;
            bool diena = false; // the day alone, which an empty date has none of to change
        } gadijumi[] = {
            {"31.02.2026", Qt::Key_Tab, {}},
            {"31.04.2026", Qt::Key_Return, {}},
            // shown as 28.02 while the year was typed, a leap year's day is taken whole
            {"29.02.2028", Qt::Key_Tab, {2028, 2, 29}},
            // a year of two digits is no day of the year the field showed
            {"20.12.26", Qt::Key_Tab, {}},
            {"15.01.25", Qt::Key_Return, {}},
            {"1.2.2026", Qt::Key_Tab, {2026, 2, 1}},
            // a date typed over whole (all of it chosen) has every part typed; a day typed over the
            // day that Tab chose is that day changed
            {"15", Qt::Key_Return, {}, true},
            {"15.3", Qt::Key_Return, {}, true},
            {"15", Qt::Key_Return, {2027, 1, 15}, false, true},
        };
        for (const auto& c : gadijumi) {
            SCOPED_TRACE(c.teksts);
            zinas.clear();
            d->setDate(bija);
            cits->setFocus(Qt::OtherFocusReason);
            d->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            if (c.visu) d->selectAll();
            QTest::keyClicks(d, QString::fromLatin1(c.teksts));
            QTest::keyClick(d, c.beigas);
            QApplication::processEvents();
            if (c.datums.isValid() && !(c.diena && d == tukss)) {
                EXPECT_EQ(zinas.shown, QStringList());
                EXPECT_EQ(d->date(), c.datums);
            } else {
                EXPECT_EQ(zinas.shown, QStringList(zina.arg(QString::fromLatin1(c.teksts))));
                EXPECT_EQ(d->date(), bija);
                if (c.beigas == Qt::Key_Return) EXPECT_TRUE(d->hasFocus());
            }
        }
    }
}

// A click on a date edit's frame beside its text (where the clerk's click lands at the field's edge,
// and the kit's too) is a click into the text: Qt took it, on a date edit with a calendar, for its down
// arrow and stepped the date back a day, the date a refused one then went back to. Neither the period's
// start nor its end, nor a date edit with a time of day, shows another date than typed or held; the
// arrow still opens the calendar.
TEST(FieldEvents, AClickBesideADateEditsTextChangesNoDate) {
    ui::ScriptedMessages zinas;
    QWidget logs;
    auto* l = new QVBoxLayout(&logs);
    auto* periods = new QGroupBox(QStringLiteral("Laika periods"), &logs);
    auto* pl = new QHBoxLayout(periods);
    QDateEdit* no = ui::datePicker(periods, QStringLiteral("DatumsNo"));
    QDateEdit* lidz = ui::datePicker(periods, QStringLiteral("DatumsLidz"));
    pl->addWidget(no);
    pl->addWidget(lidz);
    l->addWidget(periods);
    auto* ar_laiku = new QDateTimeEdit(&logs);
    ar_laiku->setObjectName(QStringLiteral("Lidz"));
    ar_laiku->setDisplayFormat(QStringLiteral("dd.MM.yyyy hh:mm"));
    ar_laiku->setCalendarPopup(true);
    l->addWidget(ar_laiku);
    logs.show();
    logs.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&logs));
    testlib::Window w(&logs);
    const auto rada = [](const QDateTime& d) { return d.toString(QStringLiteral("dd.MM.yyyy hh:mm")); };
    const QString zina =
        QStringLiteral("Laukā \"%1\" jāievada datums dd.mm.gggg; \"%2\" nav pareizs datums.");

    const struct {
        QDateTimeEdit* lauks;
        QDateTime bija;
        const char* nosaukums;
    } lauki[] = {
        {no, QDateTime(QDate(2027, 1, 15), QTime(0, 0)), "Laika periods"},
        {lidz, QDateTime(QDate(2027, 1, 31), QTime(0, 0)), "Laika periods"},
        {ar_laiku, QDateTime(QDate(2027, 1, 31), QTime(23, 59)), "Lidz"},
    };
    for (const auto& f : lauki) {
        SCOPED_TRACE(f.lauks->objectName().toStdString());
        f.lauks->setDateTime(f.bija);
        no->setFocus(Qt::OtherFocusReason);
        QTest::mouseClick(f.lauks, Qt::LeftButton, {}, QPoint(1, f.lauks->height() / 2));
        QApplication::processEvents();
        EXPECT_TRUE(f.lauks->hasFocus());
        EXPECT_EQ(rada(f.lauks->dateTime()), rada(f.bija));
        for (const char* teksts : {"31.02.2026", "15.01.26"}) {
            SCOPED_TRACE(teksts);
            zinas.clear();
            w.type(f.lauks->objectName(), QString::fromLatin1(teksts));
            EXPECT_EQ(zinas.shown,
                      QStringList(zina.arg(QString::fromLatin1(f.nosaukums), QString::fromLatin1(teksts))));
            EXPECT_EQ(rada(f.lauks->dateTime()), rada(f.bija));
        }
        zinas.clear();
        w.type(f.lauks->objectName(), QStringLiteral("05.03.2026"));
        EXPECT_EQ(zinas.shown, QStringList());
        EXPECT_EQ(rada(f.lauks->dateTime()), rada(QDateTime(QDate(2026, 3, 5), f.bija.time())));

        QTest::mouseClick(f.lauks, Qt::LeftButton, {}, QPoint(f.lauks->width() - 3, f.lauks->height() / 2));
        QApplication::processEvents();
        QWidget* kalendars = QApplication::activePopupWidget();
        EXPECT_TRUE(kalendars);
        if (kalendars) kalendars->close();
        QApplication::processEvents();
        EXPECT_EQ(rada(f.lauks->dateTime()), rada(QDateTime(QDate(2026, 3, 5), f.bija.time())));
    }
}

// A field reached by Enter in the field before it (its window moving the focus on), by Tab or by
// the window's own move of the focus is typed over whole: a proposed quantity of 1 becomes the 12
// typed, not 112. A click places the cursor as usual.
TEST(FieldEvents, AFieldReachedByEnterOrTabIsTypedOverWhole) {
    QWidget logs;
    auto* l = new QVBoxLayout(&logs);
    auto* artikuls = new QLineEdit(&logs);
    auto* daudzums = new QLineEdit(&logs);
    auto* cena = new QSpinBox(&logs);
    for (QWidget* w : std::initializer_list<QWidget*>{artikuls, daudzums, cena})
        l->addWidget(w);
    ui::enterMovesOn(artikuls);
    QObject::connect(artikuls, &QLineEdit::returnPressed, daudzums, [daudzums] {
        daudzums->setText(QStringLiteral("1"));
        daudzums->setFocus();
    });
    logs.show();
    logs.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&logs));

    artikuls->setFocus(Qt::MouseFocusReason);
    QTest::keyClicks(artikuls, QStringLiteral("4750"));
    QTest::keyClick(artikuls, Qt::Key_Return);
    ASSERT_EQ(QApplication::focusWidget(), daudzums);
    QTest::keyClicks(daudzums, QStringLiteral("12"));
    EXPECT_EQ(daudzums->text(), QStringLiteral("12"));

    cena->setValue(5);
    QTest::keyClick(daudzums, Qt::Key_Tab);
    ASSERT_TRUE(cena->hasFocus());
    QTest::keyClicks(cena, QStringLiteral("7"));
    EXPECT_EQ(cena->value(), 7);

    // back by Shift+Tab, then by a click after the text: the click puts the cursor where it fell
    QTest::keyClick(cena, Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), daudzums);
    QTest::keyClicks(daudzums, QStringLiteral("3"));
    EXPECT_EQ(daudzums->text(), QStringLiteral("3"));
    artikuls->setFocus(Qt::OtherFocusReason);
    QTest::keyClicks(artikuls, QStringLiteral("9"));
    EXPECT_EQ(artikuls->text(), QStringLiteral("9"));
    QTest::mouseClick(daudzums, Qt::LeftButton, {}, QPoint(daudzums->width() - 4, daudzums->height() / 2));
    QTest::keyClicks(daudzums, QStringLiteral("0"));
    EXPECT_EQ(daudzums->text(), QStringLiteral("30"));
}
