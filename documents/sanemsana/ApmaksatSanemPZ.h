#pragma once
#include "platform/ui/Form.h"

class TMainFormDati;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// "Pavadzīmes apmaksa": one payment against a receiving waybill. Made anew for each payment.
class TApmaksatSanemPZ : public ui::Form {
public:
    TApmaksatSanemPZ(QWidget* owner, TMainFormDati& dati, int pavadzime);
    TMainFormDati& Sesija;

    QLineEdit *shSumma = nullptr, *shApmaksDok = nullptr, *shDebets = nullptr, *shKredits = nullptr;
    QDateEdit* shApmaksDatums = nullptr;
    QComboBox* ISAPMAKSVEIDS = nullptr;
    QCheckBox* chkApmaksaNeapst = nullptr;
    QPushButton *btApmaksat = nullptr, *BtClose = nullptr;

    // Records the payment; the window stays open when the amount or the date is refused.
    void btApmaksatClick();

private:
    int m_pavadzime;
};

// The register's command: a paid waybill gets its message, otherwise the window is shown. True when a
// payment may have been written (the list is then shown again).
bool ApmaksatSanemPavadzimiKomanda(QWidget* owner, TMainFormDati& dati, int pavadzime);
