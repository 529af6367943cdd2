#pragma once
#include <QString>

namespace testlib {

// A program another user of the machine can start: the program itself when every folder above it
// lets others through, else a copy in a folder of the machine's temporary folder that they may enter,
// removed when the test program ends. A checkout may stand in a folder only its owner enters (a
// home folder), and a test that runs a program under another user's id must not fail for that.
QString programmaCitamLietotajam(const QString& cels);

} // namespace testlib
