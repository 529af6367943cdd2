/*
 * Runs the register of stock-count acts on three tabs: the acts, the lines of one act and its 3D
 * places. Moving in a grid fills the fields above it through the scroll hooks; New and Edit put
 * the header or line into an entry state in which the hooks leave those fields alone. Saving
 * checks the fields, hands them to the act's data code and rereads the grid. AktivaisAkts, taken
 * when another tab is opened, ties lines and places to their act. A change of state must be
 * followed by the calls that enable fields and buttons.
 */
#include "documents/atlikumi/AtlikumiForm.h"
#include "common/data/Accessors.h"
#include "common/data/DarbaSledzene.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/ObligatieLauki.h"
#include "common/logi/TulkotLogu.h"
#include "common/logi/VirsrakstuKartosana.h"
#include "common/numbering/SakumaNumurs.h"
#include "documents/atlikumi/ArtikulaDekodeForm.h"
#include "documents/atlikumi/AtlikumiFiltrsForm.h"
#include "documents/atlikumi/AtlikumiMekletForm.h"
#include "documents/ramis/DokumentaLogs.h"
#include "documents/ramis/NodalasIzvele.h"
#include "platform/core/Clock.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include "sesija/Vaicajumi.h"
#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The one open register window, or null. GetAtlikumi passes it to getOrCreate, and the destructor
// clears it, so that a later call does not get a destroyed window.
TAtlikumi* Atlikumi = nullptr;

using namespace atlikumi;

namespace {

const QString kOrderAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\AtlikumiOrder");

// Makes a named button and adds it to the layout. Auto-default is off because in a Qt dialog Enter
// would otherwise press such a button, while in this window Enter moves between the fields or
// saves.
QPushButton* afPoga(QWidget* p, QBoxLayout* l, const char* vards, const char* teksts) {
    auto* b = new QPushButton(QString::fromUtf8(teksts), p);
    b->setObjectName(QString::fromLatin1(vards));
    b->setAutoDefault(false);
    l->addWidget(b);
    return b;
}

// Three decimals with a point, whatever the system's locale: 2.5 becomes "2.500". The display
// format of the lines grid has three decimals as well.
QString afSkaitlis(double v) {
    return QString::number(v, 'f', 3);
}

double afLasitSkaitli(const QString& t) {
    return core::parseNumber(t.trimmed()).value_or(0);
}

} // namespace

TAtlikumi* GetAtlikumi(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(Atlikumi, owner, dati);
}

// The order of the steps matters. The data module comes before the grids that bind to it, the
// menus before the registry values that tick their options, and the permitted departments and the
// filter before the list is first opened. The rights are read before the buttons are set at the
// end.
TAtlikumi::TAtlikumi(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("Atlikumi")), Sesija(dati) {
    keepOwnSize();
    setWindowTitle(QStringLiteral("Preču atlikumu registrācija"));
    m_dati = std::make_unique<TAtlikumiDati>(*Sesija.ZOVADE_DB);
    veidotLogu();
    veidotIzvelni();
    TranslateForm(this);
    resize(1000, 680);
    // Comes after the default size, so that a stored size replaces it.
    lasitRegistru();
    AtlautasNodalas = Sesija.LietotajaNodalas;
    IeladetPrefiksaIestatijumus();
    m_filtrs = new TAtlikumiFiltrs(this, Sesija);
    m_meklet = new TAtlikumiMeklet(this, Sesija, m_dati->O_PRATL_PAV);
    // Moving in the lists from here on refreshes the fields. The hook of the place rows is set in
    // veidotLogu together with its grid.
    m_dati->O_PRATL_PAV.afterScroll = [this](db::DataSet&) { aktsPaskrullets(); };
    m_dati->O_PRATL_PRC.afterScroll = [this](db::DataSet&) { rindaPaskrulleta(); };
    TiesibasLabot = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Inventarizacija, Darbiba::Labot);
    TiesibasJauns = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Inventarizacija, Darbiba::Jauns);
    TiesibasDzest = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Inventarizacija, Darbiba::Dzest);
    TiesibasAtgriezt = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Atgriezsana, Darbiba::Jauns);
    TiesibasPardot = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    // 0 asks for no particular act, and false leaves the filter where the user had it.
    if (!m_dati->O_PRATL_PAV.active()) MakeO_PRATL_PAVSQL(0, false);
    IeladetGridSetup(grdO_PRATL_PAV);
    IeladetGridSetup(grdO_PRATL_PRC);
    UzstaditFontu(this);
    IestatitAktuPogas();
    IestatitRinduPogas();
    Iestatit3DPogas();
}

// The hooks hold a pointer to this window, while the grids are child widgets that Qt destroys
// after this body has run. They are cleared first, so that closing data sets or losing focus does
// not call into a window already half destroyed.
TAtlikumi::~TAtlikumi() {
    m_dati->O_PRATL_PAV.afterScroll = nullptr;
    m_dati->O_PRATL_PRC.afterScroll = nullptr;
    m_dati->O_PRATL_3D.afterScroll = nullptr;
    for (ui::Grid* g : {grdO_PRATL_PAV, grdO_PRATL_PRC, grdVieta3D}) {
        if (g->dataModel()) g->dataModel()->headerHook = nullptr;
        g->titleClicked = nullptr;
        g->entered = nullptr;
    }
    // Saved while the widgets still exist: the options are read from the menu actions, the size
    // from the window and the column setup from the grids.
    rakstitRegistru();
    SaglabatGridSetup(grdO_PRATL_PAV);
    SaglabatGridSetup(grdO_PRATL_PRC);
    // Cleared just when it points at this window, so destroying another instance would leave the
    // registered one in place.
    if (Atlikumi == this) Atlikumi = nullptr;
}

