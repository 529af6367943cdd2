#pragma once
#include <QHash>
#include <QString>

// A stored one-column sort text ("COLUMN", "COLUMN ASCENDING" or "COLUMN DESCENDING") as SQL, through
// `kolonnas` (the text's column → the SQL it stands for). Any other text gives an empty result, so a
// stored text reaches ORDER BY only as one of the list's own columns. `arVirzienu`: the direction
// must be given.
QString VienasKolonnasKartiba(const QString& teksts, const QHash<QString, QString>& kolonnas,
                              bool arVirzienu = false);
