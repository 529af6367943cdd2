/*
 * Runs the register of outgoing waybills: one tab lists and edits headers, the other shows the
 * lines of the chosen waybill. Both grids are bound to data sets in Dati, and scrolling a data set
 * refills the fields beside its grid. MakeO_PAVADZSQL reads the list again from the filter dialog,
 * page number and sort order; saving, deleting, filtering and paging go through it. Pickers and
 * exit handlers write into the open O_PAVADZ row, which BtSaveClick checks and stores. Buttons
 * follow the user's rights and the state of the data sets, so a change of state is followed by
 * IestatitPavadzimesPogas or IestatitRinduPogas.
 */
#include "documents/izrakstisana/logs/IzrakstisanaForm.h"
#include "common/aprekini/KlprecInfo.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/logi/VirsrakstuKartosana.h"
#include "common/numbering/Transports.h"
#include "common/stock/Cenas.h"
#include "dialogs/KolonnuLogi.h"
#include "documents/izrakstisana/importi/FromMemoryForm.h"
#include "documents/izrakstisana/logs/AtkartPZNumuriJautajumsForm.h"
#include "documents/izrakstisana/logs/InvoiceImportKomanda.h"
#include "documents/izrakstisana/logs/Izrakst3DLogs.h"
#include "documents/izrakstisana/logs/IzrakstOperacijasForm.h"
#include "documents/izrakstisana/logs/IzrakstPartneruKomandas.h"
#include "documents/izrakstisana/logs/IzrakstPasutijumuStatuss.h"
#include "documents/izrakstisana/logs/IzrakstRikuKomandas.h"
#include "documents/izrakstisana/logs/IzrakstSummuInfoForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaFiltrsForm.h"
#include "documents/izrakstisana/logs/IzrakstisanaMekletForm.h"
#include "documents/izrakstisana/logs/KlientiAgentiForm.h"
#include "documents/izrakstisana/operacijas/IzrakstCitasIzmaksas.h"
#include "documents/izrakstisana/operacijas/IzrakstDzesana.h"
#include "documents/izrakstisana/operacijas/IzrakstKlienti.h"
#include "documents/izrakstisana/operacijas/IzrakstKontrole.h"
#include "documents/izrakstisana/operacijas/IzrakstNumuri.h"
#include "documents/izrakstisana/riki/AutoRekiniForm.h"
#include "documents/izrakstisana/riki/AutoRekiniNoSarForm.h"
#include "documents/izrakstisana/riki/AutoRekiniSadalForm.h"
#include "documents/izrakstisana/riki/BonusaAprekinsForm.h"
#include "documents/izrakstisana/riki/FimkorIzrakstisanaForm.h"
#include "documents/izrakstisana/riki/IzrakstSvari.h"
#include "documents/izrakstisana/riki/ParvietotVisuIzrForm.h"
#include "documents/izrakstisana/riki/PasutAtlaseIzrakstSummariForm.h"
#include "documents/izrakstisana/riki/SanemtVisuIzrForm.h"
#include "documents/izrakstisana/riki/TaraRegistracijaForm.h"
#include "documents/izrakstisana/rindas/IzrakstRindas.h"
#include "documents/ramis/NodalasIzvele.h"
#include "platform/core/Clock.h"
#include "platform/core/Color.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/SaveScope.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TextFit.h"
#include "sesija/Cenas.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include "settings/LietotajaIzvelne.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

// Points to the register window once it has been opened. AtjaunotAtvertoIzrakstisanu tests it for
// null, so other code may ask for a refresh without opening the window.
TIzrakstisana* izRegistrs = nullptr;

// Creates a read-only field. With a caption it takes two grid columns, the label in c and the
// field in c + 1; without one the field stands in c itself. Header fields that may be typed in are
// opened later by IestatitPavadzimesPogas.
QLineEdit* izRadit(QWidget* w, QGridLayout* g, int r, int c, const char* vards, const QString& teksts,
                   int zimes = 8, int kolonnas = 1) {
    auto* e = new QLineEdit(w);
    e->setObjectName(QLatin1String(vards));
    e->setReadOnly(true);
    // the header shows whole names and dates, never their ends
    ui::keepTextWhole(e, zimes);
    // Caption "Datums" at column 4 puts the label in 4 and the field in 5, so the next captioned
    // field can start at 6.
    if (!teksts.isEmpty()) {
        auto* l = new QLabel(teksts, w);
        l->setBuddy(e); // the field is known by its label
        g->addWidget(l, r, c++);
    }
    g->addWidget(e, r, c, 1, kolonnas);
    return e;
}

// A header field chosen from a list: its button in place of the label.
QLineEdit* izRaditArPogu(QWidget* w, QGridLayout* g, int r, int c, const char* vards, const char* poga,
                         const QString& teksts, QObject* kam, std::function<void()> f, int kolonnas = 1) {
    // The button takes the label's place in column c, which is why izRadit gets an empty caption
    // and column c + 1. kam is the context of the connection: when that object is destroyed, Qt
    // drops the connection.
    auto* b = new QPushButton(teksts, w);
    b->setObjectName(QLatin1String(poga));
    QObject::connect(b, &QPushButton::clicked, kam, std::move(f));
    g->addWidget(b, r, c);
    return izRadit(w, g, r, c + 1, vards, {}, 12, kolonnas);
}

QLabel* izSumma(QWidget* w, QGridLayout* g, int c, const char* vards, const QString& teksts) {
    g->addWidget(new QLabel(teksts, w), 0, c);
    auto* l = new QLabel(w);
    l->setObjectName(QLatin1String(vards));
    g->addWidget(l, 1, c);
    return l;
}

// Captions of the "Operācijas" menu with their shortcuts.
struct IzIzvelne {
    // The Latvian caption is more than display text, as veidotIzvelnes derives the action's name
    // from it. An empty taustini means no shortcut.
    const char* teksts;
    const char* taustini;
};
// IzvelnesVards turns each caption into the action name, and activated and the constructor find
// their actions by repeating the same caption. A text changed here has to be changed in those
// places too, or the lookup finds nothing.
const IzIzvelne izOperacijas[] = {
    {"Jauna pavadzīmes ar Nr no nodaļas ietādītā 1. numura", "Ctrl+F6"},
    {"Jauna pavadzīmes ar Nr no nodaļas ietādītā 2. numura", "Shift+F6"},
    {"Jauna pavadzīmes ar Nr no nodaļas ietādītā 1. numura un nodaļas izvēli", ""},
    {"Daudzums ir kastēs", "Ctrl+K"},
    {"Kases ieņēmumu orderis (bez autonumura)", "Ctrl+O"},
    {"Kases ieņēmumu orderis (ar autonumuru)", ""},
    {"Apmaksāt pavadzīmi", "Ctrl+A"},
    {"Pavadzīmes pārdošanas cenas pārtaisīt uz iepirkuma cenām", "Ctrl+I"},
    {"Pievienot taru", "Ctrl+F"},
    {"Transporta aprēķins pēc algoritma", "Ctrl+P"},
    {"Atgriezt visu pavadzīmi", ""},
    {"Pārvietot visu pavadzīmi", ""},
    {"Saņemt iezīmētās pavadzīmes", ""},
    {"Izveidot Inventarizācijas aktu no šīs pavadzīmes", ""},
    {"Apvienot iezīmētās pavadzīmes", ""},
    {"Summārās pavadzīmes veidošana no iezīmētajām pavadzīmēm", ""},
    {"Izrakstīt pavadzīmes no atmiņas", ""},
    {"Taras reģistrācija", ""},
    {"Automātiskā rēķinu izrakstīšana", ""},
    {"Automātiskie rēķini no klientu sagatavju tabulas", ""},
    {"Automātiskie rēķini ar summas sadalīšanu", ""},
    {"Attīrīt pārbaudes daudzumu", ""},
    {"Sadalīt pavadzīmi reversā PVN likmēs", ""},
    {"Dot pavadzīmei atlaidi no saraksta", ""},
    {"Mainīt pārdošanas cenu no preču saraksta", ""},
    {"Summu informācijas logs", ""},
    {"Bonusa informācija", ""},
    {"Bloķēt iezīmētās pavadzīmes labošanai", "Ctrl+G"},
    {"Drukāt čeku", "Ctrl+F1"},
    {"Veidot čeku nodaļas katalogā", "Ctrl+F4"},
    {"Iet uz nosaukuma ievadu ar roku", "Ctrl+Q"},
};

// Options of "Parametri" kept in the registry, by value name.
const std::pair<const char*, const char*> izParametri[] = {
    {"PapildusDBF", "Pavadzīmi papildus veidot XLS failā"},
    {"SablRekinuAriE_mail", "Šablona rēķinu (QR2) sūtīt ari uz e-mail"},
    {"SablRekinuE_mailNo2", "Šablona rēķinu e-mailam veidot no diviem šabloniem"},
    {"PreciTikaiPec1", "Zovade meklēt tikai pēc 1 artikula"},
    {"StatusLogs", "Pasūtījumu informācijas logs"},
    {"IepCenaIr1PardCena", "Pie zovade saglabāšanas iepirkuma cena = 1. pārdošanas cena"},
    {"JaunaPZTekDatums", "Veidojot jaunu pavadzīmi dot tekošo datumu"},
    {"PecArtikulaSaglabat", "Pēc artikula ievada uzreiz \"Saglabāt\""},
    {"AtlaideIr0", "Atlaide=0, ja pie zovade iestatīts \"Nedot atlaidi\""},
    {"PirmsDrukasApvienot", "Pirms drukas apvienot atkārtojošos artikulus"},
    {"KlientuAgentuLogs", "Ievadu sākt ar klientu-aģentu logu"},
    {"KasesParrekins", "Pie izrakstīšanas veikt cenas pārrēķinu kasei"},
    {"UzcenojumaProcents", "Rādīt uzcenojuma %"},
    {"VisamDaudzumsIrKastes", "Visām precēm daudzums ir kastēs"},
    {"DaudzumsIr0", "Daudzums = 0 pie jauna ieraksta"},
    {"PieXCenairbezPVN", "Pie [X] Cena ir bez PVN no saraksta izvēlēties cenu ar PVN"},
    {"CitasizmaksasirValtsnodevabezPVN", "Citas izmaksas ir Valsts nodeva (bez PVN)"},
    {"NeveidotJaunuPZ", "Pēc čeka neveidot jaunu pavadzīmi"},
    {"CekaDrukatKomentaru", "Čeka izdrukā uzrādīt komentāru, nevis zovade nosaukumu"},
    {"CekaNedrukatKlRekvizitus", "Čekā nedrukāt klienta rekvizītus"},
    {"KartotPecGrupas", "Pavadzīmes izdrukā kārtot pēc grupas koda un nosaukuma"},
    {"KartotPecPazimes", "Pavadzīmes izdrukā kārtot pēc zovade kārošanas pazīmes + ievada secība"},
    {"DrukatNoSablonaFaila", "Uz spiedpogu 'Drukāt' - rēķins/pavadzīme no šablona"},
};

// Options of this register that only toggle (the rest belong to tools not built yet).
const char* const izParslegami[] = {"PreciTikaiPec1",       "IepCenaIr1PardCena",
                                    "JaunaPZTekDatums",     "PecArtikulaSaglabat",
                                    "PirmsDrukasApvienot",  "KlientuAgentuLogs",
                                    "KasesParrekins",       "NeveidotJaunuPZ",
                                    "KartotPecGrupas",      "KartotPecPazimes",
                                    "DrukatNoSablonaFaila", "StatusLogs",
                                    "UzcenojumaProcents",   "VisamDaudzumsIrKastes",
                                    "DaudzumsIr0",          "PieXCenairbezPVN",
                                    "AtlaideIr0",           "CitasizmaksasirValtsnodevabezPVN"};

// veidotIzvelnes compares these captions letter by letter to attach handlers. An entry that
// matches none of its tests gets no handler there and starts greyed out.
const char* const izRinduIzvelne[] = {"Imports no kases aparāta",
                                      "No MIRDEX.BAR",
                                      "No MIRDEX.CSV ar Sertifikātiem",
                                      "Imports no BRIO DBF faila (bijušais *.fin)",
                                      "Sertifikātu piešķiršana (kases realizācija)",
                                      "Sertifikātu(IMEI) pievienošana saraksta veidā",
                                      "Fimkor Mežs pasūtījuma logs",
                                      "No pasūtījumiem summāri",
                                      "Uzlīmes ar pavadzīmē uzrādīto skaitu",
                                      "Plauktu zīmes ar pavadzīmē uzrādīto skaitu",
                                      "Uzlīmes ar skaitu 1",
                                      "Brīvās formas uzlīme ar skaitu 1",
                                      "Sadalīt ierakstus uz 1 gab",
                                      "Iezīmēt visas zovade",
                                      "Iezīmētās zovade ielikt atmiņā",
                                      "Kopēt iezīmētās uz tekošo pavadzīmi",
                                      "Pārvietot iezīmētās uz tekošo pavadzīmi"};

// The two options are the firm's settings, shared by every user: the system settings' right.
void izN_ISI2Iespeja(db::Connection& c, const Lietotajs& l, const QString& kolonna, bool ieslegta) {
    // The right is demanded before the transaction opens. A refusal arrives at the menu handler as
    // TiesibuAtteikums, with nothing written.
    PrasitTiesibas(l, RakstitajaVeids::SistemasIestatisana, Darbiba::Labot);
    db::SaveScope s(c);
    // A column name cannot be a bound parameter, so it is placed into the text; the callers pass
    // the object names of two menu actions, which must therefore equal the column names. The
    // statement has no WHERE clause and sets the column in every row of N_ISI2.
    db::Query q(c, QStringLiteral("UPDATE N_ISI2 SET %1=:LIELUMS").arg(kolonna));
    q.setParam(u"LIELUMS", ieslegta ? 1 : 0);
    q.exec();
    s.commit();
}

} // namespace

