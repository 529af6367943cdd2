#pragma once
#include <QByteArray>
#include <QDate>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <optional>

namespace db {
class Connection;
}
struct FirmasIestatijumi;

// The operator's E-Document: written as text element by element (numbers with a point, every value
// with its entities), read back by plain text search as the operator's partners write it.

// The inner text of the first element whose start tag begins with "<" + name, up to the closing tag
// of that name; empty when either is missing. Entities are left as they are.
QString XMLVertiba(const QString& xml, const QString& vards);
// XMLVertiba with the five XML entities decoded: the form the imports keep.
QString TelemaTeksts(const QString& xml, const QString& vards);
// A document date: empty gives the zero date 30.12.1899, a text with "-" is year-month-day (what
// follows the tenth character is ignored), any other text dd.MM.yyyy. core::Error for a text that
// gives no date.
QDate DatumsNoTeksta(const QString& teksts);
// A number with a point or a comma; nullopt for an empty text, core::Error for one that is no number.
std::optional<double> TelemaSkaitlis(const QString& teksts, const QString& elements);
// Each ItemEntry of the inner text of DocumentItem, in document order.
QStringList TelemaRindas(const QString& dokuments);

// The number forms of the documents.
QString TelemaF5(double v);
QString TelemaF2(double v);
QString TelemaSumma(double v);        // up to 15 significant digits, no trailing zeros
QString TelemaDatums(const QDate& d); // yyyy-MM-dd; a date not given is 1899-12-30

// The order to a supplier as its E-Document; empty when the order, its supplier with a bank or its
// department is missing (`kluda` says why).
QString TelemaPasutijums(db::Connection& c, const FirmasIestatijumi& f, int pasutijums, const QDate& sodiena,
                         QString* numurs, QString* kluda);
// The issued sales waybill as its E-Document; empty when one of its dates is not given (`kluda`
// says which).
QString TelemaRekins(db::Connection& c, const FirmasIestatijumi& f, int pavadzime, const QDate& sodiena,
                     QString* numurs, QString* kluda);

// The body that posts one document: {"charset": "UTF-8", "document": "<base64>", "filename": "..."}.
QByteArray TelemaSutisanasAploksne(const QString& dokuments, const QString& faila);
// Whether a reply to a posted document accepts it: a JSON object whose own member reads
// "statusCode":1.
bool TelemaPienemts(const QByteArray& atbilde);

struct TelemaSanemtais {
    QJsonValue id;     // as the operator sent it: a number or a string
    QString dokuments; // the decoded XML text
};
// The documents of a "data" answer; nullopt when it is no JSON object with data.documents.
std::optional<QList<TelemaSanemtais>> TelemaSanemtie(const QByteArray& atbilde);
// The id as its JSON text (a string with its quotes), for the log.
QString TelemaIdTeksts(const QJsonValue& id);
// The body of the received feedback for one document.
QByteArray TelemaApstiprinajums(const QJsonValue& id);
