#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

struct Lietotajs;
namespace db {
class Connection;
}
namespace ui {
struct IProgress;
}

// A department list of the window ("3,7,12,") as keys; anything that is not a whole number is
// refused (core::Error), so no text of the settings row reaches a statement.
QList<int> NodaluSaraksts(const QString& teksts);

// The lines of WWW_Atlikumi.XML: every goods item with stock rows in `nodalas`, its total and its
// quantity per department, in ascending keys, read in one read-only transaction. `gaita` shows the
// item count and may cancel (core::Cancelled). The file goes into the shop as the exchange's run: its
// right is asked before anything is read or sent.
QStringList AtlikumuRindas(db::Connection& c, const Lietotajs& l, const QList<int>& nodalas,
                           const QDateTime& tagad, bool utf8, ui::IProgress& gaita);
