#pragma once
#include "platform/db/Connection.h"
#include <QDate>
#include <QStringList>
#include <memory>

// The database schema: numbered SQL files built into the program, applied in
// name order; the applied ones are recorded in SCHEMA_VERSION.
namespace schema {

struct FileInfo {
    QString name;   // "003_goods.sql"
    int number = 0; // 3
};

// The schema files this program knows, in building order.
std::vector<FileInfo> knownFiles();
QString fileText(const QString& name);
// The highest file number this program knows.
int knownVersion();

// Statements of an isql-style script: ";" ends a statement, SET TERM changes the terminator.
QStringList splitScript(const QString& text);

// Creates a dialect-1 UTF8 database at `p.database` and applies every file; a local one is
// built beside its target and moved into place only when complete.
std::unique_ptr<db::Connection> createDatabase(const db::ConnectParams& p);
// Applies the files not applied yet, each in one transaction with its version row; returns
// their names. Refuses a newer database and one without the version table (not ours).
// `upTo` stops after the files of that number (tests build an older database with it).
QStringList upgrade(db::Connection& c, int upTo = 999);
// Attaches and applies the missing files: a local database through a copy moved in whole when
// done (refused while other workstations have it open), a server's one in place.
QStringList upgradeDatabase(const db::ConnectParams& p);
// The highest applied file number (0 for a database without the table).
int appliedVersion(db::Connection& c);
QStringList appliedFiles(db::Connection& c);
// The first table that holds data of a firm (any table but the program's own rows), or "".
QString firmDataTable(db::Connection& c);
bool hasFirmData(db::Connection& c);
// Fills a new database with the demonstration firm (never a working one: refused when it has firm data).
// With a valid `today` every date of the demonstration moves by the days from the demonstration's own day
// (demoDay()) to it, so its newest documents are of this month; without one the dates stay as written.
void fillDemo(db::Connection& c, const QDate& today = {});
// The day the demonstration's data was written as of: its newest documents are of the days before it.
QDate demoDay();
// The demonstration script with every quoted date literal ('dd.mm.yyyy', with or without a time after
// it) moved by `days` days; other texts are left as they are.
QString shiftDemoDates(const QString& script, qint64 days);
// Throws a clear message when the database was built by a newer program.
void verifyNotNewer(db::Connection& c);
// The schema files this program knows that the database lacks, in building order.
QStringList pendingFiles(db::Connection& c);
// What a workstation checks before it works in a database: refused (a clear message naming both
// versions and what to do) when the database was built by a newer program or still lacks files of
// this one, since its windows would read and write tables that are not there or not as they think.
void verifyCurrent(db::Connection& c);
// The tool's command for `action` on `database` as its administrator types it: a server's with the
// variable holding the password (`passwordEnv`, else ZOVADE_PAROLE) and the user when it is not SYSDBA.
QString toolCommand(const QString& action, const QString& database, const QString& user = {},
                    const QString& passwordEnv = {});

} // namespace schema
