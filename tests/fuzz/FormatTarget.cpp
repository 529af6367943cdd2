/*
 * Uses the input first as a format string with three argument lists, then as a mask for three
 * numbers. Only core::format may refuse with core::Error; the mask calls stand outside the try, so
 * an exception there ends the run.
 */
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    // The input as a printf-like format over each kind of argument, and as a number mask.
    for (const QVariantList& args :
         {QVariantList{42, -7, 1.5}, QVariantList{-2.675, QStringLiteral("teksts")},
          QVariantList{QStringLiteral("ā"), qulonglong(1) << 63, 1e300}}) {
        try {
            core::format(text, args);
        } catch (const core::Error&) {
        }
    }
    if (text.size() <= 4096) {
        core::formatFloat(text, -1234.5678);
        core::formatFloat(text, 1e300);
        // 0.0005 lies halfway between two values at three decimals, as in the mask 0.###.
        core::formatFloat(text, 0.0005);
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    return {"%-15s|%7.3f|%.5d", "%x %u %%", "h=%7.5f", "0.000 %", "#,##0.00 \"EUR\"", "0.###"};
}
