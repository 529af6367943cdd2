#pragma once
#include <QStringView>

namespace core {

// The EAN-13 check digit of the first twelve characters; -1 when they are not twelve digits.
int ean13CheckDigit(QStringView digits);

} // namespace core
