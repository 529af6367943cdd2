#pragma once
#include "documents/parcenosana/VirselImports.h"
#include "platform/ui/Form.h"

class QPushButton;

// "Pārcenošanas jautājums": whether a customer price import also reprices the departments and
// recomputes prices by the goods' formulas. Made on first use and kept; the answer is set anew at
// every question, and closing it otherwise cancels.
class TParcenJautajumsVirselImports : public ui::Form {
public:
    explicit TParcenJautajumsVirselImports(QWidget* owner);

    bool Atcelts = true;
    VirselImportaIzvele Izvele;

    QPushButton *btParcenot = nullptr, *btNeparcenot = nullptr, *brParrekKlasif = nullptr,
                *btAtcelt = nullptr;

    // Asks; false when cancelled.
    bool Jautat();

private:
    void atbildet(bool atcelts, bool parcenot, bool formulas);
};

TParcenJautajumsVirselImports* RaditParcenJautajumsVirselImports(QWidget* owner);
