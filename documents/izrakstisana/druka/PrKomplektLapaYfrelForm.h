#pragma once
#include "documents/izrakstisana/druka/IepakosanasForma.h"

// The English certificate of packaging of a waybill ("KOMPLEKTĀCIJAS LAPA"): gross and net weight of
// the goods, the packing material's weight and that weight by material.
class TPrKomplektLapaYfrel : public TIepakosanasForma {
public:
    explicit TPrKomplektLapaYfrel(db::Connection& db);

protected:
    QString RindasSql() const override;
    QString RindasKartiba() const override { return {}; }
};
