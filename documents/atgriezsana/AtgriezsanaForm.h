/*
 * Holds the whole state of the returns window: its controls, the user's rights, the active return
 * and the line being entered. Handlers meet through a few shared members. AktivaAtgriezsana picks
 * the return whose lines are opened, and RindasRezims decides whether the entry panel mirrors the
 * grid's current row or holds values being typed. Table access goes through m_dati, while user,
 * firm and goods data come from Sesija. Control pointers start as null, so the window must be
 * built before a handler touches them.
 */
#pragma once
#include "common/data/Accessors.h"
#include "documents/atgriezsana/AtgrGalva.h"
#include "documents/atgriezsana/AtgrRindas.h"
#include "documents/atgriezsana/AtgriezsanaDati.h"
#include "platform/db/MemTable.h"
#include "platform/ui/Form.h"
#include <QColor>
#include <QHash>
#include <QVariant>
#include <memory>
#include <optional>

// These types appear here only behind pointers, references or unique_ptr, so a forward declaration
// is enough. A source file that calls into one of them must include its header itself.
class QAction;
class TMainFormDati;
class QCheckBox;
class QHBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QVBoxLayout;
class TAtgiezsanaCitasZinas;
class TAtgriesanaSertif;
class TAtgrPrecGramat;
class TPardotVisuAtgr;
class TFWord;
class TParvietotVisuAtgr;
class TAtgriezsanaFiltrs;
class TAtgriezsanaMeklet;
namespace ui {
class Actions;
class Grid;
class RadioGroup;
} // namespace ui

// "Atgriešanas pavadzīmju registrācija": the returns list with the header of the current return, the
// lines of one return with its totals, and its split over the client's waybills. One per run.
class TAtgriezsana : public ui::Form {
public:
    TAtgriezsana(QWidget* owner, TMainFormDati& dati);
    // Kept as a reference and never rebound, so the session object has to outlive this window.
    TMainFormDati& Sesija;
    // Declared here and defined in a source file because m_fword is a unique_ptr to a type that is
    // only forward declared. Its deletion needs the complete type, so the definition belongs where
    // that header is included.
    ~TAtgriezsana() override;

    // ---- members of the register
    bool TiesibasLabot = false, TiesibasJauns = false, TiesibasDzest = false;
    QString AtlautasNodalas;
    // RinduKartiba is handed to AtvertRindas at each reopening of the lines, so the chosen order
    // survives a save or a deletion.
    QString Kartiba, RinduKartiba;
    int LastIsNodala = 0, LastIsAgents = 0;
    int TekPZNr = 0;
    QString Serija;
    AtgrVecaGalva NodalaPirmsLabosanas;
    QString SakumaVirsraksts;
    // 0 means that no return is active; entering a new line is then refused and the buttons that
    // change lines are disabled.
    int AktivaAtgriezsana = 0;
    int SadalijumaPanelis = 0;

    // ---- controls
    QTabWidget* PavadzimesPage = nullptr;
    QWidget *Pavadzimes = nullptr, *Zovade = nullptr, *SadPaPavadzimem = nullptr, *Panel4 = nullptr;
    ui::Grid *grdO_ATGPAV = nullptr, *grdO_ATGPRC = nullptr, *grdAtgrSadalits = nullptr,
             *grdAtgrNesadalits = nullptr;
    QPushButton *BtNew = nullptr, *BtEdit = nullptr, *BtDelete = nullptr, *BtSave = nullptr,
                *BtInfo = nullptr, *BtFiltrs = nullptr, *BtMeklet = nullptr, *BtPrint = nullptr,
                *btPrintSablons = nullptr, *BtClose = nullptr, *btControl = nullptr;
    QLineEdit *DATUMS = nullptr, *NR_PAVADZ = nullptr, *PZ_SERIJA = nullptr, *DAT_ATKR = nullptr,
              *KOMENTARS = nullptr, *ShIdKods = nullptr;
    ui::RadioGroup* FROM_WHAT = nullptr;
    QPushButton *BtNodala = nullptr, *BtPiegadatajs = nullptr, *btAgents = nullptr, *btSoferis = nullptr;
    QLineEdit *shNodala = nullptr, *shKlients = nullptr, *shAgents = nullptr, *shMasina = nullptr;
    QComboBox* cmbStrukturvieniba = nullptr;
    // lines tab
    QPushButton *BtNewPR = nullptr, *BtEditPR = nullptr, *BtDeletePR = nullptr, *BtSavePR = nullptr,
                *btGramatosana = nullptr, *btSertif = nullptr, *btPlZimes = nullptr;
    // line entry panel
    QLineEdit *EdArtikuls = nullptr, *shPrece = nullptr, *DAUDZUMS = nullptr, *PIECENOJ = nullptr,
              *IEP_CENA = nullptr, *VALUTA = nullptr, *NODOKLIS = nullptr;
    QPushButton *PrIzvele = nullptr, *bt3DVieta = nullptr;
    // Read-only text for Rindas3DVieta; it stays empty while that number is below 2.
    QLineEdit* sh3DVieta = nullptr;
    // Editable, so its text is the price that gets saved, whether it was picked from the
    // suggestions or typed.
    QComboBox* CenuIzvele = nullptr;
    // The caption of IEP_CENA. It changes with the direction of the return: sale price when
    // virziens is 1, purchase price otherwise.
    QLabel* shOtraCenaTXT = nullptr;
    QLabel *shBezPVN = nullptr, *shPVN = nullptr, *shKopa = nullptr, *shValutBezPVN = nullptr,
           *shValutArPVN = nullptr;
    QMenuBar* MainMenu = nullptr;
    QMenu *popO_ATGPAV = nullptr, *popO_ATGPRC = nullptr;
    ui::Actions* Komandas = nullptr;
    QAction* Komanda(const QString& vards) const;

