/*
 * Runs the window of special statistics reports: ten tabs, each with its own options, a selection
 * button and a report button. The table Tabas describes the tabs, and a tab's index there also
 * picks its buttons, its selection window and its report form. The constructor builds the pages,
 * loads the lookups and reads the stored options before it starts listening for page changes. A
 * print handler asks TabasForma for the form and TabasAtlase for the selection, copies conditions,
 * texts, period and options into the form and then previews it. The last tab differs: it writes a
 * chain's file and has no report form.
 */
#include "reports/special-statistics/AtskSpecStatistikaForm.h"
#include "platform/core/Clock.h"

#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "reports/ramis/HubaVadikli.h"
#include "reports/special-statistics/SpecStatistikasAtskaites.h"
#include "reports/special-statistics/TikluFailiDati.h"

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
#include <QTabWidget>
#include <QVBoxLayout>

// The window GetAtskSpecStatistika hands out. The destructor sets it back to null, so a later
// request does not meet a deleted window.
TAtskSpecStatistika* AtskSpecStatistika = nullptr;

namespace {

using A = TAtlaseAtsk;
// The row number is the tab's identity all over this file: the array of pages in the constructor,
// AtlasesPogas, AtskaisuPogas, the switch in TabasForma, the literal indexes in the print handlers
// and the page index in LappusesChange. Moving or inserting a row means changing all of them
// together, along with the bound 10.
const HubaTaba Tabas[10] = {
    {"IzrakstPavadz",
     "Realiz. par precēm un klientu grupām",
     RaditAtlaseAtsk,
     "btAtlaseRealizZovadeKlientuGrupas",
     "btPrintRealizZovadeKlientuGrupas",
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade, &A::KlientuGrupas, &A::Klienti, &A::Agenti},
     "&Atlase/Kārtošana",
     false,
     false},
    {"TabSheet1",
     "Realizācija un atlikumi par preču grupām",
     RaditAtlaseAtsk2,
     "btAtlaseRealizUnAtlikumiPrecuGrupas",
     "btPrintRealizUnAtlikumiPrecuGrupas",
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade, &A::Klienti},
     "&Atlase/Kārtošana",
     false,
     false},
    {"TabSheet2",
     "Pasūtīts, realizēts, saņemts par mēnešiem",
     RaditAtlaseAtsk3,
     "btAtlasePasutRealizSanemts",
     "btPrintPasutRealizSanemts",
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade, &A::Agenti, &A::KlientuGrupas, &A::Klienti},
     "&Atlase/Kārtošana",
     true,
     false},
    {"tabSagadePlanosana",
     "Sagāde-plānošana",
     RaditAtlaseAtsk4,
     "BitBtn7",
     "btSagadePlanosana",
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade},
     "&Atlase/Kārtošana",
     true,
     false},
    {"TabSheet5",
     "Preču prognozēšana",
     RaditAtlaseAtsk6,
     "btAtlasePrognozesana",
     "btPrintPrognozesana",
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade, &A::Klienti},
     "&Atlase/Kārtošana",
     false,
     false},
    {"TabSheet6",
     "Apgrozījuma struktūra",
     RaditAtlaseAtsk7,
     "btAtlaseApgrStruktura",
     "btPrintApgrStruktura",
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade, &A::Klienti},
     "&Atlase/Kārtošana",
     false,
     false},
    {"TabSheet8",
     "Apgroz. par precēm/grupām un nodaļām",
     RaditAtlaseAtsk8,
     "btAtlaseApgrPrecGrupNod",
     "btApgrozZovadeGrupasNodalas",
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade},
     "&Atlase/Kārtošana",
     false,
     false},
    {"TabSheet4",
     "Klientu brutto peļņa",
     RaditAtlaseAtsk9,
     "btAtlaseKlientuBruto",
     "btPrintKlientuBruto",
     {&A::Nodalas, &A::KlientuGrupas, &A::Klienti, &A::Agenti},
     "&Atlase/Kārtošana",
     false,
     false},
    {"tabPardBrutto",
     "Pārdošana + Brutto",
     RaditAtlaseAtsk11,
     "btAtlasePardosanaBrutto",
     "btPrintPardosanaBrutto",
     {&A::Nodalas, &A::PrecuGrupas, &A::Zovade, &A::KlientuGrupas, &A::Klienti, &A::Agenti},
     "&Atlase",
     false,
     false},
    {"TabSheet9",
     "Veikalu tīklu atskaites",
     RaditAtlaseAtsk12,
     "btAtlaseVeikTikluAtsk",
     "btPrintVeikTikluAtsk",
     {&A::VeikaluTikli, &A::Agenti},
     "&Atlase",
     false,
     false},
};

// The tabs' report forms, by the names their library registers them under.
const DrukasFormasVards SpecZovadeKlGrupasForma = DrukasFormasVards("PrSpecZovadeKlGrupas"),
                        KlientiPrecuGrupasForma = DrukasFormasVards("PrKlientiPrecuGrupas"),
                        ReazlizAtlikForma = DrukasFormasVards("PrReazlizAtlik"),
                        ApgrozHevantoForma = DrukasFormasVards("PrApgrozHevanto"),
                        ApgrStrukturaForma = DrukasFormasVards("PrApgrStruktura"),
                        BrutoPelnaKlientiemForma = DrukasFormasVards("PrBrutoPelnaKlientiem"),
                        PasutSanemtsIzrakstForma = DrukasFormasVards("PrPasutSanemtsIzrakst"),
                        SagadePlanosanaForma = DrukasFormasVards("PrSagadePlanosana"),
                        PrognozesanaForma = DrukasFormasVards("PrPrognozesana"),
                        Prognozesana2Forma = DrukasFormasVards("PrPrognozesana2"),
                        PardBruttoForma = DrukasFormasVards("PrPardBrutto"),
                        ApgrPrGrupNodalamForma = DrukasFormasVards("PrApgrPrGrupNodalam");

