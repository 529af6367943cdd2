#pragma once
// Private to platform/db: the Firebird OO API entry points and error conversion.
#include "platform/db/DbError.h"
#include <firebird/Interface.h>
#include <ibase.h>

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

[[noreturn]] void rethrow(const Firebird::FbException& e, const QString& context = {});
QString statusText(const Firebird::IStatus* st);

template <class F> auto call(F&& f, const QString& context = {}) {
    try {
        return f();
    } catch (const Firebird::FbException& e) {
        rethrow(e, context);
    }
}

} // namespace db::fb
