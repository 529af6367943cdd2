#include "platform/ui/TimeField.h"
#include <QLineEdit>

namespace ui {

namespace {

// " 8:00" for "8:00"; any other text as it is
QString arTuksumu(const QString& teksts) {
    QString t = teksts.trimmed();
    if (t.indexOf(QLatin1Char(':')) == 1) t.prepend(QLatin1Char(' '));
    return t;
}

} // namespace

void setTimeMask(QLineEdit* e) {
    // the hour's tens may be a blank, its ones may not; blanks show as blanks
    e->setInputMask(QStringLiteral("09:99"));
}

void setTimeText(QLineEdit* e, const QString& teksts) {
    e->setText(arTuksumu(teksts));
}

QString timeText(const QLineEdit* e) {
    return arTuksumu(e->text());
}

} // namespace ui
