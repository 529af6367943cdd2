#include "platform/db/Connection.h"
#include <gtest/gtest.h>

// The server and port a workstation's refused connection names, read from every path form the login
// list takes.
TEST(ServerAddress, EveryPathFormNamesItsServerAndPort) {
    const struct {
        const char* path;
        const char* host;
        int port;
    } cases[] = {
        {"firma.example.lv:/srv/zovade/FIRMA.FDB", "firma.example.lv", 3050},
        {"firma.example.lv/3051:/srv/zovade/FIRMA.FDB", "firma.example.lv", 3051},
        {"192.0.2.7/3050:C:/Dati/FIRMA.FDB", "192.0.2.7", 3050},
        {"inet://serveris:3052//srv/zovade/FIRMA.FDB", "serveris", 3052},
        {"inet://serveris//srv/zovade/FIRMA.FDB", "serveris", 3050},
        {"/srv/zovade/FIRMA.FDB", "", 3050},
        {"./FIRMA.FDB", "", 3050},
    };
    for (const auto& c : cases) {
        const db::ServerAddress a = db::serverAddress(QString::fromLatin1(c.path));
        EXPECT_EQ(a.host, QString::fromLatin1(c.host)) << c.path;
        EXPECT_EQ(a.port, c.port) << c.path;
    }
}
