#pragma once
#include <QDate>
#include <QStringList>

class QDateEdit;
class QTableWidget;
class QWidget;

// The pieces the order processing windows build alike: a date field with its calendar, and a list
// grid of whole rows with its titles sized to their texts.
QDateEdit* ApDatums(QWidget* p, const char* vards, const QDate& d);
QTableWidget* ApRezgis(QWidget* p, const char* vards, const QStringList& virsraksti, bool labojams = false);

// A list grid's column order and widths under Software\Tolvern\Kalnavo\GridSetup, named by the grid;
// a stored layout of another column count, or none, leaves the columns sized to their texts. Silent
// on any failure: the layout is a convenience.
void ApIeladetIzkartojumu(QTableWidget* t);
void ApSaglabatIzkartojumu(QTableWidget* t);
