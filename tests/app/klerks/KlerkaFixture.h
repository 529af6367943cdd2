#pragma once
#include "app/DatuModulis.h"
#include "app/MainForm.h"
#include "common/output/Excelexport.h"
#include "platform/core/Clock.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "schema/tool/Schema.h"
#include "settings/Iespejas.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

// The captions leading from the menu bar to the action named `vards`, in the language shown.
inline QStringList IzvelnesCels(const QList<QAction*>& darbibas, const QString& vards) {
    for (QAction* a : darbibas) {
        if (a->objectName() == vards) return {a->text()};
        if (a->menu())
            if (QStringList cels = IzvelnesCels(a->menu()->actions(), vards); !cels.isEmpty()) {
                cels.prepend(a->text());
                return cels;
            }
    }
    return {};
}

// A clerk's day on the demonstration firm: the main window shown, its menu worked with the mouse,
// every question and dialog answered by the script.
class KlerkaDiena : public ::testing::Test {
protected:
    void SetUp() override {
        reg::setFile(tmp.file(QStringLiteral("reg.ini")));
        testlib::useTestFont();
        const QDate sodiena = DemoSodiena();
        // a copy of the firm filled once for the program (for each day its dates are moved to), the
        // session signed in before the fill as it always was
        z = testlib::demoPecPieslegsanas(sodiena);
        if (sodiena.isValid()) core::setTodayForTests(sodiena);
    }
    void TearDown() override {
        QList<QPointer<QWidget>> logi;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != forma.get()) logi << w;
        forma.reset();
        UzstaditProgrammasSesiju(nullptr);
        for (QPointer<QWidget>& w : logi)
            delete w.data();
        z.reset();
        core::setTodayForTests({});
        // a test that stopped early must not leave the next one its deleted report folder
        DokumentuIzvade::AtskaisuKatalogs.clear();
    }
    // The day the demonstration's dates are moved up to, as `scripts/run` moves them to the day it
    // first starts on; the business clock then stands on that day. None: the dates as written.
    virtual QDate DemoSodiena() const { return {}; }
    // From now on the business date is a day of the demo firm's history, so the windows whose period
    // defaults to the current month show its documents.
    void DemoDiena() { core::setTodayForTests(testlib::kDemoDiena); }
    // The main window as the login leaves it for `lietotajs` with `tiesibas`.
    TMainForm& Galvenais(const QString& lietotajs = QStringLiteral("ADMIN"), const QString& tiesibas = {}) {
        z->dati.LietotajaVards = lietotajs;
        z->dati.LietotajaTiesibas = tiesibas;
        UzstaditProgrammasSesiju(&z->dati);
        forma = std::make_unique<TMainForm>(nullptr);
        testlib::showAndSettle(forma.get());
        return *forma;
    }
    // Every right of the catalogue with the letters `burti` ("TFFF" a viewer, "TTFT" edit but not
    // add), the forbidding rights left out as the rights window's viewer has them.
    static QString VisasTiesibas(const QString& burti) {
        QString t;
        for (const Iespeja& i : IespejuKatalogs())
            if (!IrAizliegums(i.kods)) t += i.kods + QLatin1Char('_') + burti;
        return t;
    }
    // Opens a window through the main menu (the main window made first when needed).
    template <class T = QWidget> T* Atvert(const QStringList& cels) {
        if (!forma) Galvenais();
        QWidget* w = klerks.openFromMenu(forma->MainMenu1, cels);
        if (w) testlib::showAndSettle(w);
        return dynamic_cast<T*>(w);
    }
    db::Connection& c() { return z->conn(); }
    // The session's values as the shell hands them to the hubs and exchange windows, read from this
    // test's data module each time a window asks.
    SesijasVidesAvots sesija() {
        return [this] { return testlib::SesijaNo(z->dati); };
    }
    // The demo firm as it was before any payment was booked: its payments and their links gone, no
    // waybill paid.
    void BezApmaksam() {
        for (const char* sql : {"DELETE FROM O_APMPAV", "DELETE FROM O_APMAKS",
                                "UPDATE O_PAVOUT SET APMAKS_SUM = 0, APMAKS_DOK = NULL, APMAKS_DAT = NULL",
                                "UPDATE O_PAVADZ SET APMAKS_SUM = 0, APMAKS_DOK = NULL, APMAKS_DAT = NULL"})
            db::Query(c(), QString::fromLatin1(sql)).exec();
        c().shared().commitRetaining();
    }
    // A new transfer in the register `w` from the central warehouse to the Centrs shop, its
    // departments picked with their buttons; the header not saved yet.
    void JaunaParvietosanaUzVeikalu(testlib::Window& w) {
        w.press(QStringLiteral("BtNew"));
        klerks.pick(QStringLiteral("Centrālā noliktava"));
        w.press(QStringLiteral("BtNodalaNo"));
        klerks.pick(QStringLiteral("Veikals Centrs"));
        w.press(QStringLiteral("BtNodalaUz"));
    }
    // Clicks the row of `grid` that shows `teksts`, as the clerk picks a waybill in a register.
    void KliksUzRindas(testlib::Window& w, const QString& teksts, const QString& grid) {
        const int rinda = w.findRow(teksts, grid);
        ASSERT_GE(rinda, 0) << teksts.toStdString();
        w.clickRow(rinda, grid);
    }

    testlib::TempDir tmp;
    testlib::WindowDriver klerks;
    std::unique_ptr<testlib::ZovadeDb> z;
    std::unique_ptr<TMainForm> forma;
};