QDate Datums(int gads, int menesis, int diena) {
    return QDate(gads, menesis, diena);
}

// A chain file for every item of the chain choice; none chosen writes nothing.
bool TiklaFailsIr(int k) {
    // Used both to enable the button and to guard the handler, so an index below 0 or past the
    // last known file never reaches TiklaFails.
    return k >= 0 && k < TikluFailuSkaits;
}

// The text goes through fromUtf8 because the labels hold Latvian letters. The parent p owns the
// label; the buddy only links it to its input field.
QLabel* Etikete(QWidget* p, const char* teksts, QWidget* buddy) {
    auto* l = new QLabel(QString::fromUtf8(teksts), p);
    l->setBuddy(buddy);
    return l;
}

} // namespace

// The order of the steps matters. Pages come first because their buttons are connected while the
// options are laid out, then the default values, then the stored values over them, then the state
// of the report buttons, and last translation and font, which need the finished controls.
TAtskSpecStatistika::TAtskSpecStatistika(QWidget* owner, SesijasVidesAvots sesija)
    : TAtskHubs(owner, QStringLiteral("AtskSpecStatistika"), reg::root() + QStringLiteral("\\SpecStatistika"),
                std::move(sesija)) {
    setWindowTitle(QStringLiteral("Speciālās statistikas atskaites"));
    // Must exist before the loop below, because lapa adds its page to Lappuses.
    Lappuses = VeidotLappuses();

    // Addresses of the page members, in the row order of Tabas, so the loop can store each page in
    // its named member. A swapped pair would put one tab's options on another tab's page.
    QWidget** lapas[10] = {&IzrakstPavadz, &TabSheet1, &TabSheet2, &tabSagadePlanosana, &TabSheet5,
                           &TabSheet6,     &TabSheet8, &TabSheet4, &tabPardBrutto,      &TabSheet9};
    // Besides the pages this fills AtlasesPogas and AtskaisuPogas, which the blocks below use when
    // they connect the report buttons.
    for (int i = 0; i < 10; ++i)
        *lapas[i] = lapa(i);

    // Sales by goods and client groups
    {
        QWidget* t = IzrakstPavadz;
        RealPrecKlGrupApstiprin = Radio(t, "RealPrecKlGrupApstiprin", "Apstiprināšana :", Apstiprinasana());
        chkRealPrecKlGrup = Karogs(t, "chkRealPrecKlGrup", "Artikula vietā likt preču grupu");
        chkRealizPrecKlgrupAgenti =
            Karogs(t, "chkRealizPrecKlgrupAgenti", "Aģentus atlasīt no klientu kartiņas datiem");
        rdPrecKlGrupVeids = Radio(t, "rdPrecKlGrupVeids", "Detalizācija",
                                  {QStringLiteral("Zovade"), QStringLiteral("Preču grupas")});
        // The item order is read by number elsewhere: 1 is the report by clients, which has its
        // own form, while 0 and 2 share a form and differ in the option ArAtgriesanu.
        rdRealizPrecKlGrupForma =
            Radio(t, "rdRealizPrecKlGrupForma", "Atskaites forma",
                  {QStringLiteral("Realizācija par precēm/preču grupām griezumā par klientu grupām"),
                   QStringLiteral("Realizācija par klientiem griezumā par preču grupām"),
                   QStringLiteral("Realizācija par precēm/preču grupām griezumā par klientu grupām - ņemot "
                                  "vērā atgr.")});
        auto* g = HubaOpcijas(t);
        auto* kreisa = new QVBoxLayout;
        kreisa->addWidget(RealPrecKlGrupApstiprin);
        kreisa->addWidget(chkRealPrecKlGrup);
        kreisa->addWidget(chkRealizPrecKlgrupAgenti);
        kreisa->addStretch(1);
        auto* laba = new QVBoxLayout;
        laba->addWidget(rdPrecKlGrupVeids);
        laba->addWidget(rdRealizPrecKlGrupForma);
        laba->addStretch(1);
        g->addLayout(kreisa, 0, 0);
        g->addLayout(laba, 0, 1);
        // Both groups steer other controls: the detail level governs the article tick, and the
        // chosen report governs the detail level and the report button.
        rdPrecKlGrupVeids->clicked = [this](int) { rdPrecKlGrupVeidsClick(); };
        rdRealizPrecKlGrupForma->clicked = [this](int) { rdRealizPrecKlGrupFormaClick(); };
        connect(AtskaisuPogas[0], &QPushButton::clicked, this,
                [this] { btPrintRealizZovadeKlientuGrupasClick(); });
    }

    // Sales and balances by goods groups
    {
        QWidget* t = TabSheet1;
        // Item 0 leads to ReazlizAtlikForma and item 1 to ApgrozHevantoForma in TabasForma; the
        // print handler branches on the same numbers.
        rdRealizAtlikAtskVeids =
            Radio(t, "rdRealizAtlikAtskVeids", "Atskaites veids :",
                  {QStringLiteral("Realizācija un atlikumi par preču grupām"),
                   QStringLiteral("Apgr. par preču grupām un iespējamā bruto peļņa (HEVANTO)")});
        chkRealAtlikNemtVeraAtgr = Karogs(t, "chkRealAtlikNemtVeraAtgr", "Ņemt vērā atgriešanu");
        auto* g = HubaOpcijas(t);
        g->addWidget(rdRealizAtlikAtskVeids, 0, 0, Qt::AlignTop);
        g->addWidget(chkRealAtlikNemtVeraAtgr, 0, 1, Qt::AlignTop);
        rdRealizAtlikAtskVeids->clicked = [this](int) { rdRealizAtlikAtskVeidsClick(); };
        connect(AtskaisuPogas[1], &QPushButton::clicked, this,
                [this] { btPrintRealizUnAtlikumiPrecuGrupasClick(); });
    }

    // Ordered, sold and received by months
    {
        rdPasutRealizsanemts = Radio(
            TabSheet2, "rdPasutRealizsanemts",
            "Grupēšana :", {QStringLiteral("Pēc atsevišķām precēm"), QStringLiteral("Pēc preču grupām")});
        HubaOpcijas(TabSheet2)->addWidget(rdPasutRealizsanemts, 0, 0, Qt::AlignTop);
        // This handler, like several below, is called with the window as its argument, so it reads
        // the options from the window it is given.
        connect(AtskaisuPogas[2], &QPushButton::clicked, this,
                [this] { btPrintPasutRealizSanemtsClick(*this); });
    }

    // Procurement planning
    {
        QWidget* t = tabSagadePlanosana;
        // Left empty here; aizpilditNodalas loads the departments once all pages are built.
        cmbSagadePlanNodala = Saraksts(t, "cmbSagadePlanNodala");
        chkSagadePlan = Karogs(t, "chkSagadePlan", "Tikai 'neaktīvās' zovade");
        auto* kolonna = new QVBoxLayout;
        kolonna->addWidget(Etikete(t, "Centrālā nodaļa/noliktava", cmbSagadePlanNodala));
        kolonna->addWidget(cmbSagadePlanNodala);
        kolonna->addWidget(chkSagadePlan);
        kolonna->addStretch(1);
        HubaOpcijas(t)->addLayout(kolonna, 0, 0);
        connect(AtskaisuPogas[3], &QPushButton::clicked, this, [this] { btSagadePlanosanaClick(*this); });
    }

    // Forecasting
    {
        QWidget* t = TabSheet5;
        shPasPalielinProc = new QLineEdit(t);
        shPasPalielinProc->setObjectName(QStringLiteral("shPasPalielinProc"));
        // The 1 is a starting value that the stored option ArtikNrPrognoz may replace when
        // LasitOpcijas runs.
        shArtikNrPrognoz = new QLineEdit(QStringLiteral("1"), t);
        shArtikNrPrognoz->setObjectName(QStringLiteral("shArtikNrPrognoz"));
        rdPrognRadit =
            Radio(t, "rdPrognRadit",
                  "Parādīt :", {QStringLiteral("Tikai, ko jāpasūta"), QStringLiteral("Visas zovade")});
        rdPrPrognozAtskForma = Radio(t, "rdPrPrognozAtskForma", "Atskaites forma",
                                     {QStringLiteral("1 forma"), QStringLiteral("2. forma")});
        auto* kreisa = new QVBoxLayout;
        kreisa->addWidget(Etikete(t, "Pasūtījuma palielinājuma %", shPasPalielinProc));
        kreisa->addWidget(shPasPalielinProc);
        kreisa->addWidget(Etikete(t, "Artikula numurs", shArtikNrPrognoz));
        kreisa->addWidget(shArtikNrPrognoz);
        kreisa->addStretch(1);
        auto* periodi = new QGridLayout;
        // Six periods laid out as two blocks of three rows, each block taking three grid columns:
        // label, start, end. For i = 4 the row is 4 % 3 = 1 and the columns are 3, 4 and 5, with
        // the caption "5. ailes periods" and the pickers dtProgn5_no and dtProgn5_lidz.
        for (int i = 0; i < 6; ++i) {
            dtProgn_no[i] = ui::datePicker(t, QStringLiteral("dtProgn%1_no").arg(i + 1));
            dtProgn_lidz[i] = ui::datePicker(t, QStringLiteral("dtProgn%1_lidz").arg(i + 1));
            periodi->addWidget(new QLabel(QStringLiteral("%1. ailes periods").arg(i + 1), t), i % 3,
                               (i / 3) * 3);
            periodi->addWidget(dtProgn_no[i], i % 3, (i / 3) * 3 + 1);
            periodi->addWidget(dtProgn_lidz[i], i % 3, (i / 3) * 3 + 2);
        }
        auto* laba = new QVBoxLayout;
        laba->addWidget(rdPrognRadit);
        laba->addWidget(rdPrPrognozAtskForma);
        laba->addStretch(1);
        auto* g = HubaOpcijas(t);
        g->addLayout(kreisa, 0, 0);
        g->addLayout(periodi, 0, 1, Qt::AlignTop);
        g->addLayout(laba, 0, 2);
        // The two forms are separate report forms, so the choice can change whether the report
        // button is available.
        rdPrPrognozAtskForma->clicked = [this](int) { IespejotAtskaites(); };
        connect(AtskaisuPogas[4], &QPushButton::clicked, this, [this] { btPrintPrognozesanaClick(*this); });
    }

    // Turnover structure
    {
        QWidget* t = TabSheet6;
        auto* grupa = new QGroupBox(QStringLiteral("Salīdzinošais periods"), t);
        grupa->setObjectName(QStringLiteral("grpSalidzinosais"));
        // The pickers are children of the group box, not of the page, so they are shown, disabled
        // and deleted together with it.
        dtApgrStrukt1_no = ui::datePicker(grupa, QStringLiteral("dtApgrStrukt1_no"));
        dtApgrStrukt1_lidz = ui::datePicker(grupa, QStringLiteral("dtApgrStrukt1_lidz"));
        auto* l = new QHBoxLayout(grupa);
        l->addWidget(dtApgrStrukt1_no);
        l->addWidget(dtApgrStrukt1_lidz);
        HubaOpcijas(t)->addWidget(grupa, 0, 0, Qt::AlignTop);
        connect(AtskaisuPogas[5], &QPushButton::clicked, this, [this] { btPrintApgrStrukturaClick(); });
    }

    // Turnover by goods, groups and departments
    {
        QWidget* t = TabSheet8;
        rdApgrDetalizacija = Radio(t, "rdApgrDetalizacija", "Detatizācija ",
                                   {QStringLiteral("Zovade"), QStringLiteral("Preču grupas")});
        rdApgrSummasDaudzums =
            Radio(t, "rdApgrSummasDaudzums", "Summas/Daudzums",
                  {QStringLiteral("Daudzuma izteiksmē"), QStringLiteral("Iepirkuma cenās bez PVN"),
                   QStringLiteral("Pārdošanas cenās ar PVN")});
        auto* g = HubaOpcijas(t);
        g->addWidget(rdApgrDetalizacija, 0, 0, Qt::AlignTop);
        g->addWidget(rdApgrSummasDaudzums, 0, 1, Qt::AlignTop);
        connect(AtskaisuPogas[6], &QPushButton::clicked, this,
                [this] { btApgrozZovadeGrupasNodalasClick(*this); });
    }

    // Client gross profit
    {
        QWidget* t = TabSheet4;
        // Loaded at the end of the constructor and again whenever this tab is opened, so the list
        // follows changes made to the groups while the window stays open.
        cmb3PapGrupa = Saraksts(t, "cmb3PapGrupa");
        // Keeps room for about 40 characters whatever the entries are, as the list is still empty
        // when the page is laid out.
        cmb3PapGrupa->setMinimumContentsLength(40);
        rdKlientuSpecFiltrs = Radio(t, "rdKlientuSpecFiltrs", "Klientu atlase :",
                                    {QStringLiteral("Tikai ar realizāciju dotajā laika periodā"),
                                     QStringLiteral("Arī bez realizācijas dotajā laika periodā")});
        auto* kolonna = new QVBoxLayout;
        kolonna->addWidget(Etikete(t, "3. papildus preču grupa", cmb3PapGrupa));
        kolonna->addWidget(cmb3PapGrupa);
        kolonna->addStretch(1);
        auto* g = HubaOpcijas(t);
        g->addLayout(kolonna, 0, 0);
        g->addWidget(rdKlientuSpecFiltrs, 0, 1, Qt::AlignTop);
        connect(AtskaisuPogas[7], &QPushButton::clicked, this, [this] { btPrintKlientuBrutoClick(); });
    }

    // Sales and gross profit
    {
        rdPardBruttoDati = Radio(tabPardBrutto, "rdPardBruttoDati", "Atskaites dati",
                                 {QStringLiteral("Preču grupas"), QStringLiteral("1. Papildgrupa"),
                                  QStringLiteral("2. Papildgrupa"), QStringLiteral("3. Papildgrupa")});
        HubaOpcijas(tabPardBrutto)->addWidget(rdPardBruttoDati, 0, 0, Qt::AlignTop);
        connect(AtskaisuPogas[8], &QPushButton::clicked, this,
                [this] { btPrintPardosanaBruttoClick(*this); });
    }

    // Retail chains
    {
        QWidget* t = TabSheet9;
        // The item's position is passed to TiklaFails as the file number, so the order here has to
        // agree with the order of the files there. A further item stays without effect until
        // TikluFailuSkaits covers it.
        rdVeikTikluAtskVeids =
            Radio(t, "rdVeikTikluAtskVeids", "Atskaites veids",
                  {QStringLiteral("ELVI - ElviTikls.csv"), QStringLiteral("LATS - LATSTikls.csv"),
                   QStringLiteral("BETA - BETATikls.csv"), QStringLiteral("BALTSTOR - BALTSTORTikls.csv"),
                   QStringLiteral("AIBE - AIBETikls.csv")});
        rdVeikTikliApstiprin = Radio(t, "rdVeikTikliApstiprin", "Apstiprināšana :", Apstiprinasana());
        auto* g = HubaOpcijas(t);
        g->addWidget(rdVeikTikluAtskVeids, 0, 0, Qt::AlignTop);
        g->addWidget(rdVeikTikliApstiprin, 0, 1, Qt::AlignTop);
        rdVeikTikluAtskVeids->clicked = [this](int) { IespejotAtskaites(); };
        connect(AtskaisuPogas[9], &QPushButton::clicked, this, [this] { btPrintVeikTikluAtskClick(); });
    }

    // Holds plain pointers to the two approval groups, so it is filled only after both have been
    // created.
    ApstiprinasanasGrupas = {RealPrecKlGrupApstiprin, rdVeikTikliApstiprin};

    // FormCreate: the month's dates, the lookups, then the registry's values each on its own
    const QDate sodien = core::today();
    // First and last day of the current month, with leap years covered by daysInMonth: on 10
    // February 2024 the pair is 1 and 29 February. It is the starting value for all six forecast
    // periods.
    const QDate sakums(sodien.year(), sodien.month(), 1),
        beigas(sodien.year(), sodien.month(), sodien.daysInMonth());
    for (int i = 0; i < 6; ++i) {
        dtProgn_no[i]->setDate(sakums);
        dtProgn_lidz[i]->setDate(beigas);
    }
    // Both ends get the same fixed day, independent of today's date, and keep it unless a stored
    // value replaces it below.
    dtApgrStrukt1_no->setDate(Datums(1999, 6, 17));
    dtApgrStrukt1_lidz->setDate(Datums(1999, 6, 17));
    // The entries are loaded before a key is set on the combo box, and both happen before
    // LasitOpcijas, so a stored key finds its entry already in the list.
    aizpilditNodalas();
    IestatitLookupAtslegu(cmbSagadePlanNodala, 0);
    aizpilditPapGrupas();
    IestatitLookupAtslegu(cmb3PapGrupa, 0);
    shPasPalielinProc->setText(QStringLiteral("50"));

    // Each call ties a registry value name to a control; the reading itself waits for
    // LasitOpcijas. A renamed value would no longer find what users have stored under the old
    // name.
    OpcijaAtslega(QStringLiteral("AtlaseSagadPlan"), cmbSagadePlanNodala);
    OpcijaTeksts(QStringLiteral("PasutProc"), shPasPalielinProc);
    // The names count from 1 while the array counts from 0: dtProgn_no[0] belongs to Progn1_no and
    // dtProgn_no[5] to Progn6_no.
    for (int i = 0; i < 6; ++i)
        OpcijaDatums(QStringLiteral("Progn%1_no").arg(i + 1), dtProgn_no[i]);
    for (int i = 0; i < 6; ++i)
        OpcijaDatums(QStringLiteral("Progn%1_lidz").arg(i + 1), dtProgn_lidz[i]);
    OpcijaDatums(QStringLiteral("ApgrStrukt1_no"), dtApgrStrukt1_no);
    OpcijaDatums(QStringLiteral("ApgrStrukt1_lidz"), dtApgrStrukt1_lidz);
    OpcijaTeksts(QStringLiteral("ArtikNrPrognoz"), shArtikNrPrognoz);
    OpcijaAtslega(QStringLiteral("KlBruto3PapGrupa"), cmb3PapGrupa);
    // Comes after the defaults and the registrations above; run earlier, the defaults would
    // overwrite what was read.
    LasitOpcijas();
    // an order increase stored empty is the usual half again
    if (shPasPalielinProc->text().isEmpty()) shPasPalielinProc->setText(QStringLiteral("50"));

    // The starting page is chosen before currentChanged is connected, so LappusesChange does not
    // run from inside the constructor. The method created makes up for that first page.
    Lappuses->setCurrentWidget(IzrakstPavadz);
    connect(Lappuses, &QTabWidget::currentChanged, this, [this](int i) { LappusesChange(i); });
    // Called once by hand, because the buttons depend on the radio groups and on which forms are
    // available, and no click has happened yet.
    IespejotAtskaites();
    resize(1008, 430);
    TranslateForm(this);
    UzstaditFontu(this);
}