// Builds the three tabs and connects their events. It runs before the menus are made, which is why
// the button methods test some of the menu actions for null. Fields and buttons start in the
// viewing state.
void TAtlikumi::veidotLogu() {
    auto* vis = new QVBoxLayout(this);
    Izvelne = new QMenuBar(this);
    Izvelne->setObjectName(QStringLiteral("MainMenu1"));
    vis->setMenuBar(Izvelne);
    Lapas = new QTabWidget(this);
    Lapas->setObjectName(QStringLiteral("Lapas"));
    vis->addWidget(Lapas);
    // takes the focus before a save, so the field being typed in finishes its text and exit
    btFokuss = new QPushButton(this);
    btFokuss->setObjectName(QStringLiteral("btFokuss"));
    btFokuss->setFixedSize(0, 0);
    btFokuss->setAutoDefault(false);

    // ---- acts
    tabAkti = new QWidget(Lapas);
    tabAkti->setObjectName(QStringLiteral("tabAkti"));
    Lapas->addTab(tabAkti, QStringLiteral("Inventarizācijas a&kti"));
    auto* av = new QVBoxLayout(tabAkti);
    auto* rinda = new QHBoxLayout;
    av->addLayout(rinda);
    BtNew = afPoga(tabAkti, rinda, "BtNew", "&Jauns");
    BtKopet = afPoga(tabAkti, rinda, "BtKopet", "&Kopēt");
    BtEdit = afPoga(tabAkti, rinda, "BtEdit", "&Labot");
    BtDelete = afPoga(tabAkti, rinda, "BtDelete", "&Dzēst");
    BtSave = afPoga(tabAkti, rinda, "BtSave", "&Saglabāt");
    btFiltrs = afPoga(tabAkti, rinda, "btFiltrs", "Atlasīt");
    btMeklet = afPoga(tabAkti, rinda, "btMeklet", "&Meklēt");
    btPrint = afPoga(tabAkti, rinda, "btPrint", "D&rukāt");
    btClose = afPoga(tabAkti, rinda, "btClose", "A&izvērt");
    rinda->addStretch();
    auto* galva = new QGridLayout;
    av->addLayout(galva);
    // a date that is no real day is refused on leaving the field, naming it
    ui::addFields(tabAkti, {{&EditNR_PAVADZ, "EditNR_PAVADZ"},
                            {&EditDATUMS, "EditDATUMS", ui::FieldKind::Date, "Inventarizācijas datums"}});
    EditNR_PAVADZ->setToolTip(QStringLiteral("Pavadzīmes numurs"));
    EditNR_PAVADZ->setMaxLength(15);
    EditDATUMS->setMaxLength(10);
    chkNEAPSTIPR = new QCheckBox(QStringLiteral("Inv.akts neapstiprināts"), tabAkti);
    chkNEAPSTIPR->setObjectName(QStringLiteral("chkNEAPSTIPR"));
    chkOPTIMIZETS = new QCheckBox(QStringLiteral("Inv.akts optimizēts"), tabAkti);
    chkOPTIMIZETS->setObjectName(QStringLiteral("chkOPTIMIZETS"));
    BtNodala = new QPushButton(QStringLiteral("&Nodaļa/Noliktava"), tabAkti);
    BtNodala->setObjectName(QStringLiteral("BtNodala"));
    BtNodala->setAutoDefault(false);
    ui::addFields(tabAkti, {{&shNodala, "shNodala", ui::FieldKind::Text, nullptr, nullptr, true},
                            {&shKopProc, "shKopProc"}});
    galva->addWidget(new QLabel(QStringLiteral("Inventarizācijas akta Nr."), tabAkti), 0, 0);
    galva->addWidget(EditNR_PAVADZ, 0, 1);
    galva->addWidget(new QLabel(QStringLiteral("Inventarizācijas datums"), tabAkti), 1, 0);
    galva->addWidget(EditDATUMS, 1, 1);
    galva->addWidget(chkNEAPSTIPR, 0, 2);
    galva->addWidget(chkOPTIMIZETS, 1, 2);
    galva->addWidget(BtNodala, 2, 0);
    galva->addWidget(shNodala, 2, 1, 1, 2);
    galva->addWidget(new QLabel(QStringLiteral("Kopēšanas %="), tabAkti), 0, 3);
    galva->addWidget(shKopProc, 0, 4);
    shKopProc->setText(QStringLiteral("100"));
    grdO_PRATL_PAV = new ui::Grid(tabAkti, QStringLiteral("grdO_PRATL_PAV"));
    grdO_PRATL_PAV->setMultiMark(true);
    grdO_PRATL_PAV->bind(m_dati->O_PRATL_PAV);
    // The names must be fields of the select in AtvertAktus, where NODALA is the alias of
    // N_DEPART.GNOS. AktuKolonnas has the same four names, so a sort on any of them can be turned
    // into SQL.
    grdO_PRATL_PAV->setColumns({{QStringLiteral("DATUMS"), QStringLiteral("Datums"), 90},
                                {QStringLiteral("NR_PAVADZ"), QStringLiteral("Inv.akta Nr."), 110},
                                {QStringLiteral("NODALA"), QStringLiteral("Nodaļa"), 220},
                                {QStringLiteral("ISN"), QStringLiteral("Iešējais Nr"), 90}});
    av->addWidget(grdO_PRATL_PAV, 1);

    // ---- lines
    tabZovade = new QWidget(Lapas);
    tabZovade->setObjectName(QStringLiteral("tabZovade"));
    Lapas->addTab(tabZovade, QStringLiteral("Ie&vadītās zovade"));
    auto* zv = new QVBoxLayout(tabZovade);
    auto* augsa = new QHBoxLayout;
    zv->addLayout(augsa);
    augsa->addWidget(new QLabel(QStringLiteral("Artikuls/nosaukums"), tabZovade));
    ui::addFields(tabZovade, {{&edAtraMeklesana, "edAtraMeklesana"}});
    edAtraMeklesana->setToolTip(QStringLiteral("Meklēšana notiek pēc ENTER taustiņa nospiešanas"));
    augsa->addWidget(edAtraMeklesana);
    btAtraMeklesana = afPoga(tabZovade, augsa, "btAtraMeklesana", "Meklēt");
    augsa->addWidget(new QLabel(QStringLiteral("3D kods"), tabZovade));
    ui::addFields(tabZovade, {{&ed3DKods, "ed3DKods"}});
    augsa->addWidget(ed3DKods);
    bt3DVieta = afPoga(tabZovade, augsa, "bt3DVieta", "3 D novietojums");
    ui::addFields(tabZovade, {{&sh3DVieta, "sh3DVieta", ui::FieldKind::Text, nullptr, nullptr, true}});
    augsa->addWidget(sh3DVieta);
    auto* pogas = new QHBoxLayout;
    zv->addLayout(pogas);
    BtNewPR = afPoga(tabZovade, pogas, "BtNewPR", "J&auns");
    BtEditPR = afPoga(tabZovade, pogas, "BtEditPR", "La&bot");
    BtDeletePR = afPoga(tabZovade, pogas, "BtDeletePR", "D&zēst");
    BtSavePR = afPoga(tabZovade, pogas, "BtSavePR", "&Saglabāt");
    btSertif = afPoga(tabZovade, pogas, "btSertif", "Sertifi&kāti");
    pogas->addStretch();
    auto* panelis = new QGridLayout;
    zv->addLayout(panelis);
    ui::addFields(tabZovade, {{&EdArtikuls, "EdArtikuls"},
                              {&DAUDZUMS, "DAUDZUMS"},
                              {&IEP_CENA, "IEP_CENA"},
                              {&PARD_CENA, "PARD_CENA"}});
    EdArtikuls->setToolTip(QStringLiteral("Zovade izvēle ar artikula palīdzību"));
    // a scanned barcode shows whole
    EdArtikuls->setMinimumWidth(EdArtikuls->fontMetrics().horizontalAdvance(QString(18, QLatin1Char('0'))));
    DAUDZUMS->setToolTip(QStringLiteral("Saņemtais daudzums"));
    IEP_CENA->setToolTip(QStringLiteral("Iepirkuma cena"));
    BtPrece = new QPushButton(QStringLiteral("Zovade nosaukums"), tabZovade);
    BtPrece->setObjectName(QStringLiteral("BtPrece"));
    BtPrece->setAutoDefault(false);
    ui::addFields(tabZovade, {{&shPrece, "shPrece", ui::FieldKind::Text, nullptr, nullptr, true}});
    btDarbinieks = new QPushButton(QStringLiteral("Darbinieks/Skeneris"), tabZovade);
    btDarbinieks->setObjectName(QStringLiteral("btDarbinieks"));
    btDarbinieks->setAutoDefault(false);
    ui::addFields(tabZovade, {{&shDarbinieks, "shDarbinieks", ui::FieldKind::Text, nullptr, nullptr, true}});
    panelis->addWidget(new QLabel(QStringLiteral("Artikuls"), tabZovade), 0, 0);
    panelis->addWidget(EdArtikuls, 0, 1);
    panelis->addWidget(BtPrece, 0, 2);
    panelis->addWidget(shPrece, 0, 3, 1, 3);
    panelis->addWidget(new QLabel(QStringLiteral("Atlikums :"), tabZovade), 1, 0);
    panelis->addWidget(DAUDZUMS, 1, 1);
    panelis->addWidget(new QLabel(QStringLiteral("Iep.cena bez PVN"), tabZovade), 1, 2);
    panelis->addWidget(IEP_CENA, 1, 3);
    panelis->addWidget(new QLabel(QStringLiteral("Pārdošanas cena ar PVN"), tabZovade), 1, 4);
    panelis->addWidget(PARD_CENA, 1, 5);
    panelis->addWidget(btDarbinieks, 2, 0);
    panelis->addWidget(shDarbinieks, 2, 1, 1, 2);
    grdO_PRATL_PRC = new ui::Grid(tabZovade, QStringLiteral("grdO_PRATL_PRC"));
    grdO_PRATL_PRC->setMultiMark(true);
    grdO_PRATL_PRC->bind(m_dati->O_PRATL_PRC);
    // These names match the select in AtvertRindas and the keys of RinduKolonnas. A column added
    // here without an entry in that table would show its data, but a click on its title would sort
    // by ISN, the default.
    grdO_PRATL_PRC->setColumns({{QStringLiteral("ARTIKULS"), QStringLiteral("Artikuls"), 110},
                                {QStringLiteral("GNOS"), QStringLiteral("Zovade nosaukums"), 220},
                                {QStringLiteral("DAUDZUMS"), QStringLiteral("Daudzums"), 80},
                                {QStringLiteral("IEP_CENA"), QStringLiteral("Iep.cena bez PVN"), 120},
                                {QStringLiteral("PARD_CENA"), QStringLiteral("Pārd.cena ar PVN"), 120},
                                {QStringLiteral("ARTIKULS2"), QStringLiteral("2. artikuls"), 90},
                                {QStringLiteral("AUTO_FLAG"), QStringLiteral("Auto aizpild."), 100},
                                {QStringLiteral("ISN"), QStringLiteral("Iekšējais Nr."), 100},
                                {QStringLiteral("AGENTS"), QStringLiteral("Darbinieks/Iekārta"), 140},
                                {QStringLiteral("SERTIFIKATS"), QStringLiteral("Sertifikāts"), 120}});
    zv->addWidget(grdO_PRATL_PRC, 1);
    // With this policy Qt does not open a menu itself but sends a signal, which veidotIzvelni
    // answers with PopupZovade.
    grdO_PRATL_PRC->setContextMenuPolicy(Qt::CustomContextMenu);

    // ---- 3D places and the staff who count them
    tab3D = new QWidget(Lapas);
    tab3D->setObjectName(QStringLiteral("tab3D_Vietas"));
    Lapas->addTab(tab3D, QStringLiteral("3D Vietas"));
    auto* dv = new QVBoxLayout(tab3D);
    auto* p3 = new QHBoxLayout;
    dv->addLayout(p3);
    spNew3D = afPoga(tab3D, p3, "spNew3D", "J&auns");
    spEdit3D = afPoga(tab3D, p3, "spEdit3D", "La&bot");
    spDelete3D = afPoga(tab3D, p3, "spDelete3D", "D&zēst");
    spSave3D = afPoga(tab3D, p3, "spSave3D", "&Saglabāt");
    spAutoAizpild3D = afPoga(tab3D, p3, "spAutoAizpild3D", "Aizpildīt automātiski");
    p3->addStretch();
    auto* l3 = new QGridLayout;
    dv->addLayout(l3);
    auto* rv = new QHBoxLayout;
    bt3D_Vietas_Vieta = afPoga(tab3D, rv, "bt3D_Vietas_Vieta", "3 D novietojums");
    l3->addLayout(rv, 0, 0);
    ui::addFields(tab3D,
                  {{&sh3DVietas_Vieta, "sh3DVietas_Vieta", ui::FieldKind::Text, nullptr, nullptr, true}});
    l3->addWidget(sh3DVietas_Vieta, 0, 1);
    auto* ra = new QHBoxLayout;
    btAgents = afPoga(tab3D, ra, "btAgents", "Darbinieks");
    l3->addLayout(ra, 1, 0);
    ui::addFields(tab3D, {{&shAgents, "shAgents", ui::FieldKind::Text, nullptr, nullptr, true}});
    l3->addWidget(shAgents, 1, 1);
    grdVieta3D = new ui::Grid(tab3D, QStringLiteral("grdVieta3D"));
    grdVieta3D->setMultiMark(true);
    grdVieta3D->bind(m_dati->O_PRATL_3D);
    grdVieta3D->setColumns({{QStringLiteral("NODALA"), QStringLiteral("3d vieta"), 220},
                            {QStringLiteral("AGENTS"), QStringLiteral("Darbinieks/Aģents"), 220},
                            {QStringLiteral("ISN"), QStringLiteral("Nr.pēc kārtas"), 100}});
    // a place with nothing counted yet is shown red
    grdVieta3D->textColour = [this](const db::DataSet& d, int rinda,
                                    const QString&) -> std::optional<QColor> {
        // No value leaves the grid's usual text colour. The set is looked up by the key of the
        // place, not by that of the row, so two employees on one place have the same colour.
        if (m_apstradatasVietas.count(d.value(rinda, u"IS3DVIETA").toInt())) return std::nullopt;
        return QColor(Qt::red);
    };
    grdVieta3D->setContextMenuPolicy(Qt::CustomContextMenu);
    dv->addWidget(grdVieta3D, 1);
    Popup3D = new QMenu(grdVieta3D);
    Popup3D->setObjectName(QStringLiteral("Popup3D"));
    MaintDarbiniekuAentunopirmieraksta1 =
        Popup3D->addAction(QStringLiteral("Mainīt Darbinieku/Aģentu no pirmā ieraksta"));
    MaintDarbiniekuAentunopirmieraksta1->setObjectName(QStringLiteral("MaintDarbiniekuAentunopirmieraksta1"));
    // For a scrolling widget Qt gives the position relative to the viewport, so it is mapped from
    // there and not from the grid; otherwise the menu would be off by the height of the titles.
    connect(grdVieta3D, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { Popup3D->popup(grdVieta3D->viewport()->mapToGlobal(p)); });

    // ---- events
    connect(BtNew, &QPushButton::clicked, this, [this] { BtNewClick(); });
    connect(BtEdit, &QPushButton::clicked, this, [this] { BtEditClick(); });
    connect(BtSave, &QPushButton::clicked, this, [this] { BtSaveClick(); });
    connect(BtDelete, &QPushButton::clicked, this, [this] { BtDeleteClick(); });
    connect(BtKopet, &QPushButton::clicked, this, [this] { BtKopetClick(); });
    connect(btPrint, &QPushButton::clicked, this, [this] { DrukatAktu(false, false); });
    connect(BtNodala, &QPushButton::clicked, this, [this] { BtNodalaClick(); });
    connect(btFiltrs, &QPushButton::clicked, this, [this] { btFiltrsClick(); });
    connect(btMeklet, &QPushButton::clicked, this, [this] { btMekletClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { hide(); });
    connect(BtNewPR, &QPushButton::clicked, this, [this] { BtNewPRClick(); });
    connect(BtEditPR, &QPushButton::clicked, this, [this] { BtEditPRClick(); });
    connect(BtSavePR, &QPushButton::clicked, this, [this] { BtSavePRClick(); });
    connect(BtDeletePR, &QPushButton::clicked, this, [this] { BtDeletePRClick(); });
    connect(BtPrece, &QPushButton::clicked, this, [this] { BtPreceClick(); });
    // Qt sends editingFinished when the field loses the focus as well as on Enter, so the handler
    // can run several times for one text; EdArtikulsExit remembers the text it last searched to
    // avoid repeating the work.
    connect(EdArtikuls, &QLineEdit::editingFinished, this, [this] { EdArtikulsExit(); });
    connect(ed3DKods, &QLineEdit::editingFinished, this, [this] { ed3DKodsExit(); });
    connect(btAtraMeklesana, &QPushButton::clicked, this, [this] { MakeO_PRATL_PRCSQL(0); });
    // A number typed by hand moves the counter: after 120 the next act starts from 121. A text
    // that is not a whole number, such as "A-12", leaves the counter as it was.
    connect(EditNR_PAVADZ, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const int n = EditNR_PAVADZ->text().trimmed().toInt(&ok);
        if (ok) TekPZNr = n + 1;
    });
    connect(chkNEAPSTIPR, &QCheckBox::clicked, this, [this] { EditDATUMS->setFocus(); });
    // Uses clicked and not toggled, because clicked is not sent when code sets the box; filling it
    // from a row or clearing it below therefore shows no message. During an entry the user can
    // take the mark off but not put it on.
    connect(chkOPTIMIZETS, &QCheckBox::clicked, this, [this](bool on) {
        if (!on || !GalvaRedige()) return;
        paradit(QStringLiteral("Atlikumi"), QStringLiteral("OPTIMIZETSClick1"),
                QStringLiteral("Optimizācijas pazīmi no rokas ielikt nedrīkst !!!"));
        chkOPTIMIZETS->setChecked(false);
    });
    connect(Lapas, &QTabWidget::currentChanged, this, [this](int) { lapaMainita(); });
    IestatitVirsrakstuKartosanu(
        *grdO_PRATL_PAV, {QStringLiteral("DATUMS"), QStringLiteral("ISN"), QStringLiteral("NR_PAVADZ")},
        [this](const QString& f) {
            // The new order is worked out from the old one before the list is reopened. The 0
            // keeps the act on which the list stands, so the cursor follows the act and not the
            // row position.
            Kartiba = NakamaKartiba(Kartiba, f);
            MakeO_PRATL_PAVSQL(0, false);
        });
    grdO_PRATL_PRC->titleClicked = [this](const QString& f) {
        KartibaZovade = NakamaKartiba(KartibaZovade, f);
        // The key of the current line is read before the reload closes the data set, so the same
        // line can be found again in the new order.
        const int r = m_dati->O_PRATL_PRC.active() ? m_dati->O_PRATL_PRC.field(u"ISN").asInt() : 0;
        MakeO_PRATL_PRCSQL(r);
    };
    grdO_PRATL_PAV->entered = [this] {
        // an act whose date its field has just refused stays open at that field, to be mended
        if (GalvaRedige() && !ui::readableAs(ui::FieldKind::Date, EditDATUMS->text())) {
            ui::refusalTold(EditDATUMS);
            EditDATUMS->setFocus();
            return;
        }
        // Going back into the list gives up a header entry that has not been saved. BtSaveClick
        // therefore leaves the entry state before it moves the focus here.
        if (GalvaRedige()) atceltGalvu();
        IestatitAktuPogas();
    };
    // The same rule for the lines: an unsaved line is dropped when the grid is entered.
    // BtSavePRClick sets the viewing state first and focuses the grid afterwards, and starts the
    // next new line only after that.
    grdO_PRATL_PRC->entered = [this] {
        if (RindaRedige()) atceltRindu();
        IestatitRinduPogas();
    };
    // the place rows' sort is always ascending
    grdVieta3D->titleClicked = [this](const QString& f) {
        // Example: a click on AGENTS gives "AGENTS ASCENDING", which becomes N_AGENTS.GNOS
        // ASCENDING through Vietu3DKolonnas.
        Kartiba3D = f + QStringLiteral(" ASCENDING");
        Atvert3DVietas();
    };
    // Entering the grid ends the entry of a place row by changing its state; the fields are filled
    // again when the cursor next moves.
    grdVieta3D->entered = [this] {
        m_vieta3D = Stavoklis::Skatit;
        Iestatit3DPogas();
    };
    m_dati->O_PRATL_3D.afterScroll = [this](db::DataSet& d) {
        // During an entry the fields hold what the user has chosen, and a move of the cursor must
        // not overwrite it.
        if (Vieta3DRedige()) return;
        sh3DVietas_Vieta->setText(d.row() >= 0 ? d.field(u"NODALA").asString() : QString());
        shAgents->setText(d.row() >= 0 ? d.field(u"AGENTS").asString() : QString());
        Iestatit3DPogas();
    };
    // Asked for the titles when they are drawn. The answer comes from m_trekni, which
    // treknieVirsraksti sets for each grid after a reload; a grid without an entry has no bold
    // title.
    for (ui::Grid* g : {grdO_PRATL_PAV, grdO_PRATL_PRC})
        g->setBoldTitles([this, g](const QString& lauks) { return m_trekni.value(g).contains(lauks); });
    // These fields have a meaning of their own for Enter, which eventFilter decides. A field that
    // is not in this list handles Enter in its normal way.
    for (QLineEdit* e : {EditDATUMS, EdArtikuls, DAUDZUMS, PARD_CENA, ed3DKods, edAtraMeklesana})
        e->installEventFilter(this);
    galvasLaukiRediget(false);
    rindasLaukiRediget(false);
}

