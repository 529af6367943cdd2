#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/ui/Busy.h"
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}

// A pasted memory-file text: header records, then goods records, each part ending with "#".

struct AtminasGalva {
    int nr = 0; // links the goods records
    QString pvnKods, numurs, komentars;
    QDate ievadits; // invalid: today
    QString nodalasKods, agentaKods;
    std::optional<int> klients; // instead of the VAT number
    QString strukturvieniba;    // a key as text; empty or "0": none
};

struct AtminasPrece {
    int nr = 0;
    QString artikuls;
    double daudzums = 0, atlaide = 0;
    QString komentars;
};

struct AtminasTeksts {
    std::vector<AtminasGalva> galvas;
    std::vector<AtminasPrece> preces;
};

// The lines joined without a separator (a break may fall inside a field) and parsed whole before
// anything is written. nullopt: no "#", or nothing after the first one (nothing to do). A record that
// cannot be read, or a goods part without its closing "#", throws core::Error naming the record.
// Decimal numbers take `decimalais` as their separator.
std::optional<AtminasTeksts> LasitAtminasTekstu(const QStringList& rindas, QChar decimalais);

struct AtminasNoklusetie {
    int agents = 0, nodala = 0, masina = 0;
};

struct AtminasRezultats {
    std::vector<int> dokumenti; // keys of the documents written, in text order
    int rindas = 0;
    QStringList zinas;       // clients, articles and stock not found, in the order met
    QString kluda;           // a refused run: nothing written
    bool partraukts = false; // stopped by the user before a document; those before it stay
};

// One sales waybill (or order, with `pasutijumi`) per header record, dated today, with the goods
// records of its number: each document with its lines and stock movements is one save, its log rows
// after it. A client not found skips its record, an article not found or short stock its line.
// `progress` steps per header record; a stop ends the run before the next document. Articles are
// found as the goods card of `l` and `f` finds them.
AtminasRezultats VeidotNoAtminas(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                                 const FirmasIestatijumi& f, const AtminasTeksts& t, bool pasutijumi,
                                 const AtminasNoklusetie& n, ui::IProgress& progress = ui::noProgress());
