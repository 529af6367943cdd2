/*
 * Runs the window from which the waybill reports are started, with a tab for each family of
 * reports. The constructor builds the tabs, binds the stored options and wires the buttons; a
 * selection button opens the tab's selection window, and the print button reads that same
 * selection, the tab's controls and the period, hands them to a report form and previews it.
 * Choices are told apart by their index in a radio group, so the order of the captions, the form
 * tables and the index tests must agree. IespejotAtskaites switches off what the program has no
 * form for, and the print methods check again before they run. The settlement report, the
 * factoring file and the text file take their own paths and don't go through a report form.
 */
#include "reports/waybills/AtskPavadzimesForm.h"
#include "common/output/DrukasSesija.h"

#include "common/data/Epasts.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/output/Excelexport.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "reports/ramis/HubaVadikli.h"
#include "reports/waybills/FaktoringaDati.h"
#include "reports/waybills/PavPrNorekins.h"
#include "reports/waybills/PrRekinsNoPZForm.h"
#include "reports/waybills/SanIzrFailsDati.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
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

// Points to the one open window of this kind, or is null. GetAtskPavadzimes hands it to
// ui::getOrCreate, and the destructor clears it so that no caller is left with a dead window.
TAtskPavadzimes* AtskPavadzimes = nullptr;

namespace {

// The outputs of "Atskaites forma :" on the issued-waybills page, in their order: the form each opens
// (none: the factoring file), its title's key and text.
struct IzrakstVeids {
    const char *teksts, *forma, *atslega, *virsraksts;
};
// The row number is the choice's identity: IzrPavFormaClick and SpIzrakstPavadz test for 0, 1, 2,
// 5, 6, 7, 8 and 11 directly. A row put in the middle would shift these meanings, so a new one
// belongs at the end, with the size and the bound in IzrakstForma raised. Rows 0 and 7 open the
// same form and differ by the option SummaraForma3. A row with a null title key gets no title from
// the window.
const IzrakstVeids IzrakstVeidi[12] = {
    {"Izvērstā forma (ar preču atšifrējumu)", "PrIzrPavIzverst", "SpIzrakstPavadzH2",
     "IZRAKSTĪTĀS PAVADZĪMES (IZVĒRSTĀ FORMA)"},
    {"Summārā forma", "PrIzrPavSum", "SpIzrakstPavadzH3", "IZRAKSTĪTĀS PAVADZĪMES - SUMMĀRĀ FORMA"},
    {"Atskaite ar sadalījumu par dienām", "PrIzrPavPaDienam", "SpIzrakstPavadzH5",
     "IZRAKSTĪTĀS PAVADZĪMES SUMMĀRĀRI PA DIENĀM"},
    {"Atskaite ar sadalījumu par klientu grupām", "PrIzrPavPaKlGrupam", "SpIzrakstPavadzH6",
     "IZRAKSTĪTĀS PAVADZĪMES SUMMĀRĀRI PA KLIENTU GRUPĀM"},
    {"Izrakstītās pavadzīmes valūtā", "PrIzrPavValuta", "SpIzrakstPavadzH7", "IZRAKSTĪTĀS PAVADZĪMES VALŪTĀ"},
    {"Summārā forma bez iepirkuma cenas", "PrIzrPavSum4", "SpIzrakstPavadzH8",
     "IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA BEZ IEP.CENAS)"},
    {"Preču pavadzīme rēķins REĢISTRĀCIJAS ŽURNĀLS", "PrIzrPZRegZurn", "SpIzrakstPavadzH9",
     "Preču pavadzīme - rēķins REĢISTRĀCIJAS ŽURNĀLS"},
    {"Summārā forma (3) - aģentu atlase no pavadzīmēm", "PrIzrPavIzverst", "SpIzrakstPavadzH1",
     "IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA 3)"},
    {"Realizētās zovade par apmaksas veidiem - aģents no P/Z", "PrRealizUnApmaksaPaPrecem",
     "SpIzrakstPavadzH10", "Atskaite par realizētajām precēm par apmaksas veidiem"},
    {"Summārā forma ar atlasi pēc apmaksas un bonusiem", "PrIzrPavSumApmHalvec", nullptr, nullptr},
    {"Izrakstītie rēķini Swed faktoringam XLS failā", nullptr, nullptr, nullptr},
    {"Summārā forma ar 3. iep.cenu", "PrIzrPavSum3", "SpIzrakstPavadzH19",
     "IZRAKSTĪTĀS PAVADZĪMES (SUMMĀRĀ FORMA AR 3. IEPIRKUMA CENU)"},
};
// Must stay the index of the factoring row above, which has no form: IzrakstForma gives nothing
// for it, and the code lets it through by this number alone.
constexpr int FaktoringaIzvele = 10;

// Every form name the page asks for, so the program's lists find them.
[[maybe_unused]] const DrukasFormasVards Formas[] = {
    DrukasFormasVards("PrIzrPavIzverst"),      DrukasFormasVards("PrIzrPavSum"),
    DrukasFormasVards("PrIzrPavPaDienam"),     DrukasFormasVards("PrIzrPavPaKlGrupam"),
    DrukasFormasVards("PrIzrPavValuta"),       DrukasFormasVards("PrIzrPavSum4"),
    DrukasFormasVards("PrIzrPZRegZurn"),       DrukasFormasVards("PrRealizUnApmaksaPaPrecem"),
    DrukasFormasVards("PrIzrPavSumApmHalvec"), DrukasFormasVards("PrIzrPavSum3")};

// Gives the field its object name, by which it can be found as a child of the window. The parent p
// owns the field, so nothing here deletes it.
QLineEdit* Lauks(QWidget* p, const QString& vards, const QString& teksts = {}) {
    auto* e = new QLineEdit(teksts, p);
    e->setObjectName(vards);
    return e;
}

QLabel* Etikete(QWidget* p, const char* vards, const char* teksts) {
    auto* l = new QLabel(QString::fromUtf8(teksts), p);
    l->setObjectName(QString::fromLatin1(vards));
    return l;
}

// The captions are UTF-8 literals with Latvian letters, hence fromUtf8. Their order becomes the
// item index of the radio group they are passed to.
QStringList Vienumi(std::initializer_list<const char*> t) {
    QStringList s;
    for (const char* i : t)
        s << QString::fromUtf8(i);
    return s;
}

} // namespace

