#pragma once
#include "common/rakstitaji/RakstitajuPamats.h"
#include <QDate>
#include <QString>
#include <vector>

namespace rakstitaji {
struct RindasPrece;
}

// Writes transfer waybills from program code: a header in O_PARPAV, then lines in O_PARPRC,
// each line moving the stock out of one department and into the other. Nothing is kept
// before Saglabat().
class TO_parpavTable {
public:
    TO_parpavTable(db::Connection& c, const Lietotajs& l,
                   RakstitajaVeids veids = RakstitajaVeids::Parvietosana);

    void O_PARPAVInsert();
    void O_PARPRCInsert();
    // A line of goods the caller has read already, kept for O_PARPRCIerakstit(): the row, "J" row
    // and both movements of O_PARPRCInsert from the members as they are now.
    void O_PARPRCPievienot(const rakstitaji::RindasPrece& prece);
    // Writes the kept lines together; their keys in order, 0 for a line refused and reported as
    // O_PARPRCInsert reports it. RindasISN becomes the last key.
    std::vector<int> O_PARPRCIerakstit();
    int AtrastPavadzimi(int nodalaNo, int nodalaUz, const QString& numurs);
    int AtrastPecPasutijuma(const QString& numurs);
    int AtrastPecPasutijumaUnDatuma(const QString& numurs, const QDate& datums);
    int AtrastRindu(int prece);
    void Saglabat() { m_dokuments.Saglabat(); }

    int ISNODALANO = 0;
    int ISNODALAUZ = 0;
    int ISPRECE = 0;
    int ISMASINA = 0;
    int ISSERTIF = 0;
    int ISPARVPAV = 0;
    int RindasISN = 0;
    int REKVIZITIFROM = 0;
    int CenasNr = -1;
    bool NELEGALIZ = false;
    bool SaglabatPardCenu = false;
    bool KustetAtlikumu = false;
    bool PZ_BLOK = false;
    bool MekletArtikuls5 = false;
    QDate DATUMS = rakstitaji::NullesDatums();
    QString NR_PAVADZ;
    QString PZ_SERIJA;
    QString PASUT_NR;
    QString DARIJUMAVEIDS;
    QString ARTIKULS;
    QString ARTIKULS2;
    QString GNOS;
    QString MERVIENIBA;
    QString OperacijuPiezimes;
    QString PRECKOMENT;
    QString D365_ID;
    double DAUDZUMS = 0;
    double CENA = 0;
    double NODOKLIS = 0;
    double PARD_CENA = 0;

private:
    rakstitaji::Rinda rinda(const rakstitaji::RindasPrece& prece) const;
    std::vector<rakstitaji::Rinda> m_rindas;
    int atrast(const QString& kur, const std::vector<std::pair<QString, db::Value>>& parametri);
    rakstitaji::DokumentaSaglabasana m_dokuments;
};
