#pragma once
#include "platform/chart/Chart.h"
#include "platform/db/Condition.h"
#include "platform/db/Connection.h"
#include <QColor>
#include <QDate>
#include <QRandomGenerator>
#include <QString>
#include <vector>

// The info panel's tile reports without windows: the kinds a tile may show, the statements of a
// kind, and a tile's build into a chart model.

// A report kind: its two-digit code and its Latvian name (never translated).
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

// A tile's stored selection read as conditions: the selection dialog's form only (" AND " and a
// column, "=" or "!=" and one key, or "IN(" / "NOT IN(" and keys), on the columns the tile allows;
// any other text gives an empty condition.
db::Condition GalvasFiltrs(const QString& teksts);  // O_PAVOUT.ISNODALA, ISKLIENT, ISAGENTS
db::Condition RinduFiltrs(const QString& teksts);   // ISPRGRUPA, ISPRECE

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
