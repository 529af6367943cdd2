#pragma once
#include "common/output/DrukasForma.h"

// What the two print forms of an act share: the page header, the act's title lines, the query and
// its order, the blank space after the summary.
namespace atlikumi_druka {

// The firm's name, the printing time and the page number on every page; printed without rows too.
void LapasGalva(rep::Report& r);
// The act's number, date and department from the first row; the right-hand label is the form's own.
rep::Band* AktaVirsraksts(rep::Report& r, const QString& labaPuse, const QString& labaPusesVards);
// The blank end of the act after the summary.
void TuksaBeiga(rep::Band* summary);
// The ORDER BY of a stored sort text: a column that `vaicajums` holds (its tables named) orders by
// it, anything else gives entry order.
QString Kartiba(const QString& kartiba, const QStringList& tabulas);
// Before each run: the firm's name (of the firm the opener hands over, UzstaditSesiju) and the
// goods-name column's character set.
void Sagatavot(TDrukasForma& f, const QString& precesElements);

} // namespace atlikumi_druka
