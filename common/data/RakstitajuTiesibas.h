#pragma once
#include "platform/core/Error.h"
#include <QString>
#include <QStringList>
#include <vector>

struct Lietotajs;

// Which right guards which kind of document the program writes, so every caller of a writer (a
// window, an import, an exchange, a tool, a job) meets the same refusal, and a window greys exactly
// the commands whose write would be refused.
//
//   if (!VarRakstit(sesija, RakstitajaVeids::Izrakstisana, Darbiba::Jauns)) poga->setEnabled(false);
//   PrasitTiesibas(l, RakstitajaVeids::Izrakstisana, Darbiba::Jauns); // before the first write
enum class RakstitajaVeids {
    Sanemsana,         // receiving waybills and their lines
    Izrakstisana,      // sales waybills and their lines
    Parvietosana,      // transfers between departments
    Atgriezsana,       // returns
    Parcenosana,       // repricing acts
    Inventarizacija,   // stock-taking acts
    Pasutijumi,        // orders
    Apmaksas,          // payments
    Preces,            // goods
    Klienti,           // clients
    Izlidzinasana,     // the levelling of stock from a stock-taking: writes sales and receiving waybills
    AkcijuParcenosana, // the promotions' automatic repricing: writes repricing acts
    Valutas,           // the currencies' exchange rates
    FiskalieCeki,      // a payment's fiscal receipt: a sale or return the cash register records
    Lietotaji,         // the users, their groups and their rights
    Strukturvienibas,  // a client's structural units
    SpecCenas,         // the clients' special prices of goods
    Agenti,            // the agents
    Nodalas,           // the departments and warehouses
    Sertifikati,       // the goods' certificates
    PapildGrupas3,     // the goods' third extra groups (the makers)
    Masinas,           // the vehicles, drivers and parcel lockers
    // the exchanges and tools that write under their own window's right, by its edit letter
    Projekti,    // the projects of the financial management and what is attached to them
    D365,        // the D365 exchange: master data, prices and the sent marks of documents
    KaseSvari,   // the cash registers' and scales' exchange settings
    WWWVeikals,  // the OpenCart and XML web shop exchange
    WooCommerce, // the WooCommerce shop exchange
    Shopify,     // the Shopify shop exchange
    Equinox,     // the Equinox warehouse exchange
    ETop,        // the E-Top exchange
    Rubex,       // the Rubex automatic processes
    Horizon,     // the export to the finance system: the exported marks of the waybills
    // the service tools, each under its window's right, their writes given by its edit letter
    SistemasIestatisana, // the system settings and the agents' service percentages
    Pasizmaksa,          // the cost prices given to the documents' lines
    AprekinuServiss,     // the calculation service's recomputations of prices, suppliers and payments
    PerioduBlokesana,    // the blocked periods and the days let in them
    Apvienosana,         // the merging of goods, clients, departments and banks, and their clean-up
    DatuAttirisana,      // the copy of the data with a reduction of the old documents
    Sinhronizacija,      // the online synchronisation's copy of documents and prices
    Facepalm,            // the Facepalm shop exchange
    Bankas,              // the banks' classifier
    OperacijuProtokols,  // the deletion of the operations protocol's old rows
    // the classifiers' trees and lists, each under its window's right
    KlientuGrupas,       // the client groups
    KlientuPapildGrupas, // the clients' extra group
    MuitasDeklaracijas,  // the customs declarations
    Licences,            // the licences
    Atlaides,            // the discount scales
    PapildGrupas1,       // the goods' first extra groups
    PapildGrupas2,       // the goods' second extra groups
    VeikaluTikli,        // the shop chains
    PrecuGrupas,         // the goods groups
    Uzdevumi,            // the users' tasks
    WebLietotaji,        // the accounts of the firm's web pages' users
};

// The letters of a rights entry after view: a change, a new header or line, a deletion.
enum class Darbiba { Labot = 1, Jauns = 2, Dzest = 3 };

// A refusal's words as the windows show them, translated through TranslateLine.
struct AtteikumaTeksts {
    QString forma;
    QString atslega;
    QString teksts;
};

