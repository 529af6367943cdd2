#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"

#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// Levelling the book stock of a department to its stock-taking act: the goods whose book stock is
// above the count are sold to a buyer, those below it received from a supplier, both documents dated
// the day before the act, so the book stock the count is compared with becomes the count.

// An act as the clerk picks it: its date, number and department (acts of other departments with the
// same date and number are other acts).
struct InventarizacijasAkts {
    QDate datums;
    QString numurs;
    int nodala = 0;
    QString nodalasNosaukums;
    // "dd.MM.yyyy number department", as the list shows it
    QString teksts() const;
};
// Every act with its department, the newest first.
std::vector<InventarizacijasAkts> InventarizacijasAkti(db::Connection& c);

// Clients by name, key and name: buyers (PIRCEJS 'T') or suppliers (PIEGADAT 'T').
std::vector<std::pair<int, QString>> IzlidzinasanasKlienti(db::Connection& c, bool pirceji);

// What levelling writes for a goods item counted at `skaitits` against a book stock of `gramata`: the
// count less the book in the quantities' thousandths, 0 when that is not greater than 0.001.
double IzlidzinamaStarpiba(double skaitits, double gramata);

struct IzlidzinasanasRezultats {
    int pardosana = 0; // the sales waybill's key, 0 when none was needed
    int sanemsana = 0; // the receiving waybill's key, 0 when none was needed
    int pardotasRindas = 0, sanemtasRindas = 0;
};
// Writes both documents with their lines and stock as one unit in the name of `l`: nothing of them
// stays when a line is refused. Differences of 0.001 or less write nothing; when no goods differ, no
// document is written at all.
IzlidzinasanasRezultats Izlidzinat(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                   const InventarizacijasAkts& akts, int pircejs, int piegadatajs,
                                   ui::IProgress& progress);
