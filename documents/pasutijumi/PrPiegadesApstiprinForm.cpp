/*
 * Lays out and fills the printed delivery confirmation of a single order. The constructor sets the
 * query, the page header, the title block and the table of lines once, without reading any data.
 * QuickRep1BeforePrint then supplies what depends on the print: the company name, the rows of the
 * order in IsnPasPav and the translated title. Bands and columns find their data by the column
 * names of the query, so an alias changed there must be changed in the layout as well.
 */
#include "documents/pasutijumi/PrPiegadesApstiprinForm.h"

#include "common/data/Operacijas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "platform/report/Columns.h"

TPrPiegadesApstiprin::TPrPiegadesApstiprin(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrPiegadesApstiprin"), QStringLiteral("Piegādes apstiprinājums")) {
    QuickRep1.printIfEmpty = true; // an order without lines still prints its headers and zero totals

    // SUMMA multiplies the price by the packed quantity, not the ordered one: 10 ordered and 8
    // packed at 2.50 give 20.00. The aliases KLIENTS and PRECE keep the two GNOS columns apart.
    // The joins are inner ones, so an order without lines returns no row at all, not even its
    // client and number.
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLIENT.GNOS KLIENTS, O_PASPRC.DAUDZUMS, "
        "O_PASPRC.ATKR_DAUDZ, O_PASPRC.CENA, O_PASPRC.CENA*O_PASPRC.ATKR_DAUDZ SUMMA, N_KLPREC.GNOS PRECE, "
        "N_KLPREC.ARTIKULS, N_KLPREC.MERVIENIBA FROM O_PASPAV, N_KLIENT, O_PASPRC, N_KLPREC "
        "WHERE O_PASPAV.ISKLIENT = N_KLIENT.ISN AND O_PASPRC.ISPASPAV = O_PASPAV.ISN "
        "AND N_KLPREC.ISN = O_PASPRC.ISPRECE AND O_PASPAV.ISN = :ISPASPAV"));
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("0.000"));
    ReportSQL.setDisplayFormat(u"ATKR_DAUDZ", QStringLiteral("0.000"));
    ReportSQL.setDisplayFormat(u"CENA", QStringLiteral("0.00"));
    ReportSQL.setDisplayFormat(u"SUMMA", QStringLiteral("0.00"));

    using rep::BandKind;
    const QFont f9 = rep::defaultFont(9);
    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;

    rep::Band* galva = QuickRep1.addBand(BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 20);
    // The caption stays empty here and is filled in just before printing; the pointer is kept as a
    // member for that purpose.
    shISIORGNOS = galva->addLabel(QStringLiteral("shISIORGNOS"), 0, 0, 120, 5, QString());
    shISIORGNOS->font = f9;
    // Prints QuickRep1.title, which gets its translated text in QuickRep1BeforePrint.
    galva->addSysData(QStringLiteral("QRSysData3"), 0, 6, 190, 8, rep::SysDataKind::Title)->font =
        rep::defaultFont(16, true);
    // Starts at 120, where the company label ends, and runs to 120 + 70 = 190, the right edge
    // shared by the title and the page number (140 + 50).
    rep::Element* drukats = galva->addSysData(QStringLiteral("QRSysData2"), 120, 0, 70, 5,
                                              rep::SysDataKind::DateTime, QStringLiteral("Drukāts: "));
    drukats->align = right;
    drukats->font = f9;
    rep::Element* lapa = galva->addSysData(QStringLiteral("QRSysData4"), 140, 15, 50, 5,
                                           rep::SysDataKind::PageNumber, QStringLiteral("Lappuse: "));
    lapa->align = right;
    lapa->font = f9;

    rep::Band* virsraksts = QuickRep1.addBand(BandKind::Title, QStringLiteral("TitleBand1"), 17);
    // Adds one caption and value pair to the title block. The value begins at 36, just past the 35
    // wide caption, and ends at 36 + 154 = 190.
    auto rinda = [&](const char* lbl, const char* fld, double top, const QString& caption,
                     const char* field) {
        virsraksts->addLabel(QString::fromLatin1(lbl), 0, top, 35, 5, caption)->font = f9;
        virsraksts->addField(QString::fromLatin1(fld), 36, top, 154, 5, QString::fromLatin1(field))->font =
            f9;
    };
    // The tops go up by 5, the height of a row, so the last row ends at 11 + 5 = 16 inside the
    // band of 17. A fourth row would need a higher band.
    rinda("QRLabel37", "QRDBText9", 1, QStringLiteral("Klients:"), "KLIENTS");
    rinda("QRLabel10", "QRDBText10", 6, QStringLiteral("Pasūtijuma Nr:"), "NR_PAVADZ");
    rinda("QRLabel9", "QRDBText11", 11, QStringLiteral("Datums:"), "DATUMS");

    // The widths add up to 24 + 68 + 14 + 18 + 18 + 20 + 22 = 184, which leaves 6 of the 190 used
    // by the header; widening a column means taking from another. Only the two quantities and the
    // sum have totals, as adding up unit prices would say nothing. The designated initializers
    // must keep the order in which the column type declares its members, or the code does not
    // compile.
    rep::addTable(QuickRep1, {
                                 {.caption = "Artikuls",
                                  .field = "ARTIKULS",
                                  .width = 24,
                                  .name = "QRDBText1",
                                  .captionName = "QRLabel1"},
                                 {.caption = "Zovade nosaukums",
                                  .field = "PRECE",
                                  .width = 68,
                                  .name = "QRDBText6",
                                  .captionName = "QRLabel2"},
                                 {.caption = "Mērvien.",
                                  .field = "MERVIENIBA",
                                  .width = 14,
                                  .name = "QRDBText4",
                                  .captionName = "QRLabel3"},
                                 {.caption = "Pasūtīts",
                                  .field = "DAUDZUMS",
                                  .width = 18,
                                  .align = Qt::AlignRight,
                                  .mask = "#0.00",
                                  .sum = "QRExpr2",
                                  .sumMask = "0.00",
                                  .name = "QRDBText7",
                                  .captionName = "QRLabel4"},
                                 {.caption = "Sakompl.",
                                  .field = "ATKR_DAUDZ",
                                  .width = 18,
                                  .align = Qt::AlignRight,
                                  .mask = "#0.00",
                                  .sum = "QRExpr3",
                                  .sumMask = "0.00",
                                  .name = "QRDBText2",
                                  .captionName = "QRLabel5"},
                                 {.caption = "Cena ar PVN",
                                  .field = "CENA",
                                  .width = 20,
                                  .align = Qt::AlignRight,
                                  .mask = "#0.00",
                                  .name = "QRDBText3",
                                  .captionName = "QRLabel6"},
                                 {.caption = "Summa ar PVN",
                                  .field = "SUMMA",
                                  .width = 22,
                                  .align = Qt::AlignRight,
                                  .mask = "#0.00",
                                  .sum = "QRExpr1",
                                  .sumMask = "0.00",
                                  .name = "QRDBText8",
                                  .captionName = "QRLabel7"},
                             });
}

void TPrPiegadesApstiprin::QuickRep1BeforePrint() {
    // Read at print time and not in the constructor, so the form can be created before the
    // company's data is needed.
    shISIORGNOS->caption = FormasFirma(*this).ISIORGNOS;
    // Ties the query's :ISPASPAV to IsnPasPav, so the caller has to set the key before previewing
    // or exporting; left at its initial 0, the report looks for order 0.
    AtvertRindas(QStringLiteral("ISPASPAV"), IsnPasPav);
    // The title element was placed in the constructor but takes its text from here, so the
    // translation is looked up anew for each print.
    QuickRep1.title =
        TranslateLine(QStringLiteral("TPrPiegadesApstiprin"), QStringLiteral("QuickRepBeforePrintH1"),
                      QStringLiteral("Piegādes apliecinājums")) +
        QLatin1Char(' ');
}
