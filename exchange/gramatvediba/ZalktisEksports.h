#pragma once
#include "exchange/gramatvediba/ExpQuivoDati.h"

#include <QDate>
#include <QDateTime>
#include <QString>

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
    bool sanemsana = false, izrakstisana = false;
    QDateTime sagatavots; // the moment the file says it was made
};

struct ZalktisRezultats {
    QString fails;
    int dokumenti = 0;
};

// Writes Zalktis.xml with the receiving and issued waybills of the period and the selection, every
// run all of them again (Zalktis keeps no mark of them). The file appears whole or not at all; a
// failure throws core::Error, a stop core::Cancelled. A run without a folder is refused.
ZalktisRezultats EksportetUzZalkti(db::Connection& c, const ZalktisDarbs& d, ui::IProgress& p);
