/*
 * Shows the goods list with its filters and takes a quantity and a price for one row after
 * another. Filter changes lead to MakeSQL, which copies the widgets into a filter record and
 * reopens qSaraksts; kalkulet fills the calculated columns and pecRindas puts the current row into
 * the two input boxes. When a box loses focus, saglabatIevadi stores both in Izvele, which is
 * keyed by goods item and not by row, so entries survive filtering and sorting. The calling
 * document's fields (Rezims, NodalaISN, KlientsISN, CenasNumurs) must be set before the window is
 * shown, because showEvent empties the entries and runs the first query. Settings are read in the
 * constructor and written on closing.
 */
#include "Klasifikatori/preces/IzrakstSarakstsForm.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesKartinasAtversana.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Tiesibas.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/helpers/Datumi.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "platform/core/Clock.h"
#include "platform/core/NumberFormat.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "sesija/Kludas.h"
#include "sesija/Vaicajumi.h"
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
#include <QStandardItemModel>
#include <QVBoxLayout>

namespace {

const QString iestAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\IzrakstSaraksts");
const QString formatAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\ZovadeKlasif");
const QString formatTeksts = QStringLiteral("Pārdošanas cenu attēlošanas formāts : 0.");

QCheckBox* izvele(QWidget* kur, const char* vards, const QString& teksts) {
    auto* b = new QCheckBox(teksts, kur);
    b->setObjectName(QLatin1String(vards));
    return b;
}
QLineEdit* lauks(QWidget* kur, const char* vards) {
    auto* e = new QLineEdit(kur);
    e->setObjectName(QLatin1String(vards));
    return e;
}
QPushButton* poga(QWidget* kur, const char* vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, kur);
    b->setObjectName(QLatin1String(vards));
    // Enter belongs to the boxes and the grid, never to a button of the dialog
    b->setAutoDefault(false);
    return b;
}
QDateEdit* datums(QWidget* kur, const char* vards) {
    auto* d = new QDateEdit(kur);
    d->setObjectName(QLatin1String(vards));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setCalendarPopup(true);
    return d;
}

} // namespace

