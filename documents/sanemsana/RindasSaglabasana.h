#pragma once
#include "documents/sanemsana/RindasIevade.h"
#include "platform/db/DataSet.h"
#include <QDate>
#include <QList>
#include <QString>
#include <optional>

class TMainFormDati;

// The waybill header values a line write reads.
struct PavadzRindasGalva {
    int nodala = 0;
    int klients = 0;
    QDate sanem;
    QString nelegaliz;
    QString nrPavadz;
};

// The line's goods and quantity when editing began (both 0 for a new line).
struct VecaRinda {
    int prece = 0;
    double daudzums = 0;
};

// Writes the current line of the lines data set (insert or edit state) and moves the department's stock
// as one unit, then commits: the stock comes first (so a stock row another workstation holds is met
// before the post), then the post, then the log ("J" new, "L" edited with its changed columns) and, for a
// new line, the goods' first-receipt date. A failing unit is tried three times in all; after the third
// failure it is thrown, nothing of it stays written and the data set keeps its state for another try. A
// held stock row is no failure: the unit is undone and tried again after short random pauses, and a row
// that stays held throws rakstitaji::Konflikts naming the goods; inside a caller's save (a document
// written whole under rakstitaji::SaglabatAtkartojot) it is thrown at the first conflict, so the caller
// undoes and writes the whole document again. Returns the line key.
int SaglabatRindu(TMainFormDati& sesija, db::DataSet& rindas, const PavadzRindasGalva& g,
                  const VecaRinda& veca, const QString& lietotajs);
// Deletes lines of one waybill: each line with its stock, its order link and its log row in its own unit
// and commit, tried again after a short pause while another workstation holds its stock row. The first
// failure is thrown; the lines before it stay deleted.
void DzestRindas(TMainFormDati& sesija, db::Connection& c, const QList<int>& rindas,
                 const PavadzRindasGalva& g);

// The deposit packaging a goods card names (goods key above 1) and how many go with one unit (below 1
// counts as 1).
struct DepozitaTara {
    int prece = 0;
    double daudzums = 1;
};
std::optional<DepozitaTara> PrecesDepozitaTara(db::Connection& c, int prece);
// Appends the packaging line for `daudzums` units of the main line, filled from the packaging goods card,
// with its stock and log row as one unit (three attempts), and commits. Returns its key; the last
// failure is thrown with nothing of it written.
int SaglabatDepozitaRindu(TMainFormDati& sesija, db::Connection& c, int pavadzime, const DepozitaTara& t,
                          double daudzums, const PavadzRindasGalva& g, const RindasVide& v,
                          const QString& lietotajs);
