/*
 * Prints and exports a table of payments with clients, or clients and days, down the side and
 * payment kinds across. BazesSql and OrderBy yield only the lines; the amounts come from
 * Sagatavot, which first assigns kinds to columns and then fills m_summas from one grouped read.
 * Each printed or exported line finds its twelve amounts there through rindasAtslega. The two
 * queries must therefore build the client and date key alike, and Sagatavot must run before the
 * headings, the amounts or the export columns are used.
 */
#include "reports/payment-reports/PrApmaksaPaVeidiemForm.h"

#include "platform/db/Query.h"

namespace {
// These serve as element names of the value columns and as export titles for columns that get no
// kind. They don't decide which kind lands in a column; that follows from the key order in
// Sagatavot.
const char* const Lauki[12] = {"Banka",  "Kase",   "AvKase",    "Tara", "Barters", "AvBanka",
                               "Konign", "Realiz", "Zaudejumi", "Nav",  "Nav2",    "Nav3"};
} // namespace

TPrApmaksaPaVeidiem::TPrApmaksaPaVeidiem(db::Connection& db)
    : TPrApmaksuAtskaite(db, QStringLiteral("PrApmaksaPaVeidiem"), QStringLiteral("APMAKSAS PA VEIDIEM")) {
    QuickRep1.page.landscape = true;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    LapasPlatums(QuickRep1, 277);
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"AgentuAtlase", "Aģents(i):"}},
                 nullptr);
    const QFont virsraksti = rep::defaultFont(7, true), teksts = rep::defaultFont(7);
    QRBand3->height = 15;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3->addLabel(QStringLiteral("KlientsTitle"), 0, 5, 55, 4, QStringLiteral("Klients"))->font =
        virsraksti;
    rep::Element* veidi =
        QRBand3->addLabel(QStringLiteral("VeidiTitle"), 56, 1, 204, 4, QStringLiteral("APMAKSAS VEIDI"));
    veidi->font = virsraksti;
    veidi->align = Qt::AlignHCenter | Qt::AlignTop;
    QRBand2->height = 4.5;
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, 55, 4, QStringLiteral("Kopā :"))->font = virsraksti;
    // PaDienam is read when the line is printed, so an option set after construction still takes
    // effect.
    rep::Element* nos = QRBand2->addExpression(QStringLiteral("ShGnos"), 0, 0.5, 55, 4, [this] {
        QString t = ReportSQL.field(QStringLiteral("GNOS")).asString();
        if (PaDienam)
            t = t.trimmed() + QLatin1Char('-') +
                ReportSQL.field(QStringLiteral("DATUMS")).asDateTime().toString(QStringLiteral("dd.MM.yyyy"));
        return QVariant(t);
    });
    nos->font = teksts;
    // Indexes 0 to 11 are the kind columns and 12 is the total. With a step of 17 the last one
    // starts at 56 + 12 * 17 = 260 and ends at 276.5, just inside the page width of 277.
    for (int i = 0; i <= 12; ++i) {
        const double x = 56 + i * 17;
        const QString lauks = i < 12 ? QString::fromLatin1(Lauki[i]) : QStringLiteral("Kopa");
        // The headings start as dashes, since the kinds are known only once the data is read;
        // Sagatavot finds them by the names MEN_1TXT to MEN_12TXT.
        rep::Element* h =
            QRBand3->addLabel(i < 12 ? QStringLiteral("MEN_%1TXT").arg(i + 1) : QStringLiteral("KopaTitle"),
                              x, 6, 16.5, 8, i < 12 ? QStringLiteral("-") : QStringLiteral("Kopā"));
        h->font = virsraksti;
        h->stretch = true;
        h->align = Qt::AlignRight | Qt::AlignTop;
        rep::Element* v = QRBand2->addExpression(
            lauks, x, 0.5, 16.5, 4, [this, i] { return QVariant(i < 12 ? summa(i) : kopa()); },
            QStringLiteral("#0.00"));
        v->font = teksts;
        v->align = Qt::AlignRight | Qt::AlignTop;
        rep::Sum* s =
            QuickRep1.addSum(QStringLiteral("Sum") + lauks, [this, i] { return i < 12 ? summa(i) : kopa(); });
        rep::Element* k =
            QRBand4->addSum(QStringLiteral("QRExpr%1").arg(i + 1), x, 1, 16.5, 4, s, QStringLiteral("#0.00"));
        k->font = virsraksti;
        k->align = Qt::AlignRight | Qt::AlignTop;
    }
}

