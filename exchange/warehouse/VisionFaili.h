#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/core/FileLimits.h"
#include "platform/ui/Busy.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>

namespace db {
class Connection;
}

// What a reading of the VISION folder needs besides the session: where VISION leaves its reports,
// which department gets new stock-taking acts, and the two departments the warehouse's adjustments
// move goods between.
struct VisionIestatijumi {
    QString mape;        // the VISION folder; the reports lie in DATA/OUT below it
    int nodala = 0;      // new stock-taking acts (0: none chosen, an act that must be made stops the run)
    int noliktava = 102; // the warehouse's own stock
    int zudumi = 110;    // found, lost and written-off goods
};

// The last order a dispatch file named, for its delivery confirmation.
struct VisionPiegade {
    int pasutijums = 0;
    QString numurs;
    QString adrese; // the client's subscription address
};

struct VisionIznakums {
    QList<int> webPavadzimes; // sales waybills of web orders, in the order first met, each once
    int faili = 0;            // data files taken in (or found taken in before) and deleted
};

// Reads every IR, AD, FC and DR file of DATA/OUT (in this order of kinds, by name within a kind) into
// stock-taking acts, transfers, receiving and sales waybills and the order lines' handled quantities.
// Flag files (a path holding "FLG") are left alone. Each file is one save with the record of its
// name and content; it is deleted after the save, and a file recorded before is only deleted. A
// file that fails is undone whole, stays for the next run, and its error ends the run (core::Error);
// so does a second workstation's run while one reads the folder (the job lock's message).
// `statuss` hears every status line; `piegade` is called after each committed dispatch file whose
// last order's client has a subscription address. A stop asked through `gaita` falls between two files.
VisionIznakums SanemtVision(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                            const VisionIestatijumi& iestatijumi,
                            const std::function<void(const QString&)>& statuss,
                            const std::function<void(const VisionPiegade&)>& piegade = {},
                            ui::IProgress& gaita = ui::noProgress());

// Dispatch files above this size are not read: they are moved aside into DATA/OUT_LIELI.
constexpr qint64 kVisionDrMaksimums = core::outerFileLimit(core::OuterFile::VisionDispatches).maxBytes;

// The handled-file record of the warehouse files: whether `(avots, vards, saturs)` was taken in, and
// the writing of its row (inside the caller's save).
bool FailsApstradats(db::Connection& c, const QString& avots, const QString& vards, const QByteArray& saturs);
void AtzimetApstradatu(db::Connection& c, const Lietotajs& l, const QString& avots, const QString& vards,
                       const QByteArray& saturs);

// One e-shop confirmation: its file name and its bytes (code page 1257, CR LF after every line).
struct WebApstiprinajums {
    QString vards;
    QByteArray saturs;
};
// The confirmations of the listed sales waybills, in their order: a waybill without lines or without
// an order number gives none. The order number goes into the file name made safe (DrossFailaVards).
QList<WebApstiprinajums> WebApstiprinajumi(db::Connection& c, const QList<int>& pavadzimes);
