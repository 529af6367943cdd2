/*
 * Turns one stored waybill into invoice XML and holds the folder, file name and writing helpers
 * that other exports use too. EksportetIzrakstXml builds the bytes first, so a waybill that is not
 * found throws before the user is asked for a folder or one is stored. It then settles the folder,
 * makes the file name from the waybill number and writes the file.
 */
#include "documents/izrakstisana/importi/IzrakstXml.h"

#include "common/helpers/Teksti.h"
#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>

namespace {

// The value goes into a quoted attribute, so it is escaped here and callers pass it raw; escaping
// it beforehand would do it twice. `tabi` is the depth in tabs.
QString ixElements(int tabi, const char* vards, const QString& vertiba) {
    return QString(tabi, QLatin1Char('\t')) + QLatin1Char('<') + QLatin1String(vards) +
           QStringLiteral(" Value=\"") + XMLEntitijas(vertiba) + QStringLiteral("\"/>");
}

QString ixSkaitlis(const db::Query& q, const char* lauks) {
    return core::shortestText(q.field(QString::fromLatin1(lauks)).asDouble());
}

const QString ixAtslega = QStringLiteral("\\IzrakstOrder");

} // namespace

QByteArray IzrakstXml(db::Connection& c, qint64 pavadzime) {
    db::Query g(c, QStringLiteral("SELECT DATUMS, NR_PAVADZ, PIECENOJ FROM O_PAVOUT WHERE ISN = :K"));
    g.setParam(u"K", pavadzime);
    g.open();
    if (g.eof()) throw core::Error(QStringLiteral("Pavadzīme nav atrasta."));
    QStringList r;
    // The encoding declared here must agree with the conversion at the end of this method, or a
    // reader would misread the Latvian letters.
    r << QStringLiteral("<?xml version=\"1.0\" encoding=\"windows-1257\" ?>")
      << QStringLiteral("<INVOICE Version=\" eDocument for ShoppinG-4 1.0\">") << QStringLiteral("\t<HEAD>")
      << ixElements(2, "REGDATE", g.field(u"DATUMS").asDate().toString(QStringLiteral("yyyy-MM-dd")))
      << ixElements(2, "INVOICENR", g.field(u"NR_PAVADZ").asString())
      << ixElements(2, "DISCOUNT", ixSkaitlis(g, "PIECENOJ"))
      << QStringLiteral("\t\t<CURRENCY Name=\"EUR\" Course=\"1\"/>") << QStringLiteral("\t</HEAD>")
      << QStringLiteral("\t<GOODS>");
    db::Query q(c,
                QStringLiteral("SELECT N_KLPREC.GNOS, O_PRCOUT.DAUDZUMS, O_PRCOUT.CENA, O_PRCOUT.NODOKLIS, "
                               "O_PRCOUT.PIECENOJ, N_KLPREC.ARTIKULS, N_KLPREC.ARTIKULS3 FROM N_KLPREC JOIN "
                               "O_PRCOUT ON O_PRCOUT.ISPRECE = N_KLPREC.ISN WHERE O_PRCOUT.ISPAVOUT = :K"));
    q.setParam(u"K", pavadzime);
    for (q.open(); !q.eof(); q.next()) {
        // All four values go into one arg call: a "%2" inside a goods name stays as it is, while
        // chained calls would replace it with the price.
        r << QStringLiteral("\t\t<ITEM Name=\"%1\" Price=\"%2\" Discount=\"%3\" Tax=\"%4\">")
                 .arg(XMLAizsargat(q.field(u"GNOS").asString()), XMLEntitijas(ixSkaitlis(q, "CENA")),
                      XMLEntitijas(ixSkaitlis(q, "PIECENOJ")), XMLEntitijas(ixSkaitlis(q, "NODOKLIS")))
          << ixElements(3, "QUANTITY", ixSkaitlis(q, "DAUDZUMS"))
          << ixElements(3, "BARCOD", q.field(u"ARTIKULS").asString())
          << ixElements(3, "ARTICLE_3", q.field(u"ARTIKULS3").asString()) << QStringLiteral("\t\t</ITEM>");
    }
    r << QStringLiteral("\t</GOODS>") << QStringLiteral("</INVOICE>");
    return core::toCp1257(r.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

QString IzrakstFailaVards(const QString& numurs) {
    QString n = numurs.trimmed();
    // Control characters are replaced along with the reserved ones: "12/34" becomes "12_34".
    for (QChar& ch : n)
        if (QStringLiteral("/\\:*?\"<>|").contains(ch) || ch.unicode() < 32) ch = QLatin1Char('_');
    // "." and ".." name folders and an empty text names nothing, so each of them becomes "_".
    if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String("..")) n = QStringLiteral("_");
    return n;
}

QString IzrakstXmlFails(const QString& numurs) {
    return IzrakstFailaVards(numurs) + QStringLiteral(".xml");
}

QString EksportetIzrakstXml(db::Connection& c, qint64 pavadzime,
                            const std::function<QString()>& jautatFailu) {
    const QByteArray dati = IzrakstXml(c, pavadzime);
    const QString mape = IzrakstEksportaMape(QStringLiteral("Katalogs_XML"), jautatFailu);
    if (mape.isEmpty()) return {};
    const QString numurs = db::scalar<QString>(
        c, QStringLiteral("SELECT NR_PAVADZ FROM O_PAVOUT WHERE ISN = :K"), {{"K", pavadzime}}, QString());
    const QString cels = QDir(mape).filePath(IzrakstXmlFails(numurs));
    IzrakstRakstitFailu(cels, dati);
    return cels;
}

QString IzrakstEksportaMape(const QString& vertiba, const std::function<QString()>& jautatFailu) {
    reg::RegKey rk;
    rk.openKey(reg::root() + ixAtslega, true);
    QString mape = rk.readString(vertiba);
    if (mape.isEmpty()) {
        // A missing callback counts as a cancelled question.
        const QString fails = jautatFailu ? jautatFailu() : QString();
        if (fails.isEmpty()) return {};
        // Only the folder of the chosen file is kept; its name is dropped, since each export makes
        // its own. Later exports with the same `vertiba` no longer ask.
        mape = QFileInfo(fails).absolutePath();
        rk.writeString(vertiba, mape);
    }
    return mape;
}

void IzrakstRakstitFailu(const QString& cels, const QByteArray& dati) {
    QSaveFile f(cels);
    // QSaveFile writes to a temporary file and puts it in place of the target only on commit. A
    // short write stops before that, so the old file stays.
    if (!f.open(QIODevice::WriteOnly) || f.write(dati) != dati.size() || !f.commit())
        throw core::Error(QStringLiteral("Neizdevās ierakstīt failu %1: %2")
                              .arg(QDir::toNativeSeparators(cels), f.errorString()));
}
