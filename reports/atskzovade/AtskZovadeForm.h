#pragma once
#include "reports/ramis/AtskHubs.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class QGridLayout;
class QTabWidget;
class TFWord;

// "Atskaites par precēm": fifteen tabs of goods reports over one period. Each tab has its own
// selection instance; a report kind whose form the program does not have yet stays disabled.
class TAtskZovade : public TAtskHubs {
public:
    TAtskZovade(QWidget* owner, SesijasVidesAvots sesija);
    ~TAtskZovade() override;

    QTabWidget* Lappuses = nullptr;
    QWidget *ApgrAtskaite = nullptr, *Kartina = nullptr, *PrecuSaraksts = nullptr, *InvSalidzAkts = nullptr,
            *RealizPrecgrup = nullptr, *InvAkts = nullptr, *tabPiecenBruto = nullptr, *MinAtlik = nullptr,
            *SertPage = nullptr, *tabCenuLapas = nullptr, *AkcijuPage = nullptr, *TabSheet2 = nullptr,
            *tabZovadeABC = nullptr, *tabParvietotasZovade = nullptr, *tabPrecuPietiekamiba = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // Turnover
    ui::RadioGroup *CenuVeids = nullptr, *AtskVeids = nullptr, *PVN = nullptr, *rdApgrKlientFlag = nullptr,
                   *rdApstApgrAtsk = nullptr;
    QCheckBox *chkAproksim = nullptr, *shTikai0apgr = nullptr, *shAr0nedrukat = nullptr,
              *chkDaudzumsAr5Zimem = nullptr;
    QComboBox *cmbApgrArtNr = nullptr, *cmbApgrPapildNodala = nullptr;
    QPushButton *btAtskApgrozAtsk = nullptr, *btAtlaseApgrAtsk = nullptr, *btAkcijuAtlase = nullptr,
                *btKomentInvAkts = nullptr;

    // Inventory comparison
    ui::RadioGroup *SalAktsVeids = nullptr, *SalAktsVeidsCenas = nullptr;
    QCheckBox *TikaiNesakrit = nullptr, *InvSal0Nedr = nullptr, *chkInvSalidz2Artikulu = nullptr;
    QComboBox* cmbInvAktaNr = nullptr;
    QPushButton* btPrintInvSalidzAkts = nullptr;

    // Minimum balances
    ui::RadioGroup* rdMinAtlikumi = nullptr;
    QCheckBox* chkMinimumiEmail = nullptr;
    QPushButton* btAtskMinAtlikumi = nullptr;

    // Certificates and promotions
    ui::RadioGroup *rdSertifAtskVeids = nullptr, *rdAkcijuDatumuAtlase = nullptr;
    QGroupBox* grpSertifDerigTerm = nullptr;
    QLineEdit* edSertifikats = nullptr;
    QPushButton *btSertifAtsk = nullptr, *BitBtn26 = nullptr;

    // Sales by goods and groups
    ui::RadioGroup *RealizPrecGrupAtskVeids = nullptr, *rdRealizPrGrupForma = nullptr;
    QCheckBox *chkRelizPrAtgriesana = nullptr, *chkAriBezRealizacijas = nullptr,
              *chkRealizPrecAgenti = nullptr, *chkRealizPrGrupKartotSum = nullptr,
              *chkRealizKlientPiegad = nullptr;
    QPushButton *btAtskRealizParPrecem = nullptr, *BitBtn19 = nullptr;

    // Markup and gross profit
    ui::RadioGroup *BruttoAtskVeids = nullptr, *rdBrutoKartiba = nullptr;
    QCheckBox *chkBrutoKlientPiegad = nullptr, *chkBruttoAtgreisana = nullptr;
    QComboBox* cmbBrutArtikulaNr = nullptr;
    QPushButton *btAtskBrutto = nullptr, *btBruttoAtlase = nullptr, *btSalesDBF = nullptr;

    // Goods list
    ui::RadioGroup* rdPrecuSarakstsVeids = nullptr;
    QPushButton *btAtlasePrecuSaraksts = nullptr, *btPrintPrecuSaraksts = nullptr;

