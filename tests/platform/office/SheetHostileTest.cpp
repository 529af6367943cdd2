#include "platform/office/SheetReader.h"

#include <QDir>
#include <QFile>
#include <ctime>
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
    const std::pair<const char*, const char*> refusals[] = {
        {"xlsx_col_", "nederīga šūnas adrese"},
        {"xlsx_row_2147483647", "nederīgs rindas numurs"},
        {"xlsx_headerless_column", "nav nosaukuma"},
        {"xlsx_sst_index_out_of_range", "neesošu kopīgo tekstu"},
        {"xlsx_sst_parse_error", "xl/sharedStrings.xml"},
        {"xlsx_workbook_corrupt", "xl/workbook.xml"},
    };
    const long before = peakRssKb();
    for (const QString& name : files) {
        const QString path = dir.filePath(name);
        // processor time of this thread: a read that loops shows in it, a loaded machine does not
        const auto cpuMs = [] {
            timespec ts{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
            return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
        };
        const double start = cpuMs();
        QVector<SheetTable> sheets;
        QString err;
        const bool ok = SheetReader::read(path, sheets, &err);
        EXPECT_LT(cpuMs() - start, 1000) << name.toStdString();
        if (!ok) {
            EXPECT_TRUE(err.contains(path)) << err.toStdString();
        }
        // The ones read as valid before must now say what is wrong.
        for (const auto& [prefix, reason] : refusals) {
            if (name.startsWith(QLatin1String(prefix))) {
                EXPECT_TRUE(!ok && err.contains(QString::fromUtf8(reason)))
                    << name.toStdString() << ": " << err.toStdString();
            }
        }
        if (name.startsWith(QLatin1String("xlsx_header_XFD1"))) {
            ASSERT_TRUE(ok) << err.toStdString();
            EXPECT_EQ(sheets[0].fieldNames.size(), 16384);
            EXPECT_EQ(sheets[0].rows.size(), 1048575);
            EXPECT_EQ(sheets[0].rows.last()[0], QVariant(1.0));
        }
    }
    EXPECT_LT(peakRssKb() - before, 200 * 1024);
}

} // namespace
