#pragma once
#include "platform/ui/Form.h"

class QComboBox;
class QPushButton;

// "Valūtas izvēle": the caller fills and reads `cmbValutas`.
class TValutasIzvele : public ui::Form {
public:
    explicit TValutasIzvele(QWidget* owner);
    QComboBox* cmbValutas = nullptr;
    QPushButton* btOK = nullptr;
};

TValutasIzvele* GetValutasIzvele(QWidget* owner);
extern TValutasIzvele* ValutasIzvele;
