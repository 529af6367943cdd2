#pragma once
#include "common/data/Lietotajs.h"
#include "platform/core/Clock.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}

// What the merge of marked orders is asked for: the marked orders' keys ("1,2,3"), the new order's
// client and department, the register's current order (agent, number, comment, kinds and date come
// from it) and what to change on the marked orders (kind 0 keeps it).
struct ApvienosanasUzdevums {
    QString IezimetieISN;
    int IsKlients = 0, IsNodala = 0;
    int TekosaisPasutijums = 0;
    bool KopetNodaluUz = false;
    int MainitVeidu = 0;
    QDate Sodien = core::today();
};

struct ApvienosanasRezultats {
    int ISN = 0;
    QString NR_PAVADZ;
    int Rindas = 0;
};

// One new order from the marked orders' lines, one line per goods, discount, VAT rate and
// certificate at the quantity-weighted price; empty comments of the marked orders name the new order.
// All of it, with its log rows, is one unit: an error leaves none of it and reaches the caller. A goods
// group left out for its supplier is said through `zinojums`.
ApvienosanasRezultats VeidotNoIezimetajiem(db::Connection& c, const Lietotajs& l,
                                           const ApvienosanasUzdevums& u,
                                           const std::function<void(const QString&)>& zinojums);

// The delivery-to-shop date of a client's schedule for a department, counted from `sodien`; invalid
// when the client has no schedule row for that weekday.
QDate PiegadeVeikalaPecGrafika(db::Connection& c, int klients, int nodala, const QDate& sodien);
