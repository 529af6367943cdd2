/*
 * Shows a department's goods with a computed quantity to order and turns chosen goods into lines
 * of a supplier order held in the right-hand panel. A change of filter, sort order or department
 * leads to ShowGridPrecSar, which reads the sums, creates the quantity computation and opens the
 * list's statement. The data set then calls back for the calculated columns, and the add commands
 * take price and quantity from the current row. The sums, the computation and the open list depend
 * on one another, so they are closed and replaced in a fixed order. Settings are read from the
 * registry after construction and written back in the destructor.
 */
#include "documents/pasutijumi/piegadatajiem/PasutPiegNoMinimumaForm.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "documents/pasutijumi/PasutijumuDrukas.h"
#include "documents/pasutijumi/piegadatajiem/PasutPiegArStatistikuDati.h"
#include "documents/pasutijumi/piegadatajiem/PiegadatajuRegistrs.h"
#include "platform/core/Clock.h"
#include "platform/core/DayNumber.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FieldSpec.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Kludas.h"
#include "sesija/Vaicajumi.h"
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>

// The one instance of the window. Null before the first request, which is how
// RaditPasutPiegNoMinimuma knows that a new window still has to be translated.
TPasutPiegNoMinimuma* PasutPiegNoMinimuma = nullptr;

namespace {

// Passed to the base form as its name. The registry path and several translation lookups spell the
// same text out themselves, so a change here does not reach them.
const char* const minLogs = "PasutPiegNoMinimuma";

QString minAtslega() {
    return reg::root() + QStringLiteral("\\PasutPiegNoMinimuma");
}

// A column that the statement does not return and the program fills per row. An empty mask means
// that no display format is set.
struct Aprekinats {
    const char* lauks;
    db::FieldType veids;
    const char* maska;
};
// The names must match those written in aprekinat, which finds the fields by name. A new column
// therefore needs an entry here, a member in PasutMinimumaRinda and a line in aprekinat.
// PaleteKaste, RealizetsPasutPerioda, DaudzumsPeletes and NedeluSkaits are not among the grid's
// columns but are still computed and can be read from the data set.
const Aprekinats MinKolonnas[] = {
    {"Minimums", db::FieldType::Real, "#0.00"},       {"Daudzums", db::FieldType::Real, "#0.000"},
    {"DaudzumsPeletes", db::FieldType::Real, "0.00"}, {"Cena", db::FieldType::Real, "#0.000"},
    {"JauPasutits", db::FieldType::Real, "#0.000"},   {"AtlikumsShow", db::FieldType::Real, "#0.00"},
    {"CenaValuta", db::FieldType::Real, "#0.000"},    {"ArtikulaNr", db::FieldType::Integer, ""},
    {"Realizets", db::FieldType::Real, "0.000"},      {"RealizetsPasutPerioda", db::FieldType::Real, "#0.00"},
    {"PasutNoPirc", db::FieldType::Real, "0.000"},    {"PaleteKaste", db::FieldType::Text, ""},
    {"NedeluSkaits", db::FieldType::Text, ""},
};

// Modes other than 1, 2 and 4 give an empty text, which iestatitRezimu takes as a sign to leave
// the present title alone.
QString virsraksts(int rezims) {
    switch (rezims) {
    case 1:
        return QStringLiteral("PASŪTĪJUMI PIEGĀDĀTĀJIEM NO PREČU MINIMUMA");
    case 2:
        return QStringLiteral("PASŪTĪJUMI PIEGĀDĀTĀJIEM NO REALIZĀCIJAS UN PĀRVIETOŠANAS");
    case 4:
        return QStringLiteral("PASŪTĪJUMI PIEGĀDĀTĀJIEM NO REALIZĀCIJAS + PIRCĒJU PASŪTĪJUMI");
    default:
        return {};
    }
}

// Keeps "no value" apart from zero: an unset optional becomes an empty database value, while a
// computed 0 is still shown as 0.
db::Value vai(const std::optional<double>& v) {
    return v ? db::Value(*v) : db::Value();
}

} // namespace

// The pointer is tested before getOrCreate, because that call fills it and afterwards a new window
// could not be told from an existing one. An existing window is returned without being translated
// again.
TPasutPiegNoMinimuma* RaditPasutPiegNoMinimuma(QWidget* owner, TMainFormDati& dati) {
    const bool jauns = !PasutPiegNoMinimuma;
    ui::getOrCreate(PasutPiegNoMinimuma, owner, dati);
    if (jauns) TranslateForm(PasutPiegNoMinimuma);
    return PasutPiegNoMinimuma;
}

QWidget* GetPasutPiegNoMinimuma(QWidget* owner, TMainFormDati& dati) {
    return RaditPasutPiegNoMinimuma(owner, dati);
}

