#pragma once
#include <QDate>

class TMainFormDati;

class QWidget;

// Opens the goods stock card (a report form above this library, reached by name) in preview for one
// goods item in one department over a period: titled "PREČU KARTIŅA" and the period, with the
// department's and goods item's names in its title band. False when no report form is registered.
bool AtvertPrecesKartinu(QWidget* owner, TMainFormDati& dati, int prece, int nodala, const QDate& no,
                         const QDate& lidz);
