#pragma once
#include "reports/stock/PrInvSalidzAtskaite.h"

// The comparison act by storage places: one row per goods item, storage place and agent of the
// act lines (a line without either is left out), its counted quantity against the goods item's
// whole book quantity in the department, and the surplus or shortage in quantity. Every printed
// row goes to "InvSalidzAkts3D.XLSX".
class TPrInvSalidz3D : public TPrInvSalidzAtskaite {
public:
    explicit TPrInvSalidz3D(db::Connection& db);

protected:
    QString EksportaFails() const override { return QStringLiteral("InvSalidzAkts3D.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }
};
