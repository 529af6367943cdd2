#pragma once
#include <QLayout>
#include <QPushButton>

// A button of the goods window: Enter in its lists picks or walks, it must not press a button.
inline QPushButton* precuPoga(QWidget* w, QLayout* l, const char* vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, w);
    b->setObjectName(QLatin1String(vards));
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}
