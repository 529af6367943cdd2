#pragma once
#include "reports/clients/KlientuAtskaite.h"

// "NORĒĶINS AR PIRCĒJIEM": per buyer the balance at the period's start split into debt and
// overpayment, the period's sales with and without VAT, its payments by kind, its returns and the
// closing balance; ordered by name, by group (with group sums) or by the period's sales. The printed
// lines also go to NorPirceji.XLSX.
class TPrNorekinsArPirc : public TKlientuAtskaite {
public:
    explicit TPrNorekinsArPirc(db::Connection& db);

    rep::Group* KlientuGrupasSakums = nullptr;

protected:
    void PirmsVaicajuma() override;
    QString EksportaFails() const override { return QStringLiteral("NorPirceji.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return QStringLiteral("SHKLIENTS"); }
};
