#pragma once
#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace db {
class Query;
}

// One database of the catalogue: the mark, the server address (empty for a local file) and the path.
// Stored as "X |" or "- |", the address or eleven blanks and "|", the path and "|".
struct KatalogaIeraksts {
    bool sinhronizet = false;
    QString ipAdrese;
    QString cels;
    QString teksts() const;
    // The database name to attach: "address:path", or the path alone.
    QString datuBaze() const;
    static KatalogaIeraksts lasit(const QString& ieraksts);
};
// The stored catalogue cut into its entries, each up to and including its third "|".
QStringList SadalitKatalogu(const QString& katalogs);

struct SinhronizacijasOpcijas {
    bool klienti = false, agenti = false, zovade = false, nodalas = false;
    bool sanemsana = false, izrakstisana = false, atgriezt = false, atlikumi = false, parvietosana = false;
    bool apmaksas = false, pasutijumi = false, parcenosana = false, specCenas = false;
    int pievVeids = 0;
    bool mainitPrecesBezCenam = false, mainitPrecuCenas = false, parrekinatAtlikumus = false,
         mainitKlientus = false;
    int apmainasVeids = 0; // 0 receive, 1 send, 2 receive then send
    int klientuSalidz = 0; // 0 by name, 1 by registration number, 2 by client code
    int apstiprinats = 0;
    QDate datumsNo, datumsLidz;
    int meginajumi = 3; // attempts of one entry before the run goes on without it
    QString lietotajs;  // who runs it, named to a second workstation the job lock refuses
    // The choices of the selection dialog: its departments limit what a pass that sends copies; with
    // tikaiAtlasitie the run sends the chosen classifier rows alone and no documents.
    TAtlasesRezultati atlase;
    bool tikaiAtlasitie = false;
};

// Whether the user holds the window's view and the right that keeps it to the period and the sending
// ("98"): such a user runs the entries with the options stored, which the window does not let him change.
bool TikaiSutisana(const Lietotajs& l);
// The synchronisation's right: its edit letter lets a pass copy and update what the target lacks or holds
// otherwise (a changed document's copy replaces it), and the replacing kind of merge (pievVeids 1), which
// deletes the target's matching documents and special prices, asks the delete letter as well; a user kept
// to the sending (TikaiSutisana) runs whatever the options stored. The writers below ask the same before
// their first write (TiesibuAtteikums).
bool VarSinhronizet(const Lietotajs& l, int pievVeids);

// Whether the selection holds rows to send by themselves: goods groups, extra groups, goods, clients or
// agents (departments alone only limit the documents).
bool IrAtlasitiIeraksti(const TAtlasesRezultati& a);

// A status line of the run; it may throw core::Cancelled to stop the run, which leaves the open kind out.
using StatusaRinda = std::function<void(const QString&)>;
// Asked at the end of a document kind whose copied rows point to the default row "Nav noteikts"
// (`skaits` of them): true keeps the kind, false leaves it out.
using SaglabatJautajums = std::function<bool(int skaits)>;

// The source or target database went away: the pass ends and is tried again.
class SavienojumsZudis : public std::runtime_error {
public:
    explicit SavienojumsZudis(const QString& t) : std::runtime_error(t.toStdString()) {}
};
// Whether a failure means the connection is gone (by the database's error code).
bool IrZudisSavienojums(const std::exception& e);

class RinduIevietosana;

// The target's match of a source row of goods, clients or another mapped table (goods by article,
// clients by the chosen identity, else by name), through one statement per table and column prepared
// at its first use and bound per row: a large month or catalogue matches thousands of rows one by one.
class SakritibuMeklesana {
public:
    SakritibuMeklesana(db::Connection& uz, int klientuSalidz) : m_uz(uz), m_klientuSalidz(klientuSalidz) {}
    // The target key of the first row the source row matches; 0 when none does.
    int operator()(const QString& tabula, const db::Query& avots);

private:
    db::Connection& m_uz;
    int m_klientuSalidz;
    QHash<QString, std::shared_ptr<db::Query>> m_vaicajumi;
};

