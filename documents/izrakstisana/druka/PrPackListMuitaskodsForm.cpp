/*
 * Prints one row per customs code of a waybill, with summed quantities and a goods name for the
 * code. Before a run the names for all the waybill's codes are read into a map, and the calculated
 * field PRECNOS takes its text from there, with a single query as the fallback. The grouping is
 * done in SQL, so the report itself only prints and totals.
 */
#include "documents/izrakstisana/druka/PrPackListMuitaskodsForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/db/Query.h"
#include "platform/report/Columns.h"

QString MuitasKodaPrece(db::Connection& c, const QString& muitasKods) {
    db::Query q(
        c, QStringLiteral("SELECT FIRST 1 GNOS FROM N_KLPREC WHERE MUITASKODS = :MUITASKODS ORDER BY ISN"),
        &c.shared());
    q.setParam(u"MUITASKODS", muitasKods);
    q.open();
    return q.eof() ? QString() : q.field(u"GNOS").asString();
}

// The inner select reduces the waybill's lines to distinct codes, and the outer join goes back to
// the whole goods table. The name may thus belong to an item that is not on the waybill: if items
// 12 and 40 share a code and only 40 was sold, the name of 12 is printed. A null code matches
// nothing in the join and gets no entry.
QHash<QString, QString> MuitasKoduPreces(db::Connection& c, int pavadzime) {
    db::Query q(c,
                QStringLiteral("SELECT P.MUITASKODS, P.GNOS FROM (SELECT DISTINCT N_KLPREC.MUITASKODS K FROM "
                               "O_PRCOUT JOIN N_KLPREC ON O_PRCOUT.ISPRECE = N_KLPREC.ISN WHERE "
                               "O_PRCOUT.ISPAVOUT = :ISN) D JOIN N_KLPREC P ON P.MUITASKODS = D.K ORDER BY "
                               "P.ISN"),
                &c.shared());
    q.setParam(u"ISN", pavadzime);
    QHash<QString, QString> nosaukumi;
    for (q.open(); !q.eof(); q.next()) {
        const QString kods = q.field(u"MUITASKODS").asString();
        // Rows come in key order, so keeping the first name for a code gives the same item as
        // MuitasKodaPrece. A plain insert would leave the last one.
        if (!nosaukumi.contains(kods)) nosaukumi.insert(kods, q.field(u"GNOS").asString());
    }
    return nosaukumi;
}

TPrPackListMuitaskods::TPrPackListMuitaskods(db::Connection& db)
    : TIekrausanasLapa(db, QStringLiteral("PrPackListMuitaskods"), false) {
    ReportSQL.addCalcField(QStringLiteral("PRECNOS"), db::FieldType::Text, 60);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) {
        const QString kods = ds.field(QStringLiteral("MUITASKODS")).asString();
        // a code the run's reading missed (blank, or differing only by trailing blanks) asks on its own
        const auto it = m_nosaukumi.constFind(kods);
        ds.field(QStringLiteral("PRECNOS"))
            .setValue(it != m_nosaukumi.constEnd() ? *it : MuitasKodaPrece(Savienojums(), kods));
    };
    Virsraksts(false);
    rep::Table tab = rep::addTable(
        QuickRep1,
        {
            {.caption = QStringLiteral("Custom code"), .field = QStringLiteral("MUITASKODS"), .width = 30},
            {.caption = QStringLiteral("Description"),
             .field = QStringLiteral("PRECNOS"),
             .width = 76,
             .stretch = true},
            {.caption = QStringLiteral("Quantity"),
             .field = QStringLiteral("DAUDZUMS"),
             .width = 25,
             .align = Qt::AlignRight},
            // the net weight is filled in by hand
            {.caption = QStringLiteral("Weight netto"), .width = 28, .align = Qt::AlignRight},
            {.caption = QStringLiteral("Weight brutto"),
             .field = QStringLiteral("LITRAZA"),
             .width = 28,
             .align = Qt::AlignRight,
             .sum = QStringLiteral("QRExprBrutto"),
             .sumMask = QStringLiteral("#0")},
        },
        {.summaryHeight = 17});
    KopejaisSvars(tab.summary, 6);
}

void TPrPackListMuitaskods::QuickRep1BeforePrint() {
    PienemtParametrus();
    // The map has to be filled before rows are calculated, or each row would run its own query. It
    // is replaced on every run, so no names remain from the previous waybill.
    m_nosaukumi = MuitasKoduPreces(Savienojums(), PavadzISN);
    TIekrausanasLapa::QuickRep1BeforePrint();
}

// Each column outside SUM is repeated in the second list, the grouping; a column added to one must
// go into the other. Litres are multiplied per line before summing: 10 pieces of 4 and 5 of 1
// under one code give quantity 15 and LITRAZA 45.
QString TPrPackListMuitaskods::RindasSql() const {
    return LapasSql(
        QStringLiteral(
            "O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PRCOUT.ISPAVOUT, SUM(O_PRCOUT.DAUDZUMS) DAUDZUMS, "
            "SUM(N_KLPREC.LITRAZA*O_PRCOUT.DAUDZUMS) LITRAZA, N_KLPREC.MUITASKODS, N_KLIENT.GNOS "
            "KLIENTS, N_KLIENT.ADRESE, O_PAVOUT.KOMENTARS, O_PAVOUT.SOFERIS"),
        QStringLiteral("O_PAVOUT.DATUMS, O_PAVOUT.NR_PAVADZ, O_PRCOUT.ISPAVOUT, N_KLPREC.MUITASKODS, "
                       "N_KLIENT.GNOS, N_KLIENT.ADRESE, O_PAVOUT.KOMENTARS, O_PAVOUT.SOFERIS"));
}
