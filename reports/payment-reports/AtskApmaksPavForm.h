#pragma once
#include "reports/ramis/AtskHubs.h"

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QStatusBar;

// "Atskaites par apmaksām pārvietošanu un pasūtījumiem": seven tabs over one period, each with its own
// selection instance (shared with the special statistics where the numbers meet). The payments-made and
// the order reports tabs start their reports (a kind whose form the program does not have keeps its report
// button greyed); the tabs whose reports the program does not have yet stay disabled.
class TAtskApmaksPav : public TAtskHubs {
public:
    TAtskApmaksPav(QWidget* owner, SesijasVidesAvots sesija);
    ~TAtskApmaksPav() override;

    QStatusBar* StatusBar = nullptr;
    QTabWidget* Lappuses = nullptr;
    QWidget *IzdarApmaks = nullptr, *PlanApm = nullptr, *PasutPage = nullptr, *pgSverPasut = nullptr,
            *tabApmParPrecem = nullptr, *tabPZTermini = nullptr, *tabParviet = nullptr;

    // Payments made
    ui::RadioGroup *IzdarApmVeids = nullptr, *IzdarApmaksApstiprin = nullptr, *NoSanemtIzr = nullptr;
    QCheckBox *chkIzdarApmAgenti = nullptr, *chkVisiApmVeidi = nullptr;
    QLineEdit *shApmZovadeTeksts = nullptr, *shKavejumaDienas = nullptr, *shKavArtikuls = nullptr,
              *shDeklSumma = nullptr;
    QComboBox* cmbApmVeids = nullptr;
    // Planned payments
    QLineEdit* shKavetasDienas = nullptr;
    ui::RadioGroup *PlanApmApstiprin = nullptr, *SanemIzrPlamApmaks = nullptr, *rdPlanKartot = nullptr;
    QCheckBox *chkPeridsAttiecas = nullptr, *chkPlanApmAgenti = nullptr;
    QPushButton *btE_MailParadnieki = nullptr, *btSMSParadnieki = nullptr;
    // Order reports
    ui::RadioGroup *PasutSanIzr = nullptr, *rdPasutAtskVeids = nullptr;
    QCheckBox* chkRaditKlAtsifr = nullptr;
    QDateEdit* dtPasutAtlikuamDatums = nullptr;
    // Weighed orders
    ui::RadioGroup* rdSverPasut = nullptr;
    // Payments by goods and groups
    ui::RadioGroup* rdApmParPrecGrVeids = nullptr;
    QCheckBox* chkApmParPrecAgenti = nullptr;
    // Payment-term analysis
    std::array<QLineEdit*, 7> shDiena{};
    ui::RadioGroup *rdPircTermDatVeids = nullptr, *rdTermAnalSanemtsIzrakstits = nullptr;
    QCheckBox *chkNeradit6 = nullptr, *chkNeradit7 = nullptr;
    // Transfer waybills
    ui::RadioGroup* rdParvAtskForma = nullptr;

    // The selection button and the report button of each tab, in tab order.
    std::array<QPushButton*, 7> AtlasesPogas{}, AtskaisuPogas{};

    // The tab's selection instance, prepared as showing the tab does.
    TAtlaseAtsk* TabasAtlase(int tabas);
    void LappusesChange(int tabas);
    void AtlaseClick(int tabas);

    void Zurn6VeidsClick();
    void cmbApmVeidsChange();
    void btIzdarApmaksasClick();

    // The report form of the payments-made kind; none while the program does not have it.
    std::optional<DrukasFormasVards> VeidaForma(int veids) const;
    // The planned-payments form of the waybill kind; none while the program does not have it.
    std::optional<DrukasFormasVards> PlanApmForma(int veids) const;
    void btPlanApmAtsakiteClick();
    void btE_MailParadniekiClick();
    void btSMSParadniekiClick();
    void btPavadzTermAnalizeClick();
    void btPrintSverPasutClick();
    // Transfer reports: the form of the chosen kind (none while the program does not have it) and the run.
    std::optional<DrukasFormasVards> ParvVeidaForma(int veids) const;
    void btParvPzAtsakitesClick();
    void btAtskApmaksaParPrecemClick();
    void IespejotAtskaites();

    // Order reports: the form of the chosen kind (none while the program does not have it), the options
    // the kind reads, the stock date while the breakdown is asked for, and the run.
    std::optional<DrukasFormasVards> PasutVeidaForma(int veids) const;
    void rdPasutAtskVeidsClick();
    void chkRaditKlAtsifrClick();
    void btPasutAtskaitesClick();

protected:
    void created() override;

private:
    struct ParadniekuAtlase ParadniekuIzvele();
    QWidget* lapa(int tabas);
};

extern TAtskApmaksPav* AtskApmaksPav;
// Gets or creates the hub (not shown).
// `sesija`: the session of the registry that registers the hub (LoguRegistrs::Sesija).
TAtskApmaksPav* GetAtskApmaksPav(QWidget* owner, SesijasVidesAvots sesija);
