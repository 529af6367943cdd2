/*
 * Prints the rows of the order schedule window without running a query for them. The constructor
 * makes m_rindas the row source of the report, and QuickRep1BeforePrint fills it from
 * Ievade.Grafiks at print time, so Ievade has to be set by then. One list of field names serves
 * both steps.
 */
#include "documents/pasutijumi/druka/PrPasutGrafiksForm.h"

#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/DayNumber.h"
#include "platform/db/DataSet.h"
#include "platform/report/Columns.h"

namespace {

// These names have to agree with the field names of the table columns in the constructor. A column
// whose field is missing here would have no value in m_rindas to show.
const char* const kGrafikaLauki[] = {"NextPasutDatums", "PASUT_LAIKS", "KLIENTS", "PASUT_VEIDS",
                                     "PIEGAD_VEIDS",    "KOMENTARS",   "TELEFONS"};

} // namespace

TPrPasutGrafiks::TPrPasutGrafiks(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrPasutGrafiks"), QStringLiteral("Pasūtījumu grafiks")) {
    QuickRep1.printIfEmpty = true;
    // The header below is 277 wide and the columns add up to 271, which fits A4 only when it lies
    // on its side.
    QuickRep1.page = rep::PageSetup::a4(true);
    QStringList lauki;
    for (const char* l : kGrafikaLauki)
        lauki << QString::fromLatin1(l);
    m_rindas.setFields(lauki);
    // The report keeps a pointer to the member, so it reads these rows in place of ReportSQL, and
    // the form has to outlive the printing.
    QuickRep1.rows = &m_rindas;
    rep::Band* g = PasutSarakstaGalva(QuickRep1, 220, 277);
    // Makes room for the department row added next, which ends at 20.5.
    g->height = 22;
    g->addLabel(QStringLiteral("lbNodalaCap"), 0, 16, 20, 4.5, QStringLiteral("Nodaļa :"))->font =
        rep::defaultFont(9, true);
    g->addLabel(QStringLiteral("lbNodala"), 21, 16, 150, 4.5, QString())->font = rep::defaultFont(9);
    rep::Table t =
        rep::addTable(QuickRep1,
                      {{.caption = "Datums", .field = "NextPasutDatums", .width = 24, .mask = "dd.mm.yyyy"},
                       {.caption = "Laiks", .field = "PASUT_LAIKS", .width = 16},
                       {.caption = "Klients", .field = "KLIENTS", .width = 60, .stretch = true},
                       {.caption = "Pasūtījuma veids", .field = "PASUT_VEIDS", .width = 32},
                       {.caption = "Piegādes veids", .field = "PIEGAD_VEIDS", .width = 32},
                       {.caption = "Komentārs", .field = "KOMENTARS", .width = 77, .stretch = true},
                       {.caption = "Telefons", .field = "TELEFONS", .width = 30}},
                      {.headerHeight = 7});
    t.header->frame.top = true;
    t.header->frame.bottom = true;
}

void TPrPasutGrafiks::QuickRep1BeforePrint() {
    el("shISIORGNOS")->caption = FormasFirma(*this).ISIORGNOS;
    QuickRep1.title = TranslateLine(QStringLiteral("TPrPasutGrafiks"), QStringLiteral("QuickRep1BeforePrint"),
                                    QStringLiteral("Pasūtījumu grafiks")) +
                      QLatin1Char(' ') + core::dateText(Ievade.No) + QLatin1Char('-') +
                      core::dateText(Ievade.Lidz);
    el("lbNodala")->caption = Ievade.Nodala;
    // the window's rows by index: its cursor and data stay as they are
    QStringList lauki;
    for (const char* l : kGrafikaLauki)
        lauki << QString::fromLatin1(l);
    // Copying happens here and not in the constructor, so the print shows the rows the window
    // holds at that moment.
    PasutLogaRindas(Ievade.Grafiks, lauki, m_rindas);
}
