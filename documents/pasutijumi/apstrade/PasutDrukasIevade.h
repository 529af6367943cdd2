#pragma once
// The comparison's report input lives with its opener, below both libraries.
#include "common/data/Accessors.h"

#include <QDate>
#include <QString>

// What the order print forms of the comparison and the order editor take from their windows, one
// struct each, so the forms only plug in when they land.

// "Nepasūtītās zovade": the supplier's goods without an order line in the period.
struct PrNepasutitsVirselIevade {
    int Piegadatajs = 0;
    QDate No, Lidz;
    QString PiegadatajaNosaukums;
};

// "Izdarītie pasūtījumi" by goods: goods 0 = all; supplier mode 0 the goods' supplier, 1 the orders'
// client; group empty = none; the balance section with the department choice's departments and group.
struct PrIzdarPasutVirselIevade {
    int Prece = 0, Piegadatajs = 0, PiegadatajuRezims = 0;
    QDate No, Lidz;
    QString Grupa;
    bool Atlikumi = false;
    int Nodala1 = 0, Nodala2 = 0;
    QString NodaluGrupa2;
};

// "Izdarītie pasūtījumi preču grizumā" by department: department 0 = all.
struct PrIzdarPasutVirselNodalaIevade {
    int Nodala = 0, Piegadatajs = 0, PiegadatajuRezims = 0;
    QDate No, Lidz;
};
