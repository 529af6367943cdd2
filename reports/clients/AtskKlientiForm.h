#pragma once
#include "reports/ramis/AtskHubs.h"

#include <array>
#include <optional>

class QCheckBox;
class QPushButton;
class QStatusBar;
class QTabWidget;
class TAtlaseAtsk;

// "Atskaites par klientiem": seven tabs of client reports over one period, each with its own
// selection instance and options. A report whose form the program does not have yet leaves its kind
// greyed and its tab's report button disabled while that kind is chosen.
class TAtskKlienti : public TAtskHubs {
public:
    TAtskKlienti(QWidget* owner, SesijasVidesAvots sesija);
    ~TAtskKlienti() override;

    QTabWidget* Lappuses = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QWidget *Zurnals6 = nullptr, *NorPirc = nullptr, *KlientuBilance = nullptr, *tabPirktspeja = nullptr,
            *tabLigumi = nullptr, *TabPasivKl = nullptr, *tabKlSpecCenas = nullptr;

    // settlement with suppliers
    ui::RadioGroup *Zurn6Veids = nullptr, *Zurn6Apsiprin = nullptr;
    QCheckBox* Zurn6Apstiprin = nullptr;
    // settlement with buyers
    ui::RadioGroup *NorPircVeids = nullptr, *rdNorekPircKartotPec = nullptr;
    QCheckBox *NorPircApstiprin = nullptr, *chkTikaiBezOperac = nullptr, *chkAgentKlKlasif = nullptr;
    // client balance
    ui::RadioGroup *KlBilanceVeids = nullptr, *KlBilApstiprin = nullptr, *rdbAtskVeids = nullptr,
                   *rdSummetKlBilance = nullptr, *rdKavetasDienasUz = nullptr, *rdSavstNorAdrese = nullptr;
    QCheckBox *chkSavstElPazinojums = nullptr, *chkSavstSutitE_mail = nullptr;
    QPushButton* btPretenzijuTeksti = nullptr;
    // purchasing power by months
    ui::RadioGroup* rdPirktspCena = nullptr;
    QCheckBox *chkKlPapildusDati = nullptr, *PirktspPaMenApstiprin = nullptr, *chkPirktspDruk0 = nullptr,
              *chkNemtAtgriesanu = nullptr, *chkAgentsNoO_PRCOUTPirkstsp = nullptr,
              *chkAriBezRealizac = nullptr;
    // contracts, special prices
    ui::RadioGroup *rdLigumuAtskForma = nullptr, *rdAtskVeidsSpecC = nullptr;

    // The selection button and the report button of each tab, in tab order.
    std::array<QPushButton*, 7> AtlasesPogas{}, AtskaisuPogas{};

    // The tab's selection instance, prepared as showing the tab does.
    TAtlaseAtsk* TabasAtlase(int tabas);
    void LappusesChange(int tabas);
    void AtlaseClick(int tabas);

    void Zurn6VeidsClick();
    void NorPircVeidsClick();
    void rdbAtskVeidsClick();
    void chkAriBezRealizacClick();

    void btPrintNorArPiegadataClick();
    void btPrintNorekPircClick();
    void btPrintBilanceClick();
    void btPrintSpecCenasClick();
    void btPrintPirktspPaMenesiemClick();
    void btPrintLigumaAtskClick();
    void btPrintPasivieKlientiClick();
    // Fills the reconciliation act of the chosen kind from the balance page's choices and `a`.
    void AizpilditAktu(TAtskaitesForma& f, TAtlaseAtsk& a);
    // Writes each selected client's act as PDF and mails it to each of the client's addresses; the
    // page's client selection is the clerk's again afterwards, also when the run fails or is stopped.
    void SutitAktus(const DrukasFormasVards& forma);
    // Writes the MySaldo reconciliation file of the balance page's choices into the report folder.
    void ExportMySaldoXML();
    // Writes the claim letters of the balance page's buyers and opens them; says so when nobody owes.
    void PretenzijuVestules(bool atkartota);

    // The report form of the tab's current choice; none while the program does not have it.
    std::optional<DrukasFormasVards> TabasForma(int tabas) const;
    // Greys the kinds without a form and enables each report button whose tab can run its choice.
    void IespejotAtskaites();

protected:
    void created() override;
    void activated() override;

private:
    QWidget* lapa(int tabas);
};

extern TAtskKlienti* AtskKlienti;
// Gets or creates the hub (not shown).
// `sesija`: the session of the registry that registers the hub (LoguRegistrs::Sesija).
TAtskKlienti* GetAtskKlienti(QWidget* owner, SesijasVidesAvots sesija);
