#pragma once
#include "documents/izrakstisana/druka/IekrausanasLapa.h"

// The Latvian loading sheet on the 210 x 305 mm page: a row per line with its unit, the line's and
// the goods' comments and the substitution mark; the page header from the second page on.
class TPrPackListLatviski : public TIekrausanasLapa {
public:
    explicit TPrPackListLatviski(db::Connection& db);

protected:
    QString RindasSql() const override;
};

// The line comment, then a blank and the goods' own comment when it has one; at most 100 characters.
QString LapasKomentars(const QString& rindas, const QString& preces);
