#pragma once
#include "common/rakstitaji/SummasVelak.h"
#include "platform/db/Condition.h"
#include "platform/db/SaveScope.h"
#include "service/pasizmaksa/IepCenSadDati.h"

#include <QElapsedTimer>
#include <QString>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// What the cost-price steps share: the document kinds' tables, the period and selection SQL and
// the batched save.
namespace iepcensad {

// One document kind: lines L joined to header H and goods N_KLPREC.
struct Veids {
    const char* rindas;
    const char* galva;
    const char* saite;
    const char* cena;
    const char* nodala; // the header's department the cost is taken in
};
inline constexpr Veids kParvietosana{"O_PARPRC", "O_PARPAV", "ISPARVPAV", "CENA", "ISNODALANO"};
inline constexpr Veids kIzrakstisana{"O_PRCOUT", "O_PAVOUT", "ISPAVOUT", "IEP_CENA", "ISNODALA"};
inline constexpr Veids kAtgriesana{"O_ATGPRC", "O_ATGPAV", "ISATGPAV", "IEP_CENA", "ISNODALA"};
inline constexpr Veids kAtlikumi{"O_PRATL_PRC", "O_PRATL_PAV", "ISPRATLPAV", "IEP_CENA", "ISNODALA"};

// Whether a buyer's return's new cost differs from its old one by more than any report can show.
inline bool CitaAtgriesanasCena(double jauna, double veca) {
    return std::abs(jauna - veca) > 1e-9;
}

// The full set adds the extra groups to the short one (department, goods, group, supplier).
enum class Kopa { Pilna, Isa };

// The SQL and the parameters of one statement's restrictions.
struct Ierobezojumi {
    QString sql;
    db::Params params;
};

// " FROM L JOIN H JOIN N_KLPREC WHERE" the header's date in the period (the whole last day).
QString No(const Veids& v);
// " AND (L.cost = 0 OR L.cost IS NULL)"
QString BezCenas(const Veids& v);
// The lines a step of mode `rezims` prices: those without a cost, in mode 2 every line the run marks
// (AtzimetCenojamas) as well.
QString Cenojamas(const IepCenSadParametri& p, const Veids& v, int rezims);
// Marks every line a step of mode 2 prices again (the kind's lines of the selection `a`, services left
// out when the run leaves them out) in `kopa`: nothing is cleared, each line's new cost is written over
// its old one in its batch, so a stop or a kill leaves every line a cost.
void AtzimetCenojamas(IepCenSadVide& v, const Veids& veids, const Ierobezojumi& a, QSet<qint64>& kopa);
// The run's set of marked lines of the kind.
QSet<qint64>& Nulles(IepCenSadVide& v, const Veids& veids);
// The services condition when the run leaves services out.
QString Pakalpojumi(const IepCenSadParametri& p);
// The selection's conditions for the kind, each after " AND ".
Ierobezojumi Atlase(const IepCenSadParametri& p, const Veids& v, Kopa kopa);
// The period's parameters DAT_NO and DAT_BEIG (the day after the last).
db::Params Periods(const IepCenSadParametri& p);

// The period a calendar month at a time, the first and the last month cut to the period.
std::vector<std::pair<QDate, QDate>> Menesi(const QDate& no, const QDate& lidz);

// Runs `q` over the period a month at a time (its DAT_NO and DAT_BEIG bound to each month), `rinda` for
// each row, ticking the progress at each month and every thousand rows: one statement over a year of
// the firm's lines sorts for many seconds before its first row, with the window unpainted and deaf to
// Stop. A statement ordered by the date first gives its rows in the order of one over the whole period.
// `dalas`: each month in that many parts of whole days, for a statement whose month still sorts for
// seconds (one grouped by the day gives the same groups).
void PaMenesiem(IepCenSadVide& v, db::Query& q, const std::function<void(const db::Query&)>& rinda,
                int dalas = 1);

// The step's operation-log row: its tag and mode, the period and the selection's names.
void Zurnals(IepCenSadVide& v, const QString& tags, int rezims, const QString& grupuUzraksts);

// The keys IestatitVisiem binds into one statement: well under the engine's limit on an IN list, and
// a block runs in a fraction of a second at the firm's size.
inline constexpr qsizetype kTirisanasBloks = 1000;

// Every line (L.ISN) of the kind the restrictions give gets `vertiba` (an SQL expression over N_KLPREC)
// as its cost: the keys read a month at a time, then a block of kTirisanasBloks keys a statement, the
// progress stepped by the block's lines, all in one save.
void IestatitVisiem(IepCenSadVide& v, const Veids& veids, const QString& vertiba, const QString& ierobezojumi,
                    const db::Params& params);

// Writes costs in saves of at most 200 lines and at least one a second, so that a stopped or failed
// run keeps its finished batches and a rerun for lines without a cost goes on from there. The batch's
// documents are summed once as it is kept: the totals trigger summed a whole document again for each
// of its lines.
class Partija {
public:
    explicit Partija(db::Connection& c) : m_c(c) {}
    // Before a write: opens the batch's save when none is open.
    void pirms();
    // After a write of a line of the kind in the document `galva`: closes the batch when it is full or a
    // second old.
    void pec(const Veids& veids, int galva);
    // Keeps the open batch.
    void beigt();

private:
    db::Connection& m_c;
    std::optional<db::SaveScope> m_save;
    std::optional<rakstitaji::SummasVelak> m_summas; // after the save: ends before it
    QElapsedTimer m_laiks;
    int m_rindas = 0;
};

} // namespace iepcensad
