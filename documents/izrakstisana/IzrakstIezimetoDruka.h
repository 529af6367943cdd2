#pragma once
#include <QtGlobal>
#include <vector>

class QWidget;
class TIzrakstisana;

// The sheet list of the marked waybills: the first IezimetoMaksimums keys (a notice when more are
// marked, the rest left out) handed as "k1,k2,..." and previewed. Null when no opener gives the form.
QWidget* IzrDrukatLapinas(const std::vector<qint64>& iezimetas, QWidget* owner);

// The marked waybills' lines beside the quantities counted on the handheld terminal, handed as
// "(k1,k2,...) " and previewed; with nothing marked only a notice. Null when nothing is opened.
QWidget* IzrDrukatSalidzinajumu(const std::vector<qint64>& iezimetas, QWidget* owner);

// Puts both entries into the register's reports menu, on its marked waybills.
void PieslegtIezimetoDruku(TIzrakstisana& f);