// Builds the window in a fixed order: widgets and signals, menus, translation, rights, stored
// settings, data module, filter, first list, and last the tools that attach themselves to the
// finished window. Dati is still null during the first half, so handlers that can run that early
// test it.
TIzrakstisana::TIzrakstisana(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("Izrakstisana")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Izrakstīšanas pavadzīmju registrācija"));
    auto* v = new QVBoxLayout(this);
    Izvelne = new QMenuBar(this);
    Izvelne->setObjectName(QStringLiteral("OperacijasMenu"));
    v->setMenuBar(Izvelne);
    // Created before the toolbars and menus are filled, because veidotIzvelnes adds its actions
    // here and Darbiba looks them up here.
    m_darbibas = std::make_unique<ui::Actions>(this);
    Lappuses = new QTabWidget(this);
    Lappuses->setObjectName(QStringLiteral("Lappuses"));
    v->addWidget(Lappuses, 1);
    auto* status = new QStatusBar(this);
    status->addWidget(new QLabel(this));
    StatusaKomentars = new QLabel(this);
    StatusaKomentars->setObjectName(QStringLiteral("StatusaKomentars"));
    status->addWidget(StatusaKomentars, 1);
    v->addWidget(status);

    // waybills page
    Pavadzimes = new QWidget(this);
    Pavadzimes->setObjectName(QStringLiteral("Pavadzimes"));
    Lappuses->addTab(Pavadzimes, QStringLiteral("Izraks&tītās pavadzīmes"));
    auto* pv = new QVBoxLayout(Pavadzimes);
    m_pavRiki = new QToolBar(Pavadzimes);
    pv->addWidget(m_pavRiki);
    auto* gl = new QGridLayout;
    pv->addLayout(gl);
    NR_PAVADZ = izRadit(Pavadzimes, gl, 0, 0, "NR_PAVADZ", QStringLiteral("Pavadzīmes Nr."));
    PZ_SERIJA = izRadit(Pavadzimes, gl, 0, 2, "PZ_SERIJA", QStringLiteral("sērija"));
    edDatums = izRadit(Pavadzimes, gl, 0, 4, "edDatums", QStringLiteral("Datums"), 10);
    APM_LIDZ = izRadit(Pavadzimes, gl, 0, 6, "APM_LIDZ", QStringLiteral("Apmaksāt līdz"), 10);
    // the markup and other costs take a row of their own, so the dates keep their room
    pzPIECENOJ = izRadit(Pavadzimes, gl, 1, 0, "pzPIECENOJ", QStringLiteral("Atlaide"));
    // Has to exist before the first call of IestatitPavadzimesPogas that finds Dati set, since
    // that method redraws it.
    CitasIzmaksas = new TIzrCitasIzmaksas(*this, gl, 1, 2);
    // what "Kopēt" copies stands with the header, in sight at every size of the window: in the tool
    // bar it fell into the bar's overflow unless the window was maximised
    shKopProc = izRadit(Pavadzimes, gl, 1, 7, "shKopProc", QStringLiteral("Kopēšanas %="), 5);
    shKopProc->setReadOnly(false);
    shKopProc->setToolTip(QStringLiteral("pavadzīmes sadalīšanas %"));
    ui::enterMovesOn(shKopProc);
    // The picked names get a grid of their own below the numbers and dates: sharing the dates' many
    // columns left each name a narrow slice of the window's width.
    auto* gv = new QGridLayout;
    pv->addLayout(gv);
    shPircejs = izRaditArPogu(Pavadzimes, gv, 0, 0, "shPircejs", "btPircejs", QStringLiteral("&Pircējs"),
                              this, [this] { btPircejsClick(); });
    ShIdKods = izRadit(Pavadzimes, gv, 0, 2, "ShIdKods", QStringLiteral("Kods"));
    shNodala = izRaditArPogu(Pavadzimes, gv, 1, 0, "shNodala", "BtNodala",
                             QStringLiteral("&Nodaļa/Noliktava"), this, [this] { BtNodalaClick(); });
    shAgents = izRaditArPogu(Pavadzimes, gv, 1, 2, "shAgents", "BtAgents", QStringLiteral("Aģents"), this,
                             [this] { BtAgentsClick(); });
    // the vehicle's text is long (name, driver, plate): it takes the whole row
    shMasina = izRaditArPogu(
        Pavadzimes, gv, 2, 0, "shMasina", "btSoferis", QStringLiteral("Š&oferis/transports"), this,
        [this] { btSoferisClick(); }, 3);
    shVeikaluTikls = izRadit(Pavadzimes, gv, 3, 0, "shVeikaluTikls", QStringLiteral("Veikalu tīkls :"));
    gv->addWidget(new QLabel(QStringLiteral("Piegādes adrese"), Pavadzimes), 3, 2);
    cmbAdreseFree = new QComboBox(Pavadzimes);
    cmbAdreseFree->setObjectName(QStringLiteral("cmbAdreseFree"));
    cmbAdreseFree->setEditable(true);
    gv->addWidget(cmbAdreseFree, 3, 3);
    gv->setColumnStretch(1, 3);
    gv->setColumnStretch(3, 2);
    // The address is copied to the row as it is typed, but just while the header is open. Filling
    // the box from code raises the same signal, which is why GetKlientKlasDati blocks it while it
    // replaces the list.
    connect(cmbAdreseFree, &QComboBox::currentTextChanged, this, [this](const QString& t) {
        if (Dati && Dati->O_PAVADZ.editing()) Dati->O_PAVADZ.field(u"ADRESEFREE").setValue(t);
    });
    // the number, series and client code take no more than their columns hold
    if (Sesija.ZOVADE_DB)
        ui::limitToColumns(*Sesija.ZOVADE_DB, {{NR_PAVADZ, "O_PAVOUT.NR_PAVADZ"},
                                               {PZ_SERIJA, "O_PAVOUT.PZ_SERIJA"},
                                               {ShIdKods, "N_KLIENT.IDKODS"}});
    // editingFinished comes on Enter and when the focus leaves. BtSaveClick relies on the second
    // case: it takes the focus away so that a half-finished field runs its handler before the
    // save.
    connect(NR_PAVADZ, &QLineEdit::editingFinished, this, [this] { NR_PAVADZExit(); });
    connect(edDatums, &QLineEdit::editingFinished, this, [this] { edDatumsExit(); });
    // Enter in the number or series saves at once when quick entry is on, because the client and
    // agent are already known then. Otherwise it leads on to the buyer button.
    for (QLineEdit* e : {NR_PAVADZ, PZ_SERIJA})
        IzrEnter(e, [this] {
            if (Darbiba(QStringLiteral("KlientuAgentuLogs"))->isChecked())
                BtSaveClick();
            else if (QWidget* b = findChild<QWidget*>(QStringLiteral("btPircejs")))
                b->setFocus();
        });
    IzrEnter(edDatums, [this] { NR_PAVADZ->setFocus(); });
    connect(ShIdKods, &QLineEdit::editingFinished, this, [this] { ShIdKodsExit(); });
    // a code that found its buyer moves on; the buyers' list is the button's
    ui::enterMovesOn(ShIdKods);
    // textEdited is not sent for setText, so showing another waybill's client code does not
    // restart the clock.
    connect(ShIdKods, &QLineEdit::textEdited, this, [this](const QString& t) {
        // the first key into the empty field starts the clock of the card test
        if (t.size() == 1) m_idKodaSakums.start();
    });
    grdO_PAVOUT = new ui::Grid(Pavadzimes, QStringLiteral("grdO_PAVOUT"));
    pv->addWidget(grdO_PAVOUT, 1);

    // lines page
    Zovade = new QWidget(this);
    Zovade->setObjectName(QStringLiteral("Zovade"));
    Lappuses->addTab(Zovade, QStringLiteral("Izrakstītās pr&eces"));
    auto* zv = new QVBoxLayout(Zovade);
    m_rinduRiki = new QToolBar(Zovade);
    zv->addWidget(m_rinduRiki);
    auto* zl = new QGridLayout;
    zv->addLayout(zl);
    EdArtikuls = izRadit(Zovade, zl, 0, 0, "EdArtikuls", QStringLiteral("Artikuls"));
    // the goods-choice button PrIzvele stands beside the name in place of a label
    shPrece = izRadit(Zovade, zl, 0, 3, "shPrece", {});
    PIECENOJ = izRadit(Zovade, zl, 0, 4, "PIECENOJ", QStringLiteral("Piec(+)/Atlaide(-)"));
    zl->addWidget(new QLabel(QStringLiteral("Cena"), Zovade), 1, 0);
    CenuIzvele = new QComboBox(Zovade);
    CenuIzvele->setObjectName(QStringLiteral("CenuIzvele"));
    zl->addWidget(CenuIzvele, 1, 1);
    chkBezPVN = new QCheckBox(QStringLiteral("Cena ir bez PVN"), Zovade);
    chkBezPVN->setObjectName(QStringLiteral("chkBezPVN"));
    zl->addWidget(chkBezPVN, 1, 2);
    chkValuta = new QCheckBox(QStringLiteral("Cena ir valūtā :"), Zovade);
    chkValuta->setObjectName(QStringLiteral("chkValuta"));
    zl->addWidget(chkValuta, 1, 3);
    shValutCena = izRadit(Zovade, zl, 1, 4, "shValutCena", {});
    shPrecAgents = izRadit(Zovade, zl, 2, 0, "shPrecAgents", QStringLiteral("Zovade aģents"));
    sh3DVieta = izRadit(Zovade, zl, 2, 2, "sh3DVieta", QStringLiteral("3 D novietojums"));
    VARAIZVIETOT = new QCheckBox(QStringLiteral("Var aizvietot"), Zovade);
    VARAIZVIETOT->setObjectName(QStringLiteral("VARAIZVIETOT"));
    zl->addWidget(VARAIZVIETOT, 2, 4);
    chkShAtlikums = new QCheckBox(QStringLiteral("Rādīt atlikumu :"), Zovade);
    chkShAtlikums->setObjectName(QStringLiteral("chkShAtlikums"));
    zl->addWidget(chkShAtlikums, 3, 0);
    shAtlikums1 = izRadit(Zovade, zl, 3, 1, "shAtlikums1", {});
    shAtlikumsKop = izRadit(Zovade, zl, 3, 2, "shAtlikumsKop", {});
    lbSpecCena = new QLabel(QStringLiteral("Spec cena !!!"), Zovade);
    lbSpecCena->setObjectName(QStringLiteral("lbSpecCena"));
    zl->addWidget(lbSpecCena, 3, 3);
    lbUzcenojums = new QLabel(QStringLiteral("Uzcenojuma % : 00.00"), Zovade);
    lbUzcenojums->setObjectName(QStringLiteral("lbUzcenojums"));
    zl->addWidget(lbUzcenojums, 3, 4);
    grdO_PRCOUT = new ui::Grid(Zovade, QStringLiteral("grdO_PRCOUT"));
    zv->addWidget(grdO_PRCOUT, 1);
    auto* sl = new QGridLayout;
    zv->addLayout(sl);
    shSummaBezPVN = izSumma(Zovade, sl, 0, "shSummaBezPVN", QStringLiteral("Summa bez PVN"));
    shPVN = izSumma(Zovade, sl, 1, "shPVN", QStringLiteral("PVN"));
    shKopa = izSumma(Zovade, sl, 2, "shKopa", QStringLiteral("Kopā"));
    shValBezPVN = izSumma(Zovade, sl, 3, "shValBezPVN", QStringLiteral("Val="));
    shValArPVN = izSumma(Zovade, sl, 4, "shValArPVN", QStringLiteral("Val="));

    // Marking several rows matters beyond display: BtDeleteClick works on the marked waybills and
    // falls back to the current one.
    grdO_PAVOUT->setMultiMark(true);
    // The order counts: kolonnas and IeladetKolonnuRedzamibu are given 5 as the number of fixed
    // columns, meaning the first five listed here. The line grid below works the same way with 6.
    grdO_PAVOUT->setColumns({{"DATUMS", "Pavadz. datums"},
                             {"KLIENTS", "Klienta nosaukums"},
                             {"NR_PAVADZ", "Pavadzīmes Nr.", 0, int(Qt::AlignRight | Qt::AlignVCenter)},
                             {"PZ_SERIJA", "Pz.Sērija"},
                             {"KOPSUMMA", "Kop.Summa"},
                             {"PVNSUMMA", "PVN summa"},
                             {"APMUNATGR", "Apm+Atgr. summa"},
                             {"BEZPVNSUMMA", "Summa bez PVN"},
                             {"APM_LIDZ", "Apm. Līdz."},
                             {"PASUT_NR", "Pasūtījuma Nr."},
                             {"IDKODS", "Kl.kods"},
                             {"APMAKS_DAT", "Apmaks.datums"},
                             {"ADRESEFREE", "Adrese"},
                             {"ISN", "Iekšējais Nr."},
                             {"IEVKODS", "Lietotājs-sāk."},
                             {"EDITKODS", "Lietotājs-lab."},
                             {"QUIVO_EXPORT", "Quivo"},
                             {"PREC_DEB", "Debets"},
                             {"PREC_KRED", "Kredīts"},
                             {"APM_VEIDS", "Apmaksas veids"},
                             {"TIKLS", "Veikalu tīkls"},
                             {"HORIZON_ID", "Horizon ID"}});
    grdO_PRCOUT->setMultiMark(true);
    grdO_PRCOUT->setColumns({{"ARTIKULS", "ARTIKULS"},
                             {"PRECE", "Zovade nosaukums"},
                             {"DAUDZUMS", "Daudzums"},
                             {"CENA", "Vienības cena bez PVN"},
                             {"BEZPVN", "Summa bez PVN"},
                             {"ARPVN", "Summa ar PVN"},
                             {"CENAARPVN", "Cena ar PVN"},
                             {"CENABEZPVNARATLAIDI", "Cena bez PVN ar atl."},
                             {"ISN", "Iekšējais Nr."},
                             {"ARTIKULS2", "2. Artikuls"},
                             {"ARTIKULS3", "3. Artikuls"},
                             {"ARTIKULS4", "4. Artikuls"},
                             {"ARTIKULS7", "7. Artikuls"},
                             {"VALKURSS", "Valūtas kurss"},
                             {"SHSERTIFIKATS", "Sertifikāts"},
                             {"DAUDZUMS_PARB", "Pārb.daudzums"}});
    // Overdue waybills get the colour from the settings, judged by total, paid and returned sum,
    // due date and today. Returning nullopt leaves the row in the normal colour.
    grdO_PAVOUT->textColour = [this](const db::DataSet& ds, int row,
                                     const QString&) -> std::optional<QColor> {
        if (!Sesija.IZRCOLOR1FLAG) return std::nullopt;
        if (!IrNokavets(ds.value(row, u"KOPSUMMA").toDouble(), ds.value(row, u"APMUNATGR").toDouble(),
                        ds.value(row, u"APM_LIDZ"), core::today()))
            return std::nullopt;
        return core::colorFromBgr(Sesija.IZRCOLOR1);
    };
    grdO_PRCOUT->textColour = [this](const db::DataSet& ds, int row,
                                     const QString&) -> std::optional<QColor> {
        // reverse-charge lines of a reverse-charge waybill
        if (!Sesija.IZRCOLOR2FLAG || !Dati->O_PAVADZ.active() || Dati->O_PAVADZ.row() < 0)
            return std::nullopt;
        // Both conditions must hold: the header is marked with "T" and the line itself with 1. An
        // ordinary line on a reverse-charge waybill keeps the normal colour.
        if (Dati->O_PAVADZ.field(u"PVN_REVERSS").asString().trimmed() != QLatin1String("T") ||
            ds.value(row, u"PVN_REVERSS").toInt() != 1)
            return std::nullopt;
        return core::colorFromBgr(Sesija.IZRCOLOR2);
    };
    // A click on one of these four titles works out the new order from the field and the order in
    // force, then reads the list again with the current waybill passed along.
    IestatitVirsrakstuKartosanu(*grdO_PAVOUT,
                                {QStringLiteral("DATUMS"), QStringLiteral("ISN"), QStringLiteral("KLIENTS"),
                                 QStringLiteral("NR_PAVADZ")},
                                [this](const QString& f) {
                                    Iestatijumi.Kartiba = NakamaIzrakstKartiba(f, Iestatijumi.Kartiba);
                                    MakeO_PAVADZSQL(Dati->TekosaPavadzime(), false);
                                });
    // Sorting the lines needs no new header list. The changed order is stored in the settings and
    // AtvertPavadzimesRindas passes it to the query.
    grdO_PRCOUT->titleClicked = [this](const QString& f) {
        Iestatijumi.KartibaO_PRECE = NakamaIzrakstRinduKartiba(f, Iestatijumi.KartibaO_PRECE);
        AtvertPavadzimesRindas();
    };
    // Moving into the list gives up an unfinished header, so the buttons have to be set again
    // straight after the cancel.
    grdO_PAVOUT->entered = [this] {
        Dati->O_PAVADZ.cancelPending();
        IestatitPavadzimesPogas();
    };
    // Entering the lines drops an unfinished line in the same way. The fields above the grid are
    // then refilled, as they could still show what was typed for it.
    grdO_PRCOUT->entered = [this] {
        Dati->O_PRECE.cancelPending();
        O_PRECEAfterScroll();
        IestatitRinduPogas();
    };
    connect(chkShAtlikums, &QCheckBox::toggled, this, [this](bool on) {
        shAtlikums1->setVisible(on);
        shAtlikumsKop->setVisible(on);
    });
    // Connected after both tabs were added, so adding them does not run this handler while Dati is
    // still null. An unfinished header is cancelled first, because on the way back to the list it
    // would otherwise be open while the list is read again.
    connect(Lappuses, &QTabWidget::currentChanged, this, [this](int) {
        Dati->O_PAVADZ.cancelPending();
        if (Lappuses->currentWidget() == Pavadzimes) {
            // Work on the lines can change the waybill's sums, so the list is read anew on return,
            // keeping the waybill the user came from. The title then loses the waybill details
            // that ZovadeShow added.
            MakeO_PAVADZSQL(Dati->TekosaPavadzime(), false);
            if (!SakumaVirsraksts.isEmpty()) setWindowTitle(SakumaVirsraksts);
            PavadzimesShow();
        } else {
            ZovadeShow();
        }
        // The currency box is cleared on each change of tab, so the setting does not carry over to
        // the next waybill opened.
        chkValuta->setChecked(false);
        IestatitPavadzimesPogas();
        Dati->O_PRECE.cancelPending();
        IestatitRinduPogas();
        StatusaKomentars->clear();
    });

    // 1-2: translation and rights, read once
    veidotIzvelnes();
    veidotRinduIevadi(zl);
    veidotImportus();
    // The action names were made from the Latvian captions before this point, so lookups by
    // caption still work after the visible texts are translated.
    TranslateForm(this);
    // Rights are read before lietotIestatijumus, which uses them to lock the substitution box and
    // the rounding entry.
    Tiesibas = LasitIzrakstTiesibas(Sesija.LietotajaDati());
    LietotajaNodalas = Sesija.LietotajaNodalas;
    SarakstaLapa = 1;
    // 3: the registry
    IeladetIzrakstIestatijumus(Iestatijumi);
    lietotIestatijumus();
    // 4: the data module and the satellites
    Dati = std::make_unique<TIzrakstisanaDati>(*Sesija.ZOVADE_DB);
    // The grids are bound once. Later reads refill the same data sets, so the pointers the grids
    // hold remain good until the destructor detaches them.
    grdO_PAVOUT->bind(Dati->O_PAVADZ);
    grdO_PRCOUT->bind(Dati->O_PRECE);
    // the comment is bound by hand: it takes no more characters than its column holds
    if (const int n = RindasKomentaraGarums(Dati->conn()); n > 0) PRECKOMENT->setMaxLength(n);
    // Attached before the first list is read, so the header fields are filled from the first row
    // without further code.
    Dati->O_PAVADZ.afterScroll = [this](db::DataSet&) { BrowO_PAVADZAfterScroll(); };
    Dati->O_PRECE.afterScroll = [this](db::DataSet&) { O_PRECEAfterScroll(); };
    ZovadeInfo =
        std::make_unique<TN_KlprecInfo>(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati(), 0);
    // The filter dialog must exist before the list is read, since MakeO_PAVADZSQL takes its
    // conditions from it and writes them back.
    Filtrs = GetIzrakstisanaFiltrs(this, Sesija);
    Meklet = new TIzrakstisanaMeklet(this, Sesija, Dati.get());
    // 5: the list
    MakeO_PAVADZSQL(0, false);
    // 6: visible columns
    IeladetKolonnuRedzamibu(grdO_PAVOUT, 5, QStringLiteral("\\IzrakstOrder"),
                            QStringLiteral("SelLaukiO_PAVOUT"));
    IeladetKolonnuRedzamibu(grdO_PRCOUT, 6, QStringLiteral("\\IzrakstOrder"),
                            QStringLiteral("SelLaukiO_PRCOUT"));
    if (!Tiesibas.VarLabot)
        Darbiba(IzvelnesVards(QStringLiteral("Mainīt pārdošanas cenu no preču saraksta")))->setEnabled(false);

    // Runs after the translation, because it replaces the menu caption with one that contains the
    // client's name.
    RaditCekuKlientu();

    // FormCreate
    KomentariIeladeti = false;
    // Set directly, because toggled is sent on a change only: a box that was unticked and stays so
    // would leave both stock fields visible.
    shAtlikums1->setVisible(chkShAtlikums->isChecked());
    shAtlikumsKop->setVisible(chkShAtlikums->isChecked());
    pzPIECENOJ->setEnabled(Sesija.LAUTFREECENA);
    Dati->AtvertIestatijumus();
    // Without a settings row there is nothing to read, and the two options stay as they are. The
    // column value 1 means on, and anything else off.
    if (!Dati->N_ISI2_DB.isEmpty()) {
        for (const QString& k : {QStringLiteral("ISIIZRKOMENTDROPDOWN"), QStringLiteral("IZRAGENTNOKLIENT")})
            Darbiba(k)->setChecked(Dati->N_ISI2_DB.field(k).asInt() == 1);
    }
    if (!Dati->N_ISI2_DB.isEmpty() && Dati->N_ISI2_DB.field(u"ISNODALAAVANSS").asInt() > 10)
        for (QLabel* l : Zovade->findChildren<QLabel*>())
            if (l->text() == QLatin1String("3 D novietojums")) l->setText(QStringLiteral("Avansa nodaļa"));
    IeladetGridSetup(grdO_PAVOUT);
    IeladetGridSetup(grdO_PRCOUT);
    AtvertasPavadzimesISN = 0;
    Lappuses->setCurrentWidget(Pavadzimes);
    // False loads the user's own menus without opening the dialog that edits them.
    lietotajaIzvelne(false);
    // These functions receive the finished window: the actions, grids, filter and data module they
    // may use exist by now. A call moved further up could meet a null Dati.
    PieslegtIzrakstOperacijas(*this);
    PieslegtIzrakst3D(*this);
    PieslegtSanemtVisuIzr(*this);
    PieslegtPasutAtlaseIzrakstSummari(*this);
    PieslegtFromMemory(*this);
    PieslegtInvoiceImport(*this);
    PieslegtAutoRekiniSadal(*this);
    PieslegtAutoRekini(*this);
    PieslegtAutoRekiniNoSar(*this);
    PieslegtBonusaAprekins(*this);
    PieslegtRegistraRikus(*this);
    PieslegtPartneruApmainu(*this);
    PieslegtVisasPavadzimesParveidosanu(*this);
    PieslegtTaraRegistraciju(*this);
    // the waybill commands act on the current waybill; the page buttons on a page there is to go to
    for (const QString& k : {QStringLiteral("BtKopet"), QStringLiteral("BtEdit"), QStringLiteral("BtDelete"),
                             QStringLiteral("BtPrint"), IzvelnesVards(QStringLiteral("Drukāt čeku"))})
        m_darbibas->needsRow(k, grdO_PAVOUT);
    ui::needsRow(findChild<QAction*>(IzvelnesVards(QStringLiteral("Drukāt pavadzīmes visām iezīmētajām"))),
                 grdO_PAVOUT);
    // Decides whether "Nākošie" may be pressed. If Dati already knows whether the page is full,
    // that is the answer; otherwise the button stays off for the moment and the counting is put
    // off.
    ui::enableWhen(Darbiba(QStringLiteral("btNakosie")), grdO_PAVOUT, [this] {
        if (!Dati) return false;
        if (const std::optional<bool> z = Dati->LapaPilnaZinama()) return *z;
        // counting the rest of a long page costs more than reading the rows the grid shows: the
        // button learns it once those are painted
        if (!LapasSkaitisanaGaida) {
            // The flag keeps repeated questions from queuing several counts. With this as its
            // context, the timer call is dropped if the window is destroyed first.
            LapasSkaitisanaGaida = true;
            QTimer::singleShot(0, this, [this] {
                LapasSkaitisanaGaida = false;
                if (!Dati) return;
                try {
                    Dati->LapaPilna(SarakstaLapa);
                } catch (const core::Error&) {
                    return; // a list the database no longer answers for keeps the button off
                }
                // Asks the condition above a second time. LapaPilnaZinama can now answer from the
                // count just made, so the button gets its true state.
                ui::refreshNeeds(Darbiba(QStringLiteral("btNakosie")));
            });
        }
        return false;
    });
    // Page numbers start at 1, so going back is offered from page 2 on. LapaNakosa applies the
    // same limit itself.
    ui::enableWhen(Darbiba(QStringLiteral("btIeprieksejie")), grdO_PAVOUT,
                   [this] { return SarakstaLapa > 1; });
    UzstaditFontu(this);
}

