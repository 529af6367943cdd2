/*
 * Turns one order into an XML document and hands it over by file or FTP. A single joined query
 * returns a row per order line with the header, supplier, department and FTP values repeated in
 * each, so the header is read from the first row and the loop then walks the lines. The text is
 * gathered in memory, saved to disk, uploaded from the saved copy when access is set, and only
 * then is the order marked sent. The question about the right to mark comes before all of this, so
 * a refusal costs nothing.
 */
#include "exchange/edisoft/EdisoftOrder.h"
#include "common/data/SlepenasKolonnas.h"
#include "common/data/Valodas.h"
#include "common/epasts/RekinaNosutisana.h"
#include "common/output/ERekins.h"
#include "common/output/EdiRakstisana.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/net/FtpClient.h"
#include "platform/ui/Messages.h"
#include <QDir>
#include <QSaveFile>

namespace {

// The article column a client setting names: 1 or none the first, 2 to 7 their own, anything else none.
QString artikuls(const db::Query& q, const char* iestatijums) {
    // The setting is read from the row the query stands on. NULL and 0 differ here: NULL becomes 1
    // and gives ARTIKULS, while 0 or 8 gives an empty text and 3 gives ARTIKULS3.
    const db::Field f = q.field(QString::fromLatin1(iestatijums));
    const int n = f.isNull() ? 1 : f.asInt();
    if (n == 1) return q.field(u"ARTIKULS").asString();
    if (n < 2 || n > 7) return {};
    // The column name is built at run time, so the SELECT must carry ARTIKULS2 to ARTIKULS7; a
    // wider range here needs new columns there.
    return q.field(QStringLiteral("ARTIKULS") + QString::number(n)).asString();
}

} // namespace

