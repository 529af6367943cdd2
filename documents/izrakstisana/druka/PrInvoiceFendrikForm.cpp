/*
 * Prints an invoice whose totals are sums over the lines, with no use of the waybill's stored
 * totals. The constructor builds the bands and columns once, and FormasDala afterwards sets the
 * texts that depend on RekinaVeids, because the option is still at its default during
 * construction.
 */
#include "documents/izrakstisana/druka/PrInvoiceFendrikForm.h"

#include "platform/core/NumberFormat.h"

TPrInvoiceFendrik::TPrInvoiceFendrik(db::Connection& db)
    : TFendrikForma(db, QStringLiteral("PrInvoiceFendrik")) {
    // The option is handed over under the name Izkartojums but stored in RekinaVeids.
    Sasaistit("Izkartojums", &RekinaVeids);
    const QFont f9b = rep::defaultFont(9, true);
    rep::Band* t = Virsraksts(52);
    Pircejs(t, 12, "REGNR");
    Paris(t, "Contact person:", "lbKontakts", 100, 12 + 9, 30, 60);

    rep::Table tab = Kolonnas("PRECE", QStringLiteral("0.00"), QStringLiteral("0.00"));
    rep::Band* s = QuickRep1.addBand(rep::BandKind::Summary, QStringLiteral("SummaryBand1"), 62);
    // Each call registers a report sum under the element's own name. The total with VAT is needed
    // in two places, so SUMMAARPVN is summed twice, as QRExprKopa and QRExprKopaSumma.
    auto summa = [&](const char* nos, const char* lauks, double x, double y, double w) {
        rep::Element* e = s->addSum(QString::fromLatin1(nos), x, y, w, 4.5,
                                    QuickRep1.addSum(QString::fromLatin1(nos), QString::fromLatin1(lauks)),
                                    QStringLiteral("#0.00"));
        e->font = f9b;
        e->align = Qt::AlignRight | Qt::AlignTop;
    };
    // The value cells of the table give the position of the totals, so quantity and amounts stay
    // under their columns.
    const rep::Element* daudz = tab.value(QStringLiteral("DAUDZUMS"));
    const rep::Element* kopa = tab.value(QStringLiteral("SUMMA"));
    s->addLabel(QStringLiteral("lbSubtotal"), 60, 1, 40, 4.5, QStringLiteral("Subtotal:"))->font = f9b;
    summa("QRExprDaudzums", "DAUDZUMS", daudz->left, 1, daudz->width);
    summa("QRExprSumma", "SUMMA", kopa->left, 1, kopa->width);
    s->addLabel(QStringLiteral("shVATProc"), 60, 6, 40, 4.5, QStringLiteral("VAT*"))->font = f9b;
    summa("QRExprPvn", "PVNSUMMA", kopa->left, 6, kopa->width);
    s->addLabel(QStringLiteral("lbTotal"), 60, 11, 40, 4.5, QStringLiteral("TOTAL :"))->font = f9b;
    summa("QRExprKopa", "SUMMAARPVN", kopa->left, 11, kopa->width);
    s->addLabel(QStringLiteral("lbTotalAmount"), 60, 17, 40, 4.5, QStringLiteral("TOTAL AMOUNT"))->font = f9b;
    summa("QRExprKopaSumma", "SUMMAARPVN", 120, 17, 40);
    rep::Element* v = s->addLabel(QStringLiteral("QRDBText22"), 162, 17, 28, 4.5, QString());
    v->font = f9b;
    v->onPrint = [this](QString& t) { t = Valuta(); };
    Noteikumi(s, 25);
}

void TPrInvoiceFendrik::FormasDala() {
    // Only 2 selects the second variant; any other value, 0 included, prints as the first.
    const bool pirmais = RekinaVeids != 2;
    el("shVatNo")->caption = pirmais ? QStringLiteral("VAT no:") : QStringLiteral("Reg no:");
    // The second variant writes the rate into the caption, so a default rate of 21 gives "VAT 21
    // %". The star of the first variant refers to the footnote, which is why the two change
    // together.
    el("shVATProc")->caption =
        pirmais ? QStringLiteral("VAT*")
                : QStringLiteral("VAT ") + core::shortestText(DefPvn()) + QStringLiteral(" %");
    rep::Element* piezime = el("shVatComent");
    // The caption is set in both variants, but only the first lets it print.
    piezime->enabled = pirmais;
    piezime->caption = QStringLiteral("*VAT rate 0% is applied in accordance to the law Article 138 (1) of "
                                      "the EU VAT Directive (2006/112/EC)");
}
