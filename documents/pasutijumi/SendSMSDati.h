#pragma once
#include <QDateTime>
#include <QString>
#include <array>

namespace db {
class Connection;
}
namespace net {
class HttpClient;
}

// The order an SMS notice is about: its number, its client's phones and the stage sent last.
struct SMSPasutijums {
    bool ir = false;
    QString numurs, mobilais, telefons;
    int statuss = 0;    // 1 to 5, 0 when none was sent
    QDateTime nosutits; // null when never sent
};
SMSPasutijums LasitSMSPasutijumu(db::Connection& c, int pasutijums);

// The service's settings: the key, the sender's number, the base address and the five templates.
struct SMSIestatijumi {
    QString atslega, sutitajs, adrese;
    std::array<QString, 5> sabloni;
};
SMSIestatijumi LasitSMSIestatijumus(db::Connection& c);

// The stage proposed after the one sent last (1 to 5); 0 for a value outside 0..5 (no change).
int SMSNakamaisPosms(int statuss);
// A template with every "<NUMURS>" (exact case) replaced by the order's number.
QString SMSTeksts(const QString& sablons, const QString& numurs);
// The number to send to: the mobile phone or else the phone, one leading "+" and all blanks dropped,
// "371" put in front of exactly eight characters; empty when the client has neither.
QString SMSTelefons(const QString& mobilais, const QString& telefons);
// Whether a stored sending time counts as a sending (a day number above 10).
bool SMSIrNosutits(const QDateTime& laiks);

// Sends stage `posms`'s text to the order's client and, only when the service answers 2xx, records
// the stage and the time on the order (one save). Returns the message for the clerk, empty when sent.
// The request carries the key, so neither the request's address nor the key reaches any text returned.
QString SutitSMS(db::Connection& c, const net::HttpClient& http, int pasutijums, int posms,
                 const QString& teksts);
