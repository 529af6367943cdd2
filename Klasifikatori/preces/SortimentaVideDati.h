#pragma once
#include "platform/db/Condition.h"
#include "platform/ui/Busy.h"
#include <QList>
#include <QPair>
#include <QStringList>
#include <QVariant>
#include <QVector>
#include <functional>
#include <vector>

// The assortment workbench's goods page: the goods statement (one page of the sort), the fields
// computed for each row and the filters applied to the fetched rows.
constexpr int SortimentaLapasIzmers = 15000;

struct SortimentaVidesParametri {
    db::Condition atlase; // the selection tail (SortimentaNosacijums)
    QString kartosanasLauks = QStringLiteral("PREC_NOS");
    bool dilstosi = false;
    int lapa = 1;
    int lapasIzmers = SortimentaLapasIzmers;
    QStringList veidi;           // the kinds with a column, at most 15: Sortim1 ..
    std::vector<qint64> nodalas; // the chosen departments: ISNODALA_<key>
    int sortimentaFiltrs = 0;    // 0 none, 1 any kind, k + 1 the k-th kind
    qint64 nodalasFiltrs = 0;    // a department whose cell must not be empty; 0 none
};

struct SortimentaVidesLapa {
    QStringList lauki;                     // statement fields, then the computed ones
    std::vector<QVector<QVariant>> rindas; // the rows that pass the filters
    int nolasitas = 0;                     // rows the statement gave, before the filters
    int lauks(const QString& nosaukums) const { return int(lauki.indexOf(nosaukums)); }
};

// The statement's own fields, in order; only these can be sorted by.
const QStringList& SortimentaVidesLauki();
// The page statement's text; a sort field not on the list sorts by name.
QString SortimentaVidesSql(const SortimentaVidesParametri& p, const QString& tail);
SortimentaVidesLapa IeladetSortimentaLapu(db::Connection& c, const SortimentaVidesParametri& p);

// A title click: the same statement field turns the direction, another takes its place ascending,
// a computed field changes nothing.
void MainitKartosanu(QString& lauks, bool& dilstosi, const QString& klikskinats);

// The colour of a department cell: stock outside the assortment green, assortment without stock
// yellow (with the analysis), else kind "I" blue and "P" red.
enum class SortimentaKrasa { Nav, Zala, Dzeltena, Zila, Sarkana };
SortimentaKrasa NodalasSunasKrasa(double atlikums, bool analize, const QString& suna);

// Every page of the statement into a workbook, the visible columns (field, caption) as text, until a
// page gives no row (a page whose rows all fail the filters does not end it). The rows written, or
// -1 when the writer failed (it has said why). `progress` ticks per row; a stop (core::Cancelled)
// leaves no file.
int SortimentaVideUzXLSX(db::Connection& c, SortimentaVidesParametri p,
                         const QList<QPair<QString, QString>>& kolonnas, const QString& fails,
                         ui::IProgress& progress = ui::noProgress());
