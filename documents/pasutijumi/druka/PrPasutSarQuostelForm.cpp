/*
 * Prints the orders of one day with their quantity and total. The constructor fixes the number
 * formats and the table with its two sums; QuickRep1BeforePrint then sets the heading and opens
 * ReportSQL for Datums, which the caller must set first. Table columns find their values by field
 * name, so the aliases in the query must match those in the constructor.
 */
#include "documents/pasutijumi/druka/PrPasutSarQuostelForm.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/DayNumber.h"
#include "platform/report/Columns.h"

TPrPasutSarQuostel::TPrPasutSarQuostel(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrPasutSarQuostel"),
                        QStringLiteral("Pasūtījumu saraksts ar daudzumu un summām")) {
    QuickRep1.printIfEmpty = true;
    ReportSQL.setDisplayFormat(u"DAUDZUMS", QStringLiteral("#0.000"));
    ReportSQL.setDisplayFormat(u"KOPSUMMA", QStringLiteral("#0.00"));
    PasutSarakstaGalva(QuickRep1, 190);
    rep::Table t =
        rep::addTable(QuickRep1,
                      {{.caption = "Nr. P.K", .width = 14, .align = Qt::AlignRight, .name = "Nr"},
                       {.caption = "Pasūtījuma datums", .field = "DATUMS", .width = 24, .mask = "dd.mm.yyyy"},
                       {.caption = "Pasūtījuma numurs", .field = "NR_PAVADZ", .width = 26},
                       {.caption = "Klienta nosaukums", .field = "KLIENTS", .width = 69, .stretch = true},
                       {.caption = "Daudzums kopā",
                        .field = "DAUDZUMS",
                        .width = 25,
                        .align = Qt::AlignRight,
                        .sum = "KopaDaudzums",
                        .sumMask = "#0.000"},
                       {.caption = "Pasūtījuma summa ar PVN",
                        .field = "KOPSUMMA",
                        .width = 27,
                        .align = Qt::AlignRight,
                        .sum = "KopaSumma",
                        .sumMask = "#0.00"}},
                      {.headerHeight = 10}, {.captionHeight = 8});
    t.header->frame.top = true;
    t.header->frame.bottom = true;
    // the row counter: 1 for the first order printed
    rep::Element* nr =
        t.detail->addSysData(QStringLiteral("NrPK"), 0, 0.5, 14, 4, rep::SysDataKind::RowNumber);
    nr->font = rep::defaultFont(8);
    nr->align = Qt::AlignRight | Qt::AlignTop;
}

void TPrPasutSarQuostel::QuickRep1BeforePrint() {
    el("shISIORGNOS")->caption = FormasFirma(*this).ISIORGNOS;
    QuickRep1.title =
        TranslateLine(QStringLiteral("TPrPasutSarQuostel"), QStringLiteral("QuickRep1BeforePrint"),
                      QStringLiteral("Pasūtījumu saraksts ar daudzumu un summām")) +
        QLatin1Char(' ') + core::dateText(Datums);
    // Closing and clearing first lets the same form print again for another date without
    // parameters left from the earlier run.
    ReportSQL.close();
    ReportSQL.clearParams();
    ReportSQL.setConnection(Savienojums(), &Savienojums().shared());
    ReportSQL.setParam(QStringLiteral("DATUMS"), db::Value(Datums));
    // One row per order: the quantity is summed over its lines, while KOPSUMMA stands in the GROUP
    // BY since the join repeats it on each line. Lines of 5 and 3 in an order of 100.00 give 8 and
    // 100.00, not 200.00. An order without lines drops out of the join.
    ReportSQL.setSelectSql(QStringLiteral(
        "SELECT O_PASPAV.ISN, O_PASPAV.DATUMS, O_PASPAV.NR_PAVADZ, N_KLIENT.GNOS KLIENTS, "
        "SUM(O_PASPRC.DAUDZUMS) "
        "DAUDZUMS, O_PASPAV.KOPSUMMA FROM O_PASPAV, N_KLIENT, O_PASPRC WHERE O_PASPAV.ISN = "
        "O_PASPRC.ISPASPAV AND "
        "O_PASPAV.ISKLIENT = N_KLIENT.ISN AND O_PASPAV.DATUMS = :DATUMS GROUP BY O_PASPAV.ISN, "
        "O_PASPAV.DATUMS, "
        "O_PASPAV.NR_PAVADZ, N_KLIENT.GNOS, O_PASPAV.KOPSUMMA ORDER BY N_KLIENT.GNOS, O_PASPAV.ISN"));
    ReportSQL.open();
    // All rows are loaded before printing, then the cursor is set on the first one, where printing
    // starts.
    ReportSQL.fetchAll();
    ReportSQL.first();
}
