#include "platform/ui/TextFit.h"
#include <QLineEdit>

namespace ui {

namespace {

// Frame, the edit's own margins and a little air beside the text.
int textRoom(const QLineEdit* e, const QString& text) {
    const QMargins t = e->textMargins(), c = e->contentsMargins();
    return e->fontMetrics().horizontalAdvance(text) + t.left() + t.right() + c.left() + c.right() + 12;
}

} // namespace

void keepTextWhole(QLineEdit* field, int digits, int maxWidth) {
    const int base = textRoom(field, QString(digits, QLatin1Char('0')));
    auto fit = [field, base, maxWidth] {
        field->setMinimumWidth(qMin(maxWidth, qMax(base, textRoom(field, field->text()))));
    };
    fit();
    QObject::connect(field, &QLineEdit::textChanged, field, fit);
}

} // namespace ui
