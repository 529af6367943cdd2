/*
 * Two windows of the receiving register: one collects the conditions of the waybill list, the
 * other moves the list to a waybill. The filter window keeps dates, number and radio choices in
 * its own controls and returns them through Filtrs(), while a supplier, department or client group
 * is passed to the shared selection dialog, which may be absent. Its settings are loaded from the
 * registry when it is built and stored when it is destroyed. The search window looks in the shared
 * O_PAVADZ data set by receiving date, supplier, number or goods, and a hit moves that data set's
 * current row.
 */
#include "documents/sanemsana/PavadzFiltrsForm.h"
#include "common/atlase/AtlasesNosacijumi.h"
#include "common/data/Accessors.h"
#include "common/data/MainFormDati.h"
#include "common/data/Vaicajumi.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlaseAtskForm.h"
#include "documents/sanemsana/PavadzForm.h"
#include "platform/core/Clock.h"
#include "platform/core/DayNumber.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "sesija/Vaicajumi.h"
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// The constructor reads and the destructor writes under this key. The value names are not always
// the control names, for example PavadzDatNo for dtPavadzDatNo, so a renamed value must change in
// both places or the saved setting is lost.
const QString pfAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\PavadzFiltrs");

// The range has to include the open ends used below, 01.01.1900 and 01.01.3000, since a date edit
// pulls a date outside its limits back to the nearest one.
QDateEdit* pfDatums(QWidget* p, const char* vards) {
    auto* d = new QDateEdit(p);
    d->setObjectName(QString::fromLatin1(vards));
    d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    d->setMinimumDate(QDate(1899, 12, 30));
    d->setMaximumDate(QDate(9999, 12, 31));
    return d;
}

// Returns the same pointer with its own type, so a control can be created, named and stored in one
// expression.
template <class T> T* pfVards(T* w, const char* vards) {
    w->setObjectName(QString::fromLatin1(vards));
    return w;
}

} // namespace

