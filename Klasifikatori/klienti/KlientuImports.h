#pragma once
#include "common/data/RakstitajuTiesibas.h"
#include "platform/db/Connection.h"
#include "platform/ui/Busy.h"
#include <QString>
#include <functional>
#include <vector>

struct Lietotajs;

namespace office {
struct SheetTable;
}

// Client imports from files. Each runs in its own transaction: the spreadsheet imports commit
// every 500 rows, the others once at the end; an error that ends an import undoes its rows not
// yet committed. Errors that end an import are thrown (core::Error / db::Error). Every import ticks
// its progress per row. A stop of a spreadsheet import undoes the running 500 rows and returns with
// `partraukts`; a stop of the others (core::Cancelled) undoes the whole import.

// A row that could not be written: the message to report; the import goes on.
using ImportaRindasKluda = std::function<void(const QString& zina)>;

struct KlientuImportaRezultats {
    int nepievienoti = 0;    // rows not written
    int saglabatas = 0;      // rows written and kept
    bool partraukts = false; // stopped by the user: the running 500 rows undone
};

// A refusal of the user's rights (a new agent, bank or group the user may not add) that ends a sheet's
// import after batches were committed: the running 500 rows undone, `saglabatas` rows of the batches
// before it kept. A refusal before anything was kept is thrown as it is.
class KlientuImportaAtteikums : public TiesibuAtteikums {
public:
    KlientuImportaAtteikums(const QString& zina, int saglabatas)
        : TiesibuAtteikums(zina), saglabatas(saglabatas) {}
    int saglabatas;
};

// Clients from a sheet whose header names N_KLIENT columns; mode 1 matches rows by REGNR, mode 2
// by ISN. ISN and the save stamps never come from the sheet. Refused part-way: KlientuImportaAtteikums.
KlientuImportaRezultats KlientiNoTabulas(db::Connection& c, const Lietotajs& l, const office::SheetTable& t,
                                         int rezims, const ImportaRindasKluda& kluda,
                                         ui::IProgress& progress = ui::noProgress());
KlientuImportaRezultats KlientiNoXLS(db::Connection& c, const Lietotajs& l, const QString& fails, int rezims,
                                     const ImportaRindasKluda& kluda,
                                     ui::IProgress& progress = ui::noProgress());

// Structural units from a sheet whose header names N_KL_STRV columns (REGNR names the client);
// mode 1 matches by client and name, mode 2 by ISN.
KlientuImportaRezultats StrukturvienibasNoTabulas(db::Connection& c, const Lietotajs& l,
                                                  const office::SheetTable& t, int rezims,
                                                  const ImportaRindasKluda& kluda,
                                                  ui::IProgress& progress = ui::noProgress());
KlientuImportaRezultats StrukturvienibasNoXLS(db::Connection& c, const Lietotajs& l, const QString& fails,
                                              int rezims, const ImportaRindasKluda& kluda,
                                              ui::IProgress& progress = ui::noProgress());

// Bank accounts by client code (IDKODS, KONTS, ISBANKA_KODS, ISBANKA): the main account when the
// client has none, else an extra account; an account the client already has changes nothing.
void KlientuKontiNoXLS(db::Connection& c, const Lietotajs& l, const QString& fails,
                       ui::IProgress& progress = ui::noProgress());

// Clients of the parcel service's CSV file (UTF-8, a header line), by name, each linked to its
// parcel terminal when the address ends in a terminal code. A file without the list's header (name,
// address and phone columns), a line whose quote is not closed, or a value longer than its column
// throws core::Error naming the line, and nothing is written.
void KlientiNoOmnivaCSV(db::Connection& c, const Lietotajs& l, const QString& fails,
                        ui::IProgress& progress = ui::noProgress());
struct OmnivaKlients {
    QString vards, telefons, adrese;
};
// The list's lines with a name, as the import reads them; refuses as above.
std::vector<OmnivaKlients> OmnivaKlientuRindas(const QByteArray& saturs);

// Client discounts from a sheet read by position (client code, goods-group code, article, percent;
// the header row is not used): a group row sets the client's group price, else the goods row its
// special price; an existing client row keeps its kind and period and takes only the percent, a new
// one is a discount from today to 31.12.2030. Unknown codes and failed writes (reported) are
// counted; the first row without a client code ends the sheet. It adds and changes clients' prices:
// TiesibuAtteikums before anything is read unless the user has the clients' new and edit rights and may
// edit the special prices.
KlientuImportaRezultats AtlaidesNoTabulas(db::Connection& c, const Lietotajs& l, const office::SheetTable& t,
                                          const ImportaRindasKluda& kluda,
                                          ui::IProgress& progress = ui::noProgress());
KlientuImportaRezultats AtlaidesNoXLS(db::Connection& c, const Lietotajs& l, const QString& fails,
                                      const ImportaRindasKluda& kluda,
                                      ui::IProgress& progress = ui::noProgress());
