/*
 * Runs a hub window of fifteen report tabs: it builds the option widgets, checks what the user
 * chose and hands the choices to a report form that is then shown. Constant tables tie tab numbers
 * and radio button positions to forms, titles and checks, so a position is the key that the
 * handlers work with. The constructor builds the pages first, then fills lists, ties widgets to
 * registry options and sets default dates. A report handler typically reads its kind, refuses bad
 * input, gets the tab's selection through TabasAtlase, gets a form through Forma, fills it with
 * conditions, options, period and title, and calls Skatit. Lists and rates that can change in the
 * database are reloaded when their tab is shown, through LappusesChange.
 */
#include "reports/atskzovade/AtskZovadeForm.h"
#include "platform/core/Clock.h"

#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Fword.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "reports/atskzovade/AtskZovadeDati.h"
#include "reports/ramis/HubaVadikli.h"
#include "reports/ramis/IepirkumaCenuParbaude.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

// The hub currently open, or null. GetAtskZovade hands it to ui::getOrCreate, and the destructor
// clears it so that no pointer to a destroyed window stays behind.
TAtskZovade* AtskZovade = nullptr;

namespace {

// Fallback for the shZimjuSkaits label when the registry gives too short a text. It holds 35
// characters, so it passes the constructor's own test for at least 20. The letters are UTF-8,
// which is why it is read with fromUtf8.
const char* const PrecuVeidiTeksts = "Pārdošanas cenas formāts : 0.000000";

// A tab: its selection instance and the pages its selection button shows. `neSlept`: the button shows
// the pages on top of those left visible before (two tabs do).
struct TabasApraksts {
    // The first becomes the page's name in VeidotHubaLapu, the second is the caption on the tab,
    // decoded from UTF-8.
    const char *vards, *virsraksts;
    // Function that gives this tab's own selection instance. The number in its name is not the
    // tab's index: tab 9 uses RaditAtlaseAtsk10, while tab 10 uses RaditAtlaseAtsk12.
    AtlasesPieeja atlase;
    const char* poga;
    bool neSlept;
    // Pointers to members, not to widgets: the table is constant, and the pages belong to a
    // selection instance known only when the button is pressed. AtlaseClick joins the two with
    // a->*lapa.
    std::vector<QWidget * TAtlaseAtsk::*> lapas;
};

using A = TAtlaseAtsk;
// The row number is the tab number. The constructor's page list follows the same order, and
// handlers use the numbers as literals, such as TabasAtlase(7) for minimum balances or
// AtskaisuPogas[11] for packaging tax. Moving a row means changing all of these together.
const TabasApraksts Tabas[15] = {
    {"ApgrAtskaite",
     "Apgrozījuma atskaites",
     RaditAtlaseAtsk,
     "btAtlaseApgrAtsk",
     false,
     {&A::Nodalas, &A::PrecuGrupas, &A::Klienti, &A::Zovade}},
    {"Kartina",
     "Preču kartiņas",
     RaditAtlaseAtsk2,
     "btAtlasePrecuKartinas",
     false,
     {&A::Nodalas, &A::PrecuGrupas, &A::Klienti, &A::Zovade}},
    {"PrecuSaraksts",
     "Preču saraksts",
     RaditAtlaseAtsk3,
     "btAtlasePrecuSaraksts",
     false,
     {&A::Nodalas, &A::PrecuGrupas, &A::Klienti, &A::Zovade}},
    {"InvSalidzAkts",
     "Inv. salīdzināšanas akts",
     RaditAtlaseAtsk4,
     "btAtlaseInvSal",
     false,
     {&A::Klienti, &A::PrecuGrupas, &A::Zovade}},
    {"RealizPrecgrup",
     "Realiz.par precēm un grupām",
     RaditAtlaseAtsk5,
     "BitBtn19",
     true,
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade, &A::Agenti, &A::KlientuGrupas, &A::Klienti}},
    {"InvAkts",
     "Invent.akts / Atlikumi",
     RaditAtlaseAtsk6,
     "btAtlaseInvAkts",
     true,
     {&A::Nodalas, &A::PrecuGrupas, &A::Klienti, &A::Zovade}},
    {"tabPiecenBruto",
     "Piecen./Brutto peļņa",
     RaditAtlaseAtsk7,
     "btBruttoAtlase",
     false,
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade, &A::Klienti, &A::tabKlStrukturv, &A::KlientuGrupas,
      &A::Agenti}},
    {"MinAtlik",
     "Minim.atlikumi",
     RaditAtlaseAtsk8,
     "BitBtn16",
     false,
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade, &A::Klienti}},
    {"SertPage",
     "Sertifikāti",
     RaditAtlaseAtsk9,
     "btAtlaseSertif",
     false,
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade}},
    {"tabCenuLapas",
     "Cenu lapas",
     RaditAtlaseAtsk10,
     "btAtlaseCenuLapas",
     false,
     {&A::Nodalas, &A::PrecuGrupas, &A::Klienti, &A::Zovade}},
    {"AkcijuPage",
     "Akciju atskaites",
     RaditAtlaseAtsk12,
     "BitBtn25",
     false,
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade}},
    {"TabSheet2",
     "Iepak.nodoklis",
     RaditAtlaseAtsk13,
     "BitBtn24",
     false,
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade}},
    {"tabZovadeABC",
     "Preču ABC / 3 D /Pārdošanas atskaite",
     RaditAtlaseAtsk14,
     "BitBtn28",
     false,
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade, &A::Klienti, &A::KlientuGrupas, &A::KlientuPapGrupas,
      &A::Agenti}},
    {"tabParvietotasZovade",
     "Pārvietotās zovade",
     RaditAtlaseAtsk15,
     "btParvPreceAtlase",
     false,
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade}},
    {"tabPrecuPietiekamiba",
     "Preču pietiekamība",
     RaditAtlaseAtsk16,
     "btAtlasePrecuPietiekamiba",
     false,
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade, &A::Klienti, &A::KlientuGrupas}},
};

// Decides which options btAtskApgrozAtskClick hands over. Zurnala goes without the price, VAT and
// smoothing options; Akta goes without the two zero-turnover options and takes only the end date
// of the period; Pilna gets both sets and the whole period.
enum class Kopa { Pilna, Zurnala, Akta };

// A turnover kind: its form (none: not in the program yet), what it is handed, its title.
struct ApgrVeids {
    const char* virsraksts;
    // When empty, the kind's radio button is disabled and the report handler returns without doing
    // anything.
    std::optional<DrukasFormasVards> forma;
    Kopa kopa;
    // When true, the promotion choice is read and passed to the form on each run.
    bool akcijas;
    // The mode tells apart kinds that share PrApgrIzversta: 1 is the expanded form itself, 2 by
    // goods group, 3 by supplier, 4 by department. The unit matters next to mode 1: 0 plain, 1
    // litres or kilograms, 2 gross weight.
    int rezims, vieniba; // the expanded form's mode and unit; 0: not that form
    int pvnAvots;        // the act form's VAT source; -1: not that form
    // Translation key and default text of the title. A null key means that no title is handed to
    // the form, as for the alcohol turnover.
    const char *atslega, *teksts;
    // When true, the title gets two endings: the price kind and whether VAT is included.
    bool galotnes;
};

// The row number equals the radio button's position and the k tested in AtskVeidsClick, where for
// example 6 and 13 are the act forms and 14 the form with an additional department. Inserting a
// row in the middle shifts those numbers.
const ApgrVeids ApgrVeidi[15] = {
    {"Izvērstā forma", DrukasFormasVards("PrApgrIzversta"), Kopa::Pilna, true, 1, 0, -1, "ApgrozAtskH3",
     "APGROZĪJUMA ATSKAITE (IZVĒRSTĀ FORMA)", true},
    {"Atlikumu žurnāls", DrukasFormasVards("PrApgrAtlikZurn"), Kopa::Zurnala, false, 0, 0, -1, "ApgrozAtskH7",
     "APGROZĪJUMA ATSKAITE (ATLIKUMU ŽURNĀLA FORMA)", false},
    {"Summārā forma", DrukasFormasVards("PrApgrSummara"), Kopa::Pilna, false, 0, 0, -1, "ApgrozAtskH8",
     "APGROZĪJUMA ATSKAITE (SUMMĀRĀ FORMA)", true},
    {"Summāri par preču grupām", DrukasFormasVards("PrApgrIzversta"), Kopa::Pilna, true, 2, 0, -1,
     "ApgrozAtskH7_1", "APGROZĪJUMA ATSKAITE (SUMMĀRI PAR GRUPĀM)", true},
    {"Summāri par piegādātājiem", DrukasFormasVards("PrApgrIzversta"), Kopa::Pilna, true, 3, 0, -1,
     "ApgrozAtskH8_1", "APGROZĪJUMA ATSKAITE (SUMMĀRI PAR KLIENTIEM)", true},
    {"Summāri par nodaļu/noliktavu", DrukasFormasVards("PrApgrIzversta"), Kopa::Pilna, true, 4, 0, -1,
     "ApgrozAtskH9", "APGROZĪJUMA ATSKAITE (SUMMĀRI PAR NODAĻĀM)", true},
    {"Inventarizācijas akta forma", DrukasFormasVards("PrApgrInvAkts"), Kopa::Akta, false, 0, 0, 0,
     "ApgrozAtskH11", "INVENTARIZĀCIJAS AKTS (apgr. atskaites forma PVN no dokumeta) uz", true},
    {"Izvērstā forma ar litrāžu", DrukasFormasVards("PrApgrIzversta"), Kopa::Pilna, true, 1, 1, -1,
     "ApgrozAtskH1", "APGROZĪJUMA ATSKAITE (IZVĒRSTĀ FORMA AR LITRĀŽU/KG)", true},
    {"Atlik.žurnāls ar savilkumu pa artikuliem", DrukasFormasVards("PrApgrAtlikZurn2"), Kopa::Zurnala, false,
     0, 0, -1, "ApgrozAtskH12", "APGROZĪJUMA ATSKAITE (ATLIKUMU ŽURNĀLA FORMA 2)", false},
    {"Alus aprite vairumtirdzniecībā", DrukasFormasVards("PrAlusAprite"), Kopa::Zurnala, false, 0, 0, -1,
     "ApgrozAtskH13", "Pārskats par alus apriti vairumtirdzniecībā", false},
    {"Tabakas aprite vairumtirdzniecībā", DrukasFormasVards("PrTabakasAprite"), Kopa::Zurnala, false, 0, 0,
     -1, "ApgrozAtskH14", "Pārskats par tabakas izstrādājumu apriti vairumtirdzniecībā", false},
    {"Izvērstā forma ar BRUTTO", DrukasFormasVards("PrApgrIzversta"), Kopa::Pilna, true, 1, 2, -1,
     "ApgrozAtskH2", "APGROZĪJUMA ATSKAITE (IZVĒRSTĀ FORMA AR BRUTTO SVARU)", true},
    {"Alkohola aprite vairumtirdzniecībā", DrukasFormasVards("PrAlkoholaAprite"), Kopa::Zurnala, false, 0, 0,
     -1, nullptr, nullptr, false},
    {"Inv. akta forma - PVN no preču kartiņas", DrukasFormasVards("PrApgrInvAkts"), Kopa::Akta, false, 0, 0,
     1, "ApgrozAtskH10", "INVENTARIZĀCIJAS AKTS (apgr. atskaites forma PVN no kartiņas) uz", true},
    {"Izvērstā forma ar papildus atlikumu", DrukasFormasVards("PrApgrArPapNodalu"), Kopa::Pilna, false, 0, 0,
     -1, "ApgrozAtskH15", "APGROZĪJUMA ATSKAITE IZVĒRSTĀ FORMA AR PAPILDUS NODAĻAS ATLIKUMU", true},
};

// A balances kind: its checks in order (D department, Q several departments, P price number, L price
// list mode, R purchase-price right, C compared department) and its form (none: not in the program yet).
struct InvVeids {
    const char* teksts;
    // Read from left to right, and the first failed check ends the report. "RDP" tests the
    // purchase-price right, then the department, then the price number. An empty string means the
    // report starts with no checks.
    const char* parbaudes;
    std::optional<DrukasFormasVards> forma;
};

// The current balances to a word-processor template: a document of the hub's own, no report form.
constexpr int TekAtlikDocVeids = 14;

