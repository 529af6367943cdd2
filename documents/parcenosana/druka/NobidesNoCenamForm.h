#pragma once
#include "documents/parcenosana/NobidesNodosana.h"
#include "documents/parcenosana/druka/PrNobidesForm.h"
#include "platform/ui/Form.h"
#include <QDate>
#include <memory>

class QDateEdit;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Nobīdes no definētajām cenām": the period, the selection and the price kind of the deviation
// reports. Created once by the register and kept; the register hands its connection, user, act date
// and the create right over in the property NobidesNodosanaIpasiba at each opening. After the sale
// price report's preview a user who may create acts is offered an act from the deviations.
class TNobidesNoCenam : public ui::Form {
public:
    explicit TNobidesNoCenam(QWidget* owner);
    ~TNobidesNoCenam() override;

    NobidesNodosana Nodosana;

    // The report of the last run, made on the handed connection; kept until the next run.
    std::unique_ptr<TPrNobideNoDefCenam> PardForma;
    std::unique_ptr<TPrNobideNoDefIepCenam> IepForma;

    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    ui::RadioGroup* rdCenuVeids = nullptr;
    QPushButton *btAtlase = nullptr, *btAtskaite = nullptr;

    void btAtlaseClick();
    void btAtskaiteClick();
    // After the sale price report's preview: the question and the act. Answers the act lines written.
    int VeidotAktuNoNobidem();

protected:
    void activated() override;
};

TNobidesNoCenam* RaditNobidesNoCenam(QWidget* owner);
