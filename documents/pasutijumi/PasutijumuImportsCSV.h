#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/ui/Busy.h"
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// What an order import from a semicolon-separated file did.
struct CSVImportaIznakums {
    int pasutijumi = 0; // orders written
    int rindas = 0;     // order lines written
    // The file's lines left out because their client code names no client, as read.
    QStringList bezKlienta;
    bool partraukts = false; // stopped at a line that could not be written, or by the user
};

// Reads order lines ("client code;date;number;delivery date;comment;article;quantity;price with VAT;
// discount") into orders of department `nodala` and agent `agents`: consecutive lines of one client and
// number form one order, written with its lines as one unit through the order writer. A line whose
// client is not found opens no order and joins none (named in one message at the end); a line whose
// article names no goods is left out. The whole file is checked before anything is written: a file that
// is not text, one cut inside its last line, a number (point or comma) or a date that is none, or an
// order without its dates refuses it whole with a message naming the file and line. A line that cannot
// be written stops the import with a message: the orders before it stay, that order leaves nothing.
// The file is in code page 1257 unless a byte-order mark names its encoding. `gaita` ticks per line; a
// stop undoes the order being written, keeps the ones before it and names how many in its message.
// The orders are written in the name of `l`, the goods priced as the goods card of `l` and `f` prices them.
CSVImportaIznakums ImportsNoCSV(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                const QString& fails, int nodala, int agents,
                                const std::function<void(const QString&)>& zinot,
                                ui::IProgress& gaita = ui::noProgress());

// A line of the file as read: its number from 1 and its text.
struct CSVFailaRinda {
    int nr = 0;
    QString teksts;
};
// The file's lines checked for the format alone (no database): a file that is not text, a line
// without any ";", or a last line without its line end that has fewer fields than the line before
// (cut) throws core::Error naming the file `vards` and the line. Blank lines are left out.
std::vector<CSVFailaRinda> PasutijumuCSVRindas(const QByteArray& baiti, const QString& vards);

// The values of an order line: dates as dd.MM.yyyy (empty: none), numbers with a point or a comma
// (empty: 0) within their kind's bounds; anything else throws core::Error naming the file and line.
struct CSVPasutijumaRinda {
    int nr = 0;
    QString teksts;
    int klients = 1; // 1: no client found, the line is not read
    QString numurs, komentars, artikuls;
    std::optional<QDate> datums, piegade;
    double daudzums = 0, cena = 0, atlaide = 0;
};
CSVPasutijumaRinda CSVLasitRindu(const CSVFailaRinda& rinda, const QString& vards);
