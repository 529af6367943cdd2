#pragma once
#include "platform/ui/Busy.h"
#include <QString>
#include <QStringList>

namespace db {
class Connection;
class Params;
} // namespace db

// Writes the rows of a statement into an .xlsx file, 10000 rows a page ("SELECT FIRST … SKIP …"),
// so large results never sit in memory at once; the statement should order its rows. A statement
// that does not start with SELECT runs once. No row: no file. On an error the text goes to
// "OutputToXLSX.err" in the current folder and to MyErrorHandle; false is returned. `progress`
// ticks per row; a stop (core::Cancelled, passed on) leaves no file. Without one the hourglass shows.
// The statement runs on `c`, with `params` for its :NAME parameters.
bool OutputToXLSX(db::Connection& c, const QString& fails, const QString& sql,
                  ui::IProgress& progress = ui::noProgress());
bool OutputToXLSX(db::Connection& c, const QString& fails, const QString& sql, const db::Params& params,
                  ui::IProgress& progress = ui::noProgress());
// The spreadsheet file of a waybill's lines: its number with anything but letters, digits, "-" and
// "_" made "_", and ".xlsx"; a bare name, so it lands in the user's report folder.
QString PavadzimesXlsFails(const QString& numurs);

// "INSERT INTO T ( A,B) VALUES ( :A,:B ) " over every column of the table, as `c` knows it.
QString KopetIerakstuSQL(db::Connection& c, const QString& tabula);

// Rewrites XML text lines so that every line ends at a closing tag.
void KopetIerakstu(QStringList& rindas);
// The text of the n-th <tag> line (from 1); with a sub-tag, of the m-th <apaksTags> line inside
// that element. Empty when not found; also stored in `vertiba`.
QString KopetDatuKopu(const QStringList& rindas, const QString& tags, int n, QString& vertiba, int m = 0,
                      const QString& apaksTags = {});

// The key file "zuzediduzu.ini" in a folder: lines KEY=VALUE in code page 1257. A key matches
// only a line whose text before "=" is exactly the key. A missing key is added with 0. A file that
// cannot be read or written: core::Error with the text for the user.
QString GetIniStr(const QString& katalogs, const QString& atslega);
// 1 when the file was saved, 0 otherwise.
int SetIniStr(const QString& katalogs, const QString& atslega, const QString& vertiba);

// The next number: the digit run at the end plus 1 (keeping leading zeros), or "0" appended
// when the text ends in no digit; cut to the maximum length. Throws core::Error on an empty text.
QString PalielinatNumuru(const QString& numurs, int maksGarums);

// Copies a file to <its folder>/Kopija/<prefix>_<n>.BAR with the first free n of 1 … 98
// (98 is overwritten when all are taken). Returns the copy's path; throws core::Error on failure.
QString KopetUzKopiju(const QString& fails, const QString& prefikss);

// The first IPv4 address of an active network interface other than loopback; empty when none.
QString LokalaIPAdrese();

// Packs the files, each under its bare name, into a ZIP file (deflate, no password). Returns 1;
// throws core::Error (and leaves no archive) when the list is empty, a file is missing or the
// archive cannot be written.
int ArhivetFailus(const QString& zipFails, const QStringList& faili);
