#include "platform/ui/TextFit.h"
#include <QEvent>
#include <QLineEdit>

#include <functional>

namespace ui {

namespace {

// Frame, the edit's own margins and a little air beside the text.
int textRoom(const QLineEdit* e, const QString& text) {
    const QMargins t = e->textMargins(), c = e->contentsMargins();
    return e->fontMetrics().horizontalAdvance(text) + t.left() + t.right() + c.left() + c.right() + 12;
}

// Measures again when the field's font changes: a window gets the user's font size after its
// fields were made and filled.
class FontWatch : public QObject {
public:
    FontWatch(QLineEdit* field, std::function<void()> fit) : QObject(field), m_fit(std::move(fit)) {
        field->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::FontChange) m_fit();
        return false;
    }

private:
    std::function<void()> m_fit;
};

} // namespace

void keepTextWhole(QLineEdit* field, int digits, int maxWidth) {
    auto fit = [field, digits, maxWidth] {
        const int base = textRoom(field, QString(digits, QLatin1Char('0')));
        field->setMinimumWidth(qMin(maxWidth, qMax(base, textRoom(field, field->text()))));
    };
    fit();
    QObject::connect(field, &QLineEdit::textChanged, field, fit);
    new FontWatch(field, fit);
}

} // namespace ui