// The option changes both the selected date and the grouping, so it has to be set before the query
// text is built.
bool TPrApmaksaPaVeidiem::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("PaDienam")) {
        PaDienam = v.toBool();
        return true;
    }
    return TPrApmaksuAtskaite::Opcija(n, v);
}

QString TPrApmaksaPaVeidiem::BazesSql() const {
    return QStringLiteral("SELECT N_KLIENT.GNOS, N_KLIENT.ISN, %1 DATUMS FROM O_APMAKS "
                          "JOIN N_KLIENT ON O_APMAKS.ISKLIENT = N_KLIENT.ISN WHERE ")
               .arg(PaDienam ? Diena(QStringLiteral("O_APMAKS.APMAKS_DAT"))
                             : QStringLiteral("CAST('01.01.1900' AS TIMESTAMP)")) +
           Periods() + Virziens() + Apstiprinata();
}

QString TPrApmaksaPaVeidiem::OrderBy(int) const {
    // Grouping by ISN as well as name keeps clients who share a name on separate lines. The
    // constant date needs no place in the second grouping.
    return PaDienam
               ? QStringLiteral(" GROUP BY 1, 2, 3 ORDER BY 1, 2, 3")
               : QStringLiteral(" GROUP BY N_KLIENT.GNOS, N_KLIENT.ISN ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN");
}

// The kind columns in key order, then every line's sums by kind from one grouped read over the same
// direction, selection and approval choice.
void TPrApmaksaPaVeidiem::Sagatavot() {
    // Columns and headings go back to their empty state first, so a run with fewer kinds shows
    // none left from an earlier one.
    VeiduISN.fill(0);
    for (int i = 0; i < 12; ++i) {
        KolonuNosaukumi[size_t(i)] = QString::fromLatin1(Lauki[i]);
        QuickRep1.element(QStringLiteral("MEN_%1TXT").arg(i + 1))->caption = QStringLiteral("-");
    }
    m_summas.clear();
    if (!ReportSQL.active()) return;
    db::Condition atlase;
    for (const db::Condition* c : Nosacijumi())
        atlase.add(*c);
    // Both reads below share this condition text and the parameters, so the columns and the
    // amounts cover the same payments.
    const QString aste = Periods() + Virziens() + Apstiprinata() + atlase.andSql(Kolonnas());
    const auto parametri = [&](db::Query& q) {
        atlase.bind(q);
        q.setParam(u"DATNO", QDateTime(DatumsNo, QTime(0, 0)));
        q.setParam(u"DATBEIGAS", Beigas());
    };
    db::Query veidi(
        Savienojums(),
        Papildus(QStringLiteral("SELECT DISTINCT O_APMKONTI.ISN, O_APMKONTI.NOSAUKUMS FROM O_APMAKS "
                                "JOIN O_APMKONTI ON O_APMAKS.ISAPMAKSVEIDS = O_APMKONTI.ISN "
                                "JOIN N_KLIENT ON O_APMAKS.ISKLIENT = N_KLIENT.ISN WHERE ") +
                 aste + QStringLiteral(" ORDER BY O_APMKONTI.ISN")),
        &Lasisana());
    parametri(veidi);
    int n = 0;
    // The lowest keys get the columns, and reading stops after twelve. With kinds 2, 3 and 5,
    // VeiduISN begins 2, 3, 5 and the other nine places stay 0 with a dash as heading.
    for (veidi.open(); !veidi.eof() && n < 12; veidi.next(), ++n) {
        VeiduISN[size_t(n)] = veidi.field(0).value().toInt();
        KolonuNosaukumi[size_t(n)] = veidi.field(1).asString();
        QuickRep1.element(QStringLiteral("MEN_%1TXT").arg(n + 1))->caption = KolonuNosaukumi[size_t(n)];
    }
    db::Query summas(
        Savienojums(),
        Papildus(QStringLiteral("SELECT O_APMAKS.ISKLIENT, %1, O_APMAKS.ISAPMAKSVEIDS, SUM(%2) FROM O_APMAKS "
                                "JOIN N_KLIENT ON O_APMAKS.ISKLIENT = N_KLIENT.ISN WHERE ")
                     .arg(PaDienam ? Diena(QStringLiteral("O_APMAKS.APMAKS_DAT"))
                                   : QStringLiteral("CAST('01.01.1900' AS TIMESTAMP)"),
                          Summa()) +
                 aste + QStringLiteral(" GROUP BY 1, 2, 3")),
        &Lasisana());
    parametri(summas);
    for (summas.open(); !summas.eof(); summas.next()) {
        const int veids = summas.field(2).value().toInt(); // none reads as 0: the first column without a kind
        // The last column is the default, and the search covers only the eleven before it. With
        // fourteen kinds, the twelfth, thirteenth and fourteenth are all added there, under the
        // twelfth kind's name.
        int kolonna = 11;
        for (int i = 0; i < 11; ++i)
            if (VeiduISN[size_t(i)] == veids) {
                kolonna = i;
                break;
            }
        // A key met for the first time gets an array of twelve zeros. Adding with += matters
        // because several kinds may share the last column.
        std::array<double, 12>& r = m_summas[{summas.field(0).asInt64(), summas.field(1).asDateTime()}];
        r[size_t(kolonna)] += summas.field(3).asDouble();
    }
}

