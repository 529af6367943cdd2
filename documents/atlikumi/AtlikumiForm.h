/*
 * Declares the form that holds three separately edited areas in one window: the act header, the
 * counted lines and the 3D places. Each area has its own Stavoklis value, and GalvaRedige,
 * RindaRedige and Vieta3DRedige report whether it is being edited. AktivaisAkts names the act that
 * the import and fill commands work on. Those commands pass through varPievienotRindas before they
 * add anything and come back through parlasitPecImporta, so the grid, the buttons and the focus
 * are brought up to date in one place.
 */
#pragma once
#include "documents/atlikumi/AktaDati.h"
#include "documents/atlikumi/AtlikumiDati.h"
#include "platform/ui/Form.h"
#include <QHash>
#include <memory>
#include <optional>
#include <set>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class TAtlikumiFiltrs;
class TAtlikumiMeklet;
class TArtikulaDekode;
class TMainFormDati;
namespace ui {
class Grid;
}

// The register of stock-taking acts "Preču atlikumu registrācija": the list of acts with the header
// panel, the counted lines of one act, and its 3D places. One instance per run (GetAtlikumi).
class TAtlikumi : public ui::Form {
public:
    TAtlikumi(QWidget* owner, TMainFormDati& dati);
    // Held as a reference, so the session object must outlive the form.
    TMainFormDati& Sesija;
    ~TAtlikumi() override;

    // The act that the commands work on. 0 means there is none: varPievienotRindas then reads
    // nothing and hands an empty AktaInfo to the check that decides on the refusal.
    int AktivaisAkts = 0;
    int LastIsNodala = 1;
    int TekPZNr = 0;
    int Pedeja3DVieta = 0;
    QString Kartiba, KartibaZovade, Kartiba3D;
    QString VecaisNeapstipr;
    QString AtlautasNodalas;
    QString PamataVirsraksts;
    QString Prefix;
    bool Dekodet = false;
    QString KastesEAN;
    bool TiesibasLabot = false, TiesibasJauns = false, TiesibasDzest = false;
    bool TiesibasAtgriezt = false, TiesibasPardot = false; // a new return, a new sales waybill
    double VecaisDaudzums = 0;

    // ---- controls
    QMenuBar* Izvelne = nullptr;
    // The control pointers from here down start as null, so no handler that touches them may run
    // before they are set.
    QTabWidget* Lapas = nullptr;
    QWidget *tabAkti = nullptr, *tabZovade = nullptr, *tab3D = nullptr;
    ui::Grid *grdO_PRATL_PAV = nullptr, *grdO_PRATL_PRC = nullptr;
    QPushButton *BtNew = nullptr, *BtKopet = nullptr, *BtEdit = nullptr, *BtDelete = nullptr,
                *BtSave = nullptr, *btFiltrs = nullptr, *btMeklet = nullptr, *btPrint = nullptr,
                *btClose = nullptr, *BtNodala = nullptr, *btFokuss = nullptr;
    QLineEdit *EditNR_PAVADZ = nullptr, *EditDATUMS = nullptr, *shNodala = nullptr, *shKopProc = nullptr;
    QCheckBox *chkNEAPSTIPR = nullptr, *chkOPTIMIZETS = nullptr;
    QPushButton *BtNewPR = nullptr, *BtEditPR = nullptr, *BtDeletePR = nullptr, *BtSavePR = nullptr,
                *btSertif = nullptr, *BtPrece = nullptr, *btDarbinieks = nullptr, *bt3DVieta = nullptr,
                *btAtraMeklesana = nullptr;
    QLineEdit *EdArtikuls = nullptr, *DAUDZUMS = nullptr, *IEP_CENA = nullptr, *PARD_CENA = nullptr,
              *shPrece = nullptr, *shDarbinieks = nullptr, *ed3DKods = nullptr, *sh3DVieta = nullptr,
              *edAtraMeklesana = nullptr;
    QPushButton *spNew3D = nullptr, *spEdit3D = nullptr, *spDelete3D = nullptr, *spSave3D = nullptr,
                *spAutoAizpild3D = nullptr, *bt3D_Vietas_Vieta = nullptr, *btAgents = nullptr;
    QLineEdit *sh3DVietas_Vieta = nullptr, *shAgents = nullptr;
    ui::Grid* grdVieta3D = nullptr;
    QMenu* Popup3D = nullptr;
    QAction *MaintDarbiniekuAentunopirmieraksta1 = nullptr, *Zovadesadaltpar3Dvietm1 = nullptr,
            *N3Dizvietojumaatskaite1 = nullptr, *Piesaisttiedarbinieki1 = nullptr;
    QMenu* PopupZovade = nullptr;
    // ParrekinatAtlikumus serves as a switch, not only as a command: the imports and fills read
    // its isChecked() and pass the answer on, so it has to exist before any of them runs.
    QAction *Skaitsirkasts1 = nullptr, *Artikuladekodana1 = nullptr, *Iezmtvisaszovade1 = nullptr,
            *Automtskievadapazmesnoemana1 = nullptr, *ParrekinatAtlikumus = nullptr, *DaudzumsIr0 = nullptr,
            *PecArtikSave = nullptr, *Apvienotiezmtosinvenrtarizcijasaktus1 = nullptr,
            *AtlikumiarSertifiktiemIMEI1 = nullptr, *AtlikumiarSertifiktiemIMEIbezprecmar0daudzumu1 = nullptr;
    QAction *NoMIRDEX1 = nullptr, *NoEXCELfaila1 = nullptr, *Atlikumunonullana1 = nullptr,
            *Aizpildtartekoajiematlikumiem1 = nullptr, *AizpildtSertifikati1 = nullptr,
            *AizpildtSertifikatiNav01 = nullptr, *AtlikumuIevadsNoSaraksta1 = nullptr,
            *Zovadesadaltpaiepirkumucenm1 = nullptr, *Prdotizraksttvisasiezmtszovade1 = nullptr,
            *Atgrieztvisasiezmtszovadepiegdtjam1 = nullptr;

