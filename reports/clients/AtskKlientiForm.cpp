/*
 * Builds the window of client reports, seven tabs each with its options, a selection button and a
 * report button. A tab number from 0 to 6 ties together Tabas, the button arrays, TabasAtlase and
 * TabasForma. A click on a report button turns the tab's radio choice into a form name through
 * TabasForma, takes the conditions from the tab's selection, hands both with the options, period
 * and title to the form, and shows it last. The balance tab also has kinds without a form, which
 * write a file or letters, and it can mail its acts client by client.
 */
#include "reports/clients/AtskKlientiForm.h"
#include "common/data/SakumaFaili.h"

#include "common/data/Epasts.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/DrukasForma.h"
#include "common/output/Excelexport.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "reports/clients/MySaldo.h"
#include "reports/clients/Pretenzijas.h"
#include "reports/clients/PretenzijuTekstiForm.h"
#include "reports/clients/SalAktuSutisana.h"
#include "reports/ramis/HubaVadikli.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSet>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

// The one open window of this kind: GetAtskKlienti passes it to ui::getOrCreate and the destructor
// clears it.
TAtskKlienti* AtskKlienti = nullptr;

namespace {

using A = TAtlaseAtsk;
// The position in this table is the tab number. The same order is repeated in the lapas array of
// the constructor, in the cases of TabasForma and in the AtskaisuPogas connections, so a tab moved
// here must be moved there as well.
const HubaTaba Tabas[7] = {
    {"Zurnals6",
     "Norēķins ar piegādātājiem",
     RaditAtlaseAtsk,
     "btAltaseNorArPiegadata",
     "btPrintNorArPiegadata",
     {&A::Nodalas, &A::Klienti, &A::KlientuGrupas, &A::Agenti}},
    {"NorPirc",
     "Norēķins ar pircējiem",
     RaditAtlaseAtsk2,
     "btAltaseNorekPirc",
     "btPrintNorekPirc",
     {&A::Nodalas, &A::Klienti, &A::KlientuGrupas, &A::Agenti}},
    {"KlientuBilance",
     "Klientu bilance",
     RaditAtlaseAtsk3,
     "btAtlaseBilance",
     "btPrintBilance",
     {&A::Nodalas, &A::Klienti, &A::KlientuGrupas, &A::Agenti}},
    {"tabPirktspeja",
     "Pirktspēja pa mēnešiem",
     RaditAtlaseAtsk4,
     "btAtlasePirktspPaMenesiem",
     "btPrintPirktspPaMenesiem",
     {&A::Nodalas, &A::PrecuGrupas, &A::Klienti, &A::KlientuGrupas, &A::KlientuPapGrupas, &A::Agenti,
      &A::Zovade}},
    {"tabLigumi",
     "Līgumu atskaites",
     RaditAtlaseAtsk5,
     "btAtlaseLigumaAtsk",
     "btPrintLigumaAtsk",
     {&A::Klienti, &A::KlientuGrupas, &A::Agenti}},
    {"TabPasivKl",
     "Pasīvie klienti",
     RaditAtlaseAtsk6,
     "btAtlasePasivieKlienti",
     "btPrintPasivieKlienti",
     {&A::Klienti, &A::KlientuGrupas, &A::Agenti}},
    {"tabKlSpecCenas",
     "Klientu spec. cenas, Auto reķ.",
     RaditAtlaseAtsk7,
     "btAtlaseSpecCenas",
     "btPrintSpecCenas",
     {&A::Klienti, &A::KlientuGrupas}},
};

// The forms of the kinds, by the names their library registers them under; the kinds whose forms
// are not built (the acts and the tabs after the balance) have none.
const DrukasFormasVards Zurnals6Summ = DrukasFormasVards("PrZurnals6Summ"),
                        Zurnals6Izverst = DrukasFormasVards("PrZurnals6Izverst"),
                        NorekinsArPirc = DrukasFormasVards("PrNorekinsArPirc"),
                        NorPircSummari = DrukasFormasVards("PrNorPircSummari"),
                        PavUnApm = DrukasFormasVards("PrPavUnApm"),
                        PavUnApmIzversta = DrukasFormasVards("PrPavUnApmIzversta"),
                        NorekArPircStrukt = DrukasFormasVards("PrNorekArPircStrukt"),
                        NorekinsArPircHalvec = DrukasFormasVards("PrNorekinsArPircHalvec"),
                        KlBilance = DrukasFormasVards("PrKlBilance"),
                        KlSalAkts = DrukasFormasVards("PrKlSalAkts"),
                        KlSalAktsShort = DrukasFormasVards("PrKlSalAktsShort"),
                        PirktspPaMenesiem = DrukasFormasVards("PrPirktspPaMenesiem"),
                        LigumuAnalize = DrukasFormasVards("PrLigumuAnalize"),
                        LigumuDatumi = DrukasFormasVards("PrLigumuDatumi"),
                        SpecCenas = DrukasFormasVards("PrSpecCenas"),
                        AutoRekTab = DrukasFormasVards("PrAutoRekTab"),
                        PasivKlient = DrukasFormasVards("PrPasivKlient");
// No form for these: the hub writes the reconciliation file and the claim letters itself.
const DrukasFormasVards MySaldoFailaVeids = DrukasFormasVards("MySaldo.xml"),
                        PretenzijaVeids = DrukasFormasVards("Pretenzija.rtf"),
                        AtkPretenzijaVeids = DrukasFormasVards("AtkartotaPretenzija.rtf");

// These arrays are indexed by the item number of the tab's radio group, so items and entries must
// be added or moved together. They hold addresses of the constants above because Registreta
// recognises the kinds without a form by address; a pointer to a copy would not be recognised.
const DrukasFormasVards* const PiegadatajuVeidi[] = {&Zurnals6Summ, &Zurnals6Izverst};
const DrukasFormasVards* const PircejuVeidi[] = {&NorekinsArPirc,    &NorPircSummari,
                                                 &PavUnApm,          &PavUnApmIzversta,
                                                 &NorekArPircStrukt, &NorekinsArPircHalvec};
const DrukasFormasVards* const SpecCenuVeidi[] = {&SpecCenas, &AutoRekTab};
const DrukasFormasVards* const LigumuVeidi[] = {&LigumuAnalize, &LigumuDatumi};
// KlSalAkts stands at 1, 4 and 7: the expanded act, the one in currency and the English one share
// a form, and AizpilditAktu tells them apart by options. Code that needs the difference must
// therefore look at the radio index and not at the form name.
const DrukasFormasVards* const BilancesVeidi[] = {&KlBilance,          &KlSalAkts, &PretenzijaVeids,
                                                  &AtkPretenzijaVeids, &KlSalAkts, &MySaldoFailaVeids,
                                                  &KlSalAktsShort,     &KlSalAkts};

// The item numbers of rdbAtskVeids that print an act: expanded 1, in currency 4, short 6, English
// 7. Item 5 is an act as well, but it is written to an XML file and takes another path.
bool IrAkts(int veids) {
    return veids == 1 || veids == 4 || veids == 6 || veids == 7;
}

// Decides whether a kind can be chosen. The three kinds that need no form are available without
// asking the form library, and a null entry counts as unavailable.
bool Registreta(const DrukasFormasVards* v) {
    if (!v) return false;
    if (v == &MySaldoFailaVeids || v == &PretenzijaVeids || v == &AtkPretenzijaVeids) return true;
    return IrAtskaitesForma(*v);
}

// Turns a radio index into a form name. The array length comes from the argument, so a group with
// no item chosen (-1), an index past the end and an unregistered form give the same empty result,
// which the callers take as nothing to print.
template <std::size_t N>
std::optional<DrukasFormasVards> Veids(const DrukasFormasVards* const (&veidi)[N], int i) {
    if (i < 0 || std::size_t(i) >= N || !Registreta(veidi[i])) return std::nullopt;
    return *veidi[i];
}

} // namespace

