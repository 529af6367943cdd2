/*
 * Prints a goods specification in Russian, with a title, a ten-column table and totals for weights
 * and amount. The constructor fixes the layout and names the two captions that depend on currency;
 * FormasDala rewrites those captions from the row's PAVADZ_VAL. RindasSql provides the columns the
 * layout binds to by name, with Russian names and addresses put under the general aliases PRECE,
 * KLIENTS and ADRESE. Changing an alias therefore means changing the field in the layout too.
 */
#include "documents/izrakstisana/druka/PrPrecuSpecifikNVSForm.h"

#include "documents/izrakstisana/druka/PrInvoiceNVSForm.h"

TPrPrecuSpecifikNVS::TPrPrecuSpecifikNVS(db::Connection& db)
    : TSutitajaForma(db, QStringLiteral("PrPrecuSpecifikNVS"),
                     QStringLiteral("NVS Preču specifikācija (RUS)")) {
    // These masks serve the row values by column name. The totals below carry a mask of their own
    // in sumMask, so a change of decimals has to be made in both places.
    for (const char* f : {"DAUDZUMS", "SUMMA", "CENA", "NETTO", "BRUTOSVARS"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.00"));
    const QFont f9 = rep::defaultFont(9), f9b = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 42);
    t->addLabel(QStringLiteral("lbSpecifikacija"), 0, 0, 190, 7, QStringLiteral("Спецификация"))->font =
        rep::defaultFont(14, true);
    rep::Element* v = t->addLabel(QStringLiteral("QRLabel6"), 0, 8, 190, 7, QString());
    v->font = rep::defaultFont(14, true);
    // Runs at print time, when a row is available; the constructor has none yet. The date is taken
    // as displayText, so it follows the field's display format, while the number is taken as the
    // plain value.
    v->onPrint = [this](QString& s) {
        s = QStringLiteral("ИНВОИС ") + rinda("NR_PAVADZ").toString() + QStringLiteral(" от ") +
            ReportSQL.field(QStringLiteral("DATUMS")).displayText();
    };
    t->addLabel(QStringLiteral("lbSutitajs"), 0, 18, 30, 4.5, QStringLiteral("Отправитель:"))->font = f9b;
    SutitajaNosaukums(t, 31, 18, 159, "ISIORGADR_RUS", "ADRESE_RUS");
    t->addLabel(QStringLiteral("lbSanemejs"), 0, 29, 30, 4.5, QStringLiteral("Получатель:"))->font = f9b;
    // Both fields may grow with a long text. They start 4.5 apart, which is exactly one line
    // height, so the address follows the name without a gap.
    for (const auto& [nos, lauks, y] :
         {std::tuple{"DTKlients", "KLIENTS", 29.0}, std::tuple{"DTAdrese", "ADRESE", 33.5}}) {
        rep::Element* e = t->addField(QString::fromLatin1(nos), 31, y, 159, 4.5, QString::fromLatin1(lauks));
        e->font = f9;
        e->stretch = true;
    }

    const Qt::Alignment c = Qt::AlignHCenter;
    // The ten column widths add up to 185, and nine gaps of 0.5 bring that to 189.5, just inside
    // the 190 used by the title. A wider column has to take its space from another one.
    rep::ColumnStyle stils;
    stils.gap = 0.5;
    stils.captionHeight = 12;
    const QString m = QStringLiteral("#0.00");
    rep::addTable(QuickRep1,
                  {
                      {.caption = QStringLiteral("Код ТН ВЭД"),
                       .field = QStringLiteral("ARTIKULS7"),
                       .width = 20,
                       .align = c},
                      {.caption = QStringLiteral("Наименование"),
                       .field = QStringLiteral("PRECE"),
                       .width = 33,
                       .align = c,
                       .stretch = true},
                      {.caption = QStringLiteral("Упако вка"),
                       .field = QStringLiteral("LITRAZA"),
                       .width = 12,
                       .align = c},
                      {.caption = QStringLiteral("Вид упаковки"),
                       .field = QStringLiteral("IEPAK_RUS"),
                       .width = 20,
                       .align = c,
                       .stretch = true},
                      {.caption = QStringLiteral("Страна проихождения продукции"),
                       .field = QStringLiteral("VALSTS_RUS"),
                       .width = 22,
                       .align = c,
                       .stretch = true},
                      {.caption = QStringLiteral("Вес нетто кг"),
                       .field = QStringLiteral("NETTO"),
                       .width = 15,
                       .align = c,
                       .sum = QStringLiteral("QRExprNetto"),
                       .sumMask = m},
                      {.caption = QStringLiteral("Вес брутто кг"),
                       .field = QStringLiteral("BRUTOSVARS"),
                       .width = 15,
                       .align = c,
                       .sum = QStringLiteral("QRExprBrutto"),
                       .sumMask = m},
                      {.caption = QStringLiteral("Колич ество шт"),
                       .field = QStringLiteral("DAUDZUMS"),
                       .width = 14,
                       .align = c},
                      {.caption = QStringLiteral("Цена EUR"),
                       .field = QStringLiteral("CENA"),
                       .width = 15,
                       .align = c,
                       .captionName = QStringLiteral("lbCena")},
                      {.caption = QStringLiteral("Сумма EUR"),
                       .field = QStringLiteral("SUMMA"),
                       .width = 19,
                       .align = c,
                       .sum = QStringLiteral("QRExprSumma"),
                       .sumMask = m,
                       .captionName = QStringLiteral("lbSumma")},
                  },
                  {.summaryHeight = 12}, stils);
    // The band is fetched by name, not created: the table call above was given a summary height of
    // 12. The label lbValstis is not added here by name, so its lookup has to stay after
    // IzcelsmesValstis.
    rep::Band* s = QuickRep1.band(QStringLiteral("SummaryBand1"));
    IzcelsmesValstis(s, "QRLabel17", 6);
    s->element(QStringLiteral("lbValstis"))->font = f9b;
}

// Replaces the EUR captions set in the constructor with ones for the waybill's currency. Both
// elements are found through the captionName given in the table, so those two names must stay the
// same here.
void TPrPrecuSpecifikNVS::FormasDala() {
    const QString val = rinda("PAVADZ_VAL").toString();
    el("lbCena")->caption = ValutasParaksts(QStringLiteral("Цена "), val);
    el("lbSumma")->caption = ValutasParaksts(QStringLiteral("Сумма "), val);
}

// The literal starts without a comma, so the text from RindasSakums and ValutasCenaUnSumma must
// already end with one. The weights are per piece in N_KLPREC and are multiplied here: 0.5 kg net
// and 12 pieces give a line of 6.00, and QRExprNetto adds up such lines.
QString TPrPrecuSpecifikNVS::RindasSql() const {
    return LapasSql(
        RindasSakums("N_KLPREC.GNOS_RUS") + ValutasCenaUnSumma() +
        QStringLiteral("N_KLPREC.ARTIKULS7, N_KLIENT.GNOS_RUS KLIENTS, "
                       "N_KLIENT.ADRESE_RUS ADRESE, O_PAVOUT.ISKLIENTREKVIZ, N_KLPREC.LITRAZA, "
                       "N_KLPREC.IEPAK_RUS, N_KLPREC.VALSTS_RUS, N_KLPREC.NETTO*O_PRCOUT.DAUDZUMS NETTO, "
                       "N_KLPREC.BRUTOSVARS*O_PRCOUT.DAUDZUMS BRUTOSVARS, O_PAVOUT.PAVADZ_VAL"));
}
