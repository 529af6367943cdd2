/*
 * Returns the path of a layout file, from the usual folder when it is there, otherwise from the
 * user's answer to a file question.
 */
#include "common/logi/IzkartojumaFails.h"
#include "common/data/SakumaFaili.h"
#include "common/data/Valodas.h"
#include "platform/ui/FileDialogs.h"
#include <QFileInfo>

QString IzkartojumaFails(const QString& vards) {
    const QString cels = SakumaFails(vards);
    // A folder of that name does not count as a file, so it leads to the question too.
    if (QFileInfo(cels).isFile()) return cels;
    return ui::files().openFile(TranslateLine(QStringLiteral("Uzlimes"), QStringLiteral("IzkartojumaFails1"),
                                              QStringLiteral("Kur atrodas uzlīmju fails (%1) ?"), {vards}),
                                TranslateLine(QStringLiteral("Uzlimes"), QStringLiteral("IzkartojumaFails2"),
                                              QStringLiteral("QR2 faili (*.qr2 *.QR2)")),
                                SakumaMape());
}
