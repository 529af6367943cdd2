/*
 * Prints one numbered line per document, with totals per series and for the whole report, from a
 * single query that puts sales waybills and returns to suppliers into one row set. The constructor
 * lays out the bands. SavaOpcija stores the series and number options, and VeidotVaicajumu applies
 * them to both halves of the query through SerijasUnNumuri. Layout and query depend on each other:
 * a series forms one block only while the query delivers its rows next to each other.
 */
#include "reports/waybills/PrIzrPZRegZurnForm.h"

#include "platform/report/Columns.h"
#include "reports/ramis/AtlasesJosla.h"

TPrIzrPZRegZurn::TPrIzrPZRegZurn(db::Connection& db)
    : TPavadzimjuAtskaite(db, QStringLiteral("PrIzrPZRegZurn"),
                          QStringLiteral("PREČU PAVADZĪME RĒĶINS REĢISTRĀCIJAS ŽURNĀLS")) {
    BezHronometra = false; // the run is timed
    StandartaAtlasesJosla();
    ReportSQL.addCalcField(QStringLiteral("TrimSerija"), db::FieldType::Text, 30);
    // The group breaks on this trimmed copy, so series that differ only in surrounding spaces
    // share one header and one total.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        ds.field(u"TrimSerija").setValue(ds.field(u"PZ_SERIJA").asString().trimmed());
    };
    const QString m = QStringLiteral("#0.00");
    const QFont virsraksti = rep::defaultFont(8, true);
    rep::ColumnStyle stils;
    stils.captionHeight = 8;
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->frame.top = true;
    rep::Group* serija =
        QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("TrimSerija")}, 5, 6);
    serija->header()->addLabel(QStringLiteral("lbSerija"), 0, 0.5, 20, 4, QStringLiteral("Sērija :"))->font =
        virsraksti;
    serija->header()
        ->addField(QStringLiteral("GrSerija"), 21, 0.5, 60, 4, QStringLiteral("PZ_SERIJA"))
        ->font = virsraksti;
    rep::Band* beigas = serija->footer();
    beigas->name = QStringLiteral("GrupasBeigas");
    beigas->frame.top = true;
    // Each money column names its grand total "Kop" plus the field, for example KopPVNSUMMA. The
    // loop at the end of the constructor looks the totals up by that name, so the two must change
    // together.
    const auto summa = [&](const char* v, const char* lauks, double w) {
        return rep::Column{.caption = QString::fromUtf8(v),
                           .field = QString::fromLatin1(lauks),
                           .width = w,
                           .align = Qt::AlignRight,
                           .mask = m,
                           .sum = QStringLiteral("Kop") + QString::fromLatin1(lauks),
                           .sumMask = m};
    };
    // The first column has no field: its value is the running row number added to QRBand2 below,
    // which repeats the column's width of 9.
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = QStringLiteral("Nr. P.K"),
          .width = 9,
          .align = Qt::AlignRight,
          .captionName = QStringLiteral("lbNrPK")},
         {.caption = QStringLiteral("Klienta nosaukums"),
          .field = QStringLiteral("KLIENTS"),
          .width = 50,
          .stretch = true},
         {.caption = QStringLiteral("Reģistrācijas Nr"), .field = QStringLiteral("REGNR"), .width = 22},
         {.caption = QStringLiteral("Pavadzīmes sērija"), .field = QStringLiteral("PZ_SERIJA"), .width = 16},
         {.caption = QStringLiteral("Pavad- zīmes numurs"),
          .field = QStringLiteral("NR_PAVADZ"),
          .width = 16},
         {.caption = QStringLiteral("Pavad- zīmes datums"),
          .field = QStringLiteral("DATUMS"),
          .width = 17,
          .mask = QStringLiteral("dd.MM.yyyy")},
         summa("Summa bez PVN", "BEZPVNSUMMA", 18),
         summa("PVN summa", "PVNSUMMA", 17),
         summa("Kopējā pavadz. summa", "KOPSUMMA", 18)},
        stils);
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    QRBand2->addSysData(QStringLiteral("QRSysData4"), 0, 0.5, 9, 4, rep::SysDataKind::RowNumber)->align =
        Qt::AlignRight | Qt::AlignTop;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 10, 1, 40, 4, QStringLiteral("Kopā :"))->font =
        virsraksti;
    beigas->addLabel(QStringLiteral("KopaSerijaiTeksts"), 10, 1, 40, 4, QStringLiteral("Kopā sērijai:"))
        ->font = virsraksti;
    // The series totals copy left and width from the grand totals, so they stay under their
    // columns when a width changes. Passing serija to addSum limits the sum to one series.
    for (const char* lauks : {"BEZPVNSUMMA", "PVNSUMMA", "KOPSUMMA"}) {
        const QString l = QString::fromLatin1(lauks);
        const rep::Element* kopa = t.column(QStringLiteral("Kop") + l).sum;
        rep::Sum* s = QuickRep1.addSum(QStringLiteral("Gr") + l, l, serija);
        rep::Element* e = beigas->addSum(QStringLiteral("Gr") + l, kopa->left, 1, kopa->width, 4, s, m);
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = virsraksti;
    }
}

