/*
 * Runs the window in which a clerk studies goods statistics and moves quantities into a supplier
 * order. MakeSQL is the centre: it reads the filters, builds a new StatistikasAprekins and reopens
 * sqlSaraksts, whose calculated fields are filled by aprekinat. Moving to another line calls
 * pecRindas, which shows the suppliers and the quantity; edJapasutaExit writes a changed quantity
 * to Atmina and steps on. AddToPasutCurrent hands the current line to the order selected in
 * Panelis, and the automatic command repeats that over the list. Settings are read in created and
 * saved in the destructor.
 */
#include "documents/pasutijumi/piegadatajiem/PasutPiegArStatistikuForm.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/KolonnuLogi.h"
#include "dialogs/NodaluAtlaseForm.h"
#include "documents/pasutijumi/piegadatajiem/PiegadatajuRegistrs.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

TPasutPiegArStatistiku* PasutPiegArStatistiku = nullptr;

namespace {

const char* const statLogs = "TPasutPiegArStatistiku";
const QString Virsraksts = QStringLiteral("PASŪTĪJUMI PIEGĀDĀTĀJIEM AR PREČU STATISTIKU");

// Reading and saving the settings both go through this key, so they cannot drift apart.
QString statAtslega() {
    return reg::root() + QStringLiteral("\\PasutPiegArStatistiku");
}

// The spelling of lauks carries meaning: names wholly in capitals are columns of the goods
// statement, and names with small letters are registered as calculated fields. An empty maska sets
// no number format.
struct Kolonna {
    const char* lauks;
    const char* virsraksts;
    const char* maska;
};
// In grid order; the CSV follows it too.
const Kolonna StatKolonnas[] = {
    {"ARTIKULS", "Artikuls", ""},
    {"ARTIKULS7", "7. Artikuls", ""},
    {"PRECE", "Zovade nosaukums", ""},
    {"NEWIEPCENA", "Jaunā iep.cena", "#0.000"},
    {"PARDCENA1", "1. pārd. cena", ""},
    {"PARDCENA2", "2. pārd. cena", "#0.000"},
    {"NEAKTIVA", "Neaktīva", ""},
    {"PASUT_SOLIS", "Pasūtījuma solis", ""},
    {"SKKASTE", "Sk.kastē", ""},
    {"SKKASTELIELA", "Sk.lielā kastē", ""},
    {"SKPALETE", "Sk.paletē", ""},
    {"GNOS3", "3. nosaukums", ""},
    {"GNOS2", "2. nosaukums", ""},
    {"PRECU_GRUPA", "Preču grupa", ""},
    {"GRUPKOD", "Grupas kods", ""},
    {"PRIORITATE", "Rangs", ""},
    {"Cena", "Iep.Cena bez PVN", "#0.000"},
    {"SakAtlik", "Sāk.atlik.Daudz.", ""},
    {"SanemtsKopa", "Saņemts kopā Daudz.", ""},
    {"Sanemts_1", "Saņemts 1", ""},
    {"Sanemts_2", "Saņemts 2", ""},
    {"Sanemts_3", "Saņemts 3", ""},
    {"Sanemts_4", "Saņemts 4", ""},
    {"Sanemts_5", "Saņemts 5", ""},
    {"PardotsKopa", "Pardots kopa Daudz.", ""},
    {"Pardots_1", "Pārdots 1", ""},
    {"Pardots_2", "Pārdots 2", ""},
    {"Pardots_3", "Pārdots 3", ""},
    {"Pardots_4", "Pārdots 4", ""},
    {"Pardots_5", "Pārdots 5", ""},
    {"BeiguAtlikums", "Beigu atlik.Daudz.", "#0.000"},
    {"JauPasutits", "Jau pasūtīts", "#0.000"},
    {"PedPiegade", "Pēdējā piegāde", ""},
    {"Japasuta", "Jāpasūta", "#0.000"},
};

QString kludasTeksts() {
    return TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("MakeO_PAVADZSQL_M1"),
                         QStringLiteral("Kļūda:\n"));
}

// Each caption stands between its own bars, as in "|Artikuls||7. Artikuls|". The bars make the
// later search exact: "|Artikuls|" is not found inside "|7. Artikuls|".
QString visasKolonnas() {
    QString t;
    for (const Kolonna& k : StatKolonnas)
        t += QLatin1Char('|') + QString::fromUtf8(k.virsraksts) + QLatin1Char('|');
    return t;
}

} // namespace

// Refreshes the current line alone, so a changed quantity appears without running the whole list
// again. A negative row means there is no current line.
void StatistikasSaraksts::parrekinat() {
    if (row() < 0) return;
    calcRecord(records()[size_t(row())]);
    notify(db::DataChange::RowChanged, row());
}

// Whether the window is new must be noted before getOrCreate fills the pointer; afterwards the two
// cases look alike. Translation runs only for a newly created window.
TPasutPiegArStatistiku* RaditPasutPiegArStatistiku(QWidget* owner, TMainFormDati& dati) {
    const bool jauns = !PasutPiegArStatistiku;
    ui::getOrCreate(PasutPiegArStatistiku, owner, dati);
    if (jauns) TranslateForm(PasutPiegArStatistiku);
    return PasutPiegArStatistiku;
}

QWidget* GetPasutPiegArStatistiku(QWidget* owner, TMainFormDati& dati) {
    return RaditPasutPiegArStatistiku(owner, dati);
}

