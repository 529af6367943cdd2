/*
 * Builds a price list report on top of TPrCenuLapa. The constructor adds a band per goods group
 * and seven columns, and IzvelesSaraksts returns the SELECT fragment with the fields this layout
 * needs. The two are tied by field names: ARTIKULS, PRECE and GRUPA are not in the fragment, so
 * the rest of the query has to deliver them.
 */
#include "reports/goods/PrPriceList1_2ArtikulsForm.h"

#include "platform/report/Columns.h"

TPrPriceList1_2Artikuls::TPrPriceList1_2Artikuls(db::Connection& db)
    : TPrCenuLapa(db, QStringLiteral("PrPriceList1_2Artikuls"), QStringLiteral("CENU LAPA")) {
    QRBand5->element(QStringLiteral("shISIORGNOS"))->caption = QStringLiteral("ISIORGNOS");
    rep::Group* grupa =
        QuickRep1.addGroup(QStringLiteral("QRGroup2"), QStringList{QStringLiteral("GRUPA")}, 5.5);
    grupa->header()->addField(QStringLiteral("QRDBTextGrupa"), 0, 1, 190, 4, QStringLiteral("GRUPA"))->font =
        rep::defaultFont(9, true);
    rep::addColumns(QuickRep1, QRBand3, QRBand2, nullptr,
                    {{.caption = "Artikuls", .field = "ARTIKULS", .width = 22},
                     {.caption = "Skaits paletē",
                      .field = "SKPALETE",
                      .width = 14,
                      .align = Qt::AlignRight,
                      .mask = "#0"},
                     {.caption = "Zovade nosaukums", .field = "PRECE", .width = 56, .stretch = true},
                     {.caption = "Cena EUR ar PVN",
                      .field = "PARDCENA1",
                      .width = 19,
                      .align = Qt::AlignRight,
                      .mask = "#0.000"},
                     {.caption = "Sk. Iepak.", .field = "SKKASTE", .width = 15, .align = Qt::AlignRight},
                     {.caption = "Cena EUR bez PVN",
                      .field = "BEZPVN",
                      .width = 19,
                      .align = Qt::AlignRight,
                      .mask = "#0.000"},
                     {.caption = "2. artikuls", .field = "ARTIKULS2", .width = 23}});
    // The captions are looked up by field name plus "Caption", so this has to follow addColumns,
    // which creates them.
    for (const char* v : {"SKPALETECaption", "PARDCENA1Caption", "BEZPVNCaption"})
        QuickRep1.element(QString::fromLatin1(v))->stretch = true;
    QRBand3->height = 10;
}

// Puts the price expression cena into both %1 places. COALESCE counts a missing NODOKLIS as 0, so
// the divisor is 1 and BEZPVN equals PARDCENA1; without it BEZPVN would come out null.
QString TPrPriceList1_2Artikuls::IzvelesSaraksts(const QString& cena) const {
    return QStringLiteral(
               "%1 PARDCENA1, N_KLPREC.LITRAZA, N_KLPREC.SKKASTE, N_KLPREC.MERVIENIBA, "
               "%1/(1+(COALESCE(N_KLPREC.NODOKLIS,0)/100)) BEZPVN, N_KLPREC.ARTIKULS2, N_KLPREC.SKPALETE")
        .arg(cena);
}
