#pragma once
#include "Klasifikatori/koki/KokaDati.h"
#include <QList>

// The agent whose name is the text, else whose code is; 0 when none.
qint64 MekletAgentu(db::Connection& c, const QString& teksts);

// The columns the agent card writes.
const QStringList& AgentaKolonnas();
// Stores the agent (a new one when isn is 0) with its log row; returns its key.
qint64 AgentaSaglabat(db::Connection& c, KokaRinda& r, qint64 isn, const QString& lietotajs);
// Positions of the agents not blocked, sorted, each once.
QStringList AgentuAmati(db::Connection& c);

// The keys of a list "7,12," (only keys followed by a comma count) and back.
QList<qint64> PieejamoNodaluAtslegas(const QString& teksts);
QString PieejamoNodaluTeksts(const QList<qint64>& atslegas);
