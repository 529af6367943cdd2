#pragma once
#include "platform/report/Columns.h"
#include <QFont>
#include <QString>
#include <functional>

// The dangerous goods declaration's lines, substance groups and closing statement, alike on every
// document it is printed for. `grupa` gives the current line's substance key (UN number, class and
// substance): a group ends where it changes, and its sums start again. The labels lbAtlDaudzums,
// lbAtlNeto and lbAtlBruto under the captions take the quantities that are not dangerous cargo.
struct BistamasKravasTabula {
    rep::Table tabula;
    rep::Band* kopsavilkums = nullptr; // the summary band, for what a document adds below
};
BistamasKravasTabula BistamasKravasIzkartojums(rep::Report& r, std::function<QString()> grupa,
                                               const QFont& f9);
