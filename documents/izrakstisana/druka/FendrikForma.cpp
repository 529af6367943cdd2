/*
 * Supplies the building blocks of an English invoice: the rows query, the title, the buyer block,
 * the goods table and the payment terms. The methods that add to a band place their elements
 * relative to a given top edge, so a concrete form can combine them at its own heights. Money
 * computed per line in RindasSql is divided by the rate expression KursaDalitajs, and the layout
 * methods refer to the query's columns by name. Names and aliases there have to stay in step with
 * the fields used below.
 */
#include "documents/izrakstisana/druka/FendrikForma.h"

QString FendrikPrece(const QString& prece, const QString& komentars, bool komentarsNosaukuma,
                     bool komentarsPielikts) {
    QString t = komentarsNosaukuma && !komentars.isEmpty() ? komentars : prece;
    if (komentarsPielikts && !komentars.isEmpty()) t += QStringLiteral(" \\ ") + komentars;
    return t.left(200);
}

TFendrikForma::TFendrikForma(db::Connection& db, const QString& name)
    : TIepakosanasForma(db, name, QStringLiteral("INVOICE (ANGLISKI)")) {
    ReportSQL.setDisplayFormat(u"PIECENOJ", QString());
}

// Reads the current row, so the rows query must be open when this is called.
QString TFendrikForma::Valuta() const {
    const QString v = rinda("PAVADZ_VAL").toString();
    return v.isEmpty() ? QStringLiteral("EUR") : v;
}

QString TFendrikForma::RindasSql() const {
    // Closes a bracket that each amount has to open itself, then divides the whole amount by the
    // rate.
    const QString d = QStringLiteral(")/") + QLatin1String(KursaDalitajs);
    // Leaves its first bracket open on purpose: quantity or tax is multiplied on afterwards and
    // the piece above closes it. A null percentage counts as zero.
    const QString ar = QStringLiteral("(O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00)");
    // With CENA 10, PIECENOJ -10, DAUDZUMS 3, NODOKLIS 21 and a rate of 1, SUMMA is 27, PVNSUMMA
    // 5.67 and SUMMAARPVN 32.67. CENA stays 10, before the percentage, so price times quantity
    // equals SUMMA only when PIECENOJ is zero. BEZPVNSUMMA and KOPSUMMA are selected as stored,
    // not divided by the rate.
    return LapasSql(
        QStringLiteral("O_PAVOUT.DATUMS, O_PAVOUT.DAT_ATKR, O_PAVOUT.NR_PAVADZ, N_KLPREC.GNOS PRECE, "
                       "O_PRCOUT.ISPAVOUT, O_PRCOUT.DAUDZUMS, ") +
            ar + QStringLiteral("*O_PRCOUT.DAUDZUMS") + d + QStringLiteral(" SUMMA, (O_PRCOUT.CENA") + d +
            QStringLiteral(" CENA, "
                           "(O_PRCOUT.CENA*(1+COALESCE(O_PRCOUT.NODOKLIS,0)/"
                           "100.00)*(1+COALESCE(O_PRCOUT.PIECENOJ,0)/100.00)*"
                           "O_PRCOUT.DAUDZUMS") +
            d + QStringLiteral(" SUMMAARPVN, ") + ar +
            QStringLiteral("*O_PRCOUT.DAUDZUMS*COALESCE(O_PRCOUT.NODOKLIS,0)/100") + d +
            QStringLiteral(
                " PVNSUMMA, O_PRCOUT.PIECENOJ, O_PRCOUT.PRECKOMENT, N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA "
                "MERV_VALUTA, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.FAKSS, "
                "N_KLIENT.PVNKODS, N_KLIENT.REGNR, N_BANKA.GNOS BANKA, N_BANKA.KODS, N_KLIENT.KONTS, "
                "N_KLIENT.TELEFONS, O_PAVOUT.PAVADZ_VAL, (O_PAVOUT.CITAS2_IZM") +
            d +
            QStringLiteral(
                " CITAS2_IZM, O_PAVOUT.APM_LIDZ, O_PAVOUT.PASUT_NR, O_PAVOUT.BANK_NR, O_PAVOUT.ISNODALA, "
                "O_PAVOUT.BEZPVNSUMMA, O_PAVOUT.KOPSUMMA, O_PAVOUT.KOMENTARS, ") +
            QLatin1String(KursaDalitajs) + QStringLiteral(" VAL_KURSS"),
        {},
        // a buyer without a bank row and goods without a group still print
        QStringLiteral("LEFT JOIN N_BANKA ON N_KLIENT.ISBANKA = N_BANKA.ISN LEFT JOIN N_PRGRUP ON "
                       "N_KLPREC.ISPRGRUPA = N_PRGRUP.ISN"));
}

// Names the caption after its field with "Caption" appended, so each field name must be unique
// within the report to keep both names distinct.
rep::Element* TFendrikForma::Paris(rep::Band* b, const char* paraksts, const char* nos, double x, double y,
                                   double pw, double w, const char* lauks) {
    return ParakstsUnLauks(b, (QByteArray(nos) + "Caption").constData(), QString::fromUtf8(paraksts), nos, x,
                           y, pw, w, lauks);
}

