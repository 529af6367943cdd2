#pragma once
#include <QString>

class QGridLayout;
class QLineEdit;

// A labelled line field in a row of a settings grid, `platums` columns wide, the label its buddy. The
// label is named "lb" and the field's name after its two-letter prefix where a window keeps its
// translations under that name; left unnamed, its wording finds its translation.
QLineEdit* IestatijumuLauks(QGridLayout* g, int rinda, int kolonna, const char* vards, const QString& etikete,
                            bool nosauktEtiketi, int platums = 1);
