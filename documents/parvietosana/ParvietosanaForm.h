#pragma once
#include "common/data/Accessors.h"
#include "documents/parvietosana/ParvietosanasDati.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Form.h"
#include <memory>

class TMainFormDati;
class QAction;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTabWidget;
class QToolBar;
class To_parpavFiltrs;
class To_parpavMeklet;
class TIzrakstitVisu;
class To_parpavCitasZinas;
class To_parpavSertif;
class TDrukasForma;
struct Lietotajs;
struct FirmasIestatijumi;
class TParvSoferaMaina;
class TVidSvPasizm;
namespace ui {
class Actions;
class Grid;
} // namespace ui

// The transfer register: the list of transfers with their header panel, and the goods page with the
// lines of one transfer. One window for the whole run (GetParvietosana).
enum class ParvUzlimes { PlZimes, Etiketes, Brivas, ArSkaitu1 };

class To_parpav : public ui::Form {
public:
    To_parpav(QWidget* owner, TMainFormDati& dati);
    ~To_parpav() override;
    TMainFormDati& Sesija;

    void MakeO_PAVADZSQL(int isn, bool atkapties);
    void MakeO_PARPRCSQL();
    void AtjaunotGalvasPogas();
    void AtjaunotPrecuPogas();
    void SaglabatIestatijumus(bool bezSkaititaja);
    void RaditSummas();
    void SleptIepirkumaCenas();

    void JaunaPavadzime(ParvVeids veids);
    void BtEditClick();
    void BtSaveClick();
    void BtDeleteClick();
    void BtNodalaNoClick();
    void BtNodalaUzClick();
    void BtFiltrsClick();
    void BtMekletClick();
    void BtInfoClick();
    void BtSertifikatiClick();
    void SertifiktuIMEIpievienoanasarakstaveid1Click();
    void PrdotIzraksttvisupavadzmi1Click();
    void ZovadeShow();
    void BtNewPRClick();
    void BtEditPRClick();
    void BtSavePRClick();
    void BtDeletePRClick();
    void EdArtikulsExit();
    void PrIzveleClick();
    void shZovadeNosaukumsEnter();
    void Daudzumsirkasts1Click();
    // Enter in the price box saves the line once it has goods.
    void CenuIzveleEnter();
    void IeladetPreci(int prece);
    // printing
    void BtKopetClick();
    void Prvietoananosaraksta1Click();
    void NoMirdex1Click();
    void Datusaemananodisketes1Click();
    // The marked transfers (or a period's) to the waybill export window.
    void Pavadzmjukopanauzdisketes1Click();
    void Apvienotiezmtspavadzmes1Click();
    void PrecuCenasNoIepirkuma(bool pardCenas);
    void btAtlaideClick();
    void Maintautooferiiezmtajmpavadzmm1Click();
    void Attrtprbaudesdaudzumu1Click();
    void BtPrintClick();
    void DrukatPavadzimi(bool ainava);
    void Druktpavadzmesvismiezmtajm1Click();
    void Cenunesakritbasatskaite1Click();
    void SanemtaSalidzinajums1Click();
    // A form of the current transfer opened by name, with the price kind of the write-off act.
    void RaditParvFormu(const QString& forma, int cenuVeids = 0);
    void NorakstanasaktsiepirkumacensbezPVN1Click();
    // Each marked transfer (the current one when none is) previewed on the tobacco or alcohol layout.
    void AkcizesPavadzimes(const QString& forma);
    void Druktpavadzmesvismiezmtajmstandartaalkohola1Click();
    // labels of the marked lines, and the whole transfer through a chosen layout
    void DrukatUzlimes(ParvUzlimes veids);
    void btPrintSablonsClick();
    // 3D places: a line's place picked by hand, marked lines split over places, placement reports
    void bt3DNOVietaClick();
    void bt3DUZVietaClick();
    void Zovadesadaltpar3Dvietm1Click();
    void Izvietojuma3DAtskaite(bool no);
    void Konfiguresana1Click();
    // A transfer form by name on the register's connection, given the user and firm settings; null
    // when no library registers it.
    std::unique_ptr<TDrukasForma> ParvForma(const QString& vards);
    // The standard waybill form with the register's sort and print options; null without it.
    std::unique_ptr<TDrukasForma> PavadzimesForma(bool ainava);

    QAction* Darbiba(const QString& name) const;

