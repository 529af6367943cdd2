#pragma once
#include "platform/db/Condition.h"
#include <QString>
#include <QStringList>
#include <initializer_list>

class QComboBox;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;

// The selection dialogs' conditions joined by AND; empty ones add nothing.
db::Condition VeidotAtlasesWhere(std::initializer_list<db::Condition> nosacijumi);

// Selection templates kept in N_ISI2 (lines "name=|key||key|"). The check lists hold items
// "name<150 blanks>|key|", checkable; a template keeps the checked items' parts from the first "|".
// The writers do not commit: the calling window does.
void NodaluSabloniSaglabat(const QString& nosaukums, const QListWidget* saraksts);
void NodaluSabloni(QComboBox* combo, QStringList& atslegas);
void NodaluSablonsDzest(const QString& nosaukums);
void KlGrupuSablonsSaglabat(const QString& nosaukums, const QListWidget* saraksts);
void KlGrupuSabloni(QComboBox* combo, QStringList& atslegas);
void KlGrupuSablonsDzest(const QString& nosaukums);
// The check-list item text for a row.
QString SablonaSarakstaTeksts(const QString& nosaukums, qint64 isn);
// Checks every item whose stored part occurs in the template's key part, unchecks the rest.
void IezimetNoSablona(QListWidget* saraksts, const QString& sablonaAtslegas);

// Tree nodes carry the row's ISN in Qt::UserRole and its ISPARENT in Qt::UserRole + 1.
// Adds a classifier with a parent column to the tree, depth first. `tabula` is N_DEPART,
// N_AGENTS, N_KLGRUP, N_TIKLS, an extra grouping, or DRELMARK_AGENTS (agents grouped under
// their group agents).
void IeladetKokuAgentiNodalas(const QString& tabula, QTreeWidget* koks, qint64 vecaks, qint64 klients,
                              bool ar3D, bool parvietojumamUz);
// Index, in the tree's top-to-bottom order (collapsed children counted), of the first node with
// the key; -1 when none.
int KokaMezglaIndekss(const QTreeWidget* koks, qint64 isn);
// The node at such an index (nullptr when out of range).
QTreeWidgetItem* KokaMezgls(const QTreeWidget* koks, int indekss);

// The goods group and its parent chain up to 0, comma-separated, leaving out what is collected.
QString GrupasVecaki(qint64 grupa, const QString& savaktie);

// Cuts a text longer than the maximum at its last blank before the maximum position.
QString AplauztTekstu(const QString& teksts, int maksGarums, QString& atlikums);

// "R1" … "R9" for the reverse-charge kinds 1 to 9, otherwise empty.
QString PVNReversaKods(int veids);
