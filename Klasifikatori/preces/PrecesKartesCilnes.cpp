// The goods card's further tabs and the goods window's small commands.
#include "Klasifikatori/preces/PrecesKartesCilnes.h"
#include "Klasifikatori/preces/CenuLoguIzvelne.h"
#include "Klasifikatori/preces/PrecesAtskaites.h"
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/preces/PrecesImportuKomandas.h"
#include "Klasifikatori/preces/PrecesKomandas.h"
#include "Klasifikatori/preces/PrecesKomandasDarbs.h"
#include "Klasifikatori/preces/PrecesNodalas.h"
#include "Klasifikatori/preces/PrecesPogas.h"
#include "Klasifikatori/preces/PrecesSpecCenas.h"
#include "Klasifikatori/preces/SortimentaRezgisForm.h"
#include "Klasifikatori/preces/SortimentaVide.h"
#include "common/data/Accessors.h"
#include "common/data/Atlase.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/AtlasesSaraksti.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/NumberFormat.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/office/SheetReader.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Busy.h"
#include "platform/ui/FileDialogs.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "sesija/Tiesibas.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Registry key that carries the minimums tab's ticked departments between sessions.
// tabMinimumiExit writes them under the value "Saraksts" and tabMinimumiShow reads them back, so
// both must keep using this one path; a changed path makes the tab open without the stored choice.
const QString minimumuAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\N_KLPRECAtlasNodalas");
// Card columns behind the four editable assortment boxes. The position is the contract: index i
// here matches SortimentaLauki[i], the row titles in veidotSortimentu and Sortiments.ieteikumi[i],
// so reordering one list means reordering them all. Each name also serves as the object name of
// its box.
const char* const sortimentaKolonnas[4] = {"AKCIJAS_VEIDS_1", "AKCIJAS_VEIDS_2", "ST_PIEG_VEIDS",
                                           "FAKT_PIEG_VEIDS"};

// Turns a missing connection into a core::Error with a readable message instead of a null
// dereference. Most handlers call it inside the PrecesKomandasDarbs callback, so the error arises
// within that wrapper and not in the bare Qt slot.
db::Connection& cilnuDb(TMainFormDati& sesija) {
    if (!sesija.ZOVADE_DB) throw core::Error(QStringLiteral("Datu bāze nav pieslēgta"));
    return *sesija.ZOVADE_DB;
}

QLineEdit* cilnuLauks(QWidget* w, const char* vards) {
    auto* e = new QLineEdit(w);
    e->setObjectName(QLatin1String(vards));
    return e;
}

// Creates a named action owned by w. With a menu the action goes into that menu; with null it is
// attached to the widget itself, which is how it reaches the pop-up of a widget whose policy is
// Qt::ActionsContextMenu.
QAction* cilnuDarbiba(QWidget* w, QMenu* m, const char* vards, const QString& teksts) {
    auto* a = new QAction(teksts, w);
    a->setObjectName(QLatin1String(vards));
    if (m)
        m->addAction(a);
    else
        w->addAction(a);
    return a;
}

// A lookup box of keys by name; 1 (none) first.
void aizpilditSaiti(QComboBox* cmb, db::Connection& c, const QString& sql) {
    // The selected key is remembered because clear() drops it. After the refill it is looked up
    // again, and a key that is no longer in the result gives -1, which leaves the box without a
    // selection.
    const QVariant bija = cmb->currentData();
    // Signals stay blocked for the whole refill. Boxes connected through kartesSaite write each
    // index change into the open card, so clearing and refilling with signals on would overwrite
    // the card's key with whatever row happened to become current.
    cmb->blockSignals(true);
    cmb->clear();
    db::Query q(c, sql);
    for (q.open(); !q.eof(); q.next())
        cmb->addItem(q.field(1).asString(), q.field(0).asInt64());
    // Key 1 gets an empty-text row at the top only when the query did not return it, so the "none"
    // choice exists exactly once and the X buttons, which look up key 1, always find a row.
    if (cmb->findData(qint64(1)) < 0) cmb->insertItem(0, QString(), qint64(1));
    cmb->setCurrentIndex(cmb->findData(bija));
    cmb->blockSignals(false);
}

// Adds a tickable row with its database key under Qt::UserRole. The item is already in the list
// when its data, flags and check state are set, so a connected itemChanged handler hears these
// changes; callers that fill such a list must hold their fill guard.
QListWidgetItem* cilnuRinda(QListWidget* l, const QString& teksts, qint64 atslega, bool atzimeta) {
    auto* it = new QListWidgetItem(teksts, l);
    it->setData(Qt::UserRole, atslega);
    it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
    it->setCheckState(atzimeta ? Qt::Checked : Qt::Unchecked);
    return it;
}

bool atzimets(const QListWidget* l, int i) {
    return l->item(i)->checkState() == Qt::Checked;
}

// Keeps "no value" apart from zero: an absent number gives an empty cell, while a stored 0 is
// still written out as a number.
QString skaitlaTeksts(std::optional<double> v) {
    return v ? core::shortestText(*v) : QString();
}

} // namespace

// Builds the tabs inside the window that is passed in, so the window's own Lappuses, grdN_KLPREC,
// layout menu bar, tabCenas and CenuKomandas must exist beforehand. The builders run first and the
// tab-change connection comes after them, because cilneParadita compares against the tab pointers
// they set and calls methods that use their widgets.
TPrecesKartesCilnes::TPrecesKartesCilnes(Tn_klprec* logs) : QObject(logs), w(logs) {
    setObjectName(QStringLiteral("PrecesKartesCilnes"));
    veidotSpecCenas();
    veidotPapildusGrupas();
    veidotMinimumus();
    veidotNodalas();
    veidotSortimentu();
    veidotKomandas();
    connect(w->Lappuses, &QTabWidget::currentChanged, this,
            [this](int i) { cilneParadita(w->Lappuses->widget(i)); });
    // The recalculation is reached through a stored callable, not called directly;
    // btParrekinatPecAlgoritmaClick checks that it is set before using it.
    ParrekinatTekosoPreci = [this] { return w->ParrekinatTekosoPreci(); };
}

// Copies the window's rights onto the controls, so it has to run after the window has worked those
// rights out and again whenever they change. The disabled controls are only the visible half:
// several handlers, such as btPievienotClick and KopetMinimumusClick, test a right again before
// they write.
void TPrecesKartesCilnes::IestatitTiesibas() {
    btPievienot->setEnabled(w->TiesSpecCenas);
    btDelSpecCenu->setEnabled(
        VarRakstit(w->Sesija.LietotajaDati(), RakstitajaVeids::SpecCenas, Darbiba::Dzest));
    PievienotAtminasSpecCenas->setEnabled(w->TiesSpecCenas);
    KopetMinimumus->setEnabled(w->TiesLabotZovade);
    DzestMinimumusIzv->setEnabled(w->TiesDzestZovade);
    // the assortment's save rewrites the item: its tab enables it on a saved item, never past the right
    if (!w->TiesLabotZovade) btSaveSortiments->setEnabled(false);
    grdMinimumi->setEditTriggers(w->TiesLabotZovade
                                     ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                           QAbstractItemView::AnyKeyPressed
                                     : QAbstractItemView::NoEditTriggers);
}

// Single entry point for a tab change. Leaving the minimums tab is detected by comparing with the
// tab remembered from the previous call, so its choice is stored before the new tab loads. The
// remembered tab is updated before any loading starts, which keeps it correct even if a loader
// fails.
void TPrecesKartesCilnes::cilneParadita(QWidget* cilne) {
    if (m_ieprieksejaCilne == tabMinimumi && cilne != tabMinimumi) tabMinimumiExit();
    m_ieprieksejaCilne = cilne;
    // the list tab drops what the card had not saved
    if (cilne == w->tabSaraksts) w->KarteAtverta = false;
    if (cilne == tabSpecCenas) tabSpecCenasShow();
    if (cilne == tabPapildusGrupas) tabPapildusGrupasShow();
    if (cilne == tabMinimumi) tabMinimumiShow();
    if (cilne == tabNodalas) tabNodalasShow();
    if (cilne == tabSortiments) tabSortimentsShow();
}

QWidget* TPrecesKartesCilnes::jaunaCilne(const char* vards, const QString& virsraksts) {
    auto* t = new QWidget(w->Lappuses);
    t->setObjectName(QLatin1String(vards));
    w->Lappuses->addTab(t, virsraksts);
    return t;
}

// Asks the window to prepare the card and then reports whether one is open. The card tabs call it
// before they read w->Karte; on false they show empty fields and not the values of an earlier
// item.
bool TPrecesKartesCilnes::kartePieejama() {
    w->SagatavotZovadeKarti();
    return w->KarteAtverta;
}

// ---- special prices

