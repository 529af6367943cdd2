#pragma once
#include "reports/declarations/AlkoholaDati.h"
#include "reports/declarations/PrApritesForma.h"

// "Veidlapa Nr.AV": the circulation of alcoholic drinks (beer included) in wholesale over a period in
// decalitres, per drink kind and supplier (Table 1), the sales to licensed wholesale buyers (Table 2)
// and the value sold; every run writes the same figures as "DOKAVV2.XML" in the report folder. The goods
// reports hub hands it the selection on its members' names; the options the hub gives every turnover
// form and this one does not use are taken and left alone.
class TPrAlkoholaAprite : public TPrApritesForma {
public:
    explicit TPrAlkoholaAprite(db::Connection& db);

    const AlkoholaAprite& Aprite() const { return m_aprite; }
    QString XmlFails;

protected:
    void Sagatavot() override;

private:
    AlkoholaAprite m_aprite;
};
