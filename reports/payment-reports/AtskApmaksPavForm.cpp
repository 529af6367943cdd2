/*
 * Runs a seven-tab hub window in which payment, order and transfer reports are chosen, filtered
 * and shown. The constructor builds each tab from one row of a table, and that row's number then
 * ties together the tab's page, its two buttons and its selection form. A report click resolves
 * the chosen kind to a registered print form, reads any typed input that can fail, and only then
 * hands the form its conditions, period, options and title and shows it. The same kind-to-form
 * lookups enable the report buttons, so a button and its handler agree on what can run. Debtor
 * reminders branch off the planned payments tab: they read the debtors from the database and send
 * messages instead of opening a form.
 */
#include "reports/payment-reports/AtskApmaksPavForm.h"

#include "common/data/Epasts.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Clock.h"
#include "platform/proc/Proc.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "reports/payment-reports/Paradnieki.h"
#include "reports/ramis/HubaVadikli.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>

// The pointer GetAtskApmaksPav hands to ui::getOrCreate. The destructor sets it back to null, so
// it does not dangle once the window is gone.
TAtskApmaksPav* AtskApmaksPav = nullptr;

namespace {

// The tabs whose reports come later stay disabled until then.
using A = TAtlaseAtsk;
// The row number is the tab number throughout: lapa stores the buttons under it, and the handlers
// pass it as a literal. The goods handler, for example, calls TabasAtlase(4) and is wired to
// AtskaisuPogas[4], both meaning the tabApmParPrecem row. Moving a row therefore means changing
// those literals and the page list in the constructor as well. Each row names its own selection
// function, so one tab's handler does not read another tab's selection.
const HubaTaba Tabas[7] = {
    {"IzdarApmaks",
     "Izdarītās apmaksas",
     RaditAtlaseAtsk,
     "BitBtn8",
     "btIzdarApmaksas",
     {&A::Nodalas, &A::Klienti, &A::KlientuGrupas, &A::Agenti},
     "&Atlase/Kārtošana",
     false,
     false},
    {"PlanApm",
     "Plānojamās apmaksas",
     RaditAtlaseAtsk2,
     "btAtlasePlanApmaksas",
     "btPlanApmAtsakite",
     {&A::Nodalas, &A::Klienti, &A::KlientuGrupas, &A::Agenti},
     "&Atlase/Kārtošana",
     false,
     false},
    {"PasutPage",
     "Pasūtījumu atskaites",
     RaditAtlaseAtsk3,
     "btAtlasePasutAtsk",
     "btPasutAtskaites",
     {&A::Nodalas, &A::Klienti, &A::KlientuGrupas, &A::PrecuGrupas, &A::Zovade},
     "&Atlase/Kārtošana",
     false,
     false},
    {"pgSverPasut",
     "Sveramie pasūtījumi",
     RaditAtlaseAtsk4,
     "btAltaseSverPasut",
     "btPrintSverPasut",
     {&A::Nodalas, &A::Klienti, &A::KlientuGrupas, &A::Agenti, &A::PrecuGrupas, &A::Zovade},
     "&Atlase/Kārtošana",
     false,
     false},
    {"tabApmParPrecem",
     "Apmaksa par precēm un grupām",
     RaditAtlaseAtsk5,
     "btAtlaseApmaksaParPrecem",
     "btAtskApmaksaParPrecem",
     {&A::Nodalas, &A::Klienti, &A::KlientuGrupas, &A::Agenti, &A::PrecuGrupas, &A::Zovade},
     "&Atlase/Kārtošana",
     false,
     false},
    {"tabPZTermini",
     "Pavadzīmju termiņu analīze",
     RaditAtlaseAtsk6,
     "BitBtn12",
     "btPavadzTermAnalize",
     {&A::Klienti, &A::KlientuGrupas, &A::Agenti, &A::Nodalas},
     "&Atlase/Kārtošana",
     false,
     false},
    {"tabParviet",
     "Pārvietošanas P/Z",
     RaditAtlaseAtsk7,
     "BitBtn14",
     "btParvPzAtsakites",
     {&A::Nodalas},
     "&Atlase/Kārtošana",
     false,
     false},
};

// The forms of the payments-made kinds, by the names their library registers them under.
const DrukasFormasVards IzdarApmForma = DrukasFormasVards("PrIzdarApm"),
                        Deklarac1000Forma = DrukasFormasVards("PrDeklarac1000"),
                        ApmaksaPaVeidiemForma = DrukasFormasVards("PrApmaksaPaVeidiem"),
                        Pielikums4Forma = DrukasFormasVards("Pr4pielikums"),
                        RekinsVelkoraForma = DrukasFormasVards("PrRekinsVelkora"),
                        KasesGramataForma = DrukasFormasVards("PrKasesGramata"),
                        KavetasApmForma = DrukasFormasVards("PrKavetasApm"),
                        ApmaksaPaDienamForma = DrukasFormasVards("PrApmaksaPaDienam"),
                        PlanApmaksForma = DrukasFormasVards("PrPlanApmaks"),
                        PlanApmaksValutaForma = DrukasFormasVards("PrPlanApmaksValuta"),
                        TermAnalizeForma = DrukasFormasVards("PrPirctermAnalize"),
                        SverPasutForma = DrukasFormasVards("PrSverPasutijumi"),
                        ApmParPrecForma = DrukasFormasVards("PrApmParPrec");
// The transfer report forms, in the order of the tab's list.
const DrukasFormasVards ParvForma[3] = {DrukasFormasVards("PrPrecSanDokParv"),
                                        DrukasFormasVards("PrParvAtskIepCen"),
                                        DrukasFormasVards("PrParvZovadeGravnik")};

// The forms of the order report kinds, in the order of the kinds.
const DrukasFormasVards PasutijumiAtskForma = DrukasFormasVards("PrPasutijumiAtsk"),
                        PasutPaKlientiemDaudzForma = DrukasFormasVards("PrPasutPaKlientiemDaudz"),
                        PasutAtlikRealizForma = DrukasFormasVards("PrPasutAtlikRealiz"),
                        KlientPasutNepasutForma = DrukasFormasVards("PrKlientPasutNepasut"),
                        NeizpildPasutijumiForma = DrukasFormasVards("PrNeizpildPasutijumi"),
                        PasutGadsForma = DrukasFormasVards("PrPasutGads"),
                        PasutMenesisForma = DrukasFormasVards("PrPasutMenesis"),
                        PasutTerminiForma = DrukasFormasVards("PrPasutTermini"),
                        PasutArKomentUnKlForma = DrukasFormasVards("PrPasutArKomentUnKl"),
                        PasutArAgentuForma = DrukasFormasVards("PrPasutArAgentu");
// Indexed by the position chosen in rdPasutAtskVeids, so both lists must keep the same order. Two
// forms stand here twice and are told apart by an option set in btPasutAtskaitesClick: kinds 3 and
// 8 share one form and differ in PecTermina, kinds 4 and 11 share another and differ in
// TikaiIzpildamie.
const DrukasFormasVards* const PasutForma[12] = {
    &PasutijumiAtskForma,        &PasutAtlikRealizForma,   &KlientPasutNepasutForma,
    &PasutPaKlientiemDaudzForma, &NeizpildPasutijumiForma, &PasutGadsForma,
    &PasutMenesisForma,          &PasutTerminiForma,       &PasutPaKlientiemDaudzForma,
    &PasutArKomentUnKlForma,     &PasutArAgentuForma,      &NeizpildPasutijumiForma};

// Day bounds for the seven columns of the term analysis, used one by one for fields still empty
// after the stored options are read. If only the third field is empty, it gets 30 and the other
// six keep their stored values.
const char* const DienuNoklusejumi[7] = {"7", "14", "30", "60", "90", "180", "365"};

// The label's name is built from the buddy's, so the buddy must have its object name before this
// is called; a field made by Lauks has it. A field named shDeklSumma gets a label named
// lbshDeklSumma.
QLabel* Etikete(QWidget* p, const QString& teksts, QWidget* buddy) {
    auto* l = new QLabel(teksts, p);
    l->setObjectName(QStringLiteral("lb") + buddy->objectName());
    l->setBuddy(buddy);
    return l;
}

// The name is copied into a QString, so the caller may pass a buffer that lives only for the call,
// as the loop over the day fields does with toLatin1().constData().
QLineEdit* Lauks(QWidget* p, const char* vards) {
    auto* e = new QLineEdit(p);
    e->setObjectName(QString::fromLatin1(vards));
    return e;
}

} // namespace

