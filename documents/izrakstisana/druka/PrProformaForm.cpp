/*
 * Prints a pro-forma invoice with English captions from a fixed layout and one query. The
 * constructor binds title, table and total to column names, and RindasSql must return the same
 * names. Price and line sum are calculated in the query from a VAT-inclusive price expression,
 * whereas the amount to pay is read from the waybill as stored. No handler runs at print time in
 * this class, so a change of content is made in the query or in the bound fields.
 */
#include "documents/izrakstisana/druka/PrProformaForm.h"

#include "platform/report/Columns.h"

TPrProforma::TPrProforma(db::Connection& db)
    : TIepakosanasForma(db, QStringLiteral("PrProforma"), QStringLiteral("RĒĶINS")) {
    // Price and line sum show three decimals but the amount to pay only two, so printed line sums
    // need not add up to the digit shown below them.
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"SUMMA", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"SKKASTE", QStringLiteral("#0"));
    ReportSQL.setDisplayFormat(u"KOPSUMMA", QStringLiteral("#0.00"));
    const QFont f9 = rep::defaultFont(9);
    QFont slipi = rep::defaultFont(11, true);
    slipi.setItalic(true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 40);
    FirmasTeksts(t, "shGnos", "ISIORGNOS", 0, 0, 120, 7)->font = rep::defaultFont(14, true);
    t->addLabel(QStringLiteral("lbTel"), 130, 1, 10, 4.5, QStringLiteral("Tel:"))->font = f9;
    FirmasTeksts(t, "QRLabel8", "ISIORGTEL", 141, 1, 49)->font = f9;
    t->addLabel(QStringLiteral("lbProforma"), 0, 9, 60, 6, QStringLiteral("PROFORME-INVOICE Nr."))->font =
        rep::defaultFont(12, true);
    t->addField(QStringLiteral("DTNrPavadz"), 61, 9, 50, 6, QStringLiteral("NR_PAVADZ"))->font =
        rep::defaultFont(12, true);
    ParakstsUnLauks(t, "lbDatums", QStringLiteral("Date :"), "DTDatums", 130, 10, 15, 45, "DATUMS");
    t->addLabel(QStringLiteral("lbKlients"), 0, 18, 25, 5.5, QStringLiteral("Customer :"))->font = f9;
    t->addField(QStringLiteral("DTKlients"), 26, 17.5, 164, 5.5, QStringLiteral("KLIENTS"))->font = slipi;
    t->addLabel(QStringLiteral("lbAdrese"), 0, 24, 25, 5.5, QStringLiteral("Adress"))->font = f9;
    // The address starts at 23.5 and is 5.5 high, ending at 29, just above the comment at 31. Both
    // may stretch, as their texts can take more than one line.
    rep::Element* a = t->addField(QStringLiteral("DTAdrese"), 26, 23.5, 164, 5.5, QStringLiteral("ADRESE"));
    a->font = slipi;
    a->stretch = true;
    rep::Element* k =
        t->addField(QStringLiteral("DTKomentars"), 0, 31, 190, 4.5, QStringLiteral("KOMENTARS"));
    k->font = f9;
    k->stretch = true;

    // The widths add up to 185 of the 190 used by the title, which leaves 5 for the spaces between
    // six columns.
    const rep::Table tab = rep::addTable(
        QuickRep1, {{.caption = QStringLiteral("Article"), .field = QStringLiteral("ARTIKULS"), .width = 26},
                    {.caption = QStringLiteral("Description"),
                     .field = QStringLiteral("PRECE"),
                     .width = 70,
                     .stretch = true},
                    {.caption = QStringLiteral("pcs/cnt"),
                     .field = QStringLiteral("SKKASTE"),
                     .width = 16,
                     .align = Qt::AlignRight},
                    {.caption = QStringLiteral("Order"),
                     .field = QStringLiteral("DAUDZUMS"),
                     .width = 22,
                     .align = Qt::AlignRight},
                    {.caption = QStringLiteral("Price"),
                     .field = QStringLiteral("CENA"),
                     .width = 24,
                     .align = Qt::AlignRight},
                    {.caption = QStringLiteral("Total sum."),
                     .field = QStringLiteral("SUMMA"),
                     .width = 27,
                     .align = Qt::AlignRight}});
    tab.header->frame.top = tab.header->frame.bottom = true;
    // The table was given no summary height and has no summed columns, so the summary band is
    // added by hand here. KOPSUMMA is a plain field in it, not a sum over the printed lines.
    rep::Band* s = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 10);
    s->frame.top = true;
    const QFont liels = rep::defaultFont(12, true);
    s->addLabel(QStringLiteral("lbMaksat"), 100, 2, 40, 6, QStringLiteral("TO PAY :"))->font = liels;
    rep::Element* kop = s->addField(QStringLiteral("DTKopsumma"), 141, 2, 49, 6, QStringLiteral("KOPSUMMA"));
    kop->font = liels;
    kop->align = Qt::AlignRight | Qt::AlignTop;
}

// The same CenaArPvn() text is used for the price and, times the quantity, for the sum, so the two
// cannot drift apart. It must be a single factor: an unbracketed A+B would become A+B*DAUDZUMS and
// multiply only B. The leading space before CENA keeps the alias apart from the expression.
QString TPrProforma::RindasSql() const {
    return LapasSql(
        QStringLiteral("O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, N_KLPREC.GNOS PRECE, O_PRCOUT.ISPAVOUT, ") +
        CenaArPvn() + QStringLiteral(" CENA, ") + CenaArPvn() +
        QStringLiteral(
            "*O_PRCOUT.DAUDZUMS SUMMA, O_PRCOUT.DAUDZUMS, N_KLPREC.ARTIKULS, N_KLIENT.GNOS KLIENTS, "
            "N_KLIENT.ADRESE, O_PAVOUT.KOPSUMMA, O_PAVOUT.KOMENTARS, N_KLPREC.SKKASTE"));
}
