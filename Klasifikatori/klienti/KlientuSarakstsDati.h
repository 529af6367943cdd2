#pragma once
#include "common/data/Lietotajs.h"
#include "platform/db/Query.h"
#include <QString>
#include <vector>

// What narrows the client list.
struct KlientuSarakstaAtlase {
    QChar burts;                // a letter tab's capital; null for "*"
    QString teksts;             // the typed search text
    int pircPieg = 0;           // 0 all, 1 buyers, 2 suppliers
    QString atlautsLietotajam;  // non-empty: only clients allowed to this user
    std::vector<qint64> grupas; // client groups checked in the group filter
    QString kartiba;            // sort order; checked by KlientuKartiba
};

// The list statement with its parameters.
QString KlientuSarakstaSql(const KlientuSarakstaAtlase& a, db::Params& p);
// A stored sort order is used only as a list column followed by " ASCENDING" or " DESCENDING";
// anything else gives " GNOS ".
QString KlientuKartiba(const QString& kartiba);
// A title click: the column, with the direction turned against the present order.
QString NakamaKlientuKartiba(const QString& lauks, const QString& tagadeja);
// The columns of the list statement (the grid's fields).
const QStringList& KlientuSarakstaKolonnas();

// The clients a search text hits over the whole table: by name, else by phone, account,
// contract, registration or VAT number, address, e-mail or structural unit. Keys above 0 only.
std::vector<qint64> KlientuMeklesanasTrapijumi(db::Connection& c, const QString& teksts);
// The client of the first structural unit whose name, address or branch contains the text; 0 when none.
qint64 KlientsPecStrukturvienibas(db::Connection& c, const QString& teksts);

// Deletes a client with its automatic-invoice rows marked deleted and logs it, whole or not at
// all. Throws core::Error with the message to show when other data still refers to the client.
void DzestKlientu(db::Connection& c, const Lietotajs& l, qint64 isn, const QString& nosaukums);
