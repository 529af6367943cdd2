/*
 * Shows nine chart tiles in three rows and edits their settings in a second window. The settings
 * window's controls are the working store: filled once from the registry, read through flizes() at
 * each refresh, written back when that window closes. A refresh arranges the splitters, then
 * builds the tiles one after another on the session's connection, giving each chart a changed copy
 * of its own model. Button, timer, settings and created() all lead to AtjaunotGrafikus, where one
 * flag keeps runs from overlapping. The window's sizes travel apart from this: read late in the
 * constructor, written by the destructor.
 */
#include "reports/infopanelis/InfopanelisForm.h"
#include "common/data/MainFormDati.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/chart/Chart.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/ui/DatePicker.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Box names by tile index, row by row: index 3, the first box of row 2, is GroupBox1. The order
// must stay in step with kAtlases and FlizesVards.
const char* const kGrupas[] = {"grp1Grafiks", "grp2Grafiks", "grp3Grafiks", "GroupBox1", "GroupBox2",
                               "GroupBox3",   "GroupBox4",   "GroupBox5",   "GroupBox6"};

// The selection dialog's opener for each tile, under the same index: 5 is row 2, tile 3.
const AtlasesPieeja kAtlases[] = {
    RaditAtlaseDashboard_1_1, RaditAtlaseDashboard_1_2, RaditAtlaseDashboard_1_3,
    RaditAtlaseDashboard_2_1, RaditAtlaseDashboard_2_2, RaditAtlaseDashboard_2_3,
    RaditAtlaseDashboard_3_1, RaditAtlaseDashboard_3_2, RaditAtlaseDashboard_3_3};

// The colour itself is the item's data and the name only its label, so a stored colour is found
// again in any language.
const std::pair<const char*, QColor> kKrasas[] = {
    {"Tumši zila", QColor(0, 0, 128)}, {"Zila", QColor(0, 0, 255)},         {"Zaļa", QColor(0, 128, 0)},
    {"Sarkana", QColor(255, 0, 0)},    {"Bordo", QColor(128, 0, 0)},        {"Violeta", QColor(128, 0, 128)},
    {"Olīvu", QColor(128, 128, 0)},    {"Zilganzaļa", QColor(0, 128, 128)}, {"Pelēka", QColor(128, 128, 128)},
    {"Melna", QColor(0, 0, 0)},        {"Oranža", QColor(255, 128, 0)}};

