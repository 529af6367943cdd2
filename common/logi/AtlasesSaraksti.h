#pragma once
#include "common/data/Lietotajs.h"
#include <QString>
#include <QStringList>

class QAbstractItemView;
class QComboBox;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
namespace db {
class Connection;
}

// The selection windows' lists over the templates of common/data/Atlase.h. The check lists hold
// items "name<150 blanks>|key|", checkable; a template keeps the checked items' parts from the
// first "|".
void NodaluSabloniSaglabat(db::Connection& c, const QString& nosaukums, const QListWidget* saraksts);
void NodaluSabloni(db::Connection& c, QComboBox* combo, QStringList& atslegas);
void KlGrupuSablonsSaglabat(db::Connection& c, const QString& nosaukums, const QListWidget* saraksts);
void KlGrupuSabloni(db::Connection& c, QComboBox* combo, QStringList& atslegas);
// Checks every item whose stored part occurs in the template's key part, unchecks the rest.
void IezimetNoSablona(QListWidget* saraksts, const QString& sablonaAtslegas);

// A list whose items carry their key behind a run of blanks ("name<blanks>|key|") shows the names
// alone: the blanks are there to push the key out of sight, which a list wider than them, or one
// scrolled sideways, would not do. The item texts, from which the windows read the keys back, stay
// whole; only what is drawn (and the room it asks for) ends before the blanks.
void SlepjSarakstaAtslegas(QAbstractItemView* saraksts);
// The part of such an item text that the list shows; any other text whole.
QString SarakstaRedzamaisTeksts(const QString& teksts);

// Tree nodes carry the row's ISN in Qt::UserRole and its ISPARENT in Qt::UserRole + 1.
// Adds a classifier with a parent column to the tree, depth first, each level in KokaRindas order;
// the table is read once.
void IeladetKokuAgentiNodalas(db::Connection& c, const Lietotajs& l, const QString& tabula, QTreeWidget* koks,
                              qint64 vecaks, qint64 klients, bool ar3D, bool parvietojumamUz);
// Index, in the tree's top-to-bottom order (collapsed children counted), of the first node with
// the key; -1 when none.
int KokaMezglaIndekss(const QTreeWidget* koks, qint64 isn);
// The node at such an index (nullptr when out of range).
QTreeWidgetItem* KokaMezgls(const QTreeWidget* koks, int indekss);
