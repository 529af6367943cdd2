#pragma once
#include <QString>

class QLineEdit;

namespace ui {

// A field for a time of day, hours and minutes. The hours are kept with a blank in front of a one-digit
// hour (" 8:00"); the mask takes that blank as a blank, so the field shows " 8:00", never "8_:00".
void setTimeMask(QLineEdit* e);
// Shows a kept time: " 8:00" and "8:00" (as a field that dropped the blank stored it) both show " 8:00".
void setTimeText(QLineEdit* e, const QString& teksts);
// The field's time as it is kept: the blank of a one-digit hour in front (" 8:00").
QString timeText(const QLineEdit* e);

} // namespace ui
