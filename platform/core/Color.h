#pragma once
#include <QColor>

namespace core {

// Colours as the settings store them: the toolkit's integers in blue-green-red order
// (0x0000FF is red, 0xC0DCC0 is the light "money green"). Only the low 24 bits count.
QColor colorFromBgr(int bgr);
int bgrFromColor(const QColor& color);

} // namespace core
