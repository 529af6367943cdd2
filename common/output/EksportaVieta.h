#pragma once
#include <QString>

// Where an export the clerk asked for goes: the save dialog, starting where a file was chosen last,
// suggests `nosaukums`; a name chosen without an extension takes the suggested one's. Empty when the
// clerk cancels: nothing is written then.
QString EksportaVieta(const QString& virsraksts, const QString& nosaukums, const QString& filtrs);
