#pragma once
#include "platform/ui/Form.h"

class QLineEdit;

// "Klienta-Aģenta koda ievads": the client's ID code, "-" and the agent's code, for quick entry of a
// new waybill. Enter or the button closes it; the caller reads the text.
class TKlientiAgenti : public ui::Form {
public:
    explicit TKlientiAgenti(QWidget* owner);
    QLineEdit* shKlientsAgents = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

TKlientiAgenti* GetKlientiAgenti(QWidget* owner);
