#pragma once
#include "reports/turnover/ApgrozijumaForma.h"
#include "reports/turnover/ApgrozijumaLinija.h"

// The summary turnover report: per goods item five figure pairs (opening, received with transfers in,
// sold with transfers out, returned, closing), each opening base the goods item's own latest act; the
// money may be levelled at sale prices. The goods condition is ZovadeWhere. The printed lines also go
// to "28. ApgrSummara.XLSX".
class TPrApgrSummara : public TApgrozijumaForma {
public:
    explicit TPrApgrSummara(db::Connection& db);

    const ApgrozijumaKolonnas& KopaSummas() const { return m_kopa; }

protected:
    void PirmsVaicajuma() override;
    void Sagatavot() override;
    QString EksportaFails() const override { return QStringLiteral("28. ApgrSummara.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;

private:
    std::vector<rep::Sum*> m_summas, m_kopaDaudzumi;
    ApgrozijumaLinija m_linija;
    ApgrozijumaKolonnas m_kopa;
};