TPrApmaksaPaVeidiem::Atslega TPrApmaksaPaVeidiem::rindasAtslega() {
    // Must match the key built in Sagatavot, client first and date second; without days both sides
    // hold the same constant date.
    return {ReportSQL.field(QStringLiteral("ISN")).asInt64(),
            ReportSQL.field(QStringLiteral("DATUMS")).asDateTime()};
}

double TPrApmaksaPaVeidiem::summa(int kolonna) {
    const auto i = m_summas.find(rindasAtslega());
    // A line with no stored amounts shows 0 in each column.
    return i == m_summas.end() ? 0 : i->second[size_t(kolonna)];
}

double TPrApmaksaPaVeidiem::kopa() {
    double k = 0;
    // Adding up the columns, the shared last one included, keeps the total equal to what the line
    // shows: 100.00, 50.00 and -20.00 give 130.00.
    for (int i = 0; i < 12; ++i)
        k += summa(i);
    return k;
}

void TPrApmaksaPaVeidiem::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("GNOS"), 1);
    e.AddColumn(QStringLiteral("ISN"), 3);
    e.AddColumn(QStringLiteral("DATUMS"), 9);
    // The titles are the kind names found by Sagatavot, so the columns can be added only after it
    // has run.
    for (const QString& k : KolonuNosaukumi)
        e.AddColumn(k, 6, QStringLiteral("#0.00"));
    e.AddColumn(QStringLiteral("Kopā"), 6, QStringLiteral("#0.00"));
}

void TPrApmaksaPaVeidiem::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("ISN"), ReportSQL.field(QStringLiteral("ISN")).asString());
    e.SetValue(QStringLiteral("GNOS"), ReportSQL.field(QStringLiteral("GNOS")).asString());
    // Left empty without days, as the constant date would otherwise appear in the sheet.
    if (PaDienam)
        e.SetValue(
            QStringLiteral("DATUMS"),
            ReportSQL.field(QStringLiteral("DATUMS")).asDateTime().toString(QStringLiteral("dd.MM.yyyy")));
    // Amounts are addressed by the same titles under which the columns were added, so
    // KolonuNosaukumi must not change between the two steps.
    for (int i = 0; i < 12; ++i)
        e.SetSkaitlis(KolonuNosaukumi[size_t(i)], summa(i));
    e.SetSkaitlis(QStringLiteral("Kopā"), kopa());
}
