/*
 * Packs and unpacks colour integers whose lowest byte is red.
 */
#include "platform/core/Color.h"

namespace core {

QColor colorFromBgr(int bgr) {
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

int bgrFromColor(const QColor& color) {
    // The colour may be held in another model, such as HSV; alpha is dropped.
    const QColor c = color.toRgb();
    return c.red() | (c.green() << 8) | (c.blue() << 16);
}

} // namespace core
