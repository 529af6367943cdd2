/*
 * Lays out the client list report: a title band with page number, print time and firm name above a
 * three-column table. The constructor builds the layout once, while QuickRep1BeforePrint fills in
 * the firm name and reads the rows again for each printing.
 */
#include "Klasifikatori/klienti/PrKlientiForm.h"
#include "common/output/DrukasSesija.h"
#include "platform/report/Columns.h"

TPrKlienti::TPrKlienti(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrKlienti"), QStringLiteral("KLIENTU SARAKSTS")) {
    ReportSQL.setSelectSql(QStringLiteral("SELECT GNOS, IDKODS, REGNR FROM N_KLIENT ORDER BY GNOS"));
    const QFont f9 = rep::defaultFont(9);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    rep::Band* virs = QuickRep1.addBand(rep::BandKind::Title, QStringLiteral("TitleBand1"), 22);
    rep::Element* lapa = virs->addSysData(QStringLiteral("QRSysData1"), 140, 0, 50, 5,
                                          rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->align = right;
    lapa->font = f9;
    rep::Element* drukats = virs->addSysData(QStringLiteral("QRSysData2"), 120, 5, 70, 5,
                                             rep::SysDataKind::DateTime, QStringLiteral("Drukāts : "));
    drukats->align = right;
    drukats->font = f9;
    // Left empty here; the firm name is set just before printing.
    shISIORGNOS = virs->addLabel(QStringLiteral("shISIORGNOS"), 0, 0, 120, 5, QString());
    shISIORGNOS->font = f9;
    virs->addSysData(QStringLiteral("QRSysData3"), 0, 11, 190, 9, rep::SysDataKind::Title)->font =
        rep::defaultFont(16, true);
    // The column widths add up to 190 (40 + 110 + 40), the width of the title above.
    rep::addTable(QuickRep1,
                  {
                      {.caption = "ID Kods", .field = "IDKODS", .width = 40, .name = "QRDBText1"},
                      {.caption = "Klienta nosaukums", .field = "GNOS", .width = 110, .name = "QRDBText2"},
                      {.caption = "Reģ. Nr", .field = "REGNR", .width = 40, .name = "QRDBText3"},
                  });
}

void TPrKlienti::QuickRep1BeforePrint() {
    shISIORGNOS->caption = FormasFirma(*this).ISIORGNOS;
    // Closed first so that a repeated printing reads the rows anew, on the connection
    // Savienojums() gives at that moment.
    ReportSQL.close();
    ReportSQL.setConnection(Savienojums());
    ReportSQL.open();
    ReportSQL.fetchAll();
}
