/*
 * Builds English invoices whose lines are grouped by customs code. TMuitasKodaRekins supplies the
 * query, the group and the shared building blocks for the number, columns and grand total;
 * TPrTrelbon places them on its bands in its constructor. The layout is therefore fixed at
 * construction, while row values, sums and the free comment are filled in when the report runs.
 * The base constructor creates the group first, because the derived one adds elements to its
 * header and footer.
 */
#include "documents/izrakstisana/druka/PrTrelbonForm.h"

#include "platform/report/Columns.h"

TMuitasKodaRekins::TMuitasKodaRekins(db::Connection& db, const QString& name)
    : TIepakosanasForma(db, name, QStringLiteral("RĒĶINS")) {
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0"));
    ReportSQL.setDisplayFormat(u"CITAS_IZM", QStringLiteral("#0.00"));
    // Grouping on MUITASKODS relies on RindasKartiba sorting by that column first; in any other
    // order the lines of one code would be split over several groups, each with its own partial
    // sum.
    m_grupa = QuickRep1.addGroup(QStringLiteral("QRGroup1"), {QStringLiteral("MUITASKODS")}, 6, 6);
    m_grupa->footer()->name = QStringLiteral("GrupasBeigas");
}

// Each line row also repeats the waybill's own values (number, date, client, comments), which lets
// title and summary fields read them from the same data set. The text from ValutasCenaUnSumma is
// followed directly by the next column, so it has to end with a comma. Other costs are two columns
// added together, with COALESCE on both so that 5 and NULL give 5 instead of NULL.
QString TMuitasKodaRekins::RindasSql() const {
    const QString kurss = QLatin1String(KursaDalitajs);
    return LapasSql(
        QStringLiteral("O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, N_KLPREC.GNOS2 PRECE, O_PRCOUT.ISPAVOUT, ") +
        ValutasCenaUnSumma() +
        QStringLiteral("O_PRCOUT.DAUDZUMS, N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA, N_KLPREC.MUITASKODS, "
                       "N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, O_PAVOUT.KOPSUMMA/") +
        kurss +
        QStringLiteral(" KOPSUMMA, O_PAVOUT.KOMENTARS, N_KLPREC.SKKASTE, O_PAVOUT.APM_LIDZ, "
                       "N_KLPREC.BRUTOSVARS*O_PRCOUT.DAUDZUMS "
                       "BRUTTO, N_KLPREC.NETTO*O_PRCOUT.DAUDZUMS NETTO, COALESCE(O_PAVOUT.CITAS_IZM,0) + "
                       "COALESCE(O_PAVOUT.CITAS_18,0) CITAS_IZM, O_PAVOUT.KOMENTARSFREE, O_PAVOUT.PASUT_NR, "
                       "O_PAVOUT.PAVADZ_VAL, N_KLPREC.LITRAZA"));
}

// Dereferences m_komentarsFree unchecked, so a derived form that keeps this step must create that
// element in its constructor, as TPrTrelbon does.
void TMuitasKodaRekins::FormasDala() {
    m_komentarsFree->caption = rinda("KOMENTARSFREE").toString();
}

// The third column is the one part that varies by form: the caller gives its caption, field and
// alignment. No column has a mask here; the number formats are set per field on ReportSQL in the
// constructors, so a form that adds a numeric third column may need a format there too.
rep::Table TMuitasKodaRekins::RekinaKolonnas(const QString& tresasParaksts, const QString& tresasLauks,
                                             Qt::Alignment tresasVieta) {
    const Qt::Alignment r = Qt::AlignRight;
    rep::Table t = rep::addTable(
        QuickRep1,
        {{.caption = QStringLiteral("Code"), .field = QStringLiteral("ARTIKULS"), .width = 26},
         {.caption = QStringLiteral("Description"),
          .field = QStringLiteral("PRECE"),
          .width = 70,
          .stretch = true},
         {.caption = tresasParaksts, .field = tresasLauks, .width = 16, .align = tresasVieta},
         {.caption = QStringLiteral("Quantity"),
          .field = QStringLiteral("DAUDZUMS"),
          .width = 20,
          .align = r},
         {.caption = QStringLiteral("Unit price"), .field = QStringLiteral("CENA"), .width = 26, .align = r},
         {.caption = QStringLiteral("Total price"),
          .field = QStringLiteral("SUMMA"),
          .width = 26,
          .align = r}});
    t.header->frame.top = t.header->frame.bottom = true;
    return t;
}

// Everything is placed relative to x: the number field starts at x + 31 and is 50 wide, so with x
// = 105 it runs from 136 to 186.
void TMuitasKodaRekins::RekinaNumurs(rep::Band* t, double x) {
    const QFont f9 = rep::defaultFont(9), b10 = rep::defaultFont(10, true);
    t->addLabel(QStringLiteral("lbInvoice"), x, 0, 30, 5, QStringLiteral("INVOICE Nr."))->font = b10;
    t->addField(QStringLiteral("DTNrPavadz"), x + 31, 0, 50, 5, QStringLiteral("NR_PAVADZ"))->font = b10;
    ParakstsUnLauks(t, "lbDatums", QStringLiteral("Date :"), "DTDatums", x, 6, 30, 50, "DATUMS")->font = f9;
    ParakstsUnLauks(t, "lbLigums", QStringLiteral("Contract Nr."), "DTPasutNr", x, 11, 30, 50, "PASUT_NR")
        ->font = f9;
}

