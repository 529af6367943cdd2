#pragma once
#include "Klasifikatori/koki/KokaDati.h"
#include <QList>

struct Lietotajs;

// The agent whose name is the text, else whose code is; 0 when none.
qint64 MekletAgentu(db::Connection& c, const QString& teksts);

// The columns the agent card writes.
const QStringList& AgentaKolonnas();
// Stores the agent (a new one when isn is 0) with its log row in the user's name; returns its key. Asks
// the agents' new right for a new row or one the tree has just inserted, else the edit right.
qint64 AgentaSaglabat(db::Connection& c, const Lietotajs& l, KokaRinda& r, qint64 isn,
                      bool tikkoIevietota = false);
// Positions of the agents not blocked, sorted, each once.
QStringList AgentuAmati(db::Connection& c);

// The keys of a list "7,12," (only keys followed by a comma count) and back.
QList<qint64> PieejamoNodaluAtslegas(const QString& teksts);
QString PieejamoNodaluTeksts(const QList<qint64>& atslegas);

// Busy times: entries "date|from-to|" + LF ("VISI" for every date or the whole day) and
// "day|from-to|" + LF (day 1 Monday … 7 Sunday, or "VISI").
QString NestradaDatumaIeraksts(bool visiDatumi, const QDate& datums, bool visiLaiki, const QString& no,
                               const QString& lidz);
QString NestradaDienasIeraksts(bool visasDienas, int dienasIndekss, bool visiLaiki, const QString& no,
                               const QString& lidz);
// The list rows of the stored texts.
QStringList NestradaDatumuRindas(const QString& teksts);
QStringList NestradaDienuRindas(const QString& teksts);
// The stored text without the first entry of a list row; unchanged when the entry is not there.
QString NestradaDzestDatumu(const QString& teksts, const QString& rinda);
QString NestradaDzestDienu(const QString& teksts, const QString& rinda);
// Stores one busy-time column (NESTRADA_DATUMS or NESTRADA_DIENAS) of a stored agent, kept at once.
void AgentaNestradaSaglabat(db::Connection& c, const Lietotajs& l, qint64 isn, const QString& kolonna,
                            const QString& teksts);

// Equipment and works: goods keys as "|12||40|"; keys that are not numbers are left out.
QList<qint64> PrecuSarakstaAtslegas(const QString& teksts);
QString PrecuSarakstaTeksts(const QList<qint64>& atslegas);
