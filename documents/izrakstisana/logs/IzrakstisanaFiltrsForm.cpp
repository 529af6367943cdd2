/*
 * Lets the clerk narrow the waybill list and converts between the widgets and the plain
 * IzrakstFiltrs value that the list works from. The constructor builds the widgets and fills them
 * from the stored filter through Iestatit, Filtrs reads them back, and the destructor stores that
 * result. FiltraMasina and ApmaksuRinda hold keys beside the widgets, so handlers must keep the
 * two in step; ApmaksuRinda follows the ticked payment kinds when VeidotApmaksuRindu runs. Client,
 * group, agent and department conditions come from the selection dialog, read through DzivaAtlase
 * while that dialog exists.
 */
#include "documents/izrakstisana/logs/IzrakstisanaFiltrsForm.h"
#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/logi/AtlasesSaraksti.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "common/numbering/Transports.h"
#include "dialogs/AtlaseAtskForm.h"
#include "platform/db/Sql.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>

namespace {

// The one dialog that GetIzrakstisanaFiltrs hands out. It passes this variable itself to
// getOrCreate, so callers share one set of choices.
TIzrakstisanaFiltrs* izFiltrs = nullptr;

QPushButton* ifPoga(QWidget* w, const char* vards, const QString& teksts) {
    auto* b = new QPushButton(teksts, w);
    b->setObjectName(QLatin1String(vards));
    return b;
}

template <class T> T* ifLauks(QWidget* w, const char* vards) {
    auto* x = new T(w);
    x->setObjectName(QLatin1String(vards));
    return x;
}

// The range is set before the date because a QDateEdit keeps its value within its range. The two
// starting dates used below, 01.01.1900 and 01.01.3000, both lie inside it.
QDateEdit* ifDatums(QWidget* w, const char* vards, const QDate& d) {
    auto* x = ifLauks<QDateEdit>(w, vards);
    x->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    x->setDateRange(QDate(1900, 1, 1), QDate(3000, 12, 31));
    x->setDate(d);
    return x;
}

} // namespace

