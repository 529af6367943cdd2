/*
 * Redirects the output module's folder, error handler and message hook into a test's reach. SetUp
 * empties the shared lists and installs the hooks, the code under test calls them, and the test
 * reads back what came through the fixture's accessors.
 */
#pragma once
#include "common/output/Excelexport.h"
#include "tests/testlib/TempDir.h"

#include <QStringList>
#include <gtest/gtest.h>

// Report folder in a fresh temporary folder; reports and messages collected instead of shown.
struct IzvadesZinas {
    static QStringList& funkcijas() {
        static QStringList l;
        return l;
    }
    static QStringList& zinojumi() {
        static QStringList l;
        return l;
    }
    // Both hooks add one entry to each list, so the same index in the two belongs to one report;
    // plain messages have "msg" as their function.
    static void kluda(const QString& f, const QString& z) {
        funkcijas().append(f);
        zinojumi().append(z);
    }
    static void zina(const QString& z) {
        funkcijas().append(QStringLiteral("msg"));
        zinojumi().append(z);
    }
};

class IzvadesTests : public ::testing::Test {
protected:
    void SetUp() override {
        // The lists are static and outlast a test, so the previous one's entries must go first.
        IzvadesZinas::funkcijas().clear();
        IzvadesZinas::zinojumi().clear();
        DokumentuIzvade::AtskaisuKatalogs = dir.path();
        DokumentuIzvade::MyErrorHandle = &IzvadesZinas::kluda;
        DokumentuIzvade::Zinojums = &IzvadesZinas::zina;
    }
    void TearDown() override { DokumentuIzvade::AtskaisuKatalogs.clear(); }
    const QStringList& funkcijas() const { return IzvadesZinas::funkcijas(); }
    const QStringList& zinojumi() const { return IzvadesZinas::zinojumi(); }

    testlib::TempDir dir;
};
