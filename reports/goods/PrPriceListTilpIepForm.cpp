/*
 * Builds a price list with volume and package size on top of TPrCenuLapa. The constructor lays out
 * the goods group band and the columns, and IzvelesSaraksts names the matching query fields, so an
 * alias changed in one place has to change in the other.
 */
#include "reports/goods/PrPriceListTilpIepForm.h"

#include "platform/report/Columns.h"

TPrPriceListTilpIep::TPrPriceListTilpIep(db::Connection& db)
    : TPrCenuLapa(db, QStringLiteral("PrPriceListTilpIep"), QStringLiteral("CENU LAPA")) {
    QRBand5->element(QStringLiteral("shISIORGNOS"))->caption = QStringLiteral("ISIORGNOS");
    rep::Group* grupa =
        QuickRep1.addGroup(QStringLiteral("QRGroup2"), QStringList{QStringLiteral("GRUPA")}, 5.5);
    grupa->header()->addField(QStringLiteral("QRDBTextGrupa"), 0, 1, 190, 4, QStringLiteral("GRUPA"))->font =
        rep::defaultFont(9, true);
    rep::addColumns(
        QuickRep1, QRBand3, QRBand2, nullptr,
        {{.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 22},
         {.caption = "Tilpums", .field = "LITRAZA", .width = 14, .align = Qt::AlignRight, .mask = "#0.000"},
         {.caption = "Zovade nosaukums", .field = "PRECE", .width = 70, .stretch = true},
         {.caption = "Cena ar PVN",
          .field = "PARDCENA1",
          .width = 18,
          .align = Qt::AlignRight,
          .mask = "#0.000"},
         {.caption = "Sk. Iepak.", .field = "SKKASTE", .width = 15, .align = Qt::AlignRight},
         {.caption = "Mērv.", .field = "MERVIENIBA", .width = 12},
         {.caption = "Cena bez PVN",
          .field = "BEZPVN",
          .width = 18,
          .align = Qt::AlignRight,
          .mask = "#0.000"}});
}

// The same cena expression fills both %1 places, so the two price columns start from one price. A
// null NODOKLIS counts as 0, which makes the divisor 1 and both prices equal.
QString TPrPriceListTilpIep::IzvelesSaraksts(const QString& cena) const {
    return QStringLiteral("%1 PARDCENA1, N_KLPREC.LITRAZA, N_KLPREC.SKKASTE, N_KLPREC.MERVIENIBA, "
                          "%1/(1+(COALESCE(N_KLPREC.NODOKLIS,0)/100)) BEZPVN")
        .arg(cena);
}
