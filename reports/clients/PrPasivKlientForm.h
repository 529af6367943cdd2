#pragma once
#include "reports/clients/KlientuAtskaite.h"

// "PASĪVIE KLIENTI": each client and structural unit with sales waybills in the period and none
// after it: its last purchase, the number of waybills and their total; the lines also go to a
// workbook.
class TPrPasivKlient : public TKlientuAtskaite {
public:
    explicit TPrPasivKlient(db::Connection& db);

protected:
    void PirmsVaicajuma() override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }
    QString EksportaFails() const override { return QStringLiteral("PasivieKlienti.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
};