TAtskKlienti::TAtskKlienti(QWidget* owner, SesijasVidesAvots sesija)
    : TAtskHubs(owner, QStringLiteral("AtskKlienti"), reg::root() + QStringLiteral("\\AtskKlienti"),
                std::move(sesija)) {
    setWindowTitle(QStringLiteral("Atskaites par klientiem"));
    Lappuses = VeidotLappuses(&StatusBar1);

    QWidget** lapas[7] = {&Zurnals6,  &NorPirc,    &KlientuBilance, &tabPirktspeja,
                          &tabLigumi, &TabPasivKl, &tabKlSpecCenas};
    // lapa creates the page and stores its two buttons, so this loop must come before the blocks
    // below, which place controls on the pages and connect AtskaisuPogas.
    for (int i = 0; i < 7; ++i)
        *lapas[i] = lapa(i);
    // Stacks controls in a column; the stretch at the end keeps them at the top when a
    // neighbouring column is taller. The layout has no parent until addLayout takes it over, so
    // each result must be added to a grid.
    const auto kolonna = [](std::initializer_list<QWidget*> w) {
        auto* l = new QVBoxLayout;
        for (QWidget* x : w)
            l->addWidget(x);
        l->addStretch(1);
        return l;
    };

    // Settlement with suppliers
    {
        QWidget* t = Zurnals6;
        Zurn6Veids =
            Radio(t, "Zurn6Veids",
                  "Atskaites veids :", {QStringLiteral("Summārā forma"), QStringLiteral("Izvērstā forma")});
        Zurn6Apsiprin = Radio(t, "Zurn6Apsiprin", "Pavadzīmes :",
                              {QStringLiteral("Visas"), QStringLiteral("Tikai apmaksātās"),
                               QStringLiteral("Tikai neapmaksātās")});
        // Starts disabled; Zurn6VeidsClick enables it once the expanded form is chosen.
        Zurn6Apsiprin->setEnabled(false);
        Zurn6Apstiprin = Karogs(t, "Zurn6Apstiprin", "Tikai apstiprinātās pavadz. un apmaksas");
        auto* g = HubaOpcijas(t);
        g->addLayout(kolonna({Zurn6Veids}), 0, 0);
        g->addLayout(kolonna({Zurn6Apsiprin}), 0, 1);
        g->addLayout(kolonna({Zurn6Apstiprin}), 0, 2);
        // A change of kind has two effects: options that do not apply are disabled, and the report
        // buttons are checked again, since the new kind may have no form.
        Zurn6Veids->clicked = [this](int) {
            Zurn6VeidsClick();
            IespejotAtskaites();
        };
        connect(AtskaisuPogas[0], &QPushButton::clicked, this, [this] { btPrintNorArPiegadataClick(); });
    }

    // Settlement with buyers
    {
        QWidget* t = NorPirc;
        NorPircVeids = Radio(t, "NorPircVeids", "Atskaites veids :",
                             {QStringLiteral("Standarta forma"), QStringLiteral("Summārā forma"),
                              QStringLiteral("Izr., atgr, apmaksāts ar valūtām (summāri)"),
                              QStringLiteral("Izr., atgr, apmaksāts ar valūtām (izvērstā)"),
                              QStringLiteral("Izvērstā par struktūrvienībām"),
                              QStringLiteral("Izvērstā ar klientu grupām un bonusiem")});
        NorPircApstiprin = Karogs(t, "NorPircApstiprin", "Tikai apstiprinātās pavadz. un apmaksas");
        chkTikaiBezOperac = Karogs(t, "chkTikaiBezOperac", "Tikai klientus bez operācijām");
        chkAgentKlKlasif = Karogs(t, "chkAgentKlKlasif", "Aģentus atlasīt no klientu kartiņas");
        rdNorekPircKartotPec = Radio(
            t, "rdNorekPircKartotPec", "Izvērsto formu kārtot pēc :",
            {QStringLiteral("Klienta nosaukuma"), QStringLiteral("Klientu grupas + nosaukuma"),
             QStringLiteral("Realizācijas summas dilstoši"), QStringLiteral("Realizācijas summas augoši")});
        auto* g = HubaOpcijas(t);
        g->addLayout(kolonna({NorPircVeids}), 0, 0);
        g->addLayout(kolonna({NorPircApstiprin, chkTikaiBezOperac, chkAgentKlKlasif}), 0, 1);
        g->addLayout(kolonna({rdNorekPircKartotPec}), 0, 2);
        NorPircVeids->clicked = [this](int) {
            NorPircVeidsClick();
            IespejotAtskaites();
        };
        connect(AtskaisuPogas[1], &QPushButton::clicked, this, [this] { btPrintNorekPircClick(); });
    }

    // Client balance
    {
        QWidget* t = KlientuBilance;
        KlBilanceVeids = new ui::RadioGroup(
            t, QStringLiteral("KlBilanceVeids"), QStringLiteral("Klientu veids :"),
            {QStringLiteral("Visi klienti"), QStringLiteral("Piegādātāji"), QStringLiteral("Pircēji")}, 3);
        KlBilanceVeids->setItemIndex(0);
        KlBilApstiprin = Radio(t, "KlBilApstiprin", "Apstiprināšana :", Apstiprinasana());
        rdbAtskVeids = Radio(t, "rdbAtskVeids", "Atskaites veids",
                             {QStringLiteral("Klienta bilance"),
                              QStringLiteral("Savstarpējo norēķinu salīdzināšanas akts (izvērstais)"),
                              QStringLiteral("Pretenzija"), QStringLiteral("Atkārtota pretenzija"),
                              QStringLiteral("Savstarpējo norēķinu salīdzināšanas akts valūtā"),
                              QStringLiteral("Savst.nor. salīdzināšanas akts MySaldo.xml failā"),
                              QStringLiteral("Savst.nor.salīdzināšanas akts (saīsinātā forma)"),
                              QStringLiteral("Savst.nor.sal.akts (izvērstais) angliski")});
        rdSummetKlBilance =
            Radio(t, "rdSummetKlBilance", "Klientu summēšana bilancē",
                  {QStringLiteral("Vienādiem nosaukumiem"), QStringLiteral("Reģistrācijas numuriem")});
        rdKavetasDienasUz = Radio(t, "rdKavetasDienasUz", "Kavētās dienas rēķināt uz :",
                                  {QStringLiteral("Atskaites beigu datumu"), QStringLiteral("Tekošo dienu")});
        rdSavstNorAdrese =
            Radio(t, "rdSavstNorAdrese", "Savstarp.norēķinu salīdzin.akta adrese",
                  {QStringLiteral("Juridisko adresei"), QStringLiteral("Tirdzniecības vietas adresi"),
                   QStringLiteral("Nodaļā iestādīto adresi")});
        chkSavstElPazinojums =
            Karogs(t, "chkSavstElPazinojums", "Savst.norēķins ar elektr.paraksta paziņojumu");
        chkSavstSutitE_mail = Karogs(t, "chkSavstSutitE_mail", "Savstarpējo norēķinu sūtīt uz e-mail");
        btPretenzijuTeksti = Poga(t, "btPretenzijuTeksti", "Pretenziju teksti");
        connect(btPretenzijuTeksti, &QPushButton::clicked, this,
                [this] { GetPretenzijuTeksti(this)->showModal(); });
        auto* g = HubaOpcijas(t);
        g->addLayout(kolonna({KlBilanceVeids, KlBilApstiprin, rdSummetKlBilance}), 0, 0);
        g->addLayout(kolonna({rdbAtskVeids}), 0, 1);
        g->addLayout(kolonna({rdKavetasDienasUz, rdSavstNorAdrese, chkSavstElPazinojums, chkSavstSutitE_mail,
                              btPretenzijuTeksti}),
                     0, 2);
        // the balance page's kind shares the supplier page's handler
        KlBilanceVeids->clicked = [this](int) { Zurn6VeidsClick(); };
        // The kind alone decides which of the options beside it apply and whether the tab's button
        // can be pressed, hence both calls.
        rdbAtskVeids->clicked = [this](int) {
            rdbAtskVeidsClick();
            IespejotAtskaites();
        };
        connect(AtskaisuPogas[2], &QPushButton::clicked, this, [this] { btPrintBilanceClick(); });
    }

    // Purchasing power by months
    {
        QWidget* t = tabPirktspeja;
        rdPirktspCena =
            Radio(t, "rdPirktspCena", "Cenas ",
                  {QStringLiteral("Iepirkuma cenās bez PVN"), QStringLiteral("Iepirkuma cenās ar PVN"),
                   QStringLiteral("Pārdošanas cenās bez PVN"), QStringLiteral("Pārdošanas cenās ar PVN"),
                   QStringLiteral("Daudzuma izteiksmē"), QStringLiteral("Brutto peļņa")});
        chkKlPapildusDati = Karogs(t, "chkKlPapildusDati", "Atskaitē parādīt klienta papildus datus");
        PirktspPaMenApstiprin = Karogs(t, "PirktspPaMenApstiprin", "Tikai apstiprinātās pavadzīmes");
        chkPirktspDruk0 = Karogs(t, "chkPirktspDruk0", "Drukāt ar 0 apgrozījumu");
        chkNemtAtgriesanu = Karogs(t, "chkNemtAtgriesanu", "Ņemt vērā atgriešanu");
        chkAgentsNoO_PRCOUTPirkstsp =
            Karogs(t, "chkAgentsNoO_PRCOUTPirkstsp", "Aģentu atlase attiecas uz precēm");
        chkAriBezRealizac = Karogs(t, "chkAriBezRealizac", "Ietvert arī klientus bez realizācijas");
        auto* g = HubaOpcijas(t);
        g->addLayout(kolonna({rdPirktspCena}), 0, 0);
        g->addLayout(kolonna({chkKlPapildusDati, PirktspPaMenApstiprin, chkPirktspDruk0, chkNemtAtgriesanu,
                              chkAgentsNoO_PRCOUTPirkstsp, chkAriBezRealizac}),
                     0, 1);
        // clicked comes only from the user and not from setChecked, so a tick set by code does not
        // pull the other box along.
        connect(chkAriBezRealizac, &QCheckBox::clicked, this, [this] { chkAriBezRealizacClick(); });
        connect(AtskaisuPogas[3], &QPushButton::clicked, this, [this] { btPrintPirktspPaMenesiemClick(); });
    }

    // Contracts
    rdLigumuAtskForma = Radio(tabLigumi, "rdLigumuAtskForma", "Atskaites forma",
                              {QStringLiteral("Līguma  analīze"), QStringLiteral("Līgumu datumi")});
    HubaOpcijas(tabLigumi)->addLayout(kolonna({rdLigumuAtskForma}), 0, 0);
    rdLigumuAtskForma->clicked = [this](int) { IespejotAtskaites(); };
    connect(AtskaisuPogas[4], &QPushButton::clicked, this, [this] { btPrintLigumaAtskClick(); });
    // Special prices and automatic invoices
    rdAtskVeidsSpecC =
        Radio(tabKlSpecCenas, "rdAtskVeidsSpecC", "Atskaites veids",
              {QStringLiteral("Klientu speciālās cenas"), QStringLiteral("Automātiskie rēķini")});
    HubaOpcijas(tabKlSpecCenas)->addLayout(kolonna({rdAtskVeidsSpecC}), 0, 0);
    rdAtskVeidsSpecC->clicked = [this](int) { IespejotAtskaites(); };
    connect(AtskaisuPogas[5], &QPushButton::clicked, this, [this] { btPrintPasivieKlientiClick(); });
    connect(AtskaisuPogas[6], &QPushButton::clicked, this, [this] { btPrintSpecCenasClick(); });

    // The balance tab offers approval as a radio group and three other tabs as a check box, hence
    // the two lists.
    ApstiprinasanasGrupas = {KlBilApstiprin};
    ApstiprinasanasKarogi = {Zurn6Apstiprin, NorPircApstiprin, PirktspPaMenApstiprin};

    // FormCreate: the two remembered options, the month, the first page, the font
    OpcijaIndekss(QStringLiteral("KavetDienasUz"), rdKavetasDienasUz);
    OpcijaKarogs(QStringLiteral("SavstElPazinojums"), chkSavstElPazinojums);
    LasitOpcijas();
    Lappuses->setCurrentWidget(Zurnals6);
    // Connected after the first page is set, so that no selection is fetched while the window is
    // still being built; created() makes the first LappusesChange call instead.
    connect(Lappuses, &QTabWidget::currentChanged, this, [this](int i) { LappusesChange(i); });
    rdbAtskVeidsClick();
    // Reads the radio groups of five tabs, so it can run only when the controls of those tabs
    // exist.
    IespejotAtskaites();
    resize(1008, 396);
    TranslateForm(this);
    UzstaditFontu(this);
    IzmersVisamLapam();
}

