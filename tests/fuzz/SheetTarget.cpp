#include "platform/office/SheetReader.h"
#include "tests/fuzz/FuzzTarget.h"

// One source for the .xls and .xlsx targets: FUZZ_SHEET_SUFFIX picks the file name the reader sees.
// Kept to the public read call: the reader's insides are its own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::writeInput(data, size, QStringLiteral("x." FUZZ_SHEET_SUFFIX));
    QVector<office::SheetTable> sheets;
    QString error;
    office::SheetReader::read(path, sheets, &error);
    return 0;
}
