#pragma once
#include "platform/ui/Form.h"

class QDateEdit;
class QPushButton;

// "Laika periods": asks for a period. However it is closed, the caller takes the two dates shown; the
// first showing offers this month (its first day to the next month's first day), later ones the dates
// last chosen.
class TDatumaIzvele : public ui::Form {
public:
    explicit TDatumaIzvele(QWidget* owner);
    QDateEdit* DatumsNo = nullptr;
    QDateEdit* DatumsLidz = nullptr;
    QPushButton* btOK = nullptr;
    // The first day the dialog offers, for tests; today when null.
    static QDate& Sodiena();
};

// Created by the first caller with it as owner and kept.
TDatumaIzvele* GetDatumaIzvele(QWidget* owner);
