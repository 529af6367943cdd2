#pragma once
#include <QString>
#include <QStringList>

// The login's list of databases as the settings file keeps it: per entry name its database under
// Bazes (a file, or host:path / host/port:path of a server), its database user under Bazes_User and
// its password under Bazes_Psw, the password kept under the user's own key (never in clear). The
// login dialog adds, edits and removes entries through these; they open no window.
struct DatuBazesIeraksts {
    QString Nosaukums; // the list's text; the settings' value name
    QString Cels;      // the database
    QString Lietotajs; // empty: the installation's default user
    QString Parole;    // plain, in memory only; empty with ParoleDota false keeps the stored one
    bool ParoleDota = false;
};

// The entry of that name as stored (the password left out).
DatuBazesIeraksts LasitDatuBazesIerakstu(const QString& nosaukums);
// Why the entry cannot be stored ("" when it can): a missing name or database, a name another entry
// has (`vecaisNosaukums` is the entry's name before the edit, "" for a new one), a server address
// without its path.
QString DatuBazesIerakstaKluda(const DatuBazesIeraksts& e, const QString& vecaisNosaukums);
// Stores the entry, moving its user and password along when its name changed.
void SaglabatDatuBazesIerakstu(const DatuBazesIeraksts& e, const QString& vecaisNosaukums);
// Removes the entry with its user and password.
void DzestDatuBazesIerakstu(const QString& nosaukums);
// A password an administrator wrote into the settings file in clear is stored under the user's key
// once it has logged in; one kept protected already is left as it is.
void AizsargatDatuBazesParoli(const QString& nosaukums);
