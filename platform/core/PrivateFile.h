#pragma once
#include <QString>

class QSaveFile;

namespace core {

// Files that hold the firm's data (a backup of the database and its working copy, an e-invoice, an
// export) are made readable and writable by their owner only (0600), whatever the umask, unless the
// owner chose otherwise: a file that is there already keeps the permissions it has.

// Gives `path`, a file just made (by us, a library or another program), the permissions its target
// should have: those of `target` when it is there already, otherwise 0600. `target` empty: `path` is its
// own target and is made 0600. False when the permissions could not be set.
bool setPrivatePermissions(const QString& path, const QString& target = {});

// A name beside `target` for the file that becomes it when whole: the target's name, ".~" and eight
// random hex digits, so two runs never share one and a file left by a kill is told by its name.
QString sidePath(const QString& target);

// Opens `f` for writing under that rule: its file appears at commit() as 0600 when it is new, with the
// permissions of the file it replaces otherwise. False (and nothing made) when it cannot be opened.
bool openPrivate(QSaveFile& f);

} // namespace core
