/*
 * Checks that a date read from text survives two round trips, through its text form and through
 * its day number, then turns raw bytes into a day number and prints the moment if there is one.
 * The two halves use the same input independently.
 */
#include "platform/core/DayNumber.h"
#include "tests/fuzz/FuzzTarget.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QDate d = core::parseDate(text);
    if (d.isValid()) {
        if (core::parseDate(core::dateText(d)) != d) fuzz::fail("dateText does not parse back");
        if (core::dateFromDayNumber(core::dayNumber(d)) != d)
            fuzz::fail("day number does not give the date back");
    }
    // The first eight bytes as a stored day number.
    if (size >= sizeof(double)) {
        // Copied rather than read through a cast pointer, since data need not be aligned for a
        // double. The bytes can also form a NaN, an infinity or a huge number.
        double days;
        std::memcpy(&days, data, sizeof days);
        const QDateTime t = core::fromDayNumber(days);
        if (t.isValid()) core::dateTimeText(t);
    }
    return 0;
}

// 31.02.2024 is no real day, and the spaces around 01.01.0001 test trimming at the low end of the
// years.
QVector<QByteArray> fuzzSeeds() {
    return {"29.02.2024", "1.2.2024", "31.12.9999", " 01.01.0001 ", "31.02.2024"};
}