TAtskSpecStatistika::~TAtskSpecStatistika() {
    // The comparison keeps the destruction of some other instance from clearing the pointer to the
    // shared one.
    if (AtskSpecStatistika == this) AtskSpecStatistika = nullptr;
}

// Adds one page from its row in Tabas and keeps its two buttons under the same index. Relies on
// being called from 0 upwards, so that the page's position in Lappuses equals its row;
// LappusesChange uses the position as the row number.
QWidget* TAtskSpecStatistika::lapa(int tabas) {
    const HubaTaba& t = Tabas[tabas];
    const HubaLapa l = PievienotTabu(Lappuses, t);
    AtlasesPogas[tabas] = l.atlase;
    AtskaisuPogas[tabas] = l.atskaite;
    return l.lapa;
}

void TAtskSpecStatistika::aizpilditNodalas() {
    AizpilditLookup(cmbSagadePlanNodala, *Sesija().c,
                    QStringLiteral("SELECT GNOS, ISN FROM N_DEPART ORDER BY GNOS"));
}

void TAtskSpecStatistika::aizpilditPapGrupas() {
    AizpilditLookup(cmb3PapGrupa, *Sesija().c,
                    QStringLiteral("SELECT ISN, GNOS FROM N_PAPILDGRUP3 ORDER BY GNOS"), 60);
}

