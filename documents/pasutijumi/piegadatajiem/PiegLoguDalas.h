#pragma once
#include <QString>

class QComboBox;
class QDateEdit;
class QPushButton;
class QWidget;

// Controls of the supplier ordering windows, made alike: each stored in its member and named.
// A choice box wide enough for `garums` characters.
QComboBox* PiegIzvele(QWidget* p, QComboBox*& c, const char* vards, int garums);
// A button that Enter in a field never presses.
QPushButton* PiegPoga(QWidget* p, QPushButton*& b, const char* vards, const QString& teksts);
// A date with its calendar, today to start with.
QDateEdit* PiegDatums(QWidget* p, QDateEdit*& d, const char* vards);
