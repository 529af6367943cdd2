/*
 * Lists the payments of a period with a grand total and an Excel export. The constructor places
 * the headings, detail fields and total on the bands, and the fields read the rows of BazesSql by
 * column alias. TikaiParpalikums switches the amount expression and the row filter in the SQL, and
 * Sagatavot changes the amount heading to match. The alias APMAKS_SUM is the same in both modes,
 * so the layout, the total and the export need no branch of their own.
 */
#include "reports/payment-reports/PrIzdarApmForm.h"

#include "platform/core/NumberFormat.h"

TPrIzdarApm::TPrIzdarApm(db::Connection& db)
    : TPrApmaksuAtskaite(db, QStringLiteral("PrIzdarApm"), QStringLiteral("IZDARĪTĀS APMAKSAS")) {
    QuickRep1.title = QStringLiteral("IZDARĪTĀS APMAKSAS");
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"AgentuAtlase", "Aģents(-i):"}},
                 nullptr);
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand3->height = 6;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    // Captions are decoded as UTF-8 because they hold Latvian letters outside Latin-1; element
    // names are plain ASCII.
    const auto virsraksts = [&](const char* v, double x, double w, const char* t) {
        rep::Element* e = QRBand3->addLabel(QString::fromLatin1(v), x, 1, w, 4, QString::fromUtf8(t));
        e->font = virsraksti;
        return e;
    };
    virsraksts("DatumsTitle", 0, 22, "Apmaksas datums");
    virsraksts("DokTitle", 23, 36, "Apmaksas dokumenta Nr.");
    virsraksts("KlientsTitle", 60, 60, "Klients");
    virsraksts("AgentsTitle", 121, 12, "Aģents");
    // Created at 121 and moved at once to 134, where the ApmaksVeidTXT field begins; without the
    // move it would print over the agent heading.
    virsraksts("VeidsTitle", 121, 40, "Apmaksas veids")->left = 134;
    virsraksts("lbApmSumma", 162, 28, "Apmaksātā summa")->align = Qt::AlignRight | Qt::AlignTop;

    QRBand2->height = 9;
    const auto lauks = [&](const char* v, double x, double y, double w, const char* f, const char* m = "") {
        rep::Element* e = QRBand2->addField(QString::fromLatin1(v), x, y, w, 4, QString::fromLatin1(f),
                                            QString::fromLatin1(m));
        e->font = teksts;
        return e;
    };
    lauks("APMAKS_DAT", 0, 0.5, 22, "APMAKS_DAT", "dd.mm.yyyy");
    lauks("APMAKS_DOK", 23, 0.5, 36, "APMAKS_DOK");
    lauks("GNOS", 60, 0.5, 73, "GNOS");
    lauks("ApmaksVeidTXT", 134, 0.5, 27, "APMAKSVEIDS");
    lauks("APMAKS_SUM", 162, 0.5, 28, "APMAKS_SUM", "#0.00")->align = Qt::AlignRight | Qt::AlignTop;
    // The agent goes on a second row under the payment: rows of height 4 starting at 0.5 and 4.5
    // end at 8.5, which is why the band is 9 high.
    lauks("AGENTS", 30, 4.5, 100, "AGENTS");

    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, 40, 4, QStringLiteral("Kopā :"))->font = virsraksti;
    rep::Element* kopa = QRBand4->addSum(
        QStringLiteral("QRExpr1"), 162, 1, 28, 4,
        QuickRep1.addSum(QStringLiteral("KopSumma"), QStringLiteral("APMAKS_SUM")), QStringLiteral("#0.00"));
    kopa->font = virsraksti;
    kopa->align = Qt::AlignRight | Qt::AlignTop;
}

// Takes the one option this report adds and hands every other name to the base class, so the
// shared options still arrive.
bool TPrIzdarApm::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("TikaiParpalikums")) {
        TikaiParpalikums = v.toBool();
        return true;
    }
    return TPrApmaksuAtskaite::Opcija(n, v);
}

