#include "common/data/Kludas.h"
#include "platform/db/Connection.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/ui/Messages.h"
#include "tests/testlib/SavsServeris.h"
#include "tests/testlib/TestDatabase.h"
#include <gtest/gtest.h>

// A workstation whose server goes while it works: its next save tells the clerk, once and in the clerk's
// words, that the connection to the server was lost and to log in again; the statement and the engine's
// words reach no box.
TEST(Kludas, ASaveAfterTheServerIsGoneSaysTheConnectionIsLost) {
    testlib::SavsServeris s;
    ASSERT_TRUE(s.gatavs) << s.kludas.toStdString();
    const db::ConnectParams p = s.datuBaze(QStringLiteral("zudis.fdb"));
    ASSERT_FALSE(p.database.isEmpty());
    auto c = db::Connection::attach(p);
    ASSERT_EQ(db::scalar<int>(*c, QStringLiteral("SELECT COUNT(*) FROM O_LOGON WHERE ISN = 0")), 0);
    c->shared().commit();
    s.apturet();

    ui::ScriptedMessages box;
    try {
        db::SaveScope save(*c);
        db::Query q(*c, QStringLiteral("UPDATE O_LOGON SET LOGOFF = 'X' WHERE ISN = 0"));
        q.exec();
        save.commit();
        ADD_FAILURE() << "a save reached a stopped server";
    } catch (const std::exception& e) {
        MyErrorHandle(*c, QStringLiteral("ADMIN"), QStringLiteral("TLogs.Saglabat"), e);
    }
    // a window's failure handed on as text meets the same server: the loss is what the clerk is told
    MyErrorHandle(*c, QStringLiteral("ADMIN"), QStringLiteral("TLogs.Saglabat"), QStringLiteral("Kļūda"),
                  QStringLiteral("UPDATE O_LOGON …"));
    EXPECT_EQ(box.shown,
              QStringList(2, QStringLiteral("Savienojums ar datu bāzes serveri 127.0.0.1 ir zudis: "
                                            "šis darbs nav saglabāts, un neko vairāk saglabāt "
                                            "nevar. Aizveriet programmu un piesakieties vēlreiz.")))
        << box.shown.join(QLatin1Char('\n')).toStdString();
}
