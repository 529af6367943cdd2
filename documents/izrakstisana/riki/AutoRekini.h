#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/db/Condition.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Connection;
}

// The goods item an article typed into the invoice windows names: the first whose ARTIKULS to
// ARTIKULS6 equals the text's first 25 characters, or ARTIKULS7 its first 50, or whose ARTIKULI_N
// holds its first 50; 0 when none does.
int AutoRekinuPrece(db::Connection& c, const QString& artikuls);

struct AutoRekinuIestatijumi {
    QDate datums, apmLidz;
    QString nemainigaDala; // the numbers are this followed by 1, 2, ...
    int prece = 0;
    int nodala = 1, agents = 1, masina = 1;
};

struct AutoRekinuRezultats {
    std::vector<int> rekini; // keys of the invoices written, in order
    QString kluda;           // a refused run: nothing written
    bool partraukts = false; // stopped by the user before an invoice; those before it stay
};

// One invoice of one line (the goods item, quantity 1, the buyer's own price) for every buyer
// (PIRCEJS 'T') that meets `klienti` (columns "N_KLIENT.ISN" and ISKLGRUPA), in key order. Each
// invoice is one save. Refuses no goods item, no client condition and a locked date. `progress`
// steps per invoice; a stop ends the run before the next invoice, those before it kept.
// The invoices are written in the name of `l`; the goods item is priced for each buyer as the goods
// card of `l` and `f` prices it.
AutoRekinuRezultats VeidotAutoRekinus(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                      const AutoRekinuIestatijumi& i, const db::Condition& klienti,
                                      ui::IProgress& progress = ui::noProgress());

// One interest invoice per payment link to a sales waybill paid more than 5 days after its due date,
// the payment dated within the period and its client charging a penalty rate: the line costs days
// late × SODPROC / 100 × the linked sum, without VAT. Ordered by client, then waybill date. A stop of
// `progress` as above. Written in the name of `l`.
AutoRekinuRezultats VeidotKavejumaRekinus(db::Connection& c, const Lietotajs& l,
                                          const AutoRekinuIestatijumi& i, const QDate& apmNo,
                                          const QDate& apmLidz, const db::Condition& klienti,
                                          ui::IProgress& progress = ui::noProgress());