// Builds the widgets and connections but reads no goods; the first list is opened in showEvent.
// The loop over the buttons stands after both halves are built, because findChildren finds just
// those that exist by then.
TPasutPiegNoMinimuma::TPasutPiegNoMinimuma(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QString::fromLatin1(minLogs)), Sesija(dati), qSaraksts(*dati.ZOVADE_DB), Panelis(dati) {
    setWindowTitle(virsraksts(1));
    auto* lay = new QVBoxLayout(this);
    MainMenu1 = new QMenuBar(this);
    QMenu* op = MainMenu1->addMenu(QStringLiteral("Operācijas"));
    trmeklana1 = op->addAction(QStringLiteral("Ātrā meklēšana"));
    trmeklana1->setObjectName(QStringLiteral("trmeklana1"));
    trmeklana1->setShortcut(QKeySequence(Qt::Key_F7));
    // The action belongs to the window as well as to the menu, so F7 is bound to the window
    // itself.
    addAction(trmeklana1);
    QMenu* par = MainMenu1->addMenu(QStringLiteral("Parametri"));
    Sarakstusakrtotpreugrupuaszovadenosaukumskrtb1 =
        par->addAction(QStringLiteral("Sarakstu sakārtot preču grupuas + zovade nosaukums kārtībā"));
    Sarakstusakrtotpreugrupuaszovadenosaukumskrtb1->setObjectName(
        QStringLiteral("Sarakstusakrtotpreugrupuaszovadenosaukumskrtb1"));
    // Neither of the two checkable items has a handler here; ShowGridPrecSar reads their state at
    // the next rebuild.
    Sarakstusakrtotpreugrupuaszovadenosaukumskrtb1->setCheckable(true);
    Aprinemtnostjaupasttopiegdtjiem1 =
        par->addAction(QStringLiteral("Aprēķinā ņemt nost jau pasūtīto piegādātājiem"));
    Aprinemtnostjaupasttopiegdtjiem1->setObjectName(QStringLiteral("Aprinemtnostjaupasttopiegdtjiem1"));
    Aprinemtnostjaupasttopiegdtjiem1->setCheckable(true);
    lay->setMenuBar(MainMenu1);

    auto* sp = new QSplitter(this);
    auto* kreisa = new QGroupBox(QStringLiteral("Zovade, kas jāiekļauj pasūtījumā"), sp);
    kreisa->setObjectName(QStringLiteral("grZovade"));
    auto* laba = new QGroupBox(QStringLiteral("Pasūtījumi"), sp);
    laba->setObjectName(QStringLiteral("grPasutijumi"));
    veidotKreiso(kreisa);
    veidotLabo(laba);
    sp->setStretchFactor(0, 3);
    sp->setStretchFactor(1, 2);
    lay->addWidget(sp, 1);
    auto* ap = new QHBoxLayout;
    ap->addStretch(1);
    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    ap->addWidget(btClose);
    lay->addLayout(ap);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    lay->addWidget(StatusBar1);

    connect(trmeklana1, &QAction::triggered, this, [this] { shAtrArtikuls->setFocus(); });
    // The list and its computation are released before the window closes, so a hidden window holds
    // no open statement. Showing it again rebuilds both in showEvent.
    connect(btClose, &QPushButton::clicked, this, [this] {
        CloseGridPrecSar();
        accept();
    });
    // Enter belongs to the search and the lists, never to a button
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    resize(1200, 720);
}

// The child widgets still exist here, since QWidget's own destructor deletes them later, so their
// values can be read. The catch is needed because an exception leaving a destructor ends the
// program. The first save that fails also skips those after it.
TPasutPiegNoMinimuma::~TPasutPiegNoMinimuma() {
    try {
        saglabatIestatijumus();
        SaglabatGridSetup(grdPasPiegPrecSar);
        SaglabatGridSetup(Panelis.grid);
    } catch (const core::Error&) {
        // the settings are not worth a failed close
    }
}

