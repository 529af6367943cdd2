#pragma once
#include "common/output/UzlimjuDati.h"
#include "platform/db/Connection.h"
#include <QString>

// The template invoice's statement: the label data of the return's lines, ordered as the lines grid
// is (entry order when the grid is ordered by a computed amount or not at all).
UzlimjuVaicajums AtgrSablonaDati(db::Connection& c, const Lietotajs& l, int atgriezsana,
                                 const QString& rinduKartiba);

// The waybills the return is split over: "number-dd.MM.yyyy" joined by commas, by the split rows' keys.
QString AtgrSadalPaPZ(db::Connection& c, int atgriezsana);

// What a chosen template file is filled by: a word-processor file (.docx, .doc) by the filler, anything
// else by the designer.
enum class AtgrSablonaVeids { Word, Dizainers };
AtgrSablonaVeids AtgrSablonaVeidsNo(const QString& fails);