To_pavadzFiltrs::To_pavadzFiltrs(QWidget* owner, TMainFormDati& dati, TAtlaseAtsk* atlase)
    : ui::Form(owner, QStringLiteral("o_pavadzFiltrs")), Sesija(dati), m_atlase(atlase) {
    setWindowTitle(QStringLiteral("Pavadzīmju atlase"));
    auto* l = new QGridLayout(this);
    DatSanemNo = pfDatums(this, "DatSanemNo");
    DatSanemLidz = pfDatums(this, "DatSanemLidz");
    chkSanemDatVisi = pfVards(new QCheckBox(QStringLiteral("Visi"), this), "chkSanemDatVisi");
    dtPavadzDatNo = pfDatums(this, "dtPavadzDatNo");
    dtPavadzDatLidz = pfDatums(this, "dtPavadzDatLidz");
    chkPavadzDatVisi = pfVards(new QCheckBox(QStringLiteral("Visi"), this), "chkPavadzDatVisi");
    F0ApmLidz = pfDatums(this, "F0ApmLidz");
    F1ApmLidz = pfDatums(this, "F1ApmLidz");
    chkVisiApmLidz = pfVards(new QCheckBox(QStringLiteral("Visi"), this), "chkVisiApmLidz");
    NrPavadz = pfVards(new QLineEdit(this), "NrPavadz");
    btKlients = pfVards(new QPushButton(QStringLiteral("Piegādātājs"), this), "btKlients");
    shKlients = pfVards(new QLineEdit(this), "shKlients");
    chkVisiKlienti = pfVards(new QCheckBox(QStringLiteral("Visi"), this), "chkVisiKlienti");
    btNodala = pfVards(new QPushButton(QStringLiteral("Nodaļa/Noliktava"), this), "btNodala");
    shNodala = pfVards(new QLineEdit(this), "shNodala");
    chkVisasNodalas = pfVards(new QCheckBox(QStringLiteral("Visi"), this), "chkVisasNodalas");
    btKlientuGrupa = pfVards(new QPushButton(QStringLiteral("Klientu grupa"), this), "btKlientuGrupa");
    shKlGrupa = pfVards(new QLineEdit(this), "shKlGrupa");
    chkVisiKlGrupa = pfVards(new QCheckBox(QStringLiteral("Visi"), this), "chkVisiKlGrupa");
    // These edits show the name of a picked record. The key beside them is what counts, so typing
    // is blocked to keep name and key together.
    for (QLineEdit* e : {shKlients, shNodala, shKlGrupa})
        e->setReadOnly(true);
    // The item order is a contract: the index goes unchanged into PavadzFiltrs and into the
    // registry. Moving a caption would change the meaning of the filter and of settings already
    // stored.
    rgApstiprinats = new ui::RadioGroup(this, QStringLiteral("rgApstiprinats"),
                                        QStringLiteral("Aptiprināts/Neapstiprināts"),
                                        {QStringLiteral("Visas"), QStringLiteral("Tikai apstiprinātās"),
                                         QStringLiteral("Tikai neapstiprinātās")});
    // Here item 1 is the negative choice, unpaid, and item 2 is paid, while in the other three
    // groups item 1 is the positive one. PavadzFiltrs::apmaksats counts the same way.
    rgApmaksats = new ui::RadioGroup(
        this, QStringLiteral("rgApmaksats"), QStringLiteral("Apmaksāts/Neapmaksāts"),
        {QStringLiteral("Visas"), QStringLiteral("Tikai neapmaksātās"), QStringLiteral("Tikai apmaksātās")});
    rgParvietots =
        new ui::RadioGroup(this, QStringLiteral("rgParvietots"), QStringLiteral("Pārvietota/Nepārvietota"),
                           {QStringLiteral("Visas"), QStringLiteral("Tikai pārvietotās"),
                            QStringLiteral("Tikai nepārvietotās")});
    rgBlokets = new ui::RadioGroup(
        this, QStringLiteral("rgBlokets"), QStringLiteral("Bloķēts/Nebloķēts"),
        {QStringLiteral("Visas"), QStringLiteral("Tikai bloķētās"), QStringLiteral("Tikai nebloķētās")});
    btPapildusAtlase = pfVards(new QPushButton(QStringLiteral("Papildus &Atlase"), this), "btPapildusAtlase");
    btAtlasit = pfVards(new QPushButton(QStringLiteral("Atlasīt"), this), "btAtlasit");

    int r = 0;
    // Adds one grid row and moves r on. The second and third controls may be null, as in the
    // number row. After the four calls r is 4, and the rows below advance it themselves in the
    // last addWidget of each row.
    auto rinda = [&](const QString& t, QWidget* a, QWidget* b, QWidget* c) {
        l->addWidget(new QLabel(t, this), r, 0);
        l->addWidget(a, r, 1);
        if (b) l->addWidget(b, r, 2);
        if (c) l->addWidget(c, r, 3);
        ++r;
    };
    rinda(QStringLiteral("Saņemts no - līdz"), DatSanemNo, DatSanemLidz, chkSanemDatVisi);
    rinda(QStringLiteral("Pavadzīmes datums"), dtPavadzDatNo, dtPavadzDatLidz, chkPavadzDatVisi);
    rinda(QStringLiteral("Apmaksāt līdz"), F0ApmLidz, F1ApmLidz, chkVisiApmLidz);
    rinda(QStringLiteral("Pavadzīmes Nr."), NrPavadz, nullptr, nullptr);
    l->addWidget(btKlients, r, 0);
    l->addWidget(shKlients, r, 1, 1, 2);
    l->addWidget(chkVisiKlienti, r++, 3);
    l->addWidget(btNodala, r, 0);
    l->addWidget(shNodala, r, 1, 1, 2);
    l->addWidget(chkVisasNodalas, r++, 3);
    l->addWidget(btKlientuGrupa, r, 0);
    l->addWidget(shKlGrupa, r, 1, 1, 2);
    l->addWidget(chkVisiKlGrupa, r++, 3);
    l->addWidget(rgApstiprinats, r, 0, 1, 2);
    l->addWidget(rgApmaksats, r++, 2, 1, 2);
    l->addWidget(rgParvietots, r, 0, 1, 2);
    l->addWidget(rgBlokets, r++, 2, 1, 2);
    l->addWidget(btPapildusAtlase, r, 0);
    l->addWidget(btAtlasit, r, 3);
    for (ui::RadioGroup* g : {rgApstiprinats, rgApmaksats, rgParvietots, rgBlokets})
        g->setItemIndex(0);

    connect(btKlients, &QPushButton::clicked, this, [this] { btKlientsClick(); });
    connect(btNodala, &QPushButton::clicked, this, [this] { btNodalaClick(); });
    connect(btKlientuGrupa, &QPushButton::clicked, this, [this] { btKlientuGrupaClick(); });
    connect(chkVisiKlienti, &QCheckBox::clicked, this, [this] { chkVisiKlientiClick(); });
    connect(chkVisasNodalas, &QCheckBox::clicked, this, [this] { chkVisasNodalasClick(); });
    connect(chkVisiKlGrupa, &QCheckBox::clicked, this, [this] { chkVisiKlGrupaClick(); });
    for (QCheckBox* b : {chkSanemDatVisi, chkPavadzDatVisi, chkVisiApmLidz})
        connect(b, &QCheckBox::clicked, this, [this] { chkVisiKlientiClick(); });
    connect(btPapildusAtlase, &QPushButton::clicked, this, [this] { btPapildusAtlaseClick(); });
    connect(btAtlasit, &QPushButton::clicked, this, [this] { accept(); });

    // These starting dates equal the defaults of PavadzFiltrs. They are set before the registry is
    // read, so a value that is missing there leaves an open range.
    for (QDateEdit* d : {DatSanemNo, dtPavadzDatNo, F0ApmLidz})
        d->setDate(QDate(1900, 1, 1));
    for (QDateEdit* d : {DatSanemLidz, dtPavadzDatLidz, F1ApmLidz})
        d->setDate(QDate(3000, 1, 1));
    reg::RegKey k;
    // On the first run the key does not exist, and the defaults set above stay in force.
    if (k.keyExists(pfAtslega) && k.openKey(pfAtslega, false)) {
        auto datums = [&](const char* v, QDateEdit* d) {
            if (k.valueExists(QString::fromLatin1(v))) {
                const QDate x = k.readDate(QString::fromLatin1(v));
                // An invalid stored date is dropped and the edit keeps the date it has.
                if (x.isValid()) d->setDate(x);
            }
        };
        // x is changed only by a successful read. A missing or unreadable value therefore leaves
        // what the caller put there, which is 0 for the local flags below.
        auto skaitlis = [&](const char* v, int& x) {
            try {
                if (k.valueExists(QString::fromLatin1(v))) x = k.readInteger(QString::fromLatin1(v));
            } catch (...) {
                // an unreadable value keeps the control's
            }
        };
        datums("DatSanemNo", DatSanemNo);
        datums("DatSanemLidz", DatSanemLidz);
        datums("F0ApmLidz", F0ApmLidz);
        datums("F1ApmLidz", F1ApmLidz);
        datums("PavadzDatNo", dtPavadzDatNo);
        datums("PavadzDatLidz", dtPavadzDatLidz);
        if (k.valueExists(QStringLiteral("NrPavadz")))
            NrPavadz->setText(k.readString(QStringLiteral("NrPavadz")));
        int apmVisi = 0, pavVisi = 0, sanVisi = 0, apst = 0, apm = 0, parv = 0;
        skaitlis("ApmLidzViss", apmVisi);
        skaitlis("SanemDatVisi", sanVisi);
        chkSanemDatVisi->setChecked(sanVisi != 0);
        skaitlis("PavadzDatVisi", pavVisi);
        skaitlis("Klients", Klients);
        skaitlis("Nodala", Nodala);
        skaitlis("Apstipr", apst);
        skaitlis("Apmaksats", apm);
        skaitlis("Parvietosana", parv);
        chkVisiApmLidz->setChecked(apmVisi != 0);
        chkPavadzDatVisi->setChecked(pavVisi != 0);
        // The stored index is forced into the three existing items: -1 becomes 0 and 7 becomes 2.
        rgApstiprinats->setItemIndex(qBound(0, apst, 2));
        rgApmaksats->setItemIndex(qBound(0, apm, 2));
        rgParvietots->setItemIndex(qBound(0, parv, 2));
        // Only the key is stored, so the name is looked up again at each start. Key 0 means no
        // supplier and leaves the edit empty.
        if (Klients)
            shKlients->setText(
                GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), Klients, QStringLiteral("GNOS")));
        if (Nodala)
            shNodala->setText(
                GetNotUseString(Sesija, QStringLiteral("N_DEPART"), Nodala, QStringLiteral("GNOS")));
    }
    TranslateForm(this);
    UzstaditFontu(this);
}

