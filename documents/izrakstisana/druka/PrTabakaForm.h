#pragma once
#include "documents/izrakstisana/druka/PrAlkoholaPZForm.h"

// The consignment note of tobacco goods: the alcohol note with the maximum retail price and pieces
// per pack instead of volume and strength, the certificate in the name column, the client's own
// licence text, one VAT line and the postings of the department when the waybill has none.
class TPrTabaka : public TPrAlkoholaPZ {
public:
    explicit TPrTabaka(db::Connection& db);

protected:
    QString PrecesNosaukums(db::DataSet& ds) const override;
    void FormasDala() override;
    QString PvnParaksts(double pvnKopa) const override;
    QStringList Sutitajs() override;
    QString CenaUnSumma() const override;
    QString SutitajaLicence() const override;
    QString SanemejaLicence() const override;
    QStringList Kontejumi() const override;
};