// The order of the steps matters: the pages and their controls come first, then the approval
// groups and the options bound to the controls, then the reading of the options. The page signal
// is connected after the first page is chosen, and translation and font come last, when there is a
// full set of widgets to work on.
TAtskPavadzimes::TAtskPavadzimes(QWidget* owner, SesijasVidesAvots sesija)
    : TAtskHubs(owner, QStringLiteral("AtskPavadzimes"), reg::root() + QStringLiteral("\\AtskPavadz"),
                std::move(sesija)) {
    setWindowTitle(QStringLiteral("Atskaites par pavadzīmēm"));
    Lappuses = VeidotLappuses();

    // the tabs' selection buttons open more than one selection instance, so each is wired on its own
    const auto lapa = [this](const char* vards, const char* virsraksts, const char* atlase,
                             const char* atskaite, QPushButton*& atlasesPoga, QPushButton*& atskaitesPoga) {
        // The two buttons are returned through references to the members, so they are set before
        // the page's block connects their signals. The empty last entry leaves the page without a
        // wired selection of its own.
        const HubaLapa l = PievienotTabu(Lappuses, {vards, virsraksts, nullptr, atlase, atskaite, {}});
        atlasesPoga = l.atlase;
        atskaitesPoga = l.atskaite;
        return l.lapa;
    };

    // Registration journal (its reports come later)
    {
        QWidget* t = PrecSanDok = lapa("PrecSanDok", "Pavaddok.reģistr. žurnāls", "btAtlasePavaddok",
                                       "btPrintPavaddok", btAtlasePavaddok, btPrintPavaddok);
        PrSanDokApstiprin = Radio(t, "PrSanDokApstiprin", "Apstiprināšana :", Apstiprinasana());
        // SpPrecsanDok treats item 3, the excise waybills, as a case of its own for the column
        // caption and the title; the other items are only passed on by index.
        rdKokmat = Radio(t, "rdKokmat", "Kokmateriāliu, alkohola un elektronikas P/Z",
                         Vienumi({"Visas", "Tikai pavadzīmes ar Reverso PVN", "Bez reversā PVN pavadzīmēm",
                                  "Tikai akcizētās pavadzīmes"}));
        rdKartotPrecSanDok = Radio(
            t, "rdKartotPrecSanDok", "Kārtot :",
            Vienumi({"1. pavadzīmes numura", "Datuma un numura", "Iekšējā numura", "Klienta nosaukuma"}));
        // Item 5, receipts in foreign currency, also changes the register's title in SpPrecsanDok,
        // so its place in the list must not move.
        rdKadasPZ = Radio(t, "rdKadasPZ", "Pavadzīmes :",
                          Vienumi({"Visas", "Tikai saņemšanas pavadzīmes", "Tikai izrakstīšanas pavadzīmes",
                                   "Tikai pārvietošanas pavadzīmes", "Tikai atgriezšanas pavadzīmes",
                                   "Tikai saņemšanas pavadzīmes valūtā"}));
        chkParvIepCenas = Karogs(t, "chkParvIepCenas", "Pārvietošanu iepirkuma cenās");
        btAtlaseNodalaUz = Poga(t, "btAtlaseNodalaUz", "&Nodaļas UZ atlase");
        btSaneIzrUzTXT = Poga(t, "btSaneIzrUzTXT", "Saņemšana, izrakstīšana uz TXT");
        auto* g = HubaOpcijas(t);
        auto* kreisa = new QVBoxLayout;
        kreisa->addWidget(PrSanDokApstiprin);
        kreisa->addWidget(rdKartotPrecSanDok);
        kreisa->addStretch(1);
        auto* vidus = new QVBoxLayout;
        vidus->addWidget(rdKadasPZ);
        vidus->addWidget(chkParvIepCenas);
        vidus->addStretch(1);
        auto* laba = new QVBoxLayout;
        laba->addWidget(rdKokmat);
        laba->addWidget(btAtlaseNodalaUz);
        laba->addWidget(btSaneIzrUzTXT);
        laba->addStretch(1);
        g->addLayout(kreisa, 0, 0);
        g->addLayout(vidus, 0, 1);
        g->addLayout(laba, 0, 2);
        connect(btAtlasePavaddok, &QPushButton::clicked, this, [this] { btAtlasePavaddokClick(); });
        connect(btAtlaseNodalaUz, &QPushButton::clicked, this, [this] { btAtlaseNodalaUzClick(); });
        connect(btPrintPavaddok, &QPushButton::clicked, this, [this] { SpPrecsanDok(); });
        connect(btSaneIzrUzTXT, &QPushButton::clicked, this, [this] { btSaneIzrUzTXTClick(); });
    }

    // Issued waybills
    {
        QWidget* t = IzrakstPavadz = lapa("IzrakstPavadz", "Izrakstītās pavadzīmes", "btAtlaseIzrakst",
                                          "btIzrakstPZ", btAtlaseIzrakst, btIzrakstPZ);
        QStringList veidi;
        // The captions are read from the table itself, so the index of the radio group is the
        // index in IzrakstVeidi by construction.
        for (const IzrakstVeids& i : IzrakstVeidi)
            veidi << QString::fromUtf8(i.teksts);
        IzrPavForma = Radio(t, "IzrPavForma", "Atskaites forma :", veidi);
        IzrakstPavApstiprin = Radio(t, "IzrakstPavApstiprin", "Apstiprināšana :", Apstiprinasana());
        rgIzrPavadzAgentuAtlase = Radio(t, "rgIzrPavadzAgentuAtlase", "Aģentu atlase attiecas uz",
                                        Vienumi({"Pavadzīmes galvu", "Preci pavadzīmē", "Klienta kartiņas"}));
        chkIzrPavadzTikaiNeapmaksatas =
            Karogs(t, "chkIzrPavadzTikaiNeapmaksatas", "Tikai neapmaksātās pavadzīmes");
        lbApmVeids = Etikete(t, "lbApmVeids", "Apmaksas veids");
        cmbApmaksVeidi = ::Saraksts(t, "cmbApmaksVeidi");
        cmbApmaksVeidi->setMinimumContentsLength(24);
        cmbApmaksVeidi->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        lbApmVeids->setBuddy(cmbApmaksVeidi);
        lbSerija = Etikete(t, "lbSerija", "Sērijas :");
        shSerijas = Lauks(t, QStringLiteral("shSerijas"));
        lbSerija->setBuddy(shSerijas);
        lbPzNumuri = Etikete(t, "lbPzNumuri", "P/Z Nr");
        shPzNrNo1 = Lauks(t, QStringLiteral("shPzNrNo1"));
        lbPzNumuri->setBuddy(shPzNrNo1);
        lbPzNrSvitra = Etikete(t, "lbPzNrSvitra", "-");
        shPzNrLidz1 = Lauks(t, QStringLiteral("shPzNrLidz1"));
        auto* g = HubaOpcijas(t);
        auto* laba = new QVBoxLayout;
        laba->addWidget(IzrakstPavApstiprin);
        laba->addWidget(rgIzrPavadzAgentuAtlase);
        laba->addWidget(chkIzrPavadzTikaiNeapmaksatas);
        laba->addWidget(lbApmVeids);
        laba->addWidget(cmbApmaksVeidi);
        auto* serija = new QGridLayout;
        serija->addWidget(lbSerija, 0, 0);
        serija->addWidget(shSerijas, 0, 1, 1, 3);
        serija->addWidget(lbPzNumuri, 1, 0);
        serija->addWidget(shPzNrNo1, 1, 1);
        serija->addWidget(lbPzNrSvitra, 1, 2);
        serija->addWidget(shPzNrLidz1, 1, 3);
        laba->addLayout(serija);
        laba->addStretch(1);
        g->addWidget(IzrPavForma, 0, 0, Qt::AlignTop);
        g->addLayout(laba, 0, 1);
        // The choice decides which of the other controls on the page apply, so a click has to go
        // through IzrPavFormaClick, which also refreshes the print button.
        IzrPavForma->clicked = [this](int) { IzrPavFormaClick(); };
        connect(btAtlaseIzrakst, &QPushButton::clicked, this, [this] { btAtlaseIzrakstClick(); });
        connect(btIzrakstPZ, &QPushButton::clicked, this, [this] { SpIzrakstPavadz(); });
    }

    // VAT
    {
        QWidget* t = PVNAtskaite = lapa("PVNAtskaite", "PVN Atskaite", "btAtlasePVNAtskaite",
                                        "btPrintPVNAtskaite", btAtlasePVNAtskaite, btPrintPVNAtskaite);
        rdPVNForma =
            Radio(t, "rdPVNForma", "Atskaites forma",
                  Vienumi({"No saņemtajām pavadzīmēm", "No izmaksātajām naudām",
                           "No saņemt. P/Z neatšifrējot ar <150 EUR", "No saņemt. ES (no 01.01.2010)",
                           "No izrakst. P/Z neatšifrējot ar <150 EUR"}));
        PVNAtskApstiprin = Radio(t, "PVNAtskApstiprin", "Apstiprināšana :", Apstiprinasana());
        HubaOpcijas(t)->addWidget(rdPVNForma, 0, 0, Qt::AlignTop);
        HubaOpcijas(t)->addWidget(PVNAtskApstiprin, 0, 1, Qt::AlignTop);
        rdPVNForma->clicked = [this](int) { IespejotAtskaites(); };
        connect(btAtlasePVNAtskaite, &QPushButton::clicked, this, [this] { btAtlasePVNAtskaiteClick(); });
        connect(btPrintPVNAtskaite, &QPushButton::clicked, this, [this] { btPrintPVNAtskaiteClick(); });
    }

    // Settlement of goods
    {
        QWidget* t = PavadzPrecNor =
            lapa("PavadzPrecNor", "Pavdz.preču norēķins", "btAtlasePavadzPrecuNorekins",
                 "btPrintPavadzPrecuNorekins", btAtlasePavadzPrecuNorekins, btPrintPavadzPrecuNorekins);
        auto* saturs = new QGroupBox(QStringLiteral("Atskaites saturs :"), t);
        auto* s = new QVBoxLayout(saturs);
        // Holds the addresses of the member pointers, because the checkboxes don't exist yet: the
        // loop creates each one, stores it in its member and ticks it. The list order is the order
        // on the screen.
        const std::pair<QCheckBox**, std::pair<const char*, const char*>> kastes[] = {
            {&ChkSanemsana, {"ChkSanemsana", "Saņemšana"}},
            {&ChkParvietosana, {"ChkParvietosana", "Pārvietošana"}},
            {&ChkAtgrPiegad, {"ChkAtgrPiegad", "Atgriešana piegādātājiem"}},
            {&chkAtgrNoPirc, {"chkAtgrNoPirc", "Atgriešana no pircējiem"}},
            {&ChkParcenosana, {"ChkParcenosana", "Pārcenošana"}},
            {&ChkIzrakstisana, {"ChkIzrakstisana", "Izrakstīšana"}},
            {&ChkAtlikumi, {"ChkAtlikumi", "Sākuma un beigu atlikumi"}}};
        for (const auto& [kaste, apraksts] : kastes) {
            *kaste = Karogs(saturs, apraksts.first, apraksts.second);
            (*kaste)->setChecked(true);
            s->addWidget(*kaste);
        }
        // The user can't set this box: it follows from the six others in ChkSanemsanaClick. It
        // starts ticked because all of them do.
        ChkAtlikumi->setEnabled(false);
        PavPrNorApstiprin = Radio(t, "PavPrNorApstiprin", "Apstiprināšana :", Apstiprinasana());
        SumVienadPirc = Karogs(t, "SumVienadPirc", "Summēt vienādos pircējus");
        chkParvKartNodala = Karogs(t, "chkParvKartNodala", "Pārvietošanu kārtot pēc nodaļas");
        chkIepPvnNoKartinas =
            Karogs(t, "chkIepPvnNoKartinas", "Saņ.un Izr. PVN likmi ņemt no preču kartiņas");
        auto* laba = new QVBoxLayout;
        laba->addWidget(PavPrNorApstiprin);
        laba->addWidget(SumVienadPirc);
        laba->addWidget(chkParvKartNodala);
        laba->addWidget(chkIepPvnNoKartinas);
        laba->addStretch(1);
        HubaOpcijas(t)->addWidget(saturs, 0, 0, Qt::AlignTop);
        HubaOpcijas(t)->addLayout(laba, 0, 1);
        // Connected to clicked, which setChecked from code doesn't emit, so the handler runs for
        // the user's own clicks only. ChkAtlikumi is left out, being the result and not an input.
        for (QCheckBox* c :
             {ChkSanemsana, ChkParvietosana, ChkAtgrPiegad, chkAtgrNoPirc, ChkParcenosana, ChkIzrakstisana})
            connect(c, &QCheckBox::clicked, this, [this] { ChkSanemsanaClick(); });
        connect(btAtlasePavadzPrecuNorekins, &QPushButton::clicked, this,
                [this] { btAtlasePavadzPrecuNorekinsClick(); });
        connect(btPrintPavadzPrecuNorekins, &QPushButton::clicked, this,
                [this] { btPrintPavadzPrecuNorekinsClick(); });
    }

    // Invoices for waybills
    {
        QWidget* t = tabRekPavadz = lapa("tabRekPavadz", "Rēķini par pavadzīmēm", "btAtlaseRekiniParPZ",
                                         "btPrintRekiniParPZ", btAtlaseRekiniParPZ, btPrintRekiniParPZ);
        rdRekPavadzAtskForma = Radio(t, "rdRekPavadzAtskForma", "Atskaites veids ",
                                     Vienumi({"Rēķini par pavadzīmēm", "Izrakstīto rēķinu atskaite"}));
        shRekSakNr = Lauks(t, QStringLiteral("shRekSakNr"));
        chkRekPavadzAgenti = Karogs(t, "chkRekPavadzAgenti", "Aģentus atlasīt no klientu kartiņas datiem");
        auto* laba = new QVBoxLayout;
        auto* nr = Etikete(t, "lbRekSakNr", "Rēķina sākuma Nr.");
        nr->setBuddy(shRekSakNr);
        laba->addWidget(nr);
        laba->addWidget(shRekSakNr);
        laba->addWidget(chkRekPavadzAgenti);
        laba->addStretch(1);
        HubaOpcijas(t)->addWidget(rdRekPavadzAtskForma, 0, 0, Qt::AlignTop);
        HubaOpcijas(t)->addLayout(laba, 0, 1);
        rdRekPavadzAtskForma->clicked = [this](int) { rdRekPavadzAtskFormaClick(); };
        connect(btAtlaseRekiniParPZ, &QPushButton::clicked, this, [this] { btAtlaseRekiniParPZClick(); });
        connect(btPrintRekiniParPZ, &QPushButton::clicked, this, [this] { btPrintRekiniParPZClick(); });
    }

    // Intrastat
    {
        QWidget* t = TabSheet1 = lapa("TabSheet1", "INTRASTAT", "btAtlaseIntrastat", "btPrintIntrastat",
                                      btAtlaseIntrastat, btPrintIntrastat);
        rdIntrastat = Radio(t, "rdIntrastat", "Atskaites veids",
                            Vienumi({"Ievedums-Intrastas-1A", "Ievedums-Intrastas-1B",
                                     "Izvedums-Intrastas-2A", "Izvedums-Intrastas-2B"}));
        rdIntrastatApstiprin = Radio(t, "rdIntrastatApstiprin", "Apstiprināšana :", Apstiprinasana());
        auto* izslegt = new QGroupBox(QStringLiteral("Atskaitē Ievedums 1B - zovade, kas jāizslēdz"), t);
        auto* ig = new QGridLayout(izslegt);
        ig->addWidget(new QLabel(QStringLiteral("KN kods"), izslegt), 0, 0);
        ig->addWidget(new QLabel(QStringLiteral("Valsts"), izslegt), 0, 1);
        // Each pair of fields is one exclusion, a goods code with its country, and shares one
        // index in both arrays. Grid row 0 holds the headings, so pair i goes to row i + 1. The
        // number seven is repeated where the options are bound and where the Intrastat report
        // collects the texts.
        for (int i = 0; i < 7; ++i) {
            shKNKods[i] = Lauks(izslegt, QStringLiteral("shKNKods%1").arg(i + 1));
            shKNValsts[i] = Lauks(izslegt, QStringLiteral("shKNValsts%1").arg(i + 1));
            ig->addWidget(shKNKods[i], i + 1, 0);
            ig->addWidget(shKNValsts[i], i + 1, 1);
        }
        chkIntraIeved3Cenas = Karogs(t, "chkIntraIeved3Cenas", "Ieveduma atskaitē ņemt 3. papildcenas");
        auto* kreisa = new QVBoxLayout;
        kreisa->addWidget(rdIntrastat);
        kreisa->addWidget(rdIntrastatApstiprin);
        kreisa->addWidget(chkIntraIeved3Cenas);
        kreisa->addStretch(1);
        HubaOpcijas(t)->addLayout(kreisa, 0, 0);
        HubaOpcijas(t)->addWidget(izslegt, 0, 1, Qt::AlignTop);
        rdIntrastat->clicked = [this](int) { IespejotAtskaites(); };
        connect(btAtlaseIntrastat, &QPushButton::clicked, this, [this] { btAtlaseIntrastatClick(); });
        connect(btPrintIntrastat, &QPushButton::clicked, this, [this] { btPrintIntrastatClick(); });
    }

    // Agents
    {
        QWidget* t = tabAgentuAtsk = lapa("tabAgentuAtsk", "Aģentu atskaites", "btAtlaseAgentuAtsk",
                                          "btPrintAgentuAtsk", btAtlaseAgentuAtsk, btPrintAgentuAtsk);
        rdAtskVeidsAgenti = Radio(
            t, "rdAtskVeidsAgenti", "Atskaites veids ",
            Vienumi({"Aģentu bonusa procenti - pavadzīmes summas", "Aģentu bonusa procenti - apmaksas summas",
                     "Aģentu bonusu summas no precēm - pavadzīmes datums",
                     "Aģentu bonusu summas no precēm - atprečošanas datums", "Aģentu piegādes vietas"}));
        rdAgentiApstipr = Radio(t, "rdAgentiApstipr", "Apstiprināšana :", Apstiprinasana());
        HubaOpcijas(t)->addWidget(rdAtskVeidsAgenti, 0, 0, Qt::AlignTop);
        HubaOpcijas(t)->addWidget(rdAgentiApstipr, 0, 1, Qt::AlignTop);
        rdAtskVeidsAgenti->clicked = [this](int) { IespejotAtskaites(); };
        connect(btAtlaseAgentuAtsk, &QPushButton::clicked, this, [this] { btAtlaseAgentuAtskClick(); });
        connect(btPrintAgentuAtsk, &QPushButton::clicked, this, [this] { btPrintAgentuAtskClick(); });
    }

    // a restricted user sees approved documents only, on every page alike
    ApstiprinasanasGrupas = {PrSanDokApstiprin, IzrakstPavApstiprin,  PVNAtskApstiprin,
                             PavPrNorApstiprin, rdIntrastatApstiprin, rdAgentiApstipr};

    // Given before the options are read, so the field starts from 1 and a stored value can still
    // take its place.
    shRekSakNr->setText(QStringLiteral("1"));
    OpcijaTeksts(QStringLiteral("RekSakNr"), shRekSakNr);
    for (int i = 0; i < 7; ++i) {
        OpcijaTeksts(QStringLiteral("KNKods%1").arg(i + 1), shKNKods[i]);
        OpcijaTeksts(QStringLiteral("KNValsts%1").arg(i + 1), shKNValsts[i]);
    }
    OpcijaKarogs(QStringLiteral("IntraIeved3Cenas"), chkIntraIeved3Cenas);
    // Has to follow the binding calls above: the names and controls it works with are those bound
    // by then.
    LasitOpcijas();

    // Chosen before currentChanged is connected, so LappusesChange doesn't run in the middle of
    // construction. The first page's own preparation is done from created().
    Lappuses->setCurrentWidget(IzrakstPavadz);
    connect(Lappuses, &QTabWidget::currentChanged, this, [this](int i) { LappusesChange(i); });
    // Called by hand once, since no click has happened yet: it hides the controls that don't
    // belong to the first choice and, through IespejotAtskaites, sets which reports can be
    // started.
    IzrPavFormaClick();
    resize(1008, 470);
    TranslateForm(this);
    UzstaditFontu(this);
}

