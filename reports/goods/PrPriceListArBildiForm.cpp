/*
 * Prints a price list with a picture in the goods row, under a letterhead taken from N_ISI. The
 * constructor wires the layout, and its onPrint callbacks read m_firma at the moment of printing,
 * so Sagatavot has to fill that list before then. IzvelesSaraksts adds the unit, price and picture
 * fields to the query.
 */
#include "reports/goods/PrPriceListArBildiForm.h"

#include "common/data/Vaicajumi.h"
#include "platform/db/Query.h"
#include "platform/report/Columns.h"

TPrPriceListArBildi::TPrPriceListArBildi(db::Connection& db)
    : TPrCenuLapa(db, QStringLiteral("PrPriceListArBildi"), QStringLiteral("CENU LAPA")) {
    // the letterhead of N_ISI, read each run
    rep::Element* firma = QRBand5->element(QStringLiteral("shISIORGNOS"));
    firma->caption = QStringLiteral("ISIORGNOS");
    firma->onPrint = [this](QString& teksts) { teksts = m_firma.value(0); };
    QRBand5->element(QStringLiteral("QRSysData1"))->enabled = false;
    QRBand5->element(QStringLiteral("QRSysData3"))->top = 12;
    QRBand5->height = 18;
    const char* const vardi[] = {"ISIORGTIRADR", "ISIORGTEL"};
    // Index 0 lands at top 4 and index 1 at top 8, both 4 high, so they end at 12, where
    // QRSysData3 now starts. The callback copies i because it runs after the loop has ended.
    for (int i = 0; i < 2; ++i)
        QRBand5->addLabel(QString::fromLatin1(vardi[i]), 0, 4 + 4 * i, 110, 4, QString::fromLatin1(vardi[i]))
            ->onPrint = [this, i](QString& teksts) { teksts = m_firma.value(i + 1); };

    rep::Group* grupa =
        QuickRep1.addGroup(QStringLiteral("QRGroup2"), QStringList{QStringLiteral("GRUPA")}, 5.5);
    grupa->header()->addField(QStringLiteral("QRDBTextGrupa"), 0, 1, 190, 4, QStringLiteral("GRUPA"))->font =
        rep::defaultFont(9, true);
    rep::addColumns(QuickRep1, QRBand3, QRBand2, nullptr,
                    {{.caption = "Zovade artikuls", .field = "ARTIKULS", .width = 26},
                     {.caption = "Zovade nosaukums", .field = "PRECE", .width = 100, .stretch = true},
                     {.caption = "Cena ar PVN",
                      .field = "PARDCENA1",
                      .width = 22,
                      .align = Qt::AlignRight,
                      .mask = "#0.00"}});
    // a goods item without a picture prints none: the element shows only what its own row decodes
    rep::Element* bilde = QRBand2->addImage(QStringLiteral("QRImage1"), 152, 0.5, 38, 24);
    bilde->field = QStringLiteral("BILDE");
    QRBand2->height = 25;
}

QString TPrPriceListArBildi::IzvelesSaraksts(const QString& cena) const {
    return QStringLiteral("N_KLPREC.MERVIENIBA, %1 PARDCENA1, N_KLPREC.BILDE").arg(cena);
}

// The callbacks rely on the order of this SELECT: 0 name, 1 address, 2 phone. Clearing first keeps
// a second run from appending behind old values. With no row in N_ISI the list stays empty and
// value() yields an empty string.
void TPrPriceListArBildi::Sagatavot() {
    m_firma.clear();
    db::Query q(Savienojums(), QStringLiteral("SELECT ISIORGNOS, ISIORGTIRADR, ISIORGTEL FROM N_ISI"));
    q.open();
    if (!q.eof())
        for (int i = 0; i < 3; ++i)
            m_firma << q.field(i).asString();
}