TPasutPiegArStatistiku::TPasutPiegArStatistiku(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("PasutPiegArStatistiku")), Sesija(dati), Panelis(dati),
      sqlSaraksts(*dati.ZOVADE_DB) {
    setWindowTitle(Virsraksts);
    auto* lay = new QVBoxLayout(this);
    MainMenu1 = new QMenuBar(this);
    QMenu* op = MainMenu1->addMenu(QStringLiteral("Operācijas"));
    QAction* atra = op->addAction(QStringLiteral("Ātrā meklēšana"));
    atra->setObjectName(QStringLiteral("trmeklana1"));
    atra->setShortcut(QKeySequence(Qt::Key_F7));
    // Adding the action to the window as well ties F7 to the window itself and not just to the
    // menu.
    addAction(atra);
    lay->setMenuBar(MainMenu1);
    pgLappuse = new QTabWidget(this);
    pgLappuse->setObjectName(QStringLiteral("pgLappuse"));
    lay->addWidget(pgLappuse, 1);
    // Both tabs must be built before the loop over the buttons below, because findChildren sees
    // only those that already exist.
    veidotZovade();
    veidotPasutijumi();
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    lay->addWidget(StatusBar1);
    connect(atra, &QAction::triggered, this, [this] { shAtrArtikuls->setFocus(); });
    // Enter belongs to the list and the quantity field, never to a button
    for (QPushButton* b : findChildren<QPushButton*>())
        b->setAutoDefault(false);
    resize(1100, 700);
}

// The child widgets are still alive here, as the base class deletes them later, so their values
// can be read. An exception must not leave a destructor; a core::Error in one step also skips the
// saving steps after it.
TPasutPiegArStatistiku::~TPasutPiegArStatistiku() {
    try {
        saglabatIestatijumus();
        SaglabatGridSetup(grdPasPiegStatistikaPrecSar);
        SaglabatGridSetup(Panelis.grid);
    } catch (const core::Error&) {
        // the settings are not worth a failed close
    }
}

