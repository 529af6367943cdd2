/*
 * Prints a packing list from the query and run handling of its base class. The constructor lays
 * out the line table and a summary band once, binding each column and the total to a query field
 * by name, and RindasSql later supplies the select that must deliver those fields. Nothing is
 * computed here, so a renamed column has to change in both places.
 */
#include "documents/izrakstisana/druka/PrPackListForm.h"

#include "platform/report/Columns.h"

TPrPackList::TPrPackList(db::Connection& db) : TIekrausanasLapa(db, QStringLiteral("PrPackList"), false) {
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"KOPSUMMA", QStringLiteral("#0.00"));
    Virsraksts(true);
    rep::addTable(QuickRep1, {
                                 {.caption = QStringLiteral("Article"),
                                  .field = QStringLiteral("ARTIKULS"),
                                  .width = 28,
                                  .stretch = true},
                                 {.caption = QStringLiteral("Description"),
                                  .field = QStringLiteral("PRECE"),
                                  .width = 72,
                                  .stretch = true},
                                 {.caption = QStringLiteral("Quantity"),
                                  .field = QStringLiteral("DAUDZUMS"),
                                  .width = 22,
                                  .align = Qt::AlignRight},
                                 {.caption = QStringLiteral("Price"),
                                  .field = QStringLiteral("CENA"),
                                  .width = 22,
                                  .align = Qt::AlignRight},
                                 {.caption = QStringLiteral("Koment."),
                                  .field = QStringLiteral("PRECKOMENT"),
                                  .width = 42,
                                  .stretch = true},
                             });
    rep::Band* s = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 18);
    s->addLabel(QStringLiteral("lbSumma"), 100, 1, 40, 4.5, QStringLiteral("SUMM OF ONVOICE"))->font =
        rep::defaultFont(9, true);
    // The total is a field of the row itself, not a sum over the printed lines, so it stays the
    // same whatever rows the table shows. The label before it ends at 140 and the value starts at
    // 141.
    rep::Element* k = s->addField(QStringLiteral("DTKopsumma"), 141, 1, 30, 4.5, QStringLiteral("KOPSUMMA"));
    k->font = rep::defaultFont(9, true);
    k->align = Qt::AlignRight | Qt::AlignTop;
    KopejaisSvars(s, 6);
}

QString TPrPackList::RindasSql() const {
    // With no extra columns asked for, the shared list alone must supply ARTIKULS, PRECE,
    // DAUDZUMS, CENA, PRECKOMENT and KOPSUMMA.
    return LapasSql(RinduKolonnas());
}
