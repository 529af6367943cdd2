/*
 * Collects a document's lines in memory and turns them into bytes in one go, beside the helpers
 * that format dates, sums, prices and rates for it.
 */
#include "common/output/EdiRakstisana.h"
#include "common/helpers/Teksti.h"
#include "platform/core/NumberFormat.h"
#include "platform/core/Rounding.h"
#include "platform/xml/XmlTextWriter.h"

namespace {

QString fiksets(double v, int zimes) {
    double r = core::roundHalfAway(v, zimes);
    // At two decimals -0.004 rounds to a negative zero, which compares equal to 0 and is replaced,
    // so the text is 0.00 and not -0.00.
    if (r == 0) r = 0; // no minus sign on a zero
    return QString::number(r, 'f', zimes).replace(QLatin1Char('.'), core::decimalSeparator());
}

} // namespace

void EdiDokuments::rinda(int atkape, const QString& teksts) {
    m_rindas << QString(atkape, QLatin1Char(' ')) + teksts;
}

void EdiDokuments::vertiba(int atkape, const QString& tags, const QString& v) {
    // Both values go into one arg call, so a "%1" inside the value is not taken for a placeholder.
    rinda(atkape, QStringLiteral("<%1>%2</%1>").arg(tags, xml::XmlTextWriter::escape(v)));
}

void EdiDokuments::nosaukums(int atkape, const QString& tags, const QString& v) {
    vertiba(atkape, tags, XMLSpeczimesUzBlankiem(v));
}

QByteArray EdiDokuments::baiti() const {
    return "\xEF\xBB\xBF" + (m_rindas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QString EdiDatums(const QDateTime& d) {
    return d.isValid() ? d.date().toString(QStringLiteral("yyyy-MM-dd")) : QStringLiteral("1899-12-30");
}

QString EdiSumma(double v) {
    return fiksets(v, 2);
}

QString EdiCena(double v) {
    return fiksets(v, 4);
}

QString EdiLikme(double v) {
    return core::shortestText(v);
}
