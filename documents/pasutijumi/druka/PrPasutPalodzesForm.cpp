/*
 * Prints what to cut for a chosen set of orders, one row per order line, with areas and lengths
 * worked out in the query itself. The constructor binds the table's columns to field names, and
 * QuickRep1BeforePrint opens a query that returns those same names, so a column renamed in one
 * place must be renamed in the other. The caller fills Pasutijumi before the run; its order has no
 * effect on the printout.
 */
#include "documents/pasutijumi/druka/PrPasutPalodzesForm.h"
#include "platform/core/Clock.h"

#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "platform/core/DayNumber.h"

#include <QDate>

TPrPasutPalodzes::TPrPasutPalodzes(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrPasutPalodzes"),
                        QStringLiteral("Palodžu griešanas pasūtījums")) {
    // An empty selection still gives a printed form.
    QuickRep1.printIfEmpty = true;
    QuickRep1.page = rep::PageSetup::a4(true);
    ReportSQL.setDisplayFormat(u"M_2", QStringLiteral("0.0000"));
    ReportSQL.setDisplayFormat(u"TEK_METRI", QStringLiteral("0.00"));
    PasutSarakstaGalva(QuickRep1, 220, 277);
    Tabula = rep::addTable(QuickRep1,
                           {{.caption = "Krāsa un tās kods", .field = "ARTIKULS4", .width = 30},
                            {.caption = "Tips", .field = "ARTIKULS5", .width = 22},
                            {.caption = "Platums", .field = "PLATUMS", .width = 16, .align = Qt::AlignRight},
                            {.caption = "Garums", .field = "GARUMS", .width = 16, .align = Qt::AlignRight},
                            {.caption = "m**2", .field = "M_2", .width = 16, .align = Qt::AlignRight},
                            {.caption = "m", .field = "TEK_METRI", .width = 14, .align = Qt::AlignRight},
                            {.caption = "Skaits", .field = "DAUDZUMS", .width = 14, .align = Qt::AlignRight},
                            {.caption = "Klients", .field = "KLIENTS", .width = 40, .stretch = true},
                            {.caption = "Pasūtījuma Nr.", .field = "NR_PAVADZ", .width = 22},
                            {.caption = "Griezt no", .field = "PIEZIMES", .width = 38, .stretch = true},
                            {.caption = "Komentārs", .field = "KOMENTARS", .width = 40, .stretch = true}},
                           {.headerHeight = 10}, {.captionHeight = 8});
    Tabula.header->frame.top = true;
    Tabula.header->frame.bottom = true;
}

void TPrPasutPalodzes::QuickRep1BeforePrint() {
    el("shISIORGNOS")->caption = FormasFirma(*this).ISIORGNOS;
    // The date in the title comes from the report's own clock when one is set, otherwise from
    // today's date.
    QuickRep1.title =
        TranslateLine(QStringLiteral("TPrPasutPalodzes"), QStringLiteral("QuickRep1BeforePrint"),
                      QStringLiteral("Palodžu griešanas pasūtījums")) +
        QLatin1Char(' ') + core::dateText(QuickRep1.clock ? QuickRep1.clock().date() : core::today());
    // the listed orders as integer keys, one statement whatever their count
    db::Condition n;
    // Copied rather than moved out of Pasutijumi, so the form can be run again with the same
    // orders.
    std::vector<db::Value> k(Pasutijumi.begin(), Pasutijumi.end());
    // no order listed lists nothing
    if (k.empty()) k.emplace_back(0);
    n.add(QStringLiteral("O_PASPAV.ISN"), db::Op::In, std::move(k));
    // Sizes are in millimetres: 4 pieces of 200 by 1500 give 200 * 1500 * 4 / 1000000 = 1.2 square
    // metres and 1500 * 4 / 1000 = 6 running metres. The joins are inner, so a line without its
    // goods or client row does not appear. The sort brings equal cuts from different orders
    // together, and O_PASPRC.ISN settles the remaining ties.
    AtvertSarakstu(
        QStringLiteral(
            "SELECT N_KLPREC.ARTIKULS4, N_KLPREC.ARTIKULS5, N_KLPREC.PLATUMS, N_KLPREC.GARUMS, "
            "N_KLPREC.PLATUMS*N_KLPREC.GARUMS*O_PASPRC.DAUDZUMS/1000000 M_2, "
            "N_KLPREC.GARUMS*O_PASPRC.DAUDZUMS/1000 TEK_METRI, O_PASPRC.DAUDZUMS, N_KLIENT.GNOS KLIENTS, "
            "O_PASPAV.NR_PAVADZ, O_PASPRC.PIEZIMES, O_PASPAV.KOMENTARS FROM O_PASPAV, O_PASPRC, "
            "N_KLPREC, N_KLIENT WHERE O_PASPAV.ISN = O_PASPRC.ISPASPAV AND O_PASPAV.ISKLIENT = "
            "N_KLIENT.ISN AND O_PASPRC.ISPRECE = N_KLPREC.ISN"),
        n,
        QStringLiteral(" ORDER BY N_KLPREC.ARTIKULS4, N_KLPREC.ARTIKULS5, N_KLPREC.PLATUMS, N_KLPREC.GARUMS, "
                       "O_PASPAV.NR_PAVADZ, O_PASPRC.ISN"));
}
