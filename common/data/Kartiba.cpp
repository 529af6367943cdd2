/*
 * Splits a stored sort text with one regular expression and rebuilds it from the caller's map.
 */
#include "common/data/Kartiba.h"
#include <QRegularExpression>

QString VienasKolonnasKartiba(const QString& teksts, const QHash<QString, QString>& kolonnas,
                              bool arVirzienu) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*([A-Za-z0-9_.]+)(?:\\s+(ASCENDING|DESCENDING))?\\s*$"));
    const auto m = re.match(teksts);
    if (!m.hasMatch() || (arVirzienu && m.captured(2).isEmpty())) return {};
    // The lookup is case-sensitive, as is the pattern: "gnos" misses a key "GNOS", and "GNOS
    // descending" has already failed to match.
    const auto it = kolonnas.constFind(m.captured(1));
    if (it == kolonnas.cend()) return {};
    return *it + (m.captured(2).isEmpty() ? QString() : QLatin1Char(' ') + m.captured(2));
}
