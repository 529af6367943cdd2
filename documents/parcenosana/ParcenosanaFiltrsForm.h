#pragma once
#include "documents/parcenosana/ParcenosanaDati.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class TParcenosanaDati;
namespace ui {
class RadioGroup;
}

// "Pārcenošanas aktu atlase": the act list's filter, kept between runs.
class TParcenosanaFiltrs : public ui::Form {
public:
    TParcenosanaFiltrs(QWidget* owner, TMainFormDati& dati);
    ~TParcenosanaFiltrs() override;
    TMainFormDati& Sesija;

    ParcenFiltrs Filtrs;
    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr, *dtAkcijaAktivaUz = nullptr;
    QLineEdit *NrPavadz = nullptr, *shNodala = nullptr;
    QPushButton *btNodala = nullptr, *btAtlasit = nullptr;
    QCheckBox *CheckDepart = nullptr, *chkAktivasAkcijas = nullptr;
    ui::RadioGroup* rdPzVeids = nullptr;
    QComboBox* cmbAkcijasVeids = nullptr;

    void CheckDepartClick();
    void btNodalaClick();
    void btAtlasitClick();

protected:
    // FormShow: the controls from the filter, the department's name and the promotion kinds
    void showEvent(QShowEvent* e) override;

private:
    void uzKontrolem();
    void noKontrolem();
};

// "Pārcenošaans akta meklēšana": moves the act list to the first act of a date, number or department.
class TParcenosanaMeklet : public ui::Form {
public:
    TParcenosanaMeklet(QWidget* owner, TMainFormDati& sesija, TParcenosanaDati* dati);
    TMainFormDati& Sesija;

    class QRadioButton *PecSanDat = nullptr, *PecPavNr = nullptr, *PecNodalas = nullptr;
    QLineEdit *MeklDatSanem = nullptr, *MeklNrPavadz = nullptr, *shNodala = nullptr;
    QPushButton *BtNodalaNO = nullptr, *btMeklet = nullptr;
    int MekletNodala = 0;

    void BtNodalaNOClick();
    // True when an act was found and made current.
    bool btMekletClick();

private:
    void izvele();
    TParcenosanaDati* m_dati;
};
