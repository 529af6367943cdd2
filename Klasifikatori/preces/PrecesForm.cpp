/*
 * Builds and drives the goods window: a tree of goods groups beside a paged goods list, with
 * searching, picking, filtering, renaming, moving and deleting. Commands that change what is shown
 * end in one of two refreshes: ParbuvetGrupuKoku refills the tree, chooses a starting group and
 * then calls AtjaunotPrecuSarakstu, which turns the current group, departments, filter, order and
 * page number into the list's SQL. Choosing a tree node runs the same list refresh, unless m_buve
 * says the tree is being filled. The order, departments and last group are read from the registry
 * in the constructor and written back in the destructor. A caller hands in a preset and gets the
 * picked key through PickedKeyProperty, which showEvent empties before FormShow loads anything.
 */
#include "Klasifikatori/preces/PrecesForm.h"
#include "Klasifikatori/koki/KokaDati.h"
#include "Klasifikatori/preces/CenuLoguIzvelne.h"
#include "Klasifikatori/preces/FindN_KLPRECForm.h"
#include "Klasifikatori/preces/PrecesGrupuKomandas.h"
#include "Klasifikatori/preces/PrecesKartesCilnes.h"
#include "Klasifikatori/preces/PrecesPogas.h"
#include "Klasifikatori/preces/PrecesUzlimjuLogi.h"
#include "Klasifikatori/preces/PrecesWebAtributi.h"
#include "Klasifikatori/preces/PrecuFiltrsForm.h"
#include "common/data/Accessors.h"
#include "common/data/Kludas.h"
#include "common/data/MainFormDati.h"
#include "common/data/Operacijas.h"
#include "common/data/RakstitajuTiesibas.h"
#include "common/data/Tiesibas.h"
#include "common/data/Valodas.h"
#include "common/logi/Izskats.h"
#include "common/logi/ObligatieLauki.h"
#include "common/logi/TreeN_PRGRUP.h"
#include "common/logi/TulkotLogu.h"
#include "dialogs/NodaluAtlaseForm.h"
#include "platform/core/Error.h"
#include "platform/db/SaveScope.h"
#include "platform/db/Sql.h"
#include "platform/registry/RegKey.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Busy.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Messages.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/Tree.h"
#include "sesija/Kludas.h"
#include "sesija/Tiesibas.h"
#include <QActionGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The pointer that CreateN_klprec hands to ui::getOrCreate, so that later calls reach the window
// made by the first one.
Tn_klprec* n_klprec = nullptr;
// Read in the constructor and at each list refresh (for SelLaukuRinda), and written in the
// destructor; all three must use the same key, or kept settings are not found again.
const QString precesAtslega = QStringLiteral("Software\\Tolvern\\Kalnavo\\ZovadeKlasif");
// Registry value names in the order of MeklesanasVeids and of the menu entries in MeklesanasVeidi.
// The index is the mode, so reordering one of the three alone would make a kept mode tick a
// different one.
const char* const meklesanasVertibas[5] = {
    "MekletPecArtikula", "MekletPecNosaukuma", "MekletPecArtikulaUnNosaukuma",
    "MekletPecArtikulaUnNosaukumaKNKoda", "MekletPecArtikulaUnNosaukumaKNKodaIepakKoda"};
// The caption without a department. The constructor sets it as it stands and, when the option is
// kept as on, sets it again with the department's name behind it, so the base text has to stay
// separate.
const char* const bezMinimumaTeksts =
    "Iekrāsot zovade bez minimālā atlikuma (salēnina saraksta attēlošanu) nodaļā :";
// Widths in pixels for the tree panel and the departments box as long as the registry gives none.
constexpr int precuKokaPlatums = 250, precuNodaluPlatums = 300;

// Adds a menu entry and gives it an object name, a handle for findChild that stays the same when
// the caption is translated or changed.
QAction* precuIzvelne(QMenu* m, const char* vards, const QString& teksts, bool atzimejams = false) {
    QAction* a = m->addAction(teksts);
    a->setObjectName(QLatin1String(vards));
    a->setCheckable(atzimejams);
    return a;
}

// Null as long as the session has no goods database; the refresh and search methods test for that
// and return before they dereference it.
db::Connection* precuDb(TMainFormDati& sesija) {
    return sesija.ZOVADE_DB;
}

// Runs one query per call and dereferences the connection untested, so the caller has to know that
// there is one.
QString nodalasNosaukums(TMainFormDati& sesija, qint64 k) {
    return db::scalar<QString>(*precuDb(sesija), QStringLiteral("SELECT GNOS FROM N_DEPART WHERE ISN = :ISN"),
                               {{"ISN", k}});
}

// core::Error carries its message as a QString and is taken from there; the text of another
// exception is read as UTF-8.
QString kludasTeksts(const std::exception& e) {
    if (const auto* k = dynamic_cast<const core::Error*>(&e)) return k->message();
    return QString::fromUtf8(e.what());
}

// The departments ticked now, in the order chosen before and then the list's, each followed by a
// comma, at most one per stock column.
QString nodaluSecibaPecIepriekseja(const QString& bija, const QString& tagad) {
    // Both texts are lists such as "5,7,". Only the order comes from `bija`; whether a department
    // belongs to the result is decided by `tagad` alone.
    const auto atzimetas = db::parseKeyList(tagad);
    const auto ir = [&](qint64 k) {
        return std::find(atzimetas.begin(), atzimetas.end(), k) != atzimetas.end();
    };
    // Collects the result in two passes. With `bija` "7,5," and `tagad` "5,6,7," the first pass
    // gives 7, 5 and the second adds 6, so the text becomes "7,5,6," and the columns of 7 and 5
    // stay where the clerk had them.
    std::vector<qint64> v;
    // A department no longer ticked drops out here, and one that stands in the old text twice is
    // taken once.
    for (qint64 k : db::parseKeyList(bija))
        if (ir(k) && std::find(v.begin(), v.end(), k) == v.end()) v.push_back(k);
    for (qint64 k : atzimetas)
        if (std::find(v.begin(), v.end(), k) == v.end()) v.push_back(k);
    QString t;
    // Keys beyond the 40th are cut off, since there is no stock column left to show them in.
    for (size_t i = 0; i < v.size() && i < size_t(PrecuAtlikumuKolonnas); ++i)
        t += QString::number(v[i]) + QLatin1Char(',');
    return t;
}

// The grid's columns in their default order. The field names must be those of the list's query,
// because titles, visibility and formats are later set by looking a column up by its field.
std::vector<ui::ColumnSpec> precuKolonnas() {
    std::vector<ui::ColumnSpec> k = {{"ARTIKULS", "Artikuls", 110}, {"GNOS", "Zovade nosaukums", 250}};
    for (int i = 1; i <= PrecuAtlikumuKolonnas; ++i) {
        // The first stock field has no number: the names run ATLIKUMS, ATLIKUMS2 … ATLIKUMS40.
        // They start hidden, and atlikumaKolonnas shows those that have a department.
        ui::ColumnSpec s{i == 1 ? QStringLiteral("ATLIKUMS") : QStringLiteral("ATLIKUMS%1").arg(i), "Atl."};
        s.visible = false;
        k.push_back(s);
    }
    k.push_back({"PARDCENA1", "Pārd.cena"});
    k.push_back({"CENA1BEZPVN", "1. Pārd.cena bez PVN"});
    // Starts at 2 because the first article is the plain ARTIKULS column above; the prices below
    // start at 2 for the same reason, PARDCENA1 being in place already.
    for (int i = 2; i <= 7; ++i)
        k.push_back({QStringLiteral("ARTIKULS%1").arg(i), QStringLiteral("%1. artikuls").arg(i)});
    k.push_back({"GNOS2", "2. nosaukums"});
    k.push_back({"GNOS3", "3. nosaukums"});
    for (int i = 2; i <= 16; ++i)
        k.push_back({QStringLiteral("PARDCENA%1").arg(i), QStringLiteral("%1. Cena").arg(i)});
    const std::pair<const char*, const char*> citi[] = {{"LOGISTS", "Loģistikas nodrošinātājs"},
                                                        {"ISN", "Zovade ISN"},
                                                        {"WEB_NESUTIT", "WWW nesūtīt"},
                                                        {"NEAKTIVA", "Neaktīva"},
                                                        {"MERVIENIBA", "Mērvien."},
                                                        {"BRUTOSVARS", "Brutto"},
                                                        {"NETTO", "NETTO"},
                                                        {"KN_KODS", "KN kods"},
                                                        {"PIEGADATAJS", "Piegādātājs"},
                                                        {"PAPILDGRUPA_1", "1. papildgrupa"},
                                                        {"PAPILDGRUPA_2", "2. papildgrupa"},
                                                        {"PAPILDGRUPA_3", "3. papildgrupa"},
                                                        {"SKKASTE", "Sk.kastē"},
                                                        {"DIGI_UZLIME", "Uzlīmes veids"},
                                                        {"AKCIJAS_VEIDS_1", "Akcijas veids 1"},
                                                        {"AKCIJAS_VEIDS_2", "Akcijas veids 2"}};
    // The captions hold letters outside ASCII and go through fromUtf8, while the field names are
    // plain ASCII.
    for (const auto& [l, t] : citi)
        k.push_back({QLatin1String(l), QString::fromUtf8(t)});
    for (int i = 1; i <= 16; ++i)
        k.push_back({QStringLiteral("PIECEN%1").arg(i), QStringLiteral("%1. Piecen.").arg(i)});
    for (const char* l : {"GARUMS", "PLATUMS", "IEKSEJAIS_DIAMETRS", "AREJAIS_DIAMETRS"})
        k.push_back({QLatin1String(l), QLatin1String(l)});
    for (int i = 1; i <= 25; ++i) {
        // The user fields start hidden too, and the list refresh hides them again whenever its
        // query does not read them.
        ui::ColumnSpec s{QStringLiteral("FIELD%1").arg(i), QStringLiteral("Lauks %1").arg(i)};
        s.visible = false;
        k.push_back(s);
    }
    return k;
}

