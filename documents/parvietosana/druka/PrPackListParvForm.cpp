/*
 * Prints one transfer as a packing list. A single joined query returns one row per goods line,
 * with the transfer's number, date, total and departments repeated on each row, and the bands bind
 * to its columns by name. The constructor sets the SQL, the display formats and the layout without
 * opening the query, and leaves :ISN unbound. QuickRep1BeforePrint then hands the loading to the
 * inherited AtvertParvietosanu, so the print-time lambdas find their values in ReportSQL.
 */
#include "documents/parvietosana/druka/PrPackListParvForm.h"

#include "platform/report/Columns.h"

TPrPackListParv::TPrPackListParv(db::Connection& db)
    : TParvDrukasForma(db, QStringLiteral("PrPackListParv"), QStringLiteral("IEKRAUŠANAS LAPA")) {
    // CENA is raised by the line's VAT, a null rate counting as 0: 10.00 at rate 21 gives 12.10.
    // SVARS multiplies LITRAZA by the quantity, so 0.5 for 12 pieces gives 6. The departments are
    // left-joined, so a transfer without one still prints.
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT H.DATUMS, H.NR_PAVADZ, H.KOPSUMMA, K.GNOS PRECE, K.ARTIKULS, L.DAUDZUMS, L.PRECKOMENT, "
        "L.CENA*(1+COALESCE(L.NODOKLIS,0)/100) CENA, COALESCE(K.LITRAZA,0)*L.DAUDZUMS SVARS, NNO.GNOS "
        "NODALANO, "
        "NUZ.GNOS NODALAUZ FROM O_PARPAV H JOIN O_PARPRC L ON L.ISPARVPAV = H.ISN JOIN N_KLPREC K ON K.ISN = "
        "L.ISPRECE LEFT JOIN N_DEPART NNO ON NNO.ISN = H.ISNODALANO LEFT JOIN N_DEPART NUZ ON NUZ.ISN = "
        "H.ISNODALAUZ WHERE H.ISN = :ISN ORDER BY L.ISN"));
    for (const char16_t* f : {u"DAUDZUMS", u"CENA"})
        ReportSQL.setDisplayFormat(QString::fromUtf16(f), QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(QStringLiteral("KOPSUMMA"), QStringLiteral("#0.00"));
    ReportSQL.setDisplayFormat(QStringLiteral("DATUMS"), QStringLiteral("dd.mm.yyyy"));
    const QFont f9 = rep::defaultFont(9);

    rep::Band* tb = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 38);
    rep::Element* firma = tb->addLabel(QStringLiteral("lbFirma"), 0, 0, 190, 6, QString());
    firma->font = rep::defaultFont(12, true);
    // The text is fetched when the label prints, because nothing is loaded yet while the
    // constructor runs.
    firma->onPrint = [this](QString& t) { t = Isi(QStringLiteral("ISIORGNOS")).toString(); };
    rep::Element* nr = tb->addLabel(QStringLiteral("lbPackingList"), 0, 8, 190, 6, QString());
    nr->font = rep::defaultFont(12, true);
    nr->onPrint = [this](QString& t) {
        t = QStringLiteral("PACKING LIST for INVOICE ") + ReportSQL.field(u"NR_PAVADZ").asString().trimmed();
    };
    rep::Element* tel = tb->addLabel(QStringLiteral("lbTel"), 0, 15, 190, 4.5, QString());
    tel->font = f9;
    tel->onPrint = [this](QString& t) {
        t = QStringLiteral("Tel: ") + Isi(QStringLiteral("ISIORGTEL")).toString();
    };
    lauks(tb, QStringLiteral("DTDate"), QStringLiteral("Date :"), 0, 20, 20, 60, QStringLiteral("DATUMS"));
    lauks(tb, QStringLiteral("DTSender"), QStringLiteral("Sender :"), 0, 25, 20, 169,
          QStringLiteral("NODALANO"));
    lauks(tb, QStringLiteral("DTDelivery"), QStringLiteral("Delivery :"), 0, 30, 20, 169,
          QStringLiteral("NODALAUZ"));

    const Qt::Alignment r = Qt::AlignRight;
    // The widths add up to 186, inside the 190 that the title's labels use. The two text columns
    // stretch, so a long name or comment makes the line taller instead of being cut.
    rep::Table t = rep::addTable(
        QuickRep1,
        {{.caption = QStringLiteral("Article"), .field = QStringLiteral("ARTIKULS"), .width = 30},
         {.caption = QStringLiteral("Description"),
          .field = QStringLiteral("PRECE"),
          .width = 70,
          .stretch = true},
         {.caption = QStringLiteral("Quantity"),
          .field = QStringLiteral("DAUDZUMS"),
          .width = 22,
          .align = r},
         {.caption = QStringLiteral("Price"), .field = QStringLiteral("CENA"), .width = 22, .align = r},
         {.caption = QStringLiteral("Koment."),
          .field = QStringLiteral("PRECKOMENT"),
          .width = 42,
          .stretch = true}},
        {.summaryHeight = 12});
    t.header->frame = {.top = true, .bottom = true};
    // the table makes no summary without a summed column: the form adds its own
    rep::Band* s = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 12);
    s->frame.top = true;
    s->addLabel(QStringLiteral("lbSumm"), 0, 1, 50, 4.5, QStringLiteral("SUMM OF ONVOICE"))->font = f9;
    // KOPSUMMA comes from the transfer and repeats on each row, so it is printed as a plain field.
    // Summing it over three lines would show three times the total.
    rep::Element* kop = s->addField(QStringLiteral("DTKopsumma"), 51, 1, 40, 4.5, QStringLiteral("KOPSUMMA"));
    kop->font = f9;
    s->addLabel(QStringLiteral("lbTotalKg"), 0, 6, 50, 4.5, QStringLiteral("TOTAL KG :"))->font = f9;
    // The weight has no column in the table, so its sum is registered on the report directly.
    // SVARS gets no display format above, hence the mask given here.
    s->addSum(QStringLiteral("QRExprSvars"), 51, 6, 40, 4.5,
              QuickRep1.addSum(QStringLiteral("sumSvars"), QStringLiteral("SVARS")), QStringLiteral("#0.000"))
        ->font = f9;
}

void TPrPackListParv::QuickRep1BeforePrint() {
    AtvertParvietosanu();
}
