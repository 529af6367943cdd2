#pragma once
#include "documents/izrakstisana/druka/IekrausanasLapa.h"

// The English packing list summed by customs code: a row per code with the quantity and the litres,
// named after the first goods item (by key) that carries the code.
class TPrPackListMuitaskods : public TIekrausanasLapa {
public:
    explicit TPrPackListMuitaskods(QWidget* owner);

protected:
    QString RindasSql() const override;
    QString RindasKartiba() const override { return QStringLiteral(" ORDER BY N_KLPREC.MUITASKODS"); }
};

// The name of the first goods item (by key) with the customs code; empty when none has it.
QString MuitasKodaPrece(const QString& muitasKods);

// Creates the form on first use with `owner`; later calls return the same form.
TPrPackListMuitaskods* GetPrPackListMuitaskods(QWidget* owner);
extern TPrPackListMuitaskods* PrPackListMuitaskods;
