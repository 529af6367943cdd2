// The finance system's export writes the exported marks: grey for a clerk who may only view it, even
// with a kind ticked and after the window is activated again; enabled for ADMIN.
#include "exchange/gramatvediba/ExpQuivoForm.h"
#include "platform/registry/RegKey.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/WindowDriver.h"
#include "tests/testlib/ZovadeDb.h"
#include <QCheckBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(HorizonTiesibas, TheExportIsGreyForAViewerAndEnabledForAdmin) {
    testlib::TempDir tmp;
    reg::setFile(tmp.file(QStringLiteral("reg.ini")));
    testlib::ZovadeDb db;
    struct Gadijums {
        const char* vards;
        const char* tiesibas;
        bool var;
    };
    for (const Gadijums g : {Gadijums{"SKATITAJS", "33_TFFF", false}, Gadijums{"SKATITAJS", "", false},
                             Gadijums{"ADMIN", "", true}}) {
        SCOPED_TRACE(std::string(g.vards) + " '" + g.tiesibas + "'");
        SesijasVide v;
        v.c = &db.conn();
        v.lietotajs.LietotajaVards = QString::fromLatin1(g.vards);
        v.lietotajs.LietotajaTiesibas = QString::fromLatin1(g.tiesibas);
        v.izvadesMape = tmp.path() + QLatin1Char('/');
        TExpQuivo w(nullptr, [v] { return v; });
        testlib::showAndSettle(&w);
        w.chkHorizonSanem->setChecked(true);
        EXPECT_EQ(w.btHorizonExports->isEnabled(), g.var);
        w.chkHorizonIzrakst->setChecked(true);
        EXPECT_EQ(w.btHorizonExports->isEnabled(), g.var);
        w.close();
    }
}
