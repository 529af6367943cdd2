#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// The program's start and end, kept apart from main() so tests can run each step.

// The date format the program works in; false (after the message) when the setting holds another.
bool PareizsDatumaFormats();
// Splits "user,password,database" into the splash window's three fields.
void DalitKomandrindu(const QString& arguments, QString& lietotajs, QString& parole, QString& datuBaze);
// Writes the end of the session: END_TIME now and LOGOFF ("OK" or the message that ended the program).
void BeigtSesiju(int sesijasIsn, const QString& logoff);
// SIGTERM, SIGHUP and SIGINT end the message loop as "Beigt darbu" does, so the session row is closed
// and the connections detached; after one no box waits (each goes to the log); called again after
// the first attach.
void UztvertBeiguSignalus();
// An exception from any window's event handler goes to the one error handler (the error window and
// its O_ERRORINFO row) and the program goes on.
void UztvertLoguKludas();
// Destroys every window as the program ends, the main window last, while the database is still
// attached: windows write what the user set (settings, filters, orders, grid layouts) as they go.
void AizvertLogus(QWidget* galvenais);
// The whole start-up and message loop; returns the exit code.
int Palaist(const QStringList& arguments);
