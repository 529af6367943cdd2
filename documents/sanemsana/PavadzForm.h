#pragma once
#include "documents/sanemsana/PavadzDati.h"
#include "documents/sanemsana/RindasSaglabasana.h"
#include "platform/ui/Form.h"
#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class TMainFormDati;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class To_pavadzFiltrs;
class To_pavadzMeklet;
class TAtlaseAtsk;
class TCenuMaina;
class To_pavadzPaildCenas;
class TSanemPrecGramat;
class TAtlasesRezultati;
namespace ui {
class Actions;
class Grid;
} // namespace ui

// The receiving register "Pavadzīmju saņemšana": the waybill list with its header panel, and the lines
// of one waybill with the sums panel. One instance per run (Geto_pavadz).
class To_pavadz : public ui::Form {
public:
    To_pavadz(QWidget* owner, TMainFormDati& dati);
    ~To_pavadz() override;
    TMainFormDati& Sesija;

    // ---- shared state
    int RinduPavadzISN = 0;
    QString Kartiba, KartibaO_PRECE;
    QString LietotajaNodalas;
    QString BazesVirsraksts;
    int PedejaNodala = 0, PedejaisAgents = 0;
    int PardCenuZimjuSkaits = 3;
    bool DrikstLabot = false, DrikstJaunu = false, DrikstDzest = false;
    bool NelabotIepCenu = false, NelabotPardCenu = false, NelabotAtlaidi = false;
    bool DrikstAtbloket = false;
    bool MainitPiegUnCenu = false;
    // header save state
    int PedejaisKlients = 0;
    QDate PedejaisSanemDatums;
    QString PedejaisNrPavadz;
    VecaGalva Veca;
    bool InterNrNoNodalas = false;

    // ---- controls
    QTabWidget* Lapas = nullptr;
    QWidget *tabPavadzimes = nullptr, *tabPreces = nullptr;
    ui::Grid *grdO_PAVADZ = nullptr, *grdO_PRECE = nullptr;
    QPushButton *BtNew = nullptr, *BtKopet = nullptr, *BtEdit = nullptr, *BtDelete = nullptr,
                *BtSave = nullptr, *btInfo = nullptr, *btHeadGridSetup = nullptr, *btFiltrs = nullptr,
                *btMeklet = nullptr, *btMaksUzd = nullptr, *btPrint = nullptr, *btClose = nullptr,
                *btSummet = nullptr;
    QLineEdit *DAT_SANEM = nullptr, *DAT_PAVADZ = nullptr, *APM_LIDZ = nullptr, *EditNR_PAVADZ = nullptr,
              *EditPZ_SERIJA = nullptr, *EditPIECENOJ = nullptr, *EditINTERPAVNR = nullptr;
    QPushButton *BtPiegadatajs = nullptr, *BtNodala = nullptr, *BtAgents = nullptr;
    QLineEdit *shPiegadatajs = nullptr, *shNodala = nullptr, *shAgents = nullptr, *ShIdKods = nullptr;
    // goods page
    QPushButton *BtNewPR = nullptr, *BtEditPR = nullptr, *BtDeletePR = nullptr, *BtSavePR = nullptr,
                *spGramatot = nullptr, *PieskIzm = nullptr, *btPapCenas = nullptr, *btSertif = nullptr,
                *btDetailGridSetup = nullptr, *btSanemNoSaraksts = nullptr, *btPrintBrivPlZime = nullptr,
                *btPrintPlZime = nullptr, *btPrintEtikete = nullptr, *PrIzvele = nullptr,
                *bt3DVieta = nullptr, *btControl = nullptr;
    QLineEdit *shPrece = nullptr, *EdArtikuls = nullptr, *DAUDZUMS = nullptr, *CENA = nullptr,
              *ATLAIDE = nullptr, *EdPardCena = nullptr, *shPiecenoj = nullptr, *chCenaValuta = nullptr,
              *edPardVal = nullptr, *shSumBezPvn = nullptr, *shSumArPvn = nullptr, *shAtlikums = nullptr,
              *shAtrArtikuls = nullptr, *sh3DVieta = nullptr, *NOSUT_DAUDZ = nullptr;
    QCheckBox* chkShAtlikums = nullptr;
    QLabel* shRealPiec = nullptr;
    QLabel* lbRealPiec = nullptr; // the caption of shRealPiec
    // a sum was typed since its field was entered: only then its exit works the price back
    bool SummaMainita = false;
    bool m_apmLidzIevadits = false; // "Apmaksāt līdz" typed by the clerk since the header was opened
    bool m_atlaideIevadita = false; // the discount typed by the clerk since the header was opened
    QLabel *shSpecCena = nullptr, *shBezPVN = nullptr, *shPVN = nullptr, *shKopa = nullptr,
           *shPardBezPVN = nullptr, *shPardArPVN = nullptr, *shValutBezPVN = nullptr, *shValutArPVN = nullptr;
    QMenuBar* OperacijasMenu = nullptr;
    QMenu* PopupPreces = nullptr;
    ui::Actions* Komandas = nullptr;
    // A menu command by its caption (trailing blanks included); null when absent.
    QAction* Komanda(const QString& teksts) const;

