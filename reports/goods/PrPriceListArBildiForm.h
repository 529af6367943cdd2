#pragma once
#include "reports/goods/CenuLapa.h"

// The price list of every goods item with its picture, by goods group; the firm's letterhead over
// each page.
class TPrPriceListArBildi : public TPrCenuLapa {
public:
    explicit TPrPriceListArBildi(db::Connection& db);

protected:
    QString IzvelesSaraksts(const QString& cena) const override;
    bool ArAtlikumuIzveli() const override { return false; }
    bool ArNodalam() const override { return false; }
    void Sagatavot() override;

private:
    QStringList m_firma; // name, trade address, phone
};
