#pragma once
#include "common/data/Vaicajumi.h"

class TMainFormDati;

// The main connection of the session handed in; throws when it is not connected.
db::Connection& GalvenaisSavienojums(TMainFormDati& sesija);

// One column of one row by its key on the session's main connection; a failure is reported in the
// session user's name and the empty value returned (common/data/Vaicajumi.h has the forms on a
// connection).
QString GetNotUseString(TMainFormDati& sesija, const QString& table, int key, const QString& field);
double GetNotUseFloat(TMainFormDati& sesija, const QString& table, int key, const QString& field);
QDateTime GetNotUseDate(TMainFormDati& sesija, const QString& table, int key, const QString& field);