// The row number is the kind k used in the Starp lists and in the title switch, so a row inserted
// in the middle would change the meaning of all later numbers. Several kinds share a form: 0, 1,
// 2, 7 and 15 open PrInvAkts, which is told k as AtskaitesVeids.
const InvVeids InvVeidi[20] = {
    {"Pārdošanas cenās ar PVN                                Cena Nr :", "DQL",
     DrukasFormasVards("PrInvAkts")},
    {"Pēdējās iepirkuma cenās bez PVN", "DQLR", DrukasFormasVards("PrInvAkts")},
    {"Pēdējās iepirkuma cenās ar PVN ", "DQLR", DrukasFormasVards("PrInvAkts")},
    {"Atlikumi par nodaļām/Noliktavām", "", DrukasFormasVards("PrAtlikumiPaNodalam")},
    {"Pasīvās zovade                           Nav realizētas(dienas) :", "D",
     DrukasFormasVards("PrPasivPrec")},
    {"Atlikumi ar rezervēto", "DP", DrukasFormasVards("PrAtlikUnRezervets")},
    {"Atlikumi un realizēts par nodaļām/Noliktavām", "C", DrukasFormasVards("PrAtlikumiUnRealizPaNodalam")},
    {"Tekošie atlikumi pārdošanas cenās ar PVN", "DQL", DrukasFormasVards("PrInvAkts")},
    {"Tekošie atlikumi pārd. un iep. cenās ar PVN", "RDP", DrukasFormasVards("PrInvAktsIepPard")},
    {"Tekošie atlikumi pārd. un iep. cenās bez PVN", "RDP", DrukasFormasVards("PrInvAktsIepPard")},
    {"Atlikumi ar sadal. pa iepirkuma cenām bez PVN", "RDQ", DrukasFormasVards("PrInvAktsSadalIepCen")},
    {"Pasīvās zovade-Nav saņ.un realiz.(dienas) :", "D", DrukasFormasVards("PrPasivPrec")},
    {"Nelikvīdi par nodaļām", "", DrukasFormasVards("PrNelikvidiCrastel")},
    {"Atlikumi ar Skaitu kastē", "D", DrukasFormasVards("PrInvAktsSkKaste")},
    {"Tekošie atlikumi ar šablonu TekAtlik.doc", "P", std::nullopt},
    {"3. iepirkuma papildcenās", "DQL", DrukasFormasVards("PrInvAkts")},
    {"Preču grupu limiti iep.cenās bez PVN", "", DrukasFormasVards("PrPrecuGrupuLimiti")},
    {"Preču grupu limiti iep.cenās pa nodaļām", "", DrukasFormasVards("PrPrecuGrLimitiNodalas")},
    {"Preču grupas, tek.atlik.pēd.iep.cenās ar PVN", "DQLR", DrukasFormasVards("PrAtlikumiPrGrupasTek")},
    {"Pr.grupas, tek.atlik.pēd.iep.c. ar PVN - arī 0 atl.", "DQLR",
     DrukasFormasVards("PrAtlikumiPrGrupasTek")},
};

// A minimum balances kind: its form (none: not in the program yet) and its title.
struct MinAtlVeids {
    std::optional<DrukasFormasVards> forma;
    const char *atslega, *teksts;
};
// Rows match the positions in rdMinAtlikumi. Rows 1 and 2 have the same form and title; the form
// learns which one was chosen from the AtskaitesVeids option.
const MinAtlVeids MinAtlVeidi[4] = {
    {DrukasFormasVards("PrMinAtl"), "MinAtlikH1", "PREČU MINIMĀLO ATLIKUMU ATSKAITE (vienk.veids) UZ"},
    {DrukasFormasVards("PrMinAtlPaNodalam"), "MinAtlikH2",
     "PREČU MINIMĀLO ATLIKUMU ATSKAITE AR SADALĪJUMU PA NODAĻĀM UZ"},
    {DrukasFormasVards("PrMinAtlPaNodalam"), "MinAtlikH2",
     "PREČU MINIMĀLO ATLIKUMU ATSKAITE AR SADALĪJUMU PA NODAĻĀM UZ"},
    {DrukasFormasVards("PrMinAtlOmberlin"), "MinAtlikH3",
     "PREČU MINIMĀLIE ATLIKUMI AR CENTRĀLO NODAĻU UN 3 PAPILDNODAĻĀM UZ"},
};

// The certificates' forms (balances, card) and the promotions' form, when they are in the program.
const std::optional<DrukasFormasVards> SertifikatuFormas[2] = {DrukasFormasVards("PrSertAtlikumi"),
                                                               DrukasFormasVards("PrSertifKartina")};
// If this is empty, BitBtn26 stays disabled and BitBtn26Click returns at once.
const std::optional<DrukasFormasVards> AkcijuForma = DrukasFormasVards("PrAkcijas");
// The packaging tax forms by the report kind: totals, per goods item.
const std::optional<DrukasFormasVards> IepakojumaFormas[2] = {DrukasFormasVards("PrIepakojums"),
                                                              DrukasFormasVards("PrIepakojumsArDalijumu")};

// The sufficiency report's form, when it is in the program.
const std::optional<DrukasFormasVards> PrecuPietiekamibasForma = DrukasFormasVards("PrPrecuPietiekamiba");

// True when k is in the list. A radio group with nothing chosen gives -1, which is in none of the
// lists used here, so it switches options off.
bool Starp(int k, std::initializer_list<int> veidi) {
    return std::find(veidi.begin(), veidi.end(), k) != veidi.end();
}

} // namespace

