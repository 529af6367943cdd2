#pragma once
#include "documents/izrakstisana/izdrukas/IzrakstDruka.h"
#include "documents/izrakstisana/logs/IzrakstisanaDati.h"
#include "platform/ui/Form.h"
#include <QElapsedTimer>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class TMainFormDati;

class QAction;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QToolBar;
class TN_KlprecInfo;
struct RindasKontrolesDati;
class TIzrakstisanaFiltrs;
class TIzrakstisanaSertif;
class TIzrakstisanaCitasZinas;
class TIzrCitasIzmaksas;
class TIzrakstisanaMeklet;
class TIzrakstSummuInfo;
class TIzrPrecGramat;
namespace ui {
class Actions;
class Grid;
} // namespace ui

// "Izrakstīšanas pavadzīmju registrācija": the sales register. One window for the whole run.
class TIzrakstisana : public ui::Form {
public:
    TMainFormDati& Sesija;
    explicit TIzrakstisana(QWidget* owner, TMainFormDati& dati);
    ~TIzrakstisana() override;

    std::unique_ptr<TIzrakstisanaDati> Dati;
    std::unique_ptr<TN_KlprecInfo> ZovadeInfo;
    TIzrakstisanaFiltrs* Filtrs = nullptr;
    TIzrakstisanaMeklet* Meklet = nullptr;
    TIzrakstSummuInfo* SummuInfo = nullptr;
    TIzrPrecGramat* PrecGramat = nullptr;
    TIzrakstisanaSertif* Sertif = nullptr;
    TIzrakstisanaCitasZinas* CitasZinas = nullptr;
    TIzrCitasIzmaksas* CitasIzmaksas = nullptr; // the header's other-cost fields

    IzrakstTiesibas Tiesibas;
    IzrakstIestatijumi Iestatijumi;
    QString LietotajaNodalas;
    qint64 AtvertasPavadzimesISN = 0;
    int SarakstaLapa = 1;
    double KlientaMaxParads = -1;
    QString SakumaVirsraksts;
    bool KomentariIeladeti = false;
    // the next-page button's count of a long page waits in the event queue
    bool LapasSkaitisanaGaida = false;
    // The lines last put into memory, for copying or moving them into another waybill.
    std::vector<qint64> IezimetasRindas;

    QTabWidget* Lappuses = nullptr;
    QWidget *Pavadzimes = nullptr, *Zovade = nullptr;
    ui::Grid *grdO_PAVOUT = nullptr, *grdO_PRCOUT = nullptr;
    QMenuBar* Izvelne = nullptr;
    QMenu *Operacijas = nullptr, *ParametriMenu = nullptr, *RinduMenu = nullptr, *PavadzMenu = nullptr;
    QLineEdit *edDatums = nullptr, *NR_PAVADZ = nullptr, *PZ_SERIJA = nullptr, *APM_LIDZ = nullptr,
              *shPircejs = nullptr, *ShIdKods = nullptr, *shNodala = nullptr, *shAgents = nullptr,
              *shMasina = nullptr, *shVeikaluTikls = nullptr, *pzPIECENOJ = nullptr, *shKopProc = nullptr;
    QLineEdit *EdArtikuls = nullptr, *shPrece = nullptr, *shValutCena = nullptr, *shPrecAgents = nullptr,
              *sh3DVieta = nullptr, *PIECENOJ = nullptr, *shAtlikums1 = nullptr, *shAtlikumsKop = nullptr;
    QComboBox* CenuIzvele = nullptr;
    QCheckBox *chkBezPVN = nullptr, *chkValuta = nullptr, *chkShAtlikums = nullptr, *VARAIZVIETOT = nullptr;
    QLabel *lbSpecCena = nullptr, *lbUzcenojums = nullptr, *StatusaKomentars = nullptr;
    QLabel *shSummaBezPVN = nullptr, *shPVN = nullptr, *shKopa = nullptr, *shValBezPVN = nullptr,
           *shValArPVN = nullptr;

