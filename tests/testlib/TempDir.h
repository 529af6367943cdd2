#pragma once
#include "tests/testlib/QtPrint.h"
#include <QString>
#include <QTemporaryDir>

namespace testlib {

// A fresh folder per test, removed at its end.
class TempDir {
public:
    TempDir() { m_dir.setAutoRemove(true); }
    QString path() const { return m_dir.path(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};

} // namespace testlib
