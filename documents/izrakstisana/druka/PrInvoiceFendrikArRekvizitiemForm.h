#pragma once
#include "documents/izrakstisana/druka/FendrikForma.h"

// The English invoice of the fourth form with the firm as sender and up to three banks
// (BankuRekviziti 1; 2: the first bank only), the order number, the other costs and the comment; the
// lines in the register's print order. At a rate of 1 the totals are the waybill's stored ones, else
// the sums of the lines in the currency. ArPasvitrojumu: the footnote leaves the law's paragraph blank.
class TPrInvoiceFendrikArRekvizitiem : public TFendrikForma {
public:
    explicit TPrInvoiceFendrikArRekvizitiem(db::Connection& db);

    int BankuRekviziti = 1;
    bool ArPasvitrojumu = false;
    bool KartotPecGrupas = false;
    bool KartotPecPazimes = false;
    QString RezgaKartiba; // the register's lines grid order, handed over as "RindasKartiba"

protected:
    QString RindasKartiba() const override;
    void FormasDala() override;
};
