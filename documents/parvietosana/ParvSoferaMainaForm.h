#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Pārvietošanas šofera maiņa": the vehicle and driver of one transfer. The caller sets the transfer
// before each showing and reads Apturet afterwards ("Aizvērt" ends the walk over marked transfers;
// closing by the frame goes on with the next).
class TParvSoferaMaina : public ui::Form {
public:
    TParvSoferaMaina(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    int Parvietosana = 0;
    bool Apturet = false;
    int PedejaIzvele = 0; // the vehicle chosen last, proposed at the next showing
    QString Zinojums;     // why the last change was refused, empty when it was made

    // Reads the transfer and the active vehicles, as each showing does.
    void Sagatavot();
    void btMainitClick();

    QLineEdit* shOldAuto = nullptr;
    QComboBox* cmbNewAuto = nullptr;
    QPushButton *btMainit = nullptr, *btClose = nullptr;

protected:
    void activated() override;

private:
    int m_vecaMasina = 0;
};
