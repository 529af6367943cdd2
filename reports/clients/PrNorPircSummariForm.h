#pragma once
#include "reports/clients/KlientuAtskaite.h"

// "NORĒĶINS AR PIRCĒJIEM (SUMMĀRĀ FORMA)": per buyer its code, name, card agent and its balance at the
// end of one day split into debt and overpayment; the printed lines also go to NorPircejiSummari.XLSX.
class TPrNorPircSummari : public TKlientuAtskaite {
public:
    explicit TPrNorPircSummari(db::Connection& db);

protected:
    void PirmsVaicajuma() override;
    QString EksportaFails() const override { return QStringLiteral("NorPircejiSummari.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return QStringLiteral("KLIENTS"); }
};