TIzrakstisanaFiltrs::TIzrakstisanaFiltrs(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("IzrakstisanaFiltrs")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Izrakstīto pavadzīmju atlase"));
    auto* g = new QGridLayout(this);
    // r is the current grid row. The last widget placed in a row takes r++, so whatever is added
    // after it starts the next row; a new field put behind that one would land a row too low.
    int r = 0;
    DatumsNo = ifDatums(this, "DatumsNo", QDate(1900, 1, 1));
    DatumsLidz = ifDatums(this, "DatumsLidz", QDate(3000, 1, 1));
    g->addWidget(new QLabel(QStringLiteral("Izrakstīšanas dat."), this), r, 0);
    g->addWidget(DatumsNo, r, 1);
    g->addWidget(DatumsLidz, r++, 2);
    NrPavadz = ifLauks<QLineEdit>(this, "NrPavadz");
    chkPzNumursSatur = ifLauks<QCheckBox>(this, "chkPzNumursSatur");
    chkPzNumursSatur->setText(QStringLiteral("Satur"));
    g->addWidget(new QLabel(QStringLiteral("Pavadzīmes Nr."), this), r, 0);
    g->addWidget(NrPavadz, r, 1);
    g->addWidget(chkPzNumursSatur, r++, 2);
    PzSerija = ifLauks<QLineEdit>(this, "PzSerija");
    g->addWidget(new QLabel(QStringLiteral("Pavadzīmes sērija"), this), r, 0);
    g->addWidget(PzSerija, r++, 1);
    ApstiprNeapstipr =
        new ui::RadioGroup(this, QStringLiteral("ApstiprNeapstipr"), QStringLiteral("Aptiprin./Neapstiprin."),
                           {QStringLiteral("Visas"), QStringLiteral("Tikai apstiprinātās"),
                            QStringLiteral("Tikai neapstiprinātās")});
    rdbApmaksa = new ui::RadioGroup(this, QStringLiteral("rdbApmaksa"), QStringLiteral("Apmaks./Neapmaks."),
                                    {QStringLiteral("Visas"), QStringLiteral("Tikai neapmaksātās"),
                                     QStringLiteral("Tikai apmaksātās"),
                                     QStringLiteral("Pilnīgi vai daļēji apmaksātas")});
    rdbBlokets = new ui::RadioGroup(
        this, QStringLiteral("rdbBlokets"), QStringLiteral("Bloķēts/Nebloķēts"),
        {QStringLiteral("Visas"), QStringLiteral("Tikai bloķētās"), QStringLiteral("Tikai nebloķētās")});
    rdbFtpStatuss = new ui::RadioGroup(
        this, QStringLiteral("rdbFtpStatuss"), QStringLiteral("Izsūtīts/neizsūtīts"),
        {QStringLiteral("Visas"), QStringLiteral("Tikai izsūtītās"), QStringLiteral("Tikai neizsūtītās")});
    // Entry 0 is "Visas" in all four groups, so the dialog restricts nothing by status until
    // Iestatit applies the stored filter further down.
    for (ui::RadioGroup* rg : {ApstiprNeapstipr, rdbApmaksa, rdbBlokets, rdbFtpStatuss})
        rg->setItemIndex(0);
    g->addWidget(ApstiprNeapstipr, r, 0);
    g->addWidget(rdbApmaksa, r, 1);
    g->addWidget(rdbBlokets, r, 2);
    g->addWidget(rdbFtpStatuss, r++, 3);
    auto* btKl = ifPoga(this, "BtKlients", QStringLiteral("Pircējs"));
    shKlients = ifLauks<QLineEdit>(this, "shKlients");
    shKlients->setReadOnly(true);
    CheckKlienti = ifLauks<QCheckBox>(this, "CheckKlienti");
    CheckKlienti->setText(QStringLiteral("Visi"));
    g->addWidget(btKl, r, 0);
    g->addWidget(shKlients, r, 1);
    g->addWidget(CheckKlienti, r++, 2);
    cmbStrukturv = ifLauks<QComboBox>(this, "cmbStrukturv");
    chkStrukturv = ifLauks<QCheckBox>(this, "chkStrukturv");
    chkStrukturv->setText(QStringLiteral("Visas"));
    g->addWidget(new QLabel(QStringLiteral("Struktūrvienība :"), this), r, 0);
    g->addWidget(cmbStrukturv, r, 1);
    g->addWidget(chkStrukturv, r++, 2);
    shKomentars = ifLauks<QLineEdit>(this, "shKomentars");
    g->addWidget(new QLabel(QStringLiteral("Komentārs"), this), r, 0);
    g->addWidget(shKomentars, r++, 1);
    edAutoNumurs = ifLauks<QLineEdit>(this, "edAutoNumurs");
    g->addWidget(new QLabel(QStringLiteral("Automašīnas Nr"), this), r, 0);
    g->addWidget(edAutoNumurs, r, 1);
    g->addWidget(new QLabel(QStringLiteral("(No klientu struktūrvienības)"), this), r++, 2);
    auto* btSof = ifPoga(this, "btSoferis", QStringLiteral("Šoferis/Transp."));
    shSoferis = ifLauks<QLineEdit>(this, "shSoferis");
    shSoferis->setReadOnly(true);
    chkSoferi = ifLauks<QCheckBox>(this, "chkSoferi");
    chkSoferi->setText(QStringLiteral("Visi"));
    g->addWidget(btSof, r, 0);
    g->addWidget(shSoferis, r, 1);
    g->addWidget(chkSoferi, r++, 2);
    g->addWidget(new QLabel(QStringLiteral("Apmaksu veidi"), this), r++, 0);
    chkApmVeidi = ifLauks<QListWidget>(this, "chkApmVeidi");
    chkApmVeidi->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    SlepjSarakstaAtslegas(chkApmVeidi);
    g->addWidget(chkApmVeidi, r++, 0, 1, 4);
    auto* btPap = ifPoga(this, "btPapildAtlase", QStringLiteral("Papildus &Atlase"));
    auto* btApst = ifPoga(this, "btApstiprintaAtlasi", QStringLiteral("Apstiprināt atlasi"));
    g->addWidget(btPap, r, 0);
    g->addWidget(btApst, r++, 3);

    connect(btKl, &QPushButton::clicked, this, [this] { BtKlientsClick(); });
    // clicked is sent for the user's own click and not for setChecked, so Iestatit and
    // IzveletiesKlientu can change these boxes without running the handlers.
    connect(CheckKlienti, &QCheckBox::clicked, this, [this] { CheckKlientiClick(); });
    connect(chkPzNumursSatur, &QCheckBox::clicked, this, [this] { CheckKlientiClick(); });
    connect(btSof, &QPushButton::clicked, this, [this] { btSoferisClick(); });
    // Ticking "Visi" drops the chosen vehicle and its text together. Unticking changes nothing,
    // since a vehicle is then still to be picked with the button.
    connect(chkSoferi, &QCheckBox::clicked, this, [this](bool on) {
        if (!on) return;
        FiltraMasina = 0;
        shSoferis->clear();
    });
    connect(chkStrukturv, &QCheckBox::clicked, this, [this] {
        if (CheckKlienti->isChecked() || chkStrukturv->isChecked()) cmbStrukturv->setCurrentIndex(-1);
    });
    // activated reports a choice made by the user, not setCurrentIndex, so emptying the box in
    // code leaves "Visas" alone. The item data is the subdivision's ISN.
    connect(cmbStrukturv, &QComboBox::activated, this, [this](int i) {
        if (i >= 0 && cmbStrukturv->itemData(i).toInt() > 0) chkStrukturv->setChecked(false);
    });
    connect(btPap, &QPushButton::clicked, this, [this] { btPapildAtlaseClick(); });
    // Filtrs reads ApmaksuRinda and not the ticks, so the ticks have to be gathered before the
    // dialog is accepted.
    connect(btApst, &QPushButton::clicked, this, [this] {
        VeidotApmaksuRindu();
        accept();
    });

    // The same dialog is kept twice: AtlaseAtsk1 gives access to its conditions, and the QPointer
    // turns null when the dialog is destroyed. DzivaAtlase tests the second before it returns the
    // first.
    TAtlaseAtsk* atlase = RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    AtlaseAtsk1 = atlase;
    m_atlaseDziva = atlase;
    IzrakstFiltrs f;
    f.ApmaksuRinda.clear();
    IeladetIzrakstFiltru(f);
    // Iestatit has to run before ieladetApmaksuVeidus, which ticks the payment kinds by the
    // ApmaksuRinda set here. It also needs m_atlaseDziva, assigned above.
    Iestatit(f);
    ieladetApmaksuVeidus();
    TranslateForm(this);
    UzstaditFontu(this);
}

