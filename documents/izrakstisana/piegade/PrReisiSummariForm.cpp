/*
 * Prints a flat table of amount, quantity and weight per vehicle and client group, without totals.
 * The constructor builds the title and the table, and QuickRep1BeforePrint sets the firm's name
 * and opens the rows of ReisuSummaruVaicajums, so Firma and Dati must be filled before the run.
 * Rows for transfers have an empty client group.
 */
#include "documents/izrakstisana/piegade/PrReisiSummariForm.h"
#include "documents/izrakstisana/piegade/ReisuFormas.h"
#include "platform/report/Columns.h"

TPrReisiSummari::TPrReisiSummari(db::Connection& db)
    : TDrukasForma(db, QStringLiteral("PrReisiSummari"), QStringLiteral("REISI  - SUMMĀRĀ FORMA")) {
    QuickRep1.printIfEmpty = true;
    using rep::BandKind;
    rep::Band* t = QuickRep1.addBand(BandKind::Title, QStringLiteral("TitleBand1"), 22);
    rep::Element* lapa = t->addSysData(QStringLiteral("QRSysData1"), 140, 0, 50, 4,
                                       rep::SysDataKind::PageNumber, QStringLiteral("Lappuse : "));
    lapa->align = Qt::AlignRight | Qt::AlignTop;
    t->addSysData(QStringLiteral("QRSysData2"), 0, 0, 80, 4, rep::SysDataKind::DateTime,
                  QStringLiteral("Drukāts : "));
    rep::Element* v = t->addSysData(QStringLiteral("QRSysData3"), 0, 6, 190, 6, rep::SysDataKind::Title);
    v->font = rep::defaultFont(12, true);
    v->align = Qt::AlignHCenter | Qt::AlignTop;
    // Created empty; QuickRep1BeforePrint finds it by this name and fills it.
    t->addLabel(QStringLiteral("lbFirma"), 0, 13, 190, 5, QString())->font = rep::defaultFont(10, true);
    t->addLabel(QStringLiteral("lbIzvestais"), 95, 18, 95, 4, QStringLiteral("Izvestais apjoms"))->font =
        rep::defaultFont(8, true);
    const Qt::Alignment pa_labi = Qt::AlignRight;
    // DAUDZUMS and LITRAZA are sums from the query. LITRAZA here is quantity times the goods' own
    // LITRAZA, not the value of one unit.
    rep::Table tab = rep::addTable(
        QuickRep1,
        {{.caption = "Maršruts (klientu grupa)", .field = "KL_GRUPA", .width = 50},
         {.caption = "Dati par transporta līidzekli", .field = "VisiAutoDati", .width = 70},
         {.caption = "Summa (Ls)", .field = "KOPSUMMA", .width = 22, .align = pa_labi, .mask = "#0.00"},
         {.caption = "Daudzums", .field = "DAUDZUMS", .width = 22, .align = pa_labi, .mask = "#0.000"},
         {.caption = "Svars/Litr.", .field = "LITRAZA", .width = 22, .align = pa_labi, .mask = "#0.00"}},
        {.headerHeight = 6});
    tab.header->frame = {.top = true, .bottom = true};
    ReportSQL.addCalcField(QStringLiteral("VisiAutoDati"), db::FieldType::Text, 250);
    // Joins vehicle, number and driver into one column. The blanks between them are put in
    // unconditionally, so "Auto 1" with no number is followed by two blanks before the driver.
    ReportSQL.onCalcFields = [](db::DataSet& ds) {
        ds.field(u"VisiAutoDati")
            .setValue(ds.field(u"MASINA").asString().trimmed() + u' ' +
                      ds.field(u"VALSTS_NR").asString().trimmed() + u' ' +
                      ds.field(u"VADITAJS").asString().trimmed());
    };
}

void TPrReisiSummari::QuickRep1BeforePrint() {
    QuickRep1.element(QStringLiteral("lbFirma"))->caption = Firma;
    ReisuAtvertRindas(Savienojums(), ReportSQL, ReisuSummaruVaicajums(Dati));
}
