#include "documents/izrakstisana/kase/KasesRiks.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include <QDir>

QString KasesIestatijums(const char* vertiba) {
    reg::RegKey k;
    if (!k.openKey(QLatin1String(kKasesAtslega), false) || !k.valueExists(QLatin1String(vertiba))) return {};
    return k.readString(QLatin1String(vertiba)).trimmed();
}

void KasesRiksPalaist(const QString& mape, const QString& fails, const QStringList& argumenti) {
    const QString cels = QDir(mape).filePath(fails);
    const QString riks = KasesIestatijums(kKasesRiks);
    if (riks.isEmpty())
        proc::run(cels, argumenti, -1, mape);
    else
        proc::run(riks, QStringList{cels} + argumenti, -1, mape);
}

QList<int> KasesNeapstiprinatieKonti() {
    QList<int> r;
    for (const QString& x : KasesIestatijums(kKasesNeapstKonti).split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int n = x.trimmed().toInt(&ok);
        if (ok) r << n;
    }
    return r.isEmpty() ? QList<int>{142, 143} : r;
}
