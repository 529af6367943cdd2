/*
 * Lets the user mark what a report should cover, on tabs with trees and grids, and turns the marks
 * into the report's conditions. Showing a tab runs LapaParadita, which loads its lists on demand;
 * marks then come from the mouse, menus, search boxes or calling code. PielietotAtlases, also run
 * on closing, has the Where method of each visible page gather the marked rows and pass them to
 * the matching Nosacijumi method. Grid marks are row numbers, so code that reloads a list clears
 * its marks too. MasveidaIezimesana mutes the requery of the extra goods groups while many nodes
 * change at once.
 */
#include "dialogs/AtlaseAtskForm.h"

#include "common/data/Atlase.h"
#include "common/data/Kludas.h"
#include "common/data/Valodas.h"
#include "common/logi/AtlasesSaraksti.h"
#include "common/logi/Izskats.h"
#include "common/logi/TreeN_PRGRUP.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/AtlasesTaustini.h"
#include "platform/core/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include <QAction>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

namespace {

bool atlasesEnter(const QKeyEvent* e) {
    return AtlasesTaustini::enter(e);
}

// Adds the node before its children, so the list comes out in the order the tree shows when fully
// expanded. Searches that take the first match rely on this order.
void atlasesKokaMezgli(QTreeWidgetItem* m, std::vector<QTreeWidgetItem*>& visi) {
    visi.push_back(m);
    for (int i = 0; i < m->childCount(); ++i)
        atlasesKokaMezgli(m->child(i), visi);
}

// Every node top to bottom, collapsed children included.
std::vector<QTreeWidgetItem*> atlasesVisiMezgli(const QTreeWidget* koks) {
    std::vector<QTreeWidgetItem*> visi;
    for (int i = 0; i < koks->topLevelItemCount(); ++i)
        atlasesKokaMezgli(koks->topLevelItem(i), visi);
    return visi;
}

// Extended selection lets several nodes be marked with Ctrl or Shift; the selected nodes are the
// marks that kokaIzvele reads later.
QTreeWidget* atlasesKoks(QWidget* lapa, const QString& nosaukums) {
    auto* t = new QTreeWidget(lapa);
    t->setObjectName(nosaukums);
    t->setHeaderHidden(true);
    t->setSelectionMode(QAbstractItemView::ExtendedSelection);
    return t;
}

// Prepares the grid and its data set but reads nothing: the set is opened later through atvertDs,
// which also gives it a connection. The statement must return ISN, because it is the key here and
// rezgaIzvele reads it together with GNOS.
ui::Grid* atlasesRezgis(QWidget* lapa, const QString& nosaukums, db::DataSet& ds, const QString& sql,
                        std::vector<ui::ColumnSpec> kolonnas) {
    ds.setSelectSql(sql);
    ds.setKeyField(QStringLiteral("ISN"));
    auto* g = new ui::Grid(lapa, nosaukums);
    g->bind(ds);
    g->setColumns(std::move(kolonnas));
    g->setMultiMark(true);
    return g;
}

QLineEdit* atlasesLauks(QWidget* lapa, const QString& nosaukums) {
    auto* l = new QLineEdit(lapa);
    l->setObjectName(nosaukums);
    return l;
}

QPushButton* atlasesPoga(QWidget* lapa, const QString& nosaukums, const QString& teksts) {
    auto* b = new QPushButton(teksts, lapa);
    b->setObjectName(nosaukums);
    return b;
}

QWidget* atlasesLapa(QTabWidget* lappuses, const QString& nosaukums, const QString& virsraksts) {
    auto* w = new QWidget(lappuses);
    w->setObjectName(nosaukums);
    lappuses->addTab(w, virsraksts);
    return w;
}

// The tree owns both actions and is also the context of the connections, so menu and handlers go
// away with it.
void atlasesIzvelne(QTreeWidget* koks, const QString& pakartotie, const QString& visi,
                    std::function<void()> pakartotieDarbs, std::function<void()> visiDarbs) {
    koks->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* a1 = new QAction(pakartotie, koks);
    auto* a2 = new QAction(visi, koks);
    QObject::connect(a1, &QAction::triggered, koks, std::move(pakartotieDarbs));
    QObject::connect(a2, &QAction::triggered, koks, std::move(visiDarbs));
    koks->addAction(a1);
    koks->addAction(a2);
}

} // namespace