// Builds the goods tab in three stages: the widgets, then the calculated fields and columns of the
// list, and last the connections. The connections come last because they use the widgets made
// before them.
void TPasutPiegArStatistiku::veidotZovade() {
    tabZovade = new QWidget(pgLappuse);
    tabZovade->setObjectName(QStringLiteral("tabZovade"));
    pgLappuse->addTab(tabZovade, QStringLiteral("Zovade"));
    auto* lay = new QVBoxLayout(tabZovade);
    // This helper and the two after it store the new widget in the member passed by reference and
    // also return it, so creation and placing fit in one call.
    auto poga = [&](QPushButton*& b, const char* vards, const char* teksts) {
        b = new QPushButton(QString::fromUtf8(teksts), tabZovade);
        b->setObjectName(QString::fromLatin1(vards));
        return b;
    };
    auto lauks = [&](QLineEdit*& e, const char* vards, bool lasams) {
        e = new QLineEdit(tabZovade);
        e->setObjectName(QString::fromLatin1(vards));
        e->setReadOnly(lasams);
        return e;
    };
    auto kaste = [&](QCheckBox*& c, const char* vards, const char* teksts) {
        c = new QCheckBox(QString::fromUtf8(teksts), tabZovade);
        c->setObjectName(QString::fromLatin1(vards));
        return c;
    };

    auto* r1 = new QHBoxLayout;
    r1->addWidget(poga(btPrecuGrupa, "btPrecuGrupa", "Preču &grupa"));
    r1->addWidget(lauks(shPrecuGrupa, "shPrecuGrupa", true), 1);
    r1->addWidget(kaste(chkVisiPrgrupas, "chkVisiPrgrupas", "Visas"));
    r1->addWidget(poga(btPiegadatajs, "btPiegadatajs", "&Piegādātājs"));
    r1->addWidget(lauks(shPiegadatajs, "shPiegadatajs", true), 1);
    r1->addWidget(kaste(chkVisiPiegadataji, "chkVisiPiegadataji", "Visi"));
    lay->addLayout(r1);

    auto* r2 = new QHBoxLayout;
    auto* la = new QLabel(QStringLiteral("Ātrā meklēšana"), tabZovade);
    la->setObjectName(QStringLiteral("shAtrArtikulsLabel"));
    // The field is created inside this call, so it has to stand before the line that puts
    // shAtrArtikuls into the layout.
    la->setBuddy(lauks(shAtrArtikuls, "shAtrArtikuls", false));
    r2->addWidget(la);
    r2->addWidget(shAtrArtikuls, 1);
    r2->addWidget(kaste(chkFiltrs, "chkFiltrs", "Rādīt tikai atlasi"));
    rdAktivsNeaktivs = new ui::RadioGroup(
        tabZovade, QStringLiteral("rdAktivsNeaktivs"), QStringLiteral("Aktīvs/neaktīvs"),
        {QStringLiteral("Visas zovade"), QStringLiteral("Tikai aktīvās"), QStringLiteral("Tikai neaktīvās")},
        3);
    rdAktivsNeaktivs->setItemIndex(0);
    r2->addWidget(rdAktivsNeaktivs);
    // the rank and the colouring one above the other beside the choice, so the line fits the screen
    auto* izcelt = new QGridLayout;
    izcelt->addWidget(kaste(chkRangs, "chkRangs", "Rangs"), 0, 0);
    cmbRangs = new QComboBox(tabZovade);
    cmbRangs->setObjectName(QStringLiteral("cmbRangs"));
    // An editable box can hold a rank that is not in its list, which MakeSQL relies on when it
    // restores the text after refilling.
    cmbRangs->setEditable(true);
    cmbRangs->setMinimumContentsLength(6);
    izcelt->addWidget(cmbRangs, 0, 1, Qt::AlignLeft);
    izcelt->addWidget(
        kaste(chkIekrasot2Papildgrupu, "chkIekrasot2Papildgrupu", "Iekrāsot 2. papildgr.zovade :"), 1, 0);
    cmbIekrasot2Papildgrupu = new QComboBox(tabZovade);
    cmbIekrasot2Papildgrupu->setObjectName(QStringLiteral("cmbIekrasot2Papildgrupu"));
    cmbIekrasot2Papildgrupu->setMinimumContentsLength(12);
    izcelt->addWidget(cmbIekrasot2Papildgrupu, 1, 1);
    r2->addLayout(izcelt);
    lay->addLayout(r2);

    auto* gr = new QGroupBox(QStringLiteral("Kolonnu periodi un nodaļu atlase :"), tabZovade);
    gr->setObjectName(QStringLiteral("grPeriodi"));
    auto* gl = new QGridLayout(gr);
    const QDate sodien = core::today();
    for (int k = 0; k < 5; ++k) {
        auto* n = new QLabel(QStringLiteral("%1.").arg(k + 1), gr);
        n->setObjectName(QStringLiteral("lbPeriods%1").arg(k + 1));
        // Three periods fit in a row, each taking four columns: number, start, end and button. The
        // fourth period (k = 3) lands at row 2, column 0 and the fifth at column 4; the free place
        // from column 8 takes the order days.
        gl->addWidget(n, k / 3 * 2, k % 3 * 4);
        // The first pass makes the start date, the second the end date.
        for (int puse = 0; puse < 2; ++puse) {
            auto* d = new QDateEdit(gr);
            d->setObjectName(QStringLiteral("%1%2")
                                 .arg(puse ? QStringLiteral("dtDatLidz") : QStringLiteral("dtDatNo"))
                                 .arg(k + 1));
            d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
            d->setCalendarPopup(true);
            // the months before this one, newest first
            const QDate men = QDate(sodien.year(), sodien.month(), 1).addMonths(-k);
            // The first period ends today, the others on the last day of their month, found as the
            // day before the next month begins. On 15 May the first is 1 to 15 May, the second 1
            // to 30 April and the fifth 1 to 31 January.
            d->setDate(puse ? (k == 0 ? sodien : men.addMonths(1).addDays(-1)) : men);
            (puse ? dtDatLidz : dtDatNo)[size_t(k)] = d;
            gl->addWidget(d, k / 3 * 2, k % 3 * 4 + 1 + puse);
        }
        auto* sp = new QToolButton(gr);
        sp->setObjectName(QStringLiteral("spNodalas%1").arg(k + 1));
        sp->setText(QStringLiteral("..."));
        sp->setToolTip(QStringLiteral("Nodaļu atlase"));
        spNodalas[size_t(k)] = sp;
        gl->addWidget(sp, k / 3 * 2, k % 3 * 4 + 3);
        // The index is captured by value, since the loop variable no longer exists when the button
        // is clicked.
        connect(sp, &QToolButton::clicked, this, [this, k] { izveletiesNodalas(k); });
    }
    auto* ld = new QLabel(QStringLiteral("Pasūtījuma dienas :"), gr);
    ld->setObjectName(QStringLiteral("edPasutDienasLabel"));
    edPasutDienas = new QLineEdit(QStringLiteral("30"), gr);
    edPasutDienas->setObjectName(QStringLiteral("edPasutDienas"));
    ld->setBuddy(edPasutDienas);
    gl->addWidget(ld, 2, 8, 1, 2);
    gl->addWidget(edPasutDienas, 2, 10);
    lay->addWidget(gr);

    grdPasPiegStatistikaPrecSar = new ui::Grid(tabZovade, QStringLiteral("grdPasPiegStatistikaPrecSar"));
    grdPasPiegStatistikaPrecSar->setWrapTitles(true);
    lay->addWidget(grdPasPiegStatistikaPrecSar, 1);

    auto* r3 = new QHBoxLayout;
    auto* lj = new QLabel(QStringLiteral("Jāpasūta :"), tabZovade);
    lj->setObjectName(QStringLiteral("edJapasutaLabel"));
    // As with the search field, the quantity field comes into being in this call and is placed in
    // the layout afterwards.
    lj->setBuddy(lauks(edJapasuta, "edJapasuta", false));
    r3->addWidget(lj);
    r3->addWidget(edJapasuta);
    r3->addWidget(poga(btUzPasut, "btUzPasut", "Uz pasūtījumu"));
    r3->addWidget(poga(btUzPasutAuto, "btUzPasutAuto", "Uz pasūtījumu automātiski"));
    r3->addWidget(poga(btAtverums, "btAtverums", "Atvērums"));
    r3->addWidget(poga(btExpCSV, "btExpCSV", "Eksports uz CSV"));
    r3->addWidget(poga(btRefresh, "btRefresh", "Atjaunot datus"));
    r3->addStretch(1);
    r3->addWidget(poga(btClose, "btClose", "&Aizvērt"));
    lay->addLayout(r3);

    // the goods list and its figures
    sqlSaraksts.setKeyField(QStringLiteral("ISPRECE"));
    // A new calculated column needs a small letter in its name, or it is not registered here and
    // aprekinat has no field to fill.
    for (const Kolonna& k : StatKolonnas) {
        const QString f = QString::fromLatin1(k.lauks);
        if (f != f.toUpper()) // the calculated ones are written in mixed case
            sqlSaraksts.addCalcField(f, f == u"PedPiegade" ? db::FieldType::Text : db::FieldType::Real,
                                     f == u"PedPiegade" ? 100 : 0);
    }
    // From here the list drives the window: aprekinat supplies the calculated fields and pecRindas
    // follows the current line.
    sqlSaraksts.onCalcFields = [this](db::DataSet& ds) { aprekinat(ds); };
    sqlSaraksts.afterScroll = [this](db::DataSet&) { pecRindas(); };
    std::vector<ui::ColumnSpec> kol;
    for (const Kolonna& k : StatKolonnas)
        kol.push_back({QString::fromLatin1(k.lauks), QString::fromUtf8(k.virsraksts), 0, 0,
                       QString::fromLatin1(k.maska)});
    grdPasPiegStatistikaPrecSar->setColumns(TulkotasKolonnas(QStringLiteral("PasutPiegArStatistiku"),
                                                             grdPasPiegStatistikaPrecSar->objectName(), kol));
    grdPasPiegStatistikaPrecSar->bind(sqlSaraksts);
    // A click on a column without a sort of its own gives the default one by article and name. The
    // choice stays in Kartiba, which is saved with the settings.
    grdPasPiegStatistikaPrecSar->titleClicked = [this](const QString& lauks) {
        Kartiba = StatistikasKartibaPecLauka(lauks);
        MakeSQL();
    };
    grdPasPiegStatistikaPrecSar->installEventFilter(this);
    // The group key in the row is compared with the key behind the selected entry, not with its
    // name. The blank entry carries 0, so with it selected the lines whose key reads as 0 turn
    // blue.
    grdPasPiegStatistikaPrecSar->textColour = [this](const db::DataSet& ds, int row,
                                                     const QString&) -> std::optional<QColor> {
        if (chkIekrasot2Papildgrupu->isChecked() &&
            ds.value(row, u"ISPAPILDGRUP2").toInt() == cmbIekrasot2Papildgrupu->currentData().toInt())
            return QColor(Qt::blue);
        return std::nullopt;
    };

    connect(btPrecuGrupa, &QPushButton::clicked, this, [this] { izveletiesGrupu(); });
    // Any click on this box, ticking or unticking, drops the chosen group and reloads. The
    // supplier box below works the same way.
    connect(chkVisiPrgrupas, &QCheckBox::clicked, this, [this] {
        PrGrupa = 0;
        shPrecuGrupa->clear();
        MakeSQL();
    });
    connect(btPiegadatajs, &QPushButton::clicked, this, [this] { izveletiesPiegadataju(); });
    connect(chkVisiPiegadataji, &QCheckBox::clicked, this, [this] {
        Piegadatajs = 0;
        shPiegadatajs->clear();
        MakeSQL();
    });
    rdAktivsNeaktivs->clicked = [this](int) { MakeSQL(); };
    connect(chkRangs, &QCheckBox::clicked, this, [this] { MakeSQL(); });
    connect(cmbRangs, &QComboBox::activated, this, [this] { MakeSQL(); });
    // Only the colouring changes, so the rows are not read again; the remembered colours must go
    // before the repaint or the old ones would be drawn. The clicked signal does not fire when
    // lasitIestatijumus sets the box from code.
    connect(chkIekrasot2Papildgrupu, &QCheckBox::clicked, this, [this] {
        grdPasPiegStatistikaPrecSar->forgetColours();
        grdPasPiegStatistikaPrecSar->viewport()->update();
    });
    connect(btRefresh, &QPushButton::clicked, this, [this] { MakeSQL(); });
    connect(btAtverums, &QPushButton::clicked, this, [this] { izveletiesKolonnas(); });
    connect(shAtrArtikuls, &QLineEdit::returnPressed, this, [this] { atraMeklesana(); });
    connect(edPasutDienas, &QLineEdit::returnPressed, this, [this] { atraMeklesana(); });
    connect(edPasutDienas, &QLineEdit::editingFinished, this, [this] {
        // order days are a whole number: anything else goes back to the last one
        if (!PasutDienasNoTeksta(edPasutDienas->text()))
            edPasutDienas->setText(edPasutDienas->property("pedejais").toString());
        edPasutDienas->setProperty("pedejais", edPasutDienas->text().trimmed());
    });
    // Seeds the fallback with the starting text of the field. Without it a wrong first entry would
    // be replaced by an empty text.
    edPasutDienas->setProperty("pedejais", QStringLiteral("30"));
    // The textEdited signal comes from typing only, so the setText in pecRindas does not mark the
    // quantity as changed.
    connect(edJapasuta, &QLineEdit::textEdited, this, [this] { m_japasutaMainits = true; });
    // Enter confirms the shown quantity (typed or not) and goes back to the list on the next line;
    // leaving the field otherwise keeps only a typed one
    connect(edJapasuta, &QLineEdit::returnPressed, this, [this] {
        // Setting the flag makes the unchanged quantity count as confirmed. edJapasutaExit clears
        // it again, so the editingFinished signal that follows Enter neither stores a second time
        // nor skips a line.
        m_japasutaMainits = true;
        edJapasutaExit();
        grdPasPiegStatistikaPrecSar->setFocus();
    });
    connect(edJapasuta, &QLineEdit::editingFinished, this, [this] {
        if (m_japasutaMainits) edJapasutaExit();
    });
    connect(btUzPasut, &QPushButton::clicked, this, [this] {
        AddToPasutCurrent();
        Panelis.ShowGridPasutijumi();
    });
    connect(btUzPasutAuto, &QPushButton::clicked, this, [this] { btUzPasutAutoClick(); });
    connect(btExpCSV, &QPushButton::clicked, this, [this] { btExpCSVClick(); });
    // The window is hidden, not destroyed, so the quantities in Atmina outlive it and are used
    // again at the next showing.
    connect(btClose, &QPushButton::clicked, this, [this] { hide(); });
}

