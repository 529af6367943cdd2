#pragma once
#include "common/numbering/PavadzimjuNumuri.h"
#include "documents/sanemsana/PavadzDati.h"
#include "platform/db/Connection.h"
#include <QString>

class TMainFormDati;

struct PavadzKopija {
    int isn = 0;       // the copy's key; 0 when a check refused it
    PavadzKluda kluda; // the refusing header check (nr 0 when the copy was made)
};

// Makes a new receiving waybill from `avots`: the header (most columns as in the source, payment,
// links, lock and sums cleared) and every goods line, each booked into the current stock, with the
// log rows, as one unit: a refused header check or a failing write leaves nothing. Lines without a
// certificate get certificate 1. The totals follow the lines at once.
PavadzKopija KopetPavadzimi(TMainFormDati& sesija, db::Connection& c, int avots,
                            const QString& lietotajaNodalas, const QString& lietotajs);
