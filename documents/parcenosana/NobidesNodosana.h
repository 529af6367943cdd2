#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"

#include <QDate>
#include <QMetaType>

namespace db {
class Connection;
}

// What the repricing register hands the deviation reports' window, which it opens by name, in the
// window's property NobidesNodosanaIpasiba: the register's connection the reports read on and an act
// is written to, the user and the firm's settings the act is written with, the register's act date
// and whether the user may create acts. The connection outlives the window's modal run.
struct NobidesNodosana {
    db::Connection* savienojums = nullptr;
    Lietotajs lietotajs;
    FirmasIestatijumi firma;
    QDate datums;
    bool veidotAktu = false;
};
Q_DECLARE_METATYPE(NobidesNodosana)

inline constexpr char NobidesNodosanaIpasiba[] = "Nodosana";
