#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"

#include <QByteArray>
#include <QDate>
#include <QStringList>
#include <functional>

namespace db {
class Connection;
}

// The marketplace's stock file: the declaration line, then per goods item with both article codes and
// a stock row in the department six lines (EAN, supplier code, the client's price "0.00", the stock
// "0"), ordered by article. `gaita` hears (done, total) every 50 goods and at the end.
QStringList TirgavaRindas(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int nodala,
                          int klients, const QDate& diena, const std::function<void(int, int)>& gaita = {});

// One picture of a goods item for the partners: its file name and bytes.
struct LtAttels {
    QString vards;
    QByteArray dati;
};
// "BILDE_1234.PNG" for picture field 1 of goods 1234, "BILDE_10_1234.JPG" for field 10: ".PNG" when the
// data carry the PNG signature, else ".JPG".
QString LtAttelaVards(int lauks, int prece, const QByteArray& dati);

// The partners' product file: the declaration line, then per goods item with both articles and a
// Lithuanian name (whatever its stock) eight lines: key, EAN, supplier code, the client's price
// "0.00", name and description, ordered by article. Every non-empty picture of the goods goes to
// `attels`, in the goods' order and the fields' order.
QStringList LtRindas(db::Connection& c, const Lietotajs& l, const FirmasIestatijumi& f, int nodala, int klients,
                     const QDate& diena, const std::function<void(const LtAttels&)>& attels = {});