// The test keeps a window from clearing the pointer when it already refers to another one.
TAtskPavadzimes::~TAtskPavadzimes() {
    if (AtskPavadzimes == this) AtskPavadzimes = nullptr;
}

// Does for the page shown at the start what currentChanged does for the later ones, so both go
// through LappusesChange.
void TAtskPavadzimes::created() {
    LappusesChange(Lappuses->currentIndex());
}

// Compares widgets and not tab numbers, so the tabs can be reordered without touching this. Only
// two pages need work when shown; for the others nothing happens.
void TAtskPavadzimes::LappusesChange(int lapa) {
    if (Lappuses->widget(lapa) == IzrakstPavadz) IzrakstPavadzShow();
    if (Lappuses->widget(lapa) == PavadzPrecNor) RaditAtlaseAtsk4(this, *Sesija().c, Sesija().lietotajs);
}

// Recomputes the balances box from scratch on each click. With all six ticked it is on; clearing
// the returns from buyers alone turns it off, and ticking them again brings it back.
void TAtskPavadzimes::ChkSanemsanaClick() {
    // the closing balances add up only when every kind of movement is in
    ChkAtlikumi->setChecked(ChkSanemsana->isChecked() && ChkParvietosana->isChecked() &&
                            ChkAtgrPiegad->isChecked() && ChkParcenosana->isChecked() &&
                            ChkIzrakstisana->isChecked() && chkAtgrNoPirc->isChecked());
}

