#pragma once
#include "common/data/Lietotajs.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

// The operator's TPLSalesInvoiceData file of what it actually shipped for a sales waybill: the
// waybill's lines brought into agreement with the file's, line by line in order (changed in place,
// added past the waybill's last; never deleted), the stock corrected for each change and the
// waybill's totals following its lines.

// "AB-12-0034": series "AB-12", number "0034"; a hyphen only at the very end is part of the number.
std::pair<QString, QString> Via3lSadalitId(const QString& id);

struct Via3lImportaRezultats {
    bool pienemts = false;   // a file of the right kind with its header: it may move to Done
    QString zinojums;        // for the status list (a waybill not found)
    int mainitas = 0, pievienotas = 0;
};

// One file, one unit: its line changes, stock corrections and the waybill's totals are one save and
// its log rows are written once that save is kept (on `zurnals`, the self-committing connection).
// A value that is no number, or a refusal of the database, undoes the file's work: core::Error.
Via3lImportaRezultats Via3lImportetPavadzimi(db::Connection& c, db::Connection& zurnals, const Lietotajs& l,
                                              const QStringList& rindas, const QDate& sodien);
