#pragma once
#include "platform/ui/Form.h"
#include <QList>

class QListWidget;
class QPushButton;

// "Izvēlaties apmaksājamās pavadzīmes": which of the waybills a reception run made are paid at
// once. The opener fills the list through Aizpildit and shows it modally.
class TPZIzveleApmaksai : public ui::Form {
public:
    explicit TPZIzveleApmaksai(QWidget* owner = nullptr);
    // Clears the list and offers the waybills.
    void Aizpildit(const QList<int>& pavadzimes);
    QListWidget* Saraksts = nullptr;
    QPushButton* btApmaksat = nullptr;
    QPushButton* btClose = nullptr;

protected:
    void created() override;

private:
    void apmaksat();
    void pogas();
};

// The one dialog, made on first use.
TPZIzveleApmaksai* GetPZIzveleApmaksai(QWidget* owner);
