// The Telema window's "Process" runs the ticked processes: it is offered exactly while the clerk's
// rights let every ticked one write (the imports' new documents, the exports' sent marks).
#include "exchange/telema/TelemaRestForm.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/CitsLietotajs.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(TelemaTiesibas, ProcessIsGreyWhileATickedProcessWouldBeRefused) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    // the orders' clerk: new and changed orders, no receiving and no sales waybills
    TTelemaRest w(nullptr, testlib::sesijaLietotajam(db.conn(), QStringLiteral("PASUTITAJS"),
                                                     QStringLiteral("17_TTTF"), tmp.path()));
    testlib::showAndSettle(&w);
    EXPECT_TRUE(w.btProcess->isEnabled());
    const struct {
        QCheckBox* kaste;
        bool var;
    } gadijumi[] = {{w.chkPasutImports, true},
                    {w.chkPasutExports, true},
                    {w.chkSanPZImports, false},
                    {w.chkIzrPZExports, false}};
    for (const auto& g : gadijumi) {
        SCOPED_TRACE(g.kaste->objectName().toStdString());
        g.kaste->setChecked(true);
        EXPECT_EQ(w.btProcess->isEnabled(), g.var);
        g.kaste->setChecked(false);
        EXPECT_TRUE(w.btProcess->isEnabled());
    }
    w.close();
}
