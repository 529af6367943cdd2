#pragma once
#include "common/output/DrukasForma.h"
#include <map>

// "Pavadzīme" of a return of excise goods, the firm's side always the sender: the alcohol waybill with
// each line's volume and strength and its certificate under it, or (the tobacco form) the quantity per
// pack with the certificate after the name and the department always the sender. The opener sets the
// run values "AtgrISN" and "Izsniedzejs" (the full name of the user who entered the return) and
// previews QuickRep1.
class TPrAtgrAlkoholaPZ : public TDrukasForma {
public:
    explicit TPrAtgrAlkoholaPZ(db::Connection& db);
    int AtgrISN = 0;
    QString Izsniedzejs;
    db::DataSet N_ISI;
    void QuickRep1BeforePrint() override;

protected:
    TPrAtgrAlkoholaPZ(db::Connection& db, const QString& name, bool tabaka);

private:
    void veidotJoslas();
    db::Value rinda(const char16_t* lauks) const;
    const bool m_tabaka;
    std::map<QString, rep::Element*> m_el;
    rep::Band* m_sertifikats = nullptr;
};

class TPrAtgrTabaka : public TPrAtgrAlkoholaPZ {
public:
    explicit TPrAtgrTabaka(db::Connection& db);
};
