/*
 * Supplies the department side of the shared group report: the query lists the departments, whose
 * ISN is matched with the waybill's ISNODALA.
 */
#include "reports/grossprofit/PrGrupuSummasPaNodalamForm.h"

#include <QDateTime>

TPrGrupuSummasPaNodalam::TPrGrupuSummasPaNodalam(db::Connection& db)
    : TGrupuSummas(db, QStringLiteral("PrGrupuSummasPaNodalam"),
                   QStringLiteral("Preču gruppu summas pa nodaļām"), 5, true,
                   QStringLiteral("Nodaļas nosaukums")) {}

QString TPrGrupuSummasPaNodalam::BazesSql() const {
    // The inner joins leave out departments without sold lines, and the GROUP BY in OrderBy
    // reduces the lines to one row per department.
    return QStringLiteral("SELECT N_DEPART.ISN, N_DEPART.GNOS FROM O_PAVOUT "
                          "JOIN N_DEPART ON N_DEPART.ISN = O_PAVOUT.ISNODALA + 0 "
                          "JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN + 0 "
                          "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN "
                          "JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
                          "WHERE O_PAVOUT.DATUMS BETWEEN :DAT_NO AND :DAT_LIDZ");
}

void TPrGrupuSummasPaNodalam::PirmsVaicajuma() {
    TGrupuSummas::PirmsVaicajuma();
    // Nosacijumi hands out a pointer to this member, so it has to be filled before the query is
    // put together.
    m_atlase = Atlase();
}

void TPrGrupuSummasPaNodalam::Parametri() {
    ReportSQL.setParam(QStringLiteral("DAT_NO"), QDateTime(DatumsNo, QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("DAT_LIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
}
