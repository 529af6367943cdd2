/*
 * Lays out a landscape table of transfer lines with a running number and totals, and supplies the
 * query that fills it. The column list ties the two together: its field names must match the names
 * the SELECT gives its results. The period condition comes from Periods(), and the sort in the
 * header relies on the table aliases chosen in BazesSql().
 */
#include "reports/payment-reports/PrParvAtskIepCenForm.h"

#include "platform/report/Columns.h"
#include "reports/ramis/AtlasesJosla.h"

TPrParvAtskIepCen::TPrParvAtskIepCen(db::Connection& db)
    : TPrParvietojumuAtskaite(db, QStringLiteral("PrParvAtskIepCen"),
                              QStringLiteral("PĀRVIETOŠANAS PAVADZĪMES IEPIRKUMA CENĀS")) {
    QuickRep1.page.landscape = true;
    LapasPlatums(QuickRep1, 277);
    const double y = AtlasesJosla(QuickRep1, QRBand1, {{"NodaluAtlase", "Nodaļa/Noliktava (-s) NO:"}}, nullptr);
    QRBand1->height = y + 1;
    rep::ColumnStyle stils;
    stils.captionHeight = 9;
    QRBand3->height = 11;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->frame.top = true;
    // The widths add up to 272 of the page's 277, so there is little room to widen a column. The
    // first column has a caption but no field; its row number is placed separately below.
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = QStringLiteral("Nr. P.K"), .width = 12, .align = Qt::AlignRight, .captionName = QStringLiteral("lbNrPK")},
         {.caption = QStringLiteral("No kurienes pārvietots"), .field = QStringLiteral("NODALA_NO"), .width = 50, .stretch = true},
         {.caption = QStringLiteral("Uz kurieni pārvieto"), .field = QStringLiteral("NODALA_UZ"), .width = 50, .stretch = true},
         {.caption = QStringLiteral("Zovade nosaukums"), .field = QStringLiteral("PRECE"), .width = 85, .stretch = true},
         {.caption = QStringLiteral("Daudzums"), .field = QStringLiteral("DAUDZUMS"), .width = 22, .align = Qt::AlignRight,
          .mask = QStringLiteral("#0.00"), .sum = QStringLiteral("KopDaudzums"), .sumMask = QStringLiteral("#0.00")},
         {.caption = QStringLiteral("Iepirkuma cena bez PVN"), .field = QStringLiteral("CENA"), .width = 25,
          .align = Qt::AlignRight, .mask = QStringLiteral("#0.000")},
         {.caption = QStringLiteral("Iepirkuma summa bez PVN"), .field = QStringLiteral("SUMMA"), .width = 28,
          .align = Qt::AlignRight, .mask = QStringLiteral("#0.000"), .sum = QStringLiteral("KopSumma"),
          .sumMask = QStringLiteral("#0.000")}},
        stils);
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    // Position 0 and width 12 repeat those of the first column and must change with it.
    QRBand2->addSysData(QStringLiteral("QRSysData4"), 0, 0.5, 12, 4, rep::SysDataKind::RowNumber)->align =
        Qt::AlignRight | Qt::AlignTop;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 13, 1, 40, 4, QStringLiteral("Kopā :"))->font =
        rep::defaultFont(8, true);
}

// The lines by the transfers of the period, their goods and both departments by their keys.
QString TPrParvAtskIepCen::BazesSql() const {
    // N_DEPART is joined twice, since a transfer names both a sending and a receiving department;
    // a transfer lacking either drops out, as these are inner joins. The amount is computed per
    // line and not rounded here: 3 at 1.255 give 3.765. The text ends in WHERE, so Periods() has
    // to open with a bare condition, without AND.
    return QStringLiteral("SELECT N_NO.GNOS NODALA_NO, N_UZ.GNOS NODALA_UZ, O_PARPAV.NR_PAVADZ, O_PARPAV.DATUMS, "
                          "N_KLPREC.GNOS PRECE, O_PARPRC.DAUDZUMS, O_PARPRC.CENA, "
                          "O_PARPRC.CENA * O_PARPRC.DAUDZUMS SUMMA FROM O_PARPAV "
                          "JOIN O_PARPRC ON O_PARPAV.ISN = O_PARPRC.ISPARVPAV "
                          "JOIN N_DEPART N_NO ON O_PARPAV.ISNODALANO = N_NO.ISN "
                          "JOIN N_DEPART N_UZ ON O_PARPAV.ISNODALAUZ = N_UZ.ISN "
                          "JOIN N_KLPREC ON O_PARPRC.ISPRECE = N_KLPREC.ISN WHERE ") +
           Periods();
}
