#pragma once
#include "documents/pasutijumi/PasutijumiDati.h"
#include "platform/ui/Form.h"
#include <array>

class TMainFormDati;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Pasūtījumu atlase": the order list's filter, kept in its own registry key between runs.
class TPasutijumiFiltrs : public ui::Form {
public:
    TPasutijumiFiltrs(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TPasutijumiFiltrs() override;

    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr, *TerminsNo = nullptr, *TerminsLidz = nullptr;
    QCheckBox *chkPasTerm = nullptr, *CheckKlienti = nullptr, *chkOtrsKlients = nullptr,
              *CheckDepart = nullptr, *chkAgents = nullptr, *chkSoferi = nullptr,
              *chkVisasNodGrupas = nullptr;
    QLineEdit *NrPavadz = nullptr, *shKlients = nullptr, *shOtrsKlients = nullptr, *shNodala = nullptr,
              *shAgents = nullptr, *shSoferis = nullptr;
    QPushButton *btKlients = nullptr, *btOtrsKlients = nullptr, *btNodala = nullptr, *btAgents = nullptr,
                *btSoferis = nullptr, *btAtlasit = nullptr;
    QComboBox* cmbGrupa = nullptr;
    ui::RadioGroup *ApstiprNeapstipr = nullptr, *rdElExpFlag = nullptr, *rdbApmaksa = nullptr,
                   *rdPasutVeids = nullptr, *rdTranspApr = nullptr;
    std::array<QCheckBox*, 6> Statusi{};
    QCheckBox *chkWebPasutijumi = nullptr, *chkPrepAgents = nullptr, *chkBezSanRekiniem = nullptr,
              *chkBezIzrakstRekini = nullptr;

    // The filter as the list reads it, and back into the controls.
    PasutijumuFiltrs Filtrs() const;
    void IestatitFiltru(const PasutijumuFiltrs& f);

protected:
    // The names again, the approved-only restriction and the department groups as they are now.
    void showEvent(QShowEvent* e) override;

private:
    void izveletiesKlientu(int& atslega, QLineEdit* nosaukums, QCheckBox* visi);
    void lasitRegistru();
    void rakstitRegistru() const;
    PasutijumuFiltrs m_f;
};

extern TPasutijumiFiltrs* PasutijumiFiltrs;
