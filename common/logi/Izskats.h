#pragma once
#include <QString>

namespace db {
class Connection;
}

class QFont;
class QWidget;
namespace ui {
class Grid;
}

// Window appearance and grid layout memory. Every registry function here is
// silent: a missing key or value, or a damaged stored layout, leaves the window
// as designed.

// Saves / restores a grid's columns under Software\Tolvern\Kalnavo\GridSetup,
// named by the grid's object name; a layout with another column count is ignored.
void SaglabatGridSetup(ui::Grid* grid);
void IeladetGridSetup(ui::Grid* grid);
// The same pair for the grid with wrapped titles.
void SaglabatGridKolonnas(ui::Grid* grid);
void IeladetGridKolonnas(ui::Grid* grid);
// Shows the columns listed as "|FIELD|" in the value valueName of the key
// Software\Tolvern\Kalnavo + keySuffix ("\PavadzOrder"); with no list, the
// first fixedCount − 1 columns. A missing key changes nothing.
void IeladetKolonnuRedzamibu(ui::Grid* grid, int fixedCount, const QString& keySuffix,
                             const QString& valueName);
// Forgets every saved grid layout, the windows' sizes and places and the goods catalogue window's size.
void DzestGridSetup();

// What the session decides about the look of its windows: the user's font size and whether a work
// window leaves the main window in sight. The session sets it at start, when it connects and signs in,
// and when the user picks another size; until then the designed 12 points and whole-screen windows.
struct LoguIzskats {
    int fontaIzmers = 12;
    bool neMaksimizet = false;
};
void UzstaditLoguIzskatu(const LoguIzskats& v);

// Gives a window the user's font size and lists it among the open windows the window platform keeps
// (ui::openForms()) until it is destroyed.
void UzstaditFontu(QWidget* form);
// Gives every listed window the current font size.
void MainitFontuVisamFormam();
// Makes the font bold for text turned by `angle` degrees; returns the escapement in
// tenths of a degree. Qt fonts do not turn: the caller turns the text by `angle`.
int PagrieztFontu(QFont& font, int angle);
// Fits a work window into the screen's work area below or beside the main window.
void IestatitFormasAugstumu(QWidget* form, int mainHeight, int mainWidth, int mainTop);
// Reads, applies and stores the visual style (Setup\Style): 0 the system's own,
// anything else the plain "Windows" style. mode ≥ 0 sets it, −1 applies the
// stored one, below −1 only reads. Returns the style number.
int UzstaditStilu(int mode);
// The style sheet of the system's own style.
QString SistemasStils();
// The font character set of print forms: 204 (Cyrillic) when N_ISI.ISIRUSFONT is
// "T", else 186 (Baltic). Errors reach the caller.
int IrKrievuFonts(db::Connection& c);
