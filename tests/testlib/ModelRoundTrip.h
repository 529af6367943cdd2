#pragma once
// Header only: the test programs that use it link platform_report themselves.
#include "platform/report/ModelFile.h"

#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testlib {

// The report's model saved to a file and loaded into a fresh report (its handlers and rows bound
// through `names`) must dump as the first, and save to the same bytes again.
inline ::testing::AssertionResult modelRoundTrip(const rep::Report& report,
                                                 const rep::ModelNames& names = {}) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("modelis.json"));
    const QString before = rep::dumpModel(report);
    rep::saveModel(report, path);
    rep::Report loaded;
    rep::loadModel(loaded, path, names);
    const QString after = rep::dumpModel(loaded);
    if (before != after) {
        const QStringList a = before.split(QLatin1Char('\n')), b = after.split(QLatin1Char('\n'));
        qsizetype i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        return ::testing::AssertionFailure()
               << "the loaded model differs at line " << (i + 1)
               << ":\n  built:  " << (i < a.size() ? a[i] : QString()).toStdString()
               << "\n  loaded: " << (i < b.size() ? b[i] : QString()).toStdString();
    }
    if (rep::modelJson(loaded) != rep::modelJson(report))
        return ::testing::AssertionFailure() << "the loaded model saves to other bytes";
    return ::testing::AssertionSuccess();
}

} // namespace testlib