// The base class receives the hub's name and registry branch, and the session source is moved into
// it. The body must therefore use Sesija() and never the emptied parameter.
TAtskZovade::TAtskZovade(QWidget* owner, SesijasVidesAvots sesija)
    : TAtskHubs(owner, QStringLiteral("AtskZovade"), reg::root() + QStringLiteral("\\AtskZovade"),
                std::move(sesija)) {
    setWindowTitle(QStringLiteral("Atskaites par precēm"));
    auto* v = new QVBoxLayout(this);
    Lappuses = new QTabWidget(this);
    Lappuses->setObjectName(QStringLiteral("Lappuses"));
    v->addWidget(Lappuses, 1);
    auto* apaksa = new QHBoxLayout;
    // The period block and the close button are only placed here, not created; they are shared by
    // the tabs, so they sit below the tab widget.
    apaksa->addWidget(LaikaPeriods);
    apaksa->addStretch(1);
    apaksa->addWidget(btClose);
    v->addLayout(apaksa);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    v->addWidget(StatusBar1);

    // Addresses of the page members, in the same order as Tabas. If the orders differed, a member
    // would point at a page with another tab's caption and buttons.
    QWidget** lapas[15] = {&ApgrAtskaite,
                           &Kartina,
                           &PrecuSaraksts,
                           &InvSalidzAkts,
                           &RealizPrecgrup,
                           &InvAkts,
                           &tabPiecenBruto,
                           &MinAtlik,
                           &SertPage,
                           &tabCenuLapas,
                           &AkcijuPage,
                           &TabSheet2,
                           &tabZovadeABC,
                           &tabParvietotasZovade,
                           &tabPrecuPietiekamiba};
    // This must run before any page is filled: lapa also stores each tab's selection and report
    // buttons in AtlasesPogas and AtskaisuPogas, which the code below reads by number.
    for (int i = 0; i < 15; ++i)
        *lapas[i] = lapa(i, Tabas[i].vards, Tabas[i].virsraksts);

    // Turnover
    {
        auto* g = opcijas(ApgrAtskaite);
        QStringList veidi;
        // The captions come from the table itself, so the chosen item's index can be used directly
        // as an index into ApgrVeidi.
        for (const ApgrVeids& k : ApgrVeidi)
            veidi << QString::fromUtf8(k.virsraksts);
        // Position 0 is purchase prices and 1 is sales prices. The handlers test these numbers,
        // among them the check of the right to see purchase prices.
        CenuVeids =
            Radio(ApgrAtskaite, "CenuVeids",
                  "Cenu veids :", {QStringLiteral("Iepirkuma cenas"), QStringLiteral("Pārdošanas cenas")});
        AtskVeids = Radio(ApgrAtskaite, "AtskVeids", "Atskaites forma :", veidi);
        PVN = Radio(ApgrAtskaite, "PVN", "PVN", {QStringLiteral("Ar PVN"), QStringLiteral("Bez PVN")});
        chkAproksim = Karogs(ApgrAtskaite, "chkAproksim", "Pārd. cenām veikt izlīdzinošos pārrēķinus");
        // CenuVeidsClick enables it once sales prices are chosen.
        chkAproksim->setEnabled(false);
        shTikai0apgr = Karogs(ApgrAtskaite, "shTikai0apgr", "Drukāt tikai ar 0 apgrozījumu");
        shAr0nedrukat = Karogs(ApgrAtskaite, "shAr0nedrukat", "Ar 0 apgrozījumu un atlikumu nedrukāt");
        rdApgrKlientFlag = Radio(ApgrAtskaite, "rdApgrKlientFlag", "Klientu atlase attiecas uz :",
                                 {QStringLiteral("Preču sarakstu (klasifikatoru)"),
                                  QStringLiteral("Piegādāt. (ne uz sāk.un beigu atlik.)"),
                                  QStringLiteral("Pircējiem (ne uz sāk.un beigu atlik.)")});
        // This group serves a second tab too: nodotNodaluVeidam reads it for the group limits,
        // kinds 16 and 17 of the balances tab.
        rdApstApgrAtsk = Radio(ApgrAtskaite, "rdApstApgrAtsk", "Apstiprināšana :", Apstiprinasana());
        chkDaudzumsAr5Zimem = Karogs(ApgrAtskaite, "chkDaudzumsAr5Zimem", "Daudzums ar 5 zīmēm aiz komata");
        cmbApgrArtNr = Saraksts(ApgrAtskaite, "cmbApgrArtNr");
        // The report gets the item's text and not its index, so the first item is passed as "1"
        // and not as 0.
        for (int i = 1; i <= 6; ++i)
            cmbApgrArtNr->addItem(QString::number(i));
        cmbApgrPapildNodala = Saraksts(ApgrAtskaite, "cmbApgrPapildNodala");
        // AtskVeidsClick enables it for kind 14 alone, the one whose form takes an additional
        // department.
        cmbApgrPapildNodala->setEnabled(false);
        auto* lbArt = new QLabel(QStringLiteral("Artikula numurs atskaitē"), ApgrAtskaite);
        lbArt->setBuddy(cmbApgrArtNr);
        auto* lbPap = new QLabel(QStringLiteral("Papildnodaļa"), ApgrAtskaite);
        lbPap->setBuddy(cmbApgrPapildNodala);
        btAkcijuAtlase = Poga(ApgrAtskaite, "btAkcijuAtlase", "Akciju atlase");
        btKomentInvAkts = Poga(ApgrAtskaite, "btKomentInvAkts", "Komentārs pie inv. akta");

        auto* kreisa = new QVBoxLayout;
        kreisa->addWidget(CenuVeids);
        kreisa->addWidget(PVN);
        kreisa->addWidget(rdApstApgrAtsk);
        kreisa->addWidget(rdApgrKlientFlag);
        kreisa->addStretch(1);
        auto* laba = new QVBoxLayout;
        // The casts give the braced list one element type; with mixed pointer types the compiler
        // could not deduce it for the loop.
        for (QWidget* w : {static_cast<QWidget*>(chkAproksim), static_cast<QWidget*>(shTikai0apgr),
                           static_cast<QWidget*>(shAr0nedrukat), static_cast<QWidget*>(chkDaudzumsAr5Zimem),
                           static_cast<QWidget*>(lbArt), static_cast<QWidget*>(cmbApgrArtNr),
                           static_cast<QWidget*>(lbPap), static_cast<QWidget*>(cmbApgrPapildNodala),
                           static_cast<QWidget*>(btAkcijuAtlase), static_cast<QWidget*>(btKomentInvAkts)})
            laba->addWidget(w);
        laba->addStretch(1);
        g->addLayout(kreisa, 0, 0);
        g->addWidget(AtskVeids, 0, 1);
        g->addLayout(laba, 0, 2);

        // a kind whose form the program does not have stays disabled
        const QList<QRadioButton*> pogas = AtskVeids->findChildren<QRadioButton*>();
        // Buttons and table rows are matched by position, so the buttons must be found in the
        // order of the captions. The second limit keeps the loop inside the list if fewer buttons
        // are found.
        for (int i = 0; i < 15 && i < pogas.size(); ++i)
            pogas[i]->setEnabled(ApgrVeidi[i].forma.has_value());

        // The callback is assigned and not connected, so a later assignment to the same group
        // would replace this one.
        CenuVeids->clicked = [this](int) { CenuVeidsClick(); };
        AtskVeids->clicked = [this](int) { AtskVeidsClick(); };
        connect(btAkcijuAtlase, &QPushButton::clicked, this, [this] { btAkcijuAtlaseClick(); });
        connect(btKomentInvAkts, &QPushButton::clicked, this, [this] { btKomentInvAktsClick(); });
        btAtskApgrozAtsk = AtskaisuPogas[0];
        btAtskApgrozAtsk->setObjectName(QStringLiteral("btAtskApgrozAtsk"));
        btAtlaseApgrAtsk = AtlasesPogas[0];
        connect(btAtskApgrozAtsk, &QPushButton::clicked, this, [this] { btAtskApgrozAtskClick(); });
        // lapa leaves the report button disabled. Here it can be enabled for good, since kinds
        // without a form are already barred one by one in the radio group.
        btAtskApgrozAtsk->setEnabled(true);
    }

    // The options of the other tabs that the registry keeps; their reports come with their tabs.
    auto ieliktTaba = [](QWidget* taba, std::initializer_list<QWidget*> w) {
        // The lambda captures nothing, so opcijas has to stay a static member. The widgets go into
        // one column in list order, and the stretch pushes them to the top.
        auto* g = opcijas(taba);
        auto* kolonna = new QVBoxLayout;
        for (QWidget* x : w)
            kolonna->addWidget(x);
        kolonna->addStretch(1);
        g->addLayout(kolonna, 0, 0);
    };
    // The methods that build the tabs have to finish before the lists, registry options and dates
    // further down, which use the widgets they create.
    veidotKartinu();
    veidotPrecuSarakstu();

    veidotRealizaciju();

    veidotInvAktu();
    veidotInvSalidzinasanu();
    veidotIepakojumu();

    veidotBrutto();

    // The positions are the k of SpMinAtl: 2 is the kind that may be sent by e-mail, and 3 needs
    // the central warehouse and one to three departments.
    rdMinAtlikumi =
        Radio(MinAtlik, "rdMinAtlikumi", "Atskaites veids",
              {QStringLiteral("Vienkāršais veids"), QStringLiteral("Ar sadalījumu pa struktūrvienībām"),
               QStringLiteral("Ar sadalījumu pa struktūrvienībām, realizāciju un trūkstošo"),
               QStringLiteral("Ar centrālo noliktavu un 3 nodaļām")});
    auto* lbArtMin = new QLabel(QStringLiteral("Artikula numurs"), MinAtlik);
    // Starts as "1" and may be replaced by the registry option ArtikNrMinAtl. It is free text, so
    // SpMinAtl checks it before each report.
    shArtikNrMinAtl = new QLineEdit(QStringLiteral("1"), MinAtlik);
    shArtikNrMinAtl->setObjectName(QStringLiteral("shArtikNrMinAtl"));
    lbArtMin->setBuddy(shArtikNrMinAtl);
    auto* lbCentr = new QLabel(QStringLiteral("Centrālā nolikt. :"), MinAtlik);
    cmbMinAtlCentrNoliktava = Saraksts(MinAtlik, "cmbMinAtlCentrNoliktava");
    lbCentr->setBuddy(cmbMinAtlCentrNoliktava);
    chkMinimumiEmail = Karogs(MinAtlik, "chkMinimumiEmail", "Sūtīt arī uz e-mail");
    chkMinimumiEmail->setEnabled(false);
    ieliktTaba(MinAtlik, {rdMinAtlikumi, chkMinimumiEmail, lbArtMin, shArtikNrMinAtl, lbCentr,
                          cmbMinAtlCentrNoliktava});
    rdMinAtlikumi->clicked = [this](int) { rdMinAtlikumiClick(); };
    btAtskMinAtlikumi = AtskaisuPogas[7];
    btAtskMinAtlikumi->setObjectName(QStringLiteral("btAtskMinAtlikumi"));
    connect(btAtskMinAtlikumi, &QPushButton::clicked, this, [this] { SpMinAtl(); });
    {
        // the kinds whose forms are in the program; the button acts when the chosen one is
        const QList<QRadioButton*> pogas = rdMinAtlikumi->findChildren<QRadioButton*>();
        for (int i = 0; i < 4 && i < pogas.size(); ++i)
            pogas[i]->setEnabled(MinAtlVeidi[i].forma.has_value());
        // rdMinAtlikumiClick runs only when the user clicks, so the button's first state is set
        // here by hand for item 0.
        btAtskMinAtlikumi->setEnabled(MinAtlVeidi[0].forma.has_value());
    }

    veidotSertifikatus();

    veidotCenuLapas();

    // The second item makes BitBtn26Click pass DatumiNoDokumenta as true, so the period applies to
    // the date the document was entered and not to the promotion's own period.
    rdAkcijuDatumuAtlase =
        Radio(AkcijuPage, "rdAkcijuDatumuAtlase", "Datumu atlase",
              {QStringLiteral("Datumu atlase attiecas uz akciju darbības periodu"),
               QStringLiteral("Datumu atlase attiecas uz akciju dokumenta ievada datumu")});
    ieliktTaba(AkcijuPage, {rdAkcijuDatumuAtlase});
    BitBtn26 = AtskaisuPogas[10];
    BitBtn26->setObjectName(QStringLiteral("BitBtn26"));
    BitBtn26->setEnabled(AkcijuForma.has_value());
    connect(BitBtn26, &QPushButton::clicked, this, [this] { BitBtn26Click(); });

    veidotABC();
    veidotParvietotas();

    // The item's index is passed to the form as KartosanasSeciba, so the order of these captions
    // is part of what the form expects.
    rdPrecuPietiekamiba =
        Radio(tabPrecuPietiekamiba, "rdPrecuPietiekamiba", "Kārtošanas veids",
              {QStringLiteral("Zovade artikuls"), QStringLiteral("Zovade nosaukums"),
               QStringLiteral("Zovade atlikums"), QStringLiteral("Zovade pietiekamība nedēļām")});
    chkZovadePietiekamibaTikaiArAtlik =
        Karogs(tabPrecuPietiekamiba, "chkZovadePietiekamibaTikaiArAtlik", "Tikai zovade ar atlikumiem");
    ieliktTaba(tabPrecuPietiekamiba, {rdPrecuPietiekamiba, chkZovadePietiekamibaTikaiArAtlik});
    btAtskPrecuPietiekamiba = AtskaisuPogas[14];
    btAtskPrecuPietiekamiba->setObjectName(QStringLiteral("btAtskPrecuPietiekamiba"));
    btAtskPrecuPietiekamiba->setEnabled(PrecuPietiekamibasForma.has_value());
    connect(btAtskPrecuPietiekamiba, &QPushButton::clicked, this, [this] { btAtskPrecuPietiekamibaClick(); });

    // The list copies the pointers as they are now, so it can be filled only after the methods
    // above have created all five groups.
    ApstiprinasanasGrupas = {rdApstApgrAtsk, BruttoApstiprin, rdApstPrKartina, RealizPrecGrupApstiprin,
                             rdApstInvAkts};

    // FormCreate: the lookup keys, the registry, the price format, the dates
    aizpilditNodalas(cmbMinAtlCentrNoliktava);
    // Key 0 is used as "no department" in this hub. The list is filled and set first, and the
    // stored key is read from the registry later.
    IestatitLookupAtslegu(cmbMinAtlCentrNoliktava, 0);
    // The client's key travels as the item's data and the name as its text, so a chosen client can
    // be looked up by key although the list is sorted by name.
    db::Query kl(*Sesija().c,
                 QStringLiteral("SELECT N_KLIENT.ISN, N_KLIENT.GNOS FROM N_KLIENT ORDER BY N_KLIENT.GNOS"));
    for (kl.open(); !kl.eof(); kl.next())
        cmbCenuLapaKlient->addItem(kl.field(1).asString(), kl.field(0).asInt());
    IestatitLookupAtslegu(cmbCenuLapaKlient, 1);

    // Each of these calls ties a registry option to a widget. The ties have to be complete, and
    // the widgets built, before LasitOpcijas reads the values.
    OpcijaKarogs(QStringLiteral("NeraditAtlik"), chkKartAtlikumi);
    OpcijaKarogs(QStringLiteral("KartinaKlPircejs"), chkKartinaKlPircejs);
    OpcijaKarogs(QStringLiteral("InvBezProceduras"), chkInvBezProceduras);
    OpcijaTeksts(QStringLiteral("ArtikNrMinAtl"), shArtikNrMinAtl);
    OpcijaKarogs(QStringLiteral("AtlSalidzTekatlik"), chkAtlSalidzTekatlik);
    OpcijaKarogs(QStringLiteral("PrecSarNeradAtlik"), chkPrecSarNeradAtlik);
    OpcijaIndekss(QStringLiteral("BrutoAgentaFlag"), rdBrutoAgentaVeids);
    OpcijaKarogs(QStringLiteral("DaudzumsAr5Zimem"), chkDaudzumsAr5Zimem);
    OpcijaEtikete(QStringLiteral("PardCenuZimjuSkaits"), shZimjuSkaits);
    OpcijaAtslega(QStringLiteral("MinAtlCentrIsnodala"), cmbMinAtlCentrNoliktava);
    OpcijaKarogs(QStringLiteral("ABCKlientsPiegadatajs"), chkABCKlientsPiegadatajs);
    LasitOpcijas();
    // An empty or cut label text is replaced with the whole default. This must follow
    // LasitOpcijas, since a stored value would otherwise overwrite the default.
    if (shZimjuSkaits->text().size() < 20) shZimjuSkaits->setText(QString::fromUtf8(PrecuVeidiTeksts));

    // The date is read once, so the default ranges below all rest on the same day even if midnight
    // passes while the window is being built.
    const QDate sodien = core::today();
    // The last day comes from daysInMonth, so the range ends on the 28th or 29th in February and
    // on the 30th or 31st in other months.
    const QDate menesaSakums(sodien.year(), sodien.month(), 1),
        menesaBeigas(sodien.year(), sodien.month(), sodien.daysInMonth());
    for (QDateEdit* d : {dtAkticizNo, dtPardAtskRealizNo})
        d->setDate(menesaSakums);
    for (QDateEdit* d : {dtAkticizLidz, dtPardAtskRealizLidz, dtPardAtskPasutLidz})
        d->setDate(menesaBeigas);
    // The orders' range starts at the beginning of the year, unlike the sales range, which covers
    // the current month; both end on the month's last day.
    dtPardAtskPasutNo->setDate(QDate(sodien.year(), 1, 1));
    // The starting range is wide enough to leave out no ordinary expiry date; the user narrows it
    // when needed.
    SertDatumsNo->setDate(QDate(1900, 1, 1));
    SertDatumsLidz->setDate(QDate(3000, 12, 31));

    // The first tab is chosen before currentChanged is connected, so LappusesChange cannot run on
    // a half-built hub. The work it does for the first tab is left to created().
    Lappuses->setCurrentWidget(ApgrAtskaite);
    connect(Lappuses, &QTabWidget::currentChanged, this, [this](int i) { LappusesChange(i); });
    resize(1180, 760);
    // Translation and font come last because they work on the finished window; a widget added
    // after this point would miss both.
    TranslateForm(this);
    UzstaditFontu(this);
}

// The pointer is cleared only if it refers to this very object, so destroying another instance
// does not disconnect the hub that is registered.
TAtskZovade::~TAtskZovade() {
    if (AtskZovade == this) AtskZovade = nullptr;
}

// Gives the grid into which a tab puts its options. The page must contain a QScrollArea named
// "opcijas" whose widget has a QGridLayout: the cast does not check the type and the search result
// is used without a test.
QGridLayout* TAtskZovade::opcijas(QWidget* lapa) {
    return static_cast<QGridLayout*>(
        lapa->findChild<QScrollArea*>(QStringLiteral("opcijas"))->widget()->layout());
}

// Creates one tab page and stores its two buttons under the tab's number. The report button is
// left disabled, and the code that fills the tab renames it, connects it and decides when it may
// be pressed.
QWidget* TAtskZovade::lapa(int tabas, const char* vards, const char* virsraksts) {
    const HubaLapa l = VeidotHubaLapu(Lappuses, vards, Tabas[tabas].poga, "&Atlase/Kārtošana", "btAtskaite");
    QWidget* w = l.lapa;
    AtlasesPogas[tabas] = l.atlase;
    AtskaisuPogas[tabas] = l.atskaite;
    // enabled where the tab's reports are in the program
    AtskaisuPogas[tabas]->setEnabled(false);
    // The tab number is captured by value, because the parameter is gone by the time the button is
    // pressed.
    connect(AtlasesPogas[tabas], &QPushButton::clicked, this, [this, tabas] { AtlaseClick(tabas); });
    // Tabs are appended, so a tab's position equals its number only because the constructor calls
    // this for 0 to 14 in order. LappusesChange relies on that equality.
    Lappuses->addTab(w, QString::fromUtf8(virsraksts));
    return w;
}

