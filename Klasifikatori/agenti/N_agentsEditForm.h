#pragma once
#include "Klasifikatori/koki/KlasifikatoraKarte.h"

class TMainFormDati;

class QCheckBox;
class QComboBox;
class QDateEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

// The agent card: the agent's data page of one N_AGENTS row.
class Tn_agentsEdit : public TKlasifikatoraKarte {
public:
    Tn_agentsEdit(QWidget* owner, TMainFormDati& dati);

    // the agent to edit, 0 for a new one; a saved new agent leaves its key here
    qint64 AgentaISN = 0;
    // the row a "Jauns" of the tree has just inserted for this card: its first save is part of the new
    bool TikkoIevietota = false;

    void FormShow() override;
    void SaglabatN_PRGRUPClick() override;

private:
    // The row as the card would write it now.
    KokaRinda savakt() const;

public:
    void btPieejamasNodalasClick();
    // busy times, kept at once in their own column
    void btAddDatumsClick();
    void btDelDatumsClick();
    void btAddNedelaClick();
    void btDeleteNedelaClick();
    void IeladetNestradaDatumus();
    void IeladetNestradaDienas();
    // equipment and works, kept by the save; added from the goods window
    void btAddInstrumentsClick();
    void btAddDarbsClick();
    void btDelInstrumentsClick();
    void btDelDarbsClick();

    QTabWidget* pgLappuses = nullptr;
    QComboBox* ISMASINA = nullptr;
    QComboBox* AMATS = nullptr;
    QDateEdit* STRADA_NO = nullptr;
    QPushButton* btPieejamasNodalas = nullptr;

    QDateEdit* edDatums = nullptr;
    QCheckBox *chkVisiDatumi = nullptr, *chkVisiLaiki = nullptr, *chkVisiNedDienas = nullptr,
              *chkVisiNedLaiki = nullptr;
    QComboBox *cmbLaiksNo = nullptr, *cmbLaiksLidz = nullptr, *cmbNedelasDienas = nullptr,
              *cmbNedLaiksNo = nullptr, *cmbNedLaiksLidz = nullptr;
    QPushButton *btAddDatums = nullptr, *btDelDatums = nullptr, *btAddNedela = nullptr,
                *btDeleteNedela = nullptr;
    QListWidget *lstBloketDatumi = nullptr, *lstBloketNedela = nullptr;
    QListWidget *shInstrrumentiList = nullptr, *shDarbiList = nullptr;
    QPushButton *btAddInstruments = nullptr, *btDelInstruments = nullptr, *btAddDarbs = nullptr,
                *btDelDarbs = nullptr;

protected:
    void created() override;

private:
    void veidotLaikus();
    void veidotPreces(const QString& nosaukums, QListWidget*& saraksts, QPushButton*& pievienot,
                      QPushButton*& dzest, const char* sarakstaVards, const char* pievVards,
                      const char* dzestVards);
    void pievienotPreci(QListWidget* saraksts, qint64 isn, bool numurs);
    void nestradaMainit(const QString& kolonna, const QString& teksts);
};

Tn_agentsEdit* CreateN_agentsEdit(QWidget* owner, TMainFormDati& dati);

// The departments (storage places left out) available to the agent of the card, ticked from
// its ALTAUTASNODALAS; "Aizvērt" writes the ticked items' own keys back.
class TNodaluAtlasePieAgenta : public ui::Form {
public:
    TNodaluAtlasePieAgenta(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;

    // the list text that the window reads on showing and writes on "Aizvērt"
    QString ALTAUTASNODALAS;

    void Aizpildit();
    void AizvertClick();

    QListWidget* chkAtlasNodalas = nullptr;
    QPushButton* btAizvert = nullptr;

protected:
    void created() override;
};

TNodaluAtlasePieAgenta* CreateNodaluAtlasePieAgenta(QWidget* owner, TMainFormDati& dati);
