#include "common/epasts/RekinaSablons.h"
#include "common/data/SakumaFaili.h"
#include "platform/registry/RegKey.h"
#include <QDir>
#include <QFile>

QString RekinaSablonaMape() {
    return SakumaMape();
}

QString RekinaSablonaCels() {
    return QDir(RekinaSablonaMape()).filePath(QStringLiteral("RekinsSablons.txt"));
}

QString RekinaSablonaTeksts() {
    QFile f(RekinaSablonaCels());
    // a letter is a few lines; anything far larger is not one
    if (!f.open(QIODevice::ReadOnly) || f.size() > 1024 * 1024) return {};
    QString t;
    for (const QString& rinda : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        QString r = rinda;
        if (r.endsWith(QLatin1Char('\r'))) r.chop(1);
        t += r + QLatin1Char('\n');
    }
    // the split leaves one empty piece after a final line break
    if (t.endsWith(QStringLiteral("\n\n"))) t.chop(1);
    return t;
}
