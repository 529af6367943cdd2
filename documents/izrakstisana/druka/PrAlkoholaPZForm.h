#pragma once
#include "documents/izrakstisana/druka/IzrPavKopsavilkums.h"

// The consignment note of alcohol goods: the sender's and receiver's licences and warehouses, the
// vehicle and its driver, the unloading place, volume and strength per line with each line's
// certificate under it, the VAT at the reduced rates and the sender's postings. It locks nothing; it
// hands the waybill to the client's exchange as the standard waybill does.
class TPrAlkoholaPZ : public TIzrPavKopsavilkums {
public:
    explicit TPrAlkoholaPZ(db::Connection& db);

    // Run values.
    double PVN5Summa = 0, PVN12Summa = 0;

protected:
    TPrAlkoholaPZ(db::Connection& db, const QString& name, const std::vector<rep::Column>& kolonnas);

    QString RinduSql() const override;
    QString Kartiba() const override;
    QString PrecesNosaukums(db::DataSet& ds) const override;
    void FormasDala() override;
    QString PvnParaksts(double pvnKopa) const override;
    QStringList Sutitajs() override;
    void PecKopsummam() override;

    // The price and line sum of the lines query, and the licences and postings of the run.
    virtual QString CenaUnSumma() const;
    virtual QString SutitajaLicence() const;
    virtual QString SanemejaLicence() const;
    virtual QStringList Kontejumi() const;
};

// The column of a recommended price number: PARDCENA1 … PARDCENA16; empty for anything else.
QString IeteicamasCenasKolonna(const QString& numurs);
