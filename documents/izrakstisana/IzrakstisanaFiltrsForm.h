#pragma once
#include "common/atlase/AtlasesNosacijumi.h"
#include "documents/izrakstisana/IzrakstisanaDati.h"
#include "platform/ui/Form.h"
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
namespace ui {
class RadioGroup;
}

// "Izrakstīto pavadzīmju atlase": holds the choices the waybill list turns into conditions.
class TIzrakstisanaFiltrs : public ui::Form {
public:
    explicit TIzrakstisanaFiltrs(QWidget* owner);
    ~TIzrakstisanaFiltrs() override;

    int FiltraKlients = 0;
    int FiltraMasina = 0;
    QString ApmaksuRinda;
    TAtlasesRezultati* AtlaseAtsk1 = nullptr;

    // The selection dialog sits beside the registers, so the application hands it in: the
    // filter's own instance (made on first use, preset to the user's departments), showing its
    // department, client, client-group and agent tabs, and choosing one client in it by code
    // (0: none) after clearing every mark. Without them the filter keeps the client alone.
    static TAtlasesRezultati* (*AtlasesDialogs)(QWidget* owner);
    static void (*PapildusAtlase)(QWidget* owner);
    static void (*AtlasesKlients)(QWidget* owner, qint64 klients);

    QDateEdit *DatumsNo = nullptr, *DatumsLidz = nullptr;
    QLineEdit *NrPavadz = nullptr, *PzSerija = nullptr, *shKlients = nullptr, *shKomentars = nullptr,
              *edAutoNumurs = nullptr, *shSoferis = nullptr;
    QCheckBox *chkPzNumursSatur = nullptr, *CheckKlienti = nullptr, *chkStrukturv = nullptr,
              *chkSoferi = nullptr;
    ui::RadioGroup *ApstiprNeapstipr = nullptr, *rdbApmaksa = nullptr, *rdbBlokets = nullptr,
                   *rdbFtpStatuss = nullptr;
    QComboBox* cmbStrukturv = nullptr;
    QListWidget* chkApmVeidi = nullptr;

    // The choices as the list reads them, and the list's moving of the filter back into it.
    IzrakstFiltrs Filtrs() const;
    void Iestatit(const IzrakstFiltrs& f);

    void VeidotApmaksuRindu();
    void BtKlientsClick();
    void CheckKlientiClick();
    void btSoferisClick();
    void btPapildAtlaseClick();
    void IzveletiesKlientu(int klients);

protected:
    void activated() override;
    bool closing() override;

private:
    void ieladetStrukturvienibas();
    void ieladetApmaksuVeidus();
    std::unique_ptr<TAtlasesRezultati> m_savas;
};

TIzrakstisanaFiltrs* GetIzrakstisanaFiltrs(QWidget* owner);
