#pragma once
#include "documents/parvietosana/druka/ParvDrukasForma.h"

// The excise transfer waybills "Pavadzīme": the alcohol layout (box size, volume, strength, the
// certificate under its line, sale prices at the goods' current VAT) and the tobacco layout (maximum
// retail price, pieces per pack, the certificate after the name, sale prices at the line's VAT). Both
// show the purchase-price totals, both departments with their banks and licences, the driver and the
// amount in words; neither locks the waybill.
class TPrParvAkcizes : public TParvDrukasForma {
public:
    enum class Veids { Alkohols, Tabaka };
    TPrParvAkcizes(db::Connection& db, Veids veids);

    bool KartotPecGrupas2Nos = false; // alcohol: by the group's second name and the goods name

    void QuickRep1BeforePrint() override;

private:
    QString rindasSql() const;
    Veids m_veids;
    QString m_soferis;
};

class TPrParvAlkoholaPZ : public TPrParvAkcizes {
public:
    explicit TPrParvAlkoholaPZ(db::Connection& db) : TPrParvAkcizes(db, Veids::Alkohols) {}
};
class TPrParvTabaka : public TPrParvAkcizes {
public:
    explicit TPrParvTabaka(db::Connection& db) : TPrParvAkcizes(db, Veids::Tabaka) {}
};
