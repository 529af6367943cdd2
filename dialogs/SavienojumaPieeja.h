#pragma once
#include "platform/ui/Form.h"

namespace db {
class Connection;
}

// The accessor of a dialog kept as one long-lived instance that reads on its opener's connection:
// made on first use, and handed the connection at every call, since the instance outlives a
// reconnect. The dialog keeps it in its member `Savienojums`.
template <class T> T* ArSavienojumu(T*& instance, QWidget* owner, db::Connection& c) {
    T* d = ui::getOrCreate(instance, owner, c);
    d->Savienojums = &c;
    return d;
}