// The order of the steps matters. The pages and their buttons come first because the blocks below
// fill and connect them, then the controls, the stored options, the defaults for what is still
// empty, and last the signals, the translation and the widths. A new control belongs in its tab's
// block, and a new stored option must be registered before LasitOpcijas.
TAtskApmaksPav::TAtskApmaksPav(QWidget* owner, SesijasVidesAvots sesija)
    : TAtskHubs(owner, QStringLiteral("AtskApmaksPav"), reg::root() + QStringLiteral("\\AtskApmaksParv"),
                std::move(sesija)) {
    setWindowTitle(QStringLiteral("Atskaites par apmaksām pārvietošanu un pasūtījumiem"));
    Lappuses = VeidotLappuses(&StatusBar);

    // Addresses of the page members in the order of the Tabas rows, so that the loop can assign
    // each page from its tab number.
    QWidget** lapas[7] = {&IzdarApmaks,     &PlanApm,      &PasutPage, &pgSverPasut,
                          &tabApmParPrecem, &tabPZTermini, &tabParviet};
    // This loop has to finish before the blocks below, since lapa also fills AtskaisuPogas and the
    // connects dereference those buttons.
    for (int i = 0; i < 7; ++i)
        *lapas[i] = lapa(i);

    // Payments made
    {
        QWidget* t = IzdarApmaks;
        // The position in this list is the kind number, 0 to 10, that Zurn6VeidsClick, VeidaForma
        // and btIzdarApmaksasClick test for. Inserting a caption in the middle would shift the
        // meaning of every later number in all three.
        IzdarApmVeids = Radio(
            t, "IzdarApmVeids", "Atskaites veids :",
            {QStringLiteral("Izvērstā forma"), QStringLiteral("Deklarācija  >EUR"),
             QStringLiteral("Apmaksas pa veidiem"), QStringLiteral("4. pielikums fiziskām personām"),
             QStringLiteral("Rēķini no apmaksām"), QStringLiteral("Kases grāmatas forma"),
             QStringLiteral("Izvērstā tikai ar pārpalikumu"), QStringLiteral("Kavētās apmaksas > dienām"),
             QStringLiteral("Kav.apm., kam nav kav.rēķini   Artikuls :"),
             QStringLiteral("Apmaksas pa veidiem ar dalījumu par dienām"),
             QStringLiteral("Apmaksas pa dienām ar daudzumiem")});
        IzdarApmaksApstiprin = Radio(t, "IzdarApmaksApstiprin", "Apstiprināšana :", Apstiprinasana());
        // Position 1, money paid out, goes to the form as SanemIzr = 1. Position 0 stands for
        // money received, and Zurn6VeidsClick returns to it for the kinds that read received money
        // only.
        NoSanemtIzr = Radio(t, "NoSanemtIzr", "",
                            {QStringLiteral("No saņemtajām naudām"), QStringLiteral("No izdotajām naudām")});
        chkIzdarApmAgenti = Karogs(t, "chkIzdarApmAgenti", "Aģentus atlasīt no klientu kartiņas datiem");
        shApmZovadeTeksts = Lauks(t, "shApmZovadeTeksts");
        shKavejumaDienas = Lauks(t, "shKavejumaDienas");
        shKavArtikuls = Lauks(t, "shKavArtikuls");
        shDeklSumma = Lauks(t, "shDeklSumma");
        // The caption given here is read back through ui::fieldCaption when the click handler
        // refuses a value, so the message names the field in the user's words.
        ui::setFieldKind(shKavejumaDienas, ui::FieldKind::Number, QStringLiteral("Kavējuma dienas"));
        ui::setFieldKind(shDeklSumma, ui::FieldKind::Number, QStringLiteral("Deklarācijas summa"));
        ui::enterMovesOn(shApmZovadeTeksts);
        ui::enterMovesOn(shKavArtikuls);
        // These three fields start closed and are opened by Zurn6VeidsClick for the kinds that
        // read them: the days for kinds 7 and 8, the article for kind 8, the declaration sum for
        // kind 1.
        shKavejumaDienas->setEnabled(false);
        shKavArtikuls->setEnabled(false);
        shDeklSumma->setEnabled(false);
        auto* grp = new QGroupBox(QStringLiteral("Atlasītais apmaksas veids :"), t);
        grp->setObjectName(QStringLiteral("grpAlasApmVeids"));
        cmbApmVeids = Saraksts(grp, "cmbApmVeids");
        cmbApmVeids->setMinimumContentsLength(24);
        chkVisiApmVeidi = Karogs(grp, "chkVisiApmVeidi", "Visi");
        // While this is ticked the run keeps the payment kind at -1, which the report takes as
        // every kind, and the combo's content is not looked at.
        chkVisiApmVeidi->setChecked(true);
        auto* gl = new QHBoxLayout(grp);
        gl->addWidget(cmbApmVeids, 1);
        gl->addWidget(chkVisiApmVeidi);

        auto* g = HubaOpcijas(t);
        g->addWidget(IzdarApmVeids, 0, 0, 2, 1, Qt::AlignTop);
        auto* vidus = new QVBoxLayout;
        vidus->addWidget(IzdarApmaksApstiprin);
        vidus->addWidget(NoSanemtIzr);
        vidus->addWidget(chkIzdarApmAgenti);
        vidus->addWidget(grp);
        vidus->addStretch(1);
        g->addLayout(vidus, 0, 1);
        auto* laukiem = new QGridLayout;
        laukiem->addWidget(Etikete(t, QStringLiteral("Deklarācijas summa"), shDeklSumma), 0, 0);
        laukiem->addWidget(shDeklSumma, 0, 1);
        laukiem->addWidget(Etikete(t, QStringLiteral("Preču teksts rēķinos"), shApmZovadeTeksts), 1, 0);
        laukiem->addWidget(shApmZovadeTeksts, 1, 1);
        laukiem->addWidget(Etikete(t, QStringLiteral("Kavējuma dienas"), shKavejumaDienas), 2, 0);
        laukiem->addWidget(shKavejumaDienas, 2, 1);
        laukiem->addWidget(Etikete(t, QStringLiteral("Artikuls"), shKavArtikuls), 3, 0);
        laukiem->addWidget(shKavArtikuls, 3, 1);
        laukiem->setRowStretch(4, 1);
        g->addLayout(laukiem, 0, 2);

        IzdarApmVeids->clicked = [this](int) { Zurn6VeidsClick(); };
        // The activated signal comes only from the user's own choice. Filling the list and setting
        // its key further down therefore do not reach cmbApmVeidsChange and do not untick the box
        // for every kind.
        connect(cmbApmVeids, qOverload<int>(&QComboBox::activated), this,
                [this](int) { cmbApmVeidsChange(); });
        connect(AtskaisuPogas[0], &QPushButton::clicked, this, [this] { btIzdarApmaksasClick(); });
    }

    // Planned payments
    {
        QWidget* t = PlanApm;
        shKavetasDienas = Lauks(t, "shKavetasDienas");
        // This field is not among the options registered below, so it starts at 0 here. With 0
        // days the report title leaves out its phrase about days.
        shKavetasDienas->setText(QStringLiteral("0"));
        ui::setFieldKind(shKavetasDienas, ui::FieldKind::Number, QStringLiteral("Kavētās dienas"));
        PlanApmApstiprin = Radio(t, "PlanApmApstiprin", "Apstiprināšana :", Apstiprinasana());
        // The position is the kind passed to PlanApmForma and btPlanApmAtsakiteClick. Position 2,
        // the currency list, has a form of its own; 0, 1 and 3 share the other one, and 3 adds the
        // orders to the issued waybills.
        SanemIzrPlamApmaks =
            Radio(t, "SanemIzrPlamApmaks", "",
                  {QStringLiteral("No saņemtajām pavadzīmēm"), QStringLiteral("No izrakstītajām pavadzīmēm"),
                   QStringLiteral("No saņemtajām pavadzīmēm valūta"),
                   QStringLiteral("No izrakstīšanas + pasūtījumi")});
        chkPeridsAttiecas =
            Karogs(t, "chkPeridsAttiecas", "Laika periods attiecas uz plānotās apmaksas datumu");
        rdPlanKartot = Radio(
            t, "rdPlanKartot", "Sakārtot pēc :",
            {QStringLiteral("Klienta un pavadzīmes datuma"), QStringLiteral("Apmaksāt līdz un klienta")});
        chkPlanApmAgenti = Karogs(t, "chkPlanApmAgenti", "Aģentus atlasīt no klientu kartiņas datiem");
        auto* g = HubaOpcijas(t);
        auto* kreisa = new QVBoxLayout;
        kreisa->addWidget(Etikete(t, QStringLiteral("Kavētās dienas :"), shKavetasDienas));
        kreisa->addWidget(shKavetasDienas);
        kreisa->addWidget(PlanApmApstiprin);
        kreisa->addStretch(1);
        auto* laba = new QVBoxLayout;
        laba->addWidget(SanemIzrPlamApmaks);
        laba->addWidget(chkPeridsAttiecas);
        laba->addWidget(rdPlanKartot);
        laba->addWidget(chkPlanApmAgenti);
        laba->addStretch(1);
        g->addLayout(kreisa, 0, 0);
        g->addLayout(laba, 0, 1);
        btE_MailParadnieki = new QPushButton(QStringLiteral("Sūtīt e-mail parādniekiem"), t);
        btE_MailParadnieki->setObjectName(QStringLiteral("btE_MailParadnieki"));
        // the text messages wait for the gateways' settings to be trusted; the button stays hidden
        btSMSParadnieki = new QPushButton(QStringLiteral("Sūtīt īsziņas parādniekiem"), t);
        btSMSParadnieki->setObjectName(QStringLiteral("btSMSParadnieki"));
        btSMSParadnieki->setVisible(false);
        auto* pogas = new QHBoxLayout;
        pogas->addWidget(btE_MailParadnieki);
        pogas->addWidget(btSMSParadnieki);
        pogas->addStretch(1);
        g->addLayout(pogas, 1, 0, 1, 2);
        // This button stands on the term analysis tab, though it is connected among the planned
        // payments. That works because the loop over lapa has already made the buttons of all
        // seven tabs.
        connect(AtskaisuPogas[5], &QPushButton::clicked, this, [this] { btPavadzTermAnalizeClick(); });
        connect(btE_MailParadnieki, &QPushButton::clicked, this, [this] { btE_MailParadniekiClick(); });
        connect(btSMSParadnieki, &QPushButton::clicked, this, [this] { btSMSParadniekiClick(); });
        // The kind decides which of two forms is needed, and one may be registered without the
        // other, so the report button's state is worked out again after each choice.
        SanemIzrPlamApmaks->clicked = [this](int) { IespejotAtskaites(); };
        connect(AtskaisuPogas[1], &QPushButton::clicked, this, [this] { btPlanApmAtsakiteClick(); });
    }

    // Order reports
    {
        QWidget* t = PasutPage;
        // These captions are read back below as the list of the weighed orders tab, so the two
        // choices stay alike. Both report handlers turn position 0 into order kind 1, suppliers,
        // and position 1 into order kind 2, buyers.
        PasutSanIzr =
            Radio(t, "PasutSanIzr", "Pasūtījuma veids",
                  {QStringLiteral("No piegādātāju pasūtījumiem"), QStringLiteral("No pircēju pasūtījumiem")});
        // Twelve captions for the twelve entries of PasutForma. The position picks the form, and
        // btPasutAtskaitesClick uses the same number to decide on conditions, captions, options
        // and title.
        rdPasutAtskVeids =
            Radio(t, "rdPasutAtskVeids", "Atskaites forma",
                  {QStringLiteral("Pasūtījumi ar atlikumu un sadalījumu pa pasūtīto"),
                   QStringLiteral("Pasūtīts, izrakstīts, atlikums, brīvais atlikums"),
                   QStringLiteral("Nav pasūtījuši vai ir pasūtījuši"),
                   QStringLiteral("Pasūtītās zovade par klientiem pēc pasūtījuma datuma (tabula)"),
                   QStringLiteral("Neizpildītie pasūtījumi ar pieejamo daudzumu"),
                   QStringLiteral("Pasūtītais daudzums mēnešu griezumā grafiskā formā"),
                   QStringLiteral("Pasūtītais un atlikuma daudzums dienu griezumā grafiskā formā"),
                   QStringLiteral("Pasūtījumu termiņu saraksts"),
                   QStringLiteral("Pasūtītās zovade par klientiem pēc pasūtījuma termiņa (tabula)"),
                   QStringLiteral("Pasūtījumi ar komentāru un klientu"),
                   QStringLiteral("Pasūtījumu saraksts ar aģentu"),
                   QStringLiteral("Neizpildītie pasūtjumi ar pieejamo daudzumu, kurus var izpildīt")});
        chkRaditKlAtsifr = Karogs(t, "chkRaditKlAtsifr", "Rādīt atlikumus un klientu pasūtījumu atšifrējumu");
        dtPasutAtlikuamDatums = ui::datePicker(t, "dtPasutAtlikuamDatums");
        auto* l10 = Etikete(t, QStringLiteral("Atlikuma datums"), dtPasutAtlikuamDatums);
        // The name set by Etikete is replaced on purpose: the label has no member, and
        // chkRaditKlAtsifrClick finds it by the name Label10. Renaming it in one place only would
        // leave the label hidden when the box is ticked.
        l10->setObjectName(QStringLiteral("Label10"));
        l10->hide();
        dtPasutAtlikuamDatums->hide();
        auto* g = HubaOpcijas(t);
        auto* kreisa = new QVBoxLayout;
        kreisa->addWidget(PasutSanIzr);
        kreisa->addWidget(chkRaditKlAtsifr);
        kreisa->addWidget(l10);
        kreisa->addWidget(dtPasutAtlikuamDatums);
        kreisa->addStretch(1);
        g->addLayout(kreisa, 0, 0);
        g->addWidget(rdPasutAtskVeids, 0, 1, Qt::AlignTop);
    }

    // Weighed orders
    rdSverPasut = Radio(pgSverPasut, "rdSverPasut", "Pasūtījuma veids", PasutSanIzr->items());
    HubaOpcijas(pgSverPasut)->addWidget(rdSverPasut, 0, 0, Qt::AlignTop);
    connect(AtskaisuPogas[3], &QPushButton::clicked, this, [this] { btPrintSverPasutClick(); });

    // Payments by goods and groups
    {
        QWidget* t = tabApmParPrecem;
        // The position goes to the form unchanged as GrVeids, and it also chooses the words of the
        // title in btAtskApmaksaParPrecemClick.
        rdApmParPrecGrVeids = Radio(t, "rdApmParPrecGrVeids", "Kārtošanas veids",
                                    {QStringLiteral("Preču nosaukumi"), QStringLiteral("Preču grupas"),
                                     QStringLiteral("Aģents (bez preču atšifrējuma)"),
                                     QStringLiteral("Preču grupas, summējot pa aģentu")});
        chkApmParPrecAgenti = Karogs(t, "chkApmParPrecAgenti", "Aģentus atlasīt no klientu kartiņas datiem");
        auto* g = HubaOpcijas(t);
        g->addWidget(rdApmParPrecGrVeids, 0, 0, Qt::AlignTop);
        g->addWidget(chkApmParPrecAgenti, 0, 1, Qt::AlignTop);
        connect(AtskaisuPogas[4], &QPushButton::clicked, this, [this] { btAtskApmaksaParPrecemClick(); });
    }

    // Payment-term analysis
    {
        QWidget* t = tabPZTermini;
        auto* dienas = new QGridLayout;
        // The array counts from 0 while names and captions count from 1: shDiena[0] is the field
        // shDiena1 with the caption for column 1. The stored options Diena1 to Diena7 and the form
        // options DienuRobeza1 to DienuRobeza7 follow the same shift.
        for (int i = 0; i < 7; ++i) {
            shDiena[size_t(i)] = Lauks(t, QStringLiteral("shDiena%1").arg(i + 1).toLatin1().constData());
            const QString virsraksts = QStringLiteral("%1. Ailes kavējuma dienas").arg(i + 1);
            ui::setFieldKind(shDiena[size_t(i)], ui::FieldKind::Number, virsraksts);
            dienas->addWidget(Etikete(t, virsraksts, shDiena[size_t(i)]), i, 0);
            dienas->addWidget(shDiena[size_t(i)], i, 1);
        }
        chkNeradit6 = Karogs(t, "chkNeradit6", "Nerādīt");
        chkNeradit7 = Karogs(t, "chkNeradit7", "Nerādīt");
        // Grid rows count from 0, so row 5 puts the first box beside the sixth day field and row 6
        // puts the second beside the seventh.
        dienas->addWidget(chkNeradit6, 5, 2);
        dienas->addWidget(chkNeradit7, 6, 2);
        rdPircTermDatVeids =
            Radio(t, "rdPircTermDatVeids", "Atskaiti veidot uz :",
                  {QStringLiteral("Plānotās apmaksas datumu"), QStringLiteral("Izrakstīšanas datumu")});
        rdTermAnalSanemtsIzrakstits = Radio(
            t, "rdTermAnalSanemtsIzrakstits", "Pavadzīmju veids",
            {QStringLiteral("No saņemtajām pavadzīmēm"), QStringLiteral("No izrakstītajām pavadzīmēm")});
        auto* g = HubaOpcijas(t);
        g->addLayout(dienas, 0, 0, Qt::AlignTop);
        auto* laba = new QVBoxLayout;
        laba->addWidget(rdPircTermDatVeids);
        laba->addWidget(rdTermAnalSanemtsIzrakstits);
        laba->addStretch(1);
        g->addLayout(laba, 0, 1);
    }

    // Transfer waybills
    rdParvAtskForma = Radio(tabParviet, "rdParvAtskForma", "Atskaites forma",
                            {QStringLiteral("Preču saņemšanas dok. reģistrācijas žurnāls"),
                             QStringLiteral("Pārvietošanas P/Z iepirkuma cenās"),
                             QStringLiteral("Pārvietoto preču saraksts")});
    HubaOpcijas(tabParviet)->addWidget(rdParvAtskForma, 0, 0, Qt::AlignTop);
    // Each of the three transfer lists has its own form, so the choice can change whether the
    // tab's report button may be pressed.
    rdParvAtskForma->clicked = [this](int) { IespejotAtskaites(); };
    connect(AtskaisuPogas[6], &QPushButton::clicked, this, [this] { btParvPzAtsakitesClick(); });

    ApstiprinasanasGrupas = {IzdarApmaksApstiprin, PlanApmApstiprin};

    // FormCreate: the registry's values each on its own, then the defaults of what is still empty
    OpcijaKarogs(QStringLiteral("KlPasutAtsifr"), chkRaditKlAtsifr);
    OpcijaTeksts(QStringLiteral("ApmZovadeTeksts"), shApmZovadeTeksts);
    OpcijaTeksts(QStringLiteral("KavejumaDienas"), shKavejumaDienas);
    OpcijaTeksts(QStringLiteral("KavejumaArtikuls"), shKavArtikuls);
    for (int i = 0; i < 7; ++i)
        OpcijaVeselsSkaitlis(QStringLiteral("Diena%1").arg(i + 1), shDiena[size_t(i)]);
    // This call stands between the registrations above and the defaults below. Defaults set
    // earlier could be replaced by the stored values, and an option registered later would miss
    // the reading.
    LasitOpcijas();
    // The default goes through the translation table, so it depends on the user's language. A text
    // that is already in the field is left exactly as it stands.
    if (shApmZovadeTeksts->text().isEmpty())
        shApmZovadeTeksts->setText(TranslateLine(QStringLiteral("AtskApmaksPav"), QStringLiteral("ApmZovadeTeksts1"),
                                                 QStringLiteral("par jumta materiāliem")));
    for (int i = 0; i < 7; ++i)
        if (shDiena[size_t(i)]->text().isEmpty())
            shDiena[size_t(i)]->setText(QString::fromLatin1(DienuNoklusejumi[i]));
    const QDate sodien = core::today();
    // The stock date starts at the last day of the current month. On 10 February of a leap year
    // daysInMonth gives 29, so the picker shows 29 February; the day number is valid in any month.
    dtPasutAtlikuamDatums->setDate(QDate(sodien.year(), sodien.month(), sodien.daysInMonth()));
    AizpilditLookup(cmbApmVeids, *Sesija().c,
                    QStringLiteral("SELECT ISN, NOSAUKUMS GNOS FROM O_APMKONTI ORDER BY ISN"));
    // The key -1 is the same value that a run uses for every payment kind, in line with the ticked
    // box beside the list.
    IestatitLookupAtslegu(cmbApmVeids, -1);
    // Like the overdue days of the planned payments, the declaration sum is not registered as a
    // stored option here, so a new window starts from this value.
    shDeklSumma->setText(QStringLiteral("1000"));

    Lappuses->setCurrentWidget(IzdarApmaks);
    // Connected only after the first page has been made current, so building the window does not
    // ask for any selection form. The created method does that for the starting tab instead.
    connect(Lappuses, &QTabWidget::currentChanged, this, [this](int i) { LappusesChange(i); });
    rdPasutAtskVeids->clicked = [this](int) { rdPasutAtskVeidsClick(); };
    connect(chkRaditKlAtsifr, &QCheckBox::toggled, this, [this] { chkRaditKlAtsifrClick(); });
    connect(AtskaisuPogas[2], &QPushButton::clicked, this, [this] { btPasutAtskaitesClick(); });
    // The stored options were loaded before these signals were connected, so the handlers are run
    // once by hand. The first matches the stock date's visibility to the loaded tick. The second
    // sets the two order controls and, through IespejotAtskaites, the first state of all seven
    // report buttons.
    chkRaditKlAtsifrClick();
    rdPasutAtskVeidsClick();
    resize(1010, 470);
    TranslateForm(this);
    UzstaditFontu(this);
    // the option fields wide enough for what they usually hold, at the user's font
    const int zime = fontMetrics().averageCharWidth();
    // The width is counted in average characters rather than fixed pixels, so it grows with the
    // font. With an average character of 7 pixels the goods text gets at least 210 pixels and the
    // article 98.
    shApmZovadeTeksts->setMinimumWidth(zime * 30);
    shKavArtikuls->setMinimumWidth(zime * 14);
    for (QLineEdit* e : {shDeklSumma, shKavejumaDienas, shKavetasDienas})
        e->setMinimumWidth(zime * 12);
    for (QLineEdit* e : shDiena)
        e->setMinimumWidth(zime * 8);
    IzmersVisamLapam();
}