// Fills the balances tab. The radio captions come from InvVeidi, so a button's position is the
// kind's number. The last step runs InvAktsVeidsClick to bring the enabled options in line with
// the first choice.
void TAtskZovade::veidotInvAktu() {
    QStringList veidi;
    for (const InvVeids& k : InvVeidi)
        veidi << QString::fromUtf8(k.teksts);
    InvAktsVeids = Radio(InvAkts, "InvAktsVeids", "Atskaites veids :", veidi);
    shCenasNr = new QLineEdit(QStringLiteral("1"), InvAkts);
    shCenasNr->setObjectName(QStringLiteral("shCenasNr"));
    // Days without sales, for kind 4. The next field serves kind 11, which also asks that nothing
    // was received. "0" stands for the period mode.
    shDienasPasiv = new QLineEdit(QStringLiteral("0"), InvAkts);
    shDienasPasiv->setObjectName(QStringLiteral("shDienasPasiv"));
    shDienasPasiv2 = new QLineEdit(QStringLiteral("0"), InvAkts);
    shDienasPasiv2->setObjectName(QStringLiteral("shDienasPasiv2"));
    InvAktNeraditDaudzumu = Karogs(InvAkts, "InvAktNeraditDaudzumu", "Nerādīt daudzumu un summu");
    InvAktNegativAtlik = Karogs(InvAkts, "InvAktNegativAtlik", "Tikai zovade ar negatīvu atlikumu");
    chkInvNeaktZovade = Karogs(InvAkts, "chkInvNeaktZovade", "Tikai 'neaktīvās' zovade");
    rdApstInvAkts = Radio(InvAkts, "rdApstInvAkts", "Apstiprināšana :", Apstiprinasana());
    chkInvBezProceduras =
        Karogs(InvAkts, "chkInvBezProceduras", "Rēķināt kā mazumtirgotājiem ar neoptimizētiem inv.aktiem");
    grpInvAktsNodaluSalidzin = new QGroupBox(QStringLiteral("Nodaļu atlikumu salīdzināšana"), InvAkts);
    grpInvAktsNodaluSalidzin->setObjectName(QStringLiteral("grpInvAktsNodaluSalidzin"));
    auto* salidz = new QVBoxLayout(grpInvAktsNodaluSalidzin);
    auto* lbSalidz = new QLabel(QStringLiteral("Salīdzināt atlikumus ar nodaļu :"), grpInvAktsNodaluSalidzin);
    cmbNodaluSaraksts = Saraksts(grpInvAktsNodaluSalidzin, "cmbNodaluSaraksts");
    lbSalidz->setBuddy(cmbNodaluSaraksts);
    chkNodTikaiNesakrit = Karogs(grpInvAktsNodaluSalidzin, "chkNodTikaiNesakrit", "Parādīt tikai trūkstošos");
    salidz->addWidget(lbSalidz);
    salidz->addWidget(cmbNodaluSaraksts);
    salidz->addWidget(chkNodTikaiNesakrit);
    chkAtlSalidzTekatlik = Karogs(InvAkts, "chkAtlSalidzTekatlik", "Ņemt tekošos atlikumus");
    cmbArtNrInvAkts = Saraksts(InvAkts, "cmbArtNrInvAkts");
    for (int i = 1; i <= 6; ++i)
        cmbArtNrInvAkts->addItem(QString::number(i));
    auto* lbArt = new QLabel(QStringLiteral("Artikula numurs atskaitē"), InvAkts);
    lbArt->setBuddy(cmbArtNrInvAkts);
    auto* lbCena = new QLabel(QStringLiteral("Cena Nr :"), InvAkts);
    lbCena->setBuddy(shCenasNr);
    auto* lbDienas = new QLabel(QStringLiteral("Nav realizētas(dienas) :"), InvAkts);
    lbDienas->setBuddy(shDienasPasiv);
    auto* lbDienas2 = new QLabel(QStringLiteral("Nav saņ.un realiz.(dienas) :"), InvAkts);
    lbDienas2->setBuddy(shDienasPasiv2);

    auto* g = opcijas(InvAkts);
    g->addWidget(InvAktsVeids, 0, 0);
    auto* laba = new QGridLayout;
    laba->addWidget(lbCena, 0, 0);
    laba->addWidget(shCenasNr, 0, 1);
    laba->addWidget(lbDienas, 1, 0);
    laba->addWidget(shDienasPasiv, 1, 1);
    laba->addWidget(lbDienas2, 2, 0);
    laba->addWidget(shDienasPasiv2, 2, 1);
    laba->addWidget(lbArt, 3, 0);
    laba->addWidget(cmbArtNrInvAkts, 3, 1);
    // Rows 0 to 3 hold the labelled fields. The seven widgets below take rows 4 to 10, both
    // columns wide, and the stretch then falls on row 11.
    int r = 4;
    for (QWidget* w : std::initializer_list<QWidget*>{
             InvAktNeraditDaudzumu, InvAktNegativAtlik, chkInvNeaktZovade, chkInvBezProceduras,
             chkAtlSalidzTekatlik, rdApstInvAkts, grpInvAktsNodaluSalidzin})
        laba->addWidget(w, r++, 0, 1, 2);
    laba->setRowStretch(r, 1);
    g->addLayout(laba, 0, 1);

    const QList<QRadioButton*> pogas = InvAktsVeids->findChildren<QRadioButton*>();
    // Kind 14 is selectable although its row has no form, since btAtskInvAktsClick sends it to
    // TekAtlikumiDOC instead.
    for (int i = 0; i < 20 && i < pogas.size(); ++i)
        pogas[i]->setEnabled(InvVeidi[i].forma.has_value() || i == TekAtlikDocVeids);
    btAtskInvAkts = AtskaisuPogas[5];
    btAtskInvAkts->setObjectName(QStringLiteral("btAtskInvAkts"));
    btAtskInvAkts->setEnabled(true);
    btAtlaseInvAkts = AtlasesPogas[5];
    InvAktsVeids->clicked = [this](int) { InvAktsVeidsClick(); };
    connect(btAtskInvAkts, &QPushButton::clicked, this, [this] { btAtskInvAktsClick(); });
    // This call touches the check boxes and the comparison group, so it has to stay after all of
    // them have been created.
    InvAktsVeidsClick();
}

// Fills the tab that compares a stocktaking act with the balances. The positions in SalAktsVeids
// pick the form in SpInvSalidzParsk, so captions and that method's form list must keep the same
// order.
void TAtskZovade::veidotInvSalidzinasanu() {
    SalAktsVeids = Radio(InvSalidzAkts, "SalAktsVeids", "Atskaites veids :",
                         {QStringLiteral("Grāmatvedības forma"), QStringLiteral("Neievadītie preču atlikumi"),
                          QStringLiteral("Grāmatv. forma bez optimizācijas"),
                          QStringLiteral("Inventarizācijas kopsavilkums"),
                          QStringLiteral("Inv-salīdzināšanas akts 3D")});
    // The index is passed on as CenuTips. Item 0, sales prices, is the one open to users who may
    // not see purchase prices.
    SalAktsVeidsCenas =
        Radio(InvSalidzAkts, "SalAktsVeidsCenas", "Cenu veids :",
              {QStringLiteral("Pārdošanas cenās ar PVN"), QStringLiteral("Iepirkuma cenās bez PVN"),
               QStringLiteral("Iepirkuma cenās ar PVN"), QStringLiteral("Pēd.iep.cenās bez PVN"),
               QStringLiteral("Pēd.iep.cenās ar PVN"), QStringLiteral("1. jaunā iep.cena")});
    TikaiNesakrit = Karogs(InvSalidzAkts, "TikaiNesakrit", "Tikai nesakrītošos");
    InvSal0Nedr = Karogs(InvSalidzAkts, "InvSal0Nedr", "Ar 0 atlikumu un 0 ievadīto nerādīt");
    chkInvSalidz2Artikulu = Karogs(InvSalidzAkts, "chkInvSalidz2Artikulu", "Artikula ailē - 2. artikulu");
    auto* grpAkts = new QGroupBox(QStringLiteral("Inventarizācijas akts :"), InvSalidzAkts);
    grpAkts->setObjectName(QStringLiteral("grpInvAktaNr"));
    auto* l = new QVBoxLayout(grpAkts);
    cmbInvAktaNr = Saraksts(grpAkts, "cmbInvAktaNr");
    // a number may also be typed
    cmbInvAktaNr->setEditable(true);
    // Room for a whole entry: ten characters of date, a space and up to twenty of number make 31.
    // A typed entry must have the same shape, because SpInvSalidzParsk cuts the text by position.
    cmbInvAktaNr->setMinimumContentsLength(32);
    l->addWidget(cmbInvAktaNr);

    auto* g = opcijas(InvSalidzAkts);
    g->addWidget(SalAktsVeids, 0, 0);
    g->addWidget(SalAktsVeidsCenas, 0, 1);
    auto* laba = new QVBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{TikaiNesakrit, InvSal0Nedr, chkInvSalidz2Artikulu, grpAkts})
        laba->addWidget(w);
    laba->addStretch(1);
    g->addLayout(laba, 0, 2);

    btPrintInvSalidzAkts = AtskaisuPogas[3];
    btPrintInvSalidzAkts->setObjectName(QStringLiteral("btPrintInvSalidzAkts"));
    btPrintInvSalidzAkts->setEnabled(true);
    SalAktsVeids->clicked = [this](int) { SalAktsVeidsClick(); };
    connect(btPrintInvSalidzAkts, &QPushButton::clicked, this, [this] { SpInvSalidzParsk(); });
}

// Fills the packaging tax tab. The rate fields are created empty here; TabSheet2Show puts in the
// stored rates each time the tab is opened.
void TAtskZovade::veidotIepakojumu() {
    auto* likmes = new QGroupBox(QStringLiteral("Nodokļa likmes"), TabSheet2);
    likmes->setObjectName(QStringLiteral("GroupBox5"));
    auto* l = new QGridLayout(likmes);
    const std::pair<const char*, QLineEdit**> laukumi[] = {
        {"Stikls", &shStikls},         {"Plastmasa(polimēri)", &shPlastmasa},
        {"Metāls", &shMetals},         {"Koksne, Papīrs, Kartons", &shPapirs},
        {"Oksis.plastmasas", &shKoks}, {"Polistirols", &shPet}};
    // Object names in the same order as laukumi. One counter, r, is both the index into this list
    // and the grid row, so the two lists must be changed together.
    static const char* const vardi[] = {"shStikls", "shPlastmasa", "shMetals", "shPapirs", "shKoks", "shPet"};
    int r = 0;
    for (const auto& [teksts, lauks] : laukumi) {
        auto* lb = new QLabel(QString::fromUtf8(teksts), likmes);
        *lauks = new QLineEdit(likmes);
        (*lauks)->setObjectName(QString::fromLatin1(vardi[r]));
        lb->setBuddy(*lauks);
        l->addWidget(lb, r, 0);
        l->addWidget(*lauks, r, 1);
        ++r;
    }
    rdIepakPZ = Radio(TabSheet2, "rdIepakPZ", "Pavadzīmju veids",
                      {QStringLiteral("Saņemšanas pavadzīmes"), QStringLiteral("Izrakstīšanas pavadzīmes"),
                       QStringLiteral("Saņemšanas un izrakstīšanas")});
    // The second item makes the report take packaging amounts from the delivery note, passed as
    // NoPavadzimes.
    rdIepakKlasPZ = Radio(TabSheet2, "rdIepakKlasPZ", "Iepakojuma daudzumu ņemt",
                          {QStringLiteral("No preču klasifikatora"), QStringLiteral("No pavadzīmes")});
    rdIepakAtskVeids = Radio(TabSheet2, "rdIepakAtskVeids", "Atskaites veids :",
                             {QStringLiteral("Summārā forma"), QStringLiteral("Ar dalījumu par precēm")});
    auto* g = opcijas(TabSheet2);
    g->addWidget(likmes, 0, 0);
    auto* laba = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{rdIepakPZ, rdIepakKlasPZ, rdIepakAtskVeids})
        laba->addWidget(w);
    laba->addStretch(1);
    g->addLayout(laba, 0, 1);
    btIepakojumaNodoklis = AtskaisuPogas[11];
    btIepakojumaNodoklis->setObjectName(QStringLiteral("btIepakojumaNodoklis"));
    btIepakojumaNodoklis->setEnabled(true);
    connect(btIepakojumaNodoklis, &QPushButton::clicked, this, [this] { btIepakojumaNodoklisClick(); });
}

// Keeps the e-mail option and the report button in line with the chosen kind of minimum balances.
void TAtskZovade::rdMinAtlikumiClick() {
    const int k = rdMinAtlikumi->itemIndex();
    // A disabled check box keeps its tick, and SpMinAtl passes the tick for kind 1 as well as kind
    // 2. Clearing it here stops an e-mail choice made for kind 2 from following the user to kind
    // 1.
    if (k != 2) chkMinimumiEmail->setChecked(false);
    chkMinimumiEmail->setEnabled(k == 2);
    // The test for a negative k comes first, because with nothing chosen the index would be -1 and
    // point outside the table.
    btAtskMinAtlikumi->setEnabled(k >= 0 && MinAtlVeidi[k].forma.has_value());
}

