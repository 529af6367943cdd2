#pragma once
#include "documents/izrakstisana/druka/RekinuSaime.h"

// The services invoice with the VAT rate of every line, its amounts in the waybill's currency at the
// table rate of the waybill date, the VAT split from the 9 % and 10 % part, and the postings. With
// the postal address it carries the statement that it is valid without signature instead of the
// signature lines: the electronic-signature variant, which the invoice senders always ask for.
class TPrRekSandvor : public TRekinuSaime {
public:
    explicit TPrRekSandvor(db::Connection& db);

    bool ArPastaAdresi = false;

    rep::Table Tabula;

protected:
    void FormasDala() override;

private:
    void veidotJoslas();
    // A printed amount in the waybill's currency, formatted and trimmed.
    QString valuta(double eur, const char* formats) const;
    rep::Sum* m_bezPvn = nullptr;
    rep::Sum* m_arPvn = nullptr;
};

// The postings line: "D <debit> K <credit>" of the goods, with " / PVN D … K …" when the VAT
// accounts are filled and the VAT is shown; empty without both goods accounts.
QString RekinaKontejumi(const QString& precDeb, const QString& precKred, const QString& pvnDeb,
                        const QString& pvnKred, bool raditPvn);