// The pointer is cleared only if it still names this window; another instance may have taken its
// place by then.
TAtskKlienti::~TAtskKlienti() {
    if (AtskKlienti == this) AtskKlienti = nullptr;
}

// Adds the tab described by Tabas[tabas] and keeps its buttons under the same number. Must run
// once for each tab, in rising order, for the tab widget's index to agree with the table.
QWidget* TAtskKlienti::lapa(int tabas) {
    const HubaTaba& t = Tabas[tabas];
    const HubaLapa l = PievienotTabu(Lappuses, t);
    AtlasesPogas[tabas] = l.atlase;
    AtskaisuPogas[tabas] = l.atskaite;
    l.atskaite->setText(QStringLiteral("&Atskaite"));
    return l.lapa;
}

void TAtskKlienti::created() {
    LappusesChange(Lappuses->currentIndex());
}

// Besides the approval choices, a restricted user's paid filter is on "only paid".
void TAtskKlienti::activated() {
    TAtskHubs::activated();
    // Item 1 is "Tikai apmaksātās". The call below then keeps the group disabled for a restricted
    // user, so the choice cannot be changed by hand.
    if (Ierobezots()) Zurn6Apsiprin->setItemIndex(1);
    Zurn6VeidsClick();
}

// Gives the selection object of a tab through the function named in Tabas. Each report handler
// reads its conditions from here. The session's connection is dereferenced, so a session must be
// open before the first call.
TAtlaseAtsk* TAtskKlienti::TabasAtlase(int tabas) {
    return Tabas[tabas].atlase(this, *Sesija().c, Sesija().lietotajs);
}

