#pragma once
#include "documents/ramis/Vietas3D.h"
#include "documents/sanemsana/PavadzDati.h"
#include <QStringList>
#include <QtGlobal>
#include <vector>

class TMainFormDati;

namespace db {
class Connection;
}

struct Sadalisana3DRezultats {
    int sadalitas = 0;      // lines replaced by their parts
    bool nepilniga = false; // some part found no free place (place 1)
    PavadzKluda kluda;
};

// Puts each given line of the receiving waybill into the free 3D places of the waybill's department,
// nearest first: the line is replaced by one line per place, each a copy of every stored column with
// the place's quantity and key, the included extra costs shared in proportion to quantity and
// certificate 1 where the line has none. Lines already placed (2 or more) and lines of quantity 0 or
// less stay. Refuses a waybill locked by PZ_BLOK or on a locked day and an empty list before anything
// changes. Stock does not move: the parts hold the same goods in the same department. One unit with
// its log rows.
Sadalisana3DRezultats SadalitPa3DVietam(TMainFormDati& sesija, db::Connection& c, int pavadzime,
                                        const std::vector<qint64>& rindas);

// The receiving waybill's lines and their places.
inline constexpr ramis::Vietas3DTabula Sanem3DTabula{"O_PRECE", "ISPAVADZ", "IS3DVIETA"};

// The receiving waybill's lines without a place (none, 0 or 1): while there are any, no placement
// report.
int SanemRindasBez3DVietas(db::Connection& c, int pavadzime);

// The stored columns of the table (not the computed ones) in their order, less `izNemot`: what a
// copy of a row writes as it is.
QStringList GlabatasKolonnas(db::Connection& c, const QString& tabula, const QStringList& izNemot);
