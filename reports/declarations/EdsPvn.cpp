/*
 * Turns the firm's and partners' stored values into the text the VAT appendices' files need, and
 * writes the head those files share. The small converters are pure functions, and EdsPvnGalva uses
 * one of them for the firm's own number. It leaves the root element open, so the caller goes on
 * with its own parts and then closes the root.
 */
#include "reports/declarations/EdsPvn.h"

#include "platform/core/NumberFormat.h"
#include "platform/xml/XmlTextWriter.h"

std::pair<QString, QString> EdsPvnNumurs(const QString& pvnKods, int robeza) {
    // The length is taken before trimming, and a code of exactly `robeza` characters stays whole.
    // With a limit of 11, "LV12345678901" (13) gives "LV" and "12345678901", while "12345678901"
    // gives no country.
    if (pvnKods.size() > robeza) return {pvnKods.left(2), pvnKods.mid(2).trimmed()};
    return {QString(), pvnKods};
}

QString EdsNmrKods(const QString& isinodNr) {
    return isinodNr.size() > 12 ? isinodNr.mid(2).trimmed() : isinodNr;
}

QString EdsNosaukums(const QString& nosaukums) {
    QString s = nosaukums;
    return s.replace(QLatin1Char('&'), QLatin1Char('_'));
}

QString EdsSumma(double summa) {
    return core::formatFloat(u"0.00", summa, QLatin1Char('.'));
}

QString EdsDatums(const QDate& datums) {
    const QDate d = datums.isValid() ? datums : QDate(1899, 12, 30);
    // the ISO form is this one for every four-digit year, without reading a format for each date
    if (d.year() >= 1000 && d.year() <= 9999) return d.toString(Qt::ISODate);
    // Reached only for years outside 1000 to 9999.
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

void EdsPvnGalva(xml::XmlTextWriter& w, const EdsFirma& f, int gads) {
    w.declaration(true);
    w.openSpread(0, QStringLiteral("DokPVNv4"),
                 {{QStringLiteral("xmlns:xsi"), QStringLiteral("http://www.w3.org/2001/XMLSchema-instance")},
                  {QStringLiteral("xmlns:xsd"), QStringLiteral("http://www.w3.org/2001/XMLSchema")}});
    w.element(2, QStringLiteral("ParskGads"), QString::number(gads));
    w.element(2, QStringLiteral("NmrKods"), EdsNmrKods(f.nodoklaNr));
    w.element(1, QStringLiteral("Epasts"), f.epasts);
    w.element(2, QStringLiteral("Talrunis"), f.telefons);
    w.element(1, QStringLiteral("SummaParm"), QStringLiteral("0"));
    w.element(1, QStringLiteral("ParmaksUzKontu"), QStringLiteral("false"));
    w.element(1, QStringLiteral("ParmaksUzKontuSumma"), QStringLiteral("0"));
    w.element(1, QStringLiteral("IbanNumurs"), f.konts);
    w.open(1, QStringLiteral("PVN"));
    // Each row is written as a zero, in this order; no figure of the firm's return enters the
    // block.
    for (const char* r :
         {"R41", "R411", "R42", "R43", "R46", "R47", "R48", "R481", "R482", "R49", "R50", "R51", "R52",
          "R53", "R54",  "R55", "R56", "R57", "R61", "R62", "R63",  "R64",  "R65", "R66", "R67"})
        w.element(4, QString::fromLatin1(r), QStringLiteral("0.00"));
    w.close(2, QStringLiteral("PVN"));
}
