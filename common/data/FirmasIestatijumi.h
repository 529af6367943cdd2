#pragma once
#include <QString>

// The firm's settings (N_ISI, N_ISI2) that data code reads, as the session loaded them at sign-in
// and after the settings window saved them; handed in beside the connection, so a calculation
// sees the same values as the windows around it. Peer passwords stay out of it.
struct FirmasIestatijumi {
    QString ISIREGNR;
    QString ISIORGNOS;
    QString ISINOD_NR;
    QString ISIORGADR;
    QString ISIORGVALSTS;
    QString ISIORGVALSTSKODS;
    QString ISIBANKNOS;
    QString ISIBANKKODS;
    QString ISINORREKINS;
    bool ISIDAUDZBEZDECIMAL = false;
    QString PL_ZIMES_PATH;
    QString DEK_PREFIX;
    int PL_ZIMES_TIPS = 0;
    double DEF_PVN = 0;
    bool SERTIF_FIFO = false;
    bool FILL2IEPCENA = false;
    bool ISISERTARATLIK = false;
    bool SHOWSERTATLIK = false;
    bool PARBGABALPRECE = false;
    bool NEDZESTARTIKULUS = false;
    bool PARDCENASAR = false;
    bool WB_ATLIK_KONTROLE = false;
};
