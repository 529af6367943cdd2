#include "platform/core/Ean.h"

namespace core {

int ean13CheckDigit(QStringView digits) {
    if (digits.size() < 12) return -1;
    int sum = 0;
    for (int i = 0; i < 12; ++i) {
        const QChar c = digits.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        sum += (c.unicode() - '0') * (i % 2 ? 3 : 1);
    }
    return (10 - sum % 10) % 10;
}

} // namespace core
