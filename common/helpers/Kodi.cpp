#include "common/helpers/Kodi.h"
#include "platform/core/Clock.h"
#include "platform/core/Ean.h"

#include <QCryptographicHash>
#include <QDateTime>

namespace {

QString kodiSha1(const QString& teksts) {
    return QString::fromLatin1(QCryptographicHash::hash(teksts.toUtf8(), QCryptographicHash::Sha1).toHex());
}

bool kodiCipars(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// A digit in parity set B ("A"-"J") or C ("a"-"j"); other characters stay.
QChar kodiKopa(QChar c, char pirmais) {
    return kodiCipars(c) ? QChar(pirmais + (c.unicode() - '0')) : c;
}

} // namespace

QString EAN13Svitrkods(const QString& kods) {
    if (kods.size() != 13) return QString();
    static const char* const paritates[] = {"AAAAA", "ABABB", "ABBAB", "ABBBA", "BAABB",
                                            "BBAAB", "BBBAA", "BABAB", "BABBA", "BBABA"};
    const QChar pirmais = kods.at(0);
    const char* paritate = kodiCipars(pirmais) ? paritates[pirmais.unicode() - '0'] : "BBBBB";
    QString r = QStringLiteral("!");
    r += kods.at(1);
    for (int i = 0; i < 5; ++i)
        r += paritate[i] == 'A' ? kods.at(2 + i) : kodiKopa(kods.at(2 + i), 'A');
    r += QLatin1Char('-');
    for (int i = 7; i < 13; ++i)
        r += kodiKopa(kods.at(i), 'a');
    r += QLatin1Char('!');
    return r;
}

QString EANKontrolcipars(const QString& kods) {
    if (kods.size() < 13 || kods.at(12) != QLatin1Char('?')) return kods;
    const int d = core::ean13CheckDigit(kods);
    return d < 0 ? kods : kods.left(12) + QChar('0' + d);
}

void ParolesHash(const QString& parole, QString& sals, QString& hash) {
    if (sals.isEmpty()) {
        const QDateTime tagad = core::now();
        sals = kodiSha1(tagad.date().toString(QStringLiteral("dd.MM.yyyy")) +
                        tagad.time().toString(QStringLiteral("HH:mm:ss")))
                   .left(9);
    }
    QString h = kodiSha1(parole.trimmed());
    h = kodiSha1(sals + h);
    hash = kodiSha1(sals + h);
}
