#pragma once
#include "documents/pasutijumi/druka/PasutDrukasForma.h"

#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/report/Columns.h"

#include <QHash>
#include <QVariant>

#include <memory>

class TN_KlprecInfo;
class TN_KlprecCenuAvots;

// The order lines whose price with VAT after discount differs from the defined sale price for the
// client, department and date by at least 0.01, with the difference per unit, in per cent and over the
// line's quantity. The orders window hands over its list condition, structured.
class TPrPasutNobideNoDefCenam : public TPasutDrukasForma {
public:
    explicit TPrPasutNobideNoDefCenam(db::Connection& db);
    ~TPrPasutNobideNoDefCenam() override;

    db::Condition Nosacijumi;
    QString Virsraksts;

    rep::Table Tabula;

    void QuickRep1BeforePrint() override;

private:
    // the run's user and firm, which the goods card reads its price rules by
    Lietotajs m_lietotajs;
    FirmasIestatijumi m_firma;
    std::unique_ptr<TN_KlprecInfo> m_info;
    std::unique_ptr<TN_KlprecCenuAvots> m_avots;
    bool m_lasaRindas = false; // the list is being read, its lines not calculated yet
    // the positions of the fields a line's calculation reads and writes, found once per run
    struct Lauki {
        int prece = -1, klients = -1, nodala = -1, datums = -1, atlaide = -1, pardCena = -1, daudzums = -1,
            numurs = -1, defineta = -1, nobide = -1, procents = -1, summa = -1, datumsNr = -1;
    } m_lauki;
    void atrastLaukus();
    QDateTime m_pedejaisDatums;
    QString m_pedejaisNr, m_datumsNr;
    QHash<int, QVariant> m_precuNosaukumi, m_klientuNosaukumi; // of the printed lines, by key
};

// The defined price a line is measured against: the rule's price, after the line's discount when the
// rule's own discount is not 0 and within 0.5 of it.
double DefinetaCena(double cena, double noteikumaAtlaide, double rindasAtlaide);
