// The Equinox orders' export writes the orders' sent marks: grey for a clerk who may only view the
// exchange, enabled for ADMIN.
#include "exchange/warehouse/ExpEquinoxForm.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QPushButton>
#include <gtest/gtest.h>

TEST(EquinoxTiesibas, TheOrdersExportIsGreyForAViewerAndEnabledForAdmin) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    struct Gadijums {
        const char* vards;
        const char* tiesibas;
        bool var;
    };
    for (const Gadijums g : {Gadijums{"SKATITAJS", "!=_TFFF", false}, Gadijums{"SKATITAJS", "", false},
                             Gadijums{"ADMIN", "", true}}) {
        SCOPED_TRACE(std::string(g.vards) + " '" + g.tiesibas + "'");
        SesijasVide v;
        v.c = &db.conn();
        v.lietotajs.LietotajaVards = QString::fromLatin1(g.vards);
        v.lietotajs.LietotajaTiesibas = QString::fromLatin1(g.tiesibas);
        v.izvadesMape = tmp.path() + QLatin1Char('/');
        TExpEquinox w(nullptr, [v] { return v; });
        testlib::showAndSettle(&w);
        EXPECT_EQ(w.btSanemsana->isEnabled(), g.var);
        w.close();
    }
}