// Uses the same RaditAtlaseAtsk4 selection that the print button reads, which is how the user's
// choice reaches the report. The two calls have to name the same selection. The list gives the
// tabs offered for this report.
void TAtskPavadzimes::btAtlasePavadzPrecuNorekinsClick() {
    RaditAtlasi(
        RaditAtlaseAtsk4(this, *Sesija().c, Sesija().lietotajs),
        {&TAtlaseAtsk::Nodalas, &TAtlaseAtsk::Klienti, &TAtlaseAtsk::Agenti, &TAtlaseAtsk::KlientuGrupas});
}

// The starting number and the source of the agents matter for the first kind only, the invoices
// made from waybills. btPrintRekiniParPZClick hands them over under the same condition, so the two
// must change together.
void TAtskPavadzimes::rdRekPavadzAtskFormaClick() {
    const bool rekini = rdRekPavadzAtskForma->itemIndex() == 0;
    shRekSakNr->setEnabled(rekini);
    chkRekPavadzAgenti->setEnabled(rekini);
}

void TAtskPavadzimes::btAtlaseRekiniParPZClick() {
    RaditAtlasi(
        RaditAtlaseAtsk5(this, *Sesija().c, Sesija().lietotajs),
        {&TAtlaseAtsk::Nodalas, &TAtlaseAtsk::Klienti, &TAtlaseAtsk::KlientuGrupas, &TAtlaseAtsk::Agenti});
}

// Both kinds share the department, client and client group conditions, the title and the period;
// only the invoices made from waybills also get an agent condition and a starting number. With
// nothing chosen the index is -1 and the method returns before any form is made.
void TAtskPavadzimes::btPrintRekiniParPZClick() {
    const int i = rdRekPavadzAtskForma->itemIndex();
    if (i != 0 && i != 1) return;
    TAtlaseAtsk* a = RaditAtlaseAtsk5(this, *Sesija().c, Sesija().lietotajs);
    TAtskaitesForma* f =
        Forma(DrukasFormasVards(i == 0 ? QStringLiteral("PrRekinsNoPZ") : QStringLiteral("PrIzrRekini")));
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    if (i == 0) {
        // The box decides whose agent is tested: ticked, the condition on the agent from the
        // client's card is used, otherwise the selection's general agent condition.
        f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"),
                              chkRekPavadzAgenti->isChecked() ? a->AgentsKlientsWhere : a->AgentsWhere);
        f->UzstaditOpciju(QStringLiteral("SakumaNr"), shRekSakNr->text());
    }
    f->UzstaditVirsrakstu(Virsraksts("btPrintRekiniParPZClickH1", "Rēķini par laika periodu"));
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    f->Skatit(this);
    // Read after Skatit, when the form knows how many invoices it made, and offers the next free
    // number: a start of 1 and 12 invoices put 13 in the field. The list of issued invoices is
    // another type, so the cast gives null and the field stays as it was.
    if (auto* r = dynamic_cast<TPrRekinsNoPZ*>(f))
        shRekSakNr->setText(QString::number(r->SakumaNr + r->RekinuSkaits));
}

// Makes the settlement report on first use and keeps it in m_norekins for the window's life, so
// callers get a reference to the same object each time and must not keep it longer than the
// window. The message service is set once, while the user and firm are set again on each call.
TPavPrNorekins& TAtskPavadzimes::PavPrNorekins() {
    if (!m_norekins) {
        m_norekins = std::make_unique<TPavPrNorekins>(Savienojums());
        m_norekins->Zinas = &ui::msg();
    }
    // the user and the firm as they are now, like every form the hub makes
    const SesijasVide s = Sesija();
    m_norekins->Lietotajs_ = s.lietotajs;
    m_norekins->Firma = s.firma;
    return *m_norekins;
}

