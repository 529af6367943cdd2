/*
 * Compares a text with a stored golden file and explains a mismatch as a line diff. matchesGolden
 * finds the file under sourceDir, then either rewrites it or reads it and compares the whole text;
 * lineDiff runs only once the two are known to differ. lineDiff works in three passes: a table of
 * common lengths, a walk that marks lines as kept, removed or added, and a printout of the changes
 * with their surroundings.
 */
#include "tests/testlib/Golden.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <vector>

namespace testlib {

QString sourceDir() {
    // A variable set to nothing counts as unset.
    const QString env = qEnvironmentVariable("ZOVADE_SOURCE_DIR");
    return env.isEmpty() ? QStringLiteral(ZOVADE_BUILT_FROM) : env;
}

QString lineDiff(const QString& expected, const QString& actual, int context) {
    const QStringList a = expected.split(QLatin1Char('\n')), b = actual.split(QLatin1Char('\n'));
    const int n = int(a.size()), m = int(b.size());
    // Longest common subsequence table; dumps are a few hundred lines.
    std::vector<std::vector<int>> lcs(size_t(n + 1), std::vector<int>(size_t(m + 1), 0));
    // Filled from the end, so that lcs[i][j] is the longest common run of lines, gaps allowed,
    // from a[i] and b[j] onward; the extra last row and column stay 0.
    for (int i = n - 1; i >= 0; --i)
        for (int j = m - 1; j >= 0; --j)
            lcs[i][j] = a[i] == b[j] ? lcs[i + 1][j + 1] + 1 : std::max(lcs[i + 1][j], lcs[i][j + 1]);
    struct Line {
        QChar op;
        QString text;
        int lineNo; // in the golden file, 1-based
    };
    std::vector<Line> lines;
    int i = 0, j = 0;
    // On a tie the removal goes first: "a b c" against "a x c", one letter a line, gives a, -b,
    // +x, c. An added line carries the number of the golden line it stands before.
    while (i < n || j < m) {
        if (i < n && j < m && a[i] == b[j])
            lines.push_back({QLatin1Char(' '), a[i], ++i}), ++j;
        else if (j < m && (i == n || lcs[i][j + 1] > lcs[i + 1][j]))
            lines.push_back({QLatin1Char('+'), b[j++], i + 1});
        else
            lines.push_back({QLatin1Char('-'), a[i], i + 1}), ++i;
    }
    QString out;
    int lastShown = -1;
    for (int k = 0; k < int(lines.size()); ++k) {
        if (lines[k].op == QLatin1Char(' ')) continue;
        const int from = std::max(lastShown + 1, k - context);
        // The heading appears only where unchanged lines were skipped: with context 2 a first
        // change at index 10 starts at 8 and gets one, a change at index 1 does not.
        if (from > lastShown + 1) out += QStringLiteral("@@ line %1\n").arg(lines[from].lineNo);
        int to = k;
        // extend over the following changes closer than the context
        for (int x = k; x < int(lines.size()) && x <= to + context; ++x)
            if (lines[x].op != QLatin1Char(' ')) to = x;
        // Trailing context, cut at the end of the list. Setting k to `to` below keeps a line from
        // being printed twice.
        to = std::min(int(lines.size()) - 1, to + context);
        for (int x = from; x <= to; ++x)
            out += lines[x].op + lines[x].text + QLatin1Char('\n');
        lastShown = to;
        k = to;
    }
    return out;
}

::testing::AssertionResult matchesGolden(const QString& actual, const QString& path) {
    const QString file = QDir(sourceDir()).filePath(path);
    if (qEnvironmentVariable("ZOVADE_UPDATE_GOLDEN") == QLatin1String("1")) {
        // QSaveFile replaces the target only on commit, so a failed write leaves the old golden
        // file in place.
        QSaveFile f(file);
        if (!f.open(QIODevice::WriteOnly) || f.write(actual.toUtf8()) < 0 || !f.commit())
            return ::testing::AssertionFailure() << "cannot write " << file.toStdString();
        return ::testing::AssertionSuccess();
    }
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return ::testing::AssertionFailure()
               << "no golden file " << file.toStdString() << " (ZOVADE_UPDATE_GOLDEN=1 writes it)";
    const QString expected = QString::fromUtf8(f.readAll());
    // Exact comparison: a missing newline at the end is a difference too.
    if (expected == actual) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << path.toStdString() << " differs (- golden, + actual; "
                                         << "ZOVADE_UPDATE_GOLDEN=1 rewrites it):\n"
                                         << lineDiff(expected, actual).toStdString();
}

} // namespace testlib