// Builds the whole window without touching the database. The connection is kept as a pointer, so
// it must stay alive until IestatitSesiju gives another one.
TAtlaseAtsk::TAtlaseAtsk(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs)
    : ui::Form(owner, QStringLiteral("AtlaseAtsk")), m_c(&c), m_lietotajs(lietotajs) {
    setWindowTitle(QStringLiteral("Atlases/Kārtošanas izteiksme"));
    // 99 % of the designed size
    resize(QSize(1008, 729) * 99 / 100);
    auto* galvenais = new QVBoxLayout(this);
    Lappuses = new QTabWidget(this);
    Lappuses->setObjectName(QStringLiteral("Lappuses"));
    galvenais->addWidget(Lappuses);

    LppKartosana = atlasesLapa(Lappuses, QStringLiteral("LppKartosana"), QStringLiteral("&Kārtošana"));
    Kartosana = new ui::RadioGroup(
        LppKartosana, QStringLiteral("Kartosana"), QStringLiteral("Atskaites sakārtošana :"),
        {QStringLiteral("Pēc zovade artikula"), QStringLiteral("Pēc zovade nosaukuma"),
         QStringLiteral("Pēc preču grupas"), QStringLiteral("Pēc klienta nosaukuma"),
         QStringLiteral("Pēc piecenojuma (ja atskaitē paredzēts)")});
    Kartosana->setItemIndex(0);
    (new QVBoxLayout(LppKartosana))->addWidget(Kartosana);

    // departments
    Nodalas = atlasesLapa(Lappuses, QStringLiteral("Nodalas"), QStringLiteral("&Nodaļas"));
    shNodalas = atlasesLauks(Nodalas, QStringLiteral("shNodalas"));
    chkNeradit3D = new QCheckBox(QStringLiteral("Nerādīt 3 D vietas"), Nodalas);
    chkNeradit3D->setObjectName(QStringLiteral("chkNeradit3D"));
    // Checked means the tree is loaded with ar3D false, since IeladetNodaluKoku passes the
    // opposite of this box.
    chkNeradit3D->setChecked(true);
    treeNodalas = atlasesKoks(Nodalas, QStringLiteral("treeNodalas"));
    {
        auto* l = new QVBoxLayout(Nodalas);
        auto* r = new QHBoxLayout;
        r->addWidget(shNodalas);
        r->addWidget(chkNeradit3D);
        l->addLayout(r);
        l->addWidget(treeNodalas);
    }
    atlasesIzvelne(
        treeNodalas, QStringLiteral("Iezīmēt pakārtotās nodaļas (turot CTRL taustiņu)"),
        QStringLiteral("Iezīmēt visas nodaļas (turot CTRL taustiņu)"),
        [this] { IezimetPakartotos(treeNodalas); }, [this] { IezimetVisus(treeNodalas); });
    // clicked comes from the user and not from setChecked, so setting the box in code does not
    // reload the tree.
    connect(chkNeradit3D, &QCheckBox::clicked, this, [this] { chkNeradit3DClick(); });

    // goods groups and the three extra groupings
    PrecuGrupas = atlasesLapa(Lappuses, QStringLiteral("PrecuGrupas"), QStringLiteral("Preču &grupas"));
    shPrGrupas = atlasesLauks(PrecuGrupas, QStringLiteral("shPrGrupas"));
    treePrecuGrupas = atlasesKoks(PrecuGrupas, QStringLiteral("treePrecuGrupas"));
    treePapildGrupa1 = atlasesKoks(PrecuGrupas, QStringLiteral("treePapildGrupa1"));
    // Until a goods group is marked, this grid and the next list their whole tables;
    // PrepPrGrupasGrid replaces both statements when the marks change.
    grdPapildGrup2 = atlasesRezgis(PrecuGrupas, QStringLiteral("grdPapildGrup2"), qPapildGrup2,
                                   QStringLiteral("SELECT ISN, GNOS FROM N_PAPILDGRUP2 ORDER BY GNOS"),
                                   {{QStringLiteral("GNOS"), QStringLiteral("2. Papildus preču grupa")}});
    grdPapildGrup3 = atlasesRezgis(PrecuGrupas, QStringLiteral("grdPapildGrup3"), qPapildGrup3,
                                   QStringLiteral("SELECT ISN, GNOS FROM N_PAPILDGRUP3 ORDER BY GNOS"),
                                   {{QStringLiteral("GNOS"), QStringLiteral("3. Papildus preču grupa")}});
    {
        auto* l = new QHBoxLayout(PrecuGrupas);
        auto* k = new QVBoxLayout;
        k->addWidget(shPrGrupas);
        k->addWidget(treePrecuGrupas);
        l->addLayout(k, 2);
        l->addWidget(treePapildGrupa1, 1);
        l->addWidget(grdPapildGrup2, 1);
        l->addWidget(grdPapildGrup3, 1);
    }
    // Selecting nodes one by one emits itemSelectionChanged for each, and each would requery both
    // extra group grids; with 300 groups that is 300 rounds of queries. The flag makes
    // PrepPrGrupasGrid return at once. The earlier value is put back rather than false, so a call
    // made inside another bulk marking does not end the muting too soon.
    const auto prGrupuDarbs = [this](QTreeWidget* t, bool visi) {
        const bool bija = MasveidaIezimesana;
        MasveidaIezimesana = true;
        visi ? IezimetVisus(t) : IezimetPakartotos(t);
        MasveidaIezimesana = bija;
    };
    atlasesIzvelne(
        treePrecuGrupas, QStringLiteral("Iezīmēt apakšgrupas (turot CTRL taustiņu)"),
        QStringLiteral("Iezīmēt visas preču grupas (turot CTRL taustiņu)"),
        [this, prGrupuDarbs] { prGrupuDarbs(treePrecuGrupas, false); },
        [this, prGrupuDarbs] { prGrupuDarbs(treePrecuGrupas, true); });
    atlasesIzvelne(
        treePapildGrupa1, QStringLiteral("Iezīmēt apakšgrupas (turot CTRL taustiņu)"),
        QStringLiteral("Iezīmēt visas preču grupas (turot CTRL taustiņu)"),
        [this] { IezimetPakartotos(treePapildGrupa1); }, [this] { IezimetVisus(treePapildGrupa1); });
    // Connected on both trees, so a change in either one closes and reopens the extra group grids
    // and clears their marks.
    connect(treePrecuGrupas, &QTreeWidget::itemSelectionChanged, this, [this] { PrepPrGrupasGrid(); });
    connect(treePapildGrupa1, &QTreeWidget::itemSelectionChanged, this, [this] { PrepPrGrupasGrid(); });

    // clients
    Klienti = atlasesLapa(Lappuses, QStringLiteral("Klienti"), QStringLiteral("Klie&nti"));
    shKlienti = atlasesLauks(Klienti, QStringLiteral("shKlienti"));
    // This statement has no user restriction. atvertKlientus writes the real one before the list
    // is opened, so open this list through that method and not through atvertSarakstu.
    grdKlienti =
        atlasesRezgis(Klienti, QStringLiteral("grdKlienti"), qKlienti,
                      QStringLiteral("SELECT ISN, GNOS, ADRESE2, REGNR, PVNKODS, E_KLIENTS FROM N_KLIENT "
                                     "ORDER BY GNOS"),
                      {{QStringLiteral("GNOS"), QStringLiteral("Klientu saraksts")},
                       {QStringLiteral("ADRESE2"), QStringLiteral("Tirdzniecības vietas adrese")}});
    auto* btKlientiReverss =
        atlasesPoga(Klienti, QStringLiteral("btKlientiReverss"), QStringLiteral("Reverss"));
    auto* btE_Klienti =
        atlasesPoga(Klienti, QStringLiteral("btE_Klienti"), QStringLiteral("Iezīmēt E-klientus"));
    shKlientKontekst = atlasesLauks(Klienti, QStringLiteral("shKlientKontekst"));
    spTurpinMeklKlienti = atlasesPoga(Klienti, QStringLiteral("spTurpinMeklKlienti"), QStringLiteral(">>"));
    // Stays off until a context search has found something to step through.
    spTurpinMeklKlienti->setEnabled(false);
    {
        auto* l = new QVBoxLayout(Klienti);
        auto* r = new QHBoxLayout;
        r->addWidget(shKlienti);
        r->addWidget(new QLabel(QStringLiteral("Pēc konteksta"), Klienti));
        r->addWidget(shKlientKontekst);
        r->addWidget(spTurpinMeklKlienti);
        r->addWidget(btKlientiReverss);
        r->addWidget(btE_Klienti);
        l->addLayout(r);
        l->addWidget(grdKlienti);
    }
    connect(btKlientiReverss, &QPushButton::clicked, this, [this] { MakeReverss(grdKlienti); });
    connect(btE_Klienti, &QPushButton::clicked, this, [this] { btE_KlientiClick(); });

    // structural units
    tabKlStrukturv =
        atlasesLapa(Lappuses, QStringLiteral("tabKlStrukturv"), QStringLiteral("Klientu strutūrvienības"));
    shKlStrukturv = atlasesLauks(tabKlStrukturv, QStringLiteral("shKlStrukturv"));
    // No statement is given here, because it depends on the typed filter and on the user;
    // IeladetStrukturvienibas composes it before each opening.
    grdKlStrukturv = atlasesRezgis(tabKlStrukturv, QStringLiteral("grdKlStrukturv"), qKlStrukturv, QString(),
                                   {{QStringLiteral("KLIENTS"), QStringLiteral("Klients")},
                                    {QStringLiteral("GNOS"), QStringLiteral("Struktūrvienība")}});
    auto* btKlStruturvReverss =
        atlasesPoga(tabKlStrukturv, QStringLiteral("btKlStruturvReverss"), QStringLiteral("Reverss"));
    {
        auto* l = new QVBoxLayout(tabKlStrukturv);
        auto* r = new QHBoxLayout;
        r->addWidget(shKlStrukturv);
        r->addWidget(btKlStruturvReverss);
        l->addLayout(r);
        l->addWidget(grdKlStrukturv);
    }
    connect(btKlStruturvReverss, &QPushButton::clicked, this, [this] { MakeReverss(grdKlStrukturv); });

    // client groups
    KlientuGrupas = atlasesLapa(Lappuses, QStringLiteral("KlientuGrupas"), QStringLiteral("K&lientu grupas"));
    shKlGrupas = atlasesLauks(KlientuGrupas, QStringLiteral("shKlGrupas"));
    grdKlGrupas = atlasesRezgis(KlientuGrupas, QStringLiteral("grdKlGrupas"), qKlGrupas,
                                QStringLiteral("SELECT ISN, GNOS FROM N_KLGRUP ORDER BY GNOS"),
                                {{QStringLiteral("GNOS"), QStringLiteral("Klientu grupu saraksts")}});
    auto* KlGrupasReverss =
        atlasesPoga(KlientuGrupas, QStringLiteral("KlGrupasReverss"), QStringLiteral("Reverss"));
    {
        auto* l = new QVBoxLayout(KlientuGrupas);
        auto* r = new QHBoxLayout;
        r->addWidget(shKlGrupas);
        r->addWidget(KlGrupasReverss);
        l->addLayout(r);
        l->addWidget(grdKlGrupas);
    }
    connect(KlGrupasReverss, &QPushButton::clicked, this, [this] { MakeReverss(grdKlGrupas); });
    grdKlGrupas->setContextMenuPolicy(Qt::ActionsContextMenu);
    {
        auto* a = new QAction(QStringLiteral("Iezīmēt apakšgrupas"), grdKlGrupas);
        a->setObjectName(QStringLiteral("MenuItem1"));
        // The parent is the current row of the grid, not the marked rows. An empty or unopened
        // list has no current row, hence the check before the field is read.
        connect(a, &QAction::triggered, this, [this] {
            if (qKlGrupas.active() && qKlGrupas.row() >= 0)
                IezimetKlGrupuApaksgrupas(qKlGrupas.field(u"ISN").asInt64());
        });
        grdKlGrupas->addAction(a);
    }

    // shop chains
    VeikaluTikli = atlasesLapa(Lappuses, QStringLiteral("VeikaluTikli"), QStringLiteral("Veikalu tīkli"));
    treeVeikaluTikli = atlasesKoks(VeikaluTikli, QStringLiteral("treeVeikaluTikli"));
    (new QVBoxLayout(VeikaluTikli))->addWidget(treeVeikaluTikli);
    atlasesIzvelne(
        treeVeikaluTikli, QStringLiteral("Iezīmēt apakštīklus (turot CTRL taustiņu)"),
        QStringLiteral("Iezīmēt visus tīklus (turot CTRL taustiņu)"),
        [this] { IezimetPakartotos(treeVeikaluTikli); }, [this] { IezimetVisus(treeVeikaluTikli); });

    // client extra groups
    KlientuPapGrupas =
        atlasesLapa(Lappuses, QStringLiteral("KlientuPapGrupas"), QStringLiteral("Klientu papildus grupa"));
    shKlPapGrupas = atlasesLauks(KlientuPapGrupas, QStringLiteral("shKlPapGrupas"));
    grdKlPapGrupas = atlasesRezgis(KlientuPapGrupas, QStringLiteral("grdKlPapGrupas"), qKlPapGrupas,
                                   QStringLiteral("SELECT ISN, GNOS FROM N_KLGRUPPAP1 ORDER BY GNOS"),
                                   {{QStringLiteral("GNOS"), QStringLiteral("Klientu grupu saraksts")}});
    auto* btReverssKlPapildgrupas =
        atlasesPoga(KlientuPapGrupas, QStringLiteral("btReverssKlPapildgrupas"), QStringLiteral("Reverss"));
    {
        auto* l = new QVBoxLayout(KlientuPapGrupas);
        auto* r = new QHBoxLayout;
        r->addWidget(shKlPapGrupas);
        r->addWidget(btReverssKlPapildgrupas);
        l->addLayout(r);
        l->addWidget(grdKlPapGrupas);
    }
    connect(btReverssKlPapildgrupas, &QPushButton::clicked, this, [this] { MakeReverss(grdKlPapGrupas); });

    // agents
    Agenti = atlasesLapa(Lappuses, QStringLiteral("Agenti"), QStringLiteral("Aģ&enti"));
    treeAgenti = atlasesKoks(Agenti, QStringLiteral("treeAgenti"));
    (new QVBoxLayout(Agenti))->addWidget(treeAgenti);
    atlasesIzvelne(
        treeAgenti, QStringLiteral("Iezīmēt apakšgrupas (turot CTRL taustiņu)"),
        QStringLiteral("Iezīmēt visas preču grupas (turot CTRL taustiņu)"),
        [this] { IezimetPakartotos(treeAgenti); }, [this] { IezimetVisus(treeAgenti); });

    // drivers and vehicles
    Masinas =
        atlasesLapa(Lappuses, QStringLiteral("Masinas"), QStringLiteral("Šoferis/Transporta līdzeklis"));
    grdMasinas =
        atlasesRezgis(Masinas, QStringLiteral("grdMasinas"), qMasinas,
                      QStringLiteral("SELECT ISN, GNOS FROM N_MASINA ORDER BY GNOS"),
                      {{QStringLiteral("GNOS"), QStringLiteral("Šoferu/Transporta līdzekļu saraksts")}});
    auto* btReverssSoferis =
        atlasesPoga(Masinas, QStringLiteral("btReverssSoferis"), QStringLiteral("Reverss"));
    {
        auto* l = new QVBoxLayout(Masinas);
        l->addWidget(btReverssSoferis);
        l->addWidget(grdMasinas);
    }
    connect(btReverssSoferis, &QPushButton::clicked, this, [this] { MakeReverss(grdMasinas); });

    // single goods
    Zovade = atlasesLapa(Lappuses, QStringLiteral("Zovade"), QStringLiteral("&Zovade"));
    shAtrArtikuls = atlasesLauks(Zovade, QStringLiteral("shAtrArtikuls"));
    grdZovade = atlasesRezgis(Zovade, QStringLiteral("grdZovade"), qZovade,
                              QStringLiteral("SELECT ISN, GNOS, ARTIKULS FROM N_KLPREC ORDER BY GNOS"),
                              {{QStringLiteral("ARTIKULS"), QStringLiteral("Artikuls")},
                               {QStringLiteral("GNOS"), QStringLiteral("Preču saraksts")}});
    auto* ZovadeReverss = atlasesPoga(Zovade, QStringLiteral("ZovadeReverss"), QStringLiteral("Reverss"));
    shZovadeKonteksts = atlasesLauks(Zovade, QStringLiteral("shZovadeKonteksts"));
    spTurpinMekl = atlasesPoga(Zovade, QStringLiteral("spTurpinMekl"), QStringLiteral(">>"));
    spTurpinMekl->setEnabled(false);
    {
        auto* l = new QVBoxLayout(Zovade);
        auto* r = new QHBoxLayout;
        r->addWidget(shAtrArtikuls);
        r->addWidget(new QLabel(QStringLiteral("Pēc konteksta"), Zovade));
        r->addWidget(shZovadeKonteksts);
        r->addWidget(spTurpinMekl);
        r->addWidget(ZovadeReverss);
        l->addLayout(r);
        l->addWidget(grdZovade);
    }
    connect(ZovadeReverss, &QPushButton::clicked, this, [this] { MakeReverss(grdZovade); });

    // bottom buttons
    auto* Panel1 = new QHBoxLayout;
    AtcelVisasAtlases = new QPushButton(QStringLiteral("Atcelt visas atlases"), this);
    AtcelVisasAtlases->setObjectName(QStringLiteral("AtcelVisasAtlases"));
    btAtceltLppAtlasi = new QPushButton(QStringLiteral("Atcelt šis lappuses atlasi"), this);
    btAtceltLppAtlasi->setObjectName(QStringLiteral("btAtceltLppAtlasi"));
    btClose = new QPushButton(QStringLiteral("&Aizvērt"), this);
    btClose->setObjectName(QStringLiteral("btClose"));
    Panel1->addWidget(AtcelVisasAtlases);
    Panel1->addWidget(btAtceltLppAtlasi);
    Panel1->addStretch();
    Panel1->addWidget(btClose);
    galvenais->addLayout(Panel1);
    connect(AtcelVisasAtlases, &QPushButton::clicked, this, [this] { AtcelVisasAtlasesClick(); });
    connect(btAtceltLppAtlasi, &QPushButton::clicked, this, [this] { btAtceltLppAtlasiClick(); });
    connect(btClose, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    // keys of the search boxes
    const auto kokaMeklesana = [this](QLineEdit* lauks, QTreeWidget* koks) {
        lauks->installEventFilter(new AtlasesTaustini(lauks, [this, lauks, koks](QKeyEvent* e) {
            if (!atlasesEnter(e)) return false;
            MekletKoka(koks, lauks->text());
            koks->setFocus();
            return true;
        }));
    };
    kokaMeklesana(shNodalas, treeNodalas);
    kokaMeklesana(shPrGrupas, treePrecuGrupas);
    // Focuses the list and marks its current row, the one the search has moved to while the user
    // typed. The row check covers an empty list.
    const auto sarakstaEnter = [](ui::Grid* g, db::DataSet& ds) {
        g->setFocus();
        if (ds.active() && ds.row() >= 0) g->markRow(ds.row());
    };
    shKlienti->installEventFilter(new AtlasesTaustini(shKlienti, [this, sarakstaEnter](QKeyEvent* e) {
        if (atlasesEnter(e)) {
            sarakstaEnter(grdKlienti, qKlienti);
            return true;
        }
        // The filter sees the key before the box has taken it in, so the new character is added to
        // the text by hand: with "Ber" in the box and "t" pressed, the search is for "Bert".
        // Returning false lets the box process the key as usual.
        if (!e->text().isEmpty()) MekletKlientu(shKlienti->text() + e->text());
        return false;
    }));
    // Search as you type for the two client group lists. It compares the start of GNOS with case
    // counted, unlike MekletKlientu, and stops at the first match in list order; when nothing
    // matches, the current row stays where it was.
    const auto grupuMeklesana = [sarakstaEnter](QLineEdit* lauks, ui::Grid* g, db::DataSet& ds) {
        lauks->installEventFilter(new AtlasesTaustini(lauks, [lauks, g, &ds, sarakstaEnter](QKeyEvent* e) {
            if (atlasesEnter(e)) {
                sarakstaEnter(g, ds);
                return true;
            }
            const QString t = lauks->text() + e->text();
            if (!e->text().isEmpty() && ds.active()) {
                // Brings in the remaining rows first, so that the loop over count covers the whole
                // list and not just the part read so far.
                ds.fetchAll();
                for (int i = 0; i < ds.count(); ++i)
                    if (ds.value(i, u"GNOS").toString().startsWith(t)) {
                        ds.setRow(i);
                        break;
                    }
            }
            return false;
        }));
    };
    grupuMeklesana(shKlGrupas, grdKlGrupas, qKlGrupas);
    grupuMeklesana(shKlPapGrupas, grdKlPapGrupas, qKlPapGrupas);
    // This box filters instead of searching: each character typed changes KlStrvFiltrs and reads
    // the units again from the database. Keys that carry no text, such as the arrows, leave the
    // filter and the list alone.
    shKlStrukturv->installEventFilter(new AtlasesTaustini(shKlStrukturv, [this, sarakstaEnter](QKeyEvent* e) {
        const bool enter = atlasesEnter(e);
        if (enter || e->key() == Qt::Key_Backspace)
            KlStrvFiltrs = shKlStrukturv->text();
        else if (!e->text().isEmpty())
            KlStrvFiltrs = shKlStrukturv->text() + e->text();
        else
            return false;
        IeladetStrukturvienibas();
        // Enter marks the current row after the reload, not before it, because the reload clears
        // the marks.
        if (enter) {
            sarakstaEnter(grdKlStrukturv, qKlStrukturv);
            return true;
        }
        return false;
    }));
    shAtrArtikuls->installEventFilter(new AtlasesTaustini(shAtrArtikuls, [this, sarakstaEnter](QKeyEvent* e) {
        if (atlasesEnter(e)) {
            sarakstaEnter(grdZovade, qZovade);
            return true;
        }
        if (!e->text().isEmpty()) MekletPreciPecArtikula(shAtrArtikuls->text() + e->text());
        return false;
    }));
    // Enter in the goods grid flips the mark of the current row: if row 4 is among the marked rows
    // it is unmarked, otherwise it is marked.
    grdZovade->installEventFilter(new AtlasesTaustini(grdZovade, [this](QKeyEvent* e) {
        if (!atlasesEnter(e) || !qZovade.active() || qZovade.row() < 0) return false;
        const auto m = grdZovade->markedRows();
        const int r = qZovade.row();
        grdZovade->markRow(r, std::find(m.begin(), m.end(), r) == m.end());
        return true;
    }));

    // leaving a context box runs its search; Enter leaves it for the list
    const auto konteksts = [](QLineEdit* lauks, QWidget* saraksts, std::function<void()> meklet) {
        lauks->installEventFilter(new AtlasesTaustini(lauks, [saraksts](QKeyEvent* e) {
            if (!atlasesEnter(e)) return false;
            saraksts->setFocus();
            return true;
        }));
        QObject::connect(lauks, &QLineEdit::editingFinished, lauks, std::move(meklet));
    };
    konteksts(shKlientKontekst, grdKlienti, [this] { MekletKlientuKonteksta(); });
    konteksts(shZovadeKonteksts, grdZovade, [this] { MekletPrecesKonteksta(); });
    connect(spTurpinMeklKlienti, &QPushButton::clicked, this, [this] { spTurpinMeklKlientiClick(); });
    connect(spTurpinMekl, &QPushButton::clicked, this, [this] { spTurpinMeklClick(); });

    // Connected after the pages, trees and grids are made. Adding the first tab already emits
    // currentChanged, and LapaParadita reads the page pointers and would go on to open lists.
    connect(Lappuses, &QTabWidget::currentChanged, this,
            [this](int i) { LapaParadita(Lappuses->widget(i)); });

    // as created: sort page current, results empty, only the sort and shop-chain tabs shown
    Lappuses->setCurrentWidget(LppKartosana);
    // Callers show the pages their report can use through RaditLapu; a page left hidden adds
    // nothing when the conditions are built.
    for (QWidget* lapa : {Nodalas, PrecuGrupas, Klienti, tabKlStrukturv, KlientuGrupas, KlientuPapGrupas,
                          Agenti, Zovade, Masinas})
        RaditLapu(lapa, false);
    // Both get the form as a whole, so widgets have to be created above this point to be covered
    // by the font and the translation.
    UzstaditFontu(this);
    TranslateForm(this, false);
}

void TAtlaseAtsk::created() {}

void TAtlaseAtsk::resizeEvent(QResizeEvent* e) {
    ui::Form::resizeEvent(e);
    // the program's main window; without one (tools, tests) the dialog stays as it is
    for (QWidget* w : ui::openForms())
        if (w != this && w->objectName() == QLatin1String("MainForm")) {
            IestatitFormasAugstumu(this, w->height(), w->width(), w->y());
            break;
        }
}

// Closing applies the selection, whichever way the marks were made, and returning true lets the
// window close.
bool TAtlaseAtsk::closing() {
    PielietotAtlases();
    return true;
}

// Hides or shows the tab only. Marks and opened lists of a hidden page stay in memory and count
// again once the page is shown and the conditions are rebuilt.
void TAtlaseAtsk::RaditLapu(QWidget* lapa, bool redzama) {
    Lappuses->setTabVisible(Lappuses->indexOf(lapa), redzama);
}

// Tells whether the tab is offered at all, not whether it is the current one.
bool TAtlaseAtsk::LapaRedzama(QWidget* lapa) const {
    return Lappuses->isTabVisible(Lappuses->indexOf(lapa));
}

// The index follows the order of the options in the constructor: 0 sorts by article, 1 by goods
// name, 2 by goods group, 3 by client name and 4 by markup. Inserting an option in the middle
// would shift the meaning for the callers.
int TAtlaseAtsk::KartosanasIndekss() const {
    return Kartosana->itemIndex();
}

void TAtlaseAtsk::PaslepptVisasLapas() {
    for (QWidget* lapa : {Nodalas, PrecuGrupas, Klienti, tabKlStrukturv, KlientuGrupas, VeikaluTikli, Agenti,
                          Zovade, Masinas})
        RaditLapu(lapa, false);
}

// The window is kept between uses, so each accessor call passes the connection and the user again.
// Lists loaded later are read under the user stored here.
void TAtlaseAtsk::IestatitSesiju(db::Connection& c, const Lietotajs& lietotajs) {
    m_c = &c;
    m_lietotajs = lietotajs;
    IestatitLietotajaNodalas();
}

// This method hides the one it calls, which has the same name and takes the departments; the class
// name in front is what reaches it.
void TAtlaseAtsk::IestatitLietotajaNodalas() {
    TAtlasesRezultati::IestatitLietotajaNodalas(m_lietotajs.LietotajaNodalas);
}

// Going back to the sort page means that choosing a page next time is a real tab change, so
// LapaParadita runs for it. The conditions are built after the switch.
void TAtlaseAtsk::PielietotAtlases() {
    Lappuses->setCurrentWidget(LppKartosana);
    VeidotLapuAtlases();
}

// Reads the visible pages only. Conditions of a hidden page are not touched here, neither rebuilt
// nor emptied. The goods group page gives four sets of conditions: the groups themselves and the
// three extra groupings.
void TAtlaseAtsk::VeidotLapuAtlases() {
    if (LapaRedzama(Nodalas)) NodaluWhere();
    if (LapaRedzama(PrecuGrupas)) {
        PrGrupuWhere();
        for (int i = 1; i <= 3; ++i)
            PapGrupuWhere(i);
    }
    if (LapaRedzama(Klienti)) KlientuWhere();
    if (LapaRedzama(KlientuGrupas)) KlGrupuWhere();
    if (LapaRedzama(tabKlStrukturv)) StrukturvienibuWhere();
    if (LapaRedzama(VeikaluTikli)) TikluWhere();
    if (LapaRedzama(KlientuPapGrupas)) KlPapGrupuWhere();
    if (LapaRedzama(Agenti)) AgentuWhere();
    if (LapaRedzama(Zovade)) PrecuWhere();
    if (LapaRedzama(Masinas)) MasinuWhere();
}

// ---- readers

AtlasesIzvele TAtlaseAtsk::kokaIzvele(QTreeWidget* koks) const {
    // Collects the key, kept in Qt::UserRole, and the text of each selected node from top to
    // bottom, collapsed branches included. A tree that was never loaded has no nodes, so
    // KokaAtlase gets an empty list.
    std::vector<AtlasesRinda> iezimetie;
    for (QTreeWidgetItem* m : atlasesVisiMezgli(koks))
        if (m->isSelected()) iezimetie.push_back({m->data(0, Qt::UserRole).toLongLong(), m->text(0)});
    return KokaAtlase(iezimetie);
}

// Reads the marks of a grid. A list that was never opened gives a default result and does not
// reach RezgaAtlase, so a page the user did not visit causes no query.
AtlasesIzvele TAtlaseAtsk::rezgaIzvele(ui::Grid* g, db::DataSet& ds, bool bezVisiem, bool tikaiIezimetie) {
    if (!ds.active()) return {};
    ds.fetchAll();
    std::vector<AtlasesRinda> rindas;
    rindas.reserve(size_t(ds.count()));
    // No row may be skipped here, because the marks are row numbers and index rindas directly:
    // marks 0 and 2 mean rindas[0] and rindas[2].
    for (int i = 0; i < ds.count(); ++i)
        rindas.push_back({ds.value(i, u"ISN").toInt64(), ds.value(i, u"GNOS").toString()});
    std::vector<int> iezimetas;
    for (int r : g->markedRows())
        iezimetas.push_back(r);
    AtlasesIzvele iz = RezgaAtlase(rindas, iezimetas, bezVisiem, tikaiIezimetie);
    // Leaves the list on its first row, so the current row from before the reading is not kept.
    if (ds.count() > 0) ds.first();
    return iz;
}

void TAtlaseAtsk::NodaluWhere() {
    NodaluNosacijumi(kokaIzvele(treeNodalas));
}
void TAtlaseAtsk::PrGrupuWhere() {
    PrGrupuNosacijumi(kokaIzvele(treePrecuGrupas));
}
// The first extra grouping is a tree and the other two are grids, hence the two kinds of reader. A
// number outside 1 to 3 does nothing.
void TAtlaseAtsk::PapGrupuWhere(int grupa) {
    if (grupa == 1)
        PapGrupuNosacijumi(1, kokaIzvele(treePapildGrupa1));
    else if (grupa == 2)
        PapGrupuNosacijumi(2, rezgaIzvele(grdPapildGrup2, qPapildGrup2, false));
    else if (grupa == 3)
        PapGrupuNosacijumi(3, rezgaIzvele(grdPapildGrup3, qPapildGrup3, false));
}
// For a user limited to certain clients the list itself is already restricted by atvertKlientus;
// the last argument passes that limit on to RezgaAtlase, so that the result can take it into
// account.
void TAtlaseAtsk::KlientuWhere() {
    KlientuNosacijumi(rezgaIzvele(grdKlienti, qKlienti, false, m_lietotajs.TIKAILIETOTAJAKL));
}
// With a filter typed, the grid holds only some of the units, and the third argument tells
// RezgaAtlase so. For example, 5 marked rows out of 5 shown need not be the whole table.
void TAtlaseAtsk::StrukturvienibuWhere() {
    StrukturvienibuNosacijumi(
        rezgaIzvele(grdKlStrukturv, qKlStrukturv, !KlStrvFiltrs.isEmpty(), m_lietotajs.TIKAILIETOTAJAKL));
}
void TAtlaseAtsk::PrecuWhere() {
    PrecuNosacijumi(rezgaIzvele(grdZovade, qZovade, false));
}
void TAtlaseAtsk::KlGrupuWhere() {
    KlGrupuNosacijumi(rezgaIzvele(grdKlGrupas, qKlGrupas, false));
}
void TAtlaseAtsk::KlPapGrupuWhere() {
    KlPapGrupuNosacijumi(rezgaIzvele(grdKlPapGrupas, qKlPapGrupas, false));
}
void TAtlaseAtsk::AgentuWhere() {
    AgentuNosacijumi(kokaIzvele(treeAgenti));
}
void TAtlaseAtsk::TikluWhere() {
    TikluNosacijumi(kokaIzvele(treeVeikaluTikli));
}
void TAtlaseAtsk::MasinuWhere() {
    MasinuNosacijumi(rezgaIzvele(grdMasinas, qMasinas, false));
}

// ---- loading

void TAtlaseAtsk::ieladetKoku(const QString& tabula, QTreeWidget* koks, bool ar3D) {
    IeladetKokuAgentiNodalas(*m_c, m_lietotajs, tabula, koks, 0, 0, ar3D, false);
}

// An empty tree counts as not loaded, so the table is read once and the marks survive later visits
// to the page. To force a reload, clear the tree first, as chkNeradit3DClick does.
void TAtlaseAtsk::IeladetNodaluKoku() {
    if (treeNodalas->topLevelItemCount() == 0)
        ieladetKoku(QStringLiteral("N_DEPART"), treeNodalas, !chkNeradit3D->isChecked());
}

// Example: the list "anna,berta," becomes ",anna,berta,", which contains ",berta," but not
// ",bert,". The caller must set LIETOTAJS with a comma on both sides. NULL means the client is
// open to each user and needs its own test, because joining text to NULL gives NULL. The argument
// is the table name or alias used in the caller's statement.
QString TAtlaseAtsk::lietotajaKlientuNosacijums(const QString& tabula) const {
    // the user's name as a whole entry of the comma-ended list, not inside a longer name
    return QStringLiteral(
               "(%1.ATLAUTIELIETOTAJI IS NULL OR (',' || %1.ATLAUTIELIETOTAJI) CONTAINING :LIETOTAJS)")
        .arg(tabula);
}

// The lists of this window are opened through this method, directly or by the helpers below, so a
// new list should use it too and not open itself.
void TAtlaseAtsk::atvertDs(db::DataSet& ds) {
    // the connection is taken at the first opening, so the window can be made before login
    if (!ds.connection()) ds.setConnection(*m_c);
    ds.open();
}

// A list that is already open is left alone, which keeps its rows, current row and marks when the
// user returns to a page.
void TAtlaseAtsk::atvertSarakstu(db::DataSet& ds) {
    if (!ds.active()) atvertDs(ds);
}

// Opens the client list from scratch with the restriction of the present user. The parameters are
// cleared first because LIETOTAJS exists only in the restricted form of the statement; one left
// over would have no place in the other form.
void TAtlaseAtsk::atvertKlientus() {
    qKlienti.close();
    qKlienti.clearParams();
    QString sql = QStringLiteral("SELECT ISN, GNOS, ADRESE2, REGNR, PVNKODS, E_KLIENTS FROM N_KLIENT");
    if (m_lietotajs.TIKAILIETOTAJAKL) {
        sql += QStringLiteral(" WHERE ") + lietotajaKlientuNosacijums(QStringLiteral("N_KLIENT"));
        qKlienti.setParam(QStringLiteral("LIETOTAJS"),
                          QLatin1Char(',') + m_lietotajs.LietotajaVards + QLatin1Char(','));
    }
    qKlienti.setSelectSql(sql + QStringLiteral(" ORDER BY GNOS"));
    atvertDs(qKlienti);
    // The marks are row numbers of the previous result, and after a reload the same numbers may
    // point to other clients.
    grdKlienti->clearMarks();
}

// Composes the statement from up to two optional parts, the typed filter and the user's
// restriction, and sets just the parameters of the parts used. The filter matches anywhere in the
// client's or the unit's name and is passed as a parameter, so quotes in the typed text do no harm
// to the statement.
void TAtlaseAtsk::IeladetStrukturvienibas() {
    qKlStrukturv.close();
    qKlStrukturv.clearParams();
    QString sql =
        QStringLiteral("SELECT N_KL_STRV.ISN, N_KLIENT.GNOS KLIENTS, N_KL_STRV.GNOS FROM N_KLIENT, N_KL_STRV "
                       "WHERE N_KLIENT.ISN = N_KL_STRV.ISKLIENT");
    if (!KlStrvFiltrs.isEmpty()) {
        sql += QStringLiteral(" AND (N_KLIENT.GNOS CONTAINING :FILTRS OR N_KL_STRV.GNOS CONTAINING :FILTRS)");
        qKlStrukturv.setParam(QStringLiteral("FILTRS"), KlStrvFiltrs);
    }
    if (m_lietotajs.TIKAILIETOTAJAKL) {
        sql += QStringLiteral(" AND ") + lietotajaKlientuNosacijums(QStringLiteral("N_KLIENT"));
        qKlStrukturv.setParam(QStringLiteral("LIETOTAJS"),
                              QLatin1Char(',') + m_lietotajs.LietotajaVards + QLatin1Char(','));
    }
    qKlStrukturv.setSelectSql(sql + QStringLiteral(" ORDER BY N_KLIENT.GNOS, N_KL_STRV.GNOS"));
    atvertDs(qKlStrukturv);
    grdKlStrukturv->clearMarks();
}

// Loads the data of a page when it becomes current, clears its search box if it has one and sets
// the focus. The sort page matches no branch and needs no loading. Trees are filled once, while
// they are empty.
void TAtlaseAtsk::LapaParadita(QWidget* lapa) {
    if (lapa == Nodalas) {
        IeladetNodaluKoku();
        shNodalas->clear();
        treeNodalas->setFocus();
    } else if (lapa == PrecuGrupas) {
        // Opened before the goods tree is filled, so both grids have rows even if the tree is
        // already loaded and nothing on the page changes.
        atvertSarakstu(qPapildGrup2);
        atvertSarakstu(qPapildGrup3);
        if (treePrecuGrupas->topLevelItemCount() == 0) {
            TTreeN_PRGRUP(*m_c, m_lietotajs.LietotajaVards, treePrecuGrupas, {}, false, false, false, 0,
                          QString());
            // Selecting the first node emits itemSelectionChanged, so PrepPrGrupasGrid runs at
            // once and narrows the two grids opened above to that group.
            if (QTreeWidgetItem* m = treePrecuGrupas->topLevelItem(0)) m->setSelected(true);
        }
        if (treePapildGrupa1->topLevelItemCount() == 0)
            ieladetKoku(QStringLiteral("N_PAPILDGRUP1"), treePapildGrupa1, true);
        shPrGrupas->clear();
        treePrecuGrupas->setFocus();
    } else if (lapa == Klienti) {
        // Goes through atvertKlientus and not atvertSarakstu, because the statement has to be
        // composed for the user first.
        if (!qKlienti.active()) atvertKlientus();
        shKlienti->clear();
        shKlienti->setFocus();
    } else if (lapa == tabKlStrukturv) {
        // Unlike the other lists, the units are read again each time the page is shown, and their
        // marks are cleared with it.
        IeladetStrukturvienibas();
        shKlStrukturv->clear();
        grdKlStrukturv->setFocus();
    } else if (lapa == KlientuGrupas) {
        atvertSarakstu(qKlGrupas);
        shKlGrupas->clear();
        shKlGrupas->setFocus();
    } else if (lapa == VeikaluTikli) {
        if (treeVeikaluTikli->topLevelItemCount() == 0)
            ieladetKoku(QStringLiteral("N_TIKLS"), treeVeikaluTikli, true);
    } else if (lapa == KlientuPapGrupas) {
        atvertSarakstu(qKlPapGrupas);
        shKlPapGrupas->clear();
        shKlPapGrupas->setFocus();
    } else if (lapa == Agenti) {
        if (treeAgenti->topLevelItemCount() == 0) ieladetKoku(QStringLiteral("N_AGENTS"), treeAgenti, true);
    } else if (lapa == Masinas) {
        atvertSarakstu(qMasinas);
    } else if (lapa == Zovade) {
        atvertSarakstu(qZovade);
        shAtrArtikuls->clear();
        shAtrArtikuls->setFocus();
    }
}

// ---- selection by code

void TAtlaseAtsk::IzveletiesKlientu(qint64 klients) {
    // Clears the marks of the other pages as well, so that this client is the one thing selected.
    // A client missing from the user's restricted list is simply not marked, and the condition is
    // then built from a list without marks. Only the client condition is rebuilt here; the rest
    // follow with PielietotAtlases.
    AtcelVisasAtlasesClick();
    if (!qKlienti.active()) atvertKlientus();
    if (qKlienti.locate(u"ISN", db::Value(klients))) grdKlienti->markRow(qKlienti.row());
    KlientuWhere();
}

// Selects a single item of goods but leaves the marks of other pages alone, in contrast to
// IzveletiesKlientu. An unknown key leaves the list without marks.
void TAtlaseAtsk::IzveletiesPreci(qint64 prece) {
    atvertSarakstu(qZovade);
    grdZovade->clearMarks();
    if (qZovade.locate(u"ISN", db::Value(prece))) grdZovade->markRow(qZovade.row());
    PrecuWhere();
}

// A default for reports that need departments: it acts only while there is neither a department
// condition nor its text, so a choice already applied is not overwritten.
void TAtlaseAtsk::IzveletiesVisasNodalas() {
    if (!NodalaWhere.isEmpty() || !NodaluTeksts.isEmpty()) return;
    IeladetNodaluKoku();
    IezimetVisus(treeNodalas);
    NodaluWhere();
}

// ---- marking

void TAtlaseAtsk::MakeReverss(ui::Grid* saraksts) {
    // The marks are copied into bija before the first change, so each row is decided by its old
    // state. With 5 rows and marks on 1 and 3, the result is 0, 2 and 4.
    db::DataSet* ds = saraksts->dataSet();
    if (!ds || !ds->active()) return;
    const int pasreizeja = ds->row();
    try {
        // Rows not yet read have to be brought in, or they would be left out of the reversal.
        ds->fetchAll();
        const auto iezimetas = saraksts->markedRows();
        std::vector<bool> bija(size_t(ds->count()), false);
        for (int r : iezimetas)
            if (r >= 0 && r < ds->count()) bija[size_t(r)] = true;
        for (int i = 0; i < ds->count(); ++i)
            saraksts->markRow(i, !bija[size_t(i)]);
        // Puts the user back on the row where the command was given, if there was one.
        if (pasreizeja >= 0) ds->setRow(pasreizeja);
    } catch (const core::Error&) {
        ui::msg().show(TranslateLine(QStringLiteral("AtlaseAtsk"), QStringLiteral("MakeReverss1"),
                                     QStringLiteral("Reversa funkciju nevaru veikt !!!")));
    }
}

// Sets the mark of each row from its E_KLIENTS value: "T" marks it and another value unmarks it.
// Marks made by hand before are therefore replaced, not added to.
void TAtlaseAtsk::btE_KlientiClick() {
    if (!qKlienti.active()) return;
    const int pasreizeja = qKlienti.row();
    qKlienti.fetchAll();
    for (int i = 0; i < qKlienti.count(); ++i)
        grdKlienti->markRow(i, qKlienti.value(i, u"E_KLIENTS").toString() == QLatin1String("T"));
    if (pasreizeja >= 0) qKlienti.setRow(pasreizeja);
}

// Marks the direct children of the current node, found by the parent key in Qt::UserRole + 1. In a
// tree A, B under A, C under B, calling it on A marks B but not C. Nodes already selected stay so,
// and without a current node nothing happens.
void TAtlaseAtsk::IezimetPakartotos(QTreeWidget* koks) {
    QTreeWidgetItem* pasreizejais = koks->currentItem();
    if (!pasreizejais) return;
    const qint64 isn = pasreizejais->data(0, Qt::UserRole).toLongLong();
    for (QTreeWidgetItem* m : atlasesVisiMezgli(koks))
        if (m->data(0, Qt::UserRole + 1).toLongLong() == isn && m != pasreizejais) m->setSelected(true);
}

void TAtlaseAtsk::IezimetVisus(QTreeWidget* koks) {
    for (QTreeWidgetItem* m : atlasesVisiMezgli(koks))
        m->setSelected(true);
}

// Sets or clears the selection node by node. For treePrecuGrupas and treePapildGrupa1 the callers
// set MasveidaIezimesana first, otherwise each change would requery the extra group grids.
void TAtlaseAtsk::atzimetKoku(QTreeWidget* koks, bool iezimet) {
    for (QTreeWidgetItem* m : atlasesVisiMezgli(koks))
        m->setSelected(iezimet);
}

void TAtlaseAtsk::IezimetKlGrupuApaksgrupas(qint64 grupa) {
    // each group is opened once: a parent loop in the data (A under B under A) must not recurse without end
    QSet<qint64> atvertas{grupa};
    // Groups still to be opened. Unlike IezimetPakartotos, this goes down through the whole
    // branch, level after level, without recursion.
    std::vector<qint64> atvert{grupa};
    db::Query q(*m_c, QStringLiteral("SELECT ISN FROM N_KLGRUP WHERE ISPARENT = :ISN"));
    while (!atvert.empty()) {
        const qint64 vecaks = atvert.back();
        atvert.pop_back();
        // The children are gathered and the query closed before they are handled, because the same
        // query is opened again with another parent on the next round.
        std::vector<qint64> apaks;
        q.setParam(u"ISN", vecaks);
        for (q.open(); !q.eof(); q.next())
            apaks.push_back(q.field(0).asInt64());
        q.close();
        for (qint64 isn : apaks) {
            // A subgroup that is not in the list has no row to mark, and its own subgroups are not
            // looked up either.
            if (!qKlGrupas.locate(u"ISN", db::Value(isn))) continue;
            grdKlGrupas->markRow(qKlGrupas.row());
            // Marking happens on each find, opening just once. With A under B under A, starting at
            // A: B is marked and queued, then B's child A is marked but not queued again, and the
            // loop ends.
            if (!atvertas.contains(isn)) {
                atvertas.insert(isn);
                atvert.push_back(isn);
            }
        }
    }
}

// Refreshes the second and third extra group grids for the selected goods groups, offering only
// extra groups that goods of those groups really use. The first extra grouping does not take part
// in the query. During bulk marking it does nothing.
void TAtlaseAtsk::PrepPrGrupasGrid() {
    if (MasveidaIezimesana) return;
    // Both lists are closed before their statements change; if a later opening fails, they stay
    // closed and do not show rows of the old choice.
    qPapildGrup2.close();
    qPapildGrup3.close();
    std::vector<qint64> grupas;
    for (QTreeWidgetItem* m : treePrecuGrupas->selectedItems())
        grupas.push_back(m->data(0, Qt::UserRole).toLongLong());
    // Builds the same statement for extra grouping 2 or 3 by putting the number into the table and
    // field names. No selected group means no restriction, which also avoids an empty IN list.
    const auto vaicajums = [&grupas](int n) {
        if (grupas.empty())
            return QStringLiteral("SELECT ISN, GNOS FROM N_PAPILDGRUP%1 ORDER BY GNOS").arg(n);
        // Many goods may share one extra group; GROUP BY returns each such group once.
        return QStringLiteral(
                   "SELECT N_PAPILDGRUP%1.ISN, N_PAPILDGRUP%1.GNOS FROM N_KLPREC, N_PAPILDGRUP%1 "
                   "WHERE N_KLPREC.ISPAPILDGRUP%1 = N_PAPILDGRUP%1.ISN AND N_KLPREC.ISPRGRUPA IN(%2) "
                   "GROUP BY N_PAPILDGRUP%1.ISN, N_PAPILDGRUP%1.GNOS ORDER BY N_PAPILDGRUP%1.GNOS")
            .arg(n)
            .arg(db::keyListSql(grupas));
    };
    // The cut has to come before vaicajums is called, as the lambda holds a reference to grupas
    // and reads it at the time of the call. With 1600 groups selected, the first 1500 go into the
    // list and the user is told.
    if (grupas.size() > 1500) {
        ui::msg().show(TranslateLine(QStringLiteral("AtlaseAtsk"), QStringLiteral("PrepPrGrupasGrid1"),
                                     QStringLiteral("Iezīmētas vairāk par 1500 grupām !!!\nPapildgrupas tiks "
                                                    "parādītas no pirmajām 1500 preču grupām.")));
        grupas.resize(1500);
    }
    qPapildGrup2.setSelectSql(vaicajums(2));
    qPapildGrup3.setSelectSql(vaicajums(3));
    // Works until the method returns, so it covers both openings and the error message.
    ui::Busy busy;
    // A database failure ends here: it is shown and passed to MyErrorHandle, and does not reach
    // the selection signal that started the method. If the first list fails, the second is not
    // opened.
    try {
        atvertDs(qPapildGrup2);
        atvertDs(qPapildGrup3);
    } catch (const core::Error& e) {
        const QString teksts =
            TranslateLine(QStringLiteral("TAtlaseAtsk"), QStringLiteral("PrepPrGrupasGridM1"),
                          QStringLiteral("Kaut kas nav kārtībā ar atlasi !!!\n")) +
            e.message();
        ui::msg().show(teksts);
        MyErrorHandle(*m_c, m_lietotajs.LietotajaVards, QStringLiteral("TAtlaseAtsk::PrepPrGrupasGrid"),
                      teksts);
    }
    // Done after a failure too, since the old row numbers no longer fit either list.
    grdPapildGrup2->clearMarks();
    grdPapildGrup3->clearMarks();
}

void TAtlaseAtsk::chkNeradit3DClick() {
    // Without this the tree would count as loaded and the new state of the box would have no
    // effect. The department marks are lost with the nodes.
    treeNodalas->clear();
    IeladetNodaluKoku();
}

// ---- searches

void TAtlaseAtsk::MekletKoka(QTreeWidget* koks, const QString& teksts) {
    // Takes the first node from the top whose text begins with the typed text, upper and lower
    // case counted. Nothing changes when there is no match.
    for (QTreeWidgetItem* m : atlasesVisiMezgli(koks))
        if (m->text(0).startsWith(teksts)) {
            m->setSelected(true);
            // The Select flag makes the node current while adding it to the selection. The plain
            // call would drop the nodes marked earlier, and repeated searches could not build up a
            // choice.
            koks->setCurrentItem(m, 0, QItemSelectionModel::Select);
            return;
        }
}

// Searches field by field, not row by row: a name match in row 90 wins over a PVNKODS match in row
// 2. Case is ignored. It only moves the current row; the mark is made when the user presses Enter.
// False means the row has not moved.
bool TAtlaseAtsk::MekletKlientu(const QString& teksts) {
    if (!qKlienti.active()) return false;
    qKlienti.fetchAll();
    for (const char* lauks : {"GNOS", "PVNKODS", "REGNR"})
        for (int i = 0; i < qKlienti.count(); ++i)
            if (qKlienti.value(i, QString::fromLatin1(lauks))
                    .toString()
                    .startsWith(teksts, Qt::CaseInsensitive)) {
                qKlienti.setRow(i);
                return true;
            }
    return false;
}

// Asks the database rather than the list: the text must equal one of the seven article fields or
// begin the goods name. It then moves the list to the first record returned. The step button goes
// off, because this result is not one of the context hits it walks through.
bool TAtlaseAtsk::MekletPreciPecArtikula(const QString& teksts) {
    spTurpinMekl->setEnabled(false);
    db::Query q(*m_c, QStringLiteral(
                          "SELECT ISN FROM N_KLPREC WHERE ARTIKULS = :ARTIKULS OR ARTIKULS2 = :ARTIKULS OR "
                          "ARTIKULS3 = :ARTIKULS OR ARTIKULS4 = :ARTIKULS OR ARTIKULS5 = :ARTIKULS OR "
                          "ARTIKULS6 = :ARTIKULS OR ARTIKULS7 = :ARTIKULS7 OR GNOS STARTING WITH :GNOS"));
    // The shared article parameter takes at most 25 characters and ARTIKULS7 at most 50, while the
    // name gets the text uncut. A text of 30 characters is thus compared by its first 25 in six
    // fields.
    q.setParam(u"ARTIKULS", teksts.left(25));
    q.setParam(u"ARTIKULS7", teksts.left(50));
    q.setParam(u"GNOS", teksts);
    q.open();
    shAtrArtikuls->setFocus();
    // Zero stands for no record; keys below 1 are treated the same way by the check that follows.
    const qint64 isn = q.eof() ? 0 : q.field(0).asInt64();
    if (isn <= 0) return false;
    atvertSarakstu(qZovade);
    return qZovade.locate(u"ISN", db::Value(isn));
}

// Fills trapijumi with the keys of the rows whose name contains the text. The table name is put
// straight into the statement, so pass a fixed name from code here, never typed text; the typed
// text goes in as a parameter.
void TAtlaseAtsk::kontekstaMeklesana(const QString& tabula, const QString& teksts,
                                     std::vector<qint64>& trapijumi, size_t& pozicija) {
    // Emptied before the query, so a failed search does not leave the hits of the previous one to
    // be stepped through.
    trapijumi.clear();
    pozicija = 0;
    db::Query q(*m_c, QStringLiteral("SELECT ISN FROM %1 WHERE UPPER(GNOS) CONTAINING :TEKSTS").arg(tabula));
    q.setParam(u"TEKSTS", teksts.toUpper());
    q.open();
    // The statement gives no order, so the hits need not follow the order of the grid, and
    // stepping may jump up as well as down.
    for (; !q.eof(); q.next())
        trapijumi.push_back(q.field(0).asInt64());
}

// Moves to the next hit. pozicija is the index of the hit to show next. With hits 10, 20, 30 and
// pozicija 1 after the search, the first click shows 20, the second shows 30 and turns the button
// off.
void TAtlaseAtsk::kontekstaSolis(std::vector<qint64>& trapijumi, size_t& pozicija, ui::Grid* g,
                                 db::DataSet& ds, QPushButton* turpinat) {
    // Has to come first: with no hits, size() - 1 below would wrap round to a huge index.
    if (trapijumi.empty()) {
        turpinat->setEnabled(false);
        return;
    }
    // past the last hit the result still stands on it, as a data set does
    const size_t pasreizejais = qMin(pozicija, trapijumi.size() - 1);
    const qint64 isn = trapijumi[pasreizejais];
    pozicija = pasreizejais + 1;
    // A hit can be missing from the grid, for instance a client this user may not see. The
    // position still advances, so the next click tries the following hit.
    if (isn != 0 && ds.active() && ds.locate(u"ISN", db::Value(isn))) g->setFocus();
    if (pozicija >= trapijumi.size()) turpinat->setEnabled(false);
}

void TAtlaseAtsk::MekletKlientuKonteksta() {
    // Turned off first, so a search without hits leaves nothing to continue.
    spTurpinMeklKlienti->setEnabled(false);
    kontekstaMeklesana(QStringLiteral("N_KLIENT"), shKlientKontekst->text(), m_kontekstsKlienti,
                       m_kontekstsKlientiPoz);
    if (m_kontekstsKlienti.empty() || m_kontekstsKlienti.front() < 1) return;
    spTurpinMeklKlienti->setEnabled(true);
    if (qKlienti.active()) qKlienti.locate(u"ISN", db::Value(m_kontekstsKlienti.front()));
    // The first hit is already shown, so stepping starts from the second. If there is just one,
    // the button is still on: the next click stays on that hit, as index 1 is limited to 0, and
    // then turns it off.
    m_kontekstsKlientiPoz = 1;
}

void TAtlaseAtsk::spTurpinMeklKlientiClick() {
    kontekstaSolis(m_kontekstsKlienti, m_kontekstsKlientiPoz, grdKlienti, qKlienti, spTurpinMeklKlienti);
}

void TAtlaseAtsk::MekletPrecesKonteksta() {
    // unlike the client search the button keeps its state when nothing is found
    kontekstaMeklesana(QStringLiteral("N_KLPREC"), shZovadeKonteksts->text(), m_kontekstsPreces,
                       m_kontekstsPrecesPoz);
    if (m_kontekstsPreces.empty() || m_kontekstsPreces.front() < 1) return;
    spTurpinMekl->setEnabled(true);
    if (qZovade.active()) qZovade.locate(u"ISN", db::Value(m_kontekstsPreces.front()));
    m_kontekstsPrecesPoz = 1;
}

void TAtlaseAtsk::spTurpinMeklClick() {
    kontekstaSolis(m_kontekstsPreces, m_kontekstsPrecesPoz, grdZovade, qZovade, spTurpinMekl);
}

// ---- clearing

void TAtlaseAtsk::parladetSarakstu(ui::Grid* g, db::DataSet& ds) {
    // Reads the list again with the statement it has at the moment and drops its marks. Lists
    // whose statement depends on the user or the filter have their own methods for this.
    if (ds.active()) ds.close();
    atvertDs(ds);
    g->clearMarks();
}

// Clears the marks of the current page. Trees are only deselected, keeping their nodes, while
// grids are read again, so changes made meanwhile in the tables show up too. The conditions
// already built do not change until the page is read again. On the sort page nothing happens.
void TAtlaseAtsk::btAtceltLppAtlasiClick() {
    QWidget* lapa = Lappuses->currentWidget();
    if (lapa == Nodalas || lapa == Agenti || lapa == VeikaluTikli) {
        atzimetKoku(lapa == Nodalas ? treeNodalas : lapa == Agenti ? treeAgenti : treeVeikaluTikli, false);
    } else if (lapa == PrecuGrupas) {
        parladetSarakstu(grdPapildGrup2, qPapildGrup2);
        parladetSarakstu(grdPapildGrup3, qPapildGrup3);
        // Keeps the deselection of both trees from requerying the grids that were just reopened.
        MasveidaIezimesana = true;
        atzimetKoku(treePrecuGrupas, false);
        atzimetKoku(treePapildGrupa1, false);
        MasveidaIezimesana = false;
    } else if (lapa == Klienti) {
        atvertKlientus();
    } else if (lapa == tabKlStrukturv) {
        IeladetStrukturvienibas();
    } else if (lapa == KlientuGrupas) {
        parladetSarakstu(grdKlGrupas, qKlGrupas);
    } else if (lapa == KlientuPapGrupas) {
        parladetSarakstu(grdKlPapGrupas, qKlPapGrupas);
    } else if (lapa == Zovade) {
        parladetSarakstu(grdZovade, qZovade);
    } else if (lapa == Masinas) {
        parladetSarakstu(grdMasinas, qMasinas);
    }
}

// Clears the marks of hidden pages as well, and opens lists that were never shown, so it needs a
// working connection and costs a query for each grid. The chosen sort order stays.
void TAtlaseAtsk::AtcelVisasAtlasesClick() {
    IeladetNodaluKoku();
    // Covers the whole clearing, since deselecting the two goods trees at the end would otherwise
    // close and reopen both extra group grids again.
    MasveidaIezimesana = true;
    parladetSarakstu(grdPapildGrup2, qPapildGrup2);
    parladetSarakstu(grdPapildGrup3, qPapildGrup3);
    atvertKlientus();
    IeladetStrukturvienibas();
    parladetSarakstu(grdKlGrupas, qKlGrupas);
    parladetSarakstu(grdKlPapGrupas, qKlPapGrupas);
    parladetSarakstu(grdZovade, qZovade);
    parladetSarakstu(grdMasinas, qMasinas);
    // Trees not loaded yet have no nodes and pass through unchanged.
    for (QTreeWidget* t : {treeNodalas, treePrecuGrupas, treePapildGrupa1, treeVeikaluTikli, treeAgenti})
        atzimetKoku(t, false);
    MasveidaIezimesana = false;
}

// ---- accessors

#define ZOVADE_ATLASE_DEF(instance, accessor)                                                                \
    TAtlaseAtsk* instance = nullptr;                                                                         \
    TAtlaseAtsk* accessor(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs) {                   \
        ui::getOrCreate(instance, owner, c, lietotajs)->IestatitSesiju(c, lietotajs);                        \
        return instance;                                                                                     \
    }
// Expands the macro for each entry of ZOVADE_ATLASES into a pointer and an accessor. Each entry
// has its own window, so selections made for one do not show in another. An accessor creates its
// window if there is none and hands it the session on each call, also when the window already
// exists.
ZOVADE_ATLASES(ZOVADE_ATLASE_DEF)
#undef ZOVADE_ATLASE_DEF

QWidget* GetAtlaseAtsk(QWidget* owner, db::Connection& c, const Lietotajs& lietotajs) {
    // Gives the window as a plain QWidget, for callers that do not need its type.
    return RaditAtlaseAtsk(owner, c, lietotajs);
}
