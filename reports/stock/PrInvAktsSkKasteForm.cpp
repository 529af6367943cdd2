/*
 * Prints the summed balance of each goods item in its own unit and in boxes. The query adds up the
 * balance rows per goods item, and the calculated fields copy that sum and divide it by the box
 * size. BazesSql and OrderBy form one statement: the first ends in an open WHERE, the second
 * starts with the GROUP BY.
 */
#include "reports/stock/PrInvAktsSkKasteForm.h"

#include "platform/report/Columns.h"

TPrInvAktsSkKaste::TPrInvAktsSkKaste(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrInvAktsSkKaste"), QStringLiteral("PREČU ATLIKUMI"), true) {
    QuickRep1.printIfEmpty = true;
    for (const char* f : {"Atlikums", "AtlikKastes"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        const double atlikums = ds.field(u"DAUDZUMS").asDouble();
        // 30 units at 12 per box give 2.5 boxes; part boxes are kept as a fraction. A size of 0 or
        // less leaves the field unset, which also avoids dividing by zero.
        const double kaste = ds.field(u"SKKASTE").asDouble();
        ds.field(u"Atlikums").setValue(atlikums);
        // a goods item without a box size has no figure in boxes
        if (kaste > 0) ds.field(u"AtlikKastes").setValue(atlikums / kaste);
    };
    rep::addColumns(QuickRep1, QRBand3, QRBand2, QRBand4,
                    {{.caption = "Nr. P.K", .width = 10, .align = Qt::AlignRight, .captionName = "lbNrPK"},
                     {.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 26},
                     {.caption = "Zovade nosaukums", .field = "PRECE", .width = 70, .stretch = true},
                     {.caption = "Mērv.", .field = "MERVIENIBA", .width = 12},
                     {.caption = "Preču atlikums",
                      .field = "Atlikums",
                      .width = 24,
                      .align = Qt::AlignRight,
                      .mask = "#0.000",
                      .sum = "QRExpr3",
                      .sumMask = "#0.00"},
                     {.caption = "Atlikums: iepakojumi kastes",
                      .field = "AtlikKastes",
                      .width = 40,
                      .align = Qt::AlignRight,
                      .mask = "#0.000"}});
    rep::Element* nr = RindasNumurs();
    // The balance is read only while the query is active; otherwise 0 is reported.
    Numuret(nr, [this] { return ReportSQL.active() ? ReportSQL.field(u"Atlikums").asDouble() : 0; });
}

QString TPrInvAktsSkKaste::BazesSql() const {
    QString sql =
        QStringLiteral("SELECT O_TEKATLIK.ISPRECE, N_KLPREC.GNOS PRECE, %1 ARTIKULS, N_KLPREC.MERVIENIBA, "
                       "SUM(O_TEKATLIK.ATLIKUMS) DAUDZUMS, N_KLPREC.SKKASTE, N_PRGRUP.GNOS PRGRUPA, "
                       "N_KLPREC.NODOKLIS FROM O_TEKATLIK JOIN N_KLPREC ON N_KLPREC.ISN = "
                       "O_TEKATLIK.ISPRECE LEFT JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN "
                       "WHERE 1 = 1")
            .arg(ArtikulaKolonna(ArtikulaNr)) +
        ApstiprinasanasNosacijums(QStringLiteral("O_TEKATLIK.NELEGALIZ"));
    if (TikaiNeaktivas) sql += QStringLiteral(" AND N_KLPREC.NEAKTIVA = 'T'");
    return sql;
}

// The grouping belongs here because conditions can still be appended after the WHERE of BazesSql.
// Each selected column that is not summed has to appear in it, so a column added there must be
// added here too, and the article expression must come from the same ArtikulaKolonna call.
QString TPrInvAktsSkKaste::OrderBy(int kartosana) const {
    return QStringLiteral(
               " GROUP BY O_TEKATLIK.ISPRECE, N_KLPREC.GNOS, %1, N_KLPREC.MERVIENIBA, N_KLPREC.SKKASTE, "
               "N_PRGRUP.GNOS, N_KLPREC.NODOKLIS")
               .arg(ArtikulaKolonna(ArtikulaNr)) +
           (kartosana == 0 ? QStringLiteral(" ORDER BY 3, 2") : QStringLiteral(" ORDER BY 2, 3"));
}
