#pragma once
#include "platform/db/Connection.h"
#include "platform/net/HttpClient.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Payments booked in the Horizon accounting service: the paid sales documents of its answer booked
// as payments allocated to their waybills. Data side only: the answer's bytes in, rows booked out.

// The resource path and query of the paid sales documents since a date.
QString HorizonPavadzimjuVaicajums(const QDate& no);

// One GET of the service: the address joined with the resource path and query as they stand, basic
// authentication from the user and password, the service's headers and its three-minute limits.
net::HttpResponse HorizonVaicat(const QString& adrese, const QString& lietotajs, const QString& parole,
                                const QString& vaicajums);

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
HorizonRezultats GramatotHorizonPavadzimes(db::Connection& c, const QList<HorizonPavadzime>& rindas);
