#pragma once
#include "platform/db/Condition.h"
#include "platform/db/DataSet.h"

#include <QDate>
#include <QString>
#include <functional>

namespace db {
class Connection;
class Transaction;
} // namespace db

// What a turnover form asks for. The conditions name the columns the selection dialog names: the
// department ones ISNODALA (NodalasWhere), ISNODALANO, ISNODALAUZ and ISKLIENT (PiegadatajiWhere,
// PircejiWhere) on the documents; the goods ones (PrecuGrupasWhere, KlientuWhere, ZovadeIsnWhere,
// Papild1Where to Papild3Where) ISPRGRUPA, ISPRKLIENT, N_KLPREC.ISN (or ISPRECE) and ISPAPILDGRUP1
// to 3 on the goods card. A column of the other kind is refused.
struct ApgrozijumaPieprasijums {
    QDate DatNo, DatLidz;
    int CenuPamats = 0;           // 0 purchase prices, 1 sale prices
    int PvnPamats = 0;            // 0 with VAT, 1 without
    int ApstiprinasanasVeids = 0; // 0 all, 1 approved, 2 unapproved
    int GrupesanasVeids = 1;      // 1 goods, 2 goods groups, 3 suppliers, 4 departments
    int KartosanasVeids = 0;      // 1 by goods name, else by article
    QString ArtikulaNr = QStringLiteral("1");
    int DaudzumaVeids = 0; // 0 units, 1 litres, 2 gross weight
    bool TikaiDaudzumi = false;
    // The inventory act form: the act date is the period (DatLidz = DatNo), the opening base may be
    // an act on that date, the optimised variant reads up to it with no period branches but the
    // acts', goods lines without LITRAZA and BRUTOSVARS, its own money expressions.
    bool AktaForma = false;
    bool PvnNoKartinas = false; // the act form's VAT rates from the goods card
    // The summary form: goods lines without LITRAZA and BRUTOSVARS, returns at sale prices by their
    // own price.
    bool SummaraForma = false; // goods lines of quantities
                               // only: no SUMMA, LITRAZA, BRUTOSVARS
    db::Condition NodalasWhere, NodalaNoWhere, NodalaUzWhere, PrecuGrupasWhere, KlientuWhere, ZovadeIsnWhere;
    db::Condition Papild1Where, Papild2Where, Papild3Where, PiegadatajiWhere, PircejiWhere;
};

// The opening base: one date for all goods (optimised; 01.01.1900 without an act), or per goods
// item and department.
struct SakumaBaze {
    bool optimizets = true;
    QDate datums{1900, 1, 1};
    // Per goods item the movements before the period come from the stock ledger; true reads them from
    // the document lines as before the ledger, which the checks hold the ledger to.
    bool noDokumentiem = false;
};

// The latest stock-taking act before the period among the chosen departments decides; when it is
// marked optimised, `jautat` asks whether to use it (true: yes).
SakumaBaze ApgrozijumaSakumaBaze(db::Connection& c, db::Transaction* tr, const ApgrozijumaPieprasijums& p,
                                 const std::function<bool()>& jautat);

// Always one base date, without a question: that act's date whether marked optimised or not,
// else 01.01.1900.
SakumaBaze ApgrozijumaOptimizetaBaze(db::Connection& c, db::Transaction* tr,
                                     const ApgrozijumaPieprasijums& p);

// One row per goods item (per department and goods item with the department grouping), ordered by the
// select list up to the goods key: for each of the fourteen branches FLAG n its quantity Dn and, but
// for the quantities-only journals, its money Sn (0 where the branch has no lines).
struct ApgrozijumaSql {
    QString teksts;
    db::Params parametri;
};
ApgrozijumaSql ApgrozijumaVaicajums(const ApgrozijumaPieprasijums& p, const SakumaBaze& baze);
inline constexpr int ApgrozijumaZari = 14;

// Whether the request names its rows per department (the department grouping).
bool ApgrozijumsPaNodalam(const ApgrozijumaPieprasijums& p);
// Whether the forms read the request through LasitApgrozijumu: over every department from a base per
// goods item, where nearly every goods item has rows, so that one read of all the cards names them more
// cheaply than the statement's lookup per item. Over chosen departments the statement names the fewer
// items it has, whatever the base: even a base per goods item, which reads each item's whole history
// there, leaves most goods items of the firm without rows in one department, and all their cards read
// would cost more than the figures. So does the optimised base of an act over every department: only the
// goods moved since the act have rows (a third of the firm's for a month half a year after it), and the read
// of every card left the figures waiting for it.
bool ApgrozijumuLasitSalocot(const ApgrozijumaPieprasijums& p, const SakumaBaze& baze);
// The statement's rows, with its columns and in its order, read as two statements: the branches' rows
// summed here into each goods item's column pairs as they come, then the goods named and ordered by
// one read of their cards. The engine sums a conditional column per row many times more slowly than
// this. With the department grouping the rows are
// named per department: false, nothing read.
bool LasitApgrozijumu(db::Connection& c, db::Transaction* tr, const ApgrozijumaPieprasijums& p,
                      const SakumaBaze& baze, std::vector<db::FieldDef>& lauki,
                      std::vector<std::vector<db::Value>>& rindas);
// The column names Dn and Sn of branch n.
const QString& ApgrozijumaDaudzums(int flag);
const QString& ApgrozijumaSumma(int flag);

// A row's fourteen branches folded by `salocit(flag, quantity, money)` and summed; the money is 0
// where the row has none. `Rinda` is anything with field(name).asDouble().
template <typename Rinda, typename Salocit>
auto SalocitRindu(Rinda& r, bool arSummu, Salocit salocit) -> decltype(salocit(1, 0.0, 0.0)) {
    decltype(salocit(1, 0.0, 0.0)) k{};
    for (int f = 1; f <= ApgrozijumaZari; ++f) {
        const double d = r.field(ApgrozijumaDaudzums(f)).asDouble();
        const double s = arSummu ? r.field(ApgrozijumaSumma(f)).asDouble() : 0.0;
        if (d != 0 || s != 0) k += salocit(f, d, s);
    }
    return k;
}

// The label text of the approval choice.
QString ApstiprinasanasTeksts(int veids);

// One row folded into the turnover columns by its FLAG.
struct ApgrozijumaKolonnas {
    double SAK_ATLIK = 0, SANEMTS = 0, PARV_UZ = 0, IZRAKST = 0, PARV_NO = 0, ATGR = 0, BEIG_ATLIK = 0;
    double S_SAK_ATLIK = 0, S_SANEMTS = 0, S_PARV_UZ = 0, S_IZRAKST = 0, S_PARV_NO = 0, S_ATGR = 0,
           S_BEIG_ATLIK = 0;
    ApgrozijumaKolonnas& operator+=(const ApgrozijumaKolonnas& o);
};
ApgrozijumaKolonnas SalocitApgrozijumu(int flag, double daudzums, double summa, double litraza,
                                       double brutosvars, int daudzumaVeids);

// One row folded for the balances journals: transfers in count as received, transfers out as sold.
struct AtlikumuKolonnas {
    double SAK_ATLIK = 0, SANEMTS = 0, IZRAKST = 0, ATGR = 0, BEIG_ATLIK = 0;
    AtlikumuKolonnas& operator+=(const AtlikumuKolonnas& o);
};
AtlikumuKolonnas SalocitAtlikumam(int flag, double daudzums);

// One row folded for the summary form: transfers in count as received, out as sold, with their money.
ApgrozijumaKolonnas SalocitSummarai(int flag, double daudzums, double summa);
