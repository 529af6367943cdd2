/*
 * Prints each client's sales and gross profit for the period beside a text list of the goods it
 * bought from one chosen group. PirmsVaicajuma builds the main statement, the count of lines
 * without a cost price and the condition values they share, so it must run before BazesSql,
 * Parametri or the count callback use them. Sagatavot then reads the goods lists into m_preces
 * with a query of its own, and the print expression looks them up by client key. Gross profit is
 * masked while printing, in the rows as well as in the total.
 */
#include "reports/special-statistics/PrBrutoPelnaKlientiemForm.h"

#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "reports/ramis/AtlasesJosla.h"
#include "reports/ramis/IepirkumaCenuParbaude.h"

#include <QDateTime>

namespace {
// The line's price raised by its markup and by its (signed) discount percent.
const QString BkCena = QStringLiteral("(O_PRCOUT.CENA * (1.00 + (O_PRCOUT.PIECENOJ / 100.00)) * (1.00 + "
                                      "COALESCE(O_PRCOUT.SKONTO_ATL, 0) / 100.00))");
} // namespace

TPrBrutoPelnaKlientiem::TPrBrutoPelnaKlientiem(db::Connection& db)
    : TPrAtskaite(db, QStringLiteral("PrBrutoPelnaKlientiem"), QStringLiteral("Bruto peļņa pa klientiem")) {
    QuickRep1.page.landscape = true;
    QuickRep1.printIfEmpty = true;
    QuickRep1.previewZoom = rep::PreviewZoom::PageWidth;
    AtlasesJosla(QuickRep1, QRBand1,
                 {{"KlientuGrupuAtlase", "Klientu grupa(-s) :"},
                  {"KlientuAtlase", "Klients(-i) :"},
                  {"Papild3GrupuAtlase", "Parādāmās 3. papildgrupas zovade :"},
                  {"NodaluAtlase", "Nodaļa(-s) :"},
                  {"AgentuAtlase", "Aģents(-i) :"}},
                 nullptr);
    const QFont virsraksti = rep::defaultFont(8, true), teksts = rep::defaultFont(8);
    QRBand3->height = 10;
    QRBand3->frame.top = QRBand3->frame.bottom = true;
    // Sets up one heading; the last argument aligns it right, as the amount columns below are. The
    // positions repeat those of the row elements and have to change together with them.
    const auto virsraksts = [&](const char* v, double x, double w, const char* t, bool pa_labi) {
        rep::Element* e = QRBand3->addLabel(QString::fromLatin1(v), x, 1, w, 8, QString::fromUtf8(t));
        e->font = virsraksti;
        e->stretch = true;
        if (pa_labi) e->align = Qt::AlignRight | Qt::AlignTop;
    };
    virsraksts("KlientsTitle", 0, 70, "Klienta nosaukums", false);
    virsraksts("PrecesTitle", 71, 135, "Preču saraksts ar daudzumu", false);
    virsraksts("SummaTitle", 207, 34, "Realizācijas summa bez PVN", true);
    virsraksts("BruttoTitle", 242, 34, "Bruto peļņa", true);

    QRBand2->height = 5;
    QRBand2->addField(QStringLiteral("GNOS"), 0, 0.5, 70, 4, QStringLiteral("GNOS"))->font = teksts;
    // Finds the list by the key of the client being printed. A client with no goods of the chosen
    // group has no entry and gets an empty text.
    rep::Element* preces = QRBand2->addExpression(QStringLiteral("Zovade"), 71, 0.5, 135, 4, [this] {
        const auto i = m_preces.find(ReportSQL.field(QStringLiteral("ISN")).value().toInt64());
        return QVariant(i != m_preces.end() ? i->second : QString());
    });
    preces->font = teksts;
    // The list can run to 256 characters, more than one line of this width holds, so the element
    // may grow downwards.
    preces->stretch = true;
    rep::Element* summa = QRBand2->addField(QStringLiteral("REALIZACIJAS_SUMMA"), 207, 0.5, 34, 4,
                                            QStringLiteral("REALIZACIJAS_SUMMA"), QStringLiteral("#0.00"));
    rep::Element* bruto = QRBand2->addField(QStringLiteral("QRDBText4"), 242, 0.5, 34, 4,
                                            QStringLiteral("BRUTTO"), QStringLiteral("#0.00"));
    for (rep::Element* e : {summa, bruto}) {
        e->font = teksts;
        e->align = Qt::AlignRight | Qt::AlignTop;
    }
    // Only the printed text is replaced; the BRUTTO value in the query stays as it is.
    bruto->onPrint = [this](QString& t) {
        if (IepirkumaCenaSlepta(false)) t = Slepts;
    };
    QRBand4->height = 6;
    QRBand4->frame.top = true;
    QRBand4->addLabel(QStringLiteral("KopaTeksts"), 0, 1, 70, 4, QStringLiteral("Kopā:"))->font = virsraksti;
    rep::Sum* kopSumma = QuickRep1.addSum(QStringLiteral("KopSumma"), QStringLiteral("REALIZACIJAS_SUMMA"));
    rep::Sum* kopBruto = QuickRep1.addSum(QStringLiteral("KopBruto"), QStringLiteral("BRUTTO"));
    rep::Element* ks =
        QRBand4->addSum(QStringLiteral("QRExpr1"), 207, 1, 34, 4, kopSumma, QStringLiteral("#0.00"));
    rep::Element* kb =
        QRBand4->addSum(QStringLiteral("QRExpr2"), 242, 1, 34, 4, kopBruto, QStringLiteral("#0.00"));
    for (rep::Element* e : {ks, kb}) {
        e->font = virsraksti;
        e->align = Qt::AlignRight | Qt::AlignTop;
    }
    // The total needs the same mask as the rows, since with a single client it would show the very
    // figure hidden above.
    kb->onPrint = [this](QString& t) {
        if (IepirkumaCenaSlepta(false)) t = Slepts;
    };
    // The callback gives the number of sales lines whose cost price is 0 or null. It returns 0
    // without a query when purchase prices are hidden or when no statement has been built yet.
    BezPasizmaksasRinda(*QRBand4, 276, [this] {
        if (IepirkumaCenaSlepta(false) || m_bezPasizmaksas.isEmpty()) return 0;
        db::Query q(Savienojums(), m_bezPasizmaksas, &Lasisana());
        // The count statement holds the same conditions as the main one, so it needs the same
        // named values, and the period besides. Both dates are bound at midnight.
        for (const auto& [nosaukums, vertiba] : m_parametri.items())
            q.setParam(nosaukums, vertiba);
        q.setParam(u"DATNO", QDateTime(DatumsNo, QTime(0, 0)));
        q.setParam(u"DATLIDZ", QDateTime(DatumsLidz, QTime(0, 0)));
        q.open();
        return q.eof() ? 0 : q.field(0).asInt();
    });
}

