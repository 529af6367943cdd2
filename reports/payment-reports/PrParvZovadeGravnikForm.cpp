/*
 * Prints the transferred goods line by line in landscape, each with its receiving department and
 * certificate, and totals the quantity. The constructor builds caption, row and total cells from
 * one column list, whose field names must match the result names in BazesSql(). The sort in the
 * header uses that query's table names, so renaming a table there affects both.
 */
#include "reports/payment-reports/PrParvZovadeGravnikForm.h"

#include "platform/report/Columns.h"
#include "reports/ramis/AtlasesJosla.h"

TPrParvZovadeGravnik::TPrParvZovadeGravnik(db::Connection& db)
    : TPrParvietojumuAtskaite(db, QStringLiteral("PrParvZovadeGravnik"), QStringLiteral("PĀRVIETOTĀS ZOVADE")) {
    QuickRep1.page.landscape = true;
    LapasPlatums(QuickRep1, 277);
    const double y = AtlasesJosla(QuickRep1, QRBand1, {{"NodaluAtlase", "Nodaļa/Noliktava (-s) NO:"}}, nullptr);
    QRBand1->height = y + 1;
    rep::ColumnStyle stils;
    stils.captionHeight = 9;
    QRBand3->height = 11;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->frame.top = true;
    // The widths add up to 270 of the page's 277. In the date mask MM is the month; lower-case mm
    // would mean minutes in Qt. The first column has no field, because its row number is added
    // separately below.
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = QStringLiteral("Nr. P.K"), .width = 12, .align = Qt::AlignRight, .captionName = QStringLiteral("lbNrPK")},
         {.caption = QStringLiteral("Uz kurieni pārvietot"), .field = QStringLiteral("NODALAUZ"), .width = 40, .stretch = true},
         {.caption = QStringLiteral("Datums"), .field = QStringLiteral("DATUMS"), .width = 18, .mask = QStringLiteral("dd.MM.yyyy")},
         {.caption = QStringLiteral("Pavadzīmes Nr"), .field = QStringLiteral("NR_PAVADZ"), .width = 24, .stretch = true},
         {.caption = QStringLiteral("Zovade nosaukums"), .field = QStringLiteral("PRECE"), .width = 70, .stretch = true},
         {.caption = QStringLiteral("Daudzums"), .field = QStringLiteral("DAUDZUMS"), .width = 20, .align = Qt::AlignRight,
          .mask = QStringLiteral("#0.000"), .sum = QStringLiteral("KopDaudzums"), .sumMask = QStringLiteral("#0.00")},
         {.caption = QStringLiteral("Nodaļas tirdzn. vietas adrese"), .field = QStringLiteral("TIRDZNADR"), .width = 45,
          .stretch = true},
         {.caption = QStringLiteral("Sertifikats"), .field = QStringLiteral("SERTIFIKATS"), .width = 41, .name = QStringLiteral("ShSertif"),
          .stretch = true}},
        stils);
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    // Starts at 0 with width 12 to stand under the caption of the first column.
    QRBand2->addSysData(QStringLiteral("QRSysData4"), 0, 0.5, 12, 4, rep::SysDataKind::RowNumber)->align =
        Qt::AlignRight | Qt::AlignTop;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 13, 1, 40, 4, QStringLiteral("Kopā :"))->font =
        rep::defaultFont(8, true);
}

// The certificate's name joined by its key in the same read, none for the placeholder keys.
QString TPrParvZovadeGravnik::BazesSql() const {
    // The test on ISSERTIF belongs to the join and not to WHERE, where it would remove the lines
    // without a certificate. With key 2 the line stays and SERTIFIKATS is empty; with key 7 it
    // shows that certificate's name. The other joins are inner, so a line needs its goods and
    // receiving department to appear.
    return QStringLiteral("SELECT N_DEPART.GNOS NODALAUZ, O_PARPAV.DATUMS, O_PARPAV.NR_PAVADZ, N_KLPREC.GNOS PRECE, "
                          "O_PARPRC.DAUDZUMS, N_DEPART.TIRDZNADR, O_PARPRC.ISSERTIF, "
                          "N_SERTIF.GNOS SERTIFIKATS FROM O_PARPAV "
                          "JOIN O_PARPRC ON O_PARPAV.ISN = O_PARPRC.ISPARVPAV "
                          "JOIN N_KLPREC ON O_PARPRC.ISPRECE = N_KLPREC.ISN "
                          "JOIN N_DEPART ON O_PARPAV.ISNODALAUZ = N_DEPART.ISN "
                          "LEFT JOIN N_SERTIF ON N_SERTIF.ISN = O_PARPRC.ISSERTIF AND O_PARPRC.ISSERTIF > 3 WHERE ") +
           Periods();
}
