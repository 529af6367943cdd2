/*
 * Builds a landscape journal of goods transfers, and the matching workbook, from one query. The
 * constructor lays out the bands and registers five calculated fields; Aprekinat fills these for
 * each row from the raw columns of BazesSql. The printed columns and EksportaRinda then read the
 * same rounded values, so the amounts under a shared heading agree on paper and in the workbook.
 * Fields are found by name throughout, so renaming one means changing the query or calculated
 * field, the printed column and the export together.
 */
#include "reports/payment-reports/PrPrecSanDokParvForm.h"

#include "platform/core/Rounding.h"
#include "platform/report/Columns.h"
#include "reports/ramis/AtlasesJosla.h"

TPrPrecSanDokParv::TPrPrecSanDokParv(db::Connection& db)
    : TPrParvietojumuAtskaite(db, QStringLiteral("PrPrecSanDokParv"),
                              QStringLiteral("PREČU SAŅEMŠANAS DOKUMENTU REĢISTRĀCIJAS ŽURNĀLS")) {
    QuickRep1.page.landscape = true;
    LapasPlatums(QuickRep1, 277);
    QuickRep1.printIfEmpty = true;
    // a run without transfers replaces an older workbook with its column row alone
    EksportsArTuksu = true;
    const double y = AtlasesJosla(QuickRep1, QRBand1, {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"}}, "lbDarijums");
    QuickRep1.element(QStringLiteral("lbDarijums"))->caption = QStringLiteral("Darījuma apraksts : preču saņemšana");
    // The band takes its height from the filter strip, whose end is returned in y, so it follows
    // the strip instead of a fixed number.
    QRBand1->height = y + 1;

    // Aprekinat writes to these five names and the money columns below read them, so a name
    // missing here breaks both.
    for (const char* f : {"shKopSumma", "shPvnSumma", "shBezPVN", "PVNNeapliek", "PVNApliekami"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };

    const QString m = QStringLiteral("#0.00");
    // Makes a money column whose footer total is named after its field: shPvnSumma gets
    // KopshPvnSumma. Row and total share one mask, so their decimals line up.
    const auto summa = [&](const char* virsraksts, const char* lauks, double platums) {
        return rep::Column{.caption = QString::fromUtf8(virsraksts),
                           .field = QString::fromLatin1(lauks),
                           .width = platums,
                           .align = Qt::AlignRight,
                           .mask = m,
                           .sum = QStringLiteral("Kop") + QString::fromLatin1(lauks),
                           .sumMask = m};
    };
    rep::ColumnStyle stils;
    stils.captionHeight = 14;
    QRBand3->height = 16;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->frame.top = true;
    // DATUMS feeds two columns, so the first gets its own element name, IerakstaDatums, and the
    // second its own caption name, lbDokDatums, which is looked up further down. The first column
    // has no field because the row number is added separately. The eleven widths alone add up to
    // 268 of the 277 set for the page, so a new column has to take its room from the others.
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = QStringLiteral("Nr. P.K"), .width = 10, .align = Qt::AlignRight, .captionName = QStringLiteral("lbNrPK")},
         {.caption = QStringLiteral("Ieraksta datums"), .field = QStringLiteral("DATUMS"), .width = 18,
          .mask = QStringLiteral("dd.MM.yyyy"), .name = QStringLiteral("IerakstaDatums")},
         {.caption = QStringLiteral("No kurienes pārvietots"), .field = QStringLiteral("NODALA_NO"), .width = 45,
          .stretch = true},
         {.caption = QStringLiteral("Uz kurieni pārvieto"), .field = QStringLiteral("NODALA_UZ"), .width = 45,
          .stretch = true},
         {.caption = QStringLiteral("Datums"), .field = QStringLiteral("DATUMS"), .width = 18,
          .mask = QStringLiteral("dd.MM.yyyy"), .captionName = QStringLiteral("lbDokDatums")},
         {.caption = QStringLiteral("Numurs"), .field = QStringLiteral("NR_PAVADZ"), .width = 24, .stretch = true},
         summa("Ar PVN neapliek. preču summa", "PVNNeapliek", 22),
         summa("Ar PVN apliekamo preču summa", "PVNApliekami", 22),
         summa("Preču summa bez PVN", "shBezPVN", 22),
         summa("PVN summa", "shPvnSumma", 20),
         summa("Saņemtās zovade summa ar PVN", "shKopSumma", 22)},
        stils);
    // A column may have no caption element, hence the check before long headings are allowed to
    // grow.
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    // the document's date and number under one heading
    for (const char* n : {"lbDokDatums", "NR_PAVADZCaption"}) {
        // Both captions move down to 6, which leaves the strip from 1 to 5 free for the shared
        // heading. The names come from the column list above: one is set there as captionName, the
        // other is the field name with Caption added.
        rep::Element* e = QuickRep1.element(QString::fromLatin1(n));
        e->top = 6;
        e->height = 4;
    }
    const rep::Element* datums = QuickRep1.element(QStringLiteral("lbDokDatums"));
    // The heading starts at the left edge of the date column, and its width of 43 covers the date
    // (18) and the number (24) with 1 between them.
    QRBand3->addLabel(QStringLiteral("lbSanDok"), datums->left, 1, 43, 4, QStringLiteral("Preču saņemšanas dokumenta"))
        ->font = rep::defaultFont(8, true);
    // Fills the first column, "Nr. P.K", with the same width of 10 that the column was given.
    QRBand2->addSysData(QStringLiteral("QRSysData4"), 0, 0.5, 10, 4, rep::SysDataKind::RowNumber)->align =
        Qt::AlignRight | Qt::AlignTop;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 11, 1, 40, 4, QStringLiteral("Kopā :"))->font =
        rep::defaultFont(8, true);
}

