#pragma once
#include "exchange/gramatvediba/ExpQuivoDati.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// The Zalktis tab's options as one run takes them.
struct ZalktisDarbs {
    QDate no, lidz;
    // The tab's path text: its folder (all before the last separator) receives Zalktis.xml.
    QString cels;
    QuivoAtlase atlase;
    bool sanemsana = false, izrakstisana = false, apmaksas = false, atgriesana = false, parvietosana = false;
    double defPvn = 0; // the standard VAT rate, %
    // The firm whose payments carry no VAT of their own: while the firm's registration number is this
    // one, no payment gets its VAT postings.
    QString bezPvnRegNr = QStringLiteral("40000000002");
    QDateTime sagatavots; // the moment the file says it was made
};

struct ZalktisRezultats {
    QString fails;
    int dokumenti = 0;
    // Documents with amounts to post but no accounts to post them on: left out of the file and
    // unmarked, named to the user.
    QStringList bezKontiem;
};

// Writes Zalktis.xml with the receiving and issued waybills of the period and the selection, every
// run all of them again (Zalktis keeps no mark of them), and the payments, returns and transfers not
// exported before, each marked. One unit: the marks are kept only once the file is saved; a failure throws
// core::Error, a stop core::Cancelled, and leaves no mark and the older file. A run without a folder is
// refused. Marks what it exports: asks the finance export's right before anything is written.
ZalktisRezultats EksportetUzZalkti(db::Connection& c, const Lietotajs& l, const ZalktisDarbs& d,
                                   ui::IProgress& p);
