#pragma once
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// "Imports no BRENVO pasūtījumi": the partner's order file into buyers' orders of the chosen department
// and driver. The file, department and driver are kept under the user's "BrenvoImports" key; the
// partner's name and information line for the orders' comment are settings there too.
class TBrenvoPasutImp : public ui::Form {
public:
    TBrenvoPasutImp(QWidget* owner, std::function<SesijasVide()> vide);
    ~TBrenvoPasutImp() override;

    void btImportsClick();
    // Appends a line to the log and keeps it in view.
    void Zinojums(const QString& teksts);

    QComboBox *cmbNodalas = nullptr, *cmbSoferis = nullptr;
    QLineEdit* shPasutijumiDir = nullptr;
    QListWidget* ListProcess = nullptr;
    QPushButton *BitBtn1 = nullptr, *btImports = nullptr, *btClose = nullptr;

private:
    std::function<SesijasVide()> m_vide;
    QString m_partneris, m_talrunis;
};

// The one window, created on first use and kept to the end of the program; null until then.
extern TBrenvoPasutImp* BrenvoPasutImp;
TBrenvoPasutImp* GetBrenvoPasutImp(QWidget* owner, std::function<SesijasVide()> vide);