// Settings are stored when the window object is destroyed, not when it is accepted, so closing it
// without choosing the filter button keeps the changes too. The child controls can still be read
// here, because Qt deletes them later, in the base class destructor. If the key cannot be opened,
// nothing is stored.
To_pavadzFiltrs::~To_pavadzFiltrs() {
    reg::RegKey k;
    if (!k.openKey(pfAtslega, true)) return;
    k.writeDate(QStringLiteral("DatSanemNo"), DatSanemNo->date());
    k.writeDate(QStringLiteral("DatSanemLidz"), DatSanemLidz->date());
    k.writeString(QStringLiteral("NrPavadz"), NrPavadz->text());
    k.writeDate(QStringLiteral("F0ApmLidz"), F0ApmLidz->date());
    k.writeDate(QStringLiteral("F1ApmLidz"), F1ApmLidz->date());
    k.writeInteger(QStringLiteral("ApmLidzViss"), chkVisiApmLidz->isChecked() ? 1 : 0);
    k.writeInteger(QStringLiteral("SanemDatVisi"), chkSanemDatVisi->isChecked() ? 1 : 0);
    k.writeInteger(QStringLiteral("Klients"), Klients);
    k.writeInteger(QStringLiteral("Nodala"), Nodala);
    k.writeInteger(QStringLiteral("Apstipr"), rgApstiprinats->itemIndex());
    k.writeInteger(QStringLiteral("Apmaksats"), rgApmaksats->itemIndex());
    k.writeDate(QStringLiteral("PavadzDatNo"), dtPavadzDatNo->date());
    k.writeDate(QStringLiteral("PavadzDatLidz"), dtPavadzDatLidz->date());
    k.writeInteger(QStringLiteral("PavadzDatVisi"), chkPavadzDatVisi->isChecked() ? 1 : 0);
    k.writeInteger(QStringLiteral("Parvietosana"), rgParvietots->itemIndex());
}