TIzrakstSaraksts::TIzrakstSaraksts(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("IzrakstSaraksts")), Sesija(dati) {
    keepOwnGeometry();
    setWindowTitle(QStringLiteral("Izrakstīšana no saraksta"));
    auto* v = new QVBoxLayout(this);
    auto* izvelne = new QMenuBar(this);
    v->setMenuBar(izvelne);
    QMenu* op = izvelne->addMenu(QStringLiteral("Operācijas"));
    actMinimums = op->addAction(QStringLiteral("Aizpildīt ar Daudzums = Minimums - Atlikums"));
    actMinimums->setObjectName(QStringLiteral("AizpildtardaudzumsMinimumsAtlikums1"));
    actMinimumsPasutits =
        op->addAction(QStringLiteral("Aizpildīt ar Daudzums = Minimums - Atlikums - (Pasūtīts-Atkrauts)"));
    actMinimumsPasutits->setObjectName(QStringLiteral("AizpildtarDaudzumsMinimumsAtlikumsPasttsAtkrauts1"));
    actAtraMeklesana = op->addAction(QStringLiteral("Ātrā meklēšana"));
    actAtraMeklesana->setObjectName(QStringLiteral("AtraMeklesana1"));
    actAtraMeklesana->setShortcut(Qt::Key_F7);
    connect(actMinimums, &QAction::triggered, this, [this] { AizpilditMinimums(); });
    connect(actMinimumsPasutits, &QAction::triggered, this, [this] { AizpilditMinimumsPasutits(); });
    connect(actAtraMeklesana, &QAction::triggered, this, [this] { edMeklet->setFocus(); });

    auto* filtri = new QGridLayout;
    v->addLayout(filtri);
    cbVisasGrupas = izvele(this, "cbVisasGrupas", QStringLiteral("Visas preču grupas"));
    cbVisasGrupas->setChecked(true);
    btPrecuGrupa = poga(this, "btPrecuGrupa", QStringLiteral("Preču &grupa"));
    edGrupa = lauks(this, "edGrupa");
    edGrupa->setReadOnly(true);
    cbIeklautApaksgrupas = izvele(this, "cbIeklautApaksgrupas", QStringLiteral("Iekļaut apakšgrupas"));
    filtri->addWidget(cbVisasGrupas, 0, 0);
    filtri->addWidget(btPrecuGrupa, 0, 1);
    filtri->addWidget(edGrupa, 0, 2);
    filtri->addWidget(cbIeklautApaksgrupas, 0, 3);
    cbVisiPiegadataji = izvele(this, "cbVisiPiegadataji", QStringLiteral("Visi piegādātāji"));
    cbVisiPiegadataji->setChecked(true);
    btPiegadatajs = poga(this, "btPiegadatajs", QStringLiteral("&Piegādātājs"));
    edPiegadatajs = lauks(this, "edPiegadatajs");
    edPiegadatajs->setReadOnly(true);
    cbTikaiAtlikumi = izvele(this, "cbTikaiAtlikumi", QStringLiteral("Tikai ar atlikumiem"));
    filtri->addWidget(cbVisiPiegadataji, 1, 0);
    filtri->addWidget(btPiegadatajs, 1, 1);
    filtri->addWidget(edPiegadatajs, 1, 2);
    filtri->addWidget(cbTikaiAtlikumi, 1, 3);
    edMeklet = lauks(this, "edMeklet");
    edMeklet->setToolTip(QStringLiteral("Artikuls/Nosaukums"));
    cbRaditAtlasi = izvele(this, "cbRaditAtlasi", QStringLiteral("Rādīt tikai atlasi"));
    cbMekletPecEnter = izvele(this, "cbMekletPecEnter", QStringLiteral("Meklēt tikai pēc ENTER nospiešanas"));
    filtri->addWidget(new QLabel(QStringLiteral("Meklēt :"), this), 2, 0);
    filtri->addWidget(edMeklet, 2, 1, 1, 2);
    filtri->addWidget(cbRaditAtlasi, 2, 3);
    filtri->addWidget(cbMekletPecEnter, 2, 4);

    auto* izm = new QHBoxLayout;
    v->addLayout(izm);
    edIeksDiam = lauks(this, "edIeksDiam");
    edArDiam = lauks(this, "edArDiam");
    edPlatums = lauks(this, "edPlatums");
    for (auto [l, e] :
         {std::pair{"Iekš.diam.", edIeksDiam}, {"Ār.diam.", edArDiam}, {"Platums", edPlatums}}) {
        auto* lb = new QLabel(QString::fromUtf8(l), this);
        lb->setBuddy(e);
        izm->addWidget(lb);
        izm->addWidget(e);
    }
    izm->addWidget(new QLabel(QStringLiteral("Cenas veids"), this));
    cmbCenasVeids = new QComboBox(this);
    cmbCenasVeids->setObjectName(QStringLiteral("cmbCenasVeids"));
    cmbCenasVeids->addItems({QStringLiteral("Pārdošanas cena"), QStringLiteral("Iepirkuma cena"),
                             QStringLiteral("1. Pārdošanas cena")});
    // No kind is chosen at first; cenasVeids() decides what -1 means for this user.
    cmbCenasVeids->setCurrentIndex(-1);
    izm->addWidget(cmbCenasVeids);

    auto* per = new QHBoxLayout;
    v->addLayout(per);
    cbRekinatAili = izvele(this, "cbRekinatAili", QStringLiteral("Rēķināt aili"));
    per->addWidget(cbRekinatAili);
    per->addWidget(new QLabel(QStringLiteral("Realizācija par periodu"), this));
    deRealizNo = datums(this, "deRealizNo");
    deRealizLidz = datums(this, "deRealizLidz");
    deRealizNo->setDate(MenesaPirmaDiena(core::today()));
    deRealizLidz->setDate(core::today());
    per->addWidget(deRealizNo);
    per->addWidget(deRealizLidz);
    per->addWidget(new QLabel(QStringLiteral("Preču kartiņa"), this));
    deKartNo = datums(this, "deKartNo");
    deKartLidz = datums(this, "deKartLidz");
    deKartNo->setDate(MenesaPirmaDiena(core::today()));
    // The last day of the month is the first day plus a month minus a day, which also fits
    // February: 01.02 goes to 01.03 and back to 28.02 or 29.02.
    deKartLidz->setDate(MenesaPirmaDiena(core::today()).addMonths(1).addDays(-1));
    per->addWidget(deKartNo);
    per->addWidget(deKartLidz);
    btAtskaite = poga(this, "btAtskaite", QStringLiteral("Atskaite"));
    per->addWidget(btAtskaite);
    connect(btAtskaite, &QPushButton::clicked, this, [this] { btAtskaiteClick(); });
    btPrecuSaraksts = poga(this, "btPrecuSaraksts", QStringLiteral("Preču saraksts"));
    per->addWidget(btPrecuSaraksts);
    connect(btPrecuSaraksts, &QPushButton::clicked, this, [this] { btPrecuSarakstsClick(); });

    auto* ievade = new QGroupBox(QStringLiteral("Daudzums --------Cena"), this);
    auto* ie = new QHBoxLayout(ievade);
    shDaudzums = lauks(ievade, "shDaudzums");
    shDaudzums->setText(QStringLiteral("0.00"));
    shCena = lauks(ievade, "shCena");
    shCena->setText(QStringLiteral("0.00"));
    cbBlokCenu = izvele(ievade, "cbBlokCenu", QStringLiteral("Bloķēt cenu"));
    cbBlokCenu->setToolTip(QStringLiteral("Bloķēt vai atbloķēt cenas ievadīšanu"));
    ie->addWidget(shDaudzums);
    ie->addWidget(shCena);
    ie->addWidget(cbBlokCenu);
    ie->addWidget(new QLabel(QStringLiteral("Rindu skaits ar daudzumu :"), ievade));
    shRinduSkaits = lauks(ievade, "shRinduSkaits");
    shRinduSkaits->setReadOnly(true);
    shRinduSkaits->setAutoFillBackground(true);
    ie->addWidget(shRinduSkaits);
    v->addWidget(ievade);
    // The label's text is itself the store of the number of decimals. It starts with six zeros
    // because zimjuSolis at the end of the constructor takes one away, which gives 5 when nothing
    // is stored in the registry.
    shZimjuSkaits = new QLabel(formatTeksts + QStringLiteral("000000"), this);
    shZimjuSkaits->setObjectName(QStringLiteral("shZimjuSkaits"));
    shZimjuSkaits->setToolTip(QStringLiteral("Ar peles dubultklikšķi nomainīt formātu"));
    shZimjuSkaits->installEventFilter(this);
    v->addWidget(shZimjuSkaits);

    qSaraksts.setKeyField(QStringLiteral("ISN"));
    // These four columns are not in the SELECT. kalkulet fills them, so a changed entry needs only
    // a recalculation of its row and no new query.
    qSaraksts.addCalcField(QStringLiteral("Daudzums"), db::FieldType::Real);
    qSaraksts.addCalcField(QStringLiteral("Cena"), db::FieldType::Real);
    qSaraksts.addCalcField(QStringLiteral("Minimums"), db::FieldType::Real);
    qSaraksts.addCalcField(QStringLiteral("RealizacijaParPeriodu"), db::FieldType::Real);
    qSaraksts.onCalcFields = [this](db::DataSet& ds) { kalkulet(ds); };
    qSaraksts.afterScroll = [this](db::DataSet&) { pecRindas(); };
    grdIzrakstNoSaraksta = new ui::Grid(this, QStringLiteral("grdIzrakstNoSaraksta"));
    grdIzrakstNoSaraksta->setObjectName(QStringLiteral("grdIzrakstNoSaraksta"));
    grdIzrakstNoSaraksta->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdIzrakstNoSaraksta->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdIzrakstNoSaraksta->installEventFilter(this);
    v->addWidget(grdIzrakstNoSaraksta, 1);

    auto* pogas = new QHBoxLayout;
    v->addLayout(pogas);
    btSaglabat = poga(this, "btSaglabat", QStringLiteral("&Saglabāt"));
    btAizvert = poga(this, "btAizvert", QStringLiteral("&Aizvērt"));
    pogas->addStretch();
    pogas->addWidget(btSaglabat);
    pogas->addWidget(btAizvert);

    // Saving only closes the window, because each entry went into Izvele as soon as its box lost
    // the focus. The other button empties Izvele first, so nothing picked remains after it.
    connect(btSaglabat, &QPushButton::clicked, this, [this] { close(); });
    connect(btAizvert, &QPushButton::clicked, this, [this] {
        NotiritSarakstu();
        close();
    });
    // A picked group counts only while "Visas preču grupas" is off, and each click on that box
    // resets the group to 0, so the box is unticked first and the group picked after that. Key 0
    // also clears the shown name.
    connect(btPrecuGrupa, &QPushButton::clicked, this, [this] {
        const int k = PickKey(Window("Klasifikators"), this, PrecuGrupaISN, QStringLiteral("N_PRGRUP"));
        PrecuGrupaISN = k;
        edGrupa->setText(k ? GetNotUseString(Sesija, QStringLiteral("N_PRGRUP"), k, QStringLiteral("GNOS"))
                           : QString());
        MakeSQL();
    });
    connect(cbVisasGrupas, &QCheckBox::clicked, this, [this] {
        PrecuGrupaISN = 0;
        edGrupa->clear();
        MakeSQL();
    });
    // Unlike the group, the supplier does not depend on its check box: any key above 0 narrows the
    // list, and a click on the box just resets the key to 0.
    connect(btPiegadatajs, &QPushButton::clicked, this, [this] {
        const int k = PickKey(Window("n_klientSaraksts"), this, PiegadatajsISN);
        PiegadatajsISN = k;
        edPiegadatajs->setText(
            k ? GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), k, QStringLiteral("GNOS")) : QString());
        MakeSQL();
    });
    connect(cbVisiPiegadataji, &QCheckBox::clicked, this, [this] {
        PiegadatajsISN = 0;
        edPiegadatajs->clear();
        MakeSQL();
    });
    // `clicked`, and `activated` of the combo box below, come from the user only. Setting the
    // widgets in lasitIestatijumus therefore runs no query before the window has its connection
    // and its mode.
    for (QCheckBox* b : {cbIeklautApaksgrupas, cbTikaiAtlikumi, cbRekinatAili})
        connect(b, &QCheckBox::clicked, this, [this] { MakeSQL(); });
    connect(cmbCenasVeids, &QComboBox::activated, this, [this] { MakeSQL(); });
    // The period affects only the sales column, so without that column a changed date needs no new
    // query.
    for (QDateEdit* d : {deRealizNo, deRealizLidz})
        connect(d, &QDateEdit::editingFinished, this, [this] {
            if (cbRekinatAili->isChecked()) MakeSQL();
        });
    // `toggled` and not `clicked`, so that a tick restored from the registry disables the price
    // box as well.
    connect(cbBlokCenu, &QCheckBox::toggled, shCena, &QWidget::setDisabled);
    for (QLineEdit* e : {edMeklet, edPlatums, edIeksDiam, edArDiam})
        e->installEventFilter(this);
    // Enter only moves the focus; the storing follows from the FocusOut it causes. With the price
    // blocked the focus goes straight back to the grid, ready for the next quantity.
    connect(shDaudzums, &QLineEdit::returnPressed, this, [this] {
        if (shCena->isEnabled())
            shCena->setFocus();
        else
            grdIzrakstNoSaraksta->setFocus();
    });
    connect(shCena, &QLineEdit::returnPressed, this, [this] { grdIzrakstNoSaraksta->setFocus(); });
    // leaving a box by any means stores it: once per focus change, not again for Enter
    shDaudzums->installEventFilter(this);
    shCena->installEventFilter(this);
    // A title click sets the order and never reverses it. The text is remembered in the registry
    // as well.
    grdIzrakstNoSaraksta->titleClicked = [this](const QString& lauks) {
        SarakstaKartiba = KartibaPecKolonas(lauks);
        MakeSQL();
    };

    // Reading must come before zimjuSolis, which lowers the label by one. Three decimals are
    // stored as four zeros and come back as three; none are stored as one zero and come back as
    // none. All widgets have to exist by now, since the settings are written straight into them.
    lasitIestatijumus();
    NotiritSarakstu();
    zimjuSolis();
    TranslateForm(this);
    UzstaditFontu(this);
    resize(900, 600);
}