// The widgets can still be read here, because Qt deletes child widgets in the base class
// destructor, after this body has finished.
TIzrakstisanaFiltrs::~TIzrakstisanaFiltrs() {
    SaglabatIzrakstFiltru(Filtrs());
}

void TIzrakstisanaFiltrs::ieladetApmaksuVeidus() {
    chkApmVeidi->clear();
    if (!Sesija.ZOVADE_DB) return;
    QSet<qint64> atzimeti;
    // If the stored list cannot be parsed, the exception comes before the first insert, the set
    // stays empty and the payment kinds are shown unticked.
    try {
        for (qint64 k : db::parseKeyList(ApmaksuRinda))
            atzimeti.insert(k);
    } catch (const core::Error&) {
    }
    db::Query q(*Sesija.ZOVADE_DB,
                QStringLiteral("SELECT ISN, NOSAUKUMS FROM O_APMKONTI ORDER BY NOSAUKUMS"));
    for (q.open(); !q.eof(); q.next()) {
        // For key 7 the item text becomes the name, 50 spaces and "|7|". VeidotApmaksuRindu cuts
        // the key out again between the two bars, so both methods must agree on this layout.
        const qint64 k = q.field(0).asInt64();
        // the key stands past the visible part of the item
        auto* it = new QListWidgetItem(q.field(1).asString() + QString(50, QLatin1Char(' ')) +
                                           QLatin1Char('|') + QString::number(k) + QLatin1Char('|'),
                                       chkApmVeidi);
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        it->setCheckState(atzimeti.contains(k) ? Qt::Checked : Qt::Unchecked);
    }
}

