/*
 * Turns a byte-for-byte comparison with a stored file into a gtest result whose failure message
 * carries a line diff.
 */
#pragma once
#include "tests/testlib/Golden.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

// Bytes against a golden file of the source tree; ZOVADE_UPDATE_GOLDEN=1 writes it anew.
inline ::testing::AssertionResult baitiKaFails(const QByteArray& b, const QString& cels) {
    QFile f(QDir(testlib::sourceDir()).filePath(cels));
    // This branch succeeds without comparing, so a run with the variable set proves nothing about
    // the bytes.
    if (qEnvironmentVariableIntValue("ZOVADE_UPDATE_GOLDEN") == 1) {
        if (!f.open(QIODevice::WriteOnly))
            return ::testing::AssertionFailure() << "nevar rakstīt " << cels.toStdString();
        f.write(b);
        return ::testing::AssertionSuccess();
    }
    if (!f.open(QIODevice::ReadOnly)) return ::testing::AssertionFailure() << "nav " << cels.toStdString();
    const QByteArray g = f.readAll();
    if (g == b) return ::testing::AssertionSuccess();
    // Latin-1 maps each byte to one character, so differing invalid UTF-8 stays distinct in the
    // diff; a UTF-8 "ā" shows as two characters.
    return ::testing::AssertionFailure()
           << cels.toStdString() << "\n"
           << testlib::lineDiff(QString::fromLatin1(g), QString::fromLatin1(b)).toStdString();
}