// Copies the whole state of the page into the report's Izvele before the preview. The report
// object is reused, so a field not assigned here would keep its value from the previous run; a new
// setting in Izvele therefore needs its line here too.
void TAtskPavadzimes::btPrintPavadzPrecuNorekinsClick() {
    TAtlaseAtsk* a = RaditAtlaseAtsk4(this, *Sesija().c, Sesija().lietotajs);
    PavPrNorIzvele& iz = PavPrNorekins().Izvele;
    iz.Sanemsana = ChkSanemsana->isChecked();
    iz.Parvietosana = ChkParvietosana->isChecked();
    iz.AtgrPiegad = ChkAtgrPiegad->isChecked();
    iz.AtgrNoPirc = chkAtgrNoPirc->isChecked();
    iz.Parcenosana = ChkParcenosana->isChecked();
    iz.Izrakstisana = ChkIzrakstisana->isChecked();
    iz.Atlikumi = ChkAtlikumi->isChecked();
    iz.Apstiprinasana = PavPrNorApstiprin->itemIndex();
    iz.Kartosana = a->KartosanasIndekss();
    iz.SumVienadusPircejus = SumVienadPirc->isChecked();
    iz.KartotPecNodalas = chkParvKartNodala->isChecked();
    iz.PVNNoKartinas = chkIepPvnNoKartinas->isChecked();
    iz.No = PeriodaSakums();
    iz.Lidz = PeriodaBeigas();
    iz.Nodalas = a->NodalaWhere;
    iz.NodalasNo = a->NodalaNoWhere;
    iz.NodalasUz = a->NodalaUzWhere;
    iz.Klienti = a->KlientsWhere;
    iz.KlGrupas = a->KlGrupaWhere;
    iz.Agenti = a->AgentsWhere;
    iz.NodaluTeksts = a->NodaluTeksts;
    iz.KlientuTeksts = a->KlientuTeksts;
    iz.KlGrupuTeksts = a->KlGrupuTeksts;
    iz.AgentuTeksts = a->AgentuTeksts;
    // The second call returns the same object, so the choices written through iz are the ones
    // previewed.
    PavPrNorekins().PavPrNorekins.preview(this);
}

// One place that names the selection of the issued waybills, used when the page is shown, by its
// selection button and by the report. The registration journal takes its target departments from
// RaditAtlaseAtsk2 as well.
TAtlaseAtsk* TAtskPavadzimes::IzrakstAtlase() {
    return RaditAtlaseAtsk2(this, *Sesija().c, Sesija().lietotajs);
}

// The list needs a key and a text, hence the alias GNOS for the name. ISN in the sort order keeps
// payment kinds with equal names in a steady order.
void TAtskPavadzimes::AizpilditApmaksasVeidus() {
    AizpilditLookup(cmbApmaksVeidi, *Sesija().c,
                    QStringLiteral("SELECT ISN, NOSAUKUMS GNOS FROM O_APMKONTI ORDER BY NOSAUKUMS, ISN"));
}

// The list must be filled before a key can be selected in it. This runs each time the page comes
// to the front, so the payment kind goes back to key 1 on every return to the page.
void TAtskPavadzimes::IzrakstPavadzShow() {
    AizpilditApmaksasVeidus();
    IestatitLookupAtslegu(cmbApmaksVeidi, 1);
    IzrakstAtlase();
}

void TAtskPavadzimes::btAtlaseIzrakstClick() {
    RaditAtlasi(IzrakstAtlase(), {&TAtlaseAtsk::Nodalas, &TAtlaseAtsk::Klienti, &TAtlaseAtsk::KlientuGrupas,
                                  &TAtlaseAtsk::tabKlStrukturv, &TAtlaseAtsk::PrecuGrupas,
                                  &TAtlaseAtsk::Zovade, &TAtlaseAtsk::Agenti});
}

// Turns a choice into the form to open, or nothing when the index is out of range (-1 when no item
// is chosen), the row has no form, or the program doesn't have that form. The bound 12 is the size
// of IzrakstVeidi, and the range test must stay first because the next one reads the table.
std::optional<DrukasFormasVards> TAtskPavadzimes::IzrakstForma(int izvele) {
    if (izvele < 0 || izvele >= 12 || !IzrakstVeidi[izvele].forma) return std::nullopt;
    const QString v = QString::fromLatin1(IzrakstVeidi[izvele].forma);
    if (!IrAtskaitesForma(v)) return std::nullopt;
    return DrukasFormasVards(v);
}

// Row 10 is available although IzrakstForma(10) gives nothing, since the factoring file is written
// without a form. The radio items, the print button and SpIzrakstPavadz all ask here, so they
// agree on what can be started.
bool TAtskPavadzimes::IzrakstIzvelePieejama(int izvele) {
    return izvele == FaktoringaIzvele || IzrakstForma(izvele).has_value();
}

// Brings the radio items and print buttons into line with the forms the program has. It runs after
// each change of report kind because a button depends on the item chosen at that moment, and it
// covers several pages at once, whichever was clicked.
void TAtskPavadzimes::IespejotAtskaites() {
    IespejotVeidusPecIndeksa(IzrPavForma, [](int i) { return IzrakstIzvelePieejama(i); });
    btIzrakstPZ->setEnabled(IzrakstIzvelePieejama(IzrPavForma->itemIndex()));
    btPrintPavaddok->setEnabled(IrAtskaitesForma(QStringLiteral("PrPrecSanDok")));
    IespejotVeidusPecIndeksa(rdAtskVeidsAgenti, [](int i) { return AgentuForma(i).has_value(); });
    btPrintAgentuAtsk->setEnabled(AgentuForma(rdAtskVeidsAgenti->itemIndex()).has_value());

    // the declarations' pages wait until the program has one of their forms
    const auto lapa = [this](QWidget* t, ui::RadioGroup* r, QPushButton* poga, auto irForma) {
        bool kads = false;
        // One available form is enough to open the page: if only item 2 has a form, the tab is
        // enabled, item 2 can be chosen, and the button works only while item 2 is the chosen one.
        for (int i = 0; i < int(r->items().size()); ++i)
            kads = kads || irForma(i);
        Lappuses->setTabEnabled(Lappuses->indexOf(t), kads);
        IespejotVeidusPecIndeksa(r, irForma);
        poga->setEnabled(irForma(r->itemIndex()));
    };
    lapa(PVNAtskaite, rdPVNForma, btPrintPVNAtskaite, [](int i) { return PVNForma(i).has_value(); });
    lapa(TabSheet1, rdIntrastat, btPrintIntrastat, [](int i) { return IntrastatFormas(i).has_value(); });
}

// Items 0 and 1 share one form, and the print method tells them apart by the option
// AtskaitesForma. The array is static, so the names are built once, on the first call. The order
// follows the captions of rdPVNForma.
std::optional<DrukasFormasVards> TAtskPavadzimes::PVNForma(int izvele) {
    static const DrukasFormasVards formas[] = {
        DrukasFormasVards("PrPVNAtskaite"), DrukasFormasVards("PrPVNAtskaite"),
        DrukasFormasVards("PrPVN_1_1000"), DrukasFormasVards("PrPVN_2_1000"),
        DrukasFormasVards("PrPVN_3_1000")};
    if (izvele < 0 || izvele >= 5 || !IrAtskaitesForma(formas[izvele])) return std::nullopt;
    return formas[izvele];
}

void TAtskPavadzimes::btAtlasePVNAtskaiteClick() {
    RaditAtlasi(RaditAtlaseAtsk3(this, *Sesija().c, Sesija().lietotajs),
                {&TAtlaseAtsk::Nodalas, &TAtlaseAtsk::Klienti, &TAtlaseAtsk::KlientuGrupas});
}