    // ---- operations
    void MakeO_PRATL_PAVSQL(int akts, bool parvietotFiltru);
    // The reload after an import passes 0 here instead of the number of a particular line.
    void MakeO_PRATL_PRCSQL(int rinda);
    void IestatitAktuPogas();
    void IestatitRinduPogas();
    void Iestatit3DPogas();
    void IeladetPrefiksaIestatijumus();
    void IeliktZovadeDatus(int prece, double daudzums);
    // header
    void BtNewClick();
    void BtEditClick();
    void BtSaveClick();
    void BtDeleteClick();
    void BtNodalaClick();
    // whole acts
    void BtKopetClick();
    // The act's print form (or its certificate form, with or without the lines of quantity 0) in
    // preview, ordered as the lines are.
    void DrukatAktu(bool imei, bool bezNullem);
    void Apvienotiezmtosinvenrtarizcijasaktus1Click();
    void Zovadesadaltpaiepirkumucenm1Click();
    // 3D places and staff
    void Atvert3DVietas();
    void spNew3DClick();
    void spEdit3DClick();
    void spSave3DClick();
    void spDelete3DClick();
    void spAutoAizpild3DClick();
    void bt3D_Vietas_VietaClick();
    void btAgentsClick();
    void MaintDarbiniekuAentunopirmieraksta1Click();
    void Zovadesadaltpar3Dvietm1Click();
    void N3Dizvietojumaatskaite1Click();
    void Piesaisttiedarbinieki1Click();
    void bt3DVietaClick();
    void btDarbinieksClick();
    // True for Jauns as well as for Labot, so a new place that has not been saved yet counts as
    // being edited.
    bool Vieta3DRedige() const { return m_vieta3D != Stavoklis::Skatit; }
    void Atgrieztvisasiezmtszovadepiegdtjam1Click();
    void Prdotizraksttvisasiezmtszovade1Click();
    // lines
    void BtNewPRClick();
    void BtEditPRClick();
    void BtSavePRClick();
    void BtDeletePRClick();
    void EdArtikulsExit();
    void BtPreceClick();
    void ed3DKodsExit();
    // menus
    void Iezmtvisaszovade1Click();
    void Skaitsirkasts1Click();
    void Artikuladekodana1Click();
    void Automtskievadapazmesnoemana1Click();
    void btFiltrsClick();
    void btMekletClick();
    // lines from outside and completing the act
    void NoMIRDEX1Click();
    void NoEXCELfaila1Click();
    void AtlikumuIevadsNoSaraksta1Click();
    void Atlikumunonullana1Click();
    void Aizpildtartekoajiematlikumiem1Click();
    // rezims picks the question put to the user: 0 asks about filling in all computed certificate
    // balances, any other value asks about only those above or below 0. The same number then goes
    // on to the fill itself.
    void AizpilditArSertifikatuAtlikumiem(int rezims);
    void btSertifClick();

