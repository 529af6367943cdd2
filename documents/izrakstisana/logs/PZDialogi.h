#pragma once
#include "platform/ui/Form.h"
#include <QtGlobal>

class TMainFormDati;

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Izvēlaties apmaksājamās pavadzīmes": which of the waybills just made are paid at once.
class TPZIzveleApmaksai : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TPZIzveleApmaksai(QWidget* owner, TMainFormDati& dati);
    // An item: the client's name right-aligned in 40 characters, two blanks and the key right-aligned
    // in 10; the key itself travels as the item's data, never read back from the text.
    void Pievienot(const QString& klients, qint64 pavadzime, bool atzimet);
    // Empties the list (a new offer).
    void Notirit();
    // Pays the unpaid rest of each ticked waybill, each its own unit; a failure is told and the next
    // goes on. Returns how many were paid.
    int btApmaksatClick();

    QListWidget* Saraksts = nullptr;
    QPushButton *btApmaksat = nullptr, *btClose = nullptr;

private:
    // paying acts only on ticked waybills
    void pogas();
};
TPZIzveleApmaksai* GetPZIzveleApmaksai(QWidget* owner, TMainFormDati& dati);
extern TPZIzveleApmaksai* PZIzveleApmaksai;

// "Pavadzīmes numura ievads": a new waybill number, not empty.
class TGetPZNumurs : public ui::Form {
public:
    explicit TGetPZNumurs(QWidget* owner);
    QLabel* shTekPZ = nullptr;
    QLineEdit* shNumurs = nullptr;
    QPushButton* btOK = nullptr;
};
TGetPZNumurs* GetGetPZNumurs(QWidget* owner);
extern TGetPZNumurs* GetPZNumurs;