// Checks the choice again before the selection and the form are fetched, so a missing form ends
// the run quietly. The form is given its conditions, options and period before Skatit, which is
// the step that runs it.
void TAtskPavadzimes::btPrintPVNAtskaiteClick() {
    const int i = rdPVNForma->itemIndex();
    const std::optional<DrukasFormasVards> v = PVNForma(i);
    if (!v) return;
    TAtlaseAtsk* a = RaditAtlaseAtsk3(this, *Sesija().c, Sesija().lietotajs);
    TAtskaitesForma* f = Forma(*v);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), PVNAtskApstiprin->itemIndex());
    if (i <= 1) {
        // the annex is made from the received waybills (0) or from the money paid out (1)
        f->UzstaditOpciju(QStringLiteral("AtskaitesForma"), i);
        f->UzstaditVirsrakstu(Virsraksts("PvnAtskaiteH1", "PIELIKUMS PIE PVN ATSKAITES"));
    }
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    // the parts of the appendix write the file the clerk loads into the tax authority's system where it
    // outlasts the program, and say where
    f->Skatit(this);
}

// A declaration counts as available only when both its forms exist, the declaration and its title
// page, because the print method opens both. The order is 1A, 1B, 2A, 2B, as in the radio group
// and the titles of btPrintIntrastatClick.
std::optional<std::pair<DrukasFormasVards, DrukasFormasVards>> TAtskPavadzimes::IntrastatFormas(int izvele) {
    static const std::pair<DrukasFormasVards, DrukasFormasVards> formas[] = {
        {DrukasFormasVards("PrIntrastat1AIeved"), DrukasFormasVards("PrIntrastat1AIevedTitle")},
        {DrukasFormasVards("PrIntrastat1BIeved"), DrukasFormasVards("PrIntrastat1BIevedTitle")},
        {DrukasFormasVards("PrIntrastat2AIzved"), DrukasFormasVards("PrIntrastat2AIzvedTitle")},
        {DrukasFormasVards("PrIntrastat2BIzved"), DrukasFormasVards("PrIntrastat2BIzvedTitle")}};
    if (izvele < 0 || izvele >= 4 || !IrAtskaitesForma(formas[izvele].first) ||
        !IrAtskaitesForma(formas[izvele].second))
        return std::nullopt;
    return formas[izvele];
}

void TAtskPavadzimes::btAtlaseIntrastatClick() {
    RaditAtlasi(RaditAtlaseAtsk6(this, *Sesija().c, Sesija().lietotajs),
                {&TAtlaseAtsk::Nodalas, &TAtlaseAtsk::Klienti, &TAtlaseAtsk::KlientuGrupas,
                 &TAtlaseAtsk::Zovade, &TAtlaseAtsk::Agenti});
}

// Fetches both forms up front but gives the conditions, options and period to the declaration
// alone. The title page relies on what the declaration's run leaves behind, so the two previews
// can't change places.
void TAtskPavadzimes::btPrintIntrastatClick() {
    const int i = rdIntrastat->itemIndex();
    const auto v = IntrastatFormas(i);
    if (!v) return;
    static const char* const virsraksti[][2] = {
        {"btPrintIntrastatClickH1", "INTRASTAT IEVEDUMS 1A par laika periodu"},
        {"btPrintIntrastatClickH2", "INTRASTAT IEVEDUMS 1B par laika periodu"},
        {"btPrintIntrastatClickH3", "INTRASTAT IZVEDUMS 2A par laika periodu"},
        {"btPrintIntrastatClickH4", "INTRASTAT IZVEDUMS 2B par laika periodu"}};
    TAtlaseAtsk* a = RaditAtlaseAtsk6(this, *Sesija().c, Sesija().lietotajs);
    TAtskaitesForma* f = Forma(v->first);
    TAtskaitesForma* titullapa = Forma(v->second);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("PrecuWhere"), a->PreceWhere);
    // Items 0 and 1 are the arrivals, 1A and 1B; items 2 and 3 are the dispatches. The flag
    // governs the agents' condition and the options that follow.
    const bool ievedums = i <= 1;
    // a dispatch declares every agent's sales: the agents chosen narrow arrivals only
    f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), ievedums ? a->AgentsWhere : db::Condition());
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), rdIntrastatApstiprin->itemIndex());
    if (ievedums) {
        QStringList kodi, valstis;
        // Both lists get an entry in each round, empty fields included, so that position k in one
        // list belongs to position k in the other. Skipping an empty field in only one of them
        // would pair codes with the wrong countries.
        for (int k = 0; k < 7; ++k) {
            kodi << shKNKods[k]->text();
            valstis << shKNValsts[k]->text();
        }
        f->UzstaditOpciju(QStringLiteral("IzslegtKNKodi"), kodi);
        f->UzstaditOpciju(QStringLiteral("IzslegtValstis"), valstis);
        f->UzstaditOpciju(QStringLiteral("Nemt3Cenas"), chkIntraIeved3Cenas->isChecked());
    }
    f->UzstaditVirsrakstu(Virsraksts(virsraksti[i][0], virsraksti[i][1]));
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    f->Skatit(this);
    // the title page counts the lines the declaration's run has just handed over
    titullapa->Skatit(this);
}

// Two pairs of items share a form: 0 and 1 the bonus percentages, 2 and 3 the bonus sums by goods.
// btPrintAgentuAtskClick passes an option that tells the members of a pair apart. The order must
// match the captions of rdAtskVeidsAgenti.
std::optional<DrukasFormasVards> TAtskPavadzimes::AgentuForma(int izvele) {
    static const char* const formas[] = {"PrAgentuAtskBonusi", "PrAgentuAtskBonusi",
                                         "PrAgentuAtskBonusiZovade", "PrAgentuAtskBonusiZovade",
                                         "PrAgentuAtskPiegadesVietas"};
    if (izvele < 0 || izvele >= 5 || !IrAtskaitesForma(QString::fromLatin1(formas[izvele])))
        return std::nullopt;
    return DrukasFormasVards(QString::fromLatin1(formas[izvele]));
}

void TAtskPavadzimes::btAtlaseAgentuAtskClick() {
    RaditAtlasi(
        RaditAtlaseAtsk7(this, *Sesija().c, Sesija().lietotajs),
        {&TAtlaseAtsk::Nodalas, &TAtlaseAtsk::Klienti, &TAtlaseAtsk::KlientuGrupas, &TAtlaseAtsk::Agenti});
}

// The conditions on departments, clients and client groups go to each kind, but the agent
// condition depends on it: the waybill's agent for delivery places, the general one for
// percentages, and the agent on the goods line, under the name PrecAgentiWhere, for sums by goods.
void TAtskPavadzimes::btPrintAgentuAtskClick() {
    const int i = rdAtskVeidsAgenti->itemIndex();
    const std::optional<DrukasFormasVards> v = AgentuForma(i);
    if (!v) return;
    TAtlaseAtsk* a = RaditAtlaseAtsk7(this, *Sesija().c, Sesija().lietotajs);
    TAtskaitesForma* f = Forma(*v);
    NodotKlientuAtlasesTekstus(*f, *a);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaPavoutWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    // the delivery places are those of the waybill's own agent, the agent each row names
    if (i == 4) f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), a->AgentsPavoutWhere);
    if (i == 0 || i == 1) {
        f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), a->AgentsWhere);
        // The form counts its kinds from 1: item 0, by waybill sums, becomes 1 and item 1, by
        // payments, becomes 2.
        f->UzstaditOpciju(QStringLiteral("AtskaitesVeids"), i + 1);
    }
    if (i == 2 || i == 3) {
        f->UzstaditNosacijumu(QStringLiteral("PrecAgentiWhere"), a->AgentsPrcoutWhere);
        // Brings the second pair to the same 1 and 2: item 2, by waybill date, gives 1 and item 3,
        // by settlement date, gives 2.
        f->UzstaditOpciju(QStringLiteral("DatumaVeids"), i - 1);
    }
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), rdAgentiApstipr->itemIndex());
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    f->Skatit(this);
}

