/*
 * Puts the input into a file, since the zip functions take a path, and holds the three ways of
 * reading an archive against one another.
 */
#include "platform/proc/Zip.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::writeInput(data, size, QStringLiteral("x.zip"));
    QVector<proc::ZipEntry> entries;
    QString error;
    if (!proc::readZip(path, entries, &error)) {
        if (error.isEmpty()) fuzz::fail("readZip failed without a message");
        return 0;
    }
    QStringList names;
    if (!proc::zipEntryNames(path, names, &error) || names.size() != entries.size())
        fuzz::fail("entry names disagree with readZip");
    if (!entries.isEmpty()) {
        // The lookup goes by name, and names can repeat inside an archive, so the lengths are
        // compared only when there is a single entry.
        QByteArray one;
        if (proc::zipReadEntry(path, entries.last().name, one) && one.size() != entries.last().data.size() &&
            entries.size() == 1)
            fuzz::fail("zipReadEntry disagrees with readZip");
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    const QString path = fuzz::scratchPath(QStringLiteral("seed.zip"));
    // A short entry, a long run of one byte and an empty entry, two of them with non-ASCII names.
    proc::writeZip(path, {{QStringLiteral("a.txt"), "sveiki"},
                          {QStringLiteral("mape/ā.xml"), QByteArray(300, 'x')},
                          {QStringLiteral("tukšs"), QByteArray()}});
    return {fuzz::readFile(path)};
}