// Makes the minimum balances report. The article number, the kind and the departments are checked
// before a form is requested, so a refusal leaves the forms untouched.
void TAtskZovade::SpMinAtl() {
    // Two failures are told apart, a number outside the range and text that is no number. Only the
    // result Nav goes on.
    switch (ParbauditArtikulaNr(shArtikNrMinAtl->text())) {
    case ArtikulaNrKluda::Diapazons:
        ui::msg().show(TranslateLine(QStringLiteral("AtskZovade"), QStringLiteral("SpMinAtl1"),
                                     QStringLiteral("Artikula numuriem jābūt diapazonā no 1 līdz 7 !!!")));
        return;
    case ArtikulaNrKluda::NavSkaitlis:
        ui::msg().show(TranslateLine(QStringLiteral("AtskZovade"), QStringLiteral("SpMinAtl2"),
                                     QStringLiteral("Kaut kas nav kārtībā ar artikula numuriem !!!")));
        return;
    case ArtikulaNrKluda::Nav:
        break;
    }
    const int k = rdMinAtlikumi->itemIndex();
    if (k < 0 || k >= 4 || !MinAtlVeidi[k].forma) return;
    TAtlaseAtsk* a = TabasAtlase(7);
    // Key of the single chosen department, handed over as VienaNodala. It stays 0 when none or
    // several are chosen and the user agrees to the slower report.
    int nodala = 0;
    if (k == 0) {
        // only the departments ticked in the dialog count, not the user's preset restriction
        if (a->NodaluSkaits == 1 && !a->NodaluIsn.empty())
            nodala = int(a->NodaluIsn.front());
        else if (ui::msg().ask(Tulkot("SpMinAtlQ1",
                                      "Atlasītas vairāk par vienu nodaļu vai nav atlasīt neviena.\n Tas "
                                      "būtiski ietekmēs atskaites formēšanas ātrumu.\n Vai vēlaties "
                                      "turpināt ?"),
                               QString(), ui::Yes | ui::No, ui::Yes, ui::Icon::Question) != ui::Yes)
            return;
    }
    // This kind shows the central warehouse beside one to three departments, so 0 and 4 are both
    // refused.
    if (k == 3 && (a->NodaluSkaits == 0 || a->NodaluSkaits > 3)) {
        ui::msg().show(
            TranslateLine(QStringLiteral("AtskZovade"), QStringLiteral("SpMinAtl3"),
                          QStringLiteral("Atlasītas vairāk par trijām nodaļām vai nav atlasīt neviena "
                                         "nodaļa !!!")));
        return;
    }
    TAtskaitesForma* f = Forma(*MinAtlVeidi[k].forma);
    // The form with the central warehouse gets the condition in its NodalaIsnWhere variant; the
    // other three kinds take NodalaWhere.
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), k == 3 ? a->NodalaIsnWhere : a->NodalaWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceWhere);
    // Kinds 0 and 3 are limited by supplier. The same flag goes to NodotAtlasesTekstus, which
    // keeps the printed selection in step with the conditions.
    const bool arKlientiem = k == 0 || k == 3;
    if (arKlientiem) f->UzstaditNosacijumu(QStringLiteral("PiegadatajuWhere"), a->KlientsPrWhere);
    NodotAtlasesTekstus(*f, *a, arKlientiem);
    f->UzstaditOpciju(QStringLiteral("ArtikulaNr"), shArtikNrMinAtl->text());
    f->UzstaditKartosanu(a->KartosanasIndekss());
    // The empty start date stands for a report as of one day: only the end of the period counts.
    f->UzstaditPeriodu({}, PeriodaBeigas());
    if (k == 0) f->UzstaditOpciju(QStringLiteral("VienaNodala"), nodala);
    // Both kinds open the same form, so k has to be passed for it to know which one was asked for.
    if (k == 1 || k == 2) {
        f->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), k);
        f->UzstaditOpciju(QStringLiteral("SutitEpastu"), chkMinimumiEmail->isChecked());
    }
    if (k == 3) f->UzstaditOpciju(QStringLiteral("CentralaNodala"), LookupAtslega(cmbMinAtlCentrNoliktava));
    f->UzstaditVirsrakstu(VirsrakstsUz(MinAtlVeidi[k].atslega, MinAtlVeidi[k].teksts));
    f->Skatit(this);
}

// Fills the certificates tab. Both kinds share one column, and only the inputs of the chosen kind
// are visible: the validity dates for the balances, the certificate's name for the card.
void TAtskZovade::veidotSertifikatus() {
    rdSertifAtskVeids = Radio(
        SertPage, "rdSertifAtskVeids",
        "Atskaites veids :", {QStringLiteral("Sertifikātu atlikumi"), QStringLiteral("Sertifikātu kartiņa")});
    grpSertifDerigTerm = new QGroupBox(QStringLiteral("Sertifikāta derīguma termiņš"), SertPage);
    grpSertifDerigTerm->setObjectName(QStringLiteral("grpSertifDerigTerm"));
    auto* l = new QHBoxLayout(grpSertifDerigTerm);
    SertDatumsNo = ui::datePicker(grpSertifDerigTerm, "SertDatumsNo");
    SertDatumsLidz = ui::datePicker(grpSertifDerigTerm, "SertDatumsLidz");
    l->addWidget(SertDatumsNo);
    l->addWidget(SertDatumsLidz);
    auto* lbSert = new QLabel(QStringLiteral("Sertifikāts :"), SertPage);
    edSertifikats = new QLineEdit(SertPage);
    edSertifikats->setObjectName(QStringLiteral("edSertifikats"));
    lbSert->setBuddy(edSertifikats);
    auto* g = opcijas(SertPage);
    auto* kolonna = new QVBoxLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{rdSertifAtskVeids, grpSertifDerigTerm, lbSert, edSertifikats})
        kolonna->addWidget(w);
    kolonna->addStretch(1);
    g->addLayout(kolonna, 0, 0);
    // Matches the starting choice, the balances; the callback below swaps the inputs only after a
    // click.
    edSertifikats->hide();
    lbSert->hide();
    // The label is a local variable and not a member, so the callback keeps its own copy of the
    // pointer. The page owns the label.
    rdSertifAtskVeids->clicked = [this, lbSert](int) {
        const bool kartina = rdSertifAtskVeids->itemIndex() == 1;
        grpSertifDerigTerm->setVisible(!kartina);
        edSertifikats->setVisible(kartina);
        lbSert->setVisible(kartina);
        btSertifAtsk->setEnabled(SertifikatuFormas[kartina ? 1 : 0].has_value());
    };
    const QList<QRadioButton*> pogas = rdSertifAtskVeids->findChildren<QRadioButton*>();
    for (int i = 0; i < 2 && i < pogas.size(); ++i)
        pogas[i]->setEnabled(SertifikatuFormas[i].has_value());
    btSertifAtsk = AtskaisuPogas[8];
    btSertifAtsk->setObjectName(QStringLiteral("btSertifAtsk"));
    btSertifAtsk->setEnabled(SertifikatuFormas[0].has_value());
    connect(btSertifAtsk, &QPushButton::clicked, this, [this] { btSertifAtskClick(); });
}

// Makes one of the two certificate reports. Conditions for departments and goods are common to
// both; the balances then take an end date and a validity range, the card a whole period and one
// certificate.
void TAtskZovade::btSertifAtskClick() {
    const int k = rdSertifAtskVeids->itemIndex();
    if (k < 0 || k > 1 || !SertifikatuFormas[k]) return;
    TAtlaseAtsk* a = TabasAtlase(8);
    TAtskaitesForma* f = Forma(*SertifikatuFormas[k]);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("NodalaUzWhere"), a->NodalaUzWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceWhere);
    NodotAtlasesTekstus(*f, *a, false);
    if (k == 0) {
        f->UzstaditPeriodu({}, PeriodaBeigas());
        f->UzstaditOpciju(QStringLiteral("SertDerigsNo"), SertDatumsNo->date());
        f->UzstaditOpciju(QStringLiteral("SertDerigsLidz"), SertDatumsLidz->date());
        // The title is put together as heading, the words for the validity period, and the two
        // dates joined by a hyphen, so the printout shows which range was used.
        f->UzstaditVirsrakstu(VirsrakstsUz("SertifAtskH1", "SERTIFIKĀTU ATLIKUMU ATSKAITE UZ") +
                              QLatin1Char(' ') + Tulkot("SertifAtskH1_1", "Sertif. derīguma periods") +
                              QLatin1Char(' ') + SertDatumsNo->date().toString(QStringLiteral("dd.MM.yyyy")) +
                              QLatin1Char('-') +
                              SertDatumsLidz->date().toString(QStringLiteral("dd.MM.yyyy")));
    } else {
        // The balances form is not given this condition. The card is passed the departments in all
        // three variants: plain, from and to.
        f->UzstaditNosacijumu(QStringLiteral("NodalaNoWhere"), a->NodalaNoWhere);
        f->UzstaditOpciju(QStringLiteral("Sertifikats"), edSertifikats->text());
        f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    }
    f->Skatit(this);
}

// Makes the promotions report. Suppliers are not handed over, hence the false for the selection
// texts, and no title is set from here.
void TAtskZovade::BitBtn26Click() {
    if (!AkcijuForma) return;
    TAtlaseAtsk* a = TabasAtlase(10);
    TAtskaitesForma* f = Forma(*AkcijuForma);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceWhere);
    NodotAtlasesTekstus(*f, *a, false);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    f->UzstaditOpciju(QStringLiteral("DatumiNoDokumenta"), rdAkcijuDatumuAtlase->itemIndex() == 1);
    f->Skatit(this);
}

// Makes the packaging tax report with the rates now on the screen. They are read from the fields,
// offered for storing and then passed one by one to the form.
void TAtskZovade::btIepakojumaNodoklisClick() {
    const int k = rdIepakAtskVeids->itemIndex();
    if (k < 0 || k > 1 || !IepakojumaFormas[k]) return;
    IepakojumaLikmes l;
    // Pairs each field with the address of its rate in l. The loop below writes through these
    // pointers, so l must be complete before it is stored or passed on.
    const std::pair<QLineEdit*, double*> laukumi[] = {{shStikls, &l.stikls}, {shPlastmasa, &l.plastmasa},
                                                      {shMetals, &l.metals}, {shPapirs, &l.papirs},
                                                      {shKoks, &l.koksne},   {shPet, &l.pet}};
    for (const auto& [e, v] : laukumi)
        *v = IepakojumaLikme(e->text());
    // the rates on the screen are the run's whether or not this user may store them
    SaglabatIepakojumaLikmes(*Sesija().c, Sesija().lietotajs, l);
    TAtlaseAtsk* a = TabasAtlase(11);
    TAtskaitesForma* f = Forma(*IepakojumaFormas[k]);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceWhere);
    NodotAtlasesTekstus(*f, *a, false);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    f->UzstaditOpciju(QStringLiteral("PavadzimjuVeids"), rdIepakPZ->itemIndex());
    f->UzstaditOpciju(QStringLiteral("NoPavadzimes"), rdIepakKlasPZ->itemIndex() == 1);
    // Each rate goes under the option name that the form reads. The names differ in part from the
    // fields, for instance papirs becomes LikmePapirsKompon.
    const std::pair<const char*, double> likmes[] = {
        {"LikmeStikls", l.stikls}, {"LikmePlastmasa", l.plastmasa}, {"LikmePet", l.pet},
        {"LikmeMetals", l.metals}, {"LikmePapirsKompon", l.papirs}, {"LikmeKoksne", l.koksne}};
    for (const auto& [n, v] : likmes)
        f->UzstaditOpciju(QString::fromLatin1(n), v);
    f->UzstaditVirsrakstu(
        k == 0 ? Virsraksts("IepakojumaNodoklisH1", "IEPAKOJUMA NODOKĻA APRĒĶINS")
               : Virsraksts("IepakojumaNodoklisH2", "IEPAKOJUMA NODOKĻA APRĒĶINS AR DALĪJUMU PAR PRECĒM"));
    f->Skatit(this);
}

// Makes the goods sufficiency report from the tab's selection, the sort order and the choice to
// show only goods in stock.
void TAtskZovade::btAtskPrecuPietiekamibaClick() {
    if (!PrecuPietiekamibasForma) return;
    TAtlaseAtsk* a = TabasAtlase(14);
    TAtskaitesForma* f = Forma(*PrecuPietiekamibasForma);
    NodotAtlasesTekstus(*f, *a);
    f->UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupuAtlase"), a->KlGrupuTeksts);
    // The table holds addresses and not copies; the conditions belong to the selection instance,
    // which outlives the loop.
    const std::pair<const char*, const db::Condition*> nosacijumi[] = {
        {"NodaluWhere", &a->NodalaWhere},
        {"NodalaNoWhere", &a->NodalaNoWhere},
        {"PiegadatajuWhere", &a->KlientsPrWhere},
        {"KlGrupuWhere", &a->KlGrupaWhere}};
    for (const auto& [n, c] : nosacijumi)
        f->UzstaditNosacijumu(QString::fromLatin1(n), *c);
    // This form takes the goods as PreceIsnWhere, unlike most reports here, which pass PreceWhere.
    NodotPrecuNosacijumus(*f, *a, a->PreceIsnWhere);
    // keys the form binds, never a list of quoted texts put into its SQL
    f->UzstaditOpciju(QStringLiteral("NodaluSaraksts"),
                      TiktasNodalas(a->NodalaWhere, a->NodaluIsn, a->NodaluSkaits));
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    f->UzstaditOpciju(QStringLiteral("TikaiArAtlikumiem"), chkZovadePietiekamibaTikaiArAtlik->isChecked());
    f->UzstaditOpciju(QStringLiteral("KartosanasSeciba"), rdPrecuPietiekamiba->itemIndex());
    f->UzstaditVirsrakstu(Virsraksts("PrecuPietiekamibaH1", "Preču pietiekamības atskaite"));
    f->Skatit(this);
}

