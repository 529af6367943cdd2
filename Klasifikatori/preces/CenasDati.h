#pragma once
#include "Klasifikatori/preces/PrecesKarte.h"
#include "platform/db/Value.h"
#include <QDate>
#include <QString>
#include <functional>

class QWidget;
namespace db {
class Connection;
class DataSet;
} // namespace db

// ---- the price data dialog's data ----

// The goods column holding the no-discount flag of sale price n ("PRCNEDOTATL", "PRCNEDOTATL12").
QString NedotAtlaidiLauks(int n);

// One sale price of a goods item as stored: from the goods row, or in price-list mode from the
// goods item's price-list row of that number (the newest DAT_NO, so the same row every time).
struct CenasDatuRinda {
    bool atrasta = false;
    QString gnos, artikuls, algoritms;
    double cena = 0, piecen = 0, jaunaCena = 0, pvn = 0;
    QDate jaunaNo;
    bool nedotAtlaidi = false;
};
CenasDatuRinda LasitCenasDatus(db::Connection& c, qint64 prece, int n, bool cenuSaraksts);

using CenasDatuVaicajums = CenuVesturesVaicajums;
// Opens the data set on the statement.
void AtvertCenuVaicajumu(db::DataSet& ds, db::Connection& c, const CenasDatuVaicajums& v);
// The purchase list: receiving lines and transfer lines of the goods item, newest first. With
// `tikaiPiesaistitas` the receiving lines are those of `nodala` (0: of the departments selling at
// price n; none such: all) and the transfers those into `nodala` (0: all).
CenasDatuVaicajums IepirkumaCenuSql(db::Connection& c, qint64 prece, int n, qint64 nodala,
                                    bool tikaiPiesaistitas);
// The repricing and promotion lines of price n of the goods item, newest start first.
CenasDatuVaicajums CenasAkcijuSql(qint64 prece, int n);

// The number format of the label "P_c_form: 0.000000": the text after its first colon.
QString ZimjuFormatsNoTeksta(const QString& teksts);

// ---- the one-item recalculation by the price formulas ----

// Recomputes and stores prices 1 … 16 of a stored goods item by their formulas and answers whether
// it ran (declining, it has told the user why). Unset, the goods window recomputes by the stored
// formulas itself; the sale-price formula window may put its own run in place.
using PrecesParrekins = std::function<bool(QWidget* owner, qint64 prece)>;
void IestatitPrecesParrekinu(PrecesParrekins f);
const PrecesParrekins& PrecesParrekinsFn();
