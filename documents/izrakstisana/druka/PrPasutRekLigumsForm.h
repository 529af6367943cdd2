#pragma once
#include "documents/izrakstisana/druka/RekinuSaime.h"

// The order-invoice-contract: the firm as contractor with up to three banks, the customer, the
// execution and payment terms, the lines before their price change, the VAT split between the
// standard and the reduced rate, the amount in words, the signatures of both parties (ArParakstu)
// and the waybill's free text.
class TPrPasutRekLigumsForm : public TRekinuSaime {
public:
    explicit TPrPasutRekLigumsForm(db::Connection& db);

    bool ArParakstu = true;

    rep::Table Tabula;

protected:
    void FormasDala() override;

private:
    void veidotJoslas();
};
