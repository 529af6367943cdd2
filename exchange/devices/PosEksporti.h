#pragma once
#include "exchange/devices/IericuFaili.h"
#include "exchange/devices/IericuPreces.h"
#include "exchange/devices/KasuEksporti.h"

#include <QDateTime>
#include <QString>
#include <QDate>
#include <functional>
#include <optional>
#include <map>
#include <vector>

namespace db {
class Connection;
class Condition;
}
class PrecuSaraksts;
struct PrecuRinda;

// One pass of a point-of-sale export: the goods list built for one article number.
struct PosPass {
    const PrecuSaraksts* s;
    QString artikulaNr;
};

// A VAT rate as the point-of-sale tables key it: the rate's whole part.
int PosLikme(double likme);

// The point-of-sale codes of the CHD POS column of the settings row, by VAT rate (5, 10, 12, 21, 22).
using PosNodokluKodi = std::map<int, QString>;
// The code of a rate; "A" for a rate the table does not list, 0 included.
QString PosNodoklaKods(const PosNodokluKodi& k, double likme);

// CHD POS: UZKASI.TXT in code page 1257 and the hand-over batch EXP_CHD.BAT.
struct ChdPosKlients {
    QString idkods, nosaukums, adrese, pvnkods;
};
struct ChdPosOpcijas {
    PosNodokluKodi nodalas;
    bool pakalpojumiArCenam = false; // services get their prices like other goods
};
// Every pass in order (warnings numbered across the whole file), then the customers. `depozitaArtikuls`
// gives the article of a deposit packaging's goods key. No goods line and no customer: no file at all,
// so that an empty selection never clears the point of sale.
IericesDarbs BuvetChdPos(const std::vector<PosPass>& pasi, const ChdPosOpcijas& o,
                         const std::function<QString(int)>& depozitaArtikuls,
                         const std::vector<ChdPosKlients>& klienti);

// StrongPoint: one PLU_<stamp>.XML in the SAP asXML form, in code page 1257 as its declaration says.
struct StrongPointIevade {
    QDateTime laiks;   // the stamp of the file name, the message number and the header
    QString lietotajs; // the logged-in user
    PosNodokluKodi nodokli;
};
IericesDarbs BuvetStrongPoint(const std::vector<PosPass>& pasi, const StrongPointIevade& iev);
// How many items a StrongPoint file holds.
int StrongPointPreces(const IericesDarbs& d);

// The cash folder of the department that the window names: the combo's department (a key above 1 while
// the shared selection is not asked for), else the first of the selection's departments; empty when
// there is none or it has no folder.
QString PosKasesMape(db::Connection& c, int nodala, bool kopejaAtlase, const db::Condition& atlasesNodalas);

// The customers the CHD POS file carries: buyers allowed on waybills, once per structural unit.
std::vector<ChdPosKlients> LasitChdPosKlientus(db::Connection& c);

// What a database export reports: the tag's message for a row or a phase, already in words.
using PosZina = std::function<void(const QString& teksts)>;

// Rikar POS: every goods row with an article filed through the database's TOLVERN_ZOVADE procedure,
// each row on a savepoint of its own so a refused row is undone alone and reported; the rest is
// committed together. Returns the number of rows filed.
int FailoRikarPos(db::Connection& pos, const PosPass& p, const PosNodalas& n, const PosZina& rindasKluda);
// The point-of-sale department of a goods row (prepaid code, kitchen printer, alcohol, VAT 0-12, the
// group code, then VAT 18/21/other); nullopt for a group code that is no whole number.
std::optional<int> RikarNodala(const PrecuSaraksts& s, const PrecuRinda& r, const PosNodalas& n);

// AL POS: the goods into PLU of the PLU database (group department and status from GROUPS of the
// BOOT database), matched on the code so a second run updates in place; a refused row is undone
// alone and reported. `depozitaArtikuls` gives a deposit packaging's main article. Returns the rows
// written.
int RakstitAlPosPreces(db::Connection& plu, db::Connection& boot, const PosPass& p, const PosNodalas& n,
                       const std::function<QString(int)>& depozitaArtikuls, const QDate& diena,
                       const PosZina& rindasKluda);
// The tax code of an AL POS goods row; nullopt when a deposit packaging's code is no whole number.
std::optional<int> AlPosNodoklis(const PrecuSaraksts& s, const PrecuRinda& r, const PosNodalas& n);
// The firm's buyers with a registration number into CLIENTS of the loyalty database, matched on it.
// The first refused client ends the phase and undoes all of it (core::Error with the client's name).
int RakstitAlPosKlientus(db::Connection& c, db::Connection& lojalitate);

