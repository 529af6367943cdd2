#pragma once
#include "platform/db/Value.h"
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <functional>
#include <vector>

struct Lietotajs;

namespace db {
class Connection;
class DataSet;
} // namespace db

// One item of the goods list's field choice: caption, column name (empty on a separator line)
// and whether it is chosen.
struct SarakstaLauks {
    QString virsraksts;
    QString lauks;
    bool atzimets = false;
};

// The goods columns the list can show (text and floating point), by name, with their size in
// characters (0 for numbers). Integers, dates and blobs are left out.
struct PrecesKolonna {
    bool skaitlis = false;
    int izmers = 0;
};
QHash<QString, PrecesKolonna> SarakstaPrecuKolonnas(db::Connection& c);

// The departments the goods window shows stock for: its text of keys each followed by a comma
// and the first five keys (0 where fewer were chosen).
struct SarakstaNodalas {
    QString atlasitas;
    std::array<qint64, 5> pirmas{};
};

// A dynamic column of the list.
struct SarakstaKolonna {
    QString lauks;
    QString virsraksts;
    bool atlikums = false;
    bool skaitlis = false;
    int platums = 100;
    QString sql; // the select-list expression, aliased by the column's name
};

// The dynamic columns of the chosen items, in the field choice's order. "GNOS" and "ARTIKULS" are
// fixed columns and never come twice; a goods column of another kind or unknown is not shown.
std::vector<SarakstaKolonna> SarakstaKolonnas(db::Connection& c, const std::vector<SarakstaLauks>& izvele,
                                              const QHash<QString, PrecesKolonna>& precuKolonnas,
                                              const SarakstaNodalas& nodalas);

// What the list is narrowed by, as typed and chosen.
struct PrecuSarakstaFiltrs {
    QString cena;
    QString artikulsSatur;
    QString nosaukumsSatur;
    bool tikaiArAtlikumu = false;
    QString atlikums = QStringLiteral("0");
    QString lietotajuLaukiSatur;
    QList<int> lietotajuLauki; // 1..25, the checked user fields
    QList<qint64> piegadataji;
    bool piegadatajiReverss = false;
    qint64 papildgrupa1 = 1, papildgrupa2 = 1, papildgrupa3 = 1;
    QList<qint64> precuGrupas; // the goods-group picker's chosen groups; empty: every group
};

// The list's sort: a column and " ASCENDING " or " DESCENDING ".
struct SarakstaKartiba {
    QString kolonna = QStringLiteral("GNOS");
    QString virziens = QStringLiteral(" ASCENDING ");
};
// A click on a column's title: the sort column toggles its direction, another column sorts
// ascending; an unknown column changes nothing.
SarakstaKartiba MainitKartibu(const SarakstaKartiba& k, const QString& kolonna);

struct SarakstaVaicajums {
    QString sql;
    db::Params params;
    QString updateSql;
    SarakstaKartiba kartiba; // the sort the query uses (a column no longer shown falls back to GNOS)
};

// The list's select and update. A price that is not a number throws core::Error with a clear text;
// a stock threshold that is not a number counts as 0.
SarakstaVaicajums SarakstaVaicajumsVeidot(const std::vector<SarakstaKolonna>& kolonnas,
                                          const PrecuSarakstaFiltrs& f, const SarakstaNodalas& nodalas,
                                          const SarakstaKartiba& kartiba);

// The suppliers set on goods (key, name), by name; and the names of the 25 user fields.
std::vector<std::pair<qint64, QString>> SarakstaPiegadataji(db::Connection& c);
QStringList LietotajuLaukuNosaukumi(db::Connection& c);

// Saves the row the data set is editing as one unit: the change logged "L" in the shared
// transaction before the post, the row written by the data set's update text, then stamped with
// the time and the user. On any failure nothing stays and the data set's edit is cancelled.
void SaglabatSarakstaRindu(db::Connection& c, db::DataSet& ds, const Lietotajs& l);
