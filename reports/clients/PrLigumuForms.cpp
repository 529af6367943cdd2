/*
 * Prints two lists made from the client cards, one of balances, limits and overdue sales and one
 * of contract dates and product flags, and exports lines of both to a workbook. Both forms lay out
 * their columns in the constructor, build the query in PirmsVaicajuma and finish in Sagatavot,
 * after the rows are read. The first needs that last step for its balances, which are computed
 * outside the query; the second uses it to retitle columns from the data. The selection columns
 * and the date format of the export are shared helpers at the top.
 */
#include "reports/clients/PrLigumuForms.h"

#include "common/aprekini/KlientaBilance.h"
#include "reports/clients/KlientuIzkartojums.h"
#include "reports/ramis/AtlasesJosla.h"

namespace {

// The columns of the client-card selection of both forms: client, group and card agent.
db::ColumnList KartesKolonnas() {
    // The client and the agent are each listed under two names that lead to the same card column,
    // so a selection written with either name fits these queries.
    db::ColumnList kol;
    kol.add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"));
    return kol;
}

void LigumuJosla(rep::Report& r, rep::Band* b) {
    AtlasesJosla(r, b,
                 {{"KlientuAtlase", "Klients(-i)"},
                  {"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                  {"AgentuAtlase", "Agents (-i) :"}},
                 nullptr);
    TuksasAtlases(r);
}

// Gives an empty text for an invalid date and for 30.12.1899 or earlier, the zero day of
// Delphi-style dates. The time is added only when it is not midnight: 05.03.2024 00:00 gives
// 05.03.2024, while 14:30 that day gives 05.03.2024 14:30:00. The first ten characters are
// therefore the date alone.
QString IsaisDatums(const QDateTime& d) {
    if (!d.isValid() || d.date() <= QDate(1899, 12, 30)) return {};
    QString t = d.date().toString(QStringLiteral("dd.MM.yyyy"));
    if (d.time() != QTime(0, 0)) t += QLatin1Char(' ') + d.time().toString(QStringLiteral("HH:mm:ss"));
    return t;
}

} // namespace

TPrLigumuAnalize::TPrLigumuAnalize(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrLigumuAnalize"), QStringLiteral("LĪGUMU ANALĪZE")) {
    LigumuJosla(QuickRep1, QRBand1);
    ReportSQL.addCalcField(QStringLiteral("Atlikums"), db::FieldType::Real);
    // Looks the balance up by ISN in m_bilances. While that hash is empty the result is 0, so the
    // value is right only after the recalculation in Sagatavot.
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        ds.field(u"Atlikums").setValue(m_bilances.value(ds.field(u"ISN").asInt64()));
    };
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4);
    t.kolonna("Klients", "GNOS", 62, false, true);
    rep::Element* atl = t.kolonna("Klienta atlikums", "Atlikums", 24);
    t.kolonna("Līguma limits", "MAXPARADS", 22, false)->mask = QStringLiteral("#0.00");
    t.kolonna("Konsign. dienas", "KONSIGN", 16, false);
    t.kolonna("Līguma termiņš", "LIGLIDZ", 22, false)->mask = QStringLiteral("dd.MM.yyyy");
    rep::Element* nok = t.kolonna("Nokavētais parāds", "NOKAVETS", 26);
    // The footer total of a column is found as Sum followed by the name of the column's element,
    // so renaming a column's element also changes the key used here.
    for (rep::Element* e : {atl, nok})
        QuickRep1.element(QStringLiteral("Sum") + e->name)->mask = QStringLiteral("#0.000");
    for (const char* n : {"MAXPARADS", "KONSIGN"})
        QRBand2->element(QString::fromLatin1(n))->align = Qt::AlignRight | Qt::AlignTop;
    // a client with nothing to say is left out
    QRBand2->beforePrint = [this] {
        // The comparisons with 0 are exact and do not look at the sign, so a client in credit is
        // printed and so is one with a balance of 0.001. One non-zero value or a contract end is
        // enough to keep the line.
        const auto v = [this](const char* n) { return ReportSQL.field(QString::fromLatin1(n)).asDouble(); };
        return v("Atlikums") != 0 || v("MAXPARADS") != 0 || v("KONSIGN") != 0 || v("NOKAVETS") != 0 ||
               !ReportSQL.field(u"LIGLIDZ").isNull();
    };
    EksportsArTuksu = true;
}

