#pragma once
#include "app/DatuModulis.h"
#include "app/Logi.h"
#include "app/MainForm.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Modal.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/ZovadeDb.h"
#include <QAction>
#include <QPointer>
#include <gtest/gtest.h>
#include <map>
#include <memory>

// A fresh database, a private registry file and scripted message boxes; windows of
// subsystems not built yet are stood in for by plain widgets wired for the test only.
class GalvenaisLogsTest : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        z = std::make_unique<testlib::ZovadeDb>();
    }
    void TearDown() override {
        forma.reset();
        UzstaditProgrammasSesiju(nullptr);
        // the real openers come back, so a later test opens the real windows
        for (auto& e : LoguTabula())
            if (istie.count(e.izvelne)) e.pieeja = istie[e.izvelne];
        KlasifikatoraLogs() = {};
        BrivasFormasLogs() = {};
        for (auto& [k, w] : logi)
            delete w.data();
        z.reset();
    }
    // Stands a plain window in for the item's real one; counts the accessor's calls.
    void Vadit(const QString& izvelne) {
        vadati[izvelne] = 0;
        LogaIeraksts* ieraksts = AtrastLogu(izvelne);
        if (!istie.count(izvelne)) istie[izvelne] = ieraksts->pieeja;
        ieraksts->pieeja = [this, izvelne](QWidget*) -> QWidget* {
            ++vadati[izvelne];
            QPointer<QWidget>& w = logi[izvelne];
            if (!w) w = new QWidget(nullptr, Qt::Window);
            return w.data();
        };
    }
    TMainForm& Forma(const QString& lietotajs = QStringLiteral("ADMIN"), const QString& tiesibas = {}) {
        z->dati.LietotajaVards = lietotajs;
        z->dati.LietotajaTiesibas = tiesibas;
        UzstaditProgrammasSesiju(&z->dati);
        forma = std::make_unique<TMainForm>(nullptr);
        return *forma;
    }
    db::Connection& c() { return z->conn(); }

    testlib::TempDir tmp;
    std::unique_ptr<testlib::ZovadeDb> z;
    ui::ScriptedMessages msgs;
    ui::ScriptedModal modal;
    std::unique_ptr<TMainForm> forma;
    std::map<QString, int> vadati;
    std::map<QString, decltype(LogaIeraksts::pieeja)> istie;
    std::map<QString, QPointer<QWidget>> logi;
};
