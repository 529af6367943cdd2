/*
 * Prints settlement comparison acts, one for each client name or registration number, with the
 * lines that moved the balance in the period, the opening balance and the closing balance. The
 * base form lays out the act, fills its texts and keeps the opening balances by group key. The
 * derived form supplies the data: PirmsVaicajuma writes one UNION ALL statement, lasitRindas runs
 * it and merges client rows into document rows, and Sagatavot sorts, calculates and reads the
 * balances. While printing, aprekinat's fields feed the columns and sums, and drukat decides which
 * lines appear. The raw columns are read by position in several methods, so their order in the
 * statement must not change alone.
 */
#include "reports/clients/PrKlSalAktsForm.h"
#include "reports/clients/PavadzimesNumurs.h"

#include "common/aprekini/KlientaBilance.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/output/DrukasSesija.h"
#include "common/stock/Cenas.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "reports/ramis/AtlasesJosla.h"

#include <cmath>

namespace {

// The detail columns fill this width exactly: the last one starts at 161 and is 29 wide, which
// ends at 190. Full-width captions are centred on it too.
const double AktaPlatums = 190;

// The height is fixed at 4, so callers change the returned element when a text has to wrap or
// needs another font. The vertical alignment is always top, combined here with the horizontal one
// passed in.
rep::Element* AktaEtikete(rep::Band* b, const char* vards, double x, double y, double w, const QString& t,
                          bool trekns = false, Qt::Alignment a = Qt::AlignLeft) {
    rep::Element* e = b->addLabel(QString::fromLatin1(vards), x, y, w, 4, t);
    e->font = rep::defaultFont(8, trekns);
    e->align = a | Qt::AlignTop;
    return e;
}

// Qt gives an empty string for an invalid date, so the captions built from this lose only the
// date.
QString AktaDatums(const QDate& d) {
    return d.toString(QStringLiteral("dd.MM.yyyy"));
}

// The detail columns: field, left, width, right-aligned.
struct AktaKolonna {
    // The field name also becomes the name of the detail element, and masks and print handlers
    // find the element by it later. Renaming a field here means renaming it in those lookups and
    // in the calculated fields.
    const char* lauks;
    const char* virsraksts;
    double x, w;
    bool pa_labi;
};
// The left edges and widths of the three money columns (78 and 26, 131 and 28, 161 and 29) are
// repeated in the footer's sums. Move both together, or the totals no longer stand under their
// columns.
const AktaKolonna AktaKolonnas[] = {
    {"PZdatums", "lbPZDatums", 0, 24, false},        {"PZNumurs", "lbPZNumurs", 25, 26, true},
    {"ApmLidz", "lbAPmaksatLidz", 53, 24, false},    {"PZSumma", "lbPZKopSumma", 78, 26, true},
    {"ApmAtgrdat", "lbApmaksasDat", 106, 24, false}, {"ApmSumma", "lbApmaksAtgr", 131, 28, true},
    {"PZAtlikums", "lbAtlikums", 161, 29, true},
};

} // namespace