    QAction* Darbiba(const QString& name) const;

    void MakeO_PAVADZSQL(qint64 isn, bool parlikt);
    void AtvertPavadzimesRindas();
    void RaditPavadzimesSummas();
    void IestatitPavadzimesPogas();
    void IestatitRinduPogas();
    void AtlautCenasLabosanu(const QString& pakalpoj);
    void RaditCekuKlientu();
    void SaglabatIestatijumus();
    // The lines page shown, the waybills page shown.
    void ZovadeShow();
    void PavadzimesShow();
    // A new waybill numbered from source 1 (the plain counter), 2 or 3 (the department's first or
    // second counter) or 4 (the first counter after choosing the department).
    void JaunaPavadzime(int avots);
    // Appends the header `g` and shows it in the header fields; false (after the message) when it
    // cannot be appended.
    bool ievietotJaunuGalvu(const JaunaGalva& g);
    void NR_PAVADZExit();
    // Leaving the date: the header's date, and a pay-by date from the client's term when none. A date
    // that cannot be read is told and the stored date shown again.
    void edDatumsExit();
    // The header check before a store: 1, or the negative result of the first failing check
    // after its message and focus.
    // `jautat` answers a taken number (empty: asked of the clerk); the save passes the one it also
    // gives the header's save, so an answer stands for both checks.
    int MakePavadzKontrole(const PZNumuraJautajums& jautat = {});
    // The taken-number question about the header as it stands, asked of the clerk at most once.
    PZNumuraJautajums NumuraJautajums();
    // The header's date and values when its edit began.
    QDate SakumaDatums;
    GalvasSakums Sakums;
    // "&Labot": the current header into edit; "&Saglabāt": check and store the header.
    void BtEditClick();
    void BtSaveClick();
    // Copies the terms of the header's client (mode 1 from the list, 2 by code or card).
    void GetKlientKlasDati(int rezims);
    void btPircejsClick();
    void ShIdKodsExit();
    void BtNodalaClick();
    void BtAgentsClick();
    void btSoferisClick();
    QComboBox* cmbAdreseFree = nullptr;
    QStringList SanemejuPersonas; // the receiving persons of the header's client
    // "&Dzēst": the marked waybills, after the question.
    void BtDeleteClick();
    // Date of the last new waybill stored in this run: the next new waybill's date.
    QDate PedejaisDatums;
    void BtFiltrsClick();
    void BtMekletClick();
    void Summuinformcijaslogs1Click();
    void btGramatotClick();
    void LapaNakosa(int solis);
    void IezimetVisas(ui::Grid* g);
    void BrowO_PAVADZAfterScroll();
    void O_PRECEAfterScroll();
    // The line panel's figures and comment as the current line holds them (empty without a line).
    void RaditRindasSkaitlus();
    IzrakstLietotajs Lietotajs() const;