TIzrakstisana::~TIzrakstisana() {
    // The dialog hides itself only after this part of it is gone, and the field losing the focus
    // then would run this window's exit handlers on freed members.
    for (QObject* o : findChildren<QObject*>())
        QObject::disconnect(o, nullptr, this, nullptr);
    // The settings are saved while the menu actions, check boxes and grids can still be read for
    // their present state.
    SaglabatIestatijumus();
    SaglabatGridSetup(grdO_PAVOUT);
    SaglabatGridSetup(grdO_PRCOUT);
    // Dati is a member and is destroyed before the base class deletes the child widgets. Without
    // this the grids would briefly hold a model that no longer exists.
    grdO_PAVOUT->setModel(nullptr);
    grdO_PRCOUT->setModel(nullptr);
}

// The dialog stores the choice under the registry key and value name, and the grid then reads it
// back from there. Key, value name and fixed count must match the ones in the constructor, or the
// choice would not return the next time the register is opened.
void TIzrakstisana::kolonnas(ui::Grid* g, const char* vertiba, int fiksetas) {
    const QString atslega = QStringLiteral("\\IzrakstOrder");
    TBrowFieldSel izv(this);
    izv.Rezgis = g;
    izv.Atslega = atslega;
    izv.Vertiba = QLatin1String(vertiba);
    izv.Izvele(this);
    IeladetKolonnuRedzamibu(g, fiksetas, atslega, QLatin1String(vertiba));
}

