#pragma once
#include "common/data/Kludas.h"
#include "platform/core/Error.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"

class TMainFormDati;

// Runs a goods window command: a refusal (core::Error) is shown as it is, anything else goes to the
// error log of `sesija` under the command's name, and the window goes on.
template <class F> void PrecesKomandasDarbs(TMainFormDati& sesija, const char* kur, F&& f) {
    try {
        f();
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    } catch (const std::exception& e) {
        MyErrorHandle(sesija, QLatin1String(kur), QString::fromUtf8(e.what()));
    }
}
