#pragma once
#include "common/data/RakstitajuTiesibas.h"
#include "platform/db/Connection.h"
#include "platform/ui/Busy.h"
#include <QDateTime>
#include <QString>
#include <QStringList>

struct Lietotajs;

// The VISION root and the warehouse department from the user's settings (RubexAutoProcess
// VisionPath and VisionNodala); the warehouse is department 102 unless the setting names another.
QString VisionSakne();
int VisionNoliktava();

// Marks the order sent electronically (FTP_STATUSS 1, FTP_DATUMS `laiks`) in one committed unit, under
// the edit right of the kind whose run sends it (the orders' own export, or the warehouse exchange's).
void AtzimetPasutijumuNosutitu(db::Connection& c, const Lietotajs& l, RakstitajaVeids veids, int pasutijums,
                               const QDateTime& laiks);

struct PasutijumsVISIONIznakums {
    QString kluda;           // not empty: the run stopped with this message
    QStringList bridinajumi; // told to the user; the export went on
    QStringList faili;       // written, in order
    bool atzimets = false;   // marked sent and committed
};

// Hands one order to VISION: for a buyer's order a check of the free stock (stock less what orders
// sent in the week before promised) and, for every kind, the client's credit limits; then its partner
// (SP), its goods (SK) and an inbound (PO) or outbound (SO) order file under `sakne`/DATA/IN, in code
// page 1257 with CR LF. `noliktava` is the VISION warehouse: a transfer out of it is outbound, any
// other transfer inbound. The order is marked sent (FTP_STATUSS 1, FTP_DATUMS now) in one committed
// unit once its order file is written; a return order writes no order file and is not marked. An
// empty root, an order without lines or a quantity VISION cannot read (negative, or a whole part
// over nine characters) is refused before any file is written.
// Refused (TiesibuAtteikums) before anything is written for a user who may not edit orders.
PasutijumsVISIONIznakums PasutijumsUzVISION(db::Connection& c, const Lietotajs& l, int pasutijums,
                                            const QString& sakne, int noliktava);

// Every client's delivery partners in one file `sakne`/DATA/IN/SP000001, by client name: each
// structural unit with a code under its own code and address, and each client with a code of its own
// that has no such unit under its own code and second address. Returns the file; core::Error when
// the root is empty or the file cannot be written. `gaita` ticks per row; a stop writes no file.
QString KlientiUzVISION(db::Connection& c, const QString& sakne, ui::IProgress& gaita = ui::noProgress());