TIzrakstSaraksts::~TIzrakstSaraksts() = default;

namespace {
// The decimals a format text shows: the zeros after its last point (a translated wording may hold a
// point of its own before the mask).
int zimesTeksta(const QString& t) {
    // A text ending in "0.000" gives 3; one ending in "0." or holding no point gives 0.
    const qsizetype p = t.lastIndexOf(QLatin1Char('.'));
    return p < 0 ? 0 : int(t.size() - p - 1);
}
} // namespace

int TIzrakstSaraksts::CenuZimes() const {
    return zimesTeksta(shZimjuSkaits->text());
}

void TIzrakstSaraksts::raditZimes(int d) {
    // The mask has to stay at the end of a translated text, since zimesTeksta counts every
    // character after the last point as a decimal.
    shZimjuSkaits->setText(TranslateLine(QStringLiteral("IzrakstSaraksts"), QStringLiteral("shZimjuSkaits1"),
                                         QStringLiteral("Pārdošanas cenu attēlošanas formāts : %1"),
                                         {QStringLiteral("0.") + QString(d, QLatin1Char('0'))}));
}

// The label's step: one decimal fewer, from 0 back to 5.
void TIzrakstSaraksts::zimjuSolis() {
    int d = CenuZimes() - 1;
    // A stored text with too many zeros is brought back to 5 here too, so the label ends up within
    // 0..5 after each step.
    if (d < 0 || d > 5) d = 5;
    raditZimes(d);
    const QString maska = d ? QStringLiteral("#0.") + QString(d, QLatin1Char('0')) : QStringLiteral("#0");
    qSaraksts.setDisplayFormat(u"Cena", maska);
    // Only the mask has changed and not the data, so the visible cells are asked to repaint.
    grdIzrakstNoSaraksta->viewport()->update();
}