// Does for the page already open what currentChanged does for pages opened later.
void TAtskSpecStatistika::created() {
    LappusesChange(Lappuses->currentIndex());
}

// Calls the function in the tab's row with this window, the session's connection and its user, and
// returns the tab's selection window. The print handlers read conditions and caption texts from
// the result.
TAtlaseAtsk* TAtskSpecStatistika::TabasAtlase(int tabas) {
    return Tabas[tabas].atlase(this, *Sesija().c, Sesija().lietotajs);
}

void TAtskSpecStatistika::LappusesChange(int tabas) {
    // Qt reports index -1 when a tab widget has no current page, and that must not be used as a
    // row of Tabas.
    if (tabas < 0 || tabas >= 10) return;
    // The returned pointer is not needed here; the call is made for its effect of having the tab's
    // selection window ready.
    TabasAtlase(tabas);
    if (Lappuses->widget(tabas) == TabSheet4) aizpilditPapGrupas();
}

void TAtskSpecStatistika::AtlaseClick(int tabas) {
    RaditAtlasi(Tabas[tabas]);
}

// Showing the goods group in place of the article makes sense only for a report by goods. The tick
// is cleared as well as disabled because the print handler sends isChecked() without looking at
// whether the box is enabled.
void TAtskSpecStatistika::rdPrecKlGrupVeidsClick() {
    const bool precem = rdPrecKlGrupVeids->itemIndex() == 0;
    if (!precem) chkRealPrecKlGrup->setChecked(false);
    chkRealPrecKlGrup->setEnabled(precem);
}

