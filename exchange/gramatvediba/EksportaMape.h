#pragma once
#include <QString>

// The folder a tab's path text names for the export's files: the text itself when it names a folder (one
// that is there, or a text ending in a separator), the folder part of a file's path as the tab's file
// question leaves it (a name with an extension: "…/Grals.xml"), and otherwise the text as a folder's name,
// so a folder typed is where the files go, never its parent. Empty for an empty text.
QString EksportaMapesTeksts(const QString& teksts);
// The same for a run, which is refused (core::Error, naming the folder) when the text is empty or the
// folder is not there.
QString EksportaMape(const QString& teksts);
