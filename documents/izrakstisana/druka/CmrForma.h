#pragma once
#include "documents/izrakstisana/druka/IepakosanasForma.h"

// The international road consignment note on one A4 page: the numbered boxes with their Latvian and
// English captions, the waybill's data in the boxes the system fills. The boxes print also without
// rows (then with the firm's details only).
class TCmrForma : public TIepakosanasForma {
public:
    // ArParvadataju: box 16 holds the vehicle's carrier and box 13 the declared value;
    // ArNodoklaKodiem: boxes 1 and 2 add the tax payer codes, boxes 13 and 16 stay empty.
    enum class Veids { ArParvadataju, ArNodoklaKodiem };
    // PaRindai: a row per line; Summetas: a row per line comment and customs code, the weight summed;
    // GalvasSvars: the same rows, the weight a column of the waybill.
    enum class Rindas { PaRindai, Summetas, GalvasSvars };

    TCmrForma(db::Connection& db, const QString& name, Veids veids);

protected:
    // The rows query: the waybill, its client, lines, goods, vehicle and department; `prece` and
    // `netto` are the expressions of the goods text and the weight.
    QString CmrSql(const QString& prece, const QString& netto, Rindas rindas) const;

private:
    void Kastes();
    Veids m_veids;
};

// "<series>-<number>", the number alone without a series.
QString CmrNumurs(const QString& serija, const QString& numurs);