// Returns null for a name that is no action. iestatitDarbibas builds on this: such a name is then
// looked up among the widgets.
QAction* TIzrakstisana::Darbiba(const QString& name) const {
    return m_darbibas->action(name);
}

// Creates toolbars and menus and marks each entry with the property "gatavs", true when it has
// something to run. Entries without it are greyed at the end, and iestatitDarbibas and activated
// respect the mark later, so a right alone does not enable an entry that does nothing.
void TIzrakstisana::veidotIzvelnes() {
    ui::Actions& a = *m_darbibas;
    const auto poga = [&](QToolBar* t, const char* vards, const QString& teksts,
                          std::function<void()> f = {}) {
        QAction* x = a.add(t, QLatin1String(vards), teksts, {}, f);
        x->setProperty("gatavs", bool(f));
        return x;
    };
    poga(m_pavRiki, "BtNew", QStringLiteral("&Jauns"), [this] { JaunaPavadzime(1); });
    poga(m_pavRiki, "BtKopet", QStringLiteral("&Kopēt"));
    poga(m_pavRiki, "BtEdit", QStringLiteral("&Labot"), [this] { BtEditClick(); });
    poga(m_pavRiki, "BtDelete", QStringLiteral("&Dzēst"), [this] { BtDeleteClick(); });
    poga(m_pavRiki, "BtSave", QStringLiteral("&Saglabāt"), [this] { BtSaveClick(); });
    poga(m_pavRiki, "BtInfo", QStringLiteral("Citas ziņas"));
    poga(m_pavRiki, "btKolonnas", QStringLiteral("Kolonnas"),
         [this] { kolonnas(grdO_PAVOUT, "SelLaukiO_PAVOUT", 5); });
    poga(m_pavRiki, "BtFiltrs", QStringLiteral("Atlasīt"), [this] { BtFiltrsClick(); });
    poga(m_pavRiki, "BtMeklet", QStringLiteral("&Meklēt"), [this] { BtMekletClick(); });
    poga(m_pavRiki, "BtPrint", QStringLiteral("Drukāt"), [this] { BtPrintClick(); });
    poga(m_pavRiki, "btSablonaRekins", QStringLiteral("Šablona rēķins"));
    poga(m_pavRiki, "btNakosie", QStringLiteral("Nākošie"), [this] { LapaNakosa(1); });
    poga(m_pavRiki, "btIeprieksejie", QStringLiteral("Iepriekšējie"), [this] { LapaNakosa(-1); });
    poga(m_pavRiki, "BtClose", QStringLiteral("A&izvērt"), [this] { close(); });
    poga(m_pavRiki, "btSummetIezimetos", QStringLiteral("Summēt iezīmētos"));

    poga(m_rinduRiki, "btJaunsPrece", QStringLiteral("J&auns"));
    poga(m_rinduRiki, "btKopetPrece", QStringLiteral("&Kopēt"));
    poga(m_rinduRiki, "btLabotPrece", QStringLiteral("La&bot"));
    poga(m_rinduRiki, "btDzestPrece", QStringLiteral("D&zēst"));
    poga(m_rinduRiki, "btSaglabatPrece", QStringLiteral("&Saglabāt"));
    poga(m_rinduRiki, "btGramatot", QStringLiteral("Grāmatot"), [this] { btGramatotClick(); });
    poga(m_rinduRiki, "btSertifikati", QStringLiteral("Sertifi&kāti u.c."));
    poga(m_rinduRiki, "btKolonnasPrece", QStringLiteral("Kolonnas"),
         [this] { kolonnas(grdO_PRCOUT, "SelLaukiO_PRCOUT", 6); });
    poga(m_rinduRiki, "btNoSaraksta", QStringLiteral("No saraksta"));
    poga(m_rinduRiki, "btUzlimes", QStringLiteral("&Uzlīmes"), [this] { DrukatUzlimes(0); });

    // Menu entries get their name from the caption, unlike the toolbar buttons above, which are
    // given a short name of their own.
    const auto ieraksts = [&](QWidget* m, const QString& teksts, const QKeySequence& k = {},
                              std::function<void()> f = {}) {
        QAction* x = a.add(m, IzvelnesVards(teksts), teksts, k, f);
        x->setProperty("gatavs", bool(f));
        return x;
    };
    Operacijas = a.menu(Izvelne, QStringLiteral("Operacijas1"), QStringLiteral("Operācijas"));
    for (const IzIzvelne& i : izOperacijas) {
        const QString t = QString::fromUtf8(i.teksts);
        std::function<void()> f;
        if (t == QStringLiteral("Summu informācijas logs")) f = [this] { Summuinformcijaslogs1Click(); };
        // The position in JaunasPavadzimesIzvelnes decides the number source. Index 0 gives source
        // 2 and index 2 gives source 4, the one for which JaunaPavadzime asks for a department
        // first; source 1 belongs to the "Jauns" button. Other captions give -1 and are left
        // alone.
        const qsizetype numurs = JaunasPavadzimesIzvelnes().indexOf(IzvelnesVards(t));
        if (numurs >= 0) f = [this, numurs] { JaunaPavadzime(int(numurs) + 2); };
        ieraksts(Operacijas, t, QKeySequence(QString::fromLatin1(i.taustini)), f);
    }
    QMenu* imp = a.menu(Izvelne, QStringLiteral("ImportsEksports"), QStringLiteral("Imports/Eksports"));
    for (const char* t :
         {"Eksports uz XML", "Eksports XLSX formātā", "Eksports uz Beweship.csv", "ExpressPasts", "Omniva",
          "Eksports uz PEPPOL E-Rēķini XML formātu", "Eksports uz Lumbra E-rēķinu XML formātu",
          "Preču Imports no XLS faila vienā pavadzīmē",
          "Preču Imports no XLS faila ar dalījumu par klientiem un pavadzīmēm"}) {
        const QString c = QString::fromUtf8(t);
        std::function<void()> f;
        if (c == QStringLiteral("Eksports uz XML")) f = [this] { EksportsuzXML1Click(); };
        if (c == QStringLiteral("Eksports XLSX formātā")) f = [this] { Pavadzmjukopanauzdisketes1Click(); };
        if (c == QStringLiteral("Eksports uz PEPPOL E-Rēķini XML formātu") && RekinuEpastsVieta())
            f = [this] { SutitRekinusEpasta(true); };
        ieraksts(imp, c, {}, f);
    }
    QMenu* atsk = a.menu(Izvelne, QStringLiteral("Atskaites"), QStringLiteral("Atskaites"));
    // A submenu is created when its first entry turns up and is reused for later ones. Since m
    // refers to the map's own element, assigning to it stores the menu. Entries without a submenu
    // share the empty key and go straight into "Atskaites".
    std::map<QString, QMenu*> drukasIzvelnes;
    for (const IzrDrukasIeraksts& e : IzrDrukasIeraksti()) {
        QMenu*& m = drukasIzvelnes[QString::fromUtf8(e.izvelne ? e.izvelne : "")];
        if (!m)
            m = e.izvelne
                    ? a.menu(atsk, IzvelnesVards(QString::fromUtf8(e.izvelne)), QString::fromUtf8(e.izvelne))
                    : atsk;
        std::function<void()> f;
        // The handler keeps a reference to the table entry and not a copy, so the entries have to
        // live as long as the menu does.
        if (e.forma) f = [this, &e] { DrukasIeraksts(e); };
        if (QString::fromUtf8(e.teksts) ==
                QStringLiteral("Rēķina ar el.dok. paziņojumu sūtīšana stuktūrvienībām pa e-mail") &&
            RekinuEpastsVieta())
            f = [this] { SutitRekinusEpasta(false); };
        ieraksts(m, QString::fromUtf8(e.teksts), QKeySequence(QString::fromLatin1(e.taustini)), f);
    }
    // Four fixed entries beside the table. The label entry has a handler in any case, the client
    // balance gets one if its input form is available, and the other two start greyed.
    for (const auto& [t, k] :
         std::initializer_list<std::pair<const char*, const char*>>{{"Klienta Bilance", "Ctrl+B"},
                                                                    {"Etiķetes visai pavadzīmei", "Ctrl+E"},
                                                                    {"Preču kartiņa", ""},
                                                                    {"Sertifikātu druka", ""}})
        ieraksts(atsk, QString::fromUtf8(t), QKeySequence(QString::fromLatin1(k)),
                 qstrcmp(t, "Etiķetes visai pavadzīmei") == 0
                     ? std::function<void()>([this] { EtiketesVisaiPavadzimei(); })
                 : qstrcmp(t, "Klienta Bilance") == 0 && IevadesFormasSlot<PrKlBilanceIevade>()
                     ? std::function<void()>([this] { KlientaBilance1Click(); })
                     : std::function<void()>());
    QMenu* d3 = a.menu(Izvelne, QStringLiteral("Menu3D"), QStringLiteral("3 D"));
    ieraksts(d3, QStringLiteral("Zovade sadalīt par 3 D vietām"));
    ieraksts(d3, QStringLiteral("3 D izvietojuma atskaite"));
    ParametriMenu = a.menu(Izvelne, QStringLiteral("Parametri"), QStringLiteral("Parametri"));
    ieraksts(ParametriMenu,
             QStringLiteral("Apaļot pārdošanas cenu bez PVN ar atlaidi uz 2 zīmēm aiz komata"));
    // Options missing from izParslegami are still shown with their stored state but cannot be
    // changed. Adding a working option therefore takes an entry in both tables.
    for (const auto& [vards, teksts] : izParametri) {
        QAction* x = a.add(ParametriMenu, QLatin1String(vards), QString::fromUtf8(teksts));
        x->setCheckable(true);
        bool parslegams = false;
        for (const char* p : izParslegami)
            parslegams = parslegams || qstrcmp(p, vards) == 0;
        x->setProperty("gatavs", parslegams);
        x->setEnabled(parslegams);
    }
    connect(Darbiba(QStringLiteral("DrukatNoSablonaFaila")), &QAction::triggered, this,
            [this](bool on) { UzspiedpoguDruktrinspavadzmenoablona1Click(on); });
    PieslegtPasutijumuStatusu(*this);
    ieraksts(ParametriMenu, QStringLiteral("Čekus veidot uz klientu :"));
    QAction* koment = a.add(ParametriMenu, QStringLiteral("ISIIZRKOMENTDROPDOWN"),
                            QStringLiteral("Zovade komentāru parādīt no saraksta (salēnina pirmo ieiešanu)"));
    QAction* agents = a.add(ParametriMenu, QStringLiteral("IZRAGENTNOKLIENT"),
                            QStringLiteral("Preču daļā aģentu ņemt no klienta, nevis no pavadzīmes"));
    // Without the right to change system settings the two options below show their state but stay
    // greyed.
    const bool iestatit =
        VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::SistemasIestatisana, Darbiba::Labot);
    for (QAction* x : {koment, agents}) {
        x->setCheckable(true);
        x->setProperty("gatavs", true);
        x->setEnabled(iestatit);
        // triggered comes from the user, not from setChecked, so neither loading the settings nor
        // the reset below writes to the database. The right is checked again inside
        // izN_ISI2Iespeja at the moment of the click.
        connect(x, &QAction::triggered, this, [this, x](bool on) {
            try {
                izN_ISI2Iespeja(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), x->objectName(), on);
            } catch (const TiesibuAtteikums& e) {
                // The action has already changed its tick when this runs, so a refusal has to turn
                // it back to show what is stored.
                x->setChecked(!on);
                ui::msg().show(e.message());
            }
        });
    }
    QMenu* manas = a.menu(Izvelne, QStringLiteral("ManasIzvelnes"), QStringLiteral("Manas izvēlnes"));
    ieraksts(manas, QStringLiteral("Konfigurēšana"), {}, [this] { lietotajaIzvelne(true); });

    RinduMenu = new QMenu(this);
    RinduMenu->setObjectName(QStringLiteral("RinduMenu"));
    // Each handler is chosen by comparing the caption. The number given to DrukatUzlimes selects
    // the kind of label: 1 to 4 come from this menu, 0 from the toolbar button.
    for (const char* t : izRinduIzvelne) {
        const QString c = QString::fromUtf8(t);
        std::function<void()> f;
        if (c == QStringLiteral("Iezīmēt visas zovade")) f = [this] { IezimetVisas(grdO_PRCOUT); };
        if (c == QStringLiteral("Fimkor Mežs pasūtījuma logs")) f = [this] { FimkorPasutijumaLogs(*this); };
        if (c == QStringLiteral("Uzlīmes ar pavadzīmē uzrādīto skaitu")) f = [this] { DrukatUzlimes(1); };
        if (c == QStringLiteral("Plauktu zīmes ar pavadzīmē uzrādīto skaitu"))
            f = [this] { DrukatUzlimes(2); };
        if (c == QStringLiteral("Uzlīmes ar skaitu 1")) f = [this] { DrukatUzlimes(3); };
        if (c == QStringLiteral("Brīvās formas uzlīme ar skaitu 1")) f = [this] { DrukatUzlimes(4); };
        ieraksts(RinduMenu, c, {}, f);
    }
    // For a scrolling view the reported position is relative to the viewport. Mapping it from the
    // grid itself would shift the menu by the size of the headers.
    grdO_PRCOUT->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdO_PRCOUT, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { RinduMenu->popup(grdO_PRCOUT->viewport()->mapToGlobal(p)); });
    PavadzMenu = new QMenu(this);
    PavadzMenu->setObjectName(QStringLiteral("PavadzMenu"));
    ieraksts(PavadzMenu, QStringLiteral("Iezīmēt visas pavadzīmes"), {},
             [this] { IezimetVisas(grdO_PAVOUT); });
    grdO_PAVOUT->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(grdO_PAVOUT, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PavadzMenu->popup(grdO_PAVOUT->viewport()->mapToGlobal(p)); });
    a.finalize();
    // entries of tools not built yet stay grey
    for (QAction* x : a.all())
        if (!x->property("gatavs").toBool()) x->setEnabled(false);
}

