/*
 * Prints one row per sales waybill and converts the sum of its lines into the waybill's own
 * currency while the rows are read. The constructor lays out the bands and installs the
 * calculation hook. At run time Sagatavot empties the rate cache, VeidotVaicajumu supplies the
 * grouped query, and the hook calls Kurss for rows that carry no rate of their own. The client
 * subtotals rely on the query's order, because a group ends where ISKLIENT changes.
 */
#include "reports/waybills/PrIzrPavValutaForm.h"

#include "common/stock/Cenas.h"
#include "platform/report/Columns.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/waybills/PavadzimjuSql.h"

TPrIzrPavValuta::TPrIzrPavValuta(db::Connection& db)
    : TPavadzimjuAtskaite(db, QStringLiteral("PrIzrPavValuta"), QStringLiteral("PrIzrPavValuta")) {
    StandartaAtlasesJosla();
    ReportSQL.addCalcField(QStringLiteral("ValKurss"), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("SummaValuta"), db::FieldType::Real);
    // Runs for each row read. The rate stored on the waybill wins, and only a zero there leads to
    // the lookup by currency and date. With line amounts of 110.00 and a rate of 1.1 the row shows
    // 100.00 in its currency.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        double kurss = ds.field(u"VAL_KURSS").asDouble();
        if (kurss == 0) kurss = Kurss(ds.field(u"PAVADZ_VAL").asString(), ds.field(u"DATUMS").asDate());
        // a missing rate never divides by zero
        if (kurss == 0) kurss = 1;
        // The printed rate is the one divided by, so a row whose rate was not found shows 1 and an
        // unconverted amount.
        ds.field(u"ValKurss").setValue(kurss);
        ds.field(u"SummaValuta").setValue(ds.field(u"RINDASSUMMA").asDouble() / kurss);
    };
    const QString m = QStringLiteral("#0.00");
    rep::ColumnStyle stils;
    stils.captionHeight = 8;
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand4->frame.top = true;
    // Grouped by the client's key and not by name, so two clients of one name get separate
    // subtotals.
    rep::Group* klients =
        QuickRep1.addGroup(QStringLiteral("QRGroup1"), QStringList{QStringLiteral("ISKLIENT")}, 0, 5);
    rep::Band* beigas = klients->footer();
    beigas->name = QStringLiteral("PageFooterBand1");
    // The names given under sum, "Kop" plus the field, are looked up again below when the client
    // subtotals are placed.
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = QStringLiteral("Nr. P.K"),
          .width = 9,
          .align = Qt::AlignRight,
          .captionName = QStringLiteral("lbNrPK")},
         {.caption = QStringLiteral("Klienta nosaukums"),
          .field = QStringLiteral("GNOS"),
          .width = 55,
          .stretch = true},
         {.caption = QStringLiteral("Pavadzīmes numurs"), .field = QStringLiteral("NR_PAVADZ"), .width = 20},
         {.caption = QStringLiteral("Pavadzīmes datums"),
          .field = QStringLiteral("DATUMS"),
          .width = 18,
          .mask = QStringLiteral("dd.MM.yyyy")},
         {.caption = QStringLiteral("Valūta"), .field = QStringLiteral("PAVADZ_VAL"), .width = 12},
         {.caption = QStringLiteral("Valūtas kurss"),
          .field = QStringLiteral("ValKurss"),
          .width = 20,
          .align = Qt::AlignRight,
          .mask = QStringLiteral("#0.00000")},
         {.caption = QStringLiteral("Kopējā pavadz. summa"),
          .field = QStringLiteral("KOPSUMMA"),
          .width = 24,
          .align = Qt::AlignRight,
          .mask = m,
          .sum = QStringLiteral("KopKOPSUMMA"),
          .sumMask = m},
         {.caption = QStringLiteral("Summa valūtā"),
          .field = QStringLiteral("SummaValuta"),
          .width = 24,
          .align = Qt::AlignRight,
          .mask = m,
          .sum = QStringLiteral("KopSummaValuta"),
          .sumMask = m}},
        stils);
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    // The first column has no field. Its running number is placed by hand in the detail band, at
    // the width of 9 that the column reserves.
    QRBand2->addSysData(QStringLiteral("QRSysData4"), 0, 0.5, 9, 4, rep::SysDataKind::RowNumber)->align =
        Qt::AlignRight | Qt::AlignTop;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 10, 1, 40, 4, QStringLiteral("Kopā :"))->font =
        rep::defaultFont(8, true);
    beigas->addLabel(QStringLiteral("KopaKlientamTeksts"), 10, 0.5, 40, 4, QStringLiteral("Kopā klientam :"))
        ->font = rep::defaultFont(8, true);
    // Each client subtotal takes its left edge and width from the report total of the same field,
    // so it stays under its column if the widths above change. Tying the sum to klients makes it
    // count per client.
    for (const char* lauks : {"KOPSUMMA", "SummaValuta"}) {
        const QString l = QString::fromLatin1(lauks);
        const rep::Element* kopa = t.column(QStringLiteral("Kop") + l).sum;
        rep::Sum* s = QuickRep1.addSum(QStringLiteral("Kl") + l, l, klients);
        rep::Element* e = beigas->addSum(QStringLiteral("Kl") + l, kopa->left, 0.5, kopa->width, 4, s, m);
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = rep::defaultFont(8, true);
    }
}

