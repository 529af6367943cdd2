#pragma once
#include "Klasifikatori/preces/druka/PrecesKartinaDati.h"
#include "common/output/DrukasForma.h"

// "PREČU KARTIŅAS": every movement of one goods item in one department over a period, with a running
// balance and totals per kind. The caller sets the period, keys, captions, title and the user's
// purchase-price rights (or, making it by name, the run values of the same names: DatumsNo, DatumsLidz,
// NodalaISN, PrecesISN, Virsraksts, NodaluAtlase, PrecuAtlase, NERADITIEPCENU, NERIEPCENUIEZIM) and
// previews QuickRep1. It only reads.
class TPrPrecKartinaKlasif : public TDrukasForma {
public:
    explicit TPrPrecKartinaKlasif(db::Connection& db);

    QDate DatumsNo, DatumsLidz;
    // 0: every department or every goods item
    int NodalaISN = 0, PrecesISN = 0;
    QString NodaluAtlase, PrecuAtlase, Virsraksts;
    // The user sees no purchase price, or none of the goods marked to hide it.
    bool NERADITIEPCENU = false, NERIEPCENUIEZIM = false;

    void QuickRep1BeforePrint() override;

private:
    PrecesKartinasGaita m_gaita;
    void detala();
    void kopsumma();
};