void TPasutPiegNoMinimuma::veidotKreiso(QWidget* p) {
    auto* lay = new QVBoxLayout(p);
    // This helper and the two after it store the new widget in the member passed by reference and
    // also return it, so a widget can be created, named and placed in one expression.
    auto poga = [&](QPushButton*& b, const char* vards, const char* teksts) {
        b = new QPushButton(QString::fromUtf8(teksts), p);
        b->setObjectName(QString::fromLatin1(vards));
        return b;
    };
    auto lauks = [&](QLineEdit*& e, const char* vards) {
        e = new QLineEdit(p);
        e->setObjectName(QString::fromLatin1(vards));
        e->setReadOnly(true);
        return e;
    };
    auto kaste = [&](QCheckBox*& c, const char* vards, const char* teksts) {
        c = new QCheckBox(QString::fromUtf8(teksts), p);
        c->setObjectName(QString::fromLatin1(vards));
        return c;
    };
    auto* r1 = new QGridLayout;
    r1->addWidget(poga(btPrecuGrupa, "btPrecuGrupa", "Preču &grupa"), 0, 0);
    r1->addWidget(lauks(shPrecuGrupa, "shPrecuGrupa"), 0, 1);
    r1->addWidget(kaste(chkVisiPrgrupas, "chkVisiPrgrupas", "Visas"), 0, 2);
    r1->addWidget(kaste(chkApaksgrupas, "chkApaksgrupas", "Iekļaut apakšgrupas"), 0, 3);
    r1->addWidget(poga(btPiegadatajs, "btPiegadatajs", "&Piegādātājs"), 1, 0);
    r1->addWidget(lauks(shPiegadatajs, "shPiegadatajs"), 1, 1);
    r1->addWidget(kaste(chkVisiPiegadataji, "chkVisiPiegadataji", "Visi"), 1, 2);
    auto* ln = new QLabel(QStringLiteral("Nodaļa"), p);
    ln->setObjectName(QStringLiteral("cmbNodalasLabel"));
    cmbNodalas = new QComboBox(p);
    cmbNodalas->setObjectName(QStringLiteral("cmbNodalas"));
    cmbNodalas->setMinimumContentsLength(20);
    ln->setBuddy(cmbNodalas);
    auto* nl = new QHBoxLayout;
    nl->addWidget(ln);
    nl->addWidget(cmbNodalas, 1);
    r1->addLayout(nl, 1, 3);
    r1->setColumnStretch(1, 1);
    lay->addLayout(r1);

    grdPasPiegPrecSar = new ui::Grid(p, QStringLiteral("grdPasPiegPrecSar"));
    grdPasPiegPrecSar->setWrapTitles(true);
    lay->addWidget(grdPasPiegPrecSar, 1);

    auto* r2 = new QHBoxLayout;
    auto* la = new QLabel(QStringLiteral("Ātrā meklēšana"), p);
    la->setObjectName(QStringLiteral("shAtrArtikulsLabel"));
    shAtrArtikuls = new QLineEdit(p);
    shAtrArtikuls->setObjectName(QStringLiteral("shAtrArtikuls"));
    la->setBuddy(shAtrArtikuls);
    r2->addWidget(la);
    r2->addWidget(shAtrArtikuls, 1);
    // the search's switches, the commands and the rounding stand in short columns, so both halves of
    // the window fit the screen side by side
    auto* slejaMeklet = new QVBoxLayout;
    slejaMeklet->addWidget(
        kaste(chkMekletPecEnter, "chkMekletPecEnter", "Meklēt tikai pēc ENTER nospiešanas"));
    slejaMeklet->addWidget(kaste(chkFiltrs, "chkFiltrs", "Rādīt tikai atlasi"));
    r2->addLayout(slejaMeklet);
    lay->addLayout(r2);
    auto* r3 = new QHBoxLayout;
    auto* slejaPogas = new QVBoxLayout;
    slejaPogas->addWidget(poga(btUzPasut, "btUzPasut", "Uz pasūtījumu"));
    slejaPogas->addWidget(poga(btUzPasutAuto, "btUzPasutAuto", "Uz pasūtījumu automātiski"));
    slejaPogas->addStretch(1);
    r3->addLayout(slejaPogas);
    // The position of a choice is passed on unchanged as MinimumaIevade::apalosana: 0 minimum
    // order, 1 box, 2 pallet. Reordering the choices would change the computation without any
    // compile error.
    rgApalosana = new ui::RadioGroup(p, QStringLiteral("rgApalosana"), QStringLiteral("Daudzuma apaļošana :"),
                                     {QStringLiteral("Minimālais pasūt."), QStringLiteral("Skaits kastē"),
                                      QStringLiteral("Skaits paletē")},
                                     2);
    rgApalosana->setItemIndex(0);
    r3->addWidget(rgApalosana);
    r3->addStretch(1);
    lay->addLayout(r3);

    qSaraksts.setKeyField(QStringLiteral("ISN"));
    // Registers the computed columns before the first open. Text columns get a size of 30, the
    // numeric ones 0.
    for (const Aprekinats& a : MinKolonnas) {
        qSaraksts.addCalcField(QString::fromLatin1(a.lauks), a.veids,
                               a.veids == db::FieldType::Text ? 30 : 0);
        if (*a.maska) qSaraksts.setDisplayFormat(QString::fromLatin1(a.lauks), QString::fromLatin1(a.maska));
    }
    // The data set drives the computation: it asks for a row's computed columns through this
    // callback, so nothing in this window loops over the rows to fill them.
    qSaraksts.onCalcFields = [this](db::DataSet& ds) { aprekinat(ds); };
    qSaraksts.afterScroll = [this](db::DataSet&) { pecRindas(); };
    // The names in capitals are columns of the statement; those in mixed case are computed and
    // come from MinKolonnas.
    grdPasPiegPrecSar->setColumns(
        TulkotasKolonnas(QStringLiteral("PasutPiegNoMinimuma"), grdPasPiegPrecSar->objectName(),
                         {{QStringLiteral("ARTIKULS"), QStringLiteral("Artikuls")},
                          {QStringLiteral("PRECE"), QStringLiteral("Nosaukums")},
                          {QStringLiteral("Daudzums"), QStringLiteral("Daudzums")},
                          {QStringLiteral("AtlikumsShow"), QStringLiteral("Atlikums")},
                          {QStringLiteral("Minimums"), QStringLiteral("Minimums")},
                          {QStringLiteral("JauPasutits"), QStringLiteral("Jau pasūtīts")},
                          {QStringLiteral("PasutNoPirc"), QStringLiteral("Pasūt.no pirc.")},
                          {QStringLiteral("Realizets"), QStringLiteral("Realizēts")},
                          {QStringLiteral("Cena"), QStringLiteral("Cena")},
                          {QStringLiteral("CenaValuta"), QStringLiteral("Cena valūtā")},
                          {QStringLiteral("SKKASTE"), QStringLiteral("Min.pasūtījums")},
                          {QStringLiteral("ArtikulaNr"), QStringLiteral("Artikula Nr")},
                          {QStringLiteral("AKCIJAS_VEIDS_1"), QStringLiteral("Akcijas veids")}}));
    grdPasPiegPrecSar->bind(qSaraksts);
    // The clicked column is turned into an order text, kept in Kartiba and stored with the
    // settings. When the menu's group order is ticked, that order takes precedence over this one.
    grdPasPiegPrecSar->titleClicked = [this](const QString& lauks) {
        Kartiba = MinimumaKartibaPecLauka(lauks);
        ShowGridPrecSar();
    };
    // The panel is refreshed here and not inside PievienotPasutijumam, so that the automatic run
    // can add many lines and refresh once at its end.
    connect(grdPasPiegPrecSar, &QAbstractItemView::doubleClicked, this, [this] {
        PievienotPasutijumam();
        Panelis.ShowGridPasutijumi();
    });

    // The key is the filter; the text is looked up from it for display and for the report. The
    // current key is handed to the picker, and whatever it returns replaces it before the rebuild.
    connect(btPrecuGrupa, &QPushButton::clicked, this, [this] {
        IsPrGrupa = PickKey(Window("Klasifikators"), this, IsPrGrupa, QStringLiteral("N_PRGRUP"));
        shPrecuGrupa->setText(
            GetNotUseString(Sesija, QStringLiteral("N_PRGRUP"), IsPrGrupa, QStringLiteral("GNOS")));
        ShowGridPrecSar();
    });
    // A click sets the key to 0, the default of MinimumaAtlase::prGrupa, and empties the shown
    // name to match.
    connect(chkVisiPrgrupas, &QCheckBox::clicked, this, [this] {
        IsPrGrupa = 0;
        shPrecuGrupa->clear();
        ShowGridPrecSar();
    });
    connect(btPiegadatajs, &QPushButton::clicked, this, [this] { izveletiesPiegadataju(); });
    connect(chkVisiPiegadataji, &QCheckBox::clicked, this, [this] {
        IsPiegadatajs = 0;
        shPiegadatajs->clear();
        ShowGridPrecSar();
    });
    // clicked and activated fire on the user's action but not when code sets the value. Restoring
    // the settings or refilling the departments therefore does not start a rebuild; toggled or
    // currentIndexChanged would.
    connect(chkApaksgrupas, &QCheckBox::clicked, this, [this] { ShowGridPrecSar(); });
    connect(cmbNodalas, &QComboBox::activated, this, [this] { ShowGridPrecSar(); });
    // textEdited reports typing but not setText. Both signals lead to meklet, whose argument tells
    // a typed character from the Enter key.
    connect(shAtrArtikuls, &QLineEdit::textEdited, this, [this] { meklet(false); });
    connect(shAtrArtikuls, &QLineEdit::returnPressed, this, [this] { meklet(true); });
    connect(btUzPasut, &QPushButton::clicked, this, [this] {
        PievienotPasutijumam();
        Panelis.ShowGridPasutijumi();
    });
    connect(btUzPasutAuto, &QPushButton::clicked, this, [this] { btUzPasutAutoClick(); });
}