// The result is not used: the call is made so that the tab's selection is fetched as soon as the
// tab is shown. QTabWidget reports -1 when no tab is current, which the range check turns away.
void TAtskKlienti::LappusesChange(int tabas) {
    if (tabas < 0 || tabas >= 7) return;
    TabasAtlase(tabas);
}

void TAtskKlienti::AtlaseClick(int tabas) {
    RaditAtlasi(Tabas[tabas]);
}

// Also run by activated(), because the user's restriction is half of the condition below.
void TAtskKlienti::Zurn6VeidsClick() {
    // the paid filter acts on the expanded form only; its choice stays while disabled
    Zurn6Apsiprin->setEnabled(Zurn6Veids->itemIndex() == 1 && !Ierobezots());
}

// Goes with case 0 of btPrintNorekPircClick, the one branch that passes the sort order to its
// form.
void TAtskKlienti::NorPircVeidsClick() {
    // only the standard form sorts
    rdNorekPircKartotPec->setEnabled(NorPircVeids->itemIndex() == 0);
}

// Item 0 is the balance and item 1 the expanded act. Disabling a group keeps its choice, and
// AizpilditAktu still passes the rdSummetKlBilance choice on for the other acts.
void TAtskKlienti::rdbAtskVeidsClick() {
    const int k = rdbAtskVeids->itemIndex();
    rdSummetKlBilance->setEnabled(k == 0 || k == 1);
    rdKavetasDienasUz->setEnabled(k == 0);
}

// A client without sales has zero turnover, so asking for such clients also switches on the
// printing of zero rows. It works one way only: clearing this box leaves the other as it is.
void TAtskKlienti::chkAriBezRealizacClick() {
    if (chkAriBezRealizac->isChecked()) chkPirktspDruk0->setChecked(true);
}

// The one place that says which form a tab prints now. IespejotAtskaites enables the buttons by it
// and the handlers start from it, so a button is enabled exactly when its handler has a form to
// open. Tabs 3 and 5 have a single form and no radio group of kinds.
std::optional<DrukasFormasVards> TAtskKlienti::TabasForma(int tabas) const {
    switch (tabas) {
    case 0:
        return Veids(PiegadatajuVeidi, Zurn6Veids->itemIndex());
    case 1:
        return Veids(PircejuVeidi, NorPircVeids->itemIndex());
    case 2:
        return Veids(BilancesVeidi, rdbAtskVeids->itemIndex());
    case 3:
        return Registreta(&PirktspPaMenesiem) ? std::optional<DrukasFormasVards>(PirktspPaMenesiem)
                                              : std::nullopt;
    case 4:
        return Veids(LigumuVeidi, rdLigumuAtskForma->itemIndex());
    case 5:
        return Registreta(&PasivKlient) ? std::optional<DrukasFormasVards>(PasivKlient) : std::nullopt;
    case 6:
        return Veids(SpecCenuVeidi, rdAtskVeidsSpecC->itemIndex());
    default:
        return std::nullopt;
    }
}

// Goes over the kinds first and the buttons last, since a button depends on the choice that stands
// in its group at that moment. Groups whose kinds are not listed here, such as the sort order, are
// not touched.
void TAtskKlienti::IespejotAtskaites() {
    IespejotVeidus(Zurn6Veids, PiegadatajuVeidi, Registreta);
    IespejotVeidus(NorPircVeids, PircejuVeidi, Registreta);
    IespejotVeidus(rdbAtskVeids, BilancesVeidi, Registreta);
    IespejotVeidus(rdAtskVeidsSpecC, SpecCenuVeidi, Registreta);
    IespejotVeidus(rdLigumuAtskForma, LigumuVeidi, Registreta);
    for (int i = 0; i < 7; ++i)
        AtskaisuPogas[i]->setEnabled(TabasForma(i).has_value());
}

