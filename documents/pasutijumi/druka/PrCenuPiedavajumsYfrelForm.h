#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "platform/report/Columns.h"

#include <QHash>
#include <optional>

// The price offer for paint mixing: the litre price of each paint and, with its thinner and hardener named,
// the price of the working mixture from their litre prices on the same order.
class TPrCenuPiedavajumsYfrel : public TPasutDrukasForma {
public:
    explicit TPrCenuPiedavajumsYfrel(db::Connection& db);

private:
    // the first line of each article on the order: its price per litre
    QHash<QString, double> m_litraCenas;

public:
    rep::Table Tabula;

    void QuickRep1BeforePrint() override;
};

// The working mixture's price per litre of paint with its thinner and hardener percentages; nothing when
// either article is empty or the shares add up to nothing.
std::optional<double> MaisijumaCena(double litraCena, const QString& atskArtikuls, double atskProc,
                                    double atskLitraCena, const QString& cietArtikuls, double cietProc,
                                    double cietLitraCena);
