#pragma once
#include "common/data/RakstitajuTiesibas.h"
#include "platform/db/Value.h"
#include "platform/ui/Busy.h"
#include <QStringList>
#include <functional>
#include <vector>

class QWidget;
class TProcess3D;
struct Lietotajs;
namespace db {
class Connection;
}

// The 3D storage places of a register's lines: which lines have none, the placement report and the
// spreading of lines over places. Every register keeps its lines' places the same way: a line with a
// place of 2 or more is placed, one without (none, 0 or 1) is not.
namespace ramis {

// Where a register keeps its lines and their places; fixed names of the code, never outside input.
struct Vietas3DTabula {
    const char* tabula = nullptr; // the lines' table
    const char* galva = nullptr;  // its column of the document's key
    const char* vieta = nullptr;  // its column of the line's place
};

// The document's lines without a place: while there are any, no placement report.
int RindasBez3DVietas(db::Connection& c, const Vietas3DTabula& t, qint64 dokuments);

// Whether every line of the document has a place, as its placement report needs; when not, says so.
bool Vietas3DAizpilditas(db::Connection& c, const Vietas3DTabula& t, qint64 dokuments);

// A part of a spread line: its quantity at a place.
struct Dala3D {
    double daudzums = 0;
    int vieta = 0;
};

// A line that was spread, as it was read, with the parts that replaced it.
struct Rinda3D {
    qint64 isn = 0;
    int prece = 0;
    double daudzums = 0;
    QList<db::Value> lauki; // the columns of Sadalisana3D::lasit, in order
    std::vector<Dala3D> dalas;
};

// How a register spreads its lines.
struct Sadalisana3D {
    Vietas3DTabula t;
    // the document's department, whose places take the parts
    int nodala = 0;
    // outgoing goods come off the places that hold them; incoming ones go into free places
    bool nonemt = false;
    // the columns (the document's key among them) each part copies from its line as they are
    QStringList kopet;
    // a line without a certificate gives its parts certificate 1, else ISSERTIF is copied with `kopet`
    bool sertifikatsVismaz1 = false;
    // further columns read from the line for `papildu`
    QStringList lasit;
    // columns each part sets from `papildu`, beside its quantity and place
    QStringList papilduKolonnas;
    // the values of `papilduKolonnas` for each part of the line, in the parts' order
    std::function<std::vector<QList<db::Value>>(TProcess3D&, const Rinda3D&)> papildu;
    // called for each line about to be spread, in the unit, before its parts are written
    std::function<void(const Rinda3D&)> pirms;
};

// Spreads each of the given lines (in the order given) of document `dokuments` that has no place over
// the department's places: a row per part with the copied columns and the part's quantity and place
// (a part without a place gets place 1), and the line's row deleted. A line that has a place, is not
// the document's, or that the places give no parts (a quantity of 0 or less) stays as it is. Works
// in the caller's unit (its save scope); `progress` ticks per line. Returns the lines spread. It
// changes the document's lines: a user without the edit right of the register's kind `veids` is
// refused (TiesibuAtteikums) before anything is written.
std::vector<Rinda3D> Sadalit3D(db::Connection& c, const Lietotajs& lietotajs, RakstitajaVeids veids,
                               const Sadalisana3D& s, qint64 dokuments, const std::vector<qint64>& rindas,
                               ui::IProgress& progress = ui::noProgress());

} // namespace ramis