int TIzrakstSaraksts::cenasVeids() const {
    // The combo box may stand at -1, or at the purchase kind restored from the registry although
    // that item is disabled for the user. Both are settled here at each use, and the box itself
    // stays as it is.
    return IzmantojamaisCenasVeids(cmbCenasVeids->currentIndex(), Sesija.NERADITIEPCENU);
}

void TIzrakstSaraksts::showEvent(QShowEvent* e) {
    shRinduSkaits->setText(QStringLiteral("0"));
    // Read at each show, so a changed limit applies the next time the picker opens. With 0 the
    // counter never turns red.
    MaxRindas = db::scalar<int>(*Sesija.ZOVADE_DB, QStringLiteral("SELECT MAX_PZ_GARUMS FROM N_ISI"), {}, 0);
    const QString v = IzrakstSarakstaVirsraksts(Rezims);
    if (!v.isEmpty())
        setWindowTitle(
            TranslateLine(QStringLiteral("IzrakstSaraksts"), QStringLiteral("Title%1").arg(Rezims), v));
    // a user who may not see purchase prices is not offered them
    if (auto* m = qobject_cast<QStandardItemModel*>(cmbCenasVeids->model()))
        if (auto* i = m->item(CenasVeidsIep)) i->setEnabled(!Sesija.NERADITIEPCENU);
    // The entries are emptied before the query, because the calculated Daudzums column reads them;
    // the other way round the rows would still show the previous quantities.
    NotiritSarakstu();
    MakeSQL();
    ui::Form::showEvent(e);
}

bool TIzrakstSaraksts::closing() {
    rakstitIestatijumus();
    return true;
}