void TAtskSpecStatistika::rdRealizPrecKlGrupFormaClick() {
    // The client report (item 1) takes no detail level: its branch in the print handler does not
    // send Detalizacija. The group is only disabled, so its choice is back in force for items 0
    // and 2.
    rdPrecKlGrupVeids->setEnabled(rdRealizPrecKlGrupForma->itemIndex() != 1);
    IespejotAtskaites();
}

void TAtskSpecStatistika::rdRealizAtlikAtskVeidsClick() {
    // its tick stays for when the first report is chosen again
    chkRealAtlikNemtVeraAtgr->setEnabled(rdRealizAtlikAtskVeids->itemIndex() == 0);
    IespejotAtskaites();
}

// Returns the form the tab's current options lead to, or nothing when no item is chosen or the
// form is not available. IespejotAtskaites uses the answer for the button and the print handlers
// ask again before printing, so both follow the same rule.
std::optional<DrukasFormasVards> TAtskSpecStatistika::TabasForma(int tabas) const {
    std::optional<DrukasFormasVards> v;
    switch (tabas) {
    case 0:
        // Anything but item 1 gives the goods form, including item 2, the variant with returns,
        // which the print handler marks by an option.
        v = rdRealizPrecKlGrupForma->itemIndex() == 1 ? KlientiPrecuGrupasForma : SpecZovadeKlGrupasForma;
        break;
    case 1:
        // Two separate tests rather than an if with an else, so a group without a choice leaves v
        // empty and the button disabled.
        if (rdRealizAtlikAtskVeids->itemIndex() == 0) v = ReazlizAtlikForma;
        if (rdRealizAtlikAtskVeids->itemIndex() == 1) v = ApgrozHevantoForma;
        break;
    case 2:
        v = PasutSanemtsIzrakstForma;
        break;
    case 3:
        v = SagadePlanosanaForma;
        break;
    case 4:
        if (rdPrPrognozAtskForma->itemIndex() == 0) v = PrognozesanaForma;
        if (rdPrPrognozAtskForma->itemIndex() == 1) v = Prognozesana2Forma;
        break;
    case 5:
        v = ApgrStrukturaForma;
        break;
    case 6:
        v = ApgrPrGrupNodalamForma;
        break;
    case 7:
        v = BrutoPelnaKlientiemForma;
        break;
    case 8:
        v = PardBruttoForma;
        break;
    // The retail chain tab ends here with no form, since it writes a file; IespejotAtskaites
    // decides its button by the chosen chain.
    default:
        break;
    }
    // A name alone is not enough: a form that IrAtskaitesForma does not confirm counts as none, so
    // Forma is not asked for it.
    if (v && !IrAtskaitesForma(*v)) v.reset();
    return v;
}

