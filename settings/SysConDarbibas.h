#pragma once
#include "platform/ui/Busy.h"
#include <QString>
#include <QStringList>
#include <functional>

struct Lietotajs;

namespace db {
class Connection;
}

// Changes the VAT rate of every goods item at rate `no` to `uz`, with its log row ("22->21" and
// the like) in the name of `lietotajs`, all or nothing; returns the goods changed.
int MainitPVNLikmi(db::Connection& c, const Lietotajs& l, int no, int uz);

// Commission compositions of the write-off act, kept as "name|member|...|member" records each
// ended by a line feed.
QStringList KomisijuNosaukumi(const QString& teksts);
QStringList KomisijasLocekli(const QString& teksts, const QString& nosaukums);
// The text with the named record removed (unchanged for an empty or unknown name).
QString DzestKomisiju(const QString& teksts, const QString& nosaukums);
// The named record replaced by one at the end with these members (unchanged for an empty name).
QString SaglabatKomisiju(const QString& teksts, const QString& nosaukums, const QStringList& locekli);

// Copies each goods item's sale price of each department's price number into that department's
// price list in O_SPECCENAS (an upsert per goods, department and date range, so a second run the
// same day adds nothing); with a new-price date a second row holds the coming price. Pages of
// 1000 goods in key order, all in one unit. `progress` ticks per goods item and may stop the copy,
// which then leaves no row. Throws core::Error when no department has a price number. Returns the
// rows written.
int KopetCenasUzSarakstu(db::Connection& c, const Lietotajs& l, ui::IProgress& progress = ui::noProgress());
