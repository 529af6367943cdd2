#pragma once
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace db {
class Connection;
}
struct Lietotajs;
struct FirmasIestatijumi;

// One picked goods item: the quantity and the unit price with VAT as the list showed it.
struct IzveletaPrece {
    int ZovadeISN = 0;
    double Daudzums = 0;
    double Cena = 0;
};

// The picker's picked list: at most one entry per goods item, kept in the order the goods were first
// entered, without a length limit. An entry stays when its quantity goes back to 0; readers skip those.
class TIzveletasPreces {
public:
    // Action 1 stores the quantity and price and returns the quantity; action 2 returns the stored
    // quantity (0 when the goods item has none). Any other action returns 0.
    double IerakstitSaraksta(int prece, int darbiba, double daudzums = 0, double cena = 0);
    void NotiritSarakstu() { m_rindas.clear(); }
    // Entries with a quantity above 0 (a negative quantity is kept but not counted).
    int RinduArDaudzumu() const;
    const std::vector<IzveletaPrece>& Izvele() const { return m_rindas; }

private:
    std::vector<IzveletaPrece> m_rindas;
};

// The counter turns red when a maximum is set and the lines with a quantity exceed it.
inline bool ParakDaudzRindu(int rindas, int maxRindas) {
    return maxRindas > 0 && rindas > maxRindas;
}

// The window caption of a mode 1..5; empty for any other mode (the caller keeps the last one).
QString IzrakstSarakstaVirsraksts(int rezims);

// A price number outside 1..15 is taken as 1.
int NormetCenasNumuru(int n);

// The list's orders; a stored order that is none of these texts counts as empty (the default).
inline const QString kKartibaNosaukums = QStringLiteral("N_KLPREC.GNOS");
inline const QString kKartibaAtlikums = QStringLiteral(" 7 ");
inline const QString kKartibaCena = QStringLiteral(" 5 ");
inline const QString kKartibaKaste = QStringLiteral("SKKASTE");
inline const QString kKartibaGrupa = QStringLiteral("N_PRGRUP.GNOS, N_KLPREC.GNOS");
inline const QString kKartibaArtikuls = QStringLiteral(" N_KLPREC.ARTIKULS, N_KLPREC.GNOS ");
// The order a click on the title of the column `lauks` gives.
QString KartibaPecKolonas(const QString& lauks);

// What the list query is narrowed by: the calling document's fields and the picker's filters.
struct IzrakstSarakstaFiltrs {
    int Rezims = 0;
    int NodalaISN = 0;
    int CenasNumurs = 1;
    bool TikaiAtlikumi = false;
    bool VisasGrupas = true;
    int PrecuGrupaISN = 0;
    bool IeklautApaksgrupas = false;
    int PiegadatajsISN = 0;
    bool RaditAtlasi = false;
    QString Meklet;
    QString Platums, IeksDiam, ArDiam; // as typed; empty = no filter
    QString Kartiba;
};

struct IzrakstSarakstaSql {
    QString sql;
    db::Params params;
};

// The list query. A dimension box that does not hold a number throws core::Error with a clear text.
IzrakstSarakstaSql IzrakstSarakstaVaicajums(db::Connection& c, const IzrakstSarakstaFiltrs& f);

// " OR ISPRGRUPA = n " for every descendant of the group, depth first; a group met twice ends the walk.
QString ApaksgrupuNosacijums(db::Connection& c, int grupa);

// ---- calculated columns ----

// The department's minimum of the goods when it has one, else the goods' own.
double SarakstaMinimums(db::Connection& c, int prece, int nodala, double klasMinimums);
// The newest purchase price with discount and VAT of the department's receipts (of the supplier when
// given); 0 when there is none.
double SarakstaIepirkumaCena(db::Connection& c, int prece, int nodala, int piegadatajs);
// Quantity sold in the department's sales waybills from `no` to `lidz`, both days included.
double RealizacijaParPeriodu(db::Connection& c, int prece, int nodala, const QDate& no, const QDate& lidz);

// "Cenas veids": 0 sale price (the client's when one is set), 1 purchase price, 2 sale price n; -1 none.
enum { CenasVeidsPard = 0, CenasVeidsIep = 1, CenasVeidsPard1 = 2 };
// The kind that applies: with purchase prices hidden, the purchase kind is not offered and none chosen
// means the sale price; otherwise none chosen means the purchase price.
int IzmantojamaisCenasVeids(int veids, bool iepCenasSlepenas);
// The shown price of a row: `pardCena` is the row's sale price of number n; a client's price as the
// user and the firm's settings give it.
double SarakstaCena(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int veids, int prece,
                    double pardCena, int klients, int nodala, int piegadatajs);

// ---- fills up to the minimum ----

struct MinimumaRindaSaraksta {
    int prece = 0;
    double minimums = 0, atlikums = 0, cena = 0;
};
// Quantity still open in the department's orders: approved minus loaded, whatever their date or status.
double AtvertieDaudzumiPasutijumos(db::Connection& c, int prece, int nodala);
// Each row below its minimum gets minimum − stock (− the open order quantity when `atverts` is given)
// when that is above 0; other rows keep what was typed for them. `progress` ticks per row; the list
// changes only once every row is worked out, so a stop (core::Cancelled) leaves it as it was.
void AizpilditLidzMinimumam(TIzveletasPreces& l, const std::vector<MinimumaRindaSaraksta>& rindas,
                            const std::function<double(int prece)>& atverts = {},
                            ui::IProgress& progress = ui::noProgress());
