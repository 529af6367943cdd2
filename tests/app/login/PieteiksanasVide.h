#pragma once
#include "app/DatuModulis.h"
#include "app/EnterPaswordForm.h"
#include "app/StartForm.h"
#include "common/data/MainFormDati.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/TestDatabase.h"
#include <gtest/gtest.h>

// The program as it starts: a private settings file, a database, the data module unconnected and the
// splash window the login dialog opens over.
class PieteiksanasVide : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(dir.file("Kalnavo.ini"));
        UzstaditProgrammasSesiju(&dati);
        StartForm = new TStartForm(nullptr);
    }
    void TearDown() override {
        delete EnterPasword;
        EnterPasword = nullptr;
        delete StartForm;
        StartForm = nullptr;
        dati.Atvienot();
        UzstaditProgrammasSesiju(nullptr);
        reg::setFile({});
    }
    testlib::TempDir dir;
    testlib::TestDatabase tdb;
    TMainFormDati dati;
};
