/*
 * Builds the common heading of the goods reports once, when a report is constructed, and fills in
 * the firm's name at each run. The two functions are tied only by the element name shISIORGNOS,
 * which must stay the same in both.
 */
#include "Klasifikatori/preces/druka/KlasifAtskaisuGalva.h"

#include "platform/db/Sql.h"

rep::Element* KlasifAtskaitesGalva(TDrukasForma& forma, rep::BandKind kind, double platums) {
    // an empty list still shows its heading, so the user sees the report ran
    forma.QuickRep1.printIfEmpty = true;
    const QFont f9 = rep::defaultFont(9);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    rep::Band* virs = forma.QuickRep1.addBand(
        kind, kind == rep::BandKind::Title ? QStringLiteral("TitleBand1") : QStringLiteral("PageHeaderBand1"),
        22);
    // Positions count back from the right edge: with platums 190 the page number takes 140 to 190
    // mm, the print time 120 to 190, and the firm's name ends at 115, so the texts keep 5 mm
    // apart.
    rep::Element* lapa = virs->addSysData(QStringLiteral("QRSysData1"), platums - 50, 0, 50, 5,
                                          rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->align = right;
    lapa->font = f9;
    rep::Element* drukats = virs->addSysData(QStringLiteral("QRSysData2"), platums - 70, 5, 70, 5,
                                             rep::SysDataKind::DateTime, QStringLiteral("Drukāts : "));
    drukats->align = right;
    drukats->font = f9;
    rep::Element* firma = virs->addLabel(QStringLiteral("shISIORGNOS"), 0, 0, platums - 75, 5, QString());
    firma->font = f9;
    // Shows the report's own title, so a run changes the heading by setting QuickRep1.title.
    virs->addSysData(QStringLiteral("QRSysData3"), 0, 11, platums, 9, rep::SysDataKind::Title)->font =
        rep::defaultFont(14, true);
    return firma;
}

void KlasifFirmasNosaukums(TDrukasForma& forma) {
    if (rep::Element* e = forma.QuickRep1.element(QStringLiteral("shISIORGNOS")))
        // as the settings hold it at the run
        e->caption = db::scalar<QString>(forma.Savienojums(),
                                         QStringLiteral("SELECT FIRST 1 ISIORGNOS FROM N_ISI ORDER BY ISN"),
                                         {}, QString(), &forma.Savienojums().shared());
}
