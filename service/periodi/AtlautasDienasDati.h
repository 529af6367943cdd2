#pragma once
#include <QDate>
#include <QString>

#include <array>
#include <utility>
#include <vector>

struct Lietotajs;
namespace db {
class Connection;
}

// The period lock: one row of O_DIENAS per calendar date, FLAG 'T' when documents of that date may
// no longer be changed. A date without a row is open.

// The calendar counts as made when the rows of 01.01.1996 and 01.01.2019 are both there.
bool KalendarsIzveidots(db::Connection& c);
// Adds an open row for every date from `no` to `lidz` that has none, committed as one save; rows that
// are there keep their flag. Two workstations filling it at once both end with one row per date.
void IzveidotDienas(db::Connection& c, const QDate& no, const QDate& lidz);
// The days of a month with whether each is locked, after its missing rows are added (with
// `pievienot`; a viewer's list leaves the database as it is, a day without its row shown open).
std::vector<std::pair<int, bool>> MenesaDienas(db::Connection& c, int gads, int menesis,
                                               bool pievienot = true);
// Per month of the year: whether it is locked, that is it has rows and none of them open.
std::array<bool, 12> BloketieMenesi(db::Connection& c, int gads);
// Locks or opens one date, with its operation-log row (key "J", the new flag as the number), as one
// save. Throws db::Error when the database refuses: nothing is then changed.
void SaglabatDienasKarogu(db::Connection& c, const Lietotajs& l, const QDate& datums, bool bloketa);
// The same for every day of a month, as one save with one log row per day.
void SaglabatMenesaKarogu(db::Connection& c, const Lietotajs& l, int gads, int menesis, bool bloketa);

// The lock's settings: how many last days stay open for correction (0: no automatic lock), and
// whether waybills may be paid and orders changed in a locked period.
struct BloketasIestatijumi {
    int dienas = 0;
    bool apmaksat = false;
    bool pasutijumi = false;
};
BloketasIestatijumi LasitBloketasIestatijumus(db::Connection& c);
// As one save; throws db::Error when the database refuses.
void SaglabatBloketasIestatijumus(db::Connection& c, const Lietotajs& l, const BloketasIestatijumi& i);
