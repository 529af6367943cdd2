/*
 * Prints a landscape invoice in Russian and English whose rows are waybill lines grouped by
 * customs code and description. RindasSql does the grouping and the currency conversion, the
 * constructor binds columns and sums to its aliases, and FormasDala puts the waybill's currency
 * into the amount caption. Two free functions compose the heading and that caption from plain
 * strings, without needing the form.
 */
#include "documents/izrakstisana/druka/PrInvoiceNVSForm.h"

// The backslash appears only between two filled parts: 123 and AB give "ИНВОИС No 123\AB", 123
// alone gives "ИНВОИС No 123". With both empty the word stands without "No".
QString NvsVirsraksts(const QString& numurs, const QString& serija) {
    if (numurs.isEmpty() && serija.isEmpty()) return QStringLiteral("ИНВОИС");
    const QString no = QStringLiteral("ИНВОИС No ");
    if (!numurs.isEmpty() && !serija.isEmpty()) return no + numurs + QLatin1Char('\\') + serija;
    // At least one part is empty here, so joining them yields just the one that is filled.
    return no + numurs + serija;
}

// A waybill without a currency counts as EUR; the prefix must bring its own trailing space, as
// "Сумма/ Amount, " does.
QString ValutasParaksts(const QString& prefikss, const QString& valuta) {
    return prefikss + (valuta.isEmpty() ? QStringLiteral("EUR") : valuta);
}

