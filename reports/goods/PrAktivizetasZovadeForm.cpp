/*
 * Lists sold goods by the date they were activated, with the client and the sale date. A row has
 * to meet two periods at once, the activation dates on the sales line and the waybill's date. The
 * activation period arrives as two named options and is bound here, next to what the base form
 * binds.
 */
#include "reports/goods/PrAktivizetasZovadeForm.h"

#include "platform/report/Columns.h"
#include "reports/goods/RealizIzkartojums.h"

#include <QDateTime>

TPrAktivizetasZovade::TPrAktivizetasZovade(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrAktivizetasZovade"), QStringLiteral("AKTIVIZĒTĀS ZOVADE")) {
    // With no matching sales the report still prints, without rows.
    QuickRep1.printIfEmpty = true;
    rep::addColumns(
        QuickRep1, QRBand3, QRBand2, nullptr,
        {{.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 24},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 56, .stretch = true},
         {.caption = "Aktivizācijas datums", .field = "AKTIVIZ_DAT", .width = 30, .mask = "dd.MM.yyyy"},
         {.caption = "Klients", .field = "KLIENTS", .width = 44, .stretch = true},
         {.caption = "Izrakstīšanas datums", .field = "DATUMS", .width = 30, .mask = "dd.MM.yyyy"}});
}

QString TPrAktivizetasZovade::BazesSql() const {
    // Adding 0 turns a key into an expression, so an index on that key cannot serve the join;
    // waybills lead to their lines, and lines to their goods items. The rows returned are the same
    // either way.
    return QStringLiteral(
        "SELECT N_KLPREC.ARTIKULS, N_KLPREC.GNOS PRECE, O_PAVOUT.DATUMS, O_PRCOUT.AKTIVIZ_DAT, "
        "N_KLIENT.GNOS KLIENTS FROM O_PAVOUT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN + 0 "
        "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE + 0 "
        "JOIN N_KLIENT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT + 0 "
        "WHERE O_PRCOUT.AKTIVIZ_DAT BETWEEN :AKTIVIZ_NO AND :AKTIVIZ_LIDZ "
        "AND O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ");
}

db::ColumnList TPrAktivizetasZovade::Kolonnas() const {
    return RealizRinduKolonnas();
}

QString TPrAktivizetasZovade::OrderBy(int kartosana) const {
    // Choice 0 sorts by article and 3 by client; every other value sorts by goods name.
    if (kartosana == 0) return QStringLiteral(" ORDER BY N_KLPREC.ARTIKULS");
    if (kartosana == 3) return QStringLiteral(" ORDER BY N_KLIENT.GNOS");
    return QStringLiteral(" ORDER BY N_KLPREC.GNOS");
}

void TPrAktivizetasZovade::Parametri() {
    // Only the activation period is bound below. The statement's DATNO and DATLIDZ are left to
    // this base call, so it must stay.
    TPrAtskaite::Parametri();
    ReportSQL.setParam(QStringLiteral("AKTIVIZ_NO"), QDateTime(AktivizNo, QTime(0, 0)));
    ReportSQL.setParam(QStringLiteral("AKTIVIZ_LIDZ"), QDateTime(AktivizLidz, QTime(0, 0)));
}

bool TPrAktivizetasZovade::Opcija(const QString& nosaukums, const QVariant& vertiba) {
    if (nosaukums == QLatin1String("AktivizNo"))
        AktivizNo = vertiba.toDate();
    else if (nosaukums == QLatin1String("AktivizLidz"))
        AktivizLidz = vertiba.toDate();
    else
        return false;
    return true;
}
