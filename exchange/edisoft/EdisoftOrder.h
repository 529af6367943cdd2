#pragma once
#include <QString>

namespace db {
class Connection;
}
struct Lietotajs;

// Writes the order to a supplier as the EDI operator's "Document-Order" (series + number + ".xml",
// passed through DrossFailaVards). Without the supplier's FTP access (host, user and password on its
// card) the file goes into `mape` (an empty folder is `atskaisuMape`, the report folder); with it the
// file is kept in the report folder and uploaded, passive, into the card's FTP folder. The order is
// marked sent once the file is saved and, with FTP, uploaded; a failed upload is told and leaves it
// unmarked for the next export. True when it was marked. core::Error when the file cannot be saved;
// refused (TiesibuAtteikums) before anything is written for a user who may not mark the order sent.
bool ExpEdisoftOrder(db::Connection& c, const Lietotajs& l, int pasutijums, const QString& mape,
                     const QString& atskaisuMape);