// Gives the column's present position, looked up by field and not remembered, since positions
// depend on the column set-up. -1 means the grid has no such column, which callers test before
// they use the result.
int precuKolonna(const ui::Grid* g, const QString& lauks) {
    for (int i = 0; i < g->columnCount(); ++i)
        if (g->columnField(i).compare(lauks, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

} // namespace

// Works in a fixed order: widgets, then the helper objects that take this window, then the
// connections, then the registry values, and last the dialogs, the kept column set-up and the
// translation. Each part uses what stands before it, so a new widget has to be made before the
// helpers or handlers that reach for it.
Tn_klprec::Tn_klprec(QWidget* owner, TMainFormDati& dati)
    : ui::Form(owner, QStringLiteral("n_klprec")), Sesija(dati) {
    keepOwnSize();
    // the font first: the widgets below take it as they are made, instead of a thousand of them
    // being told of it afterwards
    UzstaditFontu(this);
    setWindowTitle(QStringLiteral("Preču grupas ar precēm"));
    resize(1000, 650);
    auto* galvenais = new QVBoxLayout(this);
    auto* izvelne = new QMenuBar(this);
    galvenais->setMenuBar(izvelne);
    QMenu* param = izvelne->addMenu(QStringLiteral("Parametri"));
    mnParametri = param;
    auto* veidi = new QActionGroup(this);
    // These names and the captions below follow the same mode order as meklesanasVertibas; all are
    // read with one index.
    const char* const veiduVardi[5] = {"Mekltpcartikula1", "Mekltpcnosaukuma1", "Mekltpcartikulanosaukuma1",
                                       "MekltpcartikulanosaukumaKNkoda1",
                                       "MekltpcartikulanosaukumaKNkodaiepakojumakoda1"};
    const QString veiduTeksti[5] = {
        QStringLiteral("Meklēt pēc artikula"), QStringLiteral("Meklēt pēc nosaukuma"),
        QStringLiteral("Meklēt pēc artikula + nosaukuma"),
        QStringLiteral("Meklēt pēc artikula + nosaukuma + KN koda"),
        QStringLiteral("Meklēt pēc artikula + nosaukuma + KN koda + iepakojuma koda")};
    for (int i = 0; i < 5; ++i) {
        MeklesanasVeidi[i] = precuIzvelne(param, veiduVardi[i], veiduTeksti[i], true);
        // A QActionGroup is exclusive by default, so ticking one mode unticks the others. Until a
        // first one is ticked none is, and MeklesanasVeidsNoIzvelnes has an answer for that case.
        veidi->addAction(MeklesanasVeidi[i]);
    }
    param->addSeparator();
    DaudzumaApstiprinAtlikumu =
        precuIzvelne(param, "DaudzumaApstiprinAtlikumu",
                     QStringLiteral("Daudzumā rādīt tikai apstiprināto atlikumu"), true);
    PrecuGrupaAddKods =
        precuIzvelne(param, "PrecuGrupaAddKods", QStringLiteral("Preču grupai pievienot kodu"), true);
    PrecuGrupaAddKomentars = precuIzvelne(param, "PrecuGrupaAddKomentars",
                                          QStringLiteral("Preču grupai pievienot komentāru"), true);
    PrecuGrupaExtractTilde =
        precuIzvelne(param, "Preugrupunosaukumosnerdtietvertosar1",
                     QStringLiteral("Preču grupu nosaukumos nerādīt ietvertos ar ~"), true);
    IekrasotZemMinimuma = precuIzvelne(
        param, "IekrasotZemMinimuma",
        QStringLiteral("Iekrāsot zovade zem minimālā atlikuma (salēnina saraksta attēlošanu)"), true);
    IekrsotZovadeBezMinim =
        precuIzvelne(param, "IekrsotZovadeBezMinim", QString::fromUtf8(bezMinimumaTeksts), true);
    AtrajaMeklesanaTikaiAtlasitasZovade =
        precuIzvelne(param, "AtrajaMeklesanaTikaiAtlasitasZovade",
                     QStringLiteral("Ātrajā meklēšanā rādīt tikai atlasītās zovade"), true);
    QMenu* taust = izvelne->addMenu(QStringLiteral("Taustiņi"));
    Kop1 = precuIzvelne(taust, "Kop1", QStringLiteral("Kopēt preci no esošās"));
    Kop1->setShortcut(Qt::Key_F5);
    Jauns2 = precuIzvelne(taust, "Jauns2", QStringLiteral("Jauna prece"));
    Jauns2->setShortcut(Qt::Key_F6);
    MekletPreciIzv = precuIzvelne(taust, "MekletPreci1", QStringLiteral("Meklēt preci"));
    MekletPreciIzv->setShortcut(Qt::Key_F7);
    Dzst1 = precuIzvelne(taust, "Dzst1", QStringLiteral("Dzēst preci"));
    Dzst1->setShortcut(Qt::Key_F8);
    TurpinatMekletIzv = precuIzvelne(taust, "TurpinatMekletPreci1", QStringLiteral("Turpināt meklēt preci"));
    TurpinatMekletIzv->setShortcut(Qt::SHIFT | Qt::Key_F7);
    AtraMeklesanaIzv = precuIzvelne(taust, "trmeklana1", QStringLiteral("Ātrā meklēšana"));
    AtraMeklesanaIzv->setShortcut(Qt::CTRL | Qt::Key_F);

    Sadalitajs = new QSplitter(this);
    Sadalitajs->setObjectName(QStringLiteral("Sadalitajs"));
    galvenais->addWidget(Sadalitajs, 1);
    pnlGroupTree = new QWidget(Sadalitajs);
    pnlGroupTree->setObjectName(QStringLiteral("pnlGroupTree"));
    auto* koks = new QVBoxLayout(pnlGroupTree);
    // one button a row: the panel stays narrow, the card beside it gets the room
    auto* grupuPogas = new QVBoxLayout;
    koks->addLayout(grupuPogas);
    btJaunsGrupa = precuPoga(this, grupuPogas, "btJaunsGrupa", QStringLiteral("Jauna preču grupa"));
    btJaunsZemTekosaGrupa =
        precuPoga(this, grupuPogas, "btJaunsZemTekosaGrupa", QStringLiteral("Jauna grupa zem tekošās"));
    btEditGrupa = precuPoga(this, grupuPogas, "btEditGrupa", QStringLiteral("Preču grupas rekvizīti"));
    btDelGrupu = precuPoga(this, grupuPogas, "btDelGrupu", QStringLiteral("Dzēst preču grupu"));
    TreeView1 = new ui::Tree(pnlGroupTree, QStringLiteral("TreeView1"));
    koks->addWidget(TreeView1, 1);
    Lappuses = new QTabWidget(Sadalitajs);
    Lappuses->setObjectName(QStringLiteral("Lappuses"));
    tabSaraksts = new QWidget(Lappuses);
    tabSaraksts->setObjectName(QStringLiteral("tabSaraksts"));
    Lappuses->addTab(tabSaraksts, QStringLiteral("Saraksts"));
    tabDati = new QWidget(Lappuses);
    tabDati->setObjectName(QStringLiteral("tabDati"));
    Lappuses->addTab(tabDati, QStringLiteral("&Dati"));
    // the clerk opens the list's current goods item by turning to its card's tab
    ui::setOpensRecord(tabDati);
    tabCenas = new QWidget(Lappuses);
    tabCenas->setObjectName(QStringLiteral("tabCenas"));
    Lappuses->addTab(tabCenas, QStringLiteral("&Cenas un c."));
    // Extra width goes to the pages at index 1 when the window is widened; the tree keeps its own.
    Sadalitajs->setStretchFactor(1, 1);

    auto* saraksts = new QVBoxLayout(tabSaraksts);
    // the goods' own commands on one line, finding and closing on the next
    auto* rinda0 = new QHBoxLayout;
    saraksts->addLayout(rinda0);
    btNewN_KLPREC = precuPoga(this, rinda0, "btNewN_KLPREC", QStringLiteral("Jauna prece"));
    btKopetJaunam =
        precuPoga(this, rinda0, "btKopetJaunam", QStringLiteral("Kopēt datus no tekošās jaunai precei"));
    btDelPreci = precuPoga(this, rinda0, "btDelPreci", QStringLiteral("Dzēst preci"));
    rinda0->addStretch(1);
    auto* rinda = new QHBoxLayout;
    saraksts->addLayout(rinda);
    btFiltrs = precuPoga(this, rinda, "btFiltrs", QStringLiteral("Atlasīt zovade"));
    shMeklet = precuPoga(this, rinda, "shMeklet", QStringLiteral("Meklēt preci"));
    spTurpinMekl = precuPoga(this, rinda, "spTurpinMekl", QStringLiteral("Turpināt meklēšanu"));
    Atlikt = precuPoga(this, rinda, "Atlikt", QStringLiteral("Aizvērt logu"));
    rinda->addStretch(1);
    auto* rinda2 = new QHBoxLayout;
    saraksts->addLayout(rinda2);
    grpNodalas = new QGroupBox(QStringLiteral("Atļautās nodaļas :"), tabSaraksts);
    grpNodalas->setObjectName(QStringLiteral("grpNodalas"));
    auto* nl = new QHBoxLayout(grpNodalas);
    shNodala = new QLineEdit(grpNodalas);
    shNodala->setObjectName(QStringLiteral("shNodala"));
    // For display only: the choice itself is the key text in AtlasitasNodalas, and names typed
    // here would have no way back into it.
    shNodala->setEnabled(false);
    nl->addWidget(shNodala, 1);
    BtNodala = precuPoga(grpNodalas, nl, "BtNodala", QStringLiteral("Atlikuma nodaļas"));
    rinda2->addWidget(grpNodalas);
    shAtrArtikuls = new QLineEdit(tabSaraksts);
    shAtrArtikuls->setObjectName(QStringLiteral("shAtrArtikuls"));
    // a hint inside the field: the window's translation pass reads captions, not hints
    shAtrArtikuls->setPlaceholderText(TranslateLine(QStringLiteral("n_klprec"),
                                                    QStringLiteral("shAtrArtikulsHint"),
                                                    QStringLiteral("Artikuls/Nosaukums")));
    // The filter sees a key press before the field does, so in shAtrArtikulsKeyPress the field's
    // text does not yet contain the character being typed.
    shAtrArtikuls->installEventFilter(this);
    rinda2->addWidget(shAtrArtikuls, 1);
    btUp = precuPoga(this, rinda2, "btUp", QStringLiteral("<"));
    lbRecRange = new QLabel(tabSaraksts);
    lbRecRange->setObjectName(QStringLiteral("lbRecRange"));
    rinda2->addWidget(lbRecRange);
    btDown = precuPoga(this, rinda2, "btDown", QStringLiteral(">"));
    grdN_KLPREC = new ui::Grid(tabSaraksts, QStringLiteral("grdN_KLPREC"));
    grdN_KLPREC->setColumns(
        TulkotasKolonnas(QStringLiteral("n_klprec"), grdN_KLPREC->objectName(), precuKolonnas()));
    // The marked rows are what btDelPreciClick deletes together with the current one.
    grdN_KLPREC->setMultiMark(true);
    grdN_KLPREC->setWrapTitles(true);
    saraksts->addWidget(grdN_KLPREC, 1);
    // the stock columns are the current stock of the documents: a count saved without its recount is
    // not in them until the stock is recounted, so the clerk is told where the counted stock is read
    lbTekosieAtlikumi = new QLabel(QStringLiteral("Izmantoti tekošie atlikumi: inventarizācijas aktu tajos "
                                                  "ieskaita tikai tekošo atlikumu pārrēķins; saskaitīto "
                                                  "atlikumu rāda preces kartiņa un atlikumu atskaites "
                                                  "(\"Atskaites par precēm\")"),
                                   tabSaraksts);
    lbTekosieAtlikumi->setObjectName(QStringLiteral("lbTekosieAtlikumi"));
    lbTekosieAtlikumi->setWordWrap(true);
    saraksts->addWidget(lbTekosieAtlikumi);
    // a document dated the day of a department's count and entered after it is taken as in that count,
    // so the stock shown for the department does not move with it: the clerk is told so for the goods
    // the list stands on, whichever row that is
    lbAktaDiena = new QLabel(tabSaraksts);
    lbAktaDiena->setObjectName(QStringLiteral("lbAktaDiena"));
    lbAktaDiena->setWordWrap(true);
    lbAktaDiena->hide();
    saraksts->addWidget(lbAktaDiena);
    // Written with `this->` because the constructor's parameter `dati` hides the member of that
    // name. Scrolled covers a move to another row and EndReset a reloaded list, so the note
    // follows both without a call from the refresh.
    this->dati.SqlBrowN_KLPREC.addListener([this](db::DataChange c, int) {
        if (c == db::DataChange::Scrolled || c == db::DataChange::EndReset) raditAktaDienu();
    });
    // the price format belongs under the card's price fields, where the card lays it out
    shZimjuSkaits = new QLabel(QStringLiteral("P_c_form: 0.000000"), this);
    shZimjuSkaits->setObjectName(QStringLiteral("shZimjuSkaits"));
    shZimjuSkaits->setStyleSheet(QStringLiteral("color: blue"));
    shZimjuSkaits->setToolTip(QStringLiteral("Ar peles dubultklikšķi nomainīt formātu"));
    // QLabel has no signal for a double click, so eventFilter catches it.
    shZimjuSkaits->installEventFilter(this);

    // the group card comes with its own window
    btEditGrupa->setEnabled(false);
    veidotKarti();
    Cilnes = new TPrecesKartesCilnes(this);
    // Has to be made before WebAtributi, which gets its tabWeb page in the next line.
    Uzlimes = new TPrecesUzlimjuDarbi(this);
    WebAtributi = new TPrecesWebAtributi(this, Uzlimes->tabWeb);
    PievienotCenuLogus(this);
    GrupuKomandas = new TPrecesGrupuKomandas(this);
    veidotLietotajaSkatu();
    IestatitCenuNosaukumus();

    // Runs inside setCurrentItem, so code that sets a current node has the new list when the call
    // returns. While m_buve is set it does nothing, because ParbuvetGrupuKoku does one reload of
    // its own at the end. Without a current node PedejaGrupa keeps its value, and the page goes
    // back to 1 since the old number counted the pages of another group.
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* m) {
        if (m_buve) return;
        if (m) PedejaGrupa = ui::Tree::key(m);
        Lappuses->setCurrentWidget(tabSaraksts);
        LapasNr = 1;
        AtjaunotPrecuSarakstu();
        IestatitGrupuPogas();
    });
    // Answers with the right read by FormShow, and tells the clerk when it is missing so that the
    // refusal is not silent.
    TreeView1->mayRename = [this](QTreeWidgetItem*) {
        if (!TiesLabotGrupas)
            ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("TreeView1Editing"),
                                         QStringLiteral("Jums preču grupas labošana nav atļauta !!!")));
        return TiesLabotGrupas;
    };
    TreeView1->renamed = [this](QTreeWidgetItem* m, const QString& t) { TreeView1Edited(m, t); };
    // The drop zone is ignored: wherever on the target the node is let go, the group goes under
    // it.
    TreeView1->dropped = [this](QTreeWidgetItem* v, QTreeWidgetItem* m, ui::Tree::DropZone) {
        TreeView1EndDrag(v, m);
    };
    connect(btJaunsGrupa, &QPushButton::clicked, this, [this] { btJaunsGrupaClick(); });
    connect(btJaunsZemTekosaGrupa, &QPushButton::clicked, this, [this] { JaunsZemTekClick(); });
    connect(btEditGrupa, &QPushButton::clicked, this, [this] { btEditGrupaClick(); });
    connect(btDelGrupu, &QPushButton::clicked, this, [this] { btDelGrupuClick(); });
    connect(btDelPreci, &QPushButton::clicked, this, [this] { btDelPreciClick(); });
    connect(Dzst1, &QAction::triggered, this, [this] { btDelPreciClick(); });
    connect(btFiltrs, &QPushButton::clicked, this, [this] { btFiltrsClick(); });
    connect(shMeklet, &QPushButton::clicked, this, [this] { shMekletClick(); });
    connect(MekletPreciIzv, &QAction::triggered, this, [this] { shMekletClick(); });
    connect(spTurpinMekl, &QPushButton::clicked, this, [this] { spTurpinMeklClick(); });
    connect(TurpinatMekletIzv, &QAction::triggered, this, [this] { spTurpinMeklClick(); });
    // The list's page is brought forward first, because a field on a hidden page cannot take the
    // focus.
    connect(AtraMeklesanaIzv, &QAction::triggered, this, [this] {
        Lappuses->setCurrentWidget(tabSaraksts);
        shAtrArtikuls->setFocus();
    });
    connect(Atlikt, &QPushButton::clicked, this, [this] { AtliktClick(); });
    connect(BtNodala, &QPushButton::clicked, this, [this] { BtNodalaClick(); });
    // On page 1 the number stays, but the list is still read again.
    connect(btUp, &QPushButton::clicked, this, [this] {
        if (LapasNr > 1) --LapasNr;
        AtjaunotPrecuSarakstu();
    });
    // Goes on without knowing the last page; when the next one is empty, AtjaunotPrecuSarakstu
    // steps back to one that has rows.
    connect(btDown, &QPushButton::clicked, this, [this] {
        ++LapasNr;
        AtjaunotPrecuSarakstu();
    });
    connect(grdN_KLPREC, &QAbstractItemView::doubleClicked, this, [this] { izveleties(); });
    // Covers choosing by keyboard. A double click can raise this signal as well as the one above;
    // izveleties then runs twice, and its second run finds the window hidden and does not accept
    // again.
    connect(grdN_KLPREC, &QAbstractItemView::activated, this, [this] { izveleties(); });
    grdN_KLPREC->titleClicked = [this](const QString& lauks) { grdN_KLPRECTitleClick(lauks); };
    // Called while the grid paints, and it may read minimums from the database. An exception must
    // not travel into Qt's painting code, so a failed read simply leaves the cell in its normal
    // colour.
    grdN_KLPREC->textColour = [this](const db::DataSet& ds, int row,
                                     const QString& lauks) -> std::optional<QColor> {
        if (!precuDb(Sesija)) return std::nullopt;
        try {
            return Krasas.krasa(*precuDb(Sesija), ds, row, lauks);
        } catch (const std::exception&) {
            return std::nullopt;
        }
    };
    // These three change how the group names are put together, so the whole tree has to be built
    // again and not just the list.
    for (QAction* a : {PrecuGrupaAddKods, PrecuGrupaAddKomentars, PrecuGrupaExtractTilde})
        connect(a, &QAction::triggered, this, [this] { ParbuvetGrupuKoku(); });
    connect(DaudzumaApstiprinAtlikumu, &QAction::triggered, this, [this] { AtjaunotPrecuSarakstu(); });
    connect(IekrasotZemMinimuma, &QAction::triggered, this,
            [this] { Cilnes->Iekrsotzovadezemminimlatlikuma1Click(); });
    connect(IekrsotZovadeBezMinim, &QAction::triggered, this,
            [this] { Cilnes->IekrsotZovadeBezMinimClick(); });
    // The mode is captured by value, since `i` is gone when the entry is clicked.
    for (int i = 0; i < 5; ++i)
        connect(MeklesanasVeidi[i], &QAction::triggered, this, [this, i] { IestatitMeklesanasVeidu(i); });

    // registry values; window sizes and search modes each as a group
    SarakstaKartiba = QStringLiteral("GNOS");
    // Kept in locals until the registry has been read, so a value that is missing leaves the
    // default in force.
    int kokaPlatums = precuKokaPlatums, nodaluPlatums = precuNodaluPlatums;
    reg::RegKey r;
    // A missing flag counts as off and, just below, a missing text as empty, so the first start
    // needs no values of its own.
    const auto lasitKarogu = [&r](const char* v) {
        return r.valueExists(QLatin1String(v)) && r.readBool(QLatin1String(v));
    };
    const auto lasitTekstu = [&r](const char* v) {
        return r.valueExists(QLatin1String(v)) ? r.readString(QLatin1String(v)) : QString();
    };
    // an unreadable value keeps its default, and the window opens in any case
    try {
        if (r.openKey(precesAtslega, false)) {
            // An empty kept order would wipe out the GNOS set above, hence the test.
            if (const QString k = lasitTekstu("Kartiba"); !k.isEmpty()) SarakstaKartiba = k;
            if (r.valueExists(QStringLiteral("PardCenuZimjuSkaits")))
                shZimjuSkaits->setText(r.readString(QStringLiteral("PardCenuZimjuSkaits")));
            PedejaMervieniba = lasitTekstu("LastMervieniba");
            AtlasitasNodalas = lasitTekstu("AtlasitasNodalasISN");
            // The group is not looked up here, as the tree is still empty; SakumaMezgs searches
            // for it once the nodes exist.
            if (r.valueExists(QStringLiteral("PedejaGrupa")))
                PedejaGrupa = r.readInteger(QStringLiteral("PedejaGrupa"));
            // The tree width is read only along with both window sizes, and the department width
            // only along with the tree width: panel widths are used just with the window size they
            // were kept with.
            if (r.valueExists(QStringLiteral("Height")) && r.valueExists(QStringLiteral("Width"))) {
                resize(r.readInteger(QStringLiteral("Width")), r.readInteger(QStringLiteral("Height")));
                if (r.valueExists(QStringLiteral("GroupTreeWidth"))) {
                    // Kept widths have a floor: a tree width of 120 becomes 180 while 250 stays
                    // 250, and the departments box gets at least 200.
                    kokaPlatums = qMax(180, r.readInteger(QStringLiteral("GroupTreeWidth")));
                    if (r.valueExists(QStringLiteral("NodalasWidth")))
                        nodaluPlatums = qMax(200, r.readInteger(QStringLiteral("NodalasWidth")));
                }
            }
            // Stops at the first missing value, so the modes after a gap are not read. The
            // destructor writes all five together.
            for (int i = 0; i < 5; ++i) {
                if (!r.valueExists(QLatin1String(meklesanasVertibas[i]))) break;
                if (r.readBool(QLatin1String(meklesanasVertibas[i]))) MeklesanasVeidi[i]->setChecked(true);
            }
            // setChecked raises toggled and not triggered, so the handlers connected above stay
            // quiet and no list is read while the options are being restored.
            DaudzumaApstiprinAtlikumu->setChecked(lasitKarogu("DaudzumaApstiprinAtlikumu"));
            PrecuGrupaAddKods->setChecked(lasitKarogu("PrecuGrupaAddKods"));
            PrecuGrupaAddKomentars->setChecked(lasitKarogu("PrecuGrupaAddKomentars"));
            PrecuGrupaExtractTilde->setChecked(lasitKarogu("PrecuGrupaExtractTilde"));
            AtrajaMeklesanaTikaiAtlasitasZovade->setChecked(
                lasitKarogu("AtrajaMeklesanaTikaiAtlasitasZovade"));
            // The department is read only when the option is on; its name is added to the caption
            // only with a database to read it from.
            if (lasitKarogu("IekrsotZovadeBezMinim")) {
                IekrsotZovadeBezMinim->setChecked(true);
                if (r.valueExists(QStringLiteral("IsnodalaMinimumi")))
                    IsnodalaMinimumi = r.readInteger(QStringLiteral("IsnodalaMinimumi"));
                if (precuDb(Sesija))
                    IekrsotZovadeBezMinim->setText(QString::fromUtf8(bezMinimumaTeksts) + QLatin1Char(' ') +
                                                   nodalasNosaukums(Sesija, IsnodalaMinimumi) +
                                                   QString(27, QLatin1Char(' ')));
            }
        }
    } catch (const std::exception&) {
    }
    // Kept for the first showEvent, because the splitter has its real width only once the window
    // is laid out.
    GroupTreeWidth = kokaPlatums;
    grpNodalas->setMinimumWidth(nodaluPlatums);
    grpNodalas->resize(nodaluPlatums, grpNodalas->height());

    FindN_KLPREC = new TFindN_KLPREC(this);
    // Called by the search dialog with a mode and a text. The mode is put into the menu first,
    // because MekletPreci takes it from there; an empty text changes the mode and searches
    // nothing.
    FindN_KLPREC->meklet = [this](int veids, const QString& teksts) {
        IestatitMeklesanasVeidu(veids);
        if (teksts.isEmpty()) return;
        // 0 means nothing was found or the search failed, and MekletPreci has told the clerk
        // already.
        if (const int k = MekletPreci(teksts)) {
            MekletPreciPecISN(k);
            Lappuses->setCurrentWidget(tabSaraksts);
            grdN_KLPREC->setFocus();
        }
    };
    // Without a database no filter dialog is made, and the code that uses n_klprecFiltrs tests it
    // and treats its absence as no filter.
    if (precuDb(Sesija)) {
        n_klprecFiltrs = new Tn_klprecFiltrs(this, Sesija);
        // This option comes from the database and not from the registry, which is why the
        // destructor does not write it. A missing row counts as off.
        IekrasotZemMinimuma->setChecked(
            db::scalar<int>(*precuDb(Sesija), QStringLiteral("SELECT FIRST 1 IEKRASOTLIMITU FROM N_ISI2"), {},
                            0) == 1);
    }
    // Has to be taken before the kept set-up is laid over the grid below; afterwards the default
    // widths and order could no longer be read from it.
    NoklusetasKolonnas = grdN_KLPREC->columns();
    veidotPapildusKomandas();
    IeladetGridSetup(grdN_KLPREC);
    IeladetKolonnuRedzamibu(grdN_KLPREC, 2, QStringLiteral("\\ZovadeKlasif"),
                            QStringLiteral("SelLaukuRinda"));
    // the stored caption carries one "0" more: one step puts the decimals back
    shZimjuSkaits->setText(NakamaisZimjuFormats(shZimjuSkaits->text()));
    // There is no search result yet to go on with.
    turpinatIeslegts(false);
    // Stands last so that the widgets, menus and pages made above already exist when the
    // translation runs over the window.
    TranslateForm(this);
}

