#pragma once
#include "common/data/RakstitajuTiesibas.h"
#include "platform/ui/Busy.h"
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

struct Lietotajs;

namespace db {
class Connection;
}

// The 50 formula and rounding columns of a goods row, in the order the formula window shows them.
const QStringList& CenuAlgoritmuKolonnas();
// The column a token goes into for the code of the formula field last focused ("1".."16" sale
// prices, "31".."46" new prices, "MC", "NETCENA"); empty for an empty or unknown code.
QString AlgoritmaKolonna(const QString& aktivaisLauks);

enum class AlgoritmuApjoms { Prece, Grupa, Piegadatajs, Visas };
enum class AlgoritmuCena { Cenas, MinCena, NetCena };

// Recalculates from their formulas the prices (1 to 16, the minimum or the NET price) of the goods
// item, its group (itself included), its supplier's goods or every goods item, each with its log
// row ("CENU ALG.", "MIN.CENA ALG.", "NET CENA ALG."). One savepoint in the shared transaction:
// an error undoes the whole run and is thrown; the commit is the caller's. Returns the goods count.
// `zina` hears a formula part that is no number. One step per goods item; stopped, it undoes the run.
// Written under the goods' right of `darbiba`: the edit, or the right to add for the card of a goods
// item just made (TiesibuAtteikums before the first write).
int ParrekinatPecAlgoritmiem(db::Connection& c, const Lietotajs& l, AlgoritmuApjoms apjoms, qint64 atslega,
                             AlgoritmuCena ko, ui::IProgress& gaita = ui::noProgress(),
                             const std::function<void(const QString&)>& zina = {},
                             Darbiba darbiba = Darbiba::Labot);

// Copies the formulas (column -> text, as on screen; empty stays empty) of goods item `prece` to
// the other goods of its group (1), to every other goods item (2) or to the other goods of its
// supplier (3), each with a "KOPĒ CENU ALG." log row; whole or not at all, committed at the end
// when no outer save is open. Prices are not recalculated. Returns the goods count.
int KopetAlgoritmus(db::Connection& c, const Lietotajs& l, qint64 prece, int rezims, qint64 grupa,
                    qint64 piegadatajs, const QHash<QString, QString>& formulas);