void TPasutPiegNoMinimuma::veidotLabo(QWidget* p) {
    auto* lay = new QVBoxLayout(p);
    chkLautLabotCenu = new QCheckBox(QStringLiteral("Ļaut labot cenu"), p);
    chkLautLabotCenu->setObjectName(QStringLiteral("chkLautLabotCenu"));
    lay->addWidget(chkLautLabotCenu);
    // Has to come before the lines below: cmbPasutNr is copied from the panel, and the currency
    // field is placed in the panel's own bottom layout.
    Panelis.veidot(p, lay, QStringLiteral("grdPasPiegPasutijumi"), QStringLiteral("Dzēst"), true);
    cmbPasutNr = Panelis.cmbPasutNr;
    auto* lv = new QLabel(QStringLiteral("Valūta :"), p);
    lv->setObjectName(QStringLiteral("edValutaLabel"));
    edValuta = new QLineEdit(p);
    edValuta->setObjectName(QStringLiteral("edValuta"));
    ui::enterMovesOn(edValuta);
    lv->setBuddy(edValuta);
    Panelis.apaksa->addWidget(lv, 1, 0);
    Panelis.apaksa->addWidget(edValuta, 1, 1);

    grPeriods = new QGroupBox(QStringLiteral("Dati pasūtījuma aprēķinam"), p);
    grPeriods->setObjectName(QStringLiteral("grPeriods"));
    auto* pl = new QGridLayout(grPeriods);
    auto* lp = new QLabel(QStringLiteral("Periods :"), grPeriods);
    lp->setObjectName(QStringLiteral("dtNoLabel"));
    // The period starts as the last month, and saved dates replace it in created(). addMonths
    // keeps to a valid day: from 31 March it gives 28 February, or 29 in a leap year.
    dtNo = new QDateEdit(core::today().addMonths(-1), grPeriods);
    dtNo->setObjectName(QStringLiteral("dtNo"));
    dtLidz = new QDateEdit(core::today(), grPeriods);
    dtLidz->setObjectName(QStringLiteral("dtLidz"));
    for (QDateEdit* d : {dtNo, dtLidz}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
    }
    lp->setBuddy(dtNo);
    pl->addWidget(lp, 0, 0);
    pl->addWidget(dtNo, 0, 1);
    pl->addWidget(dtLidz, 0, 2);
    auto* lk = new QLabel(QStringLiteral("Palielinājuma koeficents"), grPeriods);
    lk->setObjectName(QStringLiteral("edKoeficientsLabel"));
    // The factor stays text here and is handed on as text, so what the user typed is interpreted
    // in the computation and not in the window.
    edKoeficients = new QLineEdit(QStringLiteral("1"), grPeriods);
    edKoeficients->setObjectName(QStringLiteral("edKoeficients"));
    lk->setBuddy(edKoeficients);
    pl->addWidget(lk, 1, 0);
    pl->addWidget(edKoeficients, 1, 1);
    btAtskaite = new QPushButton(QStringLiteral("Atskaite"), grPeriods);
    btAtskaite->setObjectName(QStringLiteral("btAtskaite"));
    pl->addWidget(btAtskaite, 1, 2);
    lay->addWidget(grPeriods);

    // The panel reports its changes through this callback, because the add and delete buttons
    // depend on its rights and rows as well as on the goods list.
    Panelis.mainits = [this] { ieslegtKomandas(); };
    connect(Panelis.btNewPasut, &QPushButton::clicked, this, [this] { Panelis.jauns(true); });
    connect(btAtskaite, &QPushButton::clicked, this, [this] {
        // The report gets a pointer to the live list, not a copy, so the list must stay open while
        // it is being read. The period, filter names and factor are taken from the fields as they
        // stand at the click.
        PrPasutPiegadIevade i;
        i.Saraksts = &qSaraksts;
        i.No = dtNo->date();
        i.Lidz = dtLidz->date();
        i.PrecuGrupa = shPrecuGrupa->text();
        i.Piegadatajs = shPiegadatajs->text();
        i.LaikaPeriods = core::dateText(i.No) + QLatin1Char('-') + core::dateText(i.Lidz);
        i.Koeficients = edKoeficients->text();
        AtvertIevadesFormu(this,
                           LogaDrukasVide(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), Sesija.FirmasDati()), i);
    });
    connect(chkLautLabotCenu, &QCheckBox::toggled, this,
            [this](bool on) { Panelis.edRindasCena->setReadOnly(!on); });
    // The box starts unticked and toggled fires on a change, not for the starting state, so the
    // price field has to be locked by hand once.
    Panelis.edRindasCena->setReadOnly(true);
}