// Writes back what the constructor reads, and a value added to one of them needs its partner in
// the other.
Tn_klprec::~Tn_klprec() {
    // the window goes at program end: a registry that cannot be written keeps its old values
    try {
        reg::RegKey r;
        if (r.openKey(precesAtslega, true)) {
            r.writeString(QStringLiteral("Kartiba"), SarakstaKartiba);
            // The added "0" makes up for the step NakamaisZimjuFormats takes in the constructor: a
            // caption ending in 0.00 is kept as 0.000 and comes back as 0.00. Leaving out either
            // half would shift the format by one decimal at each start.
            r.writeString(QStringLiteral("PardCenuZimjuSkaits"), shZimjuSkaits->text() + QLatin1Char('0'));
            r.writeString(QStringLiteral("LastMervieniba"), PedejaMervieniba);
            r.writeString(QStringLiteral("AtlasitasNodalasISN"), AtlasitasNodalas);
            // The key is a 64-bit number cut to int for the registry, so group keys must fit into
            // an int to be found again.
            r.writeInteger(QStringLiteral("PedejaGrupa"), int(PedejaGrupa));
            r.writeInteger(QStringLiteral("Height"), height());
            r.writeInteger(QStringLiteral("Width"), width());
            // The first size belongs to the tree panel, which was the first widget put into the
            // splitter.
            const QList<int> platumi = Sadalitajs->sizes();
            r.writeInteger(QStringLiteral("GroupTreeWidth"),
                           platumi.isEmpty() ? precuKokaPlatums : platumi.first());
            r.writeInteger(QStringLiteral("NodalasWidth"), grpNodalas->width());
            // All five are written, off ones too, since the reading loop ends at the first value
            // that is missing.
            for (int i = 0; i < 5; ++i)
                r.writeBool(QLatin1String(meklesanasVertibas[i]), MeklesanasVeidi[i]->isChecked());
            r.writeBool(QStringLiteral("DaudzumaApstiprinAtlikumu"), DaudzumaApstiprinAtlikumu->isChecked());
            r.writeBool(QStringLiteral("PrecuGrupaAddKods"), PrecuGrupaAddKods->isChecked());
            r.writeBool(QStringLiteral("PrecuGrupaAddKomentars"), PrecuGrupaAddKomentars->isChecked());
            r.writeBool(QStringLiteral("PrecuGrupaExtractTilde"), PrecuGrupaExtractTilde->isChecked());
            r.writeBool(QStringLiteral("IekrsotZovadeBezMinim"), IekrsotZovadeBezMinim->isChecked());
            r.writeInteger(QStringLiteral("IsnodalaMinimumi"), int(IsnodalaMinimumi));
            r.writeBool(QStringLiteral("AtrajaMeklesanaTikaiAtlasitasZovade"),
                        AtrajaMeklesanaTikaiAtlasitasZovade->isChecked());
        }
        SaglabatGridSetup(grdN_KLPREC);
    } catch (const std::exception&) {
    }
}

