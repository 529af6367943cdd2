#pragma once
#include <QColor>

#include <initializer_list>

class QWidget;

// The session's colour of mandatory fields (`ObligatoLaukuKrasa`), or the money green while none is set.
QColor ObligatoKrasa(const QColor& sesijas);

// How a window paints its mandatory fields: the field's base in its palette (a label's background);
// that and the button colour, with which a closed list box paints its face; or a style sheet, for the
// windows whose fields are painted by style sheets (a style sheet also reaches the line edit inside a
// date field).
enum class ObligatoKrasojums { Fons, FonsUnVirsma, Stils };

// Paints `lauki`, the fields a window must have filled in, in the session's colour of mandatory fields
// (ObligatoKrasa of `sesijas`).
void IekrasotObligatos(const QColor& sesijas, std::initializer_list<QWidget*> lauki,
                       ObligatoKrasojums ka = ObligatoKrasojums::Fons);
