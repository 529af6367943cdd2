#pragma once
#include <QString>

namespace core {

// Creates the folder and every missing folder above it with mode 0700, whatever the umask, so that
// no other local user can write into the settings or the engine's folders (a 0777 parent would let
// them swap a file there for their own). Folders that exist already are left as they are. Returns
// false when the folder could not be made.
bool makePrivatePath(const QString& path);

} // namespace core
