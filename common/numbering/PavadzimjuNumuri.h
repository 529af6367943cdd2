#pragma once
#include "platform/core/Error.h"
#include <QDateTime>
#include <QString>
#include <functional>

namespace db {
class Connection;
}
struct Lietotajs;

// The user's answer when a waybill number is taken already: keep it, take the next free
// number, or do not save (also when the question is closed without an answer).
enum class PZNumuraIzvele { Paturet = 1, Nakamais = 2, NeSaglabat = 3 };
// Asks that question; the window supplies it (JautatAtkartotuPZNumuru), tests script it.
using PZNumuraJautajums = std::function<PZNumuraIzvele()>;

// Before a sales (kind 1) or return (kind 2) waybill is saved: 0 go on with `numurs` as it now
// stands, -10 do not save. Own key 0 or less: a new document. A duplicate is put to `jautat`;
// without one it is refused.
int PZNumursUnikals(db::Connection& c, QString& numurs, const QString& serija, int savaAtslega, int veids,
                    const PZNumuraJautajums& jautat);
// The same for transfer waybills.
int ParvPZNumursParbaudit(db::Connection& c, QString& numurs, const QString& serija, int savaAtslega,
                          const PZNumuraJautajums& jautat);

// The documents whose numbers a range holds: sales waybills and returns share range 1, transfer
// waybills have range 2.
enum class PZDokuments { Pardosana = 1, Atgriezsana = 2, Parvietosana = 3 };
// Whether another document of the range already has the number (own key 0 or less: a new one).
bool PZNumursAiznemts(db::Connection& c, PZDokuments kas, const QString& numurs, const QString& serija,
                      int savaAtslega);
// A document's number as the last step of its save, just before its header row is written (or, for
// a document written whole, after its lines): the range and series are locked in the save's
// transaction, so no other workstation passes the same check before this save commits or rolls
// back, and the number is checked as PZNumursUnikals checks it (a duplicate put to `jautat`).
// 0: go on with `numurs` as it now stands; -10: do not save.
int PZNumursPedejais(db::Connection& c, PZDokuments kas, QString& numurs, const QString& serija,
                     int savaAtslega, const PZNumuraJautajums& jautat);
// That step's lock alone, for a writer that checks its numbers by its own rule.
void PZSlegtDiapazonu(db::Connection& c, PZDokuments kas, const QString& serija);
// A number changed by that last step written into a document already in the database: its header
// and the log rows of the header and its lines written under the old number.
void PZNumursIerakstit(db::Connection& c, PZDokuments kas, int galva, const QString& numurs);
// `jautat` asked at most once however often a save runs again after a lock conflict; the first
// answer stands for every attempt.
PZNumuraJautajums PZJautatVienreiz(PZNumuraJautajums jautat);

// Locks the numbering row of a range (O_PZ_NUMURI.VEIDS) and series in `c`'s transaction, making the
// row first when it is missing (in a transaction of its own on `c`, committed at once, so that every
// workstation locks the same row). A row another workstation holds is not waited for inside a save,
// which holds what it wrote: inside a db::RetryScope its lock conflict (db::Error) goes up to the
// retry; in another save NumuruDiapazonsAiznemts carrying `aiznemts` is thrown. Outside any save it is
// asked for again after short pauses for up to 20 seconds, then that is thrown.
struct NumuruDiapazonsAiznemts : core::Error {
    using core::Error::Error;
};
void SlegtNumuruDiapazonu(db::Connection& c, int diapazons, const QString& serija, const QString& aiznemts);

// A sales waybill's number as its series writes it: with a series, a number shorter than 6
// characters is padded on the left with "0"; without one it stays as it is.
QString PZNumursArSeriju(const QString& numurs, const QString& serija);

// A number the program gives a document of a numbered register (`tabula` as PZLielakaNumuraSql names
// them) in `serija` (stock-taking and repricing acts: in the register), written as that series writes
// its numbers: `numurs`, a whole number, with zeros in front to the width of the series' greatest whole
// number when that one is written so, as it stands when that one is written without (a series 1, 2, 3
// goes on with 4, not 000004); `ierastais`, the register's own way, while the series holds no whole
// number yet or its greatest is too wide to tell.
QString NumursKaSerija(db::Connection& c, int tabula, const QString& numurs, const QString& serija,
                       const QString& ierastais);
