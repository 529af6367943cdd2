#pragma once
#include <QtGlobal>
#include <vector>

class QWidget;
class TIzrakstisana;
namespace db {
class Connection;
}

// The sheet list of the marked waybills: the first IezimetoMaksimums keys (a notice when more are
// marked, the rest left out) handed as "k1,k2,..." to the form made on the connection and previewed.
// False when no library registers the form.
bool IzrDrukatLapinas(const std::vector<qint64>& iezimetas, db::Connection& c, QWidget* owner);

// The marked waybills' lines beside the quantities counted on the handheld terminal, handed as
// "(k1,k2,...) " and previewed; with nothing marked only a notice. False when nothing is previewed.
bool IzrDrukatSalidzinajumu(const std::vector<qint64>& iezimetas, db::Connection& c, QWidget* owner);

// Puts both entries into the register's reports menu, on its marked waybills.
void PieslegtIezimetoDruku(TIzrakstisana& f);