bool ExpEdisoftOrder(db::Connection& c, const Lietotajs& l, int pasutijums, const QString& mape,
                     const QString& atskaisuMape) {
    PrasitAtzimetNosutitu(l, DokPasutijums);
    // The joins are all inner, so an order without lines gives no row at all and its header values
    // come out empty too. ORDER BY R.ISN keeps the line numbers the same when the order is
    // exported again.
    db::Query q(
        c,
        QStringLiteral(
            "SELECT P.NR_PAVADZ, P.PZ_SERIJA, P.DATUMS, P.DAT_PIEGADE, K.IDKODS, K.FTP_KLKODS, K.ADRESE, "
            "K.GNOS AS KLIENTS, K.FTP_EDI_KLKODS, K.EDISOFT_ARTIK_NR, K.FTP_ARTIKULS2, K.FTP_ARTIKULS3, "
            "K.FTP_MERV_FLAG, K.FTP_MERVIEN, K.FTP_BEZIEP_C, K.FTP_HOST, K.FTP_USERNAME, K.FTP_USERPASW, "
            "K.FTP_TODIR, G.GNOS AS PRECE, G.MERVIENIBA, G.EXPSVARI, G.ARTIKULS, G.ARTIKULS2, G.ARTIKULS3, "
            "G.ARTIKULS4, G.ARTIKULS5, G.ARTIKULS6, G.ARTIKULS7, R.CENA, R.ATLAIDE, "
            "R.APSTIPRIN_DAUDZ AS DAUDZUMS, R.NODOKLIS, D.GNOS AS NODALA, D.EDISOFT_KODS, "
            "D.TIRDZNADR AS NOD_ADRESE FROM O_PASPAV P JOIN O_PASPRC R ON R.ISPASPAV = P.ISN "
            "JOIN N_KLPREC G ON G.ISN = R.ISPRECE JOIN N_KLIENT K ON K.ISN = P.ISKLIENT "
            "JOIN N_DEPART D ON D.ISN = P.ISNODALA WHERE P.ISN = :P ORDER BY R.ISN"),
        &c.shared());
    q.setParam(u"P", pasutijums);
    q.open();
    // Taken once, before the loop moves the query. The two readers below test this flag and not
    // the current position, so header and FTP values have to be fetched before the line loop;
    // after it the query stands past the last row.
    const bool ir = !q.eof();
    const auto h = [&](const char* n) { return ir ? q.field(QString::fromLatin1(n)).asString() : QString(); };
    const auto hd = [&](const char* n) {
        return ir && !q.field(QString::fromLatin1(n)).isNull() ? q.field(QString::fromLatin1(n)).asDateTime()
                                                               : QDateTime();
    };
    const QString firmasKods = db::scalar<QString>(
        c, QStringLiteral("SELECT FIRST 1 EDISOFT_KL_KODS FROM N_ISI2 ORDER BY ISN"), {}, {}, &c.shared());
    const QString firma = db::scalar<QString>(
        c, QStringLiteral("SELECT FIRST 1 ISIORGNOS FROM N_ISI ORDER BY ISN"), {}, {}, &c.shared());
    net::FtpSettings ftp;
    net::setHostAndPort(ftp, h("FTP_HOST"));
    ftp.user = h("FTP_USERNAME");
    ftp.password = AtklatSlepenu(h("FTP_USERPASW")); // kept under the installation's key
    const QString ftpMape = h("FTP_TODIR");
    // All three parts are needed; with one missing the export is a plain file and counts as sent
    // once saved. An empty FTP folder does not switch the upload off.
    const bool arFtp = !ftp.host.isEmpty() && !ftp.user.isEmpty() && !ftp.password.isEmpty();
    const QString vards = DrossFailaVards(h("PZ_SERIJA") + h("NR_PAVADZ") + QStringLiteral(".xml"));

    // The first number of each call is the indent. Opening and closing tags are written by hand as
    // separate lines, so a new block needs both.
    EdiDokuments d;
    d.rinda(0, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>"));
    d.rinda(0, QStringLiteral("<Document-Order>"));
    d.rinda(4, QStringLiteral("<Order-Header>"));
    // The number goes without its series here, while the file name joins the two: series AB and
    // number 123 give 123 in the element and AB123.xml as the name.
    d.vertiba(8, QStringLiteral("OrderNumber"), h("NR_PAVADZ"));
    d.vertiba(8, QStringLiteral("OrderDate"), EdiDatums(hd("DATUMS")));
    // Fixed for each order; no column of the query feeds it.
    d.vertiba(8, QStringLiteral("OrderCurrency"), QStringLiteral("EUR"));
    d.vertiba(8, QStringLiteral("ExpectedDeliveryDate"), EdiDatums(hd("DAT_PIEGADE")));
    d.vertiba(8, QStringLiteral("DocumentFunctionCode"), QStringLiteral("O"));
    d.rinda(4, QStringLiteral("</Order-Header>"));
    d.rinda(4, QStringLiteral("<Document-Parties>"));
    d.rinda(8, QStringLiteral("<Sender>"));
    d.vertiba(12, QStringLiteral("ILN"), firmasKods);
    d.nosaukums(12, QStringLiteral("Name"), firma);
    d.rinda(8, QStringLiteral("</Sender>"));
    d.rinda(8, QStringLiteral("<Receiver>"));
    d.vertiba(12, QStringLiteral("ILN"), h("FTP_KLKODS"));
    d.rinda(8, QStringLiteral("</Receiver>"));
    d.rinda(4, QStringLiteral("</Document-Parties>"));
    d.rinda(4, QStringLiteral("<Order-Parties>"));
    d.rinda(8, QStringLiteral("<Buyer>"));
    d.vertiba(12, QStringLiteral("ILN"), firmasKods);
    d.nosaukums(12, QStringLiteral("Name"), firma);
    d.rinda(8, QStringLiteral("</Buyer>"));
    d.rinda(8, QStringLiteral("<Seller>"));
    d.vertiba(12, QStringLiteral("ILN"), h("FTP_KLKODS"));
    d.nosaukums(12, QStringLiteral("Name"), h("KLIENTS"));
    // Without the T flag or without an own code the whole CodeByBuyer line is left out.
    if (h("FTP_EDI_KLKODS") == QLatin1String("T") && !h("IDKODS").isEmpty())
        d.nosaukums(12, QStringLiteral("CodeByBuyer"), h("IDKODS"));
    d.nosaukums(12, QStringLiteral("StreetAndNumber"), h("ADRESE"));
    d.rinda(8, QStringLiteral("</Seller>"));
    d.rinda(8, QStringLiteral("<DeliveryPoint>"));
    d.vertiba(12, QStringLiteral("ILN"), h("EDISOFT_KODS"));
    d.nosaukums(12, QStringLiteral("Name"), h("NODALA"));
    d.nosaukums(12, QStringLiteral("StreetAndNumber"), h("NOD_ADRESE"));
    d.rinda(8, QStringLiteral("</DeliveryPoint>"));
    d.rinda(8, QStringLiteral("<ShipFrom>"));
    d.vertiba(12, QStringLiteral("ILN"), h("FTP_KLKODS"));
    d.nosaukums(12, QStringLiteral("Name"), h("KLIENTS"));
    d.rinda(8, QStringLiteral("</ShipFrom>"));
    d.rinda(4, QStringLiteral("</Order-Parties>"));
    d.rinda(4, QStringLiteral("<Order-Lines>"));
    // These supplier settings are the same in each row, so they are read once. Kind 1 writes the
    // article's unit, kind 2 the article's unit only where EXPSVARI is T and the supplier's own
    // text otherwise; other kinds, 0 included, write no unit line.
    const int mervVeids = ir ? q.field(u"FTP_MERV_FLAG").asInt() : 0;
    const bool bezCenas = h("FTP_BEZIEP_C") == QLatin1String("T");
    const QString mervTeksts = h("FTP_MERVIEN");
    int rindas = 0;
    double kopa = 0;
    // The query still stands on the first row after the header reads, so the loop starts without
    // reopening it.
    for (; !q.eof(); q.next()) {
        const double daudz = q.field(u"DAUDZUMS").asDouble();
        kopa += daudz;
        d.rinda(8, QStringLiteral("<Line>"));
        d.rinda(12, QStringLiteral("<Line-Item>"));
        // The same counter numbers the lines from 1 and later gives TotalLines.
        d.vertiba(16, QStringLiteral("LineNumber"), QString::number(++rindas));
        d.vertiba(16, QStringLiteral("EAN"), artikuls(q, "EDISOFT_ARTIK_NR"));
        d.vertiba(16, QStringLiteral("BuyerItemCode"), artikuls(q, "FTP_ARTIKULS2"));
        d.vertiba(16, QStringLiteral("SupplierItemCode"), artikuls(q, "FTP_ARTIKULS3"));
        d.nosaukums(16, QStringLiteral("ItemDescription"), q.field(u"PRECE").asString());
        d.vertiba(16, QStringLiteral("OrderedQuantity"), EdiSumma(daudz));
        // the unit line stands at the margin, as the operator's reader takes it
        if (mervVeids == 1)
            d.vertiba(0, QStringLiteral("UnitOfMeasure"), q.field(u"MERVIENIBA").asString());
        else if (mervVeids == 2)
            d.vertiba(0, QStringLiteral("UnitOfMeasure"),
                      q.field(u"EXPSVARI").asString() == QLatin1String("T")
                          ? q.field(u"MERVIENIBA").asString()
                          : mervTeksts);
        // ATLAIDE is added as a signed percentage: a price of 10 with -5 gives 9.5, with 5 it
        // gives 10.5.
        if (!bezCenas)
            d.vertiba(16, QStringLiteral("OrderedUnitNetPrice"),
                      EdiCena(q.field(u"CENA").asDouble() * (1 + q.field(u"ATLAIDE").asDouble() / 100)));
        d.vertiba(16, QStringLiteral("TaxRate"), EdiLikme(q.field(u"NODOKLIS").asDouble()));
        d.rinda(12, QStringLiteral("</Line-Item>"));
        d.rinda(8, QStringLiteral("</Line>"));
    }
    d.rinda(4, QStringLiteral("</Order-Lines>"));
    d.rinda(4, QStringLiteral("<Order-Summary>"));
    d.vertiba(8, QStringLiteral("TotalLines"), QString::number(rindas));
    // A sum of quantities, not money, whatever the units: lines of 2.5 and 3 give 5.5.
    d.vertiba(8, QStringLiteral("TotalOrderedAmount"), EdiSumma(kopa));
    d.rinda(4, QStringLiteral("</Order-Summary>"));
    d.rinda(0, QStringLiteral("</Document-Order>"));

    // with FTP the copy stays in the report folder, whatever folder the caller names
    const QString cels = QDir(arFtp || mape.isEmpty() ? atskaisuMape : mape).filePath(vards);
    const QByteArray b = d.baiti();
    // QSaveFile writes to a temporary file and puts it in place at commit, so a failure on the way
    // leaves an earlier file of that name whole.
    QSaveFile out(cels);
    if (!out.open(QIODevice::WriteOnly) || out.write(b) != b.size() || !out.commit())
        throw core::Error(QStringLiteral("Nevar ierakstīt failu %1: %2").arg(cels, out.errorString()));
    // The upload reads the file just committed, so it cannot move above the save.
    if (arFtp) {
        try {
            net::FtpClient(ftp).put(cels, ftpMape, vards);
        } catch (const core::Error& e) {
            // the reason names the host and the file, never the password; the next export tries again
            ui::msg().show(TranslateLine(QStringLiteral("my_proc"), QStringLiteral("ExpEdisoftOrder1"),
                                         QStringLiteral("Neizdevās uzkopēt failu uz")) +
                               QLatin1Char(' ') + ftpMape + vards +
                               QStringLiteral(" Edisoft(ExpEdisoftOrder) !!!\n") + e.message(),
                           {}, ui::Icon::Error);
            // Leaving here skips the marking below. The saved copy stays in the report folder, and
            // the next export replaces it.
            return false;
        }
    }
    // Last on purpose: an error thrown by any step above passes this by, so the order stays open
    // for another export.
    AtzimetNosutitu(c, l, DokPasutijums, pasutijums);
    return true;
}