void TPrecesKartesCilnes::veidotSpecCenas() {
    tabSpecCenas = jaunaCilne("tabSpecCenas", QStringLiteral("Sp&ec.cenas"));
    auto* l = new QVBoxLayout(tabSpecCenas);
    grdSpecCenas = new QTableWidget(0, 7, tabSpecCenas);
    grdSpecCenas->setObjectName(QStringLiteral("grdSpecCenas"));
    grdSpecCenas->setHorizontalHeaderLabels({QStringLiteral("Klients / Nodaļa"), QStringLiteral("Cena"),
                                             QStringLiteral("Nr."), QStringLiteral("Atlaide"),
                                             QStringLiteral("Datums NO"), QStringLiteral("Datums Līdz"),
                                             QStringLiteral("Valūta")});
    // each column at least as wide as its title
    grdSpecCenas->resizeColumnsToContents();
    // Rows are changed only through the buttons below the grid. Whole-row selection matters to
    // btDelSpecCenuClick, which reads selectedRows(), and the extended mode lets it delete several
    // rows at once.
    grdSpecCenas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdSpecCenas->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSpecCenas->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->addWidget(grdSpecCenas, 1);
    auto* kam = new QHBoxLayout;
    l->addLayout(kam);
    btKlients = precuPoga(tabSpecCenas, kam, "btKlients", QStringLiteral("Klients"));
    btSpecNodala = precuPoga(tabSpecCenas, kam, "btSpecNodala", QStringLiteral("Nodaļa"));
    shKlientNos = cilnuLauks(tabSpecCenas, "shKlientNos");
    // The field only displays the name of the chosen client or department. The keys that are
    // really saved live in SpecKlients and SpecNodalas, so typing here would have no effect.
    shKlientNos->setEnabled(false);
    kam->addWidget(shKlientNos, 1);
    auto* rinda = new QHBoxLayout;
    l->addLayout(rinda);
    auto* veidi = new QGroupBox(QStringLiteral("Cena/Atlaide"), tabSpecCenas);
    veidi->setObjectName(QStringLiteral("rdCenaAtlaide"));
    auto* vl = new QVBoxLayout(veidi);
    const QString veiduTeksti[4] = {QStringLiteral("Cena               Cenas Nr :"),
                                    QStringLiteral("Atlaides %"), QStringLiteral("Pārdošanas cenas Nr"),
                                    QStringLiteral("Iepirkuma cena bez PVN")};
    // The order of the texts is significant: btPievienotClick turns the ticked button's index into
    // the price kind by adding 1, so the third button, index 2, is saved as kind 3. A new option
    // belongs at the end unless the receiving code changes too.
    for (int i = 0; i < 4; ++i) {
        rdCenaAtlaide[i] = new QRadioButton(veiduTeksti[i], veidi);
        rdCenaAtlaide[i]->setObjectName(QStringLiteral("rdCenaAtlaide%1").arg(i + 1));
        vl->addWidget(rdCenaAtlaide[i]);
    }
    rinda->addWidget(veidi);
    auto* forma = new QFormLayout;
    rinda->addLayout(forma);
    shCena = cilnuLauks(tabSpecCenas, "shCena");
    forma->addRow(QStringLiteral("Cena/Atlaide :"), shCena);
    shCenasNr = cilnuLauks(tabSpecCenas, "shCenasNr");
    forma->addRow(QStringLiteral("Cenas Nr :"), shCenasNr);
    shPiecenojums = cilnuLauks(tabSpecCenas, "shPiecenojums");
    forma->addRow(QStringLiteral("Piecenojums % :"), shPiecenojums);
    shAlgoritms = cilnuLauks(tabSpecCenas, "shAlgoritms");
    forma->addRow(QStringLiteral("Algoritms :"), shAlgoritms);
    shApal = cilnuLauks(tabSpecCenas, "shApal");
    forma->addRow(QStringLiteral("Noapaļošana :"), shApal);
    shValuta = cilnuLauks(tabSpecCenas, "shValuta");
    shValuta->setMaxLength(3);
    forma->addRow(QStringLiteral("Valūta :"), shValuta);
    dtSpecCenaNO = new QDateEdit(tabSpecCenas);
    dtSpecCenaNO->setObjectName(QStringLiteral("dtSpecCenaNO"));
    dtSpecCenaLIDZ = new QDateEdit(tabSpecCenas);
    dtSpecCenaLIDZ->setObjectName(QStringLiteral("dtSpecCenaLIDZ"));
    for (QDateEdit* d : {dtSpecCenaNO, dtSpecCenaLIDZ}) {
        d->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        d->setCalendarPopup(true);
    }
    forma->addRow(QStringLiteral("Periods no :"), dtSpecCenaNO);
    forma->addRow(QStringLiteral("līdz :"), dtSpecCenaLIDZ);
    auto* pogas = new QHBoxLayout;
    l->addLayout(pogas);
    btPievienot = precuPoga(tabSpecCenas, pogas, "btPievienot", QStringLiteral("Pievienot klientu/nodaļu"));
    btDelSpecCenu = precuPoga(tabSpecCenas, pogas, "btDelSpecCenu", QStringLiteral("Dzēst klientu/nodaļu"));
    btCenasDati = precuPoga(tabSpecCenas, pogas, "btCenasDati", QStringLiteral("Cenas dati"));
    auto* neradit = new QCheckBox(QStringLiteral("Nerādīt iep.cenu atzīmētiem lietotājiem"), tabSpecCenas);
    neradit->setObjectName(QStringLiteral("NERIEPCENUUSER"));
    // This class neither fills nor reads the box. It hands it to the window's KartesPazimes map
    // under the same name as the box's object name and leaves the rest to the window.
    w->KartesPazimes.insert(QStringLiteral("NERIEPCENUUSER"), neradit);
    pogas->addWidget(neradit);
    pogas->addStretch(1);

    // The price number, markup, rounding and algorithm fields belong to the first option only, so
    // they are shown for it and hidden for the other three. Hiding does not clear them:
    // btPievienotClick passes on their text whichever option is ticked.
    const auto raditLaukus = [this] {
        const bool cena = rdCenaAtlaide[0]->isChecked();
        for (QWidget* x : {static_cast<QWidget*>(shCenasNr), static_cast<QWidget*>(shPiecenojums),
                           static_cast<QWidget*>(shApal), static_cast<QWidget*>(shAlgoritms)})
            x->setVisible(cena);
    };
    for (QRadioButton* r : rdCenaAtlaide)
        connect(r, &QRadioButton::toggled, this, raditLaukus);
    // Ticked after the toggled signals are connected, so that this first change already runs
    // raditLaukus and the visible fields agree with the chosen option from the start.
    rdCenaAtlaide[0]->setChecked(true);
    connect(btKlients, &QPushButton::clicked, this, [this] { btKlientsClick(); });
    connect(btSpecNodala, &QPushButton::clicked, this, [this] { btSpecNodalaClick(); });
    connect(btPievienot, &QPushButton::clicked, this, [this] { btPievienotClick(); });
    connect(btDelSpecCenu, &QPushButton::clicked, this, [this] { btDelSpecCenuClick(); });
    connect(btCenasDati, &QPushButton::clicked, this, [this] { btCenasDatiClick(); });

    // the goods list's pop-up commands
    w->grdN_KLPREC->setContextMenuPolicy(Qt::ActionsContextMenu);
    Ieliktatmispecilscenas1 = cilnuDarbiba(w->grdN_KLPREC, nullptr, "Ieliktatmispecilscenas1",
                                           QStringLiteral("Ielikt atmiņā speciālās cenas"));
    PievienotAtminasSpecCenas =
        cilnuDarbiba(w->grdN_KLPREC, nullptr, "Iezmtajmprecmpievienotatmiieliktsspecilscenas1",
                     QStringLiteral("Iezīmētajām precēm pievienot atmiņā ieliktās speciālās cenas"));
    connect(Ieliktatmispecilscenas1, &QAction::triggered, this, [this] { Ieliktatmispecilscenas1Click(); });
    connect(PievienotAtminasSpecCenas, &QAction::triggered, this,
            [this] { PievienotAtminasSpecCenasClick(); });
}

// The card is prepared before the list is read, because AtjaunotSpecCenuSarakstu shows nothing
// while KarteAtverta is false. Each visit also puts the period back to today until 31.12.2030, so
// dates typed earlier do not survive a change of tab.
void TPrecesKartesCilnes::tabSpecCenasShow() {
    kartePieejama();
    AtjaunotSpecCenuSarakstu();
    dtSpecCenaNO->setDate(core::today());
    dtSpecCenaLIDZ->setDate(QDate(2030, 12, 31));
}

// Reloads the grid and the key list as a pair: row i of the grid belongs to SpecCenuAtslegas[i],
// and both deleting and the price data command rely on that. Nothing here sorts the grid; sorting
// it on screen alone would make those commands act on other rows. The chosen client is forgotten
// as well, so a reload after adding a price requires choosing again.
void TPrecesKartesCilnes::AtjaunotSpecCenuSarakstu() {
    SpecKlients = 0;
    shKlientNos->clear();
    grdSpecCenas->setRowCount(0);
    SpecCenuAtslegas.clear();
    // Everything was emptied above, so an unopened or still unsaved item shows an empty grid and
    // not the rows of the item viewed before.
    if (!w->KarteAtverta || w->Karte.jauna) return;
    PrecesKomandasDarbs(w->Sesija, "AtjaunotSpecCenuSarakstu", [this] {
        const auto rindas = PrecesSpecCenas(cilnuDb(w->Sesija), w->Karte.isn(), w->Sesija.LietotajaNodalas);
        grdSpecCenas->setRowCount(int(rindas.size()));
        for (int i = 0; i < int(rindas.size()); ++i) {
            const auto& r = rindas[size_t(i)];
            SpecCenuAtslegas.push_back(r.isn);
            const QString t[7] = {r.klients,
                                  core::shortestText(r.cena1),
                                  r.cenasNr.isNull() ? QString() : r.cenasNr.toString(),
                                  core::shortestText(r.atlaide),
                                  r.no.toString(QStringLiteral("dd.MM.yyyy")),
                                  r.lidz.toString(QStringLiteral("dd.MM.yyyy")),
                                  r.valuta};
            for (int k = 0; k < 7; ++k)
                grdSpecCenas->setItem(i, k, new QTableWidgetItem(t[k]));
        }
    });
}

// Chooses a client as the target of the next special price. A result of 0 or less keeps the
// earlier choice, yet the period is reset in either case. SpecKlientsNodala = 1 tells
// btPievienotClick's data to mean the client; btSpecNodalaClick sets 2 for the department list.
void TPrecesKartesCilnes::btKlientsClick() {
    const int k = PickKey(Window("n_klientSaraksts"), w, int(SpecKlients));
    if (k > 0) {
        SpecKlients = k;
        SpecKlientsNodala = 1;
        PrecesKomandasDarbs(w->Sesija, "btKlientsClick", [this] {
            shKlientNos->setText(
                KartesSaitesNosaukums(cilnuDb(w->Sesija), QStringLiteral("N_KLIENT"), SpecKlients));
        });
    }
    dtSpecCenaNO->setDate(core::today());
    dtSpecCenaLIDZ->setDate(QDate(2030, 12, 31));
}

