/*
 * Prints each payment as an invoice, drawn almost wholly in the header and footer of a group keyed
 * by the payment. The constructor only places elements and hooks; the hooks run at print time and
 * take their values from the current row of ReportSQL through avanss, summa, likme and bezPvn.
 * Sagatavot reads the firm's own details into two strings that the footer copies, so it has to run
 * before printing starts. The typed description arrives through Opcija and replaces the standing
 * text of the single detail line.
 */
#include "reports/payment-reports/PrRekinsVelkoraForm.h"

#include "common/data/Vaicajumi.h"
#include "common/output/DrukasSesija.h"
#include "common/output/Sumlat.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"

TPrRekinsVelkora::TPrRekinsVelkora(db::Connection& db)
    : TPrApmaksuAtskaite(db, QStringLiteral("PrRekinsVelkora"), QStringLiteral("RĒĶINS")) {
    QuickRep1.title = QStringLiteral("RĒĶINS");
    BezHronometra = true;
    // The invoice is drawn by the group added below, so these four bands are given no height and
    // take no room on its page.
    for (rep::Band* b : {QRBand5, QRBand1, QRBand3, QRBand4})
        b->height = 0;
    for (const auto& e : QRBand5->elements())
        e->enabled = false;
    const QFont teksts = rep::defaultFont(9), trekns = rep::defaultFont(9, true);

    // Keyed by the payment's ISN and not by client, so two payments of one client make two
    // invoices, each on a new page.
    rep::Group* g =
        QuickRep1.addGroup(QStringLiteral("GrupasSakums"), QStringList{QStringLiteral("ISN")}, 62, 24);
    rep::Band* h = g->header();
    h->newPageBefore = true;
    rep::Element* r = h->addLabel(QStringLiteral("RekinsTeksts"), 0, 0, 190, 9, QStringLiteral("RĒĶINS"));
    r->font = rep::defaultFont(16, true);
    r->align = Qt::AlignHCenter | Qt::AlignTop;
    // Places a caption and its value side by side: the caption is 28 wide and the value starts 29
    // to the right, so PVNKODS at 95 has its value at 124. The value element is named after the
    // first argument, which lets the date be found again by name just below.
    const auto pars = [&](const char* v, double x, double y, double w, const char* t, const char* lauks,
                          const QFont& f) {
        h->addLabel(QString::fromLatin1(v) + QStringLiteral("Teksts"), x, y, 28, 4.5, QString::fromUtf8(t))
            ->font = teksts;
        h->addField(QString::fromLatin1(v), x + 29, y, w, 4.5, QString::fromLatin1(lauks))->font = f;
    };
    pars("APMAKS_DOK", 0, 12, 60, "RĒĶINA Nr.:", "APMAKS_DOK", trekns);
    pars("APMAKS_DAT", 0, 17, 60, "DATUMS :", "APMAKS_DAT", teksts);
    h->element(QStringLiteral("APMAKS_DAT"))->mask = QStringLiteral("dd.mm.yyyy");
    pars("KLIENTS", 0, 25, 160, "ADRESĀTS :", "KLIENTS", trekns);
    pars("REGNR", 0, 30, 50, "Reģ.Nr.", "REGNR", teksts);
    pars("PVNKODS", 95, 30, 60, "PVN kods", "PVNKODS", teksts);
    pars("ADRESE", 0, 35, 160, "Adrese:", "ADRESE", teksts);
    h->addLabel(QStringLiteral("BankaTeksts"), 0, 40, 28, 4.5, QStringLiteral("Banka :"))->font = teksts;
    // The bank is looked up by key while printing and is not joined in BazesSql, so a client
    // without a bank still gets an invoice. The bank code below is found in the same way.
    h->addExpression(QStringLiteral("shBankaMaksatajs"), 29, 40, 60, 4.5, [this] {
         return QVariant(GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"),
                                         ReportSQL.field(QStringLiteral("ISBANKA")).asInt(),
                                         QStringLiteral("GNOS")));
     })->font = teksts;
    h->addLabel(QStringLiteral("BankasKodsTeksts"), 95, 40, 28, 4.5, QStringLiteral("Bankas kods :"))->font =
        teksts;
    h->addExpression(QStringLiteral("shBankasKods"), 124, 40, 60, 4.5, [this] {
         return QVariant(GetNotUseString(Savienojums(), QStringLiteral("N_BANKA"),
                                         ReportSQL.field(QStringLiteral("ISBANKA")).asInt(),
                                         QStringLiteral("KODS")));
     })->font = teksts;
    pars("KONTS", 0, 45, 80, "Konts :", "KONTS", teksts);
    rep::Band* kolonnas = h->addChild(QStringLiteral("QRChildBand1"), 8);
    kolonnas->frame.top = kolonnas->frame.bottom = true;
    // Positions and widths repeat those of the detail line: the price heading at 112, 25 wide,
    // stands over QRDBText10, and the amount at 159, 31 wide, over QRDBText6. Move them together.
    const struct {
        const char *v, *t;
        double x, w;
    } virsraksti[] = {{"NosaukumsTitle", "Nosaukums", 0, 90},
                      {"MervTitle", "Mērvien.", 91, 20},
                      {"CenaTitle", "Cena EUR", 112, 25},
                      {"DaudzumsTitle", "Daudzums", 138, 20},
                      {"SummaTitle", "Summa EUR", 159, 31}};
    for (const auto& v : virsraksti)
        kolonnas->addLabel(QString::fromLatin1(v.v), v.x, 2, v.w, 4.5, QString::fromUtf8(v.t))->font = trekns;

    QRBand2->height = 6;
    rep::Element* apraksts = QRBand2->addLabel(QStringLiteral("QRLabel6"), 0, 1, 90, 4.5,
                                               QStringLiteral("Parāds par jumta materiāliem"));
    apraksts->font = teksts;
    apraksts->stretch = true;
    // Without a typed description the standing caption stays. With "par jumtu" an ordinary payment
    // prints "Parāds par jumtu", and an advance with document 17 prints "Iepriekšēja samaksa par
    // jumtu Pasūtījums Nr.:17".
    apraksts->onPrint = [this](QString& t) {
        if (ZovadeTeksts.isEmpty()) return;
        t = avanss()
                ? QStringLiteral("Iepriekšēja samaksa ") + ZovadeTeksts + QStringLiteral(" Pasūtījums Nr.:") +
                      ReportSQL.field(QStringLiteral("APMAKS_DOK")).asString()
                : QStringLiteral("Parāds ") + ZovadeTeksts;
    };
    QRBand2->addLabel(QStringLiteral("Merv"), 91, 1, 20, 4.5, QStringLiteral("komplekts"))->font = teksts;
    QRBand2->addLabel(QStringLiteral("Daudz"), 138, 1, 20, 4.5, QStringLiteral("1"))->font = teksts;
    // Price and amount share one expression because the quantity is the fixed text "1". An advance
    // shows the sum without VAT here, since its VAT gets a line of its own in the footer.
    for (auto [v, x, w] : {std::tuple{"QRDBText10", 112.0, 25.0}, std::tuple{"QRDBText6", 159.0, 31.0}}) {
        rep::Element* e = QRBand2->addExpression(
            QString::fromLatin1(v), x, 1, w, 4.5, [this] { return QVariant(avanss() ? bezPvn() : summa()); },
            QStringLiteral("#0.00"));
        e->font = teksts;
        e->align = Qt::AlignRight | Qt::AlignTop;
    }

    rep::Band* k = g->footer();
    k->frame.top = true;
    // Adds one total line with its value under the amount column at 159. It returns the caption
    // element, so that the caller can attach a hook which changes or clears the text.
    const auto kopsumma = [&](const char* lv, const char* l, const char* v, double y,
                              rep::Hook<QVariant()> vert, const QFont& f) {
        rep::Element* t = k->addLabel(QString::fromLatin1(lv), 60, y, 98, 4.5, QString::fromUtf8(l));
        t->font = f;
        rep::Element* e = k->addExpression(QString::fromLatin1(v), 159, y, 31, 4.5, std::move(vert),
                                           QStringLiteral("#0.00"));
        e->font = f;
        e->align = Qt::AlignRight | Qt::AlignTop;
        return t;
    };
    // For a payment that is not an advance both value and caption come out blank; the line keeps
    // its place, so the grand total stays at 12 on every invoice.
    kopsumma(
        "QRLabel11", "Kopā", "QRDBText11", 1, [this] { return avanss() ? QVariant(bezPvn()) : QVariant(); },
        teksts)
        ->onPrint = [this](QString& t) {
        if (!avanss()) t.clear();
    };
    // The VAT is taken back as the difference, so this line and the one above always make up the
    // grand total. At a rate of 21 the caption starts with "21 %".
    kopsumma(
        "QRLabel1", "", "QRDBText12", 6,
        [this] { return avanss() ? QVariant(summa() - bezPvn()) : QVariant(); }, teksts)
        ->onPrint = [this](QString& t) {
        t = avanss() ? core::formatFloat(QStringLiteral("0"), likme()) +
                           QStringLiteral(" % pievienotās vērtības nodoklis")
                     : QString();
    };
    // The full payment amount, whatever its kind.
    kopsumma(
        "SummaKopaTeksts", "SUMMA KOPĀ EUR", "APMAKS_SUM", 12, [this] { return QVariant(summa()); }, trekns);
    rep::Band* pedas = k->addChild(QStringLiteral("ChildBand2"), 32);
    pedas->addLabel(QStringLiteral("KopejaTeksts"), 0, 2, 40, 4.5, QStringLiteral("KOPĒJĀ SUMMA"))->font =
        trekns;
    // The amount in words can be long, so the element may grow beyond its one line.
    rep::Element* vardiem = pedas->addExpression(QStringLiteral("SumLatVal"), 41, 2, 149, 4.5, [this] {
        return QVariant(SumLat(summa(), QString(), QString()));
    });
    QFont slipi = trekns;
    slipi.setItalic(true);
    vardiem->font = slipi;
    vardiem->stretch = true;
    // The firm's lines are created empty and filled by hooks, because the constructor runs before
    // Sagatavot has read the details.
    pedas->addLabel(QStringLiteral("shGnos"), 0, 12, 190, 4.5, QString())->onPrint = [this](QString& t) {
        t = FormasFirma(*this).ISIORGNOS;
    };
    pedas->element(QStringLiteral("shGnos"))->font = trekns;
    pedas->addLabel(QStringLiteral("QRLabel20"), 0, 17, 190, 4.5, QString())->onPrint = [this](QString& t) {
        t = m_firmasDati;
    };
    pedas->addLabel(QStringLiteral("BankaFirmasTeksts"), 0, 22, 20, 4.5, QStringLiteral("BANKA"))->font =
        trekns;
    pedas->addLabel(QStringLiteral("shBanka"), 21, 22, 169, 4.5, QString())->onPrint = [this](QString& t) {
        t = m_firmasBanka;
    };
}

