#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/core/Clock.h"
#include "platform/db/DataSet.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace db {
class Connection;
}

// What the act filter holds; the act list turns it into bound conditions.
struct ParcenFiltrs {
    QDate DatumsNo{1900, 1, 1}, DatumsLidz{3000, 1, 1};
    QString NrPavadz;
    int Nodala = 0;
    bool NodalaVisas = false;
    int PzVeids = 0; // 0 all, 1 repricing acts, 2 promotions
    QDate AktivaAkcijaDat = core::today();
    bool NeatlasitPecAkcijas = true;
    QString AkcijasVeids; // not kept between runs
};
// Registry key ParcenFiltrs; a missing value ends its group, the rest of the group keeps its default.
void IeladetParcenFiltru(ParcenFiltrs& f);
void SaglabatParcenFiltru(const ParcenFiltrs& f);

// The act list without its order, conditions bound into `p`. `lietotajaNodalas` is the user's
// comma list of departments (shorter than two characters: all).
QString ParcenAktuSql(const ParcenFiltrs& f, const QString& lietotajaNodalas, db::Params& p);
// The lines of the act :ISPARCPV, without order.
QString ParcenRinduSql();

// A stored order is used only as a list column (or "N_DEPART.GNOS") with its direction; the text
// after ORDER BY, the default order for anything else.
QString ParcenAktuKartiba(const QString& kartiba);
QString ParcenRinduKartiba(const QString& kartiba);
// A title click: the column ascending, unless the present order holds "ASCENDING".
QString NakamaParcenKartiba(const QString& lauks, const QString& tagadeja);

// The header of an act as the panel edits it.
struct ParcenGalva {
    int ISN = 0;
    QDate DATUMS;
    QString NR_PAVADZ;
    int ISNODALA = 0;
    QString KOMENTARS;
    int PZ_VEIDS = 0;
    QDate AKCIJA_NO, AKCIJA_LIDZ, AKCIJA_IEPC_NO, AKCIJA_IEPC_LIDZ;
    bool AKCNEDOTATL = false;
    QString AKCIJAS_VEIDS;
};
ParcenGalva LasitGalvu(db::Connection& c, int isn);

// A refused check: the message (translated under "Parcenosana") and the field to focus.
struct ParcenKluda {
    QString zina;
    QString fokuss; // object name, empty: unchanged
    int kods = 0;
};
std::optional<ParcenKluda> ParbauditGalvu(db::Connection& c, const ParcenGalva& g,
                                          const QString& lietotajaNodalas);
// The number as the window stores it: its first 15 characters, right-aligned to 15.
QString AktaNumurs(const QString& nr);
// Stores the act (a new one when ISN is 0) as one unit and logs it after, in the name of `lietotajs`;
// answers its key.
int SaglabatGalvu(db::Connection& c, ParcenGalva& g, const Lietotajs& l);
// Deletes the act and its lines as one unit, logged "D".
void DzestAktu(db::Connection& c, const Lietotajs& l, int isn);
// The promotion kinds stored so far, ascending.
QStringList AkcijuVeidi(db::Connection& c);

// One act line as the panel edits it.
struct ParcenRinda {
    int ISN = 0;
    int ISPRECE = 0;
    int KADA_CENA = 1;
    double DAUDZUMS = 0, CENA_NO = 0, CENA_UZ = 0, NODOKLIS = 0, NEWIEPCENA = 0, NEWIEPCENA_NO = 0;
};
ParcenRinda LasitRindu(db::Connection& c, int isn);
// The price number of a department's new lines: its CENKODS as a whole number, 1 below 1.
int NodalasJaunoRinduCenasNr(db::Connection& c, int nodala);
// The sale price now in force for the line: the department's special price of the number on the
// date when prices are kept per department, else the goods' price of that number (0 for a number
// outside 1..16).
double SpekaEsosaCena(db::Connection& c, const FirmasIestatijumi& f, int prece, int nodala, int cenasNr,
                      const QDate& datums);
// The markdown: (percent / 100 + 1) × the old price; 0 changes nothing (nullopt).
std::optional<double> NocenotaCena(double vecaCena, double procents);
// The goods found by an article typed into the line ("*" wildcards), else by a package barcode
// (then `iepakojums` holds it); 0 when none.
int AtrastPreciPecArtikula(db::Connection& c, const QString& teksts, QString& iepakojums);

// The line save. 1 saved; -1 no goods, -2 no quantity, -3 no act, -4 locked date, -5 the save
// failed (`kluda` holds the database's text). A new repricing line whose price differs from the
// one in force asks `jautat` (unless `klusi`); on Yes the line and the price change are one unit.
// `kluda` gets the message of a refused check.
using CenasJautajums = std::function<bool(const QString& jautajums)>;
int InsertInParcenosana(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, ParcenRinda& r,
                        int akts, bool klusi, const CenasJautajums& jautat, QString* kluda = nullptr);
// Deletes lines one by one, each with its "D" row; stops at the first that fails (false).
bool DzestRindas(db::Connection& c, const Lietotajs& l, int akts, const std::vector<qint64>& rindas);

// The data module of the register: the act list and the lines of the current act, on the shared
// transaction.
class TParcenosanaDati {
public:
    explicit TParcenosanaDati(db::Connection& c);
    db::Connection& conn() const { return *m_conn; }
    db::DataSet O_PARCPV, O_PARCPR;
    // Rebuilds the act list for the filter and order and stands on `isn` (0: the current act).
    // With `parlikt`, an act the filter hides moves the filter to its date after `zinojums`.
    // False when the list could not be opened (`kluda` gets the error text).
    bool MakeO_PAVADZSQL(ParcenFiltrs& f, const QString& lietotajaNodalas, const QString& kartiba, int isn,
                         bool parlikt, const std::function<void(const QString&)>& zinojums,
                         QString* kluda = nullptr);
    void MakeO_PARCPRSQL(int akts, const QString& kartiba);
    int TekosaisAkts() const;

private:
    db::Connection* m_conn;
};
