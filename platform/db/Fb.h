#pragma once
// Private to platform/db: the Firebird OO API entry points and error conversion.
#include "platform/db/DbError.h"
#include <firebird/Interface.h>
#include <ibase.h>

namespace db {
class Connection;
}

namespace db::fb {

Firebird::IMaster* master();
Firebird::IUtil* util();
Firebird::IProvider* provider();

// A status wrapper that throws Firebird::FbException; `rethrow` turns that into db::Error.
class Status : public Firebird::ThrowStatusWrapper {
public:
    Status();
    ~Status();
};

// `server`: the server an open attachment is on; a failure because its connection was lost is then
// worded for the clerk, the engine's words kept in the detail.
[[noreturn]] void rethrow(const Firebird::FbException& e, const QString& context = {},
                          const QString& server = {});
QString statusText(const Firebird::IStatus* st);
// The server an attachment is on, for `rethrow`; none for the embedded engine.
QString serverOf(const Connection& c);

template <class F> auto call(F&& f, const QString& context = {}, const QString& server = {}) {
    try {
        return f();
    } catch (const Firebird::FbException& e) {
        rethrow(e, context, server);
    }
}

} // namespace db::fb
