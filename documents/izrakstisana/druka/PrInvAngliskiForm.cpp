/*
 * Prints an English invoice from a title, a goods table and a closing total. The constructor takes
 * the common columns from the base class and appends price and amount, while RindasSql adds the
 * price and amount expressions and the header columns those elements read by name.
 */
#include "documents/izrakstisana/druka/PrInvAngliskiForm.h"

TPrInvAngliski::TPrInvAngliski(db::Connection& db)
    : TSutitajaForma(db, QStringLiteral("PrInvAngliski"), QStringLiteral("INVOICE (ANGLISKI)")) {
    for (const char* f : {"CENA", "SUMMA"})
        ReportSQL.setDisplayFormat(QString::fromLatin1(f), QStringLiteral("#0.000"));
    const QFont f9 = rep::defaultFont(9), f9b = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 52);
    FirmasTeksts(t, "shFirma", "ISIORGNOS", 0, 0, 120, 8)->font = rep::defaultFont(16, true);
    t->addLabel(QStringLiteral("lbInvoice"), 0, 10, 25, 5, QStringLiteral(" INVOICE #"))->font = f9b;
    t->addField(QStringLiteral("DTNrPavadz"), 26, 10, 50, 5, QStringLiteral("NR_PAVADZ"))->font = f9b;
    t->addLabel(QStringLiteral("lbTel"), 130, 1, 10, 4.5, QStringLiteral("Tel:"))->font = f9b;
    FirmasTeksts(t, "QRLabel8", "ISIORGTEL", 141, 1, 49)->font = f9b;
    t->addLabel(QStringLiteral("lbDatums"), 130, 10, 15, 4.5, QStringLiteral("Date :"))->font = f9;
    t->addField(QStringLiteral("DTDatums"), 146, 10, 44, 4.5, QStringLiteral("DATUMS"))->font = f9;
    AngluPuses(t, 18, 2);
    rep::Element* k =
        t->addField(QStringLiteral("DTKomentars"), 0, 44, 190, 4.5, QStringLiteral("KOMENTARS"));
    k->font = f9;
    k->stretch = true;

    // The shared columns come first, so price and amount stand at the right end of the table.
    std::vector<rep::Column> kol = AngluKolonnas();
    kol.push_back({.caption = QStringLiteral("Price USD"),
                   .field = QStringLiteral("CENA"),
                   .width = 28,
                   .align = Qt::AlignRight});
    // The sum name identifies this column's running total, which the closing line looks up again
    // below. Rows show three decimals and the total two: 1.255 twice prints as 2.51.
    kol.push_back({.caption = QStringLiteral("Amount USD"),
                   .field = QStringLiteral("SUMMA"),
                   .width = 28,
                   .align = Qt::AlignRight,
                   .sum = QStringLiteral("QRExprSumma"),
                   .sumMask = QStringLiteral("#0.00")});
    rep::Table tab = rep::addTable(QuickRep1, kol, {.summaryHeight = 14});
    rep::Band* s = tab.summary;
    s->addLabel(QStringLiteral("lbKopaSumma"), 90, 6, 60, 4.5, QStringLiteral("TOTAL AMOUNT USD :"))->font =
        f9b;
    // Reuses the accumulator of the amount column, so both printed totals agree; renaming the sum
    // above breaks this lookup.
    s->addSum(QStringLiteral("QRExprKopaSumma"), 162, 6, 28, 4.5,
              tab.column(QStringLiteral("QRExprSumma")).total, QStringLiteral("#0.00"))
        ->font = f9b;
    BrivaisKomentars(s, 11);
}

QString TPrInvAngliski::RindasSql() const {
    // The fragments are joined as bare text, so the ones before this literal must end with a comma
    // for its first column to follow.
    return LapasSql(RindasSakums() + ValutasCenaUnSumma() +
                    QStringLiteral("N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS6, N_KLIENT.GNOS "
                                   "KLIENTS, N_KLIENT.ADRESE, O_PAVOUT.KOMENTARS, O_PAVOUT.KOMENTARSFREE, "
                                   "O_PAVOUT.ISKLIENTREKVIZ"));
}
