#pragma once
#include "documents/izrakstisana/druka/IzrDrukasForma.h"
#include "platform/report/Columns.h"

// The plain invoice of a sales waybill: supplier's (optional) and recipient's requisites, one row per
// line, totals with the VAT breakdown, the total in words. The register previews it; the invoice
// senders export it to PDF. It locks nothing and hands nothing over.
class TPrRekinsForm : public TIzrDrukasForma {
public:
    explicit TPrRekinsForm(QWidget* owner);

    bool BezRekvizitiem = false;
    bool ArElDokPazinojumu = false;
    bool CenasBezPVN = false;

    // Run values.
    bool RaditKomentarus = false;
    QString IzrKomentGnos;

    rep::Table Tabula;

    void QuickRep1BeforePrint() override;
    void ReportSQLCalcFields(db::DataSet& ds);

private:
    void veidotJoslas();
};

// Creates the form on first use with `owner`; later calls return the same form.
TPrRekinsForm* GetPrRekinsForm(QWidget* owner);
extern TPrRekinsForm* PrRekinsForm;