TSalAktaForma::TSalAktaForma(db::Connection& db, const QString& name, const QString& caption)
    : TKlientuAtskaite(db, name, caption) {
    QuickRep1.printIfEmpty = true;
    for (const char* n : {"PZdatums", "ApmLidz", "ApmAtgrdat"})
        ReportSQL.addCalcField(QString::fromLatin1(n), db::FieldType::DateTime);
    // PZSummaPerioda has no detail column. It exists for the footer, where it totals only the
    // documents dated within the period, while PZSumma shows the total of older documents as well.
    for (const char* n : {"PZSumma", "ApmSumma", "PZAtlikums", "PZSummaPerioda"})
        ReportSQL.addCalcField(QString::fromLatin1(n), db::FieldType::Real);
    ReportSQL.addCalcField(QStringLiteral("PZNumurs"), db::FieldType::Text, 20);

    // each act on a page of its own, its heading and column titles at its head
    QRGroup1 = QuickRep1.addGroup(
        QStringLiteral("QRGroup1"), [this] { return QVariant(grupasAtslega()); }, 44, 92);
    // The handlers of the derived form look up header and footer elements through the whole report
    // by name, so every name given below has to stay unique in it.
    QRGroup1->footer()->name = QStringLiteral("QRKlientaBeigas");
    // an act names its client in its sentence: no selection captions, no report-wide summary
    QRBand1->enabled = false;
    QRBand3->height = 0;
    QRBand4->height = 0;
    rep::Band* g = QRGroup1->header();
    g->newPageBefore = true;
    AktaEtikete(g, "lbHeader_1", 0, 0, AktaPlatums, QString(), true, Qt::AlignHCenter)->font =
        rep::defaultFont(11, true);
    AktaEtikete(g, "lbHeader2", 0, 5, AktaPlatums, QString(), true, Qt::AlignHCenter)->font =
        rep::defaultFont(11, true);
    rep::Element* r1 = AktaEtikete(g, "Rinda_1", 0, 11, AktaPlatums, QString());
    r1->stretch = true;
    r1->height = 8;
    AktaEtikete(g, "lbLaiAtviglotu", 0, 20, AktaPlatums, QString())->stretch = true;
    // The client's name comes from the row current at print time. When acts are by registration
    // number, a group may hold several names, and this shows the one on that row.
    AktaEtikete(g, "QRGrupasKlients", 0, 28, 120, QString(), true)->onPrint = [this](QString& t) {
        t = ReportSQL.field(u"KLIENTS").asString();
    };
    // Both opening balance elements start empty. Teksti fills this caption when the act has an
    // opening balance, and the derived form prints the amount into QRLabel7.
    AktaEtikete(g, "lbSakAtlikums", 120, 28, 45, QString(), false, Qt::AlignRight);
    AktaEtikete(g, "QRLabel7", 166, 28, 24, QString(), true, Qt::AlignRight);
    for (const AktaKolonna& k : AktaKolonnas) {
        rep::Element* t = AktaEtikete(g, k.virsraksts, k.x, 34, k.w, QString(), true, Qt::AlignHCenter);
        t->font = rep::defaultFont(7, true);
        t->height = 9;
        t->stretch = true;
        rep::Element* f =
            QRBand2->addField(QString::fromLatin1(k.lauks), k.x, 0.5, k.w, 4, QString::fromLatin1(k.lauks));
        f->font = rep::defaultFont(8);
        f->align = (k.pa_labi ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop;
    }
    // the fields named by texts that stay in place: the data set finds such a name again without
    // building it anew on every line
    for (const char16_t* n : {u"PZdatums", u"ApmLidz", u"ApmAtgrdat"}) {
        // The lookup works because the loop above has just added these elements under their field
        // names. The captured pointer stays valid in the handler because it points to a literal,
        // which lives as long as the program.
        rep::Element* e = QRBand2->element(QString::fromUtf16(n));
        e->mask = QStringLiteral("dd.MM.yyyy");
        e->onPrint = [this, n](QString& t) {
            if (!IrDatums(ReportSQL.field(QStringView(n)).asDateTime())) t.clear();
        };
    }
    // The derived form puts parentheses around the text of PZSumma, so its handler works on the
    // amount already formatted by this mask.
    for (const char* n : {"PZSumma", "ApmSumma", "PZAtlikums"})
        QRBand2->element(QString::fromLatin1(n))->mask = QStringLiteral("#0.00");

    // the footer: the totals over the act's printed lines, the balance line of each side
    rep::Band* b = QRGroup1->footer();
    b->addShape(QStringLiteral("QRShape1"), 0, 0.2, AktaPlatums, 0.5, rep::ShapeKind::HLine);
    AktaEtikete(b, "lbKopa", 0, 1, 60, QString(), true);
    const std::pair<const char*, const char*> summas[] = {
        {"QRExpr10", "PZSummaPerioda"}, {"QRExpr11", "ApmSumma"}, {"QRExpr8", "PZAtlikums"}};
    const double sx[] = {78, 131, 161}, sw[] = {26, 28, 29};
    for (int i = 0; i < 3; ++i) {
        // The sum's name is the element's name with "Sum" added, and the derived constructor
        // searches for "QRExpr8Sum". The sums belong to QRGroup1, so they count one act and not
        // the whole report.
        rep::Sum* s = QuickRep1.addSum(QString::fromLatin1(summas[i].first) + QStringLiteral("Sum"),
                                       QString::fromLatin1(summas[i].second), QRGroup1);
        rep::Element* e =
            b->addSum(QString::fromLatin1(summas[i].first), sx[i], 1, sw[i], 4, s, QStringLiteral("#0.00"));
        e->font = rep::defaultFont(8, i == 2);
        e->align = Qt::AlignRight | Qt::AlignTop;
    }
    AktaEtikete(b, "lbRinda_3", 0, 8, AktaPlatums, QString(), true, Qt::AlignHCenter);
    AktaEtikete(b, "lbTolvernDatiem", 0, 14, 94, QString());
    // This element stays blank here. The print handler of QRExpr8 writes its debit and credit
    // line, because the closing balance is known only once the act's lines are summed.
    AktaEtikete(b, "shDebetsKredits", 0, 19, 94, QString(), true);
    AktaEtikete(b, "lbKlientaDatiem", 96, 14, 94, QString());
    AktaEtikete(b, "lbDebetsKretisLabaPuse", 96, 19, 94, QString());
    AktaEtikete(b, "lbLudzamApstiprinat", 0, 27, AktaPlatums, QString(), true)->stretch = true;
    AktaEtikete(b, "QRLabel18", 0, 36, AktaPlatums, QString())->stretch = true;
    AktaEtikete(b, "lbNesanemotApstiprin", 0, 43, AktaPlatums, QString(), true);
    AktaEtikete(b, "QRLabel23", 0, 52, 94, QString(), true);
    AktaEtikete(b, "lbElParakstsFIO", 0, 60, 94, QString());
    AktaEtikete(b, "lbElParakstsTXT", 0, 65, 94, QString());
    AktaEtikete(b, "shGramatvedisFIO", 0, 72, 94, QString());
    AktaEtikete(b, "shGramatvedisAmats", 0, 77, 94, QString());
    AktaEtikete(b, "QRDBText4", 96, 52, 94, QString(), true)->onPrint = [this](QString& t) {
        t = ReportSQL.field(u"KLIENTS").asString();
    };
    AktaEtikete(b, "QRLabel25", 96, 66, 70, QString(40, QLatin1Char('_')));
    AktaEtikete(b, "lbVietaDatums", 96, 70, 70, QString());
    AktaEtikete(b, "QRLabel26", 96, 80, 70, QString(40, QLatin1Char('_')));
    AktaEtikete(b, "lbGramatvedParaksts", 96, 84, 94, QString());
    b->element(QStringLiteral("lbKlientaDatiem"))->onPrint = [this](QString& t) {
        t = ReportSQL.field(u"KLIENTS").asString() +
            (m_anglu ? QStringLiteral(" data is :") : QStringLiteral(" datiem ir :"));
    };
    // The address is chosen at print time: 1 takes m_tirdzn, 2 queries the department, any other
    // value takes m_juridiska. With 2 the query runs for each printed footer, and it needs
    // AdresesNodala, which Grupas has set by then.
    b->element(QStringLiteral("QRLabel18"))->onPrint = [this](QString& t) {
        QString adrese = m_juridiska;
        if (AdresesVeids == 1) adrese = m_tirdzn;
        if (AdresesVeids == 2) adrese = NodalasAdrese();
        t = (m_anglu ? QStringLiteral("Address :") : QStringLiteral("Adrese :")) + adrese +
            QStringLiteral(" Tel : ") + m_telefons;
    };
}

// The result tells the caller whether the name was recognised, so a new option needs its own
// branch here. An unknown name changes nothing and gives false.
bool TSalAktaForma::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("KlientuVeids"))
        KlientuVeids = v.toInt();
    else if (n == QLatin1String("Apstiprinasana"))
        Apstiprinasana = v.toInt();
    else if (n == QLatin1String("SummetPec"))
        SummetPec = v.toInt();
    else if (n == QLatin1String("AdresesVeids"))
        AdresesVeids = v.toInt();
    else if (n == QLatin1String("ElParakstaPazinojums"))
        ElParakstaPazinojums = v.toBool();
    else
        return false;
    return true;
}

// AdresesNodala is the first department found among the rows, so every act of one run shows the
// same address. Without a matching N_DEPART row the address is empty.
QString TSalAktaForma::NodalasAdrese() {
    db::Query q(Savienojums(), QStringLiteral("SELECT TIRDZNADR FROM N_DEPART WHERE ISN = :ISN"),
                &Lasisana());
    q.setParam(u"ISN", AdresesNodala);
    q.open();
    return q.eof() ? QString() : q.field(0).asString();
}

// Day zero is 30 December 1899, the zero of a date kept as a number of days. Anything less than 10
// days after it counts as no date: 8 January 1900 is refused, 9 January 1900 is accepted. Columns,
// handlers and drukat rely on this one test for an empty date.
bool TSalAktaForma::IrDatums(const QDateTime& d) {
    return d.isValid() && QDate(1899, 12, 30).daysTo(d.date()) >= 10;
}

// The key must be the same text that Grupas reads from column 1 (REGNR) or column 0 (KLIENTS),
// since the balances and buyer marks are stored under it. It is taken from the current row, and
// the cast is there because this method is const while the field is reached through a non-const
// data set.
QString TSalAktaForma::grupasAtslega() const {
    auto& ds = const_cast<db::DataSet&>(ReportSQL);
    return SummetPec == 1 ? ds.field(u"REGNR").asString() : ds.field(u"KLIENTS").asString();
}

// The text starts with AND because it is appended to a condition that already stands. Any value
// other than 1 or 2 adds no restriction.
QString TSalAktaForma::VeidaDala() const {
    if (KlientuVeids == 1) return QStringLiteral(" AND N_KLIENT.PIEGADAT = 'T'");
    if (KlientuVeids == 2) return QStringLiteral(" AND N_KLIENT.PIRCEJS = 'T'");
    return {};
}