// The pointer is cleared only if it names this very window, so destroying another instance would
// not lose track of the one in use.
TAtskApmaksPav::~TAtskApmaksPav() {
    if (AtskApmaksPav == this) AtskApmaksPav = nullptr;
}

// Adds one page through the hub's base class and keeps its two buttons under the tab's number. The
// report button is the one that IespejotAtskaites switches and the constructor connects. The
// number indexes Tabas without a check, so it must be 0 to 6.
QWidget* TAtskApmaksPav::lapa(int tabas) {
    const HubaTaba& t = Tabas[tabas];
    const HubaLapa l = PievienotTabu(Lappuses, t);
    AtlasesPogas[size_t(tabas)] = l.atlase;
    AtskaisuPogas[size_t(tabas)] = l.atskaite;
    return l.lapa;
}

// The starting tab sends no change signal after the connection is made, so its selection form is
// asked for here, by the same path a later tab change takes.
void TAtskApmaksPav::created() {
    LappusesChange(Lappuses->currentIndex());
}

// Calls the selection function named in the tab's row with this window, the session's connection
// and its user. Report handlers take the conditions and caption texts from the form it returns.
// The number is not checked here: callers pass a literal or, as LappusesChange does, check it
// first.
TAtlaseAtsk* TAtskApmaksPav::TabasAtlase(int tabas) {
    return Tabas[tabas].atlase(this, *Sesija().c, Sesija().lietotajs);
}

