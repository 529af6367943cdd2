#pragma once
#include "common/output/DrukasForma.h"

// The main receiving print form "IENĀKOŠĀ PAVADZĪME": one waybill O_PAVADZ with its lines O_PRECE,
// costs, VAT lines per reverse-charge kind and sums in additional prices. The caller sets the members,
// then previews, prints or exports QuickRep1; every run reads the database anew. A run to a printer
// locks the waybill (PZ_BLOK).
class TPrIenak_1Rep : public TDrukasForma {
public:
    explicit TPrIenak_1Rep(QWidget* owner);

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
    // The currency amount after a cost: "USD=12.5", blank without a currency or a rate.
    QString ValutasSumma(const char* izmaksas, const char* valuta) const;

private:
    void veidotJoslas();
    db::Value galva(const QString& field) const;
};

// The statement of the main form's lines (the parameter ISN is the waybill).
QString PrIenakRindasSql();

TPrIenak_1Rep* GetPrIenak_1Rep(QWidget* owner);
extern TPrIenak_1Rep* PrIenak_1Rep;