// Lets the user tick one or more departments as the target. The window exchanges data through two
// dynamic properties: it gets a single preset key in PickedKeyProperty and leaves its answer as a
// key list text in PickedKeysProperty, which is read only after the modal call has returned.
void TPrecesKartesCilnes::btSpecNodalaClick() {
    auto* f = dynamic_cast<ui::Form*>(OpenWindow(Window("NodaluSarCheck"), w));
    if (f) {
        // preset with the department whose stock the window shows
        qint64 pirma = 0;
        // A department text that cannot be parsed only costs the preset: pirma stays 0 and the
        // window still opens.
        try {
            const auto k = db::parseKeyList(w->AtlasitasNodalas);
            if (!k.empty()) pirma = k.front();
        } catch (const std::exception&) {
        }
        f->setProperty(PickedKeyProperty, pirma);
        f->showModal(w);
        std::vector<qint64> v;
        try {
            v = db::parseKeyList(f->property(PickedKeysProperty).toString());
        } catch (const std::exception&) {
        }
        // An empty answer, an unparsable one or one starting with a key that is not positive
        // counts as nothing chosen, and the previous target stays in force. Otherwise all the keys
        // are kept, while the field shows the name of the first one only.
        if (!v.empty() && v.front() > 0) {
            SpecNodalas = v;
            SpecKlientsNodala = 2;
            PrecesKomandasDarbs(w->Sesija, "btSpecNodalaClick", [this] {
                shKlientNos->setText(KartesSaitesNosaukums(cilnuDb(w->Sesija), QStringLiteral("N_DEPART"),
                                                           SpecNodalas.front()));
            });
        }
    }
    dtSpecCenaNO->setDate(core::today());
    dtSpecCenaLIDZ->setDate(QDate(2030, 12, 31));
}

// Gathers the fields into one SpecCenasPievienosana and leaves the checking to
// PievienotPrecesSpecCenas; numbers travel as the raw text typed. A non-empty result is an error
// message, and the method then returns before the reload, so the chosen client and its name remain
// for another attempt.
void TPrecesKartesCilnes::btPievienotClick() {
    if (!w->TiesSpecCenas) return;
    PrecesKomandasDarbs(w->Sesija, "btPievienotClick", [this] {
        SpecCenasPievienosana p;
        p.prece = w->KarteAtverta ? w->Karte.isn() : 0;
        // Without an open card the item counts as new and its key is 0, so the called function can
        // tell that there is no saved item to attach a price to.
        p.precesJauna = !w->KarteAtverta || w->Karte.jauna;
        p.klientsNodala = SpecKlientsNodala;
        p.klients = SpecKlients;
        p.nodalas = SpecNodalas;
        // Kinds run from 1 to 4 and 0 means that no option is ticked.
        p.veids = 0;
        for (int i = 0; i < 4; ++i)
            if (rdCenaAtlaide[i]->isChecked()) p.veids = i + 1;
        p.vertiba = shCena->text();
        p.cenasNr = shCenasNr->text();
        p.piecenojums = shPiecenojums->text();
        p.apalosana = shApal->text();
        p.algoritms = shAlgoritms->text();
        p.valuta = shValuta->text();
        p.no = dtSpecCenaNO->date();
        p.lidz = dtSpecCenaLIDZ->date();
        const QString kluda = PievienotPrecesSpecCenas(cilnuDb(w->Sesija), w->Sesija.LietotajaDati(), p);
        if (!kluda.isEmpty()) {
            ui::msg().show(kluda);
            return;
        }
        AtjaunotSpecCenuSarakstu();
    });
}

// Translates the selected grid rows into keys through SpecCenuAtslegas, skipping a row that has no
// key there, and then reloads so that rows and keys match again. The delete right is checked here
// too, not just on the button.
void TPrecesKartesCilnes::btDelSpecCenuClick() {
    if (!VarRakstit(w->Sesija.LietotajaDati(), RakstitajaVeids::SpecCenas, Darbiba::Dzest)) return;
    std::vector<qint64> v;
    const auto rindas = grdSpecCenas->selectionModel()->selectedRows();
    for (const QModelIndex& i : rindas)
        if (i.row() < int(SpecCenuAtslegas.size())) v.push_back(SpecCenuAtslegas[size_t(i.row())]);
    PrecesKomandasDarbs(w->Sesija, "btDelSpecCenuClick", [&] {
        DzestPrecesSpecCenas(cilnuDb(w->Sesija), w->Sesija.LietotajaDati(), v);
        AtjaunotSpecCenuSarakstu();
    });
}

// The price data of the chosen row's price number, limited to its client or department.
void TPrecesKartesCilnes::btCenasDatiClick() {
    const int r = grdSpecCenas->currentRow();
    // Both values start at 0 and are filled only if the row exists in the grid and in the table.
    // The returns in the callback leave just the callback, so each of those failures ends at the
    // range check below and shows the same message.
    int nr = 0;
    qint64 kam = 0;
    PrecesKomandasDarbs(w->Sesija, "btCenasDatiClick", [&] {
        if (r < 0 || r >= int(SpecCenuAtslegas.size())) return;
        db::Query q(cilnuDb(w->Sesija),
                    QStringLiteral("SELECT CENAS_NR, ISKLIENT FROM O_SPECCENAS WHERE ISN = :K"));
        q.setParam(u"K", SpecCenuAtslegas[size_t(r)]);
        q.open();
        if (q.eof()) return;
        nr = q.field(0).asInt();
        kam = q.field(1).asInt64();
    });
    // Only price numbers 1 to 16 with a client or department key can be opened. For example, a row
    // that holds a discount with price number 0 gets the message and the cursor moves to the price
    // number field, while number 3 with key 25 goes on to RaditCenasDatus(3, 25).
    if (nr <= 0 || nr > 16 || kam == 0) {
        ui::msg().show(
            TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("btCenasDatiClick"),
                          QStringLiteral("Sākumā jāpievieno klents/nodaļa ar cenu sarakstam !!!")));
        if (shCenasNr) shCenasNr->setFocus();
        return;
    }
    w->RaditCenasDatus(nr, kam);
}

// Remembers only the key of the list's current item, not its prices. With a closed or empty list
// it stores 0, which replaces an item remembered earlier.
void TPrecesKartesCilnes::Ieliktatmispecilscenas1Click() {
    db::DataSet& ds = w->dati.SqlBrowN_KLPREC;
    SpecCenuAtminasPrece = ds.active() && !ds.isEmpty() ? ds.field(u"ISN").asInt64() : 0;
}

// Copies the remembered item's special prices to the marked items. With no marks the current row
// is the target: marks on 5 and 9 with the cursor on 7 give {5, 9}, and without marks the result
// is {7}.
void TPrecesKartesCilnes::PievienotAtminasSpecCenasClick() {
    if (!w->TiesSpecCenas) return;
    db::DataSet& ds = w->dati.SqlBrowN_KLPREC;
    std::vector<qint64> merki = w->grdN_KLPREC->markedKeys();
    if (merki.empty() && ds.active() && !ds.isEmpty()) merki.push_back(ds.field(u"ISN").asInt64());
    PrecesKomandasDarbs(w->Sesija, "PievienotAtminasSpecCenasClick", [&] {
        const QString zina = KopetSpecCenasNoAtminas(
            cilnuDb(w->Sesija), w->Sesija.LietotajaDati(), SpecCenuAtminasPrece, merki, [](const QString& t) {
                // Only an explicit Yes counts as consent; No is the preselected button.
                return ui::msg().ask(t, QString(), ui::Yes | ui::No, ui::No, ui::Icon::Question) == ui::Yes;
            });
        // An empty text means there is nothing to report, so the grid is left as it is and no
        // message appears.
        if (zina.isEmpty()) return;
        AtjaunotSpecCenuSarakstu();
        ui::msg().show(zina);
    });
}

void TPrecesKartesCilnes::SpecCenuImportsClick() {
    if (!IrTiesibas(w->Sesija, QStringLiteral("57"), 1)) return;
    const QString f = ui::files().openFile(QStringLiteral("Kur atrodas XLSX fails ?"),
                                           QStringLiteral("XLSX faili (*.XLSX *.xlsx)"));
    if (f.isEmpty()) return;
    ImportetSpecCenasNoFaila(f);
}

// Does the import for a known path, separately from the right check and the file dialog in
// SpecCenuImportsClick. The workbook must have a sheet named "Sheet1"; a failed read is raised as
// core::Error with the reader's own text before the job starts.
void TPrecesKartesCilnes::ImportetSpecCenasNoFaila(const QString& fails) {
    PrecesKomandasDarbs(w->Sesija, "SpecilocenuimportsnoXLSXfailaarnodamkolonns1Click", [&] {
        office::SheetTable lapa;
        QString kluda;
        if (!office::SheetReader::readSheet(fails, QStringLiteral("Sheet1"), lapa, &kluda))
            throw core::Error(kluda);
        ::SpecCenuImports s;
        s.zina = [](const QString& t) { ui::msg().show(t); };
        // The job writes its closing text here by reference, and it is shown only when runJob
        // reports success. An import that was not completed therefore ends without this message.
        QString beigas;
        if (ui::runJob(w, QFileInfo(fails).fileName(), [&](ui::IProgress& p) {
                beigas = ImportetSpecCenas(w->Sesija, cilnuDb(w->Sesija), lapa, s, p);
            }))
            ui::msg().show(beigas);
    });
}

// ---- extra groups