// Rebuilds the key list from the ticks, with a comma after each key: ticked items 7 and 12 give
// "7,12,", and no ticks give an empty string. section with index 1 takes the part between the
// first and second bar.
void TIzrakstisanaFiltrs::VeidotApmaksuRindu() {
    ApmaksuRinda.clear();
    for (int i = 0; i < chkApmVeidi->count(); ++i) {
        const QListWidgetItem* it = chkApmVeidi->item(i);
        if (it->checkState() != Qt::Checked) continue;
        ApmaksuRinda += it->text().section(QLatin1Char('|'), 1, 1) + QLatin1Char(',');
    }
}

// Gathers the ticks on this way out too, so that Filtrs sees them when the window is closed
// without the confirm button. Returning true lets the closing go on.
bool TIzrakstisanaFiltrs::closing() {
    VeidotApmaksuRindu();
    return true;
}

// With DRIKST_BLACK set, the choice is moved to "Tikai apstiprinātās" and locked on each
// activation, overriding what the stored filter held. Without it the group is merely unlocked and
// keeps its position.
void TIzrakstisanaFiltrs::activated() {
    const bool black = Sesija.DRIKST_BLACK;
    if (black) ApstiprNeapstipr->setItemIndex(1);
    ApstiprNeapstipr->setEnabled(!black);
}

IzrakstFiltrs TIzrakstisanaFiltrs::Filtrs() const {
    IzrakstFiltrs f;
    f.DatumsNo = DatumsNo->date();
    f.DatumsLidz = DatumsLidz->date();
    f.NrPavadz = NrPavadz->text();
    f.Satur = chkPzNumursSatur->isChecked();
    f.PzSerija = PzSerija->text();
    // Once the selection dialog is gone, these fields stay as IzrakstFiltrs creates them, and the
    // list gets no condition from it.
    if (TAtlasesRezultati* a = DzivaAtlase()) {
        f.Nodalas = a->NodalaPavoutWhere;
        f.Klienti = a->KlientsPavoutWhere;
        f.KlGrupas = a->KlGrupaWhere;
        f.Agenti = a->AgentsPavoutWhere;
        f.KlientsIzvelets = !a->KlientsPavoutWhere.isEmpty();
    }
    f.StrukturvVisas = chkStrukturv->isChecked();
    // No current entry is passed on as 0. The qMax calls below do the same for a radio group
    // without a selection, turning -1 into 0, "Visas".
    f.Strukturv = cmbStrukturv->currentIndex() >= 0 ? cmbStrukturv->currentData().toInt() : 0;
    f.Apstipr = qMax(0, ApstiprNeapstipr->itemIndex());
    f.Apmaksa = qMax(0, rdbApmaksa->itemIndex());
    f.Blokets = qMax(0, rdbBlokets->itemIndex());
    f.Izsutits = qMax(0, rdbFtpStatuss->itemIndex());
    f.Komentars = shKomentars->text();
    f.AutoNumurs = edAutoNumurs->text();
    f.ApmaksuRinda = ApmaksuRinda;
    f.Masina = FiltraMasina;
    f.MasinaVisi = chkSoferi->isChecked();
    return f;
}