void TPrIzrPavValuta::Sagatavot() {
    // Rates are kept for one run only, so a rate edited between two runs is read anew.
    m_kursi.clear();
}

double TPrIzrPavValuta::Kurss(const QString& valuta, const QDate& datums) {
    const QString atslega = valuta + QLatin1Char('|') + datums.toString(Qt::ISODate);
    auto i = m_kursi.find(atslega);
    // Whatever the lookup returns is kept, zero included, so a currency and day without a rate is
    // looked up once per run and not for every row.
    if (i == m_kursi.end()) i = m_kursi.insert(atslega, ValutasKurss(Savienojums(), valuta, datums));
    return *i;
}

QString TPrIzrPavValuta::VeidotVaicajumu(db::Params& p) const {
    // The LEFT JOIN keeps waybills that have no lines. KOPSUMMA is grouped by and not summed, so
    // it is not multiplied by the number of lines, and O_PAVOUT.ISN in the grouping keeps two
    // waybills of equal number, date and client apart.
    return QStringLiteral("SELECT O_PAVOUT.DATUMS, O_PAVOUT.ISNODALA, O_PAVOUT.NR_PAVADZ, O_PAVOUT.KOPSUMMA, "
                          "O_PAVOUT.ISKLIENT, N_KLIENT.GNOS, O_PAVOUT.PAVADZ_VAL, O_PAVOUT.VAL_KURSS, "
                          "O_PAVOUT.ISN ISPAVOUT, ") +
           RinduSummaArPvn() +
           QStringLiteral(" RINDASSUMMA FROM O_PAVOUT JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = N_KLIENT.ISN "
                          "LEFT JOIN O_PRCOUT ON O_PRCOUT.ISPAVOUT = O_PAVOUT.ISN "
                          "WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT")) +
           AtlasesAste({&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &StrukturvWhere, &AgentuWhere},
                       QStringLiteral("O_PAVOUT"), QStringLiteral("ATL"), p) +
           QStringLiteral(
               " GROUP BY O_PAVOUT.DATUMS, O_PAVOUT.ISNODALA, O_PAVOUT.NR_PAVADZ, O_PAVOUT.KOPSUMMA, "
               "O_PAVOUT.ISKLIENT, N_KLIENT.GNOS, O_PAVOUT.PAVADZ_VAL, O_PAVOUT.VAL_KURSS, O_PAVOUT.ISN "
               "ORDER BY N_KLIENT.GNOS, O_PAVOUT.ISKLIENT, O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, "
               "O_PAVOUT.ISN");
}
