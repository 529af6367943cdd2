#pragma once
#include "platform/report/Columns.h"

#include <QString>
#include <functional>

// The parts every register's write-off act ("NORAKSTĪŠANAS AKTS") and goods hand-over act print
// alike, so that the sales and the transfer forms keep one layout. The names of the elements are
// the forms' own: a stored layout or a test finds them by name.
namespace ramis {

// The act's goods: article, name, unit, quantity, a price and an amount; the summary sums the
// quantity ("#0.000") and the amount in `summasMaska`. Frames and wrapping are the form's choice.
rep::Table AktaKolonnas(rep::Report& r, const QString& cenasParaksts, const QString& cenasLauks,
                        const QString& summasParaksts, const QString& summasLauks,
                        const rep::TableBands& joslas, const QString& summasMaska);

// The approval lines at the right of the page header; a set approval text (asked at each print)
// takes the first line's place and drops the second rule.
void AktaApstiprinajums(rep::Band* galva, std::function<QString()> teksts);

// Under `sastavs` (the band of the commission's members in one line) the blank commission block
// for handwriting. Returns the block.
rep::Band* AktaKomisija(rep::Band* sastavs);

// In the table's summary, framed: the write-off amount (the sum of `summasLauks` in `maska`) and
// the commission's signature line, which a set text (asked at each print) replaces.
void AktaNorakstisanasSumma(rep::Report& r, const rep::Table& t, const QString& summasLauks,
                            const QString& maska, std::function<QString()> komisija);

} // namespace ramis