// Takes a snapshot of the controls. Supplier, department and client group are not part of it; they
// reach the list's condition through the selection dialog.
PavadzFiltrs To_pavadzFiltrs::Filtrs() const {
    PavadzFiltrs f;
    f.sanemNo = DatSanemNo->date();
    f.sanemLidz = DatSanemLidz->date();
    f.sanemVisi = chkSanemDatVisi->isChecked();
    f.pavadzNo = dtPavadzDatNo->date();
    f.pavadzLidz = dtPavadzDatLidz->date();
    f.pavadzVisi = chkPavadzDatVisi->isChecked();
    f.apmNo = F0ApmLidz->date();
    f.apmLidz = F1ApmLidz->date();
    f.apmVisi = chkVisiApmLidz->isChecked();
    f.numurs = NrPavadz->text();
    // A group with no item chosen reports a negative index, which is turned into 0, the choice for
    // all.
    f.apstiprinats = qMax(0, rgApstiprinats->itemIndex());
    f.apmaksats = qMax(0, rgApmaksats->itemIndex());
    f.parvietots = qMax(0, rgParvietots->itemIndex());
    f.blokets = qMax(0, rgBlokets->itemIndex());
    return f;
}

// With DRIKST_BLACK set the approval group is put on item 1, approved only, and locked, whatever
// the registry restored. Without it the group is open and its choice is left alone.
void To_pavadzFiltrs::activated() {
    const bool black = Sesija.DRIKST_BLACK;
    if (black) rgApstiprinats->setItemIndex(1);
    rgApstiprinats->setEnabled(!black);
}

// The shared part of the three pick buttons. A result of 0 means nothing was picked, and the name,
// the tick and the caller's key all stay as they were. Otherwise the name is shown and the tick
// for all is removed; storing the returned key is left to the caller.
int To_pavadzFiltrs::izveleties(Window w, int preset, const QString& veids, const QString& tabula,
                                QLineEdit* nosaukums, QCheckBox* visi) {
    const int k = PickKey(w, this, preset, veids);
    if (k == 0) return 0;
    nosaukums->setText(GetNotUseString(Sesija, tabula, k, QStringLiteral("GNOS")));
    // setChecked does not emit clicked, so the handler of this box does not run.
    visi->setChecked(false);
    return k;
}