// Both departments by their keys; the lines at rate 0 summed per transfer in the same read.
QString TPrPrecSanDokParv::BazesSql() const {
    // Inner joins: a transfer lacking either department does not appear. A missing amount counts
    // as 0, and a transfer without lines at rate 0 gets NEAPL 0. The text ends in an open WHERE,
    // so Periods() has to supply a condition.
    return QStringLiteral(
               "SELECT O_PARPAV.ISN, N_NO.GNOS NODALA_NO, N_UZ.GNOS NODALA_UZ, O_PARPAV.NR_PAVADZ, O_PARPAV.DATUMS, "
               "CAST(COALESCE(O_PARPAV.IEPBEZPVNSUMMA, 0) + COALESCE(O_PARPAV.IEPPVNSUMMA, 0) AS DOUBLE PRECISION) "
               "KOPSUMMA, CAST(COALESCE(O_PARPAV.IEPBEZPVNSUMMA, 0) AS DOUBLE PRECISION) IEPBEZPVNSUMMA, "
               "CAST(COALESCE(O_PARPAV.IEPPVNSUMMA, 0) AS DOUBLE PRECISION) IEPPVNSUMMA, "
               "CAST((SELECT COALESCE(SUM(R.CENA * R.DAUDZUMS), 0) FROM O_PARPRC R WHERE R.ISPARVPAV = O_PARPAV.ISN "
               "AND R.NODOKLIS = 0) AS DOUBLE PRECISION) NEAPL "
               "FROM O_PARPAV JOIN N_DEPART N_NO ON O_PARPAV.ISNODALANO = N_NO.ISN "
               "JOIN N_DEPART N_UZ ON O_PARPAV.ISNODALAUZ = N_UZ.ISN WHERE ") +
           Periods();
}

