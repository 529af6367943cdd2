#pragma once
#include "documents/parvietosana/druka/ParvDrukasForma.h"

// The plain transfer waybills "Pārvietošanas pavadzīme" in sale prices: for the tax office without VAT
// (TPrParvVID) and with VAT and each line's certificate, boxes and the driver (TPrParvVostrel). Neither
// depends on the printing settings or locks the waybill.
class TPrParvStandarta : public TParvDrukasForma {
public:
    enum class Veids { VID, ArSertifikatu };
    TPrParvStandarta(QWidget* owner, Veids veids);

    void QuickRep1BeforePrint() override;

private:
    Veids m_veids;
};

class TPrParvVID : public TPrParvStandarta {
public:
    explicit TPrParvVID(QWidget* owner) : TPrParvStandarta(owner, Veids::VID) {}
};
class TPrParvVostrel : public TPrParvStandarta {
public:
    explicit TPrParvVostrel(QWidget* owner) : TPrParvStandarta(owner, Veids::ArSertifikatu) {}
};

TPrParvVID* GetPrParvVID(QWidget* owner);
TPrParvVostrel* GetPrParvVostrel(QWidget* owner);
extern TPrParvVID* PrParvVID;
extern TPrParvVostrel* PrParvVostrel;