// That for a sales waybill, whose own way is PZNumursArSeriju's.
QString PZNumursKaSerija(db::Connection& c, const QString& numurs, const QString& serija);

// A number and series given to a new waybill.
struct PZNumurs {
    QString Numurs, Serija;
};
// The next number of the sales register's plain counter `tekPZNr` in `serija`, or, with
// `jaunakaSerija` and an empty `serija` (a workstation without a series of its own), in the series of
// the newest waybill: the counter, moved past the series' greatest whole number when it does not reach
// beyond it (a new workstation, or one whose counter fell behind another's; a counter set ahead by the
// clerk stays), written as the series writes its numbers (PZNumursKaSerija). `tekPZNr` is left after
// it.
PZNumurs PZSkaititajaNumurs(db::Connection& c, int& tekPZNr, const QString& serija, bool jaunakaSerija);

// A copied document's number: the source's, trimmed, with "-KOPIJA", cut to 15 characters.
QString KopijasNumurs(const QString& numurs);

// The next number of a range (1: sales waybills with returns to suppliers, 2: transfers) and
// series: the greatest number that is a whole number, plus 1; numbers such as "1000/K" are
// passed over. Taken in the shared transaction under the range's lock, so no other
// workstation gets the same number until this one commits or rolls back; a lock held
// elsewhere as SlegtNumuruDiapazonu meets it. `atbilde` 0, or -10 with the number "0" when no whole
// number was found.
QString NakamaisPZNumurs(db::Connection& c, int diapazons, const QString& serija, int& atbilde);
// The next number of range 1 and `serija` for a sales waybill written under an empty number, taken
// as the last step of its save (after its lines, stock and totals, just before the commit): the range
// stays locked only while the save commits, not while its lines are written. The number goes to the
// header and to the document's log rows; it is returned, with `atbilde` as NakamaisPZNumurs gives it.
QString PieskirtPZNumuruPedejo(db::Connection& c, const Lietotajs& l, int pavadzime, const QString& serija,
                               int& atbilde);
// The greatest whole number among the sales waybills and returns of range 1 (of the series when
// one is given), read without the range's lock; 0 when there is none.
qint64 LielakaisPZNumurs(db::Connection& c, const QString& serija);
// The query behind it for one table (1 sales waybills, 2 returns, 3 transfers, 4 orders, 5 stock-taking
// acts and 6 repricing acts, which have no series; a repricing act's number is stored right-aligned
// in blanks, so its trimmed number counts and is returned), with or
// without a series (parameters :NO and :LIDZ bound the series' index keys). It reads one
// entry of a numbering index; the benchmark and the tests check its plan.
QString PZLielakaNumuraSql(int tabula, bool arSeriju);

// Lines total with VAT in the waybill's currency, rounded to cents.
double PavadzimesSummaValuta(db::Connection& c, int pavadzime);
// Throws core::Error (the text for the user) when the header's sum without VAT differs from the
// lines by more than 0.05: the caller must not save.
void CheckIzrUDF(db::Connection& c, int pavadzime);
// Recomputes the header sums that disagree with their lines (0 or less: every waybill), commits.
void SaskanotPavadzimesSummas(db::Connection& c, int pavadzime);
void PavadzimesSummuProc(db::Connection& c, int pavadzime);
QDateTime PasutijumaDatums(db::Connection& c, const QString& numurs, int klients);
// Fills the waybill's posting accounts from its department's posting map; does not commit.
void IeliekNodalasKontejumus(db::Connection& c, int pavadzime);
// Locks a printed waybill on `c`; with `arIznemumu` a user `l` exempt from the lock after printing locks
// nothing, and a user without the right to change sales waybills never locks one.
// Commits (a savepoint inside a caller's save); with `savaTransakcija` in a transaction of its own, so
// nothing pending in the shared one is committed with it.
void BloketPavadzimi(db::Connection& c, const Lietotajs& l, int pavadzime, bool arIznemumu = true,
                     bool savaTransakcija = false);
// Keeps a cash-register sale line that could not be booked, in the name of `lietotajs`; commits.
void IerakstitNeiegajusoRindu(db::Connection& c, const QString& lietotajs, int pavadzime,
                              const QString& kasesNr, const QString& artikuls, double daudzums, double cena,
                              const QString& kasesTips);
