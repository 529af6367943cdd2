#pragma once
#include "Klasifikatori/koki/KlasifikatoraKarte.h"
#include "Klasifikatori/nodalas/NodalasDati.h"

class TMainFormDati;

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QGroupBox;

// The department card: one row of N_DEPART with its groups; saved after its four checks.
class Tn_departEdit : public TKlasifikatoraKarte {
public:
    Tn_departEdit(QWidget* owner, TMainFormDati& dati);

    // the row to edit, 0 for a new one; a saved new row leaves its key here
    qint64 NodalasISN = 0;
    // the row a "Jauns" of the tree has just inserted for this card: its first save is part of the new
    bool TikkoIevietota = false;

    void FormShow() override;
    void SaglabatN_PRGRUPClick() override;

private:
    // The row as the card would write it now.
    KokaRinda savakt() const;

public:
    void btNewNodaluGrupaClick();
    void Ieslegt3DLaukus();
    void btVeidot3DClick();

    QComboBox* KASESAPAR = nullptr;
    // the workstation's Tiki-Taka PAY address, edited beside the register kind that uses it
    QLineEdit* edTikiTakaAdrese = nullptr;
    QComboBox* ISMASINA = nullptr;
    QCheckBox* FLAG_3D = nullptr;
    QGroupBox* Grupa3D = nullptr;
    QPushButton* btVeidot3D = nullptr;
    QListWidget* NodaluGrupas = nullptr;
    QLineEdit* edJaunaGrupa = nullptr;
    QPushButton* btNewNodaluGrupa = nullptr;

protected:
    void created() override;
};

Tn_departEdit* CreateN_departEdit(QWidget* owner, TMainFormDati& dati);
