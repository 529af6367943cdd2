#pragma once
#include <QString>

namespace db {
class Connection;
}

// The client of an ID code or of a structural unit's code (a card swipe's ";" and "?" removed,
// the first 30 characters); 0 when none.
struct KodaKlients {
    int Klients = 0;
    bool TikaiKarte = false;
};
KodaKlients KlientsPecKoda(db::Connection& c, const QString& kods);

// A card reader types its burst faster than this; slower typing is a person.
constexpr int KartesIevadesMs = 432;