// Makes the main menu and the lines' context menu and connects their commands, along with the
// buttons of the lines and places tabs that veidotLogu has made. It has to run after veidotLogu,
// because the context menu belongs to the lines grid.
void TAtlikumi::veidotIzvelni() {
    QMenu* op = Izvelne->addMenu(QStringLiteral("Operācijas"));
    op->setObjectName(QStringLiteral("Operacijas1"));
    Skaitsirkasts1 = op->addAction(QStringLiteral("Skaits ir kastēs"));
    Skaitsirkasts1->setObjectName(QStringLiteral("Skaitsirkasts1"));
    Skaitsirkasts1->setShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    Artikuladekodana1 = op->addAction(QStringLiteral("Artikula dekodēšana"));
    Artikuladekodana1->setObjectName(QStringLiteral("Artikuladekodana1"));
    Apvienotiezmtosinvenrtarizcijasaktus1 =
        op->addAction(QStringLiteral("Apvienot iezīmētos inventarizācijas aktus"));
    Apvienotiezmtosinvenrtarizcijasaktus1->setObjectName(
        QStringLiteral("Apvienotiezmtosinvenrtarizcijasaktus1"));
    connect(Apvienotiezmtosinvenrtarizcijasaktus1, &QAction::triggered, this,
            [this] { Apvienotiezmtosinvenrtarizcijasaktus1Click(); });
    QMenu* par = Izvelne->addMenu(QStringLiteral("Parametri"));
    par->setObjectName(QStringLiteral("Parametri1"));
    ParrekinatAtlikumus =
        par->addAction(QStringLiteral("Pie atlikuma ievada uzreiz pārrēķināt tekošos atlikumus"));
    // The object names of the three options are also the names of their registry values in
    // lasitRegistru and rakstitRegistru, so renaming one loses the setting stored on each
    // workstation.
    ParrekinatAtlikumus->setObjectName(QStringLiteral("ParrekinatAtlikumus"));
    DaudzumsIr0 = par->addAction(QStringLiteral("Daudzums = 0 vai tekošais atlikums pie jauna ieraksta"));
    DaudzumsIr0->setObjectName(QStringLiteral("DaudzumsIr0"));
    PecArtikSave = par->addAction(QStringLiteral("Pēc artikula ievada uzreiz saglabāt"));
    PecArtikSave->setObjectName(QStringLiteral("PecArtikSave"));
    for (QAction* a : {ParrekinatAtlikumus, DaudzumsIr0, PecArtikSave})
        a->setCheckable(true);
    QMenu* ats = Izvelne->addMenu(QStringLiteral("Atskaites"));
    ats->setObjectName(QStringLiteral("Atskaites1"));
    AtlikumiarSertifiktiemIMEI1 = ats->addAction(QStringLiteral("Atlikumi ar Sertifikātiem/IMEI"));
    AtlikumiarSertifiktiemIMEI1->setObjectName(QStringLiteral("AtlikumiarSertifiktiemIMEI1"));
    AtlikumiarSertifiktiemIMEIbezprecmar0daudzumu1 =
        ats->addAction(QStringLiteral("Atlikumi ar Sertifikātiem/IMEI bez precēm ar 0 daudzumu"));
    AtlikumiarSertifiktiemIMEIbezprecmar0daudzumu1->setObjectName(
        QStringLiteral("AtlikumiarSertifiktiemIMEIbezprecmar0daudzumu1"));
    connect(AtlikumiarSertifiktiemIMEI1, &QAction::triggered, this, [this] { DrukatAktu(true, false); });
    connect(AtlikumiarSertifiktiemIMEIbezprecmar0daudzumu1, &QAction::triggered, this,
            [this] { DrukatAktu(true, true); });
    QMenu* d3 = Izvelne->addMenu(QStringLiteral("3 D"));
    d3->setObjectName(QStringLiteral("N3D1"));
    // Makes one command of the 3D menu: the action goes into the member passed by reference, and
    // the handler is kept as a pointer to a method and called on this window.
    const auto d3komanda = [this, d3](QAction*& a, const char* vards, const char* teksts,
                                      void (TAtlikumi::*f)()) {
        a = d3->addAction(QString::fromUtf8(teksts));
        a->setObjectName(QString::fromLatin1(vards));
        connect(a, &QAction::triggered, this, [this, f] { (this->*f)(); });
    };
    d3komanda(Zovadesadaltpar3Dvietm1, "Zovadesadaltpar3Dvietm1", "Zovade sadalīt par 3 D vietām",
              &TAtlikumi::Zovadesadaltpar3Dvietm1Click);
    d3komanda(N3Dizvietojumaatskaite1, "N3Dizvietojumaatskaite1", "3 D izvietojuma atskaite",
              &TAtlikumi::N3Dizvietojumaatskaite1Click);
    d3komanda(Piesaisttiedarbinieki1, "Piesaisttiedarbinieki1", "Piesaistītie darbinieki",
              &TAtlikumi::Piesaisttiedarbinieki1Click);

    PopupZovade = new QMenu(grdO_PRATL_PRC);
    PopupZovade->setObjectName(QStringLiteral("PopupZovade"));
    // Makes the actions of the context menu without connecting them; each is connected further
    // down, so a new command needs both steps.
    const auto komanda = [this](QAction*& a, const char* nosaukums, const char* teksts) {
        a = PopupZovade->addAction(QString::fromUtf8(teksts));
        a->setObjectName(QString::fromLatin1(nosaukums));
    };
    komanda(NoMIRDEX1, "NoMIRDEX1", "No MIRDEX.BAR");
    komanda(NoEXCELfaila1, "NoEXCELfaila1", "No XLSX faila");
    komanda(Iezmtvisaszovade1, "Iezmtvisaszovade1", "Iezīmēt visas zovade");
    komanda(Atlikumunonullana1, "Atlikumunonullana1", "Neievadīto atlikumu nonullēšana");
    komanda(Aizpildtartekoajiematlikumiem1, "Aizpildtartekoajiematlikumiem1",
            "Aizpildīt neievadīto ar aprēķinātiem atlikumiem");
    // The object name differs from the member's name here and in the next command, so a search by
    // object name has to use the long form.
    komanda(AizpildtSertifikati1, "AizpildtneievadtoaraprintiematlikumiemparSertifiktiemIMEI1",
            "Aizpildīt neievadīto ar apr. atlik. par Sertifikātiem");
    komanda(AizpildtSertifikatiNav01, "AizpildtneievadtoarapratlikparSertifiktiemtikaijanav01",
            "Aizpildīt neievadīto ar apr. atlik. par Sertifikātiem, kam nav 0");
    komanda(AtlikumuIevadsNoSaraksta1, "AtlikumuIevadsNoSaraksta1", "Atlikumu ievads no saraksta");
    komanda(Zovadesadaltpaiepirkumucenm1, "Zovadesadaltpaiepirkumucenm1",
            "Zovade sadalīt pa iepirkumu cenām");
    komanda(Automtskievadapazmesnoemana1, "Automtskievadapazmesnoemana1",
            "Automātskā ievada pazīmes noņemšana");
    komanda(Prdotizraksttvisasiezmtszovade1, "Prdotizraksttvisasiezmtszovade1",
            "Pārdot (izrakstīt) visas iezīmētās zovade");
    komanda(Atgrieztvisasiezmtszovadepiegdtjam1, "Atgrieztvisasiezmtszovadepiegdtjam1",
            "Atgriezt visas iezīmētās zovade piegādātājam");
    connect(Prdotizraksttvisasiezmtszovade1, &QAction::triggered, this,
            [this] { Prdotizraksttvisasiezmtszovade1Click(); });
    connect(Atgrieztvisasiezmtszovadepiegdtjam1, &QAction::triggered, this,
            [this] { Atgrieztvisasiezmtszovadepiegdtjam1Click(); });
    connect(btSertif, &QPushButton::clicked, this, [this] { btSertifClick(); });
    connect(bt3DVieta, &QPushButton::clicked, this, [this] { bt3DVietaClick(); });
    connect(btDarbinieks, &QPushButton::clicked, this, [this] { btDarbinieksClick(); });
    connect(spNew3D, &QPushButton::clicked, this, [this] { spNew3DClick(); });
    connect(spEdit3D, &QPushButton::clicked, this, [this] { spEdit3DClick(); });
    connect(spSave3D, &QPushButton::clicked, this, [this] { spSave3DClick(); });
    connect(spDelete3D, &QPushButton::clicked, this, [this] { spDelete3DClick(); });
    connect(spAutoAizpild3D, &QPushButton::clicked, this, [this] { spAutoAizpild3DClick(); });
    connect(bt3D_Vietas_Vieta, &QPushButton::clicked, this, [this] { bt3D_Vietas_VietaClick(); });
    connect(btAgents, &QPushButton::clicked, this, [this] { btAgentsClick(); });
    connect(MaintDarbiniekuAentunopirmieraksta1, &QAction::triggered, this,
            [this] { MaintDarbiniekuAentunopirmieraksta1Click(); });
    connect(Zovadesadaltpaiepirkumucenm1, &QAction::triggered, this,
            [this] { Zovadesadaltpaiepirkumucenm1Click(); });
    connect(NoMIRDEX1, &QAction::triggered, this, [this] { NoMIRDEX1Click(); });
    connect(NoEXCELfaila1, &QAction::triggered, this, [this] { NoEXCELfaila1Click(); });
    connect(Atlikumunonullana1, &QAction::triggered, this, [this] { Atlikumunonullana1Click(); });
    connect(AtlikumuIevadsNoSaraksta1, &QAction::triggered, this,
            [this] { AtlikumuIevadsNoSaraksta1Click(); });
    connect(Aizpildtartekoajiematlikumiem1, &QAction::triggered, this,
            [this] { Aizpildtartekoajiematlikumiem1Click(); });
    // The two certificate fills share one method; 0 is the plain one and 1 the one whose menu text
    // limits it to balances that are not 0.
    connect(AizpildtSertifikati1, &QAction::triggered, this, [this] { AizpilditArSertifikatuAtlikumiem(0); });
    connect(AizpildtSertifikatiNav01, &QAction::triggered, this,
            [this] { AizpilditArSertifikatuAtlikumiem(1); });
    connect(grdO_PRATL_PRC, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { PopupZovade->popup(grdO_PRATL_PRC->viewport()->mapToGlobal(p)); });
    connect(Skaitsirkasts1, &QAction::triggered, this, [this] { Skaitsirkasts1Click(); });
    connect(Artikuladekodana1, &QAction::triggered, this, [this] { Artikuladekodana1Click(); });
    connect(Iezmtvisaszovade1, &QAction::triggered, this, [this] { Iezmtvisaszovade1Click(); });
    connect(Automtskievadapazmesnoemana1, &QAction::triggered, this,
            [this] { Automtskievadapazmesnoemana1Click(); });
}

