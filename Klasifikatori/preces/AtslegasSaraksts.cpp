#include "Klasifikatori/preces/AtslegasSaraksts.h"

#include <QStringList>

std::vector<int> AtslegasNoTeksta(const QString& teksts) {
    std::vector<int> r;
    const QStringList dalas = teksts.split(QLatin1Char('|'));
    // the last part follows the last "|" (or there is none): it closes no key
    for (qsizetype i = 0; i + 1 < dalas.size(); ++i) {
        bool ok = false;
        const int k = dalas[i].toInt(&ok);
        if (ok) r.push_back(k);
    }
    return r;
}

QString AtslegasTeksts(const std::vector<int>& atslegas) {
    QString t;
    for (int k : atslegas)
        t += QLatin1Char('|') + QString::number(k) + QLatin1Char('|');
    return t;
}