// Takes its own option and leaves every other name to the base class, whose answer it returns.
bool TPrRekinsVelkora::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("ZovadeTeksts")) {
        ZovadeTeksts = v.toString();
        return true;
    }
    return TPrApmaksuAtskaite::Opcija(n, v);
}

// Summa() supplies the amount expression, read everywhere else under the alias APMAKS_SUM. ISN is
// needed for the grouping, ISBANKA for the bank lookups and ISAPMAKSVEIDS for avanss. The arg call
// applies to the literal alone, so a percent sign in the appended conditions is left untouched.
QString TPrRekinsVelkora::BazesSql() const {
    return QStringLiteral(
               "SELECT O_APMAKS.APMAKS_DAT, O_APMAKS.APMAKS_DOK, O_APMAKS.ISKLIENT, O_APMAKS.ISN, "
               "N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.REGNR, N_KLIENT.PVNKODS, N_KLIENT.KONTS, "
               "N_KLIENT.ISBANKA, %1 APMAKS_SUM, O_APMAKS.ISAPMAKSVEIDS FROM O_APMAKS "
               "JOIN N_KLIENT ON O_APMAKS.ISKLIENT = N_KLIENT.ISN WHERE ")
               .arg(Summa()) +
           Periods() + Veids();
}

QString TPrRekinsVelkora::OrderBy(int) const {
    // The payment key comes last, so payments of one client on one day keep a fixed order.
    return QStringLiteral(" ORDER BY N_KLIENT.GNOS, O_APMAKS.APMAKS_DAT, O_APMAKS.ISN");
}

