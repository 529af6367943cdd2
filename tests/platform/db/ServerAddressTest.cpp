#include "platform/db/Connection.h"
#include <gtest/gtest.h>

// The server, port and path on it a workstation's refused connection or an unfinished run names, read from
// every path form the login list takes.
TEST(ServerAddress, EveryPathFormNamesItsServerAndPort) {
    const struct {
        const char* path;
        const char* host;
        int port;
        const char* onServer;
    } cases[] = {
        {"firma.example.lv:/srv/zovade/FIRMA.FDB", "firma.example.lv", 3050, "/srv/zovade/FIRMA.FDB"},
        {"firma.example.lv/3051:/srv/zovade/FIRMA.FDB", "firma.example.lv", 3051, "/srv/zovade/FIRMA.FDB"},
        {"192.0.2.7/3050:C:/Dati/FIRMA.FDB", "192.0.2.7", 3050, "C:/Dati/FIRMA.FDB"},
        {"inet://serveris:3052//srv/zovade/FIRMA.FDB", "serveris", 3052, "/srv/zovade/FIRMA.FDB"},
        {"inet://serveris//srv/zovade/FIRMA.FDB", "serveris", 3050, "/srv/zovade/FIRMA.FDB"},
        {"/srv/zovade/FIRMA.FDB", "", 3050, "/srv/zovade/FIRMA.FDB"},
        {"./FIRMA.FDB", "", 3050, "./FIRMA.FDB"},
    };
    for (const auto& c : cases) {
        const db::ServerAddress a = db::serverAddress(QString::fromLatin1(c.path));
        EXPECT_EQ(a.host, QString::fromLatin1(c.host)) << c.path;
        EXPECT_EQ(a.port, c.port) << c.path;
        EXPECT_EQ(a.path, QString::fromLatin1(c.onServer)) << c.path;
    }
}
