#pragma once
#include <QString>

class QWidget;

namespace korvela {

// The language the designer speaks: the one the session that started it passed ("LV", "EN" or "RU"),
// which it then keeps as its own setting; started alone, that setting; Latvian without either.
QString Valoda(const QString& noSesijas);

// The designer's texts in `valoda`: the rows its session left beside the data file (also kept in the
// user's settings folder for a run without the session), else the rows kept there the last time; and
// Qt's own buttons and dialogs in that language. Latvian needs no rows.
void UzstaditTulkosanu(const QString& valoda, const QString& datuFails);
// Ends what UzstaditTulkosanu set: the designer's texts are Latvian again, Qt's its own.
void NotiritTulkosanu();

// A window's own texts in the designer's language, as it built them in Latvian: its title, labels,
// buttons, check boxes, frames, the items of its pick lists and the titles of its trees. Each is looked
// up under the window's name and the widget's name (its wording when it has none).
void TulkotLogu(QWidget* logs);

} // namespace korvela
