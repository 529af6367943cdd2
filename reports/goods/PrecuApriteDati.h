#pragma once
#include "platform/db/Condition.h"
#include "reports/ramis/PrecuAtlase.h"

#include <QDate>
#include <QString>

namespace db {
class Connection;
}

// The goods circulation: three row sets over one goods filter, each row with seven figures for a
// period and one department.
enum class ApritesCilne { Zovade, Piegadataji, Nodalas };

struct ApritesPieprasijums {
    ApritesCilne cilne = ApritesCilne::Zovade;
    PrecuAtlase atlase;
    qint64 nodala = 0; // the department list's key; 0 without one
    Kartosana kartosana;
};

// The status text of a "Zovade" load without any condition.
QString BezAtlasesTeksts();
// The status text when no department is chosen: the list holds the departments of the assortment only,
// and the figures of the tabs without their own department are of none.
QString BezNodalasTeksts();

struct ApritesSql {
    QString teksts; // empty: no condition, nothing to read
    db::Params parametri;
};
// The tab's row statement: its base, the filter (search bound), the department on the receipt tabs,
// ORDER BY the tab's sort (a field of the tab's own grid, else the article). The default sort is set
// into the request on first use. "Visi" cleared with no supplier: core::Error, nothing built.
ApritesSql PrecuApritesSql(ApritesPieprasijums& p);
// The fields of the tab's grid a title click may sort by.
QStringList ApritesLauki(ApritesCilne c);

// The seven figures of one goods item in one department.
struct ApritesRaditaji {
    double IepCena = 0, SakAtlikums = 0, Sanemts = 0, Atgriezts = 0, InvKorekcija = 0,
           BeigAtlikumsDaudzums = 0, BeigAtlikumsSumma = 0;
};
// `invPiegadatajs` and `invPircejs` are the inventory-correction clients (0: none chosen). Without a
// supplier the correction's receipts term counts nothing, so it is not all the period's receipts again.
ApritesRaditaji PrecuApritesRaditaji(db::Connection& c, qint64 prece, qint64 nodala, const QDate& no,
                                     const QDate& lidz, qint64 invPiegadatajs, qint64 invPircejs);

// Received quantity of the goods item in the period (receipt date), in the department when above 0,
// from the supplier `ieklaut` only or not from `izslegt`, when above 0.
double SanemtaisDaudzums(db::Connection& c, qint64 prece, qint64 nodala, qint64 izslegt, qint64 ieklaut,
                         const QDate& no, const QDate& lidz);
// Sold quantity of the goods item to the buyer in the period, in the department when above 0.
double PardotaisDaudzumsPircejam(db::Connection& c, qint64 prece, qint64 nodala, qint64 pircejs,
                                 const QDate& no, const QDate& lidz);

// The waybill breakdown of one goods item over a period: its receiving waybills (by receipt date),
// return waybills and stock-taking acts, identical rows once, by number and then date; with
// `arNodalu` those of the department :ISNODALA alone.
QString PavadzimjuAtsifrejumsSql(bool arNodalu);
