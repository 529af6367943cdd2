#pragma once
#include "documents/pasutijumi/PasutijumuStatussDati.h"
#include "platform/ui/Form.h"

class TMainFormDati;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

// "Statusa logs - Precei izdarītie pasūtījumi": stock figures of one goods item and the buyers'
// orders still waiting for it, kept above the other windows. Closing only hides it.
//
// A library that may not include this header (the sales register) reaches it through
// OpenWindow(Window("PasutijumuStatus"), owner), sets the properties "PrecesISN", "NodalasISN"
// (int) and "Datums" (QDate), then sets "Ieladet" to true: that loads the window and puts
// "Ieladet" back to false, so every request loads again.
class TPasutijumuStatus : public ui::Form {
public:
    TPasutijumuStatus(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TPasutijumuStatus() override;

    void Ieladet(int prece, int nodala, const QDate& datums);
    void btMainitClick();

    QLabel *shTekosaisAtlik = nullptr, *shBrivAtlikums = nullptr, *shRezervets = nullptr,
           *shNakPiegDat = nullptr, *shSkMazajaKaste = nullptr, *shSkLielajaKaste = nullptr,
           *shSvars = nullptr, *shApjoms = nullptr;
    QTableWidget* grdStatusaLogs = nullptr;
    QLineEdit* shJaunaisDaudzums = nullptr;
    QPushButton* btMainit = nullptr;
    const std::vector<PasutijumaStatusaRinda>& Rindas() const { return m_rindas; }

protected:
    bool event(QEvent* e) override;

private:
    int m_prece = 0, m_nodala = 0;
    std::vector<PasutijumaStatusaRinda> m_rindas;
};

// Creates the window on first use (translated, not shown); later calls return the same one.
TPasutijumuStatus* RaditPasutijumuStatus(QWidget* owner, TMainFormDati& dati);
QWidget* GetPasutijumuStatus(QWidget* owner, TMainFormDati& dati);
extern TPasutijumuStatus* PasutijumuStatus;