void TMuitasKodaRekins::KopaArCitam(rep::Band* s, double y, const char* nosaukums, const QString& paraksts) {
    const QFont b9 = rep::defaultFont(9, true);
    s->addLabel(QString::fromLatin1(nosaukums), 0, y, 40, 5, paraksts)->font = b9;
    ParakstsUnLauks(s, "lbValuta", QStringLiteral("Currency :"), "DTValuta", 100, y, 20, 20, "PAVADZ_VAL");
    // Created without a group, so it runs over the whole invoice, unlike sumGrupa, which is tied
    // to m_grupa and restarts with each code.
    rep::Sum* kopa = QuickRep1.addSum(QStringLiteral("sumKopaArCitam"), QStringLiteral("SUMMA"));
    // The expression is a callback because the sum is not known while the form is being built.
    // CITAS_IZM belongs to the waybill and repeats on every row, so it is added once here and not
    // summed: lines of 100 and 50 with other costs of 7.50 give 157.50.
    rep::Element* k = s->addExpression(
        QStringLiteral("QRExprKopa"), 150, y, 40, 5,
        [this, kopa] { return QVariant(kopa->value() + rinda("CITAS_IZM").toDouble()); },
        QStringLiteral("#0.00"));
    k->font = b9;
    k->align = Qt::AlignRight | Qt::AlignTop;
}

TPrTrelbon::TPrTrelbon(db::Connection& db) : TMuitasKodaRekins(db, QStringLiteral("PrTrelbon")) {
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"SUMMA", QStringLiteral("#0.00"));
    const QFont f9 = rep::defaultFont(9), b9 = rep::defaultFont(9, true);
    rep::Band* t = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 36);
    FirmasTeksts(t, "shGnos", "ISIORGNOS", 0, 0, 100, 5)->font = rep::defaultFont(11, true);
    FirmasTeksts(t, "QRLabel11", "ISIORGADR", 0, 6, 100)->font = f9;
    RekinaNumurs(t, 105);
    t->addLabel(QStringLiteral("lbPiegade"), 105, 18, 85, 4.5, QStringLiteral("Delivery adress"))->font = b9;
    t->addField(QStringLiteral("DTKlients"), 105, 23, 85, 4.5, QStringLiteral("KLIENTS"))->font = f9;
    rep::Element* a = t->addField(QStringLiteral("DTAdrese"), 105, 28, 85, 4.5, QStringLiteral("ADRESE"));
    a->font = f9;
    a->stretch = true;

    RekinaKolonnas(QStringLiteral("ML/Unit"), QStringLiteral("LITRAZA"), Qt::AlignRight);

    rep::Band* gh = m_grupa->header();
    gh->addLabel(QStringLiteral("lbMuita"), 0, 1, 20, 4.5, QStringLiteral("Custom #"))->font = b9;
    gh->addField(QStringLiteral("DTMuitasKods"), 21, 1, 60, 4.5, QStringLiteral("MUITASKODS"))->font = b9;
    // Passing m_grupa is what limits this sum to one customs code. Its element ends at 165 + 25 =
    // 190, the same right edge as the grand total at 150 + 40, so the amounts line up.
    rep::Sum* grupa = QuickRep1.addSum(QStringLiteral("sumGrupa"), QStringLiteral("SUMMA"), m_grupa);
    rep::Element* gs = m_grupa->footer()->addSum(QStringLiteral("QRExprGrupa"), 165, 0.5, 25, 4.5, grupa,
                                                 QStringLiteral("#0.00"));
    gs->font = b9;
    gs->align = Qt::AlignRight | Qt::AlignTop;
    m_grupa->footer()->frame.top = true;

    rep::Band* s = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 36);
    s->frame.top = true;
    KopaArCitam(s, 1, "lbKopa", QStringLiteral("Gross TOTAL :"));
    s->addLabel(QStringLiteral("lbApmaksa"), 0, 8, 35, 4.5, QStringLiteral("Payment terms :"))->font = b9;
    // Starts empty and is filled by FormasDala on each run; it stretches because the comment's
    // length is unknown here.
    m_komentarsFree = s->addLabel(QStringLiteral("shKomentarsFree"), 36, 8, 154, 4.5, QString());
    m_komentarsFree->font = f9;
    m_komentarsFree->stretch = true;
    s->addLabel(QStringLiteral("lbParaksts"), 0, 20, 100, 4.5,
                QStringLiteral("Signature ______________________"))
        ->font = f9;
    rep::Element* kom =
        s->addField(QStringLiteral("DTKomentars"), 0, 27, 190, 4.5, QStringLiteral("KOMENTARS"));
    kom->font = f9;
    kom->stretch = true;
}
