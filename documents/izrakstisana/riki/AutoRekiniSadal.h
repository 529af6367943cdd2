#pragma once
#include "platform/db/Condition.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QString>
#include <vector>

class TMainFormDati;

struct Lietotajs;

namespace db {
class Connection;
}

// A client's sales under one structural unit in the period: the share it takes of the divided sum.
struct SadalKandidats {
    int klients = 0;
    int strukturvieniba = 0; // 0: waybills without one
    QString klientaNosaukums, vienibasNosaukums;
    double summa = 0;
};

// Sales waybills of the period (both days included) whose client meets `klienti` (columns ISN and
// ISKLGRUPA of the client, "N_KLIENT.ISN" as the selection dialog names the key), by client and structural
// unit, ordered by client name, then unit name.
std::vector<SadalKandidats> SadalKandidati(db::Connection& c, const QDate& no, const QDate& lidz,
                                           const db::Condition& klienti);
// The check-list text: name (50) | unit (49) | sum "0.00" and 100 blanks | client key.
QString SadalKandidataTeksts(const SadalKandidats& k);

struct SadalIestatijumi {
    QDate datums;
    QString nemainigaDala; // the numbers are this followed by 1, 2, ...
    int prece = 0;
    double summa = 0; // with VAT
    double noklusetaisPvn = 0;
    int nodala = 0, agents = 0;
};

struct SadalRezultats {
    std::vector<int> rekini; // keys of the invoices written
    QString kluda;           // a refused run: nothing written
    QString fokuss;          // the field to focus for `kluda`
    bool partraukts = false; // stopped by the user before an invoice; those before it stay
};

// One invoice per client of the marked candidates (in their order), one line per candidate: the goods
// item, quantity = its sales sum, price without VAT = sum ÷ total ÷ (1 + default VAT / 100), the unit's
// name as the line comment. Each invoice is one save. Refuses (writing nothing) no goods item, a sum
// of 0, no candidate, candidates whose sales add up to 0 and a locked date. `progress` steps per
// candidate; a stop ends the run before the next invoice, those before it kept.
SadalRezultats VeidotSadalitosRekinus(db::Connection& c, TMainFormDati& sesija, const Lietotajs& l,
                                      const SadalIestatijumi& i, const std::vector<SadalKandidats>& atzimeti,
                                      ui::IProgress& progress = ui::noProgress());
