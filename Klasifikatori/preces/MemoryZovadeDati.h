#pragma once
#include "common/data/FirmasIestatijumi.h"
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
// is the department's price, read as the firm's settings `f` keep department prices. The quantity is
// left as it is.
void AizpilditAtminasRindu(db::Connection& c, const FirmasIestatijumi& f, db::DataSet& ds, int prece,
                           int nodala, bool cenasNoSaraksta, const QDate& sodien);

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

// The marked-rows copy: `atlasitie` made empty with the list's columns (ATLIKUMS excepted), then one
// row per row of `rindas`, in that order, each column from the list's column of the same name.
void KopetIezimetas(db::DataSet& saraksts, const std::vector<int>& rindas, db::MemTable& atlasitie);

// The list's orders, by name: a column's "_ASC" or "_DESC" (ARTIKULS, ARTIKULS2, GNOS, DAUDZUMS,
// PARD_CENA, AKCIJA_NO, CENA_NO, CENA_UZ, CENU_STARPIBA, ATLIKUMS); empty for any other column.
QString MemoryZovadeIndekss(const QString& lauks, bool augosi);
// The order a click on the title of `lauks` chooses while `tagad` is in force: descending when
// `tagad` is that column's ascending one, else ascending; empty for a column without an order.
QString MemoryZovadeNakamaisIndekss(const QString& tagad, const QString& lauks);
// The column an order sorts by (empty for none).
QString MemoryZovadeIndeksaLauks(const QString& indekss);
// The rows of `saraksts` in the order `indekss` (rows equal by it keep their order; empty: as they are).
std::vector<int> MemoryZovadeSeciba(db::DataSet& saraksts, const QString& indekss);
// Where the last row belongs among the rows before it in the order `indekss` (after those equal to it).
int MemoryZovadeVieta(db::DataSet& saraksts, const QString& indekss);
// Moves the last row of `t` to row `vieta`.
void MemoryZovadeParceltPedejo(db::MemTable& t, int vieta);
// Rewrites the rows of `t` in the order of `seciba` (row numbers of the present order).
void MemoryZovadeParkartot(db::MemTable& t, const std::vector<int>& seciba);