struct RakstitajaTiesibas {
    RakstitajaVeids veids;
    QString kods;       // the right's code in the rights text
    QStringList klases; // the writer classes that write this kind's documents from program code
    AtteikumaTeksts jauns, labot, dzest;
    // The letter a new document or line asks: a tool's right may give its writes by its edit letter.
    int jaunaBurts = int(Darbiba::Jauns);
    // The letter a deletion asks, likewise.
    int dzestBurts = int(Darbiba::Dzest);
    // The letter of the user's rights that action `d` of this kind reads.
    int burts(Darbiba d) const {
        return d == Darbiba::Jauns ? jaunaBurts : d == Darbiba::Dzest ? dzestBurts : int(d);
    }
};

// Every kind, once each.
const std::vector<RakstitajaTiesibas>& RakstitajuTiesibas();
const RakstitajaTiesibas& RakstitajaTiesibasPec(RakstitajaVeids veids);
// The kind whose table row names writer class `klase`; false when no row does.
bool RakstitajsPecKlases(const QString& klase, RakstitajaVeids& veids);

// Whether the user's write of that kind would be let through.
bool VarRakstit(const Lietotajs& l, RakstitajaVeids veids, Darbiba d);
// The refusal's words in the session's language.
QString AtteikumaZina(RakstitajaVeids veids, Darbiba d);

// The refusal of a write the user's rights do not allow; thrown before anything is written, so a
// caller that goes on past a refused unit of its own (a file of an import) can stop instead.
class TiesibuAtteikums : public core::Error {
public:
    using core::Error::Error;
};
// Throws TiesibuAtteikums (a core::Error) with the refusal's words unless VarRakstit.
void PrasitTiesibas(const Lietotajs& l, RakstitajaVeids veids, Darbiba d);

// A write that asks no right, and why: what it names (a table, a procedure, or "file function") and
// the reason. The sources' scan of the writes reads these and fails on one it no longer finds.
struct RakstisanaBezTiesibam {
    QString kas;
    QString kapec;
    // A function's: the tables its reason covers. A write of any other table is read as any
    // function's, asking the right of what it writes.
    QStringList tabulas;
};
// The tables and procedures whose rows are no data of the firm a right guards: a log row, a job's
// lock, a recount of what the documents already hold, a device's own database.
const std::vector<RakstisanaBezTiesibam>& TabulasBezTiesibam();
// The functions that write without asking, each with its reason ("file function", the file from the
// tree's top) and the tables it lets them write.
const std::vector<RakstisanaBezTiesibam>& FunkcijasBezTiesibam();
// The writes of another kind's table a function makes under the right of its own kind, each with its
// reason ("file function TABLE"): a receiving line's new prices of its goods, a payment's mark on the
// waybill it pays, a document made from another marking its source.
const std::vector<RakstisanaBezTiesibam>& CitaVeidaRakstisanas();

// A window's command whose write the table guards: by the window's form name and the command's object
// name (a button or an action). The window keeps it grey whenever VarRakstit of its write is false,
// also after any refresh; the window sweep holds every row of the list to that. The sources' scan of
// the windows holds every command whose press reaches a write to the list (or KomandasBezTiesibam).
struct RakstitajaKomanda {
    QString forma;
    QString komanda;
    RakstitajaVeids veids;
    Darbiba darbiba;
    // A write that lets it as well: a save writes a new record or changes one it read, an import
    // writes whichever document its file holds.
    Darbiba vai = darbiba;
    RakstitajaVeids vaiVeids = veids;
};
const std::vector<RakstitajaKomanda>& RakstitajuKomandas();
// Whether the user may run the window's command: every write the table names for it is let through (a
// command the table names not is free).
bool VarKomandu(const Lietotajs& l, const QString& forma, const QString& komanda);
// The commands whose press reaches a write, by the sources' scan of the windows, that the list above
// leaves out, and why ("form command" and the reason): the scan holds every other such command to
// the list, and fails on a row here it no longer finds reaching a write.
const std::vector<RakstisanaBezTiesibam>& KomandasBezTiesibam();