    // Goods cards
    ui::RadioGroup *rdAtskFormaKartima = nullptr, *rdKartOperacijas = nullptr, *rdKartinaOrder = nullptr;
    QCheckBox* chkKartinaNeraditIepCenu = nullptr;
    QComboBox* cmbPrecuKartinaArtNr = nullptr;
    QLineEdit *shZovadeArtikuls = nullptr, *shSertifikats = nullptr;
    QPushButton *btAtlasePrecuKartinas = nullptr, *btPrintPrecuKartina = nullptr;

    // Price lists
    QLineEdit* shPriceListCenasNr = nullptr;
    ui::RadioGroup *rdPriceListForm = nullptr, *rdTiakArAtlik = nullptr, *rgrPVN = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    std::array<QCheckBox*, 16> chbCena{};
    QPushButton *btCenuLapa1 = nullptr, *btCenuLapaArAtlasi = nullptr;

    // ABC and 3D
    ui::RadioGroup* rdABC_3DVeids = nullptr;
    QGroupBox* grpPardAtsakaite = nullptr;
    QCheckBox *chkPardNemtAtgriesanu = nullptr, *chkPardNeradNeaktivas = nullptr;
    QPushButton* btPrecuABC = nullptr;

    // Transferred goods
    ui::RadioGroup* rdParvZovade = nullptr;
    QPushButton *btParvPreceAtlase = nullptr, *btParvZovadeReport = nullptr;

    // Goods sufficiency
    ui::RadioGroup* rdPrecuPietiekamiba = nullptr;
    QCheckBox* chkZovadePietiekamibaTikaiArAtlik = nullptr;
    QPushButton* btAtskPrecuPietiekamiba = nullptr;

    // Packaging tax
    QLineEdit *shStikls = nullptr, *shPlastmasa = nullptr, *shMetals = nullptr, *shPapirs = nullptr,
              *shKoks = nullptr, *shPet = nullptr;
    ui::RadioGroup *rdIepakPZ = nullptr, *rdIepakKlasPZ = nullptr, *rdIepakAtskVeids = nullptr;
    QPushButton* btIepakojumaNodoklis = nullptr;

    // Balances and inventory acts
    ui::RadioGroup* InvAktsVeids = nullptr;
    QLineEdit *shCenasNr = nullptr, *shDienasPasiv = nullptr, *shDienasPasiv2 = nullptr;
    QCheckBox *InvAktNeraditDaudzumu = nullptr, *InvAktNegativAtlik = nullptr, *chkInvNeaktZovade = nullptr,
              *chkNodTikaiNesakrit = nullptr;
    QGroupBox* grpInvAktsNodaluSalidzin = nullptr;
    QComboBox* cmbArtNrInvAkts = nullptr;
    QPushButton *btAtskInvAkts = nullptr, *btAtlaseInvAkts = nullptr;

    // Options of the other tabs kept from one run to the next
    QCheckBox *chkKartAtlikumi = nullptr, *chkKartinaKlPircejs = nullptr, *chkInvBezProceduras = nullptr,
              *chkAtlSalidzTekatlik = nullptr, *chkPrecSarNeradAtlik = nullptr,
              *chkABCKlientsPiegadatajs = nullptr;
    QLineEdit* shArtikNrMinAtl = nullptr;
    QLabel* shZimjuSkaits = nullptr;
    QComboBox *cmbMinAtlCentrNoliktava = nullptr, *cmbNodaluSaraksts = nullptr, *cmbCenuLapaKlient = nullptr,
              *cmbBrutoPret = nullptr;
    ui::RadioGroup *rdBrutoAgentaVeids = nullptr, *rdApstPrKartina = nullptr, *BruttoApstiprin = nullptr,
                   *RealizPrecGrupApstiprin = nullptr, *rdApstInvAkts = nullptr;
    QDateEdit *dtAkticizNo = nullptr, *dtAkticizLidz = nullptr, *dtPardAtskRealizNo = nullptr,
              *dtPardAtskRealizLidz = nullptr, *dtPardAtskPasutNo = nullptr, *dtPardAtskPasutLidz = nullptr,
              *SertDatumsNo = nullptr, *SertDatumsLidz = nullptr;