void To_pavadzFiltrs::btKlientsClick() {
    // the supplier page of the client list (its third choice)
    const int k = izveleties(Window("n_klientSaraksts"), Klients, QStringLiteral("Piegādātāji"),
                             QStringLiteral("N_KLIENT"), shKlients, chkVisiKlienti);
    if (k == 0) return;
    Klients = k;
    // Without a selection dialog the key and the name are still kept in this window.
    if (!m_atlase) return;
    m_atlase->IzveletiesKlientu(k);
}

void To_pavadzFiltrs::btNodalaClick() {
    const int k =
        izveleties(Window("NodalasSar"), Nodala, {}, QStringLiteral("N_DEPART"), shNodala, chkVisasNodalas);
    if (k == 0) return;
    Nodala = k;
    if (!m_atlase) return;
    // the first department node whose name begins with the text, alone
    m_atlase->AtcelVisasAtlasesClick();
    m_atlase->IeladetNodaluKoku();
    // The node is searched by the name that izveleties has just put into the edit, not by the key.
    // NodaluWhere comes last because the selection in the tree has to be in place first.
    m_atlase->MekletKoka(m_atlase->treeNodalas, shNodala->text());
    m_atlase->NodaluWhere();
}

void To_pavadzFiltrs::btKlientuGrupaClick() {
    const int k = izveleties(Window("Klasifikators"), KlGrupa, QStringLiteral("02"),
                             QStringLiteral("N_KLGRUP"), shKlGrupa, chkVisiKlGrupa);
    if (k == 0) return;
    KlGrupa = k;
    if (!m_atlase) return;
    m_atlase->AtcelVisasAtlasesClick();
    m_atlase->LapaParadita(m_atlase->KlientuGrupas);
    // A group missing from the query gets no mark, yet KlGrupuWhere still runs. The page is shown
    // before the search, since the query may be closed until then, a case atcelt also allows for.
    if (m_atlase->qKlGrupas.locate(u"ISN", k)) m_atlase->grdKlGrupas->markRow(m_atlase->qKlGrupas.row());
    m_atlase->KlGrupuWhere();
}

// Reacts only to ticking. Removing the tick by hand leaves the key at 0 until a supplier is
// picked. The other two handlers follow the same pattern with their own page number.
void To_pavadzFiltrs::chkVisiKlientiClick() {
    if (!chkVisiKlienti->isChecked()) return;
    Klients = 0;
    shKlients->clear();
    atcelt(1);
}

void To_pavadzFiltrs::chkVisasNodalasClick() {
    if (!chkVisasNodalas->isChecked()) return;
    Nodala = 0;
    shNodala->clear();
    atcelt(2);
}

void To_pavadzFiltrs::chkVisiKlGrupaClick() {
    if (!chkVisiKlGrupa->isChecked()) return;
    KlGrupa = 0;
    shKlGrupa->clear();
    atcelt(3);
}

void To_pavadzFiltrs::btPapildusAtlaseClick() {
    if (!m_atlase) return;
    // The dialog is shared, so its pages are hidden first and then just the four used for waybills
    // are shown: departments, clients, client groups and agents.
    m_atlase->PaslepptVisasLapas();
    for (QWidget* lapa : {m_atlase->Nodalas, m_atlase->Klienti, m_atlase->KlientuGrupas, m_atlase->Agenti})
        m_atlase->RaditLapu(lapa);
    m_atlase->showModal(this);
}

// Drops one kind of choice in the selection dialog: 1 is clients, 2 departments, 3 client groups.
// The marks are cleared first and the matching Where method runs afterwards, so that it works from
// the emptied selection. For page 1 with its query closed nothing is done.
void To_pavadzFiltrs::atcelt(int lapa) {
    if (!m_atlase) return;
    if (lapa == 1 && m_atlase->qKlienti.active()) {
        m_atlase->grdKlienti->clearMarks();
        m_atlase->KlientuWhere();
    } else if (lapa == 2) {
        m_atlase->treeNodalas->clearSelection();
        m_atlase->NodaluWhere();
    } else if (lapa == 3) {
        if (m_atlase->qKlGrupas.active()) m_atlase->grdKlGrupas->clearMarks();
        m_atlase->KlGrupuWhere();
    }
}