// Sets the state of all ten report buttons from the current options. Any radio group that affects
// TabasForma or the chain file must call this on a click, otherwise its button keeps the old
// state.
void TAtskSpecStatistika::IespejotAtskaites() {
    for (int i = 0; i < 10; ++i) {
        bool var = TabasForma(i).has_value();
        // Replaces the answer for the chain tab, for which TabasForma is always empty.
        if (i == 9) var = TiklaFailsIr(rdVeikTikluAtskVeids->itemIndex());
        // A row marked velak keeps its button disabled even when its form is available.
        AtskaisuPogas[i]->setEnabled(var && !Tabas[i].velak);
    }
}

// Shows the pattern of the handlers that follow: get the form, get the tab's selection, hand over
// conditions and their captions in pairs, then period, options and title, and preview last.
// Conditions and options are addressed by name, so a name has to be spelled as the receiving form
// knows it.
void TAtskSpecStatistika::btPrintRealizZovadeKlientuGrupasClick() {
    const std::optional<DrukasFormasVards> v = TabasForma(0);
    if (!v) return;
    TAtlaseAtsk* a = TabasAtlase(0);
    TAtskaitesForma* f = Forma(*v);
    const int forma = rdRealizPrecKlGrupForma->itemIndex();
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), a->PreceWhere);
    f->UzstaditNosacijumu(QStringLiteral("PrecuGrupuWhere"), a->PrGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsIsnWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    // With the tick the agent is looked up through the client's card, without it through the other
    // agent condition of the selection. Both go under the same name, so the form needs no
    // knowledge of the choice.
    f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"),
                          chkRealizPrecKlgrupAgenti->isChecked() ? a->AgentsKlientsWhere : a->AgentsWhere);
    f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), a->NodaluTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("PrecuAtlase"), a->PrecuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("PrecuGrupuAtlase"), a->PrGrupuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("KlientuAtlase"), a->KlientuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupasAtlase"), a->KlGrupuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("AgentuAtlase"), a->AgentuTeksts);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), RealPrecKlGrupApstiprin->itemIndex());
    // The client report gets its title and nothing more; sort, article tick, detail level and
    // returns are sent only to the form shared by items 0 and 2.
    if (forma == 1) {
        f->UzstaditVirsrakstu(
            Virsraksts("btPrintRealizZovadeKlientuGrupasH3", "REALIZĀCIJA PAR KLIENTIEM UN PREČU GRUPĀM"));
    } else {
        const int detalizacija = rdPrecKlGrupVeids->itemIndex();
        f->UzstaditKartosanu(a->KartosanasIndekss());
        f->UzstaditOpciju(QStringLiteral("GrupaArtikulaVieta"), chkRealPrecKlGrup->isChecked());
        f->UzstaditOpciju(QStringLiteral("Detalizacija"), detalizacija);
        // The one setting that separates the two goods variants: item 0 sends false, item 2 sends
        // true.
        f->UzstaditOpciju(QStringLiteral("ArAtgriesanu"), forma == 2);
        f->UzstaditVirsrakstu(
            detalizacija == 0
                ? Virsraksts("btPrintRealizZovadeKlientuGrupasH1", "REALIZĀCIJA PAR PRECĒM UN KLIENTU GRUPĀM")
                : Virsraksts("btPrintRealizZovadeKlientuGrupasH2",
                             "REALIZĀCIJA PAR PREČU GRUPĀM UN KLIENTU GRUPĀM"));
    }
    f->Skatit(this);
}

