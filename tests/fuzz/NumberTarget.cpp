/*
 * Parses the input and, with a point and then a comma as separator, writes the number as its
 * shortest text, reads that back and compares. Input that is no number ends the run at once.
 */
#include "platform/core/NumberFormat.h"
#include "tests/fuzz/FuzzTarget.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto v = core::parseNumber(text);
    if (!v) return 0;
    if (!std::isfinite(*v)) fuzz::fail("parseNumber gave a value that is no finite number");
    // What the program writes of a number it reads again.
    for (QChar sep : {QChar(u'.'), QChar(u',')}) {
        const QString shortest = core::shortestText(*v, sep);
        const auto back = core::parseNumber(shortest);
        if (!back) fuzz::fail("shortestText does not parse back");
        // The tolerance is relative: 12.5 may come back off by 1.25e-13.
        if (*v != 0 && std::fabs(*back - *v) > std::fabs(*v) * 1e-14)
            fuzz::fail("shortestText changed the value");
        core::formatFloat(u"0.00", *v, sep);
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    return {"12,5", "-1.5E-3", " 42 ", "+.5", "1e308", "0,000001", "123456789012345678"};
}
