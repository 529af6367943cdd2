#pragma once
#include <QString>

namespace core {

// True when the OS user may not read the file at `path`: a folder on the way or the file itself
// refuses him. A file that is simply not there is false, so "not found" and "no rights" are told apart.
bool readDenied(const QString& path);

} // namespace core
