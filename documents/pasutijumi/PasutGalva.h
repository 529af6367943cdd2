#pragma once
#include "platform/db/DataSet.h"
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>
#include <functional>
#include <optional>

class TMainFormDati;
struct Lietotajs;

// One failed header check: its number in the order of checks, the message (translation form, key, Latvian
// text) and the control that takes the focus (empty: the focus stays).
struct PasutKluda {
    int nr = 0;
    QString forma, atslega, teksts, fokuss;
    explicit operator bool() const { return nr != 0; }
};

// A question of the save: the caller shows it (translated unless `forma` is empty) and answers Yes
// with true.
struct PasutJautajums {
    int nr = 0;
    QString forma, atslega, teksts;
};
using PasutJautat = std::function<bool(const PasutJautajums&)>;

// What the register offers to the next new order, and the running number.
struct PasutAtmina {
    int TekPZNr = 0;
    int LastIsNodala = 1, LastIsAgents = 1, LastIsMasina = 1;
    QString Serija, DarijumaVeids;
    QDateTime LastDatums, LastDatPiegade;
};

// The header as it was when editing began.
struct PasutVecaGalva {
    double piecenoj = 0;
    QDateTime datPiegade;
    int atkrFlag = 0;
};
PasutVecaGalva PasutVecaGalvaNo(db::DataSet& galva);

// The running number after the number field is left: the number plus one when it is a whole
// number, else as it was.
int PasutNakamaisNumurs(const QString& numurs, int tagadejais);

// The department's own next order number, taken and advanced by one statement and committed at
// once, so two workstations never get the same one. `numurs` is empty when the department has no
// numbering; `kluda` is set when its counter is not a whole number (then nothing is advanced). The
// number is for a new order: refused for a user who may not add orders.
struct PasutNodalasNumurs {
    QString numurs, serija;
    bool kluda = false;
};
PasutNodalasNumurs PasutNemtNodalasNumuru(db::Connection& c, const Lietotajs& l, int nodala);

// Appends a new header to `galva` with the remembered choices. Mode 1 numbers it from the running
// number, mode 2 from the department `nodala` (the running number when it has none). Returns the
// department's counter problem, if any, for the caller to tell.
bool PasutJaunaGalva(db::DataSet& galva, const Lietotajs& l, PasutAtmina& a, int rezims);
// The department's reverse-charge mark into a header being inserted for a department above 1.
void PasutIestatitPVNReverss(db::DataSet& galva);

// The checks of a header about to be saved, in order; the missing delivery dates and a repeated
// number replaced by the next free one are written into the record. `pulkstenis` gives the time of
// day for the ordering deadline. A false answer to a question that stops the save gives that check's
// number with no text.
struct PasutKontrolesVide {
    QString lietotajaNodalas;
    PasutJautat jautat;
    std::function<QTime()> pulkstenis;
};
PasutKluda PasutGalvasKontrole(db::DataSet& galva, PasutAtmina& a, const PasutKontrolesVide& v);

// Writes a checked header in insert or edit state. An edited header's status turned to 2 may copy
// each line's confirmed quantity as shipped (question 23); a changed discount goes to every line;
// the post, these line updates and an "L" row's change list are one unit, the log row follows the
// commit. A new header updates the remembered choices; an edited one only department, agent and
// vehicle. A moved delivery date may ask to tell the structural unit: the mail links come back in
// `saites`. Returns the header's key.
struct PasutSaglabasana {
    int isn = 0;
    bool jauna = false;
    QStringList saites;
};
PasutSaglabasana PasutSaglabatGalvu(TMainFormDati& sesija, db::DataSet& galva, const PasutVecaGalva& veca,
                                    PasutAtmina& a, const QString& lietotajs, const PasutJautat& jautat);

// The mail links of a delivery-date change, one per address; every part is percent-encoded.
QStringList PasutTerminaSaites(const QStringList& adreses, const QString& numurs, const QDate& vecais,
                               const QDate& jaunais);

// Whether an order may be deleted: it exists, its day is open (or the settings allow locked days)
// and nothing is paid on it.
PasutKluda PasutDzesanasKontrole(db::Connection& c, int isn);
// Deletes the order and its lines as one unit; the "D" row follows the commit. Throws db::Error
// (a lock conflict among them) with nothing deleted.
void PasutDzest(TMainFormDati& sesija, db::Connection& c, int isn);

// Hands the marked orders without an agent and with lines to the chosen agents in turn, fewest
// lines first; each order's agent and its "L" row are one unit. Both lists are integer key lists.
// Returns the number of orders dealt.
int PasutDalitAgentiem(TMainFormDati& sesija, db::Connection& c, const QString& agenti,
                       const QString& pasutijumi);

// Clears the lock mark of the given orders (an integer key list); each order's update and its "L"
// row are one unit. Returns the number of orders written.
int PasutNonemtBloku(TMainFormDati& sesija, db::Connection& c, const QString& pasutijumi);
