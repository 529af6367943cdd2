#pragma once
#include "reports/ramis/AtskHubs.h"

#include <array>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class TPavPrNorekins;

// "Atskaites par pavadzīmēm": seven pages of reports on the firm's waybills over one period. Each page
// has its own approval choice and selection instance; a page whose reports the program does not have
// yet stays disabled, and so does an output whose form is not there.
class TAtskPavadzimes : public TAtskHubs {
public:
    TAtskPavadzimes(QWidget* owner, SesijasVidesAvots sesija);
    ~TAtskPavadzimes() override;

    QTabWidget* Lappuses = nullptr;
    QWidget *PrecSanDok = nullptr, *IzrakstPavadz = nullptr, *PVNAtskaite = nullptr, *PavadzPrecNor = nullptr,
            *tabRekPavadz = nullptr, *TabSheet1 = nullptr, *tabAgentuAtsk = nullptr;

    // Registration journal
    ui::RadioGroup *PrSanDokApstiprin = nullptr, *rdKokmat = nullptr, *rdKartotPrecSanDok = nullptr,
                   *rdKadasPZ = nullptr;
    QCheckBox* chkParvIepCenas = nullptr;
    QPushButton *btAtlasePavaddok = nullptr, *btAtlaseNodalaUz = nullptr, *btPrintPavaddok = nullptr,
                *btSaneIzrUzTXT = nullptr;
    // Issued waybills
    ui::RadioGroup *IzrPavForma = nullptr, *IzrakstPavApstiprin = nullptr, *rgIzrPavadzAgentuAtlase = nullptr;
    QCheckBox* chkIzrPavadzTikaiNeapmaksatas = nullptr;
    QLabel *lbApmVeids = nullptr, *lbSerija = nullptr, *lbPzNumuri = nullptr, *lbPzNrSvitra = nullptr;
    QComboBox* cmbApmaksVeidi = nullptr;
    QLineEdit *shSerijas = nullptr, *shPzNrNo1 = nullptr, *shPzNrLidz1 = nullptr;
    QPushButton *btAtlaseIzrakst = nullptr, *btIzrakstPZ = nullptr;
    // VAT
    ui::RadioGroup *rdPVNForma = nullptr, *PVNAtskApstiprin = nullptr;
    QPushButton *btAtlasePVNAtskaite = nullptr, *btPrintPVNAtskaite = nullptr;
    // Settlement of goods
    QCheckBox *ChkSanemsana = nullptr, *ChkParvietosana = nullptr, *ChkAtgrPiegad = nullptr,
              *chkAtgrNoPirc = nullptr, *ChkParcenosana = nullptr, *ChkIzrakstisana = nullptr,
              *ChkAtlikumi = nullptr, *SumVienadPirc = nullptr, *chkParvKartNodala = nullptr,
              *chkIepPvnNoKartinas = nullptr;
    ui::RadioGroup* PavPrNorApstiprin = nullptr;
    QPushButton *btAtlasePavadzPrecuNorekins = nullptr, *btPrintPavadzPrecuNorekins = nullptr;
    // Invoices for waybills
    ui::RadioGroup* rdRekPavadzAtskForma = nullptr;
    QLineEdit* shRekSakNr = nullptr;
    QCheckBox* chkRekPavadzAgenti = nullptr;
    QPushButton *btAtlaseRekiniParPZ = nullptr, *btPrintRekiniParPZ = nullptr;
    // Intrastat
    ui::RadioGroup *rdIntrastat = nullptr, *rdIntrastatApstiprin = nullptr;
    std::array<QLineEdit*, 7> shKNKods{}, shKNValsts{};
    QCheckBox* chkIntraIeved3Cenas = nullptr;
    QPushButton *btAtlaseIntrastat = nullptr, *btPrintIntrastat = nullptr;
    // Agents
    ui::RadioGroup *rdAtskVeidsAgenti = nullptr, *rdAgentiApstipr = nullptr;
    QPushButton *btAtlaseAgentuAtsk = nullptr, *btPrintAgentuAtsk = nullptr;

    // The selection instance of the issued-waybills page, prepared as showing the page does.
    TAtlaseAtsk* IzrakstAtlase();
    void IzrakstPavadzShow();
    void btAtlaseIzrakstClick();
    void IzrPavFormaClick();
    void SpIzrakstPavadz();

    // The registration journal page: its two selections, the journal and the text file mailed.
    void btAtlasePavaddokClick();
    void btAtlaseNodalaUzClick();
    void SpPrecsanDok();
    void btSaneIzrUzTXTClick();

    // The agents page: the form of an output (none while the program does not have it), its selection
    // and the run.
    static std::optional<DrukasFormasVards> AgentuForma(int izvele);
    void btAtlaseAgentuAtskClick();
    void btPrintAgentuAtskClick();

    // The settlement of goods page: the summary box follows the six kind boxes; the composite gets the
    // page's choice and previews.
    void ChkSanemsanaClick();
    void btAtlasePavadzPrecuNorekinsClick();
    void btPrintPavadzPrecuNorekinsClick();
    TPavPrNorekins& PavPrNorekins();

    // The invoices page: the start number and the agents' box serve the invoices alone; after the
    // invoices' preview the start number continues after the last invoice numbered.
    void rdRekPavadzAtskFormaClick();
    void btAtlaseRekiniParPZClick();
    void btPrintRekiniParPZClick();

    // The VAT page: the form of an item (none while the program does not have it), its selection and run.
    static std::optional<DrukasFormasVards> PVNForma(int izvele);
    void btAtlasePVNAtskaiteClick();
    void btPrintPVNAtskaiteClick();
    // The Intrastat page: the declaration and title-page forms of an item (none while the program does
    // not have both), its selection and the run, the declaration's preview first.
    static std::optional<std::pair<DrukasFormasVards, DrukasFormasVards>> IntrastatFormas(int izvele);
    void btAtlaseIntrastatClick();
    void btPrintIntrastatClick();

    // The report form of an output of the issued-waybills page; none for the factoring file and while
    // the program does not have the form.
    static std::optional<DrukasFormasVards> IzrakstForma(int izvele);
    static bool IzrakstIzvelePieejama(int izvele);
    void IespejotAtskaites();

protected:
    void created() override;

private:
    void LappusesChange(int lapa);
    void AizpilditApmaksasVeidus();
    void FaktoringaFails();
    std::unique_ptr<TPavPrNorekins> m_norekins;
};

extern TAtskPavadzimes* AtskPavadzimes;
// Gets or creates the hub (not shown).
// `sesija`: the session of the registry that registers the hub (LoguRegistrs::Sesija).
TAtskPavadzimes* GetAtskPavadzimes(QWidget* owner, SesijasVidesAvots sesija);
