#pragma once
#include "platform/ui/Form.h"
#include <QString>
#include <optional>

class QLineEdit;
class QPushButton;

// The quantity and note that a number of kinds and a quantity per kind give; unset when either is
// no number.
struct VeiduDaudzums {
    double daudzums = 0;
    QString piezimes;
};
std::optional<VeiduDaudzums> VeiduDaudzumsNo(const QString& veiduSkaits, const QString& daudzumsVeida);

// "Veids + daudzums veidā": asks the number of kinds and the quantity per kind of the order line being
// entered; the caller reads Rezultats after it closes.
class TVeiduIevads : public ui::Form {
public:
    explicit TVeiduIevads(QWidget* owner);
    QLineEdit *edVeiduSkaits = nullptr, *edDaudzumsVeida = nullptr;
    QPushButton* btOK = nullptr;
    std::optional<VeiduDaudzums> Rezultats() const;
};

TVeiduIevads* GetVeiduIevads(QWidget* owner);
extern TVeiduIevads* VeiduIevads;
