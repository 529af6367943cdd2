/*
 * Prints a list of client complaints taken from orders. The constructor builds the table with its
 * columns bound to query fields, and QuickRep1BeforePrint sets the heading and opens the list
 * narrowed by PasutijumuFiltrs, which the caller has to fill in before printing.
 */
#include "documents/pasutijumi/druka/PrSudzibasForm.h"

#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/output/DrukasSesija.h"
#include "documents/pasutijumi/PasutijumiDati.h"

TPrSudzibas::TPrSudzibas(db::Connection& db)
    : TPasutDrukasForma(db, QStringLiteral("PrSudzibas"), QStringLiteral("Sūdzību saraksts")) {
    // A selection without complaints still prints, as an empty list under its heading.
    QuickRep1.printIfEmpty = true;
    QuickRep1.previewZoom = rep::PreviewZoom::Percent;
    QuickRep1.previewPercent = 100;
    PasutSarakstaGalva(QuickRep1, 130);
    Tabula = rep::addTable(QuickRep1,
                           {
                               {.caption = "Klienta kods", .field = "IDKODS", .width = 25},
                               {.caption = "Klients", .field = "KLIENTS", .width = 55},
                               {.caption = "Telefons", .field = "TELEFONS", .width = 25},
                               {.caption = "Sūdzība", .field = "SUDZIBAS", .width = 82, .stretch = true},
                           });
    Tabula.header->frame.top = true;
    Tabula.header->frame.bottom = true;
    QuickRep1.addBand(rep::BandKind::PageFooter, QStringLiteral("PageFooterBand1"), 3)->frame.top = true;
}

void TPrSudzibas::QuickRep1BeforePrint() {
    el("shISIORGNOS")->caption = FormasFirma(*this).ISIORGNOS;
    QuickRep1.title = TranslateLine(QStringLiteral("TPrSudzibas"), QStringLiteral("QuickRep1BeforePrint"),
                                    QStringLiteral("Sūdzību saraskts"));
    // the list's own columns and values, bound; an order without a complaint is left out
    QString sql = QStringLiteral("SELECT N_KLIENT.IDKODS, N_KLIENT.GNOS KLIENTS, N_KLIENT.TELEFONS, "
                                 "O_PASPAV.SUDZIBAS FROM O_PASPAV JOIN "
                                 "N_KLIENT ON O_PASPAV.ISKLIENT = N_KLIENT.ISN JOIN N_DEPART ON "
                                 "O_PASPAV.ISNODALA = N_DEPART.ISN WHERE "
                                 "O_PASPAV.SUDZIBAS != ''");
    // The SQL ends inside its WHERE clause, and the filter and the sort order are handed over
    // separately. No column comes from N_DEPART, but the inner join still drops orders whose
    // department row is not found. The order's key keeps several complaints of one client in a
    // fixed sequence.
    AtvertSarakstu(sql, PasutijumuFiltrs, QStringLiteral(" ORDER BY N_KLIENT.GNOS, O_PASPAV.ISN"));
}
