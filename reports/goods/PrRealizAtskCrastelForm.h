#pragma once
#include "reports/goods/frame/PrAtskaite.h"

// Every sales waybill line of the period with its client group, goods, amounts, gross profit,
// department and comment, by date, client group and client code; "RealizZovadeArKlientiem.XLSX" adds
// the client code, the line's certificate and the goods item received under a certificate of that name.
class TPrRealizAtskCrastel : public TPrAtskaite {
public:
    explicit TPrRealizAtskCrastel(QWidget* owner);

protected:
    QString BazesSql() const override;
    db::ColumnList Kolonnas() const override;
    QString OrderBy(int) const override;
    QString EksportaFails() const override { return QStringLiteral("RealizZovadeArKlientiem.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
    QString NosaukumaLauks() const override { return QStringLiteral("PRECE"); }

private:
    bool RindaSlepta();
    rep::Sum* m_marketas = nullptr; // lines of goods marked NERIEPCENUUSER
};

extern TPrRealizAtskCrastel* PrRealizAtskCrastel;
TPrRealizAtskCrastel* GetPrRealizAtskCrastel(QWidget* owner);