// The pattern the other form handlers repeat: find the form, take the tab's selection, pass
// conditions, options, texts and period, set the title, and call Skatit only when the form has
// everything.
void TAtskKlienti::btPrintNorArPiegadataClick() {
    const std::optional<DrukasFormasVards> v = TabasForma(0);
    if (!v) return;
    TAtlaseAtsk* a = TabasAtlase(0);
    TAtskaitesForma* f = Forma(*v);
    const bool izversta = Zurn6Veids->itemIndex() == 1;
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    // The same choice of clients exists as two conditions on different columns; SutitAktus shows
    // them as ISKLIENT and N_KLIENT.ISN. The expanded form takes the first and the summary form
    // the second, and a condition on the wrong column would not suit the form's query.
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), izversta ? a->KlientsWhere : a->KlientsIsnWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), a->AgentsWhere);
    f->UzstaditOpciju(QStringLiteral("TikaiApstiprinatas"), Zurn6Apstiprin->isChecked());
    NodotKlientuAtlasesTekstus(*f, *a);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    if (izversta) {
        const int filtrs = Zurn6Apsiprin->itemIndex();
        // The order follows the items of Zurn6Apsiprin. These are the words printed on the report,
        // so item 0 reads as no restriction instead of repeating the button's text; an index
        // outside the three gives an empty text.
        static const char* const pazimes[] = {"Nav ierobežots", "Tikai apmaksātās", "Tikai neapmaksātās"};
        f->UzstaditOpciju(QStringLiteral("ApmaksuFiltrs"), filtrs);
        f->UzstaditAtlasesTekstu(QStringLiteral("ApmaksPazime"),
                                 filtrs >= 0 && filtrs < 3 ? QString::fromUtf8(pazimes[filtrs]) : QString());
        f->UzstaditVirsrakstu(
            Tulkot("btPrintNorArPiegadataH2", "NORĒĶINS AR PIEGĀDĀTĀJIEM (IZVĒRSTĀ FORMA)") + Periods());
    } else {
        f->UzstaditVirsrakstu(Tulkot("btPrintNorArPiegadataH1", "NORĒĶINS AR PIEGĀDĀTĀJIEM (SUMMĀRĀ FORMA)") +
                              Periods());
    }
    StatusBar1->clearMessage();
    f->Skatit(this);
}

// The conditions, the approval option and the period go to each of the six kinds alike; the switch
// adds what differs, which is the title and, for kinds 0 and 5, the tick for clients without
// operations.
void TAtskKlienti::btPrintNorekPircClick() {
    const std::optional<DrukasFormasVards> v = TabasForma(1);
    if (!v) return;
    TAtlaseAtsk* a = TabasAtlase(1);
    TAtskaitesForma* f = Forma(*v);
    const int veids = NorPircVeids->itemIndex();
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsIsnWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), a->AgentsWhere);
    // Both agent conditions go along whatever the tick says, and AgentiNoKartinas carries the
    // clerk's choice between them to the form.
    f->UzstaditNosacijumu(QStringLiteral("KlAgentuWhere"), a->AgentsKlientsWhere);
    f->UzstaditOpciju(QStringLiteral("TikaiApstiprinatas"), NorPircApstiprin->isChecked());
    f->UzstaditOpciju(QStringLiteral("AgentiNoKartinas"), chkAgentKlKlasif->isChecked());
    NodotKlientuAtlasesTekstus(*f, *a);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    switch (veids) {
    case 0:
        f->UzstaditOpciju(QStringLiteral("TikaiBezOperacijam"), chkTikaiBezOperac->isChecked());
        f->UzstaditKartosanu(rdNorekPircKartotPec->itemIndex());
        f->UzstaditVirsrakstu(Virsraksts("btPrintNorekPircH1", "NORĒĶINS AR PIRCĒJIEM"));
        break;
    case 1:
        // The summary form is titled as of a date, through VirsrakstsUz, where the other kinds use
        // Virsraksts.
        f->UzstaditVirsrakstu(VirsrakstsUz("btPrintNorekPircH2", "NORĒĶINS AR PIRCĒJIEM SUMMĀRĀ FORMA UZ"));
        break;
    case 2:
        f->UzstaditVirsrakstu(
            Virsraksts("btPrintNorekPircH3", "Pavadzīmju un apmaksu sadalījums valūtās (summārā)"));
        break;
    case 3:
        f->UzstaditVirsrakstu(
            Virsraksts("btPrintNorekPircH4", "Pavadzīmju un apmaksu sadalījums valūtās (izvērstā)"));
        break;
    case 4:
        f->UzstaditVirsrakstu(
            Virsraksts("btPrintNorekPircH5", "NORĒĶINS AR PIRCĒJIEM IZVĒRSTI PAR STRUKTŪRVIENĪBĀM"));
        break;
    // This is kind 5: TabasForma has already turned away an index outside 0 to 5.
    default:
        f->UzstaditOpciju(QStringLiteral("TikaiBezOperacijam"), chkTikaiBezOperac->isChecked());
        f->UzstaditVirsrakstu(Virsraksts("btPrintNorekPircH6", "NORĒĶINS AR PIRCĒJIEM"));
        break;
    }
    StatusBar1->clearMessage();
    f->Skatit(this);
}

// Sorts the eight kinds into four paths. The file and claim kinds have no form and must leave
// before Forma is called with their names. The acts come next, mailed or shown, and what remains
// is the balance itself.
void TAtskKlienti::btPrintBilanceClick() {
    const std::optional<DrukasFormasVards> v = TabasForma(2);
    if (!v) return;
    if (*v == MySaldoFailaVeids) {
        ExportMySaldoXML();
        return;
    }
    if (*v == PretenzijaVeids || *v == AtkPretenzijaVeids) {
        PretenzijuVestules(*v == AtkPretenzijaVeids);
        return;
    }
    TAtlaseAtsk* a = TabasAtlase(2);
    // Asked by radio index, because the form name KlSalAkts stands for three different acts.
    if (IrAkts(rdbAtskVeids->itemIndex())) {
        if (chkSavstSutitE_mail->isChecked()) {
            SutitAktus(*v);
            return;
        }
        TAtskaitesForma* f = Forma(*v);
        AizpilditAktu(*f, *a);
        f->Skatit(this);
        return;
    }
    TAtskaitesForma* f = Forma(*v);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuIsnWhere"), a->KlientsIsnWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    // The agents here come from AgentsKlientsWhere, as in the acts, while the supplier tab passes
    // AgentsWhere under the same name.
    f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), a->AgentsKlientsWhere);
    f->UzstaditOpciju(QStringLiteral("KlientuVeids"), KlBilanceVeids->itemIndex());
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), KlBilApstiprin->itemIndex());
    f->UzstaditOpciju(QStringLiteral("SummetPec"), rdSummetKlBilance->itemIndex());
    // The index serves as a flag: 0 counts overdue days to the end of the period, 1 to today.
    f->UzstaditOpciju(QStringLiteral("KavetasUzSodien"), rdKavetasDienasUz->itemIndex());
    NodotKlientuAtlasesTekstus(*f, *a);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    f->UzstaditVirsrakstu(Virsraksts("btPrintBilanceH1", "KLIENTU BILANCE"));
    f->Skatit(this);
}

