#pragma once
#include "reports/ramis/RezultataKolonnas.h"
#include "reports/special-statistics/PrPrognozesanasForma.h"

#include <QHash>

// Forecast form 1: per goods item what was sold and moved out of the departments in six column periods,
// its current stock, its last purchase price with VAT and what to order: the sixth period's total raised
// by the increase, less the stock. The lines also go to "PrecuPrognozesana.XLSX".
class TPrPrognozesana : public TPrPrognozesanasForma {
public:
    explicit TPrPrognozesana(db::Connection& db);

    rep::Group* QRGrupa = nullptr;
    rep::Band* GrupasBeigas = nullptr;

    // What the last line computed (the footer prints and exports these).
    struct Rinda {
        double atlikums = 0, iepCena = 0, japasuta = 0, summa = 0;
        QString nosaukums;
        bool akcija = false;
    };
    const Rinda& PedejaRinda() const { return m_rinda; }

protected:
    void PirmsVaicajuma() override;
    QString OrderBy(int kartosana) const override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("PrecuPrognozesana.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return QStringLiteral("shPrece"); }

private:
    enum { KolArtikuls, KolIsn, KolPrece, KolDaudzums, KolFlag, KolIsNodala };
    RezultataKolonnas m_kolonnas{{"ARTIKULS", "ISN", "PRECE", "DAUDZUMS", "FLAG", "ISNODALA"}};
    struct Prece {
        int nodala = 0; // the department of the item's first record
        double iepCena = 0;
        QString akcija; // " Akc." and its period, when a promotion of that department overlaps the period
    };
    QHash<qint64, Prece> m_preces;
    std::array<rep::Sum*, MaxAiles> m_ailuSummas{};
    Rinda m_rinda;
    double m_kopaJapasuta = 0, m_kopaSumma = 0;
    QStringList m_ailuKolonnas;
    double Vertiba(int aile);
    bool GrupasBeigasBeforePrint();
};