    // ---- operations
    void MakeO_PAVADZSQL(int isn, bool paplasinat);
    void IestatitPavadzimesPogas();
    void O_PAVADZAfterScroll();
    void PavadzimesPageChange();
    void grdO_ATGPAVTitleClick(const QString& lauks);
    void BtFiltrsClick();
    void BtMekletClick();
    void BtInfoClick();
    void Iezmtvisaspavadzmes1Click();
    void RaditSummas();
    void SaglabatIestatijumus();
    void BtNewClick();
    void BtEditClick();
    void BtSaveClick();
    void BtDeleteClick();
    void BtPiegadatajsClick();
    void ShIdKodsExit();
    void IeliktKlientaDatus();
    void BtNodalaClick();
    void btAgentsClick();
    void btSoferisClick();
    void NR_PAVADZExit();
    // lines
    enum class RindasStavoklis { Skata, Jauna, Labo };
    // Skata lets the panel follow the grid. Jauna and Labo both freeze it for typing, and differ
    // in the key that is saved: Jauna sends isn 0, Labo sends RindasIsn.
    RindasStavoklis RindasRezims = RindasStavoklis::Skata;
    AtgrVecaRinda VecaRinda; // goods and quantity when the edit began
    // Filled by the article lookup and emptied when a new line, an edit or another lookup begins.
    // While it is empty, leaving the quantity field converts nothing.
    QString KastesEAN;
    // Parts of the line that the panel cannot hold as editable text. They must be kept in step
    // with the visible fields, because rindaNoPanela and the save handlers join both into one
    // record.
    int RindasPrece = 0, RindasSertifikats = 0, RindasIsn = 0, RindasPvnReverss = 0, Rindas3DVieta = 0;
    QString RindasDebets, RindasKredits;
    void IestatitRinduPogas();
    void BtNewPRClick();
    void BtEditPRClick();
    void EdArtikulsExit();
    void Skaitsirkasts1Click();
    void DAUDZUMSExit();
    void BtSavePRClick();
    void BtDeletePRClick();
    void AizpilditNoZovade(int prece);
    QStringList CenuValutas; // the currency of each suggested price, in the combo's order
    void CenuIzveleChange();
    void SertifiktuIMEIpievienoanasarakstaveid1Click();
    void grdO_ATGPRCTitleClick(const QString& lauks);
    std::optional<QColor> RindasKrasa(const db::DataSet& ds, int row) const;
    QStringList RinduTreknieVirsraksti() const;
    // certificates, posting accounts, 3D places, copying and shelf labels of marked lines
    QString KopesanasAtmina; // " 12, 15": the lines remembered for copying
    void btSertifClick();
    void btGramatosanaClick();
    void bt3DVietaClick();
    void Zovadesadaltpar3Dvietm1Click();
    void N3Dizvietojumaatskaite1Click();
    void Iezmtszovadeieliktatmi2Click();
    void Koptiezmtsuztekoopavadzmi1Click();
    void btPrintPlZimeClick();
    void Prdotvisupavadzmi1Click();
    void EksportsuzVISION1Click();
    void BtPrintClick();
    void Atgrieanaspavadzmear2artikulu1Click();
    void btPrintSablonsClick();
    void Pavadzmear9cenuunsummu1Click();
    void Kredtrins1Click(bool mainitiRekviziti);
    void Akcizes1Click(const QString& forma); // a print form's name
    void Prvietotvisupavadzmi1Click();
    TAtgriesanaSertif* Sertif() const { return m_sertif; }
    TAtgrPrecGramat* Gramat() const { return m_gramat; }
    // split tab
    QCheckBox *chkArAtlikumu = nullptr, *chkLautAr0Atlik = nullptr;
    ui::RadioGroup* SadalApstVisas = nullptr;
    QLabel *shAtlikSumma = nullptr, *shAtlasSumma = nullptr;
    QPushButton *btSadalit = nullptr, *btDzestSadal = nullptr;
    void RaditSadalijumu();
    void RaditAtlasitoSummu();
    void btSadalitClick();
    void btDzestSadalClick();