// A stored colour outside the list is added as an item of its own. Without it nothing would be
// selected, and the next save would lose the colour.
void izveletiesKrasu(QComboBox* c, const QColor& k) {
    int i = c->findData(k);
    if (i < 0) {
        // The label is the registry number in hex, so blue comes first: QColor(1, 2, 3) is 1 + 512
        // + 196608 = 197121, shown as "#030201".
        c->addItem(QStringLiteral("#%1").arg(WindowsKrasa(k), 6, 16, QLatin1Char('0')), k);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

} // namespace

TDashboardSettings::TDashboardSettings(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("DashboardSettings")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Infopaneļa iestatījumi"));
    auto* outer = new QVBoxLayout(this);
    auto* rezgis = new QGridLayout;
    rezgis->setSpacing(4);
    outer->setContentsMargins(6, 6, 6, 6);
    outer->addLayout(rezgis);
    for (int i = 0; i < FlizuSkaits; ++i) {
        const QString n = FlizesVards(i);
        Flize& f = m_f[size_t(i)];
        auto* g = new QGroupBox(QStringLiteral("%1. rindas %2. grafiks").arg(i / 3 + 1).arg(i % 3 + 1), this);
        g->setObjectName(QString::fromLatin1(kGrupas[i]));
        auto* l = new QGridLayout(g);
        // nine boxes stand on a small screen: tight margins
        l->setContentsMargins(4, 2, 4, 2);
        l->setHorizontalSpacing(4);
        l->setVerticalSpacing(2);
        f.cmbVeids = new QComboBox(g);
        f.cmbVeids->setObjectName(QStringLiteral("cmbVeids_") + n);
        // More than the 23 kinds, so the opened list needs no scrolling.
        f.cmbVeids->setMaxVisibleItems(30);
        // With the policy below, the width follows 16 characters and not the longest kind name,
        // which would push three boxes in a row off a small screen.
        f.cmbVeids->setMinimumContentsLength(16);
        f.cmbVeids->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        auto* lv = new QLabel(QStringLiteral("Grafika veids :"), g);
        lv->setBuddy(f.cmbVeids);
        l->addWidget(lv, 0, 0);
        l->addWidget(f.cmbVeids, 0, 1, 1, 3);
        f.dtDatumsNo = ui::datePicker(g, QStringLiteral("dtDatumsNo_") + n);
        f.dtDatumsLidz = ui::datePicker(g, QStringLiteral("dtDatumsLidz_") + n);
        auto* lp = new QLabel(QStringLiteral("Periods :"), g);
        lp->setBuddy(f.dtDatumsNo);
        l->addWidget(lp, 1, 0);
        l->addWidget(f.dtDatumsNo, 1, 1);
        l->addWidget(f.dtDatumsLidz, 1, 2);
        f.btAtlase = new QToolButton(g);
        f.btAtlase->setObjectName(QStringLiteral("btAtlase_") + n);
        f.btAtlase->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        f.btAtlase->setToolTip(QStringLiteral("Atlase"));
        l->addWidget(f.btAtlase, 1, 3);
        f.rdForma = new ui::RadioGroup(g, QStringLiteral("rdForma_") + n, QStringLiteral("Forma"),
                                       {QStringLiteral("Stabiņveida"), QStringLiteral("Apļa diagramma"),
                                        QStringLiteral("Līnijveida"), QStringLiteral("Tievā līnija")});
        f.rdForma->setColumns(2);
        f.rdForma->setItemIndex(0);
        l->addWidget(f.rdForma, 2, 0, 1, 4);
        f.chkKatruSava = new QCheckBox(QStringLiteral("Katru elementu savā krāsā"), g);
        f.chkKatruSava->setObjectName(QStringLiteral("chkKatruSava_") + n);
        l->addWidget(f.chkKatruSava, 3, 0, 1, 2);
        f.cmbColor = new QComboBox(g);
        f.cmbColor->setObjectName(QStringLiteral("cmbColor_") + n);
        for (const auto& [vards, k] : kKrasas) {
            QPixmap p(12, 12);
            p.fill(k);
            const QString lv = QString::fromUtf8(vards);
            // The Latvian name serves as both the text's key and its default wording, so rewording
            // a colour in kKrasas also changes the key its translation is looked up by.
            f.cmbColor->addItem(QIcon(p), TranslateLine(QStringLiteral("KrasuKaste"), lv, lv), k);
        }
        l->addWidget(f.cmbColor, 3, 2, 1, 2);
        rezgis->addWidget(g, i / 3, i % 3);
        // The index is captured by value, as the loop variable is gone when the button is clicked.
        connect(f.btAtlase, &QToolButton::clicked, this, [this, i] { btAtlaseClick(i); });
    }
    auto* apaksa = new QHBoxLayout;
    apaksa->addStretch();
    BtClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    BtClose->setObjectName(QStringLiteral("BtClose"));
    BtClose->setAutoDefault(false);
    apaksa->addWidget(BtClose);
    outer->addLayout(apaksa);
    connect(BtClose, &QPushButton::clicked, this, [this] { close(); });
    TranslateForm(this);
    // the kinds after the translation, each named in the user's language as its chart's title
    for (Flize& f : m_f)
        for (int k = 0; k < InfoVeiduSkaits; ++k)
            f.cmbVeids->addItem(TulkotsVeids(k), VeidaTeksts(k));
    // Only after the kinds are in the lists: setCurrentIndex on an empty combo box selects
    // nothing, and the stored kinds would be lost at the next save.
    iestatit(LasitFlizes(core::today()));
    UzstaditFontu(this);
}

// The counterpart of flize(): a field added to one must be added to the other, or it is dropped
// between reading and saving. The four selection texts have no control and are kept in Flize
// itself.
void TDashboardSettings::iestatit(const Flizes& v) {
    for (int i = 0; i < FlizuSkaits; ++i) {
        Flize& f = m_f[size_t(i)];
        const FlizesIestatijumi& x = v[size_t(i)];
        // -1 leaves the box without a choice, which flize() reads back as -1.
        f.cmbVeids->setCurrentIndex(x.veids);
        f.dtDatumsNo->setDate(x.no);
        f.dtDatumsLidz->setDate(x.lidz);
        f.rdForma->setItemIndex(x.forma);
        f.chkKatruSava->setChecked(x.katruSava);
        izveletiesKrasu(f.cmbColor, x.krasa);
        f.filtrsHeader = x.filtrsHeader;
        f.filtrsDetail = x.filtrsDetail;
        f.filtrsHeaderCaption = x.filtrsHeaderCaption;
        f.filtrsDetailCaption = x.filtrsDetailCaption;
    }
}

FlizesIestatijumi TDashboardSettings::flize(int i) const {
    const Flize& f = m_f[size_t(i)];
    FlizesIestatijumi x;
    x.veids = f.cmbVeids->currentIndex();
    x.no = f.dtDatumsNo->date();
    x.lidz = f.dtDatumsLidz->date();
    // No button chosen counts as 0, bars.
    x.forma = qMax(0, f.rdForma->itemIndex());
    x.katruSava = f.chkKatruSava->isChecked();
    x.krasa = f.cmbColor->currentData().value<QColor>();
    x.filtrsHeader = f.filtrsHeader;
    x.filtrsDetail = f.filtrsDetail;
    x.filtrsHeaderCaption = f.filtrsHeaderCaption;
    x.filtrsDetailCaption = f.filtrsDetailCaption;
    return x;
}

Flizes TDashboardSettings::flizes() const {
    Flizes f;
    for (int i = 0; i < FlizuSkaits; ++i)
        f[size_t(i)] = flize(i);
    return f;
}

// Writes all nine tiles, changed or not. The panel reads the controls directly, so the registry
// copy matters only when a settings window is next constructed.
bool TDashboardSettings::closing() {
    RakstitFlizes(flizes());
    return true;
}

void TDashboardSettings::btAtlaseClick(int i) {
    TAtlaseAtsk* a = kAtlases[i](this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    // Hiding comes before showing; the other way round would hide the pages chosen below as well.
    a->PaslepptVisasLapas();
    a->RaditLapu(a->LppKartosana, false);
    for (QWidget* lapa : {a->Nodalas, a->Klienti, a->KlientuGrupas, a->Agenti})
        a->RaditLapu(lapa);
    a->showModal(this);
    Flize& f = m_f[size_t(i)];
    // Each part brings its own " AND ", so parts join by plain concatenation, such as " AND
    // ISKLIENT=1 " with " AND ISAGENTS IN(1,2) ", and an empty part adds nothing. The old text is
    // replaced, not extended.
    f.filtrsHeader = FiltraTeksts(a->NodalaPavoutWhere) + FiltraTeksts(a->KlientsPavoutWhere) +
                     FiltraTeksts(a->AgentsPavoutWhere);
    // Product conditions stay apart from the header ones, because GalvasFiltrs and RinduFiltrs
    // each accept only their own columns.
    f.filtrsDetail = FiltraTeksts(a->PrGrupaWhere) + FiltraTeksts(a->PreceWhere);
    // Emptied first, since the loop appends: a second visit would otherwise repeat the former
    // words. The blank that begins each prefix parts it from the text before it.
    f.filtrsHeaderCaption.clear();
    const std::pair<const char*, QString> dalas[] = {{" Nodaļa(s) :", a->NodaluTeksts},
                                                     {" Klients(i) :", a->KlientuTeksts},
                                                     {" Klientu grupa(s) :", a->KlGrupuTeksts},
                                                     {" Aģents(i) :", a->AgentuTeksts}};
    for (const auto& [prefikss, teksts] : dalas)
        if (!teksts.isEmpty()) f.filtrsHeaderCaption += QString::fromUtf8(prefikss) + teksts;
    f.filtrsDetailCaption.clear();
    if (!a->PrGrupuTeksts.isEmpty())
        f.filtrsDetailCaption += QStringLiteral(" Preču grupa(s) :") + a->PrGrupuTeksts;
    if (!a->PrecuTeksts.isEmpty()) f.filtrsDetailCaption += QStringLiteral(" Precs :") + a->PrecuTeksts;
}

// Null until the window is first made; the window registration tests it to learn whether the panel
// exists without making it.
TDashBoard* DashBoard = nullptr;

// The window keeps `dati` by reference, so the session data must live as long as the window works.
TDashBoard* GetDashBoard(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(DashBoard, owner, dati);
}

TDashBoard::TDashBoard(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("DashBoard")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Infopanelis"));
    keepOwnSize();
    auto* outer = new QVBoxLayout(this);
    auto* galva = new QHBoxLayout;
    btRefresh = new QPushButton(QStringLiteral("&Atjaunot"), this);
    btRefresh->setObjectName(QStringLiteral("btRefresh"));
    btSettings = new QPushButton(QStringLiteral("&Iestatīt"), this);
    btSettings->setObjectName(QStringLiteral("btSettings"));
    BtClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    BtClose->setObjectName(QStringLiteral("BtClose"));
    chkAtjaunot = new QCheckBox(QStringLiteral("Datus atjaunot x5 min."), this);
    chkAtjaunot->setObjectName(QStringLiteral("chkAtjaunot"));
    for (QPushButton* b : {btRefresh, btSettings, BtClose}) {
        b->setAutoDefault(false);
        galva->addWidget(b);
    }
    galva->addWidget(chkAtjaunot);
    galva->addStretch();
    outer->addLayout(galva);
    m_pamats = new QSplitter(Qt::Vertical, this);
    m_pamats->setObjectName(QStringLiteral("pnlPamatsVisiemGrafikiem"));
    // Dragging a handle cannot squeeze a row or tile away; whether one is seen is decided in
    // izkartot alone.
    m_pamats->setChildrenCollapsible(false);
    for (int r = 0; r < 3; ++r) {
        m_rindas[size_t(r)] = new QSplitter(Qt::Horizontal, m_pamats);
        m_rindas[size_t(r)]->setObjectName(QStringLiteral("pnlRinda_%1").arg(r + 1));
        m_rindas[size_t(r)]->setChildrenCollapsible(false);
        for (int c = 0; c < 3; ++c) {
            const int i = r * 3 + c;
            auto* v = new chart::View(m_rindas[size_t(r)], QStringLiteral("Chart_") + FlizesVards(i));
            chart::Model m;
            // a tile shows nothing until its kind is chosen: it says where to choose it
            m.title = {TranslateLine(QStringLiteral("DashBoard"), QStringLiteral("NavIzvelets1"),
                                     QStringLiteral("Grafiks nav izvēlēts (Iestatījumi)"))};
            v->setModel(m);
            v->setMinimumSize(100, 100);
            m_grafiki[size_t(i)] = v;
            m_rindas[size_t(r)]->addWidget(v);
        }
        m_pamats->addWidget(m_rindas[size_t(r)]);
    }
    outer->addWidget(m_pamats, 1);
    tmrRefresh = new QTimer(this);
    // Set but not started: 300000 ms is five minutes, and only the check box starts it.
    tmrRefresh->setInterval(Intervals);
    resize(1184, 729);
    connect(btRefresh, &QPushButton::clicked, this, [this] { AtjaunotGrafikus(); });
    connect(tmrRefresh, &QTimer::timeout, this, [this] { AtjaunotGrafikus(); });
    // Refused while a refresh runs or its error is open, as the refresh that follows the dialog
    // would be turned away by the same flag.
    connect(btSettings, &QPushButton::clicked, this, [this] {
        if (m_notiek) return;
        m_iestatijumi->showModal(this);
        AtjaunotGrafikus();
    });
    // Must be connected before the stored tick is set further down, because that setChecked is
    // what starts the timer in a new window.
    connect(chkAtjaunot, &QCheckBox::toggled, this, [this](bool on) {
        if (on)
            tmrRefresh->start();
        else
            tmrRefresh->stop();
    });
    connect(BtClose, &QPushButton::clicked, this, [this] { close(); });
    TranslateForm(this);
    // Made with the panel, though not shown, since every refresh takes the tiles' settings from
    // its controls.
    m_iestatijumi = new TDashboardSettings(this, Sesija);
    const InfoIzmeri iz = LasitIzmerus();
    if (iz.height > 0 && iz.width > 0) resize(iz.width, iz.height);
    for (int r = 0; r < 3; ++r) {
        QList<int> s = m_rindas[size_t(r)]->sizes();
        // Row r has its side widths at 2r and 2r + 1: row 2 (r = 1) reads 2 and 3, tiles 2_1 and
        // 2_3. The middle tile has no stored width, and a 0 leaves the splitter's own size.
        if (iz.platumi[size_t(r * 2)] > 0) s[0] = iz.platumi[size_t(r * 2)];
        if (iz.platumi[size_t(r * 2 + 1)] > 0) s[2] = iz.platumi[size_t(r * 2 + 1)];
        m_rindas[size_t(r)]->setSizes(s);
    }
    QList<int> h = m_pamats->sizes();
    if (iz.rinda1 > 0) h[0] = iz.rinda1;
    if (iz.rinda3 > 0) h[2] = iz.rinda3;
    m_pamats->setSizes(h);
    chkAtjaunot->setChecked(iz.atjaunot);
    UzstaditFontu(this);
}

// Runs when the window is destroyed, not when it is closed, which only hides it. The child widgets
// can still be measured here, as Qt deletes them after this body. The indexes mirror those of the
// constructor.
TDashBoard::~TDashBoard() {
    InfoIzmeri iz;
    iz.height = height();
    iz.width = width();
    for (int r = 0; r < 3; ++r) {
        iz.platumi[size_t(r * 2)] = m_grafiki[size_t(r * 3)]->width();
        iz.platumi[size_t(r * 2 + 1)] = m_grafiki[size_t(r * 3 + 2)]->width();
    }
    iz.rinda1 = m_rindas[0]->height();
    iz.rinda3 = m_rindas[2]->height();
    iz.atjaunot = chkAtjaunot->isChecked();
    RakstitIzmerus(iz);
}

void TDashBoard::created() {
    AtjaunotGrafikus();
}

void TDashBoard::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
}

void TDashBoard::izkartot(const Flizes& f) {
    // Taken before the visibility changes. A splitter reports 0 for a hidden row, which is how a
    // row about to appear is recognised below.
    QList<int> augstumi = m_pamats->sizes();
    for (int r = 0; r < 3; ++r) {
        // -1 is not 0: a row of kinds -1, -1, -1 is shown with its first tile's hint, while 0, 0,
        // 0 hides it. Kinds 4, 0, 0 give the first tile the full row.
        const RindasIzkartojums iz =
            Izkartojums(f[size_t(r * 3)].veids, f[size_t(r * 3 + 1)].veids, f[size_t(r * 3 + 2)].veids);
        // row 1 always stands: the panel is never empty
        m_rindas[size_t(r)]->setVisible(r == 0 || iz.redzama);
        m_grafiki[size_t(r * 3 + 1)]->setVisible(iz.otra);
        m_grafiki[size_t(r * 3 + 2)]->setVisible(iz.tresa);
        // A row that was hidden comes in with 0 and would open at its bare minimum; it gets at
        // least 200, while a taller row keeps its height.
        if (r > 0 && iz.redzama && augstumi[r] < 200) augstumi[r] = 200;
        if (iz.pirmaPilna) m_rindas[size_t(r)]->setSizes({m_rindas[size_t(r)]->width(), 0, 0});
    }
    if (augstumi[0] < 100) augstumi[0] = 100;
    m_pamats->setSizes(augstumi);
}

void TDashBoard::AtjaunotGrafikus() {
    if (m_notiek || !Sesija.ZOVADE_DB) return;
    m_notiek = true;
    // One reading of the controls serves both the layout and the builds, so the two agree on the
    // kinds.
    const Flizes f = m_iestatijumi->flizes();
    izkartot(f);
    // One generator runs through all tiles, so a tile's colours depend on the draws made before
    // it. The seed grows with each refresh: 1, then 2, and so on.
    KrasuGenerators krasas(m_seed++);
    try {
        for (int i = 0; i < FlizuSkaits; ++i) {
            // A tile without a report keeps the model it had, at first the hint set in the
            // constructor.
            if (f[size_t(i)].veids <= 0) continue;
            // A copy, so the chart on screen changes only through setModel, and a failed build
            // still holds the former points.
            chart::Model m = m_grafiki[size_t(i)]->model();
            try {
                VeidotGrafiku(*Sesija.ZOVADE_DB, f[size_t(i)], m, krasas);
            } catch (...) {
                // the new title over the former points, as far as the build came
                m_grafiki[size_t(i)]->setModel(m);
                // Ends the loop as well: if the fifth tile fails, the first four are new, the
                // fifth has its new title and the last four stay as they were.
                throw;
            }
            m_grafiki[size_t(i)]->setModel(m);
        }
    } catch (const core::Error& e) {
        // told once: the flag stays up while the message is open, so the timer starts nothing meanwhile
        ui::msg().show(e.message(), {}, ui::Icon::Error);
    }
    m_notiek = false;
}
