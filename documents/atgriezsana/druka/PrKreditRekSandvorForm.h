#pragma once
#include "common/output/DrukasForma.h"
#include <map>

// "KREDĪTRĒĶINS": a return as a credit invoice in the currency of its lines, the firm as executor
// and the client as payer, or exchanged. The opener sets the run values "AtgrISN" and
// "MainitiRekviziti" and previews QuickRep1.
class TPrKreditRekSandvor : public TDrukasForma {
public:
    explicit TPrKreditRekSandvor(db::Connection& db);

    int AtgrISN = 0;
    bool MainitiRekviziti = false;
    double Kurss = 1;       // of the first line's currency at the return's date
    double PVN12Summa = 0;  // VAT of the lines at 12 %
    double Ar0PVNSumma = 0; // amount of the lines at 0 %

    db::DataSet IsiDati;
    void QuickRep1BeforePrint() override;

private:
    void veidotJoslas();
    QString valutas(double v, const char* formats) const;
    db::Value rinda(const char16_t* lauks) const;
    std::map<QString, rep::Element*> m_puses; // the two parties' value labels by name
    rep::Element *m_nosaukumsPVN = nullptr, *m_pvn12Label = nullptr, *m_pvn12 = nullptr,
                 *m_ar0Label = nullptr, *m_ar0 = nullptr, *m_atgriezts = nullptr, *m_kontakts = nullptr,
                 *m_kontaktaVards = nullptr;
    rep::Sum* m_kopaValuta = nullptr;
};