    // registry key ParvOrder and the register's own state
    QString Kartiba, KartibaO_PARPRC, DarijumaVeids, Serija;
    int LastIsNodalaNo = 0, LastIsNodalaUz = 0, TekPZNr = 0, PedejaMasina = 0;
    bool TiesLabot = false, TiesJauns = false, TiesDzest = false;
    QString LietotajaNodalas;
    int PrecuLapasPavadzime = 0;

    db::DataSet O_PARPAV, O_PARPRC;
    QTabWidget* Pavadzimes = nullptr;
    ui::Grid* grdO_PARPAV = nullptr;
    ui::Grid* grdO_PARPRC = nullptr;
    QMenuBar* MainMenu = nullptr;
    QLineEdit *DATUMS = nullptr, *DAT_PIEGADE = nullptr, *EditNR_PAVADZ = nullptr, *PZ_SERIJA = nullptr;
    QLineEdit *shNodalaNo = nullptr, *shNodalaUz = nullptr;
    QComboBox *DARIJUMAVEIDS = nullptr, *ISMASINA = nullptr;
    QLineEdit *DERIGSLIDZ = nullptr, *PRECKOMENT = nullptr;
    QLineEdit *EdArtikuls = nullptr, *shZovadeNosaukums = nullptr, *DAUDZUMS = nullptr, *CENA = nullptr,
              *shAtlaide = nullptr;
    QComboBox* CenuIzvele = nullptr;
    QCheckBox* chkShAtlikums = nullptr;
    QLabel *Label3 = nullptr, *shSpecCena = nullptr, *shAtlikums = nullptr, *shAtlikumsKop = nullptr;
    QLabel *shBezPVN = nullptr, *shPVN = nullptr, *shKopa = nullptr, *shPardBezPVN = nullptr,
           *shPardArPVN = nullptr;
    To_parpavFiltrs* Filtrs = nullptr;
    To_parpavMeklet* Meklet = nullptr;
    TIzrakstitVisu* IzrakstitVisu = nullptr;
    To_parpavCitasZinas* CitasZinas = nullptr;
    To_parpavSertif* Sertif = nullptr;
    TParvSoferaMaina* SoferaMaina = nullptr;
    std::unique_ptr<TVidSvPasizm> VidSvPasizm; // made by the first price command, kept with the window
    QPushButton* btAtlaide = nullptr;
    QPushButton *bt3DNOVieta = nullptr, *bt3DUZVieta = nullptr;
    QLineEdit *sh3DVieta_No = nullptr, *sh3DVieta_Uz = nullptr;

protected:
    void created() override;
    void activated() override;
    bool cancelEntry() override;

private:
    enum class Stavoklis { Skatit, Labot, Jauns };
    void veidotIzvelnes();
    void ieladetIestatijumus();
    void raditGalvu();
    ParvGalva galvaNoLaukiem() const;
    ParvRindasGalva precuGalva() const;
    void rindaUzLaukiem();
    bool opcija(const char* vards) const;
    void cenasSaraksts(int prece);
    void atcelt();
    void izveletiesVietu(bool no);

    std::unique_ptr<ui::Actions> m_darbibas;
    QToolBar *m_galvasRiki = nullptr, *m_rinduRiki = nullptr;
    QWidget* m_fokusaPoga = nullptr;
    Stavoklis m_galva = Stavoklis::Skatit, m_rinda = Stavoklis::Skatit;
    ParvGalva m_labojama;
    ParvRinda m_rindasDati;
    ParvRindasGalva m_precuGalva;      // the goods page's transfer as its lines were last read
    int m_platums = 0, m_augstums = 0; // the size kept in the registry
    QString m_atceretaAtlaide, m_kastesKods, m_bazesVirsraksts;
};

// Gets or creates the register (not shown).
To_parpav* GetParvietosana(QWidget* owner, TMainFormDati& dati);
// After the price-mismatch report's preview: a user who may write repricing acts (and not where every
// department keeps prices of its own) is asked whether to reprice, then offered each differing line
// of the transfer.
// The acts are written in the name of `lietotajs`.
void ParvPiedavatParcenosanu(TMainFormDati& sesija, int parvietosana, const FirmasIestatijumi& firma,
                             const QString& lietotajs);
// The name of a line's 3D place; empty below 2 (no place).
QString Parv3DVietasNosaukums(TMainFormDati& sesija, int vieta);
