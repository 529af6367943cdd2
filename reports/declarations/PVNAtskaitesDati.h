#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Connection;
class Transaction;
} // namespace db

// The annex to the VAT return on input tax over one period, from the received waybills (basis 0) or
// from the money paid to suppliers (basis 1), with the selection on the bare columns ISNODALA, ISKLIENT
// and ISKLGRUPA and the approval choice (0 all, 1 approved, 2 unapproved).
struct PVNAtskaitesPieprasijums {
    int pamats = 0;
    QDate no, lidz;
    int apstiprinasana = 0;
    db::Condition nodalas, klienti, klientuGrupas;
};

// One document of the annex: the partner, the document, its own net, VAT and gross amounts, and what
// the annex counts of them (`shBezPvn`, `shPvn`). A payment counts the waybills it settles, scaled to the
// payment when their gross differs; an earlier payment's allocation to a waybill of the period (key 0)
// counts its amount split at the firm's default rate.
struct PVNAtskaitesRinda {
    qint64 klients = 0;
    QString nosaukums, numurs, pvnKods;
    QDate datums;
    double bezPvn = 0, pvn = 0, kopsumma = 0;
    qint64 isn = 0;
    double shBezPvn = 0, shPvn = 0;
};

// The whole statement, ORDER BY included (by partner name and key, so namesakes stay apart), with its
// parameters bound into `parametri`; `likme` is the firm's default VAT rate in percent.
QString PVNAtskaitesVaicajums(const PVNAtskaitesPieprasijums& p, double likme, db::Params& parametri);

// The rows read in `lasisana`, with the default rate read there from N_ISI2.DEF_PVN.
std::vector<PVNAtskaitesRinda> PVNAtskaitesRindas(db::Connection& c, db::Transaction& lasisana,
                                                  const PVNAtskaitesPieprasijums& p);