// Panelis builds and runs the order tab; the window keeps only the links it needs. The mainits
// callback lets the buttons of the goods tab follow a change made there.
void TPasutPiegArStatistiku::veidotPasutijumi() {
    tabPasutijumi = new QWidget(pgLappuse);
    tabPasutijumi->setObjectName(QStringLiteral("tabPasutijumi"));
    pgLappuse->addTab(tabPasutijumi, QStringLiteral("Pasūtījumi"));
    Panelis.veidot(tabPasutijumi, new QVBoxLayout(tabPasutijumi),
                   QStringLiteral("grdPasPiegStatistikaPasutijumi"), QStringLiteral("Dzēst no pasūtījuma"),
                   false);
    // A second pointer to the panel's own box, read only after veidot has run.
    cmbPasutNr = Panelis.cmbPasutNr;
    Panelis.mainits = [this] { ieslegtKomandas(); };
    connect(Panelis.btNewPasut, &QPushButton::clicked, this, [this] { Panelis.jauns(false); });
}

bool TPasutPiegArStatistiku::eventFilter(QObject* o, QEvent* e) {
    // Enter in the goods list goes to the quantity of its line
    if (o == grdPasPiegStatistikaPrecSar && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            // Selecting the text lets the first typed digit replace the shown quantity. Returning
            // true keeps the grid from handling Enter as well.
            edJapasuta->setFocus();
            edJapasuta->selectAll();
            return true;
        }
    }
    return ui::Form::eventFilter(o, e);
}