// Overdue sales are summed over waybills with a positive remainder, so an overpaid one does not
// offset the others: remainders of 100 and -30 give 100. The due date must be before DATLIDZ
// itself, so with midnight values a waybill due on that day is not yet overdue. The old balances
// are cleared first, so that the calculated field cannot show those of an earlier run while the
// new rows are read.
void TPrLigumuAnalize::PirmsVaicajuma() {
    m_parametri = db::Params();
    m_bilances.clear();
    const QString atlase = Un({&KlientuWhere, &KlGrupuWhere, &KlAgentuWhere}, KartesKolonnas());
    // the unpaid part of each sales waybill of the client due before the date, as the waybill records it
    m_sql = QStringLiteral(
                "SELECT N_KLIENT.ISN, N_KLIENT.GNOS, N_KLIENT.MAXPARADS, N_KLIENT.KONSIGN, "
                "N_KLIENT.LIGLIDZ, CAST(COALESCE((SELECT SUM(P.KOPSUMMA - COALESCE(P.ATGPRECSUM, 0) - "
                "COALESCE(P.APMAKS_SUM, 0)) FROM O_PAVOUT P WHERE P.ISKLIENT = N_KLIENT.ISN AND "
                "P.KOPSUMMA - COALESCE(P.ATGPRECSUM, 0) - COALESCE(P.APMAKS_SUM, 0) > 0 AND P.APM_LIDZ "
                "< CAST(:DATLIDZ AS TIMESTAMP)), 0) AS DOUBLE PRECISION) NOKAVETS FROM N_KLIENT "
                "WHERE 1 = 1") +
            atlase;
    // ISN settles the order of clients with the same name, keeping it the same from run to run.
    m_orderBy = QStringLiteral(" ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN");
}

void TPrLigumuAnalize::Sagatavot() {
    if (!ReportSQL.active()) return;
    // every client's balance at the date, of all its documents, read at once
    std::vector<qint64> klienti;
    // Column 0 is ISN, so it has to stay first in the SELECT. The query gives one row per card,
    // which is why no check for repeats is needed here.
    for (int r = 0; r < ReportSQL.fetchedCount(); ++r)
        klienti.push_back(ReportSQL.value(r, 0).toInt64());
    m_bilances = KlientuBilances(Savienojums(), klienti, false, db::Condition(),
                                 QDateTime(DatumsLidz, QTime(0, 0)), &Lasisana());
    // Has to follow the filling of m_bilances: this is what carries the balances into Atlikums,
    // for the printed lines as well as the export.
    ReportSQL.recalculate();
    ReportSQL.first();
}

// The names given here are the keys EksportaRinda writes under, so the two methods must change
// together.
void TPrLigumuAnalize::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("ISN"), 3);
    e.AddColumn(QStringLiteral("GNOS"), 1);
    e.AddColumn(QStringLiteral("MAXPARADS"), 6);
    e.AddColumn(QStringLiteral("KONSIGN"), 3);
    e.AddColumn(QStringLiteral("LIGLIDZ"), 11);
    e.AddColumn(QStringLiteral("Atlikums"), 6);
    e.AddColumn(QStringLiteral("Nokavets"), 6);
}

// Writes the current row. Amounts and days go through SetSkaitlis as numbers, the rest as text;
// the contract end is cut to ten characters to drop any time of day.
void TPrLigumuAnalize::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("ISN"), ReportSQL.field(u"ISN").asString());
    e.SetValue(QStringLiteral("GNOS"), ReportSQL.field(u"GNOS").asString());
    e.SetSkaitlis(QStringLiteral("MAXPARADS"), ReportSQL.field(u"MAXPARADS").asDouble());
    e.SetSkaitlis(QStringLiteral("KONSIGN"), ReportSQL.field(u"KONSIGN").asInt());
    // a client without a contract end has an empty cell
    e.SetValue(QStringLiteral("LIGLIDZ"), IsaisDatums(ReportSQL.field(u"LIGLIDZ").asDateTime()).left(10));
    e.SetSkaitlis(QStringLiteral("Atlikums"), ReportSQL.field(u"Atlikums").asDouble());
    e.SetSkaitlis(QStringLiteral("Nokavets"), ReportSQL.field(u"NOKAVETS").asDouble());
}

