#pragma once
#include <sys/resource.h>

// Peak resident memory of this process so far, in KiB.
inline long peakRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}