// Takes over the stored state value by value. The numbers and options have their own try blocks,
// so one missing value does not stop the rest from being read. Without the key the window keeps
// its initial values.
void TAtlikumi::lasitRegistru() {
    reg::RegKey k;
    if (!k.keyExists(kOrderAtslega) || !k.openKey(kOrderAtslega, false)) return;
    // The sort texts are taken as they stand, with no check here. KartibasSql does that at each
    // opening, so a damaged text gives the default order and not an SQL error.
    Kartiba = k.readString(QStringLiteral("Kartiba"));
    KartibaZovade = k.readString(QStringLiteral("KartibaZovade"));
    Kartiba3D = k.readString(QStringLiteral("Kartiba3D"));
    try {
        LastIsNodala = k.readInteger(QStringLiteral("LastIsNodala"));
    } catch (const reg::Error&) {
    }
    try {
        TekPZNr = k.readInteger(QStringLiteral("TekPZNr"));
    } catch (const reg::Error&) {
        TekPZNr = 0;
    }
    for (QAction* a : {ParrekinatAtlikumus, DaudzumsIr0, PecArtikSave}) {
        try {
            a->setChecked(k.readBool(a->objectName()));
        } catch (const reg::Error&) {
            a->setChecked(false);
        }
    }
    try {
        const int h = k.readInteger(QStringLiteral("Height"));
        const int w = k.readInteger(QStringLiteral("Width"));
        // A stored size of 100 or less in either direction is ignored, so the window cannot come
        // back too small to use; 1000 by 680 from the constructor then stays.
        if (h > 100 && w > 100) resize(w, h);
    } catch (const reg::Error&) {
    }
    // Department 0 means none, and BtNewClick offers this key for a new act, so a stored 0 is
    // replaced by 1.
    if (LastIsNodala == 0) LastIsNodala = 1;
}

// Called from the destructor, so the values stored are those at the end of the window's life and
// not those after each change. The names must match the ones in lasitRegistru.
void TAtlikumi::rakstitRegistru() {
    reg::RegKey k;
    if (!k.openKey(kOrderAtslega, true)) return;
    k.writeString(QStringLiteral("Kartiba"), Kartiba);
    k.writeString(QStringLiteral("KartibaZovade"), KartibaZovade);
    k.writeString(QStringLiteral("Kartiba3D"), Kartiba3D);
    k.writeInteger(QStringLiteral("LastIsNodala"), LastIsNodala);
    k.writeInteger(QStringLiteral("TekPZNr"), TekPZNr);
    for (QAction* a : {ParrekinatAtlikumus, DaudzumsIr0, PecArtikSave})
        k.writeBool(a->objectName(), a->isChecked());
    k.writeInteger(QStringLiteral("Height"), height());
    k.writeInteger(QStringLiteral("Width"), width());
}

// Reads the settings that EdArtikulsExit passes to the article search. When nothing is stored,
// Prefix and Dekodet keep the values they have.
void TAtlikumi::IeladetPrefiksaIestatijumus() {
    if (const auto d = LasitDekodesanu()) {
        Prefix = d->prefix;
        Dekodet = d->dekodet;
    }
}

void TAtlikumi::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    IestatitAktuPogas();
}

void TAtlikumi::activated() {
    // The list may have been closed in the meantime. One that is still open is not reread, so the
    // user's place in it stays.
    if (!m_dati->O_PRATL_PAV.active()) MakeO_PRATL_PAVSQL(0, false);
    if (Lapas->currentWidget() == tabZovade && !m_dati->O_PRATL_PRC.active()) MakeO_PRATL_PRCSQL(0);
    // Taken once, while the caption is still the plain one. lapaMainita adds the date and number
    // of the act to this text, so taking it later would make the caption grow with each change of
    // tab.
    if (PamataVirsraksts.isEmpty()) PamataVirsraksts = windowTitle();
    // Fills the header fields again from the current row, except during an entry, which has to
    // survive a switch to another window and back.
    if (!GalvaRedige()) aktsPaskrullets();
    // Read again at each activation, so a change in the user's rights reaches the buttons without
    // reopening the window. This must come before the three button methods below.
    TiesibasLabot = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Inventarizacija, Darbiba::Labot);
    TiesibasJauns = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Inventarizacija, Darbiba::Jauns);
    TiesibasDzest = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Inventarizacija, Darbiba::Dzest);
    TiesibasAtgriezt = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Atgriezsana, Darbiba::Jauns);
    TiesibasPardot = VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Izrakstisana, Darbiba::Jauns);
    // the mandatory fields in the user's colour, their look reduced to it
    IekrasotObligatos(Sesija.ObligatoLaukuKrasa, {EditDATUMS, shNodala, EditNR_PAVADZ, shPrece, DAUDZUMS},
                      ObligatoKrasojums::Stils);
    IestatitAktuPogas();
    IestatitRinduPogas();
    Iestatit3DPogas();
}