// Fills an act form from the tab's controls and the given selection. The screen path and the
// mailing both use it, so a mailed act is made with the same options as one shown. It reads the
// selection's conditions afresh on each call, which SutitAktus relies on when it narrows them to
// one client after another.
void TAtskKlienti::AizpilditAktu(TAtskaitesForma& f, TAtlaseAtsk& a) {
    const int veids = rdbAtskVeids->itemIndex();
    const bool isais = veids == 6;
    f.UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a.KlientsWhere);
    // The short act has a form of its own and is passed neither this condition nor the language
    // and currency options below.
    if (!isais) f.UzstaditNosacijumu(QStringLiteral("KlientuIsnWhere"), a.KlientsIsnWhere);
    f.UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a.KlGrupaWhere);
    f.UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a.NodalaWhere);
    f.UzstaditNosacijumu(QStringLiteral("AgentuWhere"), a.AgentsKlientsWhere);
    f.UzstaditOpciju(QStringLiteral("KlientuVeids"), KlBilanceVeids->itemIndex());
    f.UzstaditOpciju(QStringLiteral("Apstiprinasana"), KlBilApstiprin->itemIndex());
    f.UzstaditOpciju(QStringLiteral("SummetPec"), rdSummetKlBilance->itemIndex());
    f.UzstaditOpciju(QStringLiteral("AdresesVeids"), rdSavstNorAdrese->itemIndex());
    f.UzstaditOpciju(QStringLiteral("ElParakstaPazinojums"), chkSavstElPazinojums->isChecked());
    if (!isais) {
        // Kinds 1, 4 and 7 share a form, so both flags are set on each call, also when false: kind
        // 1 gives false and false, kind 4 sets only the currency, kind 7 only the language.
        f.UzstaditOpciju(QStringLiteral("AktsAngliski"), veids == 7);
        f.UzstaditOpciju(QStringLiteral("AktsValuta"), veids == 4);
    }
    f.UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    // the English act's title stays English whatever the user's language
    if (veids == 7)
        f.UzstaditVirsrakstu(QStringLiteral("Mutual Comparison Act ") + Periods());
    else
        f.UzstaditVirsrakstu(Virsraksts("btPrintBilanceH2", "SAVSTARPĒJO NORĒĶINU SALĪDZINĀŠANAS AKTS"));
}