void TAtskApmaksPav::LappusesChange(int tabas) {
    // QTabWidget reports -1 when it has no current page, and that would index before the start of
    // Tabas.
    if (tabas < 0 || tabas >= 7) return;
    TabasAtlase(tabas);
}

void TAtskApmaksPav::AtlaseClick(int tabas) {
    RaditAtlasi(Tabas[tabas]);
}

// Opens and closes the first tab's inputs for the chosen kind. Past the early return each state is
// set from the kind alone, not from the previous one, so going from kind 8 to kind 4 closes the
// days and the article and opens the goods text. The button is refreshed last on both ways out.
void TAtskApmaksPav::Zurn6VeidsClick() {
    const int veids = IzdarApmVeids->itemIndex();
    // the two last kinds leave every option as it was
    if (veids == 9 || veids == 10) {
        IespejotAtskaites();
        return;
    }
    // the direction is free for the registers and the kinds; the declaration keeps it greyed as it
    // was; every other kind reads money received only
    const bool virziens = veids == 0 || veids == 6 || veids == 2;
    // Kinds 3, 4, 5, 7 and 8 put the direction back to money received. If money paid out was
    // chosen under kind 0, going to kind 7 returns the choice to position 0 before it is greyed,
    // so the window shows what the report will read.
    if (!virziens && veids != 1) NoSanemtIzr->setItemIndex(0);
    NoSanemtIzr->setEnabled(virziens);
    shDeklSumma->setEnabled(veids == 1);
    const bool apmVeids = veids == 0 || veids == 6 || veids == 7 || veids == 8;
    cmbApmVeids->setEnabled(apmVeids);
    chkVisiApmVeidi->setEnabled(apmVeids);
    shApmZovadeTeksts->setEnabled(veids == 4);
    shKavejumaDienas->setEnabled(veids == 7 || veids == 8);
    shKavArtikuls->setEnabled(veids == 8);
    IespejotAtskaites();
}

void TAtskApmaksPav::cmbApmVeidsChange() {
    // Picking one payment kind means the user no longer wants all of them, so the box is unticked.
    // Otherwise btIzdarApmaksasClick would pass over the choice and keep -1.
    if (cmbApmVeids->currentIndex() >= 0) chkVisiApmVeidi->setChecked(false);
}

// Maps a payments-made kind to its print form, or to nothing when no kind is chosen or the form is
// not registered. Three forms serve two kinds each, which differ by an option: 0 and 6 by
// TikaiParpalikums, 2 and 9 by PaDienam, 7 and 8 by Artikuls.
std::optional<DrukasFormasVards> TAtskApmaksPav::VeidaForma(int veids) const {
    static const DrukasFormasVards* const formas[11] = {
        &IzdarApmForma,      &Deklarac1000Forma,     &ApmaksaPaVeidiemForma, &Pielikums4Forma,
        &RekinsVelkoraForma, &KasesGramataForma,     &IzdarApmForma,         &KavetasApmForma,
        &KavetasApmForma,    &ApmaksaPaVeidiemForma, &ApmaksaPaDienamForma};
    // The bounds are tested first because the registration test already reads the table. An index
    // of -1, no choice, returns here without touching the array.
    if (veids < 0 || veids >= 11 || !IrAtskaitesForma(*formas[veids])) return std::nullopt;
    return *formas[veids];
}

// Works out all seven buttons together, whichever control changed. Tabs 3, 4 and 5 have one form
// each, so only its registration counts; the other four depend on the kind chosen as well. It
// reads controls of several tabs and so may run only after all of them have been made.
void TAtskApmaksPav::IespejotAtskaites() {
    AtskaisuPogas[0]->setEnabled(VeidaForma(IzdarApmVeids->itemIndex()).has_value());
    AtskaisuPogas[1]->setEnabled(PlanApmForma(SanemIzrPlamApmaks->itemIndex()).has_value());
    AtskaisuPogas[2]->setEnabled(PasutVeidaForma(rdPasutAtskVeids->itemIndex()).has_value());
    AtskaisuPogas[3]->setEnabled(IrAtskaitesForma(SverPasutForma));
    AtskaisuPogas[4]->setEnabled(IrAtskaitesForma(ApmParPrecForma));
    AtskaisuPogas[5]->setEnabled(IrAtskaitesForma(TermAnalizeForma));
    AtskaisuPogas[6]->setEnabled(ParvVeidaForma(rdParvAtskForma->itemIndex()).has_value());
}

// Only kind 2 uses the currency form. Kinds 0, 1 and 3 share the general one, which learns the
// difference from PavadzVeids and ArPasutijumiem.
std::optional<DrukasFormasVards> TAtskApmaksPav::PlanApmForma(int veids) const {
    if (veids < 0 || veids > 3) return std::nullopt;
    const DrukasFormasVards& v = veids == 2 ? PlanApmaksValutaForma : PlanApmaksForma;
    if (!IrAtskaitesForma(v)) return std::nullopt;
    return v;
}

