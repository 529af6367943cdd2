#pragma once
#include "Klasifikatori/nodalas/NodalasDati.h"
#include "platform/ui/Form.h"
#include <QMap>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QGroupBox;

// The department card: one row of N_DEPART with its groups; saved after its four checks.
class Tn_departEdit : public ui::Form {
public:
    explicit Tn_departEdit(QWidget* owner = nullptr);

    // the row to edit, 0 for a new one; a saved new row leaves its key here
    qint64 NodalasISN = 0;

    void FormShow();
    void SaglabatN_PRGRUPClick();
    void btNewNodaluGrupaClick();
    void Ieslegt3DLaukus();
    void btVeidot3DClick();

    // the editors by column name (QLineEdit, QCheckBox or QPlainTextEdit)
    QMap<QString, QWidget*> Lauki;
    QComboBox* KASESAPAR = nullptr;
    QComboBox* ISMASINA = nullptr;
    QCheckBox* FLAG_3D = nullptr;
    QGroupBox* Grupa3D = nullptr;
    QPushButton* btVeidot3D = nullptr;
    QListWidget* NodaluGrupas = nullptr;
    QLineEdit* edJaunaGrupa = nullptr;
    QPushButton* btNewNodaluGrupa = nullptr;
    QPushButton* Saglabat = nullptr;
    QPushButton* Atlikt = nullptr;

protected:
    void created() override;
    void showEvent(QShowEvent* e) override;

private:
    NodalasRinda m_rinda;
};

Tn_departEdit* CreateN_departEdit(QWidget* owner);
