#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TIzrakstisana;

// "Automātiskā rēķinu veidošana": an invoice of one goods item for every chosen buyer, or interest
// invoices for late payments. Made on first use and kept; the register gives its department, agent and
// vehicle before each opening.
class TAutoRekini : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TAutoRekini(QWidget* owner, TMainFormDati& dati);
    ~TAutoRekini() override;

    int Nodala = 1, Agents = 1, Masina = 1;

    QDateEdit *dtDatums = nullptr, *dtApmLidz = nullptr, *dtRekinApmNo = nullptr, *dtRekinApmLidz = nullptr;
    QLineEdit *shNemainDala = nullptr, *shArtikuls = nullptr;
    QComboBox* cmbPrecuSaraksts = nullptr;
    QPushButton *btInvSalFiltrs = nullptr, *btVeidotRekinus = nullptr, *btKavejumaRekini = nullptr,
                *btClose = nullptr;

    // Every opening: the goods list, today's date, due in 10 days, last month's payment period.
    void Sagatavot();
    void btVeidotRekinusClick(bool kavejumi);
};

TAutoRekini* GetAutoRekini(QWidget* owner, TMainFormDati& dati);
// The register's "Automātiskā rēķinu izrakstīšana".
void PieslegtAutoRekini(TIzrakstisana& f);
