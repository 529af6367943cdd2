#pragma once
#include "common/data/Vaicajumi.h"

// The main connection of the signed-in session; throws when it is not connected.
db::Connection& GalvenaisSavienojums();

// One column of one row by its key on the main connection; a failure is reported in the signed-in
// user's name and the empty value returned (common/data/Vaicajumi.h has the forms on a connection).
QString GetNotUseString(const QString& table, int key, const QString& field);
double GetNotUseFloat(const QString& table, int key, const QString& field);
QDateTime GetNotUseDate(const QString& table, int key, const QString& field);

// The same on the session handed in.
class TMainFormDati;
db::Connection& GalvenaisSavienojums(TMainFormDati& sesija);
QString GetNotUseString(TMainFormDati& sesija, const QString& table, int key, const QString& field);
double GetNotUseFloat(TMainFormDati& sesija, const QString& table, int key, const QString& field);
QDateTime GetNotUseDate(TMainFormDati& sesija, const QString& table, int key, const QString& field);