void TPrecesKartesCilnes::veidotPapildusGrupas() {
    tabPapildusGrupas = jaunaCilne("tabPapildusGrupas", QStringLiteral("Pap.&grupas"));
    auto* l = new QVBoxLayout(tabPapildusGrupas);
    auto* forma = new QFormLayout;
    l->addLayout(forma);
    // The name given to the box is a card column and does double duty: kartesSaite writes the
    // choice to that column, and tabPapildusGrupasShow reads the column back through objectName().
    // Renaming a box breaks its link with the card.
    const auto saite = [this](const char* vards) {
        auto* c = new QComboBox(tabPapildusGrupas);
        c->setObjectName(QLatin1String(vards));
        kartesSaite(c, vards);
        return c;
    };
    // The X button does not touch the card itself. It selects key 1, and the resulting index
    // change makes kartesSaite write 1 into the column; when key 1 is already selected nothing
    // fires and nothing needs to change.
    const auto arDzesanu = [this](QComboBox* c, QPushButton*& b, const char* vards) {
        auto* h = new QHBoxLayout;
        h->addWidget(c, 1);
        b = precuPoga(tabPapildusGrupas, h, vards, QStringLiteral("X"));
        connect(b, &QPushButton::clicked, this, [c] { c->setCurrentIndex(c->findData(qint64(1))); });
        return h;
    };
    cmbTara = saite("ISTARA");
    forma->addRow(QStringLiteral("Tara :"), cmbTara);
    cmbKastes = saite("ISKASTES");
    forma->addRow(QStringLiteral("Kaste :"), cmbKastes);
    cmbPrklient = saite("ISPRKLIENT");
    forma->addRow(QStringLiteral("Piegādātājs :"), arDzesanu(cmbPrklient, btDelPrklient, "btDelPrklient"));
    cmbLogistika = saite("ISPRLOGISTIKA");
    forma->addRow(QStringLiteral("Loģistika :"), arDzesanu(cmbLogistika, spLogistikaDel, "spLogistikaDel"));
    cmbLicence = saite("ISLICENC");
    // the licence is emptied; the deposit packaging goes back to key 1, the classifiers' "none" row
    const auto dzest = [&](QComboBox* c, QPushButton*& b, const char* vards, const char* kolonna,
                           const db::Value& tuksa) {
        auto* h = new QHBoxLayout;
        h->addWidget(c, 1);
        b = precuPoga(tabPapildusGrupas, h, vards, QStringLiteral("X"));
        const QString k = QLatin1String(kolonna);
        connect(b, &QPushButton::clicked, this, [this, c, k, tuksa] {
            if (!w->KarteAtverta) return;
            w->Karte.set(k, tuksa);
            c->blockSignals(true);
            c->setCurrentIndex(tuksa.isNull() ? -1 : c->findData(tuksa.toInt64()));
            c->blockSignals(false);
        });
        return h;
    };
    cmbLicence = saite("ISLICENC");
    forma->addRow(QStringLiteral("Licence :"),
                  dzest(cmbLicence, btDelLicence, "btDelLicence", "ISLICENC", {}));
    cmbDepozitaTara = saite("ISDEPOZITATARA");
    forma->addRow(QStringLiteral("Depozīta tara :"),
                  dzest(cmbDepozitaTara, btDelDepozitaTaru, "btDelDepozitaTaru", "ISDEPOZITATARA",
                        db::Value(qint64(1))));
    shDepozitaDaudz = cilnuLauks(tabPapildusGrupas, "DEPOZITATARADAUDZUMS");
    forma->addRow(QStringLiteral("Depozīta taras daudzums :"), shDepozitaDaudz);
    // Takes over the quantity when the field is left or Enter is pressed. Text that is not a
    // number is reported and the card keeps its former value; an empty field is allowed and stores
    // null when it yields no number. The card must be set before PARDCENAExit(1), since that call
    // works the price from it.
    connect(shDepozitaDaudz, &QLineEdit::editingFinished, this, [this] {
        if (!w->KarteAtverta) return;
        const QString t = shDepozitaDaudz->text().trimmed();
        const auto v = core::parseNumber(t);
        if (!t.isEmpty() && !v) {
            ui::msg().show(TranslateLine(
                QStringLiteral("n_klprec"), QStringLiteral("DepozitaDaudzums1"),
                QStringLiteral("Laukā \"DEPOZITATARADAUDZUMS\" jābūt skaitlim, nevis \"%1\" !!!"), {t}));
            return;
        }
        w->Karte.set(QStringLiteral("DEPOZITATARADAUDZUMS"), v ? db::Value(*v) : db::Value());
        // the deposit quantity enters price 1: leaving it works price 1 as leaving that price does
        w->PARDCENAExit(1);
    });
    auto* g1 = new QHBoxLayout;
    shPapGrupa1 = cilnuLauks(tabPapildusGrupas, "shPapGrupa1");
    shPapGrupa1->setEnabled(false);
    g1->addWidget(shPapGrupa1, 1);
    btPapildgrupa1 = precuPoga(tabPapildusGrupas, g1, "btPapildgrupa1", QStringLiteral("1. grupa"));
    forma->addRow(QStringLiteral("1. papildgrupa :"), g1);
    cmbPapildGrup2 = saite("ISPAPILDGRUP2");
    forma->addRow(QStringLiteral("2. grupa :"),
                  arDzesanu(cmbPapildGrup2, btDelPapildgrupa2, "btDelPapildgrupa2"));
    cmbPapildGrup3 = saite("ISPAPILDGRUP3");
    forma->addRow(QStringLiteral("3.gr./Ražotājs(WWW) :"),
                  arDzesanu(cmbPapildGrup3, btDelPapildgrupa3, "btDelPapildgrupa3"));
    auto* s = new QHBoxLayout;
    shSertifikats = cilnuLauks(tabPapildusGrupas, "shSertifikats");
    shSertifikats->setEnabled(false);
    s->addWidget(shSertifikats, 1);
    btSertifikats = precuPoga(tabPapildusGrupas, s, "btSertifikats", QStringLiteral("Se&rtifikāts"));
    forma->addRow(QStringLiteral("Sertifikāts :"), s);
    auto* p = new QHBoxLayout;
    l->addLayout(p);
    btSavePapGrupas = precuPoga(tabPapildusGrupas, p, "btSavePapGrupas", QStringLiteral("&Saglabāt"));
    p->addStretch(1);
    l->addStretch(1);
    connect(btSertifikats, &QPushButton::clicked, this, [this] { btSertifikatsClick(); });
    connect(btPapildgrupa1, &QPushButton::clicked, this, [this] { btPapildgrupa1Click(); });
    connect(btSavePapGrupas, &QPushButton::clicked, this, [this] { btSavePapGrupasClick(); });
}

// Makes a box write its selected key straight into the open card. Index -1 is ignored, so losing
// the selection never erases a key, and nothing is written while no card is open. Code that moves
// the selection only for display must block the box's signals.
void TPrecesKartesCilnes::kartesSaite(QComboBox* cmb, const char* kolonna) {
    const QString k = QLatin1String(kolonna);
    connect(cmb, &QComboBox::currentIndexChanged, this, [this, cmb, k](int i) {
        if (!w->KarteAtverta || i < 0) return;
        w->Karte.set(k, cmb->itemData(i).toLongLong());
    });
}

// Fills the lookup boxes first and only then selects the card's keys, since findData can find only
// rows that are already loaded. The same table of pairs drives both passes. Every visit runs the
// queries again, so items and clients added elsewhere appear in the boxes.
void TPrecesKartesCilnes::tabPapildusGrupasShow() {
    PrecesKomandasDarbs(w->Sesija, "tabPapildusGrupasShow", [this] {
        db::Connection& c = cilnuDb(w->Sesija);
        const QString preces = QStringLiteral("SELECT ISN, GNOS FROM N_KLPREC WHERE %1 = 'T' ORDER BY GNOS");
        const QString klienti = QStringLiteral("SELECT ISN, GNOS FROM N_KLIENT ORDER BY GNOS");
        const std::pair<QComboBox*, QString> saites[] = {
            {cmbTara, preces.arg(QStringLiteral("TARA"))},
            {cmbKastes, preces.arg(QStringLiteral("TARA"))},
            {cmbPrklient, klienti},
            {cmbLogistika, klienti},
            {cmbLicence, QStringLiteral("SELECT ISN, GNOS FROM N_LICENC ORDER BY GNOS")},
            {cmbDepozitaTara, preces.arg(QStringLiteral("DEPOZITATARA"))},
            {cmbPapildGrup2, QStringLiteral("SELECT ISN, GNOS FROM N_PAPILDGRUP2 ORDER BY GNOS")},
            {cmbPapildGrup3, QStringLiteral("SELECT ISN, GNOS FROM N_PAPILDGRUP3 ORDER BY GNOS")}};
        for (const auto& [cmb, sql] : saites)
            aizpilditSaiti(cmb, c, sql);
        const bool ir = kartePieejama();
        for (const auto& [cmb, sql] : saites) {
            cmb->blockSignals(true);
            // The column name comes from the box's object name. A key missing from the list gives
            // -1 and an empty box; as signals are blocked, the card still holds that key and
            // saving does not lose it.
            cmb->setCurrentIndex(ir ? cmb->findData(w->Karte.v(cmb->objectName()).toInt64()) : -1);
            cmb->blockSignals(false);
        }
        const db::Value d = ir ? w->Karte.v(QStringLiteral("DEPOZITATARADAUDZUMS")) : db::Value();
        shDepozitaDaudz->setText(d.isNull() ? QString() : core::shortestText(d.toDouble()));
        shSertifikats->setText(ir ? KartesSaitesNosaukums(c, QStringLiteral("N_SERTIF"),
                                                          w->Karte.v(QStringLiteral("ISSERTIF1")).toInt64())
                                  : QString());
        shPapGrupa1->setText(ir ? KartesSaitesNosaukums(c, QStringLiteral("N_PAPILDGRUP1"),
                                                        w->Karte.v(QStringLiteral("ISPAPILDGRUP1")).toInt64())
                                : QString());
        // Saving needs an open card and either the right to edit, or the right to create together
        // with an item that is still new. A user who may only create can thus finish a new item
        // but not alter a saved one.
        btSavePapGrupas->setEnabled(ir && (w->TiesLabotZovade || (w->TiesJaunaPrece && w->Karte.jauna)));
    });
}