// Prepares a showing: takes the caller's properties, clears the last pick and leaves the loading
// to FormShow. The properties have to be taken first, as FormShow already works with the
// departments and the waiting goods item.
void Tn_klprec::showEvent(QShowEvent* e) {
    ui::Form::showEvent(e);
    // A spontaneous event comes from the window system, for example when a minimized window is
    // restored. The list must not be loaded again then, nor the last pick forgotten.
    if (e->spontaneous()) return;
    if (!m_paradits) {
        m_paradits = true;
        // Done at the first showing only, so that a splitter moved by the user stays put when the
        // window is opened again. qMax keeps the pages' share at 1 or more when the window is
        // narrower than the tree.
        Sadalitajs->setSizes({GroupTreeWidth, qMax(1, Sadalitajs->width() - GroupTreeWidth)});
    }
    // a picker's caller hands its preset here; "Aizvērt logu" must give 0
    const int preset = property(PickedKeyProperty).toInt();
    // Emptied at once: if the window is closed without a pick, the caller would otherwise read its
    // own preset back as if it had been chosen.
    setProperty(PickedKeyProperty, 0);
    // Joins the departments before FormShow, so the first list already has that department's stock
    // column. The property is cleared below, which keeps the next showing from adding it again.
    if (const qint64 nodala = property(StockDepartmentProperty).toLongLong(); nodala > 0)
        PievienotAtlikumaNodalu(nodala);
    setProperty(StockDepartmentProperty, 0);
    IzveletaPrece = 0;
    // Only put aside here; the goods item can be located once FormShow has filled the tree and the
    // list.
    if (preset > 0) GaidosaPrece = preset;
    FormShow();
}

