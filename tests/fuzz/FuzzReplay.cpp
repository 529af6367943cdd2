#include "tests/fuzz/FuzzTarget.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <sys/resource.h>

// Without libFuzzer: runs the target over its seeds and over every file or folder named on the
// command line, so a regression input that breaks the reader fails the test.
int main(int argc, char** argv) {
    // A reader that runs away with memory fails here quickly instead of crowding the machine.
    const rlimit limit{rlim_t(4) << 30, rlim_t(4) << 30};
    setrlimit(RLIMIT_AS, &limit);
    int runs = 0;
    const auto run = [&](const QByteArray& input) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.constData()), size_t(input.size()));
        ++runs;
    };
    for (const QByteArray& seed : fuzzSeeds())
        run(seed);
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        QStringList files;
        if (QFileInfo(arg).isDir()) {
            for (const QFileInfo& fi : QDir(arg).entryInfoList(QDir::Files, QDir::Name))
                files << fi.filePath();
        } else {
            files << arg;
        }
        for (const QString& f : files) {
            std::fprintf(stderr, "%s\n", qPrintable(f));
            run(fuzz::readFile(f));
        }
    }
    std::printf("%d inputs ran\n", runs);
    return runs > 0 ? 0 : 1;
}