// Puts the saved values into widgets that the constructor has already built; ShowGridPrecSar later
// reads them from there.
void TPasutPiegNoMinimuma::created() {
    lasitIestatijumus();
    IeladetGridSetup(grdPasPiegPrecSar);
    IeladetGridSetup(Panelis.grid);
    UzstaditFontu(this);
}

// A property that was not set leaves its member as it was. The properties are read before
// iestatitRezimu, because the title, the period box and the selected department all follow from
// them, and the rebuild after it depends on the selected department.
void TPasutPiegNoMinimuma::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // the register hands its values over as properties: it cannot see this window's members
    for (auto [vards, vieta] :
         {std::pair{"IsNodala", &IsNodala}, {"Rezims", &Rezims}, {"IsNodalaUz", &IsNodalaUz}})
        if (property(vards).isValid()) *vieta = property(vards).toInt();
    iestatitRezimu();
    CloseGridPrecSar();
    ShowGridPrecSar();
    ieslegtKomandas();
}

void TPasutPiegNoMinimuma::activated() {
    iestatitRezimu();
}

void TPasutPiegNoMinimuma::iestatitRezimu() {
    // The translation key is built from the mode, so mode 2 looks up "Title2" and falls back to
    // the text of virsraksts(2).
    if (!virsraksts(Rezims).isEmpty())
        setWindowTitle(
            TranslateLine(objectName(), QStringLiteral("Title%1").arg(Rezims), virsraksts(Rezims)));
    // Mode 1 works from stored minimums and reads no sales, so the box with the period is hidden
    // in it.
    grPeriods->setVisible(Rezims != 1);
    ieladetNodalas();
}

