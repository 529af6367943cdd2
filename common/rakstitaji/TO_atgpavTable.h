#pragma once
#include "common/rakstitaji/RakstitajuPamats.h"
#include <QDate>
#include <QString>

// Writes return waybills from program code: a header in O_ATGPAV, then its lines in O_ATGPRC,
// each line moving the department's stock out (to a supplier) or in (from a buyer).
// Nothing is kept before Saglabat().
class TO_atgpavTable {
public:
    TO_atgpavTable(db::Connection& c, const Lietotajs& l,
                   RakstitajaVeids veids = RakstitajaVeids::Atgriezsana)
        : m_dokuments(c, l, veids) {}

    int O_ATGPAVInsert();
    void O_ATGPRCInsert();
    void Saglabat() { m_dokuments.Saglabat(); }

    int ISKLIENT = 0;
    int ISAGENTS = 0;
    int ISNODALA = 0;
    int ISMASINA = 0;
    int ISPRECE = 0;
    int ISSERTIF = 0;
    int ISKLSTRV = 0;
    int BANK_NR = 0;
    int ISATGPAV = 0;
    int RindasISN = 0;
    int FROM_WHAT = 0; // 1 to a supplier, otherwise from a buyer
    QDate DATUMS = rakstitaji::NullesDatums();
    QDate DAT_ATKR = rakstitaji::Datums1900();
    QString NR_PAVADZ;
    QString PZ_SERIJA;
    QString NELEGALIZ = QStringLiteral("F");
    QString INTRA_DARV;
    QString KOMENTARS;
    QString OperacijuPiezimes;
    QString PVN_REVERSS;
    QString D365_ID;
    QString KL_IDKODS;
    QString ARTIKULS;
    QString ARTIKULS2;
    QString ARTIKULS7;
    QString GNOS;
    QString MERVIENIBA;
    double PIECENOJ = 0;
    double DAUDZUMS = 0;
    double CENA = 0;
    double IEP_CENA = 0;
    double NODOKLIS = 0;
    bool KustetAtlikumu = false;
    bool MekletArtikuls5 = false;

private:
    rakstitaji::DokumentaSaglabasana m_dokuments;
};
