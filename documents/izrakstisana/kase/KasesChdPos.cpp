#include "documents/izrakstisana/kase/KasesChdPos.h"
#include <QDir>

namespace {

// Replaces the eight characters after the marker's first occurrence, inside the argument that
// holds it (fewer when the argument ends sooner).
void aizvietot(QStringList& argumenti, const QString& zime, const QString& vertiba) {
    for (QString& a : argumenti) {
        const int i = a.indexOf(zime);
        if (i < 0) continue;
        a.replace(i + int(zime.size()), 8, vertiba);
        return;
    }
}

} // namespace

ChdPosKomanda ChdPosSablonaKomanda(const QString& rinda, const QString& numurs, const QString& datums) {
    ChdPosKomanda r;
    for (const QChar z : QStringLiteral("|&;<>`$"))
        if (rinda.contains(z)) {
            r.kluda = QStringLiteral("Komandu šablona NOKASE_ET.BAT rindā ir zīme \"%1\", rinda netiek "
                                     "izpildīta:\n%2")
                          .arg(z)
                          .arg(rinda);
            return r;
        }
    QString a;
    bool pedinas = false, ir = false;
    for (const QChar z : rinda) {
        if (z == u'"') {
            pedinas = !pedinas;
            ir = true;
        } else if (z.isSpace() && !pedinas) {
            if (ir) r.argumenti << a;
            a.clear();
            ir = false;
        } else {
            a += z;
            ir = true;
        }
    }
    if (ir) r.argumenti << a;
    aizvietot(r.argumenti, QStringLiteral("-d="), datums);
    aizvietot(r.argumenti, QStringLiteral("-dt="), datums);
    aizvietot(r.argumenti, QStringLiteral("-m:"), numurs);
    if (r.argumenti.isEmpty())
        r.kluda = QStringLiteral("Komandu šablona NOKASE_ET.BAT pirmā rinda ir tukša.");
    return r;
}

QStringList ChdPosArgumenti(const QString& numurs, const QString& datums, const QString& izvade) {
    return {QStringLiteral("-m:") + numurs, QStringLiteral("-d=") + datums, QStringLiteral("-o:") + izvade,
            QStringLiteral("-ve"), QStringLiteral("-p:1257")};
}

QString ChdPosRinda(const QString& mape, const QStringList& argumenti) {
    return u'"' + QDir::toNativeSeparators(QDir(mape).filePath(QStringLiteral("readsales.exe"))) + u'"' +
           u' ' + argumenti.join(u' ');
}
