#pragma once
#include "platform/proc/Zip.h"
#include <QString>
#include <gtest/gtest.h>

namespace testlib {

// Adds workbook-level names (definedName elements) to a written .xlsx, as another program saving it would.
inline void addDefinedNames(const QString& path, const QString& names) {
    QVector<proc::ZipEntry> entries;
    ASSERT_TRUE(proc::readZip(path, entries));
    for (proc::ZipEntry& e : entries)
        if (e.name == QLatin1String("xl/workbook.xml"))
            e.data.replace("</workbook>", "<definedNames>" + names.toUtf8() + "</definedNames></workbook>");
    ASSERT_TRUE(proc::writeZip(path, entries));
}

} // namespace testlib
