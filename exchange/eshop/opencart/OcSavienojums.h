#pragma once
// The one connection to an OpenCart shop's MySQL database that the OpenCart exchanges share, the
// table-prefix rule of every statement on it and the shop's maintenance switch.
#include "platform/db/MySql.h"
#include <QString>
#include <memory>

// What the window's settings give the connection.
struct OcIestatijumi {
    QString adrese;    // "server" or "server:port"
    QString datubaze, lietotajs;
    QString parole;    // plain, in memory only
    QString prefikss;  // put before every table name
    QString caFails;   // authorities of the shop server's certificate; empty: the system's own
    bool atlautNesifretu = false; // a shop server off this machine without TLS (off unless set)
    bool neliktServisaRezimu = false; // "Nelikt servisa paziņojumu E-veikalā"
};

struct OcAdrese {
    QString serveris;
    QString ports; // empty: the client library's default port
};
// Splits at the first colon: the server before it, the port text after it.
OcAdrese SadalitOcAdresi(const QString& adrese);

// A prefix of letters, digits and underscores only (or none): anything else could steer the text of
// the statements and is refused.
bool DerigsOcPrefikss(const QString& prefikss);

class OcSavienojums {
public:
    // Refuses a bad prefix or port before it connects; a failed connection throws core::Error with
    // "Pieslēgties pie OpenChart 2/3 datu bāzes neizdevās !!!" and the server's reason.
    static std::unique_ptr<OcSavienojums> Pieslegties(const OcIestatijumi& i);
    db::MySqlConnection& c() { return *m_c; }
    // The prefixed name of a shop table; `order` and `option` come quoted, as they are reserved words.
    QString T(QStringView tabula) const;
    // Switches the shop's maintenance mode on (1) or off (0), unless the setting leaves it alone.
    void ServisaRezims(int v);
    const OcIestatijumi& iestatijumi() const { return m_i; }

private:
    OcIestatijumi m_i;
    std::unique_ptr<db::MySqlConnection> m_c;
};

// Holds the shop in maintenance mode for the length of a run and switches it off on every way out,
// an error included.
class OcServisaRezims {
public:
    explicit OcServisaRezims(OcSavienojums& s) : m_s(s) { m_s.ServisaRezims(1); }
    ~OcServisaRezims();
    OcServisaRezims(const OcServisaRezims&) = delete;
    OcServisaRezims& operator=(const OcServisaRezims&) = delete;

private:
    OcSavienojums& m_s;
};