TPrInvoiceNVS::TPrInvoiceNVS(db::Connection& db)
    : TSutitajaForma(db, QStringLiteral("PrInvoiceNVS"), QStringLiteral("PrInvoiceNVS")) {
    QuickRep1.title = QStringLiteral("INVOICE (NVS)");
    // The title's fields reach 277 mm and the columns take 270 mm, which fits A4 only when it is
    // turned sideways.
    QuickRep1.page = rep::PageSetup::a4(true);
    // The form prints even if the query returns no rows.
    QuickRep1.printIfEmpty = true;
    // These are the aliases of the aggregates in RindasSql, so the masks stop working if an alias
    // is renamed there.
    for (const char* f : {"DAUDZUMS", "SUMMA", "LITRAZA", "NETTO", "BRUTOSVARS"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("0.00"));
    const QFont f9 = rep::defaultFont(9), f9b = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 60);
    rep::Element* v = t->addLabel(QStringLiteral("QRLabel6"), 170, 0, 107, 6, QStringLiteral("ИНВОИС"));
    v->font = rep::defaultFont(12, true);
    v->align = Qt::AlignRight | Qt::AlignTop;
    // The heading is composed at print time from two columns of the current row; the label's
    // initial text is only a placeholder.
    v->onPrint = [this](QString& s) {
        s = NvsVirsraksts(rinda("NR_PAVADZ").toString(), rinda("PZ_SERIJA").toString());
    };
    // Element names are plain ASCII and may go through fromLatin1, but the captions hold Cyrillic
    // and need fromUtf8, otherwise they would come out garbled.
    auto paraksts = [&](const char* nos, const char* teksts, double y) {
        t->addLabel(QString::fromLatin1(nos), 0, y, 80, 4.5, QString::fromUtf8(teksts))->font = f9b;
    };
    // The values stretch, so a long name or address wraps downwards instead of being cut at 196
    // mm.
    auto lauks = [&](const char* nos, const char* field, double y) {
        rep::Element* e = t->addField(QString::fromLatin1(nos), 81, y, 196, 4.5, QString::fromLatin1(field));
        e->font = f9;
        e->stretch = true;
    };
    paraksts("lbDatums", "ДАТА ИНВОИСА/INVOICE DATE:", 8);
    lauks("DTDatums", "DATUMS", 8);
    paraksts("lbNoteikumi", "УСЛОВИЯ ПОСТАВКИ/TERMS OF DELIVERY:", 13);
    paraksts("lbSutitajs", "ОТПРАВИТЕЛЬ/CONSIGNER:", 19);
    SutitajaNosaukums(t, 81, 19, 196, "ISIORGADR_RUS", "ADRESE_RUS");
    paraksts("lbMaksatajs", "ПЛАТЕЛЩИК/PURCHASER:", 31);
    lauks("DTKlients", "KLIENTS", 31);
    lauks("DTAdrese", "ADRESE", 35.5);
    paraksts("lbSanemejs", "ПОЛУЧАТЕЛЬ/CONSIGNEE:", 43);
    // The consignee repeats the purchaser's name and address from the same two columns; only the
    // element names differ, because they identify the elements.
    lauks("DTKlients2", "KLIENTS", 43);
    lauks("DTAdrese2", "ADRESE", 47.5);

    const Qt::Alignment pa_labi = Qt::AlignRight;
    rep::ColumnStyle stils;
    stils.captionHeight = 8;
    stils.valueFont = f9b;
    // The first column has no field, as its number comes from the system data element added to the
    // detail band below. The amount column gets the caption name lbSumma so that FormasDala can
    // find it and replace the EUR written here.
    rep::Table tab = rep::addTable(
        QuickRep1,
        {
            {.caption = QStringLiteral("No"), .width = 10, .name = QStringLiteral("QRSysRindasNr")},
            {.caption = QStringLiteral("Код ТН ВЭД/Code"), .field = QStringLiteral("ARTIKULS7"), .width = 32},
            {.caption = QStringLiteral("Наименование/Specification"),
             .field = QStringLiteral("MUITASKODS_RUS"),
             .width = 90,
             .stretch = true},
            {.caption = QStringLiteral("Литры/Litres"),
             .field = QStringLiteral("LITRAZA"),
             .width = 22,
             .align = pa_labi},
            {.caption = QStringLiteral("Кол-во/ Quantity шт"),
             .field = QStringLiteral("DAUDZUMS"),
             .width = 24,
             .align = pa_labi},
            {.caption = QStringLiteral("Вес/Weight, kg (NETTO)"),
             .field = QStringLiteral("NETTO"),
             .width = 28,
             .align = pa_labi},
            {.caption = QStringLiteral("Вес/Weight, kg (BRUTTO)"),
             .field = QStringLiteral("BRUTOSVARS"),
             .width = 28,
             .align = pa_labi},
            {.caption = QStringLiteral("Сумма/ Amount, EUR"),
             .field = QStringLiteral("SUMMA"),
             .width = 36,
             .align = pa_labi,
             .captionName = QStringLiteral("lbSumma")},
        },
        {}, stils);
    // the running row number
    tab.detail->addSysData(QStringLiteral("QRSysRindasNr"), 0, 0.5, 10, 4, rep::SysDataKind::RowNumber)
        ->font = f9b;

    rep::Band* s = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 32);
    // Places a caption 45 mm wide and its total 46 mm to the right of x, so x = 60 puts the figure
    // at 106 to 136 mm and x = 160 puts it at 206 to 236 mm. Each call registers its own sum over
    // the grouped rows.
    auto summa = [&](const char* cap, const char* capText, const char* nos, const char* field,
                     const char* mask, double x, double y) {
        s->addLabel(QString::fromLatin1(cap), x, y, 45, 4.5, QString::fromUtf8(capText))->font = f9b;
        rep::Sum* sum = QuickRep1.addSum(QString::fromLatin1(nos), QString::fromLatin1(field));
        rep::Element* e =
            s->addSum(QString::fromLatin1(nos), x + 46, y, 30, 4.5, sum, QString::fromLatin1(mask));
        e->font = f9b;
        e->align = Qt::AlignRight | Qt::AlignTop;
    };
    s->addLabel(QStringLiteral("lbKopa"), 0, 1, 40, 4.5, QStringLiteral("ИТОГО/TOTAL:"))->font = f9b;
    summa("lbGab", "Кол-во/Pcs:", "QRExprDaudzums", "DAUDZUMS", "0.00", 60, 1);
    // The pallet count adds up PALL_DAUDZ, which is 0 in rows of other goods. Pallets are counted
    // in the pieces total as well, since DAUDZUMS does not leave them out.
    summa("lbPaletes", "Поддонов/Мест/Palletes:", "QRExprPaletes", "PALL_DAUDZ", "", 160, 1);
    summa("lbNetto", "NETTO:", "QRExprNetto", "NETTO", "0.00", 60, 6);
    summa("lbBrutto", "BRUTTO:", "QRExprBrutto", "BRUTOSVARS", "0.00", 160, 6);
    summa("lbSummaKopa", "Сумма/Amount:", "QRExprSumma", "SUMMA", "0.00", 60, 11);
    s->addLabel(QStringLiteral("lbEur"), 60, 15.5, 45, 4.5, QStringLiteral("EUR"))->font = f9b;
    summa("lbLitri", "Литры/Litres:", "QRExprLitri", "LITRAZA", "0.00", 160, 11);
    IzcelsmesValstis(s, "QRLabel18", 22);
}

