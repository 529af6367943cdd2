#pragma once
#include "Klasifikatori/preces/PrecesDati.h"
#include "Klasifikatori/preces/PrecesKarte.h"
#include "Klasifikatori/preces/PrecesParcenosana.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include <QHash>

class TMainFormDati;

class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTreeWidgetItem;
class TCenasDati;
class TFindN_KLPREC;
class TPrecesKartesCilnes;
class TPrecesGrupuKomandas;
class TPrecesUzlimjuDarbi;
class TPrecesWebAtributi;
class TBistamaKrava;
class Tn_klprecFiltrs;
namespace ui {
class Grid;
class Tree;
} // namespace ui

// "Preču grupas ar precēm": the goods-group tree and the goods list, and the goods picker of the
// document windows (the picked key in IzveletaPrece and in the picker property).
class Tn_klprec : public ui::Form {
public:
    Tn_klprec(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~Tn_klprec() override;

    Tn_klprecDati dati;
    TFindN_KLPREC* FindN_KLPREC = nullptr;
    Tn_klprecFiltrs* n_klprecFiltrs = nullptr;
    TPrecesKartesCilnes* Cilnes = nullptr;         // the card's further tabs and small commands
    TPrecesGrupuKomandas* GrupuKomandas = nullptr; // commands over many goods, kits, comment
    TPrecesUzlimjuDarbi* Uzlimes = nullptr;        // labels, pictures, POS data
    TPrecesWebAtributi* WebAtributi = nullptr;     // the web tab's attributes and options
    TBistamaKrava* BistamaKrava = nullptr;         // made on first use from the data page
    TPrecuKrasas Krasas;

    QString SarakstaKartiba;
    PrecuAtlasesTeksti Atlase;
    QString AtrasMeklesanasTeksts;
    QString PedejaMervieniba;
    QString AtlasitasNodalas;
    AtlikumaNodalas AtlikumaNodalasSar{};
    int LapasNr = 1;
    int IzveletaPrece = 0;
    // The goods item to stand on at the next showing, and the last one chosen or shown.
    int GaidosaPrece = 0;
    int PedejaPrece = 0;
    // The group the user last looked at; the tree opens on it (kept in the registry).
    qint64 PedejaGrupa = 0;
    QString NakamaisArtikuls, NakamaisArtikuls2, NakamaisNosaukums;
    qint64 IsnodalaMinimumi = 0;

    bool TiesLabotZovade = false, TiesJaunaPrece = false, TiesDzestZovade = false;
    bool TiesSkatitGrupas = false, TiesLabotGrupas = false, TiesJaunaGrupa = false, TiesDzestGrupas = false;
    bool TiesSpecCenas = false, TiesMinCenaAizliegta = false, TiesPakalpojumsAizliegts = false;
    bool TiesCenuAlgoritmi = false;

    // The width the group-tree panel opens at.
    int GroupTreeWidth = 0;
    QSplitter* Sadalitajs = nullptr;
    QWidget* pnlGroupTree = nullptr;
    ui::Tree* TreeView1 = nullptr;
    QTabWidget* Lappuses = nullptr;
    QWidget *tabSaraksts = nullptr, *tabDati = nullptr, *tabCenas = nullptr;
    ui::Grid* grdN_KLPREC = nullptr;
    QGroupBox* grpNodalas = nullptr;
    QLineEdit *shNodala = nullptr, *shAtrArtikuls = nullptr;
    QLabel *lbRecRange = nullptr, *shZimjuSkaits = nullptr;
    QLabel* lbTekosieAtlikumi = nullptr; // what the stock columns are, and where a count is seen
    QLabel* lbAktaDiena = nullptr;       // the current goods' departments whose stock is a count of one day
    QPushButton *btJaunsGrupa, *btJaunsZemTekosaGrupa, *btEditGrupa, *btDelGrupu;
    QPushButton *btNewN_KLPREC, *btDelPreci, *btKopetJaunam, *btFiltrs, *shMeklet, *spTurpinMekl, *Atlikt;
    QPushButton *BtNodala, *btUp, *btDown;
    // "Parametri": search modes (in the order of the search dialog), list and tree options
    QAction* MeklesanasVeidi[5] = {};
    QAction *DaudzumaApstiprinAtlikumu, *PrecuGrupaAddKods, *PrecuGrupaAddKomentars, *PrecuGrupaExtractTilde;
    QAction *IekrasotZemMinimuma, *IekrsotZovadeBezMinim, *AtrajaMeklesanaTikaiAtlasitasZovade;
    // "Taustiņi"
    QAction *Kop1, *Jauns2, *MekletPreciIzv, *TurpinatMekletIzv, *Dzst1, *AtraMeklesanaIzv;

    void AtjaunotPrecuSarakstu();
    void raditAktaDienu();
    // A document tells the department whose stock to show before it picks goods.
    void PievienotAtlikumaNodalu(qint64 nodala);
    void VeidotPrecuAtlasi();
    void IestatitGrupuPogas();
    void ParbuvetGrupuKoku();
    // The node the tree opens on: the group last looked at, else the first group with goods.
    QTreeWidgetItem* SakumaMezgs() const;
    // A price without VAT as the card shows it: in the sale prices' display format.
    QString BezPvnRadit(const QString& teksts) const;
    void RaditLoguVirsrakstu();
    qint64 GrupasAtslega() const;

    // Search: the first key found (0 after "Nav atrasts !!!"), and putting the window on a goods item.
    int MekletPreci(const QString& teksts);
    void MekletPreciPecISN(qint64 prece, bool atkapties = false);
    void spTurpinMeklClick();
    void shMekletClick();
    MeklesanasVeids MeklesanasVeidsNoIzvelnes() const;
    void IestatitMeklesanasVeidu(int veids);
    // A key pressed in the quick-search box (Qt key code and its text).
    void shAtrArtikulsKeyPress(int taustins, const QString& teksts);

    // Picking: the list's current goods item; closing without a choice.
    void izveleties();
    void AtliktClick();

    void btJaunsGrupaClick();
    void JaunsZemTekClick();
    void btEditGrupaClick();
    void btDelGrupuClick();
    void btDelPreciClick();

    // ---- the goods card (tabs "Dati" and "Cenas un c.") ----
    PrecesKarte Karte;
    bool KarteAtverta = false;
    qint64 SakotnejaGrupa = 0;
    QPushButton *btSaveDati = nullptr, *btSaveCenas = nullptr;
    QHash<QString, QLineEdit*> KartesLauki;   // text and number columns
    QHash<QString, QCheckBox*> KartesPazimes; // 'T'/'F' columns
    QHash<QString, QDateEdit*> KartesDatumi;  // date columns, stored without time; the minimum is none
    QComboBox *MERVIENIBA = nullptr, *cmbGrupa = nullptr;
    QLineEdit* shPardBEZ[17] = {};
    // "Parametri": the markup basis and the new price by its formula on leaving a price
    QMenu* mnParametri = nullptr;
    QAction *PiecPec1JaunCenai = nullptr, *PiecPecNetCenai = nullptr, *ParrekinatJaunoCenu = nullptr;
    QAction* ParrekinatNo1JaunasCenas = nullptr; // RECALC_PIEC_1_2
    QPushButton* btCenaNos[17] = {};
    QGroupBox* grpNewiepCenas = nullptr;
    QBoxLayout* CenuKomandas = nullptr; // the price tab's column of the save and the recalculations
    QDateEdit* dtDatumsLidz = nullptr;
    ui::Grid *grdIepCenas = nullptr, *grdAkcijas = nullptr, *grdIzrPavadzimes = nullptr;
    db::DataSet IepCenuSaraksts, AkcijuSaraksts, qIzrPavadzimes;
    // The save's settings and questions (the window's message boxes; tests replace the dictionary).
    std::function<QString(const QString&)> LaukaApraksts;
    ParcenosanasStavoklis Parcenosana;

    void btNewN_KLPRECClick();
    void btKopetJaunamClick();
    // Whether the card was (re)opened for the list's current item (false: kept as it was).
    bool AtvertPreciLabosanai();
    void SagatavotZovadeKarti();
    void btSaveDatiClick();
    int SaveInN_KLPREC();
    // The price tab's save: the card's save, then the repricing of each sale price that changed.
    void btSaveCenasClick();
    // Price names and user-field titles on the list's columns; a forbidden price's column hidden.
    void RaditKolonnu(const QString& lauks, bool redzama, const QString& virsraksts);
    void IestatitCenuNosaukumus();
    // "Pārrēķiināt piecenojumu šai preču grupai"
    QAction* Prriintpiecenojumuaipreugrupai1 = nullptr;
    void Prriintpiecenojumuaipreugrupai1Click();
    void shPardBEZExit(int n);
    // Leaving the first article: "?" completed to its check digit; a new item is warned of a
    // wrong check digit and of a first article another item has. The second is only completed.
    void EdArtikulsExit();
    void ARTIKULS2Exit();
    void PARDCENAExit(int n);
    // With RECALC_PIEC_1_2 on: the new first purchase price, the NET price and prices 1 and 5 stored
    // at once, the card reread, markups 3, 4, 6 and 7 over the NET price on the card.
    void NEWIEPCENAExit();
    void TreeView1Edited(QTreeWidgetItem* mezgls, const QString& teksts);
    void TreeView1EndDrag(QTreeWidgetItem* vilktais, QTreeWidgetItem* merkis);
    void btFiltrsClick();
    void BtNodalaClick();
    void grdN_KLPRECTitleClick(const QString& lauks);
    void shZimjuSkaitsDblClick();
    // The price data dialog of price n; the recalculation by the formulas (card stored first,
    // then reopened), false when refused or declined; leaving markup n prices it by its formula.
    TCenasDati* CenasDati = nullptr;
    void btCenaNosClick(int n);
    // the price data dialog of price n, limited to department `nodala` (0 = every department)
    void RaditCenasDatus(int n, qint64 nodala);
    bool ParrekinatTekosoPreci();
    void PIECENExit(int n);
    // "NET cenas aprēķins": the NET price by its formula while the card is open, and the two
    // "Mainīt piegādātāja precēm" buttons.
    QPushButton *btMainitLogistiku = nullptr, *btMainitBonusu = nullptr;
    void veidotNetCenu(QWidget* lapa, QLayout* kur);
    void ParrekinatNetCenu();
    void btMainitLogistikuClick();
    void btMainitBonusuClick();
    // The goods card layout: hidden pages and the user view page of controls moved from the others.
    QWidget* tabUserView = nullptr;
    void PielietotSkatuIestatijumus();
    // The group-tree panel never narrower than 180.
    void SplitterMoved();
    // "Nosaukumu saraksts": goods whose name begins with the card's name, over the article labels.
    QListWidget* lstLidzigas = nullptr;
    QAction* Nosaukumusaraksts1 = nullptr;
    void Nosaukumusaraksts1Click();

    // ---- further commands of the card and the list
    QLineEdit* shDalitAr = nullptr;                 // beside the box quantity: divides it
    QListWidget* DBPrecuArtikuluSaraksts = nullptr; // articles beginning like the card's
    QAction *Dotpdjoartikulu1un21 = nullptr, *Artikulusaraksts2 = nullptr, *Atjaunot1 = nullptr;
    std::vector<ui::ColumnSpec> NoklusetasKolonnas; // the list's columns as the window made them
    // Whether the open card may be changed (stored goods with the edit right, new ones with the new right).
    bool KarteLabojama() const;
    void Dotpdjoartikulu1un21Click();
    void Artikulusaraksts2Click();
    void shDalitArExit();
    void Atjaunot1Click();

protected:
    void showEvent(QShowEvent* e) override;
    void done(int r) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void FormShow();
    void turpinatIeslegts(bool jaa);
    void atlikumaKolonnas();
    void raditNodalas(const QString& nosaukumi);
    void veidotKarti();
    void veidotLietotajaSkatu();
    void veidotPapildusKomandas();
    void karteUzLaukiem();
    void laukiUzKarti();
    void raditKarti();
    void atvertVesturi(db::DataSet& ds, CenuVesture v);
    CenasPamats cenasPamats() const;
    PrecesSaglabasana saglabasana() const;
    PiecenojumaBaze piecenojumaBaze() const;
    void piemerotZimjuFormatu();
    // The card's fields held to the field rules once the card has a connection.
    void kartesLaukuNoteikumi(db::Connection& c);
    bool m_laukuNoteikumi = false;
    QString nodaluNosaukumi() const;
    bool m_buve = false;
    bool m_iepCenuTekstiIr = false;
    bool m_paradits = false;
};

// The one goods window of the program, created on first use.
Tn_klprec* CreateN_klprec(QWidget* owner, TMainFormDati& dati);
QWidget* Getn_klprec(QWidget* owner, TMainFormDati& dati);
