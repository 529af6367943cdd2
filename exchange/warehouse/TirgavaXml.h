#pragma once
#include "common/data/FirmasIestatijumi.h"
#include "common/data/Lietotajs.h"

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