// Puts the stored settings on screen. An option not found in the settings counts as off. It runs
// once from the constructor, after the menus and rights it depends on.
void TIzrakstisana::lietotIestatijumus() {
    for (const auto& [vards, teksts] : izParametri) {
        (void)teksts;
        // Greyed options are set too. SaglabatIestatijumus reads the ticks of the whole table, so
        // skipping them here would overwrite their stored values with off.
        if (QAction* x = Darbiba(QLatin1String(vards)))
            x->setChecked(Iestatijumi.Iespejas.value(QLatin1String(vards), false));
    }
    RaditDrukasSablonu();
    chkShAtlikums->setChecked(Iestatijumi.Iespejas.value(QStringLiteral("RaditAlikumu"), false));
    chkBezPVN->setChecked(Iestatijumi.Iespejas.value(QStringLiteral("FlagBezPVN"), false));
    // A stored height or width of 0 leaves the window at the size its layout gives it.
    if (Iestatijumi.Height > 0 && Iestatijumi.Width > 0) resize(Iestatijumi.Width, Iestatijumi.Height);
    VARAIZVIETOT->setEnabled(!Tiesibas.AizliegtsAizvietot);
    if (Tiesibas.AizliegtaNoapalosana)
        Darbiba(
            IzvelnesVards(QStringLiteral("Apaļot pārdošanas cenu bez PVN ar atlaidi uz 2 zīmēm aiz komata")))
            ->setEnabled(false);
}

// Reverse of lietotIestatijumus, so both must use the same names, including "RaditAlikumu" exactly
// as spelled. It runs when the window is destroyed and after each newly saved waybill, so the
// values proposed for the next one are kept without waiting for the closing.
void TIzrakstisana::SaglabatIestatijumus() {
    for (const auto& [vards, teksts] : izParametri) {
        (void)teksts;
        if (QAction* x = Darbiba(QLatin1String(vards)))
            Iestatijumi.Iespejas[QLatin1String(vards)] = x->isChecked();
    }
    Iestatijumi.Iespejas[QStringLiteral("RaditAlikumu")] = chkShAtlikums->isChecked();
    Iestatijumi.Iespejas[QStringLiteral("FlagBezPVN")] = chkBezPVN->isChecked();
    Iestatijumi.Height = height();
    Iestatijumi.Width = width();
    SaglabatIzrakstIestatijumus(Iestatijumi);
}

IzrakstLietotajs TIzrakstisana::Lietotajs() const {
    IzrakstLietotajs l;
    l.Vards = Sesija.LietotajaVards;
    l.Nodalas = LietotajaNodalas;
    // The restriction is lifted for the user named ADMIN even when the session carries
    // DRIKST_BLACK.
    l.DrikstBlack = Sesija.DRIKST_BLACK && Sesija.LietotajaVards != QLatin1String("ADMIN");
    l.TikaiLietotajaKl = Sesija.TIKAILIETOTAJAKL;
    return l;
}

// Reads the list again and brings the screen in line with it. isn is the waybill to stay on, with
// 0 for none in particular; parlikt is true just for the calls in BtSaveClick that follow a save
// or a press with nothing open. The filter f travels both ways: taken from the dialog, possibly
// changed by Dati, and written back.
void TIzrakstisana::MakeO_PAVADZSQL(qint64 isn, bool parlikt) {
    IestatitPavadzimesPogas();
    IzrakstFiltrs f = Filtrs->Filtrs();
    const IzrakstLietotajs l = Lietotajs();
    {
        // The inner block ends the busy state as soon as the data is read, before the screen is
        // updated.
        ui::Busy busy;
        Dati->MakeO_PAVADZSQL(f, l, SarakstaLapa, Iestatijumi.Kartiba, isn, parlikt, [](const QString& z) {
            ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("MakeO_PAVADZSQL"), z),
                           {}, ui::Icon::Info);
        });
    }
    // Shows the filter that was really used. Without it the dialog would keep the old choices, and
    // the next read would start from them.
    Filtrs->Iestatit(f);
    // Colours worked out for the previous rows must not be applied to the new ones.
    grdO_PAVOUT->forgetColours();
    // the ordered column's title is marked
    const QString& k = Iestatijumi.Kartiba;
    // Finds the column whose field name occurs in the ordering text and stops at the first. The
    // client column needs its own test, since it is ordered by GNOS or KL_GNOS while the grid
    // calls it KLIENTS. Without a match the title stays empty.
    QString atzime;
    for (int c = 0; c < grdO_PAVOUT->columnCount() && atzime.isEmpty(); ++c) {
        const QString lauks = grdO_PAVOUT->columnField(c);
        if ((!k.isEmpty() && k.contains(lauks)) ||
            (lauks == QLatin1String("KLIENTS") &&
             (k == QLatin1String("N_KLIENT.GNOS") || k.startsWith(QLatin1String("O_PAVOUT.KL_GNOS ")))))
            atzime = lauks;
    }
    // An order without the word DESCENDING counts as ascending, and so does an empty one.
    grdO_PAVOUT->showSortMark(atzime, !k.contains(QLatin1String("DESCENDING")));
    // Called directly so the header fields are also emptied when the list comes back without rows.
    BrowO_PAVADZAfterScroll();
}

// Works from AtvertasPavadzimesISN, which ZovadeShow sets, and not from the current row. On first
// entry to the lines that number has to be set beforehand.
void TIzrakstisana::AtvertPavadzimesRindas() {
    Dati->AtvertPavadzimesRindas(AtvertasPavadzimesISN, Iestatijumi.KartibaO_PRECE);
    grdO_PRCOUT->forgetColours();
}

void TIzrakstisana::RaditPavadzimesSummas() {
    const PavadzimesSummasTeksti t = PavadzimesSummas(Dati->conn(), Dati->TekosaPavadzime());
    shSummaBezPVN->setText(t.BezPVN);
    shPVN->setText(t.PVN);
    shKopa->setText(t.Kopa);
    shValBezPVN->setText(t.ValBezPVN);
    shValArPVN->setText(t.ValArPVN);
}

// Each name may stand for an action or for a widget found by its object name. An action needs both
// the right and a handler to be enabled; a widget follows the given state alone. Names found in
// neither place are passed over.
void TIzrakstisana::iestatitDarbibas(const PoguStavoklis& s) {
    for (const auto& [vards, ieslegts] : s) {
        if (QAction* x = Darbiba(vards)) {
            x->setEnabled(ieslegts && x->property("gatavs").toBool());
            continue;
        }
        if (QWidget* w = findChild<QWidget*>(vards)) w->setEnabled(ieslegts);
    }
}

// Starts a new header. Questions to the user come first and the number is assigned last, so
// leaving a picker uses up no number. avots is the number source: 1 from the button, 2 and above
// from the menu, and 4 asks for the department. Nothing happens while another header is open.
void TIzrakstisana::JaunaPavadzime(int avots) {
    if (!Dati || !Dati->O_PAVADZ.active() || Dati->O_PAVADZ.editing()) return;
    const auto iespeja = [this](const char* n) {
        QAction* a = Darbiba(QLatin1String(n));
        return a && a->isChecked();
    };
    // quick entry: the client and agent by their codes
    QString klientaKods;
    if (iespeja("KlientuAgentuLogs")) {
        TKlientiAgenti* ka = GetKlientiAgenti(this);
        ka->showModal(this);
        // Reset before the lookup, so a blocked agent, for which the method returns below, does
        // not leave the previous agent proposed for the next waybill.
        Iestatijumi.LastIsAgents = 1;
        const KlientsUnAgents k = AtrastKlientuAgentu(Dati->conn(), ka->shKlientsAgents->text());
        klientaKods = k.KlientaKods;
        if (k.Klients >= 1) {
            // the list narrowed to the client and this month
            Filtrs->IzveletiesKlientu(k.Klients);
            IzrakstFiltrs f = Filtrs->Filtrs();
            const QDate sodien = core::today();
            // On 15 February the range runs from 1 February to 1 March. Iestatit puts it into the
            // dialog, because MakeO_PAVADZSQL reads its conditions from there.
            f.DatumsNo = QDate(sodien.year(), sodien.month(), 1);
            f.DatumsLidz = f.DatumsNo.addMonths(1);
            Filtrs->Iestatit(f);
            MakeO_PAVADZSQL(0, false);
        }
        // Tested after the list has been narrowed, so the client's waybills of the month are still
        // shown although no new one is started.
        if (k.Blokets) {
            ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"),
                                         QStringLiteral("MakePavadzKontrole6"), BloketsAgentsZina));
            return;
        }
        Iestatijumi.LastIsAgents = k.Agents;
    }
    JaunaGalva g;
    // Closing the department list without a choice gives 0 and ends the method before a number is
    // requested. A choice also becomes the proposal for later waybills.
    if (avots == 4) {
        const int k = PickKey(Window("NodalasSar"), this, Iestatijumi.LastIsNodala);
        if (k == 0) return;
        Iestatijumi.LastIsNodala = k;
    }
    // Department, agent and vehicle are proposed from the last successful save, where BtSaveClick
    // stores them, or from the choices made just above.
    g.Nodala = Iestatijumi.LastIsNodala;
    g.Agents = Iestatijumi.LastIsAgents;
    g.Masina = Iestatijumi.LastIsMasina;
    g.KlientuAgentuLogs = iespeja("KlientuAgentuLogs");
    g.Datums = JaunasPavadzimesDatums(iespeja("JaunaPZTekDatums"), PedejaisDatums, core::today());
    g.DarijumaVeids = Iestatijumi.DarijumaVeids;
    g.Lietotajs = Sesija.LietotajaVards;
    g.Ievadits = core::now();
    // a held firm writes no header of a sale: no number is spent on it, and the clerk is told once
    if (AtteiktAizturetaFirma(*Sesija.ZOVADE_DB)) {
        Dati->O_PAVADZ.cancelPending();
        return;
    }
    try {
        // The department decides together with avots which number is given, so g.Nodala must be
        // final by now. An error here shows its message and leaves no header open.
        const PZNumurs n = PieskirtPZNumuru(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), avots, g.Nodala,
                                            Iestatijumi.TekPZNr, Iestatijumi.Serija, Iestatijumi.SerijaSava);
        g.Numurs = n.Numurs;
        g.Serija = n.Serija;
        g.NumursPiedavats = true;
    } catch (const core::Error& e) {
        Dati->O_PAVADZ.cancelPending();
        ui::msg().show(e.message(), {}, ui::Icon::Error);
        return;
    }
    if (!ievietotJaunuGalvu(g)) return;
    if (g.KlientuAgentuLogs) {
        // setText does not send editingFinished, so the exit handler is called by hand. It has to
        // follow the insert, because it does nothing unless a header is open, and it fills in the
        // client with its terms.
        ShIdKods->setText(klientaKods);
        ShIdKodsExit();
    }
    (g.KlientuAgentuLogs ? static_cast<QWidget*>(NR_PAVADZ) : edDatums)->setFocus();
}

// Opens the new row and fills the fields by hand, since the names joined to a row are not there
// until it is read from the database. Returns false, with the insert cancelled, if the row could
// not be opened.
bool TIzrakstisana::ievietotJaunuGalvu(const JaunaGalva& g) {
    try {
        Dati->JaunaPavadzime(g);
    } catch (const core::Error& e) {
        Dati->O_PAVADZ.cancelPending();
        ui::msg().show(e.message(), {}, ui::Icon::Error);
        return false;
    }
    shPircejs->clear();
    ShIdKods->clear();
    shNodala->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), g.Nodala, QStringLiteral("GNOS")));
    shAgents->setText(GetNotUseString(Sesija, QStringLiteral("N_AGENTS"), g.Agents, QStringLiteral("GNOS")));
    shMasina->setText(GetNotUseString(Sesija, QStringLiteral("N_MASINA"), g.Masina, QStringLiteral("GNOS")));
    edDatums->setText(g.Datums.toString(QStringLiteral("dd.MM.yyyy")));
    NR_PAVADZ->setText(g.Numurs);
    PZ_SERIJA->setText(g.Serija);
    APM_LIDZ->clear();
    // A new waybill has no earlier amounts, so the values kept from the last edit are cleared
    // before SaglabatGalvu receives them. The start date is the proposed one, which the header
    // check takes as its point of comparison.
    Sakums = GalvasSakums{};
    SakumaDatums = g.Datums;
    IestatitPavadzimesPogas();
    return true;
}

