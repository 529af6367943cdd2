#pragma once
#include "documents/apmaksas/BankasIzvele.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
namespace ui {
class RadioGroup;
}

// "Apmaksu imports no banku failiem": reads a bank statement, matches its lines and books them.
class TApmaksasNoBankuFailiem : public ui::Form {
public:
    TApmaksasNoBankuFailiem(QWidget* owner, db::Connection& c);
    ~TApmaksasNoBankuFailiem() override;

    int Nodala = 0;                        // the register's payment department
    std::function<void()> PecGramatosanas; // the register reloads its list
    QList<IzrakstaRinda> Saraksts;

    // One reader run: the file dialog, the reading, the line defaults and matching.
    void Lasit(IzrakstaFormats f);
    void Apmaksat();
    void Dzest();
    // The options, per user, under ApmaksaNoBankas.
    void IeladetIestatijumus();
    void SaglabatIestatijumus();

    ui::RadioGroup *rdKlientuPazit = nullptr, *rdApmAtlase = nullptr;
    QComboBox* cmbApmVeidi = nullptr;
    QCheckBox *chkImportaGramatojumus = nullptr, *chkIenakBezKartem = nullptr;
    QLineEdit* edKartesKonts = nullptr;
    QTableWidget* grdApmaksasNoBankam = nullptr;
    QLabel* lbSumma = nullptr;
    QPushButton *btApmaksat = nullptr, *btDzest = nullptr;
    QList<QPushButton*> lasitaji;

private:
    void radit();
    db::Connection& m_c;
    TPZAtlaseApmaksai* m_izvele = nullptr;
};
