#include "exchange/eshop/opencart/OcPasutijumi.h"
#include "platform/core/Error.h"
#include "tests/fuzz/FuzzTarget.h"
#include <cmath>

// An OpenCart order's product row as the shop's database hands it over (product_id, order_product_id,
// quantity, price, option_value_id, model): six fields split at 0x1F, each a NULL ('n'), a whole
// number ('i'), a real ('d', its bits as text) or a text ('s'). The row gives whole keys and bounded
// numbers, or one message naming the table and the order; never a crash or an undefined cast.

namespace {

db::Value lauks(const QByteArray& t) {
    if (t.isEmpty() || t[0] == 'n') return {};
    const QByteArray v = t.mid(1);
    switch (t[0]) {
    case 'i':
        return db::Value(v.toLongLong());
    case 'd':
        return db::Value(v.toDouble());
    default:
        return db::Value(QString::fromUtf8(v));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QList<QByteArray> dalas =
        QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)).split('\x1f');
    std::vector<db::Value> v;
    for (qsizetype i = 0; i < 6; ++i)
        v.push_back(lauks(dalas.value(i)));
    try {
        const OcPasutijumaRinda r = OcLasitRindu(v, 42);
        if (!std::isfinite(r.daudzums) || !std::isfinite(r.cena) || std::fabs(r.daudzums) > 1e9 ||
            std::fabs(r.cena) > 1e9)
            fuzz::fail("an absurd number");
    } catch (const core::Error& e) {
        if (!e.message().contains(QStringLiteral("pasūtījums 42"))) fuzz::fail("a message without the order");
    }
    return 0;
}

QVector<QByteArray> fuzzSeeds() {
    return {"i9101\037i11\037i2\037d1.21\037i0\037sK1", "s9101\037s11\037s2.5\037s1e308\037n\037s",
            "d1e22\037i-1\037dnan\037dinf\037s0x10\037n"};
}
