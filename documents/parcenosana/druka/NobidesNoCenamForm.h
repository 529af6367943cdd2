#pragma once
#include "platform/ui/Form.h"
#include <QDate>

class QDateEdit;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Nobīdes no definētajām cenām": the period, the selection and the price kind of the deviation
// reports. Created once by the register and kept.
class TNobidesNoCenam : public ui::Form {
public:
    explicit TNobidesNoCenam(QWidget* owner);

    QDate Datums;            // the register's current act date
    bool VeidotAktu = false; // the user may create acts

    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    ui::RadioGroup* rdCenuVeids = nullptr;
    QPushButton *btAtlase = nullptr, *btAtskaite = nullptr;

    void btAtlaseClick();
    void btAtskaiteClick();

protected:
    void activated() override;
};

TNobidesNoCenam* RaditNobidesNoCenam(QWidget* owner);