// 0 stands for no act: the list is closed or empty. Callers test for 0 before they use the key, or
// pass it on to a check that can refuse.
int TAtlikumi::tekosaisAkts() {
    db::DataSet& a = m_dati->O_PRATL_PAV;
    if (!a.active() || a.row() < 0) return 0;
    return a.field(u"ISN").asInt();
}

// Notes which title is to be bold and has the header drawn again, since the bold hook is asked
// just while drawing. A sort text that names no column of the grid leaves no title bold.
void TAtlikumi::treknieVirsraksti(ui::Grid* g, const QString& kartiba,
                                  const QHash<QString, QString>& kolonnas) {
    const QString lauks = KartibasLauks(kartiba, kolonnas);
    m_trekni[g] = lauks.isEmpty() ? QStringList() : QStringList{lauks};
    g->horizontalHeader()->viewport()->update();
}

// Reopens the list and puts the cursor on an act; 0 means the act on which it stands now. With
// parvietotFiltru an act outside the filter moves the filter to its own day. Without it the list
// opens and the missing act is simply not selected, as after a deletion.
void TAtlikumi::MakeO_PRATL_PAVSQL(int akts, bool parvietotFiltru) {
    // Must be read before AtvertAktus closes the data set, after which the current row is gone.
    if (akts == 0) akts = tekosaisAkts();
    if (GalvaRedige()) atceltGalvu();
    IestatitAktuPogas();
    db::DataSet& a = m_dati->O_PRATL_PAV;
    m_dati->AtvertAktus(m_filtrs ? m_filtrs->Vertibas() : AtlikumiFiltrs{}, AtlautasNodalas, Kartiba);
    bool atrasts = false;
    try {
        if (akts != 0) {
            a.disableControls();
            atrasts = parvietotFiltru && m_filtrs ? a.locateKey(u"ISN", akts) != db::DataSet::KeyPlace::Absent
                                                  : a.locateRead(u"ISN", akts);
            a.enableControls();
        }
        if (!atrasts && akts != 0 && parvietotFiltru && m_filtrs) {
            const AktaInfo info = LasitAktu(m_dati->conn(), akts);
            // The act exists but the filter hides it. Example: the filter covers January and the
            // saved act is dated 05.02, so the period becomes 05.02 to 05.02. An act no longer in
            // the database has key 0 and leaves the filter alone.
            if (info.isn != 0) {
                paradit(QStringLiteral("Parcenosana"), QStringLiteral("MakeO_PAVADZSQL"),
                        QStringLiteral("Esošais filtrs tiek pārlikts uz pavadzīmes datumu !!!"));
                m_filtrs->UzDatumu(info.datums);
                // The second call passes false, so it cannot come back here: the filter is moved
                // once at most. It also sets the titles and fields, hence the return.
                MakeO_PRATL_PAVSQL(akts, false);
                return;
            }
        }
    } catch (const core::Error&) {
        // When the search fails with an error, the list stands on its first act instead of leaving
        // the user without a list.
        a.first();
    }
    treknieVirsraksti(grdO_PRATL_PAV, Kartiba, AktuKolonnas());
    aktsPaskrullets();
}

// Rereads the lines of AktivaisAkts, narrowed by the quick search field; 0 asks for no particular
// line. A line entry in progress is not ended here, and rindaPaskrulleta then leaves its fields
// untouched.
void TAtlikumi::MakeO_PRATL_PRCSQL(int rinda) {
    m_dati->AtvertRindas(AktivaisAkts, edAtraMeklesana->text(), KartibaZovade);
    if (rinda != 0) {
        db::DataSet& r = m_dati->O_PRATL_PRC;
        r.disableControls();
        r.locate(u"ISN", rinda);
        r.enableControls();
    }
    treknieVirsraksti(grdO_PRATL_PRC, KartibaZovade, RinduKolonnas());
    rindaPaskrulleta();
}

// Copies the current act into the header fields, or empties them when there is no act. It does
// nothing during an entry, so a caller that ends an entry must change the state first.
void TAtlikumi::aktsPaskrullets() {
    if (GalvaRedige() || !EditNR_PAVADZ) return;
    db::DataSet& a = m_dati->O_PRATL_PAV;
    const bool ir = a.active() && a.row() >= 0;
    EditNR_PAVADZ->setText(ir ? a.field(u"NR_PAVADZ").asString() : QString());
    EditDATUMS->setText(ir ? a.field(u"DATUMS").asDate().toString(QStringLiteral("dd.MM.yyyy")) : QString());
    // The marks are stored as the texts T and F. Any other value, null included, shows as not
    // ticked.
    chkNEAPSTIPR->setChecked(ir && a.field(u"NEAPSTIPR").asString() == QLatin1String("T"));
    chkOPTIMIZETS->setChecked(ir && a.field(u"OPTIMIZETS").asString() == QLatin1String("T"));
    // The key behind the department's name. BtNodalaClick changes it during an entry, and
    // BtSaveClick saves this key and not the text shown.
    m_galvasNodala = ir ? a.field(u"ISNODALA").asInt() : 0;
    shNodala->setText(ir ? a.field(u"NODALA").asString() : QString());
    IestatitAktuPogas();
}

void TAtlikumi::rindaPaskrulleta() {
    if (RindaRedige() || !EdArtikuls) return;
    db::DataSet& r = m_dati->O_PRATL_PRC;
    const bool ir = r.active() && r.row() >= 0;
    EdArtikuls->setText(ir ? r.field(u"ARTIKULS").asString() : QString());
    shPrece->setText(ir ? r.field(u"GNOS").asString() : QString());
    DAUDZUMS->setText(ir ? afSkaitlis(r.field(u"DAUDZUMS").asDouble()) : QString());
    IEP_CENA->setText(ir ? afSkaitlis(r.field(u"IEP_CENA").asDouble()) : QString());
    PARD_CENA->setText(ir ? afSkaitlis(r.field(u"PARD_CENA").asDouble()) : QString());
    // Keys below 2 show as an empty place, so a line with place 1 looks the same as one with 0.
    // The employee below follows the same rule.
    const int vieta = ir ? r.field(u"IS3DVIETA").asInt() : 0;
    sh3DVieta->setText(
        vieta >= 2 ? GetNotUseString(Sesija, QStringLiteral("N_DEPART"), vieta, QStringLiteral("GNOS"))
                   : QString());
    shDarbinieks->setText(ir && r.field(u"ISAGENTS").asInt() >= 2 ? r.field(u"AGENTS").asString()
                                                                  : QString());
    IestatitRinduPogas();
}

// Sets what can be used on the acts tab from three things: whether a header is being entered, the
// user's rights and whether there is a current act. It must run after any of them changes. The
// text fields and ticks of the header are switched by galvasLaukiRediget instead.
void TAtlikumi::IestatitAktuPogas() {
    if (!BtNew) return;
    const bool red = GalvaRedige();
    const bool irAkts = tekosaisAkts() != 0;
    BtNew->setEnabled(!red && TiesibasJauns);
    BtKopet->setEnabled(!red && TiesibasJauns && irAkts);
    // the percentage is the copy's alone: who may not copy has nothing to type there
    shKopProc->setEnabled(!red && TiesibasJauns);
    // Needs the rights both to edit and to delete. The test for null covers calls made before the
    // menu exists.
    if (Apvienotiezmtosinvenrtarizcijasaktus1)
        Apvienotiezmtosinvenrtarizcijasaktus1->setEnabled(!red && TiesibasLabot && TiesibasDzest && irAkts);
    BtEdit->setEnabled(!red && TiesibasLabot && irAkts);
    BtDelete->setEnabled(!red && TiesibasDzest && irAkts);
    BtSave->setEnabled(red);
    BtNodala->setEnabled(red);
    btFiltrs->setEnabled(!red);
    btMeklet->setEnabled(!red);
    btPrint->setEnabled(!red && irAkts);
    if (N3Dizvietojumaatskaite1)
        for (QAction* a : {N3Dizvietojumaatskaite1, Piesaisttiedarbinieki1})
            a->setEnabled(!red && irAkts);
    if (AtlikumiarSertifiktiemIMEI1)
        for (QAction* a : {AtlikumiarSertifiktiemIMEI1, AtlikumiarSertifiktiemIMEIbezprecmar0daudzumu1})
            a->setEnabled(!red && irAkts);
    Artikuladekodana1->setEnabled(true);
}

// The same for the lines tab. The article field is switched here, while the quantity, prices and
// place code are switched by rindasLaukiRediget, so starting or ending an entry takes both calls.
void TAtlikumi::IestatitRinduPogas() {
    if (!BtNewPR) return;
    const bool red = RindaRedige();
    // The act fixed by lapaMainita counts here, not the current row of the list of acts.
    const bool irAkts = AktivaisAkts != 0;
    const bool irRinda = m_dati->O_PRATL_PRC.active() && m_dati->O_PRATL_PRC.row() >= 0;
    BtNewPR->setEnabled(!red && TiesibasJauns && irAkts);
    BtEditPR->setEnabled(!red && TiesibasLabot && irRinda);
    BtDeletePR->setEnabled(!red && TiesibasDzest && irRinda);
    BtSavePR->setEnabled(red);
    EdArtikuls->setEnabled(red);
    BtPrece->setEnabled(red);
    Skaitsirkasts1->setEnabled(red);
    Iezmtvisaszovade1->setEnabled(irRinda && !red);
    Automtskievadapazmesnoemana1->setEnabled(TiesibasLabot && irRinda && !red);
    Zovadesadaltpaiepirkumucenm1->setEnabled(TiesibasLabot && irRinda && !red);
    // These two depend on the right to make returns or sales documents, not on the rights to
    // stock-count acts, since the commands open another kind of document.
    Atgrieztvisasiezmtszovadepiegdtjam1->setEnabled(TiesibasAtgriezt && irRinda && !red);
    Prdotizraksttvisasiezmtszovade1->setEnabled(TiesibasPardot && irRinda && !red);
    // lines from outside and the fills need an open act and the right to add lines
    for (QAction* a : {NoMIRDEX1, NoEXCELfaila1, Atlikumunonullana1, Aizpildtartekoajiematlikumiem1,
                       AizpildtSertifikati1, AizpildtSertifikatiNav01, AtlikumuIevadsNoSaraksta1})
        a->setEnabled(irAkts && !red && TiesibasJauns);
    btSertif->setEnabled(red);
    for (QPushButton* b : {btDarbinieks, bt3DVieta})
        b->setEnabled(red);
    if (Zovadesadaltpar3Dvietm1) Zovadesadaltpar3Dvietm1->setEnabled(irRinda && !red && TiesibasLabot);
    btAtraMeklesana->setEnabled(irAkts && !red);
}

