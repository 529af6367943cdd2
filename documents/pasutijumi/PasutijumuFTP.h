#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}
namespace office {
struct DbfTable;
}

// What a run over the clients' FTP folders did.
struct FTPImportaIznakums {
    int pasutijumi = 0;    // orders written
    int rindas = 0;        // order lines written
    int jauIelasiti = 0;   // files skipped: imported before with the same content
    QStringList neatrasti; // barcodes that matched no goods, as written to the not-found list
    bool partraukts =
        false; // a client's files stopped at a file that could not be written, or the user stopped
};

// Walks every client with an FTP exchange (a host may carry its port, "ftp.example.lv:2121"): one whose host,
// account, kind or order folder is missing is named and skipped; for kind 2 every listed file of the order
// folder matching "Z*.DBF" is downloaded into `izvadesMape` and read as one order (header from its first
// record, a line per record whose barcode finds goods) of department `nodala` and agent `agents`, payment
// kind 1, written with its lines as one unit together with the file's name and content hash. A name that is
// not a plain "Z*.DBF" name is refused; a file imported before with the same content is skipped; the server's
// files are left as they are. Barcodes that find no goods are appended to "NEIEGAJA_KEMBROL.TXT" in
// `atskaisuMape`. A file that cannot be written stops that client's files with a message; a
// connection or transfer failure throws core::Error (its text never holds the password). `gaita`
// ticks per order file; a stop keeps the orders written before it and names how many in its message.
// Goods it adds are added as `l` with the firm's settings `firma`.
FTPImportaIznakums PasutijumiNoFTP(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& firma,
                                   int nodala, int agents, const QString& izvadesMape,
                                   const QString& atskaisuMape,
                                   const std::function<void(const QString&)>& zinot,
                                   ui::IProgress& gaita = ui::noProgress());

// One order file of kind 2 as read from its table: the header from the first record, a line per
// record. A date that names no day, or a price or quantity that is no number or an absurd one, throws
// core::Error naming the file `vards` and the record; nothing of such a file is written.
struct FTPPasutijums {
    QString klientaKods, numurs;
    std::optional<QDate> datums, piegade; // none: the field is empty
    struct Rinda {
        int ieraksts = 0; // from 1
        QString kods;
        double cena = 0, daudzums = 0;
    };
    std::vector<Rinda> rindas;
};
FTPPasutijums FTPPasutijumsNoDbf(const office::DbfTable& t, const QString& vards);
