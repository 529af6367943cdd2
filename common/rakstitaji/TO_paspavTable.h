#pragma once
#include "common/rakstitaji/RakstitajuPamats.h"
#include <QDate>
#include <QString>
#include <QTime>

// Writes orders from program code: a header in O_PASPAV resolved from the client and delivery
// point cards, then lines in O_PASPRC; no stock moves. Each row is tried once: an error undoes
// the row and reaches the caller. Nothing is kept before Saglabat().
class TO_paspavTable {
public:
    TO_paspavTable(db::Connection& c, const Lietotajs& l, RakstitajaVeids veids = RakstitajaVeids::Pasutijumi)
        : m_dokuments(c, l, veids) {}

    void O_PASPAVInsert();
    void O_PASPRCInsert();
    int AtrastPasutijumu(int klients, const QString& numurs, const QDate& datums);
    void Saglabat() { m_dokuments.Saglabat(); }

    int ISKLIENT = 0;
    int ISAGENTS = 0;
    int ISNODALA = 0;
    int ISPRECE = 0;
    int ISSERTIF = 0;
    int ISPRGRUPA = 1;
    int ISAPMAKSVEIDS = 0;
    int ISKLIENT_OTRS = 0;
    int PIEGADPIRCEJS = 0;
    int ISKLSTRV = 0;
    int ISMASINA = 0;
    int ATKR_FLAG = 0;
    int TRANSP_VEIDS = 0;
    int ISPASPAV = 0;
    int RindasISN = 0;
    QDate DATUMS = rakstitaji::NullesDatums();
    QDate APM_LIDZ = rakstitaji::Datums1900();
    QDate DAT_PIEGADE = rakstitaji::NullesDatums();
    QTime DAT_PIEGADE_LAIKS; // the delivery's time of day, when the order names one; none is midnight
    QDate PIEGADE_VEIKALA = rakstitaji::NullesDatums();
    QString NR_PAVADZ;
    QString PZ_SERIJA;
    QString FTP_KLKODS;
    QString KL_IDKODS;
    QString PIEG_REG_NR;
    QString LOG_IDKODS;
    QString OperacijuPiezimes;
    QString KOMENTARS;
    QString CAV_NR;
    QString PLAN_LAIKS;
    QString POZ_MARSRUTA;
    QString MARSRUTS_NO;
    QString ARTIKULS;
    QString ARTIKULS2;
    QString ARTIKULS7;
    QString GNOS;
    QString MERVIENIBA;
    QString APMNOTEIKUMI;
    QString PIEZIMES;
    QString PIEZIMES2;
    QString CIETIN_ARTIK;
    QString VALUTA;
    QString VARAIZVIETOT = QStringLiteral("F");
    double CITAS_IZM = 0;
    double CITAS_18 = 0;
    double PIECENOJ = 0;
    double DAUDZUMS = 0;
    double ATKR_DAUDZ = 0;
    double APSTIPRIN_DAUDZ = 0;
    double CENA = 0;
    double NODOKLIS = 0;
    double SKKASTE = 0;
    bool CenaNoIepirkuma = false;
    bool WEB_PASUTIJUMS = false;
    bool CenaArPVN = false;
    bool PZ_BLOK = false;
    bool D365_READY = false;
    bool MekletArtikuls5 = false;

private:
    rakstitaji::DokumentaSaglabasana m_dokuments;
};