// Mails each selected client its own act as a PDF. The form is run once over the clerk's whole
// selection, to learn which clients have an act but no usable address, and then once per client
// with the selection narrowed to that client. The conditions are changed in the shared selection
// object itself, which is why they are saved first.
void TAtskKlienti::SutitAktus(const DrukasFormasVards& forma) {
    TAtlaseAtsk* a = TabasAtlase(2);
    // the clerk's client selection, put back however the run ends
    struct Atjaunot {
        TAtlaseAtsk* a;
        // Copies and not references, since the job below overwrites the members they are taken
        // from.
        db::Condition klienti, klientiIsn;
        ~Atjaunot() {
            a->KlientsWhere = klienti;
            a->KlientsIsnWhere = klientiIsn;
        }
    } atjaunot{a, a->KlientsWhere, a->KlientsIsnWhere};
    // One file name serves the whole run, so a client's letters must go out before the next export
    // replaces the file.
    const QString pdf = QDir(DokumentuIzvade::Katalogs()).filePath(QStringLiteral("SalidzinasanasAkts.pdf"));
    const QString teksta = SakumaFails(QStringLiteral("SavstNorSalAkts.txt"));
    const QString teksts = AktaTeksts(teksta);
    // a letter without a word is sent only when the clerk says so
    if (teksts.trimmed().isEmpty() &&
        ui::msg().ask(Tulkot("SutitAktusQ1", "Vēstules teksts nav atrasts vai ir tukšs: %1\n"
                                             "Sūtīt salīdzināšanas aktus ar tukšu vēstuli?")
                          .arg(QDir::toNativeSeparators(teksta)),
                      QString(), ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    const QString tema = AktaTema(Sesija().firma.ISIORGNOS);
    AktuSutisanasRezultats r;
    QStringList bezAdreses;
    try {
        const std::vector<AktaSanemejs> sanemeji =
            AktuSanemeji(*Sesija().c, atjaunot.klientiIsn, a->KlGrupaWhere);
        // Forma returns the general form type, but the run needs ReportSQL and QuickRep1 of
        // TDrukasForma. The casts back to TAtskaitesForma further down are dereferenced unchecked
        // because the object came from Forma under that type.
        auto* f = dynamic_cast<TDrukasForma*>(Forma(forma));
        if (!f) return;
        // the clients the clerk's selection gives an act, for naming those the mail cannot reach
        QSet<qint64> arAdresi;
        for (const AktaSanemejs& s : sanemeji)
            if (!s.adreses.isEmpty()) arAdresi.insert(s.klients);
        AizpilditAktu(*dynamic_cast<TAtskaitesForma*>(f), *a);
        // Runs the query without printing, only to read the rows. It must come before the job,
        // while the selection still covers the clerk's whole choice.
        f->QuickRep1BeforePrint();
        for (int i = 0; i < f->ReportSQL.fetchedCount(); ++i) {
            const QString n = f->ReportSQL.value(i, u"KLIENTS").toString();
            // Clients are matched by ISKLIENT but listed by name, so one with several rows is
            // named once, and two clients of the same name appear as one.
            if (!arAdresi.contains(f->ReportSQL.value(i, u"ISKLIENT").toInt64()) && !bezAdreses.contains(n))
                bezAdreses << n;
        }
        bezAdreses.sort();
        const bool beigts = ui::runJob(
            this, rdbAtskVeids->items().value(rdbAtskVeids->itemIndex()),
            [&](ui::IProgress& p) {
                // One step per recipient, those without an address included, so the progress
                // reaches its end.
                p.setRange(int(sanemeji.size()));
                for (const AktaSanemejs& s : sanemeji) {
                    p.check();
                    // Counted before the address check, so a client with nothing but invalid
                    // addresses still adds to the number of skipped ones.
                    r.sliktas += int(s.sliktas.size());
                    if (s.adreses.isEmpty()) {
                        p.step();
                        continue;
                    }
                    p.line(s.nosaukums);
                    // Both conditions are narrowed, because AizpilditAktu passes both to the
                    // expanded act; if one were left, the form would receive two different choices
                    // of clients.
                    a->KlientsWhere =
                        db::Condition().add(QStringLiteral("ISKLIENT"), db::Op::Equal, {s.klients});
                    a->KlientsIsnWhere =
                        db::Condition().add(QStringLiteral("N_KLIENT.ISN"), db::Op::Equal, {s.klients});
                    // The form got its conditions in an earlier call, so they must be handed over
                    // again before the export or the PDF would be made with the previous client's.
                    AizpilditAktu(*dynamic_cast<TAtskaitesForma*>(f), *a);
                    f->QuickRep1.exportFile(pdf, rep::FileFormat::Pdf);
                    ++r.klienti;
                    // Clients are counted by act and letters by address: two clients with two and
                    // one addresses, of which one letter fails, give klienti 2, vestules 2 and
                    // kludas 1.
                    for (const QString& adrese : s.adreses) {
                        // Only a result of 1 counts as sent. A failed letter is counted and the
                        // run goes on with the next address.
                        if (ServisaEpasts().SendEMail(pdf, teksts, adrese, QString(), tema) == 1)
                            ++r.vestules;
                        else
                            ++r.kludas;
                    }
                    p.step();
                }
            },
            ui::ShowJob::WhenLong);
        // A run that was stopped ends without a summary; letters sent up to then stay sent.
        if (!beigts) return;
    } catch (const core::Error& e) {
        // An error ends the mailing at the client it reached, and the counts gathered so far are
        // not shown. The selection is put back on this path too.
        ui::msg().show(e.message(), QString(), ui::Icon::Warning);
        return;
    }
    QString t = Tulkot("SutitAktus1", "Salīdzināšanas akti sagatavoti klientiem: ") +
                QString::number(r.klienti) + Tulkot("SutitAktus2", ", nosūtīti e-pasti: ") +
                QString::number(r.vestules);
    if (r.kludas > 0) t += Tulkot("SutitAktus3", "\nNeizdevās nosūtīt: ") + QString::number(r.kludas);
    if (r.sliktas > 0)
        t += Tulkot("SutitAktus4", "\nIzlaistas nederīgas adreses: ") + QString::number(r.sliktas);
    // a client with an amount to reconcile and no address to send to is named: its act did not go
    if (!bezAdreses.isEmpty())
        t += Tulkot("SutitAktus5", "\nNav nosūtīts (klientam nav derīgas e-pasta adreses): ") +
             bezAdreses.join(QStringLiteral(", "));
    // The status bar gets the first line only, with the clients and the letters sent; the further
    // parts each begin with a line break.
    StatusBar1->showMessage(t.section(QLatin1Char('\n'), 0, 0));
    // Failed letters or clients without an address raise the warning icon. Invalid addresses that
    // were merely skipped leave it at information.
    ui::msg().show(t, QString(), r.kludas > 0 || !bezAdreses.isEmpty() ? ui::Icon::Warning : ui::Icon::Info);
}

void TAtskKlienti::btPrintPirktspPaMenesiemClick() {
    const std::optional<DrukasFormasVards> v = TabasForma(3);
    if (!v) return;
    // Read once, so that the period checked below is the one the form gets.
    const QDate no = PeriodaSakums(), lidz = PeriodaBeigas();
    // Counts the calendar months touched, not days: January to December of one year gives 12 and
    // passes, January to the next January gives 13 and is refused. From 15 January to 14 January
    // of the next year is therefore refused too.
    if ((lidz.year() * 12 + lidz.month()) - (no.year() * 12 + no.month()) + 1 >= 13) {
        ui::msg().show(TranslateLine(QStringLiteral("AtskZovade"),
                                     QStringLiteral("btAtskRealizParPrecemClick3"),
                                     QStringLiteral("Periods nedrīkst pārsniegt 12 mēnešus !!!")),
                       QString(), ui::Icon::Warning);
        return;
    }
    // Items 0 and 1 are purchase prices and 5 is gross profit. Profit is held to the same right
    // below, because the purchase value follows from it once the sales value is known.
    const int cena = rdPirktspCena->itemIndex();
    // purchase values are not shown to a user who may not see purchase prices
    if ((cena == 0 || cena == 1 || cena == 5) && Sesija().lietotajs.NERADITIEPCENU) {
        ui::msg().show(Tulkot("btPrintPirktspPaMenesiemClick2",
                              "Jums nav tiesības veidot atskaites ar iepirkuma cenu !!!"),
                       QString(), ui::Icon::Warning);
        return;
    }
    // This check does not stop the report: the tick is cleared and the run goes on. It must stand
    // before the options are passed, where the same box is read again.
    if (cena == 5 && chkNemtAtgriesanu->isChecked()) {
        ui::msg().show(
            Tulkot("btPrintPirktspPaMenesiemClick1", "Pie brutto peļņas nevar ņemt vērā atgriešanu !!!"),
            QString(), ui::Icon::Info);
        chkNemtAtgriesanu->setChecked(false);
    }
    TAtlaseAtsk* a = TabasAtlase(3);
    TAtskaitesForma* f = Forma(*v);
    f->UzstaditPeriodu(no, lidz);
    f->UzstaditOpciju(QStringLiteral("TikaiApstiprinatas"), PirktspPaMenApstiprin->isChecked());
    f->UzstaditOpciju(QStringLiteral("AriBezRealizacijas"), chkAriBezRealizac->isChecked());
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsIsnWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlPapGrupuWhere"), a->KlPapGrupaWhere);
    // The chosen agents restrict either the goods or the clients. The condition not in use is set
    // to an empty one and not left out, so that a form used before cannot keep the condition of an
    // earlier run.
    const bool precem = chkAgentsNoO_PRCOUTPirkstsp->isChecked();
    f->UzstaditNosacijumu(QStringLiteral("PrecAgentuWhere"), precem ? a->AgentsPrcoutWhere : db::Condition());
    f->UzstaditNosacijumu(QStringLiteral("KlAgentuWhere"), precem ? db::Condition() : a->AgentsKlientsWhere);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), a->PreceWhere);
    f->UzstaditNosacijumu(QStringLiteral("PrecuGrupuWhere"), a->PrGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("Papild1GrupuWhere"), a->PapGrupa1Where);
    f->UzstaditNosacijumu(QStringLiteral("Papild2GrupuWhere"), a->PapGrupa2Where);
    f->UzstaditNosacijumu(QStringLiteral("Papild3GrupuWhere"), a->PapGrupa3Where);
    f->UzstaditOpciju(QStringLiteral("KlientaPapildusDati"), chkKlPapildusDati->isChecked());
    f->UzstaditOpciju(QStringLiteral("DrukatAr0"), chkPirktspDruk0->isChecked());
    f->UzstaditOpciju(QStringLiteral("CenuBaze"), cena);
    f->UzstaditOpciju(QStringLiteral("NemtVeraAtgriesanu"), chkNemtAtgriesanu->isChecked());
    f->UzstaditAtlasesTekstu(QStringLiteral("Papild1GrupuAtlase"), a->PapGrupu1Teksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("Papild2GrupuAtlase"), a->PapGrupu2Teksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("Papild3GrupuAtlase"), a->PapGrupu3Teksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("KlientuPapGrupuAtlase"), a->KlPapGrupuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("AtlasePrecuGrupa"), a->PrGrupuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("AtlasePrece"), a->PrecuTeksts);
    NodotKlientuAtlasesTekstus(*f, *a);
    // One row per item of rdPirktspCena and in the same order: the translation key and the Latvian
    // text used with it. A new price kind needs a row here and a wider range in the line below.
    static const char* const meri[][2] = {{"btPrintPirktspPaMenesiemH2", "iepirkuma cenās bez PVN"},
                                          {"btPrintPirktspPaMenesiemH3", "iepirkuma cenās ar PVN"},
                                          {"btPrintPirktspPaMenesiemH4", "pārdošanas cenās bez PVN"},
                                          {"btPrintPirktspPaMenesiemH5", "pārdošanas cenās ar PVN"},
                                          {"btPrintPirktspPaMenesiemH6", "daudzuma izteiksmē"},
                                          {"btPrintPirktspPaMenesiemH7", "brutto peļņa"}};
    // An index outside the six falls back to row 2, sale prices without VAT. This touches only the
    // title; the form gets cena as it is.
    const int m = cena >= 0 && cena < 6 ? cena : 2;
    f->UzstaditVirsrakstu(Virsraksts("btPrintPirktspPaMenesiemH1", "PIRKTSPĒJA PA MĒNEŠIEM") +
                          QLatin1Char(' ') + Tulkot(meri[m][0], meri[m][1]));
    f->Skatit(this);
}

