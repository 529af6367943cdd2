#pragma once
#include "common/data/Lietotajs.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/db/Value.h"
#include "platform/ui/Busy.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>

// The localisation editor's list over N_VALODAS: its statement, order and the files it writes and reads.

// The grid's fields in column order (table columns and the preview fields SH…).
const QStringList& ValodasGridLauki();

struct ValodasVaicajums {
    QString sql;         // with its order
    QString bezKartibas; // the fallback, unsorted
    db::Params params;
};
// The list's statement. Empty filters select everything. The sort text reaches ORDER BY only as a
// grid field name followed by " ASCENDING" or " DESCENDING"; a preview field gives the unsorted list,
// anything else the default order (PROGRAM, FORM_NAME, COMPONENT_NAME).
ValodasVaicajums VeidotValodasVaicajumu(const QString& forma, const QString& komponente,
                                        const QString& kartiba);
// A click on a column title: the field, ascending unless the present text is ascending.
QString ValodasKartibaPecKlikska(const QString& kartiba, const QString& lauks);
// The grid fields whose name stands anywhere in the sort text (their titles are bold).
QStringList ValodasIzceltieLauki(const QString& kartiba);

// Stored bytes as text: UTF-8 when valid, otherwise each byte as one character.
QString TekstsNoBaitiem(const QByteArray& baiti);

// Opens the list on the data set (the fallback when the ordered statement fails).
void AtvertValodas(db::DataSet& ds, const ValodasVaicajums& v);

// Writes the list, from its first row to its end, as a workbook (a header row even for an empty list).
// False when the writer stops short (reported); a file that cannot be written throws core::Error.
// `progress` ticks per row; a stop (core::Cancelled) leaves no file.
bool EksportetValodas(db::DataSet& ds, const QString& fails, ui::IProgress& progress = ui::noProgress());

// Reads the workbook into N_VALODAS: mode 1 updates the translations of existing rows, mode 2 also
// adds rows and sets the Latvian texts. An empty cell never clears a text. Commits after every 500th
// line counted from 1 (and at the end), telling `pecKomita` the line number; a failing line is
// reported and passed over. A workbook that cannot be read or lacks a column throws core::Error.
// Needs the edit letter of right 61 of `l`, in whose name failures are stored. Returns the lines read.
// `progress` moves at each commit, and a stop asked meanwhile ends the import there (core::Cancelled): the
// lines committed stay, none after.
int ImportetValodas(db::Connection& c, const Lietotajs& l, const QString& fails, int rezims,
                    const std::function<void(int rinda)>& pecKomita = {},
                    ui::IProgress& progress = ui::noProgress());

// The list as a script for the command-line tool (UTF-8 with BOM, CRLF lines).
QByteArray ValodasSkripts(db::DataSet& ds);
