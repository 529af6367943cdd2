#pragma once
#include "documents/izrakstisana/druka/IepakosanasForma.h"

// The goods acceptance-delivery acts of a waybill: the lines at prices with VAT (without the markup
// or discount), the waybill's stored totals and the signature places of both parties.
class TPienNodAkts : public TIepakosanasForma {
public:
    enum class Veids { Sanemejam, Kreditam };

    TPienNodAkts(db::Connection& db, const QString& name, const QString& caption, Veids veids);

protected:
    QString RindasSql() const override;

private:
    Veids m_veids;
    // Title with the parties (or the credit contract's texts), lines, totals and signatures.
    void Izkartot();
};

// The act between the issuer and the receiving firm: the receiver's details, the waybill's series and
// number, and under each line its comment when it has one.
class TPrPienNodAktsYfrel : public TPienNodAkts {
public:
    explicit TPrPienNodAktsYfrel(db::Connection& db);
};
