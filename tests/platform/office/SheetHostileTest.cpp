#include "platform/office/SheetReader.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <gtest/gtest.h>

using namespace office;

namespace {

long peakRssKb() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// Every hostile workbook found so far ends in a read or in an error naming the file, quickly and
// in bounded memory.
TEST(SheetReaderHostile, RegressionInputsEndCleanly) {
    const QDir dir(QStringLiteral(FUZZ_REGRESSIONS));
    const QStringList files = dir.entryList({QStringLiteral("xls*")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    const long before = peakRssKb();
    for (const QString& name : files) {
        const QString path = dir.filePath(name);
        QElapsedTimer t;
        t.start();
        QVector<SheetTable> sheets;
        QString err;
        const bool ok = SheetReader::read(path, sheets, &err);
        EXPECT_LT(t.elapsed(), 1000) << name.toStdString();
        if (!ok) EXPECT_TRUE(err.contains(path)) << err.toStdString();
        std::printf("%s: %s\n", qPrintable(name), ok ? "read" : qPrintable(err));
    }
    EXPECT_LT(peakRssKb() - before, 200 * 1024);
}

} // namespace
