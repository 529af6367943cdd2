#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/core/Clock.h"
#include "platform/db/Value.h"
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class Connection;
class Query;
} // namespace db

// The goods list of the minimums window: which goods, filtered and ordered how.
struct MinimumaAtlase {
    int rezims = 1; // 1 minimums, 2 sales, 3 transfer from sales, 4 sales and buyers' orders
    int nodala = 0, prGrupa = 0, piegadatajs = 0;
    bool apaksgrupas = false;
    bool filtrs = false;
    QString atrais;
    bool kartotPecGrupas = false;
    QString kartiba; // stored; only the window's own orders reach the statement
};

// The group and every group below it at any depth; a cycle in the tree ends the walk.
std::vector<int> MinimumaApaksgrupas(db::Connection& c, int grupa);
// The order of a clicked column title.
QString MinimumaKartibaPecLauka(const QString& lauks);
// The ORDER BY of the list: the group order when asked, else a stored order of the window's own,
// else by article and name.
QString MinimumaDrosaKartiba(const MinimumaAtlase& a);
// The statement of the list (parts A, B in mode 4, C in mode 1) and its parameters.
QString MinimumaSql(db::Connection& c, const MinimumaAtlase& a, db::Params& p);
// The position of the quick search: the first row whose article equals the text, else the first
// whose name starts with it, letter case ignored; -1 when none.
int MinimumaAtrastRindu(const QStringList& artikuli, const QStringList& nosaukumi, const QString& teksts);

// Per-goods sums read once per rebuild.
using PrecuSummas = QHash<int, double>;
// Sales and transfers out of the department in the period (both days included).
PrecuSummas MinimumaRealizets(db::Connection& c, int nodala, const QDate& no, const QDate& lidz);
// Open quantities of the department's buyers' orders.
PrecuSummas MinimumaPircPasutijumi(db::Connection& c, int nodala);

// The window's inputs of the quantity computation.
struct MinimumaIevade {
    int rezims = 1, nodala = 0, piegadatajs = 0, nodalaUz = 0, pasPiegSk = 0;
    QDate no, lidz;
    QString koeficients;
    int apalosana = 0; // 0 minimum order, 1 box, 2 pallet
    bool nemtNostJauPasutito = false;
    const PrecuSummas* realizets = nullptr;
    const PrecuSummas* pircPasutijumi = nullptr;
    QDate sodien = core::today();
};

// A row of the list as the computation reads it.
struct MinimumaPrece {
    int ISN = 0;
    std::optional<double> SKKASTE, SKPALETE;
    double ATLIKUMS = 0, KLAS_MIMIM = 0, NODOKLIS = 0, PIEGSK = 0, MIN_PASUT = 0;
    QString GABALPRECE;
};

// The computed columns; an unset one is empty in the grid.
struct PasutMinimumaRinda {
    QString PaleteKaste;
    double AtlikumsShow = 0, Minimums = 0, Cena = 0, JauPasutits = 0, Daudzums = 0;
    std::optional<double> CenaValuta, Realizets, RealizetsPasutPerioda, PasutNoPirc, DaudzumsPeletes;
    std::optional<int> ArtikulaNr;
    QString NedeluSkaits;
};

// The quantity to order per goods row; its statements are prepared once per set of inputs. The sale
// price is the one the user and the firm's settings give.
class MinimumaAprekins {
public:
    MinimumaAprekins(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                     const MinimumaIevade& ievade);
    ~MinimumaAprekins();
    MinimumaAprekins(const MinimumaAprekins&) = delete;
    MinimumaAprekins& operator=(const MinimumaAprekins&) = delete;
    PasutMinimumaRinda rinda(const MinimumaPrece& p);

private:
    db::Connection& m_c;
    Lietotajs m_l;
    FirmasIestatijumi m_f;
    MinimumaIevade m_iv;
    double m_koef = 1;
    bool m_koefIr = false;
    std::unique_ptr<db::Query> m_minimums, m_jaunaka, m_pasutijumaRinda, m_vecaka, m_atverti;
};
