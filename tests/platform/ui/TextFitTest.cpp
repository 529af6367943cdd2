#include "platform/ui/TextFit.h"
#include "tests/testlib/WindowDriver.h"
#include <QHBoxLayout>
#include <QLineEdit>
#include <gtest/gtest.h>

// A header field squeezed by its window still shows the whole text code puts into it, up to its cap.
TEST(TextFit, FieldKeepsItsTextWhole) {
    testlib::useTestFont();
    QWidget w;
    auto* l = new QHBoxLayout(&w);
    auto* e = new QLineEdit;
    e->setObjectName(QStringLiteral("shPircejs"));
    e->setReadOnly(true);
    l->addWidget(e);
    ui::keepTextWhole(e, 8, 300);
    w.resize(20, 30);
    e->setText(QStringLiteral("Kafejnīca Rīts"));
    testlib::showAndSettle(&w);
    EXPECT_EQ(testlib::clippedTexts(&w), QStringList());
    const int sauss = e->minimumWidth();
    e->setText(QStringLiteral("1"));
    EXPECT_LT(e->minimumWidth(), sauss); // back to its eight digits
    e->setText(QString(200, QLatin1Char('W')));
    EXPECT_EQ(e->minimumWidth(), 300);
}

// The window gives its fields the user's font size after they were filled: the text still fits.
TEST(TextFit, FieldMeasuresAgainWhenItsFontGrows) {
    testlib::useTestFont();
    QWidget w;
    auto* l = new QHBoxLayout(&w);
    auto* e = new QLineEdit;
    e->setObjectName(QStringLiteral("edDatums"));
    l->addWidget(e);
    ui::keepTextWhole(e, 10);
    e->setText(QStringLiteral("10.01.2026"));
    QFont f = w.font();
    f.setPointSizeF(f.pointSizeF() * 1.5);
    w.setFont(f);
    w.resize(20, 30);
    testlib::showAndSettle(&w);
    EXPECT_EQ(testlib::clippedTexts(&w), QStringList());
}