// Refills the combo from the database. The department's key travels as the item's data, which is
// where Nodala reads it.
void TPasutPiegNoMinimuma::ieladetNodalas() {
    cmbNodalas->clear();
    db::Query q(*Sesija.ZOVADE_DB, QStringLiteral("SELECT ISN, GNOS AS NODALA FROM N_DEPART ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        cmbNodalas->addItem(q.field(1).asString(), q.field(0).asInt());
    // A QComboBox selects its first entry by itself when it is filled. For an unknown department
    // findData gives -1, and setting -1 clears that selection; otherwise the alphabetically first
    // department would be used without anyone choosing it.
    const int i = cmbNodalas->findData(IsNodala);
    cmbNodalas->setCurrentIndex(i);
}

// With nothing selected the data is invalid and toInt gives 0. ShowGridPrecSar tests the index
// first, so it does not run its queries with that 0.
int TPasutPiegNoMinimuma::Nodala() const {
    return cmbNodalas->currentData().toInt();
}

// Each value is checked for existence first, so one that is missing leaves the default set while
// the window was built. A missing key leaves all of them.
void TPasutPiegNoMinimuma::lasitIestatijumus() {
    reg::RegKey r;
    if (!r.openKey(minAtslega(), false)) return;
    auto ir = [&](const char* v) { return r.valueExists(QString::fromLatin1(v)); };
    if (ir("Kartiba")) Kartiba = r.readString(QStringLiteral("Kartiba"));
    if (ir("IeklautApaksgrupas"))
        chkApaksgrupas->setChecked(r.readBool(QStringLiteral("IeklautApaksgrupas")));
    if (ir("MekletPecENTER"))
        chkMekletPecEnter->setChecked(r.readInteger(QStringLiteral("MekletPecENTER")) == 1);
    if (ir("Filtrs")) chkFiltrs->setChecked(r.readBool(QStringLiteral("Filtrs")));
    // The two dates and the factor are taken together or not at all, so a stored start date is not
    // combined with a default end date.
    if (ir("DatumsNo") && ir("DatumsLidz") && ir("PasPalielinKoefic")) {
        dtNo->setDate(r.readDate(QStringLiteral("DatumsNo")));
        dtLidz->setDate(r.readDate(QStringLiteral("DatumsLidz")));
        edKoeficients->setText(r.readString(QStringLiteral("PasPalielinKoefic")));
    }
    if (ir("SarakstaKartosanaPecGrupas"))
        Sarakstusakrtotpreugrupuaszovadenosaukumskrtb1->setChecked(
            r.readBool(QStringLiteral("SarakstaKartosanaPecGrupas")));
    if (ir("NemtNostJauPasutito"))
        Aprinemtnostjaupasttopiegdtjiem1->setChecked(r.readBool(QStringLiteral("NemtNostJauPasutito")));
}

// Names and types must stay in step with lasitIestatijumus: MekletPecENTER, for one, is an integer
// 1 or 0 while the other switches are booleans. The chosen group, supplier, department and
// rounding are not stored.
void TPasutPiegNoMinimuma::saglabatIestatijumus() {
    reg::RegKey r;
    if (!r.openKey(minAtslega(), true)) return;
    r.writeString(QStringLiteral("Kartiba"), Kartiba);
    r.writeBool(QStringLiteral("IeklautApaksgrupas"), chkApaksgrupas->isChecked());
    r.writeInteger(QStringLiteral("MekletPecENTER"), chkMekletPecEnter->isChecked() ? 1 : 0);
    r.writeBool(QStringLiteral("Filtrs"), chkFiltrs->isChecked());
    r.writeDate(QStringLiteral("DatumsNo"), dtNo->date());
    r.writeDate(QStringLiteral("DatumsLidz"), dtLidz->date());
    r.writeString(QStringLiteral("PasPalielinKoefic"), edKoeficients->text());
    r.writeBool(QStringLiteral("SarakstaKartosanaPecGrupas"),
                Sarakstusakrtotpreugrupuaszovadenosaukumskrtb1->isChecked());
    r.writeBool(QStringLiteral("NemtNostJauPasutito"), Aprinemtnostjaupasttopiegdtjiem1->isChecked());
}

// The list is closed first, because its callback uses the computation; in this order no open row
// is left that could ask for it.
void TPasutPiegNoMinimuma::CloseGridPrecSar() {
    qSaraksts.close();
    m_aprekins.reset();
}

// Rebuilds the list from the present state of the fields. The order matters: close the old list,
// read the sums, create the computation, then open the statement, whose rows need the computation
// at once. A database error in these steps is reported here and not passed on, so callers cannot
// tell from the call whether the list opened.
void TPasutPiegNoMinimuma::ShowGridPrecSar() {
    db::Connection& c = *Sesija.ZOVADE_DB;
    ui::Busy busy;
    // The old list must be closed before the sums are cleared and the computation replaced, since
    // its rows are calculated from both.
    qSaraksts.close();
    if (cmbNodalas->currentIndex() < 0) {
        // the list is of one department's goods: until the clerk chooses one there is nothing to read
        qSaraksts.setSelectSql(QString());
        m_aprekins.reset();
        StatusBar1->showMessage(
            TranslateLine(objectName(), QStringLiteral("NavNodalas1"),
                          QStringLiteral("Nav izvēlēta nodaļa: izvēlieties to lodziņā \"Nodaļa\"")));
        // The early return skips the call at the end of the method, so the buttons are switched
        // off here.
        ieslegtKomandas();
        return;
    }
    try {
        const int d = Nodala();
        // Both are emptied even when the mode does not refill them. After a change from mode 4 to
        // mode 2, for example, the buyers' orders must not linger from the earlier rebuild.
        m_realizets.clear();
        m_pirc.clear();
        // Mode 1 reads neither sum, mode 4 reads both, and the other modes read just the sales and
        // transfers.
        if (Rezims != 1) m_realizets = MinimumaRealizets(c, d, dtNo->date(), dtLidz->date());
        if (Rezims == 4) m_pirc = MinimumaPircPasutijumi(c, d);
        MinimumaIevade iv;
        iv.rezims = Rezims;
        iv.nodala = d;
        iv.piegadatajs = IsPiegadatajs;
        iv.nodalaUz = IsNodalaUz;
        iv.pasPiegSk = PasPiegSk;
        iv.no = dtNo->date();
        iv.lidz = dtLidz->date();
        iv.koeficients = edKoeficients->text();
        // A negative index, meaning no choice, becomes 0, which is rounding by the minimum order.
        iv.apalosana = qMax(0, rgApalosana->itemIndex());
        iv.nemtNostJauPasutito = Aprinemtnostjaupasttopiegdtjiem1->isChecked();
        // The computation keeps its own copy of iv, but this pointer and the next still lead to
        // the window's members. Those must not be replaced by locals, and must outlive the
        // computation.
        iv.realizets = &m_realizets;
        iv.pircPasutijumi = &m_pirc;
        // Has to exist before the list is opened: aprekinat leaves the computed columns unfilled
        // while there is no computation.
        m_aprekins = std::make_unique<MinimumaAprekins>(c, Sesija.LietotajaDati(), Sesija.FirmasDati(), iv);
        MinimumaAtlase a;
        a.rezims = Rezims;
        a.nodala = d;
        a.prGrupa = IsPrGrupa;
        a.piegadatajs = IsPiegadatajs;
        a.apaksgrupas = chkApaksgrupas->isChecked();
        a.filtrs = chkFiltrs->isChecked();
        a.atrais = shAtrArtikuls->text();
        a.kartotPecGrupas = Sarakstusakrtotpreugrupuaszovadenosaukumskrtb1->isChecked();
        a.kartiba = Kartiba;
        db::Params p;
        // MinimumaSql returns the text and fills p with the parameters that belong to it. The set
        // differs with the mode and filters, so the previous parameters are cleared before the new
        // ones are bound.
        qSaraksts.setSelectSql(MinimumaSql(c, a, p));
        qSaraksts.clearParams();
        for (const auto& [vards, vertiba] : p.items())
            qSaraksts.setParam(vards, vertiba);
        qSaraksts.open();
    } catch (const core::Error& e) {
        // A failure can come halfway through, so the list is closed before the message, and the
        // buttons are then set for a closed list.
        qSaraksts.close();
        MyErrorHandle(Sesija, QStringLiteral("TPasutPiegNoMinimuma::ShowGridPrecSar"),
                      TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("CreateO_PAVADZSQL_M1"),
                                    QStringLiteral("Kļūda:\n")) +
                          e.message());
    }
    ieslegtKomandas();
}

// Carries one row through the computation: the statement's columns go in, the computed ones come
// out and are written back by name.
void TPasutPiegNoMinimuma::aprekinat(db::DataSet& ds) {
    if (!m_aprekins) return;
    MinimumaPrece p;
    p.ISN = ds.field(u"ISN").asInt();
    // A missing box or pallet size is kept apart from a size of 0, so the computation can tell
    // that none was given.
    if (!ds.field(u"SKKASTE").isNull()) p.SKKASTE = ds.field(u"SKKASTE").asDouble();
    if (!ds.field(u"SKPALETE").isNull()) p.SKPALETE = ds.field(u"SKPALETE").asDouble();
    p.ATLIKUMS = ds.field(u"ATLIKUMS").asDouble();
    p.KLAS_MIMIM = ds.field(u"KLAS_MIMIM").asDouble();
    p.NODOKLIS = ds.field(u"NODOKLIS").asDouble();
    p.PIEGSK = ds.field(u"PIEGSK").asDouble();
    p.MIN_PASUT = ds.field(u"MIN_PASUT").asDouble();
    p.GABALPRECE = ds.field(u"GABALPRECE").asString();
    const PasutMinimumaRinda r = m_aprekins->rinda(p);
    ds.field(u"PaleteKaste").setValue(r.PaleteKaste);
    ds.field(u"AtlikumsShow").setValue(r.AtlikumsShow);
    ds.field(u"Minimums").setValue(r.Minimums);
    ds.field(u"Cena").setValue(r.Cena);
    // The columns that may be unset go through vai and stay empty in the grid. ArtikulaNr is an
    // integer, so it does the same by hand below.
    ds.field(u"CenaValuta").setValue(vai(r.CenaValuta));
    ds.field(u"ArtikulaNr").setValue(r.ArtikulaNr ? db::Value(*r.ArtikulaNr) : db::Value());
    ds.field(u"JauPasutits").setValue(r.JauPasutits);
    ds.field(u"Realizets").setValue(vai(r.Realizets));
    ds.field(u"RealizetsPasutPerioda").setValue(vai(r.RealizetsPasutPerioda));
    ds.field(u"PasutNoPirc").setValue(vai(r.PasutNoPirc));
    ds.field(u"Daudzums").setValue(r.Daudzums);
    ds.field(u"DaudzumsPeletes").setValue(vai(r.DaudzumsPeletes));
    ds.field(u"NedeluSkaits").setValue(r.NedeluSkaits);
}

// Runs after each move in the list and shows the current goods' suppliers and prices in the status
// bar. An empty list has no ISN to look up, so just the heading is shown. The local virsraksts
// hides the title function of the same name.
void TPasutPiegNoMinimuma::pecRindas() {
    const QString virsraksts =
        TranslateLine(QStringLiteral("TPasutPiegArStatistiku"), QStringLiteral("sqlSarakstsAfterScrollM1"),
                      QStringLiteral("Piegādātāji un cenas :"));
    StatusBar1->showMessage(
        qSaraksts.isEmpty()
            ? virsraksts
            : StatistikasPiegadatajuRinda(*Sesija.ZOVADE_DB, qSaraksts.field(u"ISN").asInt(), virsraksts));
}

// The same text either narrows the list or moves within it. With chkFiltrs ticked the list is
// rebuilt, and ShowGridPrecSar reads the text itself; otherwise the cursor goes to the first
// match. When chkMekletPecEnter is ticked, typed characters do nothing until Enter.
void TPasutPiegNoMinimuma::meklet(bool enter) {
    if (chkFiltrs->isChecked()) {
        if (enter || !chkMekletPecEnter->isChecked()) ShowGridPrecSar();
    } else if (enter || !chkMekletPecEnter->isChecked()) {
        if (qSaraksts.active()) {
            // Rows not yet fetched would be left out of the search. The two lists take one entry
            // per row in row order, so the position found can be used directly as the row number.
            qSaraksts.fetchAll();
            QStringList art, nos;
            for (int i = 0; i < qSaraksts.count(); ++i) {
                art << qSaraksts.value(i, u"ARTIKULS").toString();
                nos << qSaraksts.value(i, u"PRECE").toString();
            }
            const int r = MinimumaAtrastRindu(art, nos, shAtrArtikuls->text());
            // Without a match the cursor stays where it was.
            if (r >= 0) qSaraksts.setRow(r);
        }
    }
    if (enter) Panelis.grid->setFocus();
}

// Besides filtering the list, a chosen supplier brings its own calculation defaults. They are put
// into the fields before the rebuild at the end, so the first list for that supplier already uses
// them.
void TPasutPiegNoMinimuma::izveletiesPiegadataju() {
    IsPiegadatajs = PickKey(Window("n_klientSaraksts"), this, IsPiegadatajs);
    shPiegadatajs->setText(
        GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), IsPiegadatajs, QStringLiteral("GNOS")));
    if (IsPiegadatajs > 0) {
        db::Query q(
            *Sesija.ZOVADE_DB,
            QStringLiteral(
                "SELECT PAS_PIEG_SK, PAS_PALIELIN_KOEFIC, PAS_APR_D_SK FROM N_KLIENT WHERE ISN = :ISN"));
        q.setParam(u"ISN", IsPiegadatajs);
        q.open();
        if (!q.eof()) {
            PasPiegSk = q.field(0).asInt();
            // An empty factor in the supplier's record leaves the one in the field.
            if (!q.field(1).isNull()) edKoeficients->setText(core::shortestText(q.field(1).asDouble()));
            // The number of days is counted back from the end date: with 31 May and 30 days the
            // start becomes 1 May. Zero leaves the period alone.
            if (q.field(2).asInt() != 0) dtNo->setDate(dtLidz->date().addDays(-q.field(2).asInt()));
        }
    }
    ShowGridPrecSar();
}

