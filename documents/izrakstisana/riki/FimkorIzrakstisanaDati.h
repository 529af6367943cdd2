#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/core/Clock.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace db {
class Connection;
}

// One line of the timber window: a special price of the buyer with what the user entered for it.
// The line is told apart in every document by (goods, special-price row): the row's key, as text,
// is the PRECKOMENT of the lines the window writes.
struct FimkorRinda {
    int Prece = 0;
    int SpecCena = 0;
    QString Artikuls, Nosaukums, Valuta;
    double Nodoklis = 0, Cena1 = 0;
    // entered or read back
    double Daudzums = 0, PardCena = 0, AgentaPiemaksa = 0, IeturejumiProc = 0, TranspParM3 = 0;
    double ValKurss = 0; // the rate the sale price was converted by, 0 when not converted
    QString PrecKoment2;

    double PardSumma() const { return PardCena * Daudzums; }
    // (P + A) less I % of it, less the transport per m3; not rounded
    double IepirkumaCena() const;
    double IepSumma() const { return IepirkumaCena() * Daudzums; }
};

// The totals of the window's lines; the shown sums are rounded by the money rule.
struct FimkorKopsummas {
    double KopaM3 = 0, KopaM3ArCenu = 0, KopaPardSumma = 0, KopaIepSumma = 0, ValSumma = 0;
    double KopaTransports = 0, KopaIeturejumi = 0, KopaPiemaksas = 0, KopaIepPVN = 0;
    double PardSumma = 0, PardPVN = 0, PardArPVN = 0;
    double PardSummaVal = 0, PardPVNVal = 0, PardArPVNVal = 0;
    double IepArPVN = 0;
    // only when KopaM3 is not 0
    bool IrVidejas = false;
    double IepVidCena = 0, PardVidCena = 0, PardVidCenaVal = 0, TranspM3 = 0;
};
// `pvn` the default VAT rate; a private-person supplier pays no purchase VAT.
FimkorKopsummas FimkorAprekinat(const std::vector<FimkorRinda>& rindas, double pvn, bool piegPersona);

// The sale price of a special price: converted from its currency when the waybill's currency asks
// for it (`kurss` gives the rate of a currency); ValKurss keeps the rate only when a foreign waybill
// currency differs from the price's.
struct FimkorCena {
    double Cena = 0, ValKurss = 0;
};
FimkorCena FimkorPardCena(double cena1, const QString& valuta, const QString& pavadzVal,
                          const std::function<double(const QString&)>& kurss);

// An order of the buyer for the drop-down.
struct FimkorPasutijums {
    int Isn = 0;
    QString Numurs;
    QDate Datums;
    int Piegadatajs = 0;
    QString Marsruts, CavNr;
    int TranspVeids = 0; // 0 "PPC", 1 "PPR"
    // route / CAV / date / number, cut to 50 characters
    QString Apraksts() const;
};
// Newest first, then by number.
std::vector<FimkorPasutijums> FimkorPasutijumi(db::Connection& c, int pircejs);

// What choosing an order settles: the supplier and the document already made for the order.
struct FimkorIzvele {
    int Piegadatajs = 0;
    QString PiegadatajaNosaukums;
    int KonsignDienas = 0;
    bool PiegPersona = false;
    int EsosaPZ = 0;
    int EsosasPZVeids = 0; // 0 none, 1 receiving waybill, 2 transfer waybill
    QString SanemNr;
    QDate SanemDatums, ApmaksatLidz;
};
// `sanemDatums` the received date shown when no receiving waybill exists yet.
FimkorIzvele FimkorIzveletiesPasutijumu(db::Connection& c, const FimkorPasutijums& p,
                                        const QDate& sanemDatums);