void To_pavadzFiltrs::PariestUzDatumu(const QDate& d) {
    DatSanemNo->setDate(d);
    DatSanemLidz->setDate(d);
    chkSanemDatVisi->setChecked(false);
    chkVisiApmLidz->setChecked(true);
    NrPavadz->clear();
    chkVisiKlienti->setChecked(true);
    // The handler is called directly because setChecked emits no clicked signal. The tick has to
    // be set before the call, since the handler returns at once on an unticked box.
    chkVisiKlientiClick();
    chkVisasNodalas->setChecked(true);
    chkVisasNodalasClick();
    chkVisiKlGrupa->setChecked(true);
    chkVisiKlGrupaClick();
    for (ui::RadioGroup* g : {rgApstiprinats, rgApmaksats, rgParvietots, rgBlokets})
        g->setItemIndex(0);
}

// ---- search

To_pavadzMeklet::To_pavadzMeklet(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("o_pavadzMeklet")), Sesija(dati) {
    setWindowTitle(QStringLiteral("Pavadzīmes meklēšana"));
    auto* l = new QGridLayout(this);
    // The item order is shared with the control array in VeidsMainits and with the cases in
    // btMekletClick; the three have to change together.
    rgVeids = new ui::RadioGroup(this, QStringLiteral("rgVeids"), QStringLiteral("Meklēt pēc :"),
                                 {QStringLiteral("Saņemšanas datuma"), QStringLiteral("Piegādātāja"),
                                  QStringLiteral("Pavadzīmes Nr."), QStringLiteral("Zovade")});
    MeklDatSanem = pfVards(new QLineEdit(this), "MeklDatSanem");
    // The mask requires the digits of day and month and leaves those of the year optional. It
    // checks digits, not the calendar, so 31.02.2024 can be typed and the text is parsed again
    // when searching.
    MeklDatSanem->setInputMask(QStringLiteral("99.99.0000;_"));
    MeklDatSanem->setText(core::today().toString(QStringLiteral("dd.MM.yyyy")));
    btKlients = pfVards(new QPushButton(QStringLiteral("&Piegādātājs"), this), "btKlients");
    shKlients = pfVards(new QLineEdit(this), "shKlients");
    MeklNrPavadz = pfVards(new QLineEdit(this), "MeklNrPavadz");
    btPrece = pfVards(new QPushButton(QStringLiteral("P&rece"), this), "btPrece");
    shPrece = pfVards(new QLineEdit(this), "shPrece");
    btMeklet = pfVards(new QPushButton(QStringLiteral("&Meklēt"), this), "btMeklet");
    btAizvert = pfVards(new QPushButton(QStringLiteral("&Aizvērt"), this), "btAizvert");
    shKlients->setReadOnly(true);
    shPrece->setReadOnly(true);
    l->addWidget(rgVeids, 0, 0, 4, 1);
    l->addWidget(MeklDatSanem, 0, 1, 1, 2);
    l->addWidget(btKlients, 1, 1);
    l->addWidget(shKlients, 1, 2);
    l->addWidget(MeklNrPavadz, 2, 1, 1, 2);
    l->addWidget(btPrece, 3, 1);
    l->addWidget(shPrece, 3, 2);
    l->addWidget(btMeklet, 4, 1);
    l->addWidget(btAizvert, 4, 2);
    rgVeids->setItemIndex(0);
    rgVeids->clicked = [this](int i) { VeidsMainits(i); };
    connect(btKlients, &QPushButton::clicked, this, [this] { btKlientsClick(); });
    connect(btPrece, &QPushButton::clicked, this, [this] { btPreceClick(); });
    connect(btMeklet, &QPushButton::clicked, this, [this] { btMekletClick(); });
    connect(btAizvert, &QPushButton::clicked, this, [this] { reject(); });
    // Enter moves the focus to the search button and does not start the search itself.
    for (QLineEdit* e : {MeklDatSanem, MeklNrPavadz})
        connect(e, &QLineEdit::returnPressed, btMeklet, [this] { btMeklet->setFocus(); });
    // The handler was attached after the first item was set, so the starting state is applied here
    // by a direct call.
    VeidsMainits(0);
    TranslateForm(this);
    UzstaditFontu(this);
}

