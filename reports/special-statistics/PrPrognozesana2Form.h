#pragma once
#include "reports/ramis/RezultataKolonnas.h"
#include "reports/special-statistics/PrPrognozesanasForma.h"

// Forecast form 2: per goods item what was sold and what was moved out in four column periods, with its
// second article and name, sale prices 1 and 4, its current stock and what to order: the fourth period's
// total, sold and moved out, raised by the increase, less the stock. Inactive goods are listed too.
class TPrPrognozesana2 : public TPrPrognozesanasForma {
public:
    explicit TPrPrognozesana2(db::Connection& db);

    static constexpr int Ailes = 4;
    rep::Group* QRGrupa = nullptr;
    rep::Band* GrupasBeigas = nullptr;

protected:
    void PirmsVaicajuma() override;
    QString OrderBy(int kartosana) const override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    enum { KolIsn, KolDaudzums, KolFlag, KolFlag2 };
    RezultataKolonnas m_kolonnas{{"ISN", "DAUDZUMS", "FLAG", "FLAG2"}};
    std::array<rep::Sum*, Ailes> m_izr{}, m_parv{};
    double m_atlikums = 0, m_japasuta = 0, m_kopaJapasuta = 0;
    double Vertiba(int veids, int aile);
};
