#pragma once
#include "reports/waybills/PavadzimjuAtskaite.h"

#include <array>
#include <map>
#include <tuple>

// The goods sold on the period's sales waybills, one line per goods item, department and certificate,
// with the quantity, the average price and the sum with VAT, and the revenue split over up to six payment
// kinds: per kind the share of the waybills' paid amounts that falls on these goods.
class TPrRealizUnApmaksaPaPrecem : public TPavadzimjuAtskaite {
public:
    explicit TPrRealizUnApmaksaPaPrecem(db::Connection& db);

    static constexpr int Kolonnas = 6;
    static constexpr int Tukss = -5; // a column without a kind
    std::array<int, Kolonnas> ApmaksasVeidi{};

    // The paid amount of a kind that falls on the current row's goods, department and certificate.
    double ApmSumma(int veids);

protected:
    QString VeidotVaicajumu(db::Params& parametri) const override;
    void Sagatavot() override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    QString DokumentuAste(db::Params& p, bool arPavadzimesAgentu) const;
    // shares by goods, department, certificate (-1: none of its own) and kind
    std::map<std::tuple<qint64, qint64, qint64, int>, double> m_dalas;
};