void TIzrakstSaraksts::MakeSQL() {
    IzrakstSarakstaFiltrs f;
    f.Rezims = Rezims;
    f.NodalaISN = NodalaISN;
    f.CenasNumurs = CenasNumurs;
    f.TikaiAtlikumi = cbTikaiAtlikumi->isChecked();
    f.VisasGrupas = cbVisasGrupas->isChecked();
    f.PrecuGrupaISN = PrecuGrupaISN;
    f.IeklautApaksgrupas = cbIeklautApaksgrupas->isChecked();
    f.PiegadatajsISN = PiegadatajsISN;
    f.RaditAtlasi = cbRaditAtlasi->isChecked();
    f.Meklet = edMeklet->text();
    f.Platums = edPlatums->text();
    f.IeksDiam = edIeksDiam->text();
    f.ArDiam = edArDiam->text();
    f.Kartiba = SarakstaKartiba;
    // Closed before anything that can throw, so a failure leaves an empty list and not old rows
    // under new filters.
    qSaraksts.close();
    try {
        qSaraksts.setConnection(*Sesija.ZOVADE_DB);
        const IzrakstSarakstaSql s = IzrakstSarakstaVaicajums(*Sesija.ZOVADE_DB, f);
        qSaraksts.setSelectSql(s.sql);
        // Which parameters exist depends on the filters, so those of the previous query must go:
        // after the supplier is cleared, for example, the SQL has no :PIEGADATAJS any more.
        qSaraksts.clearParams();
        for (const auto& [k, val] : s.params.items())
            qSaraksts.setParam(k, val);
        qSaraksts.open();
        // The grid is bound at the first successful opening only. Later queries reuse the same
        // data set, so the columns keep the layout the user gave them. The stored layout is loaded
        // after setColumns because it applies to columns that already exist.
        if (!grdIzrakstNoSaraksta->dataSet()) {
            grdIzrakstNoSaraksta->bind(qSaraksts);
            grdIzrakstNoSaraksta->setColumns(
                TulkotasKolonnas(QStringLiteral("IzrakstSaraksts"), grdIzrakstNoSaraksta->objectName(),
                                 {{"ARTIKULS", "Artikuls"},
                                  {"GNOS", "Nosaukums"},
                                  {"ATLIKUMS", "Atlikums"},
                                  {"Cena", "Cena"},
                                  {"Daudzums", "Daudzums", 0, 0, "#0.000"},
                                  {"SKKASTE", "Skaits kastē"},
                                  {"PRECGRUP", "Zovade grupa"},
                                  {"ARTIKULS2", "2. Artikuls"},
                                  {"Minimums", "Minimums", 0, 0, "#0.00"},
                                  {"ARTIKULS3", "3. Artikuls"},
                                  {"RealizacijaParPeriodu", "Realizācija", 0, 0, "#0.00"},
                                  {"IEKSEJAIS_DIAMETRS", "Iekš.diam."},
                                  {"AREJAIS_DIAMETRS", "Ārēj.diam."},
                                  {"PLATUMS", "Platums"}}));
            IeladetGridSetup(grdIzrakstNoSaraksta);
        }
        komandas();
    } catch (const std::exception& e) {
        // A mistyped dimension lands here as well as a database error. The list stays closed and
        // komandas() switches off the actions that need a row.
        qSaraksts.close();
        komandas();
        MyErrorHandle(Sesija, QStringLiteral("TIzrakstSaraksts::MakeSQL"),
                      TranslateLine(QStringLiteral("To_parpav"), QStringLiteral("MakeO_PAVADZSQL_M1"),
                                    QStringLiteral("Kļūda:\n")) +
                          QString::fromUtf8(e.what()));
    }
}

// Each listed row costs a query for its minimum, often one or more for its price and one more for
// the sales when they are wanted. This makes it the expensive part of opening a long list.
void TIzrakstSaraksts::kalkulet(db::DataSet& ds) {
    db::Connection& c = *Sesija.ZOVADE_DB;
    const int p = ds.field(u"ISN").asInt();
    // Action 2 only reads. Looking the quantity up by goods item is what brings it back into view
    // after another filter or order.
    ds.field(u"Daudzums").setValue(Izvele.IerakstitSaraksta(p, 2));
    ds.field(u"Minimums").setValue(SarakstaMinimums(c, p, NodalaISN, ds.field(u"KLAS_MIMIM").asDouble()));
    // PARDCENA1 holds the sale price of number CenasNumurs, whatever the 1 in its name suggests.
    ds.field(u"Cena").setValue(SarakstaCena(c, Sesija.LietotajaDati(), Sesija.FirmasDati(), cenasVeids(), p,
                                            ds.field(u"PARDCENA1").asDouble(), KlientsISN, NodalaISN,
                                            PiegadatajsISN));
    // The sales are summed only on request, as they take a statement for every row.
    if (cbRekinatAili->isChecked())
        ds.field(u"RealizacijaParPeriodu")
            .setValue(RealizacijaParPeriodu(c, p, NodalaISN, deRealizNo->date(), deRealizLidz->date()));
}

