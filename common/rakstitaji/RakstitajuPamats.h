#pragma once
#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "common/data/Lietotajs.h"
#include "common/data/RakstitajuTiesibas.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Value.h"
#include <utility>
#include <vector>

namespace db {
class Connection;
}

namespace rakstitaji {

class SummasVelak;

constexpr int MeginajumuSkaits = 5;
constexpr int MeginajumuPauze = 1000; // milliseconds between attempts

// The wait between attempts; tests replace it to count the pauses instead of sleeping.
std::function<void(int ms)>& Pauze();

// Attempts of a save that another workstation's lock refuses (a stock row it is changing): the
// save's own work is undone before each pause, so nothing is held while it waits.
constexpr int KonfliktaMeginajumi = 30;
// The short random pause after the lock conflict of attempt `meginajums`, longer as attempts grow.
void KonfliktaPauze(int meginajums);

// The user's name as the audit columns hold it.
QString AuditaVards(const ::Lietotajs& l);
QString TF(bool v);
// Not given: a date whose day number is at most `robeza` (the zero date and 01.01.1900).
bool DatumsDots(const QDate& d, int robeza = 10);
QDate NullesDatums();
QDate Datums1900();
// The key in the first column of the first row, 0 when there is none (the finders).
int PirmaAtslega(db::Connection& c, const QString& sql, const db::Params& p);
// A reference that is 0 or has no row in its table becomes the catch-all key 1.
int AtslegaVaiViens(db::Connection& c, const QString& tabula, int atslega);

using Kolonnas = std::vector<std::pair<QString, db::Value>>;
// INSERT of the columns (names fixed in the writers' code, values bound), the new key from the insert.
int Ievietot(db::Connection& c, const QString& tabula, const Kolonnas& kolonnas);
// Whether writing `kolonnas` over the stored row `isn` of `tabula` would change a column, by the
// data layer's stored-value rule; the edit stamps EDITKODS and EDITDAT are passed over. A row that is
// gone counts as changed. So a save can leave an untouched row alone.
bool RindaMainitos(db::Connection& c, const QString& tabula, int isn, const Kolonnas& kolonnas);

// A stock movement of a written row, as ZovadeKustibaProc makes it for a document line (mode 1).
struct Kustiba {
    int prece = 0;
    int nodala = 0;
    double daudzums = 0;
    QString nelegaliz;
    QDate datums;
};

// One writer's document: everything it writes stays in the shared transaction of its connection until
// Saglabat(); a writer that is destroyed without it leaves nothing behind. Its rows and their log
// rows are written in the user's name. The header totals of its
// lines are computed once at Saglabat() (SummasVelak) instead of by the triggers after every line.
// Its kind names the right a new header or line needs (RakstitajuTiesibas): a user without it gets
// the refusal before the first row, whoever called the writer.
class DokumentaSaglabasana {
public:
    DokumentaSaglabasana(db::Connection& c, const ::Lietotajs& l, RakstitajaVeids veids);
    ~DokumentaSaglabasana();
    DokumentaSaglabasana(const DokumentaSaglabasana&) = delete;
    DokumentaSaglabasana& operator=(const DokumentaSaglabasana&) = delete;
    // Starts the document. Its lines' stock rows are moved together as the save's last step, in the
    // order of the goods keys, so another workstation finds them held only while the save commits and
    // two saves never hold each other's rows crosswise: a caller that caps its lines at the stock left
    // reads the current stock before it starts and counts what its lines take itself.
    void sakt();
    // Moves the kept stock rows and keeps the document. A stock row another workstation holds throws
    // Konflikts at once, the movements undone and the document still open for its writer's end to undo:
    // the document's rows are held, so only a retry of the whole unit may pause.
    void Saglabat();
    bool sakta() const { return m_save.has_value(); }
    db::Connection& savienojums() const { return m_c; }
    // The user's name as the audit columns hold it.
    const QString& lietotajs() const { return m_lietotajs; }
    // The user the writer was given, for what the user decides beyond the name (the goods it may add).
    const ::Lietotajs& lietotajaDati() const { return m_lietotajaDati; }
    // A row written into the started document: its header's totals wait for Saglabat().
    void Ierakstita(const QString& tabula, const Kolonnas& kolonnas);
    // Whether a stock-taking act may stop a movement of the department on the date (AktsPecDatuma),
    // asked once per document: its lines share department and date.
    bool AktiIespejami(int nodala, const QDate& datums);
    // Whether the movement of a row written now waits for Saglabat().
    // Not started, the line belongs to its caller's own unit and moves its stock as it is written.
    bool KustibasVelak() const { return sakta(); }
    // The movements of a written row, kept for Saglabat().
    void Atlikt(const std::vector<Kustiba>& kustibas);
    // Throws TiesibuAtteikums unless the user may add this kind's documents and lines.
    void PrasitJaunu() const;

private:
    db::Connection& m_c;
    ::Lietotajs m_lietotajaDati;
    QString m_lietotajs;
    std::optional<db::SaveScope> m_save;
    std::unique_ptr<SummasVelak> m_summas;
    std::map<std::pair<int, QDate>, bool> m_akti;
    std::vector<Kustiba> m_kustibas;
    RakstitajaVeids m_veids;
};

// The movements in the order of goods, department and approval, each as ZovadeKustibaProc makes it for
// a document line; `aktiIespejami` tells whether a stock-taking act may stop a movement of the
// department on the date. A row another workstation holds throws Konflikts naming its goods; the
// movements made before it stay in the caller's transaction for the caller's save to undo.
void KustetSakartotas(db::Connection& c, std::vector<Kustiba> kustibas,
                      const std::function<bool(int nodala, const QDate& datums)>& aktiIespejami);

// Another workstation kept a row the save changes (the stock row of the goods) through every
// attempt; nothing of the save stays. The message is the clerk's and names the goods.
class Konflikts : public core::Error {
public:
    // The goods are named as the connection reads them.
    Konflikts(db::Connection& c, int prece);
    int prece() const { return m_prece; }

private:
    int m_prece;
};

// Writes a whole document with `dokuments` inside one save. When another workstation's lock
// refuses a row of it, the whole document is undone, so nothing is held during a short random
// pause, and `dokuments` runs again from its start (KonfliktaMeginajumi times in all); a line
// refused by its data is refused alone as before. Inside it a writer's row does not wait on a lock
// itself: the conflict comes straight here. After the last attempt Konflikts reaches the caller.
void SaglabatAtkartojot(db::Connection& c, const std::function<void()>& dokuments);
// Runs `vieniba`, which opens its own save scope (so a refused attempt is undone before the pause),
// again while another workstation's lock refuses it: short random pauses, KonfliktaMeginajumi
// attempts, then Konflikts naming the goods `prece` answers. Other errors leave at once. While it can
// run the unit again, the unit is a db::RetryScope: a row held elsewhere comes straight here.
void AtkartotPecKonflikta(db::Connection& c, const std::function<void()>& vieniba,
                          const std::function<int()>& prece = {});

// One row a writer writes: its INSERT, its "J" row and `pec` (the line's stock movement or price
// changes) as one unit; its `kustibas` are kept for the document's save, or made in the unit when no
// started document holds the row.
struct Rinda {
    QString tabula; // also names the insert in reports: "O_PAVOUT" -> "O_PAVOUTInsert"
    Kolonnas kolonnas;
    QString numurs; // the document number for the log
    QDate datums;
    int prece = 0;
    QString piezimes;
    std::function<void(int isn)> pec;
    std::vector<Kustiba> kustibas;
};

// The row under a savepoint, up to five attempts one second apart; a failed attempt is undone
// before the next. A lock conflict is no fault of the row and never refuses it: inside
// SaglabatAtkartojot, a started document or any other open save of the connection it is thrown at
// once as Konflikts, so nothing written before waits with it and the whole unit is written again or
// not saved rather than saved without the line; only a row written with nothing else held is tried
// again alone after short random pauses before Konflikts is thrown. The row goes to the connection
// of `dokuments`; once it is started, the row's header totals wait for its Saglabat(). After the last failure
// an "E" row goes to the self-committing connection and the error report (section `klase`, key
// "<table>InsertM1", Latvian `kludasTeksts`) is shown unless `kludasLogs` is false; its text comes back
// through `teksts`. Answers the new key, 0 when the row was refused. Errors other than core::Error leave at
// once, the row undone.
int IerakstitRindu(DokumentaSaglabasana& dokuments, const Rinda& r, const QString& klase,
                   const QString& kludasTeksts, bool kludasLogs = true, QString* teksts = nullptr);
// Many rows of one table, each as IerakstitRindu writes it, in blocks of rows that go to the
// database as one statement each. A block the database refuses is undone and its rows go one by
// one through IerakstitRindu, so a refused row is retried, undone and reported alone as there.
// Rows with `pec`, and a handful of rows, always go one by one. Answers the keys in order, 0 for a refused
// row.
std::vector<int> IerakstitRindas(DokumentaSaglabasana& dokuments, const std::vector<Rinda>& rindas,
                                 const QString& klase, const QString& kludasTeksts);
// IerakstitRindas for a writer's gathered rows, which it empties; `pedeja` becomes the last key.
std::vector<int> IerakstitSavaktas(DokumentaSaglabasana& dokuments, std::vector<Rinda>& rindas, int& pedeja,
                                   const QString& klase, const QString& kludasTeksts);
// The row tried once: an error undoes it and reaches the caller.
int IerakstitVienreiz(DokumentaSaglabasana& dokuments, const Rinda& r);

// The "J" row of a written row, in the document's transaction.
void Ierakstits(const DokumentaSaglabasana& dokuments, const QString& numurs, const QString& tabula,
                int prece, const QString& piezimes, int isn, const QDate& datums);

// A line without a header: shows the translated message and answers false.
bool GalvaIr(int galva, const QString& sadala = QStringLiteral("o_pavadz"),
             const QString& atslega = QStringLiteral("NoXLSfaila1Click2"),
             const QString& teksts = QStringLiteral("Nav izveidota pavadzīmes galva !!!"));

} // namespace rakstitaji
