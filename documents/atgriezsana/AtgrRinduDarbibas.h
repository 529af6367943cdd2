#pragma once
#include "documents/atgriezsana/AtgrGalva.h"
#include "documents/atgriezsana/AtgrRindas.h"
#include "documents/ramis/Vietas3D.h"
#include "platform/db/Connection.h"
#include <QString>
#include <vector>

// Splits the marked lines that have no 3D place over the places the allocator finds for the return's
// department: a return to the supplier takes the goods from the places that hold them, one from a
// buyer puts them into free places; what no place takes stays on place 1. Each split line is replaced
// by one line per place with its price, VAT, currency and certificate; a line the allocator gives no
// places (quantity 0 or less) stays as it is. The quantities add up to the old line's, so no stock
// moves. One unit, committed at its end; "L" log rows follow success. Refused on a locked date or
// without marked lines (then nothing is written). `sadalitas` gets how many lines were split.
AtgrKluda AtgrSadalit3D(TMainFormDati& sesija, db::Connection& c, const AtgrRindasGalva& g,
                        const std::vector<int>& rindas, int* sadalitas = nullptr);

// The return's lines and their places.
inline constexpr ramis::Vietas3DTabula Atgr3DTabula{"O_ATGPRC", "ISATGPAV", "IS3DVIETA"};

// How many lines of the return have no 3D place: the placement report needs none.
int AtgrRindasBez3DVietas(db::Connection& c, int atgriezsana);

// The remembered lines as the register keeps them: a blank and the key each, separated by commas.
QString AtgrAtminasTeksts(const std::vector<qint64>& rindas);
// The keys of a remembered text; anything that is not a key is left out.
std::vector<int> AtgrAtminasAtslegas(const QString& teksts);

// Copies the lines into the return `g` as one unit: same goods, price, quantity, VAT, markup, second
// price, currency, rate and reverse-VAT mark, the certificate or 1 for none; no stamps, accounts or
// place. Each copy moves stock as a saved line of this return does, so deleting it later undoes a
// movement that was made. "J" log rows ("Kopēts no ISN=…") follow success. Refused when nothing was
// remembered or on a locked date. `skaits` gets the number of copies.
AtgrKluda AtgrKopetRindas(TMainFormDati& sesija, db::Connection& c, const AtgrRindasGalva& g,
                          const std::vector<int>& avoti, int* skaits = nullptr);

// A certificate the line's goods came in under (receiving and transfer lines) or the line's own.
struct AtgrSertifikats {
    int isn = 0;
    QString teksts; // the name, with " Derīgs līdz " and the date when it has one
};
std::vector<AtgrSertifikats> AtgrSertifikatiPrecei(db::Connection& c, int prece, int sertifikats);
