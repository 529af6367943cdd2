#pragma once
#include <QString>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class TMainFormDati;

struct Lietotajs;

namespace db {
class Connection;
class Query;
} // namespace db
class QWidget;

// ---- certificate documents

// The word templates attached to the certificates of the waybill's lines, one per line, in line order.
struct IzrSertifikataDokuments {
    QString sablons;
    qint64 rinda = 0;
};
std::vector<IzrSertifikataDokuments> IzrSertifikatuDokumenti(db::Connection& c, qint64 pavadzime);
// The one row a certificate template of the line is filled from (goods, packaging and nutrition
// values per quantity, certificate, waybill and client): the statement and its parameter set on `q`.
void IzrSertifikataDati(db::Query& q, qint64 rinda);

// ---- receipts

// The receipt routine of a cash-register kind: the connection and the user it works as, the waybill
// and the kind; true when the receipt was made (the money taken), after which the register prepares the next
// cash sale. The cash-register side fills the table; a kind without a routine only locks the waybill.
using IzrCekaRutina = std::function<bool(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime,
                                         int veids, QWidget* owner)>;
std::map<int, IzrCekaRutina>& IzrCekaRutinas();
// The kinds whose receipt "Veidot čeku nodaļas katalogā" writes into the department's folder (a
// point-of-sale program's command file); every other kind belongs to "Drukāt čeku".
bool IzrNodalasKatalogaCeks(int veids);
// "Drukāt čeku" (nodalasKatalogs false): a paid waybill is refused (core::Error). Either command
// then locks the waybill and runs the routine of its department's register kind when the kind
// belongs to the command. Returns whether a receipt was made.
bool IzrDrukatCeku(db::Connection& c, TMainFormDati& sesija, qint64 pavadzime, QWidget* owner,
                   bool nodalasKatalogs = false);
