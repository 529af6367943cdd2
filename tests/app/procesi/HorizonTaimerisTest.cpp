#include "app/AutomatiskieProcesi.h"
#include "app/Logi.h"
#include "documents/apmaksas/HorizonRestForm.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Messages.h"
#include "tests/platform/net/VietejaisHttp.h"
#include "tests/testlib/TempDir.h"
#include "tests/testlib/ZovadeDb.h"

#include <QTimer>

#include <gtest/gtest.h>

// The Horizon import as the main window's timer runs it: the registered worker runs the window's
// import without a box, a failed request goes to the error log, and the timer is on again after it.
TEST(HorizonTaimeris, DarbsBezLodzinaUnTaimerisAtkalIeslegts) {
    testlib::TempDir mape;
    reg::setFile(mape.file("Kalnavo.ini"));
    testlib::ZovadeDb z;
    testlib::VietejaisHttp serveris;
    {
        reg::RegKey r;
        r.openKey(reg::root() + "\\ApmaksHorizonRest", true);
        r.writeString("RestAdrese", serveris.adrese() + "/rest/");
        r.writeString("UserName", "lietotajs");
        r.writeString("Pasword", "parole");
    }
    ui::ScriptedMessages lodzini;
    TAutomatiskieProcesi p;
    RegistretAutomatiskosDarbus(p, nullptr);
    ASSERT_TRUE(p.IrDarbs("TApmaksHorizonRest::ProcessImports"));
    p.tmrHorizonApmaksasTimer();
    EXPECT_TRUE(lodzini.shown.isEmpty()) << lodzini.shown.join('|').toStdString();
    EXPECT_EQ(serveris.pieprasijumi().size(), 1);
    EXPECT_TRUE(p.tmrHorizonApmaksas->isActive());
    EXPECT_EQ(db::scalar<int>(z.conn(), "SELECT COUNT(*) FROM O_ERRORINFO WHERE LOGA_NOS = :T",
                              {{"T", "TApmaksHorizonRest::ProcessImports"}}, 0),
              1);
    delete GetApmaksHorizonRest(nullptr);
    reg::setFile(QString());
}
