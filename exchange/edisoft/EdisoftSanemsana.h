#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// The documents the EDI operator's connector leaves in local folders, taken in: buyers' orders as
// orders, suppliers' invoices as receiving waybills, order status messages as stamps on the orders
// they name. Each file is one unit: what it brings is written and committed whole or not at all.

// A line of the pass's log, for the window's process list and its log file.
using EdisoftZurnals = std::function<void(const QString& rinda)>;

struct EdisoftIestatijumi {
    QString pasutijumuMape, sanemsanasMape, zinojumuMape; // folders; empty: that step is skipped
    int nodala = 1;                                       // the orders' department; 0 skips the orders
    int klientaAtpazisana = 0;    // 0: the delivery point is the client's code, else a unit's exchange code
    int pasutijumaDatums = 0;     // 0: the buyer's order date, 1: the expected delivery date
    bool neapstiprinatas = false; // receiving waybills written unapproved
};

// How one file ended.
enum class EdisoftIznakums {
    Ierakstits, // its documents or stamps were written; the file goes to the backup folder
    JauIr,      // imported before: nothing written again; to the backup folder
    BezDatiem,  // without a number, date or code it needs: logged, nothing written; to the backup folder
    Kluda,      // unreadable or refused: logged, nothing of it kept; the file stays for the next pass
};

// The folder a folder field names: the folder itself, or the folder of the file the field holds (as
// the browse dialog left it in earlier settings).
QString EdisoftMape(const QString& lauks);

// The file as text lines: UTF-8 when it carries a byte-order mark or reads as UTF-8, otherwise code
// page 1257. core::Error when it cannot be read.
QStringList EdisoftRindas(const QString& cels);
QStringList EdisoftRindas(const QByteArray& baiti);

// What the three documents bring, read from the file's text lines (one element a line) before
// anything is written. core::Error naming the file (`fails`) when a required date or number is missing
// or does not read, or TotalLines promises more lines than the file holds.
struct EdisoftPasutijumaRinda {
    QString ean, nosaukums;
    std::optional<double> likme;
    double daudzums = 0, summa = 0; // pieces (packs times the pack size), the net amount
};
struct EdisoftPasutijums {
    QString numurs, kods; // the order number, the delivery point's code
    QDate datums, piegade;
    std::vector<EdisoftPasutijumaRinda> rindas;
};
EdisoftPasutijums LasitEdisoftPasutijumu(const QStringList& rindas, const QString& fails);

struct EdisoftRekinaRinda {
    QString nosaukums, mervieniba, likme, piegKods, pircKods, ean, sertifikats;
    double daudzums = 0, summa = 0, cena = 0;
};
struct EdisoftRekins {
    QString numurs, komentars, pasutNr, pvnKods, vieta; // vieta: the delivery location's code
    QDate datums, sanemts, apmLidz;
    std::vector<EdisoftRekinaRinda> rindas;
};
EdisoftRekins LasitEdisoftRekinu(const QStringList& rindas, const QString& fails);

struct EdisoftStatuss {
    QString veids, numurs;
    QDate datums;      // invalid when the block's document-date is no date
    QDateTime statuss; // invalid when the block gives none
};
// The blocks up to the first without a document-type.
std::vector<EdisoftStatuss> LasitEdisoftZinojumus(const QStringList& rindas, const QString& fails);

// A buyer's "Document-Order" as one order from a buyer in the chosen department. An order of that
// client with that number and date already there is not written again.
EdisoftIznakums IelasitPasutijumu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                  const QString& cels, const EdisoftIestatijumi& i,
                                  const EdisoftZurnals& zurnals);
// A supplier's "Document-Invoice" as one receiving waybill, its lines moving the stock. A waybill of
// that supplier with that number already there is not written again.
EdisoftIznakums IelasitSanemsanu(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                 const QString& cels, const EdisoftIestatijumi& i,
                                 const EdisoftZurnals& zurnals);
// An "ORDER_OUT_" status file: every order a block of type ORDER names (number and date) gets the
// operator's status time in FTP_DATUMS; the stamps are committed with the file.
EdisoftIznakums IelasitZinojumus(db::Connection& c, const Lietotajs& l, const QString& cels,
                                 const EdisoftZurnals& zurnals);

// Copies the file into the folder `kopijas` beside it (made when missing; an older copy of that name
// replaced), then deletes it. core::Error when the copy or the delete fails; a file whose copy
// failed is left where it is.
void ParvietotUzKopiju(const QString& cels, const QString& kopijas);

struct EdisoftRezultats {
    int faili = 0;        // files looked at
    int kludas = 0;       // files left in their folder
    QStringList bezMapes; // the folders named that are not there
    QString aiznemts;     // another workstation's pass runs: what it says, and nothing was read
};

// One pass: the orders (when a department is chosen), the invoices, the status messages, each folder's
// files in name order, every file taken in and then moved to its backup folder. A file that fails is
// logged and left, and the pass goes on. A stop between two files keeps those before it. While another
// workstation's pass runs, this one reads nothing and says who runs it.
EdisoftRezultats ProcessEdisoft(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                const EdisoftIestatijumi& i, const EdisoftZurnals& zurnals,
                                ui::IProgress& gaita);
