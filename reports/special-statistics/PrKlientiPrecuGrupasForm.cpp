/*
 * Turns rows of client, goods group and amount into a cross table with one line per client and the
 * goods groups as columns. Sagatavot walks the result once to choose the printed columns, write
 * the workbook of all groups and store the amounts by client and group. While printing, Vertiba
 * assigns each row's amount to its column and the sums collect it in the client's group footer.
 * The export to the second workbook works from the stored amounts and is not held to six groups.
 * The result columns are read through m_kolonnas by the Kol constants, which must keep the order
 * of the names given to it.
 */
#include "reports/special-statistics/PrKlientiPrecuGrupasForm.h"

#include "reports/ramis/AtlasesJosla.h"

#include <algorithm>

namespace {
const double KpgKlGrupaPlatums = 35, KpgKlientsPlatums = 90, KpgSumPlatums = 20;
// Left edge of amount column q, after the client group and the client: 35 + 1 + 90 + 1 = 127 for q
// = 0 and 21 more for each next. The total, q = 6, starts at 253.
double KpgKolonnasX(int q) {
    return KpgKlGrupaPlatums + 1 + KpgKlientsPlatums + 1 + q * (KpgSumPlatums + 1);
}
} // namespace

TPrKlientiPrecuGrupas::TPrKlientiPrecuGrupas(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrKlientiPrecuGrupas"),
                  QStringLiteral("Realizācija par klientiem un preču grupām")) {
    QuickRep1.page.landscape = true;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"NodaluAtlase", "Nodaļa/Noliktava (-s):"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"KlientuGrupasAtlase", "Klientu grupa(-s) :"},
                  {"AgentuAtlase", "Aģents(-i) :"},
                  {"PrecuGrupuAtlase", "Preču grupa(-s) :"},
                  {"PrecuAtlase", "Prece(-s):"}},
                 nullptr);

    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    QRBand3
        ->addLabel(QStringLiteral("KlGrupaTitle"), 0, 1, KpgKlGrupaPlatums, 4,
                   QStringLiteral("Klientu grupa"))
        ->font = virsraksti;
    QRBand3
        ->addLabel(QStringLiteral("shPreceGrupaTitle"), KpgKlGrupaPlatums + 1, 1, KpgKlientsPlatums, 4,
                   QStringLiteral("Klienta nosaukums un adrese"))
        ->font = virsraksti;
    // Seven passes: six goods groups and, at q = Kolonnas6, their total. The six headings stay
    // empty here because the groups are known only after the query; Sagatavot finds them by the
    // names GR_1 to GR_6.
    for (int q = 0; q <= Kolonnas6; ++q) {
        rep::Element* e = QRBand3->addLabel(
            q < Kolonnas6 ? QStringLiteral("GR_%1").arg(q + 1) : QStringLiteral("KopaTitle"), KpgKolonnasX(q),
            1, KpgSumPlatums, 8, q < Kolonnas6 ? QString() : QStringLiteral("Kopā "));
        e->font = virsraksti;
        e->stretch = true;
        e->align = Qt::AlignRight | Qt::AlignTop;
    }

    // one line per client, by its key: two of one name stay apart
    QRBand2->height = 0;
    // A new group starts whenever the client key changes, so the rows of one client must follow
    // each other. The ORDER BY guarantees this by sorting on the key after the name.
    QRGrupa = QuickRep1.addGroup(
        QStringLiteral("QRGrupa"),
        [this] { return QVariant(qlonglong(m_kolonnas(ReportSQL, KolIsKlients).value().toInt64())); }, 0, 5);
    QRGrupasBeigas = QRGrupa->footer();
    QRGrupasBeigas->name = QStringLiteral("QRGrupasBeigas");
    // The fields in the footer describe the client and are the same in all of its rows, so it does
    // not matter which of them is current when the footer prints.
    QRGrupasBeigas
        ->addField(QStringLiteral("KL_GRUPA"), 0, 0.5, KpgKlGrupaPlatums, 4, QStringLiteral("KL_GRUPA"))
        ->font = teksts;
    QRGrupasBeigas
        ->addExpression(QStringLiteral("ShKlientsAdrese"), KpgKlGrupaPlatums + 1, 0.5, KpgKlientsPlatums, 4,
                        [this] {
                            return QVariant(m_kolonnas(ReportSQL, KolKlients).asString() +
                                            QStringLiteral(" / ") +
                                            m_kolonnas(ReportSQL, KolAdrese).asString());
                        })
        ->font = teksts;
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, KpgKlGrupaPlatums, 4, QStringLiteral("Kopā :"))
        ->font = virsraksti;
    // Each column gets two sums over the same value: one bound to QRGrupa for the client's line
    // and one without a group for the whole report.
    for (int q = 0; q <= Kolonnas6; ++q) {
        const QString lauks = q < Kolonnas6 ? QStringLiteral("SUM_%1").arg(q + 1) : QStringLiteral("SumKopa");
        // The column number is captured by value, since the sums call this long after the loop has
        // ended.
        const auto vertiba = [this, q] { return Vertiba(q); };
        rep::Sum* rinda = QuickRep1.addSum(QStringLiteral("Gr") + lauks, vertiba, QRGrupa);
        rinda->includeSuppressed = true;
        rep::Element* e = QRGrupasBeigas->addSum(QStringLiteral("Gr") + lauks, KpgKolonnasX(q), 0.5,
                                                 KpgSumPlatums, 4, rinda, QStringLiteral("#0.00"));
        e->align = Qt::AlignRight | Qt::AlignTop;
        e->font = teksts;
        rep::Sum* visas = QuickRep1.addSum(QStringLiteral("Kop") + lauks, vertiba);
        visas->includeSuppressed = true;
        rep::Element* s = QRBand4->addSum(QStringLiteral("Kop") + lauks, KpgKolonnasX(q), 1, KpgSumPlatums, 4,
                                          visas, QStringLiteral("#0.00"));
        s->align = Qt::AlignRight | Qt::AlignTop;
        s->font = virsraksti;
    }
    // The export follows the group footer, which gives one line per client and not one per goods
    // group.
    EksportaRindasJosla(QRGrupasBeigas);
}

