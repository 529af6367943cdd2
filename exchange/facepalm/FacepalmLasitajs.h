#pragma once
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// One order of the shop's list as read, before anything is written: its values, or why it cannot be
// taken in. A line value that is not there or no number is replaced as the import always did (the code
// "Bez <number>-<index>", a price or quantity of 0) and told in `bridinajumi`.
struct FacepalmPasutijums {
    QString numurs; // `name`, trimmed; empty: the order has no number
    QString kluda;  // the order cannot be taken in: why, naming the shop, its call and the order
    QDate datums;
    QString apmaksa; // the payment account's code, at most 50 characters
    QString epasts, telefons, regNr, pvnKods, adrese, pilseta;
    std::optional<QString> vards; // the buyer's name, needed only when no client has the e-mail
    struct Rinda {
        QString kods, nosaukums;
        double cena = 0, daudzums = 0; // the price with VAT, rounded to cents
    };
    QList<Rinda> rindas;
    QStringList bridinajumi;
};

// The call whose answer the reader takes, for the window and the messages.
inline constexpr const char* kFacepalmPasutijumuCels = "/api/tolvern/orders";

// Reads the shop's answer to its order list: a JSON array of orders, each read into plain values. An
// answer that is no JSON array throws core::Error naming the shop and the call; an order that cannot be
// read gets its `kluda` and the rest are read on.
QList<FacepalmPasutijums> LasitFacepalmPasutijumus(const QByteArray& atbilde);
