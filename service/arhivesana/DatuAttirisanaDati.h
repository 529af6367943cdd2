#pragma once
#include "service/arhivesana/ArhivesanaDati.h"

#include <QDate>
#include <QString>
#include <QStringList>

struct Lietotajs;
namespace db {
class Connection;
struct ConnectParams;
} // namespace db
namespace ui {
struct IProgress;
}

// Data reduction: after an archive copy of the whole database, the balances of a day are carried
// forward (goods as 'AUTO' opening receiving waybills of each department, dated D, holding the stock
// of D−1 at its last purchase price; clients as their opening balances at the close of D−1, dated
// D−1) and every document dated before D is deleted. Each department's opening waybills, the client
// balances and each lot of deleted documents is one unit, committing with its mark in
// O_ATTIRISANAS_SOLI, so a run stopped or killed anywhere and started again with the same D ends as
// an uninterrupted one, and a second run changes nothing. Once deleting has begun no department is
// carried any more. A run that deletes takes a department's opening lines into the ledger in the unit
// that removes its older ledger rows, and recounts its current stock there, so between any two units
// the current stock is what the firm has and as the ledger stands (a run that keeps the old documents
// takes them in as it carries); a run that deleted no days ends with the current stock recounted over
// every key. It takes the whole-firm job lock first and marks its start and its end there, so a run
// stopped, or whose workstation died, is named with its day to every workstation (NepabeigtieDarbi)
// until a run to that day reaches its end; a run to another day is refused meanwhile.

struct AttirisanasParametri {
    QDate datums; // D
    bool preces = true, klienti = true, dzest = true;
    int iepCena = 0;     // 0 the last purchase price, 1 the average (stock-taking) cost
    int pardCenasNr = 1; // which of PARDCENA1..13 the opening lines take
    // the archive copy made (or checked) before the run: named as the way back while the run is unfinished
    QString kopija;
};

// The archive copy: the backup tool writes the working database into a folder of the run's own beside
// the archive that only the owner may enter (core::PrivateSideFolder), the restore makes the archive
// database of it there, and the database takes the archive's name only when the restore ended with 0.
// Both by argument list, the password in their environment only. The backup file and a half-made
// database go with the folder on every end; the archive database is the owner's only.
struct AttirisanasKopija {
    QString datuBaze, lietotajs, parole;
    QString arhivs; // the archive database file
    GbakKomanda kopija, atjaunosana;
};
// Empty when made; otherwise what went wrong, for the clerk. A copy of a server's database is made by
// that server where the database is (the backup streamed by its service manager straight into a restore
// by the same one, so no file of the firm passes through the workstation's disk): the server owns and
// reads it, and every workstation reaches it through the server. `arhivs` is then a server's path
// (AttirisanasKopijasVieta), restored under its own name, since no workstation may rename a server's file.
QString VeidotAttirisanasKopiju(const AttirisanasKopija& k, ui::IProgress& progress);
// The archive copy's place for the database `datuBaze`, as a database any workstation of the firm
// reaches: of a server's database, a path on that server (the clerk types the server's path, or the
// whole "server/port:path" a message named), else the local file's whole path.
QString AttirisanasKopijasVieta(const QString& datuBaze, const QString& lauks);
// Whether the copy at `vieta` is there: a server's attached through the server as `p`'s user, a local
// one on this computer's disk.
bool AttirisanasKopijaIr(const db::ConnectParams& p, const QString& vieta);
// The backup file's name in a folder: the archive's bare name up to its first point, ".CPY".
QString AttirisanasKopijasFails(const QString& izvadesMape, const QString& arhivs);
// Whether the archive holds the working database's documents dated before D: the same number of each
// kind after a fresh copy (`svaiga`), at least as many in an archive made by an earlier run. Empty
// when it does; otherwise why not.
QString ParbauditArhivu(db::Connection& darba, const db::ConnectParams& arhivs, const QDate& d, bool svaiga);

// How many of the projects' attachments (O_PROJ_IZM) name a document dated before `datums`: the run's
// deletion takes those documents, and the projects then show them no more, so the clerk is asked first.
int ProjektuSaitesPirms(db::Connection& c, const QDate& datums);

// The tables the reduction writes: those whose indexes a run after an unfinished one makes sure of
// before it writes anything (PrasitPilnusIndeksus).
QStringList AttirisanasTabulas();

// The day of the last run begun and not ended (stopped or killed; an empty date when none is known), which
// only a run to the same day may finish; what the lock's mark names such a run by; the refusal of a run
// to another day meanwhile.
QDate NepabeigtasAttirisanasDiena(db::Connection& c);
QString NepabeigtasAttirisanasVards(const QDate& d);
QString CitaAttirisanasDiena(const QDate& nepabeigta);
// The archive copy the unfinished run's mark names (made before its first write, on whichever workstation
// ran it), empty when it names none.
QString NepabeigtasAttirisanasKopija(db::Connection& c);
// A rerun's refusal when the unfinished run's copy is not where it says (`kopija`, made on the computer
// `dators`): a new copy now would hold the half-reduced firm, never the way back.
QString NepabeigtasKopijasNav(const QString& kopija, const QString& dators);
// The computer whose run the unfinished mark names (the last holder of the reduction's lock).
QString NepabeigtasAttirisanasDators(db::Connection& c);

// The run on `c` in the name of `lietotajs` (core::Error when another workstation runs a whole-firm
// job, or while a run to another day is unfinished), each line of its log also appended (UTF-8) to
// `zurnalaFails`.
void Attirit(db::Connection& c, const Lietotajs& l, const AttirisanasParametri& p,
             const QString& zurnalaFails, ui::IProgress& progress);
