#pragma once
#include "common/data/Lietotajs.h"
#include <QDate>
#include <QString>
#include <vector>

namespace db {
class Connection;
}

// The figures of one goods item shown above its open buyers' orders.
struct PasutijumuStatusaSkaitli {
    double tekosais = 0;  // stock in the department on the date
    double brivais = 0;   // free stock in the department, never below 0
    double rezervets = 0; // confirmed and not yet shipped over buyers' orders of all departments
    QString nakPiegade;   // next receiving or supplier order date, or "Nav pasūtīts"
    double skKaste = 0, skLielaKaste = 0, svars = 0, apjoms = 0;
};

// One buyer's order line still waiting for the goods.
struct PasutijumaStatusaRinda {
    qint64 isn = 0;
    QString klients, numurs;
    QDate datums, piegade;
    double daudzums = 0;
};

// `sodien` decides which receivings and supplier orders are still to come.
PasutijumuStatusaSkaitli PasutijumuStatusaSkaitliNolasit(db::Connection& c, int prece, int nodala,
                                                         const QDate& datums, const QDate& sodien);
// Lines of buyers' orders whose confirmed quantity is above the shipped one: by delivery date, then
// the newest order first.
std::vector<PasutijumaStatusaRinda> PasutijumuStatusaSaraksts(db::Connection& c, int prece);

// Why the confirmed quantity of an order line may not be changed here, as a line edit of that order
// would be refused: no edit right on orders, a locked order, a locked day (unless the settings allow
// it) or an order handed to Dynamics 365, for the user `l`. Empty when it may.
QString MainitApstiprinatoAtteikums(db::Connection& c, const Lietotajs& l, qint64 rinda);
// Sets a line's confirmed quantity from the typed text; the "PASUT_EDIT" row with old->new and the
// name of `l` follows the commit. Throws core::Error for text that is not a number or a failed write.
void MainitApstiprinatoDaudzumu(db::Connection& c, const Lietotajs& l, const PasutijumaStatusaRinda& r,
                                const QString& jaunais);