// Reads the rights afresh at each showing, then fills the tree or list, and only then moves to the
// goods item asked for. IestatitGrupuPogas needs both the rights and the tree and so comes after
// them.
void Tn_klprec::FormShow() {
    if (!precuDb(Sesija)) return;
    Lappuses->setCurrentWidget(tabSaraksts);
    // Within one right the last argument selects the action: 1 for changing, 2 for adding and 3
    // for deleting, as the flags are used in this window.
    TiesLabotZovade = IrTiesibas(Sesija, QStringLiteral("00"), 1);
    TiesJaunaPrece = IrTiesibas(Sesija, QStringLiteral("00"), 2);
    TiesDzestZovade = IrTiesibas(Sesija, QStringLiteral("00"), 3);
    TiesSkatitGrupas = IrTiesibas(Sesija, QStringLiteral("!2"), 0);
    TiesLabotGrupas = IrTiesibas(Sesija, QStringLiteral("!2"), 1);
    TiesJaunaGrupa = IrTiesibas(Sesija, QStringLiteral("!2"), 2);
    TiesDzestGrupas = IrTiesibas(Sesija, QStringLiteral("!2"), 3);
    TiesSpecCenas = IrTiesibas(Sesija, QStringLiteral("57"), 1);
    TiesMinCenaAizliegta = IrTiesibas(Sesija, QStringLiteral("78"), 0);
    TiesPakalpojumsAizliegts = IrTiesibas(Sesija, QStringLiteral("!1"), 0);
    TiesCenuAlgoritmi = IrTiesibas(Sesija, QStringLiteral("89"), 0);
    // the group's reverse VAT flag writes the goods of the group
    if (auto* a = findChild<QAction*>(QStringLiteral("Preugrupaipieirt1")))
        a->setEnabled(VarRakstit(Sesija.LietotajaDati(), RakstitajaVeids::Preces, Darbiba::Labot));
    // name, unit and group are mandatory: the user's colour of mandatory fields, read at each
    // showing since the rights window may change it in the running session
    IekrasotObligatos(Sesija.ObligatoLaukuKrasa,
                      {KartesLauki.value(QStringLiteral("GNOS")), MERVIENIBA, cmbGrupa},
                      ObligatoKrasojums::FonsUnVirsma);
    raditNodalas(nodaluNosaukumi());
    // A tree already filled is kept between showings and only the list is read again.
    // ParbuvetGrupuKoku reads the list itself, so each branch ends with a fresh one.
    if (TreeView1->topLevelItemCount() > 0) {
        AtjaunotPrecuSarakstu();
    } else {
        ParbuvetGrupuKoku();
    }
    IestatitGrupuPogas();
    // The caller's preset goes before the goods item picked last time, and becomes the last one
    // itself. GaidosaPrece is cleared so that the next showing does not jump to it again.
    if (GaidosaPrece > 0) {
        MekletPreciPecISN(GaidosaPrece, true);
        PedejaPrece = GaidosaPrece;
        GaidosaPrece = 0;
    } else if (PedejaPrece > 0) {
        MekletPreciPecISN(PedejaPrece, true);
    }
}

// accept() and reject() both pass through here, so the article kept for the next goods item is
// dropped however the dialog ends.
void Tn_klprec::done(int r) {
    NakamaisArtikuls.clear();
    ui::Form::done(r);
}

// The key press is only watched and still reaches the field, which has to enter the character. The
// double click on the format label ends here, hence the `true`.
bool Tn_klprec::eventFilter(QObject* o, QEvent* e) {
    if (o == shAtrArtikuls && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        shAtrArtikulsKeyPress(k->key(), k->text());
    } else if (o == shZimjuSkaits && e->type() == QEvent::MouseButtonDblClick) {
        shZimjuSkaitsDblClick();
        return true;
    }
    return ui::Form::eventFilter(o, e);
}

qint64 Tn_klprec::GrupasAtslega() const {
    return ui::Tree::key(TreeView1->currentItem());
}

// The parsed array has 40 places, and unused ones are 0: "5,7," gives two names and 38 places that
// are passed over.
QString Tn_klprec::nodaluNosaukumi() const {
    QStringList n;
    for (qint64 k : ParsetAtlikumaNodalas(AtlasitasNodalas))
        if (k != 0) n << nodalasNosaukums(Sesija, k);
    return n.join(QLatin1Char(','));
}

// Derives what is enabled from the rights and from the state of the tree and card. It keeps
// nothing itself, so it has to be called again after a change to either, as the group commands do
// at their end.
void Tn_klprec::IestatitGrupuPogas() {
    btJaunsGrupa->setEnabled(TiesJaunaGrupa);
    // Deleting and adding below need some node in the tree; a new top group does not, so it works
    // in an empty tree too.
    const bool irMezgli = TreeView1->topLevelItemCount() > 0;
    btDelGrupu->setEnabled(irMezgli && TiesDzestGrupas);
    btJaunsZemTekosaGrupa->setEnabled(irMezgli && TiesJaunaGrupa);
    // The card pages are open only with a current group.
    const bool irGrupa = TreeView1->currentItem() != nullptr;
    Lappuses->setTabEnabled(Lappuses->indexOf(tabDati), irGrupa);
    Lappuses->setTabEnabled(Lappuses->indexOf(tabCenas), irGrupa);
    btDelPreci->setEnabled(TiesDzestZovade);
    Dzst1->setEnabled(TiesDzestZovade);
    for (QPushButton* b : {btNewN_KLPREC, btKopetJaunam})
        b->setEnabled(TiesJaunaPrece);
    Kop1->setEnabled(TiesJaunaPrece);
    Jauns2->setEnabled(TiesJaunaPrece);
    // Someone who may add goods but not change them can still save, as long as the open card is
    // that of a new item. Once it is no longer new, the right to change is needed.
    const bool saglabat = TiesLabotZovade || (TiesJaunaPrece && KarteAtverta && Karte.jauna);
    btSaveDati->setEnabled(saglabat);
    btSaveCenas->setEnabled(saglabat);
    // it rewrites the markups of every goods item of the group
    Prriintpiecenojumuaipreugrupai1->setEnabled(TiesLabotGrupas && TiesLabotZovade);
    // A helper that has not been made yet is passed over.
    if (Cilnes) Cilnes->IestatitTiesibas();
    if (GrupuKomandas) GrupuKomandas->IestatitTiesibas();
    if (WebAtributi) WebAtributi->IestatitTiesibas();
    // it writes the label names of every goods item of the group
    if (Uzlimes) Uzlimes->PreugrupaipieirtUzlmjuunplauktuzmjunosaukumus1->setEnabled(TiesLabotZovade);
}

void Tn_klprec::RaditLoguVirsrakstu() {
    // The group's name comes first, and on a card page the article and name of its goods item are
    // added. Without a current node a general caption stands in its place.
    const QTreeWidgetItem* m = TreeView1->currentItem();
    setWindowTitle(m ? TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("RaditLoguVirsrakstu1"),
                                     QStringLiteral("Preču grupa : ")) +
                           m->text(0)
                     : TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("RaditLoguVirsrakstu2"),
                                     QStringLiteral("Preču saraksts")));
    // on a card page the goods item it shows
    if (Lappuses->currentWidget() != tabSaraksts && KarteAtverta)
        setWindowTitle(windowTitle() + QStringLiteral(" - ") + Karte.t(QStringLiteral("ARTIKULS")).trimmed() +
                       QLatin1Char(' ') + Karte.t(QStringLiteral("GNOS")).trimmed());
}

// Puts the filter dialog's state and the quick-search text into Atlase for both refreshes. A
// number box without a number raises core::Error, which the callers catch and show.
void Tn_klprec::VeidotPrecuAtlasi() {
    const PrecuFiltrs f = n_klprecFiltrs ? n_klprecFiltrs->filtrs() : PrecuFiltrs();
    // The leading `::` reaches the free function; without it the name would mean this method,
    // which takes no arguments. A null filter tells that function that there is no dialog.
    Atlase = ::VeidotPrecuAtlasi(n_klprecFiltrs ? &f : nullptr, AtrasMeklesanasTeksts);
}

// Links the stock columns to the chosen departments by place and refreshes AtlikumaNodalasSar,
// which the list's SQL and the colours use. A caller that needs that array has to call this first.
void Tn_klprec::atlikumaKolonnas() {
    AtlikumaNodalasSar = ParsetAtlikumaNodalas(AtlasitasNodalas);
    // Held for the whole loop, which may change the title and visibility of 40 columns.
    ui::WrapHeader::Batch once(*grdN_KLPREC->header());
    QStringList nosaukumi;
    for (int n = 0; n < PrecuAtlikumuKolonnas; ++n) {
        // Place 0 is ATLIKUMS and place 1 is ATLIKUMS2. With "5,7," these two carry the names of
        // departments 5 and 7, and the remaining stock columns are hidden.
        const QString lauks = n == 0 ? QStringLiteral("ATLIKUMS") : QStringLiteral("ATLIKUMS%1").arg(n + 1);
        const int kol = precuKolonna(grdN_KLPREC, lauks);
        const qint64 k = AtlikumaNodalasSar[size_t(n)];
        if (k != 0) {
            const QString nos = nodalasNosaukums(Sesija, k);
            nosaukumi << nos;
            if (kol >= 0) grdN_KLPREC->setColumnTitle(kol, QStringLiteral("Atl.") + nos);
        }
        // Also hides a column whose department was taken out of the choice since the last refresh.
        if (kol >= 0) grdN_KLPREC->setColumnVisible(kol, k != 0);
    }
    raditNodalas(nosaukumi.join(QLatin1Char(',')));
}

void Tn_klprec::raditNodalas(const QString& nosaukumi) {
    shNodala->setText(nosaukumi);
    // the departments whose stock the columns show are read whole: the field is as wide as their names
    shNodala->setMinimumWidth(
        nosaukumi.isEmpty() ? 0 : shNodala->fontMetrics().horizontalAdvance(nosaukumi) + 16);
}