void TPrRekinsVelkora::Sagatavot() {
    db::Query q(
        Savienojums(),
        QStringLiteral(
            "SELECT ISIREGNR, ISINOD_NR, ISIORGADR, ISIBANKNOS, ISIBANKKODS, ISINORREKINS FROM N_ISI"),
        &Lasisana());
    q.open();
    // Only the first row of N_ISI is used. With no row each value is empty, and the strings below
    // hold just their captions.
    const auto t = [&](const char* n) {
        return q.eof() ? QString() : q.field(QString::fromLatin1(n)).asString().trimmed();
    };
    m_firmasDati = QStringLiteral(" Reģ.Nr.") + t("ISIREGNR") + QStringLiteral(" Nod.maks.Nr.") +
                   t("ISINOD_NR") + QStringLiteral(" Adrese ") + t("ISIORGADR");
    m_firmasBanka = t("ISIBANKNOS") + QStringLiteral(" Kods ") + t("ISIBANKKODS") +
                    QStringLiteral(" Nor.rēķins ") + t("ISINORREKINS");
}

// Kind 5 is the advance payment, the only one for which VAT is shown.
bool TPrRekinsVelkora::avanss() {
    return ReportSQL.field(QStringLiteral("ISAPMAKSVEIDS")).asInt() == 5;
}

double TPrRekinsVelkora::summa() {
    return ReportSQL.field(QStringLiteral("APMAKS_SUM")).asDouble();
}

// The rate is in percent, 21 and not 0.21, as the formula in bezPvn expects.
double TPrRekinsVelkora::likme() const {
    return FormasFirma(*this).DEF_PVN;
}

// The VAT is the amount's share at the rate, in whole cents; the sum without it is the rest, so the two
// add up to the amount.
double TPrRekinsVelkora::bezPvn() {
    // At a rate of 21, an amount of 121.00 holds 21.00 VAT and leaves 100.00; for 100.00 the VAT
    // is 17.355 rounded to 17.36, which leaves 82.64.
    const double s = summa();
    return s - core::roundMoney(s * likme() / (100 + likme()));
}
