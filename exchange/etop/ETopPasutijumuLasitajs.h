#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

// One order of the platform's GetOrders answer as read, before anything is written: its values, or why
// it cannot be taken in.
struct ETopPasutijums {
    QString numurs; // `orderReferenceNumber`, trimmed; empty: the order has no number
    QString kluda;  // the order cannot be taken in: why, naming the platform, its call and the order
    QDate datums;   // invalid when the platform gave none (the import takes the day it runs)
    QDate piegade;  // the delivery day and time; invalid when none
    QTime piegadesLaiks;
    double kopa = 0;
    bool apmaksats = false;   // a payment day is given
    QString klients, veikals; // the client's id (IDKODS) and the store's id
    struct Rinda {
        QString kods;
        double daudzums = 0, cena = 0; // the discounted price where there is one
        bool aizvietot = false;
    };
    QList<Rinda> rindas;
};

// Reads the platform's answer to GetOrders (a JSON array of orders) into plain values. An answer that is
// no JSON array throws core::Error naming the platform and the call; an order that cannot be read gets
// its `kluda`.
QList<ETopPasutijums> LasitETopPasutijumus(const QByteArray& atbilde);