// Wraps the question about a number already in use. The texts are read when the question is asked,
// so a number changed in the meantime is shown correctly.
PZNumuraJautajums TIzrakstisana::NumuraJautajums() {
    return Dati->NumuraJautajums([this] {
        db::DataSet& ds = Dati->O_PAVADZ;
        const QString nr = ds.field(u"NR_PAVADZ").asString(), serija = ds.field(u"PZ_SERIJA").asString();
        // Series "AB" and number "123" are shown as "AB 123"; without a series just "123" is
        // shown.
        return JautatAtkartotuPZNumuru(this, Sesija, serija.isEmpty() ? nr : serija + QLatin1Char(' ') + nr);
    });
}

// Collects the open header into plain values and has PavadzimesKontrole judge them. A negative
// result makes BtSaveClick stop. Without a given question function it makes its own; BtSaveClick
// passes one in, so the clerk's answer also holds for the save.
int TIzrakstisana::MakePavadzKontrole(const PZNumuraJautajums& jautat) {
    db::DataSet& ds = Dati->O_PAVADZ;
    GalvasKontrolesDati g;
    const auto sk = [&](const char* f) { return ds.field(QString::fromLatin1(f)).asInt(); };
    g.Datums = ds.field(u"DATUMS").asDate();
    g.SakumaDatums = SakumaDatums;
    g.Sodien = core::today();
    g.Numurs = ds.field(u"NR_PAVADZ").asString();
    g.Serija = ds.field(u"PZ_SERIJA").asString();
    g.Klients = sk("ISKLIENT");
    g.Nodala = sk("ISNODALA");
    g.Agents = sk("ISAGENTS");
    g.Masina = sk("ISMASINA");
    g.ApmaksasVeids = sk("ISAPMAKSVEIDS");
    g.ApmaksSum = ds.field(u"APMAKS_SUM").asDouble();
    g.Blokets = ds.field(u"PZ_BLOK").asString() == QLatin1String("T");
    g.Jauna = ds.state() == db::DataSet::State::Insert;
    g.Isn = sk("ISN");
    g.TikaiTekosaDiena = Sesija.APMIZRTEKDIENA;
    g.LietotajaNodalas = LietotajaNodalas;
    const QString bija = g.Numurs;
    const KontrolesRezultats r =
        PavadzimesKontrole(*Sesija.ZOVADE_DB, Sesija, g, jautat ? jautat : NumuraJautajums());
    // The check receives g by reference and may change the number. The new one has to reach both
    // the row that is saved and the field on screen.
    if (g.Numurs != bija) {
        ds.field(u"NR_PAVADZ").setValue(g.Numurs);
        NR_PAVADZ->setText(g.Numurs);
    }
    if (r.ok()) return r.Rezultats;
    ui::msg().show(r.Teksts);
    // Fokuss holds an object name, so a field renamed in the constructor would no longer get the
    // focus when its check fails.
    if (!r.Fokuss.isEmpty())
        if (QWidget* w = findChild<QWidget*>(r.Fokuss)) w->setFocus();
    return r.Rezultats;
}

// Opens the current waybill for editing. A date on a blocked day prevents it before the row
// changes state, so nothing has to be undone.
void TIzrakstisana::BtEditClick() {
    db::DataSet& ds = Dati->O_PAVADZ;
    if (!ds.active() || ds.row() < 0 || ds.editing()) return;
    const QDate datums = ds.field(u"DATUMS").asDate();
    if (!DienaNavBloketa(Sesija, datums)) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtEditClick"),
                                     QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!")));
        return;
    }
    ds.edit();
    const auto sk = [&](const char* f) { return ds.field(QString::fromLatin1(f)).asDouble(); };
    // The values are read before the user can change them. SaglabatGalvu gets them beside the new
    // ones and can tell what has changed, so this copy has to be taken anew at each edit.
    Sakums.Atlaide = sk("PIECENOJ");
    Sakums.Nodala = ds.field(u"ISNODALA").asInt();
    Sakums.CitasIzm = sk("CITAS_IZM");
    Sakums.Citas2Izm = sk("CITAS2_IZM");
    Sakums.Citas18 = sk("CITAS_18");
    Sakums.Citas2_18 = sk("CITAS2_18");
    Sakums.Apmaksa = sk("APMAKS_SUM");
    SakumaDatums = datums;
    IestatitPavadzimesPogas();
    edDatums->setFocus();
}

// Saves the open header in steps: typed fields are finished and copied to the row, the header
// check runs, SaglabatGalvu stores it, and the list is read again at the saved waybill. Each step
// can end the method with the header still open, so the clerk can correct it and save once more.
void TIzrakstisana::BtSaveClick() {
    db::DataSet& ds = Dati->O_PAVADZ;
    if (!ds.active()) return;
    // a date that cannot be read stops the save where it was typed: its exit tells and gives the
    // stored date back
    if (ds.editing()) {
        // An empty date passes this test and is left to the header check; the stop here is for
        // text that is no date.
        const QString t = edDatums->text().trimmed();
        if (!t.isEmpty() && !core::parseDate(t).isValid()) {
            edDatumsExit();
            edDatums->setFocus();
            return;
        }
    }
    // the field being typed in finishes its own exit first; the focus must not go to the list,
    // whose entry cancels the header being saved
    if (QWidget* f = focusWidget(); f && f != grdO_PAVOUT) f->clearFocus();
    // Asked again, because taking the focus away has just run the exit handler of the field that
    // had it.
    if (ds.editing()) {
        // the discount typed for the whole waybill; the save carries it into the lines
        if (pzPIECENOJ->isModified()) {
            // The modified mark is set by typing and cleared by setText. A discount that came with
            // the client is already in the row and is not replaced by its shortened text on
            // screen. An emptied field counts as 0, and text that is no number stops the save.
            const QString t = pzPIECENOJ->text().trimmed();
            const std::optional<double> n = t.isEmpty() ? std::optional<double>(0) : core::parseNumber(t);
            if (!n) {
                ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("NavSkaitlis1"),
                                             QStringLiteral("Nav skaitlis: %1"), {t}));
                pzPIECENOJ->setFocus();
                return;
            }
            ds.field(u"PIECENOJ").setValue(*n);
        }
        // Number and series are not bound to the row, so what was typed reaches it here. Without
        // this the check below would judge the old values.
        ds.field(u"NR_PAVADZ").setValue(NR_PAVADZ->text());
        ds.field(u"PZ_SERIJA").setValue(PZ_SERIJA->text());
        // Only an empty date can still be invalid at this point, and it is stored as null for the
        // header check to judge.
        const QDate d = core::parseDate(edDatums->text());
        ds.field(u"DATUMS").setValue(d.isValid() ? db::Value(QDateTime(d, QTime())) : db::Value());
    }
    // one answer to a taken number for the check and for the save's check under the range's lock
    const PZNumuraJautajums numuraJautajums = NumuraJautajums();
    if (MakePavadzKontrole(numuraJautajums) < 0) return;
    // With no header open, pressing save just reads the list again at the current waybill.
    if (!ds.editing()) {
        MakeO_PAVADZSQL(Dati->TekosaPavadzime(), true);
        return;
    }
    const bool jauna = ds.state() == db::DataSet::State::Insert;
    // Taken before the save, since the row is posted there and its state and position may differ
    // afterwards. jauna in particular could no longer be recognised.
    const int nodala = ds.field(u"ISNODALA").asInt(), agents = ds.field(u"ISAGENTS").asInt(),
              masina = ds.field(u"ISMASINA").asInt();
    const QString serija = ds.field(u"PZ_SERIJA").asString(), darijums = ds.field(u"INTRA_DARV").asString();
    const QDate datums = ds.field(u"DATUMS").asDate();
    const int klients = ds.field(u"ISKLIENT").asInt();
    qint64 isn = 0;
    try {
        isn =
            Dati->SaglabatGalvu(Sesija, Sakums, Sesija.LietotajaVards, Sesija.VARZEMMINCEN, numuraJautajums);
    } catch (const core::Error& e) {
        // A failed new header is dropped if it is still open, while a failed edit stays open for
        // correction. ds.editing() is therefore tested again further down.
        if (jauna && ds.editing()) ds.cancelPending();
        MyErrorHandle(
            Sesija, QStringLiteral("TIzrakstisana::BtSaveClick"),
            TranslateLine(QStringLiteral("TIzrakstisana"), QStringLiteral("BtSaveClickM1"),
                          QStringLiteral("Nevarēju saglabāt datus, nav korekti aizpildīti visi lauki !!!")) +
                QLatin1Char(' ') + e.message());
        // a unit rolled back after its post leaves the list showing what was not stored
        if (!ds.editing()) MakeO_PAVADZSQL(Dati->TekosaPavadzime(), false);
        return;
    }
    // Reached after a successful save only, so a header that failed does not change what the next
    // one is offered.
    Iestatijumi.LastIsNodala = nodala;
    Iestatijumi.LastIsAgents = agents;
    Iestatijumi.LastIsMasina = masina;
    if (jauna) {
        // Series, kind of transaction and date are remembered for new waybills alone. Editing an
        // old one would otherwise bring its old series and date into the next new header.
        Iestatijumi.Serija = serija;
        Iestatijumi.SerijaSava = true;
        Iestatijumi.DarijumaVeids = darijums;
        PedejaisDatums = datums;
        SaglabatIestatijumus();
        SvertIebraucot(klients);
    }
    // The list may move its filter here, as parlikt is true, so that the saved waybill can be
    // shown.
    MakeO_PAVADZSQL(isn, true);
    IestatitPavadzimesPogas();
    // a weighing in progress keeps the list; otherwise a new waybill goes on to its first line
    if (jauna && !IrSvaraFails(LasitSvaruIestatijumus())) {
        // Changing the tab runs ZovadeShow through currentChanged, which opens the lines of this
        // waybill. Just then can BtNewPRClick start a line in them.
        Lappuses->setCurrentWidget(Zovade);
        BtNewPRClick();
        return;
    }
    grdO_PAVOUT->setFocus();
}

// Deletes the marked waybills or, with none marked, the current one. "No" is the preset answer, so
// a stray Enter deletes nothing.
void TIzrakstisana::BtDeleteClick() {
    const std::vector<qint64> atslegas = grdO_PAVOUT->markedOrCurrentKeys();
    if (atslegas.empty()) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                                     QStringLiteral("Nav datu, ko dzēst !!!")));
        return;
    }
    if (ui::msg().ask(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")),
                      {}, ui::Yes | ui::No, ui::No) != ui::Yes) {
        IestatitPavadzimesPogas();
        return;
    }
    // The keys are collected before the question, so the waybills deleted are those marked when
    // the button was pressed. Messages from the deletion are shown as they come, and the list is
    // read again afterwards even if some waybills were refused.
    DzestPavadzimes(*Sesija.ZOVADE_DB, Sesija, atslegas, [](const QString& z) { ui::msg().show(z); });
    MakeO_PAVADZSQL(0, false);
    IestatitPavadzimesPogas();
}

