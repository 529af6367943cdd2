#pragma once
#include "common/rakstitaji/RakstitajuPamats.h"
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace rakstitaji {
struct RindasPrece;
}

// Writes sales waybills from program code: a header in O_PAVOUT, then its lines in O_PRCOUT.
// The whole waybill stays in the shared transaction until Saglabat(); a writer destroyed
// before that leaves nothing of it.
class TO_prcoutTable {
public:
    TO_prcoutTable(db::Connection& c, const Lietotajs& l,
                   RakstitajaVeids veids = RakstitajaVeids::Izrakstisana)
        : m_dokuments(c, l, veids) {}

    int O_PAVOUTInsert();
    // A line; the header is read by the first line of each ISPAVOUT and kept for the rest.
    void O_PRCOUTInsert();
    // A line of goods the caller has read already, kept for O_PRCOUTIerakstit(): the row, "J" row
    // and stock of O_PRCOUTInsert from the members as they are now, the header read once for
    // all lines of one ISPAVOUT.
    void O_PRCOUTPievienot(const rakstitaji::RindasPrece& prece);
    // Writes the kept lines together; their keys in order, 0 for a line refused and reported as
    // O_PRCOUTInsert reports it. RindasISN becomes the last key.
    std::vector<int> O_PRCOUTIerakstit();
    int AtrastPavadzimi(int klients, int nodala, const QDate& datums, const QString& numurs,
                        const QString& serija);
    int AtrastPecPasutijuma(int klients, const QString& pasutijums);
    int AtrastRindu(int prece);
    int NolasitGalvu(int galva);
    // The caller's one commit at the end: keeps everything written since the header.
    void Saglabat() { m_dokuments.Saglabat(); }

    int ISKLIENT = 0;
    int ISAGENTS = 0;
    int ISNODALA = 0;
    int ISMASINA = 0;
    int ISPRECE = 0;
    int ISSERTIF = 0;
    int ISAPMAKSVEIDS = 0;
    int ISKLSTRV = 0;
    int ISPRECAGENTS = 0;
    int BANK_NR = 0;
    int ISPAVOUT = 0;
    int RindasISN = 0;
    int FLAG = 0;
    QDate DATUMS = rakstitaji::NullesDatums();
    QDate DAT_ATKR = rakstitaji::Datums1900();
    QDate APM_LIDZ = rakstitaji::Datums1900();
    QDate APMAKS_DAT = rakstitaji::Datums1900(); // a null date writes no payment date
    QString NR_PAVADZ;
    QString PZ_SERIJA;
    QString PASUT_NR;
    QString KL_IDKODS;
    QString KL_PVNKODS;
    QString KL_STRV_ADRESE;
    QString KL_FTPKODS;
    QString PZSANEMPERS;
    QString ADRESEFREE;
    QString NELEGALIZ = QStringLiteral("F");
    QString PAVADZ_VAL;
    QString ARTIKULS;
    QString ARTIKULS2;
    QString GNOS;
    QString MERVIENIBA;
    QString INTRA_DARV;
    QString KOMENTARS;
    QString OperacijuPiezimes;
    QString PREC_DEB;
    QString PREC_KRED;
    QString PRPVN_DEB;
    QString PRPVN_KRED;
    QString PRECKOMENT;
    QString PRECKOMENT2;
    QString D365_ID;
    QString PVN_REVERSS;
    QString PLAN_LAIKS;
    QString POZ_MARSRUTA;
    QString APMAKS_DOK;
    QString VARAIZVIETOT = QStringLiteral("F");
    double CITAS_IZM = 0;
    double CITAS_18 = 0;
    double CITAS2_IZM = 0;
    double CITAS2_18 = 0;
    double ATLAIDE = 0;
    double DAUDZUMS = 0;
    double CENA = 0;
    double NODOKLIS = 0;
    double IEP_CENA = 0;
    double APMAKS_SUM = 0;
    double DAUDZUMS_NOCEN = 0;
    double CENA_NOCEN = 0;
    bool SaglabatCenu = false;
    bool KustetAtlikumu = false;
    bool PZ_BLOK = false;
    bool MekletArtikuls5 = false;

private:
    struct GalvasDati {
        int isn = 0, nodala = 0;
        QDate datums;
        bool arpusPvn = false;
    };
    GalvasDati lasitGalvu() const;
    rakstitaji::Rinda rinda(const rakstitaji::RindasPrece& prece, bool arpusPvn);
    rakstitaji::DokumentaSaglabasana m_dokuments;
    std::optional<GalvasDati> m_galva;
    std::vector<rakstitaji::Rinda> m_rindas;
};
