#pragma once
#include <QString>

// The signed-in user as data code needs it: who writes (the audit columns), what the user may see
// and do. A plain value: the session hands it in (TMainFormDati::LietotajaDati()), tests build their own.
struct Lietotajs {
    QString LietotajaVards; // the audit columns' name
    QString LietotajaPilnaisVards;
    QString LietotajaTiesibas;
    QString AizliegtasCenas;
    QString LietotajaNodalas;
    int LietotajaAgents = 0;
    QString Valoda = QStringLiteral("LV");
    bool DRIKST_BLACK = false;
    bool LAUTATBL = false;
    bool LAUTFREECENA = false;
    bool LAUTFREECENAPAKALP = false;
    bool NELABOIEPCENU = false;
    bool NERADITIEPCENU = false;
    bool NERIEPCENUIEZIM = false;
    bool VARZEMMINCEN = false;
    bool TIKAILIETOTAJAKL = false;
    bool PARV_VISAS_NOD = false;
    bool PECKLASIF_VISAS_NOD = false;
    bool LAUTPASIZMBLOKPER = false;
    bool SANPIESAISTPIEGAD = false;
    bool APMIZRTEKDIENA = false;
    bool NEBLOKPECIZDR = false;
    bool UZWWWNESUTIT = false;
    bool NEMAINITAKCIJUCENU = false;
};
