#pragma once
#include "documents/izrakstisana/riki/AutoRekiniNoSar.h"
#include "platform/ui/Form.h"

class TMainFormDati;

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TIzrakstisana;
namespace ui {
class RadioGroup;
}

// "Rēķinu noformēšana no automātiskajām sagatavēm": invoices from the clients' recurring templates of
// the chosen months. Made on first use and kept; the register gives its department, agent and vehicle.
class TAutoRekiniNoSar : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TAutoRekiniNoSar(QWidget* owner, TMainFormDati& dati);
    ~TAutoRekiniNoSar() override;

    int Nodala = 0, Agents = 1, Masina = 1;
    std::vector<AutoSagatave> Sagataves;

    QCheckBox* chkMen[13] = {};
    QLineEdit *shKopSumma = nullptr, *shNemainDala = nullptr, *shKomentars = nullptr, *edPrece_D = nullptr,
              *edPrece_K = nullptr, *edPVN_D = nullptr, *edPVN_K = nullptr;
    QDateEdit* dtDatums = nullptr;
    QComboBox* cmbNodala = nullptr;
    ui::RadioGroup* rdRekinaNr = nullptr;
    QTableWidget* grdAutoRekini = nullptr; // the first column's check box marks a row
    QPushButton *btVeidotRekinus = nullptr, *btClose = nullptr;

    // Selects the register's department (each opening).
    void Sagatavot();
    void AtlasitSagataves();
    void IezimetVisus();
    void btVeidotRekinusClick();
};

TAutoRekiniNoSar* GetAutoRekiniNoSar(QWidget* owner, TMainFormDati& dati);
// The register's "Automātiskie rēķini no klientu sagatavju tabulas".
void PieslegtAutoRekiniNoSar(TIzrakstisana& f);