void TIzrakstSaraksts::pecRindas() {
    if (!qSaraksts.active() || qSaraksts.isEmpty()) return;
    // The box's text is what gets stored later, so the price is taken as rounded here: 1.2367 at
    // two decimals becomes 1.24. With the label at no decimals the box still shows five.
    const int d = CenuZimes();
    shDaudzums->setText(core::formatFloat(u"0.000", qSaraksts.field(u"Daudzums").asDouble()));
    shCena->setText(core::formatFloat(QStringLiteral("0.") + QString(d ? d : 5, QLatin1Char('0')),
                                      qSaraksts.field(u"Cena").asDouble()));
}

// Entries made through the window pass here so that the counter follows them. kalkulet goes to
// Izvele directly, as reading a quantity does not change the count.
double TIzrakstSaraksts::IerakstitSaraksta(int prece, int darbiba, double daudzums, double cena) {
    const double r = Izvele.IerakstitSaraksta(prece, darbiba, daudzums, cena);
    skaititajs();
    return r;
}

void TIzrakstSaraksts::NotiritSarakstu() {
    Izvele.NotiritSarakstu();
    skaititajs();
}

void TIzrakstSaraksts::skaititajs() {
    const int n = Izvele.RinduArDaudzumu();
    shRinduSkaits->setText(QString::number(n));
    QPalette pal = shRinduSkaits->palette();
    // The normal colour is taken from the window's palette, because the box's own may already be
    // red from an earlier count. With a limit of 20 the box stays normal at 20 lines and turns red
    // at 21.
    pal.setColor(QPalette::Base,
                 ParakDaudzRindu(n, MaxRindas) ? QColor(Qt::red) : palette().color(QPalette::Base));
    shRinduSkaits->setPalette(pal);
}

void TIzrakstSaraksts::saglabatIevadi(bool talak) {
    if (!qSaraksts.active() || qSaraksts.isEmpty()) return;
    const auto q = core::parseNumber(shDaudzums->text());
    const auto c = core::parseNumber(shCena->text());
    // Both texts must be numbers. Otherwise nothing is stored and an earlier entry of the item
    // stays.
    if (q && c) IerakstitSaraksta(qSaraksts.field(u"ISN").asInt(), 1, *q, *c);
    // The row's Daudzums is read back from Izvele. Its Cena cell is worked out anew from the list,
    // so a typed price is kept in Izvele and does not show in the grid.
    qSaraksts.parrekinatRindu();
    const int rinda = qSaraksts.row();
    // The step comes last, because the lines above work on the current row. On the last row the
    // position stays.
    if (talak && rinda + 1 < qSaraksts.count()) qSaraksts.setRow(rinda + 1);
}

// There are two ways of searching. With "Rādīt tikai atlasi" the query runs again and only matches
// remain; otherwise the cursor moves within the loaded rows, first to an article equal to the
// whole text and then to a name beginning with it. Case does not matter in either.
void TIzrakstSaraksts::meklet(bool enter) {
    if (cbRaditAtlasi->isChecked()) {
        if (enter || !cbMekletPecEnter->isChecked()) MakeSQL();
    } else if (enter || !cbMekletPecEnter->isChecked()) {
        const QString t = edMeklet->text();
        if (!qSaraksts.active()) return;
        if (!qSaraksts.locate(u"ARTIKULS", t, db::DataSet::CaseInsensitive))
            qSaraksts.locate(u"GNOS", t, db::DataSet::CaseInsensitive | db::DataSet::PartialKey);
    }
    if (enter) grdIzrakstNoSaraksta->setFocus();
}

bool TIzrakstSaraksts::eventFilter(QObject* o, QEvent* e) {
    if (o == shZimjuSkaits && e->type() == QEvent::MouseButtonDblClick) {
        zimjuSolis();
        // The price box has to be written again with the new number of decimals.
        pecRindas();
        return true;
    }
    if (e->type() == QEvent::FocusOut && (o == shDaudzums || o == shCena)) {
        // Only the quantity box moves on to the next row. Returning false lets the box handle its
        // own loss of focus.
        saglabatIevadi(o == shDaudzums);
        return false;
    }
    if (e->type() != QEvent::KeyPress) return ui::Form::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    const bool enter = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
    if (o == grdIzrakstNoSaraksta) {
        const QString t = k->text();
        // A single digit or decimal separator typed in the grid starts a new quantity. Arrows and
        // other keys pass through to the grid.
        const bool cipars = t.size() == 1 && (t[0].isDigit() || t[0] == u',' || t[0] == u'.');
        if (!enter && !cipars) return false;
        // A price box that reads 0 takes the row's price unrounded: 0.004 at two decimals shows as
        // 0.00 and would otherwise be stored as 0.
        if (core::parseNumber(shCena->text()) && core::parseNumber(shCena->text()) == 0.0 &&
            qSaraksts.active() && !qSaraksts.isEmpty())
            shCena->setText(core::shortestText(qSaraksts.field(u"Cena").asDouble()));
        if (cipars && core::parseNumber(shCena->text())) shDaudzums->setText(t);
        shDaudzums->setFocus();
        // No selection may remain, or the next digit would replace the first one: 12 typed in the
        // grid must give 12 and not 2.
        if (cipars) shDaudzums->deselect();
        // The key is used up here; otherwise the grid would also take it for its own keyboard
        // search.
        return true;
    }
    if (o == edMeklet) {
        // The filter sees the key before the box has taken it in, so edMeklet still holds the old
        // text. The queued call runs after the key is handled and reads the new one.
        QMetaObject::invokeMethod(
            this, [this, enter] { meklet(enter); }, Qt::QueuedConnection);
        return false;
    }
    if (o == edPlatums || o == edIeksDiam || o == edArDiam) {
        // Queued for the same reason as the search text: MakeSQL must read the dimension with the
        // new character in it.
        if (enter || !cbMekletPecEnter->isChecked())
            QMetaObject::invokeMethod(
                this,
                [this, enter] {
                    MakeSQL();
                    if (enter) grdIzrakstNoSaraksta->setFocus();
                },
                Qt::QueuedConnection);
        return false;
    }
    return ui::Form::eventFilter(o, e);
}

