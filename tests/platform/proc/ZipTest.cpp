/*
 * Writes archives with proc::writeZip and reads them back whole, by entry name and as a list of
 * names, then damages the files on disk to see that reading fails with a message. The damage is
 * done by patching bytes at known places of the ZIP layout, so the tests depend on that layout.
 * The size limit is tried in a child process, where peak memory shows whether content was
 * inflated.
 */
#include "platform/proc/Zip.h"
#include "tests/testlib/OuterFiles.h"
#include "tests/testlib/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(Zip, LongNamesEmptyEntriesAndOneEntryByName) {
    testlib::TempDir dir;
    const QString path = dir.file(QStringLiteral("a.zip"));
    // Each entry strains a different length: a name of 256 characters, one past what a byte can
    // count; a name of 5 + 2 * 1000 = 2005 bytes in UTF-8 with data over 65535 bytes; and no data
    // at all.
    const QVector<proc::ZipEntry> in = {
        {QString(256, u'n'), "garš nosaukums"},
        {QStringLiteral("mape/") + QString(1000, u'ā'), QByteArray(70000, 'x')},
        {QStringLiteral("tukšs"), QByteArray()},
    };
    ASSERT_TRUE(proc::writeZip(path, in));
    QVector<proc::ZipEntry> out;
    QString err;
    ASSERT_TRUE(proc::readZip(path, out, &err)) << err.toStdString();
    ASSERT_EQ(out.size(), in.size());
    for (int i = 0; i < in.size(); ++i) {
        EXPECT_EQ(out[i].name, in[i].name);
        EXPECT_EQ(out[i].data, in[i].data);
        QByteArray one;
        // An empty entry must count as a successful read, so the result is checked apart from the
        // data.
        ASSERT_TRUE(proc::zipReadEntry(path, in[i].name, one, &err)) << err.toStdString();
        EXPECT_EQ(one, in[i].data);
    }
    QStringList names;
    ASSERT_TRUE(proc::zipEntryNames(path, names));
    EXPECT_EQ(names.size(), 3);
    QByteArray none;
    EXPECT_FALSE(proc::zipReadEntry(path, QStringLiteral("nav"), none, &err));
    EXPECT_TRUE(err.contains(QStringLiteral("Nevar nolasīt nav")));
}

TEST(Zip, BrokenArchivesAreErrorsNotPartialReads) {
    testlib::TempDir dir;
    const QString path = dir.file(QStringLiteral("a.zip"));
    ASSERT_TRUE(proc::writeZip(path, {{QStringLiteral("a.txt"), QByteArray(5000, 'a')},
                                      {QStringLiteral("b.txt"), QByteArray(5000, 'b')}}));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray bytes = f.readAll();
    // Damage the first entry's compressed data: its CRC no longer matches.
    bytes[40] = char(bytes[40] ^ 0x55);
    // A local header is 30 bytes and the name "a.txt" 5, so without an extra field the data starts
    // at 35. XOR with a non-zero value is sure to change the byte.
    bytes[41] = char(bytes[41] ^ 0x55);
    // Reading left the position at the end; without the seek the bytes would be appended instead
    // of replacing the old ones.
    f.seek(0);
    f.write(bytes);
    f.close();
    QVector<proc::ZipEntry> out;
    QString err;
    EXPECT_FALSE(proc::readZip(path, out, &err));
    // The second entry is intact, yet it is not handed out either.
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(err.contains(QStringLiteral("a.txt"))) << err.toStdString();

    QFile cut(path);
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    // The central directory stands at the end of a ZIP, so half the file has lost it.
    cut.resize(bytes.size() / 2);
    cut.close();
    EXPECT_FALSE(proc::readZip(path, out, &err));
    EXPECT_FALSE(err.isEmpty());
}

// An archive whose directory declares more than the limit in all is refused from its directory,
// before any entry is inflated; the sizes are patched into a small archive's directory.
TEST(Zip, TheDirectorysSizesAreSummedBeforeAnythingIsInflated) {
    testlib::TempDir dir;
    const auto archive = [&](const QVector<qint64>& declared) {
        const QString path = dir.file(QStringLiteral("d.zip"));
        QVector<proc::ZipEntry> in;
        for (int i = 0; i < declared.size(); ++i)
            in.append({QStringLiteral("e%1.xml").arg(i), QByteArray(100, 'x')});
        EXPECT_TRUE(proc::writeZip(path, in));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        qsizetype at = 0;
        for (qint64 size : declared) {
            // The uncompressed size sits 24 bytes into a central directory header, low byte first:
            // 450 MB is 0x1C200000, stored as 00 00 20 1C. Moving on by one afterwards lets the
            // next search find the following header.
            at = bytes.indexOf(QByteArray("PK\x01\x02", 4), at);
            const quint32 v = quint32(size);
            for (int b = 0; b < 4; ++b)
                bytes[at + 24 + b] = char(v >> (8 * b));
            ++at;
        }
        f.seek(0);
        f.write(bytes);
        return path;
    };
    const qint64 limit = core::outerFileLimit(core::OuterFile::ZipContent).maxBytes;
    // With an even limit the first pair adds up to one byte too many. The six sizes sum to
    // 2831155200, which would turn negative in a signed 32-bit total and slip under the limit.
    for (const QVector<qint64>& declared :
         {QVector<qint64>{limit / 2, limit / 2 + 1}, QVector<qint64>(6, qint64(450) << 20)}) {
        const QString path = archive(declared);
        const testlib::ChildRead r = testlib::readInChild([&] {
            QVector<proc::ZipEntry> out;
            QString err;
            return proc::readZip(path, out, &err) ? QStringLiteral("read") : err;
        });
        EXPECT_EQ(r.message, QStringLiteral("Arhīva %1 saturs pārsniedz 512 MB").arg(path));
        EXPECT_LT(r.peakMb, 100);
    }
}

} // namespace