// The column list gives, for each name a selection condition may use, the expression that stands
// for it in this statement. Both client names lead to the client column passed in, while group and
// agent are read from N_KLIENT, so the statement has to join that table.
QString TSalAktaForma::DokumentuAtlase(const QString& dokuments, const QString& klients) {
    db::ColumnList kol;
    kol.add(QStringLiteral("ISNODALA"), dokuments + QStringLiteral(".ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), klients)
        .add(QStringLiteral("N_KLIENT.ISN"), klients)
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
    return Un({&NodaluWhere, &KlientuWhere, &KlGrupuWhere, &AgentuWhere}, kol);
}

// This is the selection for a statement that reads clients alone: no department, and the client
// condition is KlientuIsnWhere, not KlientuWhere. It decides which clients get an act from their
// opening balance.
QString TSalAktaForma::KlientuAtlase() {
    db::ColumnList kol;
    kol.add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
    return Un({&AgentuWhere, &KlientuIsnWhere, &KlGrupuWhere}, kol);
}

// The opening balance must count the same documents as the lines, or the closing balance would not
// add up. Unapproved documents are asked for here by the NELEGALIZ mark. The approved-only case is
// passed to the balance functions separately, through BilanceiApstiprinatas().
db::Condition TSalAktaForma::BilancesNosacijums() const {
    db::Condition c = NodaluWhere;
    if (Apstiprinasana == 2) c.add(QStringLiteral("NELEGALIZ"), db::Op::Equal, {QStringLiteral("T")});
    return c;
}

// The sign is read from the client's side: a buyer's balance of zero or more is a debit, for other
// clients a negative one is. So 120.50 gives "DEBETS : 120.50 EUR  KREDĪTS : ________ EUR" for a
// buyer, padded to ten characters, and stands on the credit side for a supplier. The amount is
// printed without its sign, and the currency act leaves out EUR.
QString TSalAktaForma::DebetsKredits(double v, bool pircejs, bool anglu, bool valuta) {
    const QString d = anglu ? QStringLiteral("DEBIT") : QStringLiteral("DEBETS");
    const QString k = anglu ? QStringLiteral("CREDIT") : QStringLiteral("KREDĪTS");
    const QString c = valuta ? QString() : QStringLiteral("EUR");
    const QString summa = QString::asprintf("%10.2f", std::abs(v));
    const bool debets = pircejs ? v >= 0 : v < 0;
    if (debets) return QStringLiteral("%1 : %2 %3  %4 : ________ %3").arg(d, summa, c, k);
    return QStringLiteral("%1 : ________ %2  %3 : %4 %2").arg(d, c, k, summa);
}

// Call this before each run, since it stores the language and currency choice that the print
// handlers read later, and the firm's details that Rinda_1 and the footer address use. The
// captions are written again each time, so a change of language between runs leaves none of the
// old ones behind.
void TSalAktaForma::Teksti(bool anglu, bool valuta, bool ariSakums) {
    m_anglu = anglu;
    m_valuta = valuta;
    {
        db::Query q(Savienojums(),
                    QStringLiteral("SELECT FIRST 1 ISIORGNOS, ISIREGNR, ISIORGADR, ISIORGTIRADR, ISIORGTEL, "
                                   "ISITO_ADRESS FROM N_ISI"),
                    &Lasisana());
        q.open();
        // The values are read by their place in the SELECT, so its column order and the
        // assignments below belong together. If the table has no row, every value is empty and the
        // act prints with blanks.
        const auto t = [&q](int i) { return q.eof() ? QString() : q.field(i).asString().trimmed(); };
        m_firma = t(0), m_firmasNr = t(1), m_juridiska = t(2), m_tirdzn = t(3), m_telefons = t(4),
        m_epasts = t(5);
    }
    QString amats, gramatvedis;
    {
        db::Query q(Savienojums(),
                    QStringLiteral("SELECT FIRST 1 GRAMATV_AMATS, ISIGNOS_GRAMATV FROM N_ISI2"), &Lasisana());
        q.open();
        if (!q.eof()) amats = q.field(0).asString().trimmed(), gramatvedis = q.field(1).asString().trimmed();
    }
    // A name that is not in the report is passed over, so a text may be set for an element that a
    // given layout does not have.
    const auto L = [this](const char* n, const QString& t) {
        if (rep::Element* e = QuickRep1.element(QString::fromLatin1(n))) e->caption = t;
    };
    const auto T = [&](const char* n, const char* lv, const char* en) {
        L(n, QString::fromUtf8(anglu ? en : lv));
    };
    T("lbHeader_1", "Savstarpējo norēķinu salīdzināšanas", "Mutual Comparison");
    // The heading takes two lines: this one carries the second word of the title and, for the
    // currency act, its currency note.
    L("lbHeader2", anglu ? QStringLiteral("Act") + (valuta ? QStringLiteral(" in currency ") : QString())
                         : QStringLiteral("AKTS") + (valuta ? QStringLiteral(" VALŪTĀ ") : QString()));
    T("lbLaiAtviglotu",
      "Lai atvieglotu minēto uzņēmumu norēķinu salīdzināšanu, pievienojam sarakstu ar nesamaksātājiem un "
      "daļēji samaksātajiem rēķiniem :",
      "To ease billing comparison of mentioned companies, we've added a list of unpaid and partially paid "
      "invoices:");
    T("lbPZDatums", "Pavadzīmes datums", "Invoice date");
    T("lbPZNumurs", "Pavadzīmes numurs", "Invoice number");
    T("lbAPmaksatLidz", "Plānotais apmaksas datums", "Planned payment date");
    T("lbPZKopSumma", "Pavadzīmes kopējā summa", "Invoice total amount");
    T("lbApmaksasDat", "Apmaksas datums", "Payment date");
    T("lbApmaksAtgr", "Apmaksāts / Atgriezts", "Amount Paid / Returned");
    T("lbAtlikums", "Atlikums", "Balance");
    // Without an opening balance the caption is cleared, not left alone, because the element keeps
    // its text from one run to the next.
    L("lbSakAtlikums", ariSakums ? (anglu ? QStringLiteral("Balance on ") : QStringLiteral("Atlikums uz ")) +
                                       AktaDatums(DatumsNo)
                                 : QString());
    // The closing balance is dated the day after the period's end, meaning the start of that day:
    // a period ending 31.12.2023 gives "01.01.2024". This matches the opening caption, which names
    // the first day although the balance is taken on the day before.
    L("lbRinda_3", (anglu ? QStringLiteral("balance on ") : QStringLiteral("atlikums uz ")) +
                       AktaDatums(DatumsLidz.addDays(1)) +
                       (anglu ? QStringLiteral(" in accordance with ") : QStringLiteral(" saskaņā ar ")));
    L("lbTolvernDatiem", m_firma + (anglu ? QStringLiteral(" data is :") : QStringLiteral(" datiem ir :")));
    L("lbLudzamApstiprinat",
      QString::fromUtf8(
          anglu ? "Please confirm the balance within 10 days by signing and mailing this statement"
                : "Lūdzam 10 dienu laikā apstiprināt atlikumu, parakstot un atsūtot šo aktu pa "
                  "pastu") +
          (m_epasts.isEmpty()
               ? QStringLiteral(".")
               : (anglu ? QStringLiteral(" or e-mail to ") : QStringLiteral(" vai atsūtat uz e-pastu ")) +
                     m_epasts));
    T("lbNesanemotApstiprin", "Nesaņemot apstiprinājumu, par pareizu uzskatīsim mūsu atlikumu.",
      "In the absence of confirmation, we will consider our balance to be correct.");
    T("lbVietaDatums", "vieta, datums", "place, date");
    T("lbGramatvedParaksts", "grāmatvede(-is) (vārds, uzvārds, paraksts)",
      "accountant (name, surname, signature)");
    T("lbDebetsKretisLabaPuse", "DEBETS _______ EUR   KREDĪTS _______ EUR ",
      "DEBIT _______ EUR   CREDIT _______ EUR ");
    T("lbKopa", "Kopā:", "Total amount:");
    L("QRLabel23", m_firma);
    // With no accountant's name a blank line of 40 underscores is printed for it. With a name, 25
    // underscores follow as the place for the signature.
    L("shGramatvedisFIO",
      gramatvedis.isEmpty() ? QString(40, QLatin1Char('_')) : gramatvedis + QString(25, QLatin1Char('_')));
    L("shGramatvedisAmats", anglu ? QStringLiteral("accountant")
                                  : (amats.isEmpty() ? QStringLiteral("Galvenā grāmatvede(-is)") : amats));
    L("lbElParakstsFIO", FormasLietotajs(*this).LietotajaPilnaisVards);
    L("lbElParakstsTXT", QStringLiteral("Akts sagatavots elektroniski un derīgs bez paraksta"));
    // Either the electronic pair or the accountant's pair is shown, never both. These lookups have
    // no null test, so the four elements made in the constructor must keep their names.
    for (const char* n : {"lbElParakstsFIO", "lbElParakstsTXT"})
        QuickRep1.element(QString::fromLatin1(n))->enabled = ElParakstaPazinojums;
    for (const char* n : {"shGramatvedisFIO", "shGramatvedisAmats"})
        QuickRep1.element(QString::fromLatin1(n))->enabled = !ElParakstaPazinojums;
    if (rep::Element* e = QuickRep1.element(QStringLiteral("QRSysData1")))
        e->caption = anglu ? QStringLiteral("Printed : ") : QStringLiteral("Drukāts : ");
}

// Finds the clients of each act and asks the callback once per act for their joint opening
// balance. The set keeps each client's key once however many rows it has: a client with 40 lines
// still adds its balance a single time. It needs rows already loaded, and without an active data
// set it leaves the maps empty.
void TSalAktaForma::Grupas(const std::function<double(const QSet<qint64>&)>& bilance) {
    m_atlikumi.clear();
    m_pircejs.clear();
    AdresesNodala = 0;
    if (!ReportSQL.active()) return;
    QHash<QString, QSet<qint64>> klienti;
    // The keys are kept in the order of the rows, since a hash has no fixed order. The balances
    // are therefore asked for in the same sequence as the acts are printed.
    QStringList seciba;
    for (int r = 0; r < ReportSQL.fetchedCount(); ++r) {
        const QString k = ReportSQL.value(r, SummetPec == 1 ? 1 : 0).toString();
        if (!klienti.contains(k)) seciba << k;
        klienti[k].insert(ReportSQL.value(r, 2).toInt64());
        // Each row overwrites the mark, so an act of several clients ends up with that of its last
        // row. The mark picks the debit or credit side in DebetsKredits.
        m_pircejs[k] = ReportSQL.value(r, 3).toString() == QLatin1String("T");
        // The clients' own rows carry department 0, so the first row of a document with a
        // department decides. The value is reset at the start of the method, so it does not come
        // from an earlier run.
        if (AdresesNodala == 0) AdresesNodala = ReportSQL.value(r, 4).toInt64();
    }
    for (const QString& k : seciba)
        m_atlikumi[k] = bilance(klienti.value(k));
}

// ---- the expanded act

namespace {

// One part of the statement: its flag, what it reads (FROM … WHERE …), the table whose approval and
// department it is selected on, its client column, and the line values: document date, number, due
// date, document total; the paid or returned amount and its date; the currency and rate read for the
// currency act.
struct AktaDala {
    int flag;
    // The approval and selection conditions are appended straight after `no`, so it has to end
    // inside a WHERE clause. `vertibas` must give the eight columns from R_PZDAT to R_VALKURSS in
    // that order.
    QString no, dokuments, klients, atslega, nodala, vertibas;
    QString flagi = {}; // the row's flag where the part gives rows of two kinds
};

// A client's own row of the statement: its flag is this base plus the marks of what the client gives.
constexpr int KlientaRinda = 100;
constexpr int KlientaDokumenti = 1; // its documents are the acts' (the client conditions hold)
constexpr int KlientamPirms = 2;    // and it has documents before the period: an act (flag 21)
constexpr int KlientamSakums = 4;   // its opening balance gives it an act (flag 20)
// These are places in the SELECT list, copied from the client's row over the NULLs of a document's
// row. Place 2, the client's key, is not among them because the document already has it and is
// matched by it. A column added before place 13 shifts this list.
constexpr int Klienta[] = {0, 1, 3, 7, 8, 9, 10, 11, 12, 13}; // the client's columns of a row

} // namespace

TPrKlSalAkts::TPrKlSalAkts(db::Connection& db)
    : TSalAktaForma(db, QStringLiteral("PrKlSalAkts"),
                    QStringLiteral("SAVSTARPĒJO NORĒĶINU SALĪDZINĀŠANAS AKTS")) {
    // The data set calls back at three moments: loadRows when it is opened, onCalcFields for the
    // calculated fields, and the band's beforePrint for each line. The first two meet in m_gatavs,
    // which holds the calculation back until Sagatavot.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { aprekinat(ds); };
    ReportSQL.loadRows = [this](std::vector<db::FieldDef>& lauki,
                                std::vector<std::vector<db::Value>>& rindas) { lasitRindas(lauki, rindas); };
    QRBand2->beforePrint = [this] { return drukat(); };
    QuickRep1.element(QStringLiteral("QRLabel7"))->onPrint = [this](QString& t) {
        t = QString::asprintf("%10.2f", KlientaSakAtlikums(grupasAtslega()));
    };
    // a document outside the period: its total in parentheses, counted nowhere
    QRBand2->element(QStringLiteral("PZSumma"))->onPrint = [this](QString& t) {
        // The column always names the document's full total, but only documents within the period
        // add to the balance. An older invoice of 100.00 therefore prints as "(100.00)", and a
        // line without a document, such as a payment remainder, as "()".
        const QDateTime d = ReportSQL.field(u"PZdatums").asDateTime();
        if (!IrDatums(d)) {
            t = QStringLiteral("()");
            return;
        }
        if (d.date() < DatumsNo || d.date() > DatumsLidz)
            t = QLatin1Char('(') + t.trimmed() + QLatin1Char(')');
    };
    rep::Sum* atlikums = nullptr;
    // The sum is found by the name the base constructor gave it. The handler below uses the
    // pointer without a test, so the two names have to change together; the report keeps
    // ownership.
    for (const auto& s : QuickRep1.sums())
        if (s->name == QLatin1String("QRExpr8Sum")) atlikums = s.get();
    // The closing balance is the act's opening balance plus the sum of its line balances: 50
    // brought forward with lines of 70 and -30 gives 90. The handler also writes the debit and
    // credit line from the same value, so it depends on this element printing before
    // shDebetsKredits, which is added later and stands lower.
    QuickRep1.element(QStringLiteral("QRExpr8"))->onPrint = [this, atlikums](QString& t) {
        const QString k = grupasAtslega();
        const double v = atlikums->value() + KlientaSakAtlikums(k);
        t = QString::asprintf("%10.2f", v);
        QuickRep1.element(QStringLiteral("shDebetsKredits"))->caption =
            DebetsKredits(v, m_pircejs.value(k), m_anglu, m_valuta);
    };
    // The sentence is put together at print time because it names the client of the current act.
    // Firm name and number come from Teksti, and the address parts are left out when the client
    // has none.
    QuickRep1.element(QStringLiteral("Rinda_1"))->onPrint = [this](QString& t) {
        const auto f = [this](const char* n) {
            return ReportSQL.field(QString::fromLatin1(n)).asString().trimmed();
        };
        const bool en = m_anglu;
        t = (en ? QStringLiteral("By comparing ") : QStringLiteral("Salīdzinot ")) + m_firma +
            (en ? QStringLiteral(" reg.no. ") : QStringLiteral(" reģ.nr. ")) + m_firmasNr +
            (en ? QStringLiteral(" and ") : QStringLiteral(" un ")) + f("KLIENTS") +
            (en ? QStringLiteral(" reg.no. ") : QStringLiteral(" reģ.nr. ")) + f("REGNR");
        if (!f("ADRESE").isEmpty())
            t += (en ? QStringLiteral(" address ") : QStringLiteral(" adrese ")) + f("ADRESE");
        if (!f("ADRESE2").isEmpty())
            t += (en ? QStringLiteral(" trading place address ") : QStringLiteral(" Tirdzn.v.adrese ")) +
                 f("ADRESE2");
        t += (en ? QStringLiteral(", mutual settlements of time period from ")
                 : QStringLiteral(", savstarpējos norēķinus par laiku no ")) +
             AktaDatums(DatumsNo) + (en ? QStringLiteral(" till ") : QStringLiteral(" līdz ")) +
             AktaDatums(DatumsLidz) +
             (en ? QStringLiteral(", we have concluded, that") : QStringLiteral(", tika konstatēts, ka"));
    };
}

// Only the two choices of the expanded act are handled here. Every other name goes on to the base
// form, whose answer is returned.
bool TPrKlSalAkts::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("AktsValuta"))
        AktsValuta = v.toBool();
    else if (n == QLatin1String("AktsAngliski"))
        AktsAngliski = v.toBool();
    else
        return TSalAktaForma::Opcija(n, v);
    return true;
}

