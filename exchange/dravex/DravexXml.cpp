/*
 * Builds the XML of one order or waybill and delivers it to the exchange server.
 * DravexDokumentaXml runs a single query whose rows are the document's lines, takes the header
 * from the first row, then walks the cursor once for the details. SutitPasutijumuXML drives it:
 * check the right to mark, build, save to disk, upload the saved file, mark. An empty result from
 * the builder stops that chain before any file exists.
 */
#include "exchange/dravex/DravexXml.h"
#include "common/data/Valodas.h"
#include "common/epasts/RekinaNosutisana.h"
#include "common/output/ERekins.h"
#include "exchange/dravex/DravexKlients.h"
#include "platform/core/Clock.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/net/FtpClient.h"
#include "platform/ui/Messages.h"
#include "platform/xml/XmlTextWriter.h"
#include <QDir>
#include <QSaveFile>

namespace {

// A column as the workstation shows it: a date as dd.MM.yyyy (and its time when it has one), a number
// in its shortest form with the workstation's separator, an empty column as nothing.
QString vertiba(const db::Field& f, bool datums) {
    // Null is tested before the type, so an empty date gives no text instead of some default date.
    if (f.isNull()) return {};
    if (datums) {
        // Midnight is taken to mean that no time was stored: a value at 14:30 gets " 14:30:00"
        // after its date, while one at 00:00:00 shows the date alone.
        const QDateTime t = f.asDateTime();
        return t.time() == QTime(0, 0) ? t.toString(QStringLiteral("dd.MM.yyyy"))
                                       : t.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    }
    return f.asString();
}

// A null number becomes an empty element, which keeps "not filled in" apart from a stored 0.
QString skaitlis(const db::Field& f) {
    return f.isNull() ? QString() : core::shortestText(f.asDouble());
}

} // namespace

