#pragma once
#include "documents/pasutijumi/PasutGalva.h"
#include "documents/pasutijumi/PasutijumiDati.h"
#include "documents/pasutijumi/PasutijumuIzskats.h"
#include "documents/pasutijumi/PasutijumuPogas.h"
#include "documents/pasutijumi/PavadzimesNoPasutijuma.h"
#include "platform/ui/Form.h"
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QSet>
#include <functional>
#include <memory>

class TMainFormDati;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QTimeEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;
namespace ui {
class Actions;
class Grid;
class RadioGroup;
} // namespace ui

// "Pasūtījuma noformēšana": the orders register. The list of orders with the current order's header,
// and the lines of one order. One instance per run (GetPasutijumi); closing only hides it.
class TPasutijumi : public ui::Form {
public:
    TPasutijumi(QWidget* owner, TMainFormDati& dati);
    TMainFormDati& Sesija;
    ~TPasutijumi() override;

    // ---- window state shared by the register's parts
    int LapasNr = 1;
    QString Kartiba, KartibaO_PRECE;
    db::Condition AtlasesNosacijumi;
    int TekPZNr = 0;
    int LastIsNodala = 1, LastIsAgents = 1, LastIsMasina = 1;
    QString Serija, DarijumaVeids;
    QDateTime LastDatums, LastDatPiegade;
    QString LietotajaNodalas;
    int PardCenuZimes = 3;
    bool VarLabot = false, VarJauns = false, VarDzest = false, NeraditIepCenu = false;
    int PasutijumaISN = 0;
    QString PamatVirsraksts;
    bool ZornetAtsifr = false;
    PasutijumiIestatijumi Iestatijumi;

    // ---- controls
    QMenuBar* MainMenu1 = nullptr;
    QMenu *PasutijumiMenu = nullptr, *MenuZovade = nullptr;
    ui::Actions* Komandas = nullptr;
    QTabWidget* PavadzimesPage = nullptr;
    QWidget *Pavadzimes = nullptr, *Zovade = nullptr;
    ui::Grid *grdO_PASPAV = nullptr, *grdO_PASPRC = nullptr;
    QPushButton *BtNew = nullptr, *btKopet = nullptr, *BtEdit = nullptr, *BtDelete = nullptr,
                *BtSave = nullptr, *btDalitMaks = nullptr, *btCitasZinas = nullptr, *btAtlasit = nullptr,
                *btMeklet = nullptr, *btRekins = nullptr, *btSablonaRekins = nullptr, *btNakosie = nullptr,
                *btIeprieksejie = nullptr, *btAizvert = nullptr;
    QPushButton *BtPiegadatajs = nullptr, *BtNodala = nullptr, *btNodalaUz = nullptr, *BtAgents = nullptr,
                *btSoferis = nullptr, *btControl = nullptr;
    QDateEdit *edDatums = nullptr, *dtDatPiegade = nullptr;
    QTimeEdit* dtDatPiegadeTime = nullptr;
    QLineEdit *NR_PAVADZ = nullptr, *PZ_SERIJA = nullptr, *ShIdKods = nullptr, *shKlients = nullptr,
              *shNodala = nullptr, *shNodalaUz = nullptr, *shAgents = nullptr, *shMasina = nullptr,
              *shVeikaluTikls = nullptr, *APM_LIDZ = nullptr, *DAT_PIEGADE0 = nullptr, *pzPIECENOJ = nullptr,
              *APMNOTEIKUMI = nullptr;
    QPlainTextEdit* KOMENTARS = nullptr;
    QComboBox* cmb_N_KL_STRV = nullptr;
    ui::RadioGroup *GrPiegadPircejs = nullptr, *ATKR_FLAG = nullptr;
    // lines page
    QPushButton *BtNewPR = nullptr, *BtEditPR = nullptr, *BtSavePR = nullptr, *BtDeletePR = nullptr,
                *btSertif = nullptr, *btNoSaraksta = nullptr, *btUzlimes = nullptr,
                *btPrecesNosaukums = nullptr, *btKastes = nullptr, *btPrecAgents = nullptr;
    QWidget *pnlZovadeTop = nullptr, *pnlZovadeBottom = nullptr;
    QLineEdit *EdArtikuls = nullptr, *shPrece = nullptr, *shApstiprDaudz = nullptr, *shAtkrDaudz = nullptr,
              *shAtlaide = nullptr, *shValuta = nullptr, *shPiezimes = nullptr, *shAtlikums = nullptr,
              *shRezervets = nullptr, *shIepCena = nullptr, *shPiecenoj = nullptr, *shPrecAgents = nullptr,
              *shMeklet = nullptr;
    QComboBox *cmbDaudzums = nullptr, *CenuIzvele = nullptr, *cmbStatus = nullptr;
    QCheckBox *chkShAtlikums = nullptr, *chkIepCena = nullptr, *chkRezervets = nullptr,
              *shFlagBezPVN = nullptr, *NELEGALIZ = nullptr, *VARAIZVIETOT = nullptr, *chkSarazots = nullptr;
    QDateEdit *dtPreceTermins = nullptr, *dtPrecePiegadats = nullptr, *dtPasutPiegadat = nullptr;
    // the template invoice's rows, filled by the template print
    db::DataSet sqlSablons;
    QLabel *lbPiecenojums = nullptr, *shSpecCena = nullptr, *shSumBezPVN = nullptr, *shPVN = nullptr,
           *shKopa = nullptr, *shApstiprPaletes = nullptr;

