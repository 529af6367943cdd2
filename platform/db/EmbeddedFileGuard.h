#pragma once
#include <QString>

namespace db {

// Processes of one machine that open one file through the embedded engine must share one lock table
// (the `lock` folder of the engine folder): with a table each, neither sees the other's page locks and
// each writes over what the other committed. That happens when two OS users, or one user's programs
// started with another HOME or XDG_RUNTIME_DIR, open the same file. Before its engine attaches, a
// process therefore marks the file with a shared byte-range lock at an offset its lock folder names,
// and is refused, by the file's name, while another process marks it from another lock folder. The
// mark holds while the process lives; the engine's own lock on the file is flock(), which byte-range
// locks never meet, and nothing is written to the file.
//   db::guardEmbeddedFile(path, lockFolder);   // throws db::Error naming the file and what to do
void guardEmbeddedFile(const QString& path, const QString& lockFolder);

} // namespace db