// Shows just the controls that SpIzrakstPavadz or FaktoringaFails will read for the chosen kind. A
// choice that starts using one of them must be added in both places, or the user can't see a
// setting that takes effect.
void TAtskPavadzimes::IzrPavFormaClick() {
    const int i = IzrPavForma->itemIndex();
    rgIzrPavadzAgentuAtlase->setVisible(i != FaktoringaIzvele);
    chkIzrPavadzTikaiNeapmaksatas->setVisible(i == 1 || i == 5);
    lbApmVeids->setVisible(i == 1 || i == 5 || i == FaktoringaIzvele);
    // Follows the label's state relative to its page. A plain isVisible() would be false while the
    // page or the window isn't on the screen, as during construction, and the list would then stay
    // hidden beside a visible label.
    cmbApmaksVeidi->setVisible(lbApmVeids->isVisibleTo(IzrakstPavadz));
    for (QWidget* w : std::initializer_list<QWidget*>{lbSerija, shSerijas, lbPzNumuri, shPzNrNo1,
                                                      lbPzNrSvitra, shPzNrLidz1}) {
        w->setVisible(i == 6);
        w->setEnabled(i == 6);
    }
    IespejotAtskaites();
}

// Starts the chosen output: the factoring file goes its own way, the others open a form. The form
// gets the selection texts for its heading, then the conditions, whose names depend on the kind,
// then the options, title and period, and is previewed last. The first test stops a choice that
// isn't available before the cost price check can bother the user.
void TAtskPavadzimes::SpIzrakstPavadz() {
    const int i = IzrPavForma->itemIndex();
    if (!IzrakstIzvelePieejama(i)) return;
    // lines without a cost price make the purchase figures wrong: the shared check warns, the run goes on
    ParbaudaIepirkumaCenas();
    if (i == FaktoringaIzvele) {
        FaktoringaFails();
        return;
    }
    const std::optional<DrukasFormasVards> v = IzrakstForma(i);
    if (!v) return;
    TAtlaseAtsk* a = IzrakstAtlase();
    TAtskaitesForma* f = Forma(*v);
    // 0 means the agent in the waybill's head, 1 the agent on the goods line, 2 the agent on the
    // client's card. Not every kind knows all three, so the branches below map them separately.
    const int agenti = rgIzrPavadzAgentuAtlase->itemIndex();

    f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), a->NodaluTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupuAtlase"), a->KlGrupuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("KlientuAtlase"), a->KlientuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("KlStrukturvAtlase"), a->KlStrvTeksts);
    QString agentuTeksts = a->AgentuTeksts;
    // Kind 8 prints in front of the agents' names where the agent was taken from. Item 1 gives the
    // goods line's wording; items 0 and 2 both give the waybill's, just as both use the same
    // condition further down.
    if (i == 8)
        agentuTeksts =
            (agenti == 1 ? QStringLiteral("Aģents no zovade-") : QStringLiteral("Aģents no P/Z-")) +
            agentuTeksts;
    f->UzstaditAtlasesTekstu(QStringLiteral("AgentuAtlase"), agentuTeksts);
    if (i == 0 || i == 7) {
        f->UzstaditAtlasesTekstu(QStringLiteral("PrecuGrupuAtlase"), a->PrGrupuTeksts);
        f->UzstaditAtlasesTekstu(QStringLiteral("Papild1GrupuAtlase"), a->PapGrupu1Teksts);
        f->UzstaditAtlasesTekstu(QStringLiteral("Papild2GrupuAtlase"), a->PapGrupu2Teksts);
        f->UzstaditAtlasesTekstu(QStringLiteral("Papild3GrupuAtlase"), a->PapGrupu3Teksts);
        f->UzstaditAtlasesTekstu(QStringLiteral("PrecuAtlase"), a->PrecuTeksts);
    }

    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f->UzstaditNosacijumu(QStringLiteral("StrukturvWhere"), a->KlStrvWhere);
    // Used by the kinds that only tell the client's card from the waybill: for them the goods line
    // choice (1) counts as the waybill's head (0).
    const bool kartina = agenti == 2;
    if (i == 0 || i == 7) {
        // The detailed form is the one that follows all three agent sources. Kinds 0 and 7 open
        // the same form, and SummaraForma3 is set to false as well as true so that it doesn't
        // depend on an earlier run.
        f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), agenti == 0   ? a->AgentsPavoutWhere
                                                             : agenti == 1 ? a->AgentsPrcoutWhere
                                                                           : a->AgentsKlientsWhere);
        NodotPrecuNosacijumus(*f, *a, a->PreceWhere);
        f->UzstaditOpciju(QStringLiteral("SummaraForma3"), i == 7);
    } else if (i == 2 || i == 6) {
        // These two forms take a second agent condition for the returns, whose documents carry
        // their own agent. With the client's card as the source both conditions are the same.
        f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"),
                              kartina ? a->AgentsKlientsWhere : a->AgentsPavoutWhere);
        f->UzstaditNosacijumu(QStringLiteral("AtgrAgentuWhere"),
                              kartina ? a->AgentsKlientsWhere : a->AgentsAtgpavWhere);
    } else if (i == 8) {
        // Exactly one of the two names gets the chosen agents and the other gets an empty
        // condition, so agents never narrow the report twice. Item 1 fills PrecAgentuWhere; items
        // 0 and 2 fill AgentuWhere.
        f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"), agenti == 1 ? db::Condition() : a->AgentsWhere);
        f->UzstaditNosacijumu(QStringLiteral("PrecAgentuWhere"),
                              agenti == 1 ? a->AgentsPrcoutWhere : db::Condition());
    } else {
        f->UzstaditNosacijumu(QStringLiteral("AgentuWhere"),
                              kartina ? a->AgentsKlientsWhere : a->AgentsPavoutWhere);
    }

    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), IzrakstPavApstiprin->itemIndex());
    // Only these three kinds take the sort order set in the selection window; for the others no
    // order is passed from here.
    if (i == 1 || i == 5 || i == 11) f->UzstaditKartosanu(a->KartosanasIndekss());
    if (i == 1 || i == 5) {
        // A key above 0 is a chosen payment kind. Anything else is passed as 0 and the heading
        // then says that all kinds are included, so option and text always come from the same
        // test.
        const int veids = LookupAtslega(cmbApmaksVeidi);
        f->UzstaditOpciju(QStringLiteral("ApmaksVeids"), veids > 0 ? veids : 0);
        f->UzstaditAtlasesTekstu(QStringLiteral("ApmVeiduAtlase"),
                                 veids > 0
                                     ? QStringLiteral("Apmaksas veids : ") + cmbApmaksVeidi->currentText()
                                 : i == 1 ? QStringLiteral("Ar visiem apmaksas veidiem")
                                          : QStringLiteral("Ar visiem apm.veidiem"));
        const bool neapmaksatas = chkIzrPavadzTikaiNeapmaksatas->isChecked();
        // The same checkbox reaches the two forms in different shapes: kind 1 takes a yes or no,
        // while kind 5 takes a state, 2 when only unpaid waybills are wanted and 0 otherwise.
        if (i == 1)
            f->UzstaditOpciju(QStringLiteral("TikaiNeapmaksatas"), neapmaksatas);
        else
            f->UzstaditOpciju(QStringLiteral("ApmaksasStavoklis"), neapmaksatas ? 2 : 0);
    }
    // The series and the number range go over as typed, without conversion. IzrPavFormaClick shows
    // these fields for this kind only.
    if (i == 6) {
        f->UzstaditOpciju(QStringLiteral("Serija"), shSerijas->text());
        f->UzstaditOpciju(QStringLiteral("PZNrNo"), shPzNrNo1->text());
        f->UzstaditOpciju(QStringLiteral("PZNrLidz"), shPzNrLidz1->text());
    }

    const IzrakstVeids& veids = IzrakstVeidi[i];
    // Kind 1 puts its title together by hand because the words for unpaid waybills may have to
    // stand between the name and the period. The other kinds use Virsraksts, and a row without a
    // title key, such as 9, leaves the form's title untouched.
    if (i == 1) {
        QString virsraksts = Tulkot(veids.atslega, veids.virsraksts) + QLatin1Char(' ');
        if (chkIzrPavadzTikaiNeapmaksatas->isChecked())
            virsraksts +=
                QLatin1Char(' ') + Tulkot("SpIzrakstPavadzH4", "tikai neapmaksātās") + QLatin1Char(' ');
        f->UzstaditVirsrakstu(virsraksts + Periods());
    } else if (veids.atslega) {
        f->UzstaditVirsrakstu(Virsraksts(veids.atslega, veids.virsraksts));
    }
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    f->Skatit(this);
}

