#pragma once
#include "platform/db/Condition.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace db {
class Connection;
class Transaction;
} // namespace db

// The four Intrastat declarations: arrivals in the short (1A) and the full (1B) form, dispatches in the
// short (2A) and the full (2B) form.
enum class IntrastatVeids { Ieved1A, Ieved1B, Izved2A, Izved2B };

// What a declaration is made of: the period, the approval choice (0 all, 1 approved, 2 unapproved
// documents), the selection on the bare columns ISNODALA, ISKLIENT, ISKLGRUPA, ISAGENTS and ISPRECE,
// and for arrivals the seven (KN code, supplier country) boxes and the choice to value the goods at
// their 3rd extra price.
struct IntrastatPieprasijums {
    IntrastatVeids veids = IntrastatVeids::Ieved1A;
    QDate no, lidz;
    int apstiprinasana = 0;
    db::Condition nodalas, klienti, klientuGrupas, agenti, preces;
    std::array<QString, 7> knKodi, valstis;
    bool nemt3Cenas = false;
};

// One line of a declaration. `valsts`/`valstsKods` are the supplier's country in arrivals and the
// buyer's in dispatches; `summaBezParrekin` is 1B's invoiced amount without the included other costs,
// spread by the exclusion pairs.
struct IntrastatRinda {
    QString knKods, intrastatC, intrastatD, izcValsts, izcValstsKods, valsts, valstsKods, pvnKods, darijums,
        transports, piegade;
    double netto = 0, daudzums = 0, summa = 0, citasIzmaksas = 0, summaBezParrekin = 0;
};

// Lines on a sheet of the statistics office's form; the row code of the survey file counts them.
inline constexpr int IntrastatRindasLapa = 15;

// The whole statement of the declaration, its ORDER BY included, with its parameters bound into `p`.
// The selection is qualified per select: each part of a union reads its own document tables.
QString IntrastatVaicajums(const IntrastatPieprasijums& p, db::Params& parametri);

// The declaration's lines, read in `lasisana`. In 1B each filled (KN code, country) pair leaves out that
// code's lines of that supplier country and spreads their amount over the country's other lines (factor
// 1 + removed / remaining); a pair that would leave its country no line changes nothing and goes into
// `palikusi` (KN code, country) for the clerk to be told.
std::vector<IntrastatRinda> IntrastatRindas(db::Connection& c, db::Transaction& lasisana,
                                            const IntrastatPieprasijums& p,
                                            std::vector<std::pair<QString, QString>>* palikusi = nullptr);

// The respondent as the settings hold it, for the title page and the survey file.
struct IntrastatRespondents {
    QString nodoklaNr, regNr, nosaukums, adrese, darbibasAdrese, telefons, fakss, epasts, vaditajs,
        aizpilditajs;
    // The host of the statistics office's survey namespace; empty: no survey file can be written.
    QString aptaujasHosts;
};
IntrastatRespondents LasitIntrastatRespondentu(db::Connection& c, db::Transaction& lasisana);

// The form's code in the survey file ("Ievedums-1A") and its file's name ("Intrastat1AIeved.xml").
QString IntrastatAptaujasKods(IntrastatVeids v);
QString IntrastatFailaVards(IntrastatVeids v);
// The form's printed title ("Ievedums - Intrastat - 1A").
QString IntrastatVirsraksts(IntrastatVeids v);

// The survey file's cells of one line in column order: column letter and value.
std::vector<std::pair<QString, QString>> IntrastatSunas(IntrastatVeids v, const IntrastatRinda& r);

// The filler's name split at its first blank: the first name before it, the last name after it; a name
// without one is all last name.
std::pair<QString, QString> IntrastatVardsUzvards(const QString& vards);

// Writes the survey file of the lines whole to `cels` (code page 1257, CR LF, tab indents); the year and
// month are those of `no`. core::Error when the namespace host is empty or the file cannot be written.
void RakstitIntrastatXml(const QString& cels, IntrastatVeids v, const IntrastatRespondents& r,
                         const QDate& no, const std::vector<IntrastatRinda>& rindas);