// The line filter of the two article lists (ticked values; empty = no filter).
struct FimkorFiltrs {
    QStringList Artikuli2, Artikuli3;
};
// The buyer's special prices from before the waybill date with the values stored for them in the
// sales waybill and, for an existing receiving waybill, in its lines.
struct FimkorIelade {
    int Pircejs = 0;
    QDate IzrDatums;
    qint64 Pavadzime = 0;
    QString PavadzVal;
    int EsosaPZ = 0;
    int EsosasPZVeids = 0;
    QDate Sodien = core::today();
};
std::vector<FimkorRinda> FimkorIeladetRindas(db::Connection& c, const FimkorIelade& i, const FimkorFiltrs& f);
// Distinct non-empty ARTIKULS2 (kurs 2) or ARTIKULS3 (kurs 3) of all goods, ascending.
QStringList FimkorArtikuli(db::Connection& c, int kurs);
// Distinct remarks of all receiving lines, ascending.
QStringList FimkorKomentari(db::Connection& c);
QString FimkorKlientaNosaukums(db::Connection& c, int klients);
// The current value of the receiving waybills' key generator.
qint64 FimkorNakamaisNumurs(db::Connection& c);

// The system-wide transport settings (N_ISI2): the two transport goods priced per m3 and the goods
// group of the order's costs to spread; 0 = not chosen.
struct FimkorIestatijumi {
    int Transp1 = 0, Transp2 = 0, IzmaksuGrupa = 0;
};
FimkorIestatijumi FimkorLasitIestatijumus(db::Connection& c);

// ---- saving

// The second document of a save: 0 none (the save ends), 1 a receiving waybill from the supplier,
// 2 a transfer pair from `NodalaNo` into the sales department and of `Prece` back.
struct FimkorOtraisDokuments {
    int Veids = 0;
    int NodalaNo = 0, Prece = 0;
};
struct FimkorSaglabasana {
    qint64 Pavadzime = 0;
    int Nodala = 0;
    QString PasutNr;
    QDate IzrDatums;
    int Pasutijums = 0; // the chosen order, 0 none
    QString CavNr;
    int Piegadatajs = 0, EsosaPZ = 0, EsosasPZVeids = 0;
    QString SanemNr;
    QDate SanemDatums, ApmaksatLidz;
};
struct FimkorSaglabasanasRezultats {
    bool Saglabats = false;
    QString Teksts; // the refusal
    QString Fokuss; // the control it points to
};
// Whether `l` may save at all: the sales waybill's new lines, and a receiving waybill or transfers.
bool FimkorVarSaglabat(const Lietotajs& l);
// Refused first, before any check or question, unless FimkorVarSaglabat; the checks in their order,
// then (with no document yet for the order) the question; then the order
// mark, the sales waybill's header, the second document and the sales lines as one unit with their
// stock, or nothing.
FimkorSaglabasanasRezultats FimkorSaglabat(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                                           const FimkorSaglabasana& s, const std::vector<FimkorRinda>& rindas,
                                           const std::function<FimkorOtraisDokuments()>& jautat);

// Departments and goods (key, name) by name, for the question.
std::vector<std::pair<int, QString>> FimkorNodalas(db::Connection& c);
std::vector<std::pair<int, QString>> FimkorPreces(db::Connection& c);

// ---- transport

enum class FimkorIestatijums { Transp1, Transp2, IzmaksuGrupa };
// Writes one setting at once (it holds for every user from the next opening); refused
// (TiesibuAtteikums) unless `l` may edit sales waybills.
void FimkorRakstitIestatijumu(db::Connection& c, const Lietotajs& l, FimkorIestatijums kurs, int vertiba);
QString FimkorPrecesNosaukums(db::Connection& c, int prece);
QString FimkorGrupasNosaukums(db::Connection& c, int grupa);
// The goods group of a goods item, 0 when none.
int FimkorPrecesGrupa(db::Connection& c, int prece);

// Puts the total m3 into the order's two transport lines and spreads the order's costs (its lines of
// the cost group, price times quantity) over the m3 of the lines priced above 1: their transport per
// m3 is the costs over those m3, the others' 0. The checks come first, in their order, as core::Error;
// nothing is written then, nor when `l` may not edit orders (TiesibuAtteikums). Returns the costs.
double FimkorTransportaParrekins(db::Connection& c, const Lietotajs& l, const FimkorIestatijumi& iest,
                                 const FimkorPasutijums* pasut, double kopaM3, double kopaM3ArCenu,
                                 std::vector<FimkorRinda>& rindas);
