#pragma once
#include <QByteArray>
#include <QString>

namespace db {
class Connection;
}
namespace net {
class HttpClient;
}

// The firm's account at the document-exchange service, the service's REST base address and its FTP
// server. The account, the FTP host and its folders are kept in N_ISI2 (DRAVEX_USERNAME,
// DRAVEX_USERPASW, DRAVEX_HOST, DRAVEX_PASUTDIR, DRAVEX_TODIR), the address and FTPS per installation
// under the registry key "Dravex" (values "Adrese", "FTPS", and "Sertifikati": a PEM file of roots
// trusted beside the system's). The password is never logged or shown.
struct DravexKonts {
    QString adrese;
    QString lietotajs;
    QString parole;
    QString ftpHosts; // DRAVEX_HOST; "host:port" for a server off port 21
    int ftpPorts = 21;
    bool ftps = false; // plain FTP unless the installation turns it on
    QString pasutijumuMape, pavadzimjuMape;
    QString pieprasijumuMape; // DRAVEX_REQUEST: the client check's request and answer
    QString sertifikati;
};
DravexKonts DravexKontsNoIestatijumiem(db::Connection& c);

// The client for the service's calls: only over https, whatever the address says, trusting the
// account's roots when the client has none of its own.
net::HttpClient DravexDrossiKlients(const net::HttpClient& http, const DravexKonts& k);

// The service's access token for the account: the token answer's "access_token", or empty (a failed
// call is told to the user; another status says nothing). Only over https: the body holds the password.
QString IegutTokenu(const net::HttpClient& http, const DravexKonts& k);

// The exchange code the service knows a sales waybill's buyer by: its structural unit's, else that of
// the client's unit at the waybill's free delivery address, else the client's own; empty when none.
QString PavadzimesPartneraKods(db::Connection& c, int pavadzime);

// The sales waybill as the service's JSON document (one line, members in the service's order, texts
// escaped, an empty number as 0). Empty, told to the user, when its buyer has no exchange code.
QByteArray PavadzimesJson(db::Connection& c, int pavadzime);

// Whether an answer is the service's own yes to a call that marks something done (the posted waybill,
// the confirmed receipt): status 200 with no body or a JSON document, as the service answers
// "application/json". A page of HTML or bytes that are no JSON, even with 200, is not its yes.
bool DravexPienemts(int statuss, const QByteArray& atbilde);

// Posts the sales waybill to the service; true when the service took it (`DravexPienemts`). Every
// failure is told to the user; the waybill keeps no mark.
bool SutitPavadzimiJson(db::Connection& c, const net::HttpClient& http, const DravexKonts& k, int pavadzime);