// The group box is filled before the settings are read, because the stored group is looked up
// among its entries.
void TPasutPiegArStatistiku::created() {
    cmbIekrasot2Papildgrupu->clear();
    // The blank first entry with key 0 stands for no group and is what remains selected when no
    // stored group is found.
    cmbIekrasot2Papildgrupu->addItem(QString(), 0);
    db::Query q(*Sesija.ZOVADE_DB, QStringLiteral("SELECT ISN, GNOS FROM N_PAPILDGRUP2 ORDER BY GNOS"));
    for (q.open(); !q.eof(); q.next())
        cmbIekrasot2Papildgrupu->addItem(q.field(1).asString(), q.field(0).asInt());
    lasitIestatijumus();
    // An empty selection would make MakeSQL hide all columns, so it becomes the full set.
    if (IzveletieLauki.isEmpty()) IzveletieLauki = visasKolonnas();
    Atmina.NotiritJapasutaAtminu();
    IeladetGridSetup(grdPasPiegStatistikaPrecSar);
    IeladetGridSetup(Panelis.grid);
    pgLappuse->setCurrentWidget(tabZovade);
    UzstaditFontu(this);
    ieslegtKomandas();
}

// The list is reloaded at every showing. The department must be taken over first, since MakeSQL
// passes it on to the calculation through Ievade.
void TPasutPiegArStatistiku::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // the register hands its values over as properties: it cannot see this window's members
    if (property("PasutNodala").isValid()) PasutNodala = property("PasutNodala").toInt();
    if (property("Rezims").isValid()) Rezims = property("Rezims").toInt();
    MakeSQL();
}

void TPasutPiegArStatistiku::activated() {
    if (Rezims == 1) setWindowTitle(TranslateLine(objectName(), QStringLiteral("Title"), Virsraksts));
}

// Each value is read only if it is there, so a missing one leaves the default set when the window
// was built. With no key at all, all defaults stay.
void TPasutPiegArStatistiku::lasitIestatijumus() {
    reg::RegKey r;
    if (!r.openKey(statAtslega(), false)) return;
    auto ir = [&](const char* v) { return r.valueExists(QString::fromLatin1(v)); };
    if (ir("Kartiba")) Kartiba = r.readString(QStringLiteral("Kartiba"));
    if (ir("Filtrs")) chkFiltrs->setChecked(r.readBool(QStringLiteral("Filtrs")));
    for (int k = 0; k < 5; ++k) {
        const QString no = QStringLiteral("DatumsNo%1").arg(k + 1),
                      lidz = QStringLiteral("DatumsLidz%1").arg(k + 1);
        if (r.valueExists(no)) dtDatNo[size_t(k)]->setDate(r.readDate(no));
        if (r.valueExists(lidz)) dtDatLidz[size_t(k)]->setDate(r.readDate(lidz));
        const QString n = QStringLiteral("NodalasISN%1").arg(k + 1);
        if (r.valueExists(n)) {
            // only a list of keys is kept; anything else is no choice
            const QString t = r.readString(n);
            // parseKeyList is called just for the exception it throws on a bad list; its result is
            // dropped. The assignment comes after it, so a bad text leaves the period without a
            // department choice.
            try {
                db::parseKeyList(t);
                NodalasISN[size_t(k)] = t;
            } catch (const core::Error&) {
            }
        }
    }
    if (ir("PasutDienas")) {
        edPasutDienas->setText(QString::number(r.readInteger(QStringLiteral("PasutDienas"))));
        // The fallback moves along with the text, so a later wrong entry returns to the stored
        // number and not to 30.
        edPasutDienas->setProperty("pedejais", edPasutDienas->text());
    }
    if (ir("IzveletieLauki")) IzveletieLauki = r.readString(QStringLiteral("IzveletieLauki"));
    if (ir("chkIekrasot2Papildgrupu"))
        chkIekrasot2Papildgrupu->setChecked(r.readBool(QStringLiteral("chkIekrasot2Papildgrupu")));
    if (ir("IntIekrasot2Papildgrupu")) {
        // The stored value is the key of the group, so the choice survives a changed order of the
        // entries. A group that is gone gives -1 and leaves the blank entry.
        const int i =
            cmbIekrasot2Papildgrupu->findData(r.readInteger(QStringLiteral("IntIekrasot2Papildgrupu")));
        if (i >= 0) cmbIekrasot2Papildgrupu->setCurrentIndex(i);
    }
}