// Changes only how the 16 prices are written, not their values, so a repaint is enough and no
// query runs. The list refresh calls it as well, before it opens the data.
void Tn_klprec::piemerotZimjuFormatu() {
    db::DataSet& ds = dati.SqlBrowN_KLPREC;
    const QString maska = ZimjuFormatsMaska(shZimjuSkaits->text());
    for (int i = 1; i <= 16; ++i)
        ds.setDisplayFormat(QStringLiteral("PARDCENA%1").arg(i), maska);
    grdN_KLPREC->viewport()->update();
}

// Shows or hides the note for the row the list stands on. It runs from the data listener at each
// move to another row, which is why an error is reported here and not let out into the data set.
void Tn_klprec::raditAktaDienu() {
    db::DataSet& ds = dati.SqlBrowN_KLPREC;
    // 0 stands for no current row; the query is then left out and the label hidden.
    const int prece = ds.active() && ds.row() >= 0 ? ds.field(u"ISN").asInt() : 0;
    QString t;
    try {
        if (prece > 0 && Sesija.ZOVADE_DB)
            t = AktaDienasPiezime(AktaDienasKustibasPrecei(*Sesija.ZOVADE_DB, prece));
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("Tn_klprec::raditAktaDienu"), kludasTeksts(e));
    }
    lbAktaDiena->setText(t);
    lbAktaDiena->setVisible(!t.isEmpty());
}

// Reads the list page for the current group with everything that shapes it. Commands change
// SarakstaKartiba, LapasNr, AtlasitasNodalas or an option and then call this, so new state that
// affects the list belongs into `ie` here.
void Tn_klprec::AtjaunotPrecuSarakstu() {
    if (!precuDb(Sesija)) return;
    db::DataSet& ds = dati.SqlBrowN_KLPREC;
    // Set only when the session's connection is a different one from the data set's.
    if (ds.connection() != precuDb(Sesija)) ds.setConnection(*precuDb(Sesija));
    QString lauki;
    {
        // The chosen fields are read from the registry each time, so a choice written there takes
        // effect at the next refresh. The block closes the key before the database work begins.
        reg::RegKey r;
        if (r.openKey(precesAtslega, false) && r.valueExists(QStringLiteral("SelLaukuRinda")))
            lauki = r.readString(QStringLiteral("SelLaukuRinda"));
    }
    try {
        // Comes before the title and the data are touched: when a filter box holds no number, the
        // clerk gets the message and the present list stays.
        VeidotPrecuAtlasi();
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
        return;
    }
    RaditLoguVirsrakstu();
    // Fills AtlikumaNodalasSar, which is copied into `ie` and Krasas below, so it cannot be moved
    // after them.
    atlikumaKolonnas();
    PrecuSarakstaIevade ie;
    ie.grupa = GrupasAtslega();
    ie.nodalas = AtlikumaNodalasSar;
    ie.kartiba = SarakstaKartiba;
    ie.atlase = Atlase;
    ie.tikaiApstiprinatais = DaudzumaApstiprinAtlikumu->isChecked();
    // The user fields are read only if one of them is among the chosen fields.
    ie.arLaukiem = lauki.contains(QLatin1String("FIELD"));
    Krasas.zemMinimuma = IekrasotZemMinimuma->isChecked();
    Krasas.nodalas = AtlikumaNodalasSar;
    Krasas.bezMinimuma = IekrsotZovadeBezMinim->isChecked();
    Krasas.bezMinimumaNodala = IsnodalaMinimumi;
    Krasas.izcelsana = palette().color(QPalette::Highlight);
    // The minimums are kept per goods item for one refresh; without clearing them, values changed
    // in the database since then would not reach the colours.
    Krasas.aizmirst();
    grdN_KLPREC->forgetColours();
    const QString atlikumaFormats =
        Sesija.ISIDAUDZBEZDECIMAL ? QStringLiteral("#0") : QStringLiteral("#0.000");
    try {
        ui::Busy aiznemts;
        if (LapasNr < 1) LapasNr = 1;
        // Tries the page and goes back while it is empty. With 65000 goods at 30000 a page, page 4
        // has no rows and the second round shows page 3 with 5000. Page 1 ends the loop even when
        // empty, so a group without goods does not run on.
        for (;;) {
            lbRecRange->setText(PrecuLapasTeksts(LapasNr));
            ie.lapa = LapasNr;
            const PrecuSarakstaVaicajums v = PrecuSarakstaSql(ie);
            // The old statement is closed before its SQL and parameters are replaced, and the
            // parameters are cleared because the new text need not use the same ones.
            ds.close();
            ds.setSelectSql(v.sql);
            ds.clearParams();
            for (const auto& [n, val] : v.params.items())
                ds.setParam(n, val);
            // Gives the rows their identity by goods key, the same field the searches locate by.
            ds.setKeyField(QStringLiteral("ISN"));
            for (const QString& l : PrecuSarakstaLauki(false))
                if (l.startsWith(QLatin1String("ATLIKUMS"))) ds.setDisplayFormat(l, atlikumaFormats);
            for (int i = 1; i <= 16; ++i)
                ds.setDisplayFormat(QStringLiteral("PIECEN%1").arg(i), QStringLiteral("#0.00"));
            ds.setDisplayFormat(u"CENA1BEZPVN", QStringLiteral("#0.000"));
            // The price mask comes from the label, so it is put on anew along with the fixed
            // formats above.
            piemerotZimjuFormatu();
            ds.open();
            if (!ds.isEmpty() || LapasNr <= 1) break;
            --LapasNr;
        }
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("AtjaunotPrecuSarakstu"), kludasTeksts(e));
        return;
    }
    // The grid is bound at the first refresh that succeeds and afterwards follows the same data
    // set.
    if (grdN_KLPREC->dataSet() != &ds) grdN_KLPREC->bind(ds);
    ui::WrapHeader::Batch once(*grdN_KLPREC->header());
    // When the query leaves the user fields out, their columns would have nothing to show. When it
    // reads them, their visibility is left as the column set-up has it.
    for (int i = 1; i <= 25; ++i) {
        const int kol = precuKolonna(grdN_KLPREC, QStringLiteral("FIELD%1").arg(i));
        if (kol >= 0 && !ie.arLaukiem) grdN_KLPREC->setColumnVisible(kol, false);
    }
    // PrecuSarakstaKartiba turns an unknown order into the default, and the part before the space
    // is the field: "PARDCENA1 DESCENDING" marks PARDCENA1 as descending. A bare "GNOS" has no
    // DESCENDING in it and is marked as ascending.
    grdN_KLPREC->showSortMark(PrecuSarakstaKartiba(SarakstaKartiba).section(QLatin1Char(' '), 0, 0),
                              !SarakstaKartiba.contains(QLatin1String("DESCENDING")));
}

// Fills the tree from the filter and departments and then reads the list for the group it settles
// on. It is needed when the filter or the naming options change, as these decide which groups
// appear and how they are written.
void Tn_klprec::ParbuvetGrupuKoku() {
    if (!precuDb(Sesija)) return;
    // Keeps the node handler quiet while nodes are cleared, added and chosen, and makes
    // AtliktClick refuse to close the window meanwhile.
    m_buve = true;
    TreeView1->clear();
    shMeklet->setEnabled(false);
    const PrecuFiltrs f = n_klprecFiltrs ? n_klprecFiltrs->filtrs() : PrecuFiltrs();
    const double slieksnis = KokaAtlikumaSlieksnis(n_klprecFiltrs ? &f : nullptr);
    // only the places that hold a department key reach the tree's stock condition
    QStringList derigas;
    // Joined without a closing comma: "5,7," becomes "5,7", fit for a list inside a condition.
    for (qint64 k : ParsetAtlikumaNodalas(AtlasitasNodalas))
        if (k != 0) derigas << QString::number(k);
    const QString nodalas = derigas.join(QLatin1Char(','));
    try {
        VeidotPrecuAtlasi();
        const db::Condition n = PrecuGrupuNosacijums(*precuDb(Sesija), Atlase, slieksnis, nodalas);
        // A condition that is not empty already includes the stock threshold, so 0 is passed with
        // it; only without a condition does the tree get the threshold itself.
        TTreeN_PRGRUP(*Sesija.ZOVADE_DB, Sesija.LietotajaVards, TreeView1, n, PrecuGrupaAddKods->isChecked(),
                      PrecuGrupaAddKomentars->isChecked(), PrecuGrupaExtractTilde->isChecked(),
                      n.isEmpty() ? slieksnis : 0, nodalas);
        if (GrupuKomandas) GrupuKomandas->KrasotSistemasGrupu();
    } catch (const core::Error& e) {
        ui::msg().show(e.message());
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("ParbuvetGrupuKoku"), kludasTeksts(e));
    }
    // Stands after the handlers, so the search button also comes back when the building failed.
    shMeklet->setEnabled(true);
    // Done while m_buve is still set, so that the choice of node does not read the list; the one
    // reading follows below.
    if (QTreeWidgetItem* m = SakumaMezgs()) TreeView1->setCurrentItem(m);
    m_buve = false;
    LapasNr = 1;
    AtjaunotPrecuSarakstu();
}

// Chooses where the tree opens: the last group used, else the first that holds goods, else the top
// node. Null only for an empty tree.
QTreeWidgetItem* Tn_klprec::SakumaMezgs() const {
    if (TreeView1->topLevelItemCount() == 0) return nullptr;
    // The last group may have been deleted or filtered out, and the search then goes on below.
    if (PedejaGrupa > 0)
        if (QTreeWidgetItem* m = TreeView1->findKey(PedejaGrupa)) return m;
    // a new user sees goods at once, not the empty "not defined" group
    try {
        // Walks the tree from the top down, sub-groups included, with a query per node until one
        // holds goods. A database error ends the walk and leaves the choice to the top node.
        for (QTreeWidgetItemIterator i(TreeView1); *i; ++i)
            if (GrupaArPrecem(*precuDb(Sesija), ui::Tree::key(*i))) return *i;
    } catch (const core::Error&) {
    }
    return TreeView1->topLevelItem(0);
}