// The taxable part is the remainder: 100.00 without VAT, of which 30.00 at rate 0, gives 70.00, so
// the two parts add up to shBezPVN. The total is rounded from its own unrounded sum, not from the
// rounded parts: 10.004 and 2.004 would give 12.01, though the parts show 10.00 and 2.00.
void TPrPrecSanDokParv::Aprekinat(db::DataSet& ds) {
    const double neapl = core::roundMoney(ds.field(u"NEAPL").asDouble());
    const double bez = core::roundMoney(ds.field(u"IEPBEZPVNSUMMA").asDouble());
    ds.field(u"PVNNeapliek").setValue(neapl);
    // Rounded again, because the difference of two rounded doubles can carry a binary tail.
    ds.field(u"PVNApliekami").setValue(core::roundMoney(bez - neapl));
    ds.field(u"shKopSumma").setValue(core::roundMoney(ds.field(u"KOPSUMMA").asDouble()));
    ds.field(u"shPvnSumma").setValue(core::roundMoney(ds.field(u"IEPPVNSUMMA").asDouble()));
    ds.field(u"shBezPVN").setValue(bez);
}

// Declares the names under which EksportaRinda stores its values; both lists must hold the same
// twelve.
void TPrPrecSanDokParv::EksportaKolonnas(TExcelExport& x) {
    x.AddColumn(QStringLiteral("NR_PAVADZ"), 1);
    x.AddColumn(QStringLiteral("ISN"), 3);
    for (const char* k : {"KOPSUMMA", "PvnSumma", "BezPVN", "PVNNeapliek", "PVNApliekami"})
        x.AddColumn(QString::fromLatin1(k), 6, QStringLiteral("#0.00"));
    for (const char* k : {"NODALA_NO", "NODALA_UZ", "DATUMS"})
        x.AddColumn(QString::fromLatin1(k), 1);
    // These two carry the amounts as the query returns them, beside the rounded BezPVN and
    // PvnSumma.
    x.AddColumn(QStringLiteral("IEPBEZPVNSUMMA"), 6);
    x.AddColumn(QStringLiteral("IEPPVNSUMMA"), 6);
}

// Reads the row on which ReportSQL currently stands, so it has to run while the cursor is on the
// row being exported.
void TPrPrecSanDokParv::EksportaRinda(TExcelExport& x) {
    const auto f = [this](const char16_t* n) { return ReportSQL.field(QStringView(n)); };
    x.SetValue(QStringLiteral("NR_PAVADZ"), f(u"NR_PAVADZ").asString());
    x.SetSkaitlis(QStringLiteral("ISN"), double(f(u"ISN").asInt64()));
    // The workbook's KOPSUMMA takes the rounded calculated field, not the query column of the same
    // name.
    x.SetSkaitlis(QStringLiteral("KOPSUMMA"), f(u"shKopSumma").asDouble());
    x.SetSkaitlis(QStringLiteral("PvnSumma"), f(u"shPvnSumma").asDouble());
    x.SetSkaitlis(QStringLiteral("BezPVN"), f(u"shBezPVN").asDouble());
    x.SetSkaitlis(QStringLiteral("PVNNeapliek"), f(u"PVNNeapliek").asDouble());
    x.SetSkaitlis(QStringLiteral("PVNApliekami"), f(u"PVNApliekami").asDouble());
    x.SetValue(QStringLiteral("NODALA_NO"), f(u"NODALA_NO").asString());
    x.SetValue(QStringLiteral("NODALA_UZ"), f(u"NODALA_UZ").asString());
    // Written as text in a fixed pattern, so the date looks the same whatever the regional
    // settings of the reader.
    x.SetValue(QStringLiteral("DATUMS"), f(u"DATUMS").asDateTime().toString(QStringLiteral("dd.MM.yyyy")));
    x.SetSkaitlis(QStringLiteral("IEPBEZPVNSUMMA"), f(u"IEPBEZPVNSUMMA").asDouble());
    x.SetSkaitlis(QStringLiteral("IEPPVNSUMMA"), f(u"IEPPVNSUMMA").asDouble());
}
