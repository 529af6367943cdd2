#pragma once
#include "platform/ui/Form.h"
#include <QString>
#include <functional>

class QLineEdit;

// The markup of a sale price with VAT over a base without VAT, in percent, written "0.000" with
// the workstation's decimal separator; a zero price or base gives 0.
QString AprekinatPiecenojumu(double cena, double baze, double pvn);

// "Piecenojuma informācija": the markup of sale prices 1 to 15 over the new purchase price and over
// sale price 1, from the goods card's current values (unsaved edits included). Stores nothing.
class TPiecenojumaInfo : public ui::Form {
public:
    explicit TPiecenojumaInfo(QWidget* owner);

    // A card column's current value (PARDCENAn, NEWIEPCENA, NODOKLIS); empty reads as 0.
    std::function<double(const QString& kolonna)> Lauks;
    QLineEdit* Cena_1[15] = {};
    QLineEdit* Cena_2[15] = {};

    void Aizpildit();

protected:
    void showEvent(QShowEvent* e) override;
};
