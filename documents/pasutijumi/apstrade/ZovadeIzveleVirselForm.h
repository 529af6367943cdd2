#pragma once
#include "documents/pasutijumi/apstrade/PasutEditVirselDati.h"
#include "platform/ui/Form.h"

class QPushButton;
class QTableWidget;

// "Zovade izvēle": the order editor's goods list to pick its current goods from; the row current when
// the dialog closes, however it closes, is the choice.
class TZovadeIzveleVirsel : public ui::Form {
public:
    explicit TZovadeIzveleVirsel(QWidget* owner);

    void Radit(const std::vector<VirselPrece>& preces, int tekosa);
    int Izvele() const;

    QTableWidget* grdPrece = nullptr;
    QPushButton* btIzveleties = nullptr;
};