    // A menu command by its name; null when absent.
    QAction* Komanda(const QString& vards) const;

    // ---- the register's shared methods
    void MakeO_PAVADZSQL(int isn, bool paplasinat);
    void IestatitPasutijumaPogas();
    void IestatitPrecuPogas();
    void RaditStatusaLogu();
    void SaglabatIestatijumus();
    void AtvertPasutijumaRindas(int rinda);
    void RaditPasutijumaSummas();
    // handlers
    void btAtlasitClick();
    void btMekletClick();
    // "Sertifi&kāti u.c.": the current line's certificate.
    void btSertifikatsClick();
    void btNakosieClick();
    void btIeprieksejieClick();
    void PavadzimesPageChange();
    void ZovadeShow();
    void grdO_PASPAVTitleClick(const QString& lauks);
    void grdO_PASPRCTitleClick(const QString& lauks);
    void OpcijaClick(int nr);
    void StatusLogsClick();
    void KonfiguresanaClick();
    // Waybills from the current order by its kind, in date mode `rezims` (1 today, 2 today with the
    // goods' transfer prices, 3 the order's date, 4 its delivery term); the list stands on the order after.
    void VeidotPavadzimi(int rezims);
    // One sales waybill header without lines for the current order.
    void VeidotIzrGalvuClick();
    // Supplier orders: from the current order (with a currency code, or none), per supplier of the
    // marked orders, and summary orders of the marked orders.
    void VeidotPasutijumuPiegadatajam(const QString& valuta);
    void PasPiegValutaClick();
    void PasPiegNoIezimetajiemClick();
    void PasPiegSadalijumsClick();
    // Labels of the marked lines in their ordered quantities: the "Etiketes.qr2" layout, or one the user
    // picks (`brivas`); through the outside label program where the firm uses one.
    void UzlimesClick(bool brivas);
    // Merge, transfers, copy and moved lines of several orders.
    void ApvienotClick();
    void ParvietotClick();
    void btKopetClick();
    void IezimetasAtminaClick();
    void IezimetasParvietotClick();
    // The keys of the lines remembered for another order.
    std::vector<qint64> AtceretasRindas;
    // The numbering dialog's choice, however it was closed; the order's own numbers without it.
    PZNumeracija JautatPZNumuru();
    // "Veidot jaunu pasūtījumu no iezīmētajiem": its checks, then the merge window on the marked orders.
    void JaunsNoIezimetajiemClick();
    // The print items: wired for the forms that are registered, enabled on a stored current order.
    void DrukasKomandas();
    void IestatitDrukasPogas();
    // "Šablona rēķins": the current order through a template the user picks.
    void btSablonaRekinsClick();
    // "Paūtījumu saņemsana no DRAVEX": the new order's department, agent and vehicle to the exchange
    // window, then the list reloaded.
    void Patjumusaem1Click();
    // "Pasūtījumu imports no CSV faila": the file chosen (the last one offered), imported into the
    // department and agent chosen last, the list reloaded.
    void PastjumuimportsnoCSVfaila1Click();
    // "Pasūtījuma eksports uz VISION" and "Visu klientu sarakstu sūtīt uz VISION": the current order, or
    // every client's delivery partners, into the VISION folder of the user's settings; "Datu saņemšana
    // no FTP": the clients' order files into orders of the department and agent chosen last.
    void ApmainasKomandas();
    void DatusaemananoFTP1Click();
    // "Pasūtījumu saņemšana no Fimkor XLS faila": the transport orders of the workbook chosen.
    void PastjumusaemananoFimkorXLSfaila1Click();
    // "Pasūtījumu imports no Virsel XLS faila": one copy of the current order per department column of
    // the workbook chosen (the last one offered); the list then shows the template's day and client.
    void PastjumuimportsnoVirselXLSfaila1Click();
    // "Pasūtījumu imports no Pemblor XLSX faila": one order per buyer of the workbook chosen, with the
    // department, agent, dates and series of the new order being entered, which is dropped.
    void PastjumuimportsnoPemblorXLSXfaila1Click();
    void PastjumueksportsuzVISION1Click();
    void PasutijumaeksportsuzEquinoxClick();
    void VisuklientusarakstusttuzVISION1Click();
    // The key of the stored order the list stands on; 0 for none or one being entered.
    int TekosaisPasutijums() const;
    // The data module's after-scroll work: the header fields and the line fields.
    void GalvaPaskrulleta();
    void RindaPaskrulleta();
    // header commands
    void JaunsPasutijums(int rezims);
    void btEditClick();
    void btSaveClick();
    void btDeleteClick();
    void NR_PAVADZExit();
    void ShIdKodsExit();
    void BtPiegadatajsClick();
    void BtNodalaClick();
    void BtAgentsClick();
    void btNodalaUzClick();
    void btSoferisClick();
    void SadalitAgentiemClick();
    void NonemtBlokesanuClick();
    void Apmakstpastjumu1Click();
    // line commands
    void btNewPRClick();
    void btEditPRClick();
    void btSavePRClick();
    void btDeletePRClick();
    void EdArtikulsExit();
    void btKastesClick();
    void cmbDaudzumsExit();
    void shMekletEnter();
    void btNoSarakstaClick();
    void VisamRindamClick(int darbiba);
    void DzestJaAtlikumsClick();
    void KorigetApstiprinatoClick();
    void AutoPasutijumsClick();
    void shPreceDblClick();
    void PrIzveleClick();
    void btZovadeAgentsClick();
    void RaditPiecenojumu();
    void shPiecenojExit();
    // The currency of the last line saved as new, which the next new line takes.
    QString PedejaValuta;
    // The header's values when editing began; compared by the save.
    PasutVecaGalva VecaGalva;
    // The titles shown bold in a grid now.
    QStringList TreknieVirsraksti(const ui::Grid* g) const;

protected:
    void created() override;
    void activated() override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void veidotLogu();
    void veidotIzvelnes();
    void savienotGalvu();
    void savienotRindas();
    void ieladetRindasPreci(int prece);
    bool rindaNoLaukiem();
    void rinduFokuss(const QString& vards);
    // Runs a delete; a lock conflict is ended once by the administrator or retried on the user's word,
    // any other failure is reported under `tags`. False when nothing was deleted.
    bool dzestArBloku(const std::function<void()>& dzest, const QString& tags);
    int izveletiesNodalu(const QString& kolonna);
    void galvaNoLaukiem();
    void raditKludu(const PasutKluda& k);
    bool jautat(const PasutJautajums& j);
    PasutAtmina atmina() const;
    void atcereties(const PasutAtmina& a);
    QElapsedTimer m_pirmaisTaustins;
    bool m_atlaideIevadita = false; // the discount typed by the clerk since the header was opened
    void ieslegt(QAction* a, bool on);
    void ieslegt(QPushButton* b, bool on);
    PasutijumuTiesibas tiesibas() const;
    bool nodots();
    void treknieVirsraksti(ui::Grid* g, const QStringList& lauki);
    std::optional<QColor> galvasKrasa(const db::DataSet& ds, int row);
    std::optional<QColor> rindasKrasa(const db::DataSet& ds, int row);

    std::unique_ptr<TPasutijumiDati> m_dati;
    PasutijumuKrasas m_krasas;
    QHash<int, std::optional<std::array<bool, 7>>> m_strvDienas;
    QHash<QString, QStringList> m_trekni;
    QSet<QObject*> m_savienotas;
    bool m_veidots = false;
    // the line's quantity was converted from boxes by hand
    bool m_kastesKonvertetas = false;
    // the page may have a next one: it is full, or the invoice filters thinned it
    bool m_irNakosie = false;
};

extern TPasutijumi* Pasutijumi;
TPasutijumi* GetPasutijumi(QWidget* owner, TMainFormDati& dati);