// The group, supplier, rank and quick text filters are not kept. The order days are checked once
// more, as the field may still hold unfinished text; in that case 30 is saved.
void TPasutPiegArStatistiku::saglabatIestatijumus() {
    reg::RegKey r;
    if (!r.openKey(statAtslega(), true)) return;
    r.writeString(QStringLiteral("Kartiba"), Kartiba);
    r.writeBool(QStringLiteral("Filtrs"), chkFiltrs->isChecked());
    for (int k = 0; k < 5; ++k) {
        r.writeDate(QStringLiteral("DatumsNo%1").arg(k + 1), dtDatNo[size_t(k)]->date());
        r.writeDate(QStringLiteral("DatumsLidz%1").arg(k + 1), dtDatLidz[size_t(k)]->date());
        r.writeString(QStringLiteral("NodalasISN%1").arg(k + 1), NodalasISN[size_t(k)]);
    }
    r.writeInteger(QStringLiteral("PasutDienas"), PasutDienasNoTeksta(edPasutDienas->text()).value_or(30));
    r.writeString(QStringLiteral("IzveletieLauki"), IzveletieLauki);
    r.writeBool(QStringLiteral("chkIekrasot2Papildgrupu"), chkIekrasot2Papildgrupu->isChecked());
    r.writeInteger(QStringLiteral("IntIekrasot2Papildgrupu"), cmbIekrasot2Papildgrupu->currentData().toInt());
}

// Takes a copy of the inputs, so later edits in the window do not touch a calculation already
// made. The field sodien keeps its default, the current day.
StatistikasIevade TPasutPiegArStatistiku::Ievade() const {
    StatistikasIevade iv;
    iv.pasutNodala = PasutNodala;
    for (size_t k = 0; k < 5; ++k)
        iv.periodi[k] = {dtDatNo[k]->date(), dtDatLidz[k]->date(), NodalasISN[k]};
    iv.dienas = PasutDienasNoTeksta(edPasutDienas->text()).value_or(30);
    return iv;
}

// Reloads the whole list after a change of filter, sort or columns. Quantities already in Atmina
// survive the reload.
void TPasutPiegArStatistiku::MakeSQL() {
    // Clearing the box also wipes its text, so the rank is put aside and restored after refilling,
    // even when reading the ranks fails. This has to be done before the filter reads it below.
    const QString rangs = cmbRangs->currentText();
    cmbRangs->clear();
    try {
        cmbRangs->addItems(StatistikasRangi(*Sesija.ZOVADE_DB));
    } catch (const core::Error&) {
    }
    cmbRangs->setCurrentText(rangs);
    // The old list is closed before its calculator and statement are replaced, so none of its rows
    // mix with the new inputs.
    sqlSaraksts.close();
    ui::Grid* g = grdPasPiegStatistikaPrecSar;
    // A column is visible if its caption, enclosed in bars, occurs in IzveletieLauki.
    for (int i = 0; i < g->columnCount(); ++i)
        g->setColumnVisible(
            i, IzveletieLauki.contains(QLatin1Char('|') + g->columns()[size_t(i)].title + QLatin1Char('|')));
    StatistikasAtlase a;
    a.prGrupa = PrGrupa;
    a.piegadatajs = Piegadatajs;
    a.aktivs = rdAktivsNeaktivs->itemIndex();
    a.filtrs = chkFiltrs->isChecked();
    a.atrais = shAtrArtikuls->text();
    a.rangs = chkRangs->isChecked();
    a.rangsTeksts = cmbRangs->currentText();
    a.kartiba = Kartiba;
    db::Params p;
    const QString sql = StatistikasSql(a, p);
    ui::Busy busy;
    try {
        // The calculator must exist before the list opens, because aprekinat leaves the calculated
        // fields unfilled without it.
        m_aprekins = std::make_unique<StatistikasAprekins>(*Sesija.ZOVADE_DB, Ievade());
        sqlSaraksts.setSelectSql(sql);
        sqlSaraksts.clearParams();
        // Old parameters are cleared first, as the new statement may lack a filter that the
        // previous one had.
        for (const auto& [vards, vertiba] : p.items())
            sqlSaraksts.setParam(vards, vertiba);
        sqlSaraksts.open();
    } catch (const core::Error& e) {
        // After a failure the list is left closed and not half prepared, and ieslegtKomandas then
        // switches its buttons off.
        sqlSaraksts.close();
        MyErrorHandle(Sesija, QStringLiteral("TPasutPiegArStatistiku::MakeSQL"),
                      kludasTeksts() + e.message());
    }
    ieslegtKomandas();
}

// Fills the calculated fields of one line. Japasuta comes through Atmina: the quantity first
// computed for a goods item stays until the clerk changes it or the store is cleared, so new
// periods or order days alter the other figures but not this one.
void TPasutPiegArStatistiku::aprekinat(db::DataSet& ds) {
    if (!m_aprekins) return;
    double japasuta = 0;
    const StatistikasRinda r = m_aprekins->rinda(ds.field(u"ISPRECE").asInt(), Atmina, &japasuta);
    ds.field(u"Cena").setValue(r.Cena);
    for (int k = 0; k < 5; ++k) {
        // The numbered names run from 1 to 5 and must match those in StatKolonnas, while the
        // arrays start at 0.
        ds.field(QStringLiteral("Sanemts_%1").arg(k + 1)).setValue(r.Sanemts[size_t(k)]);
        ds.field(QStringLiteral("Pardots_%1").arg(k + 1)).setValue(r.Pardots[size_t(k)]);
    }
    ds.field(u"SanemtsKopa").setValue(r.SanemtsKopa);
    ds.field(u"PardotsKopa").setValue(r.PardotsKopa);
    ds.field(u"SakAtlik").setValue(r.SakAtlik);
    ds.field(u"BeiguAtlikums").setValue(r.BeiguAtlikums);
    ds.field(u"JauPasutits").setValue(r.JauPasutits);
    ds.field(u"PedPiegade").setValue(r.PedPiegade);
    ds.field(u"Japasuta").setValue(japasuta);
}

