#pragma once
#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QComboBox>
#include <QString>

// The drop-down lists of the warehouse windows: a row's name shown, its key held.
namespace noliktava {

inline void Aizpildit(QComboBox* cmb, db::Connection& c, const QString& sql) {
    db::Query q(c, sql);
    q.open();
    for (; !q.eof(); q.next())
        cmb->addItem(q.field(1).asString().trimmed(), q.field(0).asInt());
}

// Shows the row of `atslega`; a key the list lacks shows nothing.
inline void Izveleties(QComboBox* cmb, int atslega) {
    cmb->setCurrentIndex(atslega > 0 ? cmb->findData(atslega) : -1);
}

// The key shown, 0 for none.
inline int Atslega(const QComboBox* cmb) {
    return cmb->currentIndex() < 0 ? 0 : cmb->currentData().toInt();
}

} // namespace noliktava
