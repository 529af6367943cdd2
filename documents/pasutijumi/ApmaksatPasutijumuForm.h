#pragma once
#include "platform/ui/Form.h"
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// "Pasūtījumu apmaksa": up to three payments against the current order. The caller loads it with the
// order's key, the preset payment kind and the direction (1 an order to a supplier, 2 the others)
// before each showing; loading offers the order's unpaid rest. Made on first use by the orders
// register and kept.
class TApmaksatPasutijumu : public ui::Form {
public:
    explicit TApmaksatPasutijumu(QWidget* owner);

    std::array<QLineEdit*, 3> shSumma{};
    std::array<QComboBox*, 3> cmbApmaksVeids{};
    QDateEdit* shApmaksDatums = nullptr;
    QLineEdit* shApmaksDok = nullptr;
    QCheckBox* chkApmaksaNeapst = nullptr;
    // posting accounts of the sum and of its VAT
    QLineEdit *shDebets = nullptr, *shKredits = nullptr, *shDebetsPVN = nullptr, *shKreditsPVN = nullptr;
    QPushButton *btApmaksat = nullptr, *BtClose = nullptr;

    void Ieladet(int pasutijums, int apmaksasVeids, int virziens);
    // Writes the payments and closes; a refused date keeps the window open.
    void btApmaksatClick();

private:
    int m_pasutijums = 0, m_virziens = 2;
};

TApmaksatPasutijumu* GetApmaksatPasutijumu(QWidget* owner);
extern TApmaksatPasutijumu* ApmaksatPasutijumu;
