#include "platform/office/XlsxWriter.h"
#include "tests/fuzz/FuzzTarget.h"

#include <QDate>

// .xlsx seeds from our writer; .xls seeds are the committed fixtures named on the command line.
QVector<QByteArray> fuzzSeeds() {
    if (QByteArray(FUZZ_SHEET_SUFFIX) != "xlsx") return {};
    const QString path = fuzz::scratchPath(QStringLiteral("seed.xlsx"));
    {
        office::XlsxWriter w(path);
        w.addSheet(QStringLiteral("Preces"));
        w.writeRow({QStringLiteral("KODS"), QStringLiteral("CENA"), QStringLiteral("DATUMS")});
        w.writeRow({QStringLiteral("Ā1"), 12.5, QDate(2024, 2, 29)});
        w.writeRow({QVariant(), -1e-3, QDate(9999, 12, 31)});
        w.addSheet(QStringLiteral("Otra"));
        w.writeRow({QStringLiteral("X")});
        w.close();
    }
    return {fuzz::readFile(path)};
}
