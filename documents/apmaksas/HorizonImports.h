#pragma once
#include "platform/db/Connection.h"
#include "platform/net/HttpClient.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class TMainFormDati;

// Payments booked in the Horizon accounting service: the paid sales documents of its answer booked
// as payments allocated to their waybills. Data side only: the answer's bytes in, rows booked out.

// The resource path and query of the paid sales documents since a date.
QString HorizonPavadzimjuVaicajums(const QDate& no);

// One GET of the service: the address joined with the resource path and query as they stand, basic
// authentication from the user and password, the service's headers, `sekundes` to connect and as
// many more for the answer.
net::HttpResponse HorizonVaicat(const QString& adrese, const QString& lietotajs, const QString& parole,
                                const QString& vaicajums, int sekundes = 180);

// The service's one way of asking, for every method: the address joined with the resource path as it
// stands, the query's pairs encoded, basic authentication and the service's headers; a POST's body
// goes as JSON in UTF-8. `sekundes` to connect and as many more for the answer; `sertifikats`, when
// given, is trusted instead of the system's store.
struct HorizonPieprasijums {
    QByteArray metode = "GET"; // GET, POST or DELETE
    QString cels;
    net::HttpClient::Pairs vaicajums;
    QByteArray saturs;
};
net::HttpResponse HorizonPieprasit(const QString& adrese, const QString& lietotajs, const QString& parole,
                                   const HorizonPieprasijums& p, int sekundes = 180,
                                   const QString& sertifikats = {});

// One paid sales document of the answer.
struct HorizonPavadzime {
    QString pkDok, klientaAtsauce, dokNr;
    QDate datums;
    double summa = 0, samaksats = 0;
};
// The rows of an answer; a row that lacks a field is passed over with a line in `zinas`.
QList<HorizonPavadzime> HorizonPavadzimes(const QByteArray& atbilde, QStringList& zinas);

struct HorizonRezultats {
    int gramatotas = 0; // waybills whose payment was booked or changed
    QStringList zinas;  // rows not imported, one line each
};
// Books each row as one unit: a payment of the document's paid amount linked to its waybill, or,
// for a payment booked before with another amount, the difference. Rows of another resource, with a
// zero total or paid amount, or without client or waybill are passed over; a row on a locked day is
// not imported. "J" log rows follow each commit.
HorizonRezultats GramatotHorizonPavadzimes(db::Connection& c, TMainFormDati& sesija,
                                           const QList<HorizonPavadzime>& rindas);

// Payments of the service's clients whose code begins with "E": each booked once, unallocated.

// The resource path and query of those payments since a date.
QString HorizonApmaksuVaicajums(const QDate& no);

// One payment of the answer.
struct HorizonApmaksa {
    QDate datums;
    double summa = 0;
    QString pamat, kods, klientaAtsauce, regNr;
};
// The rows of an answer; a row that lacks a field is passed over with a line in `zinas`.
QList<HorizonApmaksa> HorizonApmaksas(const QByteArray& atbilde, QStringList& zinas);

// This system's client code in a payment's basis text: after the marker "Identifikācijas numurs:"
// and one character, else after the first "ID" in any case; leading ":" and "-" cut, six characters.
// Empty when the text names no code.
std::optional<QString> HorizonKlientaKods(const QString& pamat);

// Books each row as one unit: the client found by its code gets the service's code in its comment
// (once, while it fits) and, unless booked before (client, date and the first 15 characters of the
// service's number), a payment of the whole amount as overpayment in the department `nodala`.
// `zinas` holds the lines of the rows not imported, in their order.
HorizonRezultats GramatotHorizonApmaksas(db::Connection& c, TMainFormDati& sesija,
                                         const QList<HorizonApmaksa>& rindas, int nodala);

// The lines of the rows not imported, as the file of them holds them: CR LF, code page 1257.
void RakstitHorizonNeiegaja(const QString& cels, const QStringList& rindas);