// Picks the certificate in the general classifier window and shows its name. The choice goes into
// the card only; the database changes when the card is saved.
void TPrecesKartesCilnes::btSertifikatsClick() {
    if (!w->KarteAtverta) return;
    const qint64 bija = w->Karte.v(QStringLiteral("ISSERTIF1")).toInt64();
    const int k = PickKey(Window("Klasifikators"), w, int(bija), QStringLiteral("N_SERTIF"));
    // nothing chosen: the key it was given
    PiemerotKartesIzveli(w->Karte, w->KarteAtverta, QStringLiteral("ISSERTIF1"), k > 0 ? k : bija);
    PrecesKomandasDarbs(w->Sesija, "btSertifikatsClick", [&] {
        shSertifikats->setText(
            KartesSaitesNosaukums(cilnuDb(w->Sesija), QStringLiteral("N_SERTIF"), k > 0 ? k : bija));
    });
}

void TPrecesKartesCilnes::btPapildgrupa1Click() {
    const qint64 bija = w->Karte.v(QStringLiteral("ISPAPILDGRUP1")).toInt64();
    // nothing chosen leaves the key as it was
    if (const int k = PickKey(Window("n_PapildGrup1"), w, int(bija)); k > 0) PiemerotPapildgrupu1(k);
}

// Takes the key as a parameter, so the group can be applied without the picker window. If
// PiemerotKartesIzveli refuses the key, the shown name stays as it was and continues to match the
// card.
void TPrecesKartesCilnes::PiemerotPapildgrupu1(qint64 atslega) {
    if (!PiemerotKartesIzveli(w->Karte, w->KarteAtverta, QStringLiteral("ISPAPILDGRUP1"), atslega)) return;
    PrecesKomandasDarbs(w->Sesija, "btPapildgrupa1Click", [&] {
        shPapGrupa1->setText(
            KartesSaitesNosaukums(cilnuDb(w->Sesija), QStringLiteral("N_PAPILDGRUP1"), atslega));
    });
}

// Writes the whole card and not only this tab's fields. They need no gathering here, because the
// boxes, pickers and quantity field have already put their values into w->Karte.
void TPrecesKartesCilnes::btSavePapGrupasClick() {
    if (!w->KarteAtverta) return;
    PrecesKomandasDarbs(w->Sesija, "btSavePapGrupasClick", [this] { w->SaveInN_KLPREC(); });
}

// ---- minimums

void TPrecesKartesCilnes::veidotMinimumus() {
    tabMinimumi = jaunaCilne("tabMinimumi", QStringLiteral("Minimumi"));
    auto* l = new QHBoxLayout(tabMinimumi);
    grdMinimumi = new QTableWidget(0, 3, tabMinimumi);
    grdMinimumi->setObjectName(QStringLiteral("grdMinimumi"));
    grdMinimumi->setHorizontalHeaderLabels(
        {QStringLiteral("Nodaļa/Noliktava"), QStringLiteral("Minimums"), QStringLiteral("Maksimums")});
    grdMinimumi->resizeColumnsToContents();
    grdMinimumi->installEventFilter(this);
    l->addWidget(grdMinimumi, 2);
    auto* labaPuse = new QVBoxLayout;
    l->addLayout(labaPuse, 1);
    labaPuse->addWidget(new QLabel(QStringLiteral("Nodaļu saraksts :"), tabMinimumi));
    chkAtlasNodalas = new QListWidget(tabMinimumi);
    chkAtlasNodalas->setObjectName(QStringLiteral("chkAtlasNodalas"));
    labaPuse->addWidget(chkAtlasNodalas, 1);
    // Every tick reloads the minimums grid for the new set of departments. The guard silences the
    // same signal while tabMinimumiShow builds the list, when each added row would otherwise start
    // a database read of its own.
    connect(chkAtlasNodalas, &QListWidget::itemChanged, this, [this] {
        if (!m_pildaMinimumus) AtjaunotMinimumus();
    });
    // Saves an edited cell at once, so this grid has no save button. Filling the grid raises the
    // same signal, hence the guard; the name column and rows without an entry in Minimumi are
    // ignored. Column 1 is the minimum and column 2 the maximum.
    connect(grdMinimumi, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* it) {
        if (m_pildaMinimumus || it->column() == 0 || it->row() >= int(Minimumi.size())) return;
        MinimumaRinda& r = Minimumi[size_t(it->row())];
        const QString t = it->text().trimmed();
        const auto v = core::parseNumber(t);
        if (!t.isEmpty() && !v) {
            ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("MinimumsSkaitlis1"),
                                         QStringLiteral("Jābūt skaitlim, nevis \"%1\" !!!"), {t}));
            // Putting the old number back is itself an item change. Without the guard it would run
            // this handler again and save a value the user never entered.
            m_pildaMinimumus = true;
            it->setText(skaitlaTeksts(it->column() == 1 ? r.daudzums : r.maksimums));
            m_pildaMinimumus = false;
            return;
        }
        // MinimumuPrece is 0 when the grid was loaded without a current list row; a number typed
        // then is not saved, as it has no item to belong to.
        if (!w->TiesLabotZovade || MinimumuPrece <= 0) return;
        (it->column() == 1 ? r.daudzums : r.maksimums) = v;
        PrecesKomandasDarbs(w->Sesija, "grdMinimumi", [&] {
            SaglabatMinimumu(cilnuDb(w->Sesija), w->Sesija.LietotajaDati(), MinimumuPrece, r);
        });
    });
    tabMinimumi->setContextMenuPolicy(Qt::ActionsContextMenu);
    IeliktMinimumus = cilnuDarbiba(tabMinimumi, nullptr, "IeliktatmizovadeMinumumusunMaksimumus1",
                                   QStringLiteral("Ielikt atmiņā zovade Minumumus un Maksimumus"));
    KopetMinimumus =
        cilnuDarbiba(tabMinimumi, nullptr, "KopttekoaipreceinoatmiieliktiemMinimumiemunMaksimumiem1",
                     QStringLiteral("Kopēt tekošai precei no atmiņā ieliktiem Minimumiem un Maksimumiem"));
    DzestMinimumusIzv = cilnuDarbiba(tabMinimumi, nullptr, "DzstpreceipiesaisttosMinimumusunMaksimumus1",
                                     QStringLiteral("Dzēst precei piesaistītos Minimumus un Maksimumus"));
    // Only the item's key is remembered. KopetMinimumusClick passes it on as the source, so the
    // user can move to another item between the two commands.
    connect(IeliktMinimumus, &QAction::triggered, this, [this] {
        if (w->KarteAtverta) MinimumuAtminasPrece = w->Karte.isn();
    });
    connect(KopetMinimumus, &QAction::triggered, this, [this] { KopetMinimumusClick(); });
    connect(DzestMinimumusIzv, &QAction::triggered, this, [this] { DzestMinimumusClick(); });
}

// Builds the department list, ticks what was stored in the registry and then loads the grid. The
// order is fixed: AtjaunotMinimumus takes its departments from the ticks on screen, so running it
// earlier would load an empty choice. With no stored value the text stays empty and
// AtzimetMinimumuNodalas decides the ticks from that.
void TPrecesKartesCilnes::tabMinimumiShow() {
    PrecesKomandasDarbs(w->Sesija, "tabMinimumiShow", [this] {
        QString saraksts;
        reg::RegKey r;
        if (r.openKey(minimumuAtslega, false) && r.valueExists(QStringLiteral("Saraksts")))
            saraksts = r.readString(QStringLiteral("Saraksts"));
        MinNodalas = MinimumuNodalas(cilnuDb(w->Sesija));
        const std::vector<bool> atz = AtzimetMinimumuNodalas(MinNodalas, saraksts);
        m_pildaMinimumus = true;
        chkAtlasNodalas->clear();
        for (size_t i = 0; i < MinNodalas.size(); ++i)
            cilnuRinda(chkAtlasNodalas, MinNodalas[i].gnos, MinNodalas[i].isn, atz[i]);
        m_pildaMinimumus = false;
        kartePieejama();
        AtjaunotMinimumus();
    });
}

// Runs when the user switches from the minimums tab to another one, creating the registry key if
// it is not there yet. It reads the ticks from the screen, so it is meant to follow a
// tabMinimumiShow that has filled the list.
void TPrecesKartesCilnes::tabMinimumiExit() {
    try {
        reg::RegKey r;
        if (r.openKey(minimumuAtslega, true))
            r.writeString(QStringLiteral("Saraksts"), AtlasitasMinimumuNodalas());
    } catch (const std::exception&) {
        // the choice is only a convenience: a registry that cannot be written keeps the old one
    }
}

// Relies on chkAtlasNodalas and MinNodalas having the same order, because the ticks are passed as
// a plain list of flags. For example, departments 3, 8 and 12 with flags true, false, true select
// 3 and 12.
QString TPrecesKartesCilnes::AtlasitasMinimumuNodalas() const {
    std::vector<bool> atz;
    for (int i = 0; i < chkAtlasNodalas->count(); ++i)
        atz.push_back(atzimets(chkAtlasNodalas, i));
    return MinimumuNodaluSaraksts(MinNodalas, atz);
}

// Loads the grid for the ticked departments. The item is the current row of the goods list, not
// the open card, and its key is kept in MinimumuPrece so that a later cell edit is saved to the
// item the grid was loaded for, even if the list has moved on.
void TPrecesKartesCilnes::AtjaunotMinimumus() {
    PrecesKomandasDarbs(w->Sesija, "AtjaunotMinimumus", [this] {
        db::DataSet& ds = w->dati.SqlBrowN_KLPREC;
        const qint64 prece = ds.active() && !ds.isEmpty() ? ds.field(u"ISN").asInt64() : 0;
        MinimumuPrece = prece;
        // Minimumi is replaced before the cells are created, and grid row i stands for
        // Minimumi[i]. The cell handler stores edits by that index, so rows must not be added to
        // or removed from the grid alone.
        Minimumi = AtvertMinimumus(cilnuDb(w->Sesija), prece, db::parseKeyList(AtlasitasMinimumuNodalas()));
        m_pildaMinimumus = true;
        grdMinimumi->setRowCount(int(Minimumi.size()));
        for (int i = 0; i < int(Minimumi.size()); ++i) {
            const auto& r = Minimumi[size_t(i)];
            auto* n = new QTableWidgetItem(r.gnos);
            n->setFlags(n->flags() & ~Qt::ItemIsEditable);
            grdMinimumi->setItem(i, 0, n);
            grdMinimumi->setItem(i, 1, new QTableWidgetItem(skaitlaTeksts(r.daudzums)));
            grdMinimumi->setItem(i, 2, new QTableWidgetItem(skaitlaTeksts(r.maksimums)));
        }
        m_pildaMinimumus = false;
    });
}