// Writes the bank's file inside a job with progress. The request and the connection are captured
// by reference and live in this method, so the job must end before it returns; the result of
// runJob is awaited here for the message as well.
void TAtskPavadzimes::FaktoringaFails() {
    FaktoringaPieprasijums p;
    p.no = PeriodaSakums();
    p.lidz = PeriodaBeigas();
    p.apmaksasVeids = LookupAtslega(cmbApmaksVeidi);
    p.apstiprinasana = IzrakstPavApstiprin->itemIndex();
    db::Connection& c = *Sesija().c;
    const bool beidzas = ui::runJob(
        this, Tulkot("SpIzrakstPavadzF1", "Faktoringa fails"),
        [&](ui::IProgress& progress) { RakstitFaktoringaFailu(c, p, progress); }, ui::ShowJob::WhenLong);
    // No message about a finished file when the job didn't run to its end.
    if (!beidzas) return;
    // the bank's file is named as the bank knows it, in Latvian
    ui::msg().show(QStringLiteral("Izveidots faktoringa fails ") +
                   DokumentuIzvade::PilnsCels(::FaktoringaFails));
}

void TAtskPavadzimes::btAtlasePavaddokClick() {
    RaditAtlasi(RaditAtlaseAtsk(this, *Sesija().c, Sesija().lietotajs),
                {&TAtlaseAtsk::Nodalas, &TAtlaseAtsk::Klienti, &TAtlaseAtsk::KlientuGrupas});
}

// Opens the second selection with the departments' tab alone: the register takes the departments
// goods are moved to from here and the rest from the page's main selection.
void TAtskPavadzimes::btAtlaseNodalaUzClick() {
    RaditAtlasi(RaditAtlaseAtsk2(this, *Sesija().c, Sesija().lietotajs), {&TAtlaseAtsk::Nodalas});
}

// Combines two selections. The first gives the source departments, clients and client groups, and
// from the second only the target departments and their text are used. A transfer can thus be
// limited on both sides at once. The client condition here is KlientsIsnWhere, unlike KlientsWhere
// in the other reports of this window.
void TAtskPavadzimes::SpPrecsanDok() {
    const DrukasFormasVards vards(QStringLiteral("PrPrecSanDok"));
    if (!IrAtskaitesForma(vards)) return;
    TAtlaseAtsk* a = RaditAtlaseAtsk(this, *Sesija().c, Sesija().lietotajs);
    TAtlaseAtsk* uz = RaditAtlaseAtsk2(this, *Sesija().c, Sesija().lietotajs);
    TAtskaitesForma* f = Forma(vards);
    f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlase"), a->NodaluTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("NodaluAtlaseUZ"), uz->NodaluTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("KlientuGrupuAtlase"), a->KlGrupuTeksts);
    f->UzstaditAtlasesTekstu(QStringLiteral("KlientuAtlase"), a->KlientuTeksts);
    f->UzstaditNosacijumu(QStringLiteral("NodaluWhere"), a->NodalaWhere);
    f->UzstaditNosacijumu(QStringLiteral("NodalasNoWhere"), a->NodalaNoWhere);
    f->UzstaditNosacijumu(QStringLiteral("NodalasUzWhere"), uz->NodalaUzWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlientuWhere"), a->KlientsIsnWhere);
    f->UzstaditNosacijumu(QStringLiteral("KlGrupuWhere"), a->KlGrupaWhere);
    f->UzstaditOpciju(QStringLiteral("Apstiprinasana"), PrSanDokApstiprin->itemIndex());
    f->UzstaditKartosanu(rdKartotPrecSanDok->itemIndex());
    f->UzstaditOpciju(QStringLiteral("KadasPZ"), rdKadasPZ->itemIndex());
    f->UzstaditOpciju(QStringLiteral("ParvIepCenas"), chkParvIepCenas->isChecked());
    // Item 3 of rdKokmat, the excise waybills. It changes the caption of a column and the title,
    // while the filter itself goes to the form as the plain index on the next line.
    const bool akcize = rdKokmat->itemIndex() == 3;
    f->UzstaditOpciju(QStringLiteral("KokmatAtlase"), rdKokmat->itemIndex());
    // the column's caption is the register's own wording, as printed forms keep it
    f->UzstaditAtlasesTekstu(QStringLiteral("hdArPVN"), akcize
                                                            ? QStringLiteral("Akcīzes preču vērtība")
                                                            : QStringLiteral("Ar PVN apliekamo preču summa"));
    // The excise title is tested first and so wins when receipts in foreign currency are chosen
    // too; the general title is left for the remaining combinations.
    if (akcize)
        f->UzstaditVirsrakstu(Virsraksts("SpPrecsanDokH1", "AKCIZĒTO PREČU PAVADDOKUMENTU REĢISTRS"));
    else if (rdKadasPZ->itemIndex() == 5)
        f->UzstaditVirsrakstu(
            Virsraksts("SpPrecsanDokH2", "PREČU PAVADDOKUMENTU REĢISTRS - SAŅEMŠANAS PAVADZĪMES VALŪTĀ"));
    else
        f->UzstaditVirsrakstu(Virsraksts("SpPrecsanDokH3", "PREČU PAVADDOKUMENTU REĢISTRS"));
    f->UzstaditPeriodu(PeriodaSakums(), PeriodaBeigas());
    f->Skatit(this);
}

// Works in two stages: a job reads the rows and writes the file, then the file is mailed to the
// address kept in N_ISI. The path is set inside the job through a captured reference, so it can be
// used only once the job has finished. A failed mailing doesn't undo the file.
void TAtskPavadzimes::btSaneIzrUzTXTClick() {
    TAtlaseAtsk* a = RaditAtlaseAtsk(this, *Sesija().c, Sesija().lietotajs);
    SanIzrPieprasijums p;
    p.no = PeriodaSakums();
    p.lidz = PeriodaBeigas();
    p.nodalas = a->NodalaWhere;
    p.klienti = a->KlientsWhere;
    p.tikaiApstiprinatie = Sesija().lietotajs.DRIKST_BLACK;
    db::Connection& c = *Sesija().c;
    QString cels;
    const bool beidzas = ui::runJob(
        this, Tulkot("btSaneIzrUzTXTClick2", "Saņemšana, izrakstīšana uz TXT"),
        [&](ui::IProgress& progress) { cels = RakstitSanIzrFailu(SanIzrRindas(c, p, progress)); },
        ui::ShowJob::WhenLong);
    // Without a finished file there is no path to send, so the address isn't even looked up.
    if (!beidzas) return;
    const QString adrese = db::scalar<QString>(c, QStringLiteral("SELECT FIRST 1 ISITO_ADRESS FROM N_ISI"));
    const int rezultats = ServisaEpasts().SendEMail(cels, QStringLiteral("Fails no Kalnavo sistēmas"), adrese,
                                                    QString(), QStringLiteral("Periods ") + Periods());
    // Only the result 1 counts as sent. Any other value brings a warning that also shows the
    // file's path, so the user can find it and send it by hand.
    if (rezultats == 1)
        ui::msg().show(
            Tulkot("btSaneIzrUzTXTClick1", "Fails SanIzrFails.txt izveidots un nosūtīts uz e-mail"));
    else
        ui::msg().show(
            Tulkot("btSaneIzrUzTXTClick3", "Fails SanIzrFails.txt izveidots, bet e-pasts nav nosūtīts") +
                QStringLiteral("\n") + cels,
            {}, ui::Icon::Warning);
}

// The way to get this window: ui::getOrCreate works on the global pointer, so callers share one
// window. The session source is moved along, and the caller must not use it afterwards.
TAtskPavadzimes* GetAtskPavadzimes(QWidget* owner, SesijasVidesAvots sesija) {
    return ui::getOrCreate(AtskPavadzimes, owner, std::move(sesija));
}