// The same for the places tab, which has its own entry state and takes its act from AktivaisAkts
// like the lines.
void TAtlikumi::Iestatit3DPogas() {
    if (!spNew3D) return;
    const bool red = Vieta3DRedige();
    const bool irAkts = AktivaisAkts != 0;
    const bool irRinda = m_dati->O_PRATL_3D.active() && m_dati->O_PRATL_3D.row() >= 0;
    spNew3D->setEnabled(!red && irAkts && TiesibasJauns);
    spEdit3D->setEnabled(!red && irRinda && TiesibasLabot);
    spDelete3D->setEnabled(!red && irRinda && TiesibasDzest);
    spSave3D->setEnabled(red);
    // the fill takes the current row's employee
    spAutoAizpild3D->setEnabled(irAkts && irRinda && TiesibasJauns);
    bt3D_Vietas_Vieta->setEnabled(red);
    btAgents->setEnabled(red);
    MaintDarbiniekuAentunopirmieraksta1->setEnabled(!red && irRinda && TiesibasLabot);
}

// Switches the four header inputs. The department is chosen with a button that IestatitAktuPogas
// switches, so the two are called together.
void TAtlikumi::galvasLaukiRediget(bool ieslegts) {
    for (QWidget* w : std::initializer_list<QWidget*>{EditNR_PAVADZ, EditDATUMS, chkNEAPSTIPR, chkOPTIMIZETS})
        w->setEnabled(ieslegts);
}

void TAtlikumi::rindasLaukiRediget(bool ieslegts) {
    for (QLineEdit* e : {DAUDZUMS, IEP_CENA, PARD_CENA, ed3DKods})
        e->setEnabled(ieslegts);
}

// Escape gives up the line or act being entered before it closes the register.
bool TAtlikumi::cancelEntry() {
    // The line comes before the header. True tells that an entry was given up, so this Escape is
    // used up; false means there was nothing to give up and the key may go on.
    if (RindaRedige()) {
        atceltRindu();
        IestatitRinduPogas();
        return true;
    }
    if (!GalvaRedige()) return false;
    atceltGalvu();
    IestatitAktuPogas();
    return true;
}

void TAtlikumi::atceltGalvu() {
    // The state changes before the fields are filled: aktsPaskrullets returns at once during an
    // entry, and with the order reversed the abandoned values would stay on screen.
    m_galva = Stavoklis::Skatit;
    m_vecaGalva.reset();
    galvasLaukiRediget(false);
    aktsPaskrullets();
}

void TAtlikumi::atceltRindu() {
    // The same order as for the header: rindaPaskrulleta puts the stored line back just when the
    // state is already the viewing one. Callers set the buttons themselves if no line data is
    // reread.
    m_rinda = Stavoklis::Skatit;
    rindasLaukiRediget(false);
    rindaPaskrulleta();
}

// Runs on each change of tab and first gives up an unsaved header or line. On the way to lines or
// places it fixes the act they will show, then reads that tab's rows; on the way back it restores
// the plain caption.
void TAtlikumi::lapaMainita() {
    if (GalvaRedige()) atceltGalvu();
    if (RindaRedige()) atceltRindu();
    if (Lapas->currentWidget() == tabAkti) {
        if (!PamataVirsraksts.isEmpty()) setWindowTitle(PamataVirsraksts);
    } else {
        // the lines and the places tab show the act on which the list stands, named in the caption
        if (PamataVirsraksts.isEmpty()) PamataVirsraksts = windowTitle();
        // Must be set before the rows are read, because MakeO_PRATL_PRCSQL takes the act from
        // here. With an empty list of acts it is 0, and the buttons for new lines and places stay
        // off.
        AktivaisAkts = tekosaisAkts();
        db::DataSet& a = m_dati->O_PRATL_PAV;
        if (AktivaisAkts)
            setWindowTitle(PamataVirsraksts + QStringLiteral(" \\ ") +
                           a.field(u"DATUMS").asDate().toString(QStringLiteral("dd.MM.yyyy")) +
                           QStringLiteral("-") + a.field(u"NR_PAVADZ").asString());
        if (Lapas->currentWidget() == tabZovade) {
            grdO_PRATL_PRC->setFocus();
            MakeO_PRATL_PRCSQL(0);
        } else {
            grdVieta3D->setFocus();
            Atvert3DVietas();
        }
    }
    IestatitAktuPogas();
    IestatitRinduPogas();
    Iestatit3DPogas();
}

// Shows a message in the user's language: the form and key find the translation, and the last text
// is the wording to be translated.
void TAtlikumi::paradit(const QString& forma, const QString& atslega, const QString& teksts) {
    ui::msg().show(TranslateLine(forma, atslega, teksts));
}

// No is the default button, and anything but Yes counts as No, so a hasty Enter does not start a
// deletion, a merge or a split.
bool TAtlikumi::jautat(const QString& forma, const QString& atslega, const QString& teksts) {
    return ui::msg().ask(TranslateLine(forma, atslega, teksts), QString(), ui::Yes | ui::No, ui::No) ==
           ui::Yes;
}

// Takes the user to the field that a check has refused. Department and article lead to their
// buttons, since the names beside these are read-only fields.
void TAtlikumi::fokuss(AktaLauks l) {
    switch (l) {
    case AktaLauks::Datums:
        EditDATUMS->setFocus();
        break;
    case AktaLauks::Numurs:
        EditNR_PAVADZ->setFocus();
        break;
    case AktaLauks::Nodala:
        BtNodala->setFocus();
        break;
    case AktaLauks::Prece:
        BtPrece->setFocus();
        break;
    case AktaLauks::Daudzums:
        DAUDZUMS->setFocus();
        break;
    case AktaLauks::Nekas:
        break;
    }
}

// Gives Enter its meaning in the fields that installed this filter. True swallows the key, so it
// does not also reach the field or the window. A full pass for a line is article, Enter, quantity,
// Enter, which saves and opens the next new line.
bool TAtlikumi::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            if (o == EditDATUMS) {
                BtNodala->setFocus();
                return true;
            }
            if (o == EdArtikuls) {
                if (PecArtikSave->isChecked())
                    BtSavePRClick(); // the lookup runs as the article field loses the focus
                else
                    DAUDZUMS->setFocus();
                return true;
            }
            if (o == DAUDZUMS) {
                BtSavePRClick();
                return true;
            }
            if (o == PARD_CENA || o == ed3DKods) {
                // Goes back to the quantity, where the next Enter saves the line.
                DAUDZUMS->setFocus();
                return true;
            }
            if (o == edAtraMeklesana) {
                MakeO_PRATL_PRCSQL(0);
                return true;
            }
        }
    }
    return ui::Form::eventFilter(o, e);
}

// ---- header

void TAtlikumi::BtNewClick() {
    if (GalvaRedige() || !TiesibasJauns) return;
    // The state is set before the fields are filled, so a move in the list can no longer write
    // over them. An empty m_vecaGalva marks the act as new for BtSaveClick, which then saves it
    // with key 0.
    m_galva = Stavoklis::Jauns;
    m_vecaGalva.reset();
    galvasLaukiRediget(true);
    chkNEAPSTIPR->setChecked(false);
    chkOPTIMIZETS->setChecked(false);
    EditDATUMS->setText(core::today().toString(QStringLiteral("dd.MM.yyyy")));
    // Proposes the department of the last header that passed the checks; the registry keeps it
    // between runs.
    m_galvasNodala = LastIsNodala;
    shNodala->setText(
        GetNotUseString(Sesija, QStringLiteral("N_DEPART"), m_galvasNodala, QStringLiteral("GNOS")));
    // a workstation that never numbered an act goes on after the register's greatest number
    TekPZNr =
        RegistraSakumaNumurs(*Sesija.ZOVADE_DB, NumuretaTabula::Inventarizacija, TekPZNr, {}).Skaititajs;
    EditNR_PAVADZ->setText(RegistraNumurs(*Sesija.ZOVADE_DB, NumuretaTabula::Inventarizacija, TekPZNr, {}));
    // The counter moves on when the number is offered and not when the act is saved. A number
    // typed over it sets the counter again as that field is left.
    ++TekPZNr;
    IestatitAktuPogas();
    EditDATUMS->setFocus();
}

void TAtlikumi::BtEditClick() {
    const int akts = tekosaisAkts();
    if (GalvaRedige() || akts == 0) return;
    db::DataSet& a = m_dati->O_PRATL_PAV;
    // True means the day is open for changes. The stored date of the act decides, before any field
    // can be edited.
    if (!DienaNavBloketa(Sesija, a.field(u"DATUMS").asDate())) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtEditClick"),
                QStringLiteral("Datums ir bloķēts, labošanu izdarīt nedrīkst !!!"));
        return;
    }
    AktaGalva g;
    g.isn = akts;
    g.nodala = a.field(u"ISNODALA").asInt();
    g.datums = a.field(u"DATUMS").asDate();
    g.nr = a.field(u"NR_PAVADZ").asString();
    g.neapstipr = a.field(u"NEAPSTIPR").asString();
    g.optimizets = a.field(u"OPTIMIZETS").asString();
    // The header as it was before the edit goes to SaglabatGalvu with the new one, and its key
    // marks the save as a change of this act. The fields need no filling, because they already
    // show the current row.
    m_vecaGalva = g;
    VecaisNeapstipr = g.neapstipr;
    m_galva = Stavoklis::Labot;
    galvasLaukiRediget(true);
    IestatitAktuPogas();
    EditDATUMS->setFocus();
}

void TAtlikumi::BtNodalaClick() {
    if (!GalvaRedige()) return;
    const int k = ramis::IzveletiesNodalu(this, Sesija, m_galvasNodala);
    // 0 means that nothing was chosen, and the department stays.
    if (k == 0) return;
    m_galvasNodala = k;
    shNodala->setText(GetNotUseString(Sesija, QStringLiteral("N_DEPART"), k, QStringLiteral("GNOS")));
}

