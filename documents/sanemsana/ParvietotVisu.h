#pragma once
#include "common/numbering/ParvNumurs.h"
#include "documents/sanemsana/PavadzDati.h"
#include <QStringList>
#include <optional>

struct Lietotajs;

namespace db {
class Connection;
}

// What the transfer dialog chose.
struct ParvietotVisuIzvele {
    int nodalaUz = 0;
    QString numurs; // empty: the receiving waybill's own number
    int masina = 0;
    int cenasNr = 1; // 1..16
    int tekPZNr = 0; // the proposed number read when the dialog opened
};

struct ParvietotVisuRezultats {
    int parvpav = 0; // the new transfer waybill, 0 when nothing was written
    QString numurs;  // its number as stored
    int rindas = 0;
    QStringList izlaistas; // a message per line short of stock
    PavadzKluda kluda;
};

// Why a marked waybill cannot be transferred whole (empty: it can); the texts as the walk shows them.
QString ParvietotVisuAtteikums(db::Connection& c, int pavadzime);

// Moves every line of a receiving waybill whose full quantity is in stock (services always) to another
// department as one transfer waybill dated today, and links the receiving waybill to it. Header, lines,
// stock and link are one unit; when no line can be moved nothing is written. After a transfer was
// written the proposed number advances (the typed whole number, else the one read at opening, plus 1).
ParvietotVisuRezultats ParvietotVisuPavadzimi(db::Connection& c, const Lietotajs& l, int pavadzime,
                                              const ParvietotVisuIzvele& iz);
