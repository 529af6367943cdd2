#pragma once
#include "Klasifikatori/preces/druka/PrecesKartinaDati.h"
#include "common/output/DrukasFormasLogs.h"

// "PREČU KARTIŅAS": every movement of one goods item in one department over a period, with a running
// balance and totals per kind. The caller sets the period, keys, captions and title (or, opening it
// by name, the properties of the same names: DatumsNo, DatumsLidz, NodalaISN, PrecesISN, Virsraksts,
// NodaluAtlase, PrecuAtlase) and previews QuickRep1. It only reads.
class TPrPrecKartinaKlasif : public TDrukasFormasLogs {
public:
    explicit TPrPrecKartinaKlasif(QWidget* owner);

    QDate DatumsNo, DatumsLidz;
    // 0: every department or every goods item
    int NodalaISN = 0, PrecesISN = 0;
    QString NodaluAtlase, PrecuAtlase, Virsraksts;

    void QuickRep1BeforePrint() override;

private:
    PrecesKartinasGaita m_gaita;
    void detala();
    void kopsumma();
};

TPrPrecKartinaKlasif* CreatePrPrecKartinaKlasif(QWidget* owner);
extern TPrPrecKartinaKlasif* PrPrecKartinaKlasif;
