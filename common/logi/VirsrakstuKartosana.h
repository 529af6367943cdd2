#pragma once
#include <QSet>
#include <QString>
#include <functional>

namespace ui {
class Grid;
}

// An order no index serves makes the database sort every row of the list before it gives the first,
// which over a large firm's register takes minutes. A register's title click on such a title, over a
// list of kDargasKartosanasRindas rows or more, therefore asks first; "Nē" keeps the order it has.
constexpr int kDargasKartosanasRindas = 20000;

// Sets the grid's title click to `klikss`, asking first where the title's field is not one of
// `indeksaLauki` (the fields whose orders, both ways, an index of the register serves).
void IestatitVirsrakstuKartosanu(ui::Grid& g, const QSet<QString>& indeksaLauki,
                                 std::function<void(const QString& lauks)> klikss);