// Runs after each move in the list and costs one query for the suppliers, which is why long passes
// over the list switch the controls off or read rows by index.
void TPasutPiegArStatistiku::pecRindas() {
    const QString virsraksts =
        TranslateLine(QString::fromLatin1(statLogs), QStringLiteral("sqlSarakstsAfterScrollM1"),
                      QStringLiteral("Piegādātāji un cenas :"));
    if (sqlSaraksts.isEmpty()) {
        StatusBar1->showMessage(virsraksts);
        edJapasuta->clear();
    } else {
        StatusBar1->showMessage(StatistikasPiegadatajuRinda(
            *Sesija.ZOVADE_DB, sqlSaraksts.field(u"ISPRECE").asInt(), virsraksts));
        edJapasuta->setText(core::formatFloat(u"0.000", sqlSaraksts.field(u"Japasuta").asDouble()));
    }
    // The field now shows the quantity of the new line, so leaving it untouched must not count as
    // an edit.
    m_japasutaMainits = false;
}

// Stores the quantity for the current line, recalculates that line and steps to the next. Both
// database steps have their own error handling, so a failed recalculation is reported and the step
// to the next line is still tried.
void TPasutPiegArStatistiku::edJapasutaExit() {
    // Cleared first, so an editingFinished signal raised while this runs, for instance by a
    // message taking the focus, does not store again.
    m_japasutaMainits = false;
    if (!sqlSaraksts.active() || sqlSaraksts.isEmpty()) return;
    const int prece = sqlSaraksts.field(u"ISPRECE").asInt();
    // a text that is no number stores nothing; the list still moves on
    if (const std::optional<double> d = core::parseNumber(edJapasuta->text().trimmed())) {
        // The store must be written before the recalculation, which reads the quantity back from
        // it; the other way round the line would show the old value.
        Atmina.iestatit(prece, *d);
        try {
            sqlSaraksts.parrekinat();
        } catch (const core::Error& e) {
            MyErrorHandle(Sesija, QStringLiteral("TPasutPiegArStatistiku::edJapasutaExit"),
                          kludasTeksts() + e.message());
        }
    }
    try {
        sqlSaraksts.next();
    } catch (const core::Error& e) {
        MyErrorHandle(Sesija, QStringLiteral("TPasutPiegArStatistiku::edJapasutaExit"),
                      kludasTeksts() + e.message());
    }
}

// Works in two ways. With the filter box ticked the text narrows the list through MakeSQL;
// otherwise the list stays as it is and the first matching goods item becomes the current line.
void TPasutPiegArStatistiku::atraMeklesana() {
    if (chkFiltrs->isChecked()) {
        MakeSQL();
        grdPasPiegStatistikaPrecSar->setFocus();
        return;
    }
    shAtrArtikuls->setFocus();
    const int prece = StatistikasAtraMeklesana(*Sesija.ZOVADE_DB, shAtrArtikuls->text());
    if (prece > 0 && sqlSaraksts.active()) {
        // the grid does not repaint for every row passed
        sqlSaraksts.disableControls();
        const int bija = sqlSaraksts.row();
        // The search covers all goods, so its result may be absent from a list narrowed by group
        // or supplier. The position is then put back to where it was.
        if (!sqlSaraksts.locate(u"ISPRECE", prece)) sqlSaraksts.setRow(bija);
        sqlSaraksts.enableControls();
    }
    grdPasPiegStatistikaPrecSar->setFocus();
}

// The current group is passed to the picker as the starting choice. The key filters the list; the
// name beside it is for display only.
void TPasutPiegArStatistiku::izveletiesGrupu() {
    PrGrupa = PickKey(Window("Klasifikators"), this, PrGrupa, QStringLiteral("N_PRGRUP"));
    shPrecuGrupa->setText(
        GetNotUseString(Sesija, QStringLiteral("N_PRGRUP"), PrGrupa, QStringLiteral("GNOS")));
    MakeSQL();
}

void TPasutPiegArStatistiku::izveletiesPiegadataju() {
    Piegadatajs = PickKey(Window("n_klientSaraksts"), this, Piegadatajs);
    shPiegadatajs->setText(
        GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), Piegadatajs, QStringLiteral("GNOS")));
    MakeSQL();
}

