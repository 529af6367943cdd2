/*
 * Turns one saved sales waybill into an XML invoice file. The writing function first reads header,
 * issuer and goods lines through three queries, summing the lines before their totals are needed,
 * and then writes the elements from top to bottom. The exporting function wraps it: it finds the
 * target folder in the register's settings or from the callback, builds the file name from the
 * waybill number, and stores a newly chosen folder once the file is written. Nothing is kept in
 * memory between calls; the settings key is the shared state.
 */
#include "documents/izrakstisana/importi/InvoiceImport.h"
#include "common/output/Sumlat.h"
#include "documents/izrakstisana/importi/IzrakstXml.h"
#include "platform/core/Error.h"
#include "platform/core/Rounding.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/xml/XmlTextWriter.h"
#include <QDir>
#include <QFileInfo>

namespace {

// One key holds both the optional host names and the export folder, so changing it moves both.
const QString iiAtslega = QStringLiteral("\\IzrakstOrder");

// "0.00" with a point: the portal reads the file, not the workstation's settings.
QString iiSkaitlis(double v) {
    // Rounding comes before formatting, so 'f' merely pads: 1234.5 gives "1234.50", without group
    // separators.
    return QString::number(core::roundHalfEven(v, 2), 'f', 2);
}

// An invalid date gives empty text, so a waybill without a payment deadline gets an empty element
// here, not an exception.
QString iiDatums(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

// The two hosts of the schema's namespace and location, kept with the register's settings.
QString iiHosts(const char* vertiba, const char* noklusetais) {
    reg::RegKey k;
    // A value that is missing, or blank after trimming, falls through to the built-in host, so
    // clearing the setting restores the default.
    if (k.openKey(reg::root() + iiAtslega, false) && k.valueExists(QString::fromLatin1(vertiba))) {
        const QString v = k.readString(QString::fromLatin1(vertiba)).trimmed();
        if (!v.isEmpty()) return v;
    }
    return QString::fromLatin1(noklusetais);
}

} // namespace

// Both the missing-waybill check and the reading of lines come before the writer is created, so a
// failure there leaves the target path untouched. The elements are written in a fixed nesting: the
// number given to open() and close() is the depth, and the two must agree for a well-formed
// indent.
void RakstitInvoiceImport(db::Connection& c, qint64 pavadzime, const QString& cels) {
    // The fields are read by position further down, so a new column belongs at the end of the
    // list. Counting from 0, 5 to 8 are the sums, 9 to 14 the client, 15 and 16 its bank, 17 the
    // delivery unit. LEFT JOINs keep the header when client, bank or unit is absent; their fields
    // are then null.
    db::Query g(
        c, QStringLiteral(
               "SELECT P.NR_PAVADZ, P.PZ_SERIJA, P.DATUMS, P.APM_LIDZ, P.KOMENTARS, P.BEZPVNSUMMA, "
               "P.PVNSUMMA, P.KOPSUMMA, P.CITAS_IZM, K.GNOS, K.REGNR, K.PVNKODS, K.ADRESE, K.PASTINDEKS, "
               "K.KONTS, B.KODS, B.GNOS, S.KODS FROM O_PAVOUT P LEFT JOIN N_KLIENT K ON K.ISN = "
               "P.ISKLIENT LEFT JOIN N_BANKA B ON B.ISN = K.ISBANKA LEFT JOIN N_KL_STRV S ON S.ISN = "
               "P.ISKLSTRV WHERE P.ISN = :K"));
    g.setParam(u"K", pavadzime);
    g.open();
    if (g.eof()) throw core::Error(QStringLiteral("Pavadzīme nav atrasta."));
    auto t = [&](int i) { return g.field(i).asString(); };
    auto s = [&](int i) { return g.field(i).asDouble(); };
    const QDate datums = g.field(2).asDate();

    // The issuer is the row of N_ISI with the lowest ISN; later rows are ignored.
    db::Query f(
        c, QStringLiteral("SELECT FIRST 1 ISIORGNOS, ISIREGNR, ISINOD_NR, ISIORGADR, ISIORGTEL, "
                          "ISINORREKINS, ISIBANKKODS, ISIBANKNOS, ISIIZRPAVHEAD FROM N_ISI ORDER BY ISN"));
    f.open();
    // With no issuer row these fields read as empty text, and the file is still written with empty
    // supplier elements.
    auto ft = [&](int i) { return f.eof() ? QString() : f.field(i).asString(); };

    struct Rinda {
        double daudzums, cena, nodoklis;
        QString artikuls, nosaukums, mervieniba;
    };
    std::vector<Rinda> rindas;
    double bezAtlaides = 0;
    {
        // The lines are held in memory because the document sums, written before the rows, need
        // the first line's rate and the total gathered here. ORDER BY L.ISN fixes which line is
        // first and the row numbering.
        db::Query l(c,
                    QStringLiteral("SELECT L.DAUDZUMS, L.CENA, L.NODOKLIS, L.SKONTO_ATL, G.ARTIKULS, G.GNOS, "
                                   "G.MERVIENIBA FROM O_PRCOUT L JOIN N_KLPREC G ON G.ISN = L.ISPRECE WHERE "
                                   "L.ISPAVOUT = :K ORDER BY L.ISN"));
        l.setParam(u"K", pavadzime);
        for (l.open(); !l.eof(); l.next()) {
            const Rinda r{l.field(0).asDouble(), l.field(1).asDouble(), l.field(2).asDouble(),
                          l.field(4).asString(), l.field(5).asString(), l.field(6).asString()};
            // Raises the line's value by its SKONTO_ATL percent: CENA 10, DAUDZUMS 3 and
            // SKONTO_ATL 5 add 10 * 3 * 1.05 = 31.5. Column 3 is used just here and is not kept in
            // Rinda.
            bezAtlaides += r.cena * r.daudzums * (1 + l.field(3).asDouble() / 100);
            rindas.push_back(r);
        }
    }

    // The same string serves as default namespace and as the first half of xsi:schemaLocation.
    // That attribute is a pair of namespace and file location parted by a space, and a validator
    // matches it to the elements by the namespace, so both uses must stay identical.
    const QString ns = iiHosts("LumbraNamespaceHost", "https://ivis.gov.lv") +
                       QStringLiteral("/XMLSchemas/100028/InvoiceImport/v1-0");
    const QString xsd = iiHosts("LumbraSchemaHost", "https://epakalpojumi.lv") +
                        QStringLiteral("/XMLSchemas/RDVIS/Invoices/InvoiceImport/1.0/InvoiceImport.xsd");
    xml::XmlTextWriter w(cels, xml::Encoding::Utf8, QStringLiteral("\t"));
    w.byteOrderMark();
    w.declaration(true);
    w.open(0, QStringLiteral("InvoiceImport"),
           {{"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
            {"xsi:schemaLocation", ns + QLatin1Char(' ') + xsd},
            {"xmlns", ns}});
    w.open(1, QStringLiteral("FileHeader"));
    // The stamp is made from the waybill's date and a constant, not from the clock, so exporting
    // the same waybill again gives the same value.
    w.element(2, QStringLiteral("Timestamp"),
              datums.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral("161000000"));
    w.element(2, QStringLiteral("From"), QStringLiteral("Kalnavo"));
    w.element(2, QStringLiteral("Version"), QStringLiteral("1.0"));
    w.close(1, QStringLiteral("FileHeader"));
    w.open(1, QStringLiteral("InvoiceSet"));
    w.element(2, QStringLiteral("InvoiceId"), QString::number(pavadzime));
    w.element(2, QStringLiteral("CREorDEBorADV"), QStringLiteral("DEB"));
    // Series, notes and post code are left out when empty, while the other text elements are
    // written even if they have no content.
    if (!t(1).isEmpty()) w.element(2, QStringLiteral("DocSer"), t(1));
    w.element(2, QStringLiteral("DocNo"), t(0));
    w.element(2, QStringLiteral("DocName"), ft(8).isEmpty() ? QStringLiteral("Rēķins") : ft(8));
    w.element(2, QStringLiteral("DocDate"), iiDatums(datums));
    w.element(2, QStringLiteral("VatType"), QStringLiteral("Added"));
    w.element(2, QStringLiteral("PaymDeadline"), iiDatums(g.field(3).asDate()));
    if (!t(4).isEmpty()) w.element(2, QStringLiteral("Notes"), t(4));

    w.open(2, QStringLiteral("SupplierSet"));
    w.element(3, QStringLiteral("Name"), ft(0));
    w.element(3, QStringLiteral("LegalId"), ft(1));
    w.element(3, QStringLiteral("VatId"), ft(2));
    w.element(3, QStringLiteral("Address"), ft(3));
    w.element(3, QStringLiteral("CountryCode"), QStringLiteral("LV"));
    w.element(3, QStringLiteral("ContactPhone"), ft(4));
    w.open(3, QStringLiteral("AccSet"));
    w.element(4, QStringLiteral("AccNo"), ft(5));
    w.element(4, QStringLiteral("BCode"), ft(6));
    w.element(4, QStringLiteral("BName"), ft(7));
    w.close(3, QStringLiteral("AccSet"));
    w.close(2, QStringLiteral("SupplierSet"));

    w.open(2, QStringLiteral("CustomerSet"));
    w.element(3, QStringLiteral("Name"), t(9));
    w.element(3, QStringLiteral("LegalId"), t(10));
    w.element(3, QStringLiteral("VatId"), t(11));
    w.element(3, QStringLiteral("Address"), t(12));
    if (!t(13).isEmpty()) w.element(3, QStringLiteral("PostCode"), t(13));
    w.element(3, QStringLiteral("CountryCode"), QStringLiteral("LV"));
    w.open(3, QStringLiteral("AccSet"));
    w.element(4, QStringLiteral("AccNo"), t(14));
    w.element(4, QStringLiteral("BCode"), t(15));
    w.element(4, QStringLiteral("BName"), t(16));
    w.close(3, QStringLiteral("AccSet"));
    w.close(2, QStringLiteral("CustomerSet"));

    // The beneficiary is the same client as in CustomerSet; what it adds is the delivery unit's
    // code from the header.
    w.open(2, QStringLiteral("BenSet"));
    w.element(3, QStringLiteral("Name"), t(9));
    w.element(3, QStringLiteral("LegalId"), t(10));
    w.element(3, QStringLiteral("Address"), t(12));
    w.element(3, QStringLiteral("CountryCode"), QStringLiteral("LV"));
    w.element(3, QStringLiteral("DepartmentId"), t(17));
    w.close(2, QStringLiteral("BenSet"));

    w.open(2, QStringLiteral("DocSumsSet"));
    w.element(3, QStringLiteral("DocCy"), QStringLiteral("EUR"));
    // The gap between the raised line total and the header's net sum, with CITAS_IZM added back.
    // For a line total of 31.5, BEZPVNSUMMA 32 and CITAS_IZM 2 the result is 31.5 - 32 + 2 =
    // "1.50".
    w.element(3, QStringLiteral("Discount"), iiSkaitlis(bezAtlaides - s(5) + s(8)));
    w.open(3, QStringLiteral("VatSumSet"));
    w.element(4, QStringLiteral("SumWoVat"), iiSkaitlis(s(5)));
    // The document's rate is that of the first line. The empty test is needed because front() on
    // an empty vector is undefined; a waybill without lines gets "0.00".
    w.element(4, QStringLiteral("VatRate"), iiSkaitlis(rindas.empty() ? 0 : rindas.front().nodoklis));
    w.element(4, QStringLiteral("VatDoesntApply"), QStringLiteral("NO"));
    w.element(4, QStringLiteral("VatSum"), iiSkaitlis(s(6)));
    w.close(3, QStringLiteral("VatSumSet"));
    w.element(3, QStringLiteral("SumToPay"), iiSkaitlis(s(7)));
    w.element(3, QStringLiteral("SumToPayInWords"), SumLat(s(7), QString(), QString()));
    w.close(2, QStringLiteral("DocSumsSet"));

    int nr = 0;
    for (const Rinda& r : rindas) {
        w.open(2, QStringLiteral("DocRowSet"));
        w.element(3, QStringLiteral("RowNo"), QString::number(++nr));
        w.element(3, QStringLiteral("RowType"), QStringLiteral("Item"));
        w.element(3, QStringLiteral("NomCode"), r.artikuls);
        w.element(3, QStringLiteral("NomName"), r.nosaukums);
        w.open(3, QStringLiteral("DocRowSumsSet"));
        w.element(4, QStringLiteral("Amount"), iiSkaitlis(r.daudzums));
        w.element(4, QStringLiteral("Price"), iiSkaitlis(r.cena));
        w.element(4, QStringLiteral("Measurement"), r.mervieniba);
        w.open(4, QStringLiteral("VatSumSet"));
        // The product is taken from the unrounded price and rounded afterwards: 10 pieces at 1.234
        // give "12.34", although Price shows "1.23". RowSum below repeats this sum, so it too is
        // without VAT.
        w.element(5, QStringLiteral("SumWoVat"), iiSkaitlis(r.daudzums * r.cena));
        w.element(5, QStringLiteral("VatRate"), iiSkaitlis(r.nodoklis));
        w.element(5, QStringLiteral("VatDoesntApply"), QStringLiteral("NO"));
        w.close(4, QStringLiteral("VatSumSet"));
        w.element(4, QStringLiteral("RowSum"), iiSkaitlis(r.daudzums * r.cena));
        w.close(3, QStringLiteral("DocRowSumsSet"));
        w.close(2, QStringLiteral("DocRowSet"));
    }
    w.close(1, QStringLiteral("InvoiceSet"));
    w.close(0, QStringLiteral("InvoiceImport"));
    // Comes after the root element is closed; an exception on the way leaves the function before
    // this call.
    w.commit();
}

// Settles folder, name, writing and remembering in that order. The callback is asked just when no
// folder is stored, so later exports run without a question.
QString EksportetInvoiceImport(db::Connection& c, qint64 pavadzime,
                               const std::function<QString()>& jautatFailu) {
    reg::RegKey rk;
    rk.openKey(reg::root() + iiAtslega, true);
    QString mape = rk.valueExists(QStringLiteral("Katalogs_Lumbra"))
                       ? rk.readString(QStringLiteral("Katalogs_Lumbra"))
                       : QString();
    bool jauna = false;
    if (mape.isEmpty()) {
        // An unset std::function throws when called, so it is tested first and treated like a
        // cancelled choice.
        const QString fails = jautatFailu ? jautatFailu() : QString();
        if (fails.isEmpty()) return {};
        // Just the folder of the chosen file is used; its name is replaced by one built from the
        // waybill number.
        mape = QFileInfo(fails).absolutePath();
        jauna = true;
    }
    // An unknown waybill gives an empty number here and is refused by RakstitInvoiceImport, before
    // a file is made.
    const QString numurs = db::scalar<QString>(
        c, QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = :K"), {{"K", pavadzime}}, QString());
    const QString cels = QDir(mape).filePath(IzrakstXmlFails(numurs));
    RakstitInvoiceImport(c, pavadzime, cels);
    // Stored after the write, so a folder where writing threw is not remembered and the next
    // export asks again.
    if (jauna) rk.writeString(QStringLiteral("Katalogs_Lumbra"), mape);
    return cels;
}
