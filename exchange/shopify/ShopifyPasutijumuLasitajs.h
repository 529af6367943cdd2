#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

// One order of a page of the shop's orders as read, before anything is written: its values, or why it
// cannot be taken in.
struct ShopifyPasutijums {
    QString numurs; // `order_number`; empty: the order has no number
    QString id;     // the shop's own id, naming the order in the import record; the number when it has none
    QString kluda;  // the order cannot be taken in: why, naming the shop, its call and the order
    QDate datums;
    // the buyer: the shipping address, else the billing address
    QString epasts, vards, uznemums, pastIndekss, valsts, pilseta, adrese, telefons;
    struct Rinda {
        QString variants, produkts, nosaukums;
        double cena = 0, daudzums = 0; // the price with VAT, rounded to cents
    };
    QList<Rinda> rindas;
};

// Reads one page of the shop's orders ({"orders":[…]}) into plain values. An answer without the order
// list throws core::Error naming the shop and the call; an order that cannot be read gets its `kluda`.
QList<ShopifyPasutijums> LasitShopifyPasutijumus(const QByteArray& atbilde);
