/*
 * Interprets a typed path as an export folder, first purely as text and then, for a run, with the
 * demand that the folder exists.
 */
#include "exchange/gramatvediba/EksportaMape.h"

#include "platform/core/Error.h"

#include <QDir>
#include <QFileInfo>

QString EksportaMapesTeksts(const QString& teksts) {
    QString t = teksts.trimmed();
    if (t.isEmpty()) return {};
    t.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QFileInfo f(t);
    // A folder that exists is recognised before the extension is looked at, so "exp.old" stays
    // itself when it is a folder, while "exp/Grals.xml" gives "exp".
    if (t.endsWith(QLatin1Char('/')) || f.isDir() || f.suffix().isEmpty()) return QDir::cleanPath(t);
    return f.path();
}

QString EksportaMape(const QString& teksts) {
    const QString mape = EksportaMapesTeksts(teksts);
    if (mape.isEmpty()) throw core::Error(QStringLiteral("Nav ievadīts saglabāšanas katalogs !!!"));
    if (!QFileInfo(mape).isDir())
        throw core::Error(QStringLiteral("Katalogs %1 nav atrasts, eksports nenotiks !!!")
                              .arg(QDir::toNativeSeparators(mape)));
    return mape;
}
