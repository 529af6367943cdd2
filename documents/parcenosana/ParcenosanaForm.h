/*
 * Keeps the state of a window that shows acts in one grid and act lines in another, with separate
 * editing states for a header and a line. Commands take the act from Dati or TekAkts, where 0
 * means none, and leave the work on whole acts to free functions or dialogs. Afterwards they call
 * MakeO_PAVADZSQL when acts changed, or MakeO_PARCPRSQL when only lines did. The line memory links
 * commands across acts: one pair fills it, and the other pair refuses to run until it holds
 * something.
 */
#pragma once
#include "documents/parcenosana/ParcenosanaDati.h"
#include "platform/ui/Form.h"
#include <memory>

class TMainFormDati;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolBar;
class TParcenosanaFiltrs;
class TParcenosanaMeklet;
namespace ui {
class Actions;
class Grid;
class RadioGroup;
} // namespace ui

// "Pārcenošanas aktu un akciju registrācija": repricing and promotion acts, their headers and lines.
// One window for the whole run.
class TParcenosana : public ui::Form {
public:
    TParcenosana(QWidget* owner, TMainFormDati& dati);
    // Declared here and defined elsewhere because m_darbibas holds a ui::Actions that is only
    // forward declared; deleting it needs the complete type.
    ~TParcenosana() override;
    // A reference, so the session object must outlive the window.
    TMainFormDati& Sesija;

    // Owned by the window. IestatitDrukasPogu tests it for null, while the commands dereference it
    // directly and so need it created first.
    std::unique_ptr<TParcenosanaDati> Dati;
    TParcenosanaFiltrs* Filtrs = nullptr;
    TParcenosanaMeklet* Meklet = nullptr;

    // window state
    int TekAkts = 0;
    int LastIsNodala = 1;
    int TekPZNr = 0;
    QString Kartiba, KartibaO_PARCPR;
    QString LietotajaNodalas;
    // All start false, so a gated command returns at once until its flag is set: VarLabot for
    // clearing promotion numbers, VarJaunu for both imports, VarKopet for copying.
    bool VarLabot = false, VarJaunu = false, VarDzest = false, VarKopet = false;
    QString BazesVirsraksts;
    QString IepakojumaKods;
    enum class Stavoklis { Skata, Jauns, Labo };
    // The print actions are enabled only while Galva is Skata, so a header being entered cannot be
    // printed.
    Stavoklis Galva = Stavoklis::Skata, Rinda = Stavoklis::Skata;
    int GalvasNodala = 0; // the department of the header being entered
    int RindasPrece = 0;
    double RindasNodoklis = 0;

    QTabWidget* Lappuses = nullptr;
    QWidget *Pavadzimes = nullptr, *Zovade = nullptr;
    ui::Grid *grdO_PARCPV = nullptr, *grdO_PARCPR = nullptr;
    QLineEdit *DATUMS = nullptr, *EditNR_PAVADZ = nullptr, *shNodala = nullptr;
    QLineEdit *AKCIJA_NO = nullptr, *AKCIJA_LIDZ = nullptr, *AKCIJA_IEPC_NO = nullptr,
              *AKCIJA_IEPC_LIDZ = nullptr;
    QPlainTextEdit* KOMENTARS = nullptr;
    ui::RadioGroup* PZ_VEIDS = nullptr;
    QCheckBox* AKCNEDOTATL = nullptr;
    QComboBox* AKCIJAS_VEIDS = nullptr;
    QPushButton *BtNodala = nullptr, *btControl = nullptr;
    QLineEdit *EdArtikuls = nullptr, *shPrece = nullptr, *DAUDZUMS = nullptr, *CENA_NO = nullptr,
              *CENA_UZ = nullptr, *NocenProcents = nullptr, *shAtlikumsKop = nullptr, *NEWIEPCENA = nullptr,
              *NEWIEPCENA_NO = nullptr;
    QComboBox* KADA_CENA = nullptr;
    QPushButton* PrIzvele = nullptr;
    QLabel *lbCENA_UZ = nullptr, *lbNocenProcents = nullptr;
    // The result can be null, so test it before use.
    QAction* Darbiba(const QString& name) const;

    // Pass 0 when there is no particular act to name, as after an import. The operations pass
    // parlikt as true only with an act returned by a merge or a copy.
    void MakeO_PAVADZSQL(int isn, bool parlikt);
    void MakeO_PARCPRSQL();
    void IestatitGalvasPogas();
    void IestatitRindasPogas();
    void IeladetAkcijuVeidus();

    // header
    void BtNewClick();
    void BtEditClick();
    bool BtSaveClick();
    void BtDeleteClick();
    void BtNodalaClick();
    void EditNR_PAVADZExit();
    void PZ_VEIDSChange();
    void BtFiltrsClick();
    void BtMekletClick();
    // lines
    void BtNewPRClick();
    void BtEditPRClick();
    bool BtSavePRClick();
    void BtDeletePRClick();
    void EdArtikulsExit();
    void PrIzveleClick();
    void IeladetPreci(int prece);
    void KADA_CENAExit();
    void NocenProcentsExit();
    void DAUDZUMSExit();
    void Daudzumsirkasts1Click();
    void ZovadeShow();
    // operations on whole acts
    void Atgriezeniskprcenoana2Click();
    void Akcijuiekjonumurudzana2Click();
    void Iezmtoprcenosanasaktuapvienosana1Click();
    void Koptvisamnodaukokam1Click();
    void AkcijuimportsnoXLSXfaila1Click();
    void PrcenoanuimportsnoVirselXLSXfaila1Click();
    void Prcenotaratlasi1Click();
    // the act print form: the marked acts, or the current one
    void BtPrintClick();
    // the promotion form for a promotion act, else the repricing act form over the marked acts
    void DrukatAktu(int artikulaNr);
    void Prcenoanasaktsakcijasatskaite1Click();
    void Nobdenodefintajmcenm1Click();
    // labels of the marked lines (all of the act for the repriced-goods layout)
    enum class ParcenUzlimjuVeids { Brivas, Etiketes, Plakats, PlauktuZimes, ParcAkcijas };
    void DrukatUzlimes(ParcenUzlimjuVeids veids);
    // the line memory
    std::vector<qint64> AtminasRindas;
    void Ieliktprcenoszovadeatmi1Click();
    void Iezmtszovadeieliktatmiprcenoanai1Click();
    // Neither this command nor the next empties the memory itself; filling it again replaces the
    // old keys.
    void Prcenotnoatmiieliktmprecm1Click();
    void Prvietotatmiieliktsuztekooakcijasprcenoanasaktu1Click();
    void IestatitDrukasPogu();

protected:
    void activated() override;

private:
    void veidotGalvu();
    void veidotRindas();
    void raditGalvu();
    void raditRindu();
    void atceltGalvu();
    // Called before commands that reprice lines or open the shift dialog, so a half-entered line
    // does not stay open across them.
    void atceltRindu();
    bool labotTikaiDaudzumu() const;
    double skaitlis(QLineEdit* e) const;
    std::unique_ptr<ui::Actions> m_darbibas;
    QToolBar *m_galvasRiki = nullptr, *m_rinduRiki = nullptr;
    QMenuBar* m_izvelne = nullptr;
};

TParcenosana* GetParcenosana(QWidget* owner, TMainFormDati& dati);