void TAtlikumi::BtSaveClick() {
    // Leaving the field being typed in runs its editingFinished handler, so a number typed last
    // has moved the counter before the values are collected.
    btFokuss->setFocus();
    if (!GalvaRedige()) {
        // Saving with no entry open acts as a refresh of the list that stays on the current act.
        MakeO_PRATL_PAVSQL(0, true);
        grdO_PRATL_PAV->setFocus();
        return;
    }
    // a date typed that cannot be read is told as its field tells it, not as a date never entered
    if (!ui::readableAs(ui::FieldKind::Date, EditDATUMS->text())) {
        if (ui::refusalTold(EditDATUMS))
            EditDATUMS->setFocus();
        else
            ui::fieldDate(EditDATUMS);
        return;
    }
    AktaGalva g;
    // 0 for a new act, otherwise the key remembered when the edit began, so a cursor that has
    // moved since cannot change which act is saved.
    g.isn = m_vecaGalva ? m_vecaGalva->isn : 0;
    g.nodala = m_galvasNodala;
    g.datums = core::parseDate(EditDATUMS->text().trimmed());
    g.nr = EditNR_PAVADZ->text();
    g.neapstipr = chkNEAPSTIPR->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
    g.optimizets = chkOPTIMIZETS->isChecked() ? QStringLiteral("T") : QStringLiteral("F");
    // A refusal brings its own text and the field to mend. The entry stays open, so the user can
    // correct it and save again.
    if (const auto a = ParbauditGalvu(m_dati->conn(), g, AtlautasNodalas)) {
        paradit(a->forma, a->atslega, a->teksts);
        fokuss(a->fokuss);
        return;
    }
    LastIsNodala = g.nodala;
    // The questions are handed to SaglabatGalvu as functions, so it can ask in the middle of its
    // work without knowing about windows.
    GalvasJautajumi j;
    j.dublikats = [this] {
        return jautat(QStringLiteral("TAtlikumi"), QStringLiteral("BtSaveClickQ1"),
                      QStringLiteral("Tāds inventarizācijas akts jau ir ievadīts. Vai apstiprināt šo ?"));
    };
    j.parrekinat = [this] {
        return jautat(QStringLiteral("TAtlikumi"), QStringLiteral("BtSaveClickQ1"),
                      QStringLiteral("Vai veikt tekošo atlikumu pārrēķinu ?"));
    };
    // Noted now, because the state is back to viewing by the time the answer is needed.
    const bool jauns = m_galva == Stavoklis::Jauns;
    // one or two stock passes: short enough to go without a progress window
    const int akts = SaglabatGalvu(m_dati->conn(), Sesija.LietotajaDati(), g, m_vecaGalva, j,
                                   ParrekinatAtlikumus->isChecked());
    if (akts == 0) return; // No to the duplicate question: the act stays on screen
    m_galva = Stavoklis::Skatit;
    m_vecaGalva.reset();
    galvasLaukiRediget(false);
    // True, because a date changed in the entry may lie outside the filter, and the saved act must
    // still be visible.
    MakeO_PRATL_PAVSQL(akts, true);
    IestatitAktuPogas();
    if (jauns) {
        // Changing the tab runs lapaMainita, which sets AktivaisAkts to the act just saved.
        // BtNewPRClick does nothing without it, so the order of these two lines matters.
        Lapas->setCurrentWidget(tabZovade);
        BtNewPRClick();
    } else {
        grdO_PRATL_PAV->setFocus();
    }
}

void TAtlikumi::BtDeleteClick() {
    const int akts = tekosaisAkts();
    // Also covers an empty list: the key is then 0, and the check decides before the user is
    // asked.
    if (const auto a = GalvuNevarDzest(m_dati->conn(), akts)) {
        paradit(a->forma, a->atslega, a->teksts);
        return;
    }
    if (!jautat(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")))
        return;
    try {
        DzestGalvu(m_dati->conn(), Sesija.LietotajaDati(), akts);
    } catch (const core::Error& e) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick3"),
                                     QStringLiteral("Dzēšana netiks izdarīta !!!")) +
                       e.message());
    }
    // Runs after an error too. After a deletion the old key is not found in the reopened list, and
    // with false the filter stays where it is.
    MakeO_PRATL_PAVSQL(0, false);
    IestatitAktuPogas();
}

// ---- lines

void TAtlikumi::BtNewPRClick() {
    if (RindaRedige() || AktivaisAkts == 0 || !TiesibasJauns) return;
    // The state comes first, so the fields cleared below are not filled again from the current
    // line. The keys behind the names are reset with them, since rindaNoLaukiem saves the keys and
    // not the names.
    m_rinda = Stavoklis::Jauns;
    m_rindasIsn = 0;
    m_rindasPrece = 0;
    m_rindasSertif = 1;
    m_rindasAuto.reset();
    // Forgets the last search, so the same article can be entered again in the next line and is
    // looked up anew.
    m_meklets.clear();
    EdArtikuls->clear();
    shPrece->clear();
    ed3DKods->clear();
    sh3DVieta->clear();
    // Shows "0.000" with the option ticked and "1.000" without it. IeliktZovadeDatus may replace
    // it once the article is known.
    DAUDZUMS->setText(afSkaitlis(DaudzumsIr0->isChecked() ? 0 : 1));
    IEP_CENA->setText(afSkaitlis(0));
    PARD_CENA->setText(afSkaitlis(0));
    m_rindasAgents = Sesija.LietotajaAgents;
    shDarbinieks->setText(m_rindasAgents ? GetNotUseString(Sesija, QStringLiteral("N_AGENTS"), m_rindasAgents,
                                                           QStringLiteral("GNOS"))
                                         : QString());
    // The place of the last new line is carried over, which suits counting one shelf after
    // another. Keys up to 2 are not carried over, and the line then starts without a place.
    m_rindasVieta = Pedeja3DVieta > 2 ? Pedeja3DVieta : 0;
    if (m_rindasVieta)
        sh3DVieta->setText(
            GetNotUseString(Sesija, QStringLiteral("N_DEPART"), m_rindasVieta, QStringLiteral("GNOS")));
    rindasLaukiRediget(true);
    IestatitRinduPogas();
    EdArtikuls->setFocus();
}

void TAtlikumi::BtEditPRClick() {
    db::DataSet& r = m_dati->O_PRATL_PRC;
    if (RindaRedige() || !r.active() || r.row() < 0) return;
    m_rinda = Stavoklis::Labot;
    m_rindasIsn = r.field(u"ISN").asInt();
    m_rindasPrece = r.field(u"ISPRECE").asInt();
    m_rindasSertif = r.field(u"ISSERTIF").asInt();
    m_rindasVieta = r.field(u"IS3DVIETA").asInt();
    m_rindasAgents = r.field(u"ISAGENTS").asInt();
    // A null flag is kept apart from 0 and is saved as null again, so editing a line does not
    // invent a value.
    m_rindasAuto =
        r.field(u"AUTO_FLAG").isNull() ? std::nullopt : std::optional<int>(r.field(u"AUTO_FLAG").asInt());
    // The present article counts as already searched, so leaving the field unchanged does not
    // propose new prices for an existing line.
    m_meklets = EdArtikuls->text();
    // Needed after the save: BtSavePRClick finds the matching deposit line by the quantity that
    // this line had before the change.
    VecaisDaudzums = r.field(u"DAUDZUMS").asDouble();
    rindasLaukiRediget(true);
    IestatitRinduPogas();
    BtPrece->setFocus();
}

// Fills the line with the article's name and proposed values. It works for a new line, and for an
// edited line whose sale price is 0 or empty; an edited line that already has a price keeps its
// values.
void TAtlikumi::IeliktZovadeDatus(int prece, double daudzums) {
    const bool jauna = m_rinda == Stavoklis::Jauns;
    if (!jauna && !(m_rinda == Stavoklis::Labot && afLasitSkaitli(PARD_CENA->text()) == 0)) return;
    const AktaInfo a = LasitAktu(m_dati->conn(), AktivaisAkts);
    EdArtikuls->setText(
        GetNotUseString(Sesija, QStringLiteral("N_KLPREC"), prece, QStringLiteral("ARTIKULS")));
    m_meklets = EdArtikuls->text();
    shPrece->setText(GetNotUseString(Sesija, QStringLiteral("N_KLPREC"), prece, QStringLiteral("GNOS")));
    PARD_CENA->setText(afSkaitlis(PiedavatPardCenu(m_dati->conn(), Sesija.LietotajaDati(),
                                                   Sesija.FirmasDati(), prece, a.nodala, a.datums)));
    if (jauna)
        DAUDZUMS->setText(afSkaitlis(
            daudzums != 0 ? daudzums : PiedavatDaudzumu(m_dati->conn(), prece, a.nodala, a.neapstipr)));
    // the counted goods' value is their purchase price: a line left at 0 values received goods at nothing
    if (jauna || afLasitSkaitli(IEP_CENA->text()) == 0)
        IEP_CENA->setText(afSkaitlis(
            PiedavatIepCenu(m_dati->conn(), prece, a.nodala, a.datums, afLasitSkaitli(DAUDZUMS->text()))));
}

void TAtlikumi::EdArtikulsExit() {
    if (!RindaRedige()) return;
    const QString t = EdArtikuls->text();
    // Skips an empty field and a text already searched. BtSavePRClick depends on this: moving the
    // focus and its direct call both lead here, and the second one returns at once.
    if (t.isEmpty() || t == m_meklets) return;
    m_meklets = t;
    const ArtikulaAtradums r = MekletArtikulu(m_dati->conn(), t, {Prefix, Dekodet});
    // Kept for Skaitsirkasts1Click, which turns boxes into pieces by the code last searched.
    KastesEAN = r.kastesEAN;
    // With a certificate key above 10 the quantity is 1, even when the zero option is ticked;
    // otherwise the option decides between 0 and 1. A quantity decoded from the code takes the
    // place of this value.
    const double q = r.sertifikats > 10 ? 1 : (DaudzumsIr0->isChecked() ? 0 : 1);
    m_rindasPrece = r.prece;
    if (r.prece) IeliktZovadeDatus(r.prece, r.svaraDaudzums ? *r.svaraDaudzums : q);
    // a decoded quantity stays the line's, whatever the options
    if (r.svaraDaudzums) DAUDZUMS->setText(afSkaitlis(*r.svaraDaudzums));
    if (r.sertifikats > 10) m_rindasSertif = r.sertifikats;
    // The fill may have replaced a scanned code with the article's own text. Noting that text
    // keeps the next exit from searching it again.
    m_meklets = EdArtikuls->text();
    // The line's article is already 0 at this point. The entry stays open with the text as typed,
    // so it can be corrected.
    if (r.prece == 0) {
        shPrece->clear();
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("EdArtikulsExit"),
                QStringLiteral("Šāds artikuls nav atrasts !!!"));
    }
}