// Both reports of this tab take departments, goods groups and the period; the branch below adds
// what belongs to one of them. TabasForma has already ruled out a group without a choice, so the
// else branch means item 1.
void TAtskSpecStatistika::btPrintRealizUnAtlikumiPrecuGrupasClick() {
    const std::optional<DrukasFormasVards> v = TabasForma(1);
    if (!v) return;
    TAtlaseAtsk* a = TabasAtlase(1);
    TAtskaitesForma* f = Forma(*v);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"), a->NodalaIsnWhere);
    f->UzstaditNosacijumu(QStringLiteral("PrGrupuIsnWhere"), a->PrGrupaIsnWhere);
    f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), a->NodaluTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("PrecuGrupuAtlase"), a->PrGrupuTeksts);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    if (rdRealizAtlikAtskVeids->itemIndex() == 0) {
        // On this tab the chosen clients act as suppliers of the goods, which is why their
        // condition goes to PiegadatajuWhere while the caption stays KlientuAtlase.
        f->UzstaditNosacijumu(QStringLiteral("PiegadatajuWhere"), a->KlientsPrWhere);
        f->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), a->PreceWhere);
        f->UzstaditNosacijumu(QStringLiteral("PrecuIsnWhere"), a->PreceIsnWhere);
        f->UzstaditAtlasesTekstu(QStringLiteral("PrecuAtlase"), a->PrecuTeksts);
        f->UzstaditAtlasesTekstu(QStringLiteral("KlientuAtlase"), a->KlientuTeksts);
        // Sent only for the first report. That is why rdRealizAtlikAtskVeidsClick may leave a
        // disabled box ticked without affecting the other report.
        f->UzstaditOpciju(QStringLiteral("NemtVeraAtgr"), chkRealAtlikNemtVeraAtgr->isChecked());
        f->UzstaditVirsrakstu(
            Virsraksts("btPrintRealizUnAtlikumiPrecuGrupasH1", "REALIZĀCIJA UN ATLIKUMI PAR PREČU GRUPĀM"));
    } else {
        // The second report needs the department condition in two more variants, NodalaNoWhere and
        // NodalaUzWhere, besides the two already handed over.
        f->UzstaditNosacijumu(QStringLiteral("NodaluNoWhere"), a->NodalaNoWhere);
        f->UzstaditNosacijumu(QStringLiteral("NodaluUzWhere"), a->NodalaUzWhere);
        f->UzstaditVirsrakstu(Virsraksts("btPrintRealizUnAtlikumiPrecuGrupasH2",
                                         "APGROZĪJUMS PAR PREČU GRUPĀM AR IESPĒJAMO BRUTTO PEĻŅU"));
    }
    f->Skatit(this);
}

