#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include <QDate>
#include <QString>
#include <optional>

namespace rakstitaji {
struct RindasPrece;
}

// What the lines of one waybill share: read by the first line of a caller that hands the same
// object to each line's writer, and kept for the rest of its lines.
struct SanemsanasGalvasDati {
    int pavadzime = 0;
    bool atrasta = false;
    int nodala = 0;
    QDate sanem;
    bool bezPvn = false;
    int pardCenasNr = 0; // 0: the department keeps the price as loaded
    int aktsPec = -1;    // a stock-taking act in the department on or after the date: -1 not asked yet
};

// Writes receiving waybills from program code: a header in O_PAVADZ, then its lines in O_PRECE,
// each line moving the stock into the department unless switched off. Nothing is kept
// before Saglabat().
class TO_preceTable {
public:
    // Whether a line's additional prices 2 and 3 follow its purchase price comes from `f`.
    TO_preceTable(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                  RakstitajaVeids veids = RakstitajaVeids::Sanemsana)
        : m_iestatijumi(f), m_dokuments(c, l, veids) {}

    void O_PAVADZInsert();
    void O_PRECEInsert();
    int AtrastPavadzimi(int klients, const QString& numurs);
    int AtrastRindu(int prece);
    void Saglabat() { m_dokuments.Saglabat(); }

    int ISKLIENT = 0;
    int ISAGENTS = 0;
    int ISNODALA = 0;
    int ISPRECE = 0;
    int RindasISPRECE = 0;
    int ISSERTIF = 0;
    int ISKLSTRV = 0;
    int ISPAVADZ = 0;
    int RindasISN = 0;
    int ISAPMAKSVEIDS = 1;
    int ZovadePVNReverss = 0;
    QDate DAT_SANEM = rakstitaji::NullesDatums();
    QDate DAT_PAVADZ = rakstitaji::NullesDatums();
    QDate APM_LIDZ = rakstitaji::NullesDatums(); // null: no pay-by date
    QDate APMAKS_DAT = rakstitaji::Datums1900(); // a null date writes no payment date
    QString NR_PAVADZ;
    QString PZ_SERIJA;
    QString KL_IDKODS;
    QString KL_FTPKODS;
    QString KL_FTPKODS2;
    QString KL_PVNKODS;
    QString PASUT_NR;
    QString NOD_KODS;
    QString NOD_EDISOFT_KODS;
    QString KOMENTARS;
    QString ARTIKULS;
    QString ARTIKULS2;
    QString ARTIKULS7;
    QString GNOS;
    QString MERVIENIBA;
    QString PRECKOMENT;
    QString PRECKOMENT2;
    QString CAV_NR;
    QString KADASTRA_NR;
    QString VALUTA;
    QString OperacijuPiezimes;
    QString PVN_REVERSS;
    QString APMAKS_DOK;
    QString KludasTeksts;
    QString D365_ID;
    double CITAS_IZM = 0;
    double CITAS_18 = 0;
    double ATLAIDE = 0;
    double DAUDZUMS = 0;
    double CENA = 0;
    double NODOKLIS = 0;
    double CENA_PAP2 = 0;
    double CENA_PAP3 = 0;
    double PIEMAKSA = 0;
    double IETUREJUMI = 0;
    double TRANSP_M3 = 0;
    double VAL_KURSS = 1;
    double APMAKS_SUM = 0;
    bool NELEGALIZ = false;
    bool KustetAtlikumu = true;
    bool BezKludasLoga = false;
    bool PZ_BLOK = false;
    bool MekletArtikuls5 = false;
    // The line's VAT rate when the caller settles it, over the goods' rate and the supplier's rule.
    std::optional<double> RindasNODOKLIS;
    // The goods of ISPRECE as the caller read them for many lines at once (PrecesPecIsn); null: the
    // line reads them itself.
    const rakstitaji::RindasPrece* NolasitaPrece = nullptr;
    // Set by a caller writing many lines of one waybill (see SanemsanasGalvasDati).
    SanemsanasGalvasDati* GalvasDati = nullptr;
    // The caller's own save unit holds the line and is undone when the line fails: the line then
    // needs no document savepoint of its own.
    bool SaucejaVieniba = false;

private:
    FirmasIestatijumi m_iestatijumi;
    rakstitaji::DokumentaSaglabasana m_dokuments;
    SanemsanasGalvasDati m_galva; // the lines' shared values while the writer's document lasts
};
