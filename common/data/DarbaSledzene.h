#pragma once
#include "platform/core/Error.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace db {
class Connection;
class Error;
class Transaction;
} // namespace db

// The kinds of job that one workstation at a time may run. A job that rewrites the whole firm also
// takes `Firma`, so two such jobs of different kinds never run at once either.
namespace DarbaVeidi {
inline const QString Firma = QStringLiteral("FIRMA");
inline const QString Sinhronizacija = QStringLiteral("SINHRONIZACIJA");
inline const QString DatuAttirisana = QStringLiteral("DATU_ATTIRISANA");
inline const QString Apvienosana = QStringLiteral("APVIENOSANA");
inline const QString Pasizmaksa = QStringLiteral("PASIZMAKSA");
inline const QString Izlidzinasana = QStringLiteral("IZLIDZINASANA");
inline const QString Parrekins = QStringLiteral("PARREKINS");
} // namespace DarbaVeidi

// The refusal: another workstation runs the job. Windows say it as it is (MyErrorHandle), not as a fault.
class DarbsAiznemts : public core::Error {
public:
    using core::Error::Error;
};

// The job lock, held while it lives: a job that changes many documents at once, or reads a peer's
// file into the firm, takes its kind's lock before it reads anything, so a second workstation is
// refused with a message naming the job, who runs it and since when, and nothing of it runs twice.
// The lock is an uncommitted row update in a transaction of its own on `c`: the engine frees it
// whenever that connection ends, so a lock left by a killed or crashed workstation is taken over by
// the next one, through the server and on the embedded engine alike. A refusal comes after a wait of a
// few seconds, in which a dead holder's hold is freed. The kind has two rows: a workstation taking
// the lock takes both and keeps the first, and the holder moves its hold to the other row in a new
// transaction every second or so as its saves end, so no transaction of the lock stays open for the
// job's whole run (the engine would collect nothing replaced since it began). The same connection
// taking a kind it already holds (a job calling another) shares the hold.
//
//     DarbaSledzene slegs(c, user, DarbaVeidi::Sinhronizacija, "Datu sinhronizācija", true);
//     ... the job's units, each committed with its done-marker ...
class DarbaSledzene {
public:
    // Throws DarbsAiznemts ("Šo darbu pašlaik veic cita darba vieta (…)") when another connection holds
    // `veids` (or the firm, with `visaFirma`). `darbs` names the job for that message. A job that counts
    // the firm's figures again from its documents (the kinds `Parrekins`, `Pasizmaksa`, `Izlidzinasana`,
    // `Apvienosana`, `Sinhronizacija`) is refused the same way while a data reduction is unfinished
    // (NepabeigtaAttirisanaTeksts), unless this connection runs that reduction.
    DarbaSledzene(db::Connection& c, const QString& lietotajs, const QString& veids, const QString& darbs,
                  bool visaFirma = false);
    ~DarbaSledzene();
    DarbaSledzene(const DarbaSledzene&) = delete;
    DarbaSledzene& operator=(const DarbaSledzene&) = delete;

    // Frees the lock before the object ends.
    void atbrivot();

    // For a job that can be run again after a kill: marks, committed, that a run of it began. A holder
    // killed before `atzimetBeigas()` leaves the mark, and every workstation is told of the job
    // (`NepabeigtieDarbi`) until a run of it reaches its end; a run that ends otherwise (stopped,
    // refused by its data) leaves the mark as it found it, since its clerk knows of it. `kopija` names the
    // archive copy of the whole database the job made (or checked) before its writes, if any: the
    // workstations that find the run unfinished name it as the way back (`NepabeigtoDarbuZinas`).
    // `darbs`, when given, names the run in the mark instead of the lock's name (a reduction its day), so
    // the workstations that find it unfinished say which run to finish.
    void atzimetSakumu(const QString& kopija = {}, const QString& darbs = {});
    // For a job whose stopped run leaves the firm as half-done as a killed one: a stop leaves the run
    // marked unfinished too, named as a killed run is, until a run of it reaches its end.
    void nepabeigtsArApturot();
    // For a job whose killed run leaves the firm unfit to write stock over (the data reduction): from
    // atzimetSakumu until a run reaches its end, a holder that dies (killed, a power cut, its computer
    // gone) holds every movement of stock on every workstation (AizturetaFirma); a run that lets go of
    // the lock otherwise (stopped, refused) leaves the hold as it found it. Called before atzimetSakumu.
    void aizturetNogalinot();
    // Whether the job's last run before this one never reached its end (read before atzimetSakumu).
    bool bijaNepabeigts() const;
    // The run reached its end: the mark goes, committed at once.
    void atzimetBeigas();

    // How long, in seconds, a second workstation waits for the hold before it is refused: long enough
    // for the engine to free the hold of a workstation killed a moment ago (its deadlock timeout, 2 s
    // on the embedded engine; a server notices a killed client as its connection drops).
    static int& gaidaGonesTuretajuS();
    // How often, in milliseconds at least, the hold moves to the kind's other row (at the end of a save
    // of the holder's connection): while it stays in one transaction the engine collects no row version
    // that any workstation replaces.
    static qint64& atjaunosanasMs();

