/*
 * Writes one sales waybill as an Edisoft Document-Invoice XML file and returns the path. A single
 * query gives a row per line with the waybill and client repeated on it, so everything for the
 * header is read from the first row before the loop moves the cursor. The loop writes the lines
 * and at the same time gathers VAT and net sums per rate, which the summary prints afterwards. The
 * text is collected in memory and reaches the disk only at the end, so an error on the way leaves
 * no partial file.
 */
#include "exchange/edisoft/EdisoftInvoice.h"
#include "common/numbering/PavadzimjuNumuri.h"
#include "common/output/ERekins.h"
#include "common/output/EdiRakstisana.h"
#include "common/stock/Cenas.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QDir>
#include <QSaveFile>
#include <algorithm>
#include <vector>

namespace {

// Running sums of the lines that share one VAT rate: pvn is the tax and neto the amount it is
// charged on.
struct Likme {
    double likme = 0, pvn = 0, neto = 0;
};

} // namespace

// An empty mape means the report folder, atskaisuMape. Throws core::Error for an article column
// out of range or a file that cannot be written; an existing file of the same name is replaced.
QString ExpEdisoftInvoice(db::Connection& c, int pavadzime, const QString& mape,
                          const QString& atskaisuMape) {
    // Inner joins mean that a waybill without lines returns no row, and its header values then
    // come out empty. All the ARTIKULS columns are fetched because the client's own setting
    // decides below which one is the EAN.
    db::Query q(
        c,
        QStringLiteral(
            "SELECT P.NR_PAVADZ, P.PZ_SERIJA, P.PASUT_NR, P.DATUMS, P.APM_LIDZ, P.PAVADZ_VAL, P.ISKLIENT, "
            "P.ISKLSTRV, K.IDKODS, K.FTP_KLKODS, K.PVNKODS, K.REGNR, K.ADRESE, K.GNOS AS KLIENTS, "
            "K.EDISOFT_ARTIK_NR, G.GNOS AS PRECE, G.ISN AS PRECE_ISN, G.MERVIENIBA, G.ARTIKULS, "
            "G.ARTIKULS2, G.ARTIKULS3, G.ARTIKULS4, G.ARTIKULS5, G.ARTIKULS6, G.ARTIKULS7, R.CENA, "
            "R.PIECENOJ, R.DAUDZUMS, R.NODOKLIS, P.KOPSUMMA, P.PVNSUMMA FROM O_PAVOUT P "
            "JOIN O_PRCOUT R ON R.ISPAVOUT = P.ISN JOIN N_KLPREC G ON G.ISN = R.ISPRECE "
            "JOIN N_KLIENT K ON K.ISN = P.ISKLIENT WHERE P.ISN = :P ORDER BY R.ISN"),
        &c.shared());
    q.setParam(u"P", pavadzime);
    q.open();
    const bool ir = !q.eof();
    // Both readers look at the current row, so they serve for header values only until the loop
    // starts. Without a row they give an empty string and an invalid date.
    const auto h = [&](const char* n) { return ir ? q.field(QString::fromLatin1(n)).asString() : QString(); };
    const auto hd = [&](const char* n) {
        return ir && !q.field(QString::fromLatin1(n)).isNull() ? q.field(QString::fromLatin1(n)).asDateTime()
                                                               : QDateTime();
    };
    // every price and total in the waybill's currency
    double kurss = ir ? ValutasKurss(c, h("PAVADZ_VAL"), hd("DATUMS").date()) : 1;
    // Amounts below are divided by the rate, so a zero rate is replaced by 1, which leaves them as
    // stored. With a rate of 1.1, a stored 121 is written as 110.
    if (kurss == 0) kurss = 1;
    const int artikuls = ir ? q.field(u"EDISOFT_ARTIK_NR").asInt() : 0;
    // The number becomes part of a column name, so it must lead to a column the query selected.
    // Stopping here comes before any output is built.
    if (artikuls < 0 || artikuls > 7)
        throw core::Error(
            QStringLiteral("Klienta EAN artikula kolonna %1 nav no 0 līdz 7, EDI rēķins netiek veidots")
                .arg(artikuls));
    // 0 and 1 both mean the plain ARTIKULS column, since there is no ARTIKULS1; 2 to 7 are
    // appended, so 3 reads ARTIKULS3.
    const QString eanKolonna =
        artikuls < 2 ? QStringLiteral("ARTIKULS") : QStringLiteral("ARTIKULS") + QString::number(artikuls);
    // A letter K in the number marks a credit document. Series AB with number K15 gives
    // InvoiceNumber AB-15 but DespatchNumber AB-K15, and the document code 295 instead of 380.
    const QString numursAr = h("NR_PAVADZ"), serija = h("PZ_SERIJA");
    const bool kredits = numursAr.contains(QLatin1Char('K'));
    const QString numurs = QString(numursAr).remove(QLatin1Char('K'));
    // Read here because the summary needs both sums after the loop has run the cursor to its end.
    const double kopsumma = ir ? q.field(u"KOPSUMMA").asDouble() / kurss : 0;
    const double pvnsumma = ir ? q.field(u"PVNSUMMA").asDouble() / kurss : 0;

    // The delivery place is the code of the waybill's own delivery point. When there is no such
    // point, or its code is empty, the client's IDKODS takes its place.
    QString vietas;
    if (ir && q.field(u"ISKLSTRV").asInt() > 0) {
        db::Query s(c, QStringLiteral("SELECT FTP_KLKODS FROM N_KL_STRV WHERE ISN = :S"), &c.shared());
        s.setParam(u"S", q.field(u"ISKLSTRV").asInt());
        s.open();
        if (!s.eof()) vietas = s.field(0).asString();
    }
    if (vietas.isEmpty()) vietas = h("IDKODS");
    const QDateTime pasutijumaDatums =
        ir ? PasutijumaDatums(c, h("PASUT_NR"), q.field(u"ISKLIENT").asInt()) : QDateTime();
    // The firm's code and its name and address come from two tables, each time from the row with
    // the lowest ISN.
    const QString firmasKods = db::scalar<QString>(
        c, QStringLiteral("SELECT FIRST 1 EDISOFT_KL_KODS FROM N_ISI2 ORDER BY ISN"), {}, {}, &c.shared());
    db::Query f(c, QStringLiteral("SELECT FIRST 1 ISIREGNR, ISIORGNOS, ISIORGADR FROM N_ISI ORDER BY ISN"),
                &c.shared());
    f.open();
    // This cursor is never advanced, so eof here means the table has no row, and the seller's
    // fields are then written empty.
    const auto fv = [&](const char* n) {
        return f.eof() ? QString() : f.field(QString::fromLatin1(n)).asString();
    };

    EdiDokuments d;
    d.rinda(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"));
    d.rinda(0, QStringLiteral(
                   "<Document-Invoice  xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
                   "xsi:noNamespaceSchemaLocation=\"C:\\Edi_Connector\\bin\\xsd\\Document-Invoice.xsd\">"));
    d.rinda(4, QStringLiteral("<Invoice-Header>"));
    d.vertiba(8, QStringLiteral("InvoiceNumber"), serija + QLatin1Char('-') + numurs);
    d.vertiba(8, QStringLiteral("InvoiceDate"), EdiDatums(hd("DATUMS")));
    // An empty currency on the waybill is written as EUR.
    d.vertiba(8, QStringLiteral("InvoiceCurrency"),
              h("PAVADZ_VAL").isEmpty() ? QStringLiteral("EUR") : h("PAVADZ_VAL"));
    d.vertiba(8, QStringLiteral("InvoicePaymentDueDate"), EdiDatums(hd("APM_LIDZ")));
    d.vertiba(8, QStringLiteral("DocumentFunctionCode"), QStringLiteral("O"));
    d.vertiba(8, QStringLiteral("DocumentNameCode"), kredits ? QStringLiteral("295") : QStringLiteral("380"));
    d.rinda(8, QStringLiteral("<Order>"));
    d.vertiba(8, QStringLiteral("BuyerOrderNumber"), h("PASUT_NR"));
    d.vertiba(8, QStringLiteral("BuyerOrderDate"), EdiDatums(pasutijumaDatums));
    d.rinda(8, QStringLiteral("</Order>"));
    d.rinda(8, QStringLiteral("<Delivery>"));
    d.vertiba(8, QStringLiteral("DeliveryLocationNumber"), vietas);
    d.nosaukums(8, QStringLiteral("Name"), h("KLIENTS"));
    d.vertiba(8, QStringLiteral("DeliveryDate"), EdiDatums(hd("DATUMS")));
    d.vertiba(8, QStringLiteral("DespatchNumber"), serija + QLatin1Char('-') + numursAr);
    d.rinda(8, QStringLiteral("</Delivery>"));
    d.rinda(4, QStringLiteral("</Invoice-Header>"));
    d.rinda(4, QStringLiteral("<Invoice-Parties>"));
    // The same client data fills all three buying roles; the waybill's buyer is also its payer.
    for (const char* puse : {"Buyer", "Payer", "Invoicee"}) {
        d.rinda(8, QStringLiteral("<%1>").arg(QLatin1String(puse)));
        d.vertiba(12, QStringLiteral("ILN"), h("FTP_KLKODS"));
        d.vertiba(12, QStringLiteral("TaxID"), h("PVNKODS"));
        d.vertiba(12, QStringLiteral("CodeBySeller"), h("FTP_KLKODS"));
        d.vertiba(12, QStringLiteral("UtilizationRegisterNumber"), h("REGNR"));
        d.nosaukums(12, QStringLiteral("Name"), h("KLIENTS"));
        d.nosaukums(12, QStringLiteral("StreetAndNumber"), h("ADRESE"));
        d.vertiba(12, QStringLiteral("CityName"), QString());
        d.rinda(8, QStringLiteral("</%1>").arg(QLatin1String(puse)));
    }
    // The firm is likewise both seller and payee.
    for (const char* puse : {"Seller", "Payee"}) {
        d.rinda(8, QStringLiteral("<%1>").arg(QLatin1String(puse)));
        d.vertiba(12, QStringLiteral("ILN"), firmasKods);
        d.vertiba(12, QStringLiteral("UtilizationRegisterNumber"), fv("ISIREGNR"));
        d.nosaukums(12, QStringLiteral("Name"), fv("ISIORGNOS"));
        d.nosaukums(12, QStringLiteral("StreetAndNumber"), fv("ISIORGADR"));
        d.vertiba(12, QStringLiteral("CityName"), QString());
        d.rinda(8, QStringLiteral("</%1>").arg(QLatin1String(puse)));
    }
    d.rinda(4, QStringLiteral("</Invoice-Parties>"));
    d.rinda(4, QStringLiteral("<Invoice-Lines>"));
    int rindas = 0;
    std::vector<Likme> likmes; // in the order the rates first come
    // Starts at the row the header was read from, as nothing has moved the cursor yet. The order
    // follows R.ISN, which keeps the line numbers the same on a repeated export.
    for (; !q.eof(); q.next()) {
        const double cena = q.field(u"CENA").asDouble() / kurss,
                     uzc = 1 + q.field(u"PIECENOJ").asDouble() / 100;
        const double daudz = q.field(u"DAUDZUMS").asDouble(), likme = q.field(u"NODOKLIS").asDouble();
        // The markup goes in before the tax. Price 10, PIECENOJ 5, quantity 3 and rate 21 give net
        // 1.05 * 10 * 3 = 31.5 and VAT 6.615.
        const double neto = uzc * cena * daudz, pvn = likme / 100 * neto;
        d.rinda(8, QStringLiteral("<Line>"));
        d.rinda(12, QStringLiteral("<Line-Item>"));
        d.vertiba(16, QStringLiteral("LineNumber"), QString::number(++rindas));
        d.vertiba(16, QStringLiteral("EAN"), q.field(eanKolonna).asString());
        d.vertiba(16, QStringLiteral("SupplierItemCode"), QString::number(q.field(u"PRECE_ISN").asInt64()));
        d.nosaukums(16, QStringLiteral("ItemDescription"), q.field(u"PRECE").asString());
        d.vertiba(16, QStringLiteral("InvoiceQuantity"), EdiSumma(daudz));
        // The unit price includes the markup, 10.5 in the example above, so that unit price times
        // quantity agrees with the net amount.
        d.vertiba(16, QStringLiteral("InvoiceUnitNetPrice"), EdiCena(cena * uzc));
        d.vertiba(16, QStringLiteral("UnitOfMeasure"), q.field(u"MERVIENIBA").asString());
        d.vertiba(16, QStringLiteral("TaxRate"), EdiLikme(likme));
        d.vertiba(16, QStringLiteral("TaxCategoryCode"), QStringLiteral("S"));
        d.vertiba(16, QStringLiteral("TaxAmount"), EdiCena(pvn));
        d.vertiba(16, QStringLiteral("NetAmount"), EdiSumma(neto));
        d.rinda(12, QStringLiteral("</Line-Item>"));
        d.rinda(8, QStringLiteral("</Line>"));
        // Comparing doubles exactly works here because the rates are read from the column and
        // never calculated, so equal stored rates are equal values.
        auto l = std::find_if(likmes.begin(), likmes.end(), [&](const Likme& x) { return x.likme == likme; });
        // Inserting may move the vector's storage, so the iterator must be the one insert returns.
        // The new entry starts with both sums at zero.
        if (l == likmes.end()) l = likmes.insert(likmes.end(), Likme{likme});
        // The unformatted amounts are added up, and the formatting happens once per rate in the
        // summary, so the rounding of single lines does not pile up.
        l->pvn += pvn;
        l->neto += neto;
    }
    d.rinda(4, QStringLiteral("</Invoice-Lines>"));
    d.rinda(4, QStringLiteral("<Invoice-Summary>"));
    d.vertiba(8, QStringLiteral("TotalLines"), QString::number(rindas));
    // These totals come from the waybill's stored sums and not from the lines: KOPSUMMA 121 with
    // PVNSUMMA 21 gives a net total of 100.
    d.vertiba(8, QStringLiteral("TotalNetAmount"), EdiSumma(kopsumma - pvnsumma));
    d.vertiba(8, QStringLiteral("TotalTaxAmount"), EdiSumma(pvnsumma));
    d.vertiba(8, QStringLiteral("TotalGrossAmount"), EdiSumma(kopsumma));
    d.rinda(8, QStringLiteral("<Tax-Summary>"));
    // one line per rate, each with its lines' VAT and net amounts
    for (const Likme& l : likmes) {
        d.rinda(12, QStringLiteral("<Tax-Summary-Line>"));
        d.vertiba(16, QStringLiteral("TaxRate"), EdiLikme(l.likme));
        d.vertiba(16, QStringLiteral("TaxCategoryCode"), QStringLiteral("S"));
        d.vertiba(16, QStringLiteral("TaxAmount"), EdiSumma(l.pvn));
        d.vertiba(16, QStringLiteral("TaxableAmount"), EdiSumma(l.neto));
        d.rinda(12, QStringLiteral("</Tax-Summary-Line>"));
    }
    d.rinda(8, QStringLiteral("</Tax-Summary>"));
    d.rinda(4, QStringLiteral("</Invoice-Summary>"));
    d.rinda(4, QStringLiteral("</Document-Invoice>"));

    const QString cels = QDir(mape.isEmpty() ? atskaisuMape : mape)
                             .filePath(DrossFailaVards(serija + numurs + QStringLiteral(".xml")));
    const QByteArray b = d.baiti();
    // QSaveFile replaces the target only on commit, so a program watching the folder does not meet
    // a half-written invoice under its final name. A short write counts as a failure and ends
    // before the commit.
    QSaveFile out(cels);
    if (!out.open(QIODevice::WriteOnly) || out.write(b) != b.size() || !out.commit())
        throw core::Error(QStringLiteral("Nevar ierakstīt failu %1: %2").arg(cels, out.errorString()));
    return cels;
}