void TPrecesKartesCilnes::grdMinimumiEnter() {
    const auto [rinda, kol] =
        MinimumuEnterSolis(grdMinimumi->currentRow(), grdMinimumi->currentColumn(), grdMinimumi->rowCount());
    grdMinimumi->setCurrentCell(rinda, kol);
}

// Watches the minimums grid's key presses. Both the main Enter key and the keypad one move the
// cursor as MinimumuEnterSolis dictates, and returning true stops the event, so the table does not
// handle Enter in its own way too.
bool TPrecesKartesCilnes::eventFilter(QObject* o, QEvent* e) {
    if (o == grdMinimumi && e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Return || k == Qt::Key_Enter) {
            grdMinimumiEnter();
            return true;
        }
    }
    return QObject::eventFilter(o, e);
}

// Copies the limits of the remembered item to the card's item. An error text is shown and ends the
// command; otherwise the grid is read again, since it still holds the numbers from before the
// copy.
void TPrecesKartesCilnes::KopetMinimumusClick() {
    if (!w->KarteAtverta || !w->TiesLabotZovade) return;
    PrecesKomandasDarbs(w->Sesija, "KopetMinimumusClick", [this] {
        const QString kluda =
            KopetMinimumusNoAtminas(w->Sesija, cilnuDb(w->Sesija), MinimumuAtminasPrece, w->Karte.isn());
        if (!kluda.isEmpty()) {
            ui::msg().show(kluda);
            return;
        }
        AtjaunotMinimumus();
    });
}