void TAtskKlienti::btPrintLigumaAtskClick() {
    const std::optional<DrukasFormasVards> v = TabasForma(4);
    if (!v) return;
    TAtlaseAtsk* a = TabasAtlase(4);
    TAtskaitesForma* f = Forma(*v);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsIsnWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlAgentuWhere"), a->AgentsKlientsWhere);
    // false goes with the tabs whose entry in Tabas has no departments, which are 4, 5 and 6.
    NodotKlientuAtlasesTekstus(*f, *a, false);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    // Only the analysis is titled as of a date. The list of contract dates has a plain title,
    // though the period is passed to both.
    if (*v == LigumuAnalize)
        f->UzstaditVirsrakstu(VirsrakstsUz("btPrintLigumaAtskH1", "KLIENTU LĪGUMU ANALĪZE"));
    else
        f->UzstaditVirsrakstu(Tulkot("btPrintLigumaAtskH2", "KLIENTU LĪGUMU DATUMI") + QLatin1Char(' '));
    f->Skatit(this);
}

// Agents come from AgentsWhere here, while the contract and special price tabs use
// AgentsKlientsWhere; the two are separate conditions and not interchangeable.
void TAtskKlienti::btPrintPasivieKlientiClick() {
    const std::optional<DrukasFormasVards> v = TabasForma(5);
    if (!v) return;
    TAtlaseAtsk* a = TabasAtlase(5);
    TAtskaitesForma* f = Forma(*v);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), a->AgentsWhere);
    NodotKlientuAtlasesTekstus(*f, *a, false);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    f->UzstaditVirsrakstu(Virsraksts("btPrintPasivieKlientiH1", "PASĪVIE KLIENTI PAR"));
    StatusBar1->clearMessage();
    f->Skatit(this);
}

void TAtskKlienti::btPrintSpecCenasClick() {
    const std::optional<DrukasFormasVards> v = TabasForma(6);
    if (!v) return;
    TAtlaseAtsk* a = TabasAtlase(6);
    TAtskaitesForma* f = Forma(*v);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), a->AgentsKlientsWhere);
    NodotKlientuAtlasesTekstus(*f, *a, false);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    // Both kinds take the same conditions and period and differ in the title, which mentions no
    // period.
    if (*v == AutoRekTab)
        f->UzstaditVirsrakstu(Tulkot("btPrintSpecCenasH2", "KLIENTU AUTOMĀTISKO RĒĶINU TABULA"));
    else
        f->UzstaditVirsrakstu(Tulkot("btPrintSpecCenasH1", "KLIENTU SPECIĀLĀS CENAS"));
    StatusBar1->clearMessage();
    f->Skatit(this);
}

// Writes the reconciliation file without a form. The inputs are gathered from the controls before
// the job starts, so the job works on fixed values. Only the end of the period is used, and the
// success message appears only after a completed run.
void TAtskKlienti::ExportMySaldoXML() {
    TAtlaseAtsk* a = TabasAtlase(2);
    MySaldoIevade iev;
    iev.datums = PeriodaBeigas();
    iev.apstiprinasana = KlBilApstiprin->itemIndex();
    iev.klientuVeids = KlBilanceVeids->itemIndex();
    iev.klienti = a->KlientsWhere;
    iev.grupas = a->KlGrupaWhere;
    // Receipts and sales are restricted by separate agent conditions, both taken from the same
    // selection.
    iev.sanemsanasAgenti = a->AgentsWhere;
    iev.pardosanasAgenti = a->AgentsPavoutWhere;
    const QString fails = MySaldoFails(DokumentuIzvade::Katalogs());
    StatusBar1->clearMessage();
    try {
        const bool beigts = ui::runJob(
            this, rdbAtskVeids->items().value(5),
            [&](ui::IProgress& p) { RakstitMySaldo(*Sesija().c, Sesija().firma, iev, fails, p); },
            ui::ShowJob::WhenLong);
        if (!beigts) return;
    } catch (const core::Error& e) {
        ui::msg().show(e.message(), QString(), ui::Icon::Warning);
        return;
    }
    StatusBar1->showMessage(QStringLiteral("Dati saglabāti failā :") + fails);
    // The box repeats the status bar's text, so the file name is seen in both places.
    ui::msg().show(StatusBar1->currentMessage(), QString(), ui::Icon::Info);
}

// Writes the claim letters for buyers with overdue debt, first or repeated according to atkartota,
// and opens the resulting file. The letters are made directly and not in a job with progress, so
// the window waits for them.
void TAtskKlienti::PretenzijuVestules(bool atkartota) {
    TAtlaseAtsk* a = TabasAtlase(2);
    PretenzijuIevade iev;
    // Only the end of the period matters here; today's date goes in separately as sodien.
    iev.lidz = PeriodaBeigas();
    iev.atkartota = atkartota;
    iev.apstiprinasana = KlBilApstiprin->itemIndex();
    iev.sodien = core::today();
    iev.nodalas = a->NodalaWhere;
    iev.klienti = a->KlientsWhere;
    iev.grupas = a->KlGrupaWhere;
    iev.agenti = a->AgentsKlientsWhere;
    PretenzijuRezultats r;
    try {
        r = VeidotPretenzijas(*Sesija().c, iev);
    } catch (const core::Error& e) {
        ui::msg().show(e.message(), QString(), ui::Icon::Warning);
        return;
    }
    // With no letters there is nothing to open, so the clerk is told and the handler stops here.
    if (r.vestules == 0) {
        ui::msg().show(Tulkot("VeidotPretenzijas1", "Nav neviena pircēja ar nokavētu parādu"), QString(),
                       ui::Icon::Info);
        return;
    }
    proc::openFile(r.fails);
}

// The way to reach the window from outside: it goes through the shared pointer, so callers should
// not construct TAtskKlienti themselves. The session source is moved in and is not usable by the
// caller's parameter afterwards.
TAtskKlienti* GetAtskKlienti(QWidget* owner, SesijasVidesAvots sesija) {
    return ui::getOrCreate(AtskKlienti, owner, std::move(sesija));
}
