#pragma once
#include "common/data/RakstitajuTiesibas.h"
#include <QDate>
#include <QHash>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Connection;
}
struct Lietotajs;

// The free stock of goods in a department: the approved current stock less what buyers' orders of
// the department have approved and not yet shipped (a line with either quantity empty adds
// nothing); never below 0.
double BrivaisDaudzums(db::Connection& c, int prece, int nodala);

// What a sales waybill line may take: a service any quantity, other goods the department's current
// stock of every kind.
double IzrakstamaisAtlikums(db::Connection& c, int prece, int nodala);

// Which buyers' order lines the approval window lists.
struct ApstiprinasanasAtlase {
    QDate no, lidz;
    int pircejs = 0;   // 0: every buyer
    bool visi = false; // "Visi": every buyer whatever is chosen
    int atlasePec = 0; // 0 unapproved quantity, 1 unshipped quantity
    QString kartiba;   // from ApstiprinasanasKartiba; empty: by buyer
    // the free stock by the period rule (PieejamaisDaudzums) instead of the department's
    bool brivaisPeriodam = false;
    bool visasNodalas = false; // the period rule over all departments
};

// One listed line with its order, buyer and stock figures.
struct ApstiprinasanasRinda {
    int isn = 0, isprece = 0, isprecagents = 0, isnodala = 0, isklstrv = 0, isagents = 0, isklient = 0,
        ismasina = 0, isapmaksveids = 0, banknr = 0;
    QString pircejs, prece, artikuls, nrPavadz, strukturv, sanempersona, komentars;
    double daudzums = 0, cena = 0, atlaide = 0;
    double atkrDaudz = 0;             // empty as 0
    std::optional<double> neatkrauts; // empty when either quantity is
    double apstiprinDaudz = 0;        // read afresh by the line's key
    double brAtlikums = 0, tekAtlikums = 0;
    QDate datums;
};

// The sort of a clicked column title: only the window's own sorts.
QString ApstiprinasanasKartiba(const QString& lauks);
std::vector<ApstiprinasanasRinda> ApstiprinasanasSaraksts(db::Connection& c, const ApstiprinasanasAtlase& a);

// Stores a typed approved quantity of a line at once, committed; text that is not a number is
// refused with core::Error and nothing is stored.
void SaglabatApstiprinDaudz(db::Connection& c, const Lietotajs& l, int isn, const QString& teksts);

// A typed number into one column of an order line ("APSTIPRIN_DAUDZ" or "CENA"), committed at once;
// text that is not a number is refused with core::Error and nothing is stored, and so is a user who
// may not edit orders (TiesibuAtteikums).
void SaglabatRindasSkaitli(db::Connection& c, const Lietotajs& l, int isn, const QString& kolonna,
                           const QString& teksts);
// The shipped quantity of an order line written with its waybill: inside the caller's save, kept or
// undone with it. It asks the new right of the waybill's kind `veids` (sales or receiving) the caller
// writes, so whoever may write that waybill ships the line.
void UzstaditAtkrauto(db::Connection& c, const Lietotajs& l, RakstitajaVeids veids, int isn, double daudzums);

// The waybill quantities the clerk gathers, one per buyer and goods pair: two lines of one buyer for
// the same goods share one.
class PZDaudzumi {
public:
    double iestatit(int klients, int prece, double daudzums) {
        m_d.insert({klients, prece}, daudzums);
        return daudzums;
    }
    double dabut(int klients, int prece) const { return m_d.value({klients, prece}, 0.0); }
    bool tukss() const { return m_d.isEmpty(); }

private:
    QHash<std::pair<int, int>, double> m_d;
};

// The "mailto:" links of the e-mail buttons, each part percent-encoded. Buyers: one per non-empty
// address of each buyer's structural units; managers: one per goods group with recipients.
QStringList PircejuEpasti(db::Connection& c, const std::vector<int>& rindas);
QStringList MenedzeruEpasti(db::Connection& c, const std::vector<int>& rindas);
