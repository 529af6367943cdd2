#pragma once
#include <QAction>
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

// An item of a widget's pop-up menu (the widget's actions make its menu).
inline QAction* precuDarbiba(QWidget* kur, const char* vards, const QString& teksts) {
    auto* a = new QAction(teksts, kur);
    a->setObjectName(QLatin1String(vards));
    kur->addAction(a);
    kur->setContextMenuPolicy(Qt::ActionsContextMenu);
    return a;
}