// Returns the band so that the caller can add further parts to it, with a height chosen to hold
// them.
rep::Band* TFendrikForma::Virsraksts(double augstums) {
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), augstums);
    const QFont virs = rep::defaultFont(12, true);
    t->addLabel(QStringLiteral("lbInvoice"), 0, 0, 30, 6, QStringLiteral(" INVOICE #"))->font = virs;
    t->addField(QStringLiteral("DTNrPavadz"), 31, 0, 60, 6, QStringLiteral("NR_PAVADZ"))->font = virs;
    Paris(t, "Date of issue:", "DTDatums", 120, 0, 28, 42, "DATUMS");
    Paris(t, "Shipment date:", "DTDatAtkr", 120, 4.5, 28, 42, "DAT_ATKR");
    return t;
}

// Takes seven rows at a step of 4.5, the last one starting at y + 27. The caller chooses which
// column prints as the VAT number; RindasSql offers both PVNKODS and REGNR.
void TFendrikForma::Pircejs(rep::Band* b, double y, const char* kodaLauks) {
    const QFont f9b = rep::defaultFont(9, true);
    Paris(b, "Buyer :", "DTKlients", 0, y, 25, 164, "KLIENTS")->font = f9b;
    b->addField(QStringLiteral("DTAdrese"), 26, y + 4.5, 164, 4.5, QStringLiteral("ADRESE"))->font =
        rep::defaultFont(9);
    b->addLabel(QStringLiteral("shVatNo"), 0, y + 9, 25, 4.5, QStringLiteral("VAT no :"))->font =
        rep::defaultFont(9);
    b->addField(QStringLiteral("DTKods"), 26, y + 9, 100, 4.5, QString::fromLatin1(kodaLauks))->font =
        rep::defaultFont(9);
    Paris(b, "Ship to:", "DTAdrese2", 0, y + 13.5, 25, 164, "ADRESE2");
    Paris(b, "Phone:", "DTTelefons", 0, y + 18, 25, 70, "TELEFONS");
    Paris(b, "Fax:", "DTFakss", 100, y + 18, 15, 75, "FAKSS");
    Paris(b, "Paying bank:", "DTBanka", 0, y + 22.5, 25, 70, "BANKA");
    Paris(b, "SWIFT:", "DTKodsBankas", 100, y + 22.5, 15, 75, "KODS");
    Paris(b, "Account:", "DTKonts", 0, y + 27, 25, 164, "KONTS");
}

// The caller names the product column, which may be PRECE or a field of its own, and the masks for
// price and total, so forms can differ in decimals. The widths add up to 184.
rep::Table TFendrikForma::Kolonnas(const char* prece, const QString& cenasMaska, const QString& summasMaska) {
    const Qt::Alignment pa_labi = Qt::AlignRight;
    return rep::addTable(
        QuickRep1,
        {
            {.caption = QStringLiteral("Article No."), .field = QStringLiteral("ARTIKULS"), .width = 25},
            {.caption = QStringLiteral("Product Name"),
             .field = QString::fromLatin1(prece),
             .width = 60,
             .stretch = true},
            {.caption = QStringLiteral("Unit"), .field = QStringLiteral("MERV_VALUTA"), .width = 14},
            {.caption = QStringLiteral("Quantity"),
             .field = QStringLiteral("DAUDZUMS"),
             .width = 20,
             .align = pa_labi,
             .mask = QStringLiteral("0.00")},
            {.caption = QStringLiteral("Unit Price"),
             .field = QStringLiteral("CENA"),
             .width = 26,
             .align = pa_labi,
             .mask = cenasMaska},
            {.caption = QStringLiteral("Discount"),
             .field = QStringLiteral("PIECENOJ"),
             .width = 16,
             .align = pa_labi},
            {.caption = QStringLiteral("Line Total"),
             .field = QStringLiteral("SUMMA"),
             .width = 23,
             .align = pa_labi,
             .mask = summasMaska},
        },
        {.summaryHeight = 0});
}

// Needs a little over 30 units below y, as the signature line starts at y + 26.
void TFendrikForma::Noteikumi(rep::Band* s, double y) {
    const QFont f9 = rep::defaultFont(9);
    Paris(s, "Terms of payment: Deferred payment till", "DTApmLidz", 0, y, 70, 40, "APM_LIDZ");
    auto teksts = [&](const char* nos, double ty, const char* t) {
        rep::Element* e = s->addLabel(QString::fromLatin1(nos), 0, ty, 190, 4.5, QString::fromUtf8(t));
        e->font = f9;
        e->stretch = true;
        return e;
    };
    teksts("lbBezKomisijas", y + 5, "Payments should be directed free of bank charges for us.");
    // Has ten units before the next text, twice the usual step, so that a longer remark can wrap
    // onto a second line.
    teksts("shVatComent", y + 10, "");
    teksts("lbParakstitajs", y + 20, "Name of Signatory : ________________________________");
    teksts("lbParaksts", y + 26, "Signature : ______________________________________");
}
