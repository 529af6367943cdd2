#pragma once
#include "platform/db/Value.h"
#include <QHash>
#include <QString>

class TMainFormDati;

namespace db {
class Connection;
}

// The goods item's web comments in the order they are copied.
const QStringList& WebKomentaruKolonnas();

// Copies the goods item's stored web comments (`rinda`, the row as stored) to every other goods item
// with the same seventh article: each non-empty comment column, all as one unit; then one "L" log
// row per column copied. Returns the number of columns copied.
int KopetKomentarusArVienaduArtikulu(TMainFormDati& sesija, db::Connection& c, qint64 prece,
                                     const QString& artikuls7, const QHash<QString, db::Value>& rinda);

// A web comment's stored bytes as text: UTF-8 when they are valid UTF-8, else each byte as the code
// page gives it (comments written by older programs), so nothing is lost from view.
QString WebKomentarsNoBaitiem(const QByteArray& baiti);
// The four web comments of a stored goods item read as bytes and shown as above; WWW_COMENT_RUS is
// text. Nothing for a database that does not work in UTF-8 (the comments are plain text there).
void IelasitWebKomentarus(db::Connection& c, qint64 prece, QHash<QString, db::Value>& rinda);
