#pragma once
#include "common/atlase/AtlasesNosacijumi.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "platform/ui/Form.h"
#include <QPointer>

class TMainFormDati;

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
    TMainFormDati& Sesija;
    explicit TIzrakstisanaFiltrs(QWidget* owner, TMainFormDati& dati);
    ~TIzrakstisanaFiltrs() override;

    int FiltraKlients = 0;
    int FiltraMasina = 0;
    QString ApmaksuRinda;
    TAtlasesRezultati* AtlaseAtsk1 = nullptr;
    // The shared selection dialog belongs to the window that first opened it and goes with that window:
    // its conditions are read only while it lives.
    TAtlasesRezultati* DzivaAtlase() const { return m_atlaseDziva ? AtlaseAtsk1 : nullptr; }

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
    QPointer<QObject> m_atlaseDziva;
};

TIzrakstisanaFiltrs* GetIzrakstisanaFiltrs(QWidget* owner, TMainFormDati& dati);