// Takes one option and returns false for any other name. The number stored goes into the approval
// condition of BazesSql when the statement is next built.
bool TPrKlientiPrecuGrupas::Opcija(const QString& n, const QVariant& v) {
    if (n != QLatin1String("Apstiprinasana")) return false;
    Apstiprinasana = v.toInt();
    return true;
}

// Amounts without VAT; clients without a client group and goods without a goods group are left out.
QString TPrKlientiPrecuGrupas::BazesSql() const {
    // The text ends inside the WHERE clause so that further conditions can follow; the GROUP BY
    // its SUM needs is therefore supplied by OrderBy.
    return QStringLiteral(
               "SELECT N_KLGRUP.GNOS KL_GRUPA, N_KLIENT.GNOS KLIENTS, N_KLIENT.ADRESE, N_KLIENT.VALSTS, "
               "N_KLIENT.FREELICENC, N_PRGRUP.GNOS PRECUGRUPA, "
               "SUM((O_PRCOUT.CENA*O_PRCOUT.DAUDZUMS*(1+O_PRCOUT.PIECENOJ/"
               "100))*(1.00+COALESCE(O_PRCOUT.SKONTO_ATL,0)/100.00)) "
               "SUMMA, N_KLPREC.ISPRGRUPA, N_KLIENT.ISKLGRUPA, N_KLIENT.ISN ISKLIENTS "
               "FROM O_PAVOUT JOIN O_PRCOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT "
               "JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN JOIN N_KLIENT ON O_PAVOUT.ISKLIENT = "
               "N_KLIENT.ISN "
               "JOIN N_KLGRUP ON N_KLIENT.ISKLGRUPA = N_KLGRUP.ISN JOIN N_PRGRUP ON N_KLPREC.ISPRGRUPA = "
               "N_PRGRUP.ISN "
               "WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") +
           ApstiprinasanasWhere(Apstiprinasana, QStringLiteral("O_PAVOUT"));
}