// The waybills still to be paid: the kind's form with the tab's selection, options and title.
void TAtskApmaksPav::btPlanApmAtsakiteClick() {
    const int veids = SanemIzrPlamApmaks->itemIndex();
    const std::optional<DrukasFormasVards> v = PlanApmForma(veids);
    // The button is disabled in this case too, but the handler looks the form up itself, because
    // it needs the name and must not dereference an empty result.
    if (!v) return;
    const bool valuta = veids == 2;
    // the days read before any form is touched; a fraction counts its whole days
    int dienas = 0;
    // The currency form is given no day limit, so its run does not read the field, and text that
    // is not a number there does not stop it.
    if (!valuta) {
        const std::optional<double> d = ui::fieldNumber(shKavetasDienas);
        if (!d) return;
        // The bound keeps the conversion to int below within range, since converting a double too
        // large for an int is undefined. Exactly 100000 or -100000 is still accepted.
        if (std::fabs(*d) > 100000) {
            ui::msg().show(ui::badValueMessage(ui::fieldCaption(shKavetasDienas), ui::FieldKind::Number,
                                               shKavetasDienas->text()),
                           QString(), ui::Icon::Warning);
            return;
        }
        // Truncation goes towards zero: 7.9 counts as 7 and -7.9 as -7.
        dienas = int(std::trunc(*d));
    }

    TAtlaseAtsk* a = TabasAtlase(1);
    TAtskaitesForma* f = Forma(*v);
    const bool kartinasAgenti = chkPlanApmAgenti->isChecked();
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    NodotKlientuAtlasesTekstus(*f, *a);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    f->UzstaditKartosanu(rdPlanKartot->itemIndex());
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), PlanApmApstiprin->itemIndex());
    f->UzstaditOpciju(QStringLiteral("PeriodsPlanotajam"), chkPeridsAttiecas->isChecked());
    if (valuta) {
        f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"),
                              kartinasAgenti ? a->AgentsKlientsWhere : a->AgentsWhere);
        f->UzstaditVirsrakstu(Virsraksts("btPlanApmAtsakiteH6", "PLĀNOJAMĀS APMAKSAS VALŪTĀ PAR") +
                              QLatin1Char(' ') + Tulkot("btPlanApmAtsakiteH7", "NO SAŅEMTAJĀM PAVADZĪMĒM") +
                              QLatin1Char(' '));
    } else {
        // Three sources for the agent. With the box ticked it is the client card's agent for every
        // kind. Unticked, kind 0 takes the condition for received waybills, and kinds 1 and 3 take
        // the one for issued waybills.
        f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), kartinasAgenti ? a->AgentsKlientsWhere
                                                             : veids == 0   ? a->AgentsPavadzWhere
                                                                            : a->AgentsPavoutWhere);
        // the orders' agents change only where the orders are read by their own agent
        if (!kartinasAgenti && veids != 0)
            f->UzstaditNosacijumu(QStringLiteral("PasutAgentuWhere"), a->AgentsPaspavWhere);
        f->UzstaditOpciju(QStringLiteral("KavetasDienas"), dienas);
        f->UzstaditOpciju(QStringLiteral("PavadzVeids"), veids);
        // Sent as false for kinds 0 and 1 instead of being left out, because they use the same
        // form as kind 3 and an option that is not set gives the form no new value.
        f->UzstaditOpciju(QStringLiteral("ArPasutijumiem"), veids == 3);
        QString virsraksts = Virsraksts("btPlanApmAtsakiteH1", "PLĀNOJAMĀS APMAKSAS PAR");
        // The test uses the truncated number, so 0.9 counts as 0 days and the title has no phrase
        // about days; a negative number leaves it out as well.
        if (dienas > 0)
            virsraksts +=
                QLatin1Char(' ') + Tulkot("btPlanApmAtsakiteH2", "ar kav.dienām >") + shKavetasDienas->text();
        virsraksts +=
            QLatin1Char(' ') +
            (veids == 0   ? Tulkot("btPlanApmAtsakiteH3", "NO SAŅEMTAJĀM PAVADZĪMĒM")
             : veids == 3 ? Tulkot("btPlanApmAtsakiteH4", "NO IZRAKSTĪTAJĀM PAVADZĪMĒM UN PASŪTĪJUMIEM")
                          : Tulkot("btPlanApmAtsakiteH5", "NO IZRAKSTĪTAJĀM PAVADZĪMĒM")) +
            QLatin1Char(' ');
        f->UzstaditVirsrakstu(virsraksts);
    }
    f->Skatit(this);
}

// Runs one of the eleven payments-made reports. It finds the form, reads the inputs that this kind
// needs, chooses the department and agent conditions by groups of kinds, and sets options and
// title in the switch. Each failing input returns before Forma is called. A new kind has to be
// placed in VeidaForma, in the groups of kinds and in the switch alike.
void TAtskApmaksPav::btIzdarApmaksasClick() {
    const int veids = IzdarApmVeids->itemIndex();
    const std::optional<DrukasFormasVards> v = VeidaForma(veids);
    if (!v) return;

    // what cannot be read stops the run before any form is touched
    int apmVeids = -1;
    // These six kinds are the ones whose switch branches send ApmVeidsISN, and the two lists must
    // stay alike. For the others an unticked box with nothing chosen is no obstacle, since they do
    // not send the payment kind.
    if (!chkVisiApmVeidi->isChecked() &&
        (veids == 0 || veids == 4 || veids == 5 || veids == 6 || veids == 7 || veids == 8)) {
        if (cmbApmVeids->currentIndex() < 0) {
            ui::msg().show(TranslateLine(QStringLiteral("AtskApmaksPav"),
                                         QStringLiteral("btIzdarApmaksasClick1"),
                                         QStringLiteral("Nav izvēlēts apmaksas veids !!!")),
                           QString(), ui::Icon::Warning);
            return;
        }
        // The lookup key is taken, not the position in the list. When the box for every kind is
        // ticked this is skipped and -1 stays.
        apmVeids = LookupAtslega(cmbApmVeids);
    }
    double deklSumma = 0;
    if (veids == 1) {
        const std::optional<double> s = ui::fieldNumber(shDeklSumma);
        if (!s) return;
        deklSumma = *s;
    }
    int kavejumaDienas = 0;
    if (veids == 7 || veids == 8) {
        const std::optional<double> d = ui::fieldNumber(shKavejumaDienas);
        if (!d) return;
        // Here a fraction is refused with a message: 7.5 differs from its floor of 7. The planned
        // payments tab would count the same entry as 7. The second test keeps the conversion to
        // int within range.
        if (*d != std::floor(*d) || std::fabs(*d) > 100000) {
            ui::msg().show(ui::badValueMessage(ui::fieldCaption(shKavejumaDienas), ui::FieldKind::Number,
                                               shKavejumaDienas->text()),
                           QString(), ui::Icon::Warning);
            return;
        }
        kavejumaDienas = int(*d);
    }

    TAtlaseAtsk* a = TabasAtlase(0);
    TAtskaitesForma* f = Forma(*v);
    const bool kartinasAgenti = chkIzdarApmAgenti->isChecked();
    // Kinds 1, 3, 4 and 5 are left out of this group and take the selection's general department
    // condition; the seven listed here take the one for payments.
    const bool apmaksuNodalas =
        veids == 0 || veids == 6 || veids == 2 || veids == 9 || veids == 7 || veids == 8 || veids == 10;
    // The box for the client card's agents goes before this group, except for the cash book. Kind
    // 7 gets the client card's condition when ticked and the payment's when not; kind 2 unticked
    // gets the general one. Kind 5 gets the general one either way, as it is not in this group.
    const bool apmaksuAgenti = veids == 0 || veids == 6 || veids == 7 || veids == 8;
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"),
                          apmaksuNodalas ? a->NodalaApmaksWhere : a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    // the cash book always reads the payment's own agent
    f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), kartinasAgenti && veids != 5 ? a->AgentsKlientsWhere
                                                         : apmaksuAgenti              ? a->AgentsApmaksWhere
                                                                                      : a->AgentsWhere);
    // The report by days with quantities is the only kind here that takes three department
    // conditions: the payment one above and these two, each under its own name.
    if (veids == 10) {
        f->UzstaditNosacijumu(QStringLiteral("AtgrNodaluWhere"), a->NodalaAtgpavWhere);
        f->UzstaditNosacijumu(QStringLiteral("IzrNodaluWhere"), a->NodalaPavoutWhere);
    }
    // The declaration, the fourth annex and the invoices get no caption texts for the client
    // selection, though the conditions themselves are still applied to them.
    const bool etiketes = !(veids == 1 || veids == 3 || veids == 4);
    if (etiketes) NodotKlientuAtlasesTekstus(*f, *a);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());

    const int apstiprinasana = IzdarApmaksApstiprin->itemIndex();
    const int virziens = NoSanemtIzr->itemIndex();
    // Anything but position 1 reads as money received, no choice included, which is how the
    // payment forms read SanemIzr too. The phrase is built once and added to the titles of kinds
    // 0, 2, 6, 9 and 10.
    const QString virzienaDala = QLatin1Char(' ') +
                                 (virziens == 1 ? Tulkot("btIzdarApmaksasH4", "NO IZDOTAJĀM NAUDĀM")
                                                : Tulkot("btIzdarApmaksasH3", "NO SAŅEMTAJĀM NAUDĀM")) +
                                 QLatin1Char(' ');
    // Kinds that share a form share a branch, and the option that separates them is sent for both.
    // Kinds 3, 4 and 5 set no title here, so whatever title their forms have stands.
    switch (veids) {
    case 0:
    case 6:
        f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), apstiprinasana);
        f->UzstaditOpciju(QStringLiteral("SanemIzr"), virziens);
        f->UzstaditOpciju(QStringLiteral("ApmVeidsISN"), apmVeids);
        f->UzstaditOpciju(QStringLiteral("TikaiParpalikums"), veids == 6);
        f->UzstaditVirsrakstu(
            (veids == 6 ? Virsraksts("btIzdarApmaksasH1", "IZDARĪTĀS APMAKSAS TIKAI AR PĀRPALIKUMU PAR")
                        : Virsraksts("btIzdarApmaksasH2", "IZDARĪTĀS APMAKSAS PAR")) +
            virzienaDala);
        break;
    case 1:
        f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), apstiprinasana);
        f->UzstaditOpciju(QStringLiteral("DeklSumma"), deklSumma);
        f->UzstaditVirsrakstu(Virsraksts("btIzdarApmaksasH5", "IZDARĪTĀS APMAKSAS PAR"));
        break;
    case 2:
    case 9:
        f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), apstiprinasana);
        f->UzstaditOpciju(QStringLiteral("SanemIzr"), virziens);
        f->UzstaditOpciju(QStringLiteral("PaDienam"), veids == 9);
        f->UzstaditVirsrakstu(Virsraksts("btIzdarApmaksasH6", "APMAKSAS PA VEIDIEM") + virzienaDala);
        break;
    case 3:
        f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), apstiprinasana);
        break;
    case 4:
        f->UzstaditOpciju(QStringLiteral("ZovadeTeksts"), shApmZovadeTeksts->text());
        f->UzstaditOpciju(QStringLiteral("ApmVeidsISN"), apmVeids);
        break;
    case 5:
        f->UzstaditOpciju(QStringLiteral("ApmVeidsISN"), apmVeids);
        break;
    case 7:
    case 8: {
        f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), apstiprinasana);
        f->UzstaditOpciju(QStringLiteral("KavejumaDienas"), kavejumaDienas);
        // Kind 7 sends an empty article instead of skipping the option, so an article left in the
        // field from kind 8 does not reach the form they share.
        f->UzstaditOpciju(QStringLiteral("Artikuls"), veids == 8 ? shKavArtikuls->text() : QString());
        f->UzstaditOpciju(QStringLiteral("ApmVeidsISN"), apmVeids);
        // These kinds cover money received only, so the phrase for received money is written in
        // directly rather than taken from the direction choice. With 30 in the field the middle of
        // the title reads KAVĒJUMA DIENAS > 30.
        QString virsraksts = Virsraksts("btIzdarApmaksasH3_2", "KAVĒTĀS APMAKSAS PAR") + QLatin1Char(' ') +
                             Tulkot("btIzdarApmaksasH3_1", "KAVĒJUMA DIENAS >") + QLatin1Char(' ') +
                             shKavejumaDienas->text() + QLatin1Char(' ') +
                             Tulkot("btIzdarApmaksasH3", "NO SAŅEMTAJĀM NAUDĀM") + QLatin1Char(' ');
        if (veids == 8)
            virsraksts += QLatin1Char(' ') +
                          Tulkot("btIzdarApmaksasH7", "PAR APMAKSĀM, KURĀM NAV RĒĶINU AR SODA PROCENTIEM") +
                          QLatin1Char(' ');
        f->UzstaditVirsrakstu(virsraksts);
        break;
    }
    case 10:
        f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), apstiprinasana);
        f->UzstaditOpciju(QStringLiteral("SanemIzr"), virziens);
        f->UzstaditVirsrakstu(Virsraksts("btIzdarApmaksasH8", "APMAKSAS PA DIENĀM AR DAUDZUMIEM") +
                              virzienaDala);
        break;
    default:
        break;
    }
    f->Skatit(this);
}

