#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"
#include "platform/net/HttpClient.h"
#include <QDate>
#include <QString>
#include <functional>

namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// The exchange's settings, kept per user under the key "Telema"; the secret key is kept protected.
struct TelemaIestatijumi {
    QString RESTHttps = QStringLiteral("https://edi.telema.lv/edi/api/v1/");
    QString ClientID;
    QString SecretKey;
    int Isnodala = 1;
    bool SanPZImports = false, PasutImports = false, PasutExports = false, IzrPZExports = false;
    bool AutoImports = false, SanNeapstiprin = false;
    QString LaiksNo = QStringLiteral(" 0:10");
    QString LaiksLidz = QStringLiteral("23:59");
    int PasutijumaDatumaFlag = 0; // 1: the requested delivery date is the order date
    int KlientaAtpazisana = 0;    // 1: by the delivery point's exchange code
};
// The stored settings over the defaults; a secret stored plain is read as it is.
TelemaIestatijumi LasitTelemasIestatijumus();
// Writes all fourteen values, the secret protected.
void SaglabatTelemasIestatijumus(const TelemaIestatijumi& i);
// The key's path in the settings tree.
QString TelemasAtslega();

// What a run needs beside the settings: the session's connection and values, the HTTP client, the
// log line writer (the window's list and the log file) and the error report (the error row, and a
// box where the run may show one).
struct TelemaVide {
    db::Connection* c = nullptr;
    Lietotajs lietotajs;
    FirmasIestatijumi firma;
    net::HttpClient http;
    std::function<void(const QString&)> rakstitLogu;
    std::function<void(const QString& tags, const QString& teksts)> kluda;
    QDate sodiena;
};

// The requests of one exchange: the token, the bearer header, the received feedback. The secret and
// the token never reach a log line or an error text.
class TTelemaSavienojums {
public:
    // The secret and the token travel only over HTTPS, redirects too.
    TTelemaSavienojums(const TelemaIestatijumi& i, TelemaVide& v) : m_i(i), m_v(v), m_http(v.http) {
        m_http.httpsOnly = true;
    }

    bool GetAcessToken();
    net::HttpResponse Get(const QString& resurss);
    net::HttpResponse Post(const QString& resurss, const QByteArray& body);
    // True when the operator took the feedback (2xx and " with 1 documents").
    // `tulkotaKluda` begins the report of a request that failed; `kludasTeksts` the refusal's line.
    bool Apstiprinat(const QJsonValue& id, const QString& tags, const QString& tulkotaKluda,
                     const QString& kludasTeksts);
    void Logs(const QString& teksts);
    void Kluda(const QString& tags, const QString& teksts);
    // The text with the secret and the token blanked out.
    QString Drosi(QString teksts) const;

    QString PiekluvesKods;
    QString KludasTeksts;
    // The documents of the run's sends, and those the operator did not take.
    int Sutiti = 0, Nepienemti = 0;

private:
    net::HttpClient::Pairs galvenes(bool arAutorizaciju) const;
    const TelemaIestatijumi& m_i;
    TelemaVide& m_v;
    net::HttpClient m_http;
};

// The four processes of a run, each over its own token. Each document is written whole or not at
// all; a document already written is only confirmed.
void TelemaImportInvoices(TTelemaSavienojums& s, const TelemaIestatijumi& i, TelemaVide& v,
                          ui::IProgress& gaita);
void TelemaImportOrders(TTelemaSavienojums& s, const TelemaIestatijumi& i, TelemaVide& v,
                        ui::IProgress& gaita);
void TelemaExpOrders(TTelemaSavienojums& s, TelemaVide& v, ui::IProgress& gaita);
// One order to its supplier; the status text (empty when it went through) is also in KludasTeksts.
QString TelemaExpOrdersProcess(TTelemaSavienojums& s, TelemaVide& v, int pasutijums);
void TelemaExpInvoices(TTelemaSavienojums& s, TelemaVide& v, ui::IProgress& gaita);
// Whether the user's rights let every ticked process write: the receiving waybills' and the orders'
// new rights for the imports, the sent marks of the orders and the sales waybills for the exports.
// A process refused says so where the run's errors are read and sends or writes nothing; the others
// go on.
bool TelemaVarVeikt(const TelemaIestatijumi& i, const Lietotajs& l);
// A whole run: "LOG fails:" and the ticked processes in their fixed order. Gives the line that
// tells how many documents sent the operator did not take (also written to the log), empty when it
// took every one.
QString RunTelemaExchange(const TelemaIestatijumi& i, TelemaVide& v, const QString& logFails,
                          ui::IProgress& gaita);

// One progress line of the log file: "dd.MM.yyyy HH:mm:ss text", appended in code page 1257.
void TelemaLogRinda(const QString& fails, const QDateTime& laiks, const QString& teksts);
