#pragma once
#include "Klasifikatori/koki/KokaDati.h"
#include "platform/ui/Form.h"
#include <QMap>

class QComboBox;
class QDateEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// The agent card: the agent's data page of one N_AGENTS row.
class Tn_agentsEdit : public ui::Form {
public:
    explicit Tn_agentsEdit(QWidget* owner = nullptr);

    // the agent to edit, 0 for a new one; a saved new agent leaves its key here
    qint64 AgentaISN = 0;

    void FormShow();
    void SaglabatN_PRGRUPClick();
    void btPieejamasNodalasClick();
    // the row as it stands, with the available departments the checklist wrote
    KokaRinda& Rinda() { return m_rinda; }

    QMap<QString, QWidget*> Lauki;
    QTabWidget* pgLappuses = nullptr;
    QComboBox* ISMASINA = nullptr;
    QComboBox* AMATS = nullptr;
    QDateEdit* STRADA_NO = nullptr;
    QPushButton* btPieejamasNodalas = nullptr;
    QPushButton* Saglabat = nullptr;
    QPushButton* Atlikt = nullptr;

protected:
    void created() override;
    void showEvent(QShowEvent* e) override;

private:
    KokaRinda m_rinda;
};

Tn_agentsEdit* CreateN_agentsEdit(QWidget* owner);

// The departments (storage places left out) available to the agent of the card, ticked from
// its ALTAUTASNODALAS; "Aizvērt" writes the ticked items' own keys back.
class TNodaluAtlasePieAgenta : public ui::Form {
public:
    explicit TNodaluAtlasePieAgenta(QWidget* owner = nullptr);

    // the list text that the window reads on showing and writes on "Aizvērt"
    QString ALTAUTASNODALAS;

    void Aizpildit();
    void AizvertClick();

    QListWidget* chkAtlasNodalas = nullptr;
    QPushButton* btAizvert = nullptr;

protected:
    void created() override;
};

TNodaluAtlasePieAgenta* CreateNodaluAtlasePieAgenta(QWidget* owner);