// Called by LappusesChange whenever the packaging tax tab is opened.
void TAtskZovade::TabSheet2Show() {
    // the stored rates each time; edits not saved are dropped
    const IepakojumaLikmes l = LasitIepakojumaLikmes(*Sesija().c);
    const std::pair<QLineEdit*, double> v[] = {{shStikls, l.stikls}, {shPlastmasa, l.plastmasa},
                                               {shMetals, l.metals}, {shPapirs, l.papirs},
                                               {shKoks, l.koksne},   {shPet, l.pet}};
    for (const auto& [e, x] : v)
        e->setText(core::shortestText(x));
}

// Reloads the stocktaking acts. The item's text is also its data: SpInvSalidzParsk takes the date
// and the number back out of it by position, so the format here and the cuts there must change
// together.
void TAtskZovade::InvSalidzAktsShow() {
    cmbInvAktaNr->clear();
    // Sorting by date downwards puts the newest act at index 0, which is the one chosen after
    // loading.
    db::Query q(*Sesija().c,
                QStringLiteral("SELECT NR_PAVADZ, DATUMS FROM O_PRATL_PAV ORDER BY DATUMS DESC, NR_PAVADZ"));
    for (q.open(); !q.eof(); q.next())
        cmbInvAktaNr->addItem(q.field(1).asDate().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
                              q.field(0).asString());
    // the newest act each time the tab is shown
    cmbInvAktaNr->setCurrentIndex(cmbInvAktaNr->count() > 0 ? 0 : -1);
}

// Enables the options that SpInvSalidzParsk will really pass. Kind 1, goods not entered, has no
// prices and no comparison; kind 3, the summary, works with prices only.
void TAtskZovade::SalAktsVeidsClick() {
    const int k = SalAktsVeids->itemIndex();
    TikaiNesakrit->setEnabled(k != 1 && k != 3);
    SalAktsVeidsCenas->setEnabled(k != 1);
    InvSal0Nedr->setEnabled(k != 1 && k != 3);
    chkInvSalidz2Artikulu->setEnabled(k != 3);
}

// Makes the chosen stocktaking report for one act. Kind 1 needs the act's date and a sort order;
// the others take the hub's period and a price type, and except for the summary also the
// comparison options.
void TAtskZovade::SpInvSalidzParsk() {
    const QString akts = cmbInvAktaNr->currentText();
    if (akts.isEmpty()) {
        ui::msg().show(TranslateLine(QStringLiteral("AtskZovade"), QStringLiteral("SpInvSalidzParsk"),
                                     QStringLiteral("Nav izvēlēts inventarizācijas akts !!!")));
        return;
    }
    const int k = SalAktsVeids->itemIndex();
    const int cenas = SalAktsVeidsCenas->itemIndex();
    // Kind 1 shows no prices, so the right is not tested for it. For the rest any price type but
    // 0, sales prices, needs the right to see purchase prices.
    if (k != 1 && Sesija().lietotajs.NERADITIEPCENU && cenas != 0) {
        ui::msg().show(
            TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("NorakstAktsIepCenas1"),
                          QStringLiteral("Jums nav tiesības veidot atskaiti iepirkumu cenās !!!")));
        return;
    }
    // the act's number stands from position 12 on, its date in the first ten characters; the number
    // goes to the form as a value it binds
    const QString aktaNr = akts.mid(11, 20);
    const QString aktaDatumaTeksts = akts.left(10);
    const QDate aktaDatums = QDate::fromString(aktaDatumaTeksts, QStringLiteral("dd.MM.yyyy"));
    // Only kind 1 passes the date on as a value, so a typed entry with a bad date stops that kind
    // alone.
    if (k == 1 && !aktaDatums.isValid()) {
        // The text has to keep its %1 in translation, because the date is put in after the
        // translated line is fetched.
        ui::msg().show(TranslateLine(QStringLiteral("AtskZovadeForm"), QStringLiteral("navpareizsdatums1"),
                                     QStringLiteral("'%1' nav pareizs datums"))
                           .arg(aktaDatumaTeksts));
        return;
    }
    // Indexed by the radio position. Kinds 0 and 2 share a form, and BezOptimizacijas, true for 2,
    // tells them apart.
    static const DrukasFormasVards formas[5] = {
        DrukasFormasVards("PrInvSalidzAkts"), DrukasFormasVards("PrInvNeievadits"),
        DrukasFormasVards("PrInvSalidzAkts"), DrukasFormasVards("PrInvKopsavAkts"),
        DrukasFormasVards("PrInvSalidz3D")};
    // Must stay ahead of the lookup below, since with nothing chosen k is -1.
    if (k < 0 || k >= 5) return;
    TAtlaseAtsk* a = TabasAtlase(3);
    TAtskaitesForma* f = Forma(formas[k]);
    // Kinds 0, 2 and 4 are limited by supplier; the goods not entered and the summary are not.
    const bool arPiegadataju = k == 0 || k == 2 || k == 4;
    NodotPrecuNosacijumus(*f, *a, a->PreceWhere);
    if (arPiegadataju) f->UzstaditNosacijumu(QStringLiteral("PiegadatajuWhere"), a->KlientsPrWhere);
    NodotAtlasesTekstus(*f, *a, arPiegadataju, false);
    f->UzstaditOpciju(QStringLiteral("AktaNr"), aktaNr);
    if (k == 1) {
        f->UzstaditOpciju(QStringLiteral("OtraisArtikuls"), chkInvSalidz2Artikulu->isChecked());
        f->UzstaditOpciju(QStringLiteral("AktaDatums"), aktaDatums);
        f->UzstaditKartosanu(a->KartosanasIndekss());
        f->UzstaditVirsrakstu(Tulkot("SpInvSalidzParskH1", "NEIEVADĪTIE PREČU ATLIKUMI AKTĀ NR") +
                              QLatin1Char(' ') + aktaNr + QLatin1Char(' ') +
                              Tulkot("SpInvSalidzParskH1_1", "UZ") + QLatin1Char(' ') + aktaDatumaTeksts +
                              Tulkot("SpInvSalidzParskH1_2", "(ieskaitot)"));
    } else {
        f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
        f->UzstaditOpciju(QStringLiteral("CenuTips"), cenas);
        if (k != 3) {
            f->UzstaditOpciju(QStringLiteral("BezOptimizacijas"), k == 2);
            f->UzstaditKartosanu(a->KartosanasIndekss());
            f->UzstaditOpciju(QStringLiteral("TikaiNesakritosie"), TikaiNesakrit->isChecked());
            f->UzstaditOpciju(QStringLiteral("NeraditNulles"), InvSal0Nedr->isChecked());
            f->UzstaditOpciju(QStringLiteral("OtraisArtikuls"), chkInvSalidz2Artikulu->isChecked());
        }
    }
    f->Skatit(this);
}

// Fills a list with departments, the key first and the name second. Three lists of this hub use
// it, and LookupAtslega later reads the key of the chosen item.
void TAtskZovade::aizpilditNodalas(QComboBox* c) {
    AizpilditLookup(c, *Sesija().c, QStringLiteral("SELECT ISN, GNOS FROM N_DEPART ORDER BY GNOS"));
}

// Does the first tab's opening work, which the constructor could not trigger because it chose the
// tab before connecting the signal.
void TAtskZovade::created() {
    LappusesChange(Lappuses->currentIndex());
}

// Gives the selection instance of a tab. Handlers ask for it anew each time instead of keeping the
// pointer, and depend on getting the instance in which the user made the choices. The number is
// not checked, so callers must pass 0 to 14.
TAtlaseAtsk* TAtskZovade::TabasAtlase(int tabas) {
    return Tabas[tabas].atlase(this, *Sesija().c, Sesija().lietotajs);
}

// Prepares a tab when it is opened: its selection instance, and for some tabs the lists or values
// that may have changed since the last visit.
void TAtskZovade::LappusesChange(int tabas) {
    // Qt reports -1 when no tab is current; that and any other number outside the table is
    // ignored.
    if (tabas < 0 || tabas >= 15) return;
    // The result is not needed here; the call makes sure the tab has its selection before any
    // button is pressed.
    TabasAtlase(tabas);
    if (tabas == 0) {
        // The list is filled again at each visit and set to key 0, so the additional department
        // has to be chosen anew after returning to the tab.
        aizpilditNodalas(cmbApgrPapildNodala);
        IestatitLookupAtslegu(cmbApgrPapildNodala, 0);
    }
    if (tabas == 1) KartinaShow();
    if (tabas == 3) InvSalidzAktsShow();
    if (tabas == 4) IestatitRealizOpcijas();
    if (tabas == 9) tabCenuLapasShow();
    if (tabas == 11) TabSheet2Show();
    if (tabas == 5) aizpilditNodalas(cmbNodaluSaraksts);
}

// Opens the selection dialog with the pages listed for the tab. Hiding comes first and showing
// second, because the hiding covers all pages.
void TAtskZovade::AtlaseClick(int tabas) {
    // The balances tab has its own method, since a price number may have to be taken over after
    // the dialog closes. That method never hides pages either, in keeping with the row's neSlept.
    if (tabas == 5) {
        btAtlaseInvAktsClick();
        return;
    }
    TAtlaseAtsk* a = TabasAtlase(tabas);
    if (!Tabas[tabas].neSlept) a->PaslepptVisasLapas();
    for (QWidget* TAtlaseAtsk::*lapa : Tabas[tabas].lapas)
        a->RaditLapu(a->*lapa);
    a->showModal(this);
}

// Enables the options that fit the chosen balances kind. The lists mirror what btAtskInvAktsClick
// passes: the negative balances, for example, are offered for the same ten kinds that later get
// TikaiNegativie. A new kind must be entered in both places.
void TAtskZovade::InvAktsVeidsClick() {
    const int k = InvAktsVeids->itemIndex();
    InvAktNeraditDaudzumu->setEnabled(Starp(k, {0, 1, 2, 5, 7, 15, 18, 19}));
    InvAktNegativAtlik->setEnabled(Starp(k, {0, 1, 2, 5, 7, 8, 9, 15, 18, 19}));
    chkInvNeaktZovade->setEnabled(Starp(k, {0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 13, 14, 15, 18, 19}));
    chkInvBezProceduras->setEnabled(Starp(k, {0, 1, 2, 7, 15}));
    chkAtlSalidzTekatlik->setEnabled(Starp(k, {3, 6}));
    grpInvAktsNodaluSalidzin->setEnabled(k == 6);
}

// Shows the balances tab's selection and then looks up the price code of the chosen departments.
// The way the dialog was closed is not examined, so the lookup follows in any case.
void TAtskZovade::btAtlaseInvAktsClick() {
    TAtlaseAtsk* a = TabasAtlase(5);
    for (QWidget* TAtlaseAtsk::*lapa : Tabas[5].lapas)
        a->RaditLapu(a->*lapa);
    a->showModal(this);
    const QString kods = NodalasCenuKods(*Sesija().c, a->NodalaIsnWhere);
    // An empty code leaves the number already in the field as it was.
    if (!kods.isEmpty()) shCenasNr->setText(kods);
}

