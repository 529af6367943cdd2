#pragma once
#include "documents/izrakstisana/druka/RekinuSaime.h"

// Waybill form 2: the firm and the customer, the lines with prices and sums without VAT, the line's
// price change and its total, the stored totals and the amount in words. With ArOtroArtikulu the
// article column shows the goods' second article.
class TPrPumrik : public TRekinuSaime {
public:
    explicit TPrPumrik(db::Connection& db);

    bool ArOtroArtikulu = false;

    rep::Table Tabula;

protected:
    void FormasDala() override;

private:
    void veidotJoslas();
};
