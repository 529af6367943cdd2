#include "platform/proc/Zip.h"
#include "tests/testlib/TempDir.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(Zip, LongNamesEmptyEntriesAndOneEntryByName) {
    testlib::TempDir dir;
    const QString path = dir.file(QStringLiteral("a.zip"));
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
    bytes[41] = char(bytes[41] ^ 0x55);
    f.seek(0);
    f.write(bytes);
    f.close();
    QVector<proc::ZipEntry> out;
    QString err;
    EXPECT_FALSE(proc::readZip(path, out, &err));
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(err.contains(QStringLiteral("a.txt"))) << err.toStdString();

    QFile cut(path);
    ASSERT_TRUE(cut.open(QIODevice::ReadWrite));
    cut.resize(bytes.size() / 2);
    cut.close();
    EXPECT_FALSE(proc::readZip(path, out, &err));
    EXPECT_FALSE(err.isEmpty());
}

} // namespace
