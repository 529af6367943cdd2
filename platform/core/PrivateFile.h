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

// Puts `part`, a whole file written beside `target` (sidePath), in the target's place by one rename
// that never goes through a link standing there (in a shared folder another user may have put it): a
// file of the user's own that it replaces gives it its permissions, anything else leaves it as it is
// (0600 from its writer). False, with `part` removed and the system's reason in `error`, when refused.
bool replaceWith(const QString& part, const QString& target, QString* error = nullptr);

// A folder of this run's own beside `target` (its name, ".~", this process's id and machine and six
// random characters), 0700 from its making, for the working files of a job that ends in `target`: a copy
// another program writes there is the owner's alone even while it is being written, and whatever is left
// of it goes with the folder when the job ends, however it fails. A kill leaves only a folder no one else
// may enter, and the next run beside it, for that target or another, removes it: a folder of this machine
// whose process is gone (one of a live run, or of another machine sharing the folder, stays).
//
//     core::PrivateSideFolder tmp(archive);
//     if (!tmp.isValid()) return error;
//     run(tool, {database, tmp.file("copy.cpy")});
class PrivateSideFolder {
public:
    explicit PrivateSideFolder(const QString& target);
    ~PrivateSideFolder();
    PrivateSideFolder(const PrivateSideFolder&) = delete;
    PrivateSideFolder& operator=(const PrivateSideFolder&) = delete;
    bool isValid() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    QString file(const QString& name) const;

private:
    QString m_path;
};

// Opens `f` for writing under that rule: its file appears at commit() as 0600 when it is new, with the
// permissions of the file it replaces otherwise. False (and nothing made) when it cannot be opened.
bool openPrivate(QSaveFile& f);

} // namespace core