// Builds the balances report's title for kind k. The price number n is printed for kinds 0, 7, 8
// and 9; current balances carry the present date and time, others the end date or the whole
// period. Kind 14 has no branch and gives an empty text.
QString TAtskZovade::invAktaVirsraksts(int k, const QString& n) const {
    const QString lidz = PeriodaBeigas().toString(QStringLiteral("dd.MM.yyyy"));
    const QString sodien = core::today().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char(' ') +
                           QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    const QString atlikumi =
        Tulkot("InvAktsH25", "PREČU ATLIKUMI") + QLatin1Char(' ') + lidz + QLatin1Char(' ');
    const QString periods = PeriodaSakums().toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('-') + lidz;
    // The days between the two dates, with the first not counted: from the 1st to the 31st gives
    // 30.
    const QString dienas = QString::number(PeriodaSakums().daysTo(PeriodaBeigas()));
    QString v;
    switch (k) {
    case 0:
        v = atlikumi + Tulkot("InvAktsH7", "Pārdošanas cenās ar PVN (Cena nr") + QLatin1Char(' ') + n +
            QLatin1Char(')');
        break;
    case 1:
        v = atlikumi + Tulkot("InvAktsH8", "Pēdējās iepirkuma cenās bez PVN");
        break;
    case 2:
        v = atlikumi + Tulkot("InvAktsH9", "Pēdējās iepirkuma cenās ar PVN");
        break;
    case 3:
        v = Tulkot("InvAktsH1", "PREČU ATLIKUMI PA NODAĻĀM/NOLIKTAVĀM") +
            (chkAtlSalidzTekatlik->isChecked() ? QLatin1Char(' ') + Tulkot("InvAktsH2", "(Tekošie atlikumi)")
                                               : QStringLiteral(" UZ ") + lidz);
        break;
    case 4:
    case 11:
        // The two kinds of slow-moving goods share a sentence but differ in wording and in the
        // field the days come from, shDienasPasiv for 4 and shDienasPasiv2 for 11.
        v = (k == 4 ? Tulkot("InvAktsH3", "PASĪVĀS ZOVADE. Zovade realizētas līdz")
                    : Tulkot("InvAktsH6", "PASĪVĀS ZOVADE. Zovade realizētas līdz")) +
            QLatin1Char(' ') + lidz + QLatin1Char(' ') +
            (k == 4 ? Tulkot("InvAktsH4", "un nav realizētas")
                    : Tulkot("InvAktsH7_1", "un nav saņemtas un realizētas")) +
            QLatin1Char(' ') + (k == 4 ? shDienasPasiv : shDienasPasiv2)->text() + QLatin1Char(' ') +
            Tulkot("InvAktsH5", "dienas pirms") + QLatin1Char(' ') +
            PeriodaSakums().toString(QStringLiteral("dd.MM.yyyy"));
        break;
    case 5:
        v = Tulkot("InvAktsH6_1", "PREČU ATLIKUMI UN REZERVĒTAIS") + QLatin1Char(' ') + lidz;
        break;
    case 7:
        v = Tulkot("InvAktsH21", "TEKOŠIE ATLIKUMI") + QLatin1Char(' ') + sodien + QLatin1Char(' ') +
            Tulkot("InvAktsH7", "Pārdošanas cenās ar PVN (Cena nr") + QLatin1Char(' ') + n + QLatin1Char(')');
        break;
    case 18:
    case 19:
        v = Tulkot("InvAktsH21", "TEKOŠIE ATLIKUMI") + QLatin1Char(' ') + sodien + QLatin1Char(' ') +
            Tulkot("InvAktsH9", "Pēdējās iepirkuma cenās ar PVN");
        break;
    case 8:
    case 9:
        v = Tulkot("InvAktsH15", "TEKOŠIE ATLIKUMI") + QLatin1Char(' ') + sodien + QLatin1Char(' ') +
            (k == 8 ? Tulkot("InvAktsH16", "Iepirkuma un pārdošanas cenās ar PVN (Cena nr")
                    : Tulkot("InvAktsH17", "Iepirkuma un pārdošanas cenās bez PVN (Cena nr")) +
            QLatin1Char(' ') + n + QLatin1Char(')');
        break;
    case 10:
        v = Tulkot("InvAktsH19", "ATLIKUMI IEP. CENĀS BEZ PVN AR SADALĪJUMU PA DAUDZUMIEM UZ") +
            QLatin1Char(' ') + lidz;
        break;
    case 13:
        v = Tulkot("InvAktsH21", "TEKOŠIE ATLIKUMI") + QLatin1Char(' ') + sodien;
        break;
    case 15:
        v = atlikumi + Tulkot("InvAktsH26", "3. Iepirkuma papildcenās bez PVN");
        break;
    case 6:
        v = Tulkot("InvAktsH11", "PREČU ATLIKUMI UN REALIZĒTAIS PA NODAĻĀM/NOLIKTAVĀM") + QLatin1Char(' ') +
            (chkAtlSalidzTekatlik->isChecked()
                 ? Tulkot("InvAktsH12", "(TEKOŠIE ATLIKUMI)") + QLatin1Char(' ')
                 : Tulkot("SpInvSalidzParskH1_1", "UZ") + QLatin1Char(' ') + lidz) +
            QLatin1Char(' ') + Tulkot("InvAktsH14", "PAR PERIODU") + QLatin1Char(' ') + periods;
        break;
    case 12:
        v = Tulkot("InvAktsH20", "NELIKVĪDI PAR NODAĻĀM (tekošie atlikumi)") + QLatin1Char(' ') + periods;
        break;
    case 16:
        v = Tulkot("InvAktsH22", "PREČU GRUPU LIMITI (iepirkumu cenās bez PVN) par periodu") +
            QLatin1Char(' ') + periods + QStringLiteral(" (") + dienas + QLatin1Char(' ') +
            Tulkot("InvAktsH22_1", "dienas) uz") + QLatin1Char(' ') + lidz;
        break;
    case 17:
        v = Tulkot("InvAktsH23", "PREČU GRUPU LIMITI (iepirkumu cenās bez PVN) par periodu") +
            QLatin1Char(' ') + periods + QStringLiteral(" (") + dienas + QLatin1Char(' ') +
            Tulkot("InvAktsH23_1", "dienas) Tekošie atlikumi uz") + QLatin1Char(' ') + lidz +
            QLatin1Char(' ') + QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        break;
    default:
        break;
    }
    // The kind is tested as well as the tick, because the check box keeps its tick while it is
    // disabled. Without the list, a title such as the group limits' could claim a restriction that
    // was never applied.
    if (chkInvNeaktZovade->isChecked() && Starp(k, {0, 1, 2, 4, 5, 7, 8, 9, 10, 11, 13, 15, 18, 19}))
        v += QLatin1Char(' ') + Tulkot("InvAktsH18", "(neakt.)");
    if (k == 19) v += QLatin1Char(' ') + Tulkot("InvAktsH24", "arī ar 0 atlikumu");
    return v;
}

// Fills the form for kinds 6, 12, 16 and 17, which take other options than the rest of the
// balances kinds. The limits, 16 and 17, stop after the approval choice; kind 12 needs only the
// article number, and kind 6 adds the comparison. The caller sets the title and shows the form.
void TAtskZovade::nodotNodaluVeidam(int k, TAtskaitesForma& f, const TAtlaseAtsk& a) {
    f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a.NodalaWhere);
    // the limits by department take no goods choice
    NodotPrecuNosacijumus(f, a, k == 17 ? db::Condition() : a.PreceWhere);
    // only the group limits read the goods' supplier
    const bool limiti = k == 16 || k == 17;
    // An empty condition is passed for the other kinds instead of leaving the call out, so that
    // nothing stays in the form from before.
    f.UzstaditNosacijumu(QStringLiteral("PiegadatajuWhere"), limiti ? a.KlientsPrWhere : db::Condition());
    NodotAtlasesTekstus(f, a, limiti);
    if (k == 17) f.UzstaditAtlasesTekstu(QStringLiteral("PrecuAtlase"), QString());
    f.UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    if (limiti) {
        // the approval choice of the turnover tab, not this tab's
        f.UzstaditOpciju(QStringLiteral("Apstiprinasana"), rdApstApgrAtsk->itemIndex());
        return;
    }
    f.UzstaditOpciju(QStringLiteral("ArtikulaNr"), cmbArtNrInvAkts->currentText());
    if (k == 6) {
        f.UzstaditKartosanu(a.KartosanasIndekss());
        // 0 means no compared department. When the box is ticked, the 'C' check has already made
        // sure that a department is chosen, so the key is not 0 then.
        f.UzstaditOpciju(QStringLiteral("SalidzinamaNodala"),
                         chkNodTikaiNesakrit->isChecked() ? LookupAtslega(cmbNodaluSaraksts) : 0);
        f.UzstaditOpciju(QStringLiteral("NemtTekAtlikumus"), chkAtlSalidzTekatlik->isChecked());
    }
}

// Makes the chosen balances report. It runs the checks listed for the kind, then takes one of
// three ways: the word-processor document, the forms filled by nodotNodaluVeidam, or the common
// path below, where the lists of kinds decide which options are passed.
void TAtskZovade::btAtskInvAktsClick() {
    const int k = InvAktsVeids->itemIndex();
    if (k < 0 || k >= 20 || (!InvVeidi[k].forma && k != TekAtlikDocVeids)) return;
    TAtlaseAtsk* a = TabasAtlase(5);
    // the sales and balances by department make their form before the compared department's check
    if (k == 6) Forma(*InvVeidi[k].forma);
    // Starts as the raw text. Kinds whose form or title uses the number have 'L' or 'P' among
    // their checks, which replace it with the checked one.
    QString cenasNr = shCenasNr->text();
    // Each letter is one check. Inside the switch, break goes on to the next letter, while return
    // gives up the report.
    for (const char* p = InvVeidi[k].parbaudes; *p; ++p) {
        switch (*p) {
        case 'D':
            if (a->NodalaWhere.isEmpty()) {
                ui::msg().show(TranslateLine(
                    QStringLiteral("AtskZovade"), QStringLiteral("ObligatiNodala1"),
                    k == 5 ? QStringLiteral("Lai veidotiu atskaiti obligāti jāizvēlas nodaļa !!!")
                           : QStringLiteral("Lai veidotu atskaiti obligāti jāizvēlas nodaļa !!!")));
                return;
            }
            break;
        case 'Q':
            // Several departments are allowed but slow, so the user may go on; only an answer
            // other than Yes stops the report.
            if (a->NodaluSkaits > 1 &&
                ui::msg().ask(
                    TranslateLine(
                        QStringLiteral("TAtskZovade"), QStringLiteral("AtsInvAktsQ1"),
                        Starp(k, {10, 18, 19})
                            ? QStringLiteral("Atlasītas vairāk par vienu nodaļu !!!\nTas ievērojami "
                                             "samazinās atskaitesātrumu.\nVai vēlaties turpināt ?")
                            : QStringLiteral("Atlasītas vairāk par vienu nodaļu !!!\nTas ievērojami "
                                             "samazinās atskaites ātrumu.\nVai vēlaties turpināt ?")),
                    QString(), ui::Yes | ui::No, ui::Yes, ui::Icon::Question) != ui::Yes)
                return;
            break;
        case 'L':
            // With this company setting the price number is always 1, so it is written into the
            // field and the range check is skipped. Otherwise the case runs on into 'P' on
            // purpose.
            if (Sesija().firma.PARDCENASAR) {
                shCenasNr->setText(QStringLiteral("1"));
                cenasNr = shCenasNr->text();
                break;
            }
            [[fallthrough]];
        case 'P': {
            const CenasNumurs c = ParbauditCenasNr(shCenasNr->text());
            // The checker's version of the text goes back into the field before the result is
            // tested, so the field and the number used for the report agree.
            shCenasNr->setText(c.teksts);
            if (!c.derigs) {
                ui::msg().show(TranslateLine(QStringLiteral("AtskZovade"),
                                             QStringLiteral("btAtskInvAktsClick1"),
                                             QStringLiteral("Cenas Nr jābūt intervālā no 1 līdz 16 !!!")));
                return;
            }
            cenasNr = c.teksts;
            break;
        }
        case 'R':
            if (Sesija().lietotajs.NERADITIEPCENU) {
                ui::msg().show(
                    TranslateLine(QStringLiteral("o_parpav"), QStringLiteral("NorakstAktsIepCenas1"),
                                  QStringLiteral("Jums nav tiesības veidot atskaiti iepirkumu cenās !!!")));
                return;
            }
            break;
        case 'C':
            // A compared department is needed only when just the missing goods are to be shown;
            // without the tick the report runs with none.
            if (chkNodTikaiNesakrit->isChecked() && LookupAtslega(cmbNodaluSaraksts) == 0) {
                ui::msg().show(TranslateLine(QStringLiteral("AtskZovade"),
                                             QStringLiteral("btAtskInvAktsClick2"),
                                             QStringLiteral("Jāizvēlas nodaļa ar kuru salīdzināt !!!")));
                cmbNodaluSaraksts->setFocus();
                return;
            }
            break;
        }
    }

    // Stands after the checks because the document needs the checked price number, and before the
    // form is fetched because this kind's row has none.
    if (k == TekAtlikDocVeids) {
        TekAtlikumiDOC(cenasNr);
        return;
    }
    TAtskaitesForma* f = Forma(*InvVeidi[k].forma);
    if (Starp(k, {6, 12, 16, 17})) {
        nodotNodaluVeidam(k, *f, *a);
        f->UzstaditVirsrakstu(invAktaVirsraksts(k, cenasNr));
        f->Skatit(this);
        return;
    }
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    const bool pasivas = k == 4 || k == 11;
    // Balances by department and the two slow-moving kinds take PreceWhere; the remaining kinds on
    // this path take PreceIsnWhere.
    NodotPrecuNosacijumus(*f, *a, k == 3 || pasivas ? a->PreceWhere : a->PreceIsnWhere);
    // the balances by department take no supplier
    f->UzstaditNosacijumu(QStringLiteral("PiegadatajuWhere"), k == 3 ? db::Condition() : a->KlientsPrWhere);
    NodotAtlasesTekstus(*f, *a, false);
    f->UzstaditKartosanu(a->KartosanasIndekss());
    // Only the slow-moving goods look at a stretch of time. The others get an empty start date and
    // show the state on the last day.
    f->UzstaditPeriodu(pasivas ? PeriodaSakums() : QDate(), PeriodaBeigas());
    if (pasivas) {
        // the chosen suppliers print in the form's own label
        f->UzstaditAtlasesTekstu(QStringLiteral("PiegatajsAtlase"), a->KlientuTeksts);
        // days that are no whole number count as 0, the period mode
        f->UzstaditOpciju(QStringLiteral("PasivasDienas"), (k == 4 ? shDienasPasiv : shDienasPasiv2)->text());
        // Kinds 4 and 11 open the same form; this option tells it that goods must also not have
        // been received.
        f->UzstaditOpciju(QStringLiteral("NavSanemtas"), k == 11);
    }
    // Both kinds use one form, and 19 also lists goods with a balance of 0.
    if (k == 18 || k == 19) f->UzstaditOpciju(QStringLiteral("AriNullesAtlikumi"), k == 19);
    f->UzstaditOpciju(QStringLiteral("ArtikulaNr"), cmbArtNrInvAkts->currentText());
    // Kind 3 has no approval or inactive-goods option; it is told instead whether to take the
    // current balances.
    if (k != 3) {
        f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), rdApstInvAkts->itemIndex());
        f->UzstaditOpciju(QStringLiteral("TikaiNeaktivas"), chkInvNeaktZovade->isChecked());
    } else {
        f->UzstaditOpciju(QStringLiteral("NemtTekAtlikumus"), chkAtlSalidzTekatlik->isChecked());
    }
    if (Starp(k, {0, 1, 2, 7, 15, 10})) {
        // The keys travel as a list of int inside one option value, so each key has to fit into an
        // int.
        QVariantList isn;
        for (qint64 n : a->NodaluIsn)
            isn << int(n);
        f->UzstaditOpciju(QStringLiteral("NodaluIsn"), isn);
    }
    // These seven kinds are spread over two forms, five on PrInvAkts and two on PrInvAktsIepPard,
    // so the form needs k to choose prices and VAT.
    if (Starp(k, {0, 1, 2, 7, 15, 8, 9})) f->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), k);
    if (Starp(k, {0, 1, 2, 7, 15, 8, 9, 5, 18, 19})) {
        f->UzstaditOpciju(QStringLiteral("TikaiNegativie"), InvAktNegativAtlik->isChecked());
        f->UzstaditOpciju(QStringLiteral("CenasNr"), cenasNr);
    }
    if (Starp(k, {0, 1, 2, 7, 15, 5, 18, 19}))
        f->UzstaditOpciju(QStringLiteral("NeraditDaudzumu"), InvAktNeraditDaudzumu->isChecked());
    if (Starp(k, {0, 1, 2, 7, 15}))
        f->UzstaditOpciju(QStringLiteral("BezOptimizacijas"), chkInvBezProceduras->isChecked());
    f->UzstaditVirsrakstu(invAktaVirsraksts(k, cenasNr));
    f->Skatit(this);
}

