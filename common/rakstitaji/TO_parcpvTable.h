#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/rakstitaji/RakstitajuPamats.h"
#include <QDate>
#include <QString>

// Writes repricing and promotion acts from program code: a header in O_PARCPV, then lines in
// O_PARCPR, optionally putting each line's new prices in force. Each row is tried once: an
// error undoes the row and reaches the caller. Nothing is kept before Saglabat().
class TO_parcpvTable {
public:
    // The firm's VAT rate for new goods and whether prices live in price lists come from `f`.
    TO_parcpvTable(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f,
                   RakstitajaVeids veids = RakstitajaVeids::Parcenosana)
        : m_iestatijumi(f), m_dokuments(c, l, veids) {}

    int O_PARCPVInsert();
    int AtrastAktu(int nodala, const QString& numurs, const QDate& datums, int veids,
                   const QString& akcijasVeids);
    void O_PARCPRInsert();
    void Saglabat() { m_dokuments.Saglabat(); }

    int ISNODALA = 0;
    int ISPRECE = 0;
    int KADA_CENA = 1;
    int PZ_VEIDS = 0;
    int ISPARCPV = 0;
    int RindasISN = 0;
    QDate DATUMS = rakstitaji::NullesDatums();
    QDate AKCIJA_NO = rakstitaji::NullesDatums();
    QDate AKCIJA_LIDZ = rakstitaji::NullesDatums();
    QDate AKCIJA_IEPC_NO = rakstitaji::NullesDatums();
    QDate AKCIJA_IEPC_LIDZ = rakstitaji::NullesDatums();
    QString NR_PAVADZ;
    QString AKCIJAS_VEIDS;
    QString ARTIKULS;
    QString ARTIKULS2;
    QString GNOS;
    QString MERVIENIBA;
    QString OperacijuPiezimes;
    double DAUDZUMS = 0;
    double CENA_NO = 0;
    double CENA_UZ = 0;
    double NEWIEPCENA_NO = 0;
    double NEWIEPCENA = 0;
    double LITRAZA = 0;
    bool MainitCenas = false;
    bool MekletArtikuls5 = false;

private:
    void mainitCenas(int prece, int rinda);
    FirmasIestatijumi m_iestatijumi;
    rakstitaji::DokumentaSaglabasana m_dokuments;
};