// Adds the current row to the selected order and returns true once the line has been handed over.
// Missing rights are refused silently, the other refusals with a message. The quantity is not
// tested here, so a row chosen by hand is passed on with whatever was computed; the automatic run
// does its own test.
bool TPasutPiegNoMinimuma::PievienotPasutijumam() {
    if (!Panelis.varLabot) return false;
    if (Panelis.klients == 0) {
        ui::msg().show(TranslateLine(
            QStringLiteral("PasutPiegNoMinimuma"), QStringLiteral("NavPasutijuma1"),
            QStringLiteral(
                "Nav noformēts pasūtījums, kurā likt pasūtāmās zovade !!!\n(Nav izvēlēts piegādātājs)")));
        return false;
    }
    const int h = Panelis.pasutijums();
    if (h == 0) {
        ui::msg().show(TranslateLine(
            QStringLiteral("PasutPiegNoMinimuma"), QStringLiteral("NavPasutijuma2"),
            QStringLiteral(
                "Nav noformēts pasūtījums, kurā likt pasūtāmās zovade !!!\n(Nav izvēlēts pasūtījuma Nr.)")));
        return false;
    }
    // The tests run from left to right, so the field is read just when the list is open and has a
    // current row.
    if (!qSaraksts.active() || qSaraksts.isEmpty() || qSaraksts.field(u"ISN").asInt() <= 0) {
        ui::msg().show(TranslateLine(QStringLiteral("PasutPiegNoMinimumaForm"),
                                     QStringLiteral("Navizvltaprecekopievienotpastjumam1"),
                                     QStringLiteral("Nav izvēlēta prece, ko pievienot pasūtījumam !!!")));
        return false;
    }
    PiegRinda r;
    r.pasutijums = h;
    r.prece = qSaraksts.field(u"ISN").asInt();
    // Price and quantity are the computed columns of the current row, so they reflect the settings
    // of the last rebuild. The currency comes from the panel's field at this moment.
    r.cenaArPVN = qSaraksts.field(u"Cena").asDouble();
    r.daudzums = qSaraksts.field(u"Daudzums").asDouble();
    r.nodoklis = qSaraksts.field(u"NODOKLIS").asDouble();
    r.valuta = edValuta->text().trimmed();
    r.artikulaNr = qSaraksts.field(u"ArtikulaNr").asInt();
    PiegPievienotRindu(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), r);
    return true;
}

