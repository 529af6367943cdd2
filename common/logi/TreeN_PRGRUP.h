#pragma once
#include "platform/db/Condition.h"
#include <QString>

class QTreeWidget;
namespace db {
class Connection;
}

// Fills an empty tree with the goods groups of N_PRGRUP, parents above their subgroups, leaving
// out the groups barred for the user `lietotajs` (O_USERS.PRGRUPAS, "|12||40|"), read on `c`. Nodes carry the
// group's ISN in Qt::UserRole, ISPARENT (0 for null) in Qt::UserRole + 1 and COLOR in + 2.
// With no goods condition and a threshold of exactly 0 the full tree (nine levels) is loaded;
// otherwise only the groups of the goods that the condition keeps (and, above 0, whose current
// stock in one of the departments exceeds the threshold) with their ancestors.
class TTreeN_PRGRUP {
public:
    TTreeN_PRGRUP(db::Connection& c, const QString& lietotajs, QTreeWidget* koks,
                  const db::Condition& precuNosacijums, bool arKodu, bool arKomentaru, bool bezTildes,
                  double atlikumsVirs, const QString& nodalas);
};

// The node text of a goods group as the three display flags shape it.
QString PrGrupasMezglaTeksts(const QString& gnos, const QString& grupkod, const QString& komentars,
                             bool arKodu, bool arKomentaru, bool bezTildes);
