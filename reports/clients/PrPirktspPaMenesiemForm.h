#pragma once
#include "reports/clients/KlientuAtskaite.h"

// "PIRKTSPĒJA PA MĒNEŠIEM": one line per buyer with what it bought in each month of a period of at
// most twelve, and its total, in one of six measures (purchase value without or with VAT, sale value
// without or with VAT, quantity, gross profit); returns subtracted when asked, buyers without sales
// listed when asked; the grand totals count every buyer, also those not printed. The lines also go
// to a workbook.
class TPrPirktspPaMenesiem : public TKlientuAtskaite {
public:
    explicit TPrPirktspPaMenesiem(db::Connection& db);

    db::Condition KlPapGrupuWhere, PrecAgentuWhere;
    bool KlientaPapildusDati = false, DrukatAr0 = false, NemtVeraAtgriesanu = false,
         AriBezRealizacijas = false;
    int CenuBaze = 2;

    // year × 12 + month
    static int MenesaNumurs(const QDate& d) { return d.year() * 12 + d.month(); }
    // Whether the measure is valued at purchase prices (and so refused to a user who may see none).
    static bool IepirkumaMers(int cenuBaze) { return cenuBaze == 0 || cenuBaze == 1 || cenuBaze == 5; }
    // Whether the statement reads the goods lines rather than the document headers.
    bool RindasRezims() const;

    void UzstaditNosacijumu(const QString& loceklis, const db::Condition& nosacijums) override;

protected:
    void PirmsVaicajuma() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;
    QString NosaukumaLauks() const override { return QStringLiteral("ShKlients"); }
    QString EksportaFails() const override { return QStringLiteral("PirktspPaMenesiem.XLSX"); }
    void EksportaKolonnas(TExcelExport& e) override;
    void EksportaRinda(TExcelExport& e) override;
};
