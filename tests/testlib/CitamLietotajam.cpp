/*
 * Judges by the permission bits whether users outside the owner and group can reach a program, and
 * makes a reachable copy where they cannot. programmaCitamLietotajam asks citiDrikst about the
 * file and then the folders above it, and turns to mapeCitamLietotajam only when one of them is
 * closed. If the folder or the copy cannot be made, the caller gets the original path back.
 */
#include "tests/testlib/CitamLietotajam.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <memory>
#include <sys/stat.h>
#include <vector>

namespace testlib {

namespace {

// Every bit in `vajag` must be set: mode 0754 fails S_IROTH | S_IXOTH, as others may read but not
// execute. A path stat cannot read counts as closed.
bool citiDrikst(const QString& cels, mode_t vajag) {
    struct stat st {};
    return ::stat(QFile::encodeName(cels).constData(), &st) == 0 && (st.st_mode & vajag) == vajag;
}

} // namespace

std::unique_ptr<QTemporaryDir> mapeCitamLietotajam(const QString& vards) {
    const QString kopiga = qEnvironmentVariable("ZOVADE_TEST_KOPIGA_TMPDIR", QDir::tempPath());
    auto m =
        std::make_unique<QTemporaryDir>(QDir(kopiga).filePath(QStringLiteral("zovade-%1-XXXXXX").arg(vards)));
    // QTemporaryDir makes its folder for the owner alone, so it has to be opened afterwards.
    if (m->isValid()) ::chmod(QFile::encodeName(m->path()).constData(), 0755);
    return m;
}

QString programmaCitamLietotajam(const QString& cels) {
    const QFileInfo f(cels);
    bool var = citiDrikst(f.absoluteFilePath(), S_IROTH | S_IXOTH);
    // Stops at the first closed folder. The root needs its own break, since cdUp cannot leave it
    // and the loop would not end.
    for (QDir d = f.absoluteDir(); var; d.cdUp()) {
        var = citiDrikst(d.absolutePath(), S_IXOTH);
        if (d.isRoot()) break;
    }
    if (var) return f.absoluteFilePath();
    // Static, so that a copy outlives this call and the returned path stays good until the test
    // program exits.
    static std::vector<std::unique_ptr<QTemporaryDir>> mapes;
    std::unique_ptr<QTemporaryDir> m = mapeCitamLietotajam(QStringLiteral("programma"));
    if (!m->isValid()) return f.absoluteFilePath();
    const QString kopija = m->filePath(f.fileName());
    if (!QFile::copy(f.absoluteFilePath(), kopija)) return f.absoluteFilePath();
    ::chmod(QFile::encodeName(kopija).constData(), 0755);
    mapes.push_back(std::move(m));
    return kopija;
}

} // namespace testlib
