/*
 * Asks for a save path and completes its extension.
 */
#include "common/output/EksportaVieta.h"

#include "platform/ui/FileDialogs.h"

#include <QFileInfo>

QString EksportaVieta(const QString& virsraksts, const QString& nosaukums, const QString& filtrs) {
    QString cels = ui::files().saveFile(virsraksts, filtrs, {}, nosaukums);
    if (cels.isEmpty()) return {};
    const QString paplasinajums = QFileInfo(nosaukums).suffix();
    // With "goods.xml" suggested, a typed "list" becomes "list.xml", while "list.txt" stays as
    // chosen.
    if (QFileInfo(cels).suffix().isEmpty() && !paplasinajums.isEmpty())
        cels += QLatin1Char('.') + paplasinajums;
    return cels;
}
