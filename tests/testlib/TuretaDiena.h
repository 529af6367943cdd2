#pragma once
#include "platform/core/Clock.h"
#include <QDate>

namespace testlib {

// Today's date held for a case's life: a case that compares what a window took as today with its own
// reading of the date finds the same day, also when the case runs across midnight; the system clock
// comes back at its end.
class TuretaDiena {
public:
    explicit TuretaDiena(const QDate& diena = core::today()) { core::setTodayForTests(diena); }
    ~TuretaDiena() { core::setTodayForTests({}); }
    TuretaDiena(const TuretaDiena&) = delete;
    TuretaDiena& operator=(const TuretaDiena&) = delete;
};

} // namespace testlib