// Returns true only for the two names it knows, so the caller can tell an unknown option. A value
// that is not a number is stored as 0.
bool TPrBrutoPelnaKlientiem::Opcija(const QString& n, const QVariant& v) {
    if (n == QLatin1String("PapGrupa3"))
        PapGrupa3 = v.toInt();
    else if (n == QLatin1String("KlientuAtlasesVeids"))
        KlientuAtlasesVeids = v.toInt();
    else
        return false;
    return true;
}

// Builds the SQL texts from one set of joins and conditions, so the rows and the count cover the
// same selection.
void TPrBrutoPelnaKlientiem::PirmsVaicajuma() {
    db::Condition atlase;
    // The four selections are merged into one condition, which gives a single SQL fragment and a
    // single set of values to bind.
    for (const db::Condition* c : {&NodaluWhere, &KlientuWhere, &AgentuWhere, &KlGrupuWhere})
        atlase.add(*c);
    // Both agent names lead to the agent recorded on the client, so an agent selection here goes
    // by the client and not by the waybill.
    db::ColumnList k;
    k.add(QStringLiteral("ISNODALA"), QStringLiteral("O_PAVOUT.ISNODALA"))
        .add(QStringLiteral("ISKLIENT"), QStringLiteral("O_PAVOUT.ISKLIENT"))
        .add(QStringLiteral("N_KLIENT.ISKLAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
        .add(QStringLiteral("ISAGENTS"), QStringLiteral("N_KLIENT.ISKLAGENTS"))
        .add(QStringLiteral("ISKLGRUPA"), QStringLiteral("N_KLIENT.ISKLGRUPA"));
    // The fragment follows an existing WHERE, so it brings its own AND. With nothing selected it
    // must be empty, or the statement would end in a bare AND.
    const QString aste = atlase.isEmpty() ? QString() : QStringLiteral(" AND ") + atlase.sql(k);
    const QString no = QStringLiteral(" FROM N_KLIENT JOIN O_PAVOUT ON N_KLIENT.ISN = O_PAVOUT.ISKLIENT "
                                      "JOIN O_PRCOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT "
                                      "JOIN N_KLPREC ON N_KLPREC.ISN = O_PRCOUT.ISPRECE ");
    // The price expression replaces both %1 marks. A price of 10 with markup 20 and discount -5 is
    // 10 * 1.20 * 0.95 = 11.40; at a cost of 8 and a quantity of 3 the line adds 34.20 to sales
    // and 10.20 to profit. The conditions are joined on after arg(), so a percent sign in them is
    // left alone.
    m_sql =
        QStringLiteral(
            "SELECT N_KLIENT.ISN, N_KLIENT.GNOS, SUM((%1 - O_PRCOUT.IEP_CENA) * O_PRCOUT.DAUDZUMS) BRUTTO, "
            "SUM(%1 * O_PRCOUT.DAUDZUMS) REALIZACIJAS_SUMMA")
            .arg(BkCena) +
        no + QStringLiteral("WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") + aste +
        QStringLiteral(" GROUP BY N_KLIENT.GNOS, N_KLIENT.ISN");
    // With a cost of 0 the whole sale counts as profit, and with a null cost the line drops out of
    // the BRUTTO sum but stays in the sales. This statement counts lines of both kinds.
    m_bezPasizmaksas = QStringLiteral("SELECT COUNT(*)") + no +
                       QStringLiteral("WHERE O_PAVOUT.DATUMS BETWEEN :DATNO AND :DATLIDZ") + aste +
                       QStringLiteral(" AND (O_PRCOUT.IEP_CENA = 0 OR O_PRCOUT.IEP_CENA IS NULL)");
    // the clients who bought before the period on the same conditions and have no waybill in it
    if (KlientuAtlasesVeids == 1)
        m_sql += QStringLiteral(
                     " UNION ALL SELECT N_KLIENT.ISN, N_KLIENT.GNOS, 0.00 BRUTTO, 0.00 REALIZACIJAS_SUMMA") +
                 no +
                 QStringLiteral(
                     "WHERE O_PAVOUT.DATUMS < :DATNO AND NOT EXISTS (SELECT O_PAVOUT2.ISKLIENT FROM O_PAVOUT "
                     "O_PAVOUT2 WHERE O_PAVOUT2.DATUMS BETWEEN :DATNO AND :DATLIDZ "
                     "AND O_PAVOUT.ISKLIENT = O_PAVOUT2.ISKLIENT)") +
                 aste + QStringLiteral(" GROUP BY N_KLIENT.GNOS, N_KLIENT.ISN");
    // The condition text may occur twice in the main statement and once in the count, each time
    // with the same parameter names, so one stored set serves them all.
    m_parametri = atlase.params();
}

// Nosacijumi returns an empty list because the conditions are already written into the statement;
// their values therefore have to be bound here, after the base class has set its own.
void TPrBrutoPelnaKlientiem::Parametri() {
    TPrAtskaite::Parametri();
    for (const auto& [nosaukums, vertiba] : m_parametri.items())
        ReportSQL.setParam(nosaukums, vertiba);
}

// Each client's goods of the chosen group over all its sales, whatever their date, department or
// agent: one grouped read for every client.
void TPrBrutoPelnaKlientiem::Sagatavot() {
    m_preces.clear();
    if (!ReportSQL.active()) return;
    db::Query q(Savienojums(),
                QStringLiteral("SELECT O_PAVOUT.ISKLIENT, N_KLPREC.GNOS, SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS "
                               "FROM N_KLPREC JOIN O_PRCOUT ON N_KLPREC.ISN = O_PRCOUT.ISPRECE "
                               "JOIN O_PAVOUT ON O_PAVOUT.ISN = O_PRCOUT.ISPAVOUT "
                               "WHERE N_KLPREC.ISPAPILDGRUP3 = :ISPAPILDGRUP3 "
                               "GROUP BY O_PAVOUT.ISKLIENT, N_KLPREC.GNOS ORDER BY 1, 2"),
                &Lasisana());
    // The group chosen through the option is the only filter of this query; the period and the
    // other selections play no part.
    q.setParam(u"ISPAPILDGRUP3", PapGrupa3);
    // Rows come sorted by client and then by goods name, so each list is alphabetical. Goods that
    // share a name are merged into one entry with their quantities added.
    for (q.open(); !q.eof(); q.next()) {
        // The first row of a client creates its empty text, and later rows add to it as "name -
        // quantity; ".
        QString& t = m_preces[q.field(0).asInt64()];
        t += q.field(1).asString() + QStringLiteral(" - ") + core::shortestText(q.field(2).asDouble()) +
             QStringLiteral("; ");
    }
    // Cuts each finished list to 256 characters, which may fall in the middle of an entry. Shorter
    // lists keep their closing "; ".
    for (auto& [k, t] : m_preces)
        t.truncate(256);
}
