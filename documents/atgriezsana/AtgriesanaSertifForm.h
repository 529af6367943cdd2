#pragma once
#include "platform/ui/Form.h"

class QComboBox;
class QPushButton;
class TMainFormDati;

// "Zovade sertifikāti un citas ziņas": the certificate of the current return line, chosen among those
// its goods came in under. The register hands over the line's goods and certificate and whether the
// line is being entered or changed; it reads `Sertifikats` back and saves it with the line.
class TAtgriesanaSertif : public ui::Form {
public:
    TAtgriesanaSertif(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    int Prece = 0, Sertifikats = 0;
    bool Labo = false; // a browsed line only shows its certificate

    QComboBox* ISSERTIF = nullptr;
    QPushButton *btSertifikats = nullptr, *btClose = nullptr;

    void BtSertifikatsClick();

protected:
    void activated() override;

private:
    void atvert();
};