// Copies the client's terms into the open header: discount, due date, payment kind, agent, costs,
// addresses and vehicle. ISKLIENT and DATUMS must be set first, as the terms are read by them.
// rezims 1 is a choice from the list and 2 an entered code, for which ShIdKodsExit has done its
// own card test.
void TIzrakstisana::GetKlientKlasDati(int rezims) {
    db::DataSet& ds = Dati->O_PAVADZ;
    const KlientaNoteikumi n = LasitKlientaNoteikumus(*Sesija.ZOVADE_DB, ds.field(u"ISKLIENT").asInt(),
                                                      ds.field(u"DATUMS").asDate(), Sesija.DEF_PVN);
    if (rezims == 1 && n.TikaiKarte) {
        ui::msg().show(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("GetKlientKlasDati1"),
                                     QStringLiteral("Klients jāizvēlas ar klienta kartes palīdzību !!!")));
        // A card-only client picked from the list is taken out of the header again, and none of
        // its terms are copied.
        ds.field(u"ISKLIENT").setValue(1);
        return;
    }
    const auto liec = [&](const char* f, const db::Value& v) {
        ds.field(QString::fromLatin1(f)).setValue(v);
    };
    shPircejs->setText(n.Nosaukums);
    shVeikaluTikls->setText(n.Tikls);
    liec("PIECENOJ", n.Atlaide);
    liec("KLIENTS_BONUSS", n.Bonuss);
    liec("APM_LIDZ", n.ApmLidz.isValid() ? db::Value(QDateTime(n.ApmLidz, QTime())) : db::Value());
    liec("ISAPMAKSVEIDS", n.ApmaksasVeids);
    // A client without a bank leaves the bank already in the header, whereas the terms above
    // replace what was there, even with 0.
    if (n.Banka != 0) liec("BANK_NR", n.Banka);
    SanemejuPersonas = n.SanemPersonas;
    liec("PZSANEMPERS", n.SanemPersonas.value(0));
    // Keys of 1 and below are not taken as an agent, so the one proposed for the waybill stays.
    // The bonus per cent is copied along because it belongs to the agent. The vehicle below
    // follows the same rule.
    if (n.Agents > 1) {
        liec("ISAGENTS", n.Agents);
        shAgents->setText(
            GetNotUseString(Sesija, QStringLiteral("N_AGENTS"), n.Agents, QStringLiteral("GNOS")));
        liec("AGENTS_BONUSS",
             GetNotUseFloat(Sesija, QStringLiteral("N_AGENTS"), n.Agents, QStringLiteral("BONUSA_PROC")));
    }
    liec("CITAS_IZM", n.CitasIzm);
    liec("CITAS_18", n.Citas18);
    liec("CITAS2_IZM", n.Citas2Izm);
    liec("CITAS2_18", n.Citas2_18);
    if (n.Nelegaliz) liec("NELEGALIZ", QStringLiteral("T"));
    {
        // clear and addItems change the current text. Without the blocker each change would run
        // the handler from the constructor and overwrite ADRESEFREE in the open row.
        const QSignalBlocker b(cmbAdreseFree);
        cmbAdreseFree->clear();
        cmbAdreseFree->addItems(n.Adreses);
        // The client's first address is proposed for new waybills only. An edited one keeps its
        // stored address, which is then shown even if it is not in the list.
        if (ds.state() == db::DataSet::State::Insert && !n.Adreses.isEmpty())
            liec("ADRESEFREE", n.Adreses.first());
        cmbAdreseFree->setCurrentText(ds.field(u"ADRESEFREE").asString());
    }
    liec("QUIVOTIPS", n.QuivoTips);
    liec("QUIVOPAMATS", n.QuivoPamats);
    if (n.Masina > 1) {
        liec("ISMASINA", n.Masina);
        shMasina->setText(AutoTeksts(*Sesija.ZOVADE_DB, n.Masina));
    }
    // A client without a payment term gives an invalid date, whose text is empty.
    APM_LIDZ->setText(n.ApmLidz.toString(QStringLiteral("dd.MM.yyyy")));
    // setText clears the modified mark, so BtSaveClick does not take this for a discount typed by
    // the clerk.
    pzPIECENOJ->setText(QString::number(n.Atlaide));
    CitasIzmaksas->Radit();
    Dati->AtvertStrukturvienibas(ds.field(u"ISKLIENT").asInt64());
}

void TIzrakstisana::btPircejsClick() {
    db::DataSet& ds = Dati->O_PAVADZ;
    if (!ds.editing()) return;
    const int k = PickKey(Window("n_klientSaraksts"), this, ds.field(u"ISKLIENT").asInt());
    // closing the list without a choice keeps the client and copies its terms again
    if (k > 0) ds.field(u"ISKLIENT").setValue(k);
    GetKlientKlasDati(1);
}

// Escape gives up the line or waybill being entered before it closes the register.
bool TIzrakstisana::cancelEntry() {
    // False means that nothing was being entered, so Escape may go on to close the window; true
    // means it has been used up here.
    if (!Dati || (!Dati->O_PRECE.editing() && !Dati->O_PAVADZ.editing())) return false;
    Dati->O_PRECE.cancelPending();
    Dati->O_PAVADZ.cancelPending();
    IestatitPavadzimesPogas();
    IestatitRinduPogas();
    return true;
}

// Finds the buyer by the typed or scanned code. A code that is not found leaves the client as it
// was, with the code still in the field for correction. An empty field does nothing, so passing
// through it does not clear the client.
void TIzrakstisana::ShIdKodsExit() {
    db::DataSet& ds = Dati->O_PAVADZ;
    if (!ds.editing() || ShIdKods->text().isEmpty()) return;
    const KodaKlients k = KlientsPecKoda(*Sesija.ZOVADE_DB, ShIdKods->text());
    if (k.Klients <= 0) {
        ui::msg().show(TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("ShIdKodsExit2"),
                                     QStringLiteral("Klients nav atrasts !!!")));
        return;
    }
    // only a typing-speed test: it tells a reader's burst from a person, it is no control
    if (k.TikaiKarte && (!m_idKodaSakums.isValid() || m_idKodaSakums.elapsed() > KartesIevadesMs)) {
        ui::msg().show(
            TranslateLine(QStringLiteral("Pasutijumi"), QStringLiteral("ShIdKodsExit1"),
                          QStringLiteral("Klientu drīkst izvēlēties tikai ar magnētisko karti \n(koda "
                                         "ievadīšana ar roku nav pieļaujama) !!!")));
        ShIdKods->clear();
        return;
    }
    // The key has to be in the row before the call, which reads the client from there. Mode 2
    // leaves out the test for list choices, since the card was checked above.
    ds.field(u"ISKLIENT").setValue(k.Klients);
    GetKlientKlasDati(2);
}

void TIzrakstisana::BtNodalaClick() {
    db::DataSet& ds = Dati->O_PAVADZ;
    if (!ds.editing()) return;
    const int k = ramis::IzveletiesNodalu(this, Sesija, ds.field(u"ISNODALA").asInt());
    if (k == 0) return;
    ds.field(u"ISNODALA").setValue(k);
    // Sets the reverse-charge mark by the department, so it must follow the new ISNODALA; the
    // other way round it would still judge the old one.
    Dati->IestatitPVNReverssNoNodalas();
    shNodala->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
}

void TIzrakstisana::BtAgentsClick() {
    db::DataSet& ds = Dati->O_PAVADZ;
    if (!ds.editing()) return;
    const int k = PickKey(Window("AgentiSar"), this, ds.field(u"ISAGENTS").asInt());
    if (k <= 0) return;
    ds.field(u"ISAGENTS").setValue(k);
    shAgents->setText(GetNotUseString(Sesija, QStringLiteral("N_AGENTS"), k, QStringLiteral("GNOS")));
    // The agent's per cent is written into the waybill itself, so agent and bonus have to be
    // changed together.
    ds.field(u"AGENTS_BONUSS")
        .setValue(GetNotUseFloat(Sesija, QStringLiteral("N_AGENTS"), k, QStringLiteral("BONUSA_PROC")));
}

void TIzrakstisana::btSoferisClick() {
    db::DataSet& ds = Dati->O_PAVADZ;
    if (!ds.editing()) return;
    const int k =
        PickKey(Window("Klasifikators"), this, ds.field(u"ISMASINA").asInt(), QStringLiteral("N_MASINA"));
    // No choice or a key below 1 keeps the present vehicle. The text comes from AutoTeksts, the
    // same function that shows it when the list is scrolled, so both look alike.
    if (k <= 0) return;
    ds.field(u"ISMASINA").setValue(k);
    shMasina->setText(AutoTeksts(*Sesija.ZOVADE_DB, k));
}

// Checks the typed date, stores it in the row and moves the due date along with it. It runs
// whenever the focus leaves the field, so it does nothing while no header is open.
void TIzrakstisana::edDatumsExit() {
    db::DataSet& ds = Dati->O_PAVADZ;
    if (!ds.editing()) return;
    const QString teksts = edDatums->text().trimmed();
    const QDate d = core::parseDate(teksts);
    if (!d.isValid()) {
        // an empty date is left to the header check; one that cannot be read gives the stored date back
        if (teksts.isEmpty()) return;
        edDatums->setText(ds.field(u"DATUMS").asDate().toString(QStringLiteral("dd.MM.yyyy")));
        ui::msg().show(TranslateLine(QStringLiteral("Izrakstisana"), QStringLiteral("NavDatums1"),
                                     QStringLiteral("Laukā \"Datums\" nav derīgs datums: %1"), {teksts}));
        return;
    }
    // "1.2.2026" shows as the system writes dates
    if (teksts != core::dateText(d)) edDatums->setText(core::dateText(d));
    ds.field(u"DATUMS").setValue(d.startOfDay());
    const int konsign = int(GetNotUseFloat(Sesija, QStringLiteral("N_KLIENT"), ds.field(u"ISKLIENT").asInt(),
                                           QStringLiteral("KONSIGN")));
    // A null or a date up to 30.12.1899 counts as no due date and is passed on as an invalid
    // QDate.
    const db::Value bija = ds.field(u"APM_LIDZ").value();
    const QDate apm =
        bija.isNull() || bija.toDateTime().date() <= QDate(1899, 12, 30) ? QDate() : bija.toDateTime().date();
    const QDate jauns = ApmaksasTermins(d, apm, konsign);
    // The due date is written when a valid one results and it differs from the present one, so a
    // term set earlier is not emptied by a result without a date.
    if (jauns.isValid() && jauns != apm) {
        ds.field(u"APM_LIDZ").setValue(jauns.startOfDay());
        APM_LIDZ->setText(jauns.toString(QStringLiteral("dd.MM.yyyy")));
    }
}

// Remembers the typed number as the starting point for the next one. Text from which no number can
// be taken leaves the old value.
void TIzrakstisana::NR_PAVADZExit() {
    if (const std::optional<int> n = TekPZNrNoNumura(NR_PAVADZ->text())) Iestatijumi.TekPZNr = *n;
}

// Brings fields and buttons in line with the state of the header. Called after each change of that
// state and harmless to repeat, it may also run while Dati is still null.
void TIzrakstisana::IestatitPavadzimesPogas() {
    if (!Dati) return;
    // the header's typed fields are open only while it is edited or inserted
    for (QLineEdit* e : {NR_PAVADZ, PZ_SERIJA, edDatums, ShIdKods, pzPIECENOJ})
        e->setReadOnly(!Dati->O_PAVADZ.editing());
    // a discount typed for an edit that was given up is not kept for the next one
    if (!Dati->O_PAVADZ.editing() && pzPIECENOJ->isModified())
        pzPIECENOJ->setText(Dati->O_PAVADZ.active() && Dati->O_PAVADZ.row() >= 0
                                ? Dati->O_PAVADZ.field(u"PIECENOJ").displayText()
                                : QString());
    CitasIzmaksas->Radit();
    // An empty argument asks for the ordinary price right. The line entry can ask again for a
    // service.
    AtlautCenasLabosanu(QString());
    PoguStavoklis s = PavadzimesPogas(Tiesibas, Dati->O_PAVADZ.state(), Dati->PavadzimeEksporteta());
    // the further data window shows the current waybill; it takes input only while it is edited
    s[QStringLiteral("BtInfo")] = Dati->O_PAVADZ.active() && Dati->O_PAVADZ.row() >= 0;
    iestatitDarbibas(s);
}

// Does the same for the lines. The waybill's currency and whether it was exported count as well,
// so the header has to be at the right row first.
void TIzrakstisana::IestatitRinduPogas() {
    if (!Dati) return;
    lbSpecCena->hide();
    QString valuta;
    if (Dati->O_PAVADZ.active() && Dati->O_PAVADZ.row() >= 0)
        valuta = Dati->O_PAVADZ.field(u"PAVADZ_VAL").asString();
    // A closed line set is treated like one that is merely being viewed, so its fields stay
    // locked.
    const db::DataSet::State st = Dati->O_PRECE.active() ? Dati->O_PRECE.state() : db::DataSet::State::Browse;
    iestatitDarbibas(RinduPogas(Tiesibas, st, Dati->PavadzimeEksporteta(), valuta));
    for (QLineEdit* e :
         {EdArtikuls, shPrece, DAUDZUMS, NOSUT_DAUDZ, BONUS_SUM, NODOKLIS, PRECKOMENT, PIECENOJ})
        e->setReadOnly(st == db::DataSet::State::Browse);
    // The mark-up is shown for a new line if the option is on and the user may see purchase
    // prices. It is hidden again when viewing; editing an old line leaves the label as it was.
    if (st == db::DataSet::State::Insert && Darbiba(QStringLiteral("UzcenojumaProcents"))->isChecked() &&
        !Sesija.NERADITIEPCENU) {
        lbUzcenojums->clear();
        lbUzcenojums->show();
    } else if (st == db::DataSet::State::Browse) {
        lbUzcenojums->hide();
    }
    st == db::DataSet::State::Browse ? AizvertPasutijumuStatusu(*this) : RaditPasutijumuStatusu(*this);
    // Stock figures belong to the goods last looked up, so they are emptied and not left standing
    // beside another line.
    shAtlikums1->clear();
    shAtlikumsKop->clear();
}

// Services, marked "T", need right 11 of group 18 and other goods right 6. A line with a 3D place
// above 1 may have its price changed without either.
void TIzrakstisana::AtlautCenasLabosanu(const QString& pakalpoj) {
    bool var = pakalpoj == QLatin1String("T") ? IrTiesibas(Sesija, QStringLiteral("18"), 11)
                                              : IrTiesibas(Sesija, QStringLiteral("18"), 6);
    if (Dati && Dati->O_PRECE.active() && Dati->O_PRECE.row() >= 0 &&
        Dati->O_PRECE.field(u"IS3DVIETA").asInt() > 1)
        var = true;
    CenuIzvele->setEditable(var);
    PIECENOJ->setEnabled(var);
}