    // The colour of a list row (the grid draws it; tests read it).
    std::optional<QColor> GalvasKrasa(const db::DataSet& ds, int row) const;
    QStringList TreknieVirsraksti() const { return m_trekni; }
    TAtgriezsanaFiltrs* Filtrs() const { return m_filtrs; }
    TAtgriezsanaMeklet* Meklet() const { return m_meklet; }
    TAtgiezsanaCitasZinas* CitasZinas() const { return m_citas; }
    // Lends the pointer only; the window keeps ownership, so callers must not delete it or use it
    // after the window is gone.
    TAtgriezsanaDati* Dati() const { return m_dati.get(); }

protected:
    void created() override;
    void activated() override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void veidotLogu();
    void veidotIzvelnes();
    void veidotRinduPaneli(QVBoxLayout* lapa);
    void veidotSadalijumu(QHBoxLayout* augsa, QVBoxLayout* kreisa, QVBoxLayout* laba);
    std::unique_ptr<db::MemTable> m_klientaPZ;
    void savienotRindas();
    void rinduPanelisNoRindas();
    AtgrRinda rindaNoPanela() const;
    // Asks the database at each call instead of caching, so a handler that needs several header
    // values should keep one local copy.
    AtgrRindasGalva rindasGalva() const;
    // True for a new line as well as for an edited one; handlers that must tell them apart compare
    // RindasRezims directly.
    bool rindaRedige() const { return RindasRezims != RindasStavoklis::Skata; }
    bool m_daudzumsKastes = false; // the typed quantity was already turned into units
    void lasitRegistru();
    void aizpilditStrukturvienibas(int klients);
    bool galvaRedige() const;
    bool nosutita() const;
    void paradit(const QString& forma, const QString& atslega, const QString& teksts);
    void fokuss(const QString& vards);

    // Its O_PRECE table carries callbacks that capture this window, so the tables must not outlive
    // it; sole ownership here ensures that.
    std::unique_ptr<TAtgriezsanaDati> m_dati;
    TAtgriezsanaFiltrs* m_filtrs = nullptr;
    TAtgriezsanaMeklet* m_meklet = nullptr;
    TAtgiezsanaCitasZinas* m_citas = nullptr;
    QStringList m_trekni;
    TAtgriesanaSertif* m_sertif = nullptr;
    TAtgrPrecGramat* m_gramat = nullptr;
    TPardotVisuAtgr* m_pardot = nullptr;
    TParvietotVisuAtgr* m_parvietot = nullptr;
    std::unique_ptr<TFWord> m_fword;
    void drukatAtgriezsanu(bool otraisArtikuls);
    int tekosaAtgriezsana() const;
    void raditFormu(const QString& forma, std::initializer_list<std::pair<const char*, QVariant>> ipasibas);
    bool m_tiesibasPardot = false, m_tiesibasParvietot = false;
    void savienotRinduKomandas();
    void pecRinduMainas(int isn);
    // While false, IestatitRinduPogas returns at once, since the buttons it would enable may still
    // be null pointers.
    bool m_veidots = false;
};

extern TAtgriezsana* Atgriezsana;
// Creates the register on first use and keeps it; does not show it.
TAtgriezsana* GetAtgriezsana(QWidget* owner, TMainFormDati& dati);