// ---- search ----

MeklesanasVeids Tn_klprec::MeklesanasVeidsNoIzvelnes() const {
    // With no mode ticked, as at a first start, the search goes by article and name.
    int v = -1;
    for (int i = 0; i < 5; ++i)
        if (MeklesanasVeidi[i]->isChecked()) v = i;
    return v < 0 ? MeklesanasVeids::ArtikulsNosaukums : MeklesanasVeids(v);
}

void Tn_klprec::IestatitMeklesanasVeidu(int veids) {
    // Also lets -1, a dialog without a chosen mode, pass without effect.
    if (veids < 0 || veids > 4) return;
    MeklesanasVeidi[veids]->setChecked(true);
}

// The button and the menu entry with its shortcut lead to the same command, so both change
// together.
void Tn_klprec::turpinatIeslegts(bool jaa) {
    spTurpinMekl->setEnabled(jaa);
    TurpinatMekletIzv->setEnabled(jaa);
}

// Searches all groups, keeps the matching keys for "continue" and returns the first. It does not
// move the list; the caller does that with MekletPreciPecISN.
int Tn_klprec::MekletPreci(const QString& teksts) {
    // The former result is dropped before anything can fail, so continuing cannot run on with the
    // keys of an earlier text.
    turpinatIeslegts(false);
    dati.KontekstsSQL.clear();
    dati.KontekstaRinda = 0;
    if (!precuDb(Sesija)) return 0;
    try {
        ui::Busy aiznemts;
        dati.KontekstsSQL = MekletPrecuAtslegas(*precuDb(Sesija), MeklesanasVeidsNoIzvelnes(), teksts);
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("MekletPreci"), kludasTeksts(e));
        return 0;
    }
    if (dati.KontekstsSQL.empty()) {
        ui::msg().show(TranslateLine(QStringLiteral("ParcenosanaMeklet"), QStringLiteral("btMekletClick1"),
                                     QStringLiteral("Nav atrasts !!!")));
        return 0;
    }
    // The index of the key to show next, not of the one on show. With keys 12, 30, 45 the caller
    // gets 12, continuing gives 30 and then 45, and at index 3 the command is switched off.
    dati.KontekstaRinda = 1;
    turpinatIeslegts(dati.KontekstsSQL.size() > 1);
    return int(dati.KontekstsSQL.front());
}

// Moves the window to a goods item: first to its group, then to its row. A goods item that is
// gone, or whose group is not in the filtered tree, leaves everything as it was.
void Tn_klprec::MekletPreciPecISN(qint64 prece, bool atkapties) {
    (void)atkapties; // a key not found is read again and changes nothing: no second try here
    if (!precuDb(Sesija) || prece <= 0) return;
    const qint64 grupa = PrecesGrupa(*precuDb(Sesija), prece);
    QTreeWidgetItem* m = grupa ? TreeView1->findKey(grupa) : nullptr;
    if (!m) return;
    // The node handler reads the new group's first page before this call returns. For the node
    // that is already current no signal would come, and the list on show is used as it is.
    if (TreeView1->currentItem() != m) TreeView1->setCurrentItem(m);
    db::DataSet& ds = dati.SqlBrowN_KLPREC;
    if (!ds.active()) return;
    // The item may lie beyond the page read, so one page more is tried; should that one be empty,
    // the refresh returns to the page before it.
    if (!ds.locate(u"ISN", prece)) {
        ++LapasNr;
        AtjaunotPrecuSarakstu();
        ds.locate(u"ISN", prece);
    }
}

void Tn_klprec::spTurpinMeklClick() {
    // Reached with no result or with one gone through to the end, so the index below stays within
    // the keys.
    if (dati.KontekstaRinda >= dati.KontekstsSQL.size()) {
        turpinatIeslegts(false);
        return;
    }
    // The index moves on whether or not the goods item can be shown, so one in a filtered-out
    // group does not hold up the rest.
    const qint64 k = dati.KontekstsSQL[dati.KontekstaRinda++];
    if (k != 0) {
        MekletPreciPecISN(k);
        grdN_KLPREC->setFocus();
    }
    turpinatIeslegts(dati.KontekstaRinda < dati.KontekstsSQL.size());
}

void Tn_klprec::shMekletClick() {
    int v = -1;
    for (int i = 0; i < 5; ++i)
        if (MeklesanasVeidi[i]->isChecked()) v = i;
    // -1 leaves the dialog without a chosen mode when the menu has none.
    FindN_KLPREC->rdMeklVeids->setItemIndex(v);
    // The dialog does not block this window; its searches come back through the `meklet` callback
    // set in the constructor.
    FindN_KLPREC->showNonModal();
}

// Quick search at each key press, in one of two ways: narrowing the list itself, or moving to a
// matching row of the list as it is.
void Tn_klprec::shAtrArtikulsKeyPress(int taustins, const QString& teksts) {
    const bool enter = taustins == Qt::Key_Return || taustins == Qt::Key_Enter;
    db::DataSet& ds = dati.SqlBrowN_KLPREC;
    // With the option on, the text goes into Atlase through AtrasMeklesanasTeksts and the list is
    // read again. That costs a query, so it waits for one of these two keys, while other keys
    // search the rows as below.
    if ((enter || taustins == Qt::Key_Backspace) && AtrajaMeklesanaTikaiAtlasitasZovade->isChecked()) {
        AtrasMeklesanasTeksts = shAtrArtikuls->text();
        AtjaunotPrecuSarakstu();
    } else if (ds.active()) {
        QString t = shAtrArtikuls->text();
        // The typed character is not in the field yet and is added here: "12" and the key 3 look
        // for "123". Codes below 33 are control characters and the space, which are left out.
        if (!teksts.isEmpty() && teksts.at(0).unicode() >= 33) t += teksts;
        // Tried from cheap to costly: a whole article, then part of a name, and only when neither
        // is found the database for the group. The first hit ends the search because of the `&&`.
        if (!t.isEmpty() && !ds.locate(u"ARTIKULS", t, db::DataSet::CaseInsensitive) &&
            !ds.locate(u"GNOS", t, db::DataSet::CaseInsensitive | db::DataSet::PartialKey)) {
            try {
                // 0 means no match, and the list then stays on its row.
                if (const qint64 k = AtraMeklesanaGrupa(*precuDb(Sesija), GrupasAtslega(), t))
                    ds.locate(u"ISN", k);
            } catch (const std::exception& e) {
                MyErrorHandle(Sesija, QStringLiteral("shAtrArtikulsKeyPress"), kludasTeksts(e));
            }
        }
    }
    if (enter) grdN_KLPREC->setFocus();
}

// ---- picking ----

void Tn_klprec::izveleties() {
    // Notes the current row as the pick. PedejaPrece outlives the closing, so the next showing
    // starts from the same goods item, while the property is what the caller reads.
    db::DataSet& ds = dati.SqlBrowN_KLPREC;
    if (!ds.active() || ds.isEmpty()) return;
    IzveletaPrece = ds.field(u"ISN").asInt();
    PedejaPrece = IzveletaPrece;
    setProperty(PickedKeyProperty, IzveletaPrece);
    // Only a modal window is a picker that has to close; opened in another way, it notes the row
    // and stays. The test for visible stops a second accept when one double click gives two
    // signals.
    if (isModal() && isVisible()) accept();
}

void Tn_klprec::AtliktClick() {
    if (m_buve) {
        ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("AtliktClick"),
                                     QStringLiteral("Logu aizvērt vēl nevar, notiek ielādes process !!!")));
        return;
    }
    // Both places that hold a pick are set to 0, so a row noted earlier in this showing does not
    // reach the caller.
    IzveletaPrece = 0;
    setProperty(PickedKeyProperty, 0);
    reject();
}

// ---- group tree ----

void Tn_klprec::btJaunsGrupaClick() {
    const QString gnos = QStringLiteral("Jauna preču grupa");
    try {
        // Stored before the node is made, so a failed insert leaves no node without a group behind
        // it. The 0 makes it a top group, and the same value goes into the node's ParentRole.
        const qint64 k =
            KokaJaunsIeraksts(*precuDb(Sesija), Sesija.LietotajaDati(), PrecuLogaGrupas(), 0, gnos);
        auto* m = new QTreeWidgetItem(QStringList{gnos});
        m->setData(0, ui::Tree::KeyRole, k);
        m->setData(0, ui::Tree::ParentRole, 0);
        m->setData(0, ui::Tree::ColourRole, 0);
        TreeView1->addTopLevelItem(m);
        // Sets off the node handler, which turns to the list page and reads the new group.
        TreeView1->setCurrentItem(m);
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("btJaunsGrupaClick"), kludasTeksts(e));
    }
    IestatitGrupuPogas();
}

void Tn_klprec::JaunsZemTekClick() {
    QTreeWidgetItem* vecaks = TreeView1->currentItem();
    if (!vecaks) return;
    const qint64 vk = ui::Tree::key(vecaks);
    try {
        // The check runs against the database and not the tree on show, since a filtered tree need
        // not hold all the levels. A text that is not empty refuses the group before anything is
        // written.
        const QString kluda = JaunasApaksgrupasKluda(*precuDb(Sesija), vk);
        if (!kluda.isEmpty()) {
            ui::msg().show(kluda);
            return;
        }
        const QString gnos = QStringLiteral("Jauna preču grupa (Zem esošās)");
        const qint64 k =
            KokaJaunsIeraksts(*precuDb(Sesija), Sesija.LietotajaDati(), PrecuLogaGrupas(), vk, gnos);
        auto* m = new QTreeWidgetItem(QStringList{gnos});
        m->setData(0, ui::Tree::KeyRole, k);
        m->setData(0, ui::Tree::ParentRole, vk);
        m->setData(0, ui::Tree::ColourRole, 0);
        vecaks->addChild(m);
        // Opened first, so that the new node is in sight when it becomes current.
        vecaks->setExpanded(true);
        TreeView1->setCurrentItem(m);
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("JaunsZemTekClick"), kludasTeksts(e));
    }
    IestatitGrupuPogas();
}

