#pragma once
#include "Klasifikatori/preces/PrecesMinimumi.h"
#include "Klasifikatori/preces/PrecesSortiments.h"
#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class QWidget;
class Tn_klprec;

// The goods card's tabs of special prices, extra groups, minimums, allowed departments and
// assortment, and the goods window's small commands. The goods window creates it with itself as
// parent; every tab reads and writes the window's card.
class TPrecesKartesCilnes : public QObject {
public:
    explicit TPrecesKartesCilnes(Tn_klprec* logs);
    // The writes of these tabs greyed for a user without their rights (read when the window is shown).
    void IestatitTiesibas();

    QWidget *tabSpecCenas = nullptr, *tabPapildusGrupas = nullptr, *tabMinimumi = nullptr,
            *tabNodalas = nullptr, *tabSortiments = nullptr;

    // ---- special prices
    qint64 SpecKlients = 0;
    int SpecKlientsNodala = 0; // 1 a client, 2 departments; 0 until chosen
    std::vector<qint64> SpecNodalas;
    qint64 SpecCenuAtminasPrece = 0;
    std::vector<qint64> SpecCenuAtslegas; // the keys of the list's rows
    QTableWidget* grdSpecCenas = nullptr;
    QLineEdit *shKlientNos = nullptr, *shCena = nullptr, *shCenasNr = nullptr, *shPiecenojums = nullptr,
              *shApal = nullptr, *shAlgoritms = nullptr, *shValuta = nullptr;
    QDateEdit *dtSpecCenaNO = nullptr, *dtSpecCenaLIDZ = nullptr;
    QRadioButton* rdCenaAtlaide[4] = {};
    QPushButton *btKlients = nullptr, *btSpecNodala = nullptr, *btPievienot = nullptr,
                *btDelSpecCenu = nullptr, *btCenasDati = nullptr;
    QAction *Ieliktatmispecilscenas1 = nullptr, *PievienotAtminasSpecCenas = nullptr;
    QAction* SpecCenuImports = nullptr;
    void tabSpecCenasShow();
    void AtjaunotSpecCenuSarakstu();
    void btKlientsClick();
    void btSpecNodalaClick();
    void btPievienotClick();
    void btDelSpecCenuClick();
    void btCenasDatiClick();
    void Ieliktatmispecilscenas1Click();
    void PievienotAtminasSpecCenasClick();
    void SpecCenuImportsClick();
    void ImportetSpecCenasNoFaila(const QString& fails);

    // ---- extra groups
    QComboBox *cmbTara = nullptr, *cmbKastes = nullptr, *cmbPrklient = nullptr, *cmbLogistika = nullptr,
              *cmbLicence = nullptr, *cmbDepozitaTara = nullptr, *cmbPapildGrup2 = nullptr,
              *cmbPapildGrup3 = nullptr;
    QLineEdit *shDepozitaDaudz = nullptr, *shSertifikats = nullptr, *shPapGrupa1 = nullptr;
    QPushButton* spLogistikaDel = nullptr;
    QPushButton *btDelLicence = nullptr, *btDelDepozitaTaru = nullptr;
    QPushButton *btDelPrklient = nullptr, *btDelPapildgrupa2 = nullptr, *btDelPapildgrupa3 = nullptr,
                *btSertifikats = nullptr, *btPapildgrupa1 = nullptr, *btSavePapGrupas = nullptr;
    void tabPapildusGrupasShow();
    void btSertifikatsClick();
    // Picks from the extra-group-1 tree, preset to the card's group.
    void btPapildgrupa1Click();
    // The key the extra-group-1 tree returned: kept only while the card is edited.
    void PiemerotPapildgrupu1(qint64 atslega);
    void btSavePapGrupasClick();

    // ---- minimums
    std::vector<MinimumaNodala> MinNodalas;
    std::vector<MinimumaRinda> Minimumi;
    qint64 MinimumuAtminasPrece = 0;
    qint64 MinimumuPrece = 0; // the goods item the grid shows
    QListWidget* chkAtlasNodalas = nullptr;
    QTableWidget* grdMinimumi = nullptr;
    QAction *IeliktMinimumus = nullptr, *KopetMinimumus = nullptr, *DzestMinimumusIzv = nullptr;
    void tabMinimumiShow();
    void tabMinimumiExit();
    QString AtlasitasMinimumuNodalas() const;
    void AtjaunotMinimumus();
    void grdMinimumiEnter();
    void KopetMinimumusClick();
    // "Iekrāsot zovade bez minimālā atlikuma … nodaļā :": off, or on for a department picked in the
    // department tree (a storage place is refused; closing without a choice keeps the last one).
    void IekrsotZovadeBezMinimClick();
    void DzestMinimumusClick();

    // ---- allowed departments and templates
    QListWidget *chkAtlautasNodalas = nullptr, *chkTipi = nullptr;
    QComboBox* cmbNodaluSabloni = nullptr;
    QStringList SablonuNodalas;
    QPushButton *btSaglabatSablona = nullptr, *btIezimetNoSablona = nullptr, *btDelSablonu = nullptr,
                *btSaveNodalas = nullptr;
    void tabNodalasShow();
    void btSaveNodalasClick();
    void btSaglabatSablonaClick();
    void btIezimetNoSablonaClick();
    void btDelSablonuClick();

    // ---- assortment
    SortimentaStavoklis Sortiments;
    QCheckBox* chkSortim[SortimentaKastes] = {};
    QListWidget *chkSortimNodalasI = nullptr, *chkSortimNodalasP = nullptr;
    QComboBox* SortimentaLauki[4] = {}; // AKCIJAS_VEIDS_1, AKCIJAS_VEIDS_2, ST_PIEG_VEIDS, FAKT_PIEG_VEIDS
    QCheckBox* IEKSLOGISTS_FLAG = nullptr;
    QPlainTextEdit* SORTIM_KOMENT = nullptr;
    QPushButton* btSaveSortiments = nullptr;
    QAction *Sortimentareis1 = nullptr, *Sortimentavide1 = nullptr;
    void tabSortimentsShow();
    void IeladetSortimentu();
    void btSaveSortimentsClick();
    // Before the card's save: when the goods item moves to another group, its kinds follow into
    // the new group's departments.
    void SortimentsJaunaiGrupai(qint64 grupa);

    // ---- small commands
    QAction *Nkoaisieraksts1 = nullptr, *Iepriekjaisieraksts1 = nullptr, *Piecenojumainformcija1 = nullptr;
    QAction* Atskaites[5] = {};
    QPushButton* btParrekinatPecAlgoritma = nullptr;
    // Saves an edited card and recalculates its prices by formula; false when it declined (it
    // said why). The price-formula window may put its own here.
    std::function<bool()> ParrekinatTekosoPreci;
    void Nkoaisieraksts1Click();
    void Iepriekjaisieraksts1Click();
    void Iekrsotzovadezemminimlatlikuma1Click();
    void btParrekinatPecAlgoritmaClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    Tn_klprec* w;
    QWidget* m_ieprieksejaCilne = nullptr;
    bool m_pildaMinimumus = false;
    void veidotSpecCenas();
    void veidotPapildusGrupas();
    void veidotMinimumus();
    void veidotNodalas();
    void veidotSortimentu();
    void veidotKomandas();
    void cilneParadita(QWidget* cilne);
    QWidget* jaunaCilne(const char* vards, const QString& virsraksts);
    bool kartePieejama();
    void kartesSaite(QComboBox* cmb, const char* kolonna);
};