// Builds the statement from the current inputs. Each part of `dalas` gives document rows that know
// their client by key only, and a last part gives each client once with its texts and marks. All
// parts return the same 22 columns, because UNION ALL matches them by place.
void TPrKlSalAkts::PirmsVaicajuma() {
    m_parametri = db::Params();
    m_kursi.clear();
    // While this is false aprekinat does nothing, so no currency lookup is made for rows that are
    // still being loaded. The rates are dropped as well, so each run reads them anew.
    m_gatavs = false;
    Teksti(AktsAngliski, AktsValuta, true);

    // The end is the midnight after the last day and is compared with "less than". A payment at
    // 15:00 on the last day is still counted, which a plain comparison with the date would miss.
    const QString lidz = QStringLiteral("CAST(:DATLIDZ AS TIMESTAMP) + 1");
    // The column's name is needed twice, so it is written before this text and again in place of
    // %1. For a column X the result reads X >= :DATNO AND X < the end.
    const QString periods = QStringLiteral(" >= :DATNO AND %1 < ") + lidz;
    // a payment's amount as the act counts it: in the payment's currency for the currency act
    const auto conv = [this](const QString& summa) {
        // The division is done on each payment before any summing, because each payment has its
        // own rate: 110 at a rate of 1.1 counts as 100. A missing or zero rate leaves the amount
        // as it is and keeps the division from failing.
        return AktsValuta ? QStringLiteral("CASE WHEN COALESCE(A.VAL_KURSS, 0) <> 0 THEN %1 / A.VAL_KURSS "
                                           "ELSE %1 END")
                                .arg(summa)
                          : summa;
    };
    // what the payments of the period paid of one waybill of side `s` (1 receiving, 2 sales), and the
    // date shown with it: a sales waybill its first payment's, a receiving waybill its last (read from
    // the waybill's own payment lines, never by walking every payment's date)
    const auto apmaksas = [&](const QString& x, int s, const QString& ko) {
        // L.ISPAVADZ may hold the key of a receiving or of a sales waybill, so the side has to be
        // compared as well, or equal keys in the two tables would share payments. The client must
        // match too. With no payment in the period the result is NULL, which the callers turn into
        // 0 for amounts.
        return QStringLiteral("(SELECT %1 FROM O_APMAKS A JOIN O_APMPAV L ON L.ISAPMAKS = A.ISN WHERE "
                              "L.ISPAVADZ = %2.ISN AND A.ISKLIENT = %2.ISKLIENT AND A.SANEM_IZR = %3 AND "
                              "A.APMAKS_DAT >= :DATNO AND A.APMAKS_DAT < %4)")
            .arg(ko, x, QString::number(s), lidz);
    };
    // Stands in for a line that has no waybill: date, number, due date and a zero total. The casts
    // give the empty columns the same types as in the waybill parts. With an amount, a date and
    // the two columns of beVal this makes the required eight.
    const QString tuksiPz = QStringLiteral("CAST(NULL AS TIMESTAMP), CAST(NULL AS VARCHAR(20)), CAST(NULL AS "
                                           "TIMESTAMP), CAST(0 AS DOUBLE PRECISION)");
    const QString beVal = QStringLiteral("CAST(NULL AS VARCHAR(10)), CAST(0 AS DOUBLE PRECISION)");
    const auto apm = [&](const QString& summa) {
        return tuksiPz + QStringLiteral(", CAST(") + conv(summa) +
               QStringLiteral(" AS DOUBLE PRECISION), A.APMAKS_DAT, ") + beVal;
    };
    // the older waybills that a payment of the period settles, reached from those payments
    const auto nokartotas = [&](const QString& x, const QString& datums, int s) {
        // DISTINCT is needed because a waybill settled by two payments in the period would
        // otherwise be joined twice, and its paid sum counted twice. The date limit keeps this
        // part apart from the one for waybills of the period, so no waybill appears in both.
        return QStringLiteral(
                   " JOIN (SELECT DISTINCT L.ISPAVADZ, A.ISKLIENT FROM O_APMAKS A JOIN O_APMPAV L ON "
                   "L.ISAPMAKS = A.ISN WHERE A.SANEM_IZR = %1 AND A.APMAKS_DAT >= :DATNO AND "
                   "A.APMAKS_DAT < %2) NK ON NK.ISPAVADZ = %3.ISN AND NK.ISKLIENT = %3.ISKLIENT "
                   "WHERE %3.%4 < :DATNO")
            .arg(QString::number(s), lidz, x, datums);
    };
    // A receiving waybill has its currency total in a column of its own. A sales waybill is read
    // with its ordinary total and its rate instead, and aprekinat replaces the total later.
    const QString pzSummaSan = AktsValuta ? QStringLiteral("COALESCE(O_PAVADZ.VALUTARPVNSUM, 0)")
                                          : QStringLiteral("COALESCE(O_PAVADZ.KOPSUMMA, 0)");
    // The placeholders are not in the order of the columns: %4, the number, comes second. The "+
    // 0" turns the payment date into an expression, which keeps Firebird from walking that date's
    // index to find the maximum.
    const QString sanem =
        QStringLiteral("O_PAVADZ.DAT_SANEM, %4, O_PAVADZ.APM_LIDZ, "
                       "CAST(%1 AS DOUBLE PRECISION), CAST(COALESCE(%2, 0) AS DOUBLE PRECISION), %3, ")
            .arg(pzSummaSan,
                 apmaksas(QStringLiteral("O_PAVADZ"), 1,
                          QStringLiteral("SUM(") + conv(QStringLiteral("L.SUMMA")) + QStringLiteral(")")),
                 apmaksas(QStringLiteral("O_PAVADZ"), 1, QStringLiteral("MAX(A.APMAKS_DAT + 0)")),
                 PavadzimesSerijaNumurs(QStringLiteral("O_PAVADZ"), 20)) +
        beVal;
    const QString izsn =
        QStringLiteral(
            "O_PAVOUT.DATUMS, %3, O_PAVOUT.APM_LIDZ, "
            "CAST(COALESCE(O_PAVOUT.KOPSUMMA, 0) AS DOUBLE PRECISION), CAST(COALESCE(%1, 0) AS DOUBLE "
            "PRECISION), %2, CAST(NULL AS VARCHAR(10)), CAST(COALESCE(O_PAVOUT.VAL_KURSS, 0) AS DOUBLE "
            "PRECISION)")
            .arg(apmaksas(QStringLiteral("O_PAVOUT"), 2,
                          QStringLiteral("SUM(") + conv(QStringLiteral("L.SUMMA")) + QStringLiteral(")")),
                 apmaksas(QStringLiteral("O_PAVOUT"), 2, QStringLiteral("MIN(A.APMAKS_DAT + 0)")),
                 PavadzimesSerijaNumurs(QStringLiteral("O_PAVOUT"), 20));
    const QString kl = QStringLiteral("O_APMAKS A");
    // Waybills come in two parts for each side: those dated in the period, and older ones that a
    // payment of the period settles. The flag says how a row is treated later: aprekinat converts
    // 2 and 3 for the currency act, and the sort uses it to order lines of equal dates.
    const std::vector<AktaDala> dalas = {
        {1,
         QStringLiteral("O_PAVADZ WHERE O_PAVADZ.DAT_SANEM") +
             periods.arg(QStringLiteral("O_PAVADZ.DAT_SANEM")),
         QStringLiteral("O_PAVADZ"), QStringLiteral("O_PAVADZ.ISKLIENT"), QStringLiteral("O_PAVADZ.ISN"),
         QStringLiteral("O_PAVADZ.ISNODALA"), sanem},
        {1,
         QStringLiteral("O_PAVADZ") + nokartotas(QStringLiteral("O_PAVADZ"), QStringLiteral("DAT_SANEM"), 1),
         QStringLiteral("O_PAVADZ"), QStringLiteral("O_PAVADZ.ISKLIENT"), QStringLiteral("O_PAVADZ.ISN"),
         QStringLiteral("O_PAVADZ.ISNODALA"), sanem},
        {2, QStringLiteral("O_PAVOUT WHERE O_PAVOUT.DATUMS") + periods.arg(QStringLiteral("O_PAVOUT.DATUMS")),
         QStringLiteral("O_PAVOUT"), QStringLiteral("O_PAVOUT.ISKLIENT"), QStringLiteral("O_PAVOUT.ISN"),
         QStringLiteral("O_PAVOUT.ISNODALA"), izsn},
        {2, QStringLiteral("O_PAVOUT") + nokartotas(QStringLiteral("O_PAVOUT"), QStringLiteral("DATUMS"), 2),
         QStringLiteral("O_PAVOUT"), QStringLiteral("O_PAVOUT.ISKLIENT"), QStringLiteral("O_PAVOUT.ISN"),
         QStringLiteral("O_PAVOUT.ISNODALA"), izsn},
        {3, QStringLiteral("O_ATGPAV WHERE O_ATGPAV.DATUMS") + periods.arg(QStringLiteral("O_ATGPAV.DATUMS")),
         QStringLiteral("O_ATGPAV"), QStringLiteral("O_ATGPAV.ISKLIENT"), QStringLiteral("O_ATGPAV.ISN"),
         QStringLiteral("O_ATGPAV.ISNODALA"),
         // the return's first line's currency: its own lines sorted, since an order the key's index
         // could serve walks that index over every return line of the firm for each return
         tuksiPz +
             QStringLiteral(", CAST(COALESCE(O_ATGPAV.KOPSUMMA, 0) AS DOUBLE PRECISION), O_ATGPAV.DATUMS, "
                            "(SELECT FIRST 1 R.VALUTA FROM O_ATGPRC R WHERE R.ISATGPAV = O_ATGPAV.ISN ORDER "
                            "BY R.ISN + 0), CAST(0 AS DOUBLE PRECISION)")},
        // payments without any line, and lines of payments for receiving or sales waybills that are
        // not there: one walk over the period's payments, each with its lines
        {4,
         kl + QStringLiteral(" LEFT JOIN O_APMPAV L ON L.ISAPMAKS = A.ISN WHERE A.APMAKS_DAT") +
             periods.arg(QStringLiteral("A.APMAKS_DAT")) +
             QStringLiteral(
                 " AND (L.ISN IS NULL OR (A.SANEM_IZR = 1 AND NOT EXISTS (SELECT 1 FROM O_PAVADZ P JOIN "
                 "N_KLIENT K2 ON K2.ISN = P.ISKLIENT WHERE P.ISN = L.ISPAVADZ)) OR (A.SANEM_IZR = 2 AND NOT "
                 "EXISTS (SELECT 1 FROM O_PAVOUT P JOIN N_KLIENT K2 ON K2.ISN = P.ISKLIENT WHERE P.ISN = "
                 "L.ISPAVADZ)))"),
         QStringLiteral("A"), QStringLiteral("A.ISKLIENT"), QStringLiteral("COALESCE(L.ISN, A.ISN)"),
         QStringLiteral("A.ISNODALA"),
         apm(QStringLiteral("IIF(L.ISN IS NULL, COALESCE(A.APMAKS_SUM, 0), COALESCE(L.SUMMA, 0))")),
         QStringLiteral("IIF(L.ISN IS NULL, 4, 5)")},
        // the unallocated remainders, found among the period's payments: the remainders' index holds
        // those of every year
        {6,
         kl + QStringLiteral(" WHERE A.APMAKS_DAT") + periods.arg(QStringLiteral("A.APMAKS_DAT")) +
             QStringLiteral(" AND A.PARPALIKUM + 0 > 0"),
         QStringLiteral("A"), QStringLiteral("A.ISKLIENT"), QStringLiteral("A.ISN"),
         QStringLiteral("A.ISNODALA"), apm(QStringLiteral("COALESCE(A.PARPALIKUM, 0)"))},
        // lines of payments of the period for documents dated after its end
        {7,
         kl + QStringLiteral(" JOIN O_APMPAV L ON L.ISAPMAKS = A.ISN WHERE A.APMAKS_DAT") +
             periods.arg(QStringLiteral("A.APMAKS_DAT")) + QStringLiteral(" AND L.DAT_PAVADZ >= ") + lidz,
         QStringLiteral("A"), QStringLiteral("A.ISKLIENT"), QStringLiteral("L.ISN"),
         QStringLiteral("A.ISNODALA"), apm(QStringLiteral("COALESCE(L.SUMMA, 0)"))},
    };
    // a document's row names its client by key alone: the client's columns come once, from its own
    // row (lasitRindas)
    const QString dokumenta =
        QStringLiteral("SELECT NULL, NULL, %1, NULL, %2, %3, %4, NULL, NULL, NULL, NULL, NULL, NULL, NULL, ");
    QStringList sql;
    for (const AktaDala& d : dalas) {
        db::ColumnList kol;
        // Only department and client conditions are put on the documents. Client group, agent and
        // the supplier or buyer choice are tested once on the client's row, and lasitRindas then
        // drops the documents of clients that fail.
        kol.add(QStringLiteral("ISNODALA"), d.nodala)
            .add(QStringLiteral("ISKLIENT"), d.klients)
            .add(QStringLiteral("N_KLIENT.ISN"), d.klients);
        sql << dokumenta.arg(d.klients, d.nodala, d.flagi.isEmpty() ? QString::number(d.flag) : d.flagi,
                             d.atslega) +
                   d.vertibas + QStringLiteral(" FROM ") + d.no +
                   ApstiprinasanasWhere(Apstiprinasana, d.dokuments) + Un({&NodaluWhere, &KlientuWhere}, kol);
    }
    // Each client once, with what its acts need of it: whether its documents are the act's (the client
    // conditions of the documents), and then whether it has documents before the period (an act with
    // its opening balance and totals although none of them prints), and whether its opening balance
    // gives it an act.
    db::ColumnList kol;
    kol.add(QStringLiteral("ISKLIENT"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
    // "1 = 1" gives the appended conditions something to follow, so the text stays valid when
    // nothing is selected.
    const QString dokumenti =
        QStringLiteral("1 = 1") + Un({&KlientuWhere, &KlGrupuWhere, &AgentuWhere}, kol) + VeidaDala();
    // This condition stands apart from the one for documents: a client may earn an act by its
    // opening balance even when its documents are not selected. In that case lasitRindas leaves
    // the documents out and keeps the act.
    const QString sakums = QStringLiteral("N_KLIENT.SAKATLSUM <> 0") + KlientuAtlase();
    const QString tuksaRinda =
        tuksiPz + QStringLiteral(", CAST(0 AS DOUBLE PRECISION), CAST(NULL AS TIMESTAMP), ") + beVal;
    const QString pirms =
        IrDokumentiPirms([this](const QString& d) { return ApstiprinasanasWhere(Apstiprinasana, d); });
    // The flag is 100 plus the marks. A client with selected documents, some of them before the
    // period, and an opening balance gets 100 + 3 + 4 = 107; one with an opening balance alone
    // gets 104. The mark for earlier documents is never given without the mark for documents, as
    // its CASE lies inside the other.
    sql << QStringLiteral(
               "SELECT N_KLIENT.GNOS, N_KLIENT.REGNR, N_KLIENT.ISN, N_KLIENT.PIRCEJS, 0, %1 + CASE "
               "WHEN %2 THEN CASE WHEN %3 THEN %4 ELSE %5 END ELSE 0 END + CASE WHEN %6 THEN %7 "
               "ELSE 0 END, 0, N_KLIENT.SAKATLDAT, N_KLIENT.PVNKODS, N_KLIENT.SAKATLSUM, "
               "N_KLIENT.PIEGADAT, N_KLIENT.ADRESE, N_KLIENT.ADRESE2, N_KLIENT.SUBSCRIBE_MAIL, ")
                   .arg(QString::number(KlientaRinda), dokumenti, pirms,
                        QString::number(KlientaDokumenti | KlientamPirms), QString::number(KlientaDokumenti),
                        sakums, QString::number(KlientamSakums)) +
               tuksaRinda + QStringLiteral(" FROM N_KLIENT WHERE (%1) OR (%2)").arg(dokumenti, sakums);
    // The names in brackets label the columns by place, so they must follow the SELECT lists
    // above. Sagatavot, Grupas and lasitRindas use the same places as numbers.
    m_sql =
        QStringLiteral("SELECT * FROM (") + sql.join(QStringLiteral(" UNION ALL ")) +
        QStringLiteral(") U (KLIENTS, REGNR, ISKLIENT, PIRCEJS, ISNODALA, FLAG, ISN, SAKATLDAT, PVNKODS, "
                       "SAKATLSUM, PIEGADAT, ADRESE, ADRESE2, SUBSCRIBE_MAIL, R_PZDAT, R_PZNR, R_APMLIDZ, "
                       "R_PZSUMMA, R_APMSUMMA, R_AADAT, R_VALUTA, R_VALKURSS)");
    // the rows are put in order once read (Sagatavot): the engine's sort would carry every row's client
    // texts through work files
    m_orderBy.clear();
}

// The statement's rows as the acts read them: a document's row gets its client's columns from the
// client's own row, and is left out when the client's conditions do not hold; a client's row gives
// the rows of the acts it has without a printed line. Joined to every document row, the client's wide
// record was unpacked once a row.
void TPrKlSalAkts::lasitRindas(std::vector<db::FieldDef>& lauki,
                               std::vector<std::vector<db::Value>>& rindas) {
    db::Query q(Savienojums(), ReportSQL.selectSql(), &Lasisana());
    // The parameters are copied by name into this separate query. A parameter that the statement
    // does not mention is skipped, since it has no index to set.
    for (const auto& [nosaukums, vertiba] : ReportSQL.params().items())
        if (const int i = q.paramIndex(nosaukums); i >= 0) q.setParam(i, vertiba);
    q.open();
    for (int i = 0; i < q.fieldCount(); ++i) {
        db::FieldDef d;
        d.name = q.fieldName(i).toUpper();
        d.type = q.fieldType(i);
        if (d.type == db::FieldType::Text) d.size = q.fieldSize(i);
        lauki.push_back(d);
    }
    QHash<qint64, std::vector<db::Value>> klienti;
    std::vector<std::vector<db::Value>> bezRindam;
    for (; !q.eof(); q.next()) {
        std::vector<db::Value> r = q.rowValues();
        const int flag = int(r[5].toInt64());
        // Flags below 100 are documents. They are kept as they come and get their client's columns
        // only after the loop, so the result does not depend on whether client rows arrive before
        // or after them.
        if (flag < KlientaRinda) {
            rindas.push_back(std::move(r));
            continue;
        }
        // One client may give two rows, flag 21 for earlier documents and flag 20 for the opening
        // balance; 107 gives both. They have no dates or amounts, so drukat never prints them, but
        // they create the act with its heading and totals.
        for (const auto& [zime, f] : {std::pair{KlientamPirms, 21}, std::pair{KlientamSakums, 20}})
            if ((flag - KlientaRinda) & zime) {
                bezRindam.push_back(r);
                bezRindam.back()[5] = db::Value(f);
            }
        // This has to come after the copies above, because the row is moved away here. Only
        // clients whose conditions hold are stored, and that is what lets the next step tell which
        // documents belong in an act.
        if ((flag - KlientaRinda) & KlientaDokumenti) klienti.insert(r[2].toInt64(), std::move(r));
    }
    // A document whose client is not in the table is removed. The others get the client's columns
    // copied in, so each row can be printed and grouped without looking the client up again.
    std::erase_if(rindas, [&](std::vector<db::Value>& r) {
        const auto k = klienti.constFind(r[2].toInt64());
        if (k == klienti.cend()) return true;
        for (const int i : Klienta)
            r[size_t(i)] = (*k)[size_t(i)];
        return false;
    });
    for (auto& r : bezRindam)
        rindas.push_back(std::move(r));
}

void TPrKlSalAkts::Sagatavot() {
    // This must be set before recalculate(), or aprekinat would return at once and the columns and
    // totals would stay empty.
    m_gatavs = true;
    if (!ReportSQL.active()) return;
    // each act's rows together, in one order on every run: by the registration number where the acts
    // are by it, the name, the client, then by date within the act, the part and the key
    KartotRindas(ReportSQL, SummetPec == 1 ? std::vector<int>{1, 0, 2, 14, 19, 5, 6}
                                           : std::vector<int>{0, 2, 14, 19, 5, 6});
    ReportSQL.recalculate();
    // each act's opening balance: its clients' balances on the day before the period, on the same
    // documents as its lines
    const QDateTime vakar(DatumsNo.addDays(-1), QTime(0, 0));
    const db::Condition papildus = BilancesNosacijums();
    // Currency balances are read client by client, one call for each. Otherwise all the clients
    // are collected once and their balances read in a single call, and each act only adds up its
    // own from the result.
    if (AktsValuta) {
        Grupas([&](const QSet<qint64>& k) {
            double s = 0;
            for (qint64 i : k)
                s += KlientaBilance(Savienojums(), int(i), BilanceiApstiprinatas(), true, papildus, vakar);
            return s;
        });
    } else {
        std::vector<qint64> visi;
        QSet<qint64> redzeti;
        for (int r = 0; r < ReportSQL.fetchedCount(); ++r) {
            const qint64 k = ReportSQL.value(r, 2).toInt64();
            if (!redzeti.contains(k)) visi.push_back(k);
            redzeti.insert(k);
        }
        // The balance is taken at the day before the period, with the approval choice and
        // conditions used for the lines. A client missing from the result counts as 0.
        const QHash<qint64, double> b =
            KlientuBilances(Savienojums(), visi, BilanceiApstiprinatas(), papildus, vakar, &Lasisana());
        Grupas([&](const QSet<qint64>& k) {
            double s = 0;
            for (qint64 i : k)
                s += b.value(i);
            return s;
        });
    }
    // The first row is made current again, so that the headings, which read the current row, start
    // with the first act.
    ReportSQL.first();
}

// Turns the raw columns of a row into the act's columns. A document of the period adds its total
// less what was paid; anything else only subtracts. An invoice of 100 paid by 30 gives 70 when
// dated in the period, but -30 when older, because the opening balance already holds the invoice
// itself.
void TPrKlSalAkts::aprekinat(db::DataSet& ds) {
    if (!m_gatavs) return;
    const auto f = [&ds](QStringView n) { return ds.field(n); };
    const int flag = f(u"FLAG").asInt();
    const QDateTime pzDat = f(u"R_PZDAT").asDateTime();
    double pzSumma = f(u"R_PZSUMMA").asDouble(), apmSumma = f(u"R_APMSUMMA").asDouble();
    // For a sales waybill with a rate, the currency total is calculated by a call for that
    // waybill. Without a rate the ordinary total stays.
    if (AktsValuta && flag == 2 && f(u"R_VALKURSS").asDouble() != 0)
        pzSumma = PavadzimesSummaValuta(Savienojums(), f(u"ISN").asInt());
    // A return is converted at the rate of its own currency on its own date. Rates are kept under
    // "currency|date", so returns of one day in one currency need a single lookup. A rate of 0
    // leaves the amount unconverted.
    if (AktsValuta && flag == 3) {
        const QString val = f(u"R_VALUTA").asString();
        const QDate d = f(u"R_AADAT").asDate();
        const QString k = val + QLatin1Char('|') + d.toString(Qt::ISODate);
        if (!m_kursi.contains(k)) m_kursi.insert(k, ValutasKurss(Savienojums(), val, d));
        const double kurss = m_kursi.value(k);
        if (kurss != 0) apmSumma = core::roundMoney(apmSumma / kurss);
    }
    // Dates that IrDatums refuses are stored as no value, so the later checks and the columns
    // treat them as empty.
    f(u"PZdatums").setValue(IrDatums(pzDat) ? db::Value(pzDat) : db::Value());
    f(u"PZNumurs").setValue(f(u"R_PZNR").asString().left(20));
    const QDateTime lidz = f(u"R_APMLIDZ").asDateTime(), aa = f(u"R_AADAT").asDateTime();
    f(u"ApmLidz").setValue(IrDatums(lidz) ? db::Value(lidz) : db::Value());
    f(u"ApmAtgrdat").setValue(IrDatums(aa) ? db::Value(aa) : db::Value());
    f(u"PZSumma").setValue(pzSumma);
    f(u"ApmSumma").setValue(apmSumma);
    const bool perioda = IrDatums(pzDat) && pzDat.date() >= DatumsNo && pzDat.date() <= DatumsLidz;
    // Outside the period the total counts as 0 here, which keeps the footer's total in step with
    // the balance, while PZSumma still holds the amount for the parentheses.
    f(u"PZSummaPerioda").setValue(perioda ? pzSumma : 0.0);
    f(u"PZAtlikums").setValue(perioda ? pzSumma - apmSumma : -apmSumma);
}

// Returns whether the line is printed. A missing date counts as before the period, so a line needs
// its document or its payment dated on or after the first day. Balances under half a cent are
// dropped too: an invoice of 100 paid in full within the period leaves 0 and does not appear.
bool TPrKlSalAkts::drukat() {
    // a line wholly before the period is in the opening balance; a settled one says nothing
    const auto pirms = [this](QStringView n) {
        const QDateTime d = ReportSQL.field(n).asDateTime();
        return !IrDatums(d) || d.date() < DatumsNo;
    };
    if (pirms(u"PZdatums") && pirms(u"ApmAtgrdat")) return false;
    return std::abs(ReportSQL.field(u"PZAtlikums").asDouble()) >= 0.005;
}