    // ---- line entry
    QLineEdit *DAUDZUMS = nullptr, *NODOKLIS = nullptr, *PRECKOMENT = nullptr, *shAtrArtikuls = nullptr;
    QLineEdit *NOSUT_DAUDZ = nullptr, *BONUS_SUM = nullptr;
    QPushButton* PrIzvele = nullptr;
    // the line's quantity, goods and amount with VAT when its edit began (0 for a new line)
    double RindasSakDaudzums = 0, RindasSakSumma = 0;
    int RindasSakPrece = 0;
    QString KastesSvitrkods; // the pack barcode the goods were found by
    double KlientaParads = 0;
    void BtNewPRClick();
    void BtEditPRClick();
    void btKopetPRClick();
    void BtSavePRClick();
    // The line check of the line being edited in the panel (price from the price box): false
    // after its message and focus when refused.
    bool ParbauditLoguRindu(RindasKontrolesDati& k);
    void BtDeletePRClick();
    void BtSertifikatiClick();
    // "Citas ziņas": the further data of the current waybill.
    void BtInfoClick();
    void EdArtikulsExit();
    void PrIzveleClick();
    void shPreceDblClick();
    void Daudzumsirkasts1Click();
    void shAtrArtikulsEnter();
    // Sets VAT, certificate, price list and discount of the line being entered from its goods;
    // the proposed price (0 when no line is being entered).
    double IestatitRindasPreci(int prece);
    // The markup of the chosen price over the goods' last purchase price, while its label shows.
    void RaditUzcenojumu();
    double PedejaIepCena = -1; // the purchase price found for the line; -1 until found
    // The vehicle scales (entry after a new header, exit after goods from the goods window).
    void SvertIebraucot(int klients);
    void SvertIzbraucot(int klients);
    // Printing: the print button (template or the standard waybill) and the print entries.
    void BtPrintClick();
    void DrukasIeraksts(const IzrDrukasIeraksts& e);
    IzrDrukasStavoklis DrukasStavoklis() const;
    // What the print entries handed each form so far (IzrDrukasAtmina), for the register's life.
    mutable IzrDrukasAtmina DrukasAtmina;
    // "Eksports uz XML": the current waybill; "Eksports XLSX formātā": the marked ones.
    void EksportsuzXML1Click();
    // The marked waybills (else the current one) to their clients by e-mail.
    void SutitRekinusEpasta(bool eRekins);
    void Pavadzmjukopanauzdisketes1Click();
    // The template-print option: on asks for the layout file and stays on only when it exists.
    void UzspiedpoguDruktrinspavadzmenoablona1Click(bool ieslegt);
    void RaditDrukasSablonu();
    // Labels of the marked lines: 0 "&Uzlīmes" (one a line for the outside program), 1 with the
    // waybill's quantities in the lines' order, 2 shelf labels, 3 one label a line in the lines' order,
    // 4 the same on a layout the user picks. The designer's data file, or empty.
    QString DrukatUzlimes(int veids);
    // Labels for every line of the current waybill, as many as each line's quantity.
    QString EtiketesVisaiPavadzimei();
    void KlientaBilance1Click();
    // Further entries of the menus and the lines pop-up: imports, certificate lists and documents,
    // the template invoice, the receipt.
    void veidotImportus();
    // After a receipt of waybill `ceks`: the list stands on it, or (unless "Pēc čeka neveidot jaunu
    // pavadzīmi") a new waybill of the cash client, dated today, with the next running number and
    // the receipt's series, payment account and deal kind, is saved with every check of a save.
    void NakosaKasesPardosana(qint64 ceks);

protected:
    void activated() override;
    void showEvent(QShowEvent* e) override;
    bool cancelEntry() override;

private:
    void veidotIzvelnes();
    void lietotIestatijumus();
    void iestatitDarbibas(const PoguStavoklis& s);
    void ieladetKomentarus();
    void lietotajaIzvelne(bool radit);
    void kolonnas(ui::Grid* g, const char* vertiba, int fiksetas);
    void veidotRinduIevadi(QGridLayout* zl);
    bool iespeja(const char* vards) const;
    QString m_atrastaisArtikuls;
    std::unique_ptr<ui::Actions> m_darbibas;
    QToolBar *m_pavRiki = nullptr, *m_rinduRiki = nullptr;
    QElapsedTimer m_idKodaSakums;
};

// Enter in the field runs `f` instead of reaching the field; other keys pass.
void IzrEnter(QWidget* w, std::function<void()> f);

// The register; created on the first call with the owner and kept for the run.
TIzrakstisana* GetIzrakstisana(QWidget* owner, TMainFormDati& dati);
// A tool that wrote sales waybills beside the register (the stock levelling) has the open register read
// its list again, standing on its waybill; a header being entered keeps what the clerk typed. Nothing
// while the register is not open.
void AtjaunotAtvertoIzrakstisanu();