// Deletes the item's minimums and maximums after a question whose preselected answer is No. A new
// item is turned away before the question, as it has not been saved yet.
void TPrecesKartesCilnes::DzestMinimumusClick() {
    if (!w->KarteAtverta || w->Karte.jauna || !w->TiesLabotZovade) return;
    if (ui::msg().ask(
            TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("DzestMinMaxQ1"),
                          QStringLiteral("Vai tiešām vēlaties dzēst minimumus un maksimumus šai precei ?")),
            QString(), ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    PrecesKomandasDarbs(w->Sesija, "DzestMinimumusClick", [this] {
        DzestMinimumus(w->Sesija, cilnuDb(w->Sesija), w->Karte.isn());
        AtjaunotMinimumus();
    });
}

void TPrecesKartesCilnes::IekrsotZovadeBezMinimClick() {
    QAction* a = w->IekrsotZovadeBezMinim;
    // the click has flipped the mark already; switching off keeps the department and its name
    if (!a->isChecked()) {
        w->AtjaunotPrecuSarakstu();
        return;
    }
    // The mark is taken off until a department has been chosen and accepted, so giving up in the
    // picker or being refused leaves the option off. It is set again only as one of the last
    // steps.
    a->setChecked(false);
    const int k = PickKey(Window("NodalasSar"), w, int(w->IsnodalaMinimumi));
    // Cancelling the picker falls back on the department used last: with 5 remembered, a cancel
    // colours by 5 again. With nothing remembered either, the method ends with the mark off.
    const qint64 nodala = k > 0 ? k : w->IsnodalaMinimumi;
    if (nodala <= 0) return;
    PrecesKomandasDarbs(w->Sesija, "IekrsotZovadeBezMinimClick", [&] {
        db::Connection& c = cilnuDb(w->Sesija);
        // The department is checked before anything is stored, so a refused one changes neither
        // IsnodalaMinimumi nor the menu text.
        if (const QString kluda = MinimumuKrasasNodalasKluda(c, nodala); !kluda.isEmpty()) {
            ui::msg().show(kluda);
            return;
        }
        w->IsnodalaMinimumi = nodala;
        a->setText(
            QStringLiteral("Iekrāsot zovade bez minimālā atlikuma (salēnina saraksta attēlošanu) nodaļā : ") +
            KartesSaitesNosaukums(c, QStringLiteral("N_DEPART"), nodala) + QString(27, QLatin1Char(' ')));
        a->setChecked(true);
        w->AtjaunotPrecuSarakstu();
    });
}

// ---- allowed departments and templates

void TPrecesKartesCilnes::veidotNodalas() {
    tabNodalas = jaunaCilne("tabNodalas", QStringLiteral("Nodaļas"));
    auto* l = new QVBoxLayout(tabNodalas);
    auto* saraksti = new QHBoxLayout;
    l->addLayout(saraksti, 1);
    auto* n = new QVBoxLayout;
    saraksti->addLayout(n, 2);
    n->addWidget(new QLabel(QStringLiteral("Atļautās nodaļas :"), tabNodalas));
    chkAtlautasNodalas = new QListWidget(tabNodalas);
    chkAtlautasNodalas->setObjectName(QStringLiteral("chkAtlautasNodalas"));
    SlepjSarakstaAtslegas(chkAtlautasNodalas);
    n->addWidget(chkAtlautasNodalas, 1);
    auto* t = new QVBoxLayout;
    saraksti->addLayout(t, 1);
    t->addWidget(new QLabel(QStringLiteral("3 D aizliegtie nodaļu tipi"), tabNodalas));
    chkTipi = new QListWidget(tabNodalas);
    chkTipi->setObjectName(QStringLiteral("chkTipi"));
    t->addWidget(chkTipi, 1);
    auto* sabloni = new QGroupBox(QStringLiteral("Nodaļu šabloni :"), tabNodalas);
    auto* s = new QHBoxLayout(sabloni);
    cmbNodaluSabloni = new QComboBox(sabloni);
    cmbNodaluSabloni->setObjectName(QStringLiteral("cmbNodaluSabloni"));
    cmbNodaluSabloni->setEditable(true);
    s->addWidget(cmbNodaluSabloni, 1);
    btIezimetNoSablona = precuPoga(sabloni, s, "btIezimetNoSablona", QStringLiteral("Iezīmēt"));
    btSaglabatSablona =
        precuPoga(sabloni, s, "btSaglabatSablona", QStringLiteral("Iezīmētos saglabāt šablonā"));
    btDelSablonu = precuPoga(sabloni, s, "btDelSablonu", QStringLiteral("Dzēst šablonu"));
    l->addWidget(sabloni);
    auto* p = new QHBoxLayout;
    l->addLayout(p);
    btSaveNodalas = precuPoga(tabNodalas, p, "btSaveNodalas", QStringLiteral("&Saglabāt"));
    p->addStretch(1);
    connect(btIezimetNoSablona, &QPushButton::clicked, this, [this] { btIezimetNoSablonaClick(); });
    connect(btSaglabatSablona, &QPushButton::clicked, this, [this] { btSaglabatSablonaClick(); });
    connect(btDelSablonu, &QPushButton::clicked, this, [this] { btDelSablonuClick(); });
    connect(btSaveNodalas, &QPushButton::clicked, this, [this] { btSaveNodalasClick(); });
    // a click on the list also adds the missing minimum rows of the minimums tab's departments
    connect(chkAtlautasNodalas, &QListWidget::itemClicked, this, [this] {
        if (chkAtlasNodalas->count() > 0) AtjaunotMinimumus();
    });
}

// Rebuilds the templates and both tick lists from the card on every visit. Ticks are not written
// to the card as they are made, so those not saved with this tab's button are lost when the user
// leaves and returns. Without an open card both lists are shown with empty selections passed in.
void TPrecesKartesCilnes::tabNodalasShow() {
    PrecesKomandasDarbs(w->Sesija, "tabNodalasShow", [this] {
        NodaluSabloni(*w->Sesija.ZOVADE_DB, cmbNodaluSabloni, SablonuNodalas);
        const bool ir = kartePieejama();
        db::Connection& c = cilnuDb(w->Sesija);
        chkAtlautasNodalas->clear();
        for (const auto& n : AtlautasNodalas(c, ir ? w->Karte.t(QStringLiteral("PRATLAUT_NOD")) : QString()))
            cilnuRinda(chkAtlautasNodalas, SablonaSarakstaTeksts(n.gnos, n.isn), n.isn, n.atzimeta);
        chkTipi->clear();
        // Types are identified by their text, so the key stored with these rows is just 0 and
        // btSaveNodalasClick reads the row's text back.
        for (const auto& t : AizliegtieTipi(c, ir ? w->Karte.t(QStringLiteral("AIZL_TIPS_3D")) : QString()))
            cilnuRinda(chkTipi, t.tips, 0, t.atzimets);
        btSaveNodalas->setEnabled(ir && (w->TiesLabotZovade || (w->TiesJaunaPrece && w->Karte.jauna)));
    });
}

// Collects the ticks of both lists, turns each into its card text and saves the whole card.
// Departments are taken by the key in Qt::UserRole and their name is left empty, because the row
// text is a display form built by SablonaSarakstaTeksts.
void TPrecesKartesCilnes::btSaveNodalasClick() {
    if (!w->KarteAtverta) return;
    std::vector<AtlautaNodala> n;
    for (int i = 0; i < chkAtlautasNodalas->count(); ++i)
        n.push_back({chkAtlautasNodalas->item(i)->data(Qt::UserRole).toLongLong(), QString(),
                     atzimets(chkAtlautasNodalas, i)});
    std::vector<AizliegtsTips> t;
    for (int i = 0; i < chkTipi->count(); ++i)
        t.push_back({chkTipi->item(i)->text(), atzimets(chkTipi, i)});
    // The card has to receive both texts before SaveInN_KLPREC runs, as that call gets no
    // arguments and works from the card.
    w->Karte.set(QStringLiteral("PRATLAUT_NOD"), AtlautoNodaluTeksts(n));
    w->Karte.set(QStringLiteral("AIZL_TIPS_3D"), AizliegtoTipuTeksts(t));
    PrecesKomandasDarbs(w->Sesija, "btSaveNodalasClick", [this] { w->SaveInN_KLPREC(); });
}

// Saves the current ticks under the name in the editable box, which may be typed or picked. A
// refused name returns the focus to the box. The templates are reloaded afterwards so that the box
// and SablonuNodalas contain the new one at matching positions.
void TPrecesKartesCilnes::btSaglabatSablonaClick() {
    const QString nosaukums = cmbNodaluSabloni->currentText();
    if (const QString k = SablonaSaglabasanasKluda(nosaukums); !k.isEmpty()) {
        ui::msg().show(k);
        cmbNodaluSabloni->setFocus();
        return;
    }
    PrecesKomandasDarbs(w->Sesija, "btSaglabatSablonaClick", [&] {
        NodaluSabloniSaglabat(*w->Sesija.ZOVADE_DB, nosaukums, chkAtlautasNodalas);
        NodaluSabloni(*w->Sesija.ZOVADE_DB, cmbNodaluSabloni, SablonuNodalas);
    });
}

// Finds the template's departments by the box's current index, so SablonuNodalas must keep the
// order of the box entries. The range check covers an empty box. Only the ticks on screen change;
// the item is not saved until btSaveNodalasClick.
void TPrecesKartesCilnes::btIezimetNoSablonaClick() {
    const int i = cmbNodaluSabloni->currentIndex();
    if (i < 0 || i >= SablonuNodalas.size()) return;
    IezimetNoSablona(chkAtlautasNodalas, SablonuNodalas.at(i));
}

// Deletes by the name in the box, then reloads the box and SablonuNodalas together. Removing only
// the box entry would shift the positions, and later templates would tick another template's
// departments.
void TPrecesKartesCilnes::btDelSablonuClick() {
    const QString nosaukums = cmbNodaluSabloni->currentText();
    if (const QString k = SablonaDzesanasKluda(nosaukums); !k.isEmpty()) {
        ui::msg().show(k);
        return;
    }
    PrecesKomandasDarbs(w->Sesija, "btDelSablonuClick", [&] {
        NodaluSablonsDzest(*w->Sesija.ZOVADE_DB, nosaukums);
        NodaluSabloni(*w->Sesija.ZOVADE_DB, cmbNodaluSabloni, SablonuNodalas);
    });
}

// ---- assortment

void TPrecesKartesCilnes::veidotSortimentu() {
    tabSortiments = jaunaCilne("tabSortiments", QStringLiteral("Sortiments"));
    auto* l = new QHBoxLayout(tabSortiments);
    auto* kastes = new QGridLayout;
    l->addLayout(kastes, 1);
    // All boxes are created once and hidden; IeladetSortimentu later gives them text, state and
    // visibility. They fill columns of eight from top to bottom: index 10 lands in row 10 % 8 = 2
    // of column 10 / 8 = 1.
    for (int i = 0; i < SortimentaKastes; ++i) {
        chkSortim[i] = new QCheckBox(tabSortiments);
        chkSortim[i]->setObjectName(QStringLiteral("chkSortim_%1").arg(i + 1));
        chkSortim[i]->hide();
        kastes->addWidget(chkSortim[i], i % 8, i / 8);
    }
    // the boxes stay at the top however few are shown
    kastes->setRowStretch(8, 1);
    auto* opc = new QVBoxLayout;
    l->addLayout(opc, 1);
    const auto saraksts = [&](QListWidget*& s, const char* vards, const QString& virsraksts) {
        auto* g = new QGroupBox(virsraksts, tabSortiments);
        auto* gl = new QVBoxLayout(g);
        s = new QListWidget(g);
        s->setObjectName(QLatin1String(vards));
        gl->addWidget(s);
        opc->addWidget(g, 1);
    };
    saraksts(chkSortimNodalasI, "chkSortimNodalasI", QStringLiteral("Izvēles (I) nodaļas"));
    saraksts(chkSortimNodalasP, "chkSortimNodalasP", QStringLiteral("Izvēles (P) nodaļas"));
    auto* dati = new QVBoxLayout;
    l->addLayout(dati, 1);
    auto* forma = new QFormLayout;
    dati->addLayout(forma);
    const QString virsraksti[4] = {QStringLiteral("1. Akcijas veids"), QStringLiteral("2. Akcijas veids"),
                                   QStringLiteral("Standarta piegādes veids"),
                                   QStringLiteral("Faktiskais piegādes veids")};
    for (int i = 0; i < 4; ++i) {
        SortimentaLauki[i] = new QComboBox(tabSortiments);
        SortimentaLauki[i]->setObjectName(QLatin1String(sortimentaKolonnas[i]));
        SortimentaLauki[i]->setEditable(true);
        forma->addRow(virsraksti[i], SortimentaLauki[i]);
        // Typing or picking goes straight into the card. The guard, shared with the minimums tab,
        // is held while IeladetSortimentu fills these controls, so that loading does not count as
        // an edit.
        connect(SortimentaLauki[i], &QComboBox::currentTextChanged, this, [this, i](const QString& t) {
            if (w->KarteAtverta && !m_pildaMinimumus) w->Karte.set(QLatin1String(sortimentaKolonnas[i]), t);
        });
    }
    IEKSLOGISTS_FLAG = new QCheckBox(
        QStringLiteral("Pasūtījumu grafikā piegādātājs=Iekšējais loģistikas nodrošinātājs"), tabSortiments);
    IEKSLOGISTS_FLAG->setObjectName(QStringLiteral("IEKSLOGISTS_FLAG"));
    dati->addWidget(IEKSLOGISTS_FLAG);
    connect(IEKSLOGISTS_FLAG, &QCheckBox::toggled, this, [this](bool ir) {
        if (w->KarteAtverta && !m_pildaMinimumus)
            w->Karte.set(QStringLiteral("IEKSLOGISTS_FLAG"), ir ? 1 : 0);
    });
    auto* koment = new QGroupBox(QStringLiteral("Sortimenta komentārs"), tabSortiments);
    auto* kl = new QVBoxLayout(koment);
    SORTIM_KOMENT = new QPlainTextEdit(koment);
    SORTIM_KOMENT->setObjectName(QStringLiteral("SORTIM_KOMENT"));
    kl->addWidget(SORTIM_KOMENT);
    dati->addWidget(koment, 1);
    // The comment is written to the card on every change of the text, so no step is needed at
    // saving time to fetch it.
    connect(SORTIM_KOMENT, &QPlainTextEdit::textChanged, this, [this] {
        if (w->KarteAtverta && !m_pildaMinimumus)
            w->Karte.set(QStringLiteral("SORTIM_KOMENT"), SORTIM_KOMENT->toPlainText());
    });
    btSaveSortiments = new QPushButton(QStringLiteral("&Saglabāt"), tabSortiments);
    btSaveSortiments->setObjectName(QStringLiteral("btSaveSortiments"));
    btSaveSortiments->setAutoDefault(false);
    dati->addWidget(btSaveSortiments);
    connect(btSaveSortiments, &QPushButton::clicked, this, [this] { btSaveSortimentsClick(); });
}

void TPrecesKartesCilnes::tabSortimentsShow() {
    kartePieejama();
    IeladetSortimentu();
}

void TPrecesKartesCilnes::IeladetSortimentu() {
    PrecesKomandasDarbs(w->Sesija, "IeladetSortimentu", [this] {
        // Uses whatever card is open without preparing one itself; tabSortimentsShow does that
        // first. With no card an empty default state is loaded, which clears the tab.
        const bool ir = w->KarteAtverta;
        // The :: selects the free function of the same name; inside the class the plain name would
        // mean this method.
        Sortiments = ir ? ::IeladetSortimentu(cilnuDb(w->Sesija), w->Karte.isn(),
                                              w->Karte.v(QStringLiteral("ISPRGRUPA")).toInt64())
                        : SortimentaStavoklis{};
        m_pildaMinimumus = true;
        for (int i = 0; i < SortimentaKastes; ++i) {
            const auto& k = Sortiments.veidi.kastes[size_t(i)];
            chkSortim[i]->setText(k.veids);
            chkSortim[i]->setToolTip(k.hint);
            chkSortim[i]->setVisible(k.redzama);
            chkSortim[i]->setEnabled(k.ieslegta);
            chkSortim[i]->setChecked(k.atzimeta);
        }
        chkSortimNodalasI->clear();
        chkSortimNodalasP->clear();
        for (const auto& n : Sortiments.nodalas) {
            cilnuRinda(chkSortimNodalasI, n.gnos, n.isn, n.I);
            cilnuRinda(chkSortimNodalasP, n.gnos, n.isn, n.P);
        }
        for (int i = 0; i < 4; ++i) {
            // The guard is vital here. Clearing the box and adding suggestions changes its text,
            // and an unguarded handler would write that text into the card before the next lines
            // read the saved value from it. The saved value is then set as text, so it shows even
            // when it is not among the suggestions.
            SortimentaLauki[i]->clear();
            SortimentaLauki[i]->addItems(Sortiments.ieteikumi[size_t(i)]);
            SortimentaLauki[i]->setCurrentText(ir ? w->Karte.t(QLatin1String(sortimentaKolonnas[i]))
                                                  : QString());
        }
        IEKSLOGISTS_FLAG->setChecked(ir && w->Karte.v(QStringLiteral("IEKSLOGISTS_FLAG")).toInt() == 1);
        SORTIM_KOMENT->setPlainText(ir ? w->Karte.t(QStringLiteral("SORTIM_KOMENT")) : QString());
        m_pildaMinimumus = false;
        // A new item cannot save its assortment yet, because btSaveSortimentsClick writes it under
        // the item's key. The button becomes available on a later visit, once the item is saved.
        btSaveSortiments->setEnabled(ir && !w->Karte.jauna && w->TiesLabotZovade);
    });
}

// Copies the ticks back into the loaded Sortiments state and saves that, then the card. Starting
// from the loaded state matters: the fields not shown as ticks are passed back unchanged. Hidden
// boxes are read too and carry the ticks they were loaded with.
void TPrecesKartesCilnes::btSaveSortimentsClick() {
    if (!w->KarteAtverta || w->Karte.jauna) return;
    PrecesKomandasDarbs(w->Sesija, "btSaveSortimentsClick", [this] {
        for (int i = 0; i < SortimentaKastes; ++i)
            Sortiments.veidi.kastes[size_t(i)].atzimeta = chkSortim[i]->isChecked();
        // Both lists were filled from Sortiments.nodalas in one loop, so one index addresses the
        // same department in the vector and in each list.
        for (int i = 0; i < int(Sortiments.nodalas.size()); ++i) {
            Sortiments.nodalas[size_t(i)].I = atzimets(chkSortimNodalasI, i);
            Sortiments.nodalas[size_t(i)].P = atzimets(chkSortimNodalasP, i);
        }
        SaglabatSortimentu(cilnuDb(w->Sesija), w->Sesija.LietotajaDati(), w->Karte.isn(),
                           w->Karte.v(QStringLiteral("ISPRGRUPA")).toInt64(), Sortiments);
        w->SaveInN_KLPREC();
    });
}

// Loads the assortment state for the item's new group and saves it under that group. With an
// original group of 12, a call with 12 does nothing, while 15 loads and stores the state for 15.
// No PrecesKomandasDarbs wraps this, so a database error goes to the caller.
void TPrecesKartesCilnes::SortimentsJaunaiGrupai(qint64 grupa) {
    if (!w->KarteAtverta || w->Karte.jauna || grupa <= 0 || grupa == w->SakotnejaGrupa) return;
    db::Connection& c = cilnuDb(w->Sesija);
    SaglabatSortimentu(c, w->Sesija.LietotajaDati(), w->Karte.isn(), grupa,
                       ::IeladetSortimentu(c, w->Karte.isn(), grupa));
}

// ---- small commands

void TPrecesKartesCilnes::veidotKomandas() {
    auto* izvelne = qobject_cast<QMenuBar*>(w->layout()->menuBar());
    // The key commands are added to the window's existing menu, found by its exact title. If no
    // menu has that title, taust stays null and cilnuDarbiba attaches the actions to the window
    // itself, so their shortcuts still have a place to live.
    QMenu* taust = nullptr;
    for (QAction* a : izvelne->actions())
        if (a->menu() && a->text() == QLatin1String("Taustiņi")) taust = a->menu();
    Nkoaisieraksts1 = cilnuDarbiba(w, taust, "Nkoaisieraksts1", QStringLiteral("Nākošais ieraksts"));
    Nkoaisieraksts1->setShortcut(Qt::CTRL | Qt::Key_N);
    Iepriekjaisieraksts1 =
        cilnuDarbiba(w, taust, "Iepriekjaisieraksts1", QStringLiteral("Iepriekšējais ieraksts"));
    Iepriekjaisieraksts1->setShortcut(Qt::CTRL | Qt::Key_P);
    Piecenojumainformcija1 =
        cilnuDarbiba(w, taust, "Piecenojumainformcija1", QStringLiteral("Piecenojuma informācija"));
    Piecenojumainformcija1->setShortcut(Qt::CTRL | Qt::Key_I);
    connect(Piecenojumainformcija1, &QAction::triggered, w, [this] { RaditPiecenojumaInfo(w); });
    connect(Nkoaisieraksts1, &QAction::triggered, this, [this] { Nkoaisieraksts1Click(); });
    connect(Iepriekjaisieraksts1, &QAction::triggered, this, [this] { Iepriekjaisieraksts1Click(); });

    QMenu* atsk = izvelne->addMenu(QStringLiteral("Atskaites"));
    const char* const atskVardi[5] = {"Preusarakstsarpiegdtjiemuncenm1", "PreusarakstsbezKNkodiem1",
                                      "PreusarakstsbezKNkodiemtikainorzemjupiegdtja1", "Tarassaraksts1",
                                      "Sveramszovade1"};
    const QString atskTeksti[5] = {
        QStringLiteral(
            "Preču saraksts ar piegādātājiem un cenām (tikai zovade ar pazīmi POSā nedot atlaidi)"),
        QStringLiteral("Preču saraksts bez KN kodiem"),
        QStringLiteral("Preču saraksts bez KN kodiem tikai no ārzemju piegādātāja"),
        QStringLiteral("Taras saraksts"), QStringLiteral("Sveramās zovade")};
    // the report forms and the mode each menu item sets
    const struct {
        DrukasFormasVards forma;
        const char* rezims;
        QVariant vertiba;
    } atskFormas[5] = {{DrukasFormasVards("PrKlasifPrecuSaraksts"), nullptr, {}},
                       {DrukasFormasVards("PrKlasifZovadeBezKN"), "TikaiArzemju", false},
                       {DrukasFormasVards("PrKlasifZovadeBezKN"), "TikaiArzemju", true},
                       {DrukasFormasVards("PrKlasifTara"), "Rezims", 1},
                       {DrukasFormasVards("PrKlasifTara"), "Rezims", 2}};
    for (int i = 0; i < 5; ++i) {
        Atskaites[i] = cilnuDarbiba(w, atsk, atskVardi[i], atskTeksti[i]);
        const auto& a = atskFormas[i];
        // The entry is captured by value because atskFormas is a local array that is gone when the
        // menu item is used. The mode names in it are string literals, so the copied pointers
        // remain valid.
        connect(Atskaites[i], &QAction::triggered, w,
                [this, a] { AtvertKlasifAtskaiti(w, w->Sesija, a.forma, a.rezims, a.vertiba); });
    }
    QMenu* imports = izvelne->addMenu(QStringLiteral("Datu imports/eksports"));
    SpecCenuImports = cilnuDarbiba(w, imports, "SpecilocenuimportsnoXLSXfailaarnodamkolonns1",
                                   QStringLiteral("Speciālo cenu imports no XLSX faila ar nodaļām kolonnās"));
    connect(SpecCenuImports, &QAction::triggered, this, [this] { SpecCenuImportsClick(); });
    PievienotPrecuImportus(w, imports);
    QMenu* sort = izvelne->addMenu(QStringLiteral("Sortimenta vadība"));
    Sortimentareis1 = cilnuDarbiba(w, sort, "Sortimentareis1", QStringLiteral("Sortimenta režģis"));
    Sortimentavide1 = cilnuDarbiba(w, sort, "Sortimentavide1", QStringLiteral("Sortimenta vide"));
    connect(Sortimentareis1, &QAction::triggered, w,
            [this] { GetSortimentaRezgis(w, w->Sesija)->showNonModal(); });
    connect(Sortimentavide1, &QAction::triggered, w,
            [this] { GetSortimentaVide(w, w->Sesija)->showNonModal(); });

    btParrekinatPecAlgoritma = new QPushButton(QStringLiteral("Pārrēķināt pārdošanas cenas"), w->tabCenas);
    btParrekinatPecAlgoritma->setObjectName(QStringLiteral("btParrekinatPecAlgoritma"));
    btParrekinatPecAlgoritma->setAutoDefault(false);
    // under the price tab's save, before its column's closing stretch
    w->CenuKomandas->insertWidget(w->CenuKomandas->indexOf(w->btSaveCenas) + 1, btParrekinatPecAlgoritma);
    connect(btParrekinatPecAlgoritma, &QPushButton::clicked, this,
            [this] { btParrekinatPecAlgoritmaClick(); });
    // rights are read when the window is shown
    connect(w->Lappuses, &QTabWidget::currentChanged, this, [this] {
        SpecCenuImports->setEnabled(IrTiesibas(w->Sesija, QStringLiteral("57"), 1));
        btParrekinatPecAlgoritma->setEnabled(w->TiesCenuAlgoritmi);
    });
    SpecCenuImports->setEnabled(IrTiesibas(w->Sesija, QStringLiteral("57"), 1));
}

// Steps to the next row but never beyond the last one: in a list of 10 rows, row 9 gives 9 + 1 >=
// 10 and the command does nothing. A closed or empty list is left alone as well.
void TPrecesKartesCilnes::Nkoaisieraksts1Click() {
    db::DataSet& ds = w->dati.SqlBrowN_KLPREC;
    if (!ds.active() || ds.isEmpty() || ds.row() + 1 >= ds.count()) return;
    ds.next();
}

// Mirror of Nkoaisieraksts1Click: row 0 is the first one, and the cursor stays there.
void TPrecesKartesCilnes::Iepriekjaisieraksts1Click() {
    db::DataSet& ds = w->dati.SqlBrowN_KLPREC;
    if (!ds.active() || ds.isEmpty() || ds.row() <= 0) return;
    ds.prior();
}

// Stores the colouring choice and repaints the list. The refresh stands outside the try block on
// purpose: when storing fails with core::Error, the user sees the message and the list still
// follows the mark as it now stands.
void TPrecesKartesCilnes::Iekrsotzovadezemminimlatlikuma1Click() {
    try {
        SaglabatIekrasotLimitu(cilnuDb(w->Sesija), w->IekrasotZemMinimuma->isChecked());
    } catch (const core::Error& e) {
        // the mark stays as the user set it
        ui::msg().show(e.message());
    }
    w->AtjaunotPrecuSarakstu();
}

void TPrecesKartesCilnes::btParrekinatPecAlgoritmaClick() {
    PrecesKomandasDarbs(w->Sesija, "btParrekinatPecAlgoritmaClick", [this] {
        // A false result ends the command without the closing message or a reload of the card, so
        // "recalculated" is reported only after a successful run.
        if (!ParrekinatTekosoPreci || !ParrekinatTekosoPreci()) return;
        // the card shows the new prices
        w->KarteAtverta = false;
        w->Lappuses->setCurrentWidget(w->tabCenas);
        w->SagatavotZovadeKarti();
        ui::msg().show(TranslateLine(QStringLiteral("CenasDati"),
                                     QStringLiteral("btParrekinatPecAlgoritmaClick1"),
                                     QStringLiteral("Cenas pārrēķinātas !!!")));
    });
}
