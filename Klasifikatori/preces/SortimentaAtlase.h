#pragma once
#include "platform/db/Condition.h"
#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The assortment selectors: item 0 all values, item 1 the marked ones, from 2 on one value each.
// Fields of an item are separated by "|", counted from 1. A key selector (kind 1) holds
// "name<blanks>|key", marked "|X" after it; a text selector (kind 2) holds the value, marked with
// 50 blanks and "|X".
QString SortimLauks(const QString& vienums, int n);
bool SortimAtzimets(const QString& vienums, int veids);
// The item with its mark put on (an item already marked stays) or taken off (the blanks before
// a text mark stay).
QString SortimAtzimet(const QString& vienums, int veids);
QString SortimNonemtAtzimi(const QString& vienums, int veids);
// The text a check list shows for an item: without its mark.
QString SortimRadamais(const QString& vienums, int veids);

struct SortimAtlasitajs {
    QStringList vienumi;
    int tekosais = 0;
    int veids = 1;
};
// Every item without its mark, unless the selector stands on the marked-items entry.
void NotiritAtzimes(SortimAtlasitajs& a);

// The condition of one selector on a column: nothing on item 0 or with nothing marked, the keys or
// values marked on item 1, the one value of an item from 2 on. Values are bound, never pasted.
void AtlasesNosacijums(db::Condition& c, const QString& kolonna, const SortimAtlasitajs& a);

// The workbench's selection controls.
struct SortimentaAtlasesIevade {
    QString meklet; // article search text
    SortimAtlasitajs kategorijas, grupas, standPieg, faktPieg, akcijas1, akcijas2, lauki[4];
    qint64 piegadatajs = 0;         // 0: every supplier
    std::optional<QDate> akcijasNo; // promotion price dated after the start of that day
    std::vector<qint64> menedzeri;  // goods groups whose managers include one of them
    int stop = 0;                   // 0 all, 1 stopped, 2 allowed
};
// The columns the tail may name in the goods statement (N_KLPREC joined with N_PRGRUP).
db::ColumnList SortimentaKolonnas();
// The selection tail, in the workbench's fixed order.
db::Condition SortimentaNosacijums(const SortimentaAtlasesIevade& i);