// Fills the header fields from the current row, or empties them if the list has no rows. It
// overwrites typed text, so it must not run while a header is open; activated checks for that.
void TIzrakstisana::BrowO_PAVADZAfterScroll() {
    if (!Dati || !Dati->O_PAVADZ.active()) return;
    db::DataSet& ds = Dati->O_PAVADZ;
    const bool ir = ds.row() >= 0;
    const auto t = [&](const char* f) {
        return ir ? ds.field(QString::fromLatin1(f)).displayText() : QString();
    };
    edDatums->setText(t("DATUMS"));
    NR_PAVADZ->setText(t("NR_PAVADZ"));
    PZ_SERIJA->setText(t("PZ_SERIJA"));
    APM_LIDZ->setText(t("APM_LIDZ"));
    pzPIECENOJ->setText(t("PIECENOJ"));
    shPircejs->setText(t("KLIENTS"));
    ShIdKods->setText(t("IDKODS"));
    shNodala->setText(t("NODALA"));
    shAgents->setText(t("AGENTS"));
    shVeikaluTikls->setText(t("TIKLS"));
    shMasina->setText(ir ? AutoTeksts(*Sesija.ZOVADE_DB, ds.field(u"ISMASINA").asInt()) : QString());
    StatusaKomentars->setText(t("KLKOMENT"));
    // Key 0 leaves the subdivisions empty when there is no waybill.
    Dati->AtvertStrukturvienibas(ir ? ds.field(u"ISKLIENT").asInt64() : 0);
    IestatitPavadzimesPogas();
}

void TIzrakstisana::O_PRECEAfterScroll() {
    if (!Dati || !Dati->O_PRECE.active()) return;
    db::DataSet& ds = Dati->O_PRECE;
    const bool ir = ds.row() >= 0;
    shPrece->setText(ir ? ds.field(u"PRECE").asString() : QString());
    EdArtikuls->setText(ir ? ds.field(u"ARTIKULS").asString() : QString());
    PIECENOJ->setText(ir ? ds.field(u"PIECENOJ").displayText() : QString());
    VARAIZVIETOT->setChecked(ir && ds.field(u"VARAIZVIETOT").asString().trimmed() == QLatin1String("T"));
    // a saved line shows its own quantity, not what the last new line proposed
    RaditRindasSkaitlus();
    // These are cleared before the early return, so with no line left nothing of the previous one
    // stays visible.
    CenuIzvele->clear();
    shValutCena->clear();
    sh3DVieta->clear();
    shPrecAgents->clear();
    if (!ir) return;
    const double cena = ds.field(u"CENA").asDouble();
    const double nod = ds.field(u"NODOKLIS").asDouble();
    // CENA is stored without VAT. With a price of 10 and a rate of 21 the box shows 12.1, or 10
    // when "Cena ir bez PVN" is ticked.
    const double radit = chkBezPVN->isChecked() ? cena : cena * (1 + nod / 100);
    CenuIzvele->addItem(QLocale().toString(radit, 'g', 15));
    CenuIzvele->setCurrentIndex(0);
    shPrecAgents->setText(GetNotUseString(Sesija, QStringLiteral("N_AGENTS"),
                                          ds.field(u"ISPRECAGENTS").asInt(), QStringLiteral("GNOS")));
    const int vieta = ds.field(u"IS3DVIETA").asInt();
    if (vieta >= 2)
        sh3DVieta->setText(
            GetNotUseString(Sesija, QStringLiteral("N_DEPART"), vieta, QStringLiteral("GNOS")));
    const QString val = Dati->RinduValuta();
    if (!val.isEmpty() && val.toUpper() != QLatin1String("EUR") && Dati->O_PAVADZ.active() &&
        Dati->O_PAVADZ.row() >= 0) {
        double kurss = Dati->O_PAVADZ.field(u"VAL_KURSS").asDouble();
        // The waybill's own rate goes first, and the rate of its date is used if none is stored. A
        // rate of 0 would divide by zero and 1 converts nothing, so neither shows a value. Price
        // 10 with 21 per cent at rate 1.1 gives 12.1 / 1.1 = 11.0000000.
        if (kurss <= 0) kurss = ValutasKurss(Sesija, val, Dati->O_PAVADZ.field(u"DATUMS").asDate());
        if (kurss != 0 && kurss != 1)
            shValutCena->setText(QString::asprintf("%15.7f", cena * (1 + nod / 100) / kurss));
    }
}

// Opens the lines page for the current waybill. The key is stored first, because
// AtvertPavadzimesRindas reads the lines by it, and the sums and fields follow once the lines are
// there.
void TIzrakstisana::ZovadeShow() {
    AtvertasPavadzimesISN = Dati->TekosaPavadzime();
    // The plain title is kept the first time only. Taking it again later would pick up the waybill
    // details added below, and the title would grow with each visit.
    if (SakumaVirsraksts.isEmpty()) SakumaVirsraksts = windowTitle();
    if (Dati->O_PAVADZ.row() >= 0)
        setWindowTitle(SakumaVirsraksts + QStringLiteral(" \\ ") +
                       Dati->O_PAVADZ.field(u"DATUMS").asDate().toString(QStringLiteral("dd.MM.yyyy")) +
                       QLatin1Char('-') + Dati->O_PAVADZ.field(u"NR_PAVADZ").asString() + QLatin1Char('-') +
                       Dati->O_PAVADZ.field(u"KLIENTS").asString());
    grdO_PRCOUT->setFocus();
    KlientaMaxParads = -1;
    AtvertPavadzimesRindas();
    IestatitRinduPogas();
    RaditPavadzimesSummas();
    O_PRECEAfterScroll();
    if (!KomentariIeladeti && Darbiba(QStringLiteral("ISIIZRKOMENTDROPDOWN"))->isChecked())
        ieladetKomentarus();
}

void TIzrakstisana::ieladetKomentarus() {
    // Set before the query, so the list is read at most once per window, even if the read fails.
    KomentariIeladeti = true;
    // the line comment drop-down belongs to the line entry; the list is read once for it
    db::Query q(Dati->conn(),
                QStringLiteral("SELECT PRECKOMENT FROM O_PRCOUT GROUP BY PRECKOMENT ORDER BY PRECKOMENT"));
    QStringList k;
    for (q.open(); !q.eof(); q.next())
        if (!q.field(0).asString().isEmpty()) k << q.field(0).asString();
    // Kept as a dynamic property of the window, so code that fills a comment box finds it under
    // the name "Komentari".
    setProperty("Komentari", k);
}

void TIzrakstisana::PavadzimesShow() {
    AizvertPasutijumuStatusu(*this);
}

void TIzrakstisana::RaditCekuKlientu() {
    // The action is found by its Latvian caption, from which its name was made, although the
    // visible text is replaced here by one with the client's name.
    if (QAction* x = Darbiba(IzvelnesVards(QStringLiteral("Čekus veidot uz klientu :"))))
        x->setText(TranslateLine(objectName(), QStringLiteral("CekiKlientam1"),
                                 QStringLiteral("Čekus veidot uz klientu : %1"),
                                 {GetNotUseString(Sesija, QStringLiteral("N_KLIENT"),
                                                  Iestatijumi.KasesKlients, QStringLiteral("GNOS"))}));
}

// One configuration dialog serves two purposes: with true it is opened for editing, with false it
// just adds the user's stored entries to the menu. Menu and column are set on each call, before
// either use.
void TIzrakstisana::lietotajaIzvelne(bool radit) {
    TIzvelnesKonfig* k = RaditIzvelnesKonfig(this, *Sesija.ZOVADE_DB, Sesija.LietotajaVards);
    k->Izvelne = Izvelne;
    k->Kolonna = QStringLiteral("MENU_O_PAVOUT");
    if (radit)
        k->showModal(this);
    else
        k->IeladetManasIzvelnes();
}

void TIzrakstisana::BtFiltrsClick() {
    Filtrs->showModal(this);
    // A changed filter gives a different list, in which the old page number has no meaning, so
    // reading starts from page 1.
    SarakstaLapa = 1;
    MakeO_PAVADZSQL(Dati->TekosaPavadzime(), false);
}

// The search works on the same Dati and may have moved the current row, so the header fields are
// filled again afterwards.
void TIzrakstisana::BtMekletClick() {
    Meklet->showModal(this);
    grdO_PAVOUT->setFocus();
    BrowO_PAVADZAfterScroll();
}

void TIzrakstisana::Summuinformcijaslogs1Click() {
    // Created at first use and kept for the next one. The window is its parent and deletes it,
    // while the pointer to Dati is lent and not owned.
    if (!SummuInfo) SummuInfo = new TIzrakstSummuInfo(this, Dati.get());
    SummuInfo->showModal(this);
}

void TIzrakstisana::btGramatotClick() {
    if (!PrecGramat) PrecGramat = new TIzrPrecGramat(this, Dati.get());
    PrecGramat->showModal(this);
}

// Only the step back is limited here. The step forward is limited by the state of its button,
// which is on while the page is known to be full.
void TIzrakstisana::LapaNakosa(int solis) {
    if (solis < 0 && SarakstaLapa <= 1) return;
    SarakstaLapa += solis;
    MakeO_PAVADZSQL(Dati->TekosaPavadzime(), false);
}

void TIzrakstisana::IezimetVisas(ui::Grid* g) {
    db::DataSet* ds = g->dataSet();
    if (!ds || !ds->active()) return;
    const int bija = ds->row();
    g->markAll();
    // The current row from before the marking is set again, so the user stays where he was. With
    // no current row there is nothing to restore.
    if (bija >= 0) ds->setRow(bija);
}

// Applies the user's rights to the menu each time the window becomes active. Most entries below
// are switched off when a right is missing and otherwise left alone, so a state set elsewhere is
// not overridden.
void TIzrakstisana::activated() {
    // Finds an entry by its Latvian caption and enables it if both the right and a handler are
    // there.
    const auto atlaut = [this](const QString& teksts, bool var) {
        if (QAction* x = Darbiba(IzvelnesVards(teksts))) x->setEnabled(var && x->property("gatavs").toBool());
    };
    atlaut(QStringLiteral("Dot pavadzīmei atlaidi no saraksta"), Tiesibas.VarLabot);
    atlaut(QStringLiteral("Izrakstīt pavadzīmes no atmiņas"), Tiesibas.VarJaunu);
    atlaut(QStringLiteral("Automātiskie rēķini ar summas sadalīšanu"), Tiesibas.VarJaunu);
    atlaut(QStringLiteral("Automātiskā rēķinu izrakstīšana"), Tiesibas.VarJaunu);
    atlaut(QStringLiteral("Automātiskie rēķini no klientu sagatavju tabulas"), Tiesibas.VarJaunu);
    if (!Tiesibas.VarLabot) atlaut(QStringLiteral("Sadalīt ierakstus uz 1 gab"), false);
    // clearing the checked quantities and a receipt (which locks its waybill) change the waybill
    if (!Tiesibas.VarLabot)
        for (const char* k : {"Attīrīt pārbaudes daudzumu", "Drukāt čeku", "Veidot čeku nodaļas katalogā"})
            atlaut(QString::fromUtf8(k), false);
    if (!Tiesibas.VarParvietot) atlaut(QStringLiteral("Pārvietot visu pavadzīmi"), false);
    if (!Tiesibas.VarAtgriezt) atlaut(QStringLiteral("Atgriezt visu pavadzīmi"), false);
    if (!Tiesibas.VarSanemt) atlaut(QStringLiteral("Saņemt iezīmētās pavadzīmes"), false);
    if (!Tiesibas.VarInventarizet)
        atlaut(QStringLiteral("Izveidot Inventarizācijas aktu no šīs pavadzīmes"), false);
    if (SakumaVirsraksts.isEmpty()) SakumaVirsraksts = windowTitle();
    if (!Tiesibas.VarApmaksat) atlaut(QStringLiteral("Apmaksāt pavadzīmi"), false);
    atlaut(QStringLiteral("Summu informācijas logs"), Tiesibas.VarSummas);
    // Coming back to the window does not read the list again; that happens just when it is closed.
    // The same holds for the lines below, if their page is in front.
    if (!Dati->O_PAVADZ.active()) MakeO_PAVADZSQL(0, false);
    if (Lappuses->currentWidget() == Zovade && !Dati->O_PRECE.active()) AtvertPavadzimesRindas();
    if (!Tiesibas.VarJaunu) {
        atlaut(QStringLiteral("Taras reģistrācija"), false);
        atlaut(QStringLiteral("Sadalīt pavadzīmi reversā PVN likmēs"), false);
        atlaut(QStringLiteral("Kopēt iezīmētās uz tekošo pavadzīmi"), false);
        // these add lines or waybills and nothing else
        atlaut(QStringLiteral("No pasūtījumiem summāri"), false);
        atlaut(QStringLiteral("Preču Imports no XLS faila vienā pavadzīmē"), false);
        atlaut(QStringLiteral("Preču Imports no XLS faila ar dalījumu par klientiem un pavadzīmēm"), false);
    }
    // a header being entered keeps what the clerk picked on screen: coming back from a picker
    // must not refill the panel from the row, whose joined names are not read yet
    if (Dati->O_PAVADZ.editing())
        IestatitPavadzimesPogas();
    else
        BrowO_PAVADZAfterScroll();
}

// The button states are set again on showing, and the order status window, which PavadzimesShow
// closes on leaving the lines, gets its chance to appear.
void TIzrakstisana::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    IestatitPavadzimesPogas();
    RaditPasutijumuStatusu(*this);
}

TIzrakstisana* GetIzrakstisana(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(izRegistrs, owner, dati);
}

void AtjaunotAtvertoIzrakstisanu() {
    // Does nothing if the register was never opened, is hidden, or has a header open, since a new
    // read would take the row away from under the clerk's entry. Otherwise the list is read with
    // the same waybill kept.
    if (!izRegistrs || !izRegistrs->isVisible() || izRegistrs->Dati->O_PAVADZ.editing()) return;
    izRegistrs->MakeO_PAVADZSQL(izRegistrs->Dati->TekosaPavadzime(), false);
}
