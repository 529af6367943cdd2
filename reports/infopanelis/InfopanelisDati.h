#pragma once
#include "platform/chart/Chart.h"
#include "platform/db/Condition.h"
#include "platform/db/Connection.h"
#include <QColor>
#include <QDate>
#include <QRandomGenerator>
#include <QString>
#include <array>
#include <vector>

// The info panel's tile reports without windows: the kinds a tile may show, the statements of a
// kind, and a tile's build into a chart model.

// A report kind: its two-digit code and its Latvian name (shown through TulkotsVeids).
struct InfoVeids {
    QString kods;
    QString nosaukums;
};
// The 23 kinds in list order; position 0 "Neveidot atskaiti" builds nothing.
const std::vector<InfoVeids>& InfoVeidi();
constexpr int InfoVeiduSkaits = 23;
// A kind list's item: the name, 200 blanks and the code between bars, so the code stays out of sight.
QString VeidaTeksts(int pozicija);
// The code of an item text: the two characters after its first "|", trimmed.
QString VeidaKods(const QString& teksts);
// The kind's name in the user's language, under its code.
QString TulkotsVeids(int pozicija);

// A tile's stored selection read as conditions: the selection dialog's form only (" AND " and a
// column, "=" or "!=" and one key, or "IN(" / "NOT IN(" and keys), on the columns the tile allows;
// any other text gives an empty condition.
db::Condition GalvasFiltrs(const QString& teksts); // O_PAVOUT.ISNODALA, ISKLIENT, ISAGENTS
db::Condition RinduFiltrs(const QString& teksts);  // ISPRGRUPA, ISPRECE

struct GrafikaSQL {
    QString galvenais; // RINDA, SUMMA
    QString periodi;   // RINDA; empty for one series
    QString serijas;   // RINDA; empty for one series
    bool vairakas = false;
    int limits = 0;
};
// The statements of a kind by its code, with the tile's conditions rendered in (their values bound
// by GrafikaParametri); an unknown code gives empty texts.
GrafikaSQL VeidotGrafikaSQL(const QString& kods, const db::Condition& galva, const db::Condition& rindas);

// One tile's settings as the settings window holds them.
struct FlizesIestatijumi {
    int veids = -1; // list position; -1 none chosen, 0 none to build
    QDate no, lidz;
    int forma = 0; // 0 bars, 1 pie, 2 line, 3 thin line
    bool katruSava = false;
    QColor krasa = QColor(0, 0, 128);
    QString filtrsHeader, filtrsDetail, filtrsHeaderCaption, filtrsDetailCaption;
};

// The colours of points and series: three draws, each modulo 255, as red, green and blue. Seeded, so
// a build can be repeated.
class KrasuGenerators {
public:
    explicit KrasuGenerators(quint32 seed) : m_g(seed) {}
    QColor nakama();

private:
    QRandomGenerator m_g;
};

// The title lines of a tile: the kind's name, the period "dd.mm.yyyy-dd.mm.yyyy", and "Atlase " with
// the selection's words when there is one.
QStringList GrafikaVirsraksts(const FlizesIestatijumi& f);

// Builds a tile into `m` (its first series reused): the title, then the statements run in one
// read-only transaction, then the series and points. A database error throws core::Error after the
// title is set and before any point is cleared. A kind of position 0 or less builds nothing.
void VeidotGrafiku(db::Connection& c, const FlizesIestatijumi& f, chart::Model& m, KrasuGenerators& krasas);

// The nine tiles, 1_1 to 3_3, and their registry values under Software\Tolvern\Kalnavo\Dashboard.
constexpr int FlizuSkaits = 9;
using Flizes = std::array<FlizesIestatijumi, FlizuSkaits>;
QString FlizesVards(int i); // "1_1" ... "3_3"
QString InfoAtslega();
// Before anything is read: nothing chosen, row 1 over this month (its first day to the next
// month's first day), rows 2 and 3 over 1 September 2022.
Flizes NoklusetasFlizes(const QDate& sodien);
// Reads the stored tiles over the defaults in one pass that stops at the first value missing or of
// another type (texts read empty when missing); then, when row 1's kinds all stand at "Neveidot
// atskaiti", they become net sales by months (bars), weeks (pie) and days (line).
Flizes LasitFlizes(const QDate& sodien);
void RakstitFlizes(const Flizes& f);
// A colour as the registry keeps it: red + 256 × green + 65536 × blue.
int WindowsKrasa(const QColor& c);
QColor NoWindowsKrasas(int v);
// A condition of the selection dialog written in the tile filter form (" AND COL=1 ", " AND COL
// IN(1,2) "); a condition of another shape gives an empty text.
QString FiltraTeksts(const db::Condition& c);

// The window's own sizes: the outer size, the side tiles' widths, rows 1 and 3, the refresh tick.
struct InfoIzmeri {
    int height = 0, width = 0;    // 0: not read
    std::array<int, 6> platumi{}; // 1_1, 1_3, 2_1, 2_3, 3_1, 3_3; 0: not read
    int rinda1 = 0, rinda3 = 0;
    bool atjaunot = false;
};
// Two groups, each up to its first value missing or not an integer.
InfoIzmeri LasitIzmerus();
void RakstitIzmerus(const InfoIzmeri& i);

// The rule of rows and tiles: a row is shown when any of its kinds is not "Neveidot atskaiti" (0),
// its second and third tile only when their kind is a report (> 0); the first tile fills its row
// when the other two kinds are exactly 0.
struct RindasIzkartojums {
    bool redzama = false;
    bool otra = false, tresa = false;
    bool pirmaPilna = false;
};
RindasIzkartojums Izkartojums(int k1, int k2, int k3);