// Does not reload the list: the new departments count from the next MakeSQL, when Ievade reads
// them. Several periods can thus be set up before one reload.
void TPasutPiegArStatistiku::izveletiesNodalas(int k) {
    TNodaluAtlase* n = RaditNodaluAtlase(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    n->NodaluSaraksts = NodalasISN[size_t(k)];
    n->Izvele(this);
    spNodalas[size_t(k)]->setToolTip(n->NodaluNosaukumi);
    NodalasISN[size_t(k)] = n->NodaluSaraksts;
}

// Reloading applies the choice, since column visibility is set in MakeSQL.
void TPasutPiegArStatistiku::izveletiesKolonnas() {
    TAtverumsIzvele* a = GetAtverumsIzvele(this);
    a->Rezgis = grdPasPiegStatistikaPrecSar;
    a->Atverums = IzveletieLauki;
    a->Izvele(this);
    IzveletieLauki = a->Atverums;
    MakeSQL();
}

// Returns true only when the line was handed over. The checks run from the general to the
// particular: the right to edit, the supplier, the order, then a current line. A missing supplier
// or order is explained to the clerk; the other two cases return quietly.
bool TPasutPiegArStatistiku::AddToPasutCurrent() {
    if (!Panelis.varLabot) return false;
    const QString forma = QStringLiteral("PasutPiegArStatistiku");
    if (Panelis.klients == 0) {
        ui::msg().show(
            TranslateLine(forma, QStringLiteral("AddToPasutCurrent1"),
                          QStringLiteral("Nav noformēts pasūtījums, kurā likt pasūtāmās zovade !!!\n(Nav "
                                         "izvēlēts piegādātājs)")));
        return false;
    }
    const int h = Panelis.pasutijums();
    if (h == 0) {
        ui::msg().show(
            TranslateLine(forma, QStringLiteral("AddToPasutCurrent2"),
                          QStringLiteral("Nav noformēts pasūtījums, kurā likt pasūtāmās zovade !!!\n(Nav "
                                         "izvēlēts pasūtījuma Nr.)")));
        return false;
    }
    if (!sqlSaraksts.active() || sqlSaraksts.isEmpty()) return false;
    // Quantity and price come from the shown line, so an edit counts only once edJapasutaExit has
    // recalculated it.
    PiegPievienotArRakstitaju(*Sesija.ZOVADE_DB, Sesija.LietotajaDati(), h,
                              sqlSaraksts.field(u"ISPRECE").asInt(), sqlSaraksts.field(u"Cena").asDouble(),
                              sqlSaraksts.field(u"Japasuta").asDouble());
    return true;
}

// Adds all lines with a quantity above 0 to the selected order, one after another through
// AddToPasutCurrent.
void TPasutPiegArStatistiku::btUzPasutAutoClick() {
    if (!Panelis.varLabot) return;
    if (!sqlSaraksts.active()) return;
    int pievienotas = 0;
    bool lidzGalam = false;
    sqlSaraksts.disableControls();
    try {
        // each line is its own unit: a stop keeps the lines added before it
        lidzGalam = ui::runJob(this, windowTitle(), [&](ui::IProgress& p) {
            // All rows are fetched first, so that the count gives the progress bar its true range.
            sqlSaraksts.fetchAll();
            p.setRange(sqlSaraksts.count());
            // The current line itself has to move, because AddToPasutCurrent reads its values from
            // there.
            for (sqlSaraksts.first(); !sqlSaraksts.eof(); sqlSaraksts.next()) {
                if (sqlSaraksts.field(u"Japasuta").asDouble() > 0) {
                    // A refusal would repeat for each following line, message included, so the
                    // first one ends the loop.
                    if (!AddToPasutCurrent()) break;
                    ++pievienotas;
                }
                p.tick();
            }
        });
    } catch (...) {
        // disableControls needs its counterpart on the failing path too, or the grid would stay
        // frozen; the exception then goes on to the caller.
        sqlSaraksts.enableControls();
        throw;
    }
    sqlSaraksts.enableControls();
    // The kept quantities have served their purpose. The next reload offers newly computed ones.
    Atmina.NotiritJapasutaAtminu();
    if (!lidzGalam)
        ui::msg().show(TranslateLine(QStringLiteral("PasutPiegArStatistiku"),
                                     QStringLiteral("AutoPartraukts"),
                                     QStringLiteral("Pārtraukts: pasūtījumam pievienotas rindas: %1"))
                           .arg(pievienotas));
    Panelis.ShowGridPasutijumi();
}

// Exports all columns of StatKolonnas, hidden ones included, in their fixed order. With an open
// but empty list the file holds only the captions.
void TPasutPiegArStatistiku::btExpCSVClick() {
    if (!sqlSaraksts.active()) return;
    QStringList virsraksti;
    std::vector<int> artikuli;
    int i = 0;
    for (const Kolonna& k : StatKolonnas) {
        virsraksti << QString::fromUtf8(k.virsraksts);
        // Positions are noted while the captions are collected, so they stay right if the columns
        // are reordered.
        if (qstrcmp(k.lauks, "ARTIKULS") == 0 || qstrcmp(k.lauks, "ARTIKULS7") == 0) artikuli.push_back(i);
        ++i;
    }
    QString cels;
    sqlSaraksts.disableControls();
    try {
        // the file is written whole once every row is read: a stop leaves the earlier file as it was
        const QString darbs =
            TranslateLine(objectName(), QStringLiteral("btExpCSV"), QStringLiteral("Eksports uz CSV"));
        ui::runJob(this, darbs, [&](ui::IProgress& p) {
            std::vector<QStringList> rindas;
            sqlSaraksts.fetchAll();
            p.setRange(sqlSaraksts.count());
            // Rows are read by index, so the current line stays put and no supplier query runs for
            // each row.
            for (int r = 0; r < sqlSaraksts.count(); ++r) {
                QStringList l;
                for (const Kolonna& k : StatKolonnas)
                    l << sqlSaraksts.value(r, QString::fromLatin1(k.lauks)).toString();
                rindas.push_back(l);
                p.tick();
            }
            // The path is set only when the file has been written, so an empty one afterwards
            // means a stop or an error and suppresses the success message.
            cels = StatistikasCsv(virsraksti, rindas, artikuli);
        });
    } catch (const core::Error& e) {
        // The error ends here and is not passed on, so the controls below are switched on again in
        // this case as well.
        ui::msg().show(e.message());
    }
    sqlSaraksts.enableControls();
    if (!cels.isEmpty())
        ui::msg().show(TranslateLine(QStringLiteral("PasutPiegArStatistiku"),
                                     QStringLiteral("EksportaFails1"),
                                     QStringLiteral("Eksporta fails %1 izveidots !!!"), {cels}));
}

// Must run after anything that opens or closes the list or changes the order panel. Moving goods
// needs a line and the right to edit; the export needs just an open list; deleting depends on the
// panel alone.
void TPasutPiegArStatistiku::ieslegtKomandas() {
    const bool saraksts = sqlSaraksts.active() && !sqlSaraksts.isEmpty();
    btUzPasut->setEnabled(saraksts && Panelis.varLabot);
    btUzPasutAuto->setEnabled(saraksts && Panelis.varLabot);
    btExpCSV->setEnabled(sqlSaraksts.active());
    Panelis.btDzestNoPasut->setEnabled(Panelis.irRindas() && Panelis.varDzest);
}