std::optional<DrukasFormasVards> TAtskApmaksPav::PasutVeidaForma(int veids) const {
    // The null test lets an entry of the table stand empty for a kind that has no form: its button
    // would be disabled and its click would do nothing.
    if (veids < 0 || veids >= 12 || !PasutForma[veids] || !IrAtskaitesForma(*PasutForma[veids]))
        return std::nullopt;
    return *PasutForma[veids];
}

// The order kind and the breakdown are read by the first kind alone, so only it leaves them open.
void TAtskApmaksPav::rdPasutAtskVeidsClick() {
    const bool pirmais = rdPasutAtskVeids->itemIndex() == 0;
    PasutSanIzr->setEnabled(pirmais);
    chkRaditKlAtsifr->setEnabled(pirmais);
    IespejotAtskaites();
}

void TAtskApmaksPav::chkRaditKlAtsifrClick() {
    const bool radit = chkRaditKlAtsifr->isChecked();
    // The label is searched for by name on each call because only the picker has a member. The two
    // are shown and hidden together.
    if (auto* l = PasutPage->findChild<QLabel*>(QStringLiteral("Label10"))) l->setVisible(radit);
    dtPasutAtlikuamDatums->setVisible(radit);
}

void TAtskApmaksPav::btPasutAtskaitesClick() {
    const int veids = rdPasutAtskVeids->itemIndex();
    const std::optional<DrukasFormasVards> v = PasutVeidaForma(veids);
    if (!v) return;
    TAtlaseAtsk* a = TabasAtlase(2);
    // the stock of the first two kinds is the stock of one department
    if (veids == 0 || veids == 1) {
        // Besides the meaning of the stock figures, this test protects NodaluIsn.front() in
        // branches 0 and 1, which needs a list that is not empty. No department and two or more
        // departments get different messages, and both stop the run before the form is fetched.
        if (a->NodaluSkaits != 1) {
            ui::msg().show(
                a->NodaluSkaits == 0
                    ? TranslateLine(QStringLiteral("AtskApmaksPav"), QStringLiteral("btPasutAtskaitesClick1"),
                                    QStringLiteral("Jāatlasa viena nodaļa !!!"))
                    : TranslateLine(QStringLiteral("AtskApmaksPav"), QStringLiteral("btPasutAtskaitesClick2"),
                                    QStringLiteral("Jāatlasa TIKAI viena nodaļa !!!")),
                QString(), ui::Icon::Warning);
            return;
        }
    }
    // the day chart shows one whole month: the pickers move to the month of the period's start
    if (veids == 6) {
        // The start is moved first, because the end is worked out from the moved start. A period
        // from 17 March to 5 April becomes 1 March to 31 March: the old end plays no part. This
        // stands before UzstaditPeriodu so that the form gets the same month the pickers show.
        DatumsNo->setDate(MenesaPirmaDiena(DatumsNo->date()));
        DatumsLidz->setDate(MenesaPedejaDiena(DatumsNo->date()));
    }

    TAtskaitesForma* f = Forma(*v);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    // The kinds differ in what the client selection means. Kinds 0, 4 and 11 pass it on as
    // suppliers, kind 2 takes it in its ISN form, kinds 3 and 5 to 10 take it as the ordinary
    // client condition, and kind 1 does not filter by client. A new kind has to be put in these
    // lists by hand, or it runs without the condition.
    const bool arKlientiem = veids == 2 || veids == 3 || veids == 5 || veids == 6 || veids == 7 ||
                             veids == 8 || veids == 9 || veids == 10;
    // Kind 2 lists clients with or without orders, so department and goods conditions are not
    // passed to it.
    if (veids != 2) {
        f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
        f->UzstaditNosacijumu(QStringLiteral("PrecuGrupuWhere"), a->PrGrupaWhere);
        f->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), a->PreceWhere);
    }
    if (veids == 0 || veids == 4 || veids == 11)
        f->UzstaditNosacijumu(QStringLiteral("PiegadatajuWhere"), a->KlientsPrWhere);
    if (veids == 2)
        f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsIsnWhere);
    else if (arKlientiem)
        f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    if (veids != 1) f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    // The same three kinds are listed again where the caption texts are set. The two lists must
    // stay alike, so that the title band names the extra groups exactly where they filter.
    if (veids == 1 || veids == 3 || veids == 8) {
        f->UzstaditNosacijumu(QStringLiteral("Papild1GrupuWhere"), a->PapGrupa1Where);
        f->UzstaditNosacijumu(QStringLiteral("Papild2GrupuWhere"), a->PapGrupa2Where);
        f->UzstaditNosacijumu(QStringLiteral("Papild3GrupuWhere"), a->PapGrupa3Where);
    }

    // the captions of the title band: the clients' two for the clients report, the goods' five (and
    // the extra groups' three where the form filters by them) for the others
    if (veids == 2) {
        f->UzstaditAtlasesTekstu(QStringLiteral("KlientuAtlase"), a->KlientuTeksts);
        f->UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupuAtlase"), a->KlGrupuTeksts);
    } else {
        f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), a->NodaluTeksts);
        f->UzstaditAtlasesTekstu(QStringLiteral("PrecuGrupuAtlase"), a->PrGrupuTeksts);
        f->UzstaditAtlasesTekstu(QStringLiteral("PrecuAtlase"), a->PrecuTeksts);
        f->UzstaditAtlasesTekstu(QStringLiteral("KlientuAtlase"), a->KlientuTeksts);
        // the stock report applies no client groups and shows none
        if (veids != 1) f->UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupuAtlase"), a->KlGrupuTeksts);
        if (veids == 1 || veids == 3 || veids == 8) {
            f->UzstaditAtlasesTekstu(QStringLiteral("Papild1GrupuAtlase"), a->PapGrupu1Teksts);
            f->UzstaditAtlasesTekstu(QStringLiteral("Papild2GrupuAtlase"), a->PapGrupu2Teksts);
            f->UzstaditAtlasesTekstu(QStringLiteral("Papild3GrupuAtlase"), a->PapGrupu3Teksts);
        }
    }

    switch (veids) {
    case 0: {
        // The list holds exactly one department here, since any other count has already ended the
        // run above.
        f->UzstaditOpciju(QStringLiteral("IzveletasNodalas"), a->NodaluIsn.front());
        f->UzstaditOpciju(QStringLiteral("RaditKlAtsifr"), chkRaditKlAtsifr->isChecked());
        f->UzstaditOpciju(QStringLiteral("AtlikumaDatums"), dtPasutAtlikuamDatums->date());
        QString virsraksts = Virsraksts("btPasutAtskaitesClickH1", "PASŪTĪJUMU ATSKAITE PAR");
        const int pasutVeids = PasutSanIzr->itemIndex();
        if (pasutVeids == 0 || pasutVeids == 1) {
            virsraksts += QLatin1Char(' ') +
                          (pasutVeids == 0 ? Tulkot("btPasutAtskaitesClickH2", "no piegādātāju pasūtījumiem")
                                           : Tulkot("btPasutAtskaitesClickH3", "no pircēju pasūtījumiem"));
            // The form counts order kinds from 1: position 0 is sent as 1 for suppliers, position
            // 1 as 2 for buyers. With neither chosen, the option is not sent and the title names
            // no order kind.
            f->UzstaditOpciju(QStringLiteral("PasutijumaVeids"), pasutVeids + 1);
        }
        f->UzstaditVirsrakstu(virsraksts);
        break;
    }
    case 1:
        f->UzstaditOpciju(QStringLiteral("IzveletasNodalas"), a->NodaluIsn.front());
        // The one order kind that is sorted by the order picked in the selection form; the other
        // branches pass no sorting.
        f->UzstaditKartosanu(a->KartosanasIndekss());
        f->UzstaditVirsrakstu(
            Virsraksts("btPasutAtskaitesClickH4",
                       "PASŪTĪJUMU ATSKAITE (PASŪTĪTS, IZRAKSTĪTS, ATLIKUMS, BRĪVAIS ATLIKUMS) PAR"));
        break;
    case 2:
        f->UzstaditVirsrakstu(Virsraksts("btPasutAtskaitesClickH5",
                                         "KLIENTI, KAS IZDARĪJUŠI VAI NAV IZDARĪJUŠI PASŪTĪJUMUS PAR"));
        break;
    case 3:
    case 8:
        // The two client tables share a form: 0 groups by the order date for kind 3, 1 by the
        // order term for kind 8. No title is sent from here.
        f->UzstaditOpciju(QStringLiteral("PecTermina"), veids == 8 ? 1 : 0);
        break;
    case 4:
    case 11:
        // Sent for both kinds because they share a form: kind 4 lists all unfulfilled orders, kind
        // 11 only those that can be fulfilled.
        f->UzstaditOpciju(QStringLiteral("TikaiIzpildamie"), veids == 11);
        f->UzstaditVirsrakstu(
            veids == 11
                ? Virsraksts("btPasutAtskaitesClickH7",
                             "NEZPILDĪTO PASŪTĪJUMU ATSKAITE AR PIEEJAMO DAUDZUMU(kurus var izpildīt) PAR")
                : Virsraksts("btPasutAtskaitesClickH6",
                             "NEZPILDĪTO PASŪTĪJUMU ATSKAITE AR PIEEJAMO DAUDZUMU PAR"));
        break;
    case 5:
        f->UzstaditVirsrakstu(
            Virsraksts("btPasutAtskaitesClickH8", "PASŪTĪJUMI MĒNEŠU GRIEZUMĀ (PĒC PASŪTĪJUMA TERMIŅA)"));
        break;
    case 6:
        f->UzstaditVirsrakstu(
            Virsraksts("btPasutAtskaitesClickH9", "PASŪTĪJUMI DIENU GRIEZUMĀ (PĒC PASŪTĪJUMA TERMIŅA)"));
        break;
    case 7:
        f->UzstaditVirsrakstu(Virsraksts("btPasutAtskaitesClickH10", "NEZPILDĪTO PASŪTĪJUMI AR TERMIŅU"));
        break;
    // Kinds 9 and 10 end up here. They need neither an option nor a title beyond the conditions,
    // captions and period set above.
    default:
        break;
    }
    f->Skatit(this);
}

