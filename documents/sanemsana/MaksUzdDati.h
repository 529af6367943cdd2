#pragma once
#include "common/data/Lietotajs.h"
#include "platform/db/Connection.h"
#include "platform/db/Value.h"
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The unpaid, approved waybills of one supplier that a payment order may pay.
struct MaksUzdFiltrs {
    int klients = 0;
    int nodala = 0; // 0: all departments
    bool visiDatumi = true;
    QDate apmNo, apmLidz;
    QString kartiba; // "<grid column> ASCENDING|DESCENDING"; anything else: no order
};
// The grid's columns, in their order.
const QStringList& MaksUzdKolonnas();
// The list statement with its parameters; the sort text reaches ORDER BY only as a grid column.
QString MaksUzdSarakstaSql(const MaksUzdFiltrs& f, db::Params& p);
// The sort text after a click on a column title (one direction toggle for the whole grid).
QString MaksUzdKartibaPecKlikska(const QString& lauks, const QString& tagadeja);

// One marked waybill as the purpose and the rows read it.
struct MaksUzdRinda {
    int isn = 0;
    int nodala = 0;
    QString nodalasNos;
    QString serija, numurs;
    QDate sanem;
    double parads = 0;
};
struct MaksUzdIespejas {
    bool iin = false, arNodalam = false, arDatumu = false, arSummu = false;
};
struct MaksUzdPamatojums {
    QString pamats;
    double summa = 0;
    QString summasTeksts; // "%10.2f"
};
// The purpose and the amount from the marked waybills in the order of the marks (department groups in
// order of first appearance, income tax withheld when asked, returns from price differences noted).
MaksUzdPamatojums MaksUzdSastadit(db::Connection& c, const QList<MaksUzdRinda>& rindas,
                                  const MaksUzdIespejas& o);

// The number as stored: trimmed, right-aligned to 15 with blanks.
QString MaksUzdGlabajamaisNumurs(const QString& numurs);
// The next number: from the shared number file in the settings' folder (advanced there at once), or
// without one the largest of this year's stored order numbers plus 1.
QString MaksUzdNakamaisNumurs(db::Connection& c, const QDate& sodien);
// Whether an order of this year already has the number.
bool MaksUzdNumursAiznemts(db::Connection& c, const QString& numurs, const QDate& sodien);

struct MaksUzdGalva {
    QString numurs;
    QDate datums;
    QString pamats;
    int klients = 0;
    QString valuta;
    int rekviziti2 = 0;
};
// Writes the order's rows: the amount goes to the marked waybills in the order of the marks (each
// takes at most its debt, each written one flagged as printed), or one row without waybills. One unit.
// nullopt (nothing written) when the amount is not a number.
std::optional<int> MaksUzdSaglabat(db::Connection& c, const Lietotajs& l, const MaksUzdGalva& g,
                                   const QList<MaksUzdRinda>& rindas, const QString& summa);
