#pragma once
#include "Klasifikatori/koki/KlasifikatoraKarte.h"

class QComboBox;
class QDateEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// The agent card: the agent's data page of one N_AGENTS row.
class Tn_agentsEdit : public TKlasifikatoraKarte {
public:
    explicit Tn_agentsEdit(QWidget* owner = nullptr);

    // the agent to edit, 0 for a new one; a saved new agent leaves its key here
    qint64 AgentaISN = 0;

    void FormShow() override;
    void SaglabatN_PRGRUPClick() override;
    void btPieejamasNodalasClick();

    QTabWidget* pgLappuses = nullptr;
    QComboBox* ISMASINA = nullptr;
    QComboBox* AMATS = nullptr;
    QDateEdit* STRADA_NO = nullptr;
    QPushButton* btPieejamasNodalas = nullptr;

protected:
    void created() override;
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
