/*
 * Encodes text lines into bytes and writes them through QSaveFile, which touches the target only
 * on commit.
 */
#include "common/output/KasesFaili.h"
#include "platform/core/CodePage.h"
#include <QSaveFile>

QByteArray KasesFailaBaiti(const QStringList& rindas) {
    QByteArray b;
    for (const QString& r : rindas)
        b += core::toCp1257(r) + "\r\n";
    return b;
}

bool RakstitKasesFailu(const QString& cels, const QStringList& rindas, QString* kluda) {
    const QByteArray b = KasesFailaBaiti(rindas);
    QSaveFile f(cels);
    // Leaving without commit() discards the temporary file, so a short write keeps the old target.
    if (f.open(QIODevice::WriteOnly) && f.write(b) == b.size() && f.commit()) return true;
    if (kluda) *kluda = f.errorString();
    return false;
}
