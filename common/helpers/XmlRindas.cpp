/*
 * Scans the lines by plain substring search with one index that only moves forward: first to the
 * n-th line holding the opening tag, then, for a sub-element, on from that same line.
 */
#include "common/helpers/XmlRindas.h"

namespace {

// The text after `tags` on the line up to the next "</"; empty without one.
QString lidzBeigam(const QString& rinda, const QString& tags) {
    const qsizetype no = rinda.indexOf(tags) + tags.size();
    const qsizetype lidz = rinda.indexOf(QLatin1String("</"), no);
    return lidz < 0 ? QString() : rinda.mid(no, lidz - no);
}

} // namespace

QString XMLRindasVertiba(const QStringList& rindas, const QString& elements, int n, int m,
                         const QString& apaksElements) {
    const QString sakums = QLatin1Char('<') + elements + QLatin1Char('>');
    int skaits = 0;
    qsizetype i = 0;
    for (; i < rindas.size(); ++i)
        if (rindas[i].contains(sakums) && ++skaits == n) break;
    // An n below 1 would never match the count, so it ends here like a missing element.
    if (n < 1 || i >= rindas.size()) return {};
    if (apaksElements.isEmpty()) return lidzBeigam(rindas[i], sakums);
    const QString beigas = QStringLiteral("</") + elements + QLatin1Char('>');
    const QString apaks = QLatin1Char('<') + apaksElements + QLatin1Char('>');
    int apaksSkaits = 0;
    for (; i < rindas.size(); ++i) {
        // Tested before the inner tag, so a sub-element sharing its line with the closing tag is
        // not found.
        if (rindas[i].contains(beigas)) return {};
        if (rindas[i].contains(apaks) && ++apaksSkaits == m) return lidzBeigam(rindas[i], apaks);
    }
    return {};
}