void TIzrakstSaraksts::lasitIestatijumus() {
    reg::RegKey r;
    if (r.openKey(formatAtslega, false) && r.valueExists(QStringLiteral("PardCenuZimjuSkaits")))
        raditZimes(zimesTeksta(r.readString(QStringLiteral("PardCenuZimjuSkaits"))));
    r.closeKey();
    if (!r.openKey(iestAtslega, false)) return;
    // A value missing from the registry leaves the widget as the constructor set it.
    const auto b = [&](const char* v, QCheckBox* cb) {
        if (r.valueExists(QLatin1String(v))) cb->setChecked(r.readBool(QLatin1String(v)));
    };
    b("TikaiAtlikums", cbTikaiAtlikumi);
    b("IeklautApaksgrupas", cbIeklautApaksgrupas);
    b("Filtrs", cbRaditAtlasi);
    b("BlokPardCenu", cbBlokCenu);
    b("RekinatRealiz", cbRekinatAili);
    if (r.valueExists(QStringLiteral("MekletPecENTER")))
        cbMekletPecEnter->setChecked(r.readInteger(QStringLiteral("MekletPecENTER")) == 1);
    // Any text is accepted here, since the query builder checks the order before using it.
    if (r.valueExists(QStringLiteral("Kartiba"))) SarakstaKartiba = r.readString(QStringLiteral("Kartiba"));
    if (r.valueExists(QStringLiteral("CenasVeids"))) {
        const int i = r.readInteger(QStringLiteral("CenasVeids"));
        // An index outside the three kinds, such as 7, counts as none chosen.
        cmbCenasVeids->setCurrentIndex(i >= -1 && i <= 2 ? i : -1);
    }
    for (auto [v, d] : {std::pair{"DatumsNo", deKartNo},
                        {"DatumsLidz", deKartLidz},
                        {"RealizDatumsNo", deRealizNo},
                        {"RealizDatumsLidz", deRealizLidz}})
        if (r.valueExists(QLatin1String(v))) {
            const QDate x = r.readDate(QLatin1String(v));
            // A stored date that is not valid leaves the default period in place.
            if (x.isValid()) d->setDate(x);
        }
    if (r.valueExists(QStringLiteral("Height")) && r.valueExists(QStringLiteral("Width")))
        resize(r.readInteger(QStringLiteral("Width")), r.readInteger(QStringLiteral("Height")));
}

void TIzrakstSaraksts::rakstitIestatijumus() {
    reg::RegKey r;
    if (r.openKey(iestAtslega, true)) {
        r.writeBool(QStringLiteral("TikaiAtlikums"), cbTikaiAtlikumi->isChecked());
        r.writeString(QStringLiteral("Kartiba"), SarakstaKartiba);
        r.writeBool(QStringLiteral("IeklautApaksgrupas"), cbIeklautApaksgrupas->isChecked());
        r.writeDate(QStringLiteral("DatumsNo"), deKartNo->date());
        r.writeDate(QStringLiteral("DatumsLidz"), deKartLidz->date());
        r.writeInteger(QStringLiteral("MekletPecENTER"), cbMekletPecEnter->isChecked() ? 1 : 0);
        r.writeBool(QStringLiteral("Filtrs"), cbRaditAtlasi->isChecked());
        r.writeBool(QStringLiteral("BlokPardCenu"), cbBlokCenu->isChecked());
        r.writeInteger(QStringLiteral("CenasVeids"), cmbCenasVeids->currentIndex());
        r.writeBool(QStringLiteral("RekinatRealiz"), cbRekinatAili->isChecked());
        r.writeDate(QStringLiteral("RealizDatumsNo"), deRealizNo->date());
        r.writeDate(QStringLiteral("RealizDatumsLidz"), deRealizLidz->date());
        r.writeInteger(QStringLiteral("Height"), height());
        r.writeInteger(QStringLiteral("Width"), width());
    }
    r.closeKey();
    // one extra "0": the label is lowered once again when it is read back
    if (r.openKey(formatAtslega, true))
        // kept in Latvian whatever the login's language, so every login reads it alike
        r.writeString(QStringLiteral("PardCenuZimjuSkaits"),
                      formatTeksts + QString(CenuZimes(), QLatin1Char('0')) + QLatin1Char('0'));
    // Until the first successful query the grid has no columns, and saving it then would replace
    // the stored layout with an empty one.
    if (grdIzrakstNoSaraksta->dataSet()) SaglabatGridSetup(grdIzrakstNoSaraksta);
}