void TAtskSpecStatistika::btPrintApgrStrukturaClick() {
    const std::optional<DrukasFormasVards> v = TabasForma(5);
    if (!v) return;
    TAtlaseAtsk* a = TabasAtlase(5);
    TAtskaitesForma* f = Forma(*v);
    // Departments and goods are given twice, as the plain and the Isn variant of the same choice.
    // Both come from the same selection window, so they always describe one choice.
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("NodaluIsnWhere"), a->NodalaIsnWhere);
    f->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), a->PreceWhere);
    f->UzstaditNosacijumu(QStringLiteral("PrecuIsnWhere"), a->PreceIsnWhere);
    f->UzstaditNosacijumu(QStringLiteral("PrGrupuIsnWhere"), a->PrGrupaIsnWhere);
    f->UzstaditNosacijumu(QStringLiteral("PiegadatajuWhere"), a->KlientsPrWhere);
    f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), a->NodaluTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("PrecuAtlase"), a->PrecuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("PrecuGrupuAtlase"), a->PrGrupuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("KlientuAtlase"), a->KlientuTeksts);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    // The comparison period travels as two options, because UzstaditPeriodu carries just the main
    // period of the report.
    f->UzstaditOpciju(QStringLiteral("SalDatNo"), dtApgrStrukt1_no->date());
    f->UzstaditOpciju(QStringLiteral("SalDatLidz"), dtApgrStrukt1_lidz->date());
    f->UzstaditVirsrakstu(Virsraksts("btPrintApgrStrukturaH1", "APGROZĪJUMA STRUKTŪRA PAR PREČU GRUPĀM"));
    f->Skatit(this);
}

void TAtskSpecStatistika::btPrintKlientuBrutoClick() {
    const std::optional<DrukasFormasVards> v = TabasForma(7);
    if (!v) return;
    TAtlaseAtsk* a = TabasAtlase(7);
    TAtskaitesForma* f = Forma(*v);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    // Here the agent condition is always the one through the client, unlike on the first tab,
    // where a tick decides.
    f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), a->AgentsKlientsWhere);
    NodotKlientuAtlasesTekstus(*f, *a);
    // With nothing chosen currentIndex is -1 and the caption is sent empty. The key of the same
    // combo box goes separately as PapGrupa3, so text and key stay in step.
    f->UzstaditAtlasesTekstu(QStringLiteral("Papild3GrupuAtlase"),
                             cmb3PapGrupa->currentIndex() >= 0 ? cmb3PapGrupa->currentText() : QString());
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    f->UzstaditOpciju(QStringLiteral("PapGrupa3"), LookupAtslega(cmb3PapGrupa));
    f->UzstaditOpciju(QStringLiteral("KlientuAtlasesVeids"), rdKlientuSpecFiltrs->itemIndex());
    // This title is put together by hand from three parts: the translated heading, the translated
    // words "PAR PERIODU" and the text from Periods, parted by single blanks. The middle part uses
    // a translation entry of another window, so changing that entry changes this title too.
    f->UzstaditVirsrakstu(
        Tulkot("btPrintKlientuBrutoH1", "BRUTTO PEĻŅA PAR KLIENTIEM PARĀDOT 3. PAPILDUS GRUPAS ZOVADE") +
        QLatin1Char(' ') +
        TranslateLine(QStringLiteral("TAtskZovade"), QStringLiteral("InvAktsH14"),
                      QStringLiteral("PAR PERIODU")) +
        QLatin1Char(' ') + Periods());
    f->Skatit(this);
}

void TAtskSpecStatistika::btPrintVeikTikluAtskClick() {
    const int k = rdVeikTikluAtskVeids->itemIndex();
    // Repeats the test behind the button, so that the file number is valid before TiklaFails is
    // called with it.
    if (!TiklaFailsIr(k)) return;
    TAtlaseAtsk* a = TabasAtlase(9);
    // Gathers all that the file writer needs into one request: period, approval, the chain
    // conditions for clients and for structural units, agents, the firm's name and registration
    // number, and the decimal separator of the current setting.
    TikluFailuPieprasijums p;
    p.no = PeriodaSakums();
    p.lidz = PeriodaBeigas();
    p.apstiprinasana = rdVeikTikliApstiprin->itemIndex();
    p.tikliKlients = a->TiklsKlientsWhere;
    p.tikliStrv = a->TiklsStrvWhere;
    p.agenti = a->AgentsWhere;
    p.firma = Sesija().firma.ISIORGNOS;
    p.regNr = Sesija().firma.ISIREGNR;
    p.atdalitajs = core::decimalSeparator();
    QString cels;
    try {
        // The returned text is shown in the closing message. Any standard exception from the
        // writer ends in the warning instead, which names the file but not the cause.
        cels = RakstitTiklaFailu(*Sesija().c, TiklaFails(k), p);
    } catch (const std::exception&) {
        // the file of an earlier run stays as it was
        ui::msg().show(TranslateLine(QStringLiteral("AtskSpecStatistika"),
                                     QStringLiteral("btPrintVeikTikluAtskClick1"),
                                     QStringLiteral("Fails netika izveidots !!!")) +
                           QLatin1Char(' ') + TiklaFailaVards(TiklaFails(k)),
                       QString(), ui::Icon::Warning);
        // Leaves before the message of success, as cels is still empty after a failure.
        return;
    }
    ui::msg().show(TranslateLine(QStringLiteral("PasutPZSalidzinasana"), QStringLiteral("btExpXLSClick1"),
                                 QStringLiteral("Izveidots fails")) +
                   QLatin1Char(' ') + cels);
}

// Returns the existing window or makes a new one through the shared pointer. The session source is
// moved into the call, so the caller's argument copy is not used again here.
TAtskSpecStatistika* GetAtskSpecStatistika(QWidget* owner, SesijasVidesAvots sesija) {
    return ui::getOrCreate(AtskSpecStatistika, owner, std::move(sesija));
}
