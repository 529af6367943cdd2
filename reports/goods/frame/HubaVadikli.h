#pragma once
// The controls of the report hubs' tabs, made with their object names as the tabs' handlers know them.
#include "platform/ui/RadioGroup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>

inline QCheckBox* Karogs(QWidget* p, const char* vards, const char* teksts) {
    auto* c = new QCheckBox(QString::fromUtf8(teksts), p);
    c->setObjectName(QString::fromLatin1(vards));
    return c;
}

inline QPushButton* Poga(QWidget* p, const char* vards, const char* teksts) {
    auto* b = new QPushButton(QString::fromUtf8(teksts), p);
    b->setObjectName(QString::fromLatin1(vards));
    return b;
}

inline ui::RadioGroup* Radio(QWidget* p, const char* vards, const char* teksts, const QStringList& items) {
    auto* r = new ui::RadioGroup(p, QString::fromLatin1(vards), QString::fromUtf8(teksts), items);
    r->setItemIndex(0);
    return r;
}

inline QStringList Apstiprinasana() {
    return {QStringLiteral("Visas"), QStringLiteral("Tikai apstiprinātās"),
            QStringLiteral("Tikai neapstiprinātās")};
}

inline QComboBox* Saraksts(QWidget* p, const char* vards) {
    auto* c = new QComboBox(p);
    c->setObjectName(QString::fromLatin1(vards));
    return c;
}

// Greys the kinds of a radio group whose form the program does not have yet.
template <typename T, std::size_t N, typename F>
inline void IespejotVeidus(ui::RadioGroup* r, const T (&veidi)[N], F irForma) {
    const QList<QRadioButton*> pogas = r->findChildren<QRadioButton*>();
    for (std::size_t i = 0; i < N && qsizetype(i) < pogas.size(); ++i)
        pogas[qsizetype(i)]->setEnabled(irForma(veidi[i]));
}