    // ---- operations
    void MakeO_PAVADZSQL(int isn, bool paplasinat);
    void MakeO_ZOVADEQL(int rinda);
    void IestatitGalvasPogas();
    void IestatitRinduPogas();
    void RaditPavadzimesSummas();
    void GalvaPaskrulleta();
    void RindaPaskrulleta();
    void grdO_PAVADZTitleClick(const QString& lauks);
    void grdO_PRECETitleClick(const QString& lauks);
    void AtraMeklesana(const QString& teksts);
    void PrIzveleClick();
    void btHeadGridSetupClick();
    void btDetailGridSetupClick();
    void btFiltrsClick();
    void btMekletClick();
    void TurpinatMekletPecZovade();
    void PrecuLapaParadita();
    void LapaMainita();
    void KonfiguresanaClick();
    // header
    void BtNewClick();
    void BtEditClick();
    void BtSaveClick();
    void BtDeleteClick();
    int MakePavadzKontrole();
    // goods line: 1 when the line may be saved, -1 when not (the user was told why)
    int ParbauditZovadeRindu();
    void BtNewPRClick();
    void BtEditPRClick();
    void BtSavePRClick();
    void BtDeletePRClick();
    // the posting accounts of the current line
    void spGramatotClick();
    // the marked waybills (the current one when none is marked for locking)
    void BloketIezimetasClick();
    void NonemtNeapstiprinatuClick();
    // the goods and quantity of the line when editing began; the currency of the last new line
    int VecaPrece = 0;
    double VecaisDaudzums = 0;
    QString PedejaValuta;
    // supplier, agent, department
    void ShIdKodsExit();
    void BtPiegadatajsClick();
    void BtAgentsClick();
    void BtNodalaClick();
    void PiegadatajaDati();
    void DAT_SANEMExit();
    // line price arithmetic
    void RaditSummuBezPvn();
    void RaditSummuArPvn();
    void RaditRealoPiecenojumu();
    void DAUDZUMSExit();
    void shSumBezPvnExit();
    void shSumArPvnExit();
    void chCenaValutaExit();
    void shPiecenojExit();
    // goods line entry
    QComboBox* cmbArtikSar = nullptr; // the goods of an ambiguous article, each with its key
    // the pack barcode the line's goods were found by (its quantity is counted in packs)
    QString IepakojumaEAN;
    void EdArtikulsExit();
    void cmbArtikSarExit();
    void shPreceDblClick();
    void AizpilditRinduNoZovade(int prece);
    void Skaitsirkasts1Click();
    void IezimetVisasClick();
    void btPapCenasClick();
    // where Enter in a line field moves the focus (null: Enter is the field's own)
    QWidget* NakamaisRindasLauks(QObject* lauks) const;
    // the sale price, supplier and repricing a saved line carries into the catalogue; false when it failed
    bool RindasCenasKlasifikatora(bool jauna, const PavadzRindasGalva& rg);

    // Bold titles of the grids now.
    QStringList TreknieVirsraksti(const ui::Grid* g) const;
    // Row colours (tests read them; the grids draw them).
    std::optional<QColor> GalvasKrasa(const db::DataSet& ds, int row) const;
    std::optional<QColor> RindasKrasa(const db::DataSet& ds, int row) const;

    To_pavadzFiltrs* Filtrs() const { return m_filtrs; }
    To_pavadzMeklet* Meklet() const { return m_meklet; }
    TAtlasesRezultati* Atlase() const;

protected:
    void created() override;
    void activated() override;
    bool cancelEntry() override;
    void showEvent(QShowEvent* e) override;
    // fits under the main window, as every work window does
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    friend void AtjaunotAtvertoSanemsanu();
    void veidotLogu();
    void veidotIzvelnes();
    void lasitRegistru();
    void rakstitRegistru();
    void kolonnuRedzamiba();
    void centretUzEkrana();
    void summaIzieta(bool arPvn);
    // the receiving day is open and the waybill not locked; else the user is told
    bool rindasDrikstMainit(bool dzesana);
    // runs a status change on the marked waybills (or the current one) and shows the list again
    void iezimetajam(bool tekosaJaNav, const QString& tags,
                     const std::function<void(const QList<int>&)>& darbs, bool paplasinat);
    void kolonnuIzvele(ui::Grid* rezgis, const QString& vertiba);
    void treknieVirsraksti(ui::Grid* g, const QStringList& lauki);
    bool galvaRedige() const;
    bool nosutita() const;
    void paradit(const QString& forma, const QString& atslega, const QString& teksts);
    bool jautat(const QString& forma, const QString& atslega, const QString& teksts);
    void fokuss(const QString& vards);
    int izveletiesKlientu(int preset);

    void veidotRindasIevadi();
    bool rindasTaustins(QObject* o);
    // after a new line: sale prices by formula, the deposit packaging; the key to show
    int pecJaunasRindas(int isn, const PavadzRindasGalva& rg);

    std::unique_ptr<To_pavadzDati> m_dati;
    TCenuMaina* m_cenuMaina = nullptr;
    QString m_artikulsMeklets; // the article last looked up on the line being entered
    To_pavadzPaildCenas* m_papCenas = nullptr;
    To_pavadzFiltrs* m_filtrs = nullptr;
    To_pavadzMeklet* m_meklet = nullptr;
    // the shared dialog belongs to the window that first opened it and may go before this register
    QPointer<TAtlaseAtsk> m_atlase;
    TSanemPrecGramat* m_gramat = nullptr;
    bool m_veidots = false;
    QHash<QString, QStringList> m_trekni;
    QString m_klientaRegNr;
};

extern To_pavadz* o_pavadz;
// Creates the register on first use and keeps it; does not show it.
To_pavadz* Geto_pavadz(QWidget* owner, TMainFormDati& dati);
// A tool that wrote receiving waybills beside the register (the stock levelling) has the open register
// read its list again, standing on its waybill; a header being entered keeps what the clerk typed.
// Nothing while the register is not open.
void AtjaunotAtvertoSanemsanu();
