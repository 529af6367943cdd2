#pragma once
#include "platform/ui/Form.h"

class QComboBox;
class QPushButton;
class TMainFormDati;

// "Zovade sertifikāti un citas ziņas": the certificate of the act line being entered, from the
// certificates its goods were received or moved under. Writes only to `Sertifikats`; the line save
// stores it.
class TAtlikumiSertif : public ui::Form {
public:
    TAtlikumiSertif(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    QComboBox* ISSERTIF = nullptr;
    QPushButton *BtSertifikats = nullptr, *btClose = nullptr;
    int Prece = 0;
    int Sertifikats = 1;
    bool Labo = false; // a line is being entered or edited

    void AtvertSertifikatuSarakstu();
    void BtSertifikatsClick();

protected:
    void activated() override;

private:
    bool m_pilda = false;
};

TAtlikumiSertif* GetAtlikumiSertif(QWidget* owner, TMainFormDati& dati);