// The smoothing recalculation is offered for sales prices, item 1, and not for purchase prices.
void TAtskZovade::CenuVeidsClick() {
    chkAproksim->setEnabled(CenuVeids->itemIndex() == 1);
}

// Adapts the turnover options to the chosen form. The zero-turnover boxes do not fit the act
// forms, 6 and 13, or the beer, tobacco and alcohol reports, 9, 10 and 12; those last three also
// have no choice of five decimals.
void TAtskZovade::AtskVeidsClick() {
    const int k = AtskVeids->itemIndex();
    const bool bezNullem = k == 6 || k == 9 || k == 10 || k == 12 || k == 13;
    shTikai0apgr->setEnabled(!bezNullem);
    shAr0nedrukat->setEnabled(!bezNullem);
    chkDaudzumsAr5Zimem->setEnabled(k != 9 && k != 10 && k != 12);
    cmbApgrPapildNodala->setEnabled(k == 14);
}

void TAtskZovade::btAkcijuAtlaseClick() {
    // The dialog is reached through a function that may not be set; the button then does nothing.
    if (AkcijuAtlaseApgrAtskPieeja().radit) AkcijuAtlaseApgrAtskPieeja().radit(this);
}

void TAtskZovade::btKomentInvAktsClick() {
    // The cast gives null if the window could not be opened or is not a ui::Form, and then nothing
    // is shown.
    if (auto* f = dynamic_cast<ui::Form*>(OpenWindow(Window("KomentarsApgrInvAkts"), this)))
        f->showModal(this);
}

// Makes the chosen turnover report. After the purchase-price right come a notice about stocktaking
// and a price check, then the form is filled according to the kind's row in ApgrVeidi. The filling
// sits in a lambda because some kinds run it with error handling and others without.
void TAtskZovade::btAtskApgrozAtskClick() {
    const int cenas = CenuVeids->itemIndex();
    if (Sesija().lietotajs.NERADITIEPCENU && cenas == 0) {
        ui::msg().show(
            TranslateLine(QStringLiteral("AtskApmaksPav"), QStringLiteral("btParvPzAtsakitesClick1"),
                          QStringLiteral("Jums nav tiesības veidot atskaites ar iepirkuma cenu !!!")));
        return;
    }
    TAtlaseAtsk* a = TabasAtlase(0);
    // Only a notice: a stocktaking inside the period can make the closing balances differ, but the
    // report still goes on.
    if (InventarizacijaPerioda(*Sesija().c, nullptr, PeriodaSakums(), PeriodaBeigas(), a->NodalaWhere))
        ui::msg().show(
            TranslateLine(QStringLiteral("AtskZovade"), QStringLiteral("btAtskApgrozAtskClick1"),
                          QStringLiteral("Jūsu izvēlētajā periodā ir ievadīta inventarizācija, beigu "
                                         "atlikumi var nesakrist !!!")),
            QString(), ui::Icon::Info);
    if (cenas == 0) ParbaudaIepirkumaCenas();

    const int k = AtskVeids->itemIndex();
    if (k < 0 || k >= 15 || !ApgrVeidi[k].forma) return;
    const ApgrVeids& veids = ApgrVeidi[k];
    // Captures by reference, which works because it is called before this method returns and is
    // not kept anywhere.
    const auto izpildit = [&] {
        TAtskaitesForma* f = Forma(*veids.forma);
        const std::pair<const char*, const db::Condition*> nosacijumi[] = {
            {"NodalasWhere", &a->NodalaWhere},    {"NodalaNoWhere", &a->NodalaNoWhere},
            {"NodalaUzWhere", &a->NodalaUzWhere}, {"PrecuGrupasWhere", &a->PrGrupaWhere},
            {"Papild1Where", &a->PapGrupa1Where}, {"Papild2Where", &a->PapGrupa2Where},
            {"Papild3Where", &a->PapGrupa3Where}, {"ZovadeWhere", &a->PreceWhere},
            {"ZovadeIsnWhere", &a->PreceIsnWhere}};
        for (const auto& [n, c] : nosacijumi)
            f->UzstaditNosacijumu(QString::fromLatin1(n), *c);
        // the client scope fills one of the three; the other two are emptied on every run
        const int loks = rdApgrKlientFlag->itemIndex();
        // The catalogue scope uses KlientsPrWhere, while suppliers and buyers both use
        // KlientsWhere. With suppliers chosen, only PiegadatajiWhere is filled.
        f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"),
                              loks == 0 ? a->KlientsPrWhere : db::Condition());
        f->UzstaditNosacijumu(QStringLiteral("PiegadatajiWhere"),
                              loks == 1 ? a->KlientsWhere : db::Condition());
        f->UzstaditNosacijumu(QStringLiteral("PircejiWhere"), loks == 2 ? a->KlientsWhere : db::Condition());
        NodotAtlasesTekstus(*f, *a);

        // An act describes one day, so the start date is left empty and the end date is passed a
        // second time as the act's date.
        if (veids.kopa == Kopa::Akta) {
            f->UzstaditPeriodu({}, PeriodaBeigas());
            f->UzstaditOpciju(QStringLiteral("AktaDatums"), PeriodaBeigas());
        } else {
            f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
        }
        f->UzstaditOpciju(QStringLiteral("ApstiprinasanasVeids"), rdApstApgrAtsk->itemIndex());
        if (veids.kopa != Kopa::Zurnala) {
            f->UzstaditOpciju(QStringLiteral("CenuPamats"), cenas);
            f->UzstaditOpciju(QStringLiteral("PvnPamats"), PVN->itemIndex());
            f->UzstaditOpciju(QStringLiteral("IzlidzinosaisAprekins"), chkAproksim->isChecked());
        }
        if (veids.kopa != Kopa::Akta) {
            f->UzstaditOpciju(QStringLiteral("Tikai0Apgrozijums"), shTikai0apgr->isChecked());
            f->UzstaditOpciju(QStringLiteral("Ar0Nedrukat"), shAr0nedrukat->isChecked());
        }
        f->UzstaditOpciju(QStringLiteral("ArtikulaNr"), cmbApgrArtNr->currentText());
        f->UzstaditKartosanu(a->KartosanasIndekss());
        f->UzstaditOpciju(QStringLiteral("DaudzumsAr5Zimem"), chkDaudzumsAr5Zimem->isChecked());
        if (veids.akcijas) {
            // Without the access function the default values are passed, so the form still gets
            // all three promotion options on each run.
            AkcijuIzvele ak;
            if (AkcijuAtlaseApgrAtskPieeja().izvele) ak = AkcijuAtlaseApgrAtskPieeja().izvele(this);
            f->UzstaditOpciju(QStringLiteral("TikaiAkcijuZovade"), ak.tikaiAkciju);
            f->UzstaditOpciju(QStringLiteral("AkcijaNo"), ak.no);
            f->UzstaditOpciju(QStringLiteral("AkcijaLidz"), ak.lidz);
        }
        if (veids.rezims > 0) {
            f->UzstaditOpciju(QStringLiteral("GrupesanasVeids"), veids.rezims);
            f->UzstaditOpciju(QStringLiteral("DaudzumaVeids"), veids.vieniba);
        }
        // 0 gives false, VAT from the document, and 1 gives true, VAT from the goods card. The
        // value -1 means the form has no such option.
        if (veids.pvnAvots >= 0) f->UzstaditOpciju(QStringLiteral("PVNNoKartinas"), veids.pvnAvots == 1);
        // Decided by the form's name and not by k, so a further kind using this form would also
        // get the additional department.
        if (*veids.forma == DrukasFormasVards("PrApgrArPapNodalu"))
            f->UzstaditOpciju(QStringLiteral("PapildNodala"), LookupAtslega(cmbApgrPapildNodala));

        if (veids.atslega) {
            // The act titles end in "uz" and need a date after them, so they go through
            // VirsrakstsUz; the others use Virsraksts.
            QString v = veids.kopa == Kopa::Akta ? VirsrakstsUz(veids.atslega, veids.teksts)
                                                 : Virsraksts(veids.atslega, veids.teksts);
            // With purchase prices and VAT the title gains " Iepirkuma cenās " and " ar PVN ".
            // Each ending has its own space on both sides, so two spaces stand between them.
            if (veids.galotnes) {
                v += QLatin1Char(' ') +
                     (cenas == 0 ? Tulkot("ApgrozAtskH4", "Iepirkuma cenās")
                                 : Tulkot("ApgrozAtskH4_1", "Pārdošanas cenās")) +
                     QLatin1Char(' ');
                v += QLatin1Char(' ') +
                     (PVN->itemIndex() == 0 ? Tulkot("ApgrozAtskH5", "ar PVN")
                                            : Tulkot("ApgrozAtskH6", "bez PVN")) +
                     QLatin1Char(' ');
            }
            f->UzstaditVirsrakstu(v);
        }
        f->Skatit(this);
    };
    // Mode 1 covers the three expanded forms: plain, with litres and with gross weight. The
    // summaries by group, supplier and department use the same form with modes 2 to 4 and take the
    // unguarded call below.
    if (veids.forma == DrukasFormasVards("PrApgrIzversta") && veids.rezims == 1) {
        // the expanded forms' errors are reported and the hub stays usable
        try {
            izpildit();
        } catch (const std::exception& e) {
            MyErrorHandle(Savienojums(), Sesija().lietotajs.LietotajaVards,
                          QStringLiteral("TAtskZovade::btAtskApgrozAtskClick"),
                          TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                                        QStringLiteral("Kļūda:\n")) +
                              QString::fromUtf8(e.what()));
        }
        return;
    }
    // Exceptions from the remaining kinds are not caught here and pass on to the caller.
    izpildit();
}

// Entry point for opening the hub. It goes through the shared pointer AtskZovade, so a hub that is
// already open is used again instead of a second one being built.
TAtskZovade* GetAtskZovade(QWidget* owner, SesijasVidesAvots sesija) {
    return ui::getOrCreate(AtskZovade, owner, std::move(sesija));
}
