/*
 * Lists stock by storage place: the constructor lays out the columns, BazesSql and OrderBy supply
 * the two ends of one SELECT, and Parametri binds its date. The ends depend on each other, because
 * the quantity is a sum: the grouping in OrderBy has to name exactly the three plain columns that
 * BazesSql selects.
 */
#include "reports/stock/PrInvAkts3DForm.h"

#include "platform/report/Columns.h"

#include <QDateTime>

TPrInvAkts3D::TPrInvAkts3D(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrInvAkts3D"), QStringLiteral("PREČU ATLIKUMI 3 D"), false) {
    QuickRep1.printIfEmpty = true;
    rep::addColumns(QuickRep1, QRBand3, QRBand2, QRBand4,
                    {{.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 28},
                     {.caption = "Zovade nosaukums", .field = "PRECE", .width = 62, .stretch = true},
                     {.caption = "Preču atlikums",
                      .field = "DAUDZUMS",
                      .width = 22,
                      .align = Qt::AlignRight,
                      .mask = "#0.00",
                      .sum = "QRExpr1",
                      .sumMask = "#0.00"},
                     {.caption = "Atrašanās vieta", .field = "VIETA", .width = 36},
                     {.caption = "Daudzums inventarizācijā", .width = 38, .captionName = "QRLabel6"}});
    // The quantity is read only while the query is open; before that the callback answers 0
    // instead of touching a field.
    Numuret(nullptr, [this] { return ReportSQL.active() ? ReportSQL.field(u"DAUDZUMS").asDouble() : 0; });
}

// The lines group by article and name, so two goods items alike in both share a line per place.
QString TPrInvAkts3D::BazesSql() const {
    // The closing WHERE 1 = 1 lets further conditions be appended as " AND …". Both joins are
    // inner, so a stock row without its goods item or its place gives no line.
    return QStringLiteral(
        "SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, N_DEPART.GNOS VIETA, SUM(ATL.DAUDZUMS) DAUDZUMS "
        "FROM ATLIKSAR3D(:DATLIDZ) ATL JOIN N_KLPREC ON ATL.ISPRECE = N_KLPREC.ISN "
        "JOIN N_DEPART ON ATL.IS3DVIETA = N_DEPART.ISN WHERE 1 = 1");
}

QString TPrInvAkts3D::OrderBy(int) const {
    // The grouping travels with the order because it has to follow the last appended condition.
    return QStringLiteral(" GROUP BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_DEPART.GNOS"
                          " ORDER BY N_KLPREC.ARTIKULS, N_KLPREC.GNOS, N_DEPART.GNOS");
}

void TPrInvAkts3D::Parametri() {
    ReportSQL.setParam(QStringLiteral("DATLIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
}
