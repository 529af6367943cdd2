#pragma once
#include <QString>
#include <memory>

namespace db {

// Processes of one machine that open one file through the embedded engine must share one lock table
// (the `lock` folder of the engine folder): with a table each, neither sees the other's page locks and
// each writes over what the other committed. That happens when two OS users, or one user's programs
// started with another HOME or XDG_RUNTIME_DIR, open the same file. Before its engine attaches, a
// process therefore marks the file with a shared byte-range lock at an offset its lock folder names,
// and is refused, by the file's name, while another process marks it from another lock folder. The
// mark holds while a holder of it lives: every connection of the process to the file keeps the one
// mark, which goes with the last of them, so a process that closed the file keeps nobody out. The
// engine's own lock on the file is flock(), which byte-range locks never meet, and nothing is
// written to the file.
//   auto mark = db::guardEmbeddedFile(path, lockFolder); // throws db::Error naming the file and what to do
//   ... attach, and keep `mark` as long as the attachment ...
// Null when there is nothing to mark (a file this user cannot open is the engine's to refuse).
class EmbeddedFileMark;
std::shared_ptr<const EmbeddedFileMark> guardEmbeddedFile(const QString& path, const QString& lockFolder);

// The engine's own lock on a local database file, held alone while the object lives: each process that
// has the file open through the embedded engine holds it shared (a server alone), so it is granted only
// while no process has the file open, which the monitoring tables cannot promise (they can leave out
// another program's idle attachment); held, no process opens the file through the engine until it goes.
//   db::EmbeddedFileAlone alone(path);
//   if (!alone.held()) ... refuse: another program has the file open
// A file this user cannot open is the engine's to refuse: held() is true and nothing is held.
class EmbeddedFileAlone {
public:
    explicit EmbeddedFileAlone(const QString& path);
    ~EmbeddedFileAlone();
    EmbeddedFileAlone(const EmbeddedFileAlone&) = delete;
    EmbeddedFileAlone& operator=(const EmbeddedFileAlone&) = delete;
    bool held() const { return m_held; }

private:
    int m_fd = -1;
    bool m_held = true;
};

// The process holding the engine's lock of a local file alone (a server, or a program such as an upgrade
// holding it as EmbeddedFileAlone does), as the kernel lists it: its command name and number. Empty when no
// process of this machine holds it so, or the machine does not say.
struct EmbeddedFileHolder {
    QString command;
    qint64 pid = 0;
};
EmbeddedFileHolder embeddedFileHolder(const QString& path);

} // namespace db
