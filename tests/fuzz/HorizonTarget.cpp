/*
 * Feeds the raw input to HorizonPavadzimes and HorizonApmaksas, and fails if a payment's pamat
 * gives a client code of more than six characters. The seeds hold a complete row, malformed rows,
 * an object in place of the row array and a bare array.
 */
#include "documents/apmaksas/HorizonImports.h"
#include "tests/fuzz/FuzzTarget.h"

// The accounting service's JSON answers: rows, and a line for each row passed over.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray atbilde(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList zinas;
    HorizonPavadzimes(atbilde, zinas);
    // The code is optional: a payment whose pamat gives none passes.
    for (const HorizonApmaksa& a : HorizonApmaksas(atbilde, zinas))
        if (const auto kods = HorizonKlientaKods(a.pamat); kods && kods->size() > 6)
            fuzz::fail("a client code longer than six characters");
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    return {
        "{\"collection\":{\"row\":[{\"PDOK\":{\"PK_DOK\":\"1\",\"DOK_NR\":\"A-1\",\"DAT_DOK\":\"2026-03-02\","
        "\"KLIENTS\":{\"href\":\"/k/5\"},\"SUMMA\":\"12.50\",\"SAMAKSATS\":\"12.50\"}}]}}",
        "{\"collection\":{\"row\":[{\"PDOK\":{}},1,\"x\",null]}}",
        "{\"collection\":{\"row\":{}}}",
        "[]",
    };
}