void TAtlikumi::BtPreceClick() {
    if (!RindaRedige()) return;
    // The article window gets the act's department before the pick begins, so it is known by the
    // time the user looks at the list.
    if (QWidget* w = OpenWindow(Window("n_klprec"), this))
        w->setProperty(StockDepartmentProperty, LasitAktu(m_dati->conn(), AktivaisAkts).nodala);
    const int prece = PickKey(Window("n_klprec"), this, m_rindasPrece);
    // The state is tested again because the line entry may have ended while the article window was
    // open.
    if (prece > 0 && RindaRedige()) {
        m_rindasPrece = prece;
        IeliktZovadeDatus(prece, DaudzumsIr0->isChecked() ? 0 : 1);
    }
    DAUDZUMS->setFocus();
}

void TAtlikumi::ed3DKodsExit() {
    if (!RindaRedige()) return;
    db::Query q(m_dati->conn(), QStringLiteral("SELECT ISN, GNOS FROM N_DEPART WHERE KODS = :KODS"));
    q.setParam(u"KODS", ed3DKods->text());
    q.open();
    // The code has to match KODS as a whole. Without a match the line has no place: the key is 0
    // and the name is empty.
    m_rindasVieta = q.eof() ? 0 : q.field(u"ISN").asInt();
    sh3DVieta->setText(q.eof() ? QString() : q.field(u"GNOS").asString());
}

AktaRinda TAtlikumi::rindaNoLaukiem() const {
    AktaRinda r;
    // 0 marks a new line, and BtSavePRClick tells new from edited by it. The rest comes from the
    // fields and from the keys kept beside them.
    r.isn = m_rinda == Stavoklis::Labot ? m_rindasIsn : 0;
    r.akts = AktivaisAkts;
    r.prece = m_rindasPrece;
    r.sertifikats = m_rindasSertif;
    r.vieta3d = m_rindasVieta;
    r.agents = m_rindasAgents;
    r.daudzums = afLasitSkaitli(DAUDZUMS->text());
    r.iepCena = afLasitSkaitli(IEP_CENA->text());
    r.pardCena = afLasitSkaitli(PARD_CENA->text());
    r.autoFlag = m_rindasAuto;
    return r;
}

// Saves the line in this order: finish the typing, test the numbers, check the line, store it,
// reread the grid. A return before the state changes leaves the entry open with its values.
void TAtlikumi::BtSavePRClick() {
    btFokuss->setFocus();
    if (!RindaRedige()) return;
    EdArtikulsExit();
    // a number that does not read is said, never saved as 0
    for (QLineEdit* e : {DAUDZUMS, IEP_CENA, PARD_CENA})
        if (!e->text().trimmed().isEmpty() && !core::parseNumber(e->text().trimmed())) {
            ui::msg().show(TranslateLine(QStringLiteral("AtlikumiForm"), QStringLiteral("navskaitlis1"),
                                         QStringLiteral("'%1' nav skaitlis"))
                               .arg(e->text()));
            e->setFocus();
            return;
        }
    const AktaRinda r = rindaNoLaukiem();
    const AktaInfo a = LasitAktu(m_dati->conn(), AktivaisAkts);
    // Checked against the act as it is in the database now, not as it was when the entry began.
    if (const auto at = ParbauditRindu(m_dati->conn(), r, a)) {
        paradit(at->forma, at->atslega, at->teksts);
        fokuss(at->fokuss);
        return;
    }
    const bool jauna = r.isn == 0;
    RindasRezultats rez;
    try {
        rez = SaglabatRindu(m_dati->conn(), Sesija.LietotajaDati(), Sesija.FirmasDati(), a, r,
                            ParrekinatAtlikumus->isChecked());
    } catch (const RindaNeizdevas& e) {
        MyErrorHandle(Sesija, QStringLiteral("TAtlikumi::BtSavePRClick"), e.message(), e.detail());
        return;
    } catch (const DarbsAiznemts& e) {
        RaditAtteikumu(m_dati->conn(), e);
        return;
    }
    // A changed line does not alter the place proposed for the next new one.
    if (jauna) Pedeja3DVieta = r.vieta3d;
    m_rinda = Stavoklis::Skatit;
    rindasLaukiRediget(false);
    // When the save brought a deposit line with it, the cursor goes to that line, otherwise to the
    // saved one.
    MakeO_PRATL_PRCSQL(rez.depozitaIsn ? rez.depozitaIsn : rez.isn);
    IestatitRinduPogas();
    grdO_PRATL_PRC->setFocus();
    // A new line leads straight to the next, so lines can be entered one after another. The code
    // below is therefore for edited lines.
    if (jauna) {
        BtNewPRClick();
        return;
    }
    if (r.daudzums != VecaisDaudzums) {
        // the deposit line that went with the old quantity, for the clerk to adjust
        db::Query t(
            m_dati->conn(),
            QStringLiteral("SELECT ISDEPOZITATARA, DEPOZITATARADAUDZUMS FROM N_KLPREC WHERE ISN = :P"));
        t.setParam(u"P", r.prece);
        t.open();
        // A key above 0 means that the article has a deposit article of its own; otherwise there
        // is no second line to look for.
        if (!t.eof() && t.field(0).asInt() > 0) {
            db::DataSet& ds = m_dati->O_PRATL_PRC;
            const int tara = t.field(0).asInt();
            // The deposit quantity that belonged to the old line, with at least 1 per piece.
            // Example: old quantity 12 and 0 per piece gives 1 * 12 = 12, and 2 per piece gives
            // 24.
            const double q = std::max(1.0, t.field(1).asDouble()) * VecaisDaudzums;
            ds.disableControls();
            bool atrasta = false;
            for (ds.first(); !ds.eof(); ds.next())
                if (ds.field(u"ISPRECE").asInt() == tara &&
                    qAbs(ds.field(u"DAUDZUMS").asDouble() - q) < 1e-9) {
                    atrasta = true;
                    break;
                }
            ds.enableControls();
            if (atrasta) {
                // The fields must show the deposit line before its entry starts, because
                // BtEditPRClick takes over the keys from the row but leaves the texts as they are.
                rindaPaskrulleta();
                BtEditPRClick();
            }
        }
    }
}

void TAtlikumi::BtDeletePRClick() {
    db::DataSet& r = m_dati->O_PRATL_PRC;
    if (!r.active() || r.row() < 0) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                QStringLiteral("Nav datu, ko dzēst !!!"));
        return;
    }
    const AktaInfo a = LasitAktu(m_dati->conn(), AktivaisAkts);
    // The date comes from the stored act, so the lines of an act on a closed day cannot be
    // deleted.
    if (!DienaNavBloketa(Sesija, a.datums)) {
        paradit(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick12"),
                QStringLiteral("Datums ir bloķēts, dzēšanu izdarīt nedrīkst !!!"));
        return;
    }
    if (!jautat(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")))
        return;
    QList<int> rindas;
    // The marked lines, or the current one when none is marked, as the grid's method name says;
    // one question covers them together.
    for (const qint64 k : grdO_PRATL_PRC->markedOrCurrentKeys())
        rindas << int(k);
    try {
        DzestRindas(m_dati->conn(), Sesija.LietotajaDati(), a, rindas, ParrekinatAtlikumus->isChecked());
    } catch (const core::Error& e) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick3"),
                                     QStringLiteral("Dzēšana netiks izdarīta !!!")) +
                       e.message());
    }
    // Reread after success and after an error alike, so the grid shows what is really stored.
    MakeO_PRATL_PRCSQL(0);
    IestatitRinduPogas();
}

// ---- small operations

void TAtlikumi::Iezmtvisaszovade1Click() {
    db::DataSet& r = m_dati->O_PRATL_PRC;
    if (!r.active()) return;
    const int tekosa = r.row();
    r.disableControls();
    // The remaining rows are fetched before marking, so the marks cover the whole act and not just
    // the rows read so far. Fetching can move the cursor, which is why the row is put back at the
    // end.
    r.fetchAll();
    r.enableControls();
    grdO_PRATL_PRC->markAll();
    if (tekosa >= 0) r.setRow(tekosa);
}

void TAtlikumi::Skaitsirkasts1Click() {
    // Needs an open entry: it reads the quantity field as a number of boxes and writes the result
    // back into the same field. The article and box code come from the last search.
    if (!RindaRedige()) return;
    DAUDZUMS->setText(afSkaitlis(
        SkaitsKastes(*Sesija.ZOVADE_DB, m_rindasPrece, KastesEAN, afLasitSkaitli(DAUDZUMS->text()))));
}

void TAtlikumi::Artikuladekodana1Click() {
    GetArtikulaDekode(this)->showModal(this);
    // The dialog may have changed the decoding settings, so they are read again and the next
    // article search uses them.
    IeladetPrefiksaIestatijumus();
}

void TAtlikumi::Automtskievadapazmesnoemana1Click() {
    if (AktivaisAkts == 0) return;
    if (ui::msg().ask(TranslateLine(QStringLiteral("TAtlikumi"), QStringLiteral("AutoIevadeQ1"),
                                    QStringLiteral("Vai tiešām vēlaties dzēst automātiskā ievada pazīmi ?")),
                      QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
        return;
    // Works on the whole act, not on the marked lines. A returned refusal is shown and the lines
    // are not reread.
    if (const auto a = NonemtAutoPazimi(m_dati->conn(), Sesija.LietotajaDati(), AktivaisAkts)) {
        paradit(a->forma, a->atslega, a->teksts);
        return;
    }
    paradit(QStringLiteral("Atlikumi"), QStringLiteral("DelAutFlag1"), QStringLiteral("Process veikts"));
    // Reread so that the cleared flags show, with the cursor back on the same line, or on none in
    // particular when the list is empty.
    MakeO_PRATL_PRCSQL(m_dati->O_PRATL_PRC.row() >= 0 ? m_dati->O_PRATL_PRC.field(u"ISN").asInt() : 0);
}

void TAtlikumi::btFiltrsClick() {
    m_filtrs->showModal(this);
    // The way the dialog was closed is not looked at, so the list is reread with the values that
    // the fields then hold.
    MakeO_PRATL_PAVSQL(0, false);
}

void TAtlikumi::btMekletClick() {
    m_meklet->showModal(this);
    grdO_PRATL_PAV->setFocus();
    // The search window was given the same data set as the list, so a find moves the list's own
    // cursor; the header fields are then filled from that row.
    aktsPaskrullets();
}
