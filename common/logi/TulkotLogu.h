#pragma once
#include "platform/ui/Grid.h"
#include <QString>
#include <vector>

class QWidget;

// Translates a window in place: title, captions, radio-group items, grid column titles.
void TranslateForm(QWidget* form, bool force = false);

// The column titles a window gives a grid whose titles it sets itself (a wrapped title row, which the
// window pass leaves alone), in the user's language: each looked up as the pass looks up a grid's
// titles, under the window's name and the grid's name, ".Caption." and the Latvian title.
std::vector<ui::ColumnSpec> TulkotasKolonnas(const QString& form, const QString& grid,
                                             std::vector<ui::ColumnSpec> cols);