    // The selection button and the report button of each tab, in tab order.
    std::array<QPushButton*, 15> AtlasesPogas{}, AtskaisuPogas{};

    // The tab's selection instance, prepared as showing the tab does.
    TAtlaseAtsk* TabasAtlase(int tabas);
    void LappusesChange(int tabas);
    void AtlaseClick(int tabas);

    void CenuVeidsClick();
    void AtskVeidsClick();
    void btAkcijuAtlaseClick();
    void btKomentInvAktsClick();
    void btAtskApgrozAtskClick();
    void InvSalidzAktsShow();
    void SalAktsVeidsClick();
    void SpInvSalidzParsk();
    void TabSheet2Show();
    void rdMinAtlikumiClick();
    void btAtskPrecuPietiekamibaClick();
    void btSertifAtskClick();
    void BitBtn26Click();
    void SpMinAtl();
    void InvAktsVeidsClick();
    void btAtlaseInvAktsClick();
    void btAtskInvAktsClick();
    void rdPrecuSarakstsVeidsClick();
    void SpPrecuSaraksts();
    void KartinaShow();
    void tabCenuLapasShow();
    void rdABC_3DVeidsClick();
    void btPrecuABCClick();
    void rdPriceListFormClick();
    void btCenuLapa1Click();
    void btCenuLapaArAtlasiClick();
    void btIepakojumaNodoklisClick();
    void CenuLapaNoSablona();
    void shZimjuSkaitsDblClick();
    void rdAtskFormaKartimaClick();
    void sh3ArtikulsExit();
    void btPrintPrecuKartinaClick();
    void BruttoAtskVeidsClick();
    void IestatitRealizOpcijas();
    void btAtskRealizParPrecemClick();
    // What a sales kind with a form hands it: the selection, the options and the title.
    void RealizNodot(TAtskaitesForma& f, int veids);
    // The goods × clients table of a kind: one preview of the form per part of the clients.
    void KlientuTabulasRadit(TAtskaitesForma& f, int veids);
    void SpBruttoPelna();
    // The files the hub writes itself: the sales workbook, the sales report for orders, the transferred
    // goods files and the current balances document from a template.
    void btSalesDBFClick();
    void PardAtskaitePasutijumiem();
    void btParvZovadeReportClick();
    void TekAtlikumiDOC(const QString& cenasNr);

protected:
    void created() override;

private:
    QWidget* lapa(int tabas, const char* vards, const char* virsraksts);
    // The grid of a tab's options (the part above its buttons, scrolled when the window is lower
    // or narrower than they need).
    static QGridLayout* opcijas(QWidget* lapa);
    void aizpilditNodalas(QComboBox* c);
    void veidotInvAktu();
    void veidotInvSalidzinasanu();
    void veidotIepakojumu();
    void veidotSertifikatus();
    void veidotPrecuSarakstu();
    void veidotKartinu();
    void veidotCenuLapas();
    void veidotABC();
    void veidotBrutto();
    void veidotRealizaciju();
    void veidotParvietotas();
    void klientuTabulas(int veids);
    QString invAktaVirsraksts(int veids, const QString& cenasNr) const;
    // The inputs of the by-department stock kinds (sales and balances, illiquid goods, group limits).
    void nodotNodaluVeidam(int veids, TAtskaitesForma& f, const TAtlaseAtsk& a);
    std::unique_ptr<TFWord> m_fword; // made on the first balances document, kept with the hub
};

extern TAtskZovade* AtskZovade;
// Gets or creates the hub (not shown).
// `sesija`: the session of the registry that registers the hub (LoguRegistrs::Sesija).
TAtskZovade* GetAtskZovade(QWidget* owner, SesijasVidesAvots sesija);
