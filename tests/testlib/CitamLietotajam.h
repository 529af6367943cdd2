#pragma once
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace testlib {

// A folder other users of the machine may enter (0755), made in the machine's temporary folder (the
// test binary's own is closed to them) and removed with the object: for the files a test hands a
// program it runs under another user's id. `vards` goes into its name.
std::unique_ptr<QTemporaryDir> mapeCitamLietotajam(const QString& vards);

// A program another user of the machine can start: the program itself when every folder above it
// lets others through, else a copy in such a folder, removed when the test program ends. A checkout
// may stand in a folder only its owner enters (a home folder), and a test that runs a program under
// another user's id must not fail for that.
QString programmaCitamLietotajam(const QString& cels);

} // namespace testlib
