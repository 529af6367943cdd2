#pragma once
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"

#include <functional>

class QDateEdit;
class QLineEdit;
class QPushButton;

// "Datu eksports uz PASUT.DBF": the period's goods movements of the chosen departments into the
// partner's DBF file. The file's path is kept under the user's "BrenvoExpForm" key.
class TBrenvoExp : public ui::Form {
public:
    TBrenvoExp(QWidget* owner, std::function<SesijasVide()> vide);
    ~TBrenvoExp() override;

    void btExportClick();

    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QLineEdit *shArtikuluFiltrs = nullptr, *shPasutDBFDir = nullptr;
    QPushButton *BitBtn1 = nullptr, *btFiltrs = nullptr, *btExport = nullptr, *btClose = nullptr;

private:
    std::function<SesijasVide()> m_vide;
};

// The one window, created on first use and kept to the end of the program; null until then.
extern TBrenvoExp* BrenvoExp;
TBrenvoExp* GetBrenvoExp(QWidget* owner, std::function<SesijasVide()> vide);
