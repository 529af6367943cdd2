#pragma once
#include "common/data/Lietotajs.h"
#include "platform/db/Connection.h"
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The flag columns of O_USERS with the captions of their check boxes, in the window's order.
struct LietotajaKarodzins {
    QString kolonna;
    QString nosaukums;
};
const QList<LietotajaKarodzins>& LietotajaKarodzini();

// A user's row in readable form (names unscrambled; the password is never read back).
struct LietotajaRinda {
    int isn = 0;
    QString vards;
    QString pilnsVards;
    QString iespejas;
    QString nodalas;
    QString prgrupas;
    int agents = 0; // 0: none chosen
    int grupa = 0;
    int krasa = 0; // Windows RGB value; 0 money green
    QString atskaituKatalogs;
    QHash<QString, bool> karodzini; // by column
};

struct LietotajuGrupa {
    int isn = 0;
    QString nosaukums;
};

// Throws core::Error "Jums nav tiesību mainīt datus !!!" unless the user holds right 34 in the kind
// (1 edit, 2 new, 3 delete).
void PrasitLietotajuTiesibas(const Lietotajs& l, int veids);

// Every change below needs its letter of right 34, is written whole in one save with its
// operation-log row in the name of `l`, and throws core::Error with the message to show; nothing is
// changed then.

QList<LietotajuGrupa> NolasitLietotajuGrupas(db::Connection& c); // by name
// Readable names of a group's users, sorted.
QStringList GrupasLietotaji(db::Connection& c, int grupa);
std::optional<LietotajaRinda> NolasitLietotaju(db::Connection& c, const QString& vards);

// Passwords: an empty pair keeps the stored hash (a new user gets none); a pair that differs
// is refused.
// Returns the new user's key; 0 for an empty name (nothing done, no message).
int PievienotLietotaju(db::Connection& c, const Lietotajs& l, const LietotajaRinda& r, const QString& parole,
                       const QString& apstiprinajums);
// Saves the user of key r.isn under r.vards; false for an empty name (nothing done). The agent and
// group keep their stored values when r.agents / r.grupa are below 0.
bool SaglabatLietotaju(db::Connection& c, const Lietotajs& l, const LietotajaRinda& r, const QString& parole,
                       const QString& apstiprinajums);
void DzestLietotaju(db::Connection& c, const Lietotajs& l, int isn, const QString& vards);

// Rights: read from the row, changed, written back; returns the stored text.
QString DotLietotajamTiesibas(db::Connection& c, const Lietotajs& l, int isn, const QString& vards,
                              const QStringList& kodi, const QString& burti);
QString AtnemtLietotajamTiesibas(db::Connection& c, const Lietotajs& l, int isn, const QString& vards,
                                 const QStringList& kodi);
// Replaces the whole rights text with the remembered one; an empty copy is refused.
QString IeliktTiesibasNoAtminas(db::Connection& c, const Lietotajs& l, int isn, const QString& vards,
                                const QString& atmina);

// Groups. A new group's key, 0 for an empty name.
int JaunaLietotajuGrupa(db::Connection& c, const Lietotajs& l, const QString& nosaukums);
// False for an empty name; group 1 is refused.
bool SaglabatLietotajuGrupu(db::Connection& c, const Lietotajs& l, int isn, const QString& nosaukums);
// Refused while users belong to the group.
void DzestLietotajuGrupu(db::Connection& c, const Lietotajs& l, int isn);
