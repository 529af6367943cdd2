#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class TIzrakstisanaDati;

// "Zovade sertifikāti un citas ziņas": the certificate (batch) of the line being entered, from
// the goods' certificates with their stock in the waybill's department, and the line's
// discounted quantity, discounted price and activation date. Writes only to the line; the line
// save stores it.
class TIzrakstisanaSertif : public ui::Form {
public:
    TMainFormDati& Sesija;
    TIzrakstisanaSertif(QWidget* owner, TMainFormDati& sesija, TIzrakstisanaDati* dati);
    ~TIzrakstisanaSertif() override;

    QPushButton *BtSertifikats = nullptr, *btDelete = nullptr, *BtClose = nullptr;
    QComboBox* ISSERTIF = nullptr;
    QCheckBox* chkNeradit0 = nullptr;
    QLineEdit *DAUDZUMS_NOCEN = nullptr, *CENA_NOCEN = nullptr, *AKTIVIZ_DAT = nullptr;

    void AtvertSertifikatuSarakstu();
    void BtSertifikatsClick();
    void btDeleteClick();

protected:
    void activated() override;
    void showEvent(QShowEvent* e) override;

private:
    bool labo() const;
    TIzrakstisanaDati* m_dati;
    bool m_atlikums = false;
    bool m_pilda = false;
};
