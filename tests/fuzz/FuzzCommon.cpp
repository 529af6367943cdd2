/*
 * Gives the targets their scratch files and their way to stop a run, and under libFuzzer writes
 * the seeds out as a starting corpus.
 */
#include "tests/fuzz/FuzzTarget.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

QString scratchPath(const QString& name) {
    // Made on the first call and shared until the process ends, so equal names give the same file.
    static QTemporaryDir dir;
    return dir.filePath(name);
}

QString writeInput(const uint8_t* data, size_t size, const QString& name) {
    const QString path = scratchPath(name);
    QFile f(path);
    // Truncating keeps the tail of a longer earlier input out of this one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail("cannot write the scratch file");
    f.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    // A file that cannot be opened gives the same empty result as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void fail(const char* what) {
    std::fprintf(stderr, "fuzz target: %s\n", what);
    // Aborting makes libFuzzer keep the input as a crash and makes a test run fail.
    std::abort();
}

} // namespace fuzz

#ifdef ZOVADE_LIBFUZZER
// libFuzzer calls this before it loads the corpus: the seeds go into the folder the script names.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const QString dir = qEnvironmentVariable("ZOVADE_FUZZ_SEEDS");
    if (dir.isEmpty()) return 0;
    QDir().mkpath(dir);
    int n = 0;
    for (const QByteArray& seed : fuzzSeeds()) {
        // Names are fixed, seed-1, seed-2 and so on, so a new run overwrites the earlier seeds.
        QFile f(QDir(dir).filePath(QStringLiteral("seed-%1").arg(++n)));
        if (f.open(QIODevice::WriteOnly)) f.write(seed);
    }
    return 0;
}
#endif
