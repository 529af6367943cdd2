#pragma once
#include <QFont>
#include <QStringList>

namespace rep {

// The families the print forms name (Arial, Courier New, Times New Roman, Tahoma, MS Sans Serif,
// the DejaVu families) are drawn with fonts that scripts/setup installs and that keep the named
// family's letter widths, registered from their files. What fontconfig would substitute for a
// missing family depends on what else a machine has installed, and with it a form's line breaks,
// band heights and page breaks; so it never decides. A family outside the list gets DejaVu Sans.
// Needs a QGuiApplication; without one the font is returned as it came.
QFont installedFont(const QFont& named);

// The same font for PDF output (files, printers that print through PDF): each installed family of
// `font` is replaced by a copy of its faces with the same letters, widths and names in the PDF but
// without the hinting program FreeType would run for every glyph embedded; a family without such a
// copy stays. Text measured with `font` measures the same with it.
QFont printFont(const QFont& font);

// The font files of the list that could not be registered (not installed); empty when all are.
QStringList missingFontFiles();

} // namespace rep
