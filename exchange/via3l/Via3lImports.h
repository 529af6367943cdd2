#pragma once
#include "common/data/Lietotajs.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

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
    bool pienemts = false; // a file of the right kind with its header: it may move to Done
    QString zinojums;      // for the status list (a waybill not found)
    int mainitas = 0, pievienotas = 0;
};

// What a TPLSalesInvoiceData file says, read and checked whole before anything of it is written: the
// header's waybill and buyer, and each shipped line with its line in the file.
struct Via3lRinda {
    int rinda = 0; // the file's line of the line element's start tag
    QString artikuls, sertifikats;
    double daudzums = 0, cena = 0, piecenoj = 0; // piecenoj: the discount negated, as the line keeps it
};
struct Via3lFails {
    bool irDati = false;  // the file's root is TPLSalesInvoiceData
    bool irGalva = false; // it has its TPLSalesInvoiceSpec header
    QString serija, numurs, klients;
    std::vector<Via3lRinda> rindas;
};
// A byte-order mark chooses the encoding, otherwise code page 1257. A file that is not text, holds a
// line far longer than any element, or a line value that is no number of the workstation's form or is
// past its kind's bound, throws core::Error naming the file and the line. The lines end at the first
// without an article.
Via3lFails Via3lLasitFailu(const QByteArray& baiti, const QString& vards);

// One file, one unit: its line changes, stock corrections and the waybill's totals are one save and
// its log rows are written once that save is kept (on `zurnals`, the self-committing connection).
// A value that is no number, or a refusal of the database, undoes the file's work: core::Error. Under
// the import's job lock: another workstation taking the shipped waybills in is DarbsAiznemts.
Via3lImportaRezultats Via3lImportetPavadzimi(db::Connection& c, db::Connection& zurnals, const Lietotajs& l,
                                             const Via3lFails& fails, const QDate& sodien);
