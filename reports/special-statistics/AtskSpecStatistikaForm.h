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

// "Speciālās statistikas atskaites": ten tabs of a sales and purchasing manager's analyses over one
// period. Each tab has its own selection instance; a report whose form the program does not have yet
// leaves its tab's report button disabled.
class TAtskSpecStatistika : public TAtskHubs {
public:
    TAtskSpecStatistika(QWidget* owner, SesijasVidesAvots sesija);
    ~TAtskSpecStatistika() override;

    QTabWidget* Lappuses = nullptr;
    QWidget *IzrakstPavadz = nullptr, *TabSheet1 = nullptr, *TabSheet2 = nullptr,
            *tabSagadePlanosana = nullptr, *TabSheet5 = nullptr, *TabSheet6 = nullptr, *TabSheet8 = nullptr,
            *TabSheet4 = nullptr, *tabPardBrutto = nullptr, *TabSheet9 = nullptr;

    // Sales by goods and client groups
    ui::RadioGroup *RealPrecKlGrupApstiprin = nullptr, *rdPrecKlGrupVeids = nullptr,
                   *rdRealizPrecKlGrupForma = nullptr;
    QCheckBox *chkRealPrecKlGrup = nullptr, *chkRealizPrecKlgrupAgenti = nullptr;
    // Sales and balances by goods groups
    ui::RadioGroup* rdRealizAtlikAtskVeids = nullptr;
    QCheckBox* chkRealAtlikNemtVeraAtgr = nullptr;
    // Ordered, sold, received by months
    ui::RadioGroup* rdPasutRealizsanemts = nullptr;
    // Procurement planning
    QComboBox* cmbSagadePlanNodala = nullptr;
    QCheckBox* chkSagadePlan = nullptr;
    // Forecasting
    QLineEdit *shPasPalielinProc = nullptr, *shArtikNrPrognoz = nullptr;
    std::array<QDateEdit*, 6> dtProgn_no{}, dtProgn_lidz{};
    ui::RadioGroup *rdPrognRadit = nullptr, *rdPrPrognozAtskForma = nullptr;
    // Turnover structure
    QDateEdit *dtApgrStrukt1_no = nullptr, *dtApgrStrukt1_lidz = nullptr;
    // Turnover by goods, groups and departments
    ui::RadioGroup *rdApgrDetalizacija = nullptr, *rdApgrSummasDaudzums = nullptr;
    // Client gross profit
    QComboBox* cmb3PapGrupa = nullptr;
    ui::RadioGroup* rdKlientuSpecFiltrs = nullptr;
    // Sales and gross profit
    ui::RadioGroup* rdPardBruttoDati = nullptr;
    // Retail chains
    ui::RadioGroup *rdVeikTikluAtskVeids = nullptr, *rdVeikTikliApstiprin = nullptr;

    // The selection button and the report button of each tab, in tab order.
    std::array<QPushButton*, 10> AtlasesPogas{}, AtskaisuPogas{};

    // The tab's selection instance, prepared as showing the tab does.
    TAtlaseAtsk* TabasAtlase(int tabas);
    void LappusesChange(int tabas);
    void AtlaseClick(int tabas);

    void rdPrecKlGrupVeidsClick();
    void rdRealizPrecKlGrupFormaClick();
    void rdRealizAtlikAtskVeidsClick();
    void btPrintRealizZovadeKlientuGrupasClick();
    void btPrintRealizUnAtlikumiPrecuGrupasClick();
    void btPrintApgrStrukturaClick();
    void btPrintKlientuBrutoClick();
    void btPrintVeikTikluAtskClick();

    // The report form of the tab's current choice; none while the program does not have it.
    std::optional<DrukasFormasVards> TabasForma(int tabas) const;
    // Enables each report button whose tab can run its current choice.
    void IespejotAtskaites();

protected:
    void created() override;

private:
    QWidget* lapa(int tabas);
    void aizpilditNodalas();
    void aizpilditPapGrupas();
};

extern TAtskSpecStatistika* AtskSpecStatistika;
// Gets or creates the hub (not shown).
// `sesija`: the session of the registry that registers the hub (LoguRegistrs::Sesija).
TAtskSpecStatistika* GetAtskSpecStatistika(QWidget* owner, SesijasVidesAvots sesija);