// The tables whose keys the run maps, and the key map of one pass: source key -> target key per table.
// A row the target lacks is added (its references mapped first) and committed at once, so a later run
// matches it instead of adding it again.
class AtslegasKarte {
public:
    AtslegasKarte(db::Connection& no, db::Connection& uz, const SinhronizacijasOpcijas& o, StatusaRinda s);
    static const QStringList& Tabulas();
    // The target key for a source key of one of the mapped tables; 0 and unknown keys give 1.
    int JaunaisISN(const QString& tabula, qint64 avotaIsn);
    // Copies a whole table or the rows `sql` selects (fixed text; DAT_NO/DAT_LIDZ bound from the
    // options); "NAV" copies nothing.
    void KopetKlasifikatoru(const QString& tabula, const QString& sql = {});
    // Copies the rows of the table the condition selects (its columns named plain or with the table's
    // name); an empty condition copies the whole table.
    void KopetKlasifikatoru(const QString& tabula, const db::Condition& nosacijums);
    // Rows of the table that were mapped to the default row because they could not be resolved.
    int UzNenoteikto(const QString& tabula) const { return m_uzViens.value(tabula); }
    int Pievienoti(const QString& tabula) const { return m_pievienoti.value(tabula); }
    // Copied order allocations whose order the target lacked yet: source order key -> allocation keys,
    // linked when the orders kind copies that order.
    QHash<qint64, QList<qint64>> GaidaPasutijumu;
    // The stored columns of a table of the target, in their order.
    const QStringList& MerkaKolonnas(const QString& tabula);

private:
    void Kopet(const QString& tabula, const QString& sql, const db::Params& p);
    int Atrast(const QString& tabula, const db::Query& avots);
    int Meklet(const QString& tabula, qint64 avotaIsn);
    int PievienotIerakstu(const QString& tabula, const db::Query& avots);
    // A matched goods or client row takes the source's data, as the options ask.
    void Atrasts(const QString& tabula, int merkis, const db::Query& avots);
    void Mainit(const QString& tabula, int merkis, const db::Query& avots, const QStringList& kolonnas);
    void Pievienot(const QString& tabula, qint64 avots, int merkis) { m_pari[tabula].insert(avots, merkis); }
    // A status line in the session's language, read once a run: the row lines come for every row.
    QString Teksts(const char* atslega, const char* lv, const QStringList& vertibas);

    db::Connection &m_no, &m_uz;
    const SinhronizacijasOpcijas& m_o;
    StatusaRinda m_s;
    QHash<QString, QHash<qint64, int>> m_pari;
    QHash<QString, QStringList> m_kolonnas;
    QHash<QString, int> m_uzViens, m_pievienoti;
    // the insert of each table's added rows, prepared at its first row
    QHash<QString, std::shared_ptr<RinduIevietosana>> m_ievietot;
    // the source row by its key, per table
    QHash<QString, std::shared_ptr<db::Query>> m_avotaRindas;
    QHash<QString, QString> m_teksti;
    SakritibuMeklesana m_meklet;
};

// The clients of the catalogue database the working database has no match for: those a receiving run
// that copies clients would add. Keys of the catalogue, by name.
std::vector<qint64> PievienojamieKlienti(db::Connection& katalogs, db::Connection& darba, int klientuSalidz);

// The stored columns of a table, in their order.
QStringList TabulasKolonnas(db::Connection& c, const QString& tabula);

// The source query of goods groups, goods or clients limited to those the period's documents of the
// checked kinds use; "NAV" for clients when no kind is checked.
QString KlasifikatoruAtlasesSQL(const QString& tabula, const SinhronizacijasOpcijas& o);

