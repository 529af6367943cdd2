#pragma once
#include "common/output/DrukasForma.h"
#include "platform/report/Columns.h"

#include <functional>

struct Lietotajs;

// The costs band of the full receiving forms (the values of the last line).
struct PrIenakIzmaksuJosla {
    rep::Band* band = nullptr;
    rep::Element* citas[3] = {}; // captions of the second, third and fourth other cost
    rep::Element* lbl(const char* name, double x, double y, double w, const QString& text) const;
    rep::Element* fld(const char* name, double x, double y, double w, const char* field) const;
};
// Adds the costs band after `kopa`; `valutas`: the currency amounts after four costs; `ceturtaDatums`:
// the fourth cost's date and number; without `visasCitas` the third and fourth other cost and the excise
// are left out.
// The settings and rates are read on the form's connection `c`.
PrIenakIzmaksuJosla PrIenakIzmaksas(db::Connection& c, rep::Band* kopa,
                                    const std::function<db::Value(const QString&)>& galva, bool valutas,
                                    bool ceturtaDatums, bool visasCitas = true);
// The two closing texts of the settings at `y`.
void PrIenakBeiguTeksti(db::Connection& c, const PrIenakIzmaksuJosla& iz, double y);
// The cost captions from the settings when they are set.
void PrIenakCitasUzraksti(db::Connection& c, const PrIenakIzmaksuJosla& iz);
// "USD=12.5": a cost in its currency at the receipt date's rate; blank without a currency or a rate.
QString PrIenakValutasSumma(db::Connection& c, double summa, const QString& valuta, const db::Value& datums);
// CenaValuta and SummaValuta of a line in a foreign currency, and the markup Piecenojums.
void PrIenakValutasLauki(db::DataSet& ds, bool piecenojums);
// Display formats of the full forms' columns.
void PrIenakFormati(db::DataSet& ds);
// Page footer: page, print date, receipt date and number.
void PrIenakKajene(rep::Report& r, double platums);

// Locks the receiving waybill against changes of its lines (PZ_BLOK), in the connection's shared
// transaction; a user without the change right of receiving waybills is refused (TiesibuAtteikums).
void BloketSanemsanuPecDrukas(db::Connection& c, const Lietotajs& l, int pavadzime);

// The main receiving print form "IENĀKOŠĀ PAVADZĪME": one waybill O_PAVADZ with its lines O_PRECE,
// costs, VAT lines per reverse-charge kind and sums in additional prices. The caller sets the members
// (or the run values "PavadzIsn", "RindKartiba", "RaditGrupu", "RaditSertifikatu"), then previews, prints or
// exports QuickRep1; every run reads the database anew. A run to a printer locks the waybill (PZ_BLOK) when
// the user handed to the form (UzstaditSesiju) may change receiving waybills; a print by one who may only
// view them locks nothing.
class TPrIenak_1Rep : public TDrukasForma {
public:
    explicit TPrIenak_1Rep(db::Connection& db);

    int PavadzIsn = 0;
    QString RindKartiba; // the lines' order text of the register
    bool RaditGrupu = false;
    bool RaditSertifikatu = false;

    rep::Band* Virsraksts = nullptr;
    rep::Band* Izmaksas = nullptr;
    rep::Element* QRLabelTitle = nullptr;
    rep::Element* DTNosaukums = nullptr;
    rep::Element* lbNosaukums = nullptr;
    rep::Element* lbSumma21 = nullptr;
    rep::Element* lbSummaR8 = nullptr;
    rep::Element* lbSummaR9 = nullptr;
    rep::Element* lbCitas2 = nullptr;
    rep::Element* lbCitas3 = nullptr;
    rep::Element* lbCitas4 = nullptr;

    void QuickRep1BeforePrint() override;
    void ReportSQLCalcFields(db::DataSet& ds);

private:
    void veidotJoslas();
    PrIenakIzmaksuJosla m_iz;
    db::Value galva(const QString& field) const;
};

enum class PrIenakVeids { Galvena, ArSkaituKaste, BezPardCenam };
// The statement of a full form's lines (the parameter ISN is the waybill).
QString PrIenakRindasSql(PrIenakVeids veids);
// The lines table of a full form (value elements DTArtikuls, DTNosaukums, ...).
rep::Table PrIenakTabula(rep::Report& r, PrIenakVeids veids);