// Gathers the planned payments tab's choices into one value for both kinds of reminder, so e-mails
// and text messages go by the same debtors. Without the tick the agent is that of the issued
// waybills, whichever waybill kind the tab has chosen. The overdue days are not part of it; the
// e-mail handler reads them itself.
ParadniekuAtlase TAtskApmaksPav::ParadniekuIzvele() {
    TAtlaseAtsk* a = TabasAtlase(1);
    ParadniekuAtlase atlase;
    atlase.no = PeriodaSakums();
    atlase.lidz = PeriodaBeigas();
    atlase.apstiprinasana = PlanApmApstiprin->itemIndex();
    atlase.periodsPlanotajam = chkPeridsAttiecas->isChecked();
    atlase.nodalas = a->NodalaWhere;
    atlase.klGrupas = a->KlGrupaWhere;
    atlase.klienti = a->KlientsWhere;
    atlase.agenti = chkPlanApmAgenti->isChecked() ? a->AgentsKlientsWhere : a->AgentsPavoutWhere;
    return atlase;
}

// A text message to each debtor's mobile numbers through its operator's gateway; the closing message
// counts what was sent and what failed, and names the numbers left out.
void TAtskApmaksPav::btSMSParadniekiClick() {
    // The controls are read before the busy state begins. The lambda ends that state as soon as
    // the debtors are loaded, so it no longer holds while messages are sent and the result is
    // shown.
    const ParadniekuAtlase atlase = ParadniekuIzvele();
    db::Connection& c = *Sesija().c;
    const std::vector<Paradnieks> paradnieki = [&] {
        ui::Busy busy;
        return LasitParadniekus(c, atlase, core::today());
    }();
    const IszinuRezultats r =
        SutitIszinas(paradnieki, Sesija().firma.ISIORGNOS, LasitSmsVartejas(c), ServisaEpasts());
    QString teksts = TranslateLine(QStringLiteral("AtskApmaksPav"), QStringLiteral("btSMSParadniekiClick2"),
                                   QStringLiteral("Īsziņas aizsūtītas: %1, neizdevās: %2"))
                         .arg(r.nosutitas)
                         .arg(r.neizdevas);
    if (!r.izlaisti.isEmpty())
        teksts += QStringLiteral("\nNesūtītas:\n") + r.izlaisti.join(QLatin1Char('\n'));
    ui::msg().show(teksts, QString(),
                   r.neizdevas > 0 || !r.izlaisti.isEmpty() ? ui::Icon::Warning : ui::Icon::None);
}

// The order lines to be weighed, as weighing sheets by client.
void TAtskApmaksPav::btPrintSverPasutClick() {
    if (!IrAtskaitesForma(SverPasutForma)) return;
    TAtlaseAtsk* a = TabasAtlase(3);
    TAtskaitesForma* f = Forma(SverPasutForma);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("PrecuGrupuWhere"), a->PrGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), a->PreceWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    QString virsraksts = Virsraksts("btPasutAtskaitesClickH11", "SVERAMO PASŪTĪJUMU ATSKAITE PAR");
    // no kind chosen leaves the form's kind as it was
    if (rdSverPasut->itemIndex() == 0) {
        virsraksts += QLatin1Char(' ') + Tulkot("btPasutAtskaitesClickH2", "no piegādātāju pasūtījumiem");
        // The values are the same as on the order tab, 1 for suppliers and 2 for buyers, but this
        // form's option is called PasutVeids, not PasutijumaVeids.
        f->UzstaditOpciju(QStringLiteral("PasutVeids"), 1);
    } else if (rdSverPasut->itemIndex() == 1) {
        virsraksts += QLatin1Char(' ') + Tulkot("btPasutAtskaitesClickH3", "no pircēju pasūtījumiem");
        f->UzstaditOpciju(QStringLiteral("PasutVeids"), 2);
    }
    f->UzstaditVirsrakstu(virsraksts);
    f->Skatit(this);
}

