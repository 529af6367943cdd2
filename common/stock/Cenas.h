#pragma once
#include "platform/db/Value.h"
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace db {
class Connection;
class Transaction;
} // namespace db
namespace ui {
struct IProgress;
} // namespace ui

// The VAT rate of a goods row as stored: a rate outside 1..100 counts as none.
inline double PrecesPVNLikme(double nodoklis) {
    return nodoklis < 1 || nodoklis > 100 ? 0 : nodoklis;
}

// Rate of the currency on the day: the newest rate set on or before it; 1 without one or for 0.
double ValutasKurss(db::Connection& c, const QString& valuta, const QDate& datums);
// An expression's value on the newest inflow line (receipt, or a strictly newer transfer in);
// department 0 = every department. Expressions are the keywords "PARD_APGR" and "PARD_CENA",
// the known price expressions, or a plain column of the line table; anything else is refused.
// `tr`: the transaction to read in (a report's snapshot); none: the shared one. `nulles`: transfer
// lines whose stored price counts as none (a run about to price them again).
double PedejaIepirkumaCena(db::Connection& c, int prece, int nodala, const QString& sanemsanasIzteiksme,
                           const QString& parvietosanasIzteiksme, const QDate& datums,
                           db::Transaction* tr = nullptr, const QSet<qint64>* nulles = nullptr);
// PedejaIepirkumaCena of every goods item with an inflow into the department (0: any) before the day
// after `datums`, read in two statements; an item missing has none (0).
QHash<int, double> PedejasIepirkumaCenas(db::Connection& c, int nodala, const QString& sanemsanasIzteiksme,
                                         const QString& parvietosanasIzteiksme, const QDate& datums,
                                         db::Transaction* tr = nullptr);
// The same for the goods keys `preces` (first to last) alone, through the lines' goods index: a job that
// reads every department's prices a range of goods at a time shows its progress between two.
QHash<int, double> PedejasIepirkumaCenas(db::Connection& c, int nodala, const QString& sanemsanasIzteiksme,
                                         const QString& parvietosanasIzteiksme, const QDate& datums,
                                         std::optional<std::pair<int, int>> preces,
                                         db::Transaction* tr = nullptr);
// The newest non-zero purchase price (with VAT when arPvn is not 0); department 0: receipts only.
// `nulles`: transfer lines whose stored price counts as none (a run about to price them again).
double ZovadeCenaArPVN(db::Connection& c, int prece, int nodala, int arPvn, const QDate& datums,
                       const QSet<qint64>* nulles = nullptr);
// The greatest value of a receipt column ("DAT_SANEM") over the goods' receipts in the department.
QDateTime PedejaSanemsanasVertiba(db::Connection& c, int prece, int nodala, const QString& izteiksme);
double SanemsanasCenaSertifikatam(db::Connection& c, int prece, int sertifikats);
// Sale price in the department by its price number (or its special price when department
// prices are kept as special prices: `pardCenasAr`, the firm's PARDCENASAR); goods 0: found by the article.
double NodalasCena(db::Connection& c, bool pardCenasAr, const QString& artikuls, int prece, int nodala,
                   const QDate& datums);
// The price that a price formula with <TOKENS> gives for the goods on `c`. A formula that cannot be
// worked out is told to `zinot` (the window shows it) and gives 0.
// `nesaglabatas`: goods columns already worked out but not yet written; they stand in for the row's.
// `vertibas`: the goods' values as SpecialasCenasVertibas() read them, for several formulas of one goods
// item between two writes of its row; else they are read.
double SpecialaCena(db::Connection& c, const QString& formula, int prece, int cenasNr, double uzcenojums,
                    const std::function<void(const QString&)>& zinot = {},
                    const QHash<QString, double>* nesaglabatas = nullptr,
                    const QHash<QString, db::Value>* vertibas = nullptr);
// The goods card's columns a price formula's tokens read, by name.
QHash<QString, db::Value> SpecialasCenasVertibas(db::Connection& c, int prece);
// A number and a variant compared as the platform compares variants (digits in text as the number).
bool VariantVienads(int skaitlis, const QVariant& vertiba);
// Unit cost of W units valued on the newest inflows after passing over P; the layers go to `rindas`.
double InventarizacijasCena(db::Connection& c, int prece, int nodala, QStringList& rindas,
                            const QDate& datums, double parlaistais, double rindasDaudzums,
                            double vertejamais);