// Counterpart of Filtrs. The register also calls it after reading the list, because that reading
// may have changed the filter it was given.
void TIzrakstisanaFiltrs::Iestatit(const IzrakstFiltrs& f) {
    DatumsNo->setDate(f.DatumsNo);
    DatumsLidz->setDate(f.DatumsLidz);
    NrPavadz->setText(f.NrPavadz);
    chkPzNumursSatur->setChecked(f.Satur);
    PzSerija->setText(f.PzSerija);
    ApstiprNeapstipr->setItemIndex(f.Apstipr);
    rdbApmaksa->setItemIndex(f.Apmaksa);
    rdbBlokets->setItemIndex(f.Blokets);
    rdbFtpStatuss->setItemIndex(f.Izsutits);
    shKomentars->setText(f.Komentars);
    edAutoNumurs->setText(f.AutoNumurs);
    ApmaksuRinda = f.ApmaksuRinda;
    // The vehicle's text takes a database lookup, so it is fetched again just when the key
    // differs. Key 0 empties the field.
    if (FiltraMasina != f.Masina) {
        FiltraMasina = f.Masina;
        shSoferis->setText(FiltraMasina > 0 && Sesija.ZOVADE_DB ? AutoTeksts(*Sesija.ZOVADE_DB, FiltraMasina)
                                                                : QString());
    }
    // This works in one direction: an empty condition in f clears the one in the dialog, while a
    // filled one is not copied there.
    if (TAtlasesRezultati* a = DzivaAtlase()) {
        // the list's move to a waybill's date clears the client, group and agent choices
        if (f.Klienti.isEmpty() && !a->KlientsPavoutWhere.isEmpty()) a->KlientuNosacijumi(AtlasesIzvele{});
        if (f.KlGrupas.isEmpty() && !a->KlGrupaWhere.isEmpty()) a->KlGrupuNosacijumi(AtlasesIzvele{});
        if (f.Agenti.isEmpty() && !a->AgentsPavoutWhere.isEmpty()) a->AgentuNosacijumi(AtlasesIzvele{});
    }
}

void TIzrakstisanaFiltrs::BtKlientsClick() {
    const int k = PickKey(Window("n_klientSaraksts"), this, FiltraKlients);
    if (k == 0) return;
    IzveletiesKlientu(k);
}

// FiltraKlients has to be set before ieladetStrukturvienibas, whose query uses it. The client goes
// to the selection dialog as well, since Filtrs takes the client condition from there and not from
// FiltraKlients.
void TIzrakstisanaFiltrs::IzveletiesKlientu(int klients) {
    FiltraKlients = klients;
    shKlients->setText(GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), klients, QStringLiteral("GNOS")));
    CheckKlienti->setChecked(false);
    RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati())->IzveletiesKlientu(klients);
    ieladetStrukturvienibas();
}

void TIzrakstisanaFiltrs::ieladetStrukturvienibas() {
    cmbStrukturv->clear();
    db::Query q(*Sesija.ZOVADE_DB,
                QStringLiteral("SELECT ISN, GNOS FROM N_KL_STRV WHERE ISKLIENT=:K ORDER BY GNOS"));
    q.setParam(u"K", FiltraKlients);
    for (q.open(); !q.eof(); q.next())
        cmbStrukturv->addItem(q.field(1).asString(), q.field(0).asInt());
    // A combo box makes its first added item current by itself. Going back to -1 keeps an unchosen
    // subdivision out of the filter.
    cmbStrukturv->setCurrentIndex(-1);
    // A client without subdivisions leaves nothing to choose, so "Visas" is ticked for the user.
    if (cmbStrukturv->count() == 0) chkStrukturv->setChecked(true);
}

// Acts when "Visi" is ticked: the client, its subdivision and the client condition in the
// selection dialog are cleared together, so that none of them goes on narrowing the list.
void TIzrakstisanaFiltrs::CheckKlientiClick() {
    if (!CheckKlienti->isChecked()) return;
    FiltraKlients = 0;
    shKlients->clear();
    chkStrukturv->setChecked(true);
    cmbStrukturv->setCurrentIndex(-1);
    RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati())->IzveletiesKlientu(0);
}

void TIzrakstisanaFiltrs::btSoferisClick() {
    const int k = PickKey(Window("Klasifikators"), this, FiltraMasina, QStringLiteral("45"));
    if (k == 0) return;
    FiltraMasina = k;
    shSoferis->setText(AutoTeksts(*Sesija.ZOVADE_DB, k));
    chkSoferi->setChecked(false);
}

void TIzrakstisanaFiltrs::btPapildAtlaseClick() {
    TAtlaseAtsk* a = RaditAtlaseAtsk(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    // The dialog is shared and may still show pages chosen by an earlier caller, so they are
    // hidden before the four this filter reads are shown.
    a->PaslepptVisasLapas();
    for (QWidget* l : {a->Nodalas, a->Klienti, a->KlientuGrupas, a->Agenti})
        a->RaditLapu(l);
    a->showModal(this);
}

TIzrakstisanaFiltrs* GetIzrakstisanaFiltrs(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(izFiltrs, owner, dati);
}
