#pragma once
#include "common/data/SesijasVide.h"
#include "platform/ui/Form.h"
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
struct IServisaEpasts;
namespace db {
class Connection;
}
namespace ui {
class RadioGroup;
struct IProgress;
} // namespace ui

// "PEPPOL E-Rēķinu datu apmaiņa": the exchange's settings, its two runs by button or by the main
// window's timer, and their process list.
class TExpPEPPOL_E_Rekini : public ui::Form {
public:
    TExpPEPPOL_E_Rekini(QWidget* owner, SesijasVide vide);
    ~TExpPEPPOL_E_Rekini() override;

    enum Veids { Manuali, Automatiski };
    // The runs. An automatic run shows no box (its reports go to the process list) and never starts
    // while another run of the window goes on. False when it did not run.
    bool SanemsanasImports(Veids v = Manuali);
    bool SutitERekinus(Veids v = Manuali);
    void ProcesaZinojums(const QString& teksts);
    void SaglabatIestatijumus() const;

    QTabWidget* pgLappuses = nullptr;
    QComboBox* cmbNodala = nullptr;
    QLineEdit *edSanemtDir = nullptr, *shApmainaPlkst = nullptr, *edApmainaTime = nullptr;
    QCheckBox *chkSanemsanasImports = nullptr, *chkIzrakstisanasEksports = nullptr;
    ui::RadioGroup* rdAutoApmaina = nullptr;
    QPushButton *btDir = nullptr, *btSanemt = nullptr, *btExportZovade = nullptr, *btClose = nullptr;
    QListWidget* lstProcess = nullptr;

private:
    void lasitIestatijumus();
    int nodala() const;
    bool palaist(Veids v, const QString& nosaukums, const std::function<void(ui::IProgress&)>& darbs);
    SesijasVide m_vide;
    bool m_strada = false;
};

// The one window, created on first use and kept to the end of the program; null until then.
extern TExpPEPPOL_E_Rekini* ExpPEPPOL_E_Rekini;
TExpPEPPOL_E_Rekini* GetExpPEPPOL_E_Rekini(QWidget* owner, const SesijasVide& vide);
