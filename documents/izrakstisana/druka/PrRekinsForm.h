#pragma once
#include "documents/izrakstisana/druka/IzrDrukasForma.h"
#include "platform/report/Columns.h"

// The plain invoice of a sales waybill: supplier's (optional) and recipient's requisites, one row per
// line, totals with the VAT breakdown, the total in words. The register previews it; the invoice
// senders export it to PDF. It locks nothing and hands nothing over.
class TPrRekinsForm : public TIzrDrukasForma {
public:
    explicit TPrRekinsForm(db::Connection& db);

    bool BezRekvizitiem = false;
    bool ArElDokPazinojumu = false;
    bool CenasBezPVN = false;

    // Run values.
    bool RaditKomentarus = false;
    QString IzrKomentGnos;

    rep::Table Tabula;

    void QuickRep1BeforePrint() override;
    void ReportSQLCalcFields(db::DataSet& ds);

protected:
    // A form of the invoice family by its own name and caption; the column of the goods' first sale
    // price and the discount line stay hidden until a form shows them.
    TPrRekinsForm(db::Connection& db, const QString& name);
    // The form's own texts, after the invoice's of the run.
    virtual void FormasDala() {}
    // The sum of a lines column over the whole invoice.
    double RinduSumma(const char* field) const;
    // The short head: "RĒĶINS" centred, the number without its series and the date as digits.
    void IsaGalva();
    // Shows the named columns only, at these widths (mm), left to right from the margin.
    void RaditKolonnas(const std::vector<std::pair<QString, double>>& kolonnas);
    // Hides elements by name.
    void Slept(std::initializer_list<const char*> elementi);

private:
    void veidotJoslas();
};
