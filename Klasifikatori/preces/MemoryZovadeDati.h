#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace db {
class Connection;
class DataSet;
class MemTable;
} // namespace db

// ---- the goods memory list: goods with a quantity each, with what labels print about them

// The list's columns (goods data, the department's price, promotion and stock); `arAtlikumu`
// false leaves out ATLIKUMS, as the marked-rows copy has it.
void MemoryZovadeKolonnas(db::MemTable& t, bool arAtlikumu = true);

// Fills the row being edited for goods `prece` in department `nodala` on `sodien`: the goods
// columns, the department's sale price, the running or coming promotion (the one starting last),
// and the stock of approved and unapproved documents. `cenasNoSaraksta` (PARDCENASAR 1): PARDCENA1
// is the department's price. The quantity is left as it is.
void AizpilditAtminasRindu(db::Connection& c, db::DataSet& ds, int prece, int nodala, bool cenasNoSaraksta,
                           const QDate& sodien);

// The goods lists an outside tool left for a department (goods key, quantity), and their removal
// (kept at once).
std::vector<std::pair<int, double>> AtminasPreces(db::Connection& c, int nodala);
void DzestAtminasPreces(db::Connection& c, int nodala);

// A goods name in three pieces of at most 20 characters for the Zebra labels: each cut at the last
// blank of its first 19 characters (the blank dropped), else after 20.
QStringList ZebraNosaukums(const QString& gnos);
// The Zebra printer file: the template once per row of the list given (in its order), the
// placeholders filled; control characters and the printer's command marks ("^", "~") in the goods
// texts become blanks, so a name cannot issue printer commands.
QString ZebraDati(const QStringList& sablons, db::DataSet& rindas, const std::vector<int>& rinduNr,
                  const QDate& sodien);
