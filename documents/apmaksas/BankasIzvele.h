#pragma once
#include "documents/apmaksas/BankasApmaksas.h"
#include "platform/ui/Form.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Pavadzīmju atlase apmaksai": the user picks the client and the documents a statement line pays.
// It writes nothing; the chosen references come back in IzveletieDokumenti.
class TPZAtlaseApmaksai : public ui::Form {
public:
    TPZAtlaseApmaksai(QWidget* owner, db::Connection& c);

    QList<int> Kandidati;
    bool PircejaPuse = true;
    QString IzveletieDokumenti;

    void IeladetKlientus();
    void IeladetDokumentus();
    int izveletaisKlients() const;

    QPlainTextEdit* shPamatojums = nullptr;
    QLabel *shSumma = nullptr, *shAtlasitaSumma = nullptr, *shBilance = nullptr;
    QComboBox* cmbKlients = nullptr;
    QCheckBox *cbkVisiKlienti = nullptr, *chkAriPasut = nullptr;
    ui::RadioGroup* rdApstiprin = nullptr;
    QListWidget* chkPavadzimes = nullptr;
    QPushButton* btOK = nullptr;

private:
    void atzimets();
    db::Connection& m_c;
    QList<IzvelesDokuments> m_dok;
};

// Sets the picker up for the line and shows it only when it lists documents; nullopt when it lists
// none (the line stays as it is).
std::optional<PavadzimjuIzvele> IzveletiesPavadzimes(TPZAtlaseApmaksai& d, const IzrakstaRinda& r);