// Works out the current record again and tells the grid about that row only, so storing an entry
// costs neither a new query of the list nor the position in it.
void TIzrakstSaraksts::Saraksts::parrekinatRindu() {
    if (row() < 0) return;
    calcRecord(records()[size_t(row())]);
    notify(db::DataChange::RowChanged, row());
}

void TIzrakstSaraksts::Saraksts::parrekinatVisu() {
    for (auto& r : records())
        calcRecord(r);
    // One notice after the loop, with -1 for the row, instead of one for each record.
    notify(db::DataChange::RowChanged, -1);
}

// The fills and the goods window act on listed rows only.
void TIzrakstSaraksts::komandas() {
    const bool ir = qSaraksts.active() && !qSaraksts.isEmpty();
    for (QAction* a : {actMinimums, actMinimumsPasutits})
        a->setEnabled(ir);
    btPrecuSaraksts->setEnabled(ir);
    btAtskaite->setEnabled(ir);
}

void TIzrakstSaraksts::btAtskaiteClick() {
    if (!qSaraksts.active() || qSaraksts.isEmpty()) return;
    AtvertPrecesKartinu(this, Sesija, qSaraksts.field(u"ISN").asInt(), NodalaISN, deKartNo->date(),
                        deKartLidz->date());
}

// Reads by row number without moving the current row, so the input boxes are not rewritten along
// the way. Minimums and Cena are the calculated values, so a fill uses the department's minimum
// and the price kind chosen in the window. A closed list gives no rows.
std::vector<MinimumaRindaSaraksta> TIzrakstSaraksts::minimumaRindas() {
    std::vector<MinimumaRindaSaraksta> r;
    if (!qSaraksts.active()) return r;
    const int n = qSaraksts.count();
    for (int i = 0; i < n; ++i)
        r.push_back({qSaraksts.value(i, u"ISN").toInt(), qSaraksts.value(i, u"Minimums").toDouble(),
                     qSaraksts.value(i, u"ATLIKUMS").toDouble(), qSaraksts.value(i, u"Cena").toDouble()});
    return r;
}

void TIzrakstSaraksts::AizpilditMinimums() {
    // no statement per row: the list's own values are enough, the hourglass too
    ui::Busy busy;
    AizpilditLidzMinimumam(Izvele, minimumaRindas());
    // The fill writes to Izvele directly and not through the window's IerakstitSaraksta, so the
    // counter and the Daudzums column have to be brought up to date here.
    skaititajs();
    qSaraksts.parrekinatVisu();
    if (qSaraksts.active() && !qSaraksts.isEmpty()) qSaraksts.first();
    // Called outright because the current row may already be the first one, and the boxes would
    // then keep the quantity from before the fill.
    pecRindas();
}

void TIzrakstSaraksts::AizpilditMinimumsPasutits() {
    db::Connection& c = *Sesija.ZOVADE_DB;
    // The rows are copied before the job starts, so the job works on fixed values and queries only
    // the open orders.
    const std::vector<MinimumaRindaSaraksta> rindas = minimumaRindas();
    // the open orders are read per row
    if (!ui::runJob(this, QStringLiteral("Aizpildīt līdz minimumam"), [&](ui::IProgress& p) {
            AizpilditLidzMinimumam(
                Izvele, rindas, [&](int prece) { return AtvertieDaudzumiPasutijumos(c, prece, NodalaISN); },
                p);
        }))
        return;
    skaititajs();
    qSaraksts.parrekinatVisu();
    if (qSaraksts.active() && !qSaraksts.isEmpty()) qSaraksts.last();
    pecRindas();
}

void TIzrakstSaraksts::btPrecuSarakstsClick() {
    if (!qSaraksts.active() || qSaraksts.isEmpty()) return;
    Tn_klprec* w = CreateN_klprec(nullptr, Sesija);
    // The item and the department are handed over before the goods window is shown, so it can open
    // on the row picked here.
    w->GaidosaPrece = qSaraksts.field(u"ISN").asInt();
    w->PievienotAtlikumaNodalu(NodalaISN);
    // a window shown without the picker must come back as the picker's modal child
    if (w->isVisible()) w->hide();
    if (w->isMinimized()) w->showNormal();
    w->showModal(this);
}

TIzrakstSaraksts* CreateIzrakstSaraksts(QWidget* owner, TMainFormDati& dati) {
    // The static pointer makes all callers share one picker. Fields set by one caller stay until
    // the next overwrites them, so each has to set all those it depends on.
    static TIzrakstSaraksts* logs = nullptr;
    return ui::getOrCreate(logs, owner, dati);
}
