/*
 * Builds the layout of an invoice in the constructor and supplies its rows through RindasSql. The
 * title band shows sender and buyer, the table takes the shared English columns plus weights and
 * amount, and the summary reuses the table's running total. Fields, masks and columns are tied to
 * the query by name only, so an alias changed in RindasSql must be changed in the constructor too.
 */
#include "documents/izrakstisana/druka/PrInvoice2Form.h"

TPrInvoice2::TPrInvoice2(db::Connection& db)
    : TSutitajaForma(db, QStringLiteral("PrInvoice2"), QStringLiteral("INVOICE (ANGLISKI)")) {
    // These masks apply to the row values; the column totals carry their own sumMask. A gross
    // weight of 12.4 therefore prints as 12 in its row and as 12.40 when it is the total.
    ReportSQL.setDisplayFormat(u"SUMMA", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"BRUTOSVARS", QStringLiteral("#0"));
    ReportSQL.setDisplayFormat(u"NETTO", QStringLiteral("#0.00"));
    const QFont f9 = rep::defaultFont(9), f9b = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 66);
    const QFont virs = rep::defaultFont(12, true);
    t->addLabel(QStringLiteral("lbInvoice"), 0, 0, 30, 6, QStringLiteral(" INVOICE #"))->font = virs;
    t->addField(QStringLiteral("DTNrPavadz"), 31, 0, 50, 6, QStringLiteral("NR_PAVADZ"))->font = virs;
    t->addField(QStringLiteral("DTDatums"), 130, 0, 60, 6, QStringLiteral("DATUMS"))->font = virs;
    AngluPuses(t, 9, 5);
    SutitajaLauks(t, "QRLabel3", "ISIREGNR", "REGNR", 26, 18, 164)->font = f9;
    SutitajaBanka(t, "QRLabel6", 26, 22.5, 164)->font = f9;
    SutitajaLauks(t, "QRLabel8", "ISIORGTEL", "TELEFONS", 26, 27, 164)->font = f9;
    // the buyer's block starts under the sender's five lines
    const double yd = 9 + 4.5 * 5 + 2;
    // The buyer's rows share the left edge and width of the sender's values. With yd at 33.5 mm
    // the offsets 9, 13.5 and 18 are the third to fifth rows of 4.5 mm, so the registration number
    // sits at 42.5 mm.
    auto pircejs = [&](const char* nos, const char* lauks, double y) {
        t->addField(QString::fromLatin1(nos), 26, y, 164, 4.5, QString::fromLatin1(lauks))->font = f9;
    };
    pircejs("DTRegNr", "REGNR", yd + 9);
    rep::Element* b = t->addLabel(QStringLiteral("QRDBText12"), 26, yd + 13.5, 164, 4.5, QString());
    b->font = f9;
    // Three columns make up this one line, so it cannot be a plain field and is composed at print
    // time. A buyer without a bank has NULL in BANKA and KODS, which arrive here as empty strings.
    b->onPrint = [this](QString& s) {
        s = BankasRinda(rinda("BANKA").toString(), rinda("KODS").toString(), rinda("KONTS").toString());
    };
    pircejs("DTTelefons", "TELEFONS", yd + 18);
    rep::Element* k =
        t->addField(QStringLiteral("DTKomentars"), 0, yd + 24, 190, 4.5, QStringLiteral("KOMENTARS"));
    k->font = f9;
    k->stretch = true;

    // The three columns pushed below land to the right of the shared ones and take 54 mm of the
    // width together.
    std::vector<rep::Column> kol = AngluKolonnas(QStringLiteral("QRExprDaudzums"));
    kol.push_back({.caption = QStringLiteral("Brutto weight Kg"),
                   .field = QStringLiteral("BRUTOSVARS"),
                   .width = 19,
                   .align = Qt::AlignRight,
                   .sum = QStringLiteral("QRExprBruto"),
                   .sumMask = QStringLiteral("#0.00")});
    kol.push_back({.caption = QStringLiteral("Netto weight Kg"),
                   .field = QStringLiteral("NETTO"),
                   .width = 19,
                   .align = Qt::AlignRight,
                   .sum = QStringLiteral("QRExprNeto"),
                   .sumMask = QStringLiteral("#0.00")});
    kol.push_back({.caption = QStringLiteral("Amount LVL"),
                   .field = QStringLiteral("SUMMA"),
                   .width = 16,
                   .align = Qt::AlignRight,
                   .sum = QStringLiteral("QRExprSumma"),
                   .sumMask = QStringLiteral("#0.00")});
    rep::Table tab = rep::addTable(QuickRep1, kol, {.summaryHeight = 30}, {.captionHeight = 8});
    rep::Band* s = tab.summary;
    s->addLabel(QStringLiteral("lbTotal"), 0, 1, 25, 4.5, QStringLiteral("TOTAL :"))->font = f9b;
    s->addLabel(QStringLiteral("lbKopaSumma"), 90, 6, 60, 4.5, QStringLiteral("TOTAL AMOUNT EUR :"))->font =
        f9b;
    // The grand total points at the sum object the amount column already keeps, so both figures
    // come from one accumulator. The lookup name must equal the .sum name given to that column.
    s->addSum(QStringLiteral("QRExprKopaSumma"), 162, 6, 28, 4.5,
              tab.column(QStringLiteral("QRExprSumma")).total, QStringLiteral("#0.00"))
        ->font = f9b;
    BrivaisKomentars(s, 11);
    s->addLabel(QStringLiteral("lbDirektors"), 0, 18, 100, 4.5,
                QStringLiteral("Director : ________________________________"))
        ->font = f9;
    s->addLabel(QStringLiteral("lbGramatvedis"), 0, 24, 100, 4.5,
                QStringLiteral("Accountant : ______________________________"))
        ->font = f9;
}

// The text pieces are joined without separators: RindasSakums has to end where another select item
// can follow, and CenaArPvn must be an expression that can be multiplied by the quantity. The bank
// is joined with LEFT JOIN because an inner join would drop every row of a buyer who has no bank.
QString TPrInvoice2::RindasSql() const {
    // weights: the quantity times the goods' figures, so a missing figure leaves the cell empty
    return LapasSql(
        RindasSakums() + CenaArPvn() +
            QStringLiteral("*O_PRCOUT.DAUDZUMS SUMMA, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS6, "
                           "N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.REGNR, N_BANKA.GNOS BANKA, "
                           "N_BANKA.KODS, N_KLIENT.KONTS, N_KLIENT.TELEFONS, O_PAVOUT.KOMENTARS, "
                           "O_PAVOUT.KOMENTARSFREE, O_PAVOUT.ISKLIENTREKVIZ, O_PRCOUT.DAUDZUMS*"
                           "N_KLPREC.BRUTOSVARS BRUTOSVARS, O_PRCOUT.DAUDZUMS*N_KLPREC.NETTO NETTO"),
        {}, QStringLiteral(" LEFT JOIN N_BANKA ON N_KLIENT.ISBANKA = N_BANKA.ISN"));
}
