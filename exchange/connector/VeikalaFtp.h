#pragma once
// The FTP connection of a shop connector window: one client for the window, connected for one shop's
// server at a time. Explicit TLS with the server's certificate verified; a plain session only when the
// shop's setting allows it and the server itself would not take up TLS (a certificate that fails, or
// any other error, never falls back), and judged anew at each connection.
#include "platform/net/FtpClient.h"
#include <QString>

struct VeikalaFtpIestatijumi {
    QString
        adrese; // "host", "host:port" (blanks around the port allowed), "ftps://host" or "ftps://host:port"
    QString lietotajs;
    QString parole; // plain, in memory only
    bool atlautVienkarsu = false;
    QString caFails; // the authorities of the server's certificate; empty: the system's
    int gaidisanasSekundes = 60;
};

// The host of an FTP address for web addresses of uploaded files: "ftps://" dropped, then the text
// before a colon ("shophost:2121" gives "shophost").
QString FtpHostsBezPorta(const QString& adrese);

// One upload's outcome.
struct FtpAugsupielade {
    QString kluda;            // empty when done, else the clerk's words (never the password)
    QString detala;           // the same with libcurl's own words, for the error log
    bool savienojums = false; // the connection itself failed (refused, timed out, cut): worth a new one
    bool ok() const { return kluda.isEmpty(); }
};

class VeikalaFtp {
public:
    // Connects for shop `veikals`, dropping the connection of another shop first; nothing when already
    // connected for it. Empty when connected, else the reason (never the password). A port that is no
    // number throws core::Error: no connection can be tried. A port once set stays for addresses
    // without one, as the client keeps it.
    QString pieslegties(int veikals, const VeikalaFtpIestatijumi& i);
    void atvienot() { m_veikals = 0; }
    bool pieslegts(int veikals) const { return m_veikals != 0 && m_veikals == veikals; }
    bool tls() const { return m_tls; }
    QString host() const { return m_host; }
    int port() const { return m_port; }
    // Uploads `lokali` as `mape` + `vards` on the connection made, replacing a file of that name.
    FtpAugsupielade augsupieladet(const QString& lokali, const QString& mape, const QString& vards) const;
    // The settings of the session made (host, port, account and TLS as decided), for other file steps.
    net::FtpSettings sesija() const;

private:
    VeikalaFtpIestatijumi m_i;
    QString m_host;
    int m_port = 21;
    int m_veikals = 0;
    bool m_tls = true;
};
