#pragma once
#include "reports/goods/CenuLapa.h"

// The price list by supplier (when ArPiegadataju) and goods group: article, unit, name, the price
// without and with VAT, shelf life and storage temperature. When sale prices are kept in price lists,
// the price is the one of the price list of that number valid today longest, read for all goods at once.
class TPrPriceListArKlientu : public TPrCenuLapa {
public:
    explicit TPrPriceListArKlientu(db::Connection& db);

    bool ArPiegadataju = false;

protected:
    QString IzvelesSaraksts(const QString& cena) const override;
    QString Kartot() const override;
    int KolonnasNr() const override;
    bool ArPiegadatajuSavienojumu() const override { return true; }
    void PirmsVaicajuma() override;
    void Sagatavot() override;
    bool Opcija(const QString& nosaukums, const QVariant& vertiba) override;

private:
    rep::Group* QRGroup1 = nullptr;
    // goods key -> price with VAT from the price list, when prices come from there
    QHash<qint64, double> m_saraksts;
    QString m_adrese;
};
