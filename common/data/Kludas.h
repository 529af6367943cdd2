#pragma once
#include <QString>
#include <exception>

struct Lietotajs;
namespace core {
class Error;
}
namespace db {
class Connection;
}

// Stores a failure in O_ERRORINFO on `c` in the name of `user` and shows it:
// "KĻŪDA FUNKCIJĀ :<tag> PAZIŅOJUMS : <message>". `detail` (a failed statement and the engine's words)
// goes into the error row, never on screen. When the row cannot be stored because the connection to the
// server is lost, the one message is that loss in the clerk's words. A write the database refused while a
// killed run holds the firm, whose engine's words a window put into `message` or `detail`, is said in the
// hold's words alone (AizturetasFirmasVardi), a warning with no error row.
void MyErrorHandle(db::Connection& c, const QString& user, const QString& tag, const QString& message,
                   const QString& detail = {});
// A failure caught as an exception: a refusal of the user's rights (TiesibuAtteikums) or a job another
// workstation is running (DarbsAiznemts) is said as it is, a warning without the function's tag and without
// an error row, since nothing failed, and so is a save the database refused while a killed run holds the firm
// (AizturetasFirmasVardi); any other is stored and shown as above, the database's detail in the row only. A
// lost connection to the server is its one message, the engine's words in the program's log only.
void MyErrorHandle(db::Connection& c, const QString& user, const QString& tag, const std::exception& e);
// A refusal said as it is, once, whatever the window would put before a failure: the user's rights
// refusing a write (TiesibuAtteikums), a job another workstation runs (DarbsAiznemts) or a save refused
// while a killed run holds the firm (in the words `c` tells the hold by now, AizturetasFirmasVardi), shown
// as a warning as MyErrorHandle shows it; true then, false for any other failure, which the caller words
// itself.
bool RaditAtteikumu(db::Connection& c, const std::exception& e);
// A window's first command that would write what a killed data reduction holds ("Jauns", "Labot", a line's
// add, a delete): while the run holds the firm, its words said once as a refusal is said
// (AizturetasFirmasZina, as the login says them) and true, so the command goes no further and nothing is
// asked, numbered or written; false otherwise.
bool AtteiktAizturetaFirma(db::Connection& c);
// Shows a failure as MyErrorHandle does, storing nothing.
void RaditKludu(const QString& tag, const QString& message);
// Whether a failure's words are the engine's own: a statement the database refused, not worded for a
// clerk by the database layer nor one of our procedures' refusals. Those words and the statement
// belong in the error log only.
bool DzinejaVardi(const core::Error& e);
// The clerk's words for a failure: its own (a refusal while a killed run holds the firm in the words of
// AizturetasFirmasVardi), unless they are the engine's; then the engine's words and
// the statement go into the error row on `c` (in `user`'s name, under `tag`) and `neizdevas`, what
// failed as the clerk is told it, stands in their place.
QString KlerkaKludasTeksts(db::Connection& c, const QString& user, const QString& tag, const core::Error& e,
                           const QString& neizdevas);
// Stores one failure row on `c` in the name of `user`, in a transaction of its own committed at once,
// so it never commits (or loses) the caller's unfinished work. A row that cannot be written is shown,
// unless the connection to the server is lost (then it goes to the program's log).
void InsertErrorDB(db::Connection& c, const QString& user, const QString& tag, const QString& message);
// Cancels the statements of the transaction that a lock-conflict message names, on `c`.
// Only the administrator may do it (others get core::Error); the step is logged in the user's name.
void NoveerstLockConflict(db::Connection& c, const Lietotajs& l, const QString& message);
// The application's title, written with every stored failure.
QString ProgrammasNosaukums();