    bool GalvaRedige() const { return m_galva != Stavoklis::Skatit; }
    bool RindaRedige() const { return m_rinda != Stavoklis::Skatit; }
    // Bold titles of a grid now (tests read them).
    QStringList TreknieVirsraksti(const ui::Grid* g) const { return m_trekni.value(g); }
    // Dereferences m_dati without a test, so it may be called only while the data object exists.
    TAtlikumiDati& Dati() { return *m_dati; }
    // Returns null as long as m_filtrs has not been set; callers must allow for that.
    TAtlikumiFiltrs* Filtrs() const { return m_filtrs; }

protected:
    void activated() override;
    void showEvent(QShowEvent* e) override;
    bool cancelEntry() override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    // Skatit is the resting state. The three ...Redige methods test for "not Skatit", so any value
    // added here would count as editing in all of them.
    enum class Stavoklis { Skatit, Jauns, Labot };
    void veidotLogu();
    void veidotIzvelni();
    void lasitRegistru();
    void rakstitRegistru();
    void aktsPaskrullets();
    void rindaPaskrulleta();
    // The two fill commands that work from computed balances call this first, before they ask
    // whether lines may be added.
    void atceltGalvu();
    // varPievienotRindas calls this before its check, so it runs even when the command is then
    // refused.
    void atceltRindu();
    void lapaMainita();
    void treknieVirsraksti(ui::Grid* g, const QString& kartiba, const QHash<QString, QString>& kolonnas);
    void paradit(const QString& forma, const QString& atslega, const QString& teksts);
    // A false answer ends the calling command before anything is written or reloaded.
    bool jautat(const QString& forma, const QString& atslega, const QString& teksts);
    // Takes the field named by a refusal, so the user lands where the act has to be completed.
    void fokuss(atlikumi::AktaLauks l);
    void galvasLaukiRediget(bool ieslegts);
    void rindasLaukiRediget(bool ieslegts);
    atlikumi::AktaRinda rindaNoLaukiem() const;
    // 0 means there is no current act; Atlikumunonullana1Click tests for it before doing anything
    // else.
    int tekosaisAkts();
    // The act lines may take lines from outside now; otherwise the refusal is shown.
    bool varPievienotRindas();
    // Also runs after a cancelled file choice or a failed import, so it must work when no line was
    // added.
    void parlasitPecImporta();

    // Owned by the form and destroyed with it. The connection used by the imports comes from this
    // object, so it must be set before the first command.
    std::unique_ptr<TAtlikumiDati> m_dati;
    TAtlikumiFiltrs* m_filtrs = nullptr;
    TAtlikumiMeklet* m_meklet = nullptr;
    Stavoklis m_galva = Stavoklis::Skatit;
    // While this is not Skatit, btSertifClick may replace m_rindasSertif with the certificate
    // chosen in its dialog.
    Stavoklis m_rinda = Stavoklis::Skatit;
    Stavoklis m_vieta3D = Stavoklis::Skatit;
    int m_vieta3DIsn = 0, m_vieta3DVieta = 1, m_vieta3DAgents = 1;
    std::set<int> m_apstradatasVietas; // read once per reopen of the place rows
    // Empty means that no earlier header is held, which a default AktaGalva could not express.
    std::optional<atlikumi::AktaGalva> m_vecaGalva;
    int m_galvasNodala = 0;
    // the line being entered: what the fields do not show
    int m_rindasIsn = 0, m_rindasPrece = 0, m_rindasSertif = 1, m_rindasVieta = 0, m_rindasAgents = 0;
    // Empty is a state of its own here and must not be confused with a stored 0.
    std::optional<int> m_rindasAuto;
    QString m_meklets; // the article text last looked up
    // Keyed by the grid's address. A grid without an entry yields an empty list, because
    // QHash::value returns a default and inserts nothing.
    QHash<const ui::Grid*, QStringList> m_trekni;
};

// Reading this pointer does not create the form; GetAtlikumi does, so code that may run first
// should go through that function.
extern TAtlikumi* Atlikumi;
// Creates the register on first use and keeps it; does not show it.
TAtlikumi* GetAtlikumi(QWidget* owner, TMainFormDati& dati);