// The currency is known only once the waybill's row is loaded, so the caption is set here and not
// in the constructor. With PAVADZ_VAL USD it becomes "Сумма/ Amount, USD".
void TPrInvoiceNVS::FormasDala() {
    el("lbSumma")->caption =
        ValutasParaksts(QStringLiteral("Сумма/ Amount, "), rinda("PAVADZ_VAL").toString());
}

// Lines that agree in ARTIKULS7 and MUITASKODS_RUS merge into one row: quantities 10 and 5 print
// as 15, with amount, litres and weights added likewise. The first argument is the select list,
// the second the grouping list. A column selected without SUM must also be in the second, there
// without its alias, as GNOS_RUS is for KLIENTS.
QString TPrInvoiceNVS::RindasSql() const {
    // The amount is summed first and then divided by KursaDalitajs, which stands outside SUM and
    // so may use only grouped columns. Pallets are the goods whose ARTIKULS7 is 'PALL': a line of
    // 3 gives PALL_DAUDZ 3, any other goods give 0.
    return LapasSql(
        QStringLiteral(
            "O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.PZ_SERIJA, N_KLPREC.ARTIKULS7, "
            "N_KLPREC.MUITASKODS_RUS, O_PRCOUT.ISPAVOUT, N_KLIENT.GNOS_RUS KLIENTS, N_KLIENT.ADRESE_RUS "
            "ADRESE, O_PAVOUT.ISKLIENTREKVIZ, SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS, SUM(") +
            CenaArPvn() + QStringLiteral("*O_PRCOUT.DAUDZUMS)/") + QLatin1String(KursaDalitajs) +
            QStringLiteral(
                " SUMMA, SUM(CASE WHEN N_KLPREC.ARTIKULS7 = 'PALL' THEN O_PRCOUT.DAUDZUMS ELSE 0 END) "
                "PALL_DAUDZ, SUM(N_KLPREC.LITRAZA*O_PRCOUT.DAUDZUMS) LITRAZA, "
                "SUM(N_KLPREC.NETTO*O_PRCOUT.DAUDZUMS) NETTO, SUM(N_KLPREC.BRUTOSVARS*O_PRCOUT.DAUDZUMS) "
                "BRUTOSVARS, O_PAVOUT.PAVADZ_VAL, O_PAVOUT.VAL_KURSS"),
        QStringLiteral("O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PAVOUT.PZ_SERIJA, N_KLPREC.ARTIKULS7, "
                       "N_KLPREC.MUITASKODS_RUS, O_PRCOUT.ISPAVOUT, N_KLIENT.GNOS_RUS, N_KLIENT.ADRESE_RUS, "
                       "O_PAVOUT.ISKLIENTREKVIZ, O_PAVOUT.PAVADZ_VAL, O_PAVOUT.VAL_KURSS"));
}
