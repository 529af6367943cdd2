#pragma once
#include "platform/ui/Form.h"
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;

// "Pavadzīmes apmaksa": up to three payments against a sales waybill. The caller sets the
// properties "Pavadzime" (the waybill's key) and "ApmaksasVeids" before showing it; every showing
// fills the amounts from the waybill. Made on first use and kept.
class TApmaksatPZ : public ui::Form {
public:
    explicit TApmaksatPZ(QWidget* owner);

    std::array<QLineEdit*, 3> shSumma{};
    std::array<QComboBox*, 3> cmbApmaksVeids{};
    QDateEdit* shApmaksDatums = nullptr;
    QLineEdit *shApmaksDok = nullptr, *shDebets = nullptr, *shKredits = nullptr, *shDebetsPVN = nullptr,
              *shKreditsPVN = nullptr;
    QCheckBox* chkApmaksaNeapst = nullptr;
    QPushButton *btApmaksat = nullptr, *BtClose = nullptr;

    // Writes the payments and closes; a refused date keeps the window open.
    void btApmaksatClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void aizpildit();
};

TApmaksatPZ* GetApmaksatPZ(QWidget* owner);
extern TApmaksatPZ* ApmaksatPZ;
