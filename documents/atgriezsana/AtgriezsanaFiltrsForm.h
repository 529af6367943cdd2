#pragma once
#include "documents/atgriezsana/AtgriezsanaDati.h"
#include "platform/ui/Form.h"

class QDateEdit;
class QLineEdit;
class QPushButton;
class TMainFormDati;
class QRadioButton;
namespace ui {
class RadioGroup;
} // namespace ui

// "Pavadzīmju atlase": the returns list's filter; its departments, clients and agents are the shared
// selection dialog's, whose conditions the list reads.
class TAtgriezsanaFiltrs : public ui::Form {
public:
    TAtgriezsanaFiltrs(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TAtgriezsanaFiltrs() override;

    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QLineEdit *NrPavadz = nullptr, *UzNoNumurs = nullptr;
    ui::RadioGroup* ApstVisas = nullptr;
    QPushButton *btAtlasit = nullptr, *btOK = nullptr;

    AtgrFiltrs Filtrs() const;
    void btAtlasitClick();
    // A saved return outside the filter: the filter moves onto its day, the texts and the chosen
    // clients, client groups and agents are cleared (the departments stay).
    void PariestUzDatumu(const QDate& d);

protected:
    void activated() override;
};

// "Pavadzīmes meklēšana": finds a return in the loaded list by date, client or the start of its number.
class TAtgriezsanaMeklet : public ui::Form {
public:
    TAtgriezsanaMeklet(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    QRadioButton *PecSanDat = nullptr, *PecPiegadat = nullptr, *PecPavNr = nullptr;
    QLineEdit *MeklDatums = nullptr, *shKlients = nullptr, *MeklNrPavadz = nullptr;
    QPushButton *BtKlients = nullptr, *btMeklet = nullptr, *btClose = nullptr;
    int MekletKlients = 0;

    void VeidsMainits();
    void BtKlientsClick();
    void btMekletClick();
};
