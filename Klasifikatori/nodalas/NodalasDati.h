#pragma once
#include "Klasifikatori/koki/KokaDati.h"
#include "platform/db/Value.h"
#include <QHash>
#include <QStringList>

// A department row as the card edits it, by column name.
using NodalasRinda = KokaRinda;

// The columns the card writes, in the order of the card.
const QStringList& NodalasKolonnas();
// The first failing save check: 1 no name, 2 purchase price 1, 3 purchase price above 16,
// 4 the row, section and floor repeat under the same parent; 0 when all pass.
int NodalasParbaude(db::Connection& c, const NodalasRinda& r, qint64 isn);
// Stamps and stores the row (a new one when isn is 0) with its log row in the user's name, in one save;
// returns its key. Asks the departments' new right for a new row or one the tree has just inserted,
// else the edit right.
qint64 NodalasSaglabat(db::Connection& c, const Lietotajs& l, NodalasRinda& r, qint64 isn,
                       bool tikkoIevietota = false);

// Every group name of every department's GRUPA, in order of first occurrence over the sorted texts.
QStringList NodaluGrupas(db::Connection& c);
// "|A||B|" for the names; empty for none.
QString NodaluGrupuTeksts(const QStringList& nosaukumi);
bool NodalaIrGrupa(const QString& grupa, const QString& nosaukums);