// Payments without an agent stay: the agent is joined to the payment, not required of it.
QString TPrIzdarApm::BazesSql() const {
    // This expression becomes APMAKS_SUM. In overpayment mode the filter "> 0.005" also drops rows
    // whose PARPALIKUM is NULL or below half a cent: 0.004 is left out, 0.01 is listed.
    const QString summa = TikaiParpalikums ? QStringLiteral("COALESCE(O_APMAKS.PARPALIKUM, 0)") : Summa();
    // The text stops at "WHERE ", so Periods() has to come first and bring no leading AND, while
    // the parts after it bring their own. The payment kind is a LEFT JOIN like the agent, so a
    // payment without a kind stays with an empty name; the client is an inner join and must exist.
    return QStringLiteral(
               "SELECT O_APMAKS.APMAKS_DAT, O_APMAKS.APMAKS_DOK, %1 APMAKS_SUM, O_APMAKS.PARPALIKUM, "
               "O_APMAKS.ISAPMAKSVEIDS, N_KLIENT.GNOS, N_AGENTS.GNOS AGENTS, O_APMAKS.IEVDAT, "
               "O_APMAKS.ISN, CAST(SUBSTRING(O_APMKONTI.NOSAUKUMS FROM 1 FOR 30) AS VARCHAR(30)) "
               "APMAKSVEIDS FROM O_APMAKS JOIN N_KLIENT ON O_APMAKS.ISKLIENT = N_KLIENT.ISN "
               "LEFT JOIN N_AGENTS ON O_APMAKS.ISAGENTS = N_AGENTS.ISN "
               "LEFT JOIN O_APMKONTI ON O_APMAKS.ISAPMAKSVEIDS = O_APMKONTI.ISN WHERE ")
               .arg(summa) +
           Periods() + Apstiprinata() + Virziens() +
           (TikaiParpalikums ? QStringLiteral(" AND O_APMAKS.PARPALIKUM > 0.005") : QString()) + Veids();
}

QString TPrIzdarApm::OrderBy(int) const {
    // ISN settles the order of payments with the same date, so repeated runs list them alike.
    return QStringLiteral(" ORDER BY O_APMAKS.APMAKS_DAT DESCENDING, O_APMAKS.ISN");
}

void TPrIzdarApm::Sagatavot() {
    // The caption is set in both modes, so a run after the option is switched off gets the normal
    // heading back.
    if (rep::Element* h = QuickRep1.element(QStringLiteral("lbApmSumma")))
        h->caption =
            TikaiParpalikums ? QStringLiteral("Pārpalikuma summa") : QStringLiteral("Apmaksātā summa");
}

// The names given here are the keys EksportaRinda writes under; a column renamed in one method
// must be renamed in the other.
void TPrIzdarApm::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("GNOS"), 1);
    e.AddColumn(QStringLiteral("APMAKS_DAT"), 11);
    e.AddColumn(QStringLiteral("APMAKS_DOK"), 1);
    e.AddColumn(QStringLiteral("APMAKS_SUM"), 6, QStringLiteral("#0.00"));
    e.AddColumn(QStringLiteral("ISAPMAKSVE"), 3);
    e.AddColumn(QStringLiteral("ApmaksVTXT"), 1);
    e.AddColumn(QStringLiteral("AGENTS"), 1);
}

void TPrIzdarApm::EksportaRinda(TExcelExport& e) {
    const auto lauks = [this](const char* n) { return ReportSQL.field(QString::fromLatin1(n)); };
    e.SetValue(QStringLiteral("GNOS"), lauks("GNOS").asString());
    // Exported as text; in Qt's format MM is the month, and mm would give minutes.
    e.SetValue(QStringLiteral("APMAKS_DAT"),
               lauks("APMAKS_DAT").asDateTime().toString(QStringLiteral("dd.MM.yyyy")));
    e.SetValue(QStringLiteral("APMAKS_DOK"), lauks("APMAKS_DOK").asString());
    e.SetSkaitlis(QStringLiteral("APMAKS_SUM"), lauks("APMAKS_SUM").asDouble());
    // Two export names differ from the query's: ISAPMAKSVE is filled from ISAPMAKSVEIDS, and
    // ApmaksVTXT from APMAKSVEIDS.
    e.SetSkaitlis(QStringLiteral("ISAPMAKSVE"), lauks("ISAPMAKSVEIDS").asDouble());
    e.SetValue(QStringLiteral("ApmaksVTXT"), lauks("APMAKSVEIDS").asString());
    e.SetValue(QStringLiteral("AGENTS"), lauks("AGENTS").asString());
}
