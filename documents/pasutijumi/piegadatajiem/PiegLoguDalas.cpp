/*
 * Creates the controls by one pattern: make the widget as a child of p, store it through the
 * reference, name it and return the same pointer for use in a larger expression.
 */
#include "documents/pasutijumi/piegadatajiem/PiegLoguDalas.h"
#include "platform/core/Clock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>

QComboBox* PiegIzvele(QWidget* p, QComboBox*& c, const char* vards, int garums) {
    c = new QComboBox(p);
    c->setObjectName(QString::fromLatin1(vards));
    c->setMinimumContentsLength(garums);
    // Width follows garums and not the items, so a long name loaded later does not stretch the
    // window.
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

QPushButton* PiegPoga(QWidget* p, QPushButton*& b, const char* vards, const QString& teksts) {
    b = new QPushButton(teksts, p);
    b->setObjectName(QString::fromLatin1(vards));
    b->setAutoDefault(false);
    return b;
}

QDateEdit* PiegDatums(QWidget* p, QDateEdit*& d, const char* vards) {
    d = new QDateEdit(core::today(), p);
    d->setObjectName(QString::fromLatin1(vards));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    return d;
}
