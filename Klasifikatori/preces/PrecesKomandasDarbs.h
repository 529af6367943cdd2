#pragma once
#include "common/data/Kludas.h"
#include "platform/core/Error.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"

// Runs a goods window command: a refusal (core::Error) is shown as it is, anything else goes to the
// error log under the command's name, and the window goes on.
template <class F> void PrecesKomandasDarbs(const char* kur, F&& f) {
    try {
        f();
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    } catch (const std::exception& e) {
        MyErrorHandle(QLatin1String(kur), QString::fromUtf8(e.what()));
    }
}