// The open waybills by their age on the period's end date; each day bound that is not a whole number
// counts as 0 on its own.
void TAtskApmaksPav::btPavadzTermAnalizeClick() {
    if (!IrAtskaitesForma(TermAnalizeForma)) return;
    TAtlaseAtsk* a = TabasAtlase(5);
    TAtskaitesForma* f = Forma(TermAnalizeForma);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsIsnWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    // This tab has no box for the source of the agent, so the client card's agent is used every
    // time.
    f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), a->AgentsKlientsWhere);
    f->UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupuAtlase"), a->KlGrupuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("KlientuAtlase"), a->KlientuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("AgentuAtlese"), a->AgentuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), a->NodaluTeksts);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    const bool pircejiem = rdTermAnalSanemtsIzrakstits->itemIndex() != 0;
    f->UzstaditVirsrakstu(
        (pircejiem ? Tulkot("btPavadzTermAnalizeH2", "PIRCĒJU PAVADZĪMJU APMAKSAS TERMIŅU ANALĪZE UZ")
                   : Tulkot("btPavadzTermAnalizeH1", "PIEGĀDĀTĀJU PAVADZĪMJU APMAKSAS TERMIŅU ANALĪZE UZ")) +
        QLatin1Char(' ') + PeriodaBeigas().toString(QStringLiteral("dd.MM.yyyy")));
    // The form counts the date kinds from 1: the planned payment date is sent as 1 and the issue
    // date as 2.
    f->UzstaditOpciju(QStringLiteral("DatumaVeids"), rdPircTermDatVeids->itemIndex() + 1);
    f->UzstaditOpciju(QStringLiteral("NoIzrakstitajam"), rdTermAnalSanemtsIzrakstits->itemIndex());
    f->UzstaditOpciju(QStringLiteral("NeraditAili6"), chkNeradit6->isChecked());
    f->UzstaditOpciju(QStringLiteral("NeraditAili7"), chkNeradit7->isChecked());
    for (int i = 0; i < 7; ++i) {
        bool ok = false;
        // Each bound is read on its own, so one bad field does not stop the report. " 45 " gives
        // 45 after trimming, while 7.5 or an empty field makes toInt fail and sends 0.
        const int d = shDiena[size_t(i)]->text().trimmed().toInt(&ok);
        f->UzstaditOpciju(QStringLiteral("DienuRobeza%1").arg(i + 1), ok ? d : 0);
    }
    f->Skatit(this);
}

// A reminder to each debtor's addresses in the user's mail program, from a template the user picks; the
// addresses that are not well-formed are skipped and told at the end.
void TAtskApmaksPav::btE_MailParadniekiClick() {
    const QString fails = ui::files().openFile(QStringLiteral("Kur atrodas šablona TXT fails ?"),
                                               QStringLiteral("TXT faili|*.txt"));
    // An empty name means the user cancelled the choice. That, like a name that is not a file,
    // ends the run without a message.
    if (fails.isEmpty() || !QFileInfo(fails).isFile()) return;
    QFile f(fails);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ui::msg().show(QStringLiteral("Nevar nolasīt šablona failu ") + fails, QString(), ui::Icon::Warning);
        return;
    }
    QString saturs = QString::fromUtf8(f.readAll());
    // A file's closing line break would add an empty last line after the split: a template of two
    // lines, each ended by a break, would give three. Only one break is dropped, so blank lines
    // left at the end on purpose stay. Windows line ends already arrive as single breaks because
    // the file is opened in text mode.
    if (saturs.endsWith(QLatin1Char('\n'))) saturs.chop(1);
    const QStringList sablons = saturs.split(QLatin1Char('\n'));
    bool ok = false;
    // Anything that is not a whole number, 7.5 or an empty field included, counts as 0 here and
    // does not stop the reminders.
    int robeza = shKavetasDienas->text().trimmed().toInt(&ok);
    if (!ok) robeza = 0;

    const ParadniekuAtlase atlase = ParadniekuIzvele();
    db::Connection& c = *Sesija().c;
    const std::vector<Paradnieks> paradnieki = [&] {
        // The busy state covers only the reading of the debtors and has ended before the first
        // mail is opened.
        ui::Busy busy;
        return LasitParadniekus(c, atlase, core::today());
    }();
    QStringList sliktas;
    for (const Paradnieks& p : paradnieki) {
        const QString teksts = AtgadinajumaTeksts(sablons, p, robeza, atlase.lidz);
        // An empty text means there is nothing to remind this debtor of. It is tested before the
        // addresses are asked for, which saves that step for debtors who get no mail.
        if (teksts.isEmpty()) continue;
        const QStringList adreses = ParadniekaAdreses(c, p.klients);
        if (adreses.isEmpty()) continue;
        StatusBar->showMessage(p.nosaukums);
        // Each address gets its own message through its own link, so a debtor with three
        // well-formed addresses opens three. An address that is refused is noted with the client's
        // name and does not hold up the others.
        for (const QString& adrese : adreses) {
            if (DerigaAdrese(adrese))
                proc::openLink(AtgadinajumaSaite(adrese, teksts));
            else
                sliktas << p.nosaukums + QStringLiteral(": ") + adrese;
        }
    }
    StatusBar->showMessage(TranslateLine(QStringLiteral("TAtskApmaksPav"),
                                         QStringLiteral("btE_MailParadniekiClickM1"),
                                         QStringLiteral("E-mail parādniekiem izsūtīti !!!")));
    if (!sliktas.isEmpty())
        ui::msg().show(
            QStringLiteral("Šīs e-pasta adreses nav derīgas, uz tām atgādinājums netika sagatavots:\n") +
                sliktas.join(QLatin1Char('\n')),
            QString(), ui::Icon::Warning);
}

std::optional<DrukasFormasVards> TAtskApmaksPav::ParvVeidaForma(int veids) const {
    // ParvForma follows the order of the tab's list, and the bounds are tested before it is read,
    // so no choice gives no form.
    if (veids < 0 || veids > 2 || !IrAtskaitesForma(ParvForma[veids])) return std::nullopt;
    return ParvForma[veids];
}

// The transfers of the period: the receiving journal by the receiving departments, the two lists by
// the sending ones; the purchase prices only for a user who may see them all.
void TAtskApmaksPav::btParvPzAtsakitesClick() {
    const int veids = rdParvAtskForma->itemIndex();
    const std::optional<DrukasFormasVards> v = ParvVeidaForma(veids);
    if (!v) return;
    // Either of the two user flags is enough to refuse the list with purchase prices. The test has
    // to be here because IespejotAtskaites looks only at the registered forms and leaves the
    // button enabled for such a user. Kinds 0 and 2 are not held back.
    if (veids == 1 && (Sesija().lietotajs.NERADITIEPCENU || Sesija().lietotajs.NERIEPCENUIEZIM)) {
        ui::msg().show(
            TranslateLine(QStringLiteral("AtskApmaksPav"), QStringLiteral("btParvPzAtsakitesClick1"),
                          QStringLiteral("Jums nav tiesības veidot atskaites ar iepirkuma cenu !!!")),
            QString(), ui::Icon::Warning);
        return;
    }
    TAtlaseAtsk* a = TabasAtlase(6);
    TAtskaitesForma* f = Forma(*v);
    // A transfer has a receiving and a sending department, and the same selection offers a
    // condition for each. The caption text below is the same in both cases.
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), veids == 0 ? a->NodalaUzWhere : a->NodalaNoWhere);
    f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), a->NodaluTeksts);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    f->UzstaditVirsrakstu(
        veids == 0 ? Virsraksts("btParvPzAtsakitesH1", "PREČU SAŅEMŠANAS DOKUMENTU REĢISTRĀCIJAS ŽURNĀLS")
        : veids == 1 ? Virsraksts("btParvPzAtsakitesH2", "PĀRVIETOŠANAS PAVADZĪMES IEPIRKUMA CENĀS")
                     : Virsraksts("btParvPzAtsakitesH3", "PĀRVIETOTĀS ZOVADE"));
    f->Skatit(this);
}

// The sold goods' unpaid rest, sold and paid by goods, goods groups or agents, with the tab's whole
// selection; the agents of the client card when ticked.
void TAtskApmaksPav::btAtskApmaksaParPrecemClick() {
    if (!IrAtskaitesForma(ApmParPrecForma)) return;
    TAtlaseAtsk* a = TabasAtlase(4);
    TAtskaitesForma* f = Forma(ApmParPrecForma);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    // Unticked, this tab takes the selection's general agent condition, not the one for payments
    // that the payments-made registers use.
    f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"),
                          chkApmParPrecAgenti->isChecked() ? a->AgentsKlientsWhere : a->AgentsWhere);
    NodotPrecuNosacijumus(*f, *a, a->PreceWhere);
    NodotAtlasesTekstus(*f, *a);
    f->UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupuAtlase"), a->KlGrupuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("AgentuAtlase"), a->AgentuTeksts);
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    const int veids = rdApmParPrecGrVeids->itemIndex();
    f->UzstaditOpciju(QStringLiteral("GrVeids"), veids);
    // The words for the grouping belong between this opening and the period, so the title is put
    // together here and the period is added at the end. Kind 1 gives APMAKSAS SADALĪJUMS PAR PREČU
    // GRUPĀM followed by the period.
    QString virsraksts = Tulkot("btAtskApmaksaParPrecemH1", "APMAKSAS SADALĪJUMS PAR") + QLatin1Char(' ');
    if (veids == 0) virsraksts += Tulkot("btAtskApmaksaParPrecemH2", "PRECĒM") + QLatin1Char(' ');
    if (veids == 1) virsraksts += Tulkot("btAtskApmaksaParPrecemH3", "PREČU GRUPĀM") + QLatin1Char(' ');
    if (veids == 2)
        virsraksts += Tulkot("btAtskApmaksaParPrecemH4", "SUMMĀRI PAR AĢENTIEM") + QLatin1Char(' ');
    f->UzstaditVirsrakstu(virsraksts + Periods());
    f->Skatit(this);
}

// Entry point for opening the hub. The global pointer goes to getOrCreate together with the owner
// and the session, so callers need not look after the window's pointer themselves.
TAtskApmaksPav* GetAtskApmaksPav(QWidget* owner, SesijasVidesAvots sesija) {
    return ui::getOrCreate(AtskApmaksPav, owner, std::move(sesija));
}