// One goods item for InventarizacijasCenas, with InventarizacijasCena's P, Q and W.
struct InventarizacijasPrece {
    int prece = 0;
    double parlaistais = 0, rindasDaudzums = 0, vertejamais = 0;
};
struct InventarizacijasVertiba {
    double cena = 0;
    QStringList rindas;
};
// InventarizacijasCena for a whole list of goods in the department: the inflow layers are read for
// the list at once (a few statements, not two per item); the results follow the list's order.
// `tr`: the transaction to read in (a report's snapshot); none: the shared one.
std::vector<InventarizacijasVertiba> InventarizacijasCenas(db::Connection& c, int nodala, const QDate& datums,
                                                           const std::vector<InventarizacijasPrece>& preces,
                                                           db::Transaction* tr = nullptr);
// True when a promotion act covers the goods on the day; department 0 or less: any department.
bool PedejaisParcenosanasAkts(db::Connection& c, int prece, int nodala, const QDate& datums);

// One inflow layer of a goods item: a receipt day, a return day, an act's price and so on, with the
// keys the layers are walked by (newest first; of one moment an act's price by its lines, then the kind).
struct FifoSlanis {
    QDateTime datums;
    double kartiba = 0; // an act price's mean line key, else 0
    int veids = 0;      // 0 act, 1 receipt, 2 buyer's return on a sales waybill, 3 transfer in, 4 return
    double summa = 0, daudzums = 0;
};
// InventarizacijasCena's valuation: W units (Q when W is 0) valued on the layers newest first
// (`nakamais` gives each, then none) after passing over P; `pedeja` gives the last purchase price
// where the layers give none (or P is below zero).
InventarizacijasVertiba FifoVertet(const std::function<const FifoSlanis*()>& nakamais, double P, double Q,
                                   double W, const std::function<double()>& pedeja);

// The FIFO layers of goods in departments for a walk over a period's lines in date order: each goods
// item's layers from its opening act before the period to the period's end are read once (for many
// goods of a department in a few statements), and a line's cost is then worked out in memory exactly as
// InventarizacijasCena works it out for its day, acts inside the period opening the later days. A line
// the walk prices that is itself a layer (a priced transfer in, a buyer's return) is told to `pievienot`,
// so the later lines see it as the database would.
class FifoSlani {
public:
    FifoSlani(db::Connection& c, const QDate& no, const QDate& lidz);
    ~FifoSlani();
    FifoSlani(const FifoSlani&) = delete;
    FifoSlani& operator=(const FifoSlani&) = delete;

    // Reads the layers of the goods in the department (those not read yet), ticking `progress` (nothing
    // stepped) at each statement and every thousand rows, so a long read keeps the window painted and
    // can be stopped.
    void lasit(int nodala, const QList<int>& preces, ui::IProgress* progress = nullptr);
    // InventarizacijasCena of the goods in the department on the day; goods not read yet are read first.
    InventarizacijasVertiba vertet(int prece, int nodala, const QDate& datums, double parlaistais,
                                   double rindasDaudzums, double vertejamais);
    // A layer written since the read: `veids` 2 a buyer's return on a sales waybill, 3 a transfer in.
    void pievienot(int prece, int nodala, const QDateTime& datums, int veids, double summa, double daudzums);
    // Transfer lines and sales lines whose stored cost the later reads take as none: a run pricing
    // every line again writes each new cost over the old one, and takes a key out once it is written
    // (the caller keeps the sets).
    void nulles(const QSet<qint64>* parvietosanas, const QSet<qint64>* pardosanas) {
        m_nullesParv = parvietosanas;
        m_nullesPard = pardosanas;
    }

private:
    struct Pari;
    db::Connection& m_c;
    QDate m_no, m_lidz;
    std::unique_ptr<Pari> m_pari;
    const QSet<qint64>* m_nullesParv = nullptr;
    const QSet<qint64>* m_nullesPard = nullptr;
};