DravexDokuments DravexDokumentaXml(db::Connection& c, int veids, int dokuments) {
    const bool pasutijums = veids == 1;
    // Both queries give their columns the same names (DATUMS, DAUDZUMS, ATLAIDE), so the code
    // below reads either kind alike; a column added for both must match in both. The inner joins
    // repeat the header on every line, and a document without lines returns no row at all.
    // N_DEPART is joined from the left so that an order without a department still comes out, with
    // an empty ClientCode.
    const QString sql =
        pasutijums
            ? QStringLiteral(
                  "SELECT H.NR_PAVADZ, H.PZ_SERIJA, H.DAT_PIEGADE AS DATUMS, H.APM_LIDZ, D.EDISOFT_KODS, "
                  "K.FTP_KLKODS, H.KOPSUMMA, H.PVNSUMMA, G.ARTIKULS, G.ARTIKULS2, G.GNOS, G.MERVIENIBA, "
                  "R.APSTIPRIN_DAUDZ AS DAUDZUMS, R.CENA, R.ATLAIDE AS ATLAIDE, G.NODOKLIS FROM O_PASPAV H "
                  "JOIN O_PASPRC R ON R.ISPASPAV = H.ISN JOIN N_KLPREC G ON G.ISN = R.ISPRECE "
                  "JOIN N_KLIENT K ON K.ISN = H.ISKLIENT LEFT JOIN N_DEPART D ON D.ISN = H.ISNODALA "
                  "WHERE H.ISN = :D ORDER BY R.ISN")
            : QStringLiteral(
                  "SELECT H.NR_PAVADZ, H.PZ_SERIJA, H.DATUMS, H.APM_LIDZ, H.PASUT_NR, H.KOPSUMMA, "
                  "H.PVNSUMMA, "
                  "H.CITAS_IZM, H.CITAS_18, G.ARTIKULS, G.ARTIKULS2, G.GNOS, G.MERVIENIBA, R.DAUDZUMS, "
                  "R.CENA, "
                  "R.PIECENOJ AS ATLAIDE, G.NODOKLIS FROM O_PAVOUT H JOIN O_PRCOUT R ON R.ISPAVOUT = H.ISN "
                  "JOIN N_KLPREC G ON G.ISN = R.ISPRECE JOIN N_KLIENT K ON K.ISN = H.ISKLIENT "
                  "WHERE H.ISN = :D ORDER BY R.ISN");
    db::Query q(c, sql, &c.shared());
    q.setParam(u"D", dokuments);
    q.open();
    // the header comes from the first line; a document without lines has an empty one
    const bool ir = !q.eof();
    QString kods;
    // A waybill without lines has no first row, so its code stays empty and it is refused here
    // like one whose buyer has no code. An order without lines passes and gets an empty header.
    if (!pasutijums) {
        kods = ir ? PavadzimesPartneraKods(c, dokuments) : QString();
        if (kods.isEmpty()) {
            ui::msg().show(
                TranslateLine(QStringLiteral("TolvernFTP"), QStringLiteral("Process1"),
                              QStringLiteral("Nav aizpildīts klienta FTP kods, sūtīšana nenotiks !!!")));
            return {};
        }
    }
    const auto esc = [](const QString& v) { return xml::XmlTextWriter::escape(v, xml::Encoding::Cp1257); };
    QStringList r;
    // The two-argument form of arg fills both places in one pass, so a "%1" inside a product name
    // stays text. Tag names go in unescaped and must therefore be literals.
    const auto el = [&](const char* tags, const QString& v) {
        r << QStringLiteral("<%1>%2</%1>").arg(QLatin1String(tags), esc(v));
    };
    // Reads the row the cursor stands on, so it gives header values only until the loop below
    // moves on.
    const auto h = [&](const char* n, bool datums = false) {
        return ir ? vertiba(q.field(QString::fromLatin1(n)), datums) : QString();
    };
    const auto hs = [&](const char* n) { return ir ? skaitlis(q.field(QString::fromLatin1(n))) : QString(); };
    const QString sakne = pasutijums ? QStringLiteral("ORDER") : QStringLiteral("INVOICE");
    r << QStringLiteral("<?xml version='1.0' encoding='Windows-1257'?>");
    r << QStringLiteral("<%1  date='%2'>")
             .arg(sakne, core::now().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    r << QStringLiteral("<Header>");
    el("DocType", QString::number(pasutijums ? 1 : 2));
    el("DocNo", h("NR_PAVADZ"));
    el("DocSerija", h("PZ_SERIJA"));
    el("DocDate", h("DATUMS", true));
    el("PayDue", h("APM_LIDZ", true));
    if (pasutijums) {
        el("ClientCode", h("EDISOFT_KODS"));
        el("SupplierCode", h("FTP_KLKODS"));
    } else {
        el("OrderNo", h("PASUT_NR"));
        el("ClientCode", kods);
    }
    el("OrderSum", hs("KOPSUMMA"));
    el("OrderVATSum", hs("PVNSUMMA"));
    if (!pasutijums) {
        el("OrderDeliveryCosts", hs("CITAS_IZM"));
        el("OrderDeliveryVat", hs("CITAS_18"));
    }
    r << QStringLiteral("</Header>") << QStringLiteral("<Details>");
    // Taken before the loop, because the file name needs it after the cursor has left the first
    // row.
    const QString numurs = h("NR_PAVADZ") + h("PZ_SERIJA");
    for (; !q.eof(); q.next()) {
        r << QStringLiteral("<Line>");
        el("Article", vertiba(q.field(u"ARTIKULS"), false));
        el("EAN", vertiba(q.field(u"ARTIKULS2"), false));
        el("Name", vertiba(q.field(u"GNOS"), false));
        el("Measure", vertiba(q.field(u"MERVIENIBA"), false));
        el("Quantity", skaitlis(q.field(u"DAUDZUMS")));
        el("Price", skaitlis(q.field(u"CENA")));
        el("Discount", skaitlis(q.field(u"ATLAIDE")));
        el("VAT", skaitlis(q.field(u"NODOKLIS")));
        // Percentages are applied one after the other and nothing is rounded here: price 10,
        // ATLAIDE -10, quantity 2 and NODOKLIS 21 give 10 * 0.9 * 2 * 1.21 = 21.78.
        const double kopa = q.field(u"CENA").asDouble() * (1 + q.field(u"ATLAIDE").asDouble() / 100) *
                            q.field(u"DAUDZUMS").asDouble() * (1 + q.field(u"NODOKLIS").asDouble() / 100);
        el("LineTotal", core::shortestText(kopa));
        r << QStringLiteral("</Line>");
    }
    r << QStringLiteral("</Details>") << QStringLiteral("</%1>").arg(sakne);
    DravexDokuments d;
    d.vards = DrossFailaVards((pasutijums ? QStringLiteral("ORDER_") : QStringLiteral("PZ_")) + numurs +
                              QStringLiteral(".XML"));
    // The text is encoded once, as a whole, into the code page that the XML declaration names and
    // that the escaping was done for; the three have to change together.
    d.saturs = core::toCp1257(r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    return d;
}

QString SutitPasutijumuXML(db::Connection& c, const Lietotajs& l, const DravexKonts& k, int veids,
                           int dokuments, const QString& izvadesMape) {
    if (veids == 1) PrasitAtzimetNosutitu(l, DokPasutijums);
    const DravexDokuments d = DravexDokumentaXml(c, veids, dokuments);
    // Only a refused document has no content: even an order without lines carries its declaration
    // and header tags.
    if (d.saturs.isEmpty()) return {};
    const QString cels = QDir(izvadesMape).filePath(d.vards);
    // QSaveFile writes to a temporary file and puts it in place on commit, so a failed write
    // leaves an earlier file of that name whole. The commit has to come before the upload, which
    // is given the path and not the bytes.
    QSaveFile f(cels);
    if (!f.open(QIODevice::WriteOnly) || f.write(d.saturs) != d.saturs.size() || !f.commit())
        throw core::Error(QStringLiteral("Nevar ierakstīt failu %1: %2").arg(cels, f.errorString()));
    net::FtpSettings s;
    s.host = k.ftpHosts;
    s.port = k.ftpPorts;
    s.user = k.lietotajs;
    s.password = k.parole;
    s.tls = k.ftps;
    s.active = true;
    net::FtpClient(s).put(cels, veids == 1 ? k.pasutijumuMape : k.pavadzimjuMape, d.vards);
    // only an order that reached the server counts as sent; a waybill keeps no mark
    if (veids == 1) AtzimetNosutitu(c, l, DokPasutijums, dokuments);
    return cels;
}
