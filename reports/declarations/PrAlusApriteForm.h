#pragma once
#include "reports/declarations/AlkoholaDati.h"
#include "reports/declarations/PrApritesForma.h"

// "Veidlapa Nr.AL4": the beer wholesaler's circulation per goods item in decalitres, with the transfers
// from and to the firm's own departments apart, the totals and the value sold; printed only. It takes the
// goods reports hub's inputs as the alcohol report does and reads the same movements.
class TPrAlusAprite : public TPrApritesForma {
public:
    explicit TPrAlusAprite(db::Connection& db);

    const std::vector<AlusRinda>& Rindas() const { return m_dati; }
    double Vertiba = 0;

protected:
    void Sagatavot() override;

private:
    std::vector<AlusRinda> m_dati;
};