// Leaves enabled only the control whose position equals the chosen item: 2 enables MeklNrPavadz
// and disables the rest. For supplier and goods that is the pick button, as their edits are
// read-only. An index outside 0 to 3 disables all four and moves no focus.
void To_pavadzMeklet::VeidsMainits(int veids) {
    QWidget* k[] = {MeklDatSanem, btKlients, MeklNrPavadz, btPrece};
    for (int i = 0; i < 4; ++i)
        k[i]->setEnabled(i == veids);
    // The focus is set after the loop because a disabled control cannot take it.
    if (veids >= 0 && veids < 4) k[veids]->setFocus();
}

void To_pavadzMeklet::btKlientsClick() {
    const int k = PickKey(Window("n_klientSaraksts"), this, Klients);
    if (k == 0) return;
    Klients = k;
    shKlients->setText(GetNotUseString(Sesija, QStringLiteral("N_KLIENT"), k, QStringLiteral("GNOS")));
}

void To_pavadzMeklet::btPreceClick() {
    const int k = PickKey(Window("n_klprec"), this, Prece);
    if (k == 0) return;
    Prece = k;
    shPrece->setText(GetNotUseString(Sesija, QStringLiteral("N_KLPREC"), k, QStringLiteral("GNOS")));
}

// Searches the register's own data set, opening it when needed, so a hit is also the register's
// new current row. A wrong date keeps the window open for correction; the other outcomes close it,
// with a message when nothing was found.
void To_pavadzMeklet::btMekletClick() {
    if (!o_pavadzDati) return;
    db::DataSet& ds = o_pavadzDati->O_PAVADZ;
    if (!ds.active()) ds.open();
    bool atrasts = false;
    switch (rgVeids->itemIndex()) {
    case 0: {
        const QDate d = core::parseDate(MeklDatSanem->text());
        if (!d.isValid()) {
            ui::msg().show(TranslateLine(QStringLiteral("o_pavadzMeklet"), QStringLiteral("btMekletClick2"),
                                         QStringLiteral("Nepareizs datums !!!")) +
                           QStringLiteral(" ") + MeklDatSanem->text());
            return; // the window stays open
        }
        atrasts = ds.locate(u"DAT_SANEM", d);
        break;
    }
    case 1:
        atrasts = ds.locate(u"ISKLIENT", Klients);
        break;
    case 2:
        // The typed text may be just part of the number, and upper and lower case count as equal.
        atrasts = ds.locate(u"NR_PAVADZ", MeklNrPavadz->text(),
                            db::DataSet::CaseInsensitive | db::DataSet::PartialKey);
        break;
    case 3: {
        // Without picked goods there is nothing to look up. This path has its own message and
        // returns early, so the general one for a failed search does not follow.
        if (Prece == 0) {
            ui::msg().show(TranslateLine(QStringLiteral("o_pavadzMeklet"), QStringLiteral("btMekletClick1"),
                                         QStringLiteral("Nav korekti izvēlēta meklējamā prece !!!")));
            accept();
            return;
        }
        db::DataSet& m = o_pavadzDati->MekletPecZovade;
        // m refers to the same data set this call opens with the goods key, so its rows are read
        // only afterwards. They are sorted by newest receipt, so the first row names the latest
        // waybill with these goods.
        o_pavadzDati->AtvertMekletPecZovade(Prece);
        if (!m.isEmpty()) {
            // The goods lookup and the waybill list are separate data sets. When the list does not
            // hold the waybill found here, locate fails and the search ends as not found.
            atrasts = ds.locate(u"ISN", m.field(u"ISN").asInt());
            if (!m.eof()) m.next();
        }
        break;
    }
    default:
        break;
    }
    if (!atrasts)
        ui::msg().show(TranslateLine(QStringLiteral("ParcenosanaMeklet"), QStringLiteral("btMekletClick1"),
                                     QStringLiteral("Nav atrasts !!!")));
    accept();
}
