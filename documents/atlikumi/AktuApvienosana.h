#pragma once
#include "documents/atlikumi/AktaDati.h"
#include "platform/ui/Busy.h"
#include <QList>
#include <QString>
#include <optional>

class TMainFormDati;

namespace db {
class Connection;
}

// Whole acts: several partial counts joined into one, and an act copied whole or in part.
namespace atlikumi {

// Why the marked acts may not be merged into `merkis` now; nullopt when they may. Every marked act
// and the target are checked against the date lock; the user needs the edit and delete rights.
std::optional<AktaAtteikums> ApvienosanasAtteikums(TMainFormDati& sesija, db::Connection& c, int merkis,
                                                   const QList<int>& akti);

// Moves the lines and place rows of every marked act (the target skipped) into `merkis`, deletes the
// emptied headers and logs both steps, as one unit; with `parrekinat` sets the current stock of the
// moved goods in the target's and the merged acts' departments. `progress` ticks per act; a stop
// (core::Cancelled) undoes the whole merge. Returns the number of acts merged.
int ApvienotAktus(TMainFormDati& sesija, db::Connection& c, int merkis, const QList<int>& akti,
                  bool parrekinat, ui::IProgress& progress = ui::noProgress());

// The copy's number: the source number trimmed and cut so that it and "-KOPIJA" fit 15 characters.
QString AktaKopijasNumurs(const QString& nr);

// Why the act may not be copied with this percentage text; nullopt when it may. An empty or unreadable
// text is allowed (the copy then gets no lines).
std::optional<AktaAtteikums> KopesanasAtteikums(TMainFormDati& sesija, db::Connection& c, int akts,
                                                const QString& procenti);

// Makes a new act from `akts`: at 100 % every line with a positive quantity, at another percentage
// that share of each line (whole pieces for unit goods, hundredths otherwise, half to even) moved out
// of the source. One unit with its log rows and, with `parrekinat`, the current stock; `progress` ticks
// per source line and a stop undoes it all. Returns the new act's key.
int KopetAktu(TMainFormDati& sesija, db::Connection& c, const Lietotajs& l, int akts, const QString& procenti,
              bool parrekinat, ui::IProgress& progress = ui::noProgress());

} // namespace atlikumi
