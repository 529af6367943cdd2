#pragma once
#include <QByteArray>
#include <QString>
#include <QVector>
#include <cstddef>
#include <cstdint>

// Each fuzz target defines LLVMFuzzerTestOneInput and the seeds it starts from, made with our own
// writers. The same target runs under libFuzzer (scripts/fuzz) and, built with the normal compiler,
// over its seeds and the regression files as a ctest test.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
QVector<QByteArray> fuzzSeeds();

namespace fuzz {

// A scratch folder of this process (the readers take file paths).
QString scratchPath(const QString& name);
// Writes the input to a scratch file with that name and returns its path.
QString writeInput(const uint8_t* data, size_t size, const QString& name);
QByteArray readFile(const QString& path);
// Stops the run: the reader broke a rule of its contract (a failure without a message, say).
[[noreturn]] void fail(const char* what);

} // namespace fuzz
