#pragma once
#include "documents/parvietosana/druka/ParvDrukasForma.h"

// The plain transfer waybills "Pārvietošanas pavadzīme" in sale prices: for the tax office without VAT
// (TPrParvVID) and with VAT and each line's certificate, boxes and the driver (TPrParvVostrel). Neither
// depends on the printing settings or locks the waybill.
class TPrParvStandarta : public TParvDrukasForma {
public:
    enum class Veids { VID, ArSertifikatu };
    TPrParvStandarta(db::Connection& db, Veids veids);

    void QuickRep1BeforePrint() override;

private:
    Veids m_veids;
};

class TPrParvVID : public TPrParvStandarta {
public:
    explicit TPrParvVID(db::Connection& db) : TPrParvStandarta(db, Veids::VID) {}
};
class TPrParvVostrel : public TPrParvStandarta {
public:
    explicit TPrParvVostrel(db::Connection& db) : TPrParvStandarta(db, Veids::ArSertifikatu) {}
};