// Returns false for a name that is not one of these three. The values are read only when the query
// is built, so a later change has no effect on a query already made.
bool TPrIzrPZRegZurn::SavaOpcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("Serija"))
        Serija = v.toString();
    else if (n == QLatin1String("PZNrNo"))
        PZNrNo = v.toString();
    else if (n == QLatin1String("PZNrLidz"))
        PZNrLidz = v.toString();
    else
        return false;
    return true;
}

// The series as typed between the commas, each its own bound value, and the number range when both ends
// are given (numbers compare as text).
QString TPrIzrPZRegZurn::SerijasUnNumuri(const QString& tabula, const QString& prefikss,
                                         db::Params& p) const {
    // Stays empty when neither a series nor a full range is given, and the query is then not
    // narrowed.
    QString sql;
    if (!Serija.isEmpty()) {
        const QStringList kodi = Serija.split(QLatin1Char(','));
        QStringList vietas;
        // With the prefix P, "AB,CD" binds PSER1 = AB and PSER2 = CD and gives IN (:PSER1,
        // :PSER2). The prefix keeps the parameters of the two query halves apart, because both
        // write into the same p.
        for (qsizetype i = 0; i < kodi.size(); ++i) {
            const QString n = prefikss + QStringLiteral("SER%1").arg(i + 1);
            p.set(n, kodi[i]);
            vietas << QLatin1Char(':') + n;
        }
        sql += QStringLiteral(" AND %1.PZ_SERIJA IN (%2)").arg(tabula, vietas.join(QStringLiteral(", ")));
    }
    // A range with just one end filled in is ignored. BETWEEN includes both ends, and as text "10"
    // sorts before "9".
    if (!PZNrNo.isEmpty() && !PZNrLidz.isEmpty()) {
        p.set(prefikss + QStringLiteral("NRNO"), PZNrNo);
        p.set(prefikss + QStringLiteral("NRLIDZ"), PZNrLidz);
        sql += QStringLiteral(" AND %1.NR_PAVADZ BETWEEN :%2NRNO AND :%2NRLIDZ").arg(tabula, prefikss);
    }
    return sql;
}

QString TPrIzrPZRegZurn::VeidotVaicajumu(db::Params& p) const {
    // UNION ALL matches columns by position, so both halves must list the same nine in the same
    // order. The ORDER BY numbers count them too: series, number, date, total, then ISN to settle
    // ties. Series has to stay first for the grouping. The returns use their own agent condition
    // and are not filtered by StrukturvWhere, and both halves share :DATNO and :DATLIDZ.
    return QStringLiteral(
               "SELECT O_PAVOUT.ISN, N_KLIENT.GNOS KLIENTS, N_KLIENT.REGNR, O_PAVOUT.PZ_SERIJA, "
               "O_PAVOUT.NR_PAVADZ, O_PAVOUT.DATUMS, O_PAVOUT.KOPSUMMA, O_PAVOUT.PVNSUMMA, "
               "O_PAVOUT.BEZPVNSUMMA FROM O_PAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
               "WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) +
           AtlasesAste({&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &StrukturvWhere, &AgentuWhere},
                       QStringLiteral("O_PAVOUT"), QStringLiteral("ATL"), p) +
           SerijasUnNumuri(QStringLiteral("O_PAVOUT"), QStringLiteral("P"), p) +
           // the returns to suppliers are invoices of the firm too, whatever their approval
           QStringLiteral(
               " UNION ALL SELECT O_ATGPAV.ISN, N_KLIENT.GNOS, N_KLIENT.REGNR, O_ATGPAV.PZ_SERIJA, "
               "O_ATGPAV.NR_PAVADZ, O_ATGPAV.DATUMS, O_ATGPAV.KOPSUMMA, O_ATGPAV.PVNSUMMA, "
               "O_ATGPAV.BEZPVNSUMMA FROM O_ATGPAV JOIN N_KLIENT ON O_ATGPAV.ISKLIENT = N_KLIENT.ISN "
               "WHERE O_ATGPAV.FROM_WHAT = 1 AND O_ATGPAV.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
           AtlasesAste({&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &AtgrAgentuWhere},
                       QStringLiteral("O_ATGPAV"), QStringLiteral("ATG"), p) +
           SerijasUnNumuri(QStringLiteral("O_ATGPAV"), QStringLiteral("A"), p) +
           QStringLiteral(" ORDER BY 4, 5, 6, 7, 1");
}
