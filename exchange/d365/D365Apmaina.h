#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/net/HttpClient.h"
#include "platform/net/OAuth2.h"
#include "platform/ui/Busy.h"
#include <QDate>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <optional>

namespace db {
class Connection;
}

// The exchange's settings in the key "D365" of the user's settings tree; the secret kept protected.
struct D365Iestatijumi {
    QString LoginHttps = QStringLiteral("https://login.microsoftonline.com/virsel.lv/oauth2/token");
    QString RESTHttps = QStringLiteral("https://virsel-test.sandbox.operations.dynamics.com/api/services/"
                                       "AstVirselKalnavoApiGroup/ApiService/PostDataV3");
    QString ClientID;
    QString SecretKey;
    // Not read: the stored value was missing or unreadable, so the lookup keeps no choice.
    std::optional<int> InventPiegadatajs, InventPircejs;
    // The company every query names, and the client the returns are sent for.
    QString Uznemums = QStringLiteral("Virsel");
    int AtgriezumuKlients = 13876;
};

QString D365Atslega();
// The stored values over the defaults, value by value in their fixed order: a key that is not there
// leaves every default; a text value that is missing reads as empty; a value of another kind stops
// the reading of its group there.
D365Iestatijumi LasitD365Iestatijumus();
// The six settings of the window (the secret protected); a key that cannot be opened writes nothing.
void SaglabatD365Iestatijumus(const D365Iestatijumi& i);
// The day an operation asks its changes from: the stored day, else 20.12.2022.
QDate D365NoDatuma(const char* vertiba);
void D365IerakstitDatumu(const char* vertiba, const QDate& d);

// The address is https, or plain http to this machine only (a local stand-in).
bool D365DrosaAdrese(const QString& adrese);
// The token request's resource: the service address up to the character after its first ".com".
QString D365Resurss(const QString& restAdrese);
// The token in a token answer: from 15 characters after "access_token" to the next quote.
std::optional<QString> D365TokensNoAtbildes(const QString& atbilde);
// "StatusCode" of a service answer: from 12 characters after the word to the next comma; and the
// "Message" after it: from 10 characters after the word to the next quote.
QString D365StatusaKods(const QString& atbilde);
QString D365Zinojums(const QString& atbilde, int no);

// A JSON text of the value with the standard escapes, quotes included.
QString D365JsonTeksts(const QString& s);
// A number with a point and the given decimals, whatever the workstation's settings.
QString D365JsonSkaitlis(double v, int decimalas);
// The request body: {"_requestBody": {"Request": "<inner request as one JSON string>"}}.
QByteArray D365Kermenis(const QString& iekseja);
// The inner request of a GET operation: {"<op>":{"Query":{"Company":"<company>"<members>}}}; the
// members given as JSON text, each beginning with its comma.
QString D365GetVaicajums(const QString& operacija, const QString& uznemums, const QString& locekli);
// ,"Modified":{"<from>":"yyyy-MM-dd","<to>":"yyyy-MM-dd"}
QString D365Periods(const char* no, const char* lidz, const QDate& d1, const QDate& d2);

// Members of an answer's record. A missing member is an error that ends the operation.
// Text: a string's characters, a number or truth value in its JSON form, null empty.
QString D365Teksts(const QJsonObject& o, const QString& vards);
// A number; a string is read with a point; null is 0; anything else, NaN, an infinity or a number
// past a hundred billion is an error naming the member.
double D365Skaitlis(const QJsonObject& o, const QString& vards);
// The value's text equals "true" (a JSON true or the string).
bool D365Patiess(const QJsonObject& o, const QString& vards);
QJsonObject D365Objekts(const QJsonObject& o, const QString& vards);

// What a run works with: the connection, the client of the service with its token, the service
// address, the answer-file option, the log line writer and the event pump.
struct D365Vide {
    db::Connection* c = nullptr;
    net::HttpClient http;
    net::OAuth2ClientCredentials oauth;
    QString restAdrese;
    QString uznemums = QStringLiteral("Virsel");
    bool jsonFaili = false;
    QString failuMape; // ends with its separator
    QDate sodien;
    Lietotajs lietotajs; // the name the written rows carry
    FirmasIestatijumi firma;
    std::function<void(const QString&)> status;
    std::function<void()> suknis;
    // The run's progress while it runs as a long job: each pump is also its stop check, so a stop falls
    // between two records or documents, each written or sent whole.
    ui::IProgress* gaita = nullptr;

    // A log line with the secret and the token blanked out.
    void Status(const QString& teksts) const;
    void Suknis() const {
        if (suknis) suknis();
        if (gaita) gaita->tick();
    }
    // POST of a body to the service address with the bearer token.
    net::HttpResponse Sutit(const QByteArray& kermenis) const;
};

// A new token for the run: 0, or -1 with a log line.
int D365GetAccessToken(D365Vide& v);

// One GET operation (logged under its journal name): its start line, the request, the answer's checks, the
// answer file, the list "data"[0].<saraksts> record by record (the event pump before each; an error in one
// ends the operation with a line), the registry date moved after the last record, the OK line. 0 or -1.
struct D365GetDarbs {
    QString operacija;            // sent and logged
    QString zurnalaVards;         // logged when not the operation's name
    const char* datums = nullptr; // registry value of the change window; none: the whole list
    QString saraksts;
    QString fails; // answer file; empty: none kept
    std::function<QString(const QDate& no, const QDate& lidz)> locekli;
    std::function<void(const QJsonObject&)> ieraksts;
    bool sakumaRinda = true;   // logs "Procesējam ..." itself
    bool okRinda = true;       // logs "... OK" itself
    bool rakstitDatumu = true; // moves the registry date after the last record
    bool suknis = true;        // the event pump before each record
};
int D365Get(D365Vide& v, const D365GetDarbs& d);

// One POST of one document: 1 accepted (`atzimet` then ran), 0 refused or failed (logged).
int D365Post(D365Vide& v, const QString& operacija, const QString& numurs, const QString& iekseja,
             const std::function<void()>& atzimet);