TPrLigumuDatumi::TPrLigumuDatumi(db::Connection& db)
    : TKlientuAtskaite(db, QStringLiteral("PrLigumuDatumi"), QStringLiteral("LĪGUMU ANALĪZE")) {
    QuickRep1.page.landscape = true;
    // The column widths below add up to 70 + 6 × 24 + 6 × 10 = 274, just under this 277, so
    // another column needs room taken from the present ones.
    LapasPlatums(QuickRep1, 277);
    LigumuJosla(QuickRep1, QRBand1);
    KlientuTabula t(QuickRep1, QRBand3, QRBand2, QRBand4);
    t.kolonna("Klients", "GNOS", 70, false, true);
    const std::pair<const char*, const char*> datumi[] = {{"Līgums NO", "LIGNO"},
                                                          {"Līgums LĪDZ", "LIGLIDZ"},
                                                          {"Uzturēšanas līgums NO", "UZTURLIGNO"},
                                                          {"Uzturēšanas līgums LĪDZ", "UZTURLIGLIDZ"},
                                                          {"Apkalpes līgums NO", "APKLIGNO"},
                                                          {"Apkalpes līgums LĪDZ", "APKLIGLIDZ"}};
    for (const auto& [v, l] : datumi)
        t.kolonna(v, l, 24, false)->mask = QStringLiteral("dd.MM.yyyy");
    // the products the flags stand for, until the cards name them
    const char* const produkti[] = {"Zovade", "Korvela", "Kase", "Svari", "E-veikals", "Serviss"};
    // The fields run from PROGR_1 to PROGR_6 while i starts at 0. Sagatavot finds the titles by
    // these same names, and lauks lasts for one pass, so its pointer serves only during the call.
    for (int i = 0; i < 6; ++i) {
        const QByteArray lauks = "PROGR_" + QByteArray::number(i + 1);
        t.kolonna(produkti[i], lauks.constData(), 10, false)->align = Qt::AlignHCenter | Qt::AlignTop;
    }
    EksportsArTuksu = true;
}

// No date enters this query: it lists the cards that pass the selection, whatever their contract
// dates.
void TPrLigumuDatumi::PirmsVaicajuma() {
    m_parametri = db::Params();
    const QString atlase = Un({&KlientuWhere, &KlGrupuWhere, &KlAgentuWhere}, KartesKolonnas());
    QString progr;
    // Adds each flag together with its TXT column, which Sagatavot reads for the title; for i = 1
    // that is PROGR_1 and PROGR_1TXT.
    for (int i = 1; i <= 6; ++i)
        progr += QStringLiteral(", N_KLIENT.PROGR_%1, N_KLIENT.PROGR_%1TXT").arg(i);
    m_sql = QStringLiteral(
                "SELECT N_KLIENT.ISN, N_KLIENT.GNOS, N_KLIENT.LIGNO, N_KLIENT.LIGLIDZ, "
                "N_KLIENT.UZTURLIGNO, N_KLIENT.UZTURLIGNOTXT, N_KLIENT.UZTURLIGLIDZ, "
                "N_KLIENT.UZTURLIGLIDZTXT, N_KLIENT.APKLIGNO, N_KLIENT.APKLIGNOTXT, N_KLIENT.APKLIGLIDZ, "
                "N_KLIENT.APKLIGLIDZTXT") +
            progr + QStringLiteral(" FROM N_KLIENT WHERE 1 = 1") + atlase;
    m_orderBy = QStringLiteral(" ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN");
}

void TPrLigumuDatumi::Sagatavot() {
    if (!ReportSQL.active() || ReportSQL.fetchedCount() == 0) return;
    // the first card's names of the contracts and products title their columns; a title once named
    // stays for later runs
    ReportSQL.first();
    // LIGNO and LIGLIDZ are not in this list because the query reads no TXT column for them, so
    // their titles stay as the constructor set them.
    QStringList lauki{QStringLiteral("UZTURLIGNO"), QStringLiteral("UZTURLIGLIDZ"),
                      QStringLiteral("APKLIGNO"), QStringLiteral("APKLIGLIDZ")};
    for (int i = 1; i <= 6; ++i)
        lauki << QStringLiteral("PROGR_%1").arg(i);
    // For UZTURLIGNO the text comes from UZTURLIGNOTXT and goes to the element UZTURLIGNOTitle. A
    // blank text leaves the caption alone, and names on cards after the first have no effect.
    for (const QString& l : lauki) {
        const QString t = ReportSQL.field(l + QStringLiteral("TXT")).asString().trimmed();
        if (!t.isEmpty()) QuickRep1.element(l + QStringLiteral("Title"))->caption = t;
    }
}

// The workbook gets the client and the sales contract dates only; the maintenance and service
// dates and the product flags are on the printed list alone.
void TPrLigumuDatumi::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("ISN"), 3);
    e.AddColumn(QStringLiteral("GNOS"), 1);
    e.AddColumn(QStringLiteral("LIGNO"), 11);
    e.AddColumn(QStringLiteral("LIGLIDZ"), 11);
}

// Unlike the export of the other form, a time of day other than midnight stays in the cell here. A
// missing date gives an empty text.
void TPrLigumuDatumi::EksportaRinda(TExcelExport& e) {
    e.SetValue(QStringLiteral("ISN"), ReportSQL.field(u"ISN").asString());
    e.SetValue(QStringLiteral("GNOS"), ReportSQL.field(u"GNOS").asString());
    e.SetValue(QStringLiteral("LIGNO"), IsaisDatums(ReportSQL.field(u"LIGNO").asDateTime()));
    e.SetValue(QStringLiteral("LIGLIDZ"), IsaisDatums(ReportSQL.field(u"LIGLIDZ").asDateTime()));
}
