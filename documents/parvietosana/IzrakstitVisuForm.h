#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;
class QComboBox;
class QLineEdit;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Izrakstīt (pādot) visu pavadzīmi": the buyer, the numbering source and the price of a sale of the
// whole transfer. Lives with the register; the caller sets the transfer before each showing.
class TIzrakstitVisu : public ui::Form {
public:
    TIzrakstitVisu(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    int Parvietosana = 0;
    QComboBox* cmbKlienti = nullptr;
    ui::RadioGroup *CenasNr = nullptr, *rdPZNumursNo = nullptr;
    QLineEdit *edNumurs1 = nullptr, *edSerija = nullptr, *edNumurs2 = nullptr;
    QPushButton* btIzrakstit = nullptr;

    // Before each showing: the buyer cleared and the list reread, the numbers from the registry.
    void Sagatavot(int parvietosana);
    void btIzrakstitClick();

protected:
    // the proposed numbers and the source are written whenever the window closes
    void done(int r) override;

private:
    void saglabat();
};