// An agent selection can go by the waybill (ISAGENTS) or by the client (N_KLIENT.ISKLAGENTS); each
// name leads to a different column.
db::ColumnList TPrKlientiPrecuGrupas::Kolonnas() const {
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISPRGRUPA"), QStringLiteral("N_KLPREC.ISPRGRUPA"))
        .add(QStringLiteral("N_KLIENT.ISN"), QStringLiteral("N_KLIENT.ISN"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("ISPRECE"), QStringLiteral("O_PRCOUT.ISPRECE"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("O_PAVOUT.ISAGENTS"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
    return k;
}

std::vector<const db::Condition*> TPrKlientiPrecuGrupas::Nosacijumi() const {
    return {&NodaluWhere, &PrecuGrupuWhere, &KlientuWhere, &PrecuWhere, &AgentuWhere, &KlGrupuWhere};
}

// Grouping and sorting come as one text, whatever sort order is asked for, because the client
// lines rely on this one. Every plain column of the SELECT has to be listed in the GROUP BY, so a
// column added there must be added here too.
QString TPrKlientiPrecuGrupas::OrderBy(int) const {
    return QStringLiteral(
        " GROUP BY N_KLGRUP.GNOS, N_KLIENT.GNOS, N_KLIENT.ADRESE, N_KLIENT.VALSTS, "
        "N_KLIENT.FREELICENC, N_PRGRUP.GNOS, N_KLPREC.ISPRGRUPA, N_KLIENT.ISKLGRUPA, N_KLIENT.ISN "
        "ORDER BY N_KLIENT.GNOS, N_KLIENT.ISN, N_PRGRUP.GNOS");
}

void TPrKlientiPrecuGrupas::Sagatavot() {
    // Key 0 marks a column without a goods group. Keys and headings are cleared before the check
    // for an active query, so an empty run does not show the groups of the last one.
    GrupuISN.fill(0);
    for (int q = 1; q <= Kolonnas6; ++q)
        QuickRep1.element(QStringLiteral("GR_%1").arg(q))->caption.clear();
    m_visasGrupas.clear();
    m_klientuSummas.clear();
    if (!ReportSQL.active()) return;
    // the group list and the printed columns, both by first occurrence in the report's order
    TExcelExport saraksts(QStringLiteral("KlientiPrecuGrupas1.XLSX"));
    saraksts.AddColumn(QStringLiteral("ISN"), 3);
    saraksts.AddColumn(QStringLiteral("GNOS"), 1);
    int q = 0;
    // Columns follow the order in which groups first turn up, not the alphabet. If the first
    // client bought from B and D and the second from A and D, the columns are B, D, A.
    for (ReportSQL.first(); !ReportSQL.eof(); ReportSQL.next()) {
        const qint64 g = m_kolonnas(ReportSQL, KolIsPrGrupa).value().toInt64();
        // The amount is stored before the test for a known group, since that test skips the rest
        // of the pass and would lose the amounts of every later client.
        m_klientuSummas[m_kolonnas(ReportSQL, KolIsKlients).value().toInt64()][g] +=
            m_kolonnas(ReportSQL, KolSumma).asDouble();
        if (std::find(m_visasGrupas.begin(), m_visasGrupas.end(), g) != m_visasGrupas.end()) continue;
        m_visasGrupas.push_back(g);
        saraksts.SetSkaitlis(QStringLiteral("ISN"), double(g));
        saraksts.SetValue(QStringLiteral("GNOS"), m_kolonnas(ReportSQL, KolPrecuGrupa).asString());
        saraksts.InsertLine();
        // From the seventh group on, a group still enters the list and the export but gets no
        // printed column.
        if (q < Kolonnas6) {
            GrupuISN[size_t(q)] = g;
            QuickRep1.element(QStringLiteral("GR_%1").arg(q + 1))->caption =
                m_kolonnas(ReportSQL, KolPrecuGrupa).asString();
            ++q;
        }
    }
    saraksts.Close();
    // The pass has reached the end of the result, so it is set back to the first row for printing
    // and export.
    ReportSQL.first();
}

// Amount the current row adds to column q, or 0 when it belongs elsewhere. With groups 5 and 8 in
// the first two columns, a row of group 8 worth 12 gives 12 for q = 1 and for the total, q = 6,
// and 0 for the others.
double TPrKlientiPrecuGrupas::Vertiba(int q) {
    const qint64 g = m_kolonnas(ReportSQL, KolIsPrGrupa).value().toInt64();
    const auto b = GrupuISN.begin();
    // An unused column holds 0 and must not match a row whose key reads as 0. The total takes only
    // groups that have a printed column, so it equals the sum of the six columns beside it.
    const bool sava = q < Kolonnas6 ? GrupuISN[size_t(q)] != 0 && GrupuISN[size_t(q)] == g
                                    : std::find(b, b + Kolonnas6, g) != b + Kolonnas6;
    return sava ? m_kolonnas(ReportSQL, KolSumma).asDouble() : 0.0;
}

// The amount columns are named by the group's key and not by its position, so the names stay
// distinct for any number of groups. m_visasGrupas has to be filled by Sagatavot first.
void TPrKlientiPrecuGrupas::EksportaKolonnas(TExcelExport& e) {
    e.AddColumn(QStringLiteral("ISN"), 3);
    for (const char* k : {"KL_GRUPA", "VALSTS", "ADRESE", "PIEZIMES", "KLIENTS"})
        e.AddColumn(QString::fromLatin1(k), 1);
    for (qint64 g : m_visasGrupas)
        e.AddColumn(QStringLiteral("SUM_%1").arg(g), 6);
}

// Writes the line of the client at the current row; the names used must match those added in
// EksportaKolonnas.
void TPrKlientiPrecuGrupas::EksportaRinda(TExcelExport& e) {
    const qint64 k = m_kolonnas(ReportSQL, KolIsKlients).value().toInt64();
    e.SetSkaitlis(QStringLiteral("ISN"), double(k));
    e.SetValue(QStringLiteral("KL_GRUPA"), m_kolonnas(ReportSQL, KolKlGrupa).asString());
    e.SetValue(QStringLiteral("VALSTS"), m_kolonnas(ReportSQL, KolValsts).asString());
    e.SetValue(QStringLiteral("ADRESE"), m_kolonnas(ReportSQL, KolAdrese).asString());
    // The column PIEZIMES is filled from the client's FREELICENC field.
    e.SetValue(QStringLiteral("PIEZIMES"), m_kolonnas(ReportSQL, KolFreelicenc).asString());
    e.SetValue(QStringLiteral("KLIENTS"), m_kolonnas(ReportSQL, KolKlients).asString());
    for (qint64 g : m_visasGrupas) {
        // The amounts come from the stored map because the current row holds just one group of the
        // client. A group the client did not buy is written as 0, so every line has a value in
        // each column.
        const auto& summas = m_klientuSummas[k];
        const auto i = summas.find(g);
        e.SetSkaitlis(QStringLiteral("SUM_%1").arg(g), i != summas.end() ? i->second : 0.0);
    }
}
