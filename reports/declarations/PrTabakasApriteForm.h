#pragma once
#include "reports/declarations/AlkoholaDati.h"
#include "reports/declarations/PrApritesForma.h"

// "Veidlapa Nr. TV": the tobacco wholesaler's circulation per goods item in thousands of pieces (the
// lines' quantity times the goods card's pieces per box), with the transfers from and to the firm's own
// departments apart and the totals; every run writes the same lines as "DOKTVV1.XML" in the report
// folder. It takes the goods reports hub's inputs as the alcohol report does and reads the same movements.
class TPrTabakasAprite : public TPrApritesForma {
public:
    explicit TPrTabakasAprite(db::Connection& db);

    const std::vector<AlusRinda>& Rindas() const { return m_dati; }
    double Vertiba = 0;
    QString XmlFails;

protected:
    void Sagatavot() override;

private:
    std::vector<AlusRinda> m_dati;
};