class UvsAvots;
// UVS POS through its import procedures: every buyer by Import_Customer (a refused one reported through
// `klientaKluda` and passed over), then every goods row by Import_Item, each value a parameter of the
// call. A refused goods row ends the export (core::Error). Returns the goods rows sent.
int SutitUvsPos(db::Connection& c, UvsAvots& uvs, const PosPass& p, const PosNodokluKodi& kodi,
                const PosZina& klientaKluda);

// The new CHD POS variant: units, the discount-group record, inactive goods, two-line names, the
// chosen price decimals, volume prices and client discount groups, fuller customers.
struct ChdPosJaunaisKlients {
    QString idkods, nosaukums, adrese, adrese2, regnr, pvnkods;
    double atlaide = 0;
};
struct ChdPosJaunaisOpcijas {
    PosNodokluKodi nodalas;  // by VAT rate 0, 5, 10, 12, 21, 22
    QString depozitaNodala;  // the department of goods that are deposit packaging themselves
    bool pakalpojumiArCenam = false;
    bool klienti = false;    // customers sent; every item's category is then "1"
    int decimales = 2;
    int atlaidesVeids = -1;  // the chosen discount-on-receipt mode, -1 for none
    QString aizliegtasCenas; // the user's forbidden price numbers ("|n|" each)
};
struct ChdPosJaunaisIevade {
    std::vector<Mervieniba> vienibas;            // the unit table's entries, index order
    std::function<QString(int)> depozitaArtikuls; // a deposit packaging's article by goods key
    std::function<double(int, int)> apjomaCena;   // a goods key's sale price of a price number
    std::vector<ChdPosJaunaisKlients> klienti;
    std::vector<double> atlaides; // the distinct client discounts
};
struct ChdPosJaunaisRezultats {
    IericesDarbs darbs;
    QStringList bezCenas; // the log lines of goods whose price is below a cent
};
ChdPosJaunaisRezultats BuvetChdPosJaunais(const std::vector<PosPass>& pasi, const ChdPosJaunaisOpcijas& o,
                                          const ChdPosJaunaisIevade& iev);
// A name over two lines of at most 30 characters: cut at the last blank before the 30th, else at 30;
// the lines joined by a backslash and n.
QString ChdDalitNosaukumu(const QString& nosaukums);
// The unit table of the new variant: every distinct unit with its weighed flag of the catalogue.
std::vector<Mervieniba> LasitChdPosVienibas(db::Connection& c);
// Its customers (buyers with a code) and the distinct discounts of all clients with a code.
std::vector<ChdPosJaunaisKlients> LasitChdPosJaunosKlientus(db::Connection& c);
std::vector<double> LasitChdPosAtlaides(db::Connection& c);

// Tiki-Taka PAY: the units, the products (their identifiers kept in ARTIKULS7), the groups (GRUPKOD),
// the products into their groups, the groups into the department's section and a new synchronisation
// version handed to the service's bot. Every identifier is read from the parsed JSON answer; an answer
// that is no JSON stops the run with a message. `zina` shows each message; false when the run ended
// early.
struct TikiTakaEksports {
    QString adrese, lietotajs, parole, sadala; // the base address, the account, the section
    QString pinPardosanai, pinSinhronizacijai;
    std::map<int, QString> nodokli; // tax category by VAT rate 0, 5, 10, 12, 21, 22
    QString depozits;               // the tax category of deposit packaging
    int decimales = 2;
};
struct TikiTakaSaite;
struct Lietotajs;
// Keeps the ids the service gives back on the goods and groups: refused (TiesibuAtteikums) before the
// service is asked unless the user may write the devices' exchange.
bool EksportetTikiTakaPay(db::Connection& c, const Lietotajs& l, const TikiTakaEksports& e,
                          const std::vector<PosPass>& pasi, MervienibuTabula& vienibas,
                          const TikiTakaSaite& s, const PosZina& zina);

// The new UVS POS database fed table by table: clients on request, VAT groups, units (into the unit
// table), goods, their barcodes (moved to or kept for this item alone) and deposit links, each row
// looked up first so a second run updates. The tables are named after their database prefixes
// (settings: SQL Server's "[rdata].[dbo]." by default). The steps whose rows may fail one by one
// report through `kluda` and go on; any other failure ends the export (core::Error).
struct UvsJaunaisOpcijas {
    QString datuPrefikss, klientuPrefikss;
    bool klienti = false;
    QStringList artikuluNumuri;
    QString avots; // the data source, for the ending message
};
int SutitUvsPosJauno(db::Connection& c, UvsAvots& uvs, const PrecuSaraksts& s, const UvsJaunaisOpcijas& o,
                     MervienibuTabula& vienibas, const PosZina& kluda);
// The unit name and precision flag of a unit, a weighed mark and a piece mark.
std::pair<QString, int> UvsVieniba(const QString& vieniba, const QString& expSvari, const QString& gabalPrece);
// A table prefix of the settings is letters, digits, "_", "." and brackets only.
bool UvsPrefikssDerigs(const QString& prefikss);
