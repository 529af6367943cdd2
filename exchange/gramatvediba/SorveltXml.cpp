/*
 * Builds the whole XML text in memory from the table that SheetReader hands over, then encodes it
 * and writes it in one go. Each cell passes through Vertiba, which picks a text form by the cell's
 * type, and then through Aizsargat, which escapes it. The output is opened only after the last
 * record is built, so a workbook that fails to read leaves an earlier result as it was.
 */
#include "exchange/gramatvediba/SorveltXml.h"

#include "platform/core/CodePage.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/office/SheetReader.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString Vertiba(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::UnknownType:
        return {};
    case QMetaType::Double:
        // numbers in the workstation's own form, as the spreadsheet program shows them
        return core::shortestText(v.toDouble());
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd.MM.yyyy"));
    case QMetaType::QDateTime:
        return v.toDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    default:
        return v.toString();
    }
}

// The ampersand has to go first: replaced last, it would turn the "&lt;" made from "<" into
// "&amp;lt;". Quotes stay as they are, since values stand only between tags and not in attributes.
QString Aizsargat(QString t) {
    return t.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
}

} // namespace

QString XLSUzXML(const QString& cels) {
    const QFileInfo ievade(cels);
    if (!ievade.exists()) return {};
    office::SheetTable lapa;
    QString kluda;
    if (!office::SheetReader::readSheet(cels, QString(), lapa, &kluda))
        throw core::Error(
            QStringLiteral("Failu %1 nevar nolasīt, XML netiek veidots !!!\n%2").arg(cels, kluda));
    QString teksts = QStringLiteral("<?xml version='1.0' encoding='Windows-1257'?>\r\n"
                                    "<SORVELT  date='05.07.2019 14:01:23'>\r\n");
    for (qsizetype r = 0; r < lapa.rows.size(); ++r) {
        teksts += QStringLiteral("\t<Record No='%1'>\r\n").arg(r + 1);
        const QVector<QVariant>& rinda = lapa.rows[r];
        for (qsizetype k = 0; k < lapa.fieldNames.size(); ++k) {
            const QString& vards = lapa.fieldNames[k];
            // A row shorter than the title list gives empty elements for its missing cells, so
            // every Record has the same elements in the same order.
            teksts += QStringLiteral("\t\t<") + vards + QLatin1Char('>') +
                      Aizsargat(Vertiba(k < rinda.size() ? rinda[k] : QVariant())) + QStringLiteral("</") +
                      vards + QStringLiteral(">\r\n");
        }
        teksts += QStringLiteral("\t</Record>\r\n");
    }
    teksts += QStringLiteral("</SORVELT>\r\n");
    // the name up to its first point; a name without one gives ".XML"
    const qsizetype punkts = ievade.fileName().indexOf(QLatin1Char('.'));
    const QString izvade = ievade.dir().filePath((punkts < 0 ? QString() : ievade.fileName().left(punkts)) +
                                                 QStringLiteral(".XML"));
    // QSaveFile writes to a temporary file and puts it under the final name only in commit(), so a
    // failed write leaves an existing file of that name untouched.
    QSaveFile f(izvade);
    if (!f.open(QIODevice::WriteOnly) || f.write(core::toCp1257(teksts)) < 0 || !f.commit())
        throw core::Error(QStringLiteral("Failu %1 izveidot neizdevās !!!").arg(izvade));
    return izvade;
}
