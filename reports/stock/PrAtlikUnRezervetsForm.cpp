/*
 * Prints one line per goods item with its stock, the quantity held by buyers' orders and the
 * difference between the two. BazesSql and OrderBy supply the pieces of the statement, and
 * Aprekinat fills the five calculated fields as its rows are read. The first row of a run triggers
 * IelasitRezervetos, which reads the order quantities into a hash, so later rows cost only a
 * lookup. PirmsVaicajuma must clear the loaded flag before each run, or the old reservations would
 * be reused.
 */
#include "reports/stock/PrAtlikUnRezervetsForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/report/Columns.h"

#include <QDateTime>

TPrAtlikUnRezervets::TPrAtlikUnRezervets(db::Connection& db)
    : TPrKrajumuAtskaite(db, QStringLiteral("PrAtlikUnRezervets"), QStringLiteral("PREČU ATLIKUMI"), true) {
    // the signature lines without a status
    for (const char* e : {"lbStatuss", "shKartinaStatuss"})
        QuickRep1.element(QString::fromLatin1(e))->enabled = false;
    for (const char* f : {"Cena", "Atlikums", "Summa", "Rezervets", "BrivaisAtlikums"})
        ReportSQL.addCalcField(QString::fromLatin1(f), db::FieldType::Real);
    ReportSQL.onCalcFields = [this](db::DataSet& ds) { Aprekinat(ds); };
    const rep::Table t = rep::addColumns(
        QuickRep1, QRBand3, QRBand2, QRBand4,
        {{.caption = "Nr. P.K", .width = 10, .align = Qt::AlignRight, .captionName = "lbNrPK"},
         {.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 24},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 55, .stretch = true},
         {.caption = "Brīvais atlikums",
          .field = "BrivaisAtlikums",
          .width = 18,
          .align = Qt::AlignRight,
          .mask = "#0.000",
          .sum = "QRExpr1",
          .sumMask = "#0.00"},
         {.caption = "Cena", .field = "Cena", .width = 15, .align = Qt::AlignRight, .mask = "#0.00"},
         {.caption = "Summa",
          .field = "Summa",
          .width = 20,
          .align = Qt::AlignRight,
          .mask = "#0.00",
          .sum = "QRExpr2",
          .sumMask = "#0.00"},
         {.caption = "Rezervēts",
          .field = "Rezervets",
          .width = 17,
          .align = Qt::AlignRight,
          .mask = "#0",
          .sum = "QRExpr3",
          .sumMask = "#0"},
         {.caption = "Preču atlikums",
          .field = "Atlikums",
          .width = 23,
          .align = Qt::AlignRight,
          .mask = "#0.000",
          .sum = "QRExpr4",
          .sumMask = "#0.00"}});
    for (const rep::Table::Parts& p : t.columns)
        if (p.caption) p.caption->stretch = true;
    QRBand3->height = 10;
    rep::Element* nr = RindasNumurs();
    // With NeraditDaudzumu Aprekinat leaves the balance empty, so the zero test is bypassed and
    // every row prints.
    QRBand2->beforePrint = [this, nr] {
        if (!NeraditDaudzumu && ReportSQL.field(u"Atlikums").asDouble() == 0) return false;
        nr->caption = QString::number(RindasNr);
        return true;
    };
    // The number moves on only after a printed row, so skipped rows leave no gaps in the
    // numbering.
    QRBand2->afterPrint = [this](bool printed) {
        if (printed) ++RindasNr;
    };
}

QString TPrAtlikUnRezervets::BazesSql() const {
    QString sql =
        QStringLiteral("SELECT ATL.ISPRECE, N_KLPREC.GNOS PRECE, %1 ARTIKULS, N_KLPREC.MERVIENIBA, "
                       "SUM(ATL.DAUDZUMS) DAUDZUMS, %2 PARDCENA FROM ATLIKUMUSARAKSTS(:DATLIDZ, 0) ATL "
                       "JOIN N_KLPREC ON N_KLPREC.ISN = ATL.ISPRECE WHERE 1 = 1")
            .arg(ArtikulaKolonna(ArtikulaNr), CenasKolonna(CenasNr));
    if (TikaiNeaktivas) sql += QStringLiteral(" AND N_KLPREC.NEAKTIVA = 'T'");
    return sql;
}

// Positions refer to the select list of BazesSql: 5 is the SUM and so stays out of the grouping, 3
// is the article and 2 the name. Adding or moving a column there means renumbering here.
QString TPrAtlikUnRezervets::OrderBy(int kartosana) const {
    return QStringLiteral(" GROUP BY 1, 2, 3, 4, 6") +
           (kartosana == 0 ? QStringLiteral(" ORDER BY 3, 2") : QStringLiteral(" ORDER BY 2, 3"));
}

void TPrAtlikUnRezervets::Parametri() {
    ReportSQL.setParam(QStringLiteral("DATLIDZ"), QDateTime(DatumsLidz, QTime(0, 0)));
}

void TPrAtlikUnRezervets::PirmsVaicajuma() {
    m_ielasits = false;
}

// The same department condition as the balances, so a reversed choice reserves in every
// department but the marked ones, as its balances count.
void TPrAtlikUnRezervets::IelasitRezervetos() {
    if (m_ielasits) return;
    m_ielasits = true;
    m_rezervets.clear();
    // An empty confirmed or shipped quantity counts as 0, so a line with 10 confirmed and nothing
    // shipped holds 10, and with 4 shipped it holds 6.
    QString sql =
        QStringLiteral("SELECT L.ISPRECE, SUM(COALESCE(L.APSTIPRIN_DAUDZ, 0) - COALESCE(L.ATKR_DAUDZ, 0)) "
                       "FROM O_PASPAV H JOIN O_PASPRC L ON L.ISPASPAV = H.ISN WHERE H.PIEGADPIRCEJS = 2");
    sql += NodaluNosacijums(QStringLiteral("H.ISNODALA"));
    sql += QStringLiteral(" GROUP BY L.ISPRECE");
    db::Query q(Savienojums(), sql, &Lasisana());
    NodaluWhere.bind(q);
    for (q.open(); !q.eof(); q.next())
        m_rezervets.insert(q.field(0).asInt(), q.field(1).asDouble());
}

void TPrAtlikUnRezervets::Aprekinat(db::DataSet& ds) {
    IelasitRezervetos();
    // The price is rounded before it is multiplied, so Summa agrees with the printed price: 3
    // pieces at 1.234 give 3 * 1.23 = 3.69.
    const double cena = core::roundMoney(ds.field(u"PARDCENA").asDouble());
    ds.field(u"Cena").setValue(cena);
    double atlikums = 0;
    if (NeraditDaudzumu) {
        ds.field(u"Atlikums").clear();
        ds.field(u"Summa").clear();
    } else {
        atlikums = ds.field(u"DAUDZUMS").asDouble();
        // With TikaiNegativie a balance of 5 becomes 0, and beforePrint then drops the row; -5
        // passes unchanged.
        if (TikaiNegativie && atlikums >= 0) atlikums = 0;
        ds.field(u"Atlikums").setValue(atlikums);
        ds.field(u"Summa").setValue(atlikums * cena);
    }
    // An item without open orders is not in the hash and gets 0, leaving its whole balance free.
    const double rezervets = m_rezervets.value(ds.field(u"ISPRECE").asInt());
    ds.field(u"Rezervets").setValue(rezervets);
    ds.field(u"BrivaisAtlikums").setValue(atlikums - rezervets);
}
