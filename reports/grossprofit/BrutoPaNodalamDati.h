#pragma once
#include "platform/db/Condition.h"
#include "platform/ui/Busy.h"
#include "reports/ramis/PrecuAtlase.h"

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Transaction;
} // namespace db

// The breakdown definition of the gross profit by departments: the captions of the fixed columns to
// show, then the department entries "ISNODALA_<key>_<DAUDZ|IEP|PARD|BRUTO>", each entry enclosed in
// "|". What is read back is parsed, never trusted: a department entry counts only with an integer key
// and one of the four suffixes; anything else that starts "ISNODALA_" is dropped.
struct AtverumaIeraksts {
    qint64 nodala = 0;
    QString veids;             // "DAUDZ", "IEP", "PARD", "BRUTO"
    QString nosaukums() const; // the entry, also the name of its field and column
};
struct AtverumaDefinicija {
    QStringList lauki; // captions of the fixed columns, as written
    std::vector<AtverumaIeraksts> nodalas;
    bool tuksa() const { return lauki.isEmpty() && nodalas.empty(); }
    bool raditLauku(const QString& virsraksts) const { return lauki.contains(virsraksts); }
    // The department keys, each once, in the order of the entries: "5,15".
    QString AtverumaNodalas() const;
    bool arBruto() const;
};
AtverumaDefinicija ParsetAtverumu(const QString& izveletieLauki);
// Fixed captions first, then the department entries, each enclosed in "|".
QString AtverumaTeksts(const AtverumaDefinicija& d);

// The departments' entries as the dialog offers them: every department but 1, by name, four kinds.
struct AtverumaNodala {
    qint64 isn = 0;
    QString nosaukums;
};
std::vector<AtverumaNodala> AtverumaNodalasSaraksts(db::Connection& c);
// The list label of a department entry ("Realiz.daudz. ", "Iep.summa ", "Pārd.summa ", "Bruto peļņa ")
// and the grid title of its column.
inline const char* const AtverumaVeidi[] = {"DAUDZ", "IEP", "PARD", "BRUTO"};
QString AtverumaEtikete(const QString& veids);
QString AtverumaVirsraksts(const QString& veids, const QString& nodala);

// What the list reads: the period, the goods filter, the sort and the breakdown.
struct BrutoPieprasijums {
    QDate DatNo, DatLidz;
    db::Condition atlase; // PrecuAtlasesNosacijums on "N_KLPREC.ISPRKLIENT"
    Kartosana kartosana;
    AtverumaDefinicija definicija;
};

// The list's own fields, which a title click may sort by.
QStringList BrutoSarakstaLauki();
struct BrutoSql {
    QString teksts;
    db::Params parametri;
};
// The list statement: every sales line of the period whatever its department and approval, summed
// per goods item, driven from the waybills' date index.
BrutoSql BrutoSarakstaSql(const BrutoPieprasijums& p);

// How many of the list's sales lines have no cost price yet (0 or none): their cost is not in the
// figures until the cost-price run gives it.
BrutoSql BrutoBezPasizmaksasSql(const BrutoPieprasijums& p);

// The row figures' statements: one department's sales per goods item over the period, and every goods
// group's gross profit in the definition's departments.
BrutoSql BrutoNodalasSql(const BrutoPieprasijums& p, qint64 nodala);
BrutoSql BrutoGrupuSql(const BrutoPieprasijums& p);

// The sums of one goods item.
struct BrutoSummas {
    double DAUDZUMS = 0, IEP_SUMMA = 0, REALIZ_SUMMA = 0;
    double BRUTO_SUMMA() const { return REALIZ_SUMMA - IEP_SUMMA; }
    double vertiba(const QString& veids) const;
};

// The "%" column: the row's gross profit as a share of its sales without VAT; empty without sales.
std::optional<double> BrutoProcentsNoRealizacijas(double brutoSumma, double realizSumma);

// The row figures of a whole list, read once per load: each department of the definition in one
// grouped statement, every goods group's gross profit in the definition's departments in one more.
class BrutoRinduAprekins {
public:
    // Ticks per statement and stops at a tick when asked (core::Cancelled), half read: read into a
    // fresh one and take it over only when it is whole.
    void ielasit(db::Connection& c, db::Transaction* tr, const BrutoPieprasijums& p,
                 ui::IProgress& gaita = ui::noProgress());
    QString Kategorija(qint64 isParent) const { return m_kategorijas.value(isParent); }
    // The entry's value for the goods item; 0 without sales there.
    double nodalasVertiba(const AtverumaIeraksts& e, qint64 prece) const;
    // The row's gross profit as a share of its group's in the definition's departments (every
    // department when the definition names none); empty when the definition has departments but no
    // gross-profit entry, or when the group's is 0.
    std::optional<double> BrutoProcentsGrupa(qint64 grupa, double brutoSumma) const;

private:
    QHash<qint64, QString> m_kategorijas;
    QHash<qint64, QHash<qint64, BrutoSummas>> m_nodalas; // department -> goods -> sums
    QHash<qint64, double> m_grupas;
    bool m_arBruto = false;
};

// Placement and definition in the registry key "Software\Tolvern\Kalnavo\BrutoPaNodalam".
inline const QString BrutoPaNodalamAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\BrutoPaNodalam");