// The documents of one kind (header table O_PAVADZ, O_PAVOUT, O_PRATL_PAV, O_PARPAV, O_ATGPAV, O_APMAKS,
// O_PASPAV or O_PARCPV) of the period from `no` into `uz`: a document the target holds by its identity
// (date, number, client or departments) with the same total stays; a payment's allocations point to
// the target's waybills, orders or client of the same identity; any other replaces the target's documents of
// its identity, except one on a locked day or blocked from change. The kind is written in a transaction of
// its own, each document under a savepoint, and kept or left out whole: a refused statement or the answer No
// leaves it out. The kind's transaction also brings the current stock of the goods its documents move
// in line with the ledger, so a kept kind leaves the stock equal to its rebuild. False when the kind was left
// out. A pass that sends (`virziens` 2) takes only the documents of the departments chosen in the selection,
// a transfer when either of its ends is chosen. A target reduced to a day (AttirisanasDiena) takes no
// document dated before it, whose stock and debts its opening balances already hold: they are left out and
// counted in a status line naming the day. The user `l` is asked the synchronisation's right first (as
// VarSinhronizet, before anything is written).
bool KopetDokumentus(AtslegasKarte& k, db::Connection& no, db::Connection& uz, const Lietotajs& l,
                     const QString& galva, const SinhronizacijasOpcijas& o, const StatusaRinda& s,
                     const SaglabatJautajums& jautat, int virziens = 1);

// Every special price from `no` into `uz`: one whose identity (goods, client or department, kind,
// price number, validity) the target holds stays in the first mode; otherwise the target's of that
// identity are deleted once and every source row of it is added. Kept or left out whole. Asks `l` the
// synchronisation's right first, as KopetDokumentus.
bool KopetSpecCenas(AtslegasKarte& k, db::Connection& no, db::Connection& uz, const Lietotajs& l,
                    const SinhronizacijasOpcijas& o, const StatusaRinda& s, const SaglabatJautajums& jautat);

// One pass from `no` into `uz`: the classifiers the options ask for, in their fixed order, then the
// document kinds; with tikaiAtlasitie the chosen departments, groups, goods and clients alone. `virziens`
// is 1 when the pass receives, 2 when it sends. Throws SavienojumsZudis when a connection is lost, and
// core::Error when another workstation runs a whole-firm job on the target (the job lock, taken first),
// and DarbsAiznemts naming the run when the source's or the target's data reduction is unfinished.
// A pass run again after a kill goes on where the kept kinds end; run twice (adding only what is
// missing) it changes nothing the second time. A user `l` whom the synchronisation's right refuses
// (VarSinhronizet) gets TiesibuAtteikums before the target is touched.
void SinhronizetPasu(db::Connection& no, db::Connection& uz, const Lietotajs& l,
                     const SinhronizacijasOpcijas& o, const StatusaRinda& s,
                     const SaglabatJautajums& jautat = {}, int virziens = 1);

// The exchange with one catalogue database: opens the connections of each pass (the password and
// user from `veidne`, which also names the working database) and runs the passes as `l`. 1 when done,
// -1 when the entry is to be tried again.
int ProcessSagatavo(const KatalogaIeraksts& k, const db::ConnectParams& veidne, const Lietotajs& l,
                    const SinhronizacijasOpcijas& o, const StatusaRinda& s,
                    const SaglabatJautajums& jautat = {});

// The exchange with one catalogue entry, a failed pass (a database that would not open or went away)
// tried again up to o.meginajumi times in all; each failure adds "Pieslēgšanās mēiģinājums " and
// `meginajumi`, the count over the whole run, raised by one. False when the entry was given up.
bool SinhronizetIerakstu(const KatalogaIeraksts& k, const db::ConnectParams& veidne, const Lietotajs& l,
                         const SinhronizacijasOpcijas& o, const StatusaRinda& s,
                         const SaglabatJautajums& jautat, int& meginajumi);
