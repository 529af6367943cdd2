#pragma once
#include "common/data/LietotajaAizsardziba.h"
#include "common/data/SlepenasKolonnas.h"
#include <gtest/gtest.h>

// Whether a settings row holds `vertiba` as a secret must be held: protected with the installation's
// key, no trace of the clear text, and reading back to it.
//     EXPECT_TRUE(IrAizsargata(kolonna("SMSAPIKEY"), QStringLiteral("slepens2")));
inline ::testing::AssertionResult IrAizsargata(const QString& glabata, const QString& vertiba) {
    if (!InstalacijasAizsardziba().IrAizsargata(glabata))
        return ::testing::AssertionFailure() << "stored in the clear: " << glabata.toStdString();
    if (vertiba.trimmed().size() >= 4 && glabata.contains(vertiba))
        return ::testing::AssertionFailure() << "the clear text shows in " << glabata.toStdString();
    const QString v = AtklatSlepenu(glabata);
    if (v != vertiba)
        return ::testing::AssertionFailure()
               << "reads back as \"" << v.toStdString() << "\", not \"" << vertiba.toStdString() << "\"";
    return ::testing::AssertionSuccess();
}
