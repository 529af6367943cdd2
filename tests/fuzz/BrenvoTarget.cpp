#include "exchange/brenvo/BrenvoImports.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"

#include <cmath>

// Brenvo's order files: any bytes give lines whose numbers are finite and within their kinds'
// bounds, or one message naming the file, never a crash; a header line gives a buyer's name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray dati(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        for (const BrenvoRinda& r : BrenvoRindas(dati, QStringLiteral("20240116.TXT"))) {
            if (!std::isfinite(r.summa) || !std::isfinite(r.daudzums) || std::fabs(r.summa) > 1e11 ||
                std::fabs(r.daudzums) > 1e9)
                fuzz::fail("a number outside its kind's bound was read");
            if (r.veids == BrenvoRinda::Galva) (void)BrenvoKlientaVards(r.teksts);
        }
    } catch (const core::Error& e) {
        if (e.message().isEmpty()) fuzz::fail("a refusal without a message");
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    return {
        " P1:Anna:Liepa:Rīgas 1:LV-1001:2912345::1::VAC:40001\r\n -::::::24,20\r\n -:A-1:Prece A:gab:2:\r\n"
        " -:B-2:Prece B:gab:1,5:E\r\n",
        " P2:\xC2\xE7:X:::::7::BEA:\n -::::::1e3\n",
    };
}
