/*
 * Evaluates the input as a formula and requires a finite number or a core::Error. The value itself
 * is not compared with an expected one, and the evaluator's notices are dropped.
 */
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"

#include <cmath>
#include <functional>

// Declared here rather than included: the evaluator's header may move between common's folders.
double IzteiksmesVertiba(const QString& teksts, const std::function<void(const QString&)>& zinot);

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        const double v = IzteiksmesVertiba(text, [](const QString&) {});
        if (!std::isfinite(v)) fuzz::fail("formula gave a value that is no finite number");
    } catch (const core::Error&) {
    }
    return 0;
}

// The valid seeds cover precedence and order, such as 8/4*2, which is 4 from left to right and 1
// if grouped from the right. 1/0 would be infinity in plain double arithmetic, so it has to be
// refused.
QVector<QByteArray> fuzzSeeds() {
    return {"2*(3+4)", "10-2+3", "8/4*2", "-(2+3)", "3*-2", "1.5E-2*100", "10.50*(1+25/100)*(1-10/100)",
            "12,5x",   "(1+2",   "1/0"};
}
