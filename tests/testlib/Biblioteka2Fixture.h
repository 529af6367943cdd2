#pragma once
#include "common/data/Klasifikatori.h"
#include "common/data/LoguRegistrs.h"
#include "common/data/MainFormDati.h"
#include "platform/ui/Messages.h"
#include "tests/testlib/PieslegtaVeidne.h"
#include "tests/testlib/TempDir.h"
#include <QDir>
#include <gtest/gtest.h>
#include <memory>

// A fresh database behind the data module, scripted message boxes and a current folder of the
// test's own (the code under test reads and writes files there).
class Biblioteka2Db : public ::testing::Test {
protected:
    void SetUp() override {
        m_iepriekssDati = ProgrammasLogi().UzstaditDatus([this] { return &dati; });
        dati.KlasifikatoruRindas = &KlasifikatoruTabulas;
        dati.PieslegtZOVADE_DB(tdb.path(), {});
        dati.PieslegtFdc(tdb.path(), {});
        iepriekseja = QDir::currentPath();
        QDir::setCurrent(mape.path());
    }
    void TearDown() override {
        QDir::setCurrent(iepriekseja);
        dati.Atvienot();
        ProgrammasLogi().UzstaditDatus(std::move(m_iepriekssDati));
    }
    db::Connection& c() { return *dati.ZOVADE_DB; }
    void exec(const QString& sql, const db::Params& p = {}) {
        db::Query q(c(), sql);
        q.setParams(p);
        q.exec();
    }

    // Documents take their keys from generators whatever the insert says: the key given back.
    qint64 ins(const QString& sql) {
        return db::insertReturning(c(), sql + QStringLiteral(" RETURNING ISN"));
    }

    testlib::TestDatabase tdb{testlib::pieslegtaVeidne()};
    TMainFormDati dati;
    ui::ScriptedMessages zinas;
    testlib::TempDir mape;
    QString iepriekseja;
    std::function<TMainFormDati*()> m_iepriekssDati;
};