void Tn_klprec::btEditGrupaClick() {
    // Key 1 is the system's own "not defined" group, which must not be changed.
    if (GrupasAtslega() == 1) {
        ui::msg().show(TranslateLine(QStringLiteral("Klasifikators"), QStringLiteral("btEditClick1"),
                                     QStringLiteral("Tas ir sistēmas parametrs, labot nevar !!!")));
        return;
    }
    // the group card comes with its own window
}

void Tn_klprec::btDelGrupuClick() {
    QTreeWidgetItem* m = TreeView1->currentItem();
    if (!m) return;
    const qint64 k = ui::Tree::key(m);
    try {
        // Known reasons against deleting are checked before the question, so the clerk is not
        // asked about something that would be refused.
        const QString kluda = PrGrupasDzesanasKluda(*precuDb(Sesija), k);
        if (!kluda.isEmpty()) {
            ui::msg().show(kluda);
            return;
        }
        if (ui::msg().ask(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick4"),
                                        QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ?")) +
                              QLatin1Char(' ') + m->text(0).trimmed(),
                          TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("btDeleteClickQ1"),
                                        QStringLiteral("DZĒŠANAS PAZIŅOJUMS")),
                          ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
            return;
        DzestPrGrupu(Sesija, *precuDb(Sesija), k, m->text(0).trimmed());
    } catch (const std::exception& e) {
        // Reached when a check or the deletion fails; the cause follows on a line of its own. The
        // return keeps the node, because its group is then still taken to exist.
        ui::msg().show(
            TranslateLine(QStringLiteral("Klasifikators"), QStringLiteral("btDeleteClick3"),
                          QStringLiteral("Dzēšana netiks izdarīta, atrasti dati saistītajās tabulās "
                                         "(datu bāzēs) !!!")) +
            QLatin1Char('\n') + kludasTeksts(e));
        return;
    }
    // The destructor of a QTreeWidgetItem takes it out of the tree together with its children. The
    // current node changes with it, so the node handler reads the list of the group that takes its
    // place.
    delete m;
    IestatitGrupuPogas();
}

void Tn_klprec::btDelPreciClick() {
    db::DataSet& ds = dati.SqlBrowN_KLPREC;
    if (!ds.active() || ds.isEmpty() || ds.field(u"ISN").isNull()) {
        ui::msg().show(TranslateLine(QStringLiteral("Parcenosana"), QStringLiteral("BtDeleteClick1"),
                                     QStringLiteral("Nav datu, ko dzēst !!!")));
        return;
    }
    if (ui::msg().ask(
            TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("BtDeleteClickQ5"),
                          QStringLiteral("Vai tiešām vēlaties dzēst šo ierakstu ? %1 (un iezīmētos) )?"),
                          {ds.field(u"GNOS").asString()}),
            TranslateLine(QStringLiteral("AgentiSar"), QStringLiteral("btDeleteClickQ1"),
                          QStringLiteral("DZĒŠANAS PAZIŅOJUMS")),
            ui::Yes | ui::No, ui::No, ui::Icon::Question) != ui::Yes)
        return;
    // The current row goes first and the marked ones follow without repeats: current 40 with 12,
    // 40 and 7 marked gives 40, 12, 7. A second deletion of the same key is thus avoided.
    std::vector<qint64> keys{ds.field(u"ISN").asInt64()};
    for (qint64 k : grdN_KLPREC->markedKeys())
        if (std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
    db::Connection& c = *precuDb(Sesija);
    for (qint64 k : keys) {
        // Moves the list along, so that after a refusal it stands on the goods item the message is
        // about.
        ds.locate(u"ISN", k);
        try {
            DzestPreci(Sesija, c, k);
        } catch (const std::exception& e) {
            // The first refusal ends the run, and the keys after it are not tried.
            ui::msg().show(PrecesDzesanasKluda(kludasTeksts(e)));
            return;
        }
    }
    AtjaunotPrecuSarakstu();
    IestatitGrupuPogas();
}

void Tn_klprec::TreeView1Edited(QTreeWidgetItem* mezgls, const QString& teksts) {
    try {
        // False means the group is no longer in the database, for example because someone else
        // deleted it.
        if (!PardevetPrGrupu(*precuDb(Sesija), Sesija.LietotajaDati(), ui::Tree::key(mezgls), teksts))
            ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("TreeView1Edited1"),
                                         QStringLiteral("Ieraksts nav atrasts !!!")));
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("TreeView1Edited"), kludasTeksts(e));
    }
    // The window title carries the group's name and would otherwise keep the old one.
    RaditLoguVirsrakstu();
}

void Tn_klprec::TreeView1EndDrag(QTreeWidgetItem* vilktais, QTreeWidgetItem* merkis) {
    // Moving is tied to the right to add groups, not to the one for renaming.
    if (!TiesJaunaGrupa) {
        ui::msg().show(TranslateLine(QStringLiteral("n_prgrupSar"), QStringLiteral("TreeView1EndDrag1"),
                                     QStringLiteral("Jums nav tiesības pārvietot preču grupas !!!")));
        return;
    }
    if (!vilktais || !merkis) return;
    db::Connection& c = *precuDb(Sesija);
    const qint64 grupa = ui::Tree::key(vilktais), uz = ui::Tree::key(merkis);
    try {
        // Refuses a move before the question is asked; the text says why, and an empty one lets it
        // go on.
        const QString kluda = PrGrupasParvietosanasKluda(c, grupa, uz);
        if (!kluda.isEmpty()) {
            ui::msg().show(kluda);
            return;
        }
        // The default "\x01" marks a missing row, as an empty text could also be the name of a
        // group that exists. The name is read from the database, since the node's text may have a
        // code or comment added.
        const QString gnos =
            db::scalar<QString>(c, QStringLiteral("SELECT GNOS FROM N_PRGRUP WHERE ISN = :ISN"),
                                {{"ISN", grupa}}, QStringLiteral("\x01"));
        if (gnos == QLatin1String("\x01")) {
            ui::msg().show(TranslateLine(QStringLiteral("n_klprec"), QStringLiteral("TreeView1Edited1"),
                                         QStringLiteral("Ieraksts nav atrasts !!!")));
            return;
        }
        if (ui::msg().ask(TranslateLine(QStringLiteral("Tn_klientEdit"), QStringLiteral("TreeView1EditedQ3"),
                                        QStringLiteral("Vai tiešām vēlaties pārvietot %1 zem %2 ?"),
                                        {gnos, merkis->text(0).trimmed()}),
                          QString(), ui::Yes | ui::No, ui::No) != ui::Yes)
            return;
        // The database goes first: if the move fails, the exception passes over the two lines
        // below and the tree still shows the former place.
        KokaParvietot(c, Sesija.LietotajaDati(), PrecuLogaGrupas(), grupa, uz);
        TreeView1->moveNode(vilktais, merkis);
        // The node keeps its parent's key as data of its own, which moving it in the tree is not
        // relied on to update.
        vilktais->setData(0, ui::Tree::ParentRole, uz);
    } catch (const std::exception& e) {
        MyErrorHandle(Sesija, QStringLiteral("TreeView1EndDrag"), kludasTeksts(e));
    }
}

// ---- list commands ----

void Tn_klprec::btFiltrsClick() {
    if (!n_klprecFiltrs) return;
    // The dialog's result is not looked at: the tree is rebuilt from whatever state the dialog is
    // left in.
    n_klprecFiltrs->showModal(this);
    ParbuvetGrupuKoku();
}

void Tn_klprec::PievienotAtlikumaNodalu(qint64 nodala) {
    // Changes only the key text; columns and list follow at the next refresh, which FormShow does
    // right after showEvent calls this.
    AtlasitasNodalas = PievienotNodaluSarakstam(AtlasitasNodalas, nodala);
}

void Tn_klprec::BtNodalaClick() {
    if (!precuDb(Sesija)) return;
    // Taken before the reload, which puts the list back to its top; 0 means there is no row to
    // return to.
    const qint64 bija = dati.SqlBrowN_KLPREC.active() && !dati.SqlBrowN_KLPREC.isEmpty()
                            ? dati.SqlBrowN_KLPREC.field(u"ISN").asInt64()
                            : 0;
    TNodaluAtlase izvele(this, *Sesija.ZOVADE_DB, Sesija.LietotajaDati());
    izvele.NodaluSaraksts = AtlasitasNodalas;
    if (izvele.Izvele(this) != QDialog::Accepted) return;
    // The dialog gives back which departments are ticked, while the former text keeps their
    // columns in order. On Cancel the return above leaves choice and list alone.
    AtlasitasNodalas = nodaluSecibaPecIepriekseja(AtlasitasNodalas, izvele.NodaluSaraksts);
    AtjaunotPrecuSarakstu();
    // among the rows read: asking whether the page holds it further on would run the page's statement
    // again, and the list stays at its top either way
    if (bija) dati.SqlBrowN_KLPREC.locateRead(u"ISN", bija);
    grdN_KLPREC->setFocus();
}

void Tn_klprec::grdN_KLPRECTitleClick(const QString& lauks) {
    // In capitals because that is how the list's fields are written in the order text; a field
    // spelled otherwise would not be recognised as the one sorted last.
    SarakstaKartiba = NakamaPrecuKartiba(lauks.toUpper(), SarakstaKartiba);
    AtjaunotPrecuSarakstu();
}

void Tn_klprec::shZimjuSkaitsDblClick() {
    // One step per double click: 0.000 becomes 0.00, whose mask is "#0.00", and after no decimals
    // it begins again with seven. The caption itself is the state, and the destructor keeps it.
    shZimjuSkaits->setText(NakamaisZimjuFormats(shZimjuSkaits->text()));
    piemerotZimjuFormatu();
}

// Makes the window at the first call and returns the same one later, so its tree, order and last
// goods item carry over from one use to the next.
Tn_klprec* CreateN_klprec(QWidget* owner, TMainFormDati& dati) {
    return ui::getOrCreate(n_klprec, owner, dati);
}

// The same window as a plain QWidget, for callers that do not need to know its class.
QWidget* Getn_klprec(QWidget* owner, TMainFormDati& dati) {
    return CreateN_klprec(owner, dati);
}