// Walks the whole list and adds the rows that have a quantity. The list's own cursor does the
// walking, because PievienotPasutijumam works on the current row.
void TPasutPiegNoMinimuma::btUzPasutAutoClick() {
    if (!Panelis.varLabot) return;
    if (!qSaraksts.active()) return;
    int pievienotas = 0;
    bool lidzGalam = false;
    // Keeps the grid from following the cursor during the walk. The call must be paired on every
    // way out, which is why the catch enables the controls again before passing the exception on.
    qSaraksts.disableControls();
    try {
        // a refused row is told and the walk goes on to the next; each line is its own unit, so a stop
        // keeps the lines added before it
        lidzGalam = ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
            // Fetching everything first makes the count cover the whole list, so the progress
            // range is right from the start.
            qSaraksts.fetchAll();
            p.setRange(qSaraksts.count());
            for (qSaraksts.first(); !qSaraksts.eof(); qSaraksts.next()) {
                // The quantity is tested first, so rows with nothing to order are passed over
                // without a message. A row counts as added when the call returns true.
                if (qSaraksts.field(u"Daudzums").asDouble() > 0 && PievienotPasutijumam()) ++pievienotas;
                p.tick();
            }
        });
    } catch (...) {
        qSaraksts.enableControls();
        throw;
    }
    qSaraksts.enableControls();
    if (!lidzGalam)
        ui::msg().show(TranslateLine(QStringLiteral("PasutPiegNoMinimuma"), QStringLiteral("AutoPartraukts"),
                                     QStringLiteral("Pārtraukts: pasūtījumam pievienotas rindas: %1"))
                           .arg(pievienotas));
    // Also reached after a stop, so the lines added until then appear in the panel.
    Panelis.ShowGridPasutijumi();
}

// Sets the buttons from the present state of the list and the panel, so it has to be called after
// a change to either. Adding needs at least one row and the right to edit.
void TPasutPiegNoMinimuma::ieslegtKomandas() {
    const bool saraksts = qSaraksts.active() && !qSaraksts.isEmpty();
    btUzPasut->setEnabled(saraksts && Panelis.varLabot);
    btUzPasutAuto->setEnabled(saraksts && Panelis.varLabot);
    // the suggestion prints the list, once the forms' library has set the opener
    btAtskaite->setEnabled(qSaraksts.active() && IevadesFormasSlot<PrPasutPiegadIevade>() != nullptr);
    // Deleting concerns the order's lines and not the goods, so it depends on the panel alone.
    Panelis.btDzestNoPasut->setEnabled(Panelis.irRindas() && Panelis.varDzest);
}