    // Whether this process holds `veids` on `c` itself: a run going on here is no unfinished one.
    static bool turetsSeit(db::Connection& c, const QString& veids);

private:
    struct Turejums;
    std::shared_ptr<Turejums> savs() const;
    QList<std::shared_ptr<Turejums>> m_turejumi;
};

// The names of the jobs (as their lock names them) whose last run marked its start, lost its holder
// (the holder's connection is gone and its lock free) and never reached its end, or was run again only
// to be stopped. A run still going on any workstation, this one among them, is not named. Reads a
// moment of the monitoring tables and, for a holder they do not show, tries its lock, waiting as long
// as a workstation taking it over would.
QStringList NepabeigtieDarbi(db::Connection& c, const QString& veids = {});
// Throws what a job of kind `veids` meets while a data reduction is unfinished (DarbsAiznemts with
// NepabeigtaAttirisanaTeksts), unless this connection runs the reduction or the job itself: a window
// refuses so before it asks its questions, and the job's lock refuses the same way.
void AtteiktPirmsNepabeigtasAttirisanas(db::Connection& c, const QString& veids);
// A job's name as its lock's row stores it (Latvian, "Datu attīrīšana uz 01.12.2026"), in the session's
// language with its values in their places; a name the program does not store is returned as it is.
QString DarbaNosaukumaTeksts(const QString& darbs);
// What a recount is told while the reduction `darbs` (as NepabeigtieDarbi names it, with its day) is
// unfinished: that the documents hold both its carried lines and the older ones, and to finish it first.
QString NepabeigtaAttirisanaTeksts(const QString& darbs);
// What a workstation says of such a job: "<job> netika pabeigta: palaidiet to vēlreiz".
QString NepabeigtaDarbaTeksts(const QString& darbs);
// What a workstation says of each such job (NepabeigtieDarbi): NepabeigtaDarbaTeksts, and for a job that
// made an archive copy before its writes, how to return to it should the database be found damaged.
QStringList NepabeigtoDarbuZinas(db::Connection& c, const QString& veids = {});
// A job's archive copy as a person finds it: a server's (a "server/port:path" database) by its path on
// that server and the server's name, a file of a workstation's own disk by its path and, where known, the
// computer `dators` that made it.
QString KopijasVieta(const QString& kopija, const QString& dators = {});
// The run (its name with its day) that holds the firm: a data reduction whose workstation died in its
// middle and that no run has finished since. Empty when none does, while it runs on a workstation alive,
// and on the connection that runs it.
QString AizturetaFirma(db::Connection& c);
// What every write of what the reduction rewrites is told while `darbs` (as its lock's row stores it) holds
// the firm: the run in the session's language with its day, everything held (the documents that move
// stock, orders, payments, the clients' opening balances and the deletion of clients) on every
// workstation until it ends, and that the administrator ends it by running it again.
QString AizturetaFirmaTeksts(const QString& darbs);
// What a workstation is told while a run holds the firm (AizturetaFirmaTeksts, or AizturetaNeredzotTeksts
// where its database user cannot see whether the run's workstation lives, or AizturetaDzivaTeksts where
// the monitoring tables leave out a holder whose lock is held), empty when nothing holds.
QString AizturetasFirmasZina(db::Connection& c);
// What a workstation is told while a run marked holding goes on elsewhere but the monitoring tables do not
// show its connection (the embedded engine can leave out another program's idle one): the database refuses
// this workstation's writes of what the run rewrites as if the run had died, until it ends.
QString AizturetaDzivaTeksts(const QString& darbs);
// What a workstation whose database user cannot see other users' attachments is told while a reduction is
// marked holding: it may run on another workstation or be dead, so nothing it rewrites is saved here.
QString AizturetaNeredzotTeksts(const QString& darbs);
// The words of the database's refusal of a write while a run holds the firm, as `c` tells the hold now
// (AizturetasFirmasZina, so a save says what the login says: a live run the monitoring tables leave out
// as going on), or, where the hold ended since, as the refusal names it; empty for any other failure.
QString AizturetasFirmasVardi(db::Connection& c, const db::Error& e);
// The same for the text of a failure already worded (a message with the engine's words in it).
QString AizturetasFirmasVardi(db::Connection& c, const QString& kluda);
// Such a refusal throws DarbsAiznemts with AizturetasFirmasVardi; any other failure returns, for the
// caller to handle.
void AizturetasFirmasAtteikums(db::Connection& c, const db::Error& e);
// What the login says of the firm's unfinished jobs (NepabeigtoDarbuZinas): a hold first, and then the
// held run no more as one to run again; the way back to a job's archive copy (the database's file, the
// copy's path, the engine's tools) to the administrator alone, since the steps are his.
QStringList PieteiksanasZinas(db::Connection& c, bool administrators);
