#pragma once
#include "platform/db/Value.h"
#include <QHash>
#include <QString>

namespace db {
class Connection;
}

// The goods item's web comments in the order they are copied.
const QStringList& WebKomentaruKolonnas();

// Copies the goods item's stored web comments (`rinda`, the row as stored) to every other goods item
// with the same seventh article: each non-empty comment column, all as one unit; then one "L" log
// row per column copied. Returns the number of columns copied.
int KopetKomentarusArVienaduArtikulu(db::Connection& c, qint64 prece, const QString& artikuls7,
                                     const QHash<QString, db::Value>& rinda);
