#pragma once
#include <QString>
#include <QStringList>
#include <vector>

struct Lietotajs;

namespace db {
class Connection;
}

// The assortment kinds' short names, one a line (CR LF; a last line without a break counts too).
// An empty list gives one empty kind.
QStringList SortimentaVeiduSaraksts(const QString& saraksts);
QStringList SortimentaVeiduSaraksts(db::Connection& c);

// The assortment at goods-group level: groups by department, each cell the kind of the group row.
struct SortimentaRezgis {
    struct Rinda {
        qint64 isn = 0;
        QString gnos, kods;
    };
    std::vector<Rinda> grupas, nodalas;
    std::vector<std::vector<QString>> sunas; // [group][department]
    QStringList veidi;                       // the value list: an empty item, then the kinds
};

// The taking-part groups and departments (key 1 never) of the chosen key lists, by name. An empty
// list is filled with every one taking part ("1" when none, which chooses nothing).
SortimentaRezgis AizpilditRezgi(db::Connection& c, QString& grupuSaraksts, QString& nodaluSaraksts);

// Stores the kind of a group in a department and brings the department's goods rows of that group
// into line: an emptied or changed kind removes them (kind "I" stays), a given kind copies in the
// goods rows of that kind from other departments. One save, whole or not at all.
void SaglabatSunu(db::Connection& c, const Lietotajs& l, qint64 nodala, qint64 grupa, const QString& vertiba);

// The grid with its three header rows into a workbook; the path, or empty when the writer failed
// (it has said why).
QString SortimentaRezgisUzXLSX(const SortimentaRezgis& r, const QString& fails);
