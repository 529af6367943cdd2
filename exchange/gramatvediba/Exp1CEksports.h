#pragma once
#include "exchange/gramatvediba/ExpQuivoDati.h"

#include <QDate>
#include <QString>

namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// The 1C tab's options as one run takes them.
struct Exp1CDarbs {
    QDate no, lidz;
    // The tab's path text: its folder (all before the last separator) receives 1C.xml.
    QString cels;
    QuivoAtlase atlase; // departments, clients, client groups and each table's agents
    bool sanemsana = false, izrakstisana = false, atgriesana = false;
    QString firma, firmasRegNr; // the firm's own party
    double defPvn = 0;          // the standard VAT rate, %, written on every document
};

struct Exp1CRezultats {
    QString fails;
    int dokumenti = 0;
};

// Writes 1C.xml with the receiving, issued and returned waybills of the period and selection not
// exported before, each with its two parties, sums and four accounts (its own, else its department's
// settings), and marks them. One unit: the marks are kept only once the file is saved; a failure
// throws core::Error, a stop core::Cancelled, and leaves no mark and the older file. A run without a
// path is refused.
// Marks what it exports: asks the finance export's right before anything is written.
Exp1CRezultats EksportetUz1C(db::Connection& c, const Lietotajs& l, const Exp1CDarbs& d, ui::IProgress& p);
