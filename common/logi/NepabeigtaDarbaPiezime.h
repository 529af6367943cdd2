#pragma once
#include <QString>

class QLabel;
namespace db {
class Connection;
}

// A job window's note that a run of its kind was left unfinished (the first of the job lock's
// `NepabeigtoDarbuZinas`), shown while there is one and hidden otherwise; a failed read hides it, since
// the note is a hint of the window's, never a reason to refuse it. A shown note's window grows to fit
// its wrapped lines, within the screen it stands on. True when the note is shown.
bool RaditNepabeigtoDarbu(QLabel* piezime, db::Connection* c, const QString& veids);
