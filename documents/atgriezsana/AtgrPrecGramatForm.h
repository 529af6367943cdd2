#pragma once
#include "platform/ui/Form.h"

class QLineEdit;
class QPushButton;

// "Preču grāmatojums": the posting accounts of the return line being entered or changed; the line's
// save stores them.
class TAtgrPrecGramat : public ui::Form {
public:
    explicit TAtgrPrecGramat(QWidget* owner = nullptr);
    QLineEdit *DEBETS = nullptr, *KREDITS = nullptr;
    QPushButton* btOK = nullptr;
};
